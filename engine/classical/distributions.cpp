#include "engine/classical/distributions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/classical/annular_solver.h"
#include "engine/classical/centre_moments.h"
#include "engine/exact/exact_central.h"
#include "engine/number_format.h"
#include "engine/classical/peak_search.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "engine/supports/restrained.h"

namespace orbex {

struct SampleFunctions {
    std::array<float, kSampleCount> radii;
    std::array<std::array<double, 9>, kSampleCount> F{};  // not read on a solid plate
    std::array<LoadFunctions, kSampleCount> g;
};

namespace {

// Total load W = q pi ro^2 on a small central circle; the moments see it spread over the equivalent
// radius r'o. Within the circle of the moment lines, max(ro, r'o), the moments keep their centre values:
// beyond ro but within r'o the outside lines would grow with r'o^2 / r^2 into a spike that is not in the
// plate. The deflection takes its outside line beyond ro. The shear is statics alone: -q r / 2 on the
// loaded circle, -q ro^2 / (2 r) outside it. fromOutside takes the outside lines where they start.
ResultPoint CentralLines(const PlateState& s, double d, ResultPoint p, bool fromOutside, char letter) {
    const double r = p.r, a = s.a, ro = s.ro, rpo = s.edge.rpo, nu = s.nu, pi = PI;
    const double W = s.q * pi * ro * ro;
    const double lnar = std::log(a / r);
    const float at = static_cast<float>(p.r);  // the float radius p was asked for
    const bool outside = at > s.ro || (fromOutside && at >= s.ro);
    const float rc = MomentCircle(s);
    const bool momentsOutside = at > rc || (fromOutside && at >= rc);
    switch (letter) {
        case 'a':
            p.theta = W * r / (4 * pi * d) * (1 / (1 + nu) + lnar);
            if (outside) {
                p.y = -W / (16 * pi * d) * ((3 + nu) / (1 + nu) * (a * a - r * r) - 2 * r * r * lnar);
            } else {
                p.y = -W * a * a / (16 * pi * d) * (3 + nu) / (1 + nu);
            }
            if (momentsOutside) {
                p.Mr =
                    W / (16 * pi) * (4 * (1 + nu) * lnar + (1 - nu) * (a * a - r * r) / (a * a) * rpo * rpo / (r * r));
                p.Mt = W / (16 * pi) * (4 * (1 + nu) * lnar + (1 - nu) * (4 - rpo * rpo / (r * r)));
            } else {
                p.Mr = W / (4 * pi) * ((1 + nu) * std::log(a / rpo) + 1);
                p.Mt = p.Mr;
            }
            break;
        case 'e':
            p.theta = W * r / (4 * pi * d) * lnar;
            if (outside) {
                p.y = -W / (16 * pi * d) * (a * a - r * r * (1 + 2 * lnar));
            } else {
                p.y = -W * a * a / (16 * pi * d);
            }
            if (momentsOutside) {
                // Equilibrium dMr/dr + (Mr - Mt)/r = -W / (2 pi r) fixes the signs of the r'o terms.
                const double spread = (1 - nu) * rpo * rpo / (4 * r * r);
                p.Mr = W / (4 * pi) * ((1 + nu) * lnar - 1 + spread);
                p.Mt = W / (4 * pi) * ((1 + nu) * lnar - nu - spread);
            } else {
                p.Mr = W / (4 * pi) * (1 + nu) * std::log(a / rpo);
                p.Mt = p.Mr;
            }
            break;
        default: return p;  // no other edge pair has a case
    }
    const double q = s.q;
    p.Q = outside ? -q * ro * ro / (2 * r) : -q * r / 2;
    return p;
}

// The derivatives of the central pressure's lines as written: within the load circle the deflection and
// within the moment circle the moments keep their centre values, which the plate equations do not (the
// lines are a small-circle approximation); the slope and the shear follow their formulas everywhere.
ResultPoint CentralLineSlopes(const PlateState& s, double d, const ResultPoint& p, bool fromOutside, char letter) {
    const double r = p.r, a = s.a, ro = s.ro, rpo = s.edge.rpo, nu = s.nu, pi = PI;
    const double W = s.q * pi * ro * ro, lnar = std::log(a / r), q = s.q;
    const float at = static_cast<float>(p.r);
    const bool outside = at > s.ro || (fromOutside && at >= s.ro);
    const float rc = MomentCircle(s);
    const bool momentsOutside = at > rc || (fromOutside && at >= rc);
    const bool simple = letter == 'a';
    ResultPoint slope;
    slope.r = r;
    slope.y = outside ? p.theta : 0;
    slope.theta = W / (4 * pi * d) * ((simple ? 1 / (1 + nu) : 0) + lnar - 1);
    const double spread = (1 - nu) * rpo * rpo / (r * r * r);
    if (momentsOutside) {
        slope.Mr =
            simple ? W / (16 * pi) * (-4 * (1 + nu) / r - 2 * spread) : W / (4 * pi) * (-(1 + nu) / r - spread / 2);
        slope.Mt =
            simple ? W / (16 * pi) * (-4 * (1 + nu) / r + 2 * spread) : W / (4 * pi) * (-(1 + nu) / r + spread / 2);
    }
    slope.Q = outside ? q * ro * ro / (2 * r * r) : -q / 2;
    return slope;
}

// (1 - gamma) simple + gamma fixed, value by value.
ResultPoint Weighted(const ResultPoint& simple, const ResultPoint& fixed, double gamma) {
    ResultPoint p = simple;
    for (double ResultPoint::*value :
         {&ResultPoint::y, &ResultPoint::theta, &ResultPoint::Mr, &ResultPoint::Mt, &ResultPoint::Q})
        p.*value = (1 - gamma) * (simple.*value) + gamma * (fixed.*value);
    return p;
}

// A spring at the edge of a solid plate adds a moment uniform over the plate to the simple solution, by
// which the fixed one differs from it too: the lines of a restrained edge are the simple ones and the fixed
// ones weighted by gamma, which meets the spring's condition (engine/supports/restrained.h) with k0 = D (1 + nu) / a.
ResultPoint CentralPressure(const PlateState& s, double d, const ResultPoint& p, bool fromOutside) {
    if (!s.kOuter) return CentralLines(s, d, p, fromOutside, CaseLetter(s));
    return Weighted(CentralLines(s, d, p, fromOutside, 'a'), CentralLines(s, d, p, fromOutside, 'e'),
                    SpringWeight(s, *s.kOuter));
}
ResultPoint CentralSlopes(const PlateState& s, double d, const ResultPoint& p, bool fromOutside) {
    if (!s.kOuter) return CentralLineSlopes(s, d, p, fromOutside, CaseLetter(s));
    ResultPoint slope = Weighted(CentralLineSlopes(s, d, p, fromOutside, 'a'),
                                 CentralLineSlopes(s, d, p, fromOutside, 'e'), SpringWeight(s, *s.kOuter));
    slope.r = p.r;
    return slope;
}

// x / y for y > 0. Two of the four edge values are 0 in every case, and a zero numerator is already
// the quotient, sign and all: the division, the slowest step at a radius, is spared.
double Over(double x, double y) { return x == 0 ? x : x / y; }

// The closed forms of one plate at many radii, with what the plate alone fixes worked out once.
class Evaluator {
public:
    explicit Evaluator(const PlateState& s) : s_(s), functions_(s), d_(D(s)), MT_(ThermalMoment(s)) {}
    const PlateState& Plate() const { return s_; }
    double Rigidity() const { return d_; }  // D(s)
    ResultPoint At(float r, bool fromOutside) const;
    // Every sample, the plate functions of all the radii found together, or known already; returns those it
    // read (none for the central pressure's lines).
    std::shared_ptr<const SampleFunctions> Sample(SampleSet& samples,
                                                  std::shared_ptr<const SampleFunctions> known) const;

private:
    bool Central() const { return s_.PlateType == SOLID && s_.LoadType == CENTRAL; }
    // From the plate functions at r; F is not read on a solid plate.
    ResultPoint Combine(float r, bool fromOutside, const std::array<double, 9>& F, const LoadFunctions& g) const;

