#include "engine/classical/distributions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/classical/annular_solver.h"
#include "engine/classical/plate_functions.h"
#include "engine/classical/quantities.h"
#include "engine/classical/solid_solver.h"
#include "engine/tests/test_support.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

using test::ExamplePlate;
using test::kStep;

// Size of each quantity over the plate, the yardstick for the difference quotients. A load that the
// inner support takes directly (a line load or a slope change at ro = b) leaves the plate unstressed;
// a fraction of the load's own scale then keeps round-off from counting as a fault.
struct Sizes {
    double y = 0, theta = 0, M = 0, Q = 0;
};
Sizes NaturalSizes(const PlateState& s) {
    const double a = s.a, d = D(s), load = std::fabs(LoadValue(s));
    double M = 0;
    switch (s.LoadType) {
        case LINELOAD: M = load * a; break;
        case LINEMOMENT: M = load; break;
        case SLOPE: M = d * load / a; break;
        case DEFORMATION: M = d * load / (a * a); break;
        case THERMAL: M = d * s.alpha * load / s.t; break;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC: M = load * a * a; break;
    }
    return {M * a * a / d, M * a / d, M, M / a};
}
Sizes SizesOf(PlateState& s) {
    const Sizes natural = NaturalSizes(s);
    Sizes z{1e-3 * natural.y, 1e-3 * natural.theta, 1e-3 * natural.M, 1e-3 * natural.Q};
    for (const ResultPoint& p : SampleGrid(s)) {
        z.y = std::max(z.y, std::fabs(p.y));
        z.theta = std::max(z.theta, std::fabs(p.theta));
        z.M = std::max({z.M, std::fabs(p.Mr), std::fabs(p.Mt)});
        z.Q = std::max(z.Q, std::fabs(p.Q));
    }
    return z;
}

// Radial derivatives of y, theta, Mr and r Q at r.
struct Slopes {
    double y, theta, Mr, rQ;
};
Slopes SlopesAt(PlateState& s, float r) {
    const auto of = [&s, r](double ResultPoint::*value, bool timesR) {
        return test::Derivative(
            [&](float at) {
                const ResultPoint p = EvaluateAtRadius(s, at);
                return timesR ? p.r * (p.*value) : p.*value;
            },
            r);
    };
    return {of(&ResultPoint::y, false), of(&ResultPoint::theta, false), of(&ResultPoint::Mr, false),
            of(&ResultPoint::Q, true)};
}

// Thin-plate equations between r0 and a, away from the load circle where y, theta, Mr or Q jump:
// theta = y', Mr = D (theta' + nu theta / r), Mt = D (theta / r + nu theta'), Mr' + (Mr - Mt) / r = Q,
// (r Q)' = -q r with q the local pressure.
void ExpectPlateEquations(PlateState& s, float r0, const std::string& where) {
    constexpr double tol = 1e-7;
    const Sizes z = SizesOf(s);
    const double d = D(s), nu = s.nu, a = s.a;
    ASSERT_GT(z.y + z.theta + z.M + z.Q, 0) << where << ": nothing to check";
    constexpr int kPoints = 24;
    for (int k = 0; k <= kPoints; ++k) {
        // on the step's grid, so that the difference points are exact and symmetric
        const float r = std::round((r0 + (a - r0) * k / kPoints) / kStep) * kStep;
        if (std::fabs(r - s.ro) <= 3 * kStep) continue;
        const auto [dy, dtheta, dMr, drQ] = SlopesAt(s, r);
        const ResultPoint p = EvaluateAtRadius(s, r);
        const std::string at = where + ", r = " + std::to_string(r);
        EXPECT_NEAR(p.theta, dy, tol * (z.theta + z.y / a)) << at;
        EXPECT_NEAR(p.Mr, d * (dtheta + nu * p.theta / r), tol * (z.M + d * z.theta / r)) << at;
        EXPECT_NEAR(p.Mt, d * (p.theta / r + nu * dtheta), tol * (z.M + d * z.theta / r)) << at;
        EXPECT_NEAR(dMr + (p.Mr - p.Mt) / r, p.Q, tol * (z.Q + z.M / r)) << at;
        EXPECT_NEAR(drQ, -test::PressureAt(s, r) * r, tol * (z.Q + std::fabs(s.q) * a)) << at;
    }
}

// The outer edge condition read off the distributions themselves.
void ExpectOuterEdge(PlateState& s, const std::string& where) {
    const Sizes z = SizesOf(s);
    const ResultPoint p = EvaluateAtRadius(s, s.a);
    // the stored inner-edge values are floats, and the terms of y(a) can be larger than y itself
    const double tol = 1e-5;
    const bool yZero = s.OuterEdge == SIMPLE || s.OuterEdge == FIXED;
    const bool thetaZero = s.OuterEdge == FIXED || s.OuterEdge == GUIDED;
    const bool MZero = s.OuterEdge == SIMPLE || s.OuterEdge == FREE;
    const bool QZero = s.OuterEdge == GUIDED || s.OuterEdge == FREE;
    if (yZero) {
        EXPECT_NEAR(p.y, 0, tol * z.y) << where;
    }
    if (thetaZero) {
        EXPECT_NEAR(p.theta, 0, tol * z.theta) << where;
    }
    if (MZero) {
        EXPECT_NEAR(p.Mr, 0, tol * z.M) << where;
    }
    if (QZero) {
        EXPECT_NEAR(p.Q, 0, tol * z.Q) << where;
    }
}

class AnnularPlate : public ::testing::TestWithParam<test::AnnularCombination> {};

