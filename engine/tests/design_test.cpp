#include "engine/design/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/tests/test_support.h"

namespace orbex {
namespace {

using testing::Solved;
using testing::TestPlate;

constexpr double kPi = 3.14159265358979323846;

std::string Name(const PlateState& s) {
    return std::string(s.PlateType == SOLID ? "solid " : "annular ") + CaseLetter(s) + " " + test::LoadName(s.LoadType);
}

// Every plate the input window offers: each annular case with each of its loads, at a load radius
// inside and one at the hole, and the solid plates with every load of theirs.
std::vector<TestPlate> EveryCaseAndLoad() {
    std::vector<TestPlate> plates;
    for (const test::AnnularCombination& c : test::AllAnnularCombinations())
        for (float ro : {5.0f, 7.5f})
            plates.push_back(
                {.inner = c.inner, .outer = c.outer, .load = c.load, .ro = ro, .value = test::TypicalLoad(c.load)});
    for (EdgeCode outer : {SIMPLE, FIXED}) {
        for (LoadCode load : {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE, CENTRAL})
            plates.push_back({.type = SOLID,
                              .outer = outer,
                              .load = load,
                              .ro = load == CENTRAL ? 0.2f : 4,
                              .value = test::TypicalLoad(load)});
        plates.push_back({.type = SOLID, .outer = outer, .load = UNIFORM, .ro = 0, .value = 10});  // the whole plate
        plates.push_back({.type = SOLID, .outer = outer, .load = ECCENTRIC, .ro = 0.5f, .value = 10, .p = 6});
    }
    return plates;
}

// The load as applied against the reactions of the supports: their sum must carry it exactly, also
// where the load pushes upwards, and where the moment, slope and deformation apply none (the two edges
// then balance each other).
TEST(LoadBalance, HoldsForEveryCaseAndLoad) {
    for (TestPlate wanted : EveryCaseAndLoad())
        for (float sign : {1.0f, -1.0f}) {
            wanted.value = std::fabs(wanted.value) * sign;
            const PlateState s = Solved(wanted);
            const Reactions r = SolveReactions(s);
            ASSERT_TRUE(r.available) << Name(s);
            // A load the inner support takes directly (at ro = b) leaves reactions of round-off size: they are
            // judged against the force the load would give spread over the plate.
            const double spread = 2 * kPi * s.a * test::NaturalShear(s);
            const double scale = std::max({std::fabs(r.applied), std::fabs(r.inner.total), std::fabs(r.outer.total)});
            EXPECT_NEAR(r.balance, 0, 1e-9 * std::max(scale, 1e-3 * spread)) << Name(s) << " applied " << r.applied;
            EXPECT_EQ(r.inner.present, s.PlateType == ANNULAR) << Name(s);
            // A free edge carries nothing, a guided one no shear.
            if (s.PlateType == ANNULAR && GuidedOrFree(s.InnerEdge)) {
                EXPECT_EQ(r.inner.Q, 0) << Name(s);
            }
            if (s.PlateType == ANNULAR && s.InnerEdge == FREE) {
                EXPECT_EQ(r.inner.Mr, 0) << Name(s);
            }
        }
}

// The edge figures of plates worked by hand: statics alone gives the shear at a simply supported
// edge; the fixed edge of a uniformly loaded solid plate carries Mr = -q a^2 / 8.
TEST(Reactions, MatchHandWorkedEdges) {
    const PlateState simple = Solved({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .a = 8, .ro = 0, .value = 5});
    const Reactions rs = SolveReactions(simple);
    EXPECT_NEAR(rs.outer.Q, 5 * 8 / 2.0, 1e-12 * 20);
    EXPECT_NEAR(rs.outer.Mr, 0, 1e-12 * 40);
    EXPECT_NEAR(rs.outer.total, kPi * 64 * 5, 1e-9);
    EXPECT_NEAR(rs.outer.r, 8, 0);

    const PlateState fixed = Solved({.type = SOLID, .outer = FIXED, .load = UNIFORM, .a = 8, .ro = 0, .value = 5});
    EXPECT_NEAR(SolveReactions(fixed).outer.Mr, -5 * 64 / 8.0, 1e-9 * 40);

    // A line load along the hole of a plate held at both edges is carried by the inner support alone.
    const PlateState held =
        Solved({.inner = SIMPLE, .outer = SIMPLE, .load = LINELOAD, .a = 10, .b = 5, .ro = 5, .value = 10});
    const Reactions rh = SolveReactions(held);
    EXPECT_NEAR(rh.inner.total, 2 * kPi * 5 * 10, 1e-9);
    EXPECT_NEAR(rh.outer.total, 0, 1e-9);
}

// The off-centre pressure's reaction varies round the edge; its Kirchhoff reaction Qr + dMrt/(a dphi)
// must keep the plate in moment balance about the axis across the load (a simply supported edge takes
// no moment: the reactions alone balance W p; a fixed one adds its edge moment), and at p = 0 become
// the central circle's W / (2 pi a) all round.
TEST(EccentricReactions, KeepThePlateInMomentBalance) {
    for (EdgeCode edge : {SIMPLE, FIXED})
        for (float p : {3.0f, 8.5f}) {
            const PlateState s =
                Solved({.type = SOLID, .outer = edge, .load = ECCENTRIC, .t = 0.25f, .ro = 1, .value = 50, .p = p});
            const ExactEccentricSolution solution(s);
            const Reactions r = SolveReactions(s);
            ASSERT_TRUE(r.available);
            const double a = s.a, W = kPi * s.ro * s.ro * s.q;
            EXPECT_NEAR(r.applied, W, 1e-12 * W);
            // The moments of the reactions and of the edge moments about the Y axis.
            constexpr int n = 4096;
            double reactions = 0, edgeMoments = 0;
            for (int i = 0; i < n; ++i) {
                const double phi = 2 * kPi * i / n, x = a * std::cos(phi), y = a * std::sin(phi);
                reactions += EccentricEdgeReaction(solution, a, phi) * x * a;
                edgeMoments += solution.At(x, y).Mr * std::cos(phi) * a;
            }
            reactions *= 2 * kPi / n;
            edgeMoments *= 2 * kPi / n;
            const std::string where = std::string(edge == FIXED ? "fixed" : "simple") + " p " + std::to_string(p);
            EXPECT_NEAR(reactions + edgeMoments, W * p, 1e-9 * W * a) << where;
            if (edge == SIMPLE) {
                EXPECT_NEAR(edgeMoments, 0, 1e-9 * W * a) << where;
            }
            // The largest reaction is on the edge nearest the load, and above the mean.
            EXPECT_NEAR(r.outer.X, a, 1e-6 * a) << where;
            EXPECT_GT(r.outer.Q, W / (2 * kPi * a)) << where;
        }
    const PlateState centred =
        Solved({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .t = 0.25f, .ro = 1, .value = 50, .p = 0});
    const double W = kPi * centred.q;
    EXPECT_NEAR(SolveReactions(centred).outer.Q, W / (2 * kPi * 10), 1e-9 * W);
}

// The design inputs: the allowable is the strength over the factor; the deflection limit t/2, a length
// or the diameter over N.
TEST(DesignCheck, UtilisationGovernsAndPasses) {
    PlateState s = Solved({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .a = 10, .t = 0.4f, .ro = 0, .value = 5});
    const double nu = s.nu, t = s.t, centre = 3 * (3 + nu) * 5 * 100 / (8 * t * t);
    const DesignFigures figures = FiguresOf(SolveDistributions(s), SolveRadialStresses(s, SolveDistributions(s)));
    EXPECT_NEAR(figures.stress, centre, 1e-9 * centre);
    // The centre deflection of the textbook: (5 + nu) q a^4 / (64 (1 + nu) D).
    const double d = s.E * t * t * t / (12 * (1 - nu * nu)), deflection = (5 + nu) * 5 * 1e4 / (64 * (1 + nu) * d);
    EXPECT_NEAR(figures.deflection, deflection, 1e-9 * deflection);

    s.design = {.strength = 2 * centre, .safetyFactor = 2};
    DesignCheck check = CheckDesign(s, figures);
    EXPECT_NEAR(check.allowable, centre, 1e-9 * centre);
    EXPECT_NEAR(check.utilisationStress, 1, 1e-12);
    EXPECT_NEAR(check.utilisationDeflection, deflection / (t / 2), 1e-12);
    EXPECT_TRUE(check.pass);  // exactly on the allowable passes

    s.design.deflectionLimit = DeflectionLimit::DiameterRatio;
    s.design.deflectionValue = 20 / (0.8 * deflection);  // the limit is 0.8 of the deflection
    check = CheckDesign(s, figures);
    EXPECT_NEAR(check.deflectionLimit, 0.8 * deflection, 1e-12 * deflection);
    EXPECT_EQ(check.governs, Limit::Deflection);
    EXPECT_FALSE(check.pass);
    s.design.deflectionLimit = DeflectionLimit::Absolute;
    s.design.deflectionValue = 4 * deflection;
    check = CheckDesign(s, figures);
    EXPECT_NEAR(check.utilisationDeflection, 0.25, 1e-12);
    EXPECT_EQ(check.governs, Limit::Stress);
}

struct ProblemCase {
    const char* name;
    DesignInputs inputs;
    const char* problem;
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }
class DesignInputProblems : public ::testing::TestWithParam<ProblemCase> {};
TEST_P(DesignInputProblems, SayWhatIsWrong) { EXPECT_EQ(DesignInputProblem(GetParam().inputs), GetParam().problem); }
INSTANTIATE_TEST_SUITE_P(
    Inputs, DesignInputProblems,
    ::testing::Values(
        ProblemCase{"fine", {.strength = 36000}, ""},
        ProblemCase{"no_strength", {}, "The strength must be a number > 0 (psi)"},
        ProblemCase{"negative_strength", {.strength = -1}, "The strength must be a number > 0 (psi)"},
        ProblemCase{"nan_strength", {.strength = std::nan("")}, "The strength must be a number > 0 (psi)"},
        ProblemCase{"zero_factor", {.strength = 1, .safetyFactor = 0}, "The safety factor must be a number > 0"},
        ProblemCase{
            "infinite_factor", {.strength = 1, .safetyFactor = HUGE_VAL}, "The safety factor must be a number > 0"},
        ProblemCase{"no_length",
                    {.strength = 1, .deflectionLimit = DeflectionLimit::Absolute},
                    "The deflection limit must be a length > 0 (in)"},
        ProblemCase{"negative_ratio",
                    {.strength = 1, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = -500},
                    "The deflection ratio N must be a number > 0 (the limit is the diameter / N)"},
        // An allowable or a limit out of the doubles' normal range would pass or fail for no reason.
        ProblemCase{"allowable_overflows",
                    {.strength = 5, .safetyFactor = 1e-320},
                    "The allowable stress (strength / safety factor) is too small or too large a number to check "
                    "against (psi)"},
        ProblemCase{"allowable_underflows",
                    {.strength = 1e-300, .safetyFactor = 1e300},
                    "The allowable stress (strength / safety factor) is too small or too large a number to check "
                    "against (psi)"},
        ProblemCase{"subnormal_strength",
                    {.strength = 1e-310},
                    "The allowable stress (strength / safety factor) is too small or too large a number to check "
                    "against (psi)"},
        ProblemCase{"subnormal_length",
                    {.strength = 1, .deflectionLimit = DeflectionLimit::Absolute, .deflectionValue = 1e-320},
                    "The deflection limit is too small a number to check against (in)"},
        ProblemCase{"subnormal_ratio",
                    {.strength = 1, .deflectionLimit = DeflectionLimit::DiameterRatio, .deflectionValue = 1e-320},
                    "The deflection ratio N is too small a number to check against"},
        ProblemCase{"negative_density",
                    {.strength = 1, .density = -0.1},
                    "The density must be a number, 0 when unknown (lb/in^3)"}),
    [](const auto& info) { return std::string(info.param.name); });

// One plate of each load type with design inputs that make the stress govern on some and the deflection
// on others; the thin plates of the eccentric pressure have r'o depend on t.
std::vector<TestPlate> OneOfEachLoad() {
    return {
        {.load = LINELOAD},
        {.inner = SIMPLE, .outer = FIXED, .load = UNIFORM, .b = 2, .ro = 4, .value = 50},
        {.inner = GUIDED, .outer = SIMPLE, .load = LINEAR, .b = 3, .ro = 3, .value = 20},
        {.type = SOLID, .outer = FIXED, .load = PARABOLIC, .a = 8, .ro = 2, .value = 30},
        {.inner = FIXED, .outer = SIMPLE, .load = LINEMOMENT, .b = 4, .ro = 7, .value = 100},
        {.type = SOLID, .outer = SIMPLE, .load = SLOPE, .ro = 5, .value = 0.001f},
        {.inner = SIMPLE, .outer = FIXED, .load = DEFORMATION, .b = 2, .ro = 6, .value = 0.01f},
        {.type = SOLID, .outer = SIMPLE, .load = CENTRAL, .t = 0.5f, .ro = 0.1f, .value = 1000},
        {.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .t = 0.5f, .ro = 0.2f, .value = 1000, .p = 4},
    };
}

// The thickness found, put back into the plate, brings the governing limit to utilisation 1: passing,
// and failing a float step thinner (thicker, where the stress grows with t).
TEST(RequiredThickness, PutBackGivesUtilisationOne) {
    for (DeflectionLimit limit : {DeflectionLimit::HalfThickness, DeflectionLimit::Absolute})
        for (const TestPlate& wanted : OneOfEachLoad()) {
            PlateState s = Solved(wanted);
            // A strength that puts the needed thickness near the typed one, and a deflection limit of
            // twice the deflection: the stress governs some plates and the deflection others.
            const DesignFigures figures = SolveDesignFigures(s);
            s.design = {.strength = figures.stress * 1.7,
                        .deflectionLimit = limit,
                        .deflectionValue = 0.4 * figures.deflection};
            const std::string where = Name(s) + (limit == DeflectionLimit::Absolute ? " absolute" : " t/2");
            const ThicknessNeeded needed = RequiredThickness(s);
            ASSERT_TRUE(needed.available) << where;
            const bool geometric = s.LoadType == SLOPE || s.LoadType == DEFORMATION;
            EXPECT_EQ(needed.largestThatPasses, geometric) << where;
            if (geometric && limit == DeflectionLimit::Absolute) {
                // The deflection does not follow the thickness: a limit below it is met by none.
                EXPECT_FALSE(needed.tRequired) << where;
                ASSERT_FALSE(needed.notes.empty()) << where;
                EXPECT_NE(needed.notes.front().find("no thickness meets the deflection limit"), std::string::npos)
                    << where;
                continue;
            }
            ASSERT_TRUE(needed.tRequired) << where;
            const float t = static_cast<float>(*needed.tRequired);
            EXPECT_EQ(static_cast<double>(t), *needed.tRequired) << where;  // a float the plate stores exactly
            const auto utilisation = [&](float thickness) {
                PlateState again = s;
                again.t = thickness;
                const DesignCheck check = CheckDesign(again, SolveDesignFigures(again));
                return needed.governs == Limit::Stress ? check.utilisationStress : check.utilisationDeflection;
            };
            EXPECT_LE(utilisation(t), 1) << where;
            EXPECT_NEAR(utilisation(t), 1, 1e-6) << where;
            EXPECT_GT(utilisation(std::nextafter(t, geometric ? 1e30f : 0.0f)), 1) << where;
            // Each limit's own thickness brings its own utilisation to 1.
            if (needed.tStress && needed.tDeflection) {
                EXPECT_EQ(*needed.tRequired, needed.governs == Limit::Stress ? *needed.tStress : *needed.tDeflection)
                    << where;
                if (!geometric) {
                    EXPECT_EQ(*needed.tRequired, std::max(*needed.tStress, *needed.tDeflection)) << where;
                }
            }
        }
}

// With the moments independent of t (all force loads but the circle loads, whose r'o depends on t),
// sigma grows as 1/t^2: a quarter of the allowable needs twice the thickness. Under an applied slope the
// moments grow with D ~ t^3, so sigma ~ t: twice the allowable allows twice the thickness.
TEST(RequiredThickness, ScalesAsTheMomentsDo) {
    for (const TestPlate& wanted : OneOfEachLoad()) {
        if (wanted.load == CENTRAL || wanted.load == ECCENTRIC) continue;
        PlateState s = Solved(wanted);
        const std::string where = Name(s);
        const bool geometric = s.LoadType == SLOPE || s.LoadType == DEFORMATION;
        // A deflection limit no thickness in question comes near.
        s.design = {.strength = SolveDesignFigures(s).stress,
                    .deflectionLimit = DeflectionLimit::Absolute,
                    .deflectionValue = 1e6};
        const ThicknessNeeded base = RequiredThickness(s);
        s.design.strength *= geometric ? 2 : 0.25;
        const ThicknessNeeded scaled = RequiredThickness(s);
        ASSERT_TRUE(base.tStress && scaled.tStress) << where;
        EXPECT_NEAR(*scaled.tStress / *base.tStress, 2, 4e-7) << where;
        EXPECT_EQ(scaled.governs, Limit::Stress) << where;
    }
    // And the textbook plate inverted: t = sqrt(3 (3 + nu) q a^2 / (8 sigma)).
    PlateState s = Solved({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .a = 10, .ro = 0, .value = 5});
    s.design = {.strength = 20000, .deflectionLimit = DeflectionLimit::Absolute, .deflectionValue = 1e6};
    const double nu = s.nu, t = std::sqrt(3 * (3 + nu) * 5 * 100 / (8 * 20000.0));
    EXPECT_NEAR(*RequiredThickness(s).tStress, t, 2e-7 * t);
}

// The thickness needed is reported with the theory's own limits: beyond a/4 the plate is too thick for
// thin-plate theory; a deflection limit above t/2 lets the plate deflect beyond small-deflection theory;
// with t/2 under an applied slope a smallest thickness meets the deflection and a largest the stress.
TEST(RequiredThickness, SaysWhereTheTheoryNoLongerHolds) {
    PlateState thick = Solved({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .a = 10, .ro = 0, .value = 50});
    thick.design = {.strength = 100};  // t^2 = 3 (3.3) 50 100 / 800: t = 7.9 in > a/4
    const ThicknessNeeded tooThick = RequiredThickness(thick);
    ASSERT_TRUE(tooThick.tRequired);
    ASSERT_EQ(tooThick.notes.size(), 1u);
    EXPECT_EQ(tooThick.notes[0].rfind("t = 7.", 0), 0u) << tooThick.notes[0];
    EXPECT_NE(tooThick.notes[0].find("more than a/4 = 2.500 in"), std::string::npos) << tooThick.notes[0];

    PlateState loose = Solved({.load = LINELOAD});
    loose.design = {.strength = 1e9, .deflectionLimit = DeflectionLimit::Absolute, .deflectionValue = 1};
    const ThicknessNeeded large = RequiredThickness(loose);
    ASSERT_TRUE(large.tRequired);
    EXPECT_EQ(large.governs, Limit::Deflection);
    ASSERT_EQ(large.notes.size(), 1u);
    EXPECT_NE(large.notes[0].find("is more than t/2"), std::string::npos) << large.notes[0];

    PlateState slope = Solved({.type = SOLID, .outer = SIMPLE, .load = SLOPE, .ro = 5, .value = 0.001f});
    const DesignFigures here = SolveDesignFigures(slope);
    slope.design = {.strength = here.stress};  // t/2
    const ThicknessNeeded both = RequiredThickness(slope);
    ASSERT_TRUE(both.tStress && both.tDeflection) << both.notes.size();
    EXPECT_NEAR(*both.tStress, slope.t, 1e-6 * slope.t);
    EXPECT_NEAR(*both.tDeflection, 2 * here.deflection, 1e-6 * here.deflection);  // |y| does not follow t
    if (*both.tDeflection <= *both.tStress) {
        EXPECT_EQ(both.tRequired, both.tStress);
    } else {
        EXPECT_FALSE(both.tRequired);
    }
    slope.design.strength = here.stress * 2 * here.deflection / slope.t / 2;  // allows only half the t/2 thickness
    const ThicknessNeeded neither = RequiredThickness(slope);
    EXPECT_FALSE(neither.tRequired);
    ASSERT_FALSE(neither.notes.empty());
    EXPECT_EQ(neither.notes.back().rfind("no thickness passes both limits", 0), 0u) << neither.notes.back();
}

TEST(PlateWeight, IsTheVolumeTimesTheDensity) {
    PlateState s = Solved({.a = 10, .b = 5, .t = 0.5f});
    s.design.density = 0.284;
    EXPECT_NEAR(PlateWeight(s), 0.284 * kPi * 75 * 0.5, 1e-12);
    s.design.density = 0;
    EXPECT_EQ(PlateWeight(s), 0);
}

}  // namespace
}  // namespace orbex
