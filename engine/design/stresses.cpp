#include "engine/design/stresses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/classical/plate_functions.h"
#include "engine/exact/exact_central.h"

namespace orbex {

double VonMises(double s1, double s2) { return std::sqrt(std::max(0.0, s1 * s1 - s1 * s2 + s2 * s2)); }

double Tresca(double s1, double s2) { return std::max({std::fabs(s1 - s2), std::fabs(s1), std::fabs(s2)}); }

Principal PrincipalStresses(double sr, double st, double trt) {
    const double mean = (sr + st) / 2, radius = std::hypot((sr - st) / 2, trt);
    return {mean + radius, mean - radius};
}

StressPoint StressesAt(const ResultPoint& p, float t) {
    const double th = t, bending = 6 / (th * th);
    StressPoint s;
    s.r = p.r;
    s.sr = bending * p.Mr;
    s.st = bending * p.Mt;
    s.tau = 1.5 * p.Q / th;
    s.svm = VonMises(s.sr, s.st);  // on the axis of symmetry sr and st are the principal stresses
    s.tresca = Tresca(s.sr, s.st);
    return s;
}

PolarStress StressesAt(double Mr, double Mt, double Mrt, float t) {
    const double th = t, bending = 6 / (th * th);
    PolarStress s{bending * Mr, bending * Mt, bending * Mrt, 0};
    const Principal principal = PrincipalStresses(s.sr, s.st, s.trt);
    s.svm = VonMises(principal.s1, principal.s2);
    return s;
}

namespace {

// A face stress of the lower face: the face it stretches follows from its sign.
Face TensionFace(double lowerFaceValue) { return lowerFaceValue >= 0 ? Face::Lower : Face::Upper; }

// The value of largest magnitude of a true range, the maximum where both are as large.
StressPeak LargestOf(const TrueRange& range, double factor, bool bending) {
    const Peak largest = LargestMagnitude(range);
    StressPeak peak;
    peak.value = factor * largest.value;
    peak.r = largest.r;
    peak.face = bending ? TensionFace(peak.value) : Face::Middle;
    return peak;
}

using Equivalent = double StressPoint::*;

// One solution of the plate as the search reads it: its samples and true extremes, the radii where it
// may jump, and its values at a radius (the limit from larger radii when fromOutside); the classical lines
// of a solid plate also their moments inside the load circle.
struct RadialLines {
    const SampleSet& samples;
    const TrueExtremes& trueExtremes;
    std::vector<float> breaks;
    RadialEvaluator evaluate;
    std::optional<CentreMoments> centre;
};

// The closed forms are set up once for every radius the searches try.
RadialLines ClassicalLines(const PlateState& s, const RadialResults& results) {
    auto forms = std::make_shared<const ClosedForms>(s);
    RadialLines lines{results.samples,
                      results.trueExtremes,
                      {},
                      [forms](float r, bool fromOutside) { return forms->At(r, fromOutside); },
                      CentreMoments::Of(s)};
    for (const float r : {s.ro, MomentCircle(s)}) lines.breaks.push_back(r);
    return lines;
}

struct Node {
    double r;
    StressPoint stress;
};

// The largest equivalent stress over the radius. The closed forms jump at the load circle (and for the
// central pressure at its moment circle), so the plate is searched in the smooth stretches between:
// each stretch's ends (the start seen from outside a jump), the samples and the radii of the moment
// extremes inside it; around each node that is as large as its neighbours, a golden-section search.
// Of equal values the one nearest the centre stays. The nodes serve every equivalent stress, and the
// radii one search tried serve the next one's, which tries the same radii as long as it compares alike.
class EquivalentSearch {
public:
    EquivalentSearch(const PlateState& s, const RadialLines& lines);
    const std::array<StressPoint, kSampleCount>& sampleStresses() const { return sampleStresses_; }
    StressPeak Largest(Equivalent equivalent);

private:
    struct Stretch {
        float lo, hi;
        std::vector<Node> nodes;
    };
    StressPoint At(float r, bool fromOutside) const { return StressesAt(lines_.evaluate(r, fromOutside), t_); }
    void AddStretch(float lo, float hi, bool fromOutside, std::span<const double> extremeRadii);
    // Within (lo, hi) every radius evaluates on the stretch's own closed form; r is set to the float it reads.
    StressPoint Inside(const Stretch& stretch, double at, float& r);
    double Inside(const Stretch& stretch, double at, Equivalent equivalent, float& r);
    // Inside a solid plate's load circle, of the moments alone (as StressesAt rounds them).
    bool InCentre(float r) const { return lines_.centre && r < lines_.centre->ro(); }
    double CentreEquivalent(float r, Equivalent equivalent) const;
    // Whether no radius of the stretch can give an equivalent stress as large as largest: it lies inside the
    // load circle, where the moments' bounds bound the stress.
    bool BelowWithin(const Stretch& stretch, Equivalent equivalent, double largest) const;

