/*
 * Checks the closed-form functions of radius that describe a plate, and the constants they become
 * at its outer edge, from several independent sides: printed digits, values at the edges,
 * numerical derivatives and high-precision references. Tables of function pointers let one loop
 * run over a whole family, matching functions by their position. The last tests turn to the
 * evaluators that handle many radii or constants in one go and require the very same bits as the
 * single functions, which therefore act as the reference and have to be right first.
 */
#include "engine/classical/plate_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tests/test_support.h"

namespace orbex {
namespace {

using test::ExamplePlate;

using PlateFn = double (*)(const PlateState&);
using RadialFn = double (*)(const PlateState&, float);  // at a radius r

// The expected value is kept as text, so the digits reach EXPECT_DIGITS exactly as written,
// including how many there are.
struct Example {
    const char* name;
    PlateFn fn;
    const char* shown;
};
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class WorkedValues : public ::testing::TestWithParam<Example> {};

// b = 5, a = 10, ro = 7.5, nu = 0.3, E = 30e6, t = 0.5
TEST_P(WorkedValues, ReproduceTheirDigits) {
    const PlateState s = ExamplePlate();
    EXPECT_DIGITS(GetParam().fn(s), GetParam().shown);
}
// The rows give between three and eight significant digits, so they catch a wrong formula but not
// a loss of the last digits; LoadingConstant further down tests precision.
INSTANTIATE_TEST_SUITE_P(Plate, WorkedValues,
                         ::testing::Values(Example{"C4", C4, "1.025"}, Example{"C5", C5, "0.375"},
                                           Example{"C7", C7, "0.6825"}, Example{"C8", C8, "0.7375"},
                                           Example{"C1", C1, "0.487773"}, Example{"C9", C9, "0.290898"},
                                           Example{"L1", L1, "0.242328"}, Example{"L9", L9, "0.197667"},
                                           Example{"L17", L17, "0.0268759"}, Example{"L12", L12, "2.96786e-05"},
                                           Example{"D", D, "343406.59"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The radius and the load radius are floats like those of the plate state, so the comparison at
// the boundary involves no conversion.
struct StepCase {
    const char* name;
    float r, ro;
    double expected;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepFnAt : public ::testing::TestWithParam<StepCase> {};

// Sets only the load radius and leaves the rest of the state at its defaults. The result is
// compared exactly because a step is either 0 or 1.
TEST_P(StepFnAt, SwitchesOnOnlyBeyondTheLoadRadius) {
    PlateState s;
    s.ro = GetParam().ro;
    EXPECT_EQ(StepFn(s, GetParam().r), GetParam().expected);
}
// At ro itself the step is still 0. 2.0000002f is the very next float above 2, so the switch has
// to happen within a single float step, with no tolerance around ro.
INSTANTIATE_TEST_SUITE_P(Boundary, StepFnAt,
                         ::testing::Values(StepCase{"inside", 1.0f, 2.0f, 0.0}, StepCase{"at_ro", 2.0f, 2.0f, 0.0},
                                           StepCase{"just_outside", 2.0000002f, 2.0f, 1.0},
                                           StepCase{"outside", 2.5f, 2.0f, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// These four tables are paired by position: kC[i] is the outer-edge value of kF[i], and kL[i] that
// of kG[i]. An entry inserted in one needs its partner at the same place in the other.
const PlateFn kC[] = {C1, C2, C3, C4, C5, C6, C7, C8, C9};
const RadialFn kF[] = {F1, F2, F3, F4, F5, F6, F7, F8, F9};
// The numbering jumps from 9 to 11, so from position 9 on the index no longer leads to the number
// by adding 1: kL[9] is L11.
const PlateFn kL[] = {L1, L2, L3, L4, L5, L6, L7, L8, L9, L11, L12, L13, L14, L15, L16, L17, L18, L19};
const RadialFn kG[] = {G1, G2, G3, G4, G5, G6, G7, G8, G9, G11, G12, G13, G14, G15, G16, G17, G18, G19};
// Names the load functions in failure messages, where i + 1 would be wrong after the gap at 10.
const char* const kLoadIndex[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                  "11", "12", "13", "14", "15", "16", "17", "18", "19"};

// Ties each radius function to its constant by evaluating it at r = a. The two may be computed
// along different paths, so a few units in the last place are allowed instead of equal bits.
TEST(PlateFunctions, AtTheOuterEdgeEqualTheirConstants) {
    const PlateState s = ExamplePlate();
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(kF[i](s, s.a), kC[i](s)) << "F" << i + 1;
    for (int i = 0; i < 18; ++i) EXPECT_DOUBLE_EQ(kG[i](s, s.a), kL[i](s)) << "G" << kLoadIndex[i];
}

TEST(PlateFunctions, AtTheInnerEdgeOnlyF4AndF8AreOne) {
    const PlateState s = ExamplePlate();
    // Positions 3 and 7 are F4 and F8. The wanted values are 0 and 1, so an absolute tolerance of
    // 1e-15 fits, where a relative one would be useless against 0.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(kF[i](s, s.b), i == 3 || i == 7 ? 1.0 : 0.0, 1e-15) << "F" << i + 1;
}

// The load functions carry the step, and the ones with 1 / (r - ro) must not divide by zero at ro.
TEST(PlateFunctions, LoadFunctionsVanishUpToTheLoadRadius) {
    const PlateState s = ExamplePlate();
    // With ro = 7.5 the radii are 7.5, 3.75 and 5: the load circle itself, a radius inside the
    // hole and the inner edge. A division of zero by zero at ro would give a NaN, which equals
    // nothing, so the exact comparison with 0 catches it too.
    for (const float r : {s.ro, 0.5f * s.ro, s.b}) {
        for (int i = 0; i < 18; ++i) EXPECT_EQ(kG[i](s, r), 0.0) << "G" << kLoadIndex[i] << " at r = " << r;
    }
}

TEST(PlateFunctions, CaseLetterTableAssignsEveryEdgePair) {
    // rows: inner SIMPLE, FIXED, GUIDED, FREE; columns: outer in the same order
    const char* const expected[4] = {"cgik", "dhjl", "bf  ", "ae  "};
    // The codes run without a gap from SIMPLE to FREE and start at 1, hence the - 1 when indexing.
    // Inner FIXED with outer SIMPLE is row 1, column 0, the letter d. A blank in the table stands
    // for a pair without a letter, for which '\0' is wanted.
    for (int inner = Index(SIMPLE); inner <= Index(FREE); ++inner) {
        for (int outer = Index(SIMPLE); outer <= Index(FREE); ++outer) {
            const char want = expected[inner - 1][outer - 1];
            EXPECT_EQ(CaseLetter(static_cast<EdgeCode>(inner), static_cast<EdgeCode>(outer)), want == ' ' ? '\0' : want)
                << inner << "," << outer;
        }
    }
}

// Each relation reads d/dr[P] + Extra = R, the plate relations theta = dy/dr and
// Mr = D (dtheta/dr + nu theta / r) written for one function family.
struct Relation {
    // The members are plain function pointers, so the lambdas assigned to them cannot capture:
    // everything they use has to come in through the state and the radius.
    const char* name;
    RadialFn P, Extra, R;
};
void PrintTo(const Relation& rel, std::ostream* os) { *os << rel.name; }

class DerivativeRelation : public ::testing::TestWithParam<Relation> {};

TEST_P(DerivativeRelation, HoldsForNumericalDerivatives) {
    const Relation& rel = GetParam();
    // One load circle lies outside the inner edge b = 5 and one inside it, so the larger of the
    // two decides where the first radius starts: 8 for ro = 7.5 and 5.5 for ro = 2.5. All radii
    // stay below a = 10, which leaves room for a numerical derivative.
    for (const float ro : {7.5f, 2.5f}) {
        PlateState s = ExamplePlate();
        s.ro = ro;
        // F needs r > b, G needs r > ro; just beyond ro the pressure formulas cancel to a few digits
        for (const float r : {std::max(s.b, ro) + 0.5f, 8.75f, 9.75f}) {
            const double dP = test::Derivative([&](float at) { return rel.P(s, at); }, r);
            const double lhs = dP + rel.Extra(s, r), rhs = rel.R(s, r);
            // The tolerance grows with the terms that take part, not just with the right side.
            // Where that side is small because larger terms cancel, a purely relative limit would
            // ask for more digits than the derivative has.
            EXPECT_NEAR(lhs, rhs, 1e-7 * (std::fabs(rhs) + std::fabs(rel.Extra(s, r)) + std::fabs(rel.P(s, r) / r)))
                << "ro = " << ro << ", r = " << r;
        }
    }
}

// R(s) is the radius r, Dr(s) the distance r - ro beyond the load circle.
#define REL(name, P, Extra, R)                                                                              \
    Relation {                                                                                              \
        name, [](const PlateState& s, float r) -> double { return P; },                                     \
            []([[maybe_unused]] const PlateState& s, [[maybe_unused]] float r) -> double { return Extra; }, \
            [](const PlateState& s, float r) -> double { return R; }                                        \
    }
// Widens the float radius before powers are taken of it; the argument is there for looks and is
// ignored, and r is the parameter of the lambda in REL. The macro has to come after the test
// above: below this line, a call such as rel.R(s, r) would be taken for the macro and fail on its
// two arguments.
#define R(s) static_cast<double>(r)
// Becomes 0 at the load circle and is meant for radii beyond it, the only ones the relation test
// uses.
#define Dr(s) (static_cast<double>(r) - s.ro)
// The same six relations for the plate functions (x = b) and the load functions (x = ro);
// r X4' + nu X4 = X7 is written as (r X4)' + (nu - 1) X4 = X7.
#define SIX(X)                                                                                                      \
    REL(#X "1", R(s) * X##1(s, r), 0.0, X##4(s, r)), REL(#X "2", R(s) * R(s) * X##2(s, r), 0.0, R(s) * X##5(s, r)), \
        REL(#X "3", R(s) * R(s) * R(s) * X##3(s, r), 0.0, R(s) * R(s) * X##6(s, r)),                                \
        REL(#X "4", R(s) * X##4(s, r), (s.nu - 1.0) * X##4(s, r), X##7(s, r)),                                      \
        REL(#X "5", R(s) * X##5(s, r), s.nu * X##5(s, r), X##8(s, r)),                                              \
        REL(#X "6", R(s) * R(s) * X##6(s, r), s.nu * R(s) * X##6(s, r), R(s) * X##9(s, r))
// Pressure functions with the shape factor (r - ro)^k of the linear (k = 1) and parabolic (k = 2) load.
#define PRESSURE(name, G, Gslope, Gmoment, K)                                      \
    REL(name "_deflection", std::pow(R(s), 4) * G(s, r) * std::pow(Dr(s), K), 0.0, \
        std::pow(R(s), 3) * Gslope(s, r) * std::pow(Dr(s), K)),                    \
        REL(name "_moment", std::pow(R(s), 3) * Gslope(s, r) * std::pow(Dr(s), K), \
            s.nu * R(s) * R(s) * Gslope(s, r) * std::pow(Dr(s), K), R(s) * R(s) * Gmoment(s, r) * std::pow(Dr(s), K))

// Gives 18 relations: six for F, six for G and two for each pressure load. The last argument is
// the power k that multiplies away the 1 / (r - ro)^k in the load functions before they are
// differentiated; for the uniform load k = 0 makes the factor 1.
INSTANTIATE_TEST_SUITE_P(Families, DerivativeRelation,
                         ::testing::Values(SIX(F), SIX(G), PRESSURE("uniform", G11, G14, G17, 0),
                                           PRESSURE("linear", G12, G15, G18, 1),
                                           PRESSURE("parabolic", G13, G16, G19, 2)),
                         [](const auto& info) { return std::string(info.param.name); });

// Where ro comes close to a the loading constants are differences of terms of order 1: the values below
// are the same formulas evaluated in 60-digit arithmetic (a = 10, nu = 0.3 as stored). Next to the edge,
// at the 0.9999 a a typed ro = a becomes, and at ro = a / 2, where ln(a / ro) = 0.69 is the far end of
// their series, each keeps all but its last digits.
struct LoadingCase {
    // The load radius is written with all digits of the stored float, because the reference value
    // belongs to exactly that radius. A rounded one would shift the result by far more than the
    // tolerance.
    const char* name;
    float ro;
    PlateFn fn;
    double exact;
};
void PrintTo(const LoadingCase& c, std::ostream* os) { *os << c.name; }
class LoadingConstant : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingConstant, KeepsItsRelativePrecision) {
    PlateState s = ExamplePlate();
    s.ro = GetParam().ro;
    // The tolerance is relative because the values go down to about 1e-27: any usual absolute
    // limit would accept 0 for them.
    EXPECT_NEAR(GetParam().fn(s), GetParam().exact, 1e-13 * std::fabs(GetParam().exact));
}
// The float nearest 0.9999 * 10, which is not 9.999 exactly. The references were worked out for
// this stored value, so it must not be shortened.
constexpr float kTypedAtTheEdge = 9.99899959564209f;  // 0.9999 a
// The first radius lies ten float steps below 10, so d = (a - ro) / a is 2^-20, about 9.5367e-7.
// The references shrink with its powers: L2 is close to d^2 / 2 = 4.5e-13, L3 to d^3 / 6 = 1.4e-19
// and L11 to d^4 / 24 = 3.4e-26. Subtracting terms of order 1 in double leaves an error near
// 1e-16, larger than L3 itself, which is why a direct evaluation cannot pass these rows.
INSTANTIATE_TEST_SUITE_P(
    NearTheEdge, LoadingConstant,
    ::testing::Values(LoadingCase{"next_to_the_edge_L1", 9.999990463256836f, L1, 9.5367417998209714e-7},
                      LoadingCase{"next_to_the_edge_L2", 9.999990463256836f, L2, 4.5474720632613999e-13},
                      LoadingCase{"next_to_the_edge_L3", 9.999990463256836f, L3, 1.4456022073299649e-19},
                      LoadingCase{"next_to_the_edge_L4", 9.999990463256836f, L4, 9.9999971389801203e-1},
                      LoadingCase{"next_to_the_edge_L5", 9.999990463256836f, L5, 9.5367386165889911e-7},
                      LoadingCase{"next_to_the_edge_L6", 9.999990463256836f, L6, 4.5474706176585032e-13},
                      LoadingCase{"next_to_the_edge_L7", 9.999990463256836f, L7, 8.6784403492895781e-7},
                      LoadingCase{"next_to_the_edge_L8", 9.999990463256836f, L8, 9.9999933242830821e-1},
                      LoadingCase{"next_to_the_edge_L9", 9.999990463256836f, L9, 9.5367354333581674e-7},
                      LoadingCase{"next_to_the_edge_L11", 9.999990463256836f, L11, 3.4465845708691265e-26},
                      LoadingCase{"next_to_the_edge_L12", 9.999990463256836f, L12, 6.8931695799944905e-27},
                      LoadingCase{"next_to_the_edge_L13", 9.999990463256836f, L13, 2.2977232976782147e-27},
                      LoadingCase{"next_to_the_edge_L14", 9.999990463256836f, L14, 1.4456022073300964e-19},
                      LoadingCase{"next_to_the_edge_L15", 9.999990463256836f, L15, 3.6140058629838843e-20},
                      LoadingCase{"next_to_the_edge_L16", 9.999990463256836f, L16, 1.4456024371025232e-20},
                      LoadingCase{"next_to_the_edge_L17", 9.999990463256836f, L17, 4.547471051339872e-13},
                      LoadingCase{"next_to_the_edge_L18", 9.999990463256836f, L18, 1.5158238885736812e-13},
                      LoadingCase{"next_to_the_edge_L19", 9.999990463256836f, L19, 7.5791200572495868e-14},
                      LoadingCase{"typed_at_the_edge_L11", kTypedAtTheEdge, L11, 4.1732430458231052e-18},
                      LoadingCase{"typed_at_the_edge_L12", kTypedAtTheEdge, L12, 8.3465417620011498e-19},
                      LoadingCase{"typed_at_the_edge_L13", kTypedAtTheEdge, L13, 2.7821938421090899e-19},
                      LoadingCase{"typed_at_the_edge_L14", kTypedAtTheEdge, L14, 1.6686058048180972e-13},
                      LoadingCase{"typed_at_the_edge_L15", kTypedAtTheEdge, L15, 4.1715562468416764e-14},
                      LoadingCase{"typed_at_the_edge_L16", kTypedAtTheEdge, L16, 1.6686336279892079e-14},
                      LoadingCase{"typed_at_the_edge_L17", kTypedAtTheEdge, L17, 5.0037607211228494e-9},
                      LoadingCase{"typed_at_the_edge_L18", kTypedAtTheEdge, L18, 1.6679438799162665e-9},
                      LoadingCase{"typed_at_the_edge_L19", kTypedAtTheEdge, L19, 8.3397903183185583e-10},
                      LoadingCase{"half_way_L1", 5.0f, L1, 4.8777283127737344e-1},
                      LoadingCase{"half_way_L2", 5.0f, L2, 1.0085660243000684e-1},
                      LoadingCase{"half_way_L3", 5.0f, L3, 1.4554246962491455e-2},
                      LoadingCase{"half_way_L4", 5.0f, L4, 1.0249999910593033},
                      LoadingCase{"half_way_L5", 5.0f, L5, 3.75e-1},
                      LoadingCase{"half_way_L6", 5.0f, L6, 7.9536795139986327e-2},
                      LoadingCase{"half_way_L7", 5.0f, L7, 6.8249999463558186e-1},
                      LoadingCase{"half_way_L8", 5.0f, L8, 7.3750000447034836e-1},
                      LoadingCase{"half_way_L9", 5.0f, L9, 2.9089783463013471e-1},
                      LoadingCase{"half_way_L11", 5.0f, L11, 1.9987319334394227e-3},
                      LoadingCase{"half_way_L12", 5.0f, L12, 4.2239464342299869e-4},
                      LoadingCase{"half_way_L13", 5.0f, L13, 1.4598330075724353e-4},
                      LoadingCase{"half_way_L14", 5.0f, L14, 1.5272051215003418e-2},
                      LoadingCase{"half_way_L15", 5.0f, L15, 4.1107051505544162e-3},
                      LoadingCase{"half_way_L16", 5.0f, L16, 1.7206890913894586e-3},
                      LoadingCase{"half_way_L17", 5.0f, L17, 9.0166166761561481e-2},
                      LoadingCase{"half_way_L18", 5.0f, L18, 3.2948083411390832e-2},
                      LoadingCase{"half_way_L19", 5.0f, L19, 1.7341062505985175e-2}),
    [](const auto& info) { return std::string(info.param.name); });

// Bit for bit, so that a zero of the other sign or a NaN counts as a difference.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The three load functions of each load type's terms: deflection, slope, moment.
struct LoadTriple {
    // The load code selects what RadialFunctions computes, and the three pointers are the single
    // functions its results are held against, in the order of the fields of LoadFunctions.
    LoadCode load;
    RadialFn y, theta, M;
};
// Holds the six load types that have load functions. The three without them have a test of their
// own below, so a new load type belongs in one of the two places.
constexpr LoadTriple kLoadTriples[] = {{LINELOAD, G3, G6, G9},     {UNIFORM, G11, G14, G17}, {LINEAR, G12, G15, G18},
                                       {PARABOLIC, G13, G16, G19}, {LINEMOMENT, G2, G5, G8}, {SLOPE, G1, G4, G7}};

// A plate's radii for the functions of many radii: a grid from b to a in a shuffled order (so that the
// pairs summed together have different numbers of terms), more of them than are found together, and
// the radii where the formulas change: b, ro and the float just beyond it, twice b and twice ro (where
// the series give way to the closed forms) with their neighbours, and a.
std::vector<float> RadiiOver(const PlateState& s) {
    // A solid plate has b = 0, so the grid starts just off the centre instead of at it.
    const float first = std::max(s.b, 1e-5f);
    std::vector<float> radii;
    // 61 is prime, so i * 37 % 61 takes each value from 0 to 60 once, in the order 0, 37, 13, 50
    // and so on. Divided by 60 that covers the span from the first radius to a, with neighbours in
    // the list far apart on the plate.
    for (int i = 0; i < 61; ++i) radii.push_back(first + (i * 37 % 61) / 60.0f * (s.a - first));
    for (const float r : {s.b, s.ro, 2 * s.b, 2 * s.ro}) {
        // Takes the float on either side as well, since a wrong < or <= at a change of formula
        // shows only there. Radii that fall off the plate are dropped, such as the one below b or
        // twice ro when that exceeds a.
        for (const float at : {std::nextafter(r, 0.0f), r, std::nextafter(r, s.a)})
            if (at >= first && at <= s.a) radii.push_back(at);
    }
    // Added explicitly because the grid's last point is computed and may miss a by a rounding.
    radii.push_back(s.a);
    return radii;
}

struct ManyRadiiCase {
    const char* name;
    float b, ro, nu;
};
void PrintTo(const ManyRadiiCase& c, std::ostream* os) { *os << c.name; }
class ManyRadii : public ::testing::TestWithParam<ManyRadiiCase> {};

TEST_P(ManyRadii, EqualTheSingleFunctionsBitForBit) {
    const ManyRadiiCase& c = GetParam();
    for (const LoadTriple& triple : kLoadTriples) {
        PlateState s = testing::Described({.load = triple.load, .b = c.b, .nu = c.nu, .ro = c.ro});
        // Built once per plate and load and then used for all radii, so anything it prepares in
        // advance has to give the same bits as the single functions, which start from the plain
        // state each time.
        const RadialFunctions functions(s);
        const std::vector<float> radii = RadiiOver(s);
        // The results go into storage the caller provides, with one entry for each radius and in
        // the same order.
        std::vector<std::array<double, 9>> F(radii.size());
        std::vector<LoadFunctions> G(radii.size());
        functions.F(radii, F);
        functions.G(radii, G);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            const float r = radii[i];
            // The call for a single radius is a third path besides the list and the free
            // functions, and all three have to agree, so a plate solved point by point matches one
            // solved in bulk.
            const std::array<double, 9> one = functions.F(r);
            for (int k = 0; k < 9; ++k) {
                EXPECT_EQ(Bits(F[i][k]), Bits(kF[k](s, r))) << "F" << k + 1 << " at r = " << r;
                EXPECT_EQ(Bits(one[k]), Bits(kF[k](s, r))) << "F" << k + 1 << " alone at r = " << r;
            }
            const LoadFunctions alone = functions.G(r);
            // Copies the fields into arrays in the order deflection, slope, moment, so that k in a
            // failure message means the same for all three sources.
            const std::array<double, 3> many{G[i].y, G[i].theta, G[i].M}, single{alone.y, alone.theta, alone.M},
                want{triple.y(s, r), triple.theta(s, r), triple.M(s, r)};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(Bits(many[k]), Bits(want[k])) << test::LoadName(triple.load) << " " << k << " at r = " << r;
                EXPECT_EQ(Bits(single[k]), Bits(want[k])) << test::LoadName(triple.load) << " " << k << " alone";
            }
        }
    }
}
// The plates are chosen for their radii: a small hole puts the changes of formula at 2b = 1 and
// 2ro = 5, a load on the hole makes b and ro coincide, one at 9.999 leaves differences with few
// digits, and the solid plate has zero for both.
INSTANTIATE_TEST_SUITE_P(Plates, ManyRadii,
                         ::testing::Values(ManyRadiiCase{"example", 5, 7.5f, 0.3f},
                                           ManyRadiiCase{"small_hole", 0.5f, 2.5f, 0.3f},
                                           ManyRadiiCase{"load_at_the_hole", 2, 2, 0.45f},
                                           ManyRadiiCase{"load_next_to_the_edge", 5, 9.999f, 0.3f},
                                           ManyRadiiCase{"whole_solid_plate", 0, 0, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// These loads must yield zeros rather than the values of some other load, at radii on both sides
// of ro = 6 and at ro itself. Comparing bits also rules out -0.0, which an ordinary comparison
// would accept.
TEST(ManyRadii, LoadsWithFormulasOfTheirOwnHaveNoLoadFunctions) {
    for (const LoadCode load : {DEFORMATION, CENTRAL, ECCENTRIC}) {
        const PlateState s = testing::Described({.load = load, .ro = 6});
        const RadialFunctions functions(s);
        const std::vector<float> radii{5, 6, 7, 10};
        std::vector<LoadFunctions> G(radii.size());
        functions.G(radii, G);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            for (const double v : {G[i].y, G[i].theta, G[i].M, functions.G(radii[i]).M})
                EXPECT_EQ(Bits(v), Bits(0.0)) << test::LoadName(load) << " at r = " << radii[i];
        }
    }
}

// The nine constants found together must match the nine single functions exactly, so callers can
// use either without a result changing. The values of b run from a tiny hole, 0.01, to a very
// narrow ring, 9.99, where the terms cancel most.
TEST(PlateFunctions, PlateConstantsEqualC1ToC9BitForBit) {
    for (const float b : {5.0f, 2.0f, 9.99f, 0.01f}) {
        const PlateState s = testing::Described({.b = b, .nu = 0.45f, .ro = b});
        const std::array<double, 9> all = PlateConstants(s);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(Bits(all[k]), Bits(kC[k](s))) << "C" << k + 1 << " at b = " << b;
    }
}

}  // namespace
}  // namespace orbex
