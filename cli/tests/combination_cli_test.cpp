// orbex-cli with several loads and a temperature difference: a combination prints the sum of each load's own
// single record, the thermal textbook plates in both unit systems, the thickness window checked by solving
// at its ends, every bad load with its message, and the further loads in batch lines, sweeps and plate files.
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

using ::testing::HasSubstr;
using testing::Lines;
using testing::ParseObject;

CliResult Cli(const QStringList& args) { return RunCli(QStringList{"orbex-cli"} + args, QString()); }

QJsonObject Solved(const QStringList& args) {
    const CliResult r = Cli(args);
    EXPECT_EQ(r.exitCode, kSolved) << args.join(' ').toStdString() << "\n" << r.err;
    return ParseObject(r.out);
}

double Num(const QJsonValue& v) { return v.toDouble(std::nan("")); }

constexpr const char* kQuantities[] = {"y", "theta", "Mr", "Mt", "Q"};

// One load as --add-load gives it, and as the plate's first load.
struct LoadCase {
    const char* kind;
    const char* ro;  // nullptr for the temperature difference
    const char* value;
    QString AddLoad() const {
        return QString("%1 %2=%3").arg(kind, ro ? QString("ro=%1 value").arg(ro) : QString("dT"), value);
    }
    QStringList First() const {
        QStringList first{"--load", kind, "--value", value};
        if (ro) first << "--ro" << ro;
        return first;
    }
};
struct PlateCase {
    const char* name;
    QStringList plate;  // without the loads
    std::vector<LoadCase> loads;
    QStringList at;
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

class Combination : public ::testing::TestWithParam<PlateCase> {};

// Every value the record prints on the sum (the samples, the read-outs, the edge values, the load the supports
// carry) is the sum of what each load prints alone as a plate's only load, within round-off of the quantity's
// scale; the loads are echoed as read; each contribution is the sum's value at its radius, its loads' values
// those of their single plates there.
TEST_P(Combination, IsTheSumOfEachLoadAlone) {
    const PlateCase& c = GetParam();
    QStringList args = c.plate + c.loads[0].First();
    for (std::size_t k = 1; k < c.loads.size(); ++k) args << "--add-load" << c.loads[k].AddLoad();
    const QJsonObject sum = Solved(args + c.at);
    std::vector<QJsonObject> alone;
    for (const LoadCase& load : c.loads) alone.push_back(Solved(c.plate + load.First() + c.at));

    EXPECT_EQ(sum["schema"].toInt(), 3);
    const QJsonArray loads = sum["loads"].toArray();
    ASSERT_EQ(loads.size(), static_cast<qsizetype>(c.loads.size()));
    for (std::size_t k = 0; k < c.loads.size(); ++k) {
        EXPECT_EQ(loads[k]["load"].toString(), c.loads[k].kind);
        EXPECT_EQ(Num(loads[k][c.loads[k].ro ? "value" : "dT"]), std::stod(c.loads[k].value));
        EXPECT_EQ(loads[k].toObject().contains("ro"), c.loads[k].ro != nullptr);
    }
    for (const QJsonObject& one : alone) EXPECT_EQ(one["schema"].toInt(), 2);

    const auto scale = [&](const char* q) {
        double largest = Num(sum["extremes"][q]["scale"]);
        for (const QJsonObject& one : alone) largest = std::max(largest, Num(one["extremes"][q]["scale"]));
        return largest;
    };
    const auto sameSum = [&](const char* what, const auto& of, double tolerance) {
        double total = 0;
        for (const QJsonObject& one : alone) total += of(one);
        EXPECT_NEAR(of(sum), total, tolerance) << what;
    };
    for (const char* q : kQuantities) {
        const double tolerance = 1e-12 * scale(q);
        for (qsizetype i = 0; i < sum["samples"].toArray().size(); ++i)
            sameSum(
                q, [&](const QJsonObject& j) { return Num(j["samples"][i][q]); }, tolerance);
        for (qsizetype i = 0; i < sum["at"].toArray().size(); ++i)
            sameSum(
                q, [&](const QJsonObject& j) { return Num(j["at"][i][q]); }, tolerance);
    }
    for (const auto& [key, q] :
         {std::pair{"yb", "y"}, std::pair{"thetab", "theta"}, std::pair{"Mrb", "Mr"}, std::pair{"Qb", "Q"}})
        sameSum(
            key, [&](const QJsonObject& j) { return Num(j["edge"][key]); }, 1e-12 * scale(q));
    sameSum(
        "applied", [](const QJsonObject& j) { return Num(j["reactions"]["applied"]); },
        1e-12 * std::fabs(Num(sum["reactions"]["applied"])) + 1e-12);

    // The contribution of y at the sum's largest deflection: each load's own deflection there. With a central
    // pressure the plate is judged on the exact sum, whose part of that load its own single record has not at
    // every radius.
    const bool central = sum.contains("exact");
    const QJsonObject judged = central ? sum["exact"].toObject() : sum;
    const QJsonObject y = sum["contributions"]["y"].toObject();
    const double yPeak =
        std::max(std::fabs(Num(judged["extremes"]["y"]["max"])), std::fabs(Num(judged["extremes"]["y"]["min"])));
    EXPECT_EQ(std::fabs(Num(y["value"])), yPeak);
    const QString r = QString::number(Num(y["r"]), 'g', 17);
    for (std::size_t k = 0; k < c.loads.size(); ++k) {
        const QJsonObject share = y["loads"][k].toObject();
        EXPECT_EQ(share["index"].toInt(), static_cast<int>(k) + 1);
        EXPECT_NEAR(Num(share["share"]), Num(share["value"]) / Num(y["value"]), 1e-15);
        if (std::string(c.loads[k].kind) == "central") continue;
        const QJsonObject there = Solved(c.plate + c.loads[k].First() + QStringList{"--at", r});
        EXPECT_NEAR(Num(share["value"]), Num(there["at"][0]["y"]), 1e-12 * scale("y"));
    }
    for (const char* q : {"y", "theta", "Mr", "Mt", "Q", "sr", "st"}) {
        double shares = 0, values = 0;
        const QJsonObject part = sum["contributions"][q].toObject();
        for (const QJsonValue& share : part["loads"].toArray()) {
            values += Num(share["value"]);
            shares += share["share"].isNull() ? 0 : Num(share["share"]);
        }
        EXPECT_NEAR(values, Num(part["value"]), 1e-12 * std::fabs(Num(part["value"])) + 1e-300) << q;
        if (!part["loads"][0]["share"].isNull()) {
            EXPECT_NEAR(shares, 1, 1e-12) << q;
        }
    }
    for (const char* q : {"svm", "stresca"}) {
        const QJsonObject part = sum["contributions"][q].toObject();
        EXPECT_EQ(Num(part["value"]), Num(judged["stress"][q]["peak"])) << q;
        EXPECT_EQ(part["sr"].toArray().size(), static_cast<qsizetype>(c.loads.size()));
        EXPECT_EQ(part["st"].toArray().size(), static_cast<qsizetype>(c.loads.size()));
    }
}

const QStringList kAnnular{"--plate", "annular", "--inner", "free", "--outer", "simple",
                           "--a",     "10",      "--b",     "5",    "--t",     "0.5"};
const QStringList kSolidFixed{"--plate", "solid", "--outer", "fixed", "--a", "10", "--t", "0.5", "--alpha", "6.5e-6"};

INSTANTIATE_TEST_SUITE_P(
    Plates, Combination,
    ::testing::Values(PlateCase{"annular_line_pressure_moment",
                                kAnnular,
                                {{"lineload", "7.5", "10"}, {"uniform", "5", "2"}, {"linemoment", "6", "-20"}},
                                {"--at", "6.25", "--at", "9"}},
                      PlateCase{"solid_pressure_temperature_slope",
                                kSolidFixed,
                                {{"parabolic", "2", "30"}, {"thermal", nullptr, "25"}, {"slope", "5", "0.001"}},
                                {"--at", "3"}},
                      PlateCase{"si_pressure_deformation_line",
                                {"--units", "si", "--plate", "annular", "--inner", "simple", "--outer", "fixed", "--a",
                                 "250", "--b", "50", "--t", "8"},
                                {{"uniform", "50", "0.1"}, {"deformation", "120", "0.2"}, {"lineload", "200", "-5"}},
                                {"--at", "120"}},
                      PlateCase{
                          "temperature_first_then_central",
                          {"--plate", "solid", "--outer", "simple", "--a", "10", "--t", "0.5", "--alpha", "6.5e-6"},
                          {{"thermal", nullptr, "20"}, {"central", "0.5", "100"}},
                          {"--at", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The textbook plates of a temperature difference through the thickness, alpha from the material in either
// system. Fixed all round, the plate stays flat and its free curvature alpha dT / t is held by the moment
// D (1 + nu) alpha dT / t: sr = st = -E alpha dT / (2 (1 - nu)) on the lower face, compressed by a warmer
// lower face. Simply supported, it bends freely into y = -alpha dT (a^2 - r^2) / (2 t), unstressed.
TEST(Thermal, TextbookPlatesInBothSystems) {
    const double alpha = 6.5e-6, E = 29.0e6, nu = 0.3, a = 10, t = 0.5, dT = 36;
    const QStringList plate{"--plate", "solid", "--load", "thermal", "--material", "steel-a36"};
    const QJsonObject fixed =
        Solved(plate + QStringList{"--outer", "fixed", "--a", "10", "--t", "0.5", "--value", "36"});
    const double held = -E * alpha * dT / (2 * (1 - nu));
    EXPECT_NEAR(Num(fixed["stress"]["sr"]["peak"]), held, 1e-6 * std::fabs(held));
    EXPECT_NEAR(Num(fixed["stress"]["st"]["peak"]), held, 1e-6 * std::fabs(held));
    EXPECT_EQ(fixed["stress"]["sr"]["tension_face"].toString(), "upper");
    EXPECT_NEAR(Num(fixed["extremes"]["y"]["scale"]), 0, 1e-12 * alpha * dT * a * a / t);
    EXPECT_NEAR(Num(fixed["plate"]["alpha"]), alpha, 1e-12);

    const QJsonObject simple =
        Solved(plate + QStringList{"--outer", "simple", "--a", "10", "--t", "0.5", "--value", "36"});
    const QJsonObject si = Solved(plate + QStringList{"--outer", "simple", "--units", "si", "--a", "254", "--t", "12.7",
                                                      "--value", "20"});  // 36 F is 20 K
    const double centre = -alpha * dT * a * a / (2 * t);
    EXPECT_NEAR(Num(simple["samples"][0]["y"]), centre, 1e-6 * std::fabs(centre));
    EXPECT_NEAR(Num(simple["samples"][50]["y"]),
                -alpha * dT * (a * a - std::pow(Num(simple["samples"][50]["r"]), 2)) / (2 * t),
                1e-6 * std::fabs(centre));
    EXPECT_NEAR(Num(simple["stress"]["svm"]["peak"]), 0, 1e-9 * std::fabs(held));
    EXPECT_NEAR(Num(si["samples"][0]["y"]), 25.4 * centre, 1e-6 * 25.4 * std::fabs(centre));
    EXPECT_NEAR(Num(si["plate"]["alpha"]), alpha * 1.8, 1e-12);
}

struct BadLoad {
    const char* name;
    QStringList args;  // after the example plate
    int exitCode;
    const char* says;  // on stderr
};
void PrintTo(const BadLoad& c, std::ostream* os) { *os << c.name; }
class BadLoads : public ::testing::TestWithParam<BadLoad> {};

// A load the option cannot hold is a usage error that names it by number and kind; a value that does not
// read or does not fit the plate is the input check's, which names it the same way.
TEST_P(BadLoads, SayWhichLoad) {
    const BadLoad& c = GetParam();
    const CliResult r =
        Cli(QStringList{"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10"} + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.says));
    if (c.exitCode == kUsage) {
        EXPECT_EQ(r.out, "");
    }
}
INSTANTIATE_TEST_SUITE_P(
    Loads, BadLoads,
    ::testing::Values(
        BadLoad{"empty", {"--add-load", " "}, kUsage, "orbex-cli: --add-load: load 2 is empty: give KIND ro=R value=V"},
        BadLoad{"unknown_kind",
                {"--add-load", "snow ro=6 value=1"},
                kUsage,
                "--add-load: load 2: no load kind 'snow'; one of lineload, uniform, linear, parabolic, linemoment, "
                "slope, deformation, central, eccentric, thermal\n"},
        BadLoad{"third_load_unknown_key",
                {"--add-load", "uniform ro=6 value=1", "--add-load", "lineload ro=6 w=1"},
                kUsage,
                "--add-load: load 3 (lineload): no key w=; this load takes ro= and value=\n"},
        BadLoad{"missing_value", {"--add-load", "uniform ro=6"}, kUsage, "load 2 (uniform): value= is missing"},
        BadLoad{"empty_value", {"--add-load", "uniform ro= value=1"}, kUsage, "load 2 (uniform): ro= has no value"},
        BadLoad{"missing_ro", {"--add-load", "lineload value=1"}, kUsage, "load 2 (lineload): ro= is missing"},
        BadLoad{"a_bare_word",
                {"--add-load", "uniform ro=6 value=1 psi"},
                kUsage,
                "load 2 (uniform): 'psi' is not KEY=VALUE"},
        BadLoad{"twice", {"--add-load", "uniform ro=6 ro=7 value=1"}, kUsage, "load 2 (uniform): ro= given twice"},
        BadLoad{"eccentricity",
                {"--add-load", "uniform ro=6 value=1 p=2"},
                kUsage,
                "load 2 (uniform): p= places the off-centre pressure (eccentric), not this load"},
        BadLoad{"off_centre_without_p",
                {"--add-load", "eccentric ro=1 value=1"},
                kUsage,
                "load 2 (eccentric): p= is missing"},
        BadLoad{"temperature_with_ro",
                {"--add-load", "thermal ro=6 dT=5"},
                kUsage,
                "load 2 (thermal): no key ro=; a temperature difference takes dT= and no ro"},
        BadLoad{"temperature_as_value", {"--add-load", "thermal value=5"}, kUsage, "load 2 (thermal): no key value="},
        BadLoad{"value_of_letters",
                {"--add-load", "lineload ro=6 value=ten"},
                kRejected,
                "error: Load 2 (Line Load): The value box holds \"ten\": type a number\n"},
        BadLoad{"ro_beyond_a",
                {"--add-load", "uniform ro=12 value=1"},
                kRejected,
                "error: Load 2 (Uniformly Distributed Pressure): ro cannot be > a\n"},
        BadLoad{"ro_in_the_hole",
                {"--add-load", "uniform ro=6 value=1", "--add-load", "lineload ro=2 value=1"},
                kRejected,
                "error: Load 3 (Line Load): ro cannot be less than b\n"},
        BadLoad{"edges_refuse_it",
                {"--outer", "free", "--inner", "fixed", "--add-load", "slope ro=6 value=0.01"},
                kRejected,
                "error: Load 2 (Applied Change in Slope): With a line moment or an applied change in slope the outer "
                "edge must be simple or fixed\n"},
        BadLoad{"temperature_without_alpha",
                {"--add-load", "thermal dT=5"},
                kRejected,
                "error: Load 2 (Temperature Difference): A temperature difference needs the coefficient of thermal "
                "expansion"},
        BadLoad{"alpha_of_letters",
                {"--add-load", "thermal dT=5", "--alpha", "steel"},
                kRejected,
                "error: The α box holds \"steel\": type a number\n"},
        BadLoad{"second_off_centre",
                {"--plate", "solid", "--load", "eccentric", "--p", "2", "--add-load", "eccentric ro=1 value=1 p=5"},
                kRejected,
                "error: Load 2 (Eccentrically Applied Pressure): a plate carries at most one off-centre pressure\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The off-centre pressure beside a uniform one (either of them the first): the mesh's deflections and
// mesh.exact, and the --xy read-outs, are the eccentric plate's own record plus the uniform plate's read-outs
// at the same radii; the classical moments stay the off-centre load's own, and say so.
TEST(OffCentreCombination, IsTheSumOfTheTwoRecords) {
    const QStringList plate{"--plate", "solid", "--outer", "simple", "--a", "10", "--t", "0.25"};
    const QStringList eccentric{"--load", "eccentric", "--ro", "0.5", "--value", "100", "--p", "5"};
    const QStringList uniform{"--load", "uniform", "--ro", "0", "--value", "20"};
    const QStringList xy{"--xy", "3,4", "--xy", "-1.5,2"};
    const QJsonObject own = Solved(plate + eccentric + xy);
    QStringList radii;
    for (const QJsonValue& m : own["mesh"]["points"].toArray())
        radii << "--at" << QString::number(Num(m["R"]), 'g', 17);
    for (const char* r : {"5", "2.5"}) radii << "--at" << r;  // the --xy points' radii
    const QJsonObject pressure = Solved(plate + uniform + radii);
    const QJsonArray at = pressure["at"].toArray();
    const double scale = std::fabs(Num(pressure["extremes"]["y"]["min"]));
    for (const auto& [first, further] : {std::pair{eccentric, QString("uniform ro=0 value=20")},
                                         {uniform, QString("eccentric ro=0.5 value=100 p=5")}}) {
        const QJsonObject sum = Solved(plate + first + QStringList{"--add-load", further} + xy);
        const bool eccentricFirst = first == eccentric;
        EXPECT_EQ(sum["schema"].toInt(), 3);
        EXPECT_EQ(sum["mesh"]["moments_of_load"].toInt(), eccentricFirst ? 1 : 2);
        EXPECT_EQ(Num(sum["loads"][eccentricFirst ? 0 : 1]["p"]), 5);
        EXPECT_EQ(Num(sum["mesh"]["Mp"]), Num(own["mesh"]["Mp"]));
        const QJsonArray points = sum["mesh"]["points"].toArray(), ownPoints = own["mesh"]["points"].toArray();
        const QJsonArray exact = sum["mesh"]["exact"]["points"].toArray(),
                         ownExact = own["mesh"]["exact"]["points"].toArray();
        ASSERT_EQ(points.size(), 137);
        for (qsizetype k = 0; k < points.size(); ++k) {
            const double y = Num(at[k]["y"]);
            EXPECT_NEAR(Num(points[k]["Defl"]), Num(ownPoints[k]["Defl"]) + y, 1e-12 * scale) << k;
            EXPECT_NEAR(Num(exact[k]["Defl"]), Num(ownExact[k]["Defl"]) + y, 1e-12 * scale) << k;
            EXPECT_EQ(Num(points[k]["Mr"]), Num(ownPoints[k]["Mr"])) << k;
        }
        for (qsizetype i = 0; i < 2; ++i)
            EXPECT_NEAR(Num(sum["exact_at"][i]["Defl"]), Num(own["exact_at"][i]["Defl"]) + Num(at[137 + i]["y"]),
                        1e-12 * scale);
    }
}

// --check checks the axisymmetric loads and says where the off-centre one is checked; --at has no radial
// distributions to read; where the loaded circle crosses the edge the stresses and the design say why not.
TEST(OffCentreCombination, ChecksTheOthersAndSaysWhatItCannotGive) {
    const QStringList plate{"--plate", "solid",   "--outer", "fixed", "--a",     "10", "--t",       "0.25",
                            "--load",  "uniform", "--ro",    "0",     "--value", "20", "--add-load"};
    const QJsonObject checked = Solved(plate + QStringList{"eccentric ro=0.5 value=100 p=5", "--check", "--summary"});
    EXPECT_LT(Num(checked["check"]["max_difference"]), 1e-9);
    EXPECT_EQ(checked["check"]["off_centre"].toString(), "checked by the exact solution's own tests");
    const CliResult at = Cli(plate + QStringList{"eccentric ro=0.5 value=100 p=5", "--at", "3"});
    EXPECT_EQ(at.exitCode, kUsage);
    EXPECT_THAT(at.err, HasSubstr("--at reads the radial distributions, which the eccentric pressure does not have"));
    const QJsonObject crossing =
        Solved(plate + QStringList{"eccentric ro=2 value=100 p=9", "--summary", "--yield", "30000"});
    EXPECT_FALSE(crossing["stress"]["available"].toBool());
    EXPECT_EQ(crossing["stress"]["reason"].toString(), "the loaded circle crosses the edge");
    EXPECT_EQ(crossing["mesh"]["exact"]["reason"].toString(), "the loaded circle crosses the edge");
    EXPECT_THAT(crossing["design"]["notes"].toArray().first().toString().toStdString(),
                HasSubstr("the loaded circle crosses the edge"));
    // A sweep of the off-centre load's place prints the mesh's figures of each plate.
    const CliResult sweep = Cli(plate + QStringList{"eccentric ro=0.5 value=100 p=3", "--sweep", "load2.p=3:5:2"});
    ASSERT_EQ(sweep.exitCode, kSolved) << sweep.err;
    const std::vector<std::string> rows = Lines(sweep.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "load2.p,accepted,message,DeflMax,Mp,Mn,svm_peak");
    EXPECT_EQ(QString::fromStdString(rows[2]).split(',')[3].toDouble(), Num(checked["mesh"]["DeflMax"]));
}

// A pressure opposed by an applied slope passes between two thicknesses only: solved again at each end (by the
// ordinary check of the plate at that thickness, not by the powers of t the window was found from) it passes,
// and a little beyond either end it fails. A larger slope leaves no thickness at all.
TEST(CombinationDesign, TheThicknessWindowIsWhereThePlatePasses) {
    const QStringList plate{"--plate", "solid", "--outer", "simple", "--load",  "uniform", "--a",      "10",
                            "--ro",    "0",     "--value", "10",     "--yield", "20000",   "--summary"};
    const auto design = [&](double t, const char* slope) {
        return Solved(plate + QStringList{"--t", QString::number(t, 'g', 9), "--add-load",
                                          QString("slope ro=5 value=%1").arg(slope)})["design"]
            .toObject();
    };
    const QJsonObject window = design(0.5, "0.01");
    ASSERT_TRUE(window["pass_possible"].toBool());
    const double lo = Num(window["t_required"]), hi = Num(window["t_required_max"]);
    ASSERT_LT(lo, hi);
    EXPECT_THAT(window["notes"][0].toString().toStdString(), HasSubstr("pass only up to t = "));
    for (const auto& [t, passes] : {std::pair{lo, true}, std::pair{hi, true}, std::pair{std::sqrt(lo * hi), true},
                                    std::pair{0.995 * lo, false}, std::pair{1.005 * hi, false}})
        EXPECT_EQ(design(t, "0.01")["pass"].toBool(), passes) << t;

    const QJsonObject none = design(0.5, "0.05");
    EXPECT_FALSE(none["pass_possible"].toBool());
    EXPECT_TRUE(none["t_required"].isNull());
    EXPECT_TRUE(none["t_required_max"].isNull());
    EXPECT_EQ(none["notes"][0].toString(), "no thickness passes both limits under these loads together");
    for (const double t : {0.05, 0.2, 0.5, 1.0, 2.5}) EXPECT_FALSE(design(t, "0.05")["pass"].toBool()) << t;
    // One load alone prints the record it always did.
    const QJsonObject one = Solved(plate + QStringList{"--t", "0.5"})["design"].toObject();
    EXPECT_FALSE(one.contains("t_required_max"));
    EXPECT_FALSE(one.contains("pass_possible"));
}

// The record a batch line prints must be the single call's: with "line".
QJsonObject RecordOf(const QStringList& args, int line) {
    QJsonObject json = Solved(args);
    json["line"] = line;
    return json;
}

// A batch line gives the further loads as a plate file's list (numbers allowed there, as for its boxes), as
// the option's texts, or inside a plate file's object; each is the single call of the same plate. A bad list
// is a bad line that names the entry.
TEST(CombinationBatch, LinesTakeTheLoadsInEitherForm) {
    QTemporaryDir dir;
    const char* plate = R"("a": "10", "b": "5", "t": "0.5", "ro": "7.5", "value": "10")";
    const std::string lines[] = {
        std::string("{") + plate +
            R"(, "loads": [{"load": "uniform", "ro": 6, "value": "2"}, {"load": "thermal", "dT": 20}], "alpha": 6.5e-6})",
        std::string("{") + plate + R"(, "add-load": ["uniform ro=6 value=2", "thermal dT=20"], "alpha": "6.5e-6"})",
        std::string("{") + plate + R"(, "add-load": "uniform ro=6 value=2"})",
        R"({"version": 3, "plate": "annular", "inner": "free", "outer": "simple", "load": "lineload", "boxes": {"a": "10", "b": "5", "t": "0.5", "E": "30.0e+06", "nu": "0.3", "ro": "7.5", "value": "10", "p": "", "alpha": "6.5e-6"}, "loads": [{"load": "uniform", "ro": "6", "value": "2"}, {"load": "thermal", "dT": "20"}]})",
        std::string("{") + plate + R"(, "loads": [{"load": "uniform", "ro": "6"}]})",
        std::string("{") + plate + R"(, "loads": [], "add-load": "uniform ro=6 value=2"})",
        std::string("{") + plate + R"(, "add-load": "uniform ro=6 q=2"})",
        std::string("{") + plate + R"(, "add-load": [2]})",
        R"({"version": 3, "plate": "annular", "inner": "free", "outer": "simple", "load": "lineload", "boxes": {"a": "10", "b": "5", "t": "0.5", "E": "30.0e+06", "nu": "0.3", "ro": "7.5", "value": "10", "p": ""}, "loads": [{"load": "uniform", "ro": 6, "value": "2"}]})"};
    std::string batch;
    for (const std::string& line : lines) batch += line + '\n';
    const QString path = dir.filePath("loads.jsonl");
    testing::WriteFile(path, batch);
    const CliResult r = Cli({"--batch", path, "--jobs", "2"});
    EXPECT_EQ(r.exitCode, kRejected);
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), std::size(lines));
    const QStringList single{"--a",  "10",  "--b",     "5",  "--t",        "0.5",
                             "--ro", "7.5", "--value", "10", "--add-load", "uniform ro=6 value=2"};
    const QStringList thermal{"--add-load", "thermal dT=20", "--alpha", "6.5e-6"};
    EXPECT_EQ(ParseObject(records[0]), RecordOf(single + thermal, 1));
    EXPECT_EQ(ParseObject(records[1]), RecordOf(single + thermal, 2));
    EXPECT_EQ(ParseObject(records[2]), RecordOf(single, 3));
    EXPECT_EQ(ParseObject(records[3]), RecordOf(single + thermal, 4));
    const QString where = path + ", line ";
    const char* says[] = {R"(: "loads" entry 1 (load 2, "uniform"): "value" is missing)",
                          R"(: "loads" and "add-load" both give the further loads: give one)",
                          R"(: "add-load": load 2 (uniform): no key q=; this load takes ro= and value=)",
                          R"(: "add-load" must be text, or a list of texts, as --add-load takes it, not a number)",
                          R"(: "loads" entry 1 (load 2, "uniform"): "ro" must be text in quotes, not a number)"};
    for (int i = 0; i < 5; ++i) {
        const QJsonObject record = ParseObject(records[i + 4]);
        EXPECT_FALSE(record["accepted"].toBool());
        EXPECT_EQ(record["error"].toString(), "Cannot read " + where + QString::number(i + 5) + says[i]);
    }
}

// A sweep varies a further load's box as it varies the plate's: each row is the single call with that text.
TEST(CombinationSweep, RowsFollowTheFurtherLoad) {
    const QStringList plate{
        "--a",        "10",           "--b", "5",       "--t",    "0.5",        "--ro",
        "7.5",        "--value",      "10",  "--alpha", "6.5e-6", "--add-load", "uniform ro=6 value=2",
        "--add-load", "thermal dT=10"};
    const CliResult r =
        Cli(plate + QStringList{"--sweep", "load2.value=1:3:3", "--sweep", "load3.dT=-10:10:2", "--jobs", "2"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const std::vector<std::string> rows = Lines(r.out);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_THAT(rows[0], ::testing::StartsWith("load2.value,load3.dT,accepted,message,y_max,y_min,"));
    int row = 1;
    for (const char* q : {"1", "2", "3"})
        for (const char* dT : {"-10", "10"}) {
            const QJsonObject json = Solved({"--a", "10", "--b", "5", "--t", "0.5", "--ro", "7.5", "--value", "10",
                                             "--alpha", "6.5e-6", "--add-load", QString("uniform ro=6 value=%1").arg(q),
                                             "--add-load", QString("thermal dT=%1").arg(dT)});
            const QStringList cells = QString::fromStdString(rows[row++]).split(',');
            EXPECT_EQ(cells.mid(0, 3), (QStringList{q, dT, "true"}));
            EXPECT_EQ(cells[5].toDouble(), Num(json["extremes"]["y"]["min"])) << q << " " << dT;
        }
    const CliResult ro = Cli(plate + QStringList{"--sweep", "load2.ro=6:8:2"});
    EXPECT_EQ(ro.exitCode, kSolved) << ro.err;
    for (const auto& [sweep, says] :
         {std::pair{"load4.value=1:2:2", "--sweep load4.value: the plate has 3 loads (--add-load adds one)"},
          std::pair{"load3.value=1:2:2",
                    "--sweep load3.value: load 3 is a temperature difference (thermal): sweep "
                    "load3.dT"},
          std::pair{"load2.dT=1:2:2",
                    "--sweep load2.dT: load 2 (uniform) is no temperature difference: sweep "
                    "load2.value or load2.ro"},
          std::pair{"load1.value=1:2:2", "NAME must be one of"}}) {
        const CliResult bad = Cli(plate + QStringList{"--sweep", sweep});
        EXPECT_EQ(bad.exitCode, kUsage);
        EXPECT_THAT(bad.err, HasSubstr(says));
    }
}

// --save writes the further loads and alpha as typed, at the version a reader without them refuses; the file
// solves as the options did, --add-load beside it adds to its loads, --units converts them, and a material's
// alpha goes into the file when a temperature difference needs it.
TEST(CombinationFile, APlateFileKeepsItsLoadsAndAlpha) {
    QTemporaryDir dir;
    const QString file = dir.filePath("loads.orbex");
    const QStringList options{"--a",        "10",
                              "--b",        "5",
                              "--t",        "0.5",
                              "--ro",       "7.5",
                              "--value",    "10",
                              "--add-load", "uniform ro=6 value=2",
                              "--add-load", "thermal dT=20",
                              "--alpha",    "6.5e-6"};
    const CliResult saved = Cli(options + QStringList{"--save", file, "--at", "8"});
    ASSERT_EQ(saved.exitCode, kSolved) << saved.err;
    const QJsonObject json = ParseObject(testing::Slurp(file.toStdString()));
    EXPECT_EQ(json["version"].toInt(), 3);
    EXPECT_EQ(json["boxes"]["alpha"], "6.5e-6");
    EXPECT_EQ(json["loads"].toArray(), (QJsonArray{QJsonObject{{"load", "uniform"}, {"ro", "6"}, {"value", "2"}},
                                                   QJsonObject{{"load", "thermal"}, {"dT", "20"}}}));
    EXPECT_EQ(Cli({file, "--at", "8"}).out, saved.out);

    const QJsonObject more = Solved({file, "--add-load", "lineload ro=9 value=-4"});
    EXPECT_EQ(more["loads"].toArray().size(), 4);
    EXPECT_EQ(more["loads"][3]["load"], "lineload");
    EXPECT_THAT(Cli({file, "--add-load", "lineload ro=12 value=-4"}).err, HasSubstr("Load 4 (Line Load): ro cannot"));

    const QJsonObject inches = ParseObject(saved.out), mm = Solved({file, "--units", "si", "--at", "203.2"});
    EXPECT_NEAR(Num(mm["at"][0]["y"]), 25.4 * Num(inches["at"][0]["y"]), 1e-6 * std::fabs(Num(mm["at"][0]["y"])));
    EXPECT_EQ(static_cast<float>(Num(mm["loads"][2]["dT"])), static_cast<float>(20 / 1.8));  // K

    const QString steel = dir.filePath("steel.orbex");
    const CliResult material =
        Cli({"--plate",    "solid",         "--outer",    "fixed",     "--a",     "10",      "--t",
             "0.5",        "--ro",          "0",          "--load",    "uniform", "--value", "1",
             "--add-load", "thermal dT=20", "--material", "steel-a36", "--save",  steel});
    ASSERT_EQ(material.exitCode, kSolved) << material.err;
    EXPECT_EQ(ParseObject(testing::Slurp(steel.toStdString()))["boxes"].toObject()["alpha"], "6.5e-6");
    QJsonObject fromFile = Solved({steel}), fromOptions = ParseObject(material.out);
    EXPECT_EQ(fromFile["texts"].toObject()["txtAlpha"], "6.5e-6");  // the box now holds what the material gave
    fromFile.remove("texts");
    fromOptions.remove("texts");
    EXPECT_EQ(fromFile, fromOptions);

    std::string text = testing::Slurp(file.toStdString());
    text.replace(text.find("\"dT\""), 4, "\"dt\"");
    testing::WriteFile(file, text);
    const CliResult broken = Cli({file});
    EXPECT_EQ(broken.exitCode, kRejected);
    EXPECT_EQ(broken.err, "orbex-cli: Cannot read " + file.toStdString() +
                              ": \"loads\" entry 2 (load 3, \"thermal\"): \"dT\" is missing\n");
}

}  // namespace
}  // namespace orbex::cli
