#pragma once
// The search for a peak of one quantity between two radii, which the true extremes run on every solution
// of the plate: a template, so that each solution's evaluation is inlined into it.

#include <cmath>
#include <limits>

#include "engine/classical/distributions.h"

namespace orbex {

struct Candidate {
    double value, r;
};

// Brent's search (parabolic steps, golden-section where they fail) for the largest sign * value in
// (lo, hi), starting from the node x0 with value g0, at the float radii the plate is evaluated at; the
// best point it saw. A smooth peak takes it a handful of evaluations. Written out rather than Boost's
// brent_find_minima, which cannot start from a point it is given: the node's value is known already.
// evaluate(r, fromOutside) gives the values of the solution searched.
template <typename Evaluate>
Candidate PeakBetween(Evaluate& evaluate, double ResultPoint::*value, double sign, double lo, double hi, double x0,
                      double g0) {
    constexpr double kGolden = 0.3819660112501051;
    Candidate best{g0, x0};
    const auto h = [&](double at) {  // minimised
        const float r = static_cast<float>(at);
        const double g = sign * (evaluate(r, false).*value);
        if (g > best.value) best = {g, r};
        return -g;
    };
    double a = lo, b = hi, x = x0, w = x0, v = x0;
    double fx = -g0, fw = fx, fv = fx, d = 0, e = 0;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const double m = 0.5 * (a + b);
        // a few float steps of r: nothing finer can be evaluated
        const double tol = 2 * std::numeric_limits<float>::epsilon() * std::fabs(x), tol2 = 2 * tol;
        if (std::fabs(x - m) <= tol2 - 0.5 * (b - a)) break;
        bool golden = true;
        if (std::fabs(e) > tol) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw), p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) {
                p = -p;
            } else {
                q = -q;
            }
            const double last = e;
            e = d;
            if (std::fabs(p) < std::fabs(0.5 * q * last) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) d = std::copysign(tol, m - x);
                golden = false;
            }
        }
        if (golden) {
            e = x >= m ? a - x : b - x;
            d = kGolden * e;
        }
        const double u = std::fabs(d) >= tol ? x + d : x + std::copysign(tol, d);
        const double fu = h(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return best;
}

}  // namespace orbex
