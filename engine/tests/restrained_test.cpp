// Edges between simple and fixed: a rotational spring on a simply supported edge. Its limits are the two
// classical cases, its condition is met where the independent solution says, and under a downward load the
// plate deflects between the simple and the fixed plate.

#include "engine/supports/restrained.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/analysis.h"
#include "engine/classical/load_kinds.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"

#ifndef ORBEX_PROPERTY_PLATES
#define ORBEX_PROPERTY_PLATES 2000
#endif

namespace orbex {
namespace {

int PlateCount() {
    const char* wanted = std::getenv("ORBEX_PROPERTY_PLATES");
    return wanted ? std::atoi(wanted) : ORBEX_PROPERTY_PLATES;
}
unsigned Seed() {
    const char* wanted = std::getenv("ORBEX_PROPERTY_SEED");
    return wanted ? static_cast<unsigned>(std::strtoul(wanted, nullptr, 10)) : 20260311u;
}

// The axisymmetric loads a plate's edges allow (a sprung edge is simply supported, so it holds y).
std::vector<LoadCode> AllowedLoads(PlateCode type, EdgeCode inner, EdgeCode outer) {
    const bool innerHeld = !GuidedOrFree(inner), outerHeld = !GuidedOrFree(outer);
    std::vector<LoadCode> allowed;
    for (const LoadKind& kind : kLoadKinds) {
        if (kind.code == ECCENTRIC || !(type == SOLID ? kind.solid : kind.annular)) continue;
        if (kind.needs == EdgeNeed::Outer && !outerHeld) continue;
        if (kind.needs == EdgeNeed::Both && !(innerHeld && outerHeld)) continue;
        allowed.push_back(kind.code);
    }
    return allowed;
}

// Which simple edges of which pair carry a spring, and the load: every such layout, every load it allows.
struct Layout {
    PlateCode type;
    EdgeCode inner, outer;
    bool springInner, springOuter;
    LoadCode load;
};
std::vector<Layout> EveryLayout() {
    std::vector<Layout> all;
    for (const EdgeCode inner : kEdgeCodes)
        for (const EdgeCode outer : kEdgeCodes) {
            if (GuidedOrFree(inner) && GuidedOrFree(outer)) continue;
            for (const bool springInner : {false, true})
                for (const bool springOuter : {false, true}) {
                    if (!springInner && !springOuter) continue;
                    if ((springInner && inner != SIMPLE) || (springOuter && outer != SIMPLE)) continue;
                    for (const LoadCode load : AllowedLoads(ANNULAR, inner, outer))
                        all.push_back({ANNULAR, inner, outer, springInner, springOuter, load});
                }
        }
    for (const LoadCode load : AllowedLoads(SOLID, FREE, SIMPLE))
        all.push_back({SOLID, FREE, SIMPLE, false, true, load});
    return all;
}

std::string Name(const Layout& l) {
    static const char* const edges[] = {"", "simple", "fixed", "guided", "free"};
    std::string name = l.type == SOLID ? "solid" : std::string(edges[Index(l.inner)]) + (l.springInner ? "+k" : "");
    return name + " / " + edges[Index(l.outer)] + (l.springOuter ? "+k" : "") + ", " + KindOf(l.load).word;
}

struct RandomPlate {
    Plate plate;
    std::vector<Load> loads;
};

Load RandomLoad(std::mt19937& rng, const Plate& p, LoadCode kind, double sign) {
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    Load load;
    load.kind = kind;
    const double a = p.a, b = p.b;
    switch (rng() % 4) {
        case 0: load.ro = p.b; break;  // at the inner edge, or the whole of a solid plate
        case 1: load.ro = static_cast<float>(b + (a - b) * logUniform(1e-4, 1e-2)); break;
        default: load.ro = static_cast<float>(b + (a - b) * uniform(0.02, 0.98)); break;
    }
    if (kind == CENTRAL) load.ro = static_cast<float>(a * logUniform(1e-3, 0.5));
    if (p.type == SOLID && load.ro == 0 && !IsPressureToEdge(kind)) load.ro = static_cast<float>(a * 1e-3);
    switch (kind) {
        case SLOPE: load.value = static_cast<float>(sign * logUniform(1e-4, 1e-2)); break;
        case DEFORMATION: load.value = static_cast<float>(sign * p.t * logUniform(1e-3, 1)); break;
        case THERMAL: load.value = static_cast<float>(sign * logUniform(1, 100)); break;
        default: load.value = static_cast<float>(sign * logUniform(0.1, 1e4)); break;
    }
    return load;
}

// A plate of the layout, its springs not yet set: thin to as thick as the input check allows, holes from a
// hundredth of the radius to nearly all of it.
RandomPlate MakePlate(std::mt19937& rng, const Layout& l, int loads = 1) {
    const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    RandomPlate out;
    Plate& p = out.plate;
    p.type = l.type;
    p.inner = l.type == SOLID ? FREE : l.inner;
    p.outer = l.outer;
    p.a = static_cast<float>(logUniform(0.5, 100));
    p.b = l.type == SOLID ? 0.0f : static_cast<float>(p.a * logUniform(0.01, 0.95));
    p.t = static_cast<float>((p.a - p.b) * logUniform(1e-3, 0.25));
    p.E = static_cast<float>(logUniform(1e6, 3e7));
    p.nu = static_cast<float>(uniform(0.001, 0.5));
    p.alpha = 1e-5f;
    out.loads.push_back(RandomLoad(rng, p, l.load, rng() % 2 ? 1 : -1));
    const std::vector<LoadCode> allowed = AllowedLoads(p.type, p.inner, p.outer);
    for (int k = 1; k < loads; ++k)
        out.loads.push_back(RandomLoad(rng, p, allowed[rng() % allowed.size()], rng() % 2 ? 1 : -1));
    return out;
}

double ReferenceStiffness(const Plate& plate) { return SpringReference(StateOf(plate, Load{UNIFORM, 0, 1, 0})); }

// The plate with each spring replaced by the classical edge it tends to: simple where k is 0 or tiny,
// fixed where it is infinite or huge.
Plate Classical(Plate p, bool innerFixed, bool outerFixed) {
    if (p.kInner) p.inner = innerFixed ? FIXED : SIMPLE;
    if (p.kOuter) p.outer = outerFixed ? FIXED : SIMPLE;
    p.kInner.reset();
    p.kOuter.reset();
    return p;
}

// The largest difference of test from reference at the same radii (the samples, then any read-outs), each
// quantity against its largest magnitude in the reference; never below 1e-2 of what the plate's other fields
// (and a temperature difference's thermal moment) make of its dimension, so that a field that vanishes (the
// shear of a line moment the support takes, the moments of a plate free to curve) is judged as the round-off
// it is.
double LargestDifference(const RandomPlate& random, const std::vector<ResultPoint>& reference,
                         const std::vector<ResultPoint>& test, std::string* where) {
    const Plate& plate = random.plate;
    const double a = plate.a, d = D(StateOf(plate, Load{UNIFORM, 0, 1, 0}));
    std::array<double, 5> largest{};
    for (const ResultPoint& p : reference)
        for (int q = 0; q < 5; ++q) largest[q] = std::max(largest[q], std::fabs(p.*kQuantities[q].value));
    double moment = std::max({largest[2], largest[3], a * largest[4], d * largest[1] / a, d * largest[0] / (a * a)});
    for (const Load& load : random.loads) moment = std::max(moment, std::fabs(ThermalMoment(StateOf(plate, load))));
    const std::array<double, 5> floor{moment * a * a / d, moment * a / d, moment, moment, moment / a};
    double worst = 0;
    for (std::size_t i = 0; i < reference.size(); ++i)
        for (int q = 0; q < 5; ++q) {
            const double want = reference[i].*kQuantities[q].value, got = test[i].*kQuantities[q].value;
            const double scale = std::max(largest[q], 1e-2 * floor[q]);
            const double difference = want == got ? 0 : std::fabs(got - want) / scale;
            if (difference > worst) {
                worst = difference;
                if (where) *where = std::string(kQuantities[q].key) + " at r = " + std::to_string(reference[i].r);
            }
        }
    return worst;
}
std::vector<ResultPoint> Points(const SampleSet& samples, const std::vector<ResultPoint>& more = {}) {
    std::vector<ResultPoint> points(samples.begin(), samples.end());
    points.insert(points.end(), more.begin(), more.end());
    return points;
}

std::string Shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}
std::string Describe(const RandomPlate& r) {
    const Plate& p = r.plate;
    std::string text = "a = " + Shown(p.a) + ", b = " + Shown(p.b) + ", t = " + Shown(p.t) + ", E = " + Shown(p.E) +
                       ", nu = " + Shown(p.nu);
    if (p.kInner) text += ", k inner = " + Shown(*p.kInner);
    if (p.kOuter) text += ", k outer = " + Shown(*p.kOuter);
    for (const Load& load : r.loads)
        text += std::string(", ") + KindOf(load.kind).word + " " + Shown(load.value) + " at " + Shown(load.ro);
    return text;
}

// k = 0 and k -> 0 give the simple edge, k = infinity and k -> infinity the fixed one, to 1e-9 of scale, for
// every layout and load kind, against the case solvers; the central pressure's exact solution too.
TEST(RotationalSpring, TendsToTheSimpleAndTheFixedEdge) {
    std::mt19937 rng(Seed());
    const std::vector<Layout> layouts = EveryLayout();
    const int plates = std::max(PlateCount(), static_cast<int>(layouts.size()));
    double worst = 0;
    for (int i = 0; i < plates; ++i) {
        const Layout& layout = layouts[static_cast<std::size_t>(i) % layouts.size()];
        RandomPlate random = MakePlate(rng, layout);
        const double k0 = ReferenceStiffness(random.plate);
        const auto limitK = [&](bool fixed) {
            switch (rng() % 3) {
                case 0: return fixed ? std::numeric_limits<double>::infinity() : 0.0;
                case 1: return fixed ? 1e15 * k0 : 1e-15 * k0;
                default: return fixed ? std::numeric_limits<double>::max() : std::numeric_limits<double>::denorm_min();
            }
        };
        const bool innerFixed = rng() % 2 == 0, outerFixed = rng() % 2 == 0;
        if (layout.springInner) random.plate.kInner = limitK(innerFixed);
        if (layout.springOuter) random.plate.kOuter = limitK(outerFixed);
        // Both at the samples and where the classical plate has its extremes.
        const Plate edges = Classical(random.plate, innerFixed, outerFixed);
        AnalysisRequest request;
        const Analysis first = Analyse({edges, random.loads}, {});
        ASSERT_TRUE(first.finite) << Name(layout) << ": " << Describe(random);
        for (const QuantityInfo& q : kQuantities) {
            const TrueRange& range = first.radial->trueExtremes.*q.extreme;
            request.radii.push_back(static_cast<float>(range.rMax));
            request.radii.push_back(static_cast<float>(range.rMin));
        }
        const Analysis sprung = Analyse({random.plate, random.loads}, request);
        const Analysis classical = Analyse({edges, random.loads}, request);
        ASSERT_TRUE(sprung.finite && classical.finite) << Name(layout) << ": " << Describe(random);
        std::string where;
        const double difference = LargestDifference(random, Points(classical.radial->samples, classical.at),
                                                    Points(sprung.radial->samples, sprung.at), &where);
        EXPECT_LE(difference, 1e-9) << Name(layout) << ": " << Describe(random) << "\n" << where;
        worst = std::max(worst, difference);
        ASSERT_EQ(sprung.radial->exact.has_value(), classical.radial->exact.has_value());
        if (classical.radial->exact) {
            const double exact = LargestDifference(random, Points(classical.radial->exact->samples),
                                                   Points(sprung.radial->exact->samples), &where);
            EXPECT_LE(exact, 1e-9) << Name(layout) << ", exact solution: " << Describe(random) << "\n" << where;
            worst = std::max(worst, exact);
        }
    }
    std::printf("%d plates: largest difference from the classical edge %.2g of scale\n", plates, worst);
}

// A load on the circle ro moved off the inner edge, where the support would take it and leave round-off.
void OffTheEdge(RandomPlate& random) {
    for (Load& load : random.loads)
        if (!IsPressureToEdge(load.kind) && load.ro == random.plate.b)
            load.ro = random.plate.b + 0.3f * (random.plate.a - random.plate.b);
}

// A spring between 0 and infinity: the limits, a few decades either side of k0, and k0 itself.
double SomeStiffness(std::mt19937& rng, double k0) {
    switch (rng() % 8) {
        case 0: return 0;
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return k0;
        default: return k0 * std::exp(std::uniform_real_distribution<double>(std::log(1e-4), std::log(1e4))(rng));
    }
}

// Under a downward load a spring only holds the edge back from turning: the largest deflection lies between
// that of the plate with every sprung edge fixed and with every one simple, and each edge's fixity between
// 0 and 1. On a solid plate the spring adds a moment uniform over the plate to the simple solution, as the
// fixed edge does (Mr = Mc, theta = Mc r / (D (1 + nu)) solve the plate unloaded), so that its condition,
// (1 - gamma) Mc + gamma k0 (theta_simple(a) + Mc a / (D (1 + nu))) = 0 with k0 = D (1 + nu) / a, makes Mc
// gamma times the fixed edge's: the fixity is gamma.
TEST(RotationalSpring, DeflectsBetweenTheSimpleAndTheFixedPlate) {
    std::mt19937 rng(Seed() + 1);
    std::vector<Layout> layouts;
    for (const Layout& l : EveryLayout())
        if (l.load == LINELOAD || IsPressureToEdge(l.load) || l.load == CENTRAL) layouts.push_back(l);
    for (int i = 0; i < PlateCount(); ++i) {
        const Layout& layout = layouts[static_cast<std::size_t>(i) % layouts.size()];
        RandomPlate random = MakePlate(rng, layout);
        random.loads.front().value = std::fabs(random.loads.front().value);
        OffTheEdge(random);
        const double k0 = ReferenceStiffness(random.plate);
        const auto finite = [&] { return k0 * std::exp(std::uniform_real_distribution<double>(-9.2, 9.2)(rng)); };
        if (layout.springInner) random.plate.kInner = finite();
        if (layout.springOuter) random.plate.kOuter = finite();
        const Analysis sprung = Analyse({random.plate, random.loads}, {});
        const Analysis simple = Analyse({Classical(random.plate, false, false), random.loads}, {});
        const Analysis fixed = Analyse({Classical(random.plate, true, true), random.loads}, {});
        ASSERT_TRUE(sprung.finite && simple.finite && fixed.finite) << Describe(random);
        const auto largest = [](const Analysis& a) {
            return std::fabs(LargestMagnitude(a.radial->trueExtremes.y).value);
        };
        const double y = largest(sprung), ySimple = largest(simple), yFixed = largest(fixed);
        EXPECT_LE(y, ySimple * (1 + 1e-12)) << Name(layout) << ": " << Describe(random);
        EXPECT_GE(y, yFixed * (1 - 1e-12)) << Name(layout) << ": " << Describe(random);
        ASSERT_TRUE(sprung.supports);
        for (const auto& [edge, k] : {std::pair{&sprung.supports->inner, random.plate.kInner},
                                      std::pair{&sprung.supports->outer, random.plate.kOuter}}) {
            ASSERT_EQ(edge->has_value(), k.has_value());
            if (!k) continue;
            ASSERT_TRUE((*edge)->fixity) << Name(layout) << ": " << Describe(random);
            const double fixity = *(*edge)->fixity;
            EXPECT_TRUE(fixity >= -1e-9 && fixity <= 1 + 1e-9)
                << fixity << ", " << Name(layout) << ": " << Describe(random);
            if (layout.type == SOLID) {
                const double gamma = SpringWeight(sprung.plate, *k);
                EXPECT_NEAR(fixity, gamma, 1e-9) << Describe(random);
            }
        }
    }
}

// The spring's condition as written with k itself, Mr(a) = -k theta(a) and Mr(b) = +k theta(b), holds at
// the edges of the solved plate, with the sign of the fixed edge's moment: the weighted form and k0 are
// only how it is solved. The central pressure's classical lines are small-circle formulas whose fixed edge
// moment carries the spread over r'o; its exact solution meets the condition.
TEST(RotationalSpring, HoldsItsEdgeConditionWithTheFixedEdgesSign) {
    std::mt19937 rng(Seed() + 2);
    const std::vector<Layout> layouts = EveryLayout();
    for (int i = 0; i < PlateCount(); ++i) {
        const Layout& layout = layouts[static_cast<std::size_t>(i) % layouts.size()];
        RandomPlate random = MakePlate(rng, layout, 1 + static_cast<int>(rng() % 3));
        OffTheEdge(random);
        const double k0 = ReferenceStiffness(random.plate);
        const auto finite = [&] { return k0 * std::exp(std::uniform_real_distribution<double>(-6.9, 6.9)(rng)); };
        if (layout.springInner) random.plate.kInner = finite();
        if (layout.springOuter) random.plate.kOuter = finite();
        AnalysisRequest request;
        request.radii = {random.plate.type == SOLID ? random.plate.a : random.plate.b, random.plate.a};
        const Analysis a = Analyse({random.plate, random.loads}, request);
        ASSERT_TRUE(a.finite) << Describe(random);
        const RadialSolution& judged = a.radial->exact ? *a.radial->exact : ClassicalSolution(*a.radial);
        const double scale = std::max(ScaleOf(judged.trueExtremes.Mr), ScaleOf(judged.trueExtremes.Mt));
        const ResultPoint outer = a.radial->exact ? a.radial->exact->samples.back() : a.at[1];
        for (const auto& [at, k, sign, edge] : {std::tuple{a.at[0], random.plate.kInner, 1.0, &a.supports->inner},
                                                std::tuple{outer, random.plate.kOuter, -1.0, &a.supports->outer}}) {
            if (!k) continue;
            const double spring = sign * *k * at.theta;
            // The exact solution of a circle a thousandth of the radius keeps some ten digits (engine/exact/exact_central.h).
            const double tolerance = a.radial->exact ? 1e-8 : 1e-9;
            EXPECT_NEAR(at.Mr, spring, tolerance * std::max(scale, std::fabs(spring)))
                << Name(layout) << ": " << Describe(random);
            ASSERT_TRUE(edge->has_value());
            if (!a.radial->exact) {
                EXPECT_EQ((*edge)->moment, at.Mr);
            }
            if ((*edge)->fixity) {
                EXPECT_GE(*(*edge)->fixity, -1e-9) << Name(layout) << ": " << Describe(random);
            }
        }
    }
}

// The independent numerical solution, given the spring's condition at the edge, agrees with the closed
// forms to 1e-6 of scale on random plates, for every load kind and for several loads at once.
TEST(RotationalSpring, AgreesWithTheIndependentSolution) {
    std::mt19937 rng(Seed() + 3);
    const std::vector<Layout> layouts = EveryLayout();
    double worst = 0;
    for (int i = 0; i < PlateCount(); ++i) {
        const Layout& layout = layouts[static_cast<std::size_t>(i) % layouts.size()];
        RandomPlate random = MakePlate(rng, layout, i % 4 == 3 ? 3 : 1);
        const double k0 = ReferenceStiffness(random.plate);
        if (layout.springInner) random.plate.kInner = SomeStiffness(rng, k0);
        if (layout.springOuter) random.plate.kOuter = SomeStiffness(rng, k0);
        AnalysisRequest request;
        request.check = true;
        const float first = random.plate.type == SOLID ? 1e-3f * random.plate.a : random.plate.b;
        for (int k = 0; k < 3; ++k)
            request.radii.push_back(static_cast<float>(first + (random.plate.a - first) * (k + 0.37) / 3));
        const Analysis a = Analyse({random.plate, random.loads}, request);
        ASSERT_TRUE(a.finite && a.check && a.check->done) << Describe(random);
        EXPECT_LE(a.check->maxDifference, 1e-6) << Name(layout) << ": " << Describe(random) << "\n"
                                                << a.check->quantity << " at r = " << a.check->r;
        worst = std::max(worst, a.check->maxDifference);
    }
    std::printf("%d plates: largest difference from the independent solution %.2g of scale\n", PlateCount(), worst);
}

// What a spring cannot be given, or cannot be solved with, is refused with the reason; what cannot follow
// it says why.
TEST(RotationalSpring, RefusesWhatItCannotSolve) {
    const auto plate = [](PlateCode type, EdgeCode inner, EdgeCode outer, std::optional<double> kInner,
                          std::optional<double> kOuter) {
        Plate p;
        p.type = type, p.inner = inner, p.outer = outer;
        p.a = 10, p.b = type == SOLID ? 0.0f : 5.0f, p.t = 0.5f, p.E = 3e7f, p.nu = 0.3f;
        p.kInner = kInner, p.kOuter = kOuter;
        return p;
    };
    const Load uniform{UNIFORM, 0, 10, 0};
    struct Case {
        Plate plate;
        std::vector<Load> loads;
        const char* refused;
    };
    const Case cases[] = {
        {plate(ANNULAR, FREE, FIXED, std::nullopt, 1e5), {uniform}, "the outer edge is not simply supported"},
        {plate(ANNULAR, GUIDED, SIMPLE, 1e5, std::nullopt), {uniform}, "the inner edge is not simply supported"},
        {plate(ANNULAR, SIMPLE, SIMPLE, -1, std::nullopt), {uniform}, "must be a number >= 0"},
        {plate(ANNULAR, FREE, SIMPLE, std::nullopt, std::nan("")), {uniform}, "must be a number >= 0"},
        {plate(SOLID, FREE, SIMPLE, 1e5, std::nullopt), {uniform}, "no inner edge"},
        {plate(SOLID, FREE, SIMPLE, std::nullopt, 1e5), {Load{ECCENTRIC, 1, 10, 4}}, "off-centre pressure"},
    };
    for (const Case& c : cases) {
        const Analysis a = Analyse({c.plate, c.loads}, {});
        EXPECT_NE(a.refused.find(c.refused), std::string::npos) << a.refused;
        EXPECT_FALSE(a.finite);
    }

    Plate sprung = plate(ANNULAR, FREE, SIMPLE, std::nullopt, 1e5);
    sprung.largeDeflection = InPlaneSetting{};
    AnalysisRequest request;
    request.size = true;
    request.design.strength = 36000;
    const Analysis large = Analyse({sprung, {uniform, Load{LINELOAD, 7, 10, 0}}}, request);
    ASSERT_TRUE(large.finite && large.large && large.design && large.design->sizing);
    EXPECT_FALSE(large.large->available);
    EXPECT_NE(large.large->reason.find("rotational spring"), std::string::npos) << large.large->reason;
    // Several loads are sized by each one's power of the thickness, which a spring breaks.
    EXPECT_FALSE(large.design->sizing->thickness.tRequired);
    ASSERT_FALSE(large.design->sizing->thickness.notes.empty());
    EXPECT_NE(large.design->sizing->thickness.notes.front().find("rotational spring"), std::string::npos);
}

// The thickness needed is searched with the plate solved again at each thickness tried: a spring's share of
// the stiffness grows as the plate thins, so no power of t carries the figures from one thickness to
// another. At the thickness found the plate passes, one float thinner it does not.
TEST(RotationalSpring, SizesThePlateWithTheSpringAtEachThickness) {
    Plate p;
    p.type = ANNULAR, p.inner = FREE, p.outer = SIMPLE;
    p.a = 10, p.b = 3, p.t = 0.5f, p.E = 3e7f, p.nu = 0.3f;
    p.kOuter = 2e5;  // about k0 at t = 0.25
    AnalysisRequest request;
    request.size = true;
    request.design.strength = 36000;
    for (const Load& load : {Load{UNIFORM, 3, 10, 0}, Load{LINELOAD, 6, 100, 0}}) {
        const Analysis a = Analyse({p, {load}}, request);
        ASSERT_TRUE(a.design && a.design->sizing && a.design->sizing->thickness.tRequired);
        const float t = static_cast<float>(*a.design->sizing->thickness.tRequired);
        Plate at = p, thinner = p;
        at.t = t;
        thinner.t = std::nextafter(t, 0.0f);
        EXPECT_TRUE(Analyse({at, {load}}, request).design->sizing->check.pass) << t;
        EXPECT_FALSE(Analyse({thinner, {load}}, request).design->sizing->check.pass) << t;
    }
}

}  // namespace
}  // namespace orbex
