#pragma once
// The mass per area that the plate's modes are solved with, from the material's density and a mass the
// plate carries, in the consistent units of the plate's system: force times time^2 over length, per area.

#include <string>

#include "model/units.h"

namespace orbex {

// Standard gravity, 9.80665 m/s^2 exactly, in in/s^2 (386.0886): an inch-pound density or added mass is a
// weight, and a weight over g is a mass.
inline constexpr double kStandardGravityInches = 9.80665 / 0.0254;

struct MassPerArea {
    double value = 0;     // lb·s²/in per in² (inch-pound) or t/mm² (SI, N·s²/mm per mm²); 0: none given
    std::string problem;  // what is wrong with the inputs, for the user; empty when nothing is
};

// density (lb/in^3 or kg/m^3; 0: none) times the thickness t (in or mm) plus addedMass (lb/in^2 or kg/m^2;
// 0: none). In SI kg/m^3 is 1e-12 t/mm^3 and kg/m^2 1e-9 t/mm^2; in inch-pound both are weights, / g.
MassPerArea MassPerAreaOf(double density, double addedMass, double t, UnitSystem u);

}  // namespace orbex
