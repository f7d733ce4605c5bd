#include "engine/classical/solid_solver.h"

#include <cmath>

#include "engine/classical/annular_solver.h"
#include "engine/classical/plate_functions.h"

namespace orbex {

double EquivalentRadius(float ro, float t) {
    if (ro < 0.5f * t) {
        const double r = ro, th = t;
        return std::sqrt(1.6 * r * r + th * th) - 0.675 * th;
    }
    return ro;
}

void SolveSolid(PlateState& s) {
    if (s.LoadType == CENTRAL || s.LoadType == ECCENTRIC) {
        s.edge = EdgeValues{};
        s.edge.rpo = EquivalentRadius(s.ro, s.t);
        return;
    }
    // The centre acts as a free inner edge; the solid-plate relations at r = a, with y(a) = 0 and
    // Mr(a) = 0 (simply supported) or theta(a) = 0 (fixed), give the centre values.
    const LoadTerms lt = LoadTermsAt(s, s.a);
    const double a = s.a, d = D(s), nu = s.nu;
    const char letter = CaseLetter(s);
    double yc = 0, Mc = 0;
    if (letter == 'a') {
        Mc = -lt.M;
        yc = -lt.y - Mc * a * a / (2 * d * (1 + nu));
    } else if (letter == 'e') {
        Mc = -d * (1 + nu) * lt.theta / a;
        yc = -lt.y + a * lt.theta / 2;
    }  // the input window offers only these two outer edges; any other solves to nothing
    s.edge = EdgeValues{};
    s.edge.yb = yc;
    s.edge.Mrb = Mc;
}

}  // namespace orbex
