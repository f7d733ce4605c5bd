#pragma once
// The four solutions of the radial equation of order n and what the edge conditions read of them, shared
// by the determinant, the mode shapes and the root count. Lengths are in units of the outer radius a, so
// the solutions are functions of x = lambda rho, rho = r / a.

#include <array>
#include <optional>

#include "engine/classical/plate_state.h"

namespace orbex::modes {

// The solutions in one of two forms per pair, chosen once for all the radii a matrix is built of:
//   regular:  Jn, In, or apart P1 = (In + Jn) / 2, P2 = (In - Jn) / 2;
//   singular: Yn, Kn, or apart Q1 = (Kn - (pi/2) Yn) / 2, Q2 = -(Kn + (pi/2) Yn) / 2.
// Near x = 0, Jn and In agree to x^2 / (4 (n + 1)), and so do -(pi/2) Yn and Kn: a small hole or a small
// lambda would leave them nearly dependent. Apart, each pair has the powers x^n and x^(n+2) (x^-n and
// x^(2-n)), summed from their series where they would cancel. Far from 0 it is the other way round: the
// half sum and difference of In and Jn are both In / 2, so the regular pair is taken apart only when every
// radius is small, and the singular pair whenever the smallest is (the pair then differs there).
enum Kind { kRegular1, kRegular2, kSingular1, kSingular2 };
inline constexpr int kKinds = 4;

struct Basis {
    bool regularApart = false, singularApart = false;
    bool regularOnly = false;  // a solid plate, or the disk at its centre: the singular pair is left 0
    int Code() const { return (regularApart ? 1 : 0) + (singularApart ? 2 : 0) + (regularOnly ? 4 : 0); }
    static Basis FromCode(int code) { return {(code & 1) != 0, (code & 2) != 0, (code & 4) != 0}; }
};
// The form for radii from lambda rho = xMin to xMax.
Basis BasisFor(int n, double xMin, double xMax, bool regularOnly);

// Z(x), dZ/dx, and the same of del^2 Z / k^2 (k = lambda / a): -Z for Jn, Yn, +Z for In, Kn; P1 and P2
// are each other's, Q1 and Q2 each other's with the sign turned. All four times 2^-exponent, since Yn
// and Kn of a large order at a small x pass the largest double.
struct BasisValue {
    double z = 0, dz = 0, l = 0, dl = 0;
    int exponent = 0;
};
// The four at x > 0 (x = 0 too when regularOnly).
std::array<BasisValue, kKinds> BasisAt(int n, double x, Basis basis);

// What an edge condition reads: w, dw/drho / lambda, -Mr / (D lambda^2 / a^2) and -Vr / (D lambda^3 / a^3),
// of Z (as scaled in v) at x:
//   w = Z, slope = Z', moment = L - (1 - nu) (Z' / x - n^2 Z / x^2),
//   shear = L' - (1 - nu) n^2 / x^2 (Z' - Z / x),
// from Mr = -D (w'' + nu (w' / r - n^2 w / r^2)) and Vr = -D ((del^2 w)' - (1 - nu) n^2 / r^2 (w' - w / r)),
// with del^2 Z = k^2 L and so Z'' = L - Z' / x + n^2 Z / x^2.
enum class Reading { Deflection, Slope, Moment, Shear };
double Read(Reading q, const BasisValue& v, int n, double x, double nu);

// The two conditions of an edge: simple w, Mr; fixed w, slope; guided slope, Vr; free Mr, Vr.
std::array<Reading, 2> EdgeReadings(EdgeCode edge);

// The radial eigenproblem of one plate in units of a: del^4 R = lambda^4 R on beta <= rho <= 1 (a solid
// plate: beta = 0, R regular at the centre) with the conditions of its edges.
struct RadialProblem {
    double beta = 0;
    EdgeCode inner = FREE, outer = SIMPLE;
    double nu = 0;
    // A simply supported edge with a rotational spring: its weight gamma = k / (k + k0), k0 = D (1 + nu) / a
    // (0 simple, 1 fixed), and the edge's second condition (1 - gamma) lambda m -+ gamma (1 + nu) s = 0 in
    // place of m = 0, m and s its moment and slope readings (- inside, + outside), which is
    // Mr = +-k dw/dr in the readings' signs.
    std::optional<double> gammaInner{}, gammaOuter{};
    bool solid() const { return beta == 0; }
};

// How many roots of order n lie below lambda, each counted as often as it is multiple; by the
// dynamic stiffness of the radial equation, independent of the characteristic determinant.
int RootsBelow(const RadialProblem& p, int n, double lambda);

}  // namespace orbex::modes
