// orbex-cli with large deflection and the natural frequencies: what the keys hold, checked against the linear
// closed forms, edge conditions, mirror images and hand-derived frequencies; the design check on the nonlinear
// solution; the CSV, sweep, batch and plate-file forms; and every bad input with its message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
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

// A solid plate under a uniform pressure over the whole of it, 0.1 in thick: at q = 10 psi it deflects
// about twice its thickness, far beyond the linear theory.
const QStringList kSolid{"--plate", "solid", "--outer", "simple", "--load", "uniform", "--a",
                         "10",      "--t",   "0.1",     "--ro",   "0",      "--value", "10"};
// An annular plate under a line load, 0.1 in thick.
const QStringList kAnnular{"--a", "10", "--b", "5", "--t", "0.1", "--ro", "7.5", "--value", "10"};

// Under a load so small that the plate does not stretch, the nonlinear solution is the linear one, whose
// closed forms share nothing with it: every sample and read-out sits at its radius, and the bottom face
// (away from a positive load) carries today's bending stresses sr and st, the top one them with the other
// sign, both faces the stretching N / t.
TEST(LargeCli, UnderASmallLoadEverySampleIsTheLinearOne) {
    for (const QStringList& plate : {QStringList{"--plate", "solid", "--outer", "fixed", "--load", "uniform", "--a",
                                                 "10", "--t", "0.5", "--ro", "3", "--value", "1e-3", "--at", "4"},
                                     QStringList{"--inner", "guided", "--outer", "simple", "--a", "10", "--b", "4",
                                                 "--t", "0.5", "--ro", "6", "--value", "1e-3", "--at", "8"}}) {
        SCOPED_TRACE(plate.join(' ').toStdString());
        const QJsonObject json = Solved(plate + QStringList{"--large-deflection", "immovable"});
        const QJsonObject large = json["large"].toObject();
        ASSERT_TRUE(large["converged"].toBool());
        const QJsonArray linear = json["samples"].toArray(), nonlinear = large["samples"].toArray();
        ASSERT_EQ(nonlinear.size(), linear.size());
        const auto scale = [&json](const char* q) { return Num(json["extremes"][q]["scale"]); };
        const double stress = 6 * scale("Mr") / (0.5 * 0.5);
        const auto same = [&](const QJsonValue& l, const QJsonValue& n) {
            EXPECT_EQ(Num(n["r"]), Num(l["r"]));
            for (const char* q : {"y", "theta", "Mr", "Mt"})
                EXPECT_NEAR(Num(n[q]), Num(l[q]), 1e-9 * scale(q)) << q << " at r = " << Num(l["r"]);
            // Bending: half the difference of the faces; stretching, N / t, their mean.
            for (const auto& [face, force] : {std::pair{"sr", "Nr"}, std::pair{"st", "Nt"}}) {
                const QString key = QLatin1String(face);
                const double top = Num(n[key + "_top"]), bottom = Num(n[key + "_bottom"]);
                EXPECT_NEAR((bottom - top) / 2, Num(l[face]), 1e-9 * stress) << face;
                EXPECT_NEAR((bottom + top) / 2, Num(n[force]) / 0.5, 1e-12 * stress) << face;
            }
        };
        for (qsizetype i = 0; i < linear.size(); ++i) same(linear[i], nonlinear[i]);
        ASSERT_EQ(large["at"].toArray().size(), 1);
        same(json["at"][0], large["at"][0]);
        EXPECT_NEAR(Num(large["ratio_deflection"]), 1, 1e-9);
    }
}

