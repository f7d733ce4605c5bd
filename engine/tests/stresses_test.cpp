#include "engine/design/stresses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/tests/test_support.h"

namespace orbex {
namespace {

using testing::Solved;
using testing::TestPlate;

// Hand-worked stresses of three textbook plates, in terms of q a^2 / t^2 (or w b / t^2), with nu
// as the plate stores it:
// - solid, simply supported, uniform pressure: sigma_r = sigma_t = 3 (3 + nu) q a^2 / (8 t^2) at the
//   centre, both faces' largest; the shear q r / 2 is largest at the edge, tau = 0.75 q a / t;
// - solid, fixed, uniform pressure: Mr(a) = -q a^2 / 8, so sigma_r = -3 q a^2 / (4 t^2) on the lower
//   face (the upper face in tension), von Mises there |sigma_r| sqrt(1 - nu + nu^2) (sigma_t = nu sigma_r);
//   Mt is largest at the centre, (1 + nu) q a^2 / 16;
// - annular, free inside, simply supported outside, line load w along the hole (ro = b): integrating
//   D d/dr((1/r) d(r theta)/dr) = Q = -w b / r with Mr(a) = Mr(b) = 0 gives, with K = w b and
//   B = K (1 + nu)/2 ln(a/b) a^2 b^2 / (a^2 - b^2), Mr(r) = K (1 + nu)/2 ln(b/r) + B (1/b^2 - 1/r^2),
//   largest at r^2 = 4 B / (K (1 + nu)), and Mt(b) = K [(1 - nu)/2 + (1 + nu) a^2 / (a^2 - b^2) ln(a/b)],
//   the largest moment and, with Mr(b) = 0, the largest von Mises stress.
struct TextbookCase {
    const char* name;
    TestPlate plate;
    double sr, srAt, st, stAt, svm, svmAt, tau, tauAt;  // psi, in
    Face srFace;
};
void PrintTo(const TextbookCase& c, std::ostream* os) { *os << c.name; }

TextbookCase SimpleUniform() {
    const TestPlate plate{.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .a = 10, .t = 0.4f, .ro = 0, .value = 5};
    const double nu = plate.nu, a = plate.a, t = plate.t, q = plate.value;
    const double centre = 3 * (3 + nu) * q * a * a / (8 * t * t);
    return {"solid_simple_uniform", plate, centre, 0, centre, 0, centre, 0, -0.75 * q * a / t, a, Face::Lower};
}
TextbookCase FixedUniform() {
    const TestPlate plate{.type = SOLID, .outer = FIXED, .load = UNIFORM, .a = 8, .t = 0.25f, .ro = 0, .value = 20};
    const double nu = plate.nu, a = plate.a, t = plate.t, q = plate.value;
    const double edge = -3 * q * a * a / (4 * t * t);
    return {"solid_fixed_uniform",
            plate,
            edge,
            a,
            3 * (1 + nu) * q * a * a / (8 * t * t),
            0,
            std::fabs(edge) * std::sqrt(1 - nu + nu * nu),
            a,
            -0.75 * q * a / t,
            a,
            Face::Upper};
}
TextbookCase AnnularLineLoad() {
    const TestPlate plate{
        .inner = FREE, .outer = SIMPLE, .load = LINELOAD, .a = 10, .b = 5, .t = 0.5f, .ro = 5, .value = 10};
    const double nu = plate.nu, a = plate.a, b = plate.b, t = plate.t, w = plate.value;
    const double K = w * b, B = K * (1 + nu) / 2 * std::log(a / b) * a * a * b * b / (a * a - b * b);
    const double rMr = std::sqrt(4 * B / (K * (1 + nu)));
    const double Mr = K * (1 + nu) / 2 * std::log(b / rMr) + B * (1 / (b * b) - 1 / (rMr * rMr));
    const double Mt = K * ((1 - nu) / 2 + (1 + nu) * a * a / (a * a - b * b) * std::log(a / b));
    const double k = 6 / (t * t);
    // Just outside the hole the shear is -w: the line load's jump.
    return {"annular_line_load_at_the_hole", plate, k * Mr, rMr, k * Mt, b, k * Mt, b, -1.5 * w / t, b, Face::Lower};
}

class Textbook : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(Textbook, LargestStressesAndWhereTheyAre) {
    const TextbookCase c = GetParam();
    const PlateState s = Solved(c.plate);
    const RadialStresses stresses = SolveRadialStresses(s, SolveDistributions(s));
    const double scale = std::max({std::fabs(c.sr), std::fabs(c.st), c.svm});
    // The centre is read at the first sample, 1e-5 in out, where the moments differ by (r / a)^2.
    const double place = 1e-4 * c.plate.a;
    EXPECT_NEAR(stresses.sr.value, c.sr, 1e-9 * scale);
    EXPECT_NEAR(stresses.sr.r, c.srAt, place);
    EXPECT_EQ(stresses.sr.face, c.srFace);
    EXPECT_NEAR(stresses.st.value, c.st, 1e-9 * scale);
    EXPECT_NEAR(stresses.st.r, c.stAt, place);
    EXPECT_NEAR(stresses.svm.value, c.svm, 1e-9 * scale);
    EXPECT_NEAR(stresses.svm.r, c.svmAt, place);
    EXPECT_EQ(stresses.svm.face, Face::Both);
    EXPECT_NEAR(stresses.tau.value, c.tau, 1e-9 * std::fabs(c.tau));
    EXPECT_NEAR(stresses.tau.r, c.tauAt, place);
    EXPECT_EQ(stresses.tau.face, Face::Middle);
    // Tresca is the largest of |sr - st|, |sr|, |st|: with sr and st of one sign, the larger of the two.
    EXPECT_NEAR(stresses.tresca.value, std::max(std::fabs(c.sr), std::fabs(c.st)), 1e-9 * scale);
}
INSTANTIATE_TEST_SUITE_P(Plates, Textbook, ::testing::Values(SimpleUniform(), FixedUniform(), AnnularLineLoad()),
                         [](const auto& info) { return std::string(info.param.name); });

// The face stresses of one read-out against a hand-worked state: principal stresses of a plane stress
// (sr, st, trt) and both equivalents; pure shear has von Mises sqrt(3) tau and Tresca 2 tau.
TEST(FaceStress, EquivalentsOfKnownStates) {
    const Principal shear = PrincipalStresses(0, 0, 100);
    EXPECT_DOUBLE_EQ(shear.s1, 100);
    EXPECT_DOUBLE_EQ(shear.s2, -100);
    EXPECT_NEAR(VonMises(shear.s1, shear.s2), std::sqrt(3.0) * 100, 1e-12);
    EXPECT_DOUBLE_EQ(Tresca(shear.s1, shear.s2), 200);
    EXPECT_DOUBLE_EQ(VonMises(50, 50), 50);  // equal biaxial tension: no shape change beyond it
    EXPECT_DOUBLE_EQ(Tresca(50, 50), 50);    // the through-thickness zero is the third principal stress
    EXPECT_DOUBLE_EQ(Tresca(80, -20), 100);
    const Principal mohr = PrincipalStresses(30, -10, 15);  // centre 10, radius 25
    EXPECT_DOUBLE_EQ(mohr.s1, 35);
    EXPECT_DOUBLE_EQ(mohr.s2, -15);
}

// A stress of the size the load gives, below which round-off stands for zero (a line load on a held
// inner edge leaves the plate unstressed).
double NaturalStress(const PlateState& s) {
    const double a = s.a, t = s.t, load = std::fabs(LoadValue(s)), d = s.E * t * t * t / (12 * (1 - s.nu * s.nu));
    double M = load * a * a;
    if (s.LoadType == LINELOAD) M = load * a;
    if (s.LoadType == LINEMOMENT) M = load;
    if (s.LoadType == SLOPE) M = d * load / a;
    if (s.LoadType == DEFORMATION) M = d * load / (a * a);
    return 6 * M / (t * t);
}

// The equivalent stresses come from a search, not the samples: on every plate the window offers, the
// search must reach the largest value of a scan 20 times denser than the samples (both sides of the load
// circle included) and report a radius where the stress has that value.
TEST(RadialStressSearch, ReachesTheLargestOfADenseScan) {
    std::vector<TestPlate> plates;
    for (const test::AnnularCombination& c : test::AllAnnularCombinations())
        for (float ro : {5.0f, 5.3f, 9.5f})
            plates.push_back(
                {.inner = c.inner, .outer = c.outer, .load = c.load, .ro = ro, .value = test::TypicalLoad(c.load)});
    for (EdgeCode outer : {SIMPLE, FIXED})
        for (LoadCode load : {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE, CENTRAL})
            for (float ro : {0.1f, 2.5f, 9.0f})
                plates.push_back(
                    {.type = SOLID, .outer = outer, .load = load, .ro = ro, .value = test::TypicalLoad(load)});
    for (const TestPlate& wanted : plates) {
        PlateState s = Solved(wanted);
        const RadialResults results = SolveDistributions(s);
        const RadialStresses stresses = SolveRadialStresses(s, results);
        const std::string where =
            std::string(1, CaseLetter(s)) + " " + test::LoadName(s.LoadType) + " ro " + std::to_string(s.ro);
        const double noise = 1e-12 * NaturalStress(s);
        double scan = 0;
        const double b = results.samples.front().r, a = s.a;
        for (int i = 0; i <= 2000; ++i)
            scan = std::max(scan, StressesAt(EvaluateAtRadius(s, AsStored(b + (a - b) * i / 2000)), s.t).svm);
        scan = std::max(scan, StressesAt(EvaluateFromOutside(s, s.ro), s.t).svm);
        EXPECT_GE(stresses.svm.value, scan * (1 - 1e-12) - noise) << where;
        const float r = AsStored(stresses.svm.r);
        const double there = std::max(StressesAt(EvaluateAtRadius(s, r), s.t).svm,
                                      r == s.ro ? StressesAt(EvaluateFromOutside(s, r), s.t).svm : 0.0);
        EXPECT_NEAR(there, stresses.svm.value, 1e-12 * stresses.svm.value + noise) << where;
        // No sample exceeds the peaks.
        for (const StressPoint& p : stresses.samples) {
            EXPECT_LE(std::fabs(p.sr), std::fabs(stresses.sr.value) * (1 + 1e-12) + noise) << where;
            EXPECT_LE(p.svm, stresses.svm.value * (1 + 1e-12) + noise) << where;
            EXPECT_LE(p.tresca, stresses.tresca.value * (1 + 1e-12) + noise) << where;
        }
    }
}

// The stress searches read the moments inside a solid plate's load circle from CentreMoments instead of the
// closed forms: they must be the closed forms' own values to the last bit (else the peaks found on that
// stretch move in their last digits), at any radius within the circle, for each load and edge it takes, a
// spring and SI-sized numbers included; Mt must be Mr but for round-off, as the theory says, and within the
// bounds the searches skip the stretch by.
TEST(CentreMoments, AreTheClosedFormsMomentsBitForBit) {
    std::vector<PlateState> plates;
    for (const EdgeCode outer : {SIMPLE, FIXED})
        for (const LoadCode load : {LINELOAD, UNIFORM, LINEAR, PARABOLIC, LINEMOMENT, SLOPE})
            for (const float ro : {0.37f, 6.1f})
                plates.push_back(
                    Solved({.type = SOLID, .outer = outer, .load = load, .ro = ro, .value = test::TypicalLoad(load)}));
    PlateState spring = testing::Described({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .ro = 3});
    spring.kOuter = 2e5f;
    SolveSolid(spring);
    plates.push_back(spring);
    plates.push_back(Solved({.type = SOLID,
                             .outer = FIXED,
                             .load = LINELOAD,
                             .a = 254,
                             .t = 12.7f,
                             .E = 206843,
                             .ro = 101.6f,
                             .value = 1.75f}));
    for (const PlateState& s : plates) {
        const std::optional<CentreMoments> centre = CentreMoments::Of(s);
        ASSERT_TRUE(centre) << test::LoadName(s.LoadType);
        EXPECT_EQ(centre->ro(), s.ro);
        const ClosedForms forms(s);
        const auto bounds = centre->MtBounds(AsStored(1e-6 * s.ro));
        ASSERT_TRUE(bounds);
        for (int i = 0; i <= 4000; ++i) {
            // Radii spread over the decades below ro, and the floats next to ro itself.
            const float r = i < 4000 ? AsStored(s.ro * std::pow(1e-6, i / 4000.0)) : std::nextafter(s.ro, 0.0f);
            const ResultPoint p = forms.At(r);
            ASSERT_EQ(centre->Mr(), p.Mr) << test::LoadName(s.LoadType) << " r " << r;
            ASSERT_EQ(centre->Mt(r), p.Mt) << test::LoadName(s.LoadType) << " r " << r;
            EXPECT_NEAR(p.Mt, p.Mr, 1e-14 * std::fabs(p.Mr));
            EXPECT_TRUE(bounds->first <= p.Mt && p.Mt <= bounds->second) << r;
        }
    }
    for (const TestPlate& other : {TestPlate{.type = SOLID, .load = CENTRAL, .ro = 0.5f}, TestPlate{.load = UNIFORM},
                                   TestPlate{.type = SOLID, .load = UNIFORM, .ro = 0}})
        EXPECT_FALSE(CentreMoments::Of(Solved(other))) << test::LoadName(other.load);
}

// The off-centre pressure at p = 0 is a central circle of pressure, whose exact centre moment is a
// textbook figure (a plate loaded over a central circle of radius c): simply supported
// M = q c^2 / 16 [4 (1 + nu) ln(a/c) + 4 - (1 - nu) c^2 / a^2], fixed M = q c^2 / 16 [4 (1 + nu) ln(a/c) +
// (1 + nu) c^2 / a^2], equal in both directions, the largest moment and von Mises stress of the plate.
TEST(EccentricStresses, AtTheCentreAreTheCentralCircles) {
    for (EdgeCode edge : {SIMPLE, FIXED}) {
        const PlateState s =
            Solved({.type = SOLID, .outer = edge, .load = ECCENTRIC, .t = 0.25f, .ro = 2, .value = 50, .p = 0});
        const double a = s.a, c = s.ro, q = s.q, nu = s.nu, t = s.t, ln = std::log(a / c), c2 = c * c / (a * a);
        const double M = q * c * c / 16 * (4 * (1 + nu) * ln + (edge == SIMPLE ? 4 - (1 - nu) * c2 : (1 + nu) * c2));
        const double expected = 6 * M / (t * t);
        const EccentricStresses exact = SolveEccentricStresses(s);
        ASSERT_TRUE(exact.available);
        const std::string where = edge == FIXED ? "fixed" : "simple";
        EXPECT_NEAR(exact.svm.value, expected, 1e-9 * expected) << where;
        EXPECT_NEAR(exact.sr.value, expected, 1e-9 * expected) << where;
        EXPECT_NEAR(exact.st.value, expected, 1e-9 * expected) << where;
        EXPECT_NEAR(exact.s1.value, expected, 1e-9 * expected) << where;
        EXPECT_NEAR(exact.tresca.value, expected, 1e-9 * expected) << where;
        EXPECT_NEAR(exact.trt.value, 0, 1e-9 * expected) << where;
        EXPECT_NEAR(std::hypot(exact.svm.X, exact.svm.Y), 0, 1e-5 * a) << where;
        EXPECT_EQ(exact.sr.face, Face::Lower) << where;
    }
}

// A plate under the central pressure is sized from its exact solution, which takes the real ro: the
// textbook centre moment of a plate loaded over a central circle, also where ro < t/2 and the classical
// lines would spread the load over r'o.
TEST(DesignStresses, OfTheCentralPressureAreTheExactOnes) {
    for (EdgeCode edge : {SIMPLE, FIXED})
        for (float ro : {2.0f, 0.1f}) {
            const PlateState s =
                Solved({.type = SOLID, .outer = edge, .load = CENTRAL, .t = 0.5f, .ro = ro, .value = 50});
            const double a = s.a, c = s.ro, q = s.q, nu = s.nu, t = s.t, ln = std::log(a / c), c2 = c * c / (a * a);
            const double M =
                q * c * c / 16 * (4 * (1 + nu) * ln + (edge == SIMPLE ? 4 - (1 - nu) * c2 : (1 + nu) * c2));
            const double expected = 6 * M / (t * t);
            const RadialStresses design = SolveDesignStresses(s, SolveDistributions(s));
            const std::string where = (edge == FIXED ? "fixed ro " : "simple ro ") + std::to_string(ro);
            EXPECT_NEAR(design.svm.value, expected, 1e-8 * expected) << where;
            EXPECT_NEAR(design.sr.value, expected, 1e-8 * expected) << where;
            EXPECT_LT(design.svm.r, 1e-4) << where;
        }
}

// Off the centre the peaks are found by a search over the plate: each must reach the best of a dense
// polar scan (and a finer one over the loaded circle), and hold the value reported at its place.
TEST(EccentricStresses, SearchesReachTheLargestOfADenseScan) {
    constexpr double kPi = 3.14159265358979323846;
    for (EdgeCode edge : {SIMPLE, FIXED})
        for (float p : {2.0f, 7.0f, 9.0f}) {
            const PlateState s = Solved(
                {.type = SOLID, .outer = edge, .load = ECCENTRIC, .t = 0.25f, .ro = 0.5f, .value = -100, .p = p});
            const ExactEccentricSolution solution(s);
            const EccentricStresses stresses = SolveEccentricStresses(s);
            ASSERT_TRUE(stresses.available);
            const double a = s.a, k = 6 / (static_cast<double>(s.t) * s.t);
            double svm = 0, sr = 0, st = 0, trt = 0;
            const auto visit = [&](double x, double y) {
                const ExactField f = solution.At(x, y);
                svm = std::max(svm, k * VonMises(f.M1, f.M2));
                sr = std::max(sr, k * std::fabs(f.Mr));
                st = std::max(st, k * std::fabs(f.Mt));
                trt = std::max(trt, k * std::fabs(f.Mrt));
            };
            for (int i = 0; i <= 200; ++i)
                for (int j = 0; j <= 180; ++j)
                    visit(a * i / 200 * std::cos(kPi * j / 180), a * i / 200 * std::sin(kPi * j / 180));
            for (int i = 0; i <= 50; ++i)
                for (int j = 0; j <= 48; ++j)
                    visit(p + s.ro * i / 25 * std::cos(kPi * j / 48), s.ro * i / 25 * std::sin(kPi * j / 48));
            const std::string where = std::string(edge == FIXED ? "fixed" : "simple") + " p " + std::to_string(p);
            EXPECT_GE(stresses.svm.value, svm * (1 - 1e-9)) << where;
            EXPECT_GE(std::fabs(stresses.sr.value), sr * (1 - 1e-9)) << where;
            EXPECT_GE(std::fabs(stresses.st.value), st * (1 - 1e-9)) << where;
            EXPECT_GE(std::fabs(stresses.trt.value), trt * (1 - 1e-9)) << where;
            const ExactField at = solution.At(stresses.svm.X, stresses.svm.Y);
            EXPECT_NEAR(k * VonMises(at.M1, at.M2), stresses.svm.value, 1e-12 * svm) << where;
            EXPECT_NEAR(k * solution.At(stresses.sr.X, stresses.sr.Y).Mr, stresses.sr.value, 1e-12 * sr) << where;
            // An upward load hogs the plate under it: there the lower face is in compression and the
            // upper one stretched.
            EXPECT_LT(stresses.s2.value, 0) << where;
            EXPECT_EQ(stresses.s2.face, Face::Upper) << where;
        }
}

}  // namespace
}  // namespace orbex
