#include "engine/exact/exact_central.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/exact/exact_eccentric.h"
#include "engine/classical/plate_functions.h"
#include "engine/tests/test_support.h"

namespace orbex {
namespace {

using Member = double ResultPoint::*;
constexpr Member kValues[] = {&ResultPoint::y, &ResultPoint::theta, &ResultPoint::Mr, &ResultPoint::Mt,
                              &ResultPoint::Q};
constexpr const char* kNames[] = {"y", "theta", "Mr", "Mt", "Q"};

struct CircleCase {
    const char* name;
    EdgeCode outer;
    float ro, t;
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

// a = 10, q = 100; from a small circle to one that nearly covers the plate, thin (r'o = ro) and thick.
PlateState Central(const CircleCase& c) {
    return testing::Solved(
        {.type = SOLID, .outer = c.outer, .load = CENTRAL, .a = 10, .t = c.t, .ro = c.ro, .value = 100});
}

// Largest magnitude of each quantity over a fine grid: the yardstick of the tolerances.
ResultPoint Scales(ExactCentralSolution& exact, float a) {
    ResultPoint scale;
    for (int k = 1; k <= 1000; ++k) {
        const ResultPoint p = exact.At(a * k / 1000);
        for (const Member m : kValues) scale.*m = std::max(scale.*m, std::fabs(p.*m));
    }
    return scale;
}

class ExactCentral : public ::testing::TestWithParam<CircleCase> {};

// Textbook values of a solid plate under q on a central circle of radius c = ro, K = q c^2 / (16 D),
// W = q pi c^2: the centre deflection K [a^2 - c^2 (ln(a/c) + 3/4)] fixed and
// K [(3 + nu)/(1 + nu) (a^2 - c^2/2) - c^2 ln(a/c) - c^2/4] simply supported; the centre moment
// W/(4 pi) (1 + nu) (ln(a/c) + c^2/(4 a^2)) fixed and W/(4 pi) ((1 + nu) ln(a/c) + 1 - (1 - nu) c^2/(4 a^2))
// simply supported. The first sample lies at r0 = 1e-5, where the deflection is within M r0^2 / D and the
// moment within q r0^2 of the centre's.
TEST_P(ExactCentral, MeetsTheTextbookCentreValues) {
    const PlateState s = Central(GetParam());
    ExactCentralSolution exact(s);
    const double q = s.q, a = s.a, c = s.ro, nu = s.nu, d = D(s), K = q * c * c / (16 * d), pi = std::acos(-1.0);
    const double W = q * pi * c * c, lnac = std::log(a / c), spread = c * c / (4 * a * a);
    const bool fixed = GetParam().outer == FIXED;
    const double w0 = fixed ? K * (a * a - c * c * (lnac + 0.75))
                            : K * ((3 + nu) / (1 + nu) * (a * a - c * c / 2) - c * c * lnac - c * c / 4);
    const double M0 =
        fixed ? W / (4 * pi) * (1 + nu) * (lnac + spread) : W / (4 * pi) * ((1 + nu) * lnac + 1 - (1 - nu) * spread);
    const double r0 = SampleRadius(s, 1);
    const ResultPoint centre = exact.At(SampleRadius(s, 1));
    EXPECT_NEAR(centre.y, -w0, 1e-10 * w0 + M0 * r0 * r0 / d);
    EXPECT_NEAR(centre.Mr, M0, 1e-10 * M0 + q * r0 * r0);
    EXPECT_NEAR(centre.Mt, M0, 1e-10 * M0 + q * r0 * r0);
}

// The plate equations by difference quotients on both sides of the circle, statics for the shear
// (-q r / 2 on the circle, -q ro^2 / (2 r) beyond it) and the edge condition.
TEST_P(ExactCentral, SatisfiesEquilibriumAndItsEdge) {
    const PlateState s = Central(GetParam());
    ExactCentralSolution exact(s);
    const ResultPoint z = Scales(exact, s.a);
    const double d = D(s), nu = s.nu, q = s.q, ro = s.ro, a = s.a;
    const auto slope = [&exact](Member m, float r) {
        return test::Derivative([&](float at) { return exact.At(at).*m; }, r);
    };
    constexpr double tol = 1e-7;
    for (int k = 1; k <= 40; ++k) {
        const float r = std::round(a * k / 41 / test::kStep) * test::kStep;
        if (std::fabs(r - s.ro) <= 3 * test::kStep || r <= 2 * test::kStep) continue;
        const ResultPoint p = exact.At(r);
        const double rr = r, dtheta = slope(&ResultPoint::theta, r);
        const std::string at = "r = " + std::to_string(r);
        EXPECT_NEAR(p.theta, slope(&ResultPoint::y, r), tol * (z.theta + z.y / a)) << at;
        EXPECT_NEAR(p.Mr, d * (dtheta + nu * p.theta / rr), tol * (z.Mr + d * z.theta / rr)) << at;
        EXPECT_NEAR(p.Mt, d * (p.theta / rr + nu * dtheta), tol * (z.Mt + d * z.theta / rr)) << at;
        const double statics = rr <= ro ? -q * rr / 2 : -q * ro * ro / (2 * rr);
        EXPECT_NEAR(slope(&ResultPoint::Mr, r) + (p.Mr - p.Mt) / rr, statics, tol * (z.Q + z.Mr / rr)) << at;
        EXPECT_NEAR(p.Q, statics, 1e-12 * z.Q) << at;
    }
    // The two solutions it is the difference of are of the whole-plate size, q a^4 / (64 D) in deflection:
    // a hundred of their rounding steps are what the edge may keep.
    const double y1 = std::fabs(q) * a * a * a * a / (64 * d), steps = 100 * std::numeric_limits<double>::epsilon();
    const ResultPoint edge = exact.At(s.a);
    EXPECT_NEAR(edge.y, 0, 1e-12 * z.y + steps * y1);
    if (GetParam().outer == SIMPLE) {
        EXPECT_NEAR(edge.Mr, 0, 1e-12 * z.Mr + steps * y1 * d / (a * a));
    } else {
        EXPECT_NEAR(edge.theta, 0, 1e-12 * z.theta + steps * y1 / a);
    }
}

// The off-centre solution with the circle moved to the centre: along the x axis its field is even in p,
// so the mean of the points at x and -x leaves an error of order p^2 only.
TEST_P(ExactCentral, IsTheCentredOffCentreSolution) {
    const PlateState s = Central(GetParam());
    ExactCentralSolution exact(s);
    const ResultPoint z = Scales(exact, s.a);
    PlateState off = s;
    off.LoadType = ECCENTRIC;
    off.p = 1e-6f;
    const ExactEccentricSolution eccentric(off);
    ASSERT_TRUE(eccentric.Available());
    for (const float r : {0.01f, 0.5f * s.ro, s.ro, 1.01f * s.ro, 0.5f * (s.ro + s.a), 0.999f * s.a}) {
        if (r > s.a) continue;
        const ResultPoint p = exact.At(r);
        const ExactField right = eccentric.At(r, 0), left = eccentric.At(-r, 0);
        const std::string at = "r = " + std::to_string(r);
        EXPECT_NEAR(p.y, (right.Defl + left.Defl) / 2, 1e-9 * z.y) << at;
        EXPECT_NEAR(p.Mr, (right.Mr + left.Mr) / 2, 1e-9 * z.Mr) << at;
        EXPECT_NEAR(p.Mt, (right.Mt + left.Mt) / 2, 1e-9 * z.Mt) << at;
    }
}

// The true extremes against a dense scan that knows nothing of the search: none is exceeded, and each
// is met at the place it names.
TEST_P(ExactCentral, TrueExtremesBoundADenseScan) {
    const PlateState s = Central(GetParam());
    const RadialResults results = SolveDistributions(s);
    ASSERT_TRUE(results.exact);
    const TrueExtremes& e = results.exact->trueExtremes;
    ExactCentralSolution exact(s);
    const ResultPoint z = Scales(exact, s.a);
    const TrueRange* ranges[] = {&e.y, &e.theta, &e.Mr, &e.Mt, &e.Q};
    for (int q = 0; q < 5; ++q) {
        double most = -INFINITY, least = INFINITY;
        const auto scan = [&](float r) {
            const double v = exact.At(r).*kValues[q];
            most = std::max(most, v);
            least = std::min(least, v);
        };
        scan(s.ro);  // where the shear turns
        for (int k = 0; k <= 20000; ++k) scan(std::max(SampleRadius(s, 1), s.a * k / 20000));
        const double tol = 1e-12 * (z.*kValues[q]);
        EXPECT_GE(ranges[q]->Max, most - tol) << kNames[q];
        EXPECT_LE(ranges[q]->Min, least + tol) << kNames[q];
        EXPECT_NEAR(exact.At(static_cast<float>(ranges[q]->rMax)).*kValues[q], ranges[q]->Max, tol) << kNames[q];
        EXPECT_NEAR(exact.At(static_cast<float>(ranges[q]->rMin)).*kValues[q], ranges[q]->Min, tol) << kNames[q];
        // within a step of the scan of what the scan found
        EXPECT_LE(ranges[q]->Max - most, 1e-6 * (z.*kValues[q])) << kNames[q];
        EXPECT_LE(least - ranges[q]->Min, 1e-6 * (z.*kValues[q])) << kNames[q];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Circles, ExactCentral,
    ::testing::Values(CircleCase{"simple_small", SIMPLE, 0.05f, 0.05f}, CircleCase{"simple_thick", SIMPLE, 0.05f, 0.5f},
                      CircleCase{"simple_mid", SIMPLE, 2, 0.5f}, CircleCase{"simple_large", SIMPLE, 9, 0.5f},
                      CircleCase{"simple_to_edge", SIMPLE, 9.999f, 0.5f},
                      CircleCase{"fixed_small", FIXED, 0.05f, 0.05f}, CircleCase{"fixed_mid", FIXED, 2, 0.5f},
                      CircleCase{"fixed_large", FIXED, 5, 0.5f}, CircleCase{"fixed_to_edge", FIXED, 9.999f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A small circle whose r'o is ro: the classical lines are the point load with the circle's first
// corrections, so away from the circle they approach the exact solution as the circle shrinks. The
// slope keeps a term of order (ro / a) (ro / r), the others of order (ro / a)^2 (the deflection times
// ln(a / ro)).
TEST(ExactCentral, ClassicalLinesAreItsSmallCircleLimit) {
    for (const EdgeCode outer : {SIMPLE, FIXED}) {
        double last[5] = {INFINITY, INFINITY, INFINITY, INFINITY, INFINITY};
        for (const float ro : {0.4f, 0.2f, 0.1f, 0.05f}) {
            const PlateState s = Central({"", outer, ro, 0.05f});
            ASSERT_EQ(s.edge.rpo, s.ro);
            ExactCentralSolution exact(s);
            PlateState classical = s;
            const ResultPoint z = Scales(exact, s.a);
            double apart[5] = {};
            for (int k = 0; k <= 1000; ++k) {
                const float r = 3 * ro + (s.a - 3 * ro) * k / 1000;
                const ResultPoint e = exact.At(r), c = EvaluateAtRadius(classical, r);
                for (int q = 0; q < 5; ++q)
                    apart[q] = std::max(apart[q], std::fabs(e.*kValues[q] - c.*kValues[q]) / (z.*kValues[q]));
            }
            const double fraction = ro / s.a;
            for (int q = 0; q < 5; ++q) {
                const std::string what =
                    std::string(kNames[q]) + (outer == SIMPLE ? " simple" : " fixed") + ", ro = " + std::to_string(ro);
                const double bound = q == 1 ? 0.25 * fraction : 2 * fraction * fraction * (1 + std::log(1 / fraction));
                EXPECT_LT(apart[q], bound) << what;
                EXPECT_LE(apart[q], 0.6 * last[q] + 1e-12) << what;  // it shrinks with the circle
                last[q] = apart[q];
            }
        }
    }
}

TEST(ExactCentral, OnlyTheCentralPressureCarriesIt) {
    EXPECT_TRUE(SolveDistributions(testing::Solved({.type = SOLID, .load = CENTRAL, .ro = 1})).exact);
    EXPECT_FALSE(SolveDistributions(testing::Solved({.type = SOLID, .load = UNIFORM, .ro = 1})).exact);
    EXPECT_FALSE(SolveDistributions(testing::Solved({})).exact);
}

}  // namespace
}  // namespace orbex