TEST_P(AnnularPlate, SatisfiesThePlateEquationsAndTheOuterEdge) {
    const auto [inner, outer, load] = GetParam();
    struct Geometry {
        float a, b, ro;
    };
    for (const Geometry g : {Geometry{10, 5, 7.5f}, Geometry{12, 2, 3}, Geometry{8, 2, 2}}) {
        PlateState s = ExamplePlate();
        s.a = g.a;
        s.b = g.b;
        s.ro = g.ro;
        s.InnerEdge = inner;
        s.OuterEdge = outer;
        test::SetLoad(s, load, test::TypicalLoad(load));
        SolveAnnular(s);
        const std::string where = "a = " + std::to_string(g.a) + ", b = " + std::to_string(g.b);
        ExpectPlateEquations(s, s.b + 4 * kStep, where);
        ExpectOuterEdge(s, where);
    }
}
// The samples and the peak searches evaluate many radii together; a read-out evaluates one. The window
// shows both, so they must be the very same numbers: each sample is the read-out at its radius, zeros with
// their sign, and each true extreme is the read-out at its radius (an extreme at the load circle may be the
// value just outside it), bit for bit, or within the round-off that makes values a tie: an extreme on a
// stretch of equal values is named at its first radius and is the largest rounding of them.
void ExpectTheReadOuts(const PlateState& solved) {
    const RadialResults results = SolveDistributions(solved);
    PlateState s = solved;
    const auto same = [](const ResultPoint& a, const ResultPoint& b) {
        return std::bit_cast<std::array<std::uint64_t, 6>>(a) == std::bit_cast<std::array<std::uint64_t, 6>>(b);
    };
    for (const ResultPoint& p : results.samples) EXPECT_TRUE(same(p, EvaluateAtRadius(s, p.r))) << "r = " << p.r;
    const std::array<std::pair<double ResultPoint::*, const TrueRange*>, 5> quantities{
        {{&ResultPoint::y, &results.trueExtremes.y},
         {&ResultPoint::theta, &results.trueExtremes.theta},
         {&ResultPoint::Mr, &results.trueExtremes.Mr},
         {&ResultPoint::Mt, &results.trueExtremes.Mt},
         {&ResultPoint::Q, &results.trueExtremes.Q}}};
    for (const auto& [value, range] : quantities) {
        const double tie = kExtremeTie * std::max(std::fabs(range->Max), std::fabs(range->Min));
        const auto holds = [&](double at, double extreme) {
            return std::bit_cast<std::uint64_t>(at) == std::bit_cast<std::uint64_t>(extreme) ||
                   std::fabs(at - extreme) <= tie;
        };
        for (const auto& [extreme, r] : {std::pair{range->Max, range->rMax}, std::pair{range->Min, range->rMin}}) {
            const float at = static_cast<float>(r);
            const bool inside = holds(EvaluateAtRadius(s, at).*value, extreme);
            const bool outside = at == s.ro && holds(EvaluateFromOutside(s, at).*value, extreme);
            EXPECT_TRUE(inside || outside) << extreme << " at r = " << r;
        }
    }
}

TEST_P(AnnularPlate, SamplesAndTrueExtremesAreTheReadOutsAtTheirRadii) {
    const auto [inner, outer, load] = GetParam();
    for (const float b : {5.0f, 2.0f}) {
        PlateState s = testing::Solved(
            {.inner = inner, .outer = outer, .load = load, .b = b, .ro = 7.5f, .value = test::TypicalLoad(load)});
        ExpectTheReadOuts(s);
    }
}
INSTANTIATE_TEST_SUITE_P(EveryCaseAndLoad, AnnularPlate, ::testing::ValuesIn(test::AllAnnularCombinations()),
                         [](const auto& info) { return test::CombinationName(info.param); });

struct SolidCombination {
    EdgeCode outer;
    LoadCode load;
};
void PrintTo(const SolidCombination& c, std::ostream* os) {
    *os << (c.outer == SIMPLE ? "a_" : "e_") << test::LoadName(c.load);
}
class SolidPlate : public ::testing::TestWithParam<SolidCombination> {};

TEST_P(SolidPlate, SatisfiesThePlateEquationsAndTheOuterEdge) {
    for (const float ro : {7.5f, 2.5f}) {
        PlateState s = ExamplePlate(SOLID);
        s.ro = ro;
        s.OuterEdge = GetParam().outer;
        test::SetLoad(s, GetParam().load, test::TypicalLoad(GetParam().load));
        SolveSolid(s);
        const std::string where = "ro = " + std::to_string(ro);
        ExpectPlateEquations(s, 0.25f, where);
        ExpectOuterEdge(s, where);
        // the centre: the stored centre values, no slope
        const ResultPoint c = EvaluateAtRadius(s, 1e-5f);
        EXPECT_NEAR(c.y, s.edge.yb, 1e-9 * std::fabs(s.edge.yb)) << where;
        EXPECT_NEAR(c.Mr, s.edge.Mrb, 1e-9 * std::fabs(s.edge.Mrb)) << where;
        EXPECT_NEAR(c.theta, 0, 1e-5 * SizesOf(s).theta) << where;
    }
}
std::vector<SolidCombination> SolidCombinations() {
    std::vector<SolidCombination> all;
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const LoadCode load : {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE})
            all.push_back({outer, load});
    return all;
}
INSTANTIATE_TEST_SUITE_P(EveryEdgeAndLoad, SolidPlate, ::testing::ValuesIn(SolidCombinations()), [](const auto& info) {
    return std::string(info.param.outer == SIMPLE ? "a_" : "e_") + test::LoadName(info.param.load);
});

