#include "engine/stresses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/exact_central.h"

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

// A point of the plate and the value searched there.
struct PlatePeak {
    double X = 0, Y = 0, value = -std::numeric_limits<double>::infinity();
};

// The plate's search grid with the exact field at each point: rings about the centre, and about the load
// centre (p, 0) rings that widen from an eighth of the load radius outwards, so that a small loaded
// circle is resolved. The field is symmetric about the load axis: Y >= 0 only.
struct GridPoint {
    double X, Y;
    bool aboutLoad;
    ExactField field;
};
std::vector<GridPoint> PlateGrid(const ExactEccentricSolution& solution, double a, double p, double ro) {
    constexpr double kPi = 3.14159265358979323846;
    constexpr int kRings = 16, kRays = 16;
    std::vector<GridPoint> grid;
    const auto add = [&](double X, double Y, bool aboutLoad) { grid.push_back({X, Y, aboutLoad, solution.At(X, Y)}); };
    add(0, 0, false);
    for (int j = 1; j <= kRings; ++j)
        for (int k = 0; k <= kRays; ++k) {
            const double r = a * j / kRings, phi = kPi * k / kRays;
            add(r * std::cos(phi), r * std::sin(phi), false);
        }
    add(p, 0, true);
    for (double rho = ro / 8; rho < 2 * a; rho *= std::sqrt(2.0))
        for (int k = 0; k <= 12; ++k) {
            const double phi = kPi * k / 12, X = p + rho * std::cos(phi), Y = rho * std::sin(phi);
            if (std::hypot(X, Y) <= a) add(X, Y, true);
        }
    return grid;
}

// The largest of f (of the exact field) over the plate of outer radius a: the best grid point of each
// of the two grids, then a simplex (Nelder-Mead) search from each, kept on the plate.
template <typename Fn>
PlatePeak LargestOnPlate(const ExactEccentricSolution& solution, const std::vector<GridPoint>& grid, Fn f, double a,
                         double ro) {
    const auto onPlate = [a](double X, double Y) {
        Y = std::fabs(Y);
        const double r = std::hypot(X, Y);
        if (r > a) {
            X *= a / r;
            Y *= a / r;
        }
        return std::pair{X, Y};
    };
    const auto value = [&](double X, double Y) {
        const auto [x, y] = onPlate(X, Y);
        return PlatePeak{x, y, f(solution.At(x, y))};
    };
    PlatePeak bestCentre, bestLoad;
    const auto offer = [](PlatePeak& best, const PlatePeak& c) {
        if (c.value > best.value) best = c;
    };
    for (const GridPoint& g : grid) offer(g.aboutLoad ? bestLoad : bestCentre, {g.X, g.Y, f(g.field)});
    constexpr int kRings = 16;

    const auto simplex = [&](PlatePeak start, double size) {
        std::array<PlatePeak, 3> v{start, value(start.X + size, start.Y), value(start.X, start.Y + size)};
        for (int iteration = 0; iteration < 400; ++iteration) {
            std::sort(v.begin(), v.end(), [](const PlatePeak& x, const PlatePeak& y) { return x.value > y.value; });
            const double spread =
                std::max(std::hypot(v[1].X - v[0].X, v[1].Y - v[0].Y), std::hypot(v[2].X - v[0].X, v[2].Y - v[0].Y));
            if (spread < 1e-11 * a) break;
            const double cx = (v[0].X + v[1].X) / 2, cy = (v[0].Y + v[1].Y) / 2;
            const auto along = [&](double k) { return value(cx + k * (v[2].X - cx), cy + k * (v[2].Y - cy)); };
            const PlatePeak reflected = along(-1);
            if (reflected.value > v[0].value) {
                const PlatePeak expanded = along(-2);
                v[2] = expanded.value > reflected.value ? expanded : reflected;
            } else if (reflected.value > v[1].value) {
                v[2] = reflected;
            } else {
                const PlatePeak contracted = reflected.value > v[2].value ? along(-0.5) : along(0.5);
                if (contracted.value > std::max(reflected.value, v[2].value)) {
                    v[2] = contracted;
                } else {
                    for (int i = 1; i < 3; ++i) v[i] = value((v[i].X + v[0].X) / 2, (v[i].Y + v[0].Y) / 2);
                }
            }
        }
        return *std::max_element(v.begin(), v.end(),
                                 [](const PlatePeak& x, const PlatePeak& y) { return x.value < y.value; });
    };
    PlatePeak best = simplex(bestCentre, a / kRings / 2);
    offer(best, simplex(bestLoad, std::max(ro / 8, 1e-6 * a)));
    offer(best, bestCentre);
    offer(best, bestLoad);
    // A peak the simplex left a hair off the load axis lies on it.
    if (best.Y < 1e-6 * a) {
        const PlatePeak onAxis = value(best.X, 0);
        if (onAxis.value >= best.value) best = onAxis;
    }
    return best;
}

