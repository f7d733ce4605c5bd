#pragma once
// What a number measures. The engine solves in any consistent system and knows no unit; a value's
// dimension is what lets the model name its unit and convert it (model/units.h).

namespace orbex {

enum class Dimension {
    Length,          // in, mm: radii, thickness, deflections
    Force,           // lb, N
    Pressure,        // psi, MPa (N/mm^2): E, q, stresses
    LineLoad,        // lb/in, N/mm: w, Q
    Moment,          // in-lb/in, N·mm/mm: Mo, Mr, Mt (per length of the circle)
    Rigidity,        // lb-in, N·mm: D
    Angle,           // rad in both
    Ratio,           // no unit: nu
    PerLength,       // 1/in, 1/mm: the display window's vertical magnification
    Density,         // lb/in^3, kg/m^3: a material's, for the plate's weight
    Mass,            // lb, kg: the plate's weight
    AddedMass,       // lb/in^2, kg/m^2: a mass carried per area of the plate (a weight per area in inch-pound)
    MassPerArea,     // lb·s²/in³, t/mm²: the consistent mass per area the modes are solved with
    Temperature,     // °F, K: a temperature difference
    PerTemperature,  // 1/°F, 1/K: the coefficient of thermal expansion
    EdgeSpring,      // in-lb/in/rad, N·mm/mm/rad: a rotational edge spring k (moment per length per radian)
    Foundation,      // psi/in, MPa/mm: an elastic foundation's modulus k_f (pressure per length of deflection)
};

}  // namespace orbex
