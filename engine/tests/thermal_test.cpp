// A temperature difference through the thickness, dT = T(lower face) - T(upper face): the free plate takes
// the curvature alpha dT / t, sagging for dT > 0; Mr and Mt are the stress resultants, so that the face
// stresses stay 6 M / t^2. Every case below has a closed form of its own, derived in its comment.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/classical/distributions.h"
#include "engine/check/independent_check.h"
#include "engine/classical/plate_functions.h"
#include "engine/design/stresses.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

using testing::Solved;
using testing::TestPlate;

constexpr float kAlpha = 6.5e-6f;  // steel, per degree Fahrenheit
constexpr float kDT = 50;
// Their product as the engine forms it, in double (the floats' product would be rounded to a float).
constexpr double kAlphaDT = static_cast<double>(kAlpha) * kDT;

// Clamped all round, the plate cannot curve: w = 0, and the resultants are the whole thermal moment with
// the sign of a hogging moment, M = -D (1 + nu) alpha dT / t. On the lower (warmer) face
// sigma = 6 M / t^2 = -E alpha dT / (2 (1 - nu)): compression, the same in every direction.
TEST(TemperatureDifference, OfAClampedSolidPlateIsAllStressAndNoDeflection) {
    const PlateState s = Solved({.type = SOLID, .outer = FIXED, .load = THERMAL, .value = kDT, .alpha = kAlpha});
    const RadialResults results = SolveDistributions(s);
    const double E = s.E, nu = s.nu, sigma = -E * kAlphaDT / (2 * (1 - nu));
    const double yScale = kAlphaDT * 100 / 0.5;  // the free plate's own deflection, alpha dT a^2 / t
    for (const ResultPoint& p : results.samples) {
        const StressPoint stress = StressesAt(p, s.t);
        EXPECT_NEAR(p.y, 0, 1e-12 * yScale) << p.r;
        EXPECT_NEAR(stress.sr, sigma, 1e-9 * std::fabs(sigma)) << p.r;
        EXPECT_NEAR(stress.st, sigma, 1e-9 * std::fabs(sigma)) << p.r;
        EXPECT_NEAR(p.Q, 0, 1e-12 * std::fabs(sigma) * s.t);
    }
}

// Simply supported, the plate curves freely about its edge: y = -alpha dT (a^2 - r^2) / (2 t), a sag, and
// no stress anywhere.
TEST(TemperatureDifference, OfASimplySupportedSolidPlateIsAFreeCurvature) {
    const PlateState s = Solved({.type = SOLID, .outer = SIMPLE, .load = THERMAL, .value = kDT, .alpha = kAlpha});
    const RadialResults results = SolveDistributions(s);
    const double a = s.a, t = s.t, moment = D(s) * (1 + s.nu) * kAlphaDT / t;
    for (const ResultPoint& p : results.samples) {
        const double y = -kAlphaDT * (a * a - p.r * p.r) / (2 * t);
        EXPECT_NEAR(p.y, y, 1e-12 * kAlphaDT * a * a / t) << p.r;
        EXPECT_NEAR(p.theta, kAlphaDT * p.r / t, 1e-12 * kAlphaDT * a / t) << p.r;
        EXPECT_NEAR(p.Mr, 0, 1e-12 * moment) << p.r;
        EXPECT_NEAR(p.Mt, 0, 1e-12 * moment) << p.r;
    }
}

// An annular plate held at one edge only and free at the other takes the same stress-free sphere, whichever
// edge holds it: the curvature alpha dT / t, zero slope change and zero moments; the deflection is the
// sphere's rise from the supported circle.
TEST(TemperatureDifference, OfAnAnnularPlateHeldAtOneEdgeIsAStressFreeSphere) {
    for (const auto& [inner, outer] : {std::pair{SIMPLE, FREE}, std::pair{FREE, SIMPLE}}) {
        const PlateState s = Solved({.inner = inner, .outer = outer, .load = THERMAL, .value = kDT, .alpha = kAlpha});
        const double kappa = kAlphaDT / s.t, held = inner == SIMPLE ? s.b : s.a;
        const double moment = D(s) * (1 + s.nu) * kappa;
        for (const ResultPoint& p : SolveDistributions(s).samples) {
            EXPECT_NEAR(p.y, kappa * (p.r * p.r - held * held) / 2, 1e-12 * kappa * 100) << p.r;
            EXPECT_NEAR(p.theta, kappa * p.r, 1e-12 * kappa * 10) << p.r;
            EXPECT_NEAR(p.Mr, 0, 1e-11 * moment) << p.r;
            EXPECT_NEAR(p.Mt, 0, 1e-11 * moment) << p.r;
            EXPECT_NEAR(p.Q, 0, 1e-11 * moment) << p.r;
        }
    }
}

// On every edge pair, the closed forms against the numerical solution of the plate equations with the
// thermal moment in them. Many of these fields vanish (a plate held flat has no slope, one free to curve
// no moment), and there both solutions are the round-off of terms that cancel, which the check reports
// near 1e-8 of its floor: the bound is the one combinations are held to.
TEST(TemperatureDifference, AgreesWithTheIndependentSolutionOnEveryEdgePair) {
    for (const auto& [inner, outer] :
         {std::pair{FREE, SIMPLE}, std::pair{GUIDED, SIMPLE}, std::pair{SIMPLE, SIMPLE}, std::pair{FIXED, SIMPLE},
          std::pair{FREE, FIXED}, std::pair{GUIDED, FIXED}, std::pair{SIMPLE, FIXED}, std::pair{FIXED, FIXED},
          std::pair{SIMPLE, GUIDED}, std::pair{FIXED, GUIDED}, std::pair{SIMPLE, FREE}, std::pair{FIXED, FREE}}) {
        const PlateState s = Solved({.inner = inner, .outer = outer, .load = THERMAL, .value = -kDT, .alpha = kAlpha});
        const IndependentCheck check = CheckIndependently(s, SolveDistributions(s));
        ASSERT_TRUE(check.done);
        EXPECT_LT(check.maxDifference, 1e-6) << CaseLetter(s) << ": " << check.quantity << " at " << check.r;
    }
    for (const EdgeCode outer : {SIMPLE, FIXED}) {
        const PlateState s = Solved({.type = SOLID, .outer = outer, .load = THERMAL, .value = kDT, .alpha = kAlpha});
        const IndependentCheck check = CheckIndependently(s, SolveDistributions(s));
        EXPECT_LT(check.maxDifference, 1e-6) << CaseLetter(s) << ": " << check.quantity << " at " << check.r;
    }
}

}  // namespace
}  // namespace orbex
