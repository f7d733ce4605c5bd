#include "engine/large/von_karman.h"

#include <Eigen/Dense>
#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/large/chebyshev.h"
#include "engine/large/collocation.h"

namespace orbex {

namespace {

using namespace von_karman;

// Physical quantities at the nodes, each a smooth function on its segment, so that the interpolant of
// the node values gives them anywhere.
enum Quantity { kY, kTheta, kMr, kMt, kNr, kNt, kU, kSrTop, kSrBottom, kStTop, kStBottom, kQ, kQuantities };

struct Scales {
    double a = 0, t = 0, E = 0, nu = 0, D = 0;
};

class Field {
public:
    // lambda: the load factor z is solved at, which the shear follows.
    Field(const Problem& p, const Layout& layout, const Eigen::VectorXd& z, const Scales& sc, double lambda)
        : segments_(layout.segments), a_(sc.a) {
        const double moment = sc.D * sc.t / (sc.a * sc.a), force = sc.D / (sc.a * sc.a);
        const double shear = moment / sc.a;
        const double vb = p.InnerSupported() ? z[layout.Vb()] : 0.0;
        const double displacement = sc.D / (sc.a * sc.E * sc.t), t = sc.t, nu = sc.nu;
        values_.resize(layout.segments.size());
        // y = t times the integral of Psi from rho to 1, summed from the outer edge in.
        double beyond = 0;
        for (int s = static_cast<int>(layout.segments.size()) - 1; s >= 0; --s) {
            const ChebyshevSegment& seg = layout.segments[s];
            const int size = seg.size();
            const Eigen::VectorXd psi = z.segment(layout.Psi(s, 0), size);
            const Eigen::VectorXd f = z.segment(layout.F(s, 0), size);
            const Eigen::VectorXd dpsi = seg.D() * psi, df = seg.D() * f;
            const std::vector<double> integral = seg.IntegralToEnd(psi.data());
            auto& v = values_[s];
            for (auto& q : v) q.resize(size);
            for (int j = 0; j < size; ++j) {
                const double rho = seg.nodes()[j];
                const double psiOverRho = rho > 0 ? psi[j] / rho : dpsi[j];
                const double fOverRho = rho > 0 ? f[j] / rho : df[j];
                v[kY][j] = t * (integral[j] + beyond);
                v[kTheta][j] = -psi[j] * t / sc.a;
                v[kMr][j] = -moment * (dpsi[j] + nu * psiOverRho);
                v[kMt][j] = -moment * (psiOverRho + nu * dpsi[j]);
                v[kNr][j] = force * fOverRho;
                v[kNt][j] = force * df[j];
                v[kU][j] = displacement * (rho * df[j] - nu * f[j]);
                v[kSrTop][j] = v[kNr][j] / t - 6 * v[kMr][j] / (t * t);
                v[kSrBottom][j] = v[kNr][j] / t + 6 * v[kMr][j] / (t * t);
                v[kStTop][j] = v[kNt][j] / t - 6 * v[kMt][j] / (t * t);
                v[kStBottom][j] = v[kNt][j] / t + 6 * v[kMt][j] / (t * t);
                // The transverse shear, from vertical equilibrium of the plate inside rho: the load there
                // less what an inner support takes, of which the membrane's tilt carries Nr theta.
                const double load = lambda * LoadInside(p, seg.r0(), rho) - vb;
                v[kQ][j] = (rho > 0 ? -shear * load / rho : 0.0) + v[kNr][j] * v[kTheta][j];
            }
            beyond += integral[0];
        }
    }

    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    const ChebyshevSegment& Segment(int s) const { return segments_[s]; }
    double a() const { return a_; }

    // The segment holding rho; at a break the one inside it.
    int SegmentOf(double rho) const {
        for (int s = 0; s < SegmentCount(); ++s)
            if (rho <= Segment(s).r1()) return s;
        return SegmentCount() - 1;
    }

