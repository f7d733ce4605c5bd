#include "engine/classical/centre_moments.h"

#include <cmath>
#include <limits>

#include "engine/classical/plate_functions.h"

namespace orbex {

std::optional<CentreMoments> CentreMoments::Of(const PlateState& s) {
    if (s.PlateType != SOLID || !(s.ro > 0)) return std::nullopt;
    switch (s.LoadType) {
        case LINELOAD:
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case LINEMOMENT:
        case SLOPE: break;
        case DEFORMATION:
        case CENTRAL:
        case ECCENTRIC:
        case THERMAL: return std::nullopt;  // no load circle, or lines of their own
    }
    CentreMoments m;
    m.ro_ = s.ro;
    m.Mc_ = s.edge.Mrb;
    m.d_ = D(s);
    const double nu = s.nu;
    m.d1_ = m.d_ * (1 + nu);
    m.k2_ = 1 - nu * nu;
    m.nuMc_ = nu * m.Mc_;
    return m;
}

double CentreMoments::Mt(float r) const {
    // The closed forms' theta = Mc r / (D (1 + nu)) + 0 and Mt = theta D (1 - nu^2) / r + nu Mr, as written there.
    const double rr = r;
    const double theta = Mc_ * rr / d1_;
    return theta * d_ * k2_ / rr + nuMc_;
}

std::optional<std::pair<double, double>> CentreMoments::MtBounds(float rMin) const {
    // Mt less nu Mc is Mc D (1 - nu^2) / (D (1 + nu)) (1 + e1) ... (1 + e5), |e| <= u = 2^-53; the same
    // product rounded in three steps differs from it by three more such factors: 16 u covers both with room.
    // Every step's magnitude lies between its values at the ends of the radii; each must be a normal double.
    const auto normal = [](double v) { return std::fabs(v) >= 1e-290 && std::fabs(v) <= 1e290; };
    for (const double rr : {static_cast<double>(rMin), static_cast<double>(ro_)}) {
        const double step1 = Mc_ * rr, step2 = step1 / d1_, step3 = step2 * d_, step4 = step3 * k2_;
        if (!(rr > 0) || !normal(step1) || !normal(step2) || !normal(step3) || !normal(step4) || !normal(step4 / rr))
            return std::nullopt;
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double product = Mc_ * d_ * k2_ / d1_;
    if (!normal(Mc_ * d_) || !normal(Mc_ * d_ * k2_) || !normal(product)) return std::nullopt;
    const double spread = 16 * std::ldexp(std::fabs(product), -53);
    const double lo = std::nextafter(product - spread, -kInfinity), hi = std::nextafter(product + spread, kInfinity);
    // The last step, the sum, rounds monotonically in each term.
    return std::pair{lo + nuMc_, hi + nuMc_};
}

}  // namespace orbex
