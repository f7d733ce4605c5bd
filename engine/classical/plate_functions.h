#pragma once
// Plate formula library of classical thin-plate theory. Every function reads only the plate it is
// given; F, G and StepFn at the radius r they are handed. Results are double so that callers combine
// them without losing digits; only stored values are rounded to float.

#include <array>
#include <span>

#include "engine/classical/plate_state.h"

namespace orbex {

double D(const PlateState& s);  // flexural rigidity E t^3 / (12 (1 - nu^2)), force times length; reads E, t, nu
double StepFn(const PlateState& s, float r);
// The thermal moment of a temperature difference dT through the thickness, D (1 + nu) alpha dT / t: what
// the stress resultants Mr and Mt lack of the curvature's moments, the plate's free curvature being
// alpha dT / t (sagging for dT > 0, the lower face the warmer). 0 for every other load.
double ThermalMoment(const PlateState& s);  // 1 when r > ro, else 0 (so 0 at r == ro); reads ro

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

// Plate functions of b/r; read b, nu
double F1(const PlateState& s, float r);
double F2(const PlateState& s, float r);
double F3(const PlateState& s, float r);
double F4(const PlateState& s, float r);
double F5(const PlateState& s, float r);
double F6(const PlateState& s, float r);
double F7(const PlateState& s, float r);
double F8(const PlateState& s, float r);
double F9(const PlateState& s, float r);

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

// Load functions of ro/r times StepFn (there is no G10); read ro, nu.
// G12, G13, G15, G16, G18, G19 return 0 at r == ro instead of dividing by r - ro.
double G1(const PlateState& s, float r);
double G2(const PlateState& s, float r);
double G3(const PlateState& s, float r);
double G4(const PlateState& s, float r);
double G5(const PlateState& s, float r);
double G6(const PlateState& s, float r);
double G7(const PlateState& s, float r);
double G8(const PlateState& s, float r);
double G9(const PlateState& s, float r);
double G11(const PlateState& s, float r);
double G12(const PlateState& s, float r);
double G13(const PlateState& s, float r);
double G14(const PlateState& s, float r);
double G15(const PlateState& s, float r);
double G16(const PlateState& s, float r);
double G17(const PlateState& s, float r);
double G18(const PlateState& s, float r);
double G19(const PlateState& s, float r);

// C1..C9 in one call, with the ratio b/a and its logarithm found once; equal to the single functions.
std::array<double, 9> PlateConstants(const PlateState& s);

// The load functions in a load type's terms, for the deflection, the slope and the moment: G3, G6, G9 for
// the line load, G11, G14, G17 uniform, G12, G15, G18 linear, G13, G16, G19 parabolic, G2, G5, G8 line
// moment, G1, G4, G7 slope, and F2, F5, F8 for the temperature difference on an annular plate; 0 for the
// loads with formulas of their own.
struct LoadFunctions {
    double y = 0, theta = 0, M = 0;
};
LoadFunctions LoadFunctionsAt(const PlateState& s, float r);  // from the single functions

// F1..F9 and the load functions of one plate at many radii, equal bit for bit to the single functions
// at each radius and several times faster: what the plate alone fixes (the series coefficients at its
// nu) is set up once, and at each radius the ratio and its logarithm, or the series in it, once for
// every function that shares them. Reads b, ro, nu and LoadType as constructed.
class RadialFunctions {
public:
    explicit RadialFunctions(const PlateState& s);
    std::array<double, 9> F(float r) const;  // F1..F9 at r
    LoadFunctions G(float r) const;          // the load type's functions at r; 0 up to and at ro
    // The same at every radius of r into out (as long as r), faster again: the series of different radii
    // are summed side by side.
    void F(std::span<const float> r, std::span<std::array<double, 9>> out) const;
    void G(std::span<const float> r, std::span<LoadFunctions> out) const;

    static constexpr int kSeriesTerms = 40;

private:
    float b_, ro_;
    double nu_;
    LoadCode load_;
    bool loadFormulas_;  // whether the load type's terms use load functions at all
    // [term][function]: the series of F1, F2, F3, F5, F6, F7, F9, and of the load type's three functions
    std::array<std::array<double, 7>, kSeriesTerms> plateSeries_;
    std::array<std::array<double, 3>, kSeriesTerms> loadSeries_;
    std::array<int, 7> platePowers_{};
    std::array<int, 3> loadPowers_{};
};

}  // namespace orbex