// The reported figures against the edge conditions and the linear solution they are measured from.
TEST(LargeCli, EdgeForcesPeaksAndTheCurveAgreeWithTheSamples) {
    struct Case {
        QStringList args;
        bool outerHeld, innerHeld;
    };
    for (const Case& c :
         {Case{kSolid + QStringList{"--large-deflection", "immovable"}, true, false},
          Case{kSolid + QStringList{"--large-deflection", "movable"}, false, false},
          Case{kAnnular + QStringList{"--large-deflection", "immovable"}, true, false},
          Case{kAnnular + QStringList{"--large-deflection", "movable", "--inner-inplane", "held"}, false, true}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QJsonObject json = Solved(c.args);
        const QJsonObject large = json["large"].toObject();
        ASSERT_TRUE(large["converged"].toBool());
        const QJsonArray samples = large["samples"].toArray();
        const QJsonValue first = samples.first(), last = samples.last();
        const double nScale = Num(large["extremes"]["Nr"]["scale"]);
        ASSERT_GT(nScale, 0);
        // Nr at an edge held in its plane is what the support carries; a free or sliding edge carries none.
        EXPECT_NEAR(Num(large["edge"]["Nr_outer"]), c.outerHeld ? Num(last["Nr"]) : 0, 1e-9 * nScale);
        if (!c.outerHeld) {
            EXPECT_NEAR(Num(last["Nr"]), 0, 1e-8 * nScale);
        }
        if (json["plate"]["type"] == "annular") {
            EXPECT_NEAR(Num(large["edge"]["Nr_inner"]), c.innerHeld ? Num(first["Nr"]) : 0, 1e-9 * nScale);
            if (!c.innerHeld) {
                EXPECT_NEAR(Num(first["Nr"]), 0, 1e-8 * nScale);
            }
            EXPECT_EQ(large["inner_inplane"], c.innerHeld ? "held" : "free");
        } else {
            EXPECT_TRUE(large["inner_inplane"].isNull());
        }
        // The membrane carries part of the load: less deflection than the linear theory's, by the ratio given.
        const double linear =
            std::max(std::fabs(Num(json["extremes"]["y"]["min"])), std::fabs(Num(json["extremes"]["y"]["max"])));
        EXPECT_LT(Num(large["ratio_deflection"]), 0.9);
        EXPECT_NEAR(std::fabs(Num(large["y_peak"])), Num(large["ratio_deflection"]) * linear, 1e-8 * linear);
        EXPECT_NEAR(Num(large["extremes"]["y"]["min"]), Num(large["y_peak"]), 1e-12 * linear);
        // The peak stress is the largest face stress anywhere, the samples' largest among them.
        double largest = 0;
        for (const QJsonValue& p : samples)
            for (const char* key : {"sr_top", "sr_bottom", "st_top", "st_bottom", "svm_top", "svm_bottom"})
                largest = std::max(largest, std::fabs(Num(p[key])));
        const QJsonObject peak = large["peak_stress"].toObject();
        EXPECT_GE(std::fabs(Num(peak["value"])), largest * (1 - 1e-12));
        EXPECT_LE(std::fabs(Num(peak["value"])), largest * 1.01);
        EXPECT_THAT(peak["face"].toString().toStdString(), ::testing::AnyOf("top", "bottom"));
        EXPECT_THAT(peak["component"].toString().toStdString(), ::testing::AnyOf("radial", "tangential", "von_mises"));
        // The load-deflection curve: at least ten steps of a rising load, the last the full load.
        const QJsonArray curve = large["curve"].toArray();
        ASSERT_GE(curve.size(), 10);
        for (qsizetype i = 1; i < curve.size(); ++i)
            EXPECT_GT(Num(curve[i]["load_factor"]), Num(curve[i - 1]["load_factor"]));
        EXPECT_EQ(Num(curve.last()["load_factor"]), 1);
        EXPECT_EQ(Num(curve.last()["y_peak"]), Num(large["y_peak"]));
        EXPECT_EQ(large["steps"].toInt(), curve.size());
        EXPECT_GE(large["iterations"].toInt(), large["steps"].toInt());
    }
}

// The faces are named by where they lie, not by the load: the other way round, the plate mirrors its
// bending and keeps its stretching, so the top face carries what the bottom one did.
TEST(LargeCli, AReversedLoadMirrorsTheFaces) {
    const QStringList down = kAnnular + QStringList{"--outer", "fixed", "--large-deflection", "immovable"};
    QStringList up = down;
    up[up.indexOf("--value") + 1] = "-10";
    const QJsonObject a = Solved(down)["large"].toObject(), b = Solved(up)["large"].toObject();
    const double stress = std::fabs(Num(a["peak_stress"]["value"])), y = std::fabs(Num(a["y_peak"]));
    const QJsonArray pa = a["samples"].toArray(), pb = b["samples"].toArray();
    ASSERT_EQ(pa.size(), pb.size());
    for (qsizetype i = 0; i < pa.size(); ++i) {
        EXPECT_NEAR(Num(pb[i]["y"]), -Num(pa[i]["y"]), 1e-9 * y);
        EXPECT_NEAR(Num(pb[i]["Nt"]), Num(pa[i]["Nt"]), 1e-9 * stress * 0.1);
        EXPECT_NEAR(Num(pb[i]["sr_top"]), Num(pa[i]["sr_bottom"]), 1e-9 * stress);
        EXPECT_NEAR(Num(pb[i]["st_bottom"]), Num(pa[i]["st_top"]), 1e-9 * stress);
    }
    EXPECT_NE(a["peak_stress"]["face"], b["peak_stress"]["face"]);
    EXPECT_NEAR(Num(b["peak_stress"]["r"]), Num(a["peak_stress"]["r"]), 1e-9);
}

// With large deflection the check compares the nonlinear figures, and the thickness it asks for is the
// boundary of the nonlinear check: the plate passes there and fails one float thinner.
TEST(LargeCli, TheDesignCheckAndTheThicknessFollowTheNonlinearSolution) {
    const QStringList plate = kSolid + QStringList{"--allowable", "30000", "--large-deflection", "immovable"};
    const QJsonObject json = Solved(plate);
    const QJsonObject design = json["design"].toObject(), large = json["large"].toObject();
    EXPECT_DOUBLE_EQ(Num(design["utilisation_stress"]), Num(large["von_mises"]["value"]) / 30000);
    EXPECT_DOUBLE_EQ(Num(design["utilisation_deflection"]),
                     std::fabs(Num(large["y_peak"])) / Num(design["deflection_limit"]));
    EXPECT_THAT(design["notes"][0].toString().toStdString(), HasSubstr("follow the large-deflection solution"));
    EXPECT_TRUE(design["t_stress"].isNull());
    // The linear theory would ask for more: its deflection is several times the nonlinear one.
    const QJsonObject linear = Solved(kSolid + QStringList{"--allowable", "30000"})["design"].toObject();
    EXPECT_GT(Num(linear["t_required"]), 1.05 * Num(design["t_required"]));

    const float t = static_cast<float>(Num(design["t_required"]));
    ASSERT_GT(t, 0.1f);
    const auto at = [&](float thickness) {
        QStringList args = plate;
        args[args.indexOf("--t") + 1] = QString::number(thickness, 'g', 9);
        return Solved(args)["design"].toObject();
    };
    const QJsonObject there = at(t), thinner = at(std::nextafter(t, 0.0f));
    EXPECT_TRUE(there["pass"].toBool());
    EXPECT_FALSE(thinner["pass"].toBool());
    EXPECT_EQ(there["governs"], design["t_governs"]);
}

// A load the solution does not cover, or one it cannot follow: the linear result as without the option, a
// warning that says why, and a design check that says it follows the linear theory.
TEST(LargeCli, WhereTheSolutionDoesNotHoldTheLinearResultStands) {
    struct Case {
        const char* name;
        QStringList plate;
        bool available;
        const char* says;
    };
    const QStringList linear{"--plate", "solid", "--outer", "simple", "--load", "linear",  "--a",
                             "10",      "--t",   "0.1",     "--ro",   "2",      "--value", "10"};
    const QStringList far{"--plate", "solid", "--outer", "fixed", "--load", "uniform", "--a",
                          "10",      "--t",   "0.1",     "--ro",  "0",      "--value", "1e9"};
    for (const Case& c : {Case{"not_covered", linear, false, "uniform pressures and line loads"},
                          Case{"cannot_follow", far, true, "deflects too far"}}) {
        SCOPED_TRACE(c.name);
        const QStringList with = c.plate + QStringList{"--large-deflection", "immovable", "--allowable", "30000"};
        const QJsonObject json = Solved(with), without = Solved(c.plate + QStringList{"--allowable", "30000"});
        const QJsonObject large = json["large"].toObject();
        EXPECT_EQ(large["available"].toBool(), c.available);
        EXPECT_FALSE(large["converged"].toBool());
        EXPECT_THAT(large["reason"].toString().toStdString(), HasSubstr(c.says));
        EXPECT_FALSE(large.contains("samples"));
        EXPECT_EQ(json["extremes"], without["extremes"]);
        EXPECT_EQ(json["samples"], without["samples"]);
        EXPECT_EQ(json["design"]["t_required"], without["design"]["t_required"]);
        const QJsonArray messages = json["messages"].toArray();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_THAT(messages.last()["text"].toString().toStdString(),
                    ::testing::AllOf(HasSubstr(c.says), HasSubstr("the results are those of the linear theory")));
        EXPECT_THAT(json["design"]["notes"][0].toString().toStdString(), HasSubstr("follow the linear theory"));
    }
}

// The lowest mode of a fixed solid plate, n = 0: its shape J0(k r) - J0(k a)/I0(k a) I0(k r) has zero slope at
// the edge where J0(λ) I1(λ) + I0(λ) J1(λ) = 0, whose first root is λ = 3.19622, λ² = 10.2158. Then
// f = λ² / (2 π a²) sqrt(D / m), with m the weight per area over g = 386.0886 in/s²: in inch-pound the
// density is a weight.
TEST(ModesCli, TheFixedSolidPlateHasItsHandWorkedFrequency) {
    const QStringList plate{"--plate", "solid", "--outer", "fixed", "--load",  "uniform", "--a",     "10",
                            "--t",     "0.5",   "--ro",    "0",     "--value", "1",       "--modes", "12"};
    const double g = 9.80665 / 0.0254, t = 0.5, a = 10, pi = 3.14159265358979323846;
    struct Mass {
        QStringList options;
        double weightPerArea;  // lb/in^2
    };
    for (const Mass& m : {Mass{{"--density", "0.284"}, 0.284 * t}, Mass{{"--added-mass", "0.25"}, 0.25},
                          Mass{{"--density", "0.1", "--added-mass", "0.03"}, 0.1 * t + 0.03}}) {
        SCOPED_TRACE(m.options.join(' ').toStdString());
        const QJsonObject json = Solved(plate + m.options);
        const QJsonArray modes = json["modes"].toArray();
        ASSERT_EQ(modes.size(), 12);
        const QJsonValue lowest = modes[0];
        EXPECT_EQ(lowest["n"].toInt(), 0);
        EXPECT_EQ(lowest["s"].toInt(), 0);
        EXPECT_EQ(lowest["multiplicity"].toInt(), 1);
        EXPECT_NEAR(Num(lowest["lambda2"]), 10.2158, 5e-5);
        const double D = Num(json["plate"]["D"]), mass = m.weightPerArea / g;
        EXPECT_NEAR(Num(json["vibration"]["mass_per_area"]), mass, 1e-12 * mass);
        const double hz = Num(lowest["lambda2"]) / (2 * pi * a * a) * std::sqrt(D / mass);
        EXPECT_NEAR(Num(lowest["hz"]), hz, 1e-9 * hz);
        EXPECT_NEAR(Num(lowest["omega"]), 2 * pi * hz, 1e-9 * hz);
        for (qsizetype i = 1; i < modes.size(); ++i) {
            EXPECT_GE(Num(modes[i]["hz"]), Num(modes[i - 1]["hz"]));
            EXPECT_EQ(modes[i]["multiplicity"].toInt(), modes[i]["n"].toInt() == 0 ? 1 : 2);
            // A shape with s nodal circles inside the plate: the fixed edge is no node.
            for (const QJsonValue r : modes[i]["nodal_radii"].toArray()) EXPECT_TRUE(Num(r) > 0 && Num(r) < a);
        }
        EXPECT_TRUE(json["messages"].toArray().isEmpty());
    }
}

// The same plate in SI, kg/m^3 and kg/m^2: the same frequencies as far as the float boxes hold the same plate.
TEST(ModesCli, BothUnitSystemsGiveTheSameFrequencies) {
    const QJsonObject inch =
        Solved({"--inner", "free", "--outer", "fixed", "--a",     "10", "--b",       "5",     "--t",          "0.5",
                "--ro",    "7.5",  "--value", "10",    "--modes", "6",  "--density", "0.284", "--added-mass", "0.02"});
    // 0.284 lb/in^3 and 0.02 lb/in^2 are masses of 0.45359237 kg per pound over a cubic and a square inch.
    const double kg = 0.45359237, inchM = 0.0254;
    const QJsonObject si = Solved({"--units",      "si",
                                   "--inner",      "free",
                                   "--outer",      "fixed",
                                   "--a",          "254",
                                   "--b",          "127",
                                   "--t",          "12.7",
                                   "--ro",         "190.5",
                                   "--value",      "1.75",
                                   "--modes",      "6",
                                   "--density",    QString::number(0.284 * kg / std::pow(inchM, 3), 'g', 17),
                                   "--added-mass", QString::number(0.02 * kg / std::pow(inchM, 2), 'g', 17)});
    for (qsizetype i = 0; i < 6; ++i) {
        EXPECT_NEAR(Num(si["modes"][i]["hz"]), Num(inch["modes"][i]["hz"]), 1e-6 * Num(inch["modes"][i]["hz"]));
        EXPECT_EQ(si["modes"][i]["n"], inch["modes"][i]["n"]);
        const QJsonArray rSi = si["modes"][i]["nodal_radii"].toArray(), rIn = inch["modes"][i]["nodal_radii"].toArray();
        ASSERT_EQ(rSi.size(), rIn.size());
        for (qsizetype k = 0; k < rSi.size(); ++k) EXPECT_NEAR(Num(rSi[k]), 25.4 * Num(rIn[k]), 1e-5);
    }
    EXPECT_NEAR(Num(si["vibration"]["density"]), 7861.0, 1.0);  // as given, kg/m^3
}

// No density and no added mass: the frequency parameters alone, and a warning that says what is missing. One
// density serves the weight and the modes, the option's over the material's.
TEST(ModesCli, WithoutAMassTheParametersAloneAndOneDensityForWeightAndModes) {
    const QJsonObject bare = Solved(kAnnular + QStringList{"--modes", "3"});
    for (const QJsonValue m : bare["modes"].toArray()) {
        EXPECT_GT(Num(m["lambda2"]), 0);
        EXPECT_TRUE(m["hz"].isNull());
        EXPECT_TRUE(m["omega"].isNull());
    }
    EXPECT_TRUE(bare["vibration"]["mass_per_area"].isNull());
    EXPECT_TRUE(bare["vibration"]["density"].isNull());
    EXPECT_THAT(bare["messages"].toArray().last()["text"].toString().toStdString(),
                ::testing::AllOf(HasSubstr("lambda^2 only"), HasSubstr("--density")));

    const QJsonObject own =
        Solved(kAnnular + QStringList{"--modes", "3", "--material", "steel-a36", "--density", "0.1"});
    EXPECT_EQ(Num(own["vibration"]["density"]), 0.1);
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(Num(own["design"]["weight"]), 0.1 * pi * (100 - 25) * 0.1f, 1e-9);
    EXPECT_FALSE(Solved(kAnnular).contains("modes"));
}

struct BadInput {
    const char* name;
    QStringList args;
    const char* says;
};
void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

class LargeModesUsage : public ::testing::TestWithParam<BadInput> {};

TEST_P(LargeModesUsage, IsAUsageErrorThatSaysWhy) {
    const CliResult r = Cli(GetParam().args);
    EXPECT_EQ(r.exitCode, kUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "orbex-cli: " + std::string(GetParam().says) + "\nTry 'orbex-cli --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LargeModesUsage,
    ::testing::Values(BadInput{"no_modes", kAnnular + QStringList{"--modes", "0"},
                               "--modes needs a whole number of modes from 1 to 1000, not '0'"},
                      BadInput{"too_many_modes", kAnnular + QStringList{"--modes", "1001"},
                               "--modes needs a whole number of modes from 1 to 1000, not '1001'"},
                      BadInput{"modes_not_whole", kAnnular + QStringList{"--modes", "2.5"},
                               "--modes needs a whole number of modes from 1 to 1000, not '2.5'"},
                      BadInput{"negative_density", kAnnular + QStringList{"--modes", "3", "--density", "-7"},
                               "--density needs a density of 0 or more in lb/in\u00b3, not '-7'"},
                      BadInput{"negative_added_mass", kAnnular + QStringList{"--units", "si", "--added-mass", "-1"},
                               "--added-mass needs a mass per area of 0 or more in kg/m\u00b2, not '-1'"},
                      BadInput{"unknown_inplane", kAnnular + QStringList{"--large-deflection", "fixed"},
                               "--large-deflection must be one of off|immovable|movable, not 'fixed'"},
                      BadInput{"unknown_inner_inplane",
                               kAnnular + QStringList{"--large-deflection", "movable", "--inner-inplane", "clamped"},
                               "--inner-inplane must be one of free|held, not 'clamped'"},
                      BadInput{"inner_without_large", kAnnular + QStringList{"--inner-inplane", "held"},
                               "--inner-inplane holds the inner edge in its plane under large deflection: it needs "
                               "--large-deflection immovable or movable"},
                      BadInput{"inner_of_a_solid_plate",
                               kSolid + QStringList{"--large-deflection", "movable", "--inner-inplane", "free"},
                               "--inner-inplane is for annular plates: a solid plate has no inner edge"},
                      BadInput{"twice", kAnnular + QStringList{"--modes", "3", "--modes", "4"},
                               "--modes given more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

// --csv: today's columns, then the nonlinear solution's at the same radii; empty cells where it does not hold.
TEST(LargeCli, TheTableAppendsTheNonlinearColumns) {
    const QStringList plate = kSolid + QStringList{"--large-deflection", "immovable"};
    const std::vector<std::string> rows = Lines(Cli(plate + QStringList{"--csv"}).out);
    const std::string today = Lines(Cli(kSolid + QStringList{"--csv"}).out)[0];
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0], today + ",y_large,theta_large,Mr_large,Mt_large,Nr,Nt,u,sr_top,sr_bottom,st_top,st_bottom");
    const QJsonArray samples = Solved(plate)["large"].toObject()["samples"].toArray();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string> cells;
        std::string cell;
        for (std::istringstream in(rows[i]); std::getline(in, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 21u);
        const QJsonValue p = samples[static_cast<qsizetype>(i - 1)];
        const char* keys[] = {"y", "theta", "Mr", "Mt", "Nr", "Nt", "u", "sr_top", "sr_bottom", "st_top", "st_bottom"};
        for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(std::stod(cells[10 + k]), Num(p[keys[k]])) << keys[k];
    }
    const std::vector<std::string> uncovered =
        Lines(Cli({"--plate", "solid", "--load", "linear", "--a", "10", "--t", "0.1", "--ro", "2", "--value", "10",
                   "--large-deflection", "movable", "--csv"})
                  .out);
    EXPECT_THAT(uncovered[0], ::testing::EndsWith(",st_top,st_bottom"));
    EXPECT_THAT(uncovered[1], ::testing::EndsWith(",,,,,,,,,,,"));
}

// --sweep: the lowest frequency and the nonlinear peak as columns, each the single call's.
TEST(LargeCli, ASweepAddsTheLowestFrequencyAndTheNonlinearPeak) {
    const QStringList plate =
        kSolid + QStringList{"--large-deflection", "immovable", "--modes", "2", "--density", "0.284"};
    QStringList base = plate;
    base.removeAt(base.indexOf("--t") + 1);
    base.removeAt(base.indexOf("--t"));
    const std::vector<std::string> rows = Lines(Cli(base + QStringList{"--sweep", "t=0.1:0.2:2"}).out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows[0], ::testing::EndsWith(",svm_peak,y_peak_large,svm_peak_large,hz_1"));
    for (const auto& [row, t] : {std::pair{1, "0.1"}, std::pair{2, "0.2"}}) {
        QStringList args = base;
        args << "--t" << t;
        const QJsonObject json = Solved(args);
        std::vector<std::string> cells;
        std::string cell;
        for (std::istringstream in(rows[row]); std::getline(in, cell, ',');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 3u);
        EXPECT_EQ(std::stod(cells[cells.size() - 3]), Num(json["large"]["y_peak"]));
        EXPECT_EQ(std::stod(cells[cells.size() - 2]), Num(json["large"]["von_mises"]["value"]));
        EXPECT_EQ(std::stod(cells.back()), Num(json["modes"][0]["hz"]));
    }
}

// A batch line takes the options' spellings and the plate file's, and prints the single call's record; a bad
// value is a bad line that says which key.
TEST(LargeCli, BatchLinesTakeBothSpellings) {
    QTemporaryDir dir;
    const std::string kebab =
        R"({"a": 10, "b": 5, "t": 0.1, "ro": 7.5, "value": 10, "large-deflection": "movable", "inner-inplane": "held", "modes": 3, "added-mass": 0.02})";
    const std::string snake =
        R"({"a": 10, "b": 5, "t": 0.1, "ro": 7.5, "value": 10, "large_deflection": "movable", "inner_inplane": "held", "modes": "3", "added_mass": "0.02"})";
    const std::string bad[] = {
        R"({"a": 10, "b": 5, "t": 0.1, "ro": 7.5, "value": 10, "modes": 1001})",
        R"({"a": 10, "b": 5, "t": 0.1, "ro": 7.5, "value": 10, "added_mass": -1})",
        R"({"a": 10, "b": 5, "t": 0.1, "ro": 7.5, "value": 10, "large_deflection": "on"})",
        R"({"a": 10, "b": 5, "t": 0.1, "ro": 7.5, "value": 10, "modes": 2, "modes": 3, "large_deflection": "off", "large-deflection": "off"})",
        R"({"plate": "solid", "a": 10, "t": 0.1, "ro": 0, "load": "uniform", "value": 10, "large_deflection": "movable", "inner_inplane": "held"})"};
    const char* says[] = {R"("modes" needs a whole number of modes from 1 to 1000, not '1001')",
                          R"("added_mass" needs a mass per area of 0 or more)",
                          R"("large_deflection" must be one of off|immovable|movable, not 'on')",
                          R"("large_deflection" and "large-deflection" are the same key)",
                          "--inner-inplane is for annular plates"};
    std::string batch = kebab + '\n' + snake + '\n';
    for (const std::string& line : bad) batch += line + '\n';
    const QString path = dir.filePath("large.jsonl");
    testing::WriteFile(path, batch);
    const CliResult r = Cli({"--batch", path, "--jobs", "2"});
    EXPECT_EQ(r.exitCode, kRejected);
    const std::vector<std::string> records = Lines(r.out);
    ASSERT_EQ(records.size(), 7u);
    QJsonObject single = Solved(kAnnular + QStringList{"--large-deflection", "movable", "--inner-inplane", "held",
                                                       "--modes", "3", "--added-mass", "0.02"});
    for (int i = 0; i < 2; ++i) {
        single["line"] = i + 1;
        EXPECT_EQ(ParseObject(records[i]), single) << records[i];
    }
    for (int i = 0; i < 5; ++i) {
        const QJsonObject record = ParseObject(records[i + 2]);
        EXPECT_FALSE(record["accepted"].toBool());
        EXPECT_THAT(record["error"].toString().toStdString(), HasSubstr(says[i])) << i;
    }
}

// --save keeps the new keys, with the version that an Orbex without large deflection refuses, and the file
// solves as the options did; an SI plate is converted with its added mass by --units.
TEST(LargeCli, APlateFileKeepsLargeDeflectionAndTheModes) {
    QTemporaryDir dir;
    const QString file = dir.filePath("large.orbex"), si = dir.filePath("si.orbex");
    const QStringList options = kAnnular + QStringList{"--large-deflection",
                                                       "immovable",
                                                       "--inner-inplane",
                                                       "held",
                                                       "--modes",
                                                       "4",
                                                       "--added-mass",
                                                       "0.02",
                                                       "--at",
                                                       "6"};
    const CliResult saved = Cli(options + QStringList{"--save", file});
    ASSERT_EQ(saved.exitCode, kSolved) << saved.err;
    const QJsonObject json = ParseObject(testing::Slurp(file.toStdString()));
    EXPECT_EQ(json["version"].toInt(), 3);
    EXPECT_EQ(json["large_deflection"], "immovable");
    EXPECT_EQ(json["inner_inplane"], "held");
    EXPECT_EQ(json["modes"].toInt(), 4);
    EXPECT_EQ(Num(json["added_mass"]), 0.02);
    EXPECT_EQ(Cli({file, "--at", "6"}).out, saved.out);
    // Options beside the file override it: off is the linear plate with its modes, the version drops back.
    const CliResult off = Cli({file, "--large-deflection", "off", "--save", si, "--units", "si"});
    ASSERT_EQ(off.exitCode, kSolved) << off.err;
    const QJsonObject offJson = ParseObject(off.out);
    EXPECT_FALSE(offJson.contains("large"));
    EXPECT_EQ(offJson["modes"].toArray().size(), 4);
    const QJsonObject siFile = ParseObject(testing::Slurp(si.toStdString()));
    EXPECT_EQ(siFile["version"].toInt(), 2);
    EXPECT_EQ(siFile["large_deflection"], "off");
    EXPECT_NEAR(Num(siFile["added_mass"]), 0.02 * 0.45359237 / (0.0254 * 0.0254), 1e-9);
    EXPECT_EQ(Cli({si, "--large-deflection", "movable", "--save", si}).exitCode, kSolved);
    EXPECT_EQ(ParseObject(testing::Slurp(si.toStdString()))["version"].toInt(), 4);
}

}  // namespace
}  // namespace orbex::cli
