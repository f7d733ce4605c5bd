#pragma once
// The four solutions of the radial equation of order n and what the edge conditions read of them, shared
// by the determinant, the mode shapes and the root count. Lengths are in units of the outer radius a, so
// the solutions are Z(x) with x = lambda rho, rho = r / a.

#include <array>

#include "engine/plate_state.h"

namespace orbex::modes {

// Jn, Yn (the oscillating pair, (del^2 + k^2) Z = 0) and In, Kn (the growing and decaying pair,
// (del^2 - k^2) Z = 0), in this order.
enum Kind { kJ, kY, kI, kK };
inline constexpr int kKinds = 4;
constexpr double HelmholtzSign(int kind) { return kind == kJ || kind == kY ? -1.0 : 1.0; }

// Z(x) and dZ/dx, both times 2^-exponent: Yn and Kn of a large order at a small x pass the largest double.
struct BesselPair {
    double z = 0, dz = 0;
    int exponent = 0;
};
// The four kinds at x > 0; only Jn and In (the others left 0) when regularOnly, which also takes x = 0.
std::array<BesselPair, kKinds> BesselPairs(int n, double x, bool regularOnly = false);

// What an edge condition reads: w, dw/drho / lambda, -Mr / (D lambda^2 / a^2) and -Vr / (D lambda^3 / a^3),
// of Z (as scaled in p) at x:
//   w = Z, slope = Z', moment = sigma Z - (1 - nu) (Z' / x - n^2 Z / x^2),
//   shear = sigma Z' - (1 - nu) n^2 / x^2 (Z' - Z / x),
// from Mr = -D (w'' + nu (w' / r - n^2 w / r^2)) and Vr = -D ((del^2 w)' - (1 - nu) n^2 / r^2 (w' - w / r)),
// where del^2 Z = sigma k^2 Z (sigma the kind's HelmholtzSign) and Z'' is taken from Bessel's equation.
enum class Reading { Deflection, Slope, Moment, Shear };
double Read(Reading q, const BesselPair& p, double sigma, int n, double x, double nu);

// The two conditions of an edge: simple w, Mr; fixed w, slope; guided slope, Vr; free Mr, Vr.
std::array<Reading, 2> EdgeReadings(EdgeCode edge);

// The radial eigenproblem of one plate in units of a: del^4 R = lambda^4 R on beta <= rho <= 1 (a solid
// plate: beta = 0, R regular at the centre) with the conditions of its edges.
struct RadialProblem {
    double beta = 0;
    EdgeCode inner = FREE, outer = SIMPLE;
    double nu = 0;
    bool solid() const { return beta == 0; }
};

// How many roots of order n lie below lambda, each counted as often as it is multiple; by the
// dynamic stiffness of the radial equation, independent of the characteristic determinant.
int RootsBelow(const RadialProblem& p, int n, double lambda);

}  // namespace orbex::modes