StressPeak AtPlatePeak(const PlatePeak& peak, double value, Face face) {
    StressPeak s;
    s.value = value;
    s.X = peak.X;
    s.Y = peak.Y;
    s.face = face;
    return s;
}

// The largest of an equivalent stress of the principal moments over the plate.
StressPeak EquivalentPeak(const PlateState& s, const ExactEccentricSolution& solution,
                          const std::vector<GridPoint>& grid, double (*equivalent)(double, double)) {
    const double t = s.t, bending = 6 / (t * t);
    const PlatePeak peak = LargestOnPlate(
        solution, grid, [equivalent](const ExactField& f) { return equivalent(f.M1, f.M2); }, s.a, s.ro);
    return AtPlatePeak(peak, bending * peak.value, Face::Both);
}

}  // namespace

StressPeak EccentricVonMisesPeak(const PlateState& s, const ExactEccentricSolution& solution) {
    return EquivalentPeak(s, solution, PlateGrid(solution, s.a, s.p, s.ro), VonMises);
}

EccentricStresses SolveEccentricStresses(const PlateState& s) {
    EccentricStresses out;
    const ExactEccentricSolution solution(s);
    if (!solution.Available()) {
        out.reason = solution.reason();
        return out;
    }
    out.available = true;
    const double t = s.t, bending = 6 / (t * t), a = s.a, ro = s.ro;
    const std::vector<GridPoint> grid = PlateGrid(solution, a, s.p, ro);
    // The moments about the polar directions, their signed value at the peak of their magnitude.
    const auto magnitudePeak = [&](double ExactField::*moment) {
        const PlatePeak peak = LargestOnPlate(
            solution, grid, [moment](const ExactField& f) { return std::fabs(f.*moment); }, a, ro);
        const double value = bending * (solution.At(peak.X, peak.Y).*moment);
        return AtPlatePeak(peak, value, TensionFace(value));
    };
    out.sr = magnitudePeak(&ExactField::Mr);
    out.st = magnitudePeak(&ExactField::Mt);
    out.trt = magnitudePeak(&ExactField::Mrt);
    out.trt.face = Face::Both;  // a twisting stress is a shear stress of either sign on the two faces
    const ExactMomentAt largest = solution.LargestMoment(), smallest = solution.SmallestMoment();
    out.s1 = AtPlatePeak({largest.X, largest.Y, 0}, bending * largest.M, TensionFace(largest.M));
    out.s2 = AtPlatePeak({smallest.X, smallest.Y, 0}, bending * smallest.M, TensionFace(smallest.M));
    out.svm = EquivalentPeak(s, solution, grid, VonMises);
    out.tresca = EquivalentPeak(s, solution, grid, Tresca);
    return out;
}

std::vector<AxisStress> StressesAlongLoadAxis(const PlateState& s, int points) {
    std::vector<AxisStress> line;
    const ExactEccentricSolution solution(s);
    if (!solution.Available() || points < 2) return line;
    const double t = s.t, bending = 6 / (t * t), a = s.a;
    for (int i = 0; i < points; ++i) {
        const double X = -a + 2 * a * i / (points - 1);
        const ExactField f = solution.At(X, 0);
        // On the axis Mrt = 0: Mr and Mt are the principal moments.
        const double sr = bending * f.Mr, st = bending * f.Mt;
        line.push_back({X, sr, st, VonMises(sr, st)});
    }
    return line;
}

}  // namespace orbex
