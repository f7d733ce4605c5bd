// Several loads on one plate: the theory is linear, so the plate's solution is the sum of each load's own,
// and its extremes are those of the sum, found on it, wherever they lie.

#include "engine/classical/combination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <random>
#include <vector>

#include "engine/analysis.h"
#include "engine/classical/load_kinds.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "testing/test_plates.h"
#include "testing/random_loads.h"

namespace orbex {
namespace {

// A random plate with two to four loads its edges allow, from a seed: every edge pair of an annular plate
// and both of a solid one, every axisymmetric load kind, either sign.
struct RandomPlate {
    Plate plate;
    std::vector<Load> loads;
};
RandomPlate MakePlate(std::mt19937& random) {
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    static constexpr EdgeCode kPairs[][2] = {{FREE, SIMPLE},   {GUIDED, SIMPLE}, {SIMPLE, SIMPLE}, {FIXED, SIMPLE},
                                             {FREE, FIXED},    {GUIDED, FIXED},  {SIMPLE, FIXED},  {FIXED, FIXED},
                                             {SIMPLE, GUIDED}, {FIXED, GUIDED},  {SIMPLE, FREE},   {FIXED, FREE}};
    RandomPlate out;
    Plate& p = out.plate;
    const bool solid = random() % 5 == 0;
    p.type = solid ? SOLID : ANNULAR;
    const auto& pair = kPairs[random() % 12];
    p.inner = solid ? FREE : pair[0];
    p.outer = solid ? (random() % 2 ? SIMPLE : FIXED) : pair[1];
    p.a = static_cast<float>(uniform(2, 20));
    p.b = solid ? 0 : static_cast<float>(uniform(0.05, 0.9) * p.a);
    p.t = static_cast<float>(uniform(0.01, 0.2) * (p.a - p.b));
    p.E = 3e7f;
    p.nu = static_cast<float>(uniform(0.2, 0.45));
    p.alpha = 6.5e-6f;
    const bool outerHeld = !GuidedOrFree(p.outer), innerHeld = !GuidedOrFree(p.inner);
    std::vector<LoadCode> allowed;
    for (const LoadKind& kind : kLoadKinds) {
        if (kind.code == ECCENTRIC || !(solid ? kind.solid : kind.annular)) continue;
        if (kind.needs == EdgeNeed::Outer && !outerHeld) continue;
        if (kind.needs == EdgeNeed::Both && !(outerHeld && innerHeld)) continue;
        allowed.push_back(kind.code);
    }
    const int count = 2 + static_cast<int>(random() % 3);
    for (int k = 0; k < count; ++k) {
        const LoadCode kind = allowed[random() % allowed.size()];
        out.loads.push_back(testing::RandomLoad(random, p, kind, 0.3));
    }
    return out;
}

int PlateCount() {
    const char* n = std::getenv("ORBEX_COMBINATION_PLATES");
    return n ? std::atoi(n) : 300;
}

// The combination's samples are the sum of each load solved alone, as a plate of one load, to 1e-12 of
// the scale of each quantity.
TEST(Combination, IsTheSumOfItsLoadsSolvedAlone) {
    std::mt19937 random(20270104);
    for (int n = 0; n < PlateCount(); ++n) {
        const RandomPlate plate = MakePlate(random);
        const Analysis sum = Analyse({plate.plate, plate.loads}, {});
        ASSERT_TRUE(sum.finite) << n;
        std::vector<RadialResults> alone;
        for (const Load& load : plate.loads) {
            const Analysis one = Analyse({plate.plate, {load}}, {});
            ASSERT_TRUE(one.finite) << n;
            alone.push_back(*one.radial);
        }
        for (const QuantityInfo& q : kQuantities) {
            double scale = 0;
            for (const RadialResults& r : alone) scale = std::max(scale, (r.extremes.*q.range).GraphScale);
            for (int i = 0; i < kSampleCount; ++i) {
                double expected = 0;
                for (const RadialResults& r : alone) expected += r.samples[i].*q.value;
                EXPECT_NEAR(sum.radial->samples[i].*q.value, expected, 1e-12 * scale)
                    << "plate " << n << ", " << q.key << " at sample " << i;
            }
        }
    }
}

// The size a quantity's round-off is made of: the largest of every load's own values of it and of the
// others in its units (theta a for y, D theta / a for a moment, ...), over the samples.
double NaturalSize(const Analysis& sum, Quantity q) {
    const PlateState& s = sum.radial->combination->plate();
    const double a = s.a, d = D(s);
    double y = 0, theta = 0, M = 0, Q = 0;
    for (const SampleSet& own : sum.radial->loadSamples)
        for (const ResultPoint& p : own) {
            y = std::max(y, std::fabs(p.y)), theta = std::max(theta, std::fabs(p.theta));
            M = std::max({M, std::fabs(p.Mr), std::fabs(p.Mt)}), Q = std::max(Q, std::fabs(p.Q));
        }
    const double asY = std::max({y, theta * a, M * a * a / d, Q * a * a * a / d});
    switch (q) {
        case Quantity::y: return asY;
        case Quantity::theta: return asY / a;
        case Quantity::Mr:
        case Quantity::Mt: return asY * d / (a * a);
        case Quantity::Q: return asY * d / (a * a * a);
    }
    return asY;
}

// No value of the sum lies beyond its extremes: not a sample, nor a read-out at a load circle or the float
// either side of it (where the sum jumps or kinks), within round-off; nor, between the samples, a value of a
// dense grid by more than the float radii let a peak be placed (1e-9 of scale).
TEST(Combination, ExtremesHoldTheWholeSum) {
    std::mt19937 random(4);
    for (int n = 0; n < PlateCount(); ++n) {
        const RandomPlate plate = MakePlate(random);
        const Analysis sum = Analyse({plate.plate, plate.loads}, {});
        ASSERT_TRUE(sum.finite) << n;
        const Combination& c = *sum.radial->combination;
        const PlateState& s = c.plate();
        const float first = sum.radial->samples.front().r;
        std::vector<std::pair<ResultPoint, double>> seen;  // a value, and how far it may lie beyond (of scale)
        for (const ResultPoint& p : sum.radial->samples) seen.emplace_back(p, 1e-12);
        for (const float r : c.Breaks())
            for (const float at : {std::nextafter(r, 0.0f), r, std::nextafter(r, s.a)})
                if (at >= first && at <= s.a) {
                    seen.emplace_back(c.At(at), 1e-12);
                    if (at < s.a) seen.emplace_back(c.At(at, true), 1e-12);
                }
        for (int i = 0; i <= 1000; ++i)
            seen.emplace_back(c.At(std::min(s.a, first + (s.a - first) * static_cast<float>(i) / 1000)), 1e-9);
        for (const QuantityInfo& q : kQuantities) {
            const TrueRange& e = sum.radial->trueExtremes.*q.extreme;
            // Round-off of the loads' own sizes: where they cancel, or where every load leaves the quantity
            // 0 (a plate held flat, one free to curve), the sum is nothing but that.
            const double scale = std::max(ScaleOf(e), NaturalSize(sum, q.id));
            for (const auto& [p, slack] : seen) {
                const double v = p.*q.value;
                EXPECT_LE(v, e.Max + slack * scale) << "plate " << n << ", " << q.key << " at r = " << p.r;
                EXPECT_GE(v, e.Min - slack * scale) << "plate " << n << ", " << q.key << " at r = " << p.r;
            }
        }
    }
}

// The design chain of a combination reads the sum: its reactions carry the whole load, and its largest
// stress is no smaller than the stress of the sum at any sample.
TEST(Combination, ReactionsAndStressesAreTheSums) {
    std::mt19937 random(11);
    AnalysisRequest request;
    request.stresses = true;
    for (int n = 0; n < 50; ++n) {
        const RandomPlate plate = MakePlate(random);
        const Analysis sum = Analyse({plate.plate, plate.loads}, request);
        ASSERT_TRUE(sum.finite && sum.design) << n;
        const Reactions& r = sum.design->reactions;
        const double force = std::max({std::fabs(r.applied), std::fabs(r.inner.total), std::fabs(r.outer.total)});
        EXPECT_NEAR(r.balance, 0, 1e-9 * force + 1e-12) << n;
        const RadialStresses& stresses = *sum.design->radialStresses;
        for (const StressPoint& p : stresses.samples) EXPECT_LE(p.svm, stresses.svm.value * (1 + 1e-12)) << n;
    }
}

// The independent check solves a combination in one integration of the plate equations with every load in
// them (each pressure on its stretch, each jump at its circle, the thermal moments), not by adding solutions:
// the closed-form sum agrees with it to 1e-6 of scale on random plates.
TEST(Combination, AgreesWithTheIndependentSolution) {
    std::mt19937 random(77);
    AnalysisRequest request;
    request.check = true;
    double largest = 0;
    for (int n = 0; n < PlateCount(); ++n) {
        const RandomPlate plate = MakePlate(random);
        const Analysis sum = Analyse({plate.plate, plate.loads}, request);
        ASSERT_TRUE(sum.finite && sum.check && sum.check->done) << n;
        EXPECT_LT(sum.check->maxDifference, 1e-6)
            << "plate " << n << ": " << sum.check->quantity << " at r = " << sum.check->r;
        largest = std::max(largest, sum.check->maxDifference);
    }
    RecordProperty("largest_difference", std::to_string(largest));
}

// A temperature difference with a pressure on a clamped annular plate: the sum against the numerical
// solution, where every field is of the loads' own size, to 1e-9 of scale.
TEST(Combination, TemperatureDifferenceWithAPressureAgreesWithTheCheck) {
    Plate plate;
    plate.type = ANNULAR, plate.inner = FIXED, plate.outer = FIXED;
    plate.a = 10, plate.b = 2, plate.t = 0.5f, plate.E = 3e7f, plate.nu = 0.3f, plate.alpha = 6.5e-6f;
    for (const float dT : {40.0f, -40.0f}) {
        AnalysisRequest request;
        request.check = true;
        const Analysis sum = Analyse({plate, {Load{UNIFORM, 4, 15}, Load{THERMAL, 0, dT}}}, request);
        ASSERT_TRUE(sum.finite && sum.check);
        EXPECT_LT(sum.check->maxDifference, 1e-9) << sum.check->quantity << " at r = " << sum.check->r;
    }
}

// Each governing value of the sum is its loads' own values at its place: they add up to it, and their shares
// to one; a load that opposes the sum has a share of the other sign, and where loads oppose, shares beyond 1.
TEST(Combination, ContributionsAddUpToTheGoverningValues) {
    std::mt19937 random(5);
    AnalysisRequest request;
    request.stresses = true;
    for (int n = 0; n < 100; ++n) {
        const RandomPlate plate = MakePlate(random);
        const Analysis sum = Analyse({plate.plate, plate.loads}, request);
        ASSERT_TRUE(sum.finite && sum.contributions) << n;
        const Contributions& c = *sum.contributions;
        for (const Contribution* value : {&c.y, &c.theta, &c.Mr, &c.Mt, &c.Q, &c.sr, &c.st}) {
            ASSERT_EQ(value->loads.size(), plate.loads.size());
            double total = 0, shares = 0, size = 0;
            for (const LoadShare& load : value->loads) {
                total += load.value, size = std::max(size, std::fabs(load.value));
                if (load.share) shares += *load.share;
            }
            EXPECT_NEAR(total, value->value, 1e-9 * size + 1e-300) << n;
            if (value->loads.front().share) {
                EXPECT_NEAR(shares, 1, 1e-6) << n;
            }
        }
    }
    // Opposed: a pressure and an upward line load on a simply supported plate.
    Plate plate;
    plate.type = SOLID, plate.inner = FREE, plate.outer = SIMPLE;
    plate.a = 10, plate.t = 0.5f, plate.E = 3e7f, plate.nu = 0.3f;
    const Analysis opposed = Analyse({plate, {Load{UNIFORM, 0, 10}, Load{LINELOAD, 5, -20}}}, request);
    const Contribution& y = opposed.contributions->y;
    ASSERT_TRUE(y.loads[0].share && y.loads[1].share);
    EXPECT_GT(*y.loads[0].share, 1);
    EXPECT_LT(*y.loads[1].share, 0);
}

// A pressure's stress falls with the thickness (t^-2) and an applied slope's rises (t): together they pass
// only in a window of thicknesses, which the sizing must find whole, however narrow. Every verdict here is
// a fresh solution of the plate at that thickness, not a scaling of one.
TEST(Combination, ThicknessFindsANarrowWindowBetweenOpposedScalings) {
    Plate plate;
    plate.type = SOLID, plate.inner = FREE, plate.outer = FIXED;
    plate.a = 10, plate.t = 0.5f, plate.E = 3e7f, plate.nu = 0.3f;
    const std::vector<Load> loads{Load{UNIFORM, 0, 10}, Load{SLOPE, 5, 0.002f}};
    AnalysisRequest stresses;
    stresses.stresses = true;
    const auto stressAt = [&](double t) {
        Plate thick = plate;
        thick.t = static_cast<float>(t);
        return Analyse({thick, loads}, stresses).design->figures.stress;
    };
    double smallest = std::numeric_limits<double>::infinity(), where = 0;
    for (double t = 0.05; t < 5; t *= 1.01)
        if (const double vm = stressAt(t); vm < smallest) smallest = vm, where = t;
    const auto sized = [&](double allowable) {
        AnalysisRequest request;
        request.stresses = request.size = true;
        request.design.strength = allowable;
        request.design.deflectionLimit = DeflectionLimit::Absolute;
        request.design.deflectionValue = 1e3;  // the stresses alone
        return Analyse({plate, loads}, request).design->sizing->thickness;
    };
    const ThicknessNeeded window = sized(1.02 * smallest);
    ASSERT_TRUE(window.passPossible && window.tRequired && window.tRequiredMax);
    const double lo = *window.tRequired, hi = *window.tRequiredMax;
    EXPECT_LT(lo, where);
    EXPECT_GT(hi, where);
    EXPECT_LT(hi / lo, 1.5);  // narrow
    for (const double t : {lo, std::sqrt(lo * hi), hi}) EXPECT_LE(stressAt(t), 1.02 * smallest * (1 + 1e-6)) << t;
    for (const double t : {lo * 0.999, hi * 1.001}) EXPECT_GT(stressAt(t), 1.02 * smallest) << t;

    const ThicknessNeeded none = sized(0.98 * smallest);
    EXPECT_FALSE(none.passPossible);
    EXPECT_FALSE(none.tRequired);
    EXPECT_EQ(none.notes, std::vector<std::string>{"no thickness passes both limits under these loads together"});
}

// The off-centre pressure joins the others on the mesh (engine/tests/eccentric_combination_test.cpp); a
// second one is refused.
TEST(Combination, TakesOneOffCentrePressure) {
    Plate plate;
    plate.type = SOLID, plate.inner = FREE, plate.outer = SIMPLE;
    plate.a = 10, plate.t = 0.5f, plate.E = 3e7f, plate.nu = 0.3f;
    const Analysis one = Analyse({plate, {Load{UNIFORM, 0, 10}, Load{ECCENTRIC, 1, 10, 5}}}, {});
    EXPECT_TRUE(one.finite && one.mesh && one.mesh->combination);
    const Analysis two = Analyse({plate, {Load{ECCENTRIC, 1, 10, 2}, Load{ECCENTRIC, 1, 10, 5}}}, {});
    EXPECT_FALSE(two.finite);
    EXPECT_EQ(two.refused, "a plate carries at most one off-centre pressure");
}

}  // namespace
}  // namespace orbex