    const RadialLines& lines_;
    float t_;
    double bending_;  // 6 / t^2, as StressesAt has it
    std::array<StressPoint, kSampleCount> sampleStresses_;
    std::vector<Stretch> stretches_;
    // Every radius evaluated inside a stretch (the first known ones sorted), for the searches after it.
    std::vector<std::pair<float, StressPoint>> tried_;
    std::size_t sortedTried_ = 0;
};

EquivalentSearch::EquivalentSearch(const PlateState& s, const RadialLines& lines)
    : lines_(lines), t_(s.t), bending_(6 / (static_cast<double>(t_) * t_)) {
    for (int i = 0; i < kSampleCount; ++i) sampleStresses_[i] = StressesAt(lines.samples[i], t_);
    const float first = lines.samples.front().r, a = s.a;
    std::vector<float> breaks;
    for (const float r : lines.breaks)
        if (r >= first && r < a && std::find(breaks.begin(), breaks.end(), r) == breaks.end()) breaks.push_back(r);
    std::sort(breaks.begin(), breaks.end());
    const TrueExtremes& e = lines.trueExtremes;
    std::array<double, 4> extremeRadii{e.Mr.rMax, e.Mr.rMin, e.Mt.rMax, e.Mt.rMin};
    std::sort(extremeRadii.begin(), extremeRadii.end());
    float lo = first;
    for (std::size_t k = 0; k <= breaks.size(); ++k) {
        const float hi = k < breaks.size() ? breaks[k] : a;
        AddStretch(lo, hi, k > 0, extremeRadii);
        lo = hi;
    }
}

void EquivalentSearch::AddStretch(float lo, float hi, bool fromOutside, std::span<const double> extremeRadii) {
    Stretch& stretch = stretches_.emplace_back(Stretch{lo, hi, {}});
    std::vector<Node>& nodes = stretch.nodes;
    nodes.push_back({lo, At(lo, fromOutside)});
    // The samples inside in their order (rising radii) merged with the extremes' radii, a sample before an
    // extreme at the same radius and each radius once. A sample is the solution's value at its radius
    // already: only the other radii are evaluated.
    std::size_t next = 0;
    double last = std::numeric_limits<double>::quiet_NaN();
    const auto addExtremesBelow = [&](double bound) {
        for (; next < extremeRadii.size() && extremeRadii[next] < bound; ++next) {
            const double r = extremeRadii[next];
            if (r <= lo || r >= hi || r == last) continue;
            float at = 0;
            const StressPoint stress = Inside(stretch, r, at);
            nodes.push_back({at, stress});
            last = r;
        }
    };
    for (int i = 0; i < kSampleCount; ++i) {
        const double r = lines_.samples[i].r;
        if (!(r > lo && r < hi)) continue;
        addExtremesBelow(r);
        if (r == last) continue;
        nodes.push_back({static_cast<float>(r), sampleStresses_[i]});
        last = r;
    }
    addExtremesBelow(std::numeric_limits<double>::infinity());
    const ResultPoint& end = lines_.samples.back();
    if (hi > lo) nodes.push_back({hi, end.r == hi ? sampleStresses_.back() : At(hi, false)});
}

StressPoint EquivalentSearch::Inside(const Stretch& stretch, double at, float& r) {
    r = static_cast<float>(at);
    if (r <= stretch.lo) r = std::nextafter(stretch.lo, stretch.hi);
    if (r >= stretch.hi) r = std::nextafter(stretch.hi, stretch.lo);
    if (InCentre(r)) return StressesAt({r, 0, 0, lines_.centre->Mr(), lines_.centre->Mt(r), 0}, t_);
    const auto known = std::lower_bound(tried_.begin(), tried_.begin() + static_cast<std::ptrdiff_t>(sortedTried_), r,
                                        [](const auto& entry, float x) { return entry.first < x; });
    if (known != tried_.begin() + static_cast<std::ptrdiff_t>(sortedTried_) && known->first == r) return known->second;
    const StressPoint stress = At(r, false);
    tried_.emplace_back(r, stress);
    return stress;
}

double EquivalentSearch::Inside(const Stretch& stretch, double at, Equivalent equivalent, float& r) {
    r = static_cast<float>(at);
    if (r <= stretch.lo) r = std::nextafter(stretch.lo, stretch.hi);
    if (r >= stretch.hi) r = std::nextafter(stretch.hi, stretch.lo);
    if (InCentre(r)) return CentreEquivalent(r, equivalent);
    float same = 0;
    return Inside(stretch, r, same).*equivalent;
}

double EquivalentSearch::CentreEquivalent(float r, Equivalent equivalent) const {
    const double sr = bending_ * lines_.centre->Mr(), st = bending_ * lines_.centre->Mt(r);
    if (equivalent == &StressPoint::svm) return VonMises(sr, st);
    if (equivalent == &StressPoint::tresca) return Tresca(sr, st);
    return StressesAt({r, 0, 0, lines_.centre->Mr(), lines_.centre->Mt(r), 0}, t_).*equivalent;
}

bool EquivalentSearch::BelowWithin(const Stretch& stretch, Equivalent equivalent, double largest) const {
    if (!lines_.centre || stretch.hi > lines_.centre->ro()) return false;
    const auto bounds = lines_.centre->MtBounds(stretch.lo);
    if (!bounds) return false;
    // Each step of the stresses rounds monotonically in its terms: the stresses of the moments' bounds bound
    // the stresses of every moment between them.
    const double sr = bending_ * lines_.centre->Mr();
    const double lo = bending_ * bounds->first, hi = bending_ * bounds->second;
    double bound = 0;
    if (equivalent == &StressPoint::svm) {
        const double cross = std::min(sr * lo, sr * hi), square = std::max(lo * lo, hi * hi);
        bound = std::sqrt(std::max(0.0, sr * sr - cross + square));
    } else if (equivalent == &StressPoint::tresca) {
        bound = std::max({std::fabs(sr - lo), std::fabs(sr - hi), std::fabs(sr), std::fabs(lo), std::fabs(hi)});
    } else {
        return false;
    }
    // A margin for any other rounding of the same operations.
    return bound * (1 + 1e-13) < largest;
}

StressPeak EquivalentSearch::Largest(Equivalent equivalent) {
    std::sort(tried_.begin(), tried_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    sortedTried_ = tried_.size();
    StressPeak best;
    best.value = -1;
    best.face = Face::Both;
    const auto offer = [&best](double r, double value) {
        if (value > best.value) {
            best.value = value;
            best.r = r;
        }
    };
    struct Trial {
        double r, value;
    };
    // A search can only offer what its stretch can reach: none in a stretch whose every value lies below a node.
    double largest = -1;
    for (const Stretch& stretch : stretches_)
        for (const Node& node : stretch.nodes) largest = std::max(largest, node.stress.*equivalent);
    for (const Stretch& stretch : stretches_) {
        const std::vector<Node>& nodes = stretch.nodes;
        const bool below = BelowWithin(stretch, equivalent, largest);
        const auto inside = [&](double at) {
            float r = 0;
            const double value = Inside(stretch, at, equivalent, r);
            return Trial{r, value};
        };
        const auto value = [&](std::size_t i) { return nodes[i].stress.*equivalent; };
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            offer(nodes[i].r, value(i));
            const bool left = i == 0 || value(i) >= value(i - 1);
            const bool right = i + 1 == nodes.size() || value(i) >= value(i + 1);
            if (!left || !right || nodes.size() < 2 || below) continue;
            // The peak lies within the neighbours' radii. A golden-section search rather than Boost's Brent
            // (brent_find_minima): on these stretches Brent's takes as many evaluations, and stopped at the
            // float steps of r it found some peaks lower by up to 6e-10 of their value.
            double x0 = nodes[i == 0 ? 0 : i - 1].r, x3 = nodes[i + 1 == nodes.size() ? i : i + 1].r;
            constexpr double kGolden = 0.3819660112501051;
            double x1 = x0 + kGolden * (x3 - x0), x2 = x3 - kGolden * (x3 - x0);
            Trial n1 = inside(x1), n2 = inside(x2);
            for (int iteration = 0; iteration < 80; ++iteration) {
                if (x3 - x0 <= 4 * std::numeric_limits<float>::epsilon() * x3) break;
                if (n1.value >= n2.value) {
                    x3 = x2;
                    x2 = x1;
                    n2 = n1;
                    x1 = x0 + kGolden * (x3 - x0);
                    n1 = inside(x1);
                } else {
                    x0 = x1;
                    x1 = x2;
                    n1 = n2;
                    x2 = x3 - kGolden * (x3 - x0);
                    n2 = inside(x2);
                }
            }
            // Offered in order of radius.
            offer(n1.r, n1.value);
            offer(n2.r, n2.value);
        }
    }
    return best;
}

}  // namespace

namespace {

RadialStresses StressesOf(const PlateState& s, const RadialLines& lines) {
    RadialStresses out;
    const double t = s.t, bending = 6 / (t * t);
    EquivalentSearch search(s, lines);
    out.samples = search.sampleStresses();
    const TrueExtremes& e = lines.trueExtremes;
    out.sr = LargestOf(e.Mr, bending, true);
    out.st = LargestOf(e.Mt, bending, true);
    out.tau = LargestOf(e.Q, 1.5 / t, false);
    out.svm = search.Largest(&StressPoint::svm);
    out.tresca = search.Largest(&StressPoint::tresca);
    return out;
}

// The exact central solution is continuous across ro: one stretch.
RadialLines ExactCentralLines(const RadialSolution& exact, std::shared_ptr<ExactCentralSolution> solution) {
    return {exact.samples, exact.trueExtremes, {}, [solution](float r, bool) { return solution->At(r); }, std::nullopt};
}

}  // namespace

RadialStresses SolveRadialStresses(const PlateState& s, const RadialResults& results) {
    return StressesOf(s, ClassicalLines(s, results));
}

RadialStresses SolveStressesOf(const PlateState& s, const RadialSolution& solution, std::span<const float> breaks,
                               const RadialEvaluator& evaluate) {
    return StressesOf(
        s,
        RadialLines{solution.samples, solution.trueExtremes, {breaks.begin(), breaks.end()}, evaluate, std::nullopt});
}

RadialStresses SolveExactCentralStresses(const PlateState& s, const RadialSolution& exact) {
    return StressesOf(s, ExactCentralLines(exact, std::make_shared<ExactCentralSolution>(s)));
}

RadialStresses SolveDesignStresses(const PlateState& s, const RadialResults& results) {
    return results.exact ? SolveExactCentralStresses(s, *results.exact) : SolveRadialStresses(s, results);
}

StressPeak RadialVonMisesPeak(const PlateState& s, const RadialResults& results) {
    if (results.exact)
        return EquivalentSearch(s, ExactCentralLines(*results.exact, std::make_shared<ExactCentralSolution>(s)))
            .Largest(&StressPoint::svm);
    return EquivalentSearch(s, ClassicalLines(s, results)).Largest(&StressPoint::svm);
}

namespace {

StressPeak AtPlatePeak(const PlacePeak& peak, double value, Face face) {
    StressPeak s;
    s.value = value;
    s.X = peak.X;
    s.Y = peak.Y;
    s.face = face;
    return s;
}

// The largest of an equivalent stress of the principal moments over the plate.
StressPeak EquivalentPeak(const PlateState& s, const PlateSearch& search, double (*equivalent)(double, double)) {
    const double t = s.t, bending = 6 / (t * t);
    const PlacePeak peak = search.Largest([equivalent](const ExactField& f) { return equivalent(f.M1, f.M2); });
    return AtPlatePeak(peak, bending * peak.value, Face::Both);
}

}  // namespace

StressPeak EccentricVonMisesPeak(const EccentricField& field) {
    return EquivalentPeak(field.plate(), PlateSearch(field), VonMises);
}

EccentricStresses SolveEccentricStresses(const PlateState& s) { return SolveEccentricStresses(EccentricField(s)); }

EccentricStresses SolveEccentricStresses(const EccentricField& field) {
    EccentricStresses out;
    if (!field.Available()) {
        out.reason = field.reason();
        return out;
    }
    out.available = true;
    const PlateState& s = field.plate();
    const double t = s.t, bending = 6 / (t * t);
    const PlateSearch search(field);
    // The moments about the polar directions, their signed value at the peak of their magnitude.
    const auto magnitudePeak = [&](double ExactField::*moment) {
        const PlacePeak peak = search.Largest([moment](const ExactField& f) { return std::fabs(f.*moment); });
        const double value = bending * (field.At(peak.X, peak.Y).*moment);
        return AtPlatePeak(peak, value, TensionFace(value));
    };
    out.sr = magnitudePeak(&ExactField::Mr);
    out.st = magnitudePeak(&ExactField::Mt);
    out.trt = magnitudePeak(&ExactField::Mrt);
    out.trt.face = Face::Both;  // a twisting stress is a shear stress of either sign on the two faces
    ExactMomentAt largest, smallest;
    if (field.others()) {
        const FieldExtremes extremes = ExtremesOf(field);
        largest = extremes.largestMoment;
        smallest = extremes.smallestMoment;
    } else {
        largest = field.offCentre().LargestMoment();
        smallest = field.offCentre().SmallestMoment();
    }
    out.s1 = AtPlatePeak({largest.X, largest.Y, 0}, bending * largest.M, TensionFace(largest.M));
    out.s2 = AtPlatePeak({smallest.X, smallest.Y, 0}, bending * smallest.M, TensionFace(smallest.M));
    out.svm = EquivalentPeak(s, search, VonMises);
    out.tresca = EquivalentPeak(s, search, Tresca);
    return out;
}

std::vector<AxisStress> StressesAlongLoadAxis(const PlateState& s, int points) {
    return StressesAlongLoadAxis(EccentricField(s), points);
}

std::vector<AxisStress> StressesAlongLoadAxis(const EccentricField& field, int points) {
    std::vector<AxisStress> line;
    if (!field.Available() || points < 2) return line;
    const PlateState& s = field.plate();
    const double t = s.t, bending = 6 / (t * t), a = s.a;
    for (int i = 0; i < points; ++i) {
        const double X = -a + 2 * a * i / (points - 1);
        const ExactField f = field.At(X, 0);
        // On the axis Mrt = 0: Mr and Mt are the principal moments.
        const double sr = bending * f.Mr, st = bending * f.Mt;
        line.push_back({X, sr, st, VonMises(sr, st)});
    }
    return line;
}

}  // namespace orbex
