#include "engine/modes/radial_solutions.h"

#include <algorithm>
#include <cmath>

#include <boost/math/special_functions/bessel.hpp>

namespace orbex::modes {
namespace {

namespace bm = boost::math;
// Double precision throughout (Boost would promote to long double); an overflow returns infinity, which
// the callers never meet within the range of lambda they are given.
using Policy = bm::policies::policy<bm::policies::promote_double<false>,
                                    bm::policies::overflow_error<bm::policies::ignore_error>>;

// Rescales by a power of two so that the larger of z and dz lies in [0.5, 1).
BesselPair Normalised(double z, double dz, int exponent) {
    const double big = std::max(std::fabs(z), std::fabs(dz));
    if (big == 0 || !std::isfinite(big)) return {z, dz, exponent};
    int e = 0;
    std::frexp(big, &e);
    return {std::ldexp(z, -e), std::ldexp(dz, -e), exponent + e};
}

// Yn and Kn by the upward recurrence from orders 0 and 1, which is stable for both (they are the dominant
// solutions going up): Z(k+1) = (2k / x) Z(k) + sign Z(k-1), sign -1 for Y and +1 for K. Returns Zn and
// Z(n-1) times 2^-exponent, the scale kept apart so that no order overflows.
struct UpwardPair {
    double zn = 0, zBelow = 0;
    int exponent = 0;
};
UpwardPair Upward(double z0, double z1, int n, double x, double sign) {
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

}  // namespace

std::array<BesselPair, kKinds> BesselPairs(int n, double x, bool regularOnly) {
    std::array<BesselPair, kKinds> out{};
    const Policy policy;
    if (x == 0) {  // only Jn and In are defined there
        const double z = n == 0 ? 1 : 0, dz = n == 1 ? 0.5 : 0;
        out[kJ] = {z, dz, 0};
        out[kI] = {z, dz, 0};
        return out;
    }
    const double nx = n / x;
    // Derivatives from the neighbouring order: Zn' = Z(n-1) - (n / x) Zn for J, Y, I, and
    // Kn' = -K(n-1) - (n / x) Kn; at n = 0: J0' = -J1, Y0' = -Y1, I0' = I1, K0' = -K1.
    if (n == 0) {
        out[kJ] = Normalised(bm::cyl_bessel_j(0, x, policy), -bm::cyl_bessel_j(1, x, policy), 0);
        out[kI] = Normalised(bm::cyl_bessel_i(0, x, policy), bm::cyl_bessel_i(1, x, policy), 0);
    } else {
        const double j = bm::cyl_bessel_j(n, x, policy), jBelow = bm::cyl_bessel_j(n - 1, x, policy);
        const double i = bm::cyl_bessel_i(n, x, policy), iBelow = bm::cyl_bessel_i(n - 1, x, policy);
        out[kJ] = Normalised(j, jBelow - nx * j, 0);
        out[kI] = Normalised(i, iBelow - nx * i, 0);
    }
    if (regularOnly) return out;
    const double y0 = bm::cyl_neumann(0, x, policy), y1 = bm::cyl_neumann(1, x, policy);
    const double k0 = bm::cyl_bessel_k(0, x, policy), k1 = bm::cyl_bessel_k(1, x, policy);
    if (n == 0) {
        out[kY] = Normalised(y0, -y1, 0);
        out[kK] = Normalised(k0, -k1, 0);
    } else {
        const UpwardPair y = Upward(y0, y1, n, x, -1), k = Upward(k0, k1, n, x, 1);
        out[kY] = Normalised(y.zn, y.zBelow - nx * y.zn, y.exponent);
        out[kK] = Normalised(k.zn, -k.zBelow - nx * k.zn, k.exponent);
    }
    return out;
}

double Read(Reading q, const BesselPair& p, double sigma, int n, double x, double nu) {
    const double n2 = static_cast<double>(n) * n;
    switch (q) {
        case Reading::Deflection: return p.z;
        case Reading::Slope: return p.dz;
        case Reading::Moment: return sigma * p.z - (1 - nu) * (p.dz / x - n2 * p.z / (x * x));
        case Reading::Shear: return sigma * p.dz - (1 - nu) * n2 / (x * x) * (p.dz - p.z / x);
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