TEST_P(SolidPlate, SamplesAndTrueExtremesAreTheReadOutsAtTheirRadii) {
    for (const float ro : {7.5f, 0.0f}) {
        if (ro == 0 && !IsPressureToEdge(GetParam().load)) continue;
        ExpectTheReadOuts(testing::Solved({.type = SOLID,
                                           .outer = GetParam().outer,
                                           .load = GetParam().load,
                                           .ro = ro,
                                           .value = test::TypicalLoad(GetParam().load)}));
    }
}

TEST(SolidPlate, CentralPressureSamplesAndTrueExtremesAreTheReadOuts) {
    for (const EdgeCode outer : {SIMPLE, FIXED})
        ExpectTheReadOuts(testing::Solved({.type = SOLID, .outer = outer, .load = CENTRAL, .ro = 0.5f}));
}

TEST(SolidPlate, DeformationCarriesNoLoadTerms) {
    PlateState s = ExamplePlate(SOLID);
    test::SetLoad(s, DEFORMATION, 0.01f);
    SolveSolid(s);
    for (const ResultPoint& p : SampleGrid(s)) {
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.theta, 0);
        EXPECT_EQ(p.Mr, 0);
        EXPECT_EQ(p.Mt, 0);
        EXPECT_EQ(p.Q, 0);
    }
}

// Pressure q on a small central circle, W = q pi ro^2, spread over r'o.
class CentralPressure : public ::testing::TestWithParam<EdgeCode> {
protected:
    PlateState Plate() const {
        PlateState s = ExamplePlate(SOLID);
        s.OuterEdge = GetParam();
        s.ro = 0.25f;  // = t / 2, so r'o = ro
        test::SetLoad(s, CENTRAL, 10);
        SolveSolid(s);
        return s;
    }
    static double W(const PlateState& s) {
        const double ro = s.ro, pi = PI;
        return s.q * pi * ro * ro;
    }
};

// The closed forms are exact for the point load and neglect terms of order (r'o / r)^2 and
// (r'o / a)^2 for its spread; the equilibrium of moments and the total shear -W / (2 pi r) hold
// outside the circle.
TEST_P(CentralPressure, OutsideTheCircleCarriesTheTotalLoad) {
    PlateState s = Plate();
    const double d = D(s), nu = s.nu, w = W(s), spread = std::pow(s.edge.rpo / s.a, 2), pi = PI;
    for (const float r : {0.3f, 0.5f, 1.0f, 2.5f, 5.0f, 7.5f, 9.75f}) {
        const auto [dy, dtheta, dMr, drQ] = SlopesAt(s, r);
        const ResultPoint p = EvaluateAtRadius(s, r);
        const double shear = -w / (2 * pi * r), pointLoadMoment = w / (4 * pi) * std::pow(s.edge.rpo / r, 2);
        EXPECT_NEAR(p.theta, dy, 1e-6 * std::fabs(p.theta)) << "r = " << r;
        EXPECT_NEAR(dMr + (p.Mr - p.Mt) / r, shear, spread * std::fabs(shear)) << "r = " << r;
        EXPECT_NEAR(p.Mr, d * (dtheta + nu * p.theta / r), pointLoadMoment) << "r = " << r;
        EXPECT_NEAR(p.Mt, d * (p.theta / r + nu * dtheta), pointLoadMoment) << "r = " << r;
        EXPECT_NEAR(p.Q, shear, 1e-12 * std::fabs(shear)) << "r = " << r;  // statics: the whole load inside
    }
}

TEST_P(CentralPressure, MeetsTheOuterEdge) {
    PlateState s = Plate();
    const ResultPoint p = EvaluateAtRadius(s, s.a);
    EXPECT_EQ(p.y, 0);
    if (GetParam() == SIMPLE) {
        EXPECT_NEAR(p.Mr, 0, 1e-12);
    } else {
        EXPECT_NEAR(p.theta, 0, 1e-15);
        // no slope at the clamped edge, so Mt = nu Mr there
        EXPECT_NEAR(p.Mt, s.nu * p.Mr, std::pow(s.edge.rpo / s.a, 2) * std::fabs(p.Mr));
    }
}

TEST_P(CentralPressure, InsideTheCircleTheCentreValuesHold) {
    PlateState s = Plate();
    const ResultPoint centre = EvaluateAtRadius(s, 1e-5f);
    EXPECT_LT(centre.y, 0);
    for (const float r : {1e-5f, 0.5f * s.ro, s.ro}) {
        const ResultPoint p = EvaluateAtRadius(s, r);
        EXPECT_EQ(p.y, centre.y) << "r = " << r;
        EXPECT_EQ(p.Mr, centre.Mr) << "r = " << r;
        EXPECT_EQ(p.Mt, p.Mr) << "r = " << r;
        // statics of the loaded disc of radius r: Q 2 pi r = -q pi r^2
        const double rr = r, pi = PI;
        EXPECT_NEAR(p.Q * 2 * pi * rr, -s.q * pi * rr * rr, 1e-12 * s.q * rr * rr) << "r = " << r;
    }
    // The shear is largest at the circle's edge, where the whole load has come in.
    const TrueExtremes e = FindTrueExtremes(s, SampleGrid(s));
    EXPECT_NEAR(e.Q.Min, -W(s) / (2 * static_cast<double>(PI) * s.ro), 1e-12 * W(s));
    EXPECT_EQ(e.Q.rMin, s.ro);
    EXPECT_LE(e.Q.Max, 0);
}

