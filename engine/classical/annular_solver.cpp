#include "engine/classical/annular_solver.h"

#include "engine/classical/plate_functions.h"

namespace orbex {

LoadTerms LoadTermsAt(const PlateState& s, float r) { return LoadTermsOf(s, r, D(s), LoadFunctionsAt(s, r)); }

LoadTerms LoadTermsOf(const PlateState& s, float at, double d, const LoadFunctions& g) {
    // Long: one row of load terms per load kind, a table that reads best whole.
    LoadTerms lt;
    const double r = at, ro = s.ro, a = s.a, step = StepFn(s, at);
    const double r2 = r * r, r3 = r2 * r, r4 = r3 * r;
    // Fraction of the way from ro to a, the shape of the two rising pressures
    const auto fraction = [&] { return (r - ro) / (a - ro); };
    switch (s.LoadType) {
        case LINELOAD: {
            const double w = s.w;
            lt.y = -w * r3 / d * g.y;
            lt.theta = -w * r2 / d * g.theta;
            lt.M = -w * r * g.M;
            lt.Q = -w * ro / r * step;
            break;
        }
        case UNIFORM: {
            const double q = s.q;
            lt.y = -q * r4 / d * g.y;
            lt.theta = -q * r3 / d * g.theta;
            lt.M = -q * r2 * g.M;
            lt.Q = -q / (2 * r) * (r - ro) * (r + ro) * step;
            break;
        }
        case LINEAR: {
            const double q = s.q, frac = fraction();
            lt.y = -q * r4 / d * g.y * frac;
            lt.theta = -q * r3 / d * g.theta * frac;
            lt.M = -q * r2 * g.M * frac;
            // 2 r^3 - 3 ro r^2 + ro^3, factored so that it keeps its digits next to ro
            lt.Q = -q / (6 * r * (a - ro)) * (r - ro) * (r - ro) * (2 * r + ro) * step;
            break;
        }
        case PARABOLIC: {
            const double q = s.q, frac = fraction();
            lt.y = -q * r4 / d * g.y * frac * frac;
            lt.theta = -q * r3 / d * g.theta * frac * frac;
            lt.M = -q * r2 * g.M * frac * frac;
            // 3 r^4 - 8 ro r^3 + 6 ro^2 r^2 - ro^4, factored likewise
            lt.Q = -q / (12 * r * (a - ro) * (a - ro)) * (r - ro) * (r - ro) * (r - ro) * (3 * r + ro) * step;
            break;
        }
        case LINEMOMENT: {
            const double Mo = s.Mo;
            lt.y = Mo * r2 / d * g.y;
            lt.theta = Mo * r / d * g.theta;
            lt.M = Mo * g.M;
            break;
        }
        case SLOPE: {
            const double thetao = s.thetao;
            lt.y = thetao * r * g.y;
            lt.theta = thetao * g.theta;
            lt.M = thetao * d / r * g.M;
            break;
        }
        case DEFORMATION:
            // A solid plate is never offered this load; should it get there, it does nothing.
            if (s.PlateType != SOLID) lt.y = s.yo * step;
            break;
        case THERMAL: {
            // The resultants lack the thermal moment M_T of the curvature's moments everywhere, and the inner
            // edge's curvature moment is Mrb + M_T: the terms of an inner-edge moment M_T, less M_T itself.
            // On a solid plate the centre's (1 + nu) D curvature moment likewise.
            const double MT = ThermalMoment(s);
            if (s.PlateType == SOLID) {
                const double nu = s.nu;
                lt.y = MT * r2 / (2 * d * (1 + nu));
                lt.theta = MT * r / (d * (1 + nu));
            } else {
                lt.y = MT * r2 / d * g.y;
                lt.theta = MT * r / d * g.theta;
                lt.M = MT * (g.M - 1);
            }
            break;
        }
        case CENTRAL:
        case ECCENTRIC:  // closed forms of their own
            break;
    }
    return lt;
}

void SolveAnnular(PlateState& s) {
    const LoadTerms lt = LoadTermsAt(s, s.a);
    const double a = s.a, b = s.b, d = D(s);
    const auto [c1, c2, c3, c4, c5, c6, c7, c8, c9] = PlateConstants(s);

    // The inner condition zeroes two of the edge values, the outer one two of the transfer relations
    // at r = a; each case is the closed solution of those two equations.
    double yb = 0, thetab = 0, Mrb = 0, Qb = 0;
    switch (CaseLetter(s)) {
        case 'a':
            thetab = -a * lt.M / (d * c7);
            yb = -lt.y - a * c1 * thetab;
            break;
        case 'b':
            Mrb = -lt.M / c8;
            yb = -lt.y - a * a * c2 * Mrb / d;
            break;
        case 'c': {
            const double det = c1 * c9 - c3 * c7;
            thetab = (a * a * c3 * lt.M / d - lt.y * c9) / (a * det);
            Qb = (d * c7 * lt.y / a - a * c1 * lt.M) / (a * a * det);
            break;
        }
        case 'd': {
            const double det = c2 * c9 - c3 * c8;
            Mrb = (c3 * lt.M - d * c9 * lt.y / (a * a)) / det;
            Qb = (d * c8 * lt.y / (a * a * a) - c2 * lt.M / a) / det;
            break;
        }
        case 'e':
            thetab = -lt.theta / c4;
            yb = -lt.y - a * c1 * thetab;
            break;
        case 'f':
            Mrb = -d * lt.theta / (a * c5);
            yb = -lt.y - a * a * c2 * Mrb / d;
            break;
        case 'g': {
            const double det = c1 * c6 - c3 * c4;
            thetab = (a * c3 * lt.theta - lt.y * c6) / (a * det);
            Qb = d * (c4 * lt.y - a * c1 * lt.theta) / (a * a * a * det);
            break;
        }
        case 'h': {
            const double det = c2 * c6 - c3 * c5;
            Mrb = d * (a * c3 * lt.theta - c6 * lt.y) / (a * a * det);
            Qb = d * (c5 * lt.y - a * c2 * lt.theta) / (a * a * a * det);
            break;
        }
        case 'i':
            Qb = -a * lt.Q / b;
            thetab = -(lt.theta + Qb * a * a * c6 / d) / c4;
            break;
        case 'j':
            Qb = -a * lt.Q / b;
            Mrb = -d * (lt.theta + Qb * a * a * c6 / d) / (a * c5);
            break;
        case 'k':
            Qb = -a * lt.Q / b;
            thetab = -a * (lt.M + Qb * a * c9) / (d * c7);
            break;
        case 'l':
            Qb = -a * lt.Q / b;
            Mrb = -(lt.M + Qb * a * c9) / c8;
            break;
        default:  // the input window offers no other edge pair: nothing solved, nothing kept
            break;
    }
    s.edge = EdgeValues{yb, thetab, Mrb, Qb, 0};
}

}  // namespace orbex
