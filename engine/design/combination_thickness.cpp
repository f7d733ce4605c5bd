#include "engine/design/combination_thickness.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "engine/classical/solid_solver.h"

namespace orbex {

namespace {

// Polynomials in x = t / t0, coefficients from the constant term up.
using Polynomial = std::vector<double>;

Polynomial Times(const Polynomial& p, const Polynomial& q) {
    Polynomial out(p.size() + q.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j) out[i + j] += p[i] * q[j];
    return out;
}
Polynomial Plus(Polynomial p, const Polynomial& q, double factor = 1) {
    if (q.size() > p.size()) p.resize(q.size(), 0.0);
    for (std::size_t i = 0; i < q.size(); ++i) p[i] += factor * q[i];
    return p;
}
double At(const Polynomial& p, double x) {
    double v = 0;
    for (std::size_t i = p.size(); i-- > 0;) v = v * x + p[i];
    return v;
}

// The real roots of p in (lo, hi): the eigenvalues of its companion matrix, each polished by Newton's steps.
std::vector<double> RootsIn(Polynomial p, double lo, double hi) {
    double size = 0;
    for (const double c : p) size = std::max(size, std::fabs(c));
    while (!p.empty() && std::fabs(p.back()) <= 1e-14 * size) p.pop_back();
    std::vector<double> roots;
    const int n = static_cast<int>(p.size()) - 1;
    if (n < 1) return roots;
    Eigen::MatrixXd companion = Eigen::MatrixXd::Zero(n, n);
    for (int i = 1; i < n; ++i) companion(i, i - 1) = 1;
    for (int i = 0; i < n; ++i) companion(i, n - 1) = -p[i] / p[n];
    const Eigen::VectorXcd eigenvalues = companion.eigenvalues();
    Polynomial slope(n);
    for (int i = 1; i <= n; ++i) slope[i - 1] = i * p[i];
    for (const std::complex<double>& z : eigenvalues) {
        if (std::fabs(z.imag()) > 1e-6 * std::max(1.0, std::abs(z))) continue;
        double x = z.real();
        for (int step = 0; step < 3; ++step) {
            const double d = At(slope, x);
            if (d == 0) break;
            x -= At(p, x) / d;
        }
        if (x > lo && x < hi) roots.push_back(x);
    }
    return roots;
}

// How a load's stresses and deflections grow with the thickness, exactly: a force load's moments do not
// depend on t (stress ~ t^-2, deflection ~ t^-3), an applied slope's or deformation's grow with D ~ t^3
// (stress ~ t, deflection ~ t^0), a temperature difference's with D / t (stress ~ t^0, deflection ~ t^-1).
// The central pressure scales as a force load does in its exact solution, which a combination is judged on.
struct Powers {
    int moment, deflection;  // of the moments and shear, and of the deflection and slope
};
Powers PowersOf(LoadCode kind) {
    switch (kind) {
        case SLOPE:
        case DEFORMATION: return {3, 0};
        case THERMAL: return {2, -1};
        case LINELOAD:
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case LINEMOMENT:
        case CENTRAL:
        case ECCENTRIC: break;
    }
    return {0, -3};
}

// The combination at the thickness x t0: each load's part scaled by its powers.
class Scaled {
public:
    Scaled(const Combination& c, bool exact, double x) : c_(c), exact_(exact), x_(x), plate_(c.plate()) {
        plate_.t = AsStored(x * c.plate().t);
        for (std::size_t k = 0; k < c.size(); ++k) {
            const Powers p = PowersOf(c.part(k).LoadType);
            moment_.push_back(std::pow(x, p.moment));
            deflection_.push_back(std::pow(x, p.deflection));
        }
    }
    const PlateState& plate() const { return plate_; }
    ResultPoint Scale(std::size_t k, ResultPoint p) const {
        p.y *= deflection_[k], p.theta *= deflection_[k];
        p.Mr *= moment_[k], p.Mt *= moment_[k], p.Q *= moment_[k];
        return p;
    }
    ResultPoint At(float r, bool fromOutside) const {
        ResultPoint sum;
        sum.r = r;
        for (std::size_t k = 0; k < c_.size(); ++k) Add(sum, Scale(k, Part(k, r, fromOutside)));
        return sum;
    }
    ResultPoint Slopes(const ResultPoint& sum, bool fromOutside) const {
        const float r = static_cast<float>(sum.r);
        if (exact_) {
            // The exact sum solves the plate equations at this thickness, its thermal moment ~ t^2.
            return PlateEquationSlopes(plate_, sum, c_.Pressure(r, fromOutside), c_.ThermalMoment() * x_ * x_);
        }
        ResultPoint slopes;
        slopes.r = r;
        for (std::size_t k = 0; k < c_.size(); ++k)
            Add(slopes, Scale(k, SlopesOf(c_.part(k), c_.PartAt(k, r, fromOutside), fromOutside)));
        return slopes;
    }

private:
    ResultPoint Part(std::size_t k, float r, bool fromOutside) const {
        return exact_ ? c_.PartExactAt(k, r, fromOutside) : c_.PartAt(k, r, fromOutside);
    }
    static void Add(ResultPoint& sum, const ResultPoint& p) {
        sum.y += p.y, sum.theta += p.theta, sum.Mr += p.Mr, sum.Mt += p.Mt, sum.Q += p.Q;
    }
    const Combination& c_;
    bool exact_;
    double x_;
    PlateState plate_;
    std::vector<double> moment_, deflection_;
};

double LimitAt(const DesignInputs& d, const PlateState& s, double t) {
    switch (d.deflectionLimit) {
        case DeflectionLimit::HalfThickness: return 0.5 * t;
        case DeflectionLimit::Absolute: return d.deflectionValue;
        case DeflectionLimit::DiameterRatio: return 2 * static_cast<double>(s.a) / d.deflectionValue;
    }
    return 0.5 * t;
}

// The verdicts a search of several loads judges on. At each point the moments and the deflection are sums
// of the loads' powers of x = t / t0: there the verdict changes only at the real roots of two polynomials,
// found exactly, and between two neighbouring roots of all points no point changes its verdict. passes is
// the full check at a thickness, over the whole plate, between the points too; deflection the largest
// |deflection| at a thickness.
struct PointPolynomials {
    Polynomial stress, deflection;  // <= 0 where the point passes
};
struct Verdicts {
    double t0 = 0, xLo = 0, xHi = 0;
    std::vector<PointPolynomials> tests;
    std::function<bool(float)> passes;
    std::function<double(float)> deflection;
};

// The verdict polynomials of one point from its moments (Mxy: the twisting moment, empty on an axis of
// symmetry) and its deflection, each by the powers of x: moments by x^(0, 2, 3), x^3 y likewise.
PointPolynomials TestsOf(const Polynomial& Mx, const Polynomial& My, const Polynomial* Mxy, const Polynomial& y,
                         double allowable, double t0, const DesignInputs& design, const PlateState& s) {
    // vm = 6 / (t0 x)^2 sqrt(Mx^2 - Mx My + My^2 + 3 Mxy^2) <= allowable
    Polynomial stress = Plus(Plus(Times(Mx, Mx), Times(Mx, My), -1), Times(My, My));
    if (Mxy) stress = Plus(stress, Times(*Mxy, *Mxy), 3);
    for (double& v : stress) v *= 36;
    Polynomial bound(5, 0.0);
    bound[4] = allowable * allowable * t0 * t0 * t0 * t0;
    stress = Plus(stress, bound, -1);
    // |y| <= L(t): (x^3 y)^2 <= L^2 x^6
    Polynomial limit(9, 0.0);
    if (design.deflectionLimit == DeflectionLimit::HalfThickness) {
        limit[8] = 0.25 * t0 * t0;
    } else {
        const double L = LimitAt(design, s, t0);
        limit[6] = L * L;
    }
    return {stress, Plus(Times(y, y), limit, -1)};
}

// The smallest thickness that passes and the largest, from the stretches where every point passes, each
// end then moved onto the float where the full check turns.
void SizeFromVerdicts(const Verdicts& v, const DesignInputs& design, const PlateState& s, const DesignUnits& units,
                      ThicknessNeeded& out) {
    const double t0 = v.t0, xHi = v.xHi;
    const auto& passes = v.passes;
    std::vector<double> boundaries{v.xLo, xHi};
    for (const PointPolynomials& p : v.tests)
        for (const Polynomial* poly : {&p.stress, &p.deflection})
            for (const double x : RootsIn(*poly, v.xLo, xHi)) boundaries.push_back(x);
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    const auto pointsPass = [&v](double x) {
        for (const PointPolynomials& p : v.tests)
            if (At(p.stress, x) > 0 || At(p.deflection, x) > 0) return false;
        return true;
    };

    // The passing stretches of the points, each end then moved onto the float where the full check turns.
    struct Stretch {
        double lo, hi;
    };
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const double lo = boundaries[i], hi = boundaries[i + 1];
        if (!pointsPass(std::sqrt(lo * hi))) continue;
        if (!stretches.empty() && stretches.back().hi == lo)
            stretches.back().hi = hi;
        else
            stretches.push_back({lo, hi});
    }
    // The smallest float in [lo, hi] that passes when pass says it lies in the stretch: bisection over floats.
    const auto firstPassing = [&](float lo, float hi) -> std::optional<float> {
        if (passes(lo)) return lo;
        if (!passes(hi)) return std::nullopt;
        while (std::nextafter(lo, hi) < hi) {
            const float mid = AsStored(std::sqrt(static_cast<double>(lo) * hi));
            const float at = mid <= lo ? std::nextafter(lo, hi) : mid >= hi ? std::nextafter(hi, lo) : mid;
            (passes(at) ? hi : lo) = at;
        }
        return hi;
    };
    const auto lastPassing = [&](float lo, float hi) -> std::optional<float> {
        if (passes(hi)) return hi;
        if (!passes(lo)) return std::nullopt;
        while (std::nextafter(lo, hi) < hi) {
            const float mid = AsStored(std::sqrt(static_cast<double>(lo) * hi));
            const float at = mid <= lo ? std::nextafter(lo, hi) : mid >= hi ? std::nextafter(hi, lo) : mid;
            (passes(at) ? lo : hi) = at;
        }
        return lo;
    };
    const float top = AsStored(xHi * t0);
    for (const Stretch& stretch : stretches) {
        const float lo = AsStored(stretch.lo * t0), hi = AsStored(stretch.hi * t0);
        const float middle = AsStored(std::sqrt(stretch.lo * stretch.hi) * t0);
        // A stretch whose middle fails the full check is a sliver the points alone let through.
        if (!passes(middle)) continue;
        const std::optional<float> first = firstPassing(lo, middle);
        const std::optional<float> last = lastPassing(middle, hi);
        if (!out.tRequired && first) out.tRequired = *first;
        if (last) out.tRequiredMax = *last >= top ? std::optional<double>() : std::optional<double>(*last);
    }
    out.passPossible = out.tRequired.has_value();
    if (!out.passPossible) {
        out.notes.push_back("no thickness passes both limits under these loads together");
    } else {
        out.governs = Limit::Stress;
        const float t = static_cast<float>(*out.tRequired);
        // The limit the smallest thickness stands on: the one nearer to its bound there.
        const double limit = LimitAt(design, s, t);
        if (v.deflection(t) / limit > 0.999) out.governs = Limit::Deflection;
        if (out.tRequiredMax)
            out.notes.push_back("the loads together pass only up to t = " + FormatSignificant(*out.tRequiredMax) + " " +
                                units.length +
                                ": a thicker plate is stressed more by the applied slopes, "
                                "deformations or temperature differences");
    }
}

}  // namespace