// A circle smaller than half the thickness spreads the moments over the larger r'o: between ro and r'o
// they keep the centre value, so nothing on the plate exceeds it, wherever the samples fall.
TEST_P(CentralPressure, SmallCircleMomentsStayAtTheCentreValue) {
    PlateState s = ExamplePlate(SOLID);
    s.OuterEdge = GetParam();
    s.t = 1;
    s.ro = 0.1f;
    test::SetLoad(s, CENTRAL, 1000);
    SolveSolid(s);
    ASSERT_GT(s.edge.rpo, 3 * s.ro);
    const double centre = EvaluateAtRadius(s, 1e-5f).Mr;
    // a simple edge: W / (4 pi) ((1 + nu) ln(a / r'o) + 1), fixed: W / (4 pi) (1 + nu) ln(a / r'o)
    const double w = W(s), nu = s.nu, lnarpo = std::log(s.a / s.edge.rpo), pi = PI;
    EXPECT_NEAR(centre, w / (4 * pi) * ((1 + nu) * lnarpo + (GetParam() == SIMPLE ? 1 : 0)), 1e-12 * w);
    for (int k = 1; k <= 4000; ++k) {
        const float r = s.a * k / 4000;
        const ResultPoint p = EvaluateAtRadius(s, r);
        EXPECT_LE(p.Mr, centre) << "r = " << r;
        EXPECT_LE(p.Mt, centre) << "r = " << r;
        if (r <= s.edge.rpo) {
            EXPECT_EQ(p.Mr, centre) << "r = " << r;
        }
    }
    const TrueExtremes e = FindTrueExtremes(s, SampleGrid(s));
    EXPECT_EQ(e.Mr.Max, centre);
    EXPECT_EQ(e.Mt.Max, centre);
}
INSTANTIATE_TEST_SUITE_P(BothEdges, CentralPressure, ::testing::Values(SIMPLE, FIXED),
                         [](const auto& info) { return std::string(info.param == SIMPLE ? "a" : "e"); });

TEST(CentralPressure, WithoutACaseEverythingIsZero) {
    PlateState s = ExamplePlate(SOLID);
    s.OuterEdge = GUIDED;
    s.ro = 0.25f;
    test::SetLoad(s, CENTRAL, 10);
    SolveSolid(s);
    const ResultPoint p = EvaluateAtRadius(s, 5);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.theta, 0);
    EXPECT_EQ(p.Mr, 0);
    EXPECT_EQ(p.Mt, 0);
    EXPECT_EQ(p.Q, 0);
}

// The step is still 0 at ro: the line load's shear drops only beyond it.
TEST(Distributions, LineLoadShearJumpsJustOutsideTheLoadCircle) {
    PlateState s = ExamplePlate();
    s.InnerEdge = SIMPLE;
    test::SetLoad(s, LINELOAD, 10);
    SolveAnnular(s);
    ASSERT_NE(s.edge.Qb, 0);
    const double b = s.b, w = s.w, ro = s.ro;
    EXPECT_DOUBLE_EQ(EvaluateAtRadius(s, s.ro).Q, s.edge.Qb * b / ro);
    const float outside = std::nextafter(s.ro, s.a);
    EXPECT_NEAR(EvaluateAtRadius(s, outside).Q, s.edge.Qb * b / outside - w * ro / outside, 1e-12);
}

TEST(Distributions, DeformationMovesOnlyTheDeflectionBeyondTheLoadCircle) {
    PlateState s = ExamplePlate();
    s.InnerEdge = FIXED;
    s.OuterEdge = FIXED;
    test::SetLoad(s, DEFORMATION, 0.01f);
    SolveAnnular(s);
    const ResultPoint at = EvaluateAtRadius(s, s.ro), beyond = EvaluateAtRadius(s, std::nextafter(s.ro, s.a));
    EXPECT_NEAR(beyond.y - at.y, s.yo, 1e-6 * s.yo);
    // theta and the moments go on smoothly: over one float step Mr changes by about Q dr
    EXPECT_NEAR(beyond.theta, at.theta, 1e-6 * std::fabs(at.theta));
    EXPECT_NEAR(beyond.Mr, at.Mr, 1e-5 * std::fabs(at.Mr));
    EXPECT_NEAR(beyond.Mt, at.Mt, 1e-5 * std::fabs(at.Mt));
}

