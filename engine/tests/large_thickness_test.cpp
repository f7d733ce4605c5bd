#include "engine/large/large_thickness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/design/design.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

using Kind = LargeLoad::Kind;

LargeDeflectionInput Plate(double b, EdgeCode outer, std::vector<LargeLoad> loads, double t = 0.1,
                           OuterInPlane inPlane = OuterInPlane::Immovable) {
    LargeDeflectionInput in;
    in.a = 10;
    in.b = b;
    in.t = t;
    in.E = 30e6;
    in.nu = 0.3;
    in.inner = FREE;
    in.outer = outer;
    in.outerInPlane = inPlane;
    in.loads = std::move(loads);
    return in;
}

// max(largest von Mises / allowable, largest |y| / limit) of the plate at thickness t, solved here.
double Utilisation(LargeDeflectionInput in, float t, double allowable, const DesignInputs& limits) {
    in.t = t;
    const LargeDeflectionResult r = SolveLargeDeflection(in);
    EXPECT_TRUE(r.converged) << r.failure;
    PlateState s;
    s.a = static_cast<float>(in.a);
    s.t = t;
    s.design = limits;
    return std::max(allowable > 0 ? r.vonMises.value / allowable : 0, std::fabs(r.yPeak) / DeflectionLimitOf(s));
}

DesignInputs Limits(DeflectionLimit limit, double value = 0) {
    DesignInputs d;
    d.deflectionLimit = limit;
    d.deflectionValue = value;
    return d;
}

// The thickness found is a float that passes with the float below it failing, found within the budget of
// solutions, from a start on either side; the limit said to govern is the one that does.
TEST(LargeThickness, FindsTheSmallestFloatThatPasses) {
    struct Case {
        const char* name;
        LargeDeflectionInput in;
        double allowable;
        DesignInputs limits;
        Limit governs;
    };
    const LargeDeflectionInput fixed = Plate(0, FIXED, {{Kind::Pressure, 0, 10}});
    const std::vector<Case> cases{
        {"stress", fixed, 20000, Limits(DeflectionLimit::HalfThickness), Limit::Stress},
        {"stress from thin", Plate(0, FIXED, {{Kind::Pressure, 0, 10}}, 0.01), 20000,
         Limits(DeflectionLimit::HalfThickness), Limit::Stress},
        {"stress from thick", Plate(0, FIXED, {{Kind::Pressure, 0, 10}}, 2), 20000,
         Limits(DeflectionLimit::HalfThickness), Limit::Stress},
        {"half thickness", fixed, 0, Limits(DeflectionLimit::HalfThickness), Limit::Deflection},
        {"diameter ratio", fixed, 0, Limits(DeflectionLimit::DiameterRatio, 500), Limit::Deflection},
        {"absolute, movable", Plate(0, SIMPLE, {{Kind::Pressure, 0, 10}}, 0.1, OuterInPlane::Movable), 30000,
         Limits(DeflectionLimit::Absolute, 0.05), Limit::Deflection},
        {"membrane range", fixed, 1e9, Limits(DeflectionLimit::Absolute, 0.3), Limit::Deflection},
        {"three segments", Plate(3, SIMPLE, {{Kind::Pressure, 5, 10}, {Kind::LineLoad, 7, 20}}), 20000,
         Limits(DeflectionLimit::HalfThickness), Limit::Stress},
    };
    for (const Case& c : cases) {
        const LargeThicknessNeeded r = RequiredLargeThickness(c.in, c.allowable, c.limits);
        ASSERT_TRUE(r.available) << c.name;
        ASSERT_TRUE(r.tRequired) << c.name << (r.notes.empty() ? "" : ": " + r.notes[0]);
        EXPECT_LE(r.solves, kLargeThicknessSolves) << c.name;
        const float t = static_cast<float>(*r.tRequired);
        EXPECT_EQ(static_cast<double>(t), *r.tRequired) << c.name;
        EXPECT_LE(Utilisation(c.in, t, c.allowable, c.limits), 1) << c.name;
        EXPECT_GT(Utilisation(c.in, std::nextafter(t, 0.0f), c.allowable, c.limits), 1) << c.name;
        EXPECT_EQ(r.governs, c.governs) << c.name;
        EXPECT_NEAR(std::max(r.utilisationStress, r.utilisationDeflection), 1, 1e-6) << c.name;
    }
}

