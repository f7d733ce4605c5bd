/*
 * Tests the path from the texts in the input boxes to a solved plate: the checks on the numbers
 * read (CheckInput), the whole run from texts to the window to open (Calculate), and which
 * selections of plate, edges and load are allowed (SelectionReachable). Many tests are tables: a
 * row struct holds a name, the input and the expected message, a TEST_P body runs one row, and
 * INSTANTIATE_TEST_SUITE_P lists the rows. The Calculate tests share a fixture whose state, texts
 * and log last through a test, so a second run starts from what the first left. Messages are
 * compared as exact text, so rewording one in the model breaks rows here.
 */
#include "model/input_model.h"

#include "engine/classical/combination.h"
#include "engine/number_format.h"
#include "engine/classical/solid_solver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

namespace orbex {

// Found by argument-dependent lookup, so it lives beside MessageLog.
void PrintTo(const MessageLog::Entry& e, std::ostream* os) {
    *os << (e.level == MessageLevel::Error     ? "Error"
            : e.level == MessageLevel::Warning ? "Warning"
                                               : "Plain")
        << " \"" << e.text << '"';
}

namespace {

using Entry = MessageLog::Entry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands for a typed number too large for a float; rows put it straight into the state, as
// CheckCase holds numbers rather than box texts.
constexpr float kInf = std::numeric_limits<float>::infinity();
// An error that rejects the plate. The rows place its limit at a quarter of the width a - b for an
// annular plate and a quarter of a for a solid one.
constexpr const char* kThickness =
    "The input thickness violates assumptions of the analysis, see GENERAL ASSUMPTIONS under Help";
// A warning that leaves the plate accepted. It can stand in the log ahead of an error that a later
// check adds.
constexpr const char* kCaution =
    "Caution:  Actual Deflections may be larger than those calculated,  See GENERAL ASSUMPTIONS, under Help";

constexpr const char* kNuAboveHalf = "Poisson's ratio above 0.5 is not possible for an isotropic material: check ν";

// Error and Warning build the expected log entries, so that a row compares the level as well as
// the text.
Entry Error(const char* text) { return {MessageLevel::Error, text}; }
Entry Warning(const char* text) { return {MessageLevel::Warning, text}; }

// A plate as the window holds it after start-up, with every value CheckInput reads set by the row.
struct CheckCase {
    // The defaults are an annular plate that passes without a message: the width is 10 - 5 = 5, so
    // t = 0.5 lies below a quarter of it (1.25), and ro = 7.5 lies between b and a. A row changes
    // just the fields it is about.
    const char* name;
    PlateCode plate = ANNULAR;
    EdgeCode inner = FREE, outer = SIMPLE;
    LoadCode load = LINELOAD;
    float a = 10, b = 5, t = 0.5f, E = 3e7f, nu = 0.3f, ro = 7.5f;
    // The load and p stay texts because CheckInput reads them from the boxes itself, while the
    // other values are already numbers in the state.
    const char* txtLoad = "10";
    const char* txtpVal = "";
    bool accepted = true;
    // The whole log in order. An accepted plate may still list warnings here, so an empty list
    // also asserts that no caution appeared.
    std::vector<Entry> messages{};
};
// GoogleTest calls this to describe a failing parameter; without it the struct would be printed as
// raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

CheckCase Annular(const char* name) { return CheckCase{name}; }
// Starts from the annular defaults and changes what a solid plate needs: b = 0, and a pressure in
// place of the line load. The inner edge stays FREE, the one inner code the selection tests accept
// on a solid plate.
CheckCase Solid(const char* name, LoadCode load = UNIFORM) {
    CheckCase c{name};
    c.plate = SOLID;
    c.b = 0;
    c.load = load;
    return c;
}
// The case is taken by value, so the change touches a copy and the shared start rows stay as they
// are. In nested calls the inner change runs first and the outer one may override it: With(With(x,
// onQuarterWidth), t = 0.1000001f) ends with the second thickness.
template <typename F>
CheckCase With(CheckCase c, F change) {
    change(c);
    return c;
}
// Rejects and Accepts wrap the finished case, so that the expectation stands first in a row and
// the outcome is set together with its messages.
CheckCase Rejects(CheckCase c, std::vector<Entry> messages) {
    c.accepted = false;
    c.messages = std::move(messages);
    return c;
}
CheckCase Accepts(CheckCase c, std::vector<Entry> messages = {}) {
    c.accepted = true;
    c.messages = std::move(messages);
    return c;
}

class CheckInputOf : public ::testing::TestWithParam<CheckCase> {};

// Equality on the whole log is what proves that checking stops at the first error: a second error,
// or a caution that should not be there, fails the row even when the outcome is right.
TEST_P(CheckInputOf, ShowsTheFirstFailureOnly) {
    const CheckCase& c = GetParam();
    // Value-initialised, so fields no row sets, such as the edge values, start at zero for each
    // case.
    PlateState s{};
    s.PlateType = c.plate;
    s.InnerEdge = c.inner;
    s.OuterEdge = c.outer;
    s.LoadType = c.load;
    s.a = c.a, s.b = c.b, s.t = c.t, s.E = c.E, s.nu = c.nu, s.ro = c.ro;
    InputTexts texts;
    texts.txtLoad = c.txtLoad;
    texts.txtpVal = c.txtpVal;
    MessageLog log;
    EXPECT_EQ(CheckInput(s, texts, log), c.accepted);
    EXPECT_EQ(log.entries, c.messages);
}

const auto a0 = [](CheckCase& c) { c.a = 0; };
const auto noLoad = [](CheckCase& c) { c.txtLoad = ""; };
// A plate between the two thickness limits: the width is 10 - 3 = 7, so t = 1.2 is above a sixth
// of it (1.167) and below a quarter (1.75). It is cautioned once an edge is fixed and stays quiet
// with the default free and simple edges.
const auto cautionPlate = [](CheckCase& c) { c.a = 10, c.b = 3, c.t = 1.2f, c.ro = 5; };

// Rows with two bad values fix the order of the checks: the load comes before a, a before the
// thickness, the thickness before the modulus. Limits are inclusive: an annular t = 1.75 on a
// width of 7 passes, a solid t = 2.5 with a = 10 passes, and an eccentric circle with p = 9 and ro
// = 2 reaches 9 + 1 = 10 = a and passes, where p = 9.5 gives 10.5 and fails. With a, b and ro all
// 10, ro is first lowered below a and so ends below b, hence that message.
INSTANTIATE_TEST_SUITE_P(
    Order, CheckInputOf,
    ::testing::Values(
        Accepts(Annular("plain_annular")),
        Rejects(With(With(Annular("load_message_wins_over_a"), a0), noLoad),
                {Error("The input Load must be non-zero")}),
        Rejects(With(Annular("load_of_letters"), [](CheckCase& c) { c.txtLoad = "abc"; }),
                {Error("The input Load must be non-zero")}),
        Rejects(With(Solid("zero_slope_load", SLOPE), [](CheckCase& c) { c.txtLoad = "0.0"; }),
                {Error("The input Load must be non-zero")}),
        Accepts(With(Annular("negative_load"), [](CheckCase& c) { c.txtLoad = "-10"; })),
        Rejects(With(Annular("a_zero_before_thickness"), [](CheckCase& c) { c.a = 0, c.t = 0; }),
                {Error("a must be > 0")}),
        Rejects(With(Annular("thickness_before_modulus"), [](CheckCase& c) { c.t = 0, c.E = 0; }),
                {Error("The plate must have a thickness > 0")}),
        Rejects(With(Annular("modulus_negative"), [](CheckCase& c) { c.E = -1; }), {Error("Invalid Young's Modulus")}),
        Rejects(With(Annular("nu_zero"), [](CheckCase& c) { c.nu = 0; }), {Error("Invalid Poisson's ratio")}),
        Rejects(With(Annular("nu_one"), [](CheckCase& c) { c.nu = 1; }), {Error("Invalid Poisson's ratio")}),
        Accepts(With(Annular("nu_0_99"), [](CheckCase& c) { c.nu = 0.99f; }), {Warning(kNuAboveHalf)}),
        Accepts(With(Annular("nu_0_5_no_caution"), [](CheckCase& c) { c.nu = 0.5f; })),
        Accepts(With(Annular("nu_just_above_0_5"), [](CheckCase& c) { c.nu = 0.50001f; }), {Warning(kNuAboveHalf)}),
        Rejects(With(Annular("nu_caution_then_ro_beyond_a"), [](CheckCase& c) { c.nu = 0.9f, c.ro = 10.5f; }),
                {Warning(kNuAboveHalf), Error("ro cannot be > a")}),
        Rejects(With(Annular("ro_beyond_a"), [](CheckCase& c) { c.ro = 10.5f; }), {Error("ro cannot be > a")}),
        Rejects(With(Annular("a_b_ro_equal"), [](CheckCase& c) { c.a = c.b = c.ro = 10; }),
                {Error("ro cannot be less than b")}),
        Rejects(With(Annular("ro_below_b"), [](CheckCase& c) { c.ro = 4; }), {Error("ro cannot be less than b")}),
        Rejects(With(Annular("b_zero"), [](CheckCase& c) { c.b = 0; }), {Error("b must be >0")}),
        Rejects(With(Annular("annular_too_thick"), [](CheckCase& c) { c.t = 1.3f; }), {Error(kThickness)}),
        Accepts(With(Annular("annular_quarter_of_width"),
                     [](CheckCase& c) { c.a = 10, c.b = 3, c.t = 1.75f, c.ro = 5; })),
        Accepts(With(With(Annular("caution_outer_fixed"), cautionPlate), [](CheckCase& c) { c.outer = FIXED; }),
                {Warning(kCaution)}),
        Accepts(With(Annular("no_caution_without_fixed_edge"), cautionPlate)),
        Accepts(With(With(Annular("no_caution_b_quarter_a"), cautionPlate),
                     [](CheckCase& c) { c.outer = FIXED, c.b = 2.5f; })),
        Rejects(With(With(Annular("caution_then_too_thick"), cautionPlate),
                     [](CheckCase& c) { c.inner = FIXED, c.outer = SIMPLE, c.t = 2; }),
                {Warning(kCaution), Error(kThickness)}),
        Rejects(With(With(Annular("caution_then_ro_below_b"), cautionPlate),
                     [](CheckCase& c) { c.outer = FIXED, c.ro = 2; }),
                {Warning(kCaution), Error("ro cannot be less than b")}),
        Accepts(Solid("plain_solid")), Accepts(With(Solid("solid_ignores_b"), [](CheckCase& c) { c.b = -3; })),
        Rejects(With(Solid("solid_too_thick"), [](CheckCase& c) { c.t = 2.6f; }), {Error(kThickness)}),
        Accepts(With(Solid("solid_quarter_of_a"), [](CheckCase& c) { c.t = 2.5f; })),
        Rejects(With(Solid("solid_ro_zero", LINELOAD), [](CheckCase& c) { c.ro = 0; }), {Error("ro must be > 0")}),
        Rejects(With(Solid("central_ro_zero", CENTRAL), [](CheckCase& c) { c.ro = 0; }), {Error("ro must be > 0")}),
        // ro = 0: a pressure over the whole plate
        Accepts(With(Solid("whole_plate_uniform", UNIFORM), [](CheckCase& c) { c.ro = 0; })),
        Accepts(With(Solid("whole_plate_linear", LINEAR), [](CheckCase& c) { c.ro = 0; })),
        Accepts(With(Solid("whole_plate_parabolic", PARABOLIC), [](CheckCase& c) { c.ro = 0; })),
        Rejects(With(Solid("pressure_ro_negative", UNIFORM), [](CheckCase& c) { c.ro = -1; }),
                {Error("ro must be > 0")}),
        Rejects(With(Solid("thickness_before_ro"), [](CheckCase& c) { c.ro = 0, c.t = 3; }), {Error(kThickness)}),
        Accepts(With(Solid("eccentric_on_the_edge", ECCENTRIC), [](CheckCase& c) { c.ro = 2, c.txtpVal = "9"; })),
        Rejects(With(Solid("eccentric_beyond_edge", ECCENTRIC), [](CheckCase& c) { c.ro = 2, c.txtpVal = "9.5"; }),
                {Error("p + 0.5ro cannot be > a")}),
        Rejects(With(Solid("eccentric_p_zero", ECCENTRIC), [](CheckCase& c) { c.ro = 2, c.txtpVal = "0"; }),
                {Error("p must be >0")}),
        Rejects(With(Solid("eccentric_p_empty", ECCENTRIC), [](CheckCase& c) { c.ro = 2; }), {Error("p must be >0")}),
        Accepts(With(Solid("central_ignores_p", CENTRAL), [](CheckCase& c) { c.ro = 0.2f, c.txtpVal = "-4"; }))),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers too large for a float read as infinity; they are named before any other check runs.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, CheckInputOf,
    ::testing::Values(
        Rejects(With(With(Annular("a_before_load"), [](CheckCase& c) { c.a = kInf; }), noLoad),
                {Error("The outer radius a is out of range")}),
        Rejects(With(Annular("b_first"), [](CheckCase& c) { c.b = kInf, c.E = kInf; }),
                {Error("The inner radius b is out of range")}),
        Accepts(With(Solid("solid_b_unused"), [](CheckCase& c) { c.b = kInf; })),
        Rejects(With(Annular("modulus_before_thickness"), [](CheckCase& c) { c.E = kInf, c.t = -kInf; }),
                {Error("Young's Modulus is out of range")}),
        Rejects(With(Annular("thickness"), [](CheckCase& c) { c.t = kInf; }), {Error("The thickness is out of range")}),
        Rejects(With(Annular("poisson"), [](CheckCase& c) { c.nu = -kInf; }),
                {Error("Poisson's ratio is out of range")}),
        Rejects(With(Annular("ro"), [](CheckCase& c) { c.ro = kInf; }), {Error("ro is out of range")}),
        Rejects(With(Annular("load"), [](CheckCase& c) { c.txtLoad = "-1e39"; }),
                {Error("The input Load is out of range")}),
        Rejects(With(Solid("eccentric_p", ECCENTRIC), [](CheckCase& c) { c.ro = 2, c.txtpVal = "1e39"; }),
                {Error("p is out of range")}),
        Rejects(With(Solid("p_after_thickness", ECCENTRIC),
                     [](CheckCase& c) { c.ro = 2, c.t = 3, c.txtpVal = "1e39"; }),
                {Error(kThickness)}),
        Accepts(With(Solid("p_unused_for_central", CENTRAL), [](CheckCase& c) { c.ro = 0.2f, c.txtpVal = "1e39"; }))),
    [](const auto& info) { return std::string(info.param.name); });

// Values typed exactly on a limit count as on it, whichever way their floats rounded; a value typed
// one part in a million beyond it is beyond.
const auto onQuarterWidth = [](CheckCase& c) { c.a = 0.7f, c.b = 0.3f, c.t = 0.1f, c.ro = 0.5f; };
// The width is 0.9 - 0.3 = 0.6, so t = 0.1 is exactly a sixth of it in decimals though not in
// floats. The fixed outer edge is needed, since the caution does not appear without a fixed edge.
const auto onSixthWidth = [](CheckCase& c) { c.a = 0.9f, c.b = 0.3f, c.t = 0.1f, c.ro = 0.5f, c.outer = FIXED; };
// The circle just touches the edge: 0.6 + 0.5 * 0.2 = 0.7 = a. None of these decimals is exact in
// binary, so a plain float comparison could fall on either side.
const auto onTheEdge = [](CheckCase& c) { c.a = 0.7f, c.t = 0.1f, c.ro = 0.2f, c.txtpVal = "0.6"; };

// Pairs a plate on a limit with one just past it. For example, 10.3 - 1.03 = 9.27 and a quarter of
// that is 2.3175, which must pass; on the 0.4 wide plate t = 0.1 passes and 0.1000001 is refused.
// A tolerance in the checks has to be wide enough for the first kind and narrow enough for the
// second.
INSTANTIATE_TEST_SUITE_P(
    Limits, CheckInputOf,
    ::testing::Values(
        Accepts(With(Annular("quarter_width_10_3"), [](CheckCase& c) { c.a = 10.3f, c.b = 1.03f, c.t = 2.3175f; })),
        Accepts(With(Annular("quarter_width_0_7"), onQuarterWidth)),
        Rejects(With(With(Annular("beyond_quarter_width"), onQuarterWidth), [](CheckCase& c) { c.t = 0.1000001f; }),
                {Error(kThickness)}),
        Accepts(With(Annular("caution_sixth_width"), onSixthWidth)),
        Accepts(With(With(Annular("beyond_sixth_width"), onSixthWidth), [](CheckCase& c) { c.t = 0.100001f; }),
                {Warning(kCaution)}),
        Accepts(With(Solid("quarter_of_a_10_3"), [](CheckCase& c) { c.a = 10.3f, c.t = 2.575f; })),
        Accepts(With(Solid("eccentric_on_the_edge_0_7", ECCENTRIC), onTheEdge)),
        Rejects(With(With(Solid("eccentric_beyond_the_edge", ECCENTRIC), onTheEdge),
                     [](CheckCase& c) { c.txtpVal = "0.600001"; }),
                {Error("p + 0.5ro cannot be > a")})),
    [](const auto& info) { return std::string(info.param.name); });

// A load circle exactly at the outer edge is moved slightly inside: ro = a = 10 becomes 9.999. The
// move is silent, so the log must stay empty.
TEST(CheckInput, LowersRoOnlyWhenItEqualsA) {
    PlateState s{};
    s.PlateType = ANNULAR, s.InnerEdge = FREE, s.OuterEdge = SIMPLE, s.LoadType = LINELOAD;
    s.a = 10, s.b = 5, s.t = 0.5f, s.E = 3e7f, s.nu = 0.3f, s.ro = 10;
    InputTexts texts;
    texts.txtLoad = "10";
    MessageLog log;
    EXPECT_TRUE(CheckInput(s, texts, log));
    EXPECT_EQ(s.ro, 9.999f);
    EXPECT_THAT(log.entries, IsEmpty());
    // A rejected plate keeps the lowered radius too.
    s.ro = 10, s.nu = 1;
    // nu = 1 is refused, yet ro has been changed in the state all the same. A caller cannot take a
    // rejected plate as untouched. The log is not looked at again, so the error this adds does not
    // matter.
    EXPECT_FALSE(CheckInput(s, texts, log));
    EXPECT_EQ(s.ro, 9.999f);
}

// A line load does not use p, but on a solid plate the box is read into the state anyway. The text
// " 3.25 in" also shows that a leading blank and a trailing unit are skipped.
TEST(CheckInput, StoresPForEverySolidLoad) {
    PlateState s{};
    s.PlateType = SOLID, s.InnerEdge = FREE, s.OuterEdge = FIXED, s.LoadType = LINELOAD;
    s.a = 10, s.t = 0.5f, s.E = 3e7f, s.nu = 0.3f, s.ro = 5;
    InputTexts texts;
    texts.txtLoad = "10";
    texts.txtpVal = " 3.25 in";
    MessageLog log;
    EXPECT_TRUE(CheckInput(s, texts, log));
    EXPECT_EQ(s.p, 3.25f);
    // An annular plate leaves p alone.
    s.PlateType = ANNULAR, s.b = 2, s.InnerEdge = SIMPLE;
    // The box now says 7 while the state must keep 3.25, which shows that the annular path does
    // not read the p box.
    texts.txtpVal = "7";
    EXPECT_TRUE(CheckInput(s, texts, log));
    EXPECT_EQ(s.p, 3.25f);
}

// Calculate, from the box texts to the window to open.
class Calculation : public ::testing::Test {
protected:
    // Fills the boxes with the plate of CheckCase's defaults. The E and nu boxes keep the values
    // InputTexts starts with, so a test that depends on particular ones has to type them itself.
    Calculation() {
        Select(ANNULAR, FREE, SIMPLE, LINELOAD);
        texts.txtOD = "10";
        texts.txtID = "5";
        texts.txtThick = "0.5";
        texts.txtro = "7.5";
        texts.txtLoad = "10";
    }
    // Sets only the four selection codes. Numbers and box texts stay from before, so a test that
    // moves to another plate type must also change the boxes whose values no longer fit, ro above
    // all.
    void Select(PlateCode plate, EdgeCode inner, EdgeCode outer, LoadCode load) {
        s.PlateType = plate, s.InnerEdge = inner, s.OuterEdge = outer, s.LoadType = load;
    }
    // Returns just the outcome; tests that look at samples, the mesh or the supports call
    // Calculate themselves. The log is not emptied here, so a test with several runs has to allow
    // for entries from the earlier ones.
    CalcOutcome Run() { return Calculate(s, texts, log).outcome; }

