// orbex-cli with rotational edge springs, an elastic foundation and shear deformation: a spring between the
// simple and the fixed plate (the case formulas of both edges, which the spring's own system shares nothing
// with), a founded plate in equilibrium with its edges and its foundation, the usage errors and rejections, a
// sweep over k, and a plate file that keeps them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/tests/many_plates_support.h"

namespace orbex::cli {
namespace {

using testing::Cli;
using ::testing::HasSubstr;
using testing::Lines;
using testing::ParseObject;

// Checks edge springs, elastic foundations and shear deformation by running the command line and
// setting its records against physics or against a related run. Solved runs the arguments, expects
// success and returns the JSON record; Num reads a number from it, and Difference reduces two
// records to one scaled error. Parameterised tables cover the spring limits, the force balance on
// a foundation and the error messages, while single tests follow a spring sweep, a saved file and
// the shear option. Solved notes a failed run without stopping the test.
QJsonObject Solved(const QStringList& args) {
    const CliResult r = Cli(args);
    EXPECT_EQ(r.exitCode, kSolved) << args.join(' ').toStdString() << "\n" << r.err;
    return ParseObject(r.out);
}

// A missing or non-numeric field becomes NaN instead of 0. EXPECT_EQ, EXPECT_NEAR, EXPECT_LT and
// EXPECT_GT all fail on NaN, so a renamed key cannot pass for a zero result in such a check.
double Num(const QJsonValue& v) { return v.toDouble(std::nan("")); }

constexpr const char* kQuantities[] = {"y", "theta", "Mr", "Mt", "Q"};

// The largest difference of two records' samples and extremes, over each quantity's scale in them and in a
// third record (a quantity that is round-off in both has no scale of its own).
double Difference(const QJsonObject& a, const QJsonObject& b, const QJsonObject& reference) {
    double worst = 0;
    for (const char* q : kQuantities) {
        double scale = 0;
        // The largest of the three scales is the yardstick: with scales 1, 1 and 4 a gap of 0.004
        // counts as 0.001. The third record lends a scale where the other two hold just round-off.
        for (const QJsonObject* r : {&a, &b, &reference}) scale = std::max(scale, Num((*r)["extremes"][q]["scale"]));
        // Zero in all three records, so the quantity has no yardstick and the division below would
        // be by zero.
        if (scale == 0) continue;
        // Samples are paired by index and not by radius, so both records must come from plates
        // sampled at the same radii.
        for (qsizetype i = 0; i < a["samples"].toArray().size(); ++i)
            worst = std::max(worst, std::fabs(Num(a["samples"][i][q]) - Num(b["samples"][i][q])) / scale);
        for (const char* m : {"max", "min"})
            worst = std::max(worst, std::fabs(Num(a["extremes"][q][m]) - Num(b["extremes"][q][m])) / scale);
    }
    return worst;
}

TEST(Springs, ARecordSaysHowFixedEachSprungEdgeIs) {
    const QJsonObject json = Solved({"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10", "--inner",
                                     "simple", "--k-outer", "1e5"});
    EXPECT_EQ(json["schema"].toInt(), 3);
    // Null because a sprung edge is no tabulated case; it is solved by a system of its own.
    EXPECT_TRUE(json["plate"]["case"].isNull());
    const QJsonObject supports = json["supports"].toObject();
    // keys() returns them sorted, so the expected list is alphabetical. All four are present
    // though just the outer edge has a spring; the inner pair is null.
    EXPECT_EQ(supports.keys(), (QStringList{"fixity_inner", "fixity_outer", "k_inner", "k_outer"}));
    EXPECT_TRUE(supports["k_inner"].isNull() && supports["fixity_inner"].isNull());
    EXPECT_EQ(Num(supports["k_outer"]), 1e5);
    EXPECT_GT(Num(supports["fixity_outer"]), 0.05);
    EXPECT_LT(Num(supports["fixity_outer"]), 0.95);
    // The fixity is the edge moment over the fixed plate's.
    const QJsonObject fixed = Solved({"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10", "--inner",
                                      "simple", "--outer", "fixed"});
    EXPECT_NEAR(Num(supports["fixity_outer"]),
                Num(json["reactions"]["outer"]["Mr"]) / Num(fixed["reactions"]["outer"]["Mr"]), 1e-12);
    // The record shows the box text reformatted, 1e5 as 1.0e+5, whereas a plate file keeps it as
    // typed.
    EXPECT_EQ(json["texts"]["txtKOuter"].toString(), "1.0e+5");
    EXPECT_FALSE(json.contains("foundation") || json.contains("shear_deformation"));
}

// A spring of 0 is the simple edge, one a million million times the plate's own stiffness the fixed one: the
// spring's system against the case formulas of both edges.
struct LimitCase {
    const char* name;
    // Everything but the edges under test; the edge lists and the springs are appended to it.
    QStringList plate;
    QStringList simpleEdges, fixedEdges;  // the same edges simply supported and fixed
    QStringList springs;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
class SpringLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SpringLimits, RunFromTheSimpleToTheFixedPlate) {
    const LimitCase& c = GetParam();
    QStringList zero, stiff;
    for (const QString& spring : c.springs) {
        zero << spring << "0";
        stiff << spring << "1e15";
    }
    const QJsonObject simple = Solved(c.plate + c.simpleEdges), fixed = Solved(c.plate + c.fixedEdges);
    // The fixed plate lends the scale here and the simple one does so below. In the solid
    // temperature case the simple plate bends freely and has no moments, while the fixed one has
    // moments but no deflection, so each supplies the scale the other lacks.
    EXPECT_LT(Difference(Solved(c.plate + c.simpleEdges + zero), simple, fixed), 1e-12);
    const QJsonObject sprung = Solved(c.plate + c.simpleEdges + stiff);
    // Looser than the bound for the zero spring: 0 is the simple edge exactly, but 1e15 is still
    // finite and leaves a small rotation.
    EXPECT_LT(Difference(sprung, fixed, simple), 1e-8);
    // Turns --k-outer into the key fixity_outer. The QString copy is needed because replace edits
    // in place and spring is const.
    for (const QString& spring : c.springs)
        EXPECT_NEAR(Num(sprung["supports"][QString(spring).replace("--k-", "fixity_")]), 1, 1e-8);
}
INSTANTIATE_TEST_SUITE_P(
    Plates, SpringLimits,
    ::testing::Values(
        LimitCase{"annular_line_load",
                  {"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10", "--inner", "free"},
                  {"--outer", "simple"},
                  {"--outer", "fixed"},
                  {"--k-outer"}},
        LimitCase{"annular_both_edges",
                  {"--a", "10", "--b", "2", "--t", "0.25", "--ro", "4", "--value", "50", "--load", "uniform"},
                  {"--inner", "simple", "--outer", "simple"},
                  {"--inner", "fixed", "--outer", "fixed"},
                  {"--k-inner", "--k-outer"}},
        LimitCase{"annular_inner_edge",
                  {"--a", "12", "--b", "3", "--t", "0.5", "--ro", "6", "--value", "20", "--load", "linear", "--outer",
                   "free"},
                  {"--inner", "simple"},
                  {"--inner", "fixed"},
                  {"--k-inner"}},
        LimitCase{"solid_uniform",
                  {"--plate", "solid", "--a", "10", "--t", "0.5", "--ro", "0", "--value", "10", "--load", "uniform"},
                  {"--outer", "simple"},
                  {"--outer", "fixed"},
                  {"--k-outer"}},
        LimitCase{
            "solid_temperature_difference",
            {"--plate", "solid", "--a", "10", "--t", "0.5", "--value", "30", "--load", "thermal", "--alpha", "6.5e-6"},
            {"--outer", "simple"},
            {"--outer", "fixed"},
            {"--k-outer"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the plate carries goes to its edges and its foundation: the applied load, from its own integral, is
// the edges' totals and the foundation's, each read from the record, to round-off.
struct FoundedCase {
    const char* name;
    QStringList plate;
    bool liftsOff;
};
void PrintTo(const FoundedCase& c, std::ostream* os) { *os << c.name; }
class Founded : public ::testing::TestWithParam<FoundedCase> {};

TEST_P(Founded, CarriesItsLoadOnItsEdgesAndItsFoundation) {
    const QJsonObject json = Solved(GetParam().plate);
    EXPECT_EQ(json["schema"].toInt(), 3);
    EXPECT_TRUE(json["plate"]["case"].isNull());
    const QJsonObject foundation = json["foundation"].toObject();
    EXPECT_EQ(foundation.keys(), (QStringList{"lift_off", "modulus", "total"}));
    const QJsonObject reactions = json["reactions"].toObject();
    EXPECT_EQ(Num(reactions["foundation"]["total"]), Num(foundation["total"]));
    const double applied = Num(reactions["applied"]);
    // A solid plate has no inner edge, so its missing total counts as 0; Num would turn the whole
    // sum into NaN. The outer and the foundation total must exist and do go through Num.
    const double carried =
        Num(reactions["outer"]["total"]) + reactions["inner"]["total"].toDouble(0) + Num(foundation["total"]);
    EXPECT_NEAR(carried, applied, 1e-9 * std::fabs(applied));
    EXPECT_GT(Num(foundation["total"]) * applied, 0);  // it pushes against the load

    const QJsonArray liftOff = foundation["lift_off"].toArray();
    EXPECT_EQ(!liftOff.isEmpty(), GetParam().liftsOff);
    bool noted = false;
    for (const QJsonValue& m : json["messages"].toArray())
        noted = noted || (m["level"].toString() == "warning" &&
                          m["text"].toString().startsWith("The plate lifts off the foundation between r = "));
    EXPECT_EQ(noted, GetParam().liftsOff);
    for (const QJsonValue& stretch : liftOff) {
        EXPECT_LT(Num(stretch["r_from"]), Num(stretch["r_to"]));
        // The deflection is upwards in the middle of the stretch.
        const QString r = QString::number((Num(stretch["r_from"]) + Num(stretch["r_to"])) / 2, 'g', 17);
        // A second run of the same plate reads the deflection at that radius, positive meaning
        // upwards: for a stretch from 4 to 6 it asks for --at 5. Seventeen digits carry the double
        // over without loss.
        EXPECT_GT(Num(Solved(GetParam().plate + QStringList{"--at", r})["at"][0]["y"]), 0);
    }
}
// Free edges are allowed here because the foundation holds the plate. The fourth case is the one
// that lifts off: with D = 30e6 * 0.5^3 / (12 * 0.91), about 3.4e5, the length (D / k)^(1/4) is
// 1.4 at k = 1e5 against a radius of 10, so the deflection waves; in the first case k = 50 gives
// 9.1 and the plate stays down. The two-load case needs the applied total to sum both loads.
INSTANTIATE_TEST_SUITE_P(
    Plates, Founded,
    ::testing::Values(FoundedCase{"solid_free_edge_uniform",
                                  {"--plate", "solid", "--outer", "free", "--load", "uniform", "--a", "10", "--t",
                                   "0.5", "--ro", "0", "--value", "10", "--foundation", "50"},
                                  false},
                      FoundedCase{"annular_free_edges_line_load",
                                  {"--inner", "free", "--outer", "free", "--a", "10", "--b", "2", "--t", "0.5", "--ro",
                                   "6", "--value", "100", "--foundation", "500"},
                                  false},
                      FoundedCase{
                          "annular_simple_with_two_loads",
                          {"--inner", "simple", "--outer", "simple", "--a", "10", "--b", "2", "--t", "0.5", "--ro", "6",
                           "--value", "100", "--foundation", "200", "--add-load", "uniform ro=3 value=5"},
                          false},
                      FoundedCase{"stiff_foundation_waves_under_a_line_load",
                                  {"--plate", "solid", "--outer", "free", "--a", "10", "--t", "0.5", "--ro", "5",
                                   "--value", "100", "--foundation", "1e5"},
                                  true},
                      FoundedCase{"si_plate",
                                  {"--units", "si", "--plate", "solid", "--outer", "guided", "--load", "uniform", "--a",
                                   "250", "--t", "10", "--ro", "100", "--value", "0.05", "--foundation", "0.02"},
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A spring where none can be is a usage error that names the edge; a box that does not read is the input
// checks', as any box's is.
struct FaultCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* says;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
class SupportFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SupportFaults, SayWhatIsWrong) {
    const FaultCase& c = GetParam();
    // The base plate is valid and names no edges, so it gets a simply supported outer edge and a
    // free inner one, and the added options are the sole cause of the failure.
    const CliResult r =
        Cli(QStringList{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"} + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_THAT(r.err, HasSubstr(c.says));
    // A rejected plate still prints its JSON, so an empty stdout is required for usage errors
    // alone.
    if (c.exitCode == kUsage) {
        EXPECT_EQ(r.out, "");
    }
}
// kUsage goes with options that are repeated, clash or do not fit the edges, kRejected with box
// contents and with a spring on a foundation. A sweep over k_outer obeys the same edge rule as
// --k-outer itself. Zero is refused as a foundation modulus but is a legal spring, and the limit
// tests rely on that.
INSTANTIATE_TEST_SUITE_P(
    Errors, SupportFaults,
    ::testing::Values(
        FaultCase{
            "spring_on_a_fixed_edge",
            {"--outer", "fixed", "--k-outer", "1e5"},
            kUsage,
            "orbex-cli: --k-outer needs a simply supported outer edge (--outer simple): the outer edge is fixed\n"},
        FaultCase{"spring_on_a_free_edge",
                  {"--k-inner", "1e5"},
                  kUsage,
                  "--k-inner needs a simply supported inner edge (--inner simple): the inner edge is free"},
        FaultCase{"solid_inner_spring",
                  {"--plate", "solid", "--k-inner", "1"},
                  kUsage,
                  "--k-inner: a solid plate has no inner edge to carry a spring"},
        FaultCase{"spring_twice", {"--k-outer", "1", "--k-outer", "2"}, kUsage, "--k-outer given more than once"},
        FaultCase{"sweep_of_a_spring_on_a_fixed_edge",
                  {"--outer", "fixed", "--sweep", "k_outer=1:2:2"},
                  kUsage,
                  "--k-outer needs a simply supported outer edge"},
        FaultCase{"spring_and_its_sweep",
                  {"--k-outer", "5", "--sweep", "k_outer=1:2:2"},
                  kUsage,
                  "--k-outer and --sweep k_outer=1:2:2 both set box k-outer"},
        FaultCase{"free_edges_without_a_foundation",
                  {"--outer", "free"},
                  kUsage,
                  "the input window offers no such combination"},
        FaultCase{"spring_letters",
                  {"--k-outer", "stiff"},
                  kRejected,
                  "error: The outer spring k box holds \"stiff\": type a number\n"},
        FaultCase{"negative_spring", {"--k-outer", "-1"}, kRejected, "error: The outer spring k must be >= 0"},
        FaultCase{"foundation_zero", {"--foundation", "0"}, kRejected, "error: The foundation modulus must be > 0"},
        FaultCase{"spring_on_a_foundation",
                  {"--k-outer", "1", "--foundation", "10"},
                  kRejected,
                  "error: A rotational spring is not solved on an elastic foundation"}),
    [](const auto& info) { return std::string(info.param.name); });

// From almost simple to almost fixed: the edge holds more and the plate sags less at every step.
TEST(Springs, ASweepOverTheOuterSpringRunsFromSimpleToFixed) {
    // Five log-spaced values from 1e2 to 1e10 lie a factor of 100 apart: 1e2, 1e4, 1e6, 1e8 and
    // 1e10.
    const CliResult r = Cli(
        {"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10", "--sweep", "k_outer=log:1e2:1e10:5"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const std::vector<std::string> rows = Lines(r.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_THAT(rows[0], ::testing::StartsWith("k_outer,accepted,message,y_max,y_min,"));
    EXPECT_THAT(rows[0], ::testing::EndsWith(",svm_peak,fixity_outer"));
    // Start values below and above what the first row can hold, so the loop's comparisons need no
    // special case for it.
    double fixity = -1, sag = INFINITY;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A plain split knows no quoting, so column 4 is y_min as long as the message cell before
        // it holds no comma.
        const QStringList cells = QString::fromStdString(rows[i]).split(',');
        EXPECT_EQ(cells[1], "true");
        EXPECT_GT(cells.last().toDouble(), fixity);
        EXPECT_LT(-cells[4].toDouble(), sag);  // y_min, the deflection of largest magnitude
        fixity = cells.last().toDouble(), sag = -cells[4].toDouble();
    }
    EXPECT_LT(QString::fromStdString(rows[1]).split(',').last().toDouble(), 0.01);
    EXPECT_GT(fixity, 0.99);
}

// Saved as typed, solved as given; off switches a file's support off.
TEST(Supports, APlateFileKeepsThemAndOffTakesOneAway) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sprung.orbex");
    const QStringList plate{"--a",     "10", "--b",     "5",      "--t",       "0.5", "--ro",      "7.5",
                            "--value", "10", "--inner", "simple", "--k-inner", "2e5", "--k-outer", "5e4"};
    const QJsonObject given = Solved(plate + QStringList{"--save", path});
    const QJsonObject file = ParseObject(testing::Slurp(path.toStdString()));
    EXPECT_EQ(file["version"].toInt(), 5);
    // Stored as the typed text, not as a number, which would lose the spelling 2e5.
    EXPECT_EQ(file["k_inner"].toString(), "2e5");
    EXPECT_EQ(file["k_outer"].toString(), "5e4");
    // The whole record is compared, so a field lost on the way through the file would show.
    EXPECT_EQ(Solved({path}), given);
    // off takes away the named spring; the file's outer spring stays in force.
    const QJsonObject off = Solved({path, "--k-inner", "off"});
    EXPECT_TRUE(off["supports"]["k_inner"].isNull());
    EXPECT_EQ(Num(off["supports"]["k_outer"]), 5e4);
    // With both springs gone the record returns from schema 3 to schema 2.
    EXPECT_EQ(Solved({path, "--k-inner", "off", "--k-outer", "off"})["schema"].toInt(), 2);
}

// The deflection with shear beside the classical one, only when asked for; a thick plate deflects more.
TEST(ShearDeformation, IsAddedWhenAskedForAndSaysWhereItIsNotSolved) {
    // Thickness 2 on radius 10, a ratio of 0.2, is thick enough for shear to add more than the 1
    // percent asked for below.
    const QStringList thick{"--plate", "solid", "--load", "uniform", "--a",     "10",
                            "--t",     "2",     "--ro",   "0",       "--value", "100"};
    EXPECT_FALSE(Solved(thick).contains("shear_deformation"));
    const QJsonObject json = Solved(thick + QStringList{"--shear-deformation"});
    const QJsonObject shear = json["shear_deformation"].toObject();
    EXPECT_EQ(shear.keys(), (QStringList{"change_percent", "r", "y_extreme"}));
    const double classical = Num(json["extremes"]["y"]["min"]);
    // Deflections here are negative, so more sag gives a positive change: from -0.100 to -0.103 it
    // is 100 * (-0.003) / (-0.100) = 3.
    EXPECT_NEAR(Num(shear["change_percent"]), 100 * (Num(shear["y_extreme"]) - classical) / classical, 1e-9);
    EXPECT_GT(Num(shear["change_percent"]), 1);
    EXPECT_EQ(json["schema"].toInt(), 2);  // no field changed its meaning

    // Where shear is not solved the run still succeeds: the record says available is false and
    // gives the reason.
    const QJsonObject eccentric = Solved({"--plate", "solid", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro",
                                          "0.5", "--p", "3", "--value", "100", "--shear-deformation"});
    EXPECT_EQ(eccentric["shear_deformation"]["available"], false);
    EXPECT_THAT(eccentric["shear_deformation"]["reason"].toString().toStdString(), HasSubstr("off-centre pressure"));
    const QJsonObject founded =
        Solved({"--plate", "solid", "--load", "uniform", "--a", "10", "--t", "0.5", "--ro", "0", "--value", "100",
                "--foundation", "100", "--shear-deformation"})["shear_deformation"]
            .toObject();
    EXPECT_EQ(founded["reason"].toString(), "the shear deformation is not solved on an elastic foundation");
}

}  // namespace
}  // namespace orbex::cli