// Where the plate barely deflects at the thickness it needs (y ~ 5e-6 t), the linear engine's own search
// must find the same thickness: the membrane's share of the face stress is of the order of y/t, and it
// adds to the edge's tension, so never a thinner plate.
TEST(LargeThickness, MatchesTheLinearSearchWhereThePlateBarelyDeflects) {
    PlateState s =
        testing::Solved({.type = SOLID, .outer = FIXED, .load = UNIFORM, .t = 0.1f, .ro = 0, .value = 0.01f});
    s.design.strength = 2;
    const ThicknessNeeded linear = RequiredThickness(s);
    ASSERT_TRUE(linear.tRequired);
    const LargeThicknessNeeded large = RequiredLargeThickness(Plate(0, FIXED, {{Kind::Pressure, 0, s.q}}), 2, s.design);
    ASSERT_TRUE(large.tRequired);
    EXPECT_NEAR(*large.tRequired, *linear.tRequired, 1e-5 * *linear.tRequired);
    EXPECT_GE(*large.tRequired, *linear.tRequired);
    EXPECT_EQ(large.governs, Limit::Stress);
}

// No thickness within thin-plate theory passes, or every one passes: nothing, and the notes say why.
TEST(LargeThickness, SaysWhyNoneIsFound) {
    const LargeDeflectionInput plate = Plate(0, FIXED, {{Kind::Pressure, 0, 10}});
    const LargeThicknessNeeded strict = RequiredLargeThickness(plate, 1, Limits(DeflectionLimit::HalfThickness));
    EXPECT_TRUE(strict.available);
    EXPECT_FALSE(strict.tRequired);
    ASSERT_FALSE(strict.notes.empty());
    EXPECT_NE(strict.notes[0].find("thin-plate theory"), std::string::npos) << strict.notes[0];

    // So light a load that even the thinnest plate searched, 1e-4 of the span, deflects within the limit.
    const LargeThicknessNeeded loose =
        RequiredLargeThickness(Plate(0, FIXED, {{Kind::Pressure, 0, 1e-6}}), 0, Limits(DeflectionLimit::Absolute, 1));
    EXPECT_FALSE(loose.tRequired);
    EXPECT_LE(loose.solves, kLargeThicknessSolves);
    ASSERT_FALSE(loose.notes.empty());
    EXPECT_NE(loose.notes[0].find("every thickness"), std::string::npos) << loose.notes[0];

    // Thinner plates the solution cannot follow are no proof that they pass: nothing either.
    const LargeThicknessNeeded unsolved = RequiredLargeThickness(plate, 0, Limits(DeflectionLimit::Absolute, 1e6));
    EXPECT_FALSE(unsolved.tRequired);
    EXPECT_LE(unsolved.solves, kLargeThicknessSolves);
    ASSERT_FALSE(unsolved.notes.empty());
    EXPECT_NE(unsolved.notes[0].find("deflects too far"), std::string::npos) << unsolved.notes[0];

    LargeDeflectionInput guided = plate;
    guided.outer = GUIDED;
    const LargeThicknessNeeded refused = RequiredLargeThickness(guided, 20000, Limits(DeflectionLimit::HalfThickness));
    EXPECT_FALSE(refused.available);
    ASSERT_FALSE(refused.notes.empty());
    EXPECT_NE(refused.notes[0].find("guided"), std::string::npos) << refused.notes[0];
}

}  // namespace
}  // namespace orbex