struct GridCase {
    const char* name;
    PlateCode plateType;
    float b, a;
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
class SamplingGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(SamplingGrid, RunsFromTheInnerEdgeToTheOuterEdge) {
    PlateState s = ExamplePlate(GetParam().plateType);
    s.b = GetParam().b;
    s.a = GetParam().a;
    test::SetLoad(s, LINELOAD, 10);
    if (s.PlateType == SOLID) {
        SolveSolid(s);
    } else {
        SolveAnnular(s);
    }
    const float first = s.b == 0 ? 1e-5f : s.b;
    EXPECT_EQ(SampleRadius(s, 1), first);
    EXPECT_EQ(SampleRadius(s, 100), s.a);
    EXPECT_FLOAT_EQ(SampleRadius(s, 2), s.b + (s.a - s.b) / 99);
    const SampleSet samples = SampleGrid(s);
    for (int i = 1; i <= kSampleCount; ++i) EXPECT_EQ(samples[i - 1].r, SampleRadius(s, i)) << i;
    for (int i = 1; i < kSampleCount; ++i) EXPECT_LT(samples[i - 1].r, samples[i].r) << i;
    EXPECT_TRUE(std::isfinite(samples.front().y) && std::isfinite(samples.front().Mt));
}
INSTANTIATE_TEST_SUITE_P(Plates, SamplingGrid,
                         ::testing::Values(GridCase{"solid", SOLID, 0, 10}, GridCase{"annular", ANNULAR, 5, 10},
                                           GridCase{"awkward_radii", ANNULAR, 0.3f, 7.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExtremesCase {
    const char* name;
    double (*value)(int i);  // sample i = 0..99
    double Max, Min, GraphScale;
};
void PrintTo(const ExtremesCase& c, std::ostream* os) { *os << c.name; }
class ExtremesOf : public ::testing::TestWithParam<ExtremesCase> {};

// Each quantity in turn gets the row's values while the others hold a decoy, so a mixed-up
// quantity shows too.
TEST_P(ExtremesOf, ComeFromTheSamplesOfThatQuantity) {
    const ExtremesCase& c = GetParam();
    double ResultPoint::*const members[] = {&ResultPoint::y, &ResultPoint::theta, &ResultPoint::Mr, &ResultPoint::Mt,
                                            &ResultPoint::Q};
    Range Extremes::*const ranges[] = {&Extremes::y, &Extremes::theta, &Extremes::Mr, &Extremes::Mt, &Extremes::Q};
    for (int k = 0; k < 5; ++k) {
        SampleSet samples;
        for (int i = 0; i < kSampleCount; ++i) {
            for (auto m : members) samples[i].*m = 3e10;
            samples[i].*members[k] = c.value(i);
        }
        const Range range = ComputeExtremes(samples).*ranges[k];
        EXPECT_EQ(range.Max, c.Max) << "quantity " << k;
        EXPECT_EQ(range.Min, c.Min) << "quantity " << k;
        EXPECT_EQ(range.GraphScale, c.GraphScale) << "quantity " << k;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Rules, ExtremesOf,
    ::testing::Values(ExtremesCase{"negative_everywhere", [](int i) { return -0.001 * (i + 1); }, -0.001, -0.1, 0.1},
                      ExtremesCase{"mixed_signs", [](int i) { return i == 40 ? 7.0 : (i == 70 ? -5.0 : 0.5); }, 7, -5,
                                   7},
                      ExtremesCase{"equal_magnitudes", [](int i) { return i % 2 ? 2.0 : -2.0; }, 2, -2, 2},
                      ExtremesCase{"zero_everywhere", [](int) { return 0.0; }, 0, 0, 0},
                      ExtremesCase{"below_minus_1e9", [](int i) { return -2e9 - i; }, -2e9, -2e9 - 99, 2e9 + 99},
                      ExtremesCase{"above_1e9", [](int i) { return 5e9 + i; }, 5e9 + 99, 5e9, 5e9 + 99}),
    [](const auto& info) { return std::string(info.param.name); });

// Of equal values the first stays; only a signed zero makes that visible.
// Inside a solid plate's load circle the search of Mt reads the centre moments in place of the closed forms:
// every extreme must be the one the search over the closed forms alone finds, value and radius to the bit,
// for every load that has such a circle, with a small and a large circle and in SI-sized numbers.
TEST(Extremes, TheCentreMomentsLeaveEveryExtremeAsTheClosedFormsFindIt) {
    std::vector<PlateState> plates;
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const LoadCode load : {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE})
            for (const float ro : {0.013f, 0.37f, 6.1f, 9.99f})
                plates.push_back(testing::Solved(
                    {.type = SOLID, .outer = outer, .load = load, .ro = ro, .value = test::TypicalLoad(load)}));
    plates.push_back(testing::Solved({.type = SOLID,
                                      .outer = FIXED,
                                      .load = UNIFORM,
                                      .a = 254,
                                      .t = 12.7f,
                                      .E = 206843,
                                      .ro = 101.6f,
                                      .value = 0.07f}));
    for (const PlateState& s : plates) {
        const RadialResults solved = SolveDistributions(s);
        const ClosedForms forms(s);
        const std::array<float, 2> breaks{s.ro, MomentCircle(s)};
        const TrueExtremes full = FindTrueExtremesOf(
            s, solved.samples, breaks, [&forms](float r, bool fromOutside) { return forms.At(r, fromOutside); });
        for (const QuantityInfo& q : kQuantities) {
            const TrueRange &ours = solved.trueExtremes.*q.extreme, &theirs = full.*q.extreme;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ours.Max), std::bit_cast<std::uint64_t>(theirs.Max)) << q.key;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ours.Min), std::bit_cast<std::uint64_t>(theirs.Min)) << q.key;
            EXPECT_EQ(ours.rMax, theirs.rMax) << q.key << " " << test::LoadName(s.LoadType) << " ro " << s.ro;
            EXPECT_EQ(ours.rMin, theirs.rMin) << q.key << " " << test::LoadName(s.LoadType) << " ro " << s.ro;
        }
    }
}

TEST(Extremes, FirstOfEqualValuesStays) {
    SampleSet samples;
    for (int i = 0; i < kSampleCount; ++i) samples[i].y = i % 2 ? -0.0 : 0.0;
    Extremes e = ComputeExtremes(samples);
    EXPECT_FALSE(std::signbit(e.y.Max));
    EXPECT_FALSE(std::signbit(e.y.Min));
    for (int i = 0; i < kSampleCount; ++i) samples[i].y = i % 2 ? 0.0 : -0.0;
    e = ComputeExtremes(samples);
    EXPECT_TRUE(std::signbit(e.y.Max));
    EXPECT_TRUE(std::signbit(e.y.Min));
}

