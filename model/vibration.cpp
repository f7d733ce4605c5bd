/*
 * Turns density, thickness and added mass into one mass per area, or into a problem text with the
 * value left at 0.
 */
#include "model/vibration.h"

#include <cmath>

namespace orbex {

MassPerArea MassPerAreaOf(double density, double addedMass, double t, UnitSystem u) {
    MassPerArea m;
    const auto check = [&m](double v, const char* what) {
        // The first problem found stands, so a bad density hides a bad added mass.
        if (!m.problem.empty()) return;
        if (!std::isfinite(v))
            m.problem = std::string("The ") + what + " is out of range";
        else if (v < 0)
            m.problem = std::string("The ") + what + " cannot be negative";
    };
    check(density, "density");
    check(addedMass, "added mass");
    if (!m.problem.empty()) return m;
    // In SI, density 7850 at t = 10 without added mass gives 7.85e-8.
    m.value = u == UnitSystem::SI ? density * 1e-12 * t + addedMass * 1e-9
                                  : (density * t + addedMass) / kStandardGravityInches;
    return m;
}

}  // namespace orbex