    PlateState s{};
    InputTexts texts;
    MessageLog log;
};

// Follows one set of typed texts both ways: the numbers go into the state, and the boxes are
// rewritten from them in a settled form. Units and blanks vanish ("2.5 in" becomes "2.5"), a
// missing leading zero is added (" .3" becomes "0.3"), whole numbers gain a decimal, and the
// modulus is shown with an exponent.
TEST_F(Calculation, RewritesTheBoxesAndComputesWithTheNumbersRead) {
    texts.txtOD = "12.346";
    texts.txtID = "2.5 in";
    texts.txtThick = "0.126";
    texts.txtE = "3e7";
    texts.txtv = " .3";
    texts.txtro = "5";
    texts.txtLoad = "12.5 lb";
    EXPECT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_THAT(log.entries, IsEmpty());
    EXPECT_EQ(texts.txtOD, "12.346");
    EXPECT_EQ(texts.txtID, "2.5");
    EXPECT_EQ(texts.txtThick, "0.126");
    EXPECT_EQ(texts.txtE, "3.0e+7");
    EXPECT_EQ(texts.txtv, "0.3");
    EXPECT_EQ(texts.txtro, "5.0");
    EXPECT_EQ(texts.txtLoad, "12.5");
    EXPECT_EQ(s.a, 12.346f);
    EXPECT_EQ(s.b, 2.5f);
    EXPECT_EQ(s.t, 0.126f);
    EXPECT_EQ(s.E, 3e7f);
    EXPECT_EQ(s.w, 12.5f);
    // The next Calculate reads what the boxes now show.
    EXPECT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_EQ(s.t, 0.126f);
    EXPECT_EQ(s.a, 12.346f);
}

// The plate's boxes are rewritten before the checks and the load box after them. So with an empty
// thickness the radius loses its unit and the thickness box turns into "0.0", while the load keeps
// the text as typed.
TEST_F(Calculation, RejectedPlateShowsTheRewrittenBoxesButNotTheLoad) {
    texts.txtOD = "9.999 in";
    texts.txtThick = "";
    texts.txtLoad = "7.777";
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error("The plate must have a thickness > 0")));
    EXPECT_EQ(texts.txtOD, "9.999");
    EXPECT_EQ(texts.txtThick, "0.0");
    EXPECT_EQ(texts.txtLoad, "7.777");
}