    std::array<double, kQuantities> At(int s, double rho) const { return At(s, rho, weights_); }
    // With weights of the caller's, so that callers on several threads may share the field.
    std::array<double, kQuantities> At(int s, double rho, std::vector<double>& weights) const {
        Segment(s).InterpolationWeights(rho, weights);
        std::array<double, kQuantities> out{};
        for (int q = 0; q < kQuantities; ++q) out[q] = Weighted(s, q, weights);
        return out;
    }
    // Some of them: each of quantities, into values.
    template <std::size_t Count>
    std::array<double, Count> At(int s, double rho, const std::array<int, Count>& quantities) const {
        Segment(s).InterpolationWeights(rho, weights_);
        std::array<double, Count> out{};
        for (std::size_t k = 0; k < Count; ++k) out[k] = Weighted(s, quantities[k]);
        return out;
    }

private:
    std::vector<ChebyshevSegment> segments_;
    double a_;
    std::vector<std::array<std::vector<double>, kQuantities>> values_;
    mutable std::vector<double> weights_;

    double Weighted(int s, int q) const { return Weighted(s, q, weights_); }
    double Weighted(int s, int q, const std::vector<double>& weights) const {
        double v = 0;
        for (std::size_t j = 0; j < weights.size(); ++j) v += weights[j] * values_[s][q][j];
        return v;
    }
};

// The von Mises stress of the face stresses sr, st (the principal ones of an axisymmetric plate).
double Mises(double sr, double st) { return std::sqrt(std::max(0.0, sr * sr - sr * st + st * st)); }

// One function of the field that extremes are searched for.
using Of = double (*)(const Field&, int s, double rho, int q);
double Plain(const Field& field, int s, double rho, int q) { return field.At(s, rho, std::array{q})[0]; }
double MisesTop(const Field& field, int s, double rho, int) {
    const auto [sr, st] = field.At(s, rho, std::array{int{kSrTop}, int{kStTop}});
    return Mises(sr, st);
}
double MisesBottom(const Field& field, int s, double rho, int) {
    const auto [sr, st] = field.At(s, rho, std::array{int{kSrBottom}, int{kStBottom}});
    return Mises(sr, st);
}

// Largest and smallest of one function over the plate: on every segment its values at the nodes and
// three points between each pair (both ends of every segment, so both sides of each break), and a Brent
// search around every local peak of those. Of equal values the one nearest the centre stays.
TrueRange Extremes(const Field& field, Of of, int q) {
    TrueRange range{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0, 0};
    const double a = field.a();
    const auto take = [&](double v, double rho) {
        if (v > range.Max) range.Max = v, range.rMax = rho * a;
        if (v < range.Min) range.Min = v, range.rMin = rho * a;
    };
    constexpr int kBetween = 4;
    for (int s = 0; s < field.SegmentCount(); ++s) {
        const ChebyshevSegment& seg = field.Segment(s);
        const auto value = [&](double rho) { return of(field, s, rho, q); };
        std::vector<double> where, values;
        for (int j = 0; j <= seg.n(); ++j) {
            const double x0 = seg.nodes()[j];
            where.push_back(x0);
            if (j == seg.n()) break;
            const double x1 = seg.nodes()[j + 1];
            for (int k = 1; k < kBetween; ++k) where.push_back(x0 + (x1 - x0) * k / kBetween);
        }
        for (double x : where) values.push_back(value(x));
        // Around every point that no neighbour exceeds: a peak between it and its neighbours, which at the
        // ends of a segment may lie next to them (just beyond a load circle).
        std::vector<std::pair<double, double>> found;  // (value, rho)
        const std::size_t last = where.size() - 1;
        for (std::size_t i = 0; i <= last; ++i) {
            const std::size_t lo = i == 0 ? 0 : i - 1, hi = i == last ? last : i + 1;
            for (double sign : {1.0, -1.0}) {
                const double v = sign * values[i];
                if (!(v >= sign * values[lo] && v >= sign * values[hi])) continue;
                const auto [x, fx] =
                    boost::math::tools::brent_find_minima([&](double rho) { return -sign * value(rho); }, where[lo],
                                                          where[hi], std::numeric_limits<double>::digits / 2);
                if (-fx > v) found.emplace_back(-sign * fx, x);
            }
        }
        std::vector<std::pair<double, double>> all;
        for (std::size_t i = 0; i < where.size(); ++i) all.emplace_back(values[i], where[i]);
        all.insert(all.end(), found.begin(), found.end());
        std::sort(all.begin(), all.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
        for (const auto& [v, rho] : all) take(v, rho);
    }
    return range;
}

struct FieldSummary {
    LargeExtremes extremes;
    LargeStressPeak peakStress, vonMises;
    Peak y;
};

FieldSummary Summarise(const Field& field) {
    FieldSummary out;
    LargeExtremes& e = out.extremes;
    e.y = Extremes(field, Plain, kY);
    e.theta = Extremes(field, Plain, kTheta);
    e.Mr = Extremes(field, Plain, kMr);
    e.Mt = Extremes(field, Plain, kMt);
    e.Nr = Extremes(field, Plain, kNr);
    e.Nt = Extremes(field, Plain, kNt);
    e.u = Extremes(field, Plain, kU);
    e.Q = Extremes(field, Plain, kQ);
    out.y = LargestMagnitude(e.y);
    // The face stresses: of equal magnitudes the radial before the tangential before von Mises, the upper
    // face before the lower.
    struct Candidate {
        Peak peak;
        Face face;
        StressComponent component;
    };
    e.srTop = Extremes(field, Plain, kSrTop);
    e.srBottom = Extremes(field, Plain, kSrBottom);
    e.stTop = Extremes(field, Plain, kStTop);
    e.stBottom = Extremes(field, Plain, kStBottom);
    e.svmTop = Extremes(field, MisesTop, 0);
    e.svmBottom = Extremes(field, MisesBottom, 0);
    const TrueRange &misesTop = e.svmTop, &misesBottom = e.svmBottom;
    const std::array<Candidate, 6> candidates{{
        {LargestMagnitude(e.srTop), Face::Upper, StressComponent::Radial},
        {LargestMagnitude(e.srBottom), Face::Lower, StressComponent::Radial},
        {LargestMagnitude(e.stTop), Face::Upper, StressComponent::Tangential},
        {LargestMagnitude(e.stBottom), Face::Lower, StressComponent::Tangential},
        {{misesTop.Max, misesTop.rMax}, Face::Upper, StressComponent::VonMises},
        {{misesBottom.Max, misesBottom.rMax}, Face::Lower, StressComponent::VonMises},
    }};
    const Candidate* best = &candidates[0];
    for (const Candidate& c : candidates)
        if (std::fabs(c.peak.value) > std::fabs(best->peak.value)) best = &c;
    out.peakStress = {best->peak.value, best->peak.r, best->face, best->component};
    const bool bottom = misesBottom.Max > misesTop.Max;
    const TrueRange& mises = bottom ? misesBottom : misesTop;
    out.vonMises = {mises.Max, mises.rMax, bottom ? Face::Lower : Face::Upper, StressComponent::VonMises};
    return out;
}

// The values at r, within beta a .. a; at a break the segment inside it.
LargePoint PointAt(const Field& field, double beta, double a, double r) {
    const double rho = std::clamp(r / a, beta, 1.0);
    std::vector<double> weights;
    const auto v = field.At(field.SegmentOf(rho), rho, weights);
    return {r,
            v[kY],
            v[kTheta],
            v[kMr],
            v[kMt],
            v[kNr],
            v[kNt],
            v[kU],
            v[kSrTop],
            v[kSrBottom],
            v[kStTop],
            v[kStBottom],
            Mises(v[kSrTop], v[kStTop]),
            Mises(v[kSrBottom], v[kStBottom]),
            v[kQ]};
}

// The peak deflection alone, for the load-deflection curve.
Peak PeakDeflection(const Field& field) { return LargestMagnitude(Extremes(field, Plain, kY)); }

std::string Shown(double v, const char* format = "%.3g") {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

const char* EdgeName(EdgeCode e) {
    switch (e) {
        case SIMPLE: return "simply supported";
        case FIXED: return "fixed";
        case GUIDED: return "guided";
        case FREE: return "free";
    }
    return "unknown";
}

// What the solution does not cover, for the user; empty when it covers the input.
std::string OutOfScope(const LargeDeflectionInput& in) {
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!(finite(in.a) && in.a > 0)) return "the outer radius must be a number > 0";
    if (!(finite(in.b) && in.b >= 0 && in.b < in.a)) return "the inner radius must lie from 0 (solid) to below a";
    if (!(finite(in.t) && in.t > 0)) return "the thickness must be a number > 0";
    if (!(finite(in.E) && in.E > 0)) return "the modulus of elasticity must be a number > 0";
    if (!(finite(in.nu) && in.nu > -1 && in.nu < 0.5)) return "Poisson's ratio must lie between -1 and 0.5";
    if (in.outer != SIMPLE && in.outer != FIXED)
        return std::string("the large-deflection solution covers outer edges simply supported or fixed, not ") +
               (IsEdgeCode(in.outer) ? EdgeName(in.outer) : "this edge");
    if (in.b > 0 && !IsEdgeCode(in.inner)) return "the inner edge must be free, guided, simply supported or fixed";
    for (const LargeLoad& load : in.loads) {
        if (load.kind != LargeLoad::Kind::Pressure && load.kind != LargeLoad::Kind::LineLoad)
            return "the large-deflection solution covers uniform pressures and line loads only";
        if (!finite(load.value)) return "every load value must be a number";
        if (!finite(load.ro)) return "every load radius must be a number";
        if (load.kind == LargeLoad::Kind::Pressure && !(load.ro >= 0 && load.ro <= in.a))
            return "a pressure must start at a radius from 0 to a";
        if (load.kind == LargeLoad::Kind::LineLoad && !(load.ro >= in.b && load.ro <= in.a))
            return "a line load must lie at a radius from b to a";
    }
    for (double r : in.radii)
        if (!(finite(r) && r >= in.b && r <= in.a)) return "every radius asked for must lie from b to a";
    return {};
}

Problem ProblemOf(const LargeDeflectionInput& in, const Scales& sc) {
    Problem p;
    p.nu = in.nu;
    p.beta = in.b / in.a;
    if (in.b == 0) {
        p.inner = Inner::Centre;
    } else {
        switch (in.inner) {
            case FREE: p.inner = Inner::Free; break;
            case GUIDED: p.inner = Inner::Guided; break;
            case SIMPLE: p.inner = Inner::Simple; break;
            case FIXED: p.inner = Inner::Fixed; break;
        }
        p.innerHeld = in.innerInPlane == InnerInPlane::Held;
    }
    p.outerFixed = in.outer == FIXED;
    p.outerImmovable = in.outerInPlane == OuterInPlane::Immovable;
    // Radii closer than this to a break are taken onto it: a sliver of a segment would only cost digits.
    const double snap = 1e-9;
    p.breaks = {p.beta, 1.0};
    const auto breakAt = [&](double rho) {
        for (double b : p.breaks)
            if (std::fabs(b - rho) <= snap) return b;
        p.breaks.push_back(rho);
        std::sort(p.breaks.begin(), p.breaks.end());
        return rho;
    };
    const double pressure = std::pow(in.a, 4) / (sc.D * in.t), line = std::pow(in.a, 3) / (sc.D * in.t);
    for (const LargeLoad& load : in.loads) {
        if (load.value == 0) continue;
        const bool isPressure = load.kind == LargeLoad::Kind::Pressure;
        const double rho = std::max(load.ro / in.a, p.beta);
        if (rho >= 1 - snap) continue;  // on the outer support, or no area
        p.loads.push_back({isPressure, breakAt(rho), load.value * (isPressure ? pressure : line)});
    }
    return p;
}

constexpr int kStartNodes = 24, kMostNodes = 96;
constexpr int kMostSteps = 120, kMostIterations = 600;
constexpr double kLargestStep = 0.1;  // of the load factor: at least ten points on the curve

// The state at the load factor lambda resolved: more nodes on each segment whose coefficients have not
// died away, before the state counts as a point of the curve. Empty, or why it could not be.
std::string Resolve(const Problem& p, std::vector<int>& n, Layout& layout, Eigen::VectorXd& z, Eigen::VectorXd& before,
                    double lambda, int& iterations, const std::string& reached) {
    for (std::vector<bool> coarse = UnderResolved(layout, z);
         std::find(coarse.begin(), coarse.end(), true) != coarse.end(); coarse = UnderResolved(layout, z)) {
        bool grown = false;
        for (std::size_t s = 0; s < n.size(); ++s)
            if (coarse[s] && n[s] < kMostNodes) n[s] = std::min(kMostNodes, n[s] + n[s] / 2), grown = true;
        if (!grown)
            return "the plate deflects too far for this solution: at " + Shown(lambda * 100) + " % of the load" +
                   reached + " the bending layer at the edge is too thin to resolve";
        Layout finer = MakeLayout(p, n);
        Eigen::VectorXd carried = Carried(layout, z, finer);
        const NewtonOutcome refined = Newton(p, finer, carried, lambda);
        iterations += refined.iterations;
        if (!refined.converged)
            return "the plate deflects too far for this solution: at " + Shown(lambda * 100) +
                   " % of the load Newton's method did not converge on the finer collocation";
        before = Carried(layout, before, finer);
        layout = std::move(finer);
        z = std::move(carried);
    }
    return "";
}

// What the converged solution at the full load gives: the field's extremes and peaks, the values at the
// radii asked for, the edges' in-plane forces, the ratios to the linear solution and the notes.
void Conclude(const LargeDeflectionInput& input, const Problem& p, const Layout& layout, const Eigen::VectorXd& z,
              const Scales& sc, LargeDeflectionResult& out) {
    out.converged = true;
    const auto field = std::make_shared<const Field>(p, layout, z, sc, 1.0);
    const FieldSummary summary = Summarise(*field);
    out.extremes = summary.extremes;
    out.peakStress = summary.peakStress;
    out.vonMises = summary.vonMises;
    out.yPeak = summary.y.value;
    out.rPeak = summary.y.r;
    out.curve.back().yPeak = out.yPeak;
    out.at = [field, beta = p.beta, a = input.a](double r) { return PointAt(*field, beta, a, r); };
    for (double r : input.radii) out.points.push_back(out.at(r));
    if (p.outerImmovable) out.edge.NrOuter = field->At(field->SegmentCount() - 1, 1.0)[kNr];
    if (p.inner != Inner::Centre && p.innerHeld) out.edge.NrInner = field->At(0, p.beta)[kNr];

    const auto ratio = [](double nonlinear, double linearValue) {
        return linearValue != 0 ? std::fabs(nonlinear) / std::fabs(linearValue) : 0.0;
    };
    out.ratioDeflection = ratio(out.yPeak, out.linearYPeak);
    out.ratioStress = ratio(out.peakStress.value, out.linearPeakStress.value);

    const double nScale = std::max({std::fabs(out.extremes.Nr.Max), std::fabs(out.extremes.Nr.Min),
                                    std::fabs(out.extremes.Nt.Max), std::fabs(out.extremes.Nt.Min)});
    if (out.extremes.Nt.Min < -1e-9 * nScale)
        out.notes.push_back("the hoop membrane force Nt is compressive (smallest at r/a = " +
                            Shown(out.extremes.Nt.rMin / input.a, "%.2f") +
                            "): a real plate may wrinkle there, which this axisymmetric solution does not see");
    const double slope = std::max(std::fabs(out.extremes.theta.Max), std::fabs(out.extremes.theta.Min));
    if (slope > 0.1)
        out.notes.push_back(
            "the slope reaches " + Shown(slope) +
            " rad, beyond the moderate rotations (about 0.1 rad) the von Karman plate theory holds for");
}

}  // namespace

LargeDeflectionResult SolveLargeDeflection(const LargeDeflectionInput& input) {
    LargeDeflectionResult out;
    out.reason = OutOfScope(input);
    if (!out.reason.empty()) return out;
    out.available = true;

    Scales sc{input.a, input.t, input.E, input.nu, 0};
    sc.D = input.E * input.t * input.t * input.t / (12 * (1 - input.nu * input.nu));
    const Problem p = ProblemOf(input, sc);
    std::vector<int> n(p.breaks.size() - 1, kStartNodes);
    Layout layout = MakeLayout(p, n);

    // The linear solution: one Newton step from the flat plate, where the coupling terms vanish.
    Eigen::VectorXd linear = Eigen::VectorXd::Zero(layout.unknowns);
    {
        Eigen::VectorXd R;
        Eigen::MatrixXd J;
        Assemble(p, layout, linear, 1.0, R, J);
        linear = Eigen::PartialPivLU<Eigen::MatrixXd>(J).solve(-R);
    }
    {
        const Field field(p, layout, linear, sc, 1.0);
        const FieldSummary s = Summarise(field);
        out.linearYPeak = s.y.value;
        out.linearRPeak = s.y.r;
        out.linearPeakStress = s.peakStress;
    }

    // Continuation in the load factor: the secant through the last two converged states predicts the next,
    // the step doubles after an easy convergence and halves on a failure.
    const double psiLinear = MaxAbs(linear, 0, layout.nodes);
    double step = std::min(kLargestStep, psiLinear > 0 ? 0.3 / psiLinear : 1.0);
    double lambda = 0, previousStep = 0;
    Eigen::VectorXd z = Eigen::VectorXd::Zero(layout.unknowns), before = z;
    // The deflection the last converged step reached, for the reason of a failure.
    const auto reached = [&]() -> std::string {
        if (out.curve.empty()) return "";
        return " (the peak deflection " + Shown(std::fabs(out.curve.back().yPeak) / input.t) + " times the thickness)";
    };
    if (!linear.allFinite()) out.failure = "the loads are too large to solve";
    while (out.failure.empty() && lambda < 1) {
        if (out.steps >= kMostSteps || out.iterations >= kMostIterations) {
            out.failure = "the plate deflects too far for this solution: after " + std::to_string(out.steps) +
                          " steps and " + std::to_string(out.iterations) + " Newton iterations it had followed " +
                          Shown(lambda * 100) + " % of the load" + reached();
            break;
        }
        double next = std::min(1.0, lambda + step);
        if (1 - next < 1e-3 * step) next = 1;
        Eigen::VectorXd trial = previousStep > 0 ? Eigen::VectorXd(z + (z - before) * ((next - lambda) / previousStep))
                                                 : Eigen::VectorXd(linear * next);
        const NewtonOutcome newton = Newton(p, layout, trial, next);
        out.iterations += newton.iterations;
        if (!newton.converged) {
            step /= 2;
            if (step < 1e-9) {
                out.failure =
                    "the plate deflects too far for this solution: Newton's method could not follow "
                    "the load beyond " +
                    Shown(lambda * 100) + " % of it" + reached();
                break;
            }
            continue;
        }
        before = z;
        z = trial;
        previousStep = next - lambda;
        lambda = next;
        if (newton.iterations <= 5) step = std::min(kLargestStep, 2 * step);
        out.failure = Resolve(p, n, layout, z, before, lambda, out.iterations, reached());
        if (!out.failure.empty()) break;
        ++out.steps;
        const Field field(p, layout, z, sc, lambda);
        out.curve.push_back({lambda, PeakDeflection(field).value});
    }
    if (out.failure.empty()) Conclude(input, p, layout, z, sc, out);
    return out;
}

}  // namespace orbex
