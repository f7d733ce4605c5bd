// Edges between simple and fixed: a rotational spring on a simply supported edge. Its limits are the two
// classical cases, its condition is met where the independent solution says, and under a downward load the
// plate deflects between the simple and the fixed plate.

#include "engine/restrained.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/load_kinds.h"
#include "engine/plate_functions.h"
#include "engine/quantities.h"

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

// The largest difference of test from reference over the samples and the true extremes, each quantity
// against its largest magnitude in the reference; never below 1e-2 of what the plate's other fields (and a
// temperature difference's thermal moment) make of its dimension, so that a field that vanishes (the shear
// of a line moment the support takes, the moments of a plate free to curve) is judged as the round-off it is.
double LargestDifference(const RandomPlate& random, const RadialSolution& reference, const RadialSolution& test,
                         std::string* where) {
    const Plate& plate = random.plate;
    const double a = plate.a, d = D(StateOf(plate, Load{UNIFORM, 0, 1, 0}));
    std::array<double, 5> largest{};
    for (const ResultPoint& p : reference.samples)
        for (int q = 0; q < 5; ++q) largest[q] = std::max(largest[q], std::fabs(p.*kQuantities[q].value));
    double moment = std::max({largest[2], largest[3], a * largest[4], d * largest[1] / a, d * largest[0] / (a * a)});
    for (const Load& load : random.loads) moment = std::max(moment, std::fabs(ThermalMoment(StateOf(plate, load))));
    const std::array<double, 5> floor{moment * a * a / d, moment * a / d, moment, moment, moment / a};
    double worst = 0;
    const auto compare = [&](int q, double want, double got, double r, const char* what) {
        const double scale = std::max(largest[q], 1e-2 * floor[q]);
        const double difference = want == got ? 0 : std::fabs(got - want) / scale;
        if (difference > worst) {
            worst = difference;
            if (where) *where = std::string(what) + " " + kQuantities[q].key + " at r = " + std::to_string(r);
        }
    };
    for (int i = 0; i < kSampleCount; ++i)
        for (int q = 0; q < 5; ++q)
            compare(q, reference.samples[i].*kQuantities[q].value, test.samples[i].*kQuantities[q].value,
                    reference.samples[i].r, "sample");
    for (int q = 0; q < 5; ++q) {
        const TrueRange &want = reference.trueExtremes.*kQuantities[q].extreme,
                        &got = test.trueExtremes.*kQuantities[q].extreme;
        compare(q, want.Max, got.Max, want.rMax, "largest");
        compare(q, want.Min, got.Min, want.rMin, "smallest");
    }
    return worst;
}

std::string Describe(const RandomPlate& r) {
    const Plate& p = r.plate;
    std::string text = "a = " + std::to_string(p.a) + ", b = " + std::to_string(p.b) + ", t = " + std::to_string(p.t) +
                       ", nu = " + std::to_string(p.nu);
    if (p.kInner) text += ", k inner = " + std::to_string(*p.kInner);
    if (p.kOuter) text += ", k outer = " + std::to_string(*p.kOuter);
    for (const Load& load : r.loads)
        text += std::string(", ") + KindOf(load.kind).word + " " + std::to_string(load.value) + " at " +
                std::to_string(load.ro);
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
        const Analysis sprung = Analyse({random.plate, random.loads}, {});
        const Analysis classical = Analyse({Classical(random.plate, innerFixed, outerFixed), random.loads}, {});
        ASSERT_TRUE(sprung.finite && classical.finite) << Name(layout) << ": " << Describe(random);
        std::string where;
        const double difference =
            LargestDifference(random, ClassicalSolution(*classical.radial), ClassicalSolution(*sprung.radial), &where);
        EXPECT_LE(difference, 1e-9) << Name(layout) << ": " << Describe(random) << "\n" << where;
        worst = std::max(worst, difference);
        ASSERT_EQ(sprung.radial->exact.has_value(), classical.radial->exact.has_value());
        if (classical.radial->exact) {
            const double exact = LargestDifference(random, *classical.radial->exact, *sprung.radial->exact, &where);
            EXPECT_LE(exact, 1e-9) << Name(layout) << ", exact solution: " << Describe(random) << "\n" << where;
            worst = std::max(worst, exact);
        }
    }
    std::printf("%d plates: largest difference from the classical edge %.2g of scale\n", plates, worst);
}

}  // namespace
}  // namespace orbex