// Blanks count as an empty box and read as 0, so the thickness check refuses the plate. Letters in
// the same box would instead be refused earlier, with the message that asks for a number.
TEST_F(Calculation, BlankBoxReadsAsZeroForTheChecks) {
    texts.txtThick = " \t ";
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error("The plate must have a thickness > 0")));
}

// The box is written from the number read, before ro is lowered. It therefore shows 10.0 while the
// plate is solved with 9.999, and a further run reads 10 and lowers it again in the same way.
TEST_F(Calculation, RoAtTheEdgeIsMovedInsideWhileTheBoxKeepsIt) {
    texts.txtro = "10";
    EXPECT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_EQ(s.ro, 9.999f);
    EXPECT_EQ(texts.txtro, "10.0");
}

// A solid plate neither reads nor rewrites the inner radius box, so even "garbage" does no harm.
// The b = 4 put into the state beforehand must be reset to 0, or the radius of an earlier annular
// plate would stay in it.
TEST_F(Calculation, SolidPlateLeavesTheInnerRadiusBoxAlone) {
    Select(SOLID, FREE, SIMPLE, UNIFORM);
    texts.txtID = "garbage";
    s.b = 4;
    EXPECT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_EQ(texts.txtID, "garbage");
    EXPECT_EQ(s.b, 0);
    EXPECT_EQ(s.q, 10);
}

struct LoadCase {
    const char* name;
    PlateCode plate;
    EdgeCode inner, outer;
    LoadCode load;
    const char* typed;
    // The text expected in the load box after the run, which need not be the text typed: "3" comes
    // back as "3.0".
    const char* shown;
    // Points to the state variable that must receive the load, so one test body can cover w, q,
    // Mo, thetao and yo.
    float PlateState::*value;
    float expected;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class CalculateLoad : public Calculation, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CalculateLoad, GoesIntoTheVariableOfTheLoadType) {
    const LoadCase& c = GetParam();
    Select(c.plate, c.inner, c.outer, c.load);
    // Solid rows need a small circle that stays on the plate: 5 + 0.5 * 2 = 6, below a = 10. The
    // fixture's ro of 7.5 would be a large circle for the central and eccentric pressures.
    if (c.plate == SOLID) texts.txtro = "2", texts.txtpVal = "5";
    texts.txtLoad = c.typed;
    // Tests against Rejected rather than for OpenResults, because the eccentric row opens the
    // display window and the others the results window.
    EXPECT_NE(Run(), CalcOutcome::Rejected);
    EXPECT_EQ(texts.txtLoad, c.shown);
    EXPECT_EQ(s.*c.value, c.expected);
}

