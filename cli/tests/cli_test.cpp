/*
 * Runs the plate solver's command line inside the test process and checks its exit status, its
 * output text and its error text against known plates. A test builds an argument list, passes it
 * through Cli to RunCli, and reads the returned CliResult either as JSON or line by line as CSV.
 * Three outcomes are told apart: kSolved with results, kRejected for a plate whose inputs fail the
 * checks, and kUsage for a command line that cannot be run, which leaves the output empty. The
 * numbers are compared with closed formulas, with a finite-element solve, or between two parts of
 * the output. The tests share no mutable state, so they can run in any order.
 */
#include "cli/cli_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/number_format.h"
#include "model/input_model.h"
#include "model/plate_words.h"

// Readable failures: gtest finds these beside the Qt types, in the global namespace.
void PrintTo(const QJsonValue& v, std::ostream* os) {
    *os << QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}
void PrintTo(const QJsonArray& a, std::ostream* os) {
    *os << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

namespace orbex::cli {
namespace {

using ::testing::HasSubstr;

// Arguments are given without the program name, which is put in front here as the first element of
// the list. Nothing is asserted, so a caller checks exitCode before it reads out as results.
CliResult Cli(const std::vector<std::string>& args) {
    QStringList list{"orbex-cli"};
    for (const std::string& a : args) list << QString::fromStdString(a);
    return RunCli(list, QString());  // the built-in materials alone
}

// Parses the whole output, so stray text around the JSON counts as a parse error. That failure is
// recorded but does not stop the test: the returned object is then empty, and lookups in it read
// as undefined, 0 or "".
QJsonObject Json(const CliResult& r) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out;
    return doc.object();
}

// Every number anywhere in the output; a null stands for a value that was not finite.
void ExpectAllFinite(const QJsonValue& v, const std::string& where) {
    // Objects and arrays recurse and extend the path, so a failure names the very value, for
    // example "name.samples[3].y".
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            ExpectAllFinite(it.value(), where + "." + it.key().toStdString());
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) ExpectAllFinite(a[i], where + "[" + std::to_string(i) + "]");
    } else if (v.isDouble()) {
        EXPECT_TRUE(std::isfinite(v.toDouble())) << where;
    } else {
        // Strings and booleans end up here as well and pass; only a null fails.
        EXPECT_FALSE(v.isNull()) << where;
    }
}

// The annular plate many tests start from: the load radius 7.5 lies between the hole at 5 and the
// edge at 10. The extra options are appended, not merged, so an option already in the list must
// not be passed in more: a second --t is a usage error.
std::vector<std::string> StartPlate(std::initializer_list<std::string> more = {}) {
    std::vector<std::string> args{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};
    args.insert(args.end(), more);
    return args;
}

// Builds one entry as the output's messages array holds it. QJsonObject compares by key and value,
// so the order of the two keys does not matter.
QJsonObject Message(const char* level, const char* text) { return {{"level", level}, {"text", text}}; }

// Every selection the input window can reach gives a solved plate with finite numbers; every other
// one is a usage error that says what is allowed.
TEST(OrbexCli, EveryCombinationOfTheWindowSolvesAndNoOtherRuns) {
    // Counts the runs that solved, for the total checked after the loops.
    int solved = 0;
    for (PlateCode plate : {ANNULAR, SOLID})
        for (EdgeCode inner : kEdgeCodes)
            for (EdgeCode outer : kEdgeCodes)
                for (LoadCode load : kLoadCodes) {
                    // The same selection is built twice, as a PlateState for the input model and
                    // as words for the command line. The model's verdict and its reason then serve
                    // as the expected result of the run.
                    PlateState s{};
                    s.PlateType = plate, s.InnerEdge = inner, s.OuterEdge = outer, s.LoadType = load;
                    std::string why;
                    const bool reachable = SelectionReachable(s, &why);
                    // The order matters: the words sit at indexes 1, 3, 5 and 7, which the test
                    // name and the comparisons with the echoed plate rely on.
                    std::vector<std::string> args{"--plate", Word(plate), "--inner", Word(inner),
                                                  "--outer", Word(outer), "--load",  Word(load)};
                    const std::string name = args[1] + " " + args[3] + "/" + args[5] + " " + args[7];
                    const bool slope = load == SLOPE || load == DEFORMATION;
                    const bool solid = plate == SOLID;
                    // The sizes suit the plate and the load. A solid plate takes ro = 2 and a
                    // read-out at 1, an annular one ro = 7.5 and a read-out at 6, outside its hole
                    // of radius 5. A prescribed slope or deformation is kept at 0.001, where a
                    // load is 10.
                    for (const char* a : {"--a", "10", "--b", "5", "--t", "0.5", "--ro", solid ? "2" : "7.5", "--p",
                                          "5", "--value", slope ? "0.001" : "10", "--at", solid ? "1" : "6"}) {
                        args.push_back(a);
                    }
                    // Drops the last two elements, the --at option and its radius. The eccentric
                    // pressure has no radial distribution, and --at with it would be a usage error
                    // even for a reachable selection. The pair therefore has to stay last in the
                    // list above.
                    if (load == ECCENTRIC) args.resize(args.size() - 2);
                    const CliResult r = Cli(args);
                    // An unreachable selection must fail as a usage error with the model's own
                    // reason in the error text, and nothing may be written to the output that a
                    // script could take for a result.
                    if (!reachable) {
                        EXPECT_EQ(r.exitCode, kUsage) << name;
                        EXPECT_THAT(r.err, HasSubstr(why)) << name;
                        EXPECT_TRUE(r.out.empty()) << name;
                        continue;
                    }
                    ++solved;
                    // An ASSERT leaves the whole test, not just this combination, so the first
                    // plate that does not solve ends the loops.
                    ASSERT_EQ(r.exitCode, kSolved) << name << "\n" << r.err;
                    const QJsonObject json = Json(r);
                    EXPECT_TRUE(json["accepted"].toBool()) << name;
                    ExpectAllFinite(json, name);
                    const QJsonObject p = json["plate"].toObject();
                    EXPECT_EQ(p["type"].toString().toStdString(), args[1]) << name;
                    EXPECT_EQ(p["inner"].toString().toStdString(), args[3]) << name;
                    EXPECT_EQ(p["outer"].toString().toStdString(), args[5]) << name;
                    EXPECT_EQ(p["load"].toString().toStdString(), args[7]) << name;
                    if (load == ECCENTRIC) {
                        // The mesh is the load point followed by 17 groups of eight points: 1 + 17
                        // * 8 = 137.
                        EXPECT_EQ(json["mesh"]["points"].toArray().size(), 137) << name;
                        EXPECT_FALSE(json.contains("samples")) << name;
                    } else {
                        EXPECT_EQ(json["samples"].toArray().size(), 100) << name;
                        EXPECT_EQ(json["at"].toArray().size(), 1) << name;
                        EXPECT_FALSE(json.contains("mesh")) << name;
                    }
                }
    // The loops take the expected verdict from SelectionReachable, so a change there would shift
    // both sides together and go unnoticed. The fixed total catches a selection that is gained or
    // lost.
    EXPECT_EQ(solved, 84);
}

TEST(OrbexCli, StartPlateGivesTheEdgeValuesAndTheRewrittenBoxes) {
    const CliResult ok = Cli({"--a", "10", "--b", "5", "--t", "0.504", "--ro", "7.5", "--value", "10", "--E", "3e7"});
    ASSERT_EQ(ok.exitCode, kSolved) << ok.err;
    EXPECT_TRUE(ok.err.empty());
    const QJsonObject json = Json(ok);
    const QJsonObject plate = json["plate"].toObject();
    EXPECT_EQ(plate["case"].toString(), "a");
    // Comparing doubles for equality works because 0.504 is parsed from the same decimal on both
    // sides. A float simply widened to double would carry further digits and differ.
    EXPECT_EQ(plate["t"].toDouble(), 0.504);  // the shortest decimal of the float used
    EXPECT_EQ(plate["w"].toDouble(), 10.0);
    EXPECT_EQ(plate["E"].toDouble(), 3e7);
    EXPECT_GT(plate["D"].toDouble(), 0);
    const QJsonObject texts = json["texts"].toObject();
    EXPECT_EQ(texts["txtThick"].toString(), "0.504");
    // The box texts have a format of their own: 3e7 is rewritten as 3.0e+7 and 10 as 10.0, while
    // the numbers under plate keep only their value. Poisson's ratio was not given, so its box
    // shows the default 0.3, and the box of p stays empty.
    EXPECT_EQ(texts["txtE"].toString(), "3.0e+7");
    EXPECT_EQ(texts["txtv"].toString(), "0.3");
    EXPECT_EQ(texts["txtLoad"].toString(), "10.0");
    EXPECT_EQ(texts["txtpVal"].toString(), "");
    EXPECT_EQ(json["messages"].toArray(), QJsonArray());
    const QJsonObject edge = json["edge"].toObject();
    // The inner edge is free, so it carries neither radial moment nor shear, and both are exactly
    // 0. It does deflect.
    EXPECT_EQ(edge["Mrb"].toDouble(), 0);
    EXPECT_EQ(edge["Qb"].toDouble(), 0);
    EXPECT_NE(edge["yb"].toDouble(), 0);
}

// The plate's inputs are stored as floats and echoed as the shortest decimal that reads back to the very
// float: what was typed where the float can tell (0.6), and never more digits than the float needs.
TEST(OrbexCli, InputsEchoTheShortestDecimalOfTheirFloat) {
    // One option with the text typed for it, the key it is echoed under and the piece of JSON text
    // expected.
    struct Echo {
        const char* option;
        const char* typed;
        const char* key;
        const char* printed;  // in the JSON text, as a script reads it
    };
    // 5.000000001 is echoed as 5 because neighbouring floats near 5 are about 4.8e-7 apart, so the
    // typed excess of 1e-9 is lost. 0.333333333333 needs eight digits to get back to its float,
    // 0.33333334.
    for (const Echo& e :
         {Echo{"--t", "0.6", "t", "\"t\": 0.6,"}, Echo{"--nu", "0.3", "nu", "\"nu\": 0.3,"},
          Echo{"--E", "29.5e6", "E", "\"E\": 29500000,"}, Echo{"--value", "0.1", "w", "\"w\": 0.1"},
          Echo{"--t", "0.333333333333", "t", "\"t\": 0.33333334,"}, Echo{"--b", "5.000000001", "b", "\"b\": 5,"}}) {
        std::vector<std::string> args{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"};
        // An option already in the list has its value replaced in place, since giving it twice
        // would be a usage error. Only --E and --nu are missing from the list and get appended.
        const auto given = std::find(args.begin(), args.end(), e.option);
        if (given == args.end()) {
            args.insert(args.end(), {e.option, e.typed});
        } else {
            given[1] = e.typed;
        }
        const CliResult r = Cli(args);
        ASSERT_EQ(r.exitCode, kSolved) << r.err;
        // The raw text is searched because parsing would hide how many digits were written. A
        // comma in the expected piece marks the end of the number, so "t": 0.6, does not match
        // 0.60000002.
        EXPECT_THAT(r.out, HasSubstr(e.printed)) << e.option << " " << e.typed;
        const double printed = Json(r)["plate"][QLatin1String(e.key)].toDouble();
        // Both sides are narrowed to float, the precision the plate is stored in. As doubles,
        // 0.33333334 and 0.333333333333 would differ.
        EXPECT_EQ(static_cast<float>(printed), static_cast<float>(ReadNumber(e.typed))) << e.option << " " << e.typed;
    }
}

TEST(OrbexCli, ReadOutAtTheEdgeIsTheLastSample) {
    // The outer radius is asked for first to show that the read-outs keep the order of the options
    // and are not sorted by radius.
    const CliResult r = Cli(StartPlate({"--at", "10", "--at", "5"}));
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    const QJsonArray samples = json["samples"].toArray();
    const QJsonArray at = json["at"].toArray();
    ASSERT_EQ(at.size(), 2);
    // Compares whole objects, so every quantity of the read-out must equal that of the sample, not
    // just the radius. Sample 0 is the inner edge r = 5 and sample 99 the outer edge r = 10.
    EXPECT_EQ(at[0], samples[99]);
    EXPECT_EQ(at[1], samples[0]);
    EXPECT_EQ(json["edge"]["yb"].toDouble(), samples[0]["y"].toDouble());
    const QJsonObject y = json["extremes"]["y"].toObject();
    EXPECT_LE(y["min"].toDouble(), y["max"].toDouble());
    // For the deflection the samples reach the true extreme, so the scale equals the larger
    // magnitude of min and max. This does not hold for each quantity: the shear of this plate has
    // a larger extreme than its scale.
    EXPECT_EQ(y["scale"].toDouble(), std::max(std::fabs(y["min"].toDouble()), std::fabs(y["max"].toDouble())));
}

// The extremes are the plate's own, with where they occur; the scale stays the samples' (the graphs').
TEST(OrbexCli, ExtremesAreTheTrueOnesWithTheirRadii) {
    const CliResult r = Cli(StartPlate());
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    EXPECT_EQ(json["schema"].toInt(), 2);
    // free inner edge: just outside the line load the whole load w = 10 is shear
    const QJsonObject Q = json["extremes"]["Q"].toObject();
    // Outside the load the shear falls off with the radius as -10 * 7.5 / r, from -10 at r = 7.5
    // to -7.5 at the outer edge. The extreme therefore lies exactly at the load radius.
    EXPECT_EQ(Q["min"].toDouble(), -10);
    EXPECT_EQ(Q["r_min"].toDouble(), 7.5);
    double sampled = 0;
    // Repeats the scale by hand as the largest magnitude of Q among the samples. It stays below 10
    // because no sample falls on the point just outside the load where the extreme occurs.
    for (const QJsonValue& p : json["samples"].toArray()) sampled = std::max(sampled, std::fabs(p["Q"].toDouble()));
    EXPECT_EQ(Q["scale"].toDouble(), sampled);
    EXPECT_LT(sampled, 10);
    const QJsonObject Mr = json["extremes"]["Mr"].toObject();
    EXPECT_EQ(Mr["r_max"].toDouble(), 7.5);  // the kink under the load
    // The radial moment is zero at the free inner edge, and the smallest value is reported there.
    EXPECT_EQ(Mr["r_min"].toDouble(), 5);
    EXPECT_EQ(Json(Cli({"--a", "10"}))["schema"].toInt(), 2);  // rejected plates and meshes too
    EXPECT_EQ(Json(Cli({"--plate", "solid", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro", "2", "--p", "5",
                        "--value", "10"}))["schema"]
                  .toInt(),
              2);
}

TEST(OrbexCli, CheckIsAskedForAndLeavesTheExitStatus) {
    // The check key is absent unless the option asks for it, so a script can tell "not checked"
    // from "checked and equal".
    EXPECT_FALSE(Json(Cli(StartPlate())).contains("check"));
    const CliResult r = Cli(StartPlate({"--check", "--at", "6"}));
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    const QJsonObject check = json["check"].toObject();
    // The check reports its worst difference together with the quantity and the radius where it
    // occurred. Any of the five quantities may be the worst, so the test only asks that it is one
    // of them and that the radius lies on the plate, between 5 and 10.
    EXPECT_LT(check["max_difference"].toDouble(), 1e-12);
    EXPECT_THAT((QStringList{"y", "theta", "Mr", "Mt", "Q"}), ::testing::Contains(check["quantity"].toString()));
    EXPECT_GE(check["r"].toDouble(), 5);
    EXPECT_LE(check["r"].toDouble(), 10);
    // A check that finds agreement adds no message.
    EXPECT_EQ(json["messages"].toArray(), QJsonArray());

    const CliResult central = Cli({"--plate", "solid", "--load", "central", "--a", "10", "--t", "0.5", "--ro", "0.5",
                                   "--value", "100", "--check"});
    ASSERT_EQ(central.exitCode, kSolved) << central.err;
    // For the central pressure the check says through its solution key that it examined the exact
    // solution. The line-load plate has a single solution, and its check has no such key.
    const QJsonObject exactCheck = Json(central)["check"].toObject();
    EXPECT_EQ(exactCheck["solution"].toString(), "exact");
    EXPECT_LT(exactCheck["max_difference"].toDouble(), 1e-12);
    EXPECT_FALSE(json["check"].toObject().contains("solution"));
    // a rejected plate has nothing to check
    const CliResult rejected = Cli({"--a", "10", "--check"});
    // Without a load the plate is rejected as usual; asking for a check does not alter the exit
    // status.
    EXPECT_EQ(rejected.exitCode, kRejected);
    EXPECT_FALSE(Json(rejected).contains("check"));
}

// The central pressure's exact solution beside its classical lines, under the same keys. Its centre
// deflection is the textbook one of q on a central circle of radius c, K = q c^2 / (16 D), simply
// supported: K [(3 + nu)/(1 + nu) (a^2 - c^2/2) - c^2 ln(a/c) - c^2/4], where the classical small-circle
// line holds -W a^2 (3 + nu) / (16 pi D (1 + nu)).
TEST(OrbexCli, CentralPressureAddsItsExactSolution) {
    // The option --ro is the radius c of the loaded circle in the formulas, here 2 on a plate of
    // radius 10 under 100 psi.
    const CliResult r = Cli({"--plate", "solid", "--load", "central", "--a", "10", "--t", "0.5", "--ro", "2", "--value",
                             "100", "--at", "1"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    const QJsonObject exact = json["exact"].toObject();
    // QJsonObject returns its keys sorted, so the expected list is in alphabetical order and not
    // in the order of the output.
    EXPECT_EQ(exact.keys(), (QStringList{"extremes", "samples", "stress"}));
    // The plate is sized from the exact solution: the design's stress is that of exact.stress.
    const QJsonObject sized = Json(Cli({"--plate", "solid", "--load", "central", "--a", "10", "--t", "0.5", "--ro", "2",
                                        "--value", "100", "--allowable", "1000"}));
    // The utilisation is the peak stress divided by the allowable one, so multiplying by the
    // allowable 1000 gives the stress back. A peak of 600, for instance, would be reported as 0.6.
    EXPECT_DOUBLE_EQ(exact["stress"].toObject()["svm"].toObject()["peak"].toDouble(),
                     sized["design"].toObject()["utilisation_stress"].toDouble() * 1000);
    const QJsonArray samples = exact["samples"].toArray(), classical = json["samples"].toArray();
    ASSERT_EQ(samples.size(), 100);
    // Both solutions are sampled at the same radii. The CSV depends on this, because it writes one
    // r column for the two sets.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(samples[i].toObject()["r"].toDouble(), classical[i].toObject()["r"].toDouble()) << i;
    const QJsonObject plate = json["plate"].toObject();
    // nu as the plate computes with it: the float its shortest decimal reads back to
    const double q = 100, a = 10, c = 2, nu = static_cast<float>(plate["nu"].toDouble()), d = plate["D"].toDouble();
    // With these sizes K = 100 * 4 / (16 D) = 25 / D, and the bracket below is about 241.3, which
    // gives a centre deflection near -6033 / D.
    const double K = q * c * c / (16 * d);
    const double centre = -K * ((3 + nu) / (1 + nu) * (a * a - c * c / 2) - c * c * std::log(a / c) - c * c / 4);
    const QJsonObject y = exact["extremes"].toObject()["y"].toObject();
    EXPECT_NEAR(y["min"].toDouble(), centre, 1e-9 * std::fabs(centre));
    // The centre is represented by the small radius 1e-5 instead of 0. In keeping with that, a
    // read-out at radius 0 of a solid plate is refused as outside the plate.
    EXPECT_NEAR(y["r_min"].toDouble(), 1e-5, 1e-9);
    // The total load is W = q pi c^2, so pi cancels and W / pi becomes q c^2. The result is about
    // -6346 / D, some 5 % beyond the exact value, so the tolerances clearly separate the two
    // solutions.
    const double classicalCentre = -q * c * c * a * a * (3 + nu) / (16 * d * (1 + nu));
    EXPECT_NEAR(json["extremes"].toObject()["y"].toObject()["min"].toDouble(), classicalCentre,
                1e-6 * std::fabs(classicalCentre));
    // The run did ask for --at 1, but the read-outs are given for the classical solution only.
    EXPECT_FALSE(exact.contains("at"));
    // A solid plate's centre block holds its centre values, for this load as for the others.
    const QJsonObject edge = json["edge"].toObject();
    EXPECT_NEAR(edge["yb"].toDouble(), classicalCentre, 1e-6 * std::fabs(classicalCentre));
    // The keys named for the inner edge serve as the centre of a solid plate, and the moment is
    // that of the first sample.
    EXPECT_EQ(edge["Mrb"].toDouble(), classical[0].toObject()["Mr"].toDouble());

    // The CSV appends the exact columns, which read back to exact.samples.
    const CliResult csv = Cli(
        {"--plate", "solid", "--load", "central", "--a", "10", "--t", "0.5", "--ro", "2", "--value", "100", "--csv"});
    ASSERT_EQ(csv.exitCode, kSolved) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "r,y,theta,Mr,Mt,Q,sr,st,svm,tau,y_exact,theta_exact,Mr_exact,Mt_exact,Q_exact,sr_exact,st_exact,"
              "svm_exact,tau_exact");
    int row = 0;
    // The names are in the order of the CSV columns. The r column is left out because it is read
    // once, ahead of both sets.
    const auto keys = {"y", "theta", "Mr", "Mt", "Q", "sr", "st", "svm", "tau"};
    while (std::getline(lines, line)) {
        // Stops before the arrays are indexed past their end, where a lookup would read as 0 and
        // bury the real cause under many mismatches.
        ASSERT_LT(row, 100);
        std::istringstream cells(line);
        std::string cell;
        std::getline(cells, cell, ',');
        // Exact equality is intended: a number in the CSV must read back to the same double as its
        // counterpart in the JSON.
        EXPECT_EQ(std::stod(cell), classical[row]["r"].toDouble()) << row;
        // The nine classical cells come first in a row and the nine exact ones after them, both
        // under the same JSON keys.
        for (const QJsonArray& set : {classical, samples})
            for (const char* key : keys) {
                std::getline(cells, cell, ',');
                EXPECT_EQ(std::stod(cell), set[row][QString::fromLatin1(key)].toDouble()) << row << key;
            }
        // After 1 + 9 + 9 cells the row must be used up, so a value without a header is caught.
        EXPECT_FALSE(std::getline(cells, cell, ',')) << row;
        ++row;
    }
    // The loop simply ends when the lines run out, so the count is what reveals missing rows.
    EXPECT_EQ(row, 100);

    // Other loads have no exact block, whether the plate is annular or solid.
    EXPECT_FALSE(Json(Cli(StartPlate())).contains("exact"));
    EXPECT_FALSE(
        Json(Cli({"--plate", "solid", "--load", "uniform", "--a", "10", "--t", "0.5", "--ro", "2", "--value", "100"}))
            .contains("exact"));
}

// One run with its expected exit status and the full list of its messages, in order.
struct MessageCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    QJsonArray messages;
};
// Prints the name alone, so a failing case is identified without dumping its arguments.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class OrbexCliMessages : public ::testing::TestWithParam<MessageCase> {};

// The messages are compared as a whole array, so a missing, extra or swapped message fails.
TEST_P(OrbexCliMessages, AreListedInTheOrderTheWindowShowsThem) {
    const CliResult r = Cli(GetParam().args);
    ASSERT_EQ(r.exitCode, GetParam().exitCode) << r.err;
    const QJsonObject json = Json(r);
    EXPECT_EQ(json["accepted"].toBool(), r.exitCode == kSolved);
    EXPECT_EQ(json["messages"].toArray(), GetParam().messages);
    if (r.exitCode == kRejected) {
        // An error ends the checks, so it is the last message, after any warnings. The error text
        // must carry that one with the prefix "error: ", and the JSON must hold no results. Each
        // rejected case therefore needs at least one message, or last() has nothing to return.
        const QJsonArray m = GetParam().messages;
        EXPECT_THAT(r.err, HasSubstr("error: " + m.last()["text"].toString().toStdString()));
        EXPECT_FALSE(json.contains("edge"));
        EXPECT_FALSE(json.contains("samples"));
    }
}

// Compared character for character, including the double blanks.
const char* kCaution =
    "Caution:  Actual Deflections may be larger than those calculated,  See GENERAL ASSUMPTIONS, under Help";

// With no boxes filled the thickness is missing too, yet only the load is reported: the first
// error ends the checks. A warning does not: with a = 10 and b = 3, a thickness of 1.2 gives the
// caution and a solved plate, while 2 gives the caution and then an error. For the eccentric case
// p + 0.5 ro = 9.5 + 1 = 10.5 exceeds a = 10. The modulus 1e39 is beyond the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Runs, OrbexCliMessages,
    ::testing::Values(
        MessageCase{"empty_boxes", {}, kRejected, {Message("error", "The input Load must be non-zero")}},
        MessageCase{"no_thickness",
                    {"--a", "10", "--b", "5", "--ro", "7.5", "--value", "10"},
                    kRejected,
                    {Message("error", "The plate must have a thickness > 0")}},
        MessageCase{"caution_then_accepted",
                    {"--a", "10", "--b", "3", "--t", "1.2", "--ro", "5", "--value", "10", "--outer", "fixed"},
                    kSolved,
                    {Message("warning", kCaution)}},
        MessageCase{"caution_then_too_thick",
                    {"--a", "10", "--b", "3", "--t", "2", "--ro", "5", "--value", "10", "--inner", "fixed"},
                    kRejected,
                    {Message("warning", kCaution),
                     Message("error",
                             "The input thickness violates assumptions of the analysis, see GENERAL "
                             "ASSUMPTIONS under Help")}},
        MessageCase{"deflection_warning_of_the_results_window",
                    {"--a", "10", "--b", "5", "--t", "0.1", "--ro", "7.5", "--value", "1000"},
                    kSolved,
                    {Message("warning", kMaxDeflectionWarning)}},
        MessageCase{"deflection_warning_of_the_display_window",
                    {"--plate", "solid", "--load", "eccentric", "--a", "10", "--t", "0.1", "--ro", "2", "--p", "5",
                     "--value", "1000"},
                    kSolved,
                    {Message("warning", kMaxDeflectionWarning)}},
        MessageCase{"eccentric_p_beyond_edge",
                    {"--plate", "solid", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro", "2", "--p", "9.5",
                     "--value", "10"},
                    kRejected,
                    {Message("error", "p + 0.5ro cannot be > a")}},
        MessageCase{"beyond_float",
                    StartPlate({"--E", "1e39"}),
                    kRejected,
                    {Message("error", "Young's Modulus is out of range")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbexCli, RejectedPlateStillShowsWhatWasReadAndRewritten) {
    // The outer radius 1e39 overflows to infinity as a float and causes the rejection. The text
    // "x" for p is there to show that an unreadable box is handed back as typed.
    const CliResult r = Cli({"--a", "1e39", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10", "--p", "x"});
    ASSERT_EQ(r.exitCode, kRejected);
    const QJsonObject json = Json(r);
    EXPECT_TRUE(json["plate"]["a"].isNull());  // infinity has no JSON number
    EXPECT_EQ(json["plate"]["b"].toDouble(), 5);
    // The box still holds the number that was typed, although the float made from it is infinite.
    // The comparison goes through ReadNumber, so it does not depend on the notation of the text.
    EXPECT_EQ(ReadNumber(json["texts"]["txtOD"].toString().toStdString()), 1e39);
    // In a rejected plate the load box keeps "10"; an accepted one rewrites it as "10.0".
    EXPECT_EQ(json["texts"]["txtLoad"].toString(), "10");
    EXPECT_EQ(json["texts"]["txtpVal"].toString(), "x");
}

TEST(OrbexCli, EccentricLoadGivesTheMeshInOrder) {
    const CliResult r = Cli({"--plate", "solid", "--load", "eccentric", "--outer", "fixed", "--a", "10", "--t", "0.5",
                             "--ro", "2", "--p", "5", "--value", "10"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject mesh = Json(r)["mesh"].toObject();
    const QJsonArray points = mesh["points"].toArray();
    ASSERT_EQ(points.size(), 137);
    // The first mesh point is the centre of the loaded circle, at radius p = 5.
    EXPECT_EQ(points[0]["R"].toDouble(), 5);  // the load point
    EXPECT_EQ(mesh["yp"].toDouble(), points[0]["Defl"].toDouble());
    // Xn reaches 1000 at the edge although the radius is 10, so it is a scaled coordinate and not
    // a length in inches.
    EXPECT_NEAR(points[8]["Xn"].toDouble(), 1000, 1e-9);  // the edge point nearest the load
    // Deflections are negative in the direction of a positive load, so the largest one is a
    // negative number.
    EXPECT_LT(mesh["DeflMax"].toDouble(), 0);
    // Mn is given only where the outer edge is fixed; the simply supported run below must not have
    // it.
    EXPECT_TRUE(mesh.contains("Mn"));
    const CliResult simple = Cli({"--plate", "solid", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro", "2",
                                  "--p", "5", "--value", "10"});
    ASSERT_EQ(simple.exitCode, kSolved) << simple.err;
    EXPECT_FALSE(Json(simple)["mesh"].toObject().contains("Mn"));
}

// The defaults are the plate of the finite-element figures: a = 10, t = 0.25, 100 psi on a circle
// of radius 0.5. Only the outer edge and the load position p vary. As in StartPlate, more is
// appended and must not repeat an option.
std::vector<std::string> EccentricPlate(const char* outer, const char* p,
                                        std::initializer_list<std::string> more = {}) {
    std::vector<std::string> args{"--plate", "solid", "--load", "eccentric", "--outer", outer, "--a",     "10",
                                  "--t",     "0.25",  "--ro",   "0.5",       "--p",     p,     "--value", "100"};
    args.insert(args.end(), more);
    return args;
}

// A missing key reads as 0, so an expected zero alone would not prove that the value is there. The
// tests compare the keys of a point as well.
double Key(const QJsonValue& v, const char* key) { return v[QLatin1String(key)].toDouble(); }

// Principal moments from Mr, Mt and Mrt by Mohr's circle.
std::pair<double, double> Principal(double Mr, double Mt, double Mrt) {
    // The circle's centre is the mean of the two moments and its radius the distance to (Mr, Mrt).
    // With Mr = 10, Mt = 4 and Mrt = 4 the centre is 7 and the radius hypot(3, 4) = 5, giving 12
    // and 2. The larger moment always comes first.
    const double centre = (Mr + Mt) / 2, radius = std::hypot((Mr - Mt) / 2, Mrt);
    return {centre + radius, centre - radius};
}

// An independent Kirchhoff finite-element solve of the same plates (P3 mixed element, finest of three
// meshes; a = 10 in, t = 0.25 in, steel, 100 psi on a 0.5 in circle). Deflections are magnitudes there.
struct FiniteElementCase {
    const char* name;
    const char* outer;
    const char* p;
    // The two deflections are positive and get their sign in the test, while the moments are
    // signed: at a clamped edge MrAtEdge is negative, at a simple one 0.
    double underLoad, largest, MrUnderLoad, MtUnderLoad, MrAtEdge;
};
void PrintTo(const FiniteElementCase& c, std::ostream* os) { *os << c.name; }

class OrbexCliExact : public ::testing::TestWithParam<FiniteElementCase> {};

TEST_P(OrbexCliExact, MeshExactAgreesWithTheFiniteElementSolveAndTheMeshPoints) {
    const FiniteElementCase& fe = GetParam();
    const CliResult r = Cli(EccentricPlate(fe.outer, fe.p));
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    const QJsonObject exact = json["mesh"]["exact"].toObject();
    // Without the exact solution the keys read below would be missing, so the test stops here if
    // it is not available.
    ASSERT_TRUE(exact["available"].toBool());
    EXPECT_FALSE(exact.contains("reason"));
    const double p = std::stod(fe.p);

    // The FE values to the accuracy they were confirmed to: 0.01 % in deflection (and the last of the
    // five digits given), 0.03 % in the load-point moments, 0.15 % at the edge.
    const QJsonValue load = exact["load_point"], largest = exact["largest_deflection"], edge = exact["edge_point"];
    EXPECT_NEAR(Key(load, "Defl"), -fe.underLoad, 1.2e-4 * fe.underLoad);
    EXPECT_NEAR(Key(largest, "Defl"), -fe.largest, 1.2e-4 * fe.largest);
    EXPECT_NEAR(Key(load, "Mr"), fe.MrUnderLoad, 5e-4 * fe.MrUnderLoad);
    EXPECT_NEAR(Key(load, "Mt"), fe.MtUnderLoad, 5e-4 * fe.MtUnderLoad);
    // The tolerance is relative for the fixed edge, 2e-3 * 19.84 or about 0.04. At the simple edge
    // the expected moment is 0 and a relative tolerance would vanish, so max keeps it at 2e-3.
    EXPECT_NEAR(Key(edge, "Mr"), fe.MrAtEdge, 2e-3 * std::max(1.0, -fe.MrAtEdge));
    if (std::string(fe.outer) == "fixed") {  // no curvature along a clamped edge
        // With zero curvature along the edge, Mt is Poisson's ratio times Mr. The ratio is the
        // default 0.3; the tolerance leaves room for its being stored as a float.
        EXPECT_NEAR(Key(edge, "Mt"), 0.3 * Key(edge, "Mr"), 1e-6 * -fe.MrAtEdge);
    }
    // Plate and load are symmetric about the X axis, and the largest deflection lies on it. The
    // support holds the plate back near the edge, which moves the point from the load towards the
    // centre, hence between 0 and p.
    EXPECT_EQ(Key(largest, "Y"), 0);
    EXPECT_GT(Key(largest, "X"), 0);
    EXPECT_LT(Key(largest, "X"), p);

    // The true extremes bound every mesh point; the ring at the edge does not deflect.
    const QJsonArray points = exact["points"].toArray();
    ASSERT_EQ(points.size(), 137);
    EXPECT_EQ(Key(points[0], "Defl"), Key(load, "Defl"));
    for (qsizetype k = 0; k < points.size(); ++k) {
        const QJsonObject m = points[k].toObject();
        ASSERT_EQ(m.keys(), (QStringList{"Defl", "Mr", "Mrt", "Mt"})) << k;
        // The mesh points list only the polar moments, so the principal ones are worked out here
        // before they are held against the extremes of the plate.
        const auto [M1, M2] = Principal(Key(m, "Mr"), Key(m, "Mt"), Key(m, "Mrt"));
        EXPECT_LE(std::fabs(Key(m, "Defl")), std::fabs(Key(largest, "Defl"))) << k;
        // The extreme may coincide with a mesh point, so 1e-9 is allowed for rounding.
        EXPECT_LE(M1, Key(exact["largest_moment"], "M") + 1e-9) << k;
        EXPECT_GE(M2, Key(exact["smallest_moment"], "M") - 1e-9) << k;
        // Each group of eight points ends on the edge, so these are points 8, 16 and so on up to
        // 136. Point 0 is the load point, which does deflect, and has to be left out.
        if (k % 8 == 0 && k > 0) {
            EXPECT_LT(std::fabs(Key(m, "Defl")), 1e-12 * fe.largest) << k;
        }
    }
}

// With p = 8 and ro = 0.5 the loaded circle reaches from 7.5 to 8.5, well inside the edge at 10,
// as the exact solution requires. In both cases the largest deflection clearly exceeds the one
// under the load, so mixing up the two would fail.
INSTANTIATE_TEST_SUITE_P(
    BothEdges, OrbexCliExact,
    ::testing::Values(FiniteElementCase{"fixed_p8", "fixed", "8", 4.4982e-4, 5.6399e-4, 13.5006, 13.5285, -19.840},
                      FiniteElementCase{"simple_p8", "simple", "8", 1.82034e-3, 2.70736e-3, 22.4490, 20.7333, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbexCli, XyGivesTheExactFieldAtEachPointInOrder) {
    for (const char* outer : {"simple", "fixed"}) {
        SCOPED_TRACE(outer);
        // The three points are the load point itself, a point exactly on the edge, since 6, 8 and
        // 10 form a right triangle, and an inner point off the line of symmetry. The negative
        // coordinates also show that a value starting with a dash is accepted.
        const CliResult r = Cli(EccentricPlate(outer, "5", {"--xy", "5,0", "--xy", "-6,8", "--xy", "2.5,-1.25"}));
        ASSERT_EQ(r.exitCode, kSolved) << r.err;
        const QJsonObject json = Json(r);
        const QJsonArray at = json["exact_at"].toArray();
        ASSERT_EQ(at.size(), 3);
        const QJsonValue load = json["mesh"]["exact"]["load_point"];
        const double scale = std::fabs(Key(load, "Defl"));
        // In the order keys() returns them, in which capitals come before small letters.
        const QStringList keys{"Defl", "M1", "M2", "Mr", "Mrt", "Mt", "X", "Y", "sr", "st", "svm", "trt"};
        for (const QJsonValue& point : at) {
            EXPECT_EQ(point.toObject().keys(), keys);
            // The lower face's stresses: 6 M / t^2 (t = 0.25), von Mises of the principal moments.
            EXPECT_NEAR(Key(point, "sr"), 96 * Key(point, "Mr"), 1e-12 * std::fabs(96 * Key(point, "Mr")));
            // Von Mises for a plane state in principal terms is the root of M1^2 - M1 M2 + M2^2,
            // scaled by the same factor 96 = 6 / 0.25^2 from moment to stress.
            EXPECT_NEAR(Key(point, "svm"),
                        96 * std::sqrt(Key(point, "M1") * Key(point, "M1") - Key(point, "M1") * Key(point, "M2") +
                                       Key(point, "M2") * Key(point, "M2")),
                        1e-9 * Key(point, "svm"));
            // M1 and M2 are the principal moments of Mr, Mt and Mrt.
            const auto [M1, M2] = Principal(Key(point, "Mr"), Key(point, "Mt"), Key(point, "Mrt"));
            EXPECT_NEAR(Key(point, "M1"), M1, 1e-9 * std::fabs(M1));
            // M2 can be close to zero, where a purely relative tolerance would ask for more than
            // rounding allows, so it does not shrink below 1e-9.
            EXPECT_NEAR(Key(point, "M2"), M2, 1e-9 * std::max(1.0, std::fabs(M2)));
        }
        EXPECT_EQ(Key(at[0], "X"), 5);
        EXPECT_EQ(Key(at[0], "Y"), 0);
        // The point asked for and the load_point block must agree to the last bit, not just
        // closely.
        for (const char* key : {"Defl", "Mr", "Mt"}) EXPECT_EQ(Key(at[0], key), Key(load, key)) << key;
        EXPECT_NEAR(Key(at[0], "Mrt"), 0, 1e-12);  // on the line of symmetry
        EXPECT_EQ(Key(at[1], "X"), -6);
        EXPECT_EQ(Key(at[1], "Y"), 8);
        EXPECT_NEAR(Key(at[1], "Defl"), 0, 1e-12 * scale);  // on the edge
        if (std::string(outer) == "simple") {
            // A simple edge takes no radial moment. The fixed edge in the other branch has one,
            // tied to Mt by Poisson's ratio as in the finite-element test.
            EXPECT_NEAR(Key(at[1], "Mr"), 0, 1e-9 * Key(load, "Mr"));
        } else {
            EXPECT_NEAR(Key(at[1], "Mt"), 0.3 * Key(at[1], "Mr"), 1e-6 * std::fabs(Key(at[1], "Mr")));
        }
        EXPECT_LT(Key(at[2], "Defl"), 0);
        EXPECT_NE(Key(at[2], "Mrt"), 0);  // off the axis the polar directions are not principal
    }
}

TEST(OrbexCli, ExactIsNotAvailableWhenTheLoadedCircleCrossesTheEdge) {
    // p + ro/2 <= a passes the input checks, but p + ro > a.
    const std::vector<std::string> args{"--plate", "solid", "--load",  "eccentric", "--outer", "fixed",
                                        "--a",     "10",    "--t",     "0.25",      "--ro",    "0.4",
                                        "--p",     "9.8",   "--value", "100",       "--xy",    "1,1"};
    // Here 9.8 + 0.2 = 10 just passes the input check, while 9.8 + 0.4 = 10.2 reaches past the
    // edge at 10. The plate is therefore solved, but only with the classical figures.
    const CliResult r = Cli(args);
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const QJsonObject json = Json(r);
    // Comparing the whole object shows that it holds the reason and nothing else, so no partial
    // figures are given.
    EXPECT_EQ(json["mesh"]["exact"].toObject(),
              (QJsonObject{{"available", false}, {"reason", "the loaded circle crosses the edge"}}));
    // The point asked for is still listed, with its coordinates only, so the entries keep matching
    // the --xy options one for one.
    EXPECT_EQ(json["exact_at"].toArray(), (QJsonArray{QJsonObject{{"X", 1}, {"Y", 1}}}));
    EXPECT_EQ(json["mesh"]["points"].toArray().size(), 137);  // the classical figures stay

    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--csv");
    const CliResult csv = Cli(csvArgs);
    ASSERT_EQ(csv.exitCode, kSolved) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    // The columns stay in the table when there is nothing to fill them. A row ending in four
    // commas has its last four cells, the exact stresses, empty.
    for (int k = 0; std::getline(lines, line); ++k) EXPECT_THAT(line, ::testing::EndsWith(",,,,")) << k;
}

TEST(OrbexCli, CsvTablesReadBackToTheJsonNumbers) {
    // The same plate is run twice, once for each format, and the JSON serves as the reference for
    // the table.
    const CliResult json = Cli(StartPlate());
    const CliResult csv = Cli(StartPlate({"--csv"}));
    ASSERT_EQ(csv.exitCode, kSolved) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "r,y,theta,Mr,Mt,Q,sr,st,svm,tau");
    const QJsonArray samples = Json(json)["samples"].toArray();
    int row = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(row, 100);
        std::istringstream cells(line);
        std::string cell;
        // The names follow the header's order, so they serve both to step through the cells and to
        // look up the JSON values.
        for (const char* key : {"r", "y", "theta", "Mr", "Mt", "Q", "sr", "st", "svm", "tau"}) {
            std::getline(cells, cell, ',');
            EXPECT_EQ(std::stod(cell), samples[row][QString::fromLatin1(key)].toDouble()) << row << key;
        }
        ++row;
    }
    EXPECT_EQ(row, 100);

    const std::vector<std::string> eccentric{"--plate", "solid", "--load", "eccentric", "--a", "10",      "--t",
                                             "0.5",     "--ro",  "2",      "--p",       "5",   "--value", "10"};
    std::vector<std::string> eccentricCsv = eccentric;
    eccentricCsv.push_back("--csv");
    const CliResult mesh = Cli(eccentricCsv);
    ASSERT_EQ(mesh.exitCode, kSolved) << mesh.err;
    std::istringstream meshLines(mesh.out);
    std::getline(meshLines, line);
    EXPECT_EQ(line,
              "k,Xn,Yn,R,Phi,Defl,Mr,Mt,Defl_exact,Mr_exact,Mt_exact,Mrt_exact,sr_exact,st_exact,trt_exact,svm_exact");
    const QJsonObject meshJson = Json(Cli(eccentric))["mesh"].toObject();
    const QJsonArray classical = meshJson["points"].toArray(), exact = meshJson["exact"]["points"].toArray();
    // The counter still stands at 100 from the first table and has to start again for the mesh.
    row = 0;
    while (std::getline(meshLines, line)) {
        ASSERT_LT(row, 137);
        std::istringstream cells(line);
        std::string cell;
        // The first column is the index of the point, which ties a row to the entry of the same
        // index in both JSON arrays.
        std::getline(cells, cell, ',');
        EXPECT_EQ(std::stoi(cell), row);
        for (const char* key : {"Xn", "Yn", "R", "Phi", "Defl", "Mr", "Mt"}) {
            std::getline(cells, cell, ',');
            EXPECT_EQ(std::stod(cell), classical[row][QString::fromLatin1(key)].toDouble()) << row << key;
        }
        // The header adds _exact to these names, but the JSON uses the plain ones inside its own
        // exact block.
        for (const char* key : {"Defl", "Mr", "Mt", "Mrt"}) {
            std::getline(cells, cell, ',');
            EXPECT_EQ(std::stod(cell), exact[row][QString::fromLatin1(key)].toDouble()) << row << key << "_exact";
        }
        // The stresses of the lower face from the same moments, 6 M / t^2.
        double sr = 0, st = 0, trt = 0, svm = 0;
        // The JSON mesh points carry no stresses, so these four cells are read in column order and
        // checked against the moments instead.
        for (double* stress : {&sr, &st, &trt, &svm}) {
            std::getline(cells, cell, ',');
            *stress = std::stod(cell);
        }
        // This plate is 0.5 thick, so the factor is 6 / 0.25 = 24, not the 96 of the thinner plate
        // used with --xy.
        const double k = 6 / (0.5 * 0.5);
        EXPECT_DOUBLE_EQ(sr, k * exact[row]["Mr"].toDouble()) << row;
        EXPECT_DOUBLE_EQ(st, k * exact[row]["Mt"].toDouble()) << row;
        EXPECT_DOUBLE_EQ(trt, k * exact[row]["Mrt"].toDouble()) << row;
        // Von Mises from the polar components, with the shear term 3 trt^2. The added 1 keeps the
        // tolerance above zero where the stresses nearly vanish.
        EXPECT_NEAR(svm, std::sqrt(sr * sr - sr * st + st * st + 3 * trt * trt),
                    1e-9 * (std::fabs(sr) + std::fabs(st) + 1))
            << row;
        ++row;
    }
    EXPECT_EQ(row, 137);

    const CliResult rejected = Cli({"--csv"});
    EXPECT_EQ(rejected.exitCode, kRejected);
    // A rejected run in JSON still describes the plate, but as CSV it writes nothing, not even a
    // header. The reason is found in the error text alone.
    EXPECT_TRUE(rejected.out.empty());
    EXPECT_EQ(rejected.err, "error: The input Load must be non-zero\n");
}

// A command line that must not run, with a piece of the message expected for it.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class OrbexCliUsage : public ::testing::TestWithParam<UsageCase> {};

// An empty output matters here: a script that reads only the output must not find half a result.
TEST_P(OrbexCliUsage, IsExitCode2WithAReason) {
    const CliResult r = Cli(GetParam().args);
    EXPECT_EQ(r.exitCode, kUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_THAT(r.err, HasSubstr(GetParam().says));
}

// The words are case sensitive, so "Simple" is unknown. Many cases give no sizes at all and still
// fail as usage errors, so the selection is judged before the missing boxes. The point 7.1,7.1 has
// both coordinates below 10 but lies at radius 10.04, so the distance from the centre decides.
// Messages about lengths name the unit in use, inches or mm.
INSTANTIATE_TEST_SUITE_P(
    Errors, OrbexCliUsage,
    ::testing::Values(
        UsageCase{"unknown_option", {"--thickness", "1"}, "thickness"},
        UsageCase{"missing_value", {"--a"}, "Missing value"},
        UsageCase{"unknown_plate", {"--plate", "square"}, "--plate must be one of annular|solid"},
        UsageCase{"unknown_edge", {"--outer", "Simple"}, "--outer must be one of simple|fixed|guided|free"},
        UsageCase{"unknown_load", {"--load", ""}, "--load must be one of lineload|"},
        UsageCase{"second_file", {"a.orbex", "10"}, "unexpected argument '10'"},
        UsageCase{"report_without_a_name", StartPlate({"--report="}), "--report needs a file name"},
        UsageCase{"save_without_a_name", StartPlate({"--save", ""}), "--save needs a file name"},
        UsageCase{"save_without_a_name_beside_a_report", StartPlate({"--save=", "--report", "r.pdf"}),
                  "--save needs a file name"},
        UsageCase{"box_twice", StartPlate({"--t", "0.5 in"}), "--t given more than once"},
        UsageCase{"edge_twice", {"--outer", "simple", "--outer", "fixed"}, "--outer given more than once"},
        UsageCase{"free_free", {"--outer", "free"}, "guided or free inner edge needs a simple or fixed outer edge"},
        UsageCase{"eccentric_annular", {"--load", "eccentric"}, "solid plates only"},
        UsageCase{"solid_inner_simple", {"--plate", "solid", "--inner", "simple"}, "A solid plate has a free centre"},
        UsageCase{"unknown_units", {"--units", "metric"}, "--units must be one of in-lb|si"},
        UsageCase{"units_twice", {"--units", "si", "--units", "si"}, "--units given more than once"},
        UsageCase{"at_not_a_number", StartPlate({"--at", "6in"}), "--at needs a radius in inches, not '6in'"},
        UsageCase{"at_not_a_number_in_mm", StartPlate({"--units", "si", "--at", "6mm"}),
                  "--at needs a radius in mm, not '6mm'"},
        UsageCase{"at_infinite", StartPlate({"--at", "inf"}), "--at needs a radius"},
        UsageCase{"at_inside_the_hole", StartPlate({"--at", "4.99"}), "lies outside the plate"},
        UsageCase{"at_beyond_the_edge", StartPlate({"--at", "10.01"}), "lies outside the plate"},
        UsageCase{"at_huge", StartPlate({"--at", "1e300"}), "lies outside the plate"},
        UsageCase{"at_centre_of_solid",
                  {"--plate", "solid", "--a", "10", "--t", "0.5", "--ro", "2", "--value", "10", "--at", "0"},
                  "lies outside the plate"},
        UsageCase{"at_eccentric",
                  {"--plate", "solid", "--load", "eccentric", "--at", "1"},
                  "the eccentric pressure does not have"},
        UsageCase{"check_eccentric",
                  {"--plate", "solid", "--load", "eccentric", "--check"},
                  "--check compares the radial distributions, which the eccentric pressure does not have"},
        UsageCase{"xy_one_number", EccentricPlate("simple", "5", {"--xy", "3"}), "--xy needs a point X,Y in inches"},
        UsageCase{"xy_one_number_in_mm", EccentricPlate("simple", "5", {"--units", "si", "--xy", "3"}),
                  "--xy needs a point X,Y in mm"},
        UsageCase{"xy_three_numbers", EccentricPlate("simple", "5", {"--xy", "1,2,3"}), "--xy needs a point X,Y"},
        UsageCase{"xy_words", EccentricPlate("simple", "5", {"--xy", "1in,2"}), "--xy needs a point X,Y"},
        UsageCase{"xy_empty_y", EccentricPlate("simple", "5", {"--xy", "1,"}), "--xy needs a point X,Y"},
        UsageCase{"xy_infinite", EccentricPlate("simple", "5", {"--xy", "inf,0"}), "--xy needs a point X,Y"},
        UsageCase{"xy_beyond_the_edge", EccentricPlate("fixed", "5", {"--xy", "-10.001,0"}), "lies outside the plate"},
        UsageCase{"xy_beyond_the_edge_off_the_axes", EccentricPlate("fixed", "5", {"--xy", "0,0", "--xy", "7.1,7.1"}),
                  "--xy 7.1,7.1 lies outside the plate"},
        UsageCase{"xy_not_eccentric", StartPlate({"--xy", "6,0"}), "which this load does not have"},
        UsageCase{"allowable_negative", StartPlate({"--allowable", "-5"}),
                  "--allowable needs a stress > 0 in psi, not '-5'"},
        UsageCase{"allowable_zero", StartPlate({"--allowable", "0"}), "--allowable needs a stress > 0 in psi, not '0'"},
        UsageCase{"allowable_with_unit", StartPlate({"--allowable", "20ksi"}),
                  "--allowable needs a stress > 0 in psi, not '20ksi'"},
        UsageCase{"yield_nan", StartPlate({"--yield", "nan"}), "--yield needs a strength > 0 in psi, not 'nan'"},
        UsageCase{"factor_zero", StartPlate({"--yield", "36000", "--safety-factor", "0"}),
                  "--safety-factor needs a number > 0, not '0'"},
        UsageCase{"deflection_negative", StartPlate({"--yield", "36000", "--deflection-limit", "-0.1"}),
                  "--deflection-limit needs a length > 0 in inches, not '-0.1'"},
        UsageCase{"ratio_infinite", StartPlate({"--yield", "36000", "--deflection-ratio", "inf"}),
                  "--deflection-ratio needs a number N > 0 (the limit is the diameter / N), not 'inf'"},
        UsageCase{"two_deflection_limits", StartPlate({"--deflection-limit", "0.1", "--deflection-ratio", "500"}),
                  "--deflection-limit and --deflection-ratio exclude each other"},
        UsageCase{"allowable_and_yield", StartPlate({"--allowable", "1", "--yield", "2"}),
                  "--allowable and --yield exclude each other"},
        UsageCase{"allowable_and_factor", StartPlate({"--allowable", "1", "--safety-factor", "2"}),
                  "--safety-factor divides a yield strength (--yield or --material), not --allowable"},
        UsageCase{"unknown_material", StartPlate({"--material", "unobtainium"}),
                  "--material: no material 'unobtainium'; orbex-cli --list-materials lists them"},
        UsageCase{"material_twice", StartPlate({"--material", "steel-a36", "--material", "steel-a36"}),
                  "--material given more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbexCli, ReadOutOnTheEdgeOfAFloatPlate) {
    // As floats, 0.7 becomes slightly smaller and 0.3 slightly larger than typed. The typed radii
    // thus lie just outside the stored edge and just inside the stored hole, and must still count
    // as on the plate.
    const CliResult r =
        Cli({"--a", "0.7", "--b", "0.3", "--t", "0.05", "--ro", "0.5", "--value", "1", "--at", "0.7", "--at", "0.3"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    EXPECT_EQ(Json(r)["at"].toArray().size(), 2);
}

TEST(OrbexCli, OptionsTakeOneDashOrTwoAndNegativeValues) {
    // The value -10 follows its option as a separate argument and must be taken as a number, not
    // as an unknown option.
    const CliResult twoDashes = Cli({"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "-10"});
    ASSERT_EQ(twoDashes.exitCode, kSolved) << twoDashes.err;
    EXPECT_EQ(Json(twoDashes)["plate"].toObject()["w"].toDouble(), -10);
    // The whole output is compared, so the styles must lead to the very same plate. With one dash,
    // -ro and -value are still read as whole names and not as rows of single letters.
    EXPECT_EQ(Cli({"-a", "10", "-b", "5", "-t", "0.5", "-ro", "7.5", "-value", "-10"}).out, twoDashes.out);
    EXPECT_EQ(Cli({"--a=10", "--b=5", "--t=0.5", "--ro=7.5", "--value=-10"}).out, twoDashes.out);
}

TEST(OrbexCli, HelpNamesEveryOption) {
    const CliResult r = Cli({"--help"});
    EXPECT_EQ(r.exitCode, kSolved);
    // The one-letter options are searched with the opening bracket of their value, since a bare
    // "-a" would also be found inside "--at" or "--allowable".
    for (const char* option : {"--plate",
                               "--inner",
                               "--outer",
                               "--load",
                               "-a <",
                               "-b <",
                               "-t <",
                               "-E <",
                               "--nu",
                               "--ro",
                               "--value",
                               "-p <",
                               "--at",
                               "--xy",
                               "--csv",
                               "--check",
                               "--allowable",
                               "--yield",
                               "--safety-factor",
                               "--deflection-limit",
                               "--deflection-ratio",
                               "--material",
                               "--list-materials"})
        EXPECT_THAT(r.out, HasSubstr(option));
    EXPECT_THAT(r.out, HasSubstr("scale is the larger magnitude of the 100 samples"));
}

// Box texts are typed by the user: whatever they hold, the run ends with a solved or a rejected plate.
// The help is plain ASCII, which help2man copies into the man page as it is (a UTF-8 middle dot showed
// there as "N??mm/mm"), and its lines wrap at blanks only: every word of the lists is whole in it.
TEST(OrbexCli, HelpIsAsciiWithEveryWordWhole) {
    const std::string help = Cli({"--help"}).out;
    // Where char is signed, bytes from 0x80 upwards are negative and would pass the comparison, so
    // the cast has to come first.
    EXPECT_TRUE(std::all_of(help.begin(), help.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    for (const std::string& list : {PlateWords(), EdgeWords(), LoadWords(), UnitWords()}) {
        std::istringstream words(list);
        // The blank in front makes sure that a word is found at its start. A word such as in-lb
        // that was broken at its hyphen would not be found whole.
        for (std::string word; std::getline(words, word, '|');) EXPECT_THAT(help, HasSubstr(" " + word)) << word;
    }
    EXPECT_THAT(help, HasSubstr("N.mm/mm"));
}

// Unreadable text in a box belongs to the plate and leads at worst to a rejection. This differs
// from --at, where "6in" is a usage error.
TEST(OrbexCli, NoBoxTextCrashes) {
    // Besides plain nonsense the list probes the limits of numbers: 1e39 overflows a float and
    // 1e400 a double, 1e-400 is too small for a double, 3e38 just fits a float and 1e-45 is at its
    // lower end. There are also very long digit strings, characters beyond ASCII and bytes that
    // are not valid UTF-8.
    const std::string garbage[] = {"",
                                   " ",
                                   "abc",
                                   "-",
                                   "+-1",
                                   "e5",
                                   "1e",
                                   "1..2",
                                   "\t\n\r",
                                   "1e39",
                                   "-1e39",
                                   "1e400",
                                   "1e-400",
                                   "nan",
                                   "inf",
                                   "-0",
                                   "0x1p3",
                                   "\xc2\xbd",
                                   "\xef\xbc\x99",
                                   "\xff\xfe",
                                   std::string(5000, '9'),
                                   "0." + std::string(400, '0') + "1",
                                   "1e99999999999999999999",
                                   "3e38",
                                   "1e-45"};
    for (const char* box : {"--a", "--b", "--t", "--E", "--nu", "--ro", "--value", "--p"})
        for (const std::string& text : garbage)
            for (const char* load : {"lineload", "slope", "eccentric", "central"}) {
                // The eccentric and the central pressure exist for solid plates only. On an
                // annular plate they would end as usage errors before a box text is looked at.
                const bool solid = std::string(load) == "eccentric" || std::string(load) == "central";
                std::vector<std::string> args{
                    "--plate", solid ? "solid" : "annular", "--load", load, "--a",     "10", "--b", "5", "--t", "0.5",
                    "--ro",    solid ? "2" : "7.5",         "--p",    "5",  "--value", "10"};
                // Starts behind the --plate and --load pairs and moves two at a time, so only
                // option names are compared with the box and never their values.
                for (std::size_t i = 4; i < args.size(); i += 2)
                    if (args[i] == box) args[i + 1] = text;
                const CliResult r = Cli(args);
                EXPECT_TRUE(r.exitCode == kSolved || r.exitCode == kRejected) << box << " '" << text << "' " << load;
                // A rejected run must produce valid JSON as well, even if the box text it echoes
                // holds control characters or broken UTF-8.
                const QJsonObject json = Json(r);
                // Only a solved plate must be finite throughout. A rejected one may hold a null
                // for an input that overflowed.
                if (r.exitCode == kSolved) ExpectAllFinite(json, std::string(box) + " " + text);
            }
}

}  // namespace
}  // namespace orbex::cli
