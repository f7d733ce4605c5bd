#include "engine/modes/radial_solutions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <boost/math/special_functions/bessel.hpp>

namespace orbex::modes {
namespace {

namespace bm = boost::math;
// Double precision throughout (Boost would promote to long double); an overflow returns infinity, which
// the callers never meet within the range of lambda they keep to.
using Policy =
    bm::policies::policy<bm::policies::promote_double<false>, bm::policies::overflow_error<bm::policies::ignore_error>>;

// Z and dZ/dx of the two members of a pair, all times 2^-exponent.
struct Pair {
    double z1 = 0, dz1 = 0, z2 = 0, dz2 = 0;
    int exponent = 0;
};

// e^v as a mantissa times 2^exponent, exponent chosen by the caller.
double ScaledExp(double v, int exponent) { return std::exp(v - exponent * std::numbers::ln2); }
int ExponentOf(double logValue) { return static_cast<int>(std::floor(logValue / std::numbers::ln2)); }

// The terms s_k = t^(2k+n) / (k! (n+k)!), t = x / 2, of Jn = sum (-1)^k s_k and In = sum s_k; their
// ratio s_(k+1) / s_k = t^2 / ((k+1) (n+k+1)), and ds_k/dx = (2k+n) / x s_k.
Pair RegularSeries(int n, double x) {
    const double t = 0.5 * x;
    const double log0 = n * std::log(t) - std::lgamma(n + 1.0);
    Pair p;
    p.exponent = ExponentOf(log0);
    double s = ScaledExp(log0, p.exponent);
    for (int k = 0; k < 400; ++k) {
        const double ds = (2 * k + n) / x * s;
        (k % 2 ? p.z2 : p.z1) += s;
        (k % 2 ? p.dz2 : p.dz1) += ds;
        if (k >= 2 && s < 1e-18 * p.z2) break;
        s *= t * t / ((k + 1.0) * (n + k + 1.0));
    }
    return p;
}

// The singular pair from the series of Yn and Kn (t = x / 2, g_k = psi(k+1) + psi(n+k+1)):
//   -(pi/2) Yn = 1/2 sum_(k<n) c_k t^(2k-n) - ln t Jn + 1/2 sum g_k (-1)^k s_k,
//   Kn = 1/2 sum_(k<n) (-1)^k c_k t^(2k-n) - (-1)^n ln t In + (-1)^n 1/2 sum g_k s_k,
// c_k = (n-k-1)! / k!. Their half sum keeps the even k of the first sum and their half difference the odd
// ones, with the terms s_k (g_k / 2 - ln t) of one parity each.
Pair SingularSeries(int n, double x) {
    const double t = 0.5 * x, logT = std::log(t);
    const double logFinite = n > 0 ? std::lgamma(static_cast<double>(n)) - n * logT - std::numbers::ln2 : -1e300;
    const double logTerms = n * logT - std::lgamma(n + 1.0) + std::log(1 + std::fabs(logT) + std::log(n + 2.0));
    Pair p;
    p.exponent = ExponentOf(std::max(logFinite, logTerms));
    if (n > 0) {
        double c = ScaledExp(logFinite, p.exponent);
        for (int k = 0; k < n; ++k) {
            const double dc = (2 * k - n) / x * c;
            (k % 2 ? p.z2 : p.z1) += c;
            (k % 2 ? p.dz2 : p.dz1) += dc;
            if (k + 1 < n) c *= t * t / ((k + 1.0) * (n - k - 1.0));
        }
    }
    // Harmonic numbers: psi(m + 1) = H_m - gamma.
    double hK = 0, hNK = 0;
    for (int j = 1; j <= n; ++j) hNK += 1.0 / j;
    double s = ScaledExp(n * logT - std::lgamma(n + 1.0), p.exponent);
    const bool nEven = n % 2 == 0;
    for (int k = 0; k < 400; ++k) {
        const double g = hK + hNK - 2 * std::numbers::egamma_v<double>;
        const double term = s * (0.5 * g - logT), dterm = (2 * k + n) / x * term - s / x;
        const bool kEven = k % 2 == 0;
        // n even: Q1 takes the even k, Q2 minus the odd; n odd: Q1 minus the odd k, Q2 the even.
        if (kEven) {
            (nEven ? p.z1 : p.z2) += term;
            (nEven ? p.dz1 : p.dz2) += dterm;
        } else {
            (nEven ? p.z2 : p.z1) -= term;
            (nEven ? p.dz2 : p.dz1) -= dterm;
        }
        if (k >= 2 && std::fabs(term) < 1e-18 * std::min(std::fabs(p.z1), std::fabs(p.z2))) break;
        if (s == 0) break;
        s *= t * t / ((k + 1.0) * (n + k + 1.0));
        hK += 1.0 / (k + 1);
        hNK += 1.0 / (n + k + 1);
    }
    return p;
}

// Yn or Kn by the upward recurrence from orders 0 and 1, which is stable for both (they are the dominant
// solutions going up): Z(k+1) = (2k / x) Z(k) + sign Z(k-1), sign -1 for Y and +1 for K. Returns Zn and
// Z(n-1) times 2^-exponent, the scale kept apart so that no order overflows.
struct Upward {
    double zn = 0, zBelow = 0;
    int exponent = 0;
};
Upward UpwardRecurrence(double z0, double z1, int n, double x, double sign) {
    if (n == 0) return {z0, z1, 0};
    double below = z0, z = z1;
    int exponent = 0;
    constexpr int kRescale = 512;
    for (int k = 1; k < n; ++k) {
        const double next = (2.0 * k / x) * z + sign * below;
        below = z;
        z = next;
        if (std::fabs(z) > 0x1p512) {
            z = std::ldexp(z, -kRescale);
            below = std::ldexp(below, -kRescale);
            exponent += kRescale;
        }
    }
    return {z, below, exponent};
}

// Derivatives from the neighbouring order: Zn' = Z(n-1) - (n / x) Zn for J, Y, I and
// Kn' = -K(n-1) - (n / x) Kn; at n = 0 the neighbour is order 1: J0' = -J1, Y0' = -Y1, I0' = I1, K0' = -K1.
Pair JAndI(int n, double x) {
    const Policy policy;
    const int m = n == 0 ? 1 : n - 1;
    const double j = bm::cyl_bessel_j(n, x, policy), jm = bm::cyl_bessel_j(m, x, policy);
    const double i = bm::cyl_bessel_i(n, x, policy), im = bm::cyl_bessel_i(m, x, policy);
    return {j, n == 0 ? -jm : jm - n / x * j, i, n == 0 ? im : im - n / x * i, 0};
}

Pair RegularFromBessel(int n, double x) {
    const Pair ji = JAndI(n, x);
    return {0.5 * (ji.z2 + ji.z1), 0.5 * (ji.dz2 + ji.dz1), 0.5 * (ji.z2 - ji.z1), 0.5 * (ji.dz2 - ji.dz1), 0};
}

struct YK {
    double y = 0, dy = 0, k = 0, dk = 0;
    int yExponent = 0, kExponent = 0;
};
YK YAndK(int n, double x) {
    const Policy policy;
    const double y0 = bm::cyl_neumann(0, x, policy), y1 = bm::cyl_neumann(1, x, policy);
    const double k0 = bm::cyl_bessel_k(0, x, policy), k1 = bm::cyl_bessel_k(1, x, policy);
    const Upward y = UpwardRecurrence(y0, y1, n, x, -1), k = UpwardRecurrence(k0, k1, n, x, 1);
    return {y.zn,       n == 0 ? -y.zBelow : y.zBelow - n / x * y.zn,
            k.zn,       n == 0 ? -k.zBelow : -k.zBelow - n / x * k.zn,
            y.exponent, k.exponent};
}

Pair SingularFromBessel(int n, double x) {
    const YK yk = YAndK(n, x);
    // A = -(pi/2) Yn and B = Kn on one scale.
    const int top = std::max(yk.yExponent, yk.kExponent);
    const double sy = -0.5 * std::numbers::pi * std::ldexp(1.0, yk.yExponent - top);
    const double sk = std::ldexp(1.0, yk.kExponent - top);
    const double a = sy * yk.y, da = sy * yk.dy, b = sk * yk.k, db = sk * yk.dk;
    return {0.5 * (a + b), 0.5 * (da + db), 0.5 * (a - b), 0.5 * (da - db), top};
}

// Rescales by a power of two so that the largest of the four lies in [0.5, 1).
BasisValue Normalised(BasisValue v) {
    const double big = std::max({std::fabs(v.z), std::fabs(v.dz), std::fabs(v.l), std::fabs(v.dl)});
    if (big == 0 || !std::isfinite(big)) return v;
    int e = 0;
    std::frexp(big, &e);
    return {std::ldexp(v.z, -e), std::ldexp(v.dz, -e), std::ldexp(v.l, -e), std::ldexp(v.dl, -e), v.exponent + e};
}

}  // namespace

Basis BasisFor(int n, double xMin, double xMax, bool regularOnly) {
    // Where the series serve: x <= 2, and x^2 up to 4 (n + 1) for the regular pair, n - 1 for the singular
    // one; beyond, the members of a pair differ by a digit at least.
    Basis basis;
    basis.regularApart = xMax <= 2 || xMax * xMax <= 4 * (n + 1.0);
    basis.singularApart = !regularOnly && (xMin <= 2 || xMin * xMin <= n - 1.0);
    basis.regularOnly = regularOnly;
    return basis;
}

std::array<BasisValue, kKinds> BasisAt(int n, double x, Basis basis) {
    std::array<BasisValue, kKinds> out{};
    if (x == 0) {  // only the regular pair is defined there; Jn = In = t^n / n! + ..., P2 = t^(n+2) / (n+1)! + ...
        const double z = n == 0 ? 1 : 0, dz = n == 1 ? 0.5 : 0;
        if (basis.regularApart) {
            out[kRegular1] = {z, dz, 0, 0, 0};
            out[kRegular2] = {0, 0, z, dz, 0};
        } else {
            out[kRegular1] = {z, dz, -z, -dz, 0};
            out[kRegular2] = {z, dz, z, dz, 0};
        }
        return out;
    }
    const bool regularSeries = x <= 2 || x * x <= 4 * (n + 1.0);
    if (basis.regularApart) {
        const Pair r = regularSeries ? RegularSeries(n, x) : RegularFromBessel(n, x);
        out[kRegular1] = Normalised({r.z1, r.dz1, r.z2, r.dz2, r.exponent});
        out[kRegular2] = Normalised({r.z2, r.dz2, r.z1, r.dz1, r.exponent});
    } else {
        const Pair ji = JAndI(n, x);
        out[kRegular1] = Normalised({ji.z1, ji.dz1, -ji.z1, -ji.dz1, 0});
        out[kRegular2] = Normalised({ji.z2, ji.dz2, ji.z2, ji.dz2, 0});
    }
    if (basis.regularOnly) return out;
    if (basis.singularApart) {
        const Pair s = x <= 2 || x * x <= n - 1.0 ? SingularSeries(n, x) : SingularFromBessel(n, x);
        out[kSingular1] = Normalised({s.z1, s.dz1, -s.z2, -s.dz2, s.exponent});
        out[kSingular2] = Normalised({s.z2, s.dz2, -s.z1, -s.dz1, s.exponent});
    } else {
        const YK yk = YAndK(n, x);
        out[kSingular1] = Normalised({yk.y, yk.dy, -yk.y, -yk.dy, yk.yExponent});
        out[kSingular2] = Normalised({yk.k, yk.dk, yk.k, yk.dk, yk.kExponent});
    }
    return out;
}

double Read(Reading q, const BasisValue& v, int n, double x, double nu) {
    const double n2 = static_cast<double>(n) * n;
    switch (q) {
        case Reading::Deflection: return v.z;
        case Reading::Slope: return v.dz;
        case Reading::Moment: return v.l - (1 - nu) * (v.dz / x - n2 * v.z / (x * x));
        case Reading::Shear: return v.dl - (1 - nu) * n2 / (x * x) * (v.dz - v.z / x);
    }
    return 0;
}

std::array<Reading, 2> EdgeReadings(EdgeCode edge) {
    switch (edge) {
        case SIMPLE: return {Reading::Deflection, Reading::Moment};
        case FIXED: return {Reading::Deflection, Reading::Slope};
        case GUIDED: return {Reading::Slope, Reading::Shear};
        case FREE: return {Reading::Moment, Reading::Shear};
    }
    return {Reading::Deflection, Reading::Slope};
}

}  // namespace orbex::modes