// The edges differ from row to row because the selection has to be one its load allows: the
// deformation row has both edges fixed, and the moment and slope rows have a simple or fixed outer
// edge. The values are compared exactly, so -10.005 and 0.00012 also show that no digit is lost on
// the way to the float.
INSTANTIATE_TEST_SUITE_P(
    Types, CalculateLoad,
    ::testing::Values(
        LoadCase{"line_load", ANNULAR, FREE, SIMPLE, LINELOAD, "-10.005", "-10.005", &PlateState::w, -10.005f},
        LoadCase{"uniform", ANNULAR, SIMPLE, FIXED, UNIFORM, "3", "3.0", &PlateState::q, 3},
        LoadCase{"linear", ANNULAR, SIMPLE, FREE, LINEAR, "4", "4.0", &PlateState::q, 4},
        LoadCase{"parabolic", ANNULAR, GUIDED, FIXED, PARABOLIC, "5", "5.0", &PlateState::q, 5},
        LoadCase{"line_moment", ANNULAR, FIXED, SIMPLE, LINEMOMENT, "6.5", "6.5", &PlateState::Mo, 6.5f},
        LoadCase{"slope", ANNULAR, SIMPLE, SIMPLE, SLOPE, "0.00012", "0.00012", &PlateState::thetao, 0.00012f},
        LoadCase{"deformation", ANNULAR, FIXED, FIXED, DEFORMATION, "0.01", "0.01", &PlateState::yo, 0.01f},
        LoadCase{"solid_slope", SOLID, FREE, FIXED, SLOPE, "0.001", "0.001", &PlateState::thetao, 0.001f},
        LoadCase{"central", SOLID, FREE, SIMPLE, CENTRAL, "20", "20.0", &PlateState::q, 20},
        LoadCase{"eccentric", SOLID, FREE, FIXED, ECCENTRIC, "25", "25.0", &PlateState::q, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected run replaces the inputs but not the solution: afterwards ro is the refused 2, while
// the edge values still belong to the plate solved before. Anyone showing both together has to
// look at the outcome first.
TEST_F(Calculation, FailedCheckKeepsTheEdgeValuesOfTheLastCalculation) {
    Select(ANNULAR, SIMPLE, SIMPLE, LINELOAD);
    ASSERT_EQ(Run(), CalcOutcome::OpenResults);
    const PlateState solved = s;
    // Makes sure there is something to keep; if the shear were zero, the comparison below would
    // also pass after a reset.
    EXPECT_NE(solved.edge.Qb, 0);
    texts.txtro = "2";  // below b
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    EXPECT_EQ(s.edge.yb, solved.edge.yb);
    EXPECT_EQ(s.edge.thetab, solved.edge.thetab);
    EXPECT_EQ(s.edge.Mrb, solved.edge.Mrb);
    EXPECT_EQ(s.edge.Qb, solved.edge.Qb);
    EXPECT_EQ(s.ro, 2);  // the values read stay
}

// One state holds one plate after another, as the input window does: each is solved from itself alone.
// A solid plate under the central pressure solves no edge slope, and kept the line load's before.
TEST_F(Calculation, NothingOfThePlateSolvedBeforeSurvives) {
    ASSERT_EQ(Run(), CalcOutcome::OpenResults);
    ASSERT_NE(s.edge.thetab, 0);
    Select(SOLID, FREE, FIXED, CENTRAL);
    texts.txtro = "0.1";
    const CalcResult after = Calculate(s, texts, log);
    ASSERT_EQ(after.outcome, CalcOutcome::OpenResults);
    PlateState fresh{};
    fresh.PlateType = SOLID, fresh.InnerEdge = FREE, fresh.OuterEdge = FIXED, fresh.LoadType = CENTRAL;
    // Copied after the run above has rewritten the boxes. Both runs still compute the same plate,
    // because a rewritten box reads back to the same float, which CalculateTwice checks.
    InputTexts same = texts;
    const CalcResult alone = Calculate(fresh, same, log);
    EXPECT_EQ(s.edge, fresh.edge);
    // Comparing the two runs alone would miss a mistake common to both, so the expected values are
    // also written out: zeros, and last the equivalent radius for ro = 0.1 and t = 0.5.
    EXPECT_EQ(s.edge, (EdgeValues{0, 0, 0, 0, EquivalentRadius(0.1f, 0.5f)}));
    for (int i = 0; i < kSampleCount; ++i) EXPECT_EQ(after.radial->samples[i].Mr, alone.radial->samples[i].Mr) << i;
}

// Further loads are read and checked as the first one is, each message naming the load by its number and
// kind; the plate is then solved with all of them together.
struct FurtherCase {
    const char* name;
    // The texts stand in the order kind, ro, value, p: {ECCENTRIC, "1", "5", "2"} is a circle of
    // radius 1 with a pressure of 5 at p = 2.
    LoadTexts load;
    const char* alpha;
    const char* message;  // nullptr: solved
};
void PrintTo(const FurtherCase& c, std::ostream* os) { *os << c.name; }
class CalculateFurther : public Calculation, public ::testing::WithParamInterface<FurtherCase> {};

// The fixture's line load stays as load 1, so the row's load is number 2 in the messages.
TEST_P(CalculateFurther, ChecksEachLoadByName) {
    const FurtherCase& c = GetParam();
    texts.furtherLoads = {c.load};
    texts.txtAlpha = c.alpha;
    const CalcResult result = Calculate(s, texts, log);
    if (!c.message) {
        // Streams the first log entry, if there is one, so that a row refused by mistake shows its
        // reason in the test output.
        ASSERT_EQ(result.outcome, CalcOutcome::OpenResults) << (log.entries.empty() ? "" : log.entries[0].text);
        ASSERT_TRUE(result.radial->combination);
        // The combination counts the first load too: one plus the row's one makes 2.
        EXPECT_EQ(result.radial->combination->size(), 2u);
        return;
    }
    EXPECT_EQ(result.outcome, CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error(c.message)));
}
// The radii are judged against the fixture's a = 10 and b = 5, so 12 lies beyond the edge and 2 in
// the hole. The deformation is refused because the fixture's inner edge is free. The alpha message
// carries no load number, since that box belongs to the plate and not to one load.
INSTANTIATE_TEST_SUITE_P(
    Loads, CalculateFurther,
    ::testing::Values(
        FurtherCase{"pressure", {UNIFORM, "6", "2", ""}, "", nullptr},
        FurtherCase{"temperature_difference", {THERMAL, "", "30", ""}, "6.5e-6", nullptr},
        FurtherCase{"letters",
                    {LINELOAD, "6", "abc", ""},
                    "",
                    "Load 2 (Line Load): The value box holds \"abc\": type a number"},
        FurtherCase{"zero", {LINELOAD, "6", "0", ""}, "", "Load 2 (Line Load): the load must be non-zero"},
        FurtherCase{"ro_beyond_a", {LINELOAD, "12", "5", ""}, "", "Load 2 (Line Load): ro cannot be > a"},
        FurtherCase{"ro_in_the_hole",
                    {UNIFORM, "2", "5", ""},
                    "",
                    "Load 2 (Uniformly Distributed Pressure): ro cannot be less than b"},
        FurtherCase{"edges_refuse_it",
                    {DEFORMATION, "7", "0.01", ""},
                    "",
                    "Load 2 (Applied Vertical Deformation): With an applied vertical deformation both edges must be "
                    "simple or fixed"},
        FurtherCase{"off_centre_on_an_annular_plate",
                    {ECCENTRIC, "1", "5", "2"},
                    "",
                    "Load 2 (Eccentrically Applied Pressure): The central and eccentric pressures are for solid "
                    "plates only"},
        FurtherCase{"no_alpha",
                    {THERMAL, "", "30", ""},
                    "",
                    "Load 2 (Temperature Difference): A temperature difference needs the coefficient of thermal "
                    "expansion α (the Material menu gives it, or type it)"},
        FurtherCase{"alpha_letters", {THERMAL, "", "30", ""}, "x", "The α box holds \"x\": type a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A temperature difference as the first load is the first row of the list of loads: the load panel's ro is
// no radius and is not checked, and its value's messages name it as that row, never the panel's load box.
struct FirstThermalCase {
    const char* name;
    const char* ro;
    const char* value;
    const char* message;  // nullptr: solved
};
void PrintTo(const FirstThermalCase& c, std::ostream* os) { *os << c.name; }
class CalculateFirstThermal : public Calculation, public ::testing::WithParamInterface<FirstThermalCase> {};

// The load panel's value box is named as "Load 1" here, unlike for other load kinds, where the
// message speaks of the input Load or the load box.
TEST_P(CalculateFirstThermal, NamesItAsTheFirstRow) {
    const FirstThermalCase& c = GetParam();
    Select(ANNULAR, FREE, FIXED, THERMAL);
    texts.txtro = c.ro;
    texts.txtLoad = c.value;
    texts.txtAlpha = "6.5e-6";
    const CalcResult result = Calculate(s, texts, log);
    if (!c.message) {
        EXPECT_EQ(result.outcome, CalcOutcome::OpenResults) << (log.entries.empty() ? "" : log.entries[0].text);
        // The state must hold 0, not a number read from the box: one solved row has letters there
        // and the other a number beyond the float range.
        EXPECT_EQ(s.ro, 0);
        return;
    }
    EXPECT_EQ(result.outcome, CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error(c.message)));
}
// The first two rows put into the ro box what would be refused for a line load, and must still
// solve. In the value box, "0" and an empty text give the same message, whereas letters and 1e39
// each have their own.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalculateFirstThermal,
    ::testing::Values(
        FirstThermalCase{"unused_ro_of_letters", "abc", "30", nullptr},
        FirstThermalCase{"unused_ro_beyond_a", "1e39", "30", nullptr},
        FirstThermalCase{"zero", "", "0", "Load 1 (Temperature Difference): the load must be non-zero"},
        FirstThermalCase{"empty", "7.5", "", "Load 1 (Temperature Difference): the load must be non-zero"},
        FirstThermalCase{"letters", "", "warm",
                         "Load 1 (Temperature Difference): The value box holds \"warm\": type a number"},
        FirstThermalCase{"beyond_the_floats", "", "1e39", "Load 1 (Temperature Difference): the load is out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

// The support boxes: a spring k on each simply supported edge and a foundation's modulus, off when blank, each
// checked after the plate's boxes with a message that names the box; a foundation widens the pairs of edges.
struct SupportCase {
    const char* name;
    PlateCode plate;
    EdgeCode inner, outer;
    LoadCode load;
    // The three box texts as typed, in the order inner spring, outer spring, foundation. A text of
    // blanks or tabs means no support.
    const char *kInner, *kOuter, *foundation;
    const char* message;  // nullptr: solved
};
void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.name; }
class CalculateSupports : public Calculation, public ::testing::WithParamInterface<SupportCase> {};

// After a solved row, checks both what the state holds and what the result reports, so that a
// support which was read but not passed on to the solver's result would show.
TEST_P(CalculateSupports, ChecksEachBoxByName) {
    const SupportCase& c = GetParam();
    Select(c.plate, c.inner, c.outer, c.load);
    // Gives the off-centre pressure a circle that fits, 3 + 0.25 being below 10. Otherwise its own
    // radius check could refuse the plate before the support rules are reached.
    if (c.load == ECCENTRIC) texts.txtro = "0.5", texts.txtpVal = "3";
    texts.txtKInner = c.kInner, texts.txtKOuter = c.kOuter, texts.txtFoundation = c.foundation;
    const CalcResult result = Calculate(s, texts, log);
    if (c.message) {
        EXPECT_EQ(result.outcome, CalcOutcome::Rejected);
        EXPECT_THAT(log.entries, ElementsAre(Error(c.message)));
        return;
    }
    ASSERT_EQ(result.outcome, CalcOutcome::OpenResults) << (log.entries.empty() ? "" : log.entries[0].text);
    // Works out the expected spring from the row's text. A box that is off gives an empty
    // optional, while "0" gives an optional holding 0: a spring of zero stiffness is still a
    // spring that was asked for.
    const auto on = [](const char* text) {
        return SupportOff(text) ? std::nullopt : std::optional<double>(AsStored(ReadNumber(text)));
    };
    EXPECT_EQ(s.kInner, on(c.kInner));
    EXPECT_EQ(s.kOuter, on(c.kOuter));
    // The test is on whether the optionals are set, not on their values, so a spring of 0 alone
    // would also call for supports in the result.
    EXPECT_EQ(result.supports.has_value(), s.kInner || s.kOuter);
    EXPECT_EQ(s.foundation.has_value(), on(c.foundation).has_value());
    ASSERT_EQ(result.foundation.has_value(), s.foundation.has_value());
    if (s.foundation) {
        EXPECT_EQ(result.foundation->modulus, *s.foundation);
    }
}
// A spring may be 0 but a foundation may not, so "0" is accepted in one box and refused in the
// other. The foundation_negative row has two free edges, a pair that is refused without a
// foundation, and still expects the modulus message: a filled box counts as a foundation when the
// edges are judged, and its value is checked after that.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CalculateSupports,
    ::testing::Values(
        SupportCase{"outer_spring", ANNULAR, FREE, SIMPLE, LINELOAD, "", "1e6", "", nullptr},
        SupportCase{"both_springs_one_of_them_zero", ANNULAR, SIMPLE, SIMPLE, LINELOAD, "2e5", "0", "", nullptr},
        SupportCase{"blanks_are_off", ANNULAR, FREE, SIMPLE, LINELOAD, " ", "\t", "  ", nullptr},
        SupportCase{"letters", ANNULAR, FREE, SIMPLE, LINELOAD, "", "stiff", "",
                    "The outer spring k box holds \"stiff\": type a number"},
        SupportCase{"decimal_comma", ANNULAR, SIMPLE, SIMPLE, LINELOAD, "1,5", "", "",
                    "The inner spring k box holds \"1,5\": use a decimal point, and one number per box"},
        SupportCase{"negative", ANNULAR, FREE, SIMPLE, LINELOAD, "", "-5", "",
                    "The outer spring k must be >= 0 (0 is a simply supported edge)"},
        SupportCase{"beyond_the_float_range", ANNULAR, FREE, SIMPLE, LINELOAD, "", "1e39", "",
                    "The outer spring k is out of range"},
        SupportCase{"on_a_fixed_edge", ANNULAR, FREE, FIXED, LINELOAD, "", "1e6", "",
                    "The outer spring k needs a simply supported outer edge: the outer edge is fixed (clear the box)"},
        SupportCase{"on_a_free_edge", ANNULAR, FREE, SIMPLE, LINELOAD, "1e6", "", "",
                    "The inner spring k needs a simply supported inner edge: the inner edge is free (clear the box)"},
        SupportCase{"solid_plate_inner_edge", SOLID, FREE, SIMPLE, LINELOAD, "1e6", "", "",
                    "A solid plate has no inner edge for the inner spring k: clear its box"},
        SupportCase{"off_centre_pressure", SOLID, FREE, SIMPLE, ECCENTRIC, "", "1e6", "",
                    "The off-centre pressure is not solved on an edge with a rotational spring: clear the spring k"},
        SupportCase{"foundation_holds_free_edges", ANNULAR, FREE, FREE, LINELOAD, "", "", "100", nullptr},
        SupportCase{"foundation_under_a_solid_free_plate", SOLID, FREE, GUIDED, LINELOAD, "", "", "2.5e3", nullptr},
        SupportCase{"free_edges_without_one", ANNULAR, FREE, FREE, LINELOAD, "", "", "",
                    "A guided or free inner edge needs a simple or fixed outer edge, and the reverse"},
        SupportCase{"foundation_letters", ANNULAR, FREE, SIMPLE, LINELOAD, "", "", "soft",
                    "The foundation modulus box holds \"soft\": type a number"},
        SupportCase{"foundation_zero", ANNULAR, FREE, SIMPLE, LINELOAD, "", "", "0",
                    "The foundation modulus must be > 0 (clear the box for no foundation)"},
        SupportCase{"foundation_negative", ANNULAR, FREE, FREE, LINELOAD, "", "", "-100",
                    "The foundation modulus must be > 0 (clear the box for no foundation)"},
        SupportCase{"foundation_beyond_the_float_range", ANNULAR, FREE, SIMPLE, LINELOAD, "", "", "1e39",
                    "The foundation modulus is out of range"},
        SupportCase{"foundation_under_the_off_centre_pressure", SOLID, FREE, SIMPLE, ECCENTRIC, "", "", "100",
                    "The eccentric pressure cannot be solved on an elastic foundation"},
        SupportCase{"spring_on_a_foundation", ANNULAR, FREE, SIMPLE, LINELOAD, "", "1e6", "100",
                    "A rotational spring is not solved on an elastic foundation: clear the spring k or the "
                    "foundation"}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes show the number computed with, and a box cleared takes its support away: nothing of the plate
// before survives.
TEST_F(Calculation, SupportBoxesAreRewrittenAndAClearedBoxLeavesNothingBehind) {
    texts.txtKOuter = "1e6";
    ASSERT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_EQ(texts.txtKOuter, "1.0e+6");
    EXPECT_EQ(s.kOuter, 1e6);
    texts.txtKOuter.clear();
    ASSERT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_FALSE(s.kOuter);

    // Two free edges are solvable only while the foundation holds the plate, so this selection
    // shows whether clearing the box really takes the foundation away.
    Select(ANNULAR, FREE, FREE, LINELOAD);
    texts.txtFoundation = "100";
    ASSERT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_EQ(texts.txtFoundation, "1.0e+2");
    texts.txtFoundation.clear();
    // The run is refused for its edges, but the foundation must be gone from the state even so. If
    // the old modulus stayed, the same free plate would count as supported and be solved.
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    EXPECT_FALSE(s.foundation);
}

// On a solid plate the off-centre pressure may be any one of the loads, checked as the first one is; with
// it, whichever it is, the plate goes to the display window. A second one is refused.
struct OffCentreCase {
    const char* name;
    LoadCode first;
    std::vector<LoadTexts> further;
    const char* message;  // nullptr: solved on the mesh
};
void PrintTo(const OffCentreCase& c, std::ostream* os) { *os << c.name; }
class CalculateOffCentre : public Calculation, public ::testing::WithParamInterface<OffCentreCase> {};

// The panel's p of 4 matters only when the first load is the off-centre one; a further load brings
// its own p. For the uniform pressure ro is "0", which means the whole plate.
TEST_P(CalculateOffCentre, OpensTheDisplayWithTheOthers) {
    const OffCentreCase& c = GetParam();
    Select(SOLID, FREE, FIXED, c.first);
    texts.txtro = c.first == ECCENTRIC ? "1" : "0";
    texts.txtpVal = "4";
    texts.furtherLoads = c.further;
    const CalcResult result = Calculate(s, texts, log);
    if (c.message) {
        EXPECT_EQ(result.outcome, CalcOutcome::Rejected);
        EXPECT_THAT(log.entries, ElementsAre(Error(c.message)));
        return;
    }
    ASSERT_EQ(result.outcome, CalcOutcome::OpenDisplay) << (log.entries.empty() ? "" : log.entries[0].text);
    ASSERT_TRUE(result.mesh && result.mesh->combination);
    // The index tells where the off-centre pressure stands among the loads, counted from 0: the
    // first load is 0, the first further load 1.
    EXPECT_EQ(result.mesh->combination->index, c.first == ECCENTRIC ? 0u : 1u);
    // Tells the two sources of p apart: 4 comes from the panel's box, 3 from the further load's
    // own text.
    EXPECT_EQ(result.mesh->combination->field->plate().p, c.first == ECCENTRIC ? 4.0f : 3.0f);
    EXPECT_EQ(s.edge, result.plate.edge);
}
// The number in a message is the place in the whole list, with the panel's load as 1, so in the
// last row the second further load is Load 3. The circle past the edge comes from 9.5 + 0.5 * 2 =
// 10.5, above a = 10.
INSTANTIATE_TEST_SUITE_P(
    Loads, CalculateOffCentre,
    ::testing::Values(
        OffCentreCase{"first", ECCENTRIC, {{UNIFORM, "0", "2", ""}}, nullptr},
        OffCentreCase{"further", UNIFORM, {{ECCENTRIC, "1", "50", "3"}}, nullptr},
        OffCentreCase{"p_letters",
                      UNIFORM,
                      {{ECCENTRIC, "1", "50", "x"}},
                      "Load 2 (Eccentrically Applied Pressure): The p box holds \"x\": type a number"},
        OffCentreCase{
            "p_zero", UNIFORM, {{ECCENTRIC, "1", "50", "0"}}, "Load 2 (Eccentrically Applied Pressure): p must be >0"},
        OffCentreCase{"circle_past_the_edge",
                      UNIFORM,
                      {{ECCENTRIC, "2", "50", "9.5"}},
                      "Load 2 (Eccentrically Applied Pressure): p + 0.5ro cannot be > a"},
        OffCentreCase{"two",
                      ECCENTRIC,
                      {{UNIFORM, "0", "2", ""}, {ECCENTRIC, "1", "50", "3"}},
                      "Load 3 (Eccentrically Applied Pressure): a plate carries at most one off-centre pressure"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculation, SmallCirclePressuresSetTheEquivalentRadiusAndPickTheirWindow) {
    Select(SOLID, FREE, SIMPLE, CENTRAL);
    texts.txtro = "0.2";
    EXPECT_EQ(Run(), CalcOutcome::OpenResults);
    // For a circle small against the thickness the equivalent radius is sqrt(1.6 * 0.2² + 0.5²) -
    // 0.675 * 0.5 = 0.560357 - 0.3375 = 0.222857. The circle of radius 2 below is large enough to
    // keep its own radius.
    EXPECT_NEAR(s.edge.rpo, 0.222857, 1e-6);

    Select(SOLID, FREE, FIXED, ECCENTRIC);
    texts.txtro = "2";
    texts.txtpVal = "4.996 in";
    EXPECT_EQ(Run(), CalcOutcome::OpenDisplay);
    EXPECT_EQ(texts.txtpVal, "4.996");
    EXPECT_EQ(s.p, 4.996f);
    EXPECT_EQ(s.edge.rpo, 2);
    EXPECT_THAT(log.entries, IsEmpty());
}

// 1e39 exceeds the largest float, about 3.4e38, and 1e999 does not even fit a double. Both boxes
// are bad, yet one message is expected, for the radius, since a is checked before E.
TEST_F(Calculation, NumberBeyondTheFloatRangeIsRejectedByName) {
    texts.txtOD = "1e39 in";
    texts.txtE = "1e999";
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error("The outer radius a is out of range")));
    EXPECT_TRUE(std::isinf(s.a));
    // The boxes keep what was typed rather than a row of digits or "inf"; the others are rewritten.
    EXPECT_EQ(texts.txtOD, "1e39 in");
    EXPECT_EQ(texts.txtE, "1e999");
    EXPECT_EQ(texts.txtThick, "0.5");
}

// Finite input whose results overflow: nothing may open on infinities.
struct OverflowCase {
    // The inputs are texts so that they pass through the same reading and checks as typed ones;
    // the inner edge is FREE for all rows and is set by the test.
    const char* name;
    PlateCode plate;
    EdgeCode outer;
    LoadCode load;
    const char *txtOD, *txtThick, *txtE, *txtro, *txtLoad;
};
void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

class CalculateOverflow : public Calculation, public ::testing::WithParamInterface<OverflowCase> {};

// A normal plate is solved first so that there are edge values to keep. The second run passes the
// input checks and fails only on its results, which must then not be copied over the earlier ones.
TEST_P(CalculateOverflow, IsRejectedAndTheEdgeValuesKept) {
    ASSERT_EQ(Run(), CalcOutcome::OpenResults);
    const PlateState solved = s;
    const OverflowCase& c = GetParam();
    Select(c.plate, FREE, c.outer, c.load);
    texts.txtOD = c.txtOD, texts.txtThick = c.txtThick, texts.txtE = c.txtE, texts.txtro = c.txtro;
    // These boxes are filled for all rows, though b counts only for the annular one and p for the
    // eccentric one, where 5 + 0.5 * 1e38 still lies inside a = 3e38.
    texts.txtID = "1", texts.txtpVal = "5", texts.txtLoad = c.txtLoad;
    log.entries.clear();
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error("The results are out of range for this plate (a value does not fit "
                                               "a number); check the input values")));
    EXPECT_EQ(s.edge.yb, solved.edge.yb);
    EXPECT_EQ(s.edge.thetab, solved.edge.thetab);
    EXPECT_EQ(s.edge.Mrb, solved.edge.Mrb);
    EXPECT_EQ(s.edge.Qb, solved.edge.Qb);
    EXPECT_EQ(s.edge.rpo, solved.edge.rpo);
}

// 3e38 is just below the largest float, and 1e-45 rounds to the smallest one above zero, so the
// thickness and modulus still pass as positive. Their product with t cubed is then small enough
// for the deflections to leave the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Loads, CalculateOverflow,
    // The solved values are doubles: only a plate near the ends of the float range overflows them.
    ::testing::Values(
        OverflowCase{"annular_edge_values", ANNULAR, SIMPLE, LINELOAD, "3e38", "1e-45", "1e-45", "2e38", "3e38"},
        OverflowCase{"solid_centre_values", SOLID, FIXED, UNIFORM, "3e38", "1e-45", "1e-45", "2e38", "3e38"},
        OverflowCase{"central_samples", SOLID, SIMPLE, CENTRAL, "3e38", "1e-30", "1e-45", "2e38", "3e38"},
        OverflowCase{"eccentric_mesh", SOLID, SIMPLE, ECCENTRIC, "3e38", "1e-45", "1e-45", "1e38", "3e38"}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed values with more digits than the display patterns show: the rewritten boxes must read back
// to the very floats of the first run, or the second run silently computes another plate.
struct TwiceCase {
    const char* name;
    PlateCode plate;
    EdgeCode inner, outer;
    LoadCode load;
    // The rows fill the texts by position: a, b, t, E, nu, ro, load, p. Reordering the members of
    // InputTexts would silently put these numbers into other boxes.
    InputTexts texts;
};
void PrintTo(const TwiceCase& c, std::ostream* os) { *os << c.name; }

class CalculateTwice : public Calculation, public ::testing::WithParamInterface<TwiceCase> {};

// Compares with == and without a tolerance, since the same floats put through the same computation
// must give the same results to the last bit. It also fails on NaN, which is not equal to itself.
// The ASSERT lines leave this function only, not the calling test, and they keep the optionals
// below from being read when one run has no value.
void ExpectSameResults(const CalcResult& first, const CalcResult& second) {
    ASSERT_EQ(first.outcome, second.outcome);
    ASSERT_EQ(first.radial.has_value(), second.radial.has_value());
    ASSERT_EQ(first.mesh.has_value(), second.mesh.has_value());
    if (first.radial) {
        for (int i = 0; i < kSampleCount; ++i) {
            const ResultPoint &p = first.radial->samples[i], &q = second.radial->samples[i];
            EXPECT_TRUE(p.r == q.r && p.y == q.y && p.theta == q.theta && p.Mr == q.Mr && p.Mt == q.Mt && p.Q == q.Q)
                << "sample " << i + 1;
        }
    }
    if (first.mesh) {
        EXPECT_EQ(first.mesh->mesh.DeflMax, second.mesh->mesh.DeflMax);
        for (int i = 0; i < kMeshPoints; ++i) {
            const MeshPoint &p = first.mesh->mesh.Mesh[i], &q = second.mesh->mesh.Mesh[i];
            EXPECT_TRUE(p.Defl == q.Defl && p.Mr == q.Mr && p.Mt == q.Mt) << "mesh point " << i;
        }
    }
}

// The first run reads the texts as typed, the second the texts the first one wrote. The copies are
// taken in between, because Calculate changes both the state and the texts in place.
TEST_P(CalculateTwice, WithoutEditingGivesIdenticalResults) {
    const TwiceCase& c = GetParam();
    Select(c.plate, c.inner, c.outer, c.load);
    texts = c.texts;
    const CalcResult first = Calculate(s, texts, log);
    ASSERT_NE(first.outcome, CalcOutcome::Rejected) << (log.entries.empty() ? "" : log.entries[0].text);
    const PlateState read = s;
    const InputTexts shown = texts;

    const CalcResult second = Calculate(s, texts, log);
    // Goes through the input and load variables by member pointer. A new number read from a box
    // has to be added to this list to be covered.
    for (float PlateState::*v :
         {&PlateState::a, &PlateState::b, &PlateState::t, &PlateState::E, &PlateState::nu, &PlateState::ro,
          &PlateState::p, &PlateState::w, &PlateState::q, &PlateState::Mo, &PlateState::thetao, &PlateState::yo})
        EXPECT_EQ(s.*v, read.*v);
    EXPECT_EQ(s.edge.rpo, read.edge.rpo);
    EXPECT_EQ(s.edge.yb, read.edge.yb);
    EXPECT_EQ(s.edge.thetab, read.edge.thetab);
    EXPECT_EQ(s.edge.Mrb, read.edge.Mrb);
    EXPECT_EQ(s.edge.Qb, read.edge.Qb);
    ExpectSameResults(first, second);
    // The rewritten texts are where the boxes settle.
    EXPECT_EQ(texts.txtOD, shown.txtOD);
    EXPECT_EQ(texts.txtThick, shown.txtThick);
    EXPECT_EQ(texts.txtLoad, shown.txtLoad);
    EXPECT_EQ(texts.txtpVal, shown.txtpVal);
}

// The values have more digits than a fixed short format would keep, such as 12.3456, 0.000123 and
// 3.14159. The last row goes through the mesh, the others through the radial samples, so both
// halves of ExpectSameResults are used.
INSTANTIATE_TEST_SUITE_P(
    Plates, CalculateTwice,
    ::testing::Values(
        TwiceCase{"annular_line_load",
                  ANNULAR,
                  FREE,
                  SIMPLE,
                  LINELOAD,
                  {"12.346", "2.5625", "0.0625", "29.55e6", "0.2875", "7.3125", "12.3456", ""}},
        TwiceCase{"annular_slope",
                  ANNULAR,
                  SIMPLE,
                  FIXED,
                  SLOPE,
                  {"10", "5", "0.126", "3e7", "0.3", "6.666", "0.000123", ""}},
        TwiceCase{"solid_uniform",
                  SOLID,
                  FREE,
                  FIXED,
                  UNIFORM,
                  {"8.125", "", "0.3125", "3e7", "0.333", "2.005", "1.005", ""}},
        TwiceCase{
            "eccentric", SOLID, FREE, SIMPLE, ECCENTRIC, {"10", "", "0.5", "3e7", "0.3", "1.0625", "10", "3.14159"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculation, ThicknessKeepsTheDigitsItWasTypedWith) {
    texts.txtThick = "0.0625";
    texts.txtOD = "12";
    EXPECT_EQ(Run(), CalcOutcome::OpenResults);
    EXPECT_EQ(texts.txtThick, "0.0625");  // not 0.06, which deflects the plate 13 % more
    EXPECT_EQ(texts.txtOD, "12.0");
}

// A box with two numbers run together is named before any value is judged, in reading order, and
// keeps its text; the boxes that hold one number are rewritten as usual.
struct MixCase {
    const char* name;
    LoadCode load;  // LINELOAD: the annular start plate; CENTRAL or ECCENTRIC: a solid plate
    // Member pointers let a row name the box it types into, and the test then uses the same
    // pointer to check that the text was kept.
    std::string InputTexts::*box;
    const char* typed;
    // Rows that type into two boxes show which of them is named when both are bad, or which kind
    // of check comes first.
    std::string InputTexts::*second = nullptr;  // a second box, as typed into it
    const char* secondTyped = "";
    const char* message = nullptr;  // nullptr: accepted
};
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class CalculateMixedBox : public Calculation, public ::testing::WithParamInterface<MixCase> {};

TEST_P(CalculateMixedBox, IsRefusedByName) {
    const MixCase& c = GetParam();
    // The solid start plate needs a circle that fits, 5 + 1 being below 10. This is set before the
    // row's own texts go in, so a row that types into the p box still has the last word.
    if (c.load != LINELOAD) {
        Select(SOLID, FREE, SIMPLE, c.load);
        texts.txtro = "2", texts.txtpVal = "5";
    }
    texts.*c.box = c.typed;
    if (c.second) texts.*c.second = c.secondTyped;
    const CalcOutcome outcome = Run();
    if (!c.message) {
        EXPECT_NE(outcome, CalcOutcome::Rejected);
        EXPECT_THAT(log.entries, IsEmpty());
        return;
    }
    EXPECT_EQ(outcome, CalcOutcome::Rejected);
    EXPECT_THAT(log.entries, ElementsAre(Error(c.message)));
    EXPECT_EQ(texts.*c.box, c.typed);
    // The fixture types "10", so "10.0" proves that the radius box was rewritten although another
    // box was refused. Rows that type into the radius box themselves are left out.
    if (c.box != &InputTexts::txtOD && c.second != &InputTexts::txtOD) {
        EXPECT_EQ(texts.txtOD, "10.0");
    }
}

using T = InputTexts;
// Two kinds of message are told apart. Text that starts with a number and runs into another, as in
// "0,5" or "1.2.3", asks for a decimal point; text with no number at its start, as in "abc", "-"
// or "psi 30e6", asks for a number. A unit after the number is fine, and so are blanks inside it:
// " 1 0 " must read as 10, because a radius of 1 would be refused with b = 5 and ro = 7.5. Boxes
// the plate does not use may hold anything.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CalculateMixedBox,
    ::testing::Values(MixCase{"decimal_comma_thickness", LINELOAD, &T::txtThick, "0,5", nullptr, "",
                              "The thickness box holds \"0,5\": use a decimal point, and one number per box"},
                      MixCase{"two_points_outer_radius", LINELOAD, &T::txtOD, "1.2.3", nullptr, "",
                              "The outer radius box holds \"1.2.3\": use a decimal point, and one number per box"},
                      MixCase{"inner_radius", LINELOAD, &T::txtID, "5,5", nullptr, "",
                              "The inner radius box holds \"5,5\": use a decimal point, and one number per box"},
                      MixCase{"modulus", LINELOAD, &T::txtE, "29,5e6", nullptr, "",
                              "The Young's Modulus box holds \"29,5e6\": use a decimal point, and one number per box"},
                      MixCase{"poisson", LINELOAD, &T::txtv, "0,3", nullptr, "",
                              "The Poisson's ratio box holds \"0,3\": use a decimal point, and one number per box"},
                      MixCase{"ro", LINELOAD, &T::txtro, "7,5", nullptr, "",
                              "The ro box holds \"7,5\": use a decimal point, and one number per box"},
                      MixCase{"load_before_non_zero", LINELOAD, &T::txtLoad, "0,5", nullptr, "",
                              "The load box holds \"0,5\": use a decimal point, and one number per box"},
                      MixCase{"before_out_of_range", LINELOAD, &T::txtThick, "1e39,5", nullptr, "",
                              "The thickness box holds \"1e39,5\": use a decimal point, and one number per box"},
                      MixCase{"first_in_reading_order", LINELOAD, &T::txtThick, "0,5", &T::txtOD, "10,5",
                              "The outer radius box holds \"10,5\": use a decimal point, and one number per box"},
                      MixCase{"before_the_load_and_thickness_checks", LINELOAD, &T::txtThick, "2,5 in", &T::txtLoad, "",
                              "The thickness box holds \"2,5 in\": use a decimal point, and one number per box"},
                      MixCase{"eccentricity", ECCENTRIC, &T::txtpVal, "4,5", nullptr, "",
                              "The p box holds \"4,5\": use a decimal point, and one number per box"},
                      MixCase{"letters_outer_radius", LINELOAD, &T::txtOD, "abc", nullptr, "",
                              "The outer radius box holds \"abc\": type a number"},
                      MixCase{"lone_sign_thickness", LINELOAD, &T::txtThick, "-", nullptr, "",
                              "The thickness box holds \"-\": type a number"},
                      MixCase{"letters_load_before_non_zero", LINELOAD, &T::txtLoad, "ten", nullptr, "",
                              "The load box holds \"ten\": type a number"},
                      MixCase{"unit_before_number", LINELOAD, &T::txtE, "psi 30e6", nullptr, "",
                              "The Young's Modulus box holds \"psi 30e6\": type a number"},
                      MixCase{"letters_and_comma_in_reading_order", LINELOAD, &T::txtro, "7,5", &T::txtv, "nu",
                              "The Poisson's ratio box holds \"nu\": type a number"},
                      MixCase{"letters_eccentricity", ECCENTRIC, &T::txtpVal, "p", nullptr, "",
                              "The p box holds \"p\": type a number"},
                      MixCase{"letters_p_unused_by_central", CENTRAL, &T::txtpVal, "none"},
                      MixCase{"p_unused_by_central", CENTRAL, &T::txtpVal, "4,5"},
                      MixCase{"inner_radius_unused_by_solid", CENTRAL, &T::txtID, "4,5"},
                      MixCase{"words_after", LINELOAD, &T::txtThick, "0.5 in", &T::txtE, "29e6psi"},
                      MixCase{"blanks_inside", LINELOAD, &T::txtLoad, "1 000", &T::txtOD, " 1 0 "}),
    [](const auto& info) { return std::string(info.param.name); });

// The selection is judged before any box is read: the radius box still shows the typed "10" and
// not the rewritten "10.0".
TEST_F(Calculation, UnreachableSelectionIsNeverSolved) {
    Select(ANNULAR, FREE, FREE, LINELOAD);
    EXPECT_EQ(Run(), CalcOutcome::Rejected);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, MessageLevel::Error);
    EXPECT_EQ(texts.txtOD, "10");  // nothing was read
}

// Every selection of plate, edges and load, codes out of range included, over the given plate: the count the
// check allows of each plate type, its reason given exactly when it refuses; `also` sees each with its reason.
std::pair<int, int> CountReachable(PlateState s,
                                   const std::function<void(const PlateState&, const std::string&)>& also = {}) {
    int annular = 0, solid = 0;
    // Tries 2 * 6 * 6 * 11 = 792 selections. The ranges are wider than the valid codes on purpose,
    // so a code outside the tables that slipped through would raise the counts.
    for (PlateCode plate : {ANNULAR, SOLID})
        for (int inner = 0; inner <= 5; ++inner)
            for (int outer = 0; outer <= 5; ++outer)
                for (int load = 0; load <= 10; ++load) {
                    // Replaces just the four codes in the function's own copy of the state, so a
                    // foundation set by the caller stays in force for the whole sweep.
                    s.PlateType = plate, s.InnerEdge = static_cast<EdgeCode>(inner),
                    s.OuterEdge = static_cast<EdgeCode>(outer), s.LoadType = static_cast<LoadCode>(load);
                    // Declared afresh for each selection; a reason left over from the one before
                    // would otherwise make an allowed selection look refused.
                    std::string why;
                    const bool reachable = SelectionReachable(s, &why);
                    EXPECT_EQ(why.empty(), reachable);
                    if (reachable) ++(plate == ANNULAR ? annular : solid);
                    if (also) also(s, why);
                }
    return {annular, solid};
}

// The window offers exactly the pairs of the case table, less those the load type excludes.
TEST(SelectionReachable, MatchesTheCasesEachLoadTypeHas) {
    const auto [annular, solid] = CountReachable(PlateState{});
    // Cases a-l for the three pressures, the line load and the temperature difference, a-h for moment and slope,
    // c d g h for deformation.
    EXPECT_EQ(annular, 5 * 12 + 2 * 8 + 4);
    EXPECT_EQ(solid, 2 * 9);  // outer simple or fixed, every load but the deformation
}

// On an elastic foundation every pair of edges is offered, with every load of the plate type but the
// off-centre pressure: the foundation holds what the edges leave free.
TEST(SelectionReachable, OnAFoundationEveryPairWithEveryLoadButTheOffCentrePressure) {
    PlateState founded{};
    founded.foundation = 100;
    const auto [annular, solid] = CountReachable(founded, [](const PlateState& s, const std::string& why) {
        // Looks at the reason only where the eccentric pressure is the sole obstacle. With an
        // invalid edge code or another inner edge, the refusal may rightly give a different
        // reason.
        if (s.PlateType == SOLID && s.InnerEdge == FREE && IsEdgeCode(s.OuterEdge) && s.LoadType == ECCENTRIC) {
            EXPECT_NE(why.find("elastic foundation"), std::string::npos) << why;
        }
    });
    // Ten load kinds less the two for solid plates leave 8 for the annular plate, and the pairs of
    // two guided or free edges now count as well.
    EXPECT_EQ(annular, 16 * 8);  // every load but the central and the off-centre pressure
    EXPECT_EQ(solid, 4 * 8);     // a free centre with any outer edge; every load but the deformation and ECCENTRIC
}

struct ReachCase {
    const char* name;
    PlateCode plate;
    EdgeCode inner, outer;
    LoadCode load;
    bool reachable;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class SelectionOf : public ::testing::TestWithParam<ReachCase> {};

// Asks twice, with and without a place for the reason: a null pointer must be accepted and must
// not change the answer.
TEST_P(SelectionOf, IsReachableAsTheWindowAllows) {
    const ReachCase& c = GetParam();
    PlateState s{};
    s.PlateType = c.plate, s.InnerEdge = c.inner, s.OuterEdge = c.outer, s.LoadType = c.load;
    std::string why;
    EXPECT_EQ(SelectionReachable(s, &why), c.reachable) << why;
    EXPECT_EQ(SelectionReachable(s, nullptr), c.reachable);
}

// Single selections that name the rule at stake, to go with the plain counts above: when a count
// is off, these rows show where. PlateCode{} and LoadCode{} are the zero codes of a state in which
// nothing was chosen, and they must be refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, SelectionOf,
    ::testing::Values(ReachCase{"start_state", ANNULAR, FREE, SIMPLE, LINELOAD, true},
                      ReachCase{"guided_guided", ANNULAR, GUIDED, GUIDED, UNIFORM, false},
                      ReachCase{"simple_free", ANNULAR, SIMPLE, FREE, PARABOLIC, true},
                      ReachCase{"moment_inner_free", ANNULAR, FREE, FIXED, LINEMOMENT, true},
                      ReachCase{"moment_outer_guided", ANNULAR, SIMPLE, GUIDED, LINEMOMENT, false},
                      ReachCase{"slope_outer_free", ANNULAR, FIXED, FREE, SLOPE, false},
                      ReachCase{"deformation_simple_fixed", ANNULAR, SIMPLE, FIXED, DEFORMATION, true},
                      ReachCase{"deformation_inner_guided", ANNULAR, GUIDED, SIMPLE, DEFORMATION, false},
                      ReachCase{"central_on_annular", ANNULAR, FREE, SIMPLE, CENTRAL, false},
                      ReachCase{"eccentric_on_solid", SOLID, FREE, FIXED, ECCENTRIC, true},
                      ReachCase{"solid_inner_simple", SOLID, SIMPLE, SIMPLE, UNIFORM, false},
                      ReachCase{"solid_outer_guided", SOLID, FREE, GUIDED, UNIFORM, false},
                      ReachCase{"solid_deformation", SOLID, FREE, SIMPLE, DEFORMATION, false},
                      ReachCase{"no_plate_type", PlateCode{}, FREE, SIMPLE, LINELOAD, false},
                      ReachCase{"no_load_type", ANNULAR, FREE, SIMPLE, LoadCode{}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbex
