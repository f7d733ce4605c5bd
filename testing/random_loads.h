#pragma once
// A random load of a chosen kind for the tests that sweep random plates of several loads: ro anywhere over
// b..a (a central pressure's up to centralMax of a) and a value of either sign, sized for the kind.

#include <random>

#include "engine/plate_model.h"

namespace orbex::testing {

inline Load RandomLoad(std::mt19937& random, const Plate& p, LoadCode kind, double centralMax) {
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    Load load;
    load.kind = kind;
    const double sign = random() % 2 ? 1 : -1;
    load.ro = static_cast<float>(uniform(p.b, p.a));
    if (kind == CENTRAL) load.ro = static_cast<float>(uniform(0.01, centralMax) * p.a);
    switch (kind) {
        case SLOPE: load.value = static_cast<float>(sign * uniform(1e-4, 1e-2)); break;
        case DEFORMATION: load.value = static_cast<float>(sign * uniform(1e-3, 0.1) * p.t); break;
        case THERMAL: load.value = static_cast<float>(sign * uniform(1, 100)); break;
        default: load.value = static_cast<float>(sign * uniform(1, 1000)); break;
    }
    return load;
}

}  // namespace orbex::testing
