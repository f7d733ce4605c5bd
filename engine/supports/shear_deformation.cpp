#include "engine/supports/shear_deformation.h"

#include <cmath>

#include "engine/classical/annular_solver.h"
#include "engine/classical/plate_functions.h"
#include "engine/supports/restrained.h"

namespace orbex {

namespace {

// ro^(n+1) times the remainder of the logarithm's series after n terms, R_n(x) = ln(1 + x) - (x - x^2/2 + ...
// +- x^n/n), at x = u / ro: the part of a load's shear integral that would cancel to nothing next to ro if
// it were summed from its terms. 0 for ro = 0, where its limit is.
double RemainderTerm(int n, double ro, double u) {
    if (ro == 0 || u == 0) return 0;
    const double x = u / ro;
    if (x < 0.5) {
        // ro u^n times sum over k > n of (-1)^(k+1) x^(k-n) / k
        double sum = 0, power = 1;
        for (int k = n + 1; k <= n + 60; ++k) {
            power *= x;
            sum += (k % 2 == 1 ? 1 : -1) * power / k;
        }
        return ro * std::pow(u, n) * sum;
    }
    double v = std::pow(ro, n + 1) * std::log1p(x);
    for (int k = 1; k <= n; ++k) v -= (k % 2 == 1 ? 1 : -1) * std::pow(ro, n + 1 - k) * std::pow(u, k) / k;
    return v;
}

}  // namespace

double ShearStiffness(const PlateState& s) {
    const double E = s.E, nu = s.nu, t = s.t;
    return kShearCorrection * E / (2 * (1 + nu)) * t;
}

double LoadShearIntegral(const PlateState& s, double r) {
    // The load terms' shear vanishes within ro, so the integral starts there; u = r - ro.
    const double ro = s.ro, a = s.a, q = s.q, u = r - ro;
    if (!(u > 0)) return 0;
    switch (s.LoadType) {
        case LINELOAD: return -static_cast<double>(s.w) * RemainderTerm(0, ro, u);  // -w ro / r
        case UNIFORM: return -q / 2 * (u * u / 2 - RemainderTerm(1, ro, u));        // -q (r^2 - ro^2) / (2 r)
        case LINEAR:  // -q (r - ro)^2 (2 r + ro) / (6 r (a - ro))
            return -q / (6 * (a - ro)) * (2 * u * u * u / 3 + RemainderTerm(2, ro, u));
        case PARABOLIC:  // -q (r - ro)^3 (3 r + ro) / (12 r (a - ro)^2)
            return -q / (12 * (a - ro) * (a - ro)) * (0.75 * u * u * u * u - RemainderTerm(3, ro, u));
        case LINEMOMENT:
        case SLOPE:
        case DEFORMATION:
        case THERMAL:
        case CENTRAL:
        case ECCENTRIC: break;
    }
    return 0;
}

struct ShearSolution::Part {
    ClosedForms forms;  // of the plate solved with shear: psi, the moments and the shear
};

ShearSolution::ShearSolution(const Plate& plate, std::span<const Load> loads) {
    for (const Load& load : loads) {
        // The central pressure is the uniform pressure over the plate less the same from ro to the edge.
        std::vector<Load> pieces{load};
        if (load.kind == CENTRAL) pieces = {Load{UNIFORM, 0, load.value, 0}, Load{UNIFORM, load.ro, -load.value, 0}};
        for (const Load& piece : pieces) {
            PlateState s = StateOf(plate, piece);
            compliance_ = 1 / ShearStiffness(s);
            const double from = s.PlateType == SOLID ? 0 : s.b;
            s.edge = SolveEdgeConditions(s, compliance_, LoadShearIntegral(s, s.a) - LoadShearIntegral(s, from));
            parts_.push_back(Part{ClosedForms(s)});
        }
    }
}
ShearSolution::~ShearSolution() = default;
ShearSolution::ShearSolution(ShearSolution&&) noexcept = default;
ShearSolution& ShearSolution::operator=(ShearSolution&&) noexcept = default;

const PlateState& ShearSolution::plate() const { return parts_.front().forms.plate(); }

ResultPoint ShearSolution::At(float r, bool fromOutside) const {
    ResultPoint sum;
    sum.r = r;
    for (const Part& part : parts_) {
        const PlateState& s = part.forms.plate();
        const ResultPoint p = part.forms.At(r, fromOutside);
        // The shear's part of w: minus the integral of Q / (kappa G t) from the inner edge (the centre).
        double shear = LoadShearIntegral(s, r);
        if (s.PlateType != SOLID && s.edge.Qb != 0) shear += s.edge.Qb * s.b * std::log(static_cast<double>(r) / s.b);
        sum.y += p.y - compliance_ * shear;
        sum.theta += p.theta;
        sum.Mr += p.Mr;
        sum.Mt += p.Mt;
        sum.Q += p.Q;
    }
    return sum;
}

ResultPoint ShearSolution::SlopesAt(const ResultPoint& p, bool fromOutside) const {
    double pressure = 0, MT = 0;
    for (const Part& part : parts_) {
        pressure += part.forms.Pressure(p.r, fromOutside);
        MT += ThermalMoment(part.forms.plate());
    }
    ResultPoint slope = PlateEquationSlopes(plate(), p, pressure, MT);
    slope.y -= compliance_ * p.Q;
    return slope;
}

std::vector<float> ShearSolution::Breaks() const {
    std::vector<float> breaks;
    for (const Part& part : parts_) breaks.push_back(part.forms.plate().ro);
    return breaks;
}

ShearDeformation SolveShearDeformation(const LoadedPlate& loaded, const RadialResults* results) {
    ShearDeformation out;
    bool eccentric = false;
    for (const Load& load : loaded.loads) eccentric = eccentric || load.kind == ECCENTRIC;
    if (eccentric || !results) {
        out.reason = "the shear deformation is solved for axisymmetric loads, not for the off-centre pressure";
        return out;
    }
    if (loaded.loads.empty()) return out;
    // Its forms know no foundation's reaction: they would give the plate without it.
    if (loaded.plate.foundation) {
        out.reason = "the shear deformation is not solved on an elastic foundation";
        return out;
    }
    const RadialResults& classical = *results;
    const ShearSolution solution(loaded.plate, loaded.loads);
    const PlateState& s = solution.plate();
    RadialSolution& with = out.solution;
    for (int i = 1; i <= kSampleCount; ++i) with.samples[i - 1] = solution.At(SampleRadius(s, i));
    with.extremes = ComputeExtremes(with.samples);
    const std::vector<float> breaks = solution.Breaks();
    with.trueExtremes = FindTrueExtremesOf(
        s, with.samples, breaks, [&solution](float r, bool fromOutside) { return solution.At(r, fromOutside); },
        [&solution](const ResultPoint& p, bool fromOutside) { return solution.SlopesAt(p, fromOutside); });
    out.available = true;

    const TrueExtremes& base = classical.exact ? classical.exact->trueExtremes : classical.trueExtremes;
    const Peak y = LargestMagnitude(with.trueExtremes.y), yClassical = LargestMagnitude(base.y);
    out.yExtreme = y.value, out.r = y.r;
    out.classical = yClassical.value, out.rClassical = yClassical.r;
    if (yClassical.value != 0) out.changePercent = 100 * (y.value - yClassical.value) / yClassical.value;
    const Peak m = LargestMoment(with.trueExtremes), mClassical = LargestMoment(base);
    out.moment = m.value, out.rMoment = m.r;
    if (mClassical.value != 0) out.momentChangePercent = 100 * (m.value - mClassical.value) / mClassical.value;
    return out;
}

}  // namespace orbex
