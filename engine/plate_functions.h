#pragma once
// Plate formula library of classical thin-plate theory. Every function reads only the plate it is
// given; F, G and StepFn are evaluated at s.r, which the caller sets first. Results are double so that
// callers combine them without losing digits; only stored values are rounded to float.

#include "engine/plate_state.h"

namespace orbex {

double D(const PlateState& s);       // flexural rigidity E t^3 / (12 (1 - nu^2)), force times length; reads E, t, nu
double StepFn(const PlateState& s);  // 1 when r > ro, else 0 (so 0 at r == ro); reads r, ro

// Plate constants of b/a; read b, a, nu
double C1(const PlateState& s);
double C2(const PlateState& s);
double C3(const PlateState& s);
double C4(const PlateState& s);
double C5(const PlateState& s);
double C6(const PlateState& s);
double C7(const PlateState& s);
double C8(const PlateState& s);
double C9(const PlateState& s);

// Plate functions of b/r; read b, r, nu
double F1(const PlateState& s);
double F2(const PlateState& s);
double F3(const PlateState& s);
double F4(const PlateState& s);
double F5(const PlateState& s);
double F6(const PlateState& s);
double F7(const PlateState& s);
double F8(const PlateState& s);
double F9(const PlateState& s);

// Loading constants of ro/a (there is no L10); read ro, a, nu
double L1(const PlateState& s);
double L2(const PlateState& s);
double L3(const PlateState& s);
double L4(const PlateState& s);
double L5(const PlateState& s);
double L6(const PlateState& s);
double L7(const PlateState& s);
double L8(const PlateState& s);
double L9(const PlateState& s);
double L11(const PlateState& s);
double L12(const PlateState& s);
double L13(const PlateState& s);
double L14(const PlateState& s);
double L15(const PlateState& s);
double L16(const PlateState& s);
double L17(const PlateState& s);
double L18(const PlateState& s);
double L19(const PlateState& s);

// Load functions of ro/r times StepFn (there is no G10); read ro, r, nu.
// G12, G13, G15, G16, G18, G19 return 0 at r == ro instead of dividing by r - ro.
double G1(const PlateState& s);
double G2(const PlateState& s);
double G3(const PlateState& s);
double G4(const PlateState& s);
double G5(const PlateState& s);
double G6(const PlateState& s);
double G7(const PlateState& s);
double G8(const PlateState& s);
double G9(const PlateState& s);
double G11(const PlateState& s);
double G12(const PlateState& s);
double G13(const PlateState& s);
double G14(const PlateState& s);
double G15(const PlateState& s);
double G16(const PlateState& s);
double G17(const PlateState& s);
double G18(const PlateState& s);
double G19(const PlateState& s);

}  // namespace orbex