ThicknessNeeded RequiredThicknessOf(const Combination& c, bool exact, const DesignInputs& design,
                                    const DesignUnits& units) {
    ThicknessNeeded out;
    if (!DesignInputProblem(design, units).empty()) return out;
    out.available = true;
    const PlateState& s = c.plate();
    const double t0 = s.t, allowable = AllowableStress(design), a = s.a;
    Verdicts v;
    v.t0 = t0;
    v.xLo = 1e-9 * a / t0, v.xHi = 1e6 * a / t0;  // the range the single-load search spans

    // The points every verdict is taken at: the samples, and each load circle from both sides.
    std::vector<std::pair<float, bool>> points;
    for (int i = 1; i <= kSampleCount; ++i) points.emplace_back(SampleRadius(s, i), false);
    for (const float r : exact ? c.ExactBreaks() : c.Breaks())
        if (r >= points.front().first && r < s.a) {
            points.emplace_back(r, false);
            points.emplace_back(r, true);
        }
    for (const auto& [r, outside] : points) {
        Polynomial Mr(4, 0.0), Mt(4, 0.0), y(4, 0.0);  // moments by x^(0, 2, 3), x^3 y likewise
        for (std::size_t k = 0; k < c.size(); ++k) {
            const ResultPoint p = exact ? c.PartExactAt(k, r, outside) : c.PartAt(k, r, outside);
            const Powers powers = PowersOf(c.part(k).LoadType);
            Mr[powers.moment] += p.Mr, Mt[powers.moment] += p.Mt;
            y[powers.deflection + 3] += p.y;
        }
        v.tests.push_back(TestsOf(Mr, Mt, nullptr, y, allowable, t0, design, s));
    }

    v.passes = [&](float t) {
        const Scaled scaled(c, exact, t / t0);
        const PlateState& plate = scaled.plate();
        RadialSolution solution;
        for (int i = 0; i < kSampleCount; ++i) solution.samples[i] = scaled.At(SampleRadius(s, i + 1), false);
        solution.extremes = ComputeExtremes(solution.samples);
        const std::vector<float> breaks = exact ? c.ExactBreaks() : c.Breaks();
        const RadialEvaluator evaluate = [&scaled](float r, bool fromOutside) { return scaled.At(r, fromOutside); };
        solution.trueExtremes = FindTrueExtremesOf(
            plate, solution.samples, breaks, evaluate,
            [&scaled](const ResultPoint& p, bool fromOutside) { return scaled.Slopes(p, fromOutside); });
        const RadialStresses stresses = SolveStressesOf(plate, solution, breaks, evaluate);
        const double deflection =
            std::max(std::fabs(solution.trueExtremes.y.Max), std::fabs(solution.trueExtremes.y.Min));
        return stresses.svm.value <= allowable && deflection <= LimitAt(design, s, plate.t);
    };
    v.deflection = [&](float t) {
        const Scaled scaled(c, exact, t / t0);
        double deflection = 0;
        for (int i = 1; i <= kSampleCount; ++i)
            deflection = std::max(deflection, std::fabs(scaled.At(SampleRadius(s, i), false).y));
        return deflection;
    };
    SizeFromVerdicts(v, design, s, units, out);
    return out;
}

ThicknessNeeded RequiredThicknessOf(const EccentricField& field, const DesignInputs& design, const DesignUnits& units) {
    ThicknessNeeded out;
    if (!DesignInputProblem(design, units).empty()) return out;
    if (!field.Available()) {
        out.notes.push_back("the thickness needed is not available: " + field.reason());
        return out;
    }
    out.available = true;
    const PlateState& s = field.plate();
    const Combination& c = *field.others();
    const double t0 = s.t, allowable = AllowableStress(design), a = s.a;
    Verdicts v;
    v.t0 = t0;
    v.xLo = 1e-9 * a / t0, v.xHi = 1e6 * a / t0;

    // The points: those the field's own searches start from. The off-centre pressure is a force load, whose
    // exact solution (the real ro, never r'o) scales exactly.
    const ExactEccentricSolution& offCentre = field.offCentre();
    const float centre = c.plate().centreRadius;
    for (const PlateSearch::Point& point : PlateSearch(field).Points()) {
        const double X = point.X, Y = point.Y, r = std::hypot(X, Y);
        const double cosPhi = r > 0 ? X / r : 1, sinPhi = r > 0 ? Y / r : 0;
        const double cc = cosPhi * cosPhi, ss = sinPhi * sinPhi, cs = cosPhi * sinPhi;
        Polynomial Mx(4, 0.0), My(4, 0.0), Mxy(4, 0.0), y(4, 0.0);
        const ExactField own = offCentre.At(X, Y);
        Mx[0] += own.Mx, My[0] += own.My, Mxy[0] += own.Mxy, y[0] += own.Defl;
        const float at = std::max(AsStored(r), centre);
        for (std::size_t k = 0; k < c.size(); ++k) {
            const ResultPoint p = c.PartExactAt(k, at);
            const Powers powers = PowersOf(c.part(k).LoadType);
            Mx[powers.moment] += p.Mr * cc + p.Mt * ss;
            My[powers.moment] += p.Mr * ss + p.Mt * cc;
            Mxy[powers.moment] += (p.Mr - p.Mt) * cs;
            y[powers.deflection + 3] += p.y;
        }
        v.tests.push_back(TestsOf(Mx, My, &Mxy, y, allowable, t0, design, s));
    }

    // The full check solves the plate again at the thickness: every load's solution at t is its own at t0
    // scaled by its powers.
    const auto fieldAt = [&](float t) {
        PlateState plate = s;
        plate.t = t;
        SolveSolid(plate);
        Plate thicker = PlateOf(c.plate());
        thicker.t = t;
        std::vector<Load> loads;
        for (std::size_t k = 0; k < c.size(); ++k) loads.push_back(LoadOf(c.part(k)));
        return EccentricField(plate, std::make_shared<const Combination>(thicker, loads));
    };
    v.passes = [&](float t) {
        const EccentricField at = fieldAt(t);
        return EccentricVonMisesPeak(at).value <= allowable &&
               std::fabs(ExtremesOf(at).largestDeflection.Defl) <= LimitAt(design, s, t);
    };
    v.deflection = [&](float t) { return std::fabs(ExtremesOf(fieldAt(t)).largestDeflection.Defl); };
    SizeFromVerdicts(v, design, s, units, out);
    return out;
}

}  // namespace orbex