    const PlateState& s_;
    RadialFunctions functions_;
    double d_;
    double MT_;  // the thermal moment of a temperature difference; 0 for every other load
};

ResultPoint Evaluator::At(float r, bool fromOutside) const {
    if (Central()) {
        ResultPoint p;
        p.r = r;
        return CentralPressure(s_, d_, p, fromOutside);
    }
    const LoadFunctions g = functions_.G(r);
    return Combine(r, fromOutside, s_.PlateType == SOLID ? std::array<double, 9>{} : functions_.F(r), g);
}

std::shared_ptr<const SampleFunctions> Evaluator::Sample(SampleSet& samples,
                                                         std::shared_ptr<const SampleFunctions> known) const {
    if (Central()) {
        for (int i = 0; i < kSampleCount; ++i) samples[i] = At(SampleRadius(s_, i + 1), false);
        return nullptr;
    }
    if (!known) {
        auto made = std::make_shared<SampleFunctions>();
        for (int i = 1; i <= kSampleCount; ++i) made->radii[i - 1] = SampleRadius(s_, i);
        if (s_.PlateType != SOLID) functions_.F(made->radii, made->F);
        functions_.G(made->radii, made->g);
        known = std::move(made);
    }
    for (int i = 0; i < kSampleCount; ++i) samples[i] = Combine(known->radii[i], false, known->F[i], known->g[i]);
    return known;
}

ResultPoint Evaluator::Combine(float r, bool fromOutside, const std::array<double, 9>& F,
                               const LoadFunctions& g) const {
    const PlateState& s = s_;
    ResultPoint p;
    p.r = r;
    const bool solid = s.PlateType == SOLID;
    // The temperature difference's terms on an annular plate are those of an inner-edge moment.
    const LoadTerms lt = LoadTermsOf(s, r, d_, s.LoadType == THERMAL && !solid ? LoadFunctions{F[1], F[4], F[7]} : g);
    const double rr = r, d = d_, nu = s.nu;
    if (solid) {
        const double yc = s.edge.yb, Mc = s.edge.Mrb;
        p.y = yc + Mc * rr * rr / (2 * d * (1 + nu)) + lt.y;
        p.theta = Mc * rr / (d * (1 + nu)) + lt.theta;
        p.Mr = Mc + lt.M;
        p.Q = lt.Q;
    } else {
        const double yb = s.edge.yb, thetab = s.edge.thetab, Mrb = s.edge.Mrb, Qb = s.edge.Qb;
        const auto [F1, F2, F3, F4, F5, F6, F7, F8, F9] = F;
        p.y = yb + thetab * rr * F1 + Over(Mrb * rr * rr, d) * F2 + Over(Qb * rr * rr * rr, d) * F3 + lt.y;
        p.theta = thetab * F4 + Over(Mrb * rr, d) * F5 + Over(Qb * rr * rr, d) * F6 + lt.theta;
        p.Mr = Over(thetab * d, rr) * F7 + Mrb * F8 + Qb * rr * F9 + lt.M;
        p.Q = Over(Qb * s.b, rr) + lt.Q;
    }
    if (fromOutside && r == s.ro) {
        // The step is still 0 at ro; just beyond it the G functions at ro/r = 1 are 0 but for G4 = G8 = 1,
        // and the line load's shear term is -w ro / r: each load adds its own jump.
        switch (s.LoadType) {
            case LINELOAD: p.Q -= s.w; break;
            case LINEMOMENT: p.Mr += s.Mo; break;
            case SLOPE: p.theta += s.thetao; break;
            case DEFORMATION:
                if (!solid) p.y += s.yo;
                break;
            case UNIFORM:
            case LINEAR:
            case PARABOLIC:
            case CENTRAL:
            case ECCENTRIC:
            case THERMAL: break;  // continuous at ro
        }
    }
    p.Mt = p.theta * d * (1 - nu * nu) / rr + nu * p.Mr;
    if (MT_ != 0) p.Mt -= (1 - nu) * MT_;  // both resultants lack the thermal moment
    return p;
}

using Member = double ResultPoint::*;

// The local pressure at r; at ro the side fromOutside says.
double PressureAt(const PlateState& s, double r, bool fromOutside) {
    const double ro = s.ro;
    const bool beyond = r > ro || (r == ro && fromOutside);
    // The central pressure acts within ro, the others beyond it.
    return beyond == (s.LoadType != CENTRAL) ? LoadPressure(s, r - ro) : 0;
}

// The radial derivative of every quantity at p, from the plate equations the closed forms satisfy:
// y' = theta, theta' = (Mr + MT) / D - nu theta / r, Mr' = Q - (Mr - Mt) / r, (r Q)' = -p r, and
// Mt = D (1 - nu^2) theta / r + nu Mr - (1 - nu) MT differentiated; MT is the thermal moment.
ResultPoint SlopesAt(const PlateState& s, double d, const ResultPoint& p, double pressure, double MT) {
    const double nu = s.nu, r = p.r;
    ResultPoint slope;
    slope.r = r;
    slope.y = p.theta;
    slope.theta = (MT == 0 ? p.Mr : p.Mr + MT) / d - nu * p.theta / r;
    slope.Mr = p.Q - (p.Mr - p.Mt) / r;
    slope.Q = -pressure - p.Q / r;
    slope.Mt = d * (1 - nu * nu) * (slope.theta - p.theta / r) / r + nu * slope.Mr;
    return slope;
}

// One smooth stretch of the plate between radii where the closed forms jump: its values and slopes at
// both ends (the start seen from outside a jump, the end from inside the next) and at the samples between.
struct Node {
    ResultPoint value, slope;
};
using Segment = std::vector<Node>;

// The largest and the smallest of the values seen, each at the smallest radius where a value equal to it
// within round-off lies: on a stretch where a quantity is constant (Mr and Mt inside the circle of a load on
// a solid plate) the last bits differ from radius to radius, and from one system of units to the other, so
// the first place of the stretch is named, not the one whose rounding happened to come out largest. The
// value is the largest one seen all the same, so that no sample or read-out lies beyond it.
TrueRange RangeOf(const std::vector<Candidate>& seen) {
    double largest = -std::numeric_limits<double>::infinity(), smallest = -largest, scale = 0;
    for (const Candidate& c : seen) {
        if (c.value > largest) largest = c.value;  // of equal ones (0 and -0) the first stays
        if (c.value < smallest) smallest = c.value;
        scale = std::max(scale, std::fabs(c.value));
    }
    const double tie = kExtremeTie * scale;
    TrueRange range{largest, smallest, std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity()};
    for (const Candidate& c : seen) {
        if (c.value >= largest - tie) range.rMax = std::min(range.rMax, c.r);
        if (c.value <= smallest + tie) range.rMin = std::min(range.rMin, c.r);
    }
    if (!std::isfinite(range.rMax)) range.rMax = 0;  // nothing seen, or nothing but NaN
    if (!std::isfinite(range.rMin)) range.rMin = 0;
    return range;
}

// The largest and the smallest value over the segments: the nodes, and between two nodes whose slopes
// show a peak between them (rising, then falling; for the smallest value the other way round), the peak.
template <typename Evaluate>
TrueRange RangeOver(Evaluate& evaluate, const std::vector<Segment>& segments, Member value) {
    std::vector<Candidate> seen;
    for (const Segment& n : segments) {
        for (std::size_t i = 0; i < n.size(); ++i) {
            const ResultPoint& here = n[i].value;
            const double v = here.*value;
            seen.push_back({v, here.r});
            if (i + 1 == n.size()) break;
            // A peak of value: rising, then falling, not flat at both ends; of -value the other way round.
            const double slope = n[i].slope.*value, nextSlope = n[i + 1].slope.*value;
            const bool peak = slope >= 0 && nextSlope <= 0 && (slope > 0 || nextSlope < 0);
            const bool trough = slope <= 0 && nextSlope >= 0 && (slope < 0 || nextSlope > 0);
            if (!peak && !trough) continue;
            const ResultPoint& next = n[i + 1].value;
            const double w = next.*value;
            if (peak) {
                const ResultPoint& start = v >= w ? here : next;
                const Candidate c = PeakBetween(evaluate, value, 1, here.r, next.r, start.r, start.*value);
                seen.push_back(c);
            }
            if (trough) {
                const ResultPoint& start = -v >= -w ? here : next;
                const Candidate c = PeakBetween(evaluate, value, -1, here.r, next.r, start.r, -(start.*value));
                seen.push_back({-c.value, c.r});
            }
        }
    }
    return RangeOf(seen);
}

}  // namespace

struct ClosedForms::Impl {
    explicit Impl(const PlateState& plate) : s(plate), evaluator(s) {}
    PlateState s;
    Evaluator evaluator;
};
ClosedForms::ClosedForms(const PlateState& s) : impl_(std::make_unique<Impl>(s)) {}
ClosedForms::~ClosedForms() = default;
ClosedForms::ClosedForms(ClosedForms&&) noexcept = default;
ClosedForms& ClosedForms::operator=(ClosedForms&&) noexcept = default;
const PlateState& ClosedForms::plate() const { return impl_->s; }
ResultPoint ClosedForms::At(float r, bool fromOutside) const { return impl_->evaluator.At(r, fromOutside); }
SampleSet ClosedForms::Samples() const {
    SampleSet samples;
    impl_->evaluator.Sample(samples, nullptr);
    return samples;
}
double ClosedForms::Pressure(double r, bool fromOutside) const { return PressureAt(impl_->s, r, fromOutside); }

ResultPoint EvaluateAtRadius(const PlateState& s, float r) { return Evaluator(s).At(r, false); }

ResultPoint EvaluateFromOutside(const PlateState& s, float r) { return Evaluator(s).At(r, true); }

float MomentCircle(const PlateState& s) {
    // A radius to compare r with, so at the precision r has.
    return s.PlateType == SOLID && s.LoadType == CENTRAL ? std::max(s.ro, static_cast<float>(s.edge.rpo)) : s.ro;
}

float SampleRadius(const PlateState& s, int i) {
    const double a = s.a, b = s.b;
    const float r = AsStored(b + (i - 1) / 99.0 * (a - b));
    return r == 0 ? s.centreRadius : r;
}

namespace {

// The segments split where the lines may jump (breakAt); d is the plate's rigidity. A read-out may sit on
// a break or one float step to either side of it, where the values are those of the closed forms at that
// float rather than the limit at the break: each side is a node of its own. A break inside the first
// sample radius (a ring smaller than the radius that stands in for the centre of a solid plate) starts the
// search there, so that the values inside the ring count too.
// slopes(p, fromOutside) gives the radial derivatives of the solution's values p.
// centre: the moments inside a solid plate's load circle, which the searches of Mt read there (they are the
// closed forms' own to the bit, at a fraction of the cost of every value).
template <typename Evaluate, typename Slopes>
TrueExtremes TrueExtremesOver(const PlateState& s, const SampleSet& samples, std::span<const float> breakAt,
                              Evaluate& evaluate, const Slopes& slopes, const WantedExtremes& wanted = {},
                              const std::optional<CentreMoments>& centre = std::nullopt) {
    const float a = s.a;
    std::vector<float> breaks;
    for (const float r : breakAt)
        if (r > 0 && r >= s.b && r < a && std::find(breaks.begin(), breaks.end(), r) == breaks.end())
            breaks.push_back(r);
    std::sort(breaks.begin(), breaks.end());
    float first = samples.front().r;
    if (!breaks.empty() && breaks.front() < first) {
        const float below = std::nextafter(breaks.front(), 0.0f);
        first = below > 0 ? below : breaks.front();
    }

    // The nodes at the ends of a segment are samples wherever a sample lies there, seen from inside; the
    // samples run outward, so the first at r is found by halving.
    const bool ordered = std::is_sorted(samples.begin(), samples.end(),
                                        [](const ResultPoint& x, const ResultPoint& y) { return x.r < y.r; });
    const auto sampleAt = [&samples, ordered](float r) -> const ResultPoint* {
        if (ordered) {
            const auto at = std::lower_bound(samples.begin(), samples.end(), r,
                                             [](const ResultPoint& p, float radius) { return p.r < radius; });
            return at != samples.end() && at->r == r ? &*at : nullptr;
        }
        for (const ResultPoint& p : samples)
            if (p.r == r) return &p;
        return nullptr;
    };
    const auto node = [&slopes](const ResultPoint& p, bool fromOutside) { return Node{p, slopes(p, fromOutside)}; };
    const auto at = [&](float r, bool fromOutside) {
        const ResultPoint* sample = fromOutside ? nullptr : sampleAt(r);
        return sample ? *sample : evaluate(r, fromOutside);
    };
    std::vector<Segment> segments;
    segments.reserve(breaks.size() + 1);
    float lo = first;
    std::vector<float> inside;
    for (std::size_t k = 0; k <= breaks.size(); ++k) {
        const bool afterBreak = k > 0, beforeBreak = k < breaks.size();
        const float hi = beforeBreak ? breaks[k] : a;
        inside.clear();
        for (const ResultPoint& p : samples)
            if (p.r > lo && p.r < hi) inside.push_back(p.r);
        // The samples run outward already: only the radii beside the breaks are put in their place.
        if (!ordered) std::sort(inside.begin(), inside.end());
        for (const float r : {afterBreak ? std::nextafter(lo, a) : lo, beforeBreak ? std::nextafter(hi, 0.0f) : hi})
            if (r > lo && r < hi) inside.insert(std::lower_bound(inside.begin(), inside.end(), r), r);
        inside.erase(std::unique(inside.begin(), inside.end()), inside.end());

        Segment& segment = segments.emplace_back();
        segment.reserve(inside.size() + 2);
        segment.push_back(node(at(lo, afterBreak), afterBreak));
        for (const float r : inside) segment.push_back(node(at(r, false), false));
        if (hi > lo) segment.push_back(node(at(hi, false), false));
        lo = hi;
    }

    TrueExtremes e;
    const bool wants[] = {wanted.y, wanted.theta, wanted.Mr, wanted.Mt, wanted.Q};  // in the order of Quantity
    const auto centreMt = [&](float r, bool fromOutside) {
        return !fromOutside && r < centre->ro() ? ResultPoint{.r = r, .Mr = centre->Mr(), .Mt = centre->Mt(r)}
                                                : evaluate(r, fromOutside);
    };
    for (const QuantityInfo& q : kQuantities)
        if (wants[static_cast<int>(q.id)])
            e.*q.extreme = centre && q.value == &ResultPoint::Mt ? RangeOver(centreMt, segments, q.value)
                                                                 : RangeOver(evaluate, segments, q.value);
    return e;
}

TrueExtremes FindTrueExtremes(Evaluator& plate, const SampleSet& samples, const WantedExtremes& wanted = {}) {
    const PlateState& s = plate.Plate();
    // The closed forms jump at the load circle, and for the central pressure at the circle of its moment
    // lines as well.
    const std::array<float, 2> breaks{s.ro, MomentCircle(s)};
    const auto evaluate = [&plate](float r, bool fromOutside) { return plate.At(r, fromOutside); };
    const double d = plate.Rigidity(), MT = ThermalMoment(s);
    const auto slopes = [&s, d, MT](const ResultPoint& p, bool fromOutside) {
        return SlopesAt(s, d, p, PressureAt(s, p.r, fromOutside), MT);
    };
    return TrueExtremesOver(s, samples, breaks, evaluate, slopes, wanted, CentreMoments::Of(s));
}

}  // namespace

SampleSet SampleGrid(const PlateState& s) {
    SampleSet samples;
    Evaluator(s).Sample(samples, nullptr);
    return samples;
}

Extremes ComputeExtremes(const SampleSet& samples) {
    Extremes e;
    const auto scan = [&samples](Range& range, double ResultPoint::*value) {
        range.Max = range.Min = samples.front().*value;
        for (const ResultPoint& p : samples) {
            if (p.*value > range.Max) range.Max = p.*value;
            if (p.*value < range.Min) range.Min = p.*value;
        }
        range.GraphScale = std::fabs(range.Max) > std::fabs(range.Min) ? std::fabs(range.Max) : std::fabs(range.Min);
    };
    for (const QuantityInfo& q : kQuantities) scan(e.*q.range, q.value);
    return e;
}

TrueExtremes FindTrueExtremes(const PlateState& s, const SampleSet& samples) {
    Evaluator plate(s);
    return FindTrueExtremes(plate, samples);
}

TrueExtremes FindTrueExtremesOf(const PlateState& s, const SampleSet& samples, std::span<const float> breaks,
                                const RadialEvaluator& evaluate) {
    const double d = D(s), MT = ThermalMoment(s);
    const auto slopes = [&s, d, MT](const ResultPoint& p, bool fromOutside) {
        return SlopesAt(s, d, p, PressureAt(s, p.r, fromOutside), MT);
    };
    return TrueExtremesOver(s, samples, breaks, evaluate, slopes);
}

TrueExtremes FindTrueExtremesOf(const PlateState& s, const SampleSet& samples, std::span<const float> breaks,
                                const RadialEvaluator& evaluate, const RadialSlopes& slopes) {
    return TrueExtremesOver(s, samples, breaks, evaluate, slopes);
}

ResultPoint PlateEquationSlopes(const PlateState& s, const ResultPoint& p, double pressure, double MT) {
    return SlopesAt(s, D(s), p, pressure, MT);
}

ResultPoint SlopesOf(const PlateState& s, const ResultPoint& p, bool fromOutside) {
    if (s.PlateType == SOLID && s.LoadType == CENTRAL) return CentralSlopes(s, D(s), p, fromOutside);
    return SlopesAt(s, D(s), p, PressureAt(s, p.r, fromOutside), ThermalMoment(s));
}

Peak LargestMagnitude(const TrueRange& range) {
    return std::fabs(range.Min) > std::fabs(range.Max) ? Peak{range.Min, range.rMin} : Peak{range.Max, range.rMax};
}

Peak LargestMoment(const TrueExtremes& extremes) {
    const Peak radial = LargestMagnitude(extremes.Mr), tangential = LargestMagnitude(extremes.Mt);
    return std::fabs(tangential.value) > std::fabs(radial.value) ? tangential : radial;
}

bool DeflectionWarningDue(double shownMax, double shownMin, float t) {
    const double limit = 0.5f * t;
    return std::fabs(shownMax) > limit || std::fabs(shownMin) > limit;
}

bool ResultsDeflectionWarningDue(const TrueExtremes& extremes, float t) {
    return DeflectionWarningDue(ReadNumber(FormatNumber(extremes.y.Max, "0.0###")),
                                ReadNumber(FormatNumber(extremes.y.Min, "0.0###")), t);
}

std::shared_ptr<const SampleFunctions> SampleFunctionsOf(const PlateState& s) {
    SampleSet samples;
    return Evaluator(s).Sample(samples, nullptr);
}

RadialResults SolveDistributions(const PlateState& s) { return SolveDistributions(s, nullptr, {}); }

RadialResults SolveDistributions(const PlateState& s, std::shared_ptr<const SampleFunctions> known,
                                 const WantedExtremes& wanted) {
    Evaluator plate(s);
    RadialResults results;
    results.sampleFunctions = plate.Sample(results.samples, std::move(known));
    results.extremes = ComputeExtremes(results.samples);
    results.trueExtremes = FindTrueExtremes(plate, results.samples, wanted);
    results.deflectionWarningDue = ResultsDeflectionWarningDue(results.trueExtremes, s.t);
    if (s.PlateType == SOLID && s.LoadType == CENTRAL && CaseLetter(s) != '\0') results.exact = SolveExactCentral(s);
    return results;
}

}  // namespace orbex
