#include "engine/classical/solid_solver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tests/test_support.h"

namespace orbex {
namespace {

// yc and Mc stay text because the number of digits written sets the tolerance: "19.7667" has four
// decimals, so it allows 0.00005 plus float rounding.
struct Worked {
    const char* name;
    EdgeCode outer;
    LoadCode load;
    float value;
    const char* yc;
    const char* Mc;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Worked.
void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

class SolidWorkedCase : public ::testing::TestWithParam<Worked> {};

// a = 10, ro = 7.5, t = 0.5, E = 30e6, nu = 0.3; the centre values are stored as yb and Mrb
TEST_P(SolidWorkedCase, ReproducesTheCentreValues) {
    const Worked& w = GetParam();
    PlateState s = test::ExamplePlate(SOLID);
    s.OuterEdge = w.outer;
    test::SetLoad(s, w.load, w.value);
    s.edge.thetab = s.edge.Qb = 7.0f;
    SolveSolid(s);
    EXPECT_DIGITS(s.edge.yb, w.yc);
    EXPECT_DIGITS(s.edge.Mrb, w.Mc);
    // Not part of a solid plate's solution, and nothing of the plate solved before survives.
    EXPECT_EQ(s.edge.thetab, 0);
    EXPECT_EQ(s.edge.Qb, 0);
}
INSTANTIATE_TEST_SUITE_P(Examples, SolidWorkedCase,
                         ::testing::Values(Worked{"a_line_load", SIMPLE, LINELOAD, 10, "-0.00214833", "19.7667"},
                                           Worked{"e_line_load", FIXED, LINELOAD, 10, "-0.000310831", "3.36044"},
                                           Worked{"a_uniform", SIMPLE, UNIFORM, 10, "-0.00296778", "26.8759"},
                                           Worked{"e_uniform", FIXED, UNIFORM, 10, "-0.000288089", "2.95011"},
                                           Worked{"a_line_moment", SIMPLE, LINEMOMENT, 10, "0.000865612", "-8.46875"},
                                           Worked{"e_line_moment", FIXED, LINEMOMENT, 10, "0.000235612", "-2.84375"},
                                           Worked{"a_slope", SIMPLE, SLOPE, 0.001f, "-0.00140245", "-9.11458"},
                                           Worked{"e_slope", FIXED, SLOPE, 0.001f, "0.00234755", "-42.5967"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RadiusCase {
    const char* name;
    float ro, t;
    const char* rpo;
};
void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

class EquivalentRadiusOf : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(EquivalentRadiusOf, SpreadsOnlyCirclesSmallerThanHalfTheThickness) {
    EXPECT_DIGITS(EquivalentRadius(GetParam().ro, GetParam().t), GetParam().rpo);
}
// With t = 0.5 the limit is 0.25: 0.2 grows to 0.222857, while 0.25 itself and 1.5 come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Boundary, EquivalentRadiusOf,
                         ::testing::Values(RadiusCase{"below_half_thickness", 0.2f, 0.5f, "0.222857"},
                                           RadiusCase{"at_half_thickness", 0.25f, 0.5f, "0.25"},
                                           RadiusCase{"above_half_thickness", 1.5f, 0.5f, "1.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The small-circle pressures need only the equivalent radius; the centre values of an earlier
// calculation stay.
// Their lines have closed forms of their own: the solve finds only r'o, and no edge value of the plate
// solved before survives (a report of the plate would print it).
TEST(SolveSolid, SmallCirclePressuresSetOnlyTheEquivalentRadius) {
    for (const LoadCode load : {CENTRAL, ECCENTRIC}) {
        PlateState s = test::ExamplePlate(SOLID);
        s.ro = 0.2f;
        test::SetLoad(s, load, 10);
        s.edge = EdgeValues{-1, 0.00084338, 2, 3, 4};
        SolveSolid(s);
        EXPECT_EQ(s.edge, (EdgeValues{0, 0, 0, 0, EquivalentRadius(0.2f, 0.5f)})) << test::LoadName(load);
    }
}

}  // namespace
}  // namespace orbex
