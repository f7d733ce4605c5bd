#include "engine/design/stresses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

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

struct Node {
    double r, value;
};

// The largest equivalent stress over the radius. The closed forms jump at the load circle (and for the
// central pressure at its moment circle), so the plate is searched in the smooth stretches between:
// each stretch's ends (the start seen from outside a jump), the samples and the radii of the moment
// extremes inside it; around each node that is as large as its neighbours, a golden-section search.
// Of equal values the one nearest the centre stays.
// One solution of the plate as the search reads it: its samples and true extremes, the radii where it
// may jump, and its values at a radius (the limit from larger radii when fromOutside).
struct RadialLines {
    const SampleSet& samples;
    const TrueExtremes& trueExtremes;
    std::vector<float> breaks;
    RadialEvaluator evaluate;
};

// The closed forms are set up once for every radius the searches try.
RadialLines ClassicalLines(const PlateState& s, const RadialResults& results) {
    auto forms = std::make_shared<const ClosedForms>(s);
    RadialLines lines{results.samples, results.trueExtremes, {}, [forms](float r, bool fromOutside) {
                          return forms->At(r, fromOutside);
                      }};
    for (const float r : {s.ro, MomentCircle(s)}) lines.breaks.push_back(r);
    return lines;
}

StressPeak LargestEquivalent(const PlateState& s, const RadialLines& lines, Equivalent equivalent) {
    // Long: each stretch's nodes and the golden-section search around their peaks share the stretch's bounds.
    const float t = s.t, first = lines.samples.front().r, a = s.a;
    std::vector<float> breaks;
    for (const float r : lines.breaks)
        if (r >= first && r < a && std::find(breaks.begin(), breaks.end(), r) == breaks.end()) breaks.push_back(r);
    std::sort(breaks.begin(), breaks.end());
    const TrueExtremes& e = lines.trueExtremes;
    const double extremeRadii[] = {e.Mr.rMax, e.Mr.rMin, e.Mt.rMax, e.Mt.rMin};

    StressPeak best;
    best.value = -1;
    best.face = Face::Both;
    const auto offer = [&best](double r, double value) {
        if (value > best.value) {
            best.value = value;
            best.r = r;
        }
    };
    float lo = first;
    for (std::size_t k = 0; k <= breaks.size(); ++k) {
        const float hi = k < breaks.size() ? breaks[k] : a;
        // Within (lo, hi) every radius evaluates on this stretch's own closed form.
        const auto inside = [&](double at) {
            float r = static_cast<float>(at);
            if (r <= lo) r = std::nextafter(lo, hi);
            if (r >= hi) r = std::nextafter(hi, lo);
            return Node{r, StressesAt(lines.evaluate(r, false), t).*equivalent};
        };
        std::vector<Node> nodes;
        nodes.push_back({lo, StressesAt(lines.evaluate(lo, k > 0), t).*equivalent});
        // A sample is the solution's value at its radius already: only the other radii are evaluated.
        std::vector<std::pair<double, const ResultPoint*>> radii;
        for (const ResultPoint& p : lines.samples)
            if (p.r > lo && p.r < hi) radii.emplace_back(p.r, &p);
        for (const double r : extremeRadii)
            if (r > lo && r < hi) radii.emplace_back(r, nullptr);
        std::sort(radii.begin(), radii.end(), [](const auto& x, const auto& y) {
            return x.first < y.first || (x.first == y.first && x.second && !y.second);
        });
        radii.erase(
            std::unique(radii.begin(), radii.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
            radii.end());
        for (const auto& [r, sample] : radii)
            nodes.push_back(sample ? Node{static_cast<float>(r), StressesAt(*sample, t).*equivalent} : inside(r));
        const ResultPoint& last = lines.samples.back();
        if (hi > lo) nodes.push_back({hi, StressesAt(last.r == hi ? last : lines.evaluate(hi, false), t).*equivalent});

        for (std::size_t i = 0; i < nodes.size(); ++i) {
            offer(nodes[i].r, nodes[i].value);
            const bool left = i == 0 || nodes[i].value >= nodes[i - 1].value;
            const bool right = i + 1 == nodes.size() || nodes[i].value >= nodes[i + 1].value;
            if (!left || !right || nodes.size() < 2) continue;
            // The peak lies within the neighbours' radii. A golden-section search rather than Boost's Brent
            // (brent_find_minima): on these stretches Brent's takes as many evaluations, and stopped at the
            // float steps of r it found some peaks lower by up to 6e-10 of their value.
            double x0 = nodes[i == 0 ? 0 : i - 1].r, x3 = nodes[i + 1 == nodes.size() ? i : i + 1].r;
            constexpr double kGolden = 0.3819660112501051;
            double x1 = x0 + kGolden * (x3 - x0), x2 = x3 - kGolden * (x3 - x0);
            Node n1 = inside(x1), n2 = inside(x2);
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
        lo = hi;
    }
    return best;
}

}  // namespace

namespace {

RadialStresses StressesOf(const PlateState& s, const RadialLines& lines) {
    RadialStresses out;
    const double t = s.t, bending = 6 / (t * t);
    for (int i = 0; i < kSampleCount; ++i) out.samples[i] = StressesAt(lines.samples[i], s.t);
    const TrueExtremes& e = lines.trueExtremes;
    out.sr = LargestOf(e.Mr, bending, true);
    out.st = LargestOf(e.Mt, bending, true);
    out.tau = LargestOf(e.Q, 1.5 / t, false);
    out.svm = LargestEquivalent(s, lines, &StressPoint::svm);
    out.tresca = LargestEquivalent(s, lines, &StressPoint::tresca);
    return out;
}

// The exact central solution is continuous across ro: one stretch.
RadialLines ExactCentralLines(const RadialSolution& exact, std::shared_ptr<ExactCentralSolution> solution) {
    return {exact.samples, exact.trueExtremes, {}, [solution](float r, bool) { return solution->At(r); }};
}

}  // namespace

RadialStresses SolveRadialStresses(const PlateState& s, const RadialResults& results) {
    return StressesOf(s, ClassicalLines(s, results));
}

RadialStresses SolveStressesOf(const PlateState& s, const RadialSolution& solution, std::span<const float> breaks,
                               const RadialEvaluator& evaluate) {
    return StressesOf(s,
                      RadialLines{solution.samples, solution.trueExtremes, {breaks.begin(), breaks.end()}, evaluate});
}

RadialStresses SolveExactCentralStresses(const PlateState& s, const RadialSolution& exact) {
    return StressesOf(s, ExactCentralLines(exact, std::make_shared<ExactCentralSolution>(s)));
}

RadialStresses SolveDesignStresses(const PlateState& s, const RadialResults& results) {
    return results.exact ? SolveExactCentralStresses(s, *results.exact) : SolveRadialStresses(s, results);
}

StressPeak RadialVonMisesPeak(const PlateState& s, const RadialResults& results) {
    if (results.exact)
        return LargestEquivalent(s, ExactCentralLines(*results.exact, std::make_shared<ExactCentralSolution>(s)),
                                 &StressPoint::svm);
    return LargestEquivalent(s, ClassicalLines(s, results), &StressPoint::svm);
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
