// orbex-cli --sweep: the grid in order, each row the single call's summary of its plate, the values spaced
// as asked, and the rows of rejected plates with their messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "cli/many_plates.h"
#include "cli/sweep.h"
#include "cli/tests/many_plates_support.h"
#include "engine/number_format.h"

namespace orbex::cli {
namespace {

using testing::Cli;
using testing::Lines;
using testing::ParseObject;

// The fields of a CSV line, quoted fields unquoted.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

struct GridCase {
    const char* name;
    QStringList base;    // the plate, without the swept boxes
    QStringList sweeps;  // the --sweep texts
    std::string header;
    std::vector<std::vector<std::string>> texts;  // the swept texts of each row, in order
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class SweepGrid : public ::testing::TestWithParam<GridCase> {};

// Each row holds the texts of its grid point, the first sweep varying slowest, and the numbers of the
// single call's --summary for the plate with those texts typed in.
TEST_P(SweepGrid, RowsAreTheSummariesOfTheSingleCallsInGridOrder) {
    const GridCase& c = GetParam();
    QStringList args = c.base;
    for (const QString& sweep : c.sweeps) args << "--sweep" << sweep;
    const CliResult r = Cli(args + QStringList{"--jobs", "3"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), c.texts.size() + 1);
    EXPECT_EQ(lines[0] + '\n', c.header);
    const std::vector<std::string> columns = Cells(lines[0]);
    for (std::size_t row = 0; row < c.texts.size(); ++row) {
        SCOPED_TRACE(lines[row + 1]);
        const std::vector<std::string> cells = Cells(lines[row + 1]);
        ASSERT_EQ(cells.size(), columns.size());
        QStringList single = c.base;
        for (std::size_t k = 0; k < c.texts[row].size(); ++k) {
            EXPECT_EQ(cells[k], c.texts[row][k]);
            single << "--" + QString::fromStdString(columns[k]) << QString::fromStdString(cells[k]);
        }
        const QJsonObject json = ParseObject(Cli(single << "--summary").out);
        EXPECT_EQ(cells[c.texts[row].size()], "true");
        EXPECT_EQ(cells[c.texts[row].size() + 1], "");
        for (std::size_t k = c.texts[row].size() + 2; k < columns.size(); ++k) {
            const std::string& column = columns[k];
            const std::size_t underscore = column.find('_');
            const QString name = QString::fromStdString(column);
            const bool design = json["design"].toObject().contains(name);
            // The central pressure is sized from its exact solution, and so is its row.
            const QJsonValue sized = json["exact"]["stress"].isObject() ? json["exact"]["stress"] : json["stress"];
            const QJsonValue expected = column == "svm_peak" ? sized["svm"]["peak"]
                                        : design             ? json["design"][name]
                                        : underscore == std::string::npos
                                            ? json["mesh"][name]
                                            : json["extremes"][QString::fromStdString(column.substr(0, underscore))]
                                                  [QString::fromStdString(column.substr(underscore + 1))];
            if (expected.isUndefined()) {
                EXPECT_EQ(cells[k], "") << column;  // Mn of a simply supported edge
            } else if (expected.isBool()) {
                EXPECT_EQ(cells[k], expected.toBool() ? "true" : "false") << column;
            } else {
                EXPECT_EQ(std::stod(cells[k]), expected.toDouble()) << column;
            }
        }
        // The stress utilisation is the row's own peak over the allowable: both from one solution.
        const auto svm = std::find(columns.begin(), columns.end(), "svm_peak");
        const auto utilisation = std::find(columns.begin(), columns.end(), "utilisation_stress");
        if (utilisation != columns.end()) {
            const double allowable = json["design"]["allowable"].toDouble();
            EXPECT_DOUBLE_EQ(std::fabs(std::stod(cells[svm - columns.begin()])) / allowable,
                             std::stod(cells[utilisation - columns.begin()]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SweepGrid,
    ::testing::Values(
        GridCase{
            "annular_radius_and_thickness",
            {"--inner", "simple", "--outer", "fixed", "--load", "uniform", "--b", "2", "--ro", "4", "--value", "50"},
            {"a=10:12:2", "t=log:0.25:1:3"},
            "a,t,accepted,message,y_max,y_min,theta_max,theta_min,Mr_max,Mr_min,Mt_max,Mt_min,Q_max,Q_min,svm_peak\n",
            {{"10", "0.25"}, {"10", "0.5"}, {"10", "1"}, {"12", "0.25"}, {"12", "0.5"}, {"12", "1"}}},
        GridCase{"eccentric_fixed",
                 {"--plate", "solid", "--outer", "fixed", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro",
                  "0.5", "--value", "100"},
                 {"p=1:6:3"},
                 "p,accepted,message,DeflMax,Mp,Mn,svm_peak\n",
                 {{"1"}, {"3.5"}, {"6"}}},
        GridCase{"eccentric_simple_without_Mn",
                 {"--plate", "solid", "--load", "eccentric", "--a", "10", "--t", "0.5", "--ro", "0.5", "--p", "3"},
                 {"value=-100:100:2"},
                 "value,accepted,message,DeflMax,Mp,Mn,svm_peak\n",
                 {{"-100"}, {"100"}}},
        GridCase{"thickness_with_a_design_check",
                 {"--a", "10", "--b", "5", "--ro", "7.5", "--value", "10", "--material", "steel-a36"},
                 {"t=0.25:1:4"},
                 "t,accepted,message,y_max,y_min,theta_max,theta_min,Mr_max,Mr_min,Mt_max,Mt_min,Q_max,Q_min,svm_peak,"
                 "utilisation_stress,utilisation_deflection,pass,t_required\n",
                 {{"0.25"}, {"0.5"}, {"0.75"}, {"1"}}},
        GridCase{"central_pressure_sized_from_its_exact_solution",
                 {"--plate", "solid", "--outer", "fixed", "--load", "central", "--a", "10", "--t", "0.5", "--value",
                  "10", "--allowable", "20000"},
                 {"ro=0.05:3:3"},
                 "ro,accepted,message,y_max,y_min,theta_max,theta_min,Mr_max,Mr_min,Mt_max,Mt_min,Q_max,Q_min,svm_peak,"
                 "utilisation_stress,utilisation_deflection,pass,t_required\n",
                 {{"0.05"}, {"1.525"}, {"3"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The deflection at the centre of a simply supported solid plate under a uniform pressure over all of it,
// q a^4 (5 + nu) / (64 D (1 + nu)) with D = E t^3 / (12 (1 - nu^2)), for every point of a thickness and
// modulus grid: the table varies the box it names, in the order it says.
TEST(Sweep, CentreDeflectionFollowsThePlateFormulaOverTheGrid) {
    const CliResult r = Cli({"--plate", "solid", "--load", "uniform", "--a", "10", "--ro", "0.0001", "--value", "10",
                             "--sweep", "t=log:0.25:1:5", "--sweep", "E=log:1e7:3e7:3"});
    ASSERT_EQ(r.exitCode, kSolved) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 16u);
    const double q = 10, a = 10, nu = 0.3f;
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> cells = Cells(lines[row]);
        const double t = static_cast<float>(ReadNumber(cells[0])), E = static_cast<float>(ReadNumber(cells[1]));
        const double D = E * t * t * t / (12 * (1 - nu * nu));
        const double centre = -q * a * a * a * a * (5 + nu) / (64 * D * (1 + nu));
        EXPECT_NEAR(std::stod(cells[5]), centre, 1e-6 * std::fabs(centre)) << lines[row];  // y_min
        EXPECT_EQ(cells[0], (std::vector<std::string>{"0.25", "0.35355338", "0.5", "0.70710677", "1"}[(row - 1) / 3]));
    }
}

// A plate the checks reject keeps its row, with the message in place of the numbers; messages with commas
// are quoted. The run then ends with the exit status of a rejected plate.
TEST(Sweep, RejectedPlatesKeepTheirRowsWithTheMessage) {
    const CliResult r =
        Cli({"--a", "10", "--b", "3", "--ro", "5", "--value", "10", "--outer", "fixed", "--sweep", "t=0:1.2:3"});
    EXPECT_EQ(r.exitCode, kRejected);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    const std::size_t columns = Cells(lines[0]).size();
    const std::vector<std::string> rejected = Cells(lines[1]), plain = Cells(lines[2]), caution = Cells(lines[3]);
    for (const auto& cells : {rejected, plain, caution}) EXPECT_EQ(cells.size(), columns);
    EXPECT_EQ((std::vector<std::string>(rejected.begin(), rejected.begin() + 3)),
              (std::vector<std::string>{"0", "false", "error: The plate must have a thickness > 0"}));
    for (std::size_t k = 3; k < columns; ++k) EXPECT_EQ(rejected[k], "");
    EXPECT_EQ(plain[1], "true");
    EXPECT_EQ(plain[2], "");
    EXPECT_EQ(caution[0], "1.2");
    EXPECT_EQ(caution[1], "true");
    EXPECT_EQ(caution[2],
              "warning: Caution:  Actual Deflections may be larger than those calculated,  See GENERAL ASSUMPTIONS, "
              "under Help");
    EXPECT_NE(caution[4], "");
}

struct SpacingCase {
    const char* sweep;
    std::vector<std::string> texts;  // the box texts of the values, in order
};
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.sweep; }

class SweepSpacing : public ::testing::TestWithParam<SpacingCase> {};

// The ends are exact, steps are equal, log: ratios are equal (the N-1st root of TO/FROM), and each value goes
// into its box as the shortest text that reads back to it.
TEST_P(SweepSpacing, ValuesAreEvenlySpacedFromEndToEnd) {
    const ParsedSweep parsed = ParseSweep(GetParam().sweep);
    ASSERT_TRUE(parsed.axis) << parsed.error.toStdString();
    const SweepAxis& axis = *parsed.axis;
    ASSERT_EQ(axis.count, GetParam().texts.size());
    EXPECT_EQ(axis.Value(0), axis.from);
    EXPECT_EQ(axis.Value(axis.count - 1), axis.to);
    const double n = static_cast<double>(axis.count - 1);
    for (std::uint64_t i = 0; i < axis.count; ++i) {
        EXPECT_EQ(BoxText(axis.Value(i)), GetParam().texts[i]) << i;
        if (i == 0) continue;
        if (axis.log)
            EXPECT_NEAR(axis.Value(i) / axis.Value(i - 1), std::pow(axis.to / axis.from, 1 / n), 1e-12) << i;
        else
            EXPECT_NEAR(axis.Value(i) - axis.Value(i - 1), (axis.to - axis.from) / n, 1e-12) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SweepSpacing,
    ::testing::Values(SpacingCase{"t=0:1:11",
                                  {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
                      SpacingCase{"t=0.1:0.2:3", {"0.1", "0.15", "0.2"}},
                      SpacingCase{"value=10:-10:5", {"10", "5", "0", "-5", "-10"}},
                      SpacingCase{"E=log:1e6:1e9:4", {"1e+06", "1e+07", "1e+08", "1e+09"}},
                      SpacingCase{"ro=log:2:0.5:3", {"2", "1", "0.5"}}, SpacingCase{"nu=0.3:0.3:1", {"0.3"}}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.sweep)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace orbex::cli
