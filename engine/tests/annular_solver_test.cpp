/*
 * Tests the annular solver against worked examples and against the edge conditions themselves, and
 * the load terms at the outer edge against written-out formulas. The tests start from
 * ExamplePlate, change its geometry, edges or load, and read either s.edge after SolveAnnular or
 * the result of LoadTermsAt. The worked examples pin down single numbers, while the transfer test
 * covers the combinations of edges and loads by carrying the solved values across the plate.
 */
#include "engine/classical/annular_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/classical/plate_functions.h"
#include "engine/tests/test_support.h"

namespace orbex {
namespace {

using test::ExamplePlate;

// The expected values are text so that the digits an example shows stay with them, including a
// final zero as in 6.80090.
struct Worked {
    const char* name;
    EdgeCode inner, outer;
    LoadCode load;
    float value;
    // shown digits of yb, thetab, Mrb, Qb; nullptr where the example gives none
    const char* yb;
    const char* thetab;
    const char* Mrb;
    const char* Qb;
};
// GoogleTest finds this by its name and signature and prints the case name in its messages in
// place of the raw bytes of the struct.
void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

class AnnularWorkedCase : public ::testing::TestWithParam<Worked> {};

// a = 10, b = 5, ro = 7.5, t = 0.5, E = 30e6, nu = 0.3
TEST_P(AnnularWorkedCase, ReproducesTheInnerEdgeValues) {
    const Worked& w = GetParam();
    PlateState s = ExamplePlate();
    s.InnerEdge = w.inner;
    s.OuterEdge = w.outer;
    test::SetLoad(s, w.load, w.value);
    SolveAnnular(s);
    // A null pointer skips the comparison, whereas the text "0" is compared like any other value.
    if (w.yb) {
        EXPECT_DIGITS(s.edge.yb, w.yb);
    }
    if (w.thetab) {
        EXPECT_DIGITS(s.edge.thetab, w.thetab);
    }
    if (w.Mrb) {
        EXPECT_DIGITS(s.edge.Mrb, w.Mrb);
    }
    if (w.Qb) {
        EXPECT_DIGITS(s.edge.Qb, w.Qb);
    }
}
// The k_line_load row can be checked by hand: with the outer edge free, the inner edge carries the
// whole load, so Qb = 10 * 7.5 / 5 = 15. The case names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, AnnularWorkedCase,
    ::testing::Values(
        Worked{"a_line_load", FREE, SIMPLE, LINELOAD, 10, "-0.00404823", "0.000843379", "0", "0"},
        Worked{"c_line_load", SIMPLE, SIMPLE, LINELOAD, 10, "0", "-4.90383e-05", "0", "7.19016"},
        Worked{"k_line_load", SIMPLE, FREE, LINELOAD, 10, nullptr, "-0.00101837", nullptr, "15"},
        Worked{"h_uniform", FIXED, FIXED, UNIFORM, 10, nullptr, nullptr, "-8.37307", "6.80090"},
        Worked{"d_linear", FIXED, SIMPLE, LINEAR, 10, nullptr, nullptr, "-6.82743", "4.93512"},
        Worked{"f_parabolic", GUIDED, FIXED, PARABOLIC, 10, "-1.57398e-05", nullptr, "0.635431", nullptr},
        Worked{"b_line_moment", GUIDED, SIMPLE, LINEMOMENT, 10, "0.000254362", nullptr, "-11.4831", nullptr},
        Worked{"g_slope", SIMPLE, FIXED, SLOPE, 0.001f, nullptr, "-0.000225601", nullptr, "-31.2129"},
        Worked{"h_deformation", FIXED, FIXED, DEFORMATION, 0.01f, nullptr, nullptr, "-1065.28", "502.258"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressure loads written out at the outer edge: the resultant shear there.
TEST(LoadTerms, OuterEdgeShearIsTheLoadOverTheCircumference) {
    PlateState s = ExamplePlate();
    const double a = s.a, ro = s.ro;
    // Each formula is the load outside ro divided by 2 pi a, negative in the plate's signs. For a
    // = 10 and ro = 7.5 the rows give -7.5, -21.875, about -11.458 and -7.8125.
    struct {
        LoadCode load;
        double Q;
    } const rows[] = {
        {LINELOAD, -10 * ro / a},
        {UNIFORM, -10 * (a * a - ro * ro) / (2 * a)},
        {LINEAR, -10 * (2 * a * a - a * ro - ro * ro) / (6 * a)},
        {PARABOLIC, -10 * (3 * a * a - 2 * a * ro - ro * ro) / (12 * a)},
    };
    for (const auto& row : rows) {
        test::SetLoad(s, row.load, 10);
        // The tolerance is relative to the expected shear, so rows of different size are held to
        // the same precision.
        EXPECT_NEAR(LoadTermsAt(s, s.a).Q, row.Q, 1e-12 * std::fabs(row.Q)) << test::LoadName(row.load);
    }
    // These two loads have no terms in the transfer relations, so the zeros are compared exactly,
    // without a tolerance.
    for (const LoadCode load : {CENTRAL, ECCENTRIC}) {
        test::SetLoad(s, load, 10);
        const LoadTerms lt = LoadTermsAt(s, s.a);
        EXPECT_EQ(lt.y, 0);
        EXPECT_EQ(lt.theta, 0);
        EXPECT_EQ(lt.M, 0);
        EXPECT_EQ(lt.Q, 0);
    }
}

// The parameter is an inner edge, an outer edge and a load; the geometries are looped over inside
// the test, so one test name covers three plates.
class TransferRelations : public ::testing::TestWithParam<test::AnnularCombination> {};

// The solved inner-edge values, carried to r = a, meet the outer condition; the inner condition's
// two values are exactly 0. Checked on plates with the load inside, and at the inner edge.
TEST_P(TransferRelations, MeetBothEdgeConditions) {
    const auto [inner, outer, load] = GetParam();
    struct Geometry {
        float a, b, ro, t, nu;
    };
    // The third plate has ro = b = 2, the limit where the load starts at the inner edge. The
    // others have it inside, with b / a of 1/2 and 1/6.
    for (const Geometry g :
         {Geometry{10, 5, 7.5f, 0.5f, 0.3f}, Geometry{12, 2, 3, 0.3f, 0.25f}, Geometry{8, 2, 2, 0.2f, 0.35f}}) {
        PlateState s = ExamplePlate();
        s.a = g.a;
        s.b = g.b;
        s.ro = g.ro;
        s.t = g.t;
        s.nu = g.nu;
        s.InnerEdge = inner;
        s.OuterEdge = outer;
        test::SetLoad(s, load, test::TypicalLoad(load));
        s.edge.yb = s.edge.thetab = s.edge.Mrb = s.edge.Qb = 12345.0f;  // an earlier calculation must not survive
        SolveAnnular(s);
        // A value that isn't finite would spread into the residuals below, so the test stops here
        // instead of reporting each of them.
        ASSERT_TRUE(std::isfinite(s.edge.yb) && std::isfinite(s.edge.thetab) && std::isfinite(s.edge.Mrb) &&
                    std::isfinite(s.edge.Qb));

        const double a = s.a, b = s.b, d = D(s), yb = s.edge.yb, tb = s.edge.thetab, Mb = s.edge.Mrb, Qb = s.edge.Qb;
        // The load's own part at r = a. It closes each of the four relations below, which add it
        // to the contributions of yb, thetab, Mrb and Qb.
        const LoadTerms lt = LoadTermsAt(s, s.a);
        // each relation as its terms, so the residual is judged against their size
        const double yTerms[] = {yb, tb * a * C1(s), Mb * a * a * C2(s) / d, Qb * a * a * a * C3(s) / d, lt.y};
        const double thetaTerms[] = {tb * C4(s), Mb * a * C5(s) / d, Qb * a * a * C6(s) / d, lt.theta};
        const double MTerms[] = {tb * d * C7(s) / a, Mb * C8(s), Qb * a * C9(s), lt.M};
        const double QTerms[] = {Qb * b / a, lt.Q};
        // The result runs from 0, where the terms cancel, to 1 in magnitude, where they share one
        // sign: 3, -2 and -1 give 0, but 3 and -2 give 1 / 5. Terms that are all 0 count as met,
        // which avoids 0 / 0.
        const auto residual = [](const auto& terms) {
            double sum = 0, size = 0;
            for (const double t : terms) sum += t, size += std::fabs(t);
            return size == 0 ? 0.0 : sum / size;
        };
        const double ya = residual(yTerms), thetaa = residual(thetaTerms), Ma = residual(MTerms), Qa = residual(QTerms);
        const double tol = 1e-6;
        const std::string where = "a = " + std::to_string(g.a) + ", b = " + std::to_string(g.b);
        // An outer edge prescribes two of the four quantities. The other two are its response to
        // the load and may take any value, so they aren't checked.
        switch (outer) {
            case SIMPLE:
                EXPECT_NEAR(ya, 0, tol) << where;
                EXPECT_NEAR(Ma, 0, tol) << where;
                break;
            case FIXED:
                EXPECT_NEAR(ya, 0, tol) << where;
                EXPECT_NEAR(thetaa, 0, tol) << where;
                break;
            // A guided edge can move but not turn, so its slope and shear vanish while its
            // deflection and moment are left open.
            case GUIDED:
                EXPECT_NEAR(thetaa, 0, tol) << where;
                EXPECT_NEAR(Qa, 0, tol) << where;
                break;
            case FREE:
                EXPECT_NEAR(Ma, 0, tol) << where;
                EXPECT_NEAR(Qa, 0, tol) << where;
                break;
        }
        // The inner condition's values are prescribed rather than solved for, hence EXPECT_EQ. A
        // field that SolveAnnular didn't write would still hold 12345 and fail here.
        switch (inner) {
            case SIMPLE:
                EXPECT_EQ(s.edge.yb, 0) << where;
                EXPECT_EQ(s.edge.Mrb, 0) << where;
                break;
            case FIXED:
                EXPECT_EQ(s.edge.yb, 0) << where;
                EXPECT_EQ(s.edge.thetab, 0) << where;
                break;
            case GUIDED:
                EXPECT_EQ(s.edge.thetab, 0) << where;
                EXPECT_EQ(s.edge.Qb, 0) << where;
                break;
            case FREE:
                EXPECT_EQ(s.edge.Mrb, 0) << where;
                EXPECT_EQ(s.edge.Qb, 0) << where;
                break;
        }
    }
}
// CombinationName turns the parameter into the test name, so a failure shows which edges and load
// it belongs to.
INSTANTIATE_TEST_SUITE_P(EveryCaseAndLoad, TransferRelations, ::testing::ValuesIn(test::AllAnnularCombinations()),
                         [](const auto& info) { return test::CombinationName(info.param); });

}  // namespace
}  // namespace orbex