struct DeflectionCase {
    const char* name;
    double shownMax, shownMin;
    float t;
    bool due;
};
void PrintTo(const DeflectionCase& c, std::ostream* os) { *os << c.name; }
class DeflectionCheck : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(DeflectionCheck, WarnsBeyondHalfTheThickness) {
    const DeflectionCase& c = GetParam();
    EXPECT_EQ(DeflectionWarningDue(c.shownMax, c.shownMin, c.t), c.due);
}
// -0.05004 is shown as -0.05 and passes, -0.05006 as -0.0501 and warns (t = 0.1)
INSTANTIATE_TEST_SUITE_P(ShownValues, DeflectionCheck,
                         ::testing::Values(DeflectionCase{"min_shown_at_the_limit", 0.0, -0.05, 0.1f, false},
                                           DeflectionCase{"min_shown_beyond", 0.0, -0.0501, 0.1f, true},
                                           DeflectionCase{"max_shown_beyond", 0.0501, -0.01, 0.1f, true},
                                           DeflectionCase{"float_limit_itself", 0.05f, 0.0, 0.1f, false},
                                           DeflectionCase{"well_inside", 0.001, -0.002, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeflectionWarning, ResultsWindowJudgesTheShownExtremes) {
    TrueExtremes e;
    e.y.Max = 0;
    e.y.Min = -0.05004;  // shown as -0.05
    EXPECT_FALSE(ResultsDeflectionWarningDue(e, 0.1f));
    e.y.Min = -0.05006;  // shown as -0.0501
    EXPECT_TRUE(ResultsDeflectionWarningDue(e, 0.1f));
    e.y.Min = 0, e.y.Max = 0.05006;
    EXPECT_TRUE(ResultsDeflectionWarningDue(e, 0.1f));
}

// Inside the load circle of a solid plate nothing but the centre moment acts: Mr = Mt = Mc on the whole
// stretch (theta = Mc r / (D (1 + nu)) makes D (1 - nu^2) theta / r + nu Mr = Mc), equal but for rounding,
// which falls differently in every system of units. The extreme there is named at the stretch's first
// radius, the centre's stand-in, and the same plate typed in mm, MPa and N names the same places.
TEST(Extremes, SameQuantitySamePlaceInEitherUnits) {
    constexpr double kMm = 25.4, kMPa = 0.0068947572931683613, kNPerMm = 4.4482216152605 / 25.4,
                     kN = 4.4482216152605;  // per in, per psi, per lb/in, per in-lb/in
    struct Flat {
        EdgeCode outer;
        LoadCode load;
        float ro, value;
        double unit;  // of the load value
    };
    for (const Flat& f : {Flat{SIMPLE, SLOPE, 5, 0.001f, 1}, Flat{FIXED, SLOPE, 2.5f, -0.002f, 1},
                          Flat{FIXED, PARABOLIC, 2, 30, kMPa}, Flat{SIMPLE, UNIFORM, 6, 10, kMPa},
                          Flat{FIXED, LINELOAD, 4, 10, kNPerMm}, Flat{SIMPLE, LINEMOMENT, 7, 100, kN}}) {
        const testing::TestPlate inch{
            .type = SOLID, .outer = f.outer, .load = f.load, .a = 10, .t = 0.4f, .ro = f.ro, .value = f.value};
        testing::TestPlate mm = inch;
        mm.a = AsStored(inch.a * kMm), mm.t = AsStored(inch.t * kMm), mm.ro = AsStored(inch.ro * kMm);
        mm.E = AsStored(inch.E * kMPa), mm.value = AsStored(inch.value * f.unit);
        PlateState si = testing::Solved(mm);
        si.centreRadius = AsStored(1e-5 * kMm);
        const TrueExtremes in = SolveDistributions(testing::Solved(inch)).trueExtremes;
        const TrueExtremes out = SolveDistributions(si).trueExtremes;
        const std::string what = test::LoadName(f.load) + std::string(f.outer == SIMPLE ? " simple" : " fixed");
        const std::array<std::pair<const TrueRange*, const TrueRange*>, 5> ranges{
            {{&in.y, &out.y}, {&in.theta, &out.theta}, {&in.Mr, &out.Mr}, {&in.Mt, &out.Mt}, {&in.Q, &out.Q}}};
        for (const auto& [inRange, siRange] : ranges) {
            EXPECT_NEAR(siRange->rMax / kMm, inRange->rMax, 1e-5 * inch.a) << what;
            EXPECT_NEAR(siRange->rMin / kMm, inRange->rMin, 1e-5 * inch.a) << what;
        }
        // The moments' extreme on the stretch inside ro: Mc, at the first sample.
        const double centre = EvaluateAtRadius(si, si.centreRadius).Mt;
        for (const TrueRange* m : {&out.Mr, &out.Mt}) {
            const bool atMax = std::fabs(m->Max - centre) <= 1e-12 * std::fabs(centre);
            const bool atMin = std::fabs(m->Min - centre) <= 1e-12 * std::fabs(centre);
            if (atMax) {
                EXPECT_EQ(m->rMax, si.centreRadius) << what;
            }
            if (atMin) {
                EXPECT_EQ(m->rMin, si.centreRadius) << what;
            }
        }
    }
}

// Plates whose figures were visibly wrong, with their true values: from the closed forms evaluated in
// 60-digit arithmetic, from statics, from the edge condition or from the textbook.
struct Reproducer {
    const char* name;
    testing::TestPlate plate;
    enum Read { Max, Min, At } read;
    double ResultPoint::*quantity;
    float r;  // for At
    double truth, tolerance;
};
void PrintTo(const Reproducer& c, std::ostream* os) { *os << c.name; }
class ReproducerOf : public ::testing::TestWithParam<Reproducer> {};

TEST_P(ReproducerOf, HasItsTrueValue) {
    const Reproducer& c = GetParam();
    PlateState s = testing::Described(c.plate);
    if (s.ro == s.a) s.ro = AsStored(0.9999 * s.a);  // as the input check lowers a typed ro = a
    if (s.PlateType == SOLID)
        SolveSolid(s);
    else
        SolveAnnular(s);
    const RadialResults results = SolveDistributions(s);
    const TrueExtremes& e = results.trueExtremes;
    const auto range = [&]() -> const TrueRange& {
        if (c.quantity == &ResultPoint::y) return e.y;
        if (c.quantity == &ResultPoint::theta) return e.theta;
        if (c.quantity == &ResultPoint::Mr) return e.Mr;
        if (c.quantity == &ResultPoint::Mt) return e.Mt;
        return e.Q;
    };
    double value = 0;
    switch (c.read) {
        case Reproducer::Max: value = range().Max; break;
        case Reproducer::Min: value = range().Min; break;
        case Reproducer::At: value = EvaluateAtRadius(s, c.r).*c.quantity; break;
    }
    EXPECT_NEAR(value, c.truth, c.tolerance);
}

using testing::TestPlate;
constexpr auto kY = &ResultPoint::y;
constexpr auto kTheta = &ResultPoint::theta;
constexpr auto kMr = &ResultPoint::Mr;
constexpr auto kQ = &ResultPoint::Q;
constexpr double kNu = 0.3f;                                         // as stored
constexpr double kExampleD = 30e6 * 0.125 / (12 * (1 - kNu * kNu));  // E t^3 / (12 (1 - nu^2)), t = 0.5
// A parabolic pressure from ro = 76.19998 to the fixed edge at 76.2 (guided inside) showed Mr up to
// 3000 in-lb/in and y up to 0.059 in; one from 9.99999 to a simple edge at 10 a deflection of -0.0003.
constexpr TestPlate kAtTheFixedEdge{.inner = GUIDED,
                                    .outer = FIXED,
                                    .load = PARABOLIC,
                                    .a = 76.2f,
                                    .b = 73.6f,
                                    .t = 0.55f,
                                    .ro = 76.19998f,
                                    .value = 133};
constexpr TestPlate kNextToTheSimpleEdge{
    .inner = SIMPLE, .outer = SIMPLE, .load = PARABOLIC, .a = 10, .b = 5, .t = 0.05f, .ro = 9.99999f, .value = 100};
constexpr TestPlate kTypedAtTheEdge{
    .inner = SIMPLE, .outer = SIMPLE, .load = PARABOLIC, .a = 10, .b = 5, .t = 0.05f, .ro = 10, .value = 100};
// A slope change next to the centre of a fixed solid plate showed y(a) = 0.00085 and theta(a) = 1.7e-4.
constexpr TestPlate kSlopeAtTheCentre{
    .type = SOLID, .outer = FIXED, .load = SLOPE, .a = 10, .t = 0.1f, .ro = 1e-5f, .value = 0.1f};
// A central pressure on ro < t / 2 showed Max Mr 19.7 beside 13.6 at the centre.
constexpr TestPlate kSmallCentralCircle{
    .type = SOLID, .outer = SIMPLE, .load = CENTRAL, .a = 10, .t = 1, .ro = 0.1f, .value = 1000};
// A line load on a ring far inside the first sample radius of a clamped solid plate showed a largest Mr of
// 0.0091 beside 0.0159 at the ring, and a largest Q of -0.0086 beside Q = 0 inside it. Inside the ring the
// moments are the centre moment of a clamped plate under a ring load P = 2 pi c w,
// Mc = P (1 + nu) / (8 pi) (2 ln(a / c) - 1 + c^2 / a^2), and no load lies inside, so Q = 0 there.
constexpr TestPlate kTinyRing{.type = SOLID,
                              .outer = FIXED,
                              .load = LINELOAD,
                              .a = 0.23388f,
                              .t = 5.0133e-05f,
                              .ro = 7.1843e-07f,
                              .value = 2786.8f};
double RingCentreMoment(const TestPlate& p) {
    const double a = p.a, c = p.ro, w = p.value, nu = kNu;
    return w * c * (1 + nu) / 4 * (2 * std::log(a / c) - 1 + c * c / (a * a));
}
INSTANTIATE_TEST_SUITE_P(
    Plates, ReproducerOf,
    ::testing::Values(
        Reproducer{"parabolic_at_the_fixed_edge_Mr", kAtTheFixedEdge, Reproducer::Min, kMr, 0, -2.5805364e-9, 1e-15},
        Reproducer{"parabolic_at_the_fixed_edge_Mr_max", kAtTheFixedEdge, Reproducer::Max, kMr, 0, 3.081489e-15, 1e-20},
        Reproducer{"parabolic_at_the_fixed_edge_y", kAtTheFixedEdge, Reproducer::Min, kY, 0, -2.2525698e-20, 1e-26},
        Reproducer{"parabolic_next_to_the_simple_edge", kNextToTheSimpleEdge, Reproducer::Min, kY, 0, -4.1942978e-12,
                   1e-18},
        Reproducer{"parabolic_typed_at_the_edge", kTypedAtTheEdge, Reproducer::Min, kY, 0, -4.6152539e-8, 1e-14},
        // the edge condition itself; the centre deflection is a difference of terms 2e10 times larger
        Reproducer{"slope_at_the_centre_y_at_a", kSlopeAtTheCentre, Reproducer::At, kY, 10, 0, 1e-15},
        Reproducer{"slope_at_the_centre_theta_at_a", kSlopeAtTheCentre, Reproducer::At, kTheta, 10, 0, 1e-15},
        Reproducer{"slope_at_the_centre_y_at_ro", kSlopeAtTheCentre, Reproducer::At, kY, 1e-5f, -8.6550819e-6, 2e-11},
        // W / (4 pi) ((1 + nu) ln(a / r'o) + 1) with r'o = 0.33297, at the centre and nowhere higher
        Reproducer{"small_central_circle_Mr_max", kSmallCentralCircle, Reproducer::Max, kMr, 0, 13.557453, 1e-5},
        // Just outside the load circle of a free inner edge the whole line load is shear: Q = -w.
        Reproducer{"line_load_shear_outside", TestPlate{.value = 1000}, Reproducer::Min, kQ, 0, -1000, 1e-10},
        // The kink of an applied slope change at ro, between two samples: -0.0119982 sampled
        Reproducer{"slope_kink_between_samples",
                   TestPlate{.inner = SIMPLE, .outer = SIMPLE, .load = SLOPE, .value = 0.01f}, Reproducer::Min, kY, 0,
                   -0.01211877627, 1e-12},
        // Whole-plate uniform pressure q = 10 (ro = 0): y(0) = -q a^4 (5 + nu) / (64 D (1 + nu)) simply
        // supported, -q a^4 / (64 D) fixed
        Reproducer{"whole_plate_simple", TestPlate{.type = SOLID, .load = UNIFORM, .ro = 0}, Reproducer::Min, kY, 0,
                   -10 * 1e4 * (5 + kNu) / (64 * kExampleD * (1 + kNu)), 1e-12},
        Reproducer{"whole_plate_fixed", TestPlate{.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 0},
                   Reproducer::Min, kY, 0, -10 * 1e4 / (64 * kExampleD), 1e-12},
        Reproducer{"tiny_ring_Mr_max", kTinyRing, Reproducer::Max, kMr, 0, RingCentreMoment(kTinyRing),
                   1e-9 * RingCentreMoment(kTinyRing)},
        Reproducer{"tiny_ring_Q_max", kTinyRing, Reproducer::Max, kQ, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The thickness search solves a plate again at other thicknesses from the plate functions of the first: the
// same samples and extremes to the last bit as a solve from scratch, on every annular case and load and on
// solid plates, and a solve that asks for some extremes alone finds those the same.
TEST(Distributions, SolvedFromAnotherThicknessesFunctionsAreTheSame) {
    std::vector<testing::TestPlate> plates;
    for (const test::AnnularCombination& c : test::AllAnnularCombinations())
        plates.push_back(
            {.inner = c.inner, .outer = c.outer, .load = c.load, .ro = 6.5f, .value = test::TypicalLoad(c.load)});
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const LoadCode load : {LINELOAD, UNIFORM, PARABOLIC, SLOPE, CENTRAL})
            plates.push_back({.type = SOLID,
                              .outer = outer,
                              .load = load,
                              .ro = load == CENTRAL ? 0.5f : 3.0f,
                              .value = test::TypicalLoad(load)});
    const auto same = [](const TrueRange& x, const TrueRange& y) {
        return std::bit_cast<std::uint64_t>(x.Max) == std::bit_cast<std::uint64_t>(y.Max) &&
               std::bit_cast<std::uint64_t>(x.Min) == std::bit_cast<std::uint64_t>(y.Min) && x.rMax == y.rMax &&
               x.rMin == y.rMin;
    };
    for (const testing::TestPlate& wanted : plates) {
        testing::TestPlate thinner = wanted;
        thinner.t = 0.3125f;
        const PlateState first = testing::Solved(wanted), other = testing::Solved(thinner);
        const std::string where = std::string(1, CaseLetter(first)) + " " + test::LoadName(first.LoadType);
        const RadialResults alone = SolveDistributions(other);
        const RadialResults reused = SolveDistributions(other, SampleFunctionsOf(first), {});
        for (int i = 0; i < kSampleCount; ++i)
            for (const double ResultPoint::*q :
                 {&ResultPoint::y, &ResultPoint::theta, &ResultPoint::Mr, &ResultPoint::Mt, &ResultPoint::Q})
                ASSERT_EQ(std::bit_cast<std::uint64_t>(alone.samples[i].*q),
                          std::bit_cast<std::uint64_t>(reused.samples[i].*q))
                    << where << " sample " << i;
        const TrueExtremes& e = alone.trueExtremes;
        EXPECT_TRUE(same(e.y, reused.trueExtremes.y) && same(e.theta, reused.trueExtremes.theta) &&
                    same(e.Mr, reused.trueExtremes.Mr) && same(e.Mt, reused.trueExtremes.Mt) &&
                    same(e.Q, reused.trueExtremes.Q))
            << where;
        const RadialResults some =
            SolveDistributions(other, alone.sampleFunctions ? alone.sampleFunctions : SampleFunctionsOf(other),
                               {.y = true, .theta = false, .Mr = true, .Mt = true, .Q = false});
        EXPECT_TRUE(same(e.y, some.trueExtremes.y) && same(e.Mr, some.trueExtremes.Mr) &&
                    same(e.Mt, some.trueExtremes.Mt))
            << where;
    }
}

}  // namespace
}  // namespace orbex
