// Result tables: the CSV and the tab-separated text read back, by a reader of their own, to exactly the
// engine's numbers, one row per sample or mesh point, units in the header.
#include "io/result_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/exact_eccentric.h"
#include "engine/tests/test_plates.h"

namespace orbex {
namespace {

using ::testing::ElementsAre;
using testing::Solved;
using testing::TestPlate;

// RFC 4180 fields: commas separate, a quoted field may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false, fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = fieldStarted = true;
        } else if (c == ',' || c == '\n') {
            rows.back().push_back(field);
            field.clear();
            fieldStarted = false;
            if (c == '\n') rows.emplace_back();
        } else {
            field += c;
        }
    }
    if (!field.empty() || fieldStarted) rows.back().push_back(field);
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

double Read(const std::string& text) {
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << '"' << text << "\" is no number";
    return v;
}

std::vector<double> Numbers(const std::vector<std::string>& row) {
    std::vector<double> out;
    for (const std::string& cell : row) out.push_back(Read(cell));
    return out;
}

// Bit for bit: a number that only rounds to the same text would not do.
bool Same(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

struct SampleCase {
    const char* name;
    TestPlate plate;
};
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class SampleCsv : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleCsv, ReadsBackToTheEngineSamples) {
    const RadialResults results = SolveDistributions(Solved(GetParam().plate));
    const auto rows = ParseCsv(CsvText(Rows(SampleTable(results.samples, UnitSystem::InchPound))).toStdString());
    ASSERT_EQ(rows.size(), 1u + kSampleCount);
    EXPECT_THAT(rows[0], ElementsAre("r (in)", "y (in)", "theta (rad)", "Mr (in-lb/in)", "Mt (in-lb/in)", "Q (lb/in)"));
    for (int i = 0; i < kSampleCount; ++i) {
        const ResultPoint& p = results.samples[i];
        const std::vector<double> read = Numbers(rows[i + 1]);
        ASSERT_EQ(read.size(), 6u) << "row " << i + 1;
        const double expected[] = {p.r, p.y, p.theta, p.Mr, p.Mt, p.Q};
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(Same(read[k], expected[k])) << "row " << i + 1 << " column " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plates, SampleCsv,
    ::testing::Values(SampleCase{"example_line_load", {}},
                      SampleCase{"solid_uniform_fixed", {.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 2}},
                      SampleCase{"slope_tiny_values", {.inner = SIMPLE, .load = SLOPE, .ro = 6, .value = 1e-7f}},
                      SampleCase{"moment_large_values", {.outer = FIXED, .load = LINEMOMENT, .value = 3e7f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The central pressure: its exact solution in five columns after the six classical ones, on the same radii.
// The centre's exact deflection is the textbook one of a simply supported plate under q on r <= c:
// -q c^2 ((12 + 4 nu) a^2 - (7 + 3 nu) c^2 + 4 (1 + nu) c^2 ln(c/a)) / (64 D (1 + nu)); the edge holds y = 0.
TEST(ResultTable, CentralPressureAppendsTheExactSolutionsColumns) {
    const PlateState plate = Solved({.type = SOLID, .load = CENTRAL, .ro = 2, .value = 100});
    const RadialResults results = SolveDistributions(plate);
    ASSERT_TRUE(results.exact);
    const auto rows = ParseCsv(
        CsvText(Rows(SampleTable(results.samples, UnitSystem::InchPound, &results.exact->samples))).toStdString());
    ASSERT_EQ(rows.size(), 1u + kSampleCount);
    EXPECT_THAT(rows[0], ElementsAre("r (in)", "y (in)", "theta (rad)", "Mr (in-lb/in)", "Mt (in-lb/in)", "Q (lb/in)",
                                     "y_exact (in)", "theta_exact (rad)", "Mr_exact (in-lb/in)", "Mt_exact (in-lb/in)",
                                     "Q_exact (lb/in)"));
    for (int i = 0; i < kSampleCount; ++i) {
        const ResultPoint &p = results.samples[i], &e = results.exact->samples[i];
        const std::vector<double> read = Numbers(rows[i + 1]);
        ASSERT_EQ(read.size(), 11u) << "row " << i + 1;
        const double expected[] = {p.r, p.y, p.theta, p.Mr, p.Mt, p.Q, e.y, e.theta, e.Mr, e.Mt, e.Q};
        for (int k = 0; k < 11; ++k) EXPECT_TRUE(Same(read[k], expected[k])) << "row " << i + 1 << " column " << k;
    }
    const double q = 100, c = 2, a = 10, nu = plate.nu, d = 30e6 * 0.125 / (12 * (1 - nu * nu));
    const double y0 = -q * c * c *
                      ((12 + 4 * nu) * a * a - (7 + 3 * nu) * c * c + 4 * (1 + nu) * c * c * std::log(c / a)) /
                      (64 * d * (1 + nu));
    EXPECT_NEAR(Read(rows[1][6]), y0, 1e-9 * std::fabs(y0));
    EXPECT_NEAR(Read(rows[kSampleCount][6]), 0, 1e-9 * std::fabs(y0));
    EXPECT_GT(std::fabs(Read(rows[1][1]) / y0 - 1), 1e-3) << "the classical column is another solution";

    EXPECT_EQ(SampleTable(results.samples, UnitSystem::InchPound).header.size(), 6) << "no exact columns unasked";
}

// A spreadsheet pastes one row per line and one cell per tab.
TEST(ResultTable, TabTextHasOneRowPerSample) {
    const RadialResults results = SolveDistributions(Solved({}));
    const QStringList lines =
        TabText(Rows(SampleTable(results.samples, UnitSystem::InchPound))).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2 + kSampleCount) << "header, the samples, and the empty rest after the last line feed";
    EXPECT_EQ(lines.last(), QString());
    for (int i = 1; i <= kSampleCount; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 6) << "line " << i;
        EXPECT_TRUE(Same(Read(cells[0].toStdString()), results.samples[i - 1].r));
        EXPECT_TRUE(Same(Read(cells[3].toStdString()), results.samples[i - 1].Mr));
    }
}

TEST(ResultTable, MeshTableHoldsEveryPointAndTheExactValuesWhereTheyExist) {
    const PlateState plate = Solved({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 5});
    const MeshResults mesh = SolveMesh(plate);
    const ExactMeshResults exact = SolveExactMesh(plate);
    ASSERT_TRUE(exact.available);

    const auto rows = ParseCsv(CsvText(Rows(MeshTable(mesh.mesh, &exact, UnitSystem::InchPound))).toStdString());
    ASSERT_EQ(rows.size(), 1u + kMeshPoints);
    EXPECT_EQ(rows[0].size(), 12u);
    EXPECT_THAT(rows[0], ElementsAre("k", "Xn (a = 1000)", "Yn (a = 1000)", "R (in)", "Phi (deg)", "Defl (in)",
                                     "Mr (in-lb/in)", "Mt (in-lb/in)", "Defl_exact (in)", "Mr_exact (in-lb/in)",
                                     "Mt_exact (in-lb/in)", "Mrt_exact (in-lb/in)"));
    for (int k = 0; k < kMeshPoints; ++k) {
        const std::vector<double> read = Numbers(rows[k + 1]);
        const MeshPoint& m = mesh.mesh.Mesh[k];
        const ExactMeshPoint& e = exact.points[k];
        const double expected[] = {double(k), m.Xn, m.Yn, m.R, m.Phi, m.Defl, m.Mr, m.Mt, e.Defl, e.Mr, e.Mt, e.Mrt};
        for (int c = 0; c < 12; ++c) EXPECT_TRUE(Same(read[c], expected[c])) << "point " << k << " column " << c;
    }

    ExactMeshResults unavailable;
    EXPECT_EQ(MeshTable(mesh.mesh, &unavailable, UnitSystem::InchPound).header.size(), 8)
        << "no exact columns when there is nothing";
}

// A plate in SI is headed in its units; the numbers are the plate's own, whichever the system.
TEST(ResultTable, HeadersNameTheUnitsOfThePlate) {
    const RadialResults results = SolveDistributions(Solved({}));
    EXPECT_THAT(Rows(SampleTable(results.samples, UnitSystem::SI)).first(),
                ElementsAre("r (mm)", "y (mm)", "theta (rad)", "Mr (N\u00b7mm/mm)", "Mt (N\u00b7mm/mm)", "Q (N/mm)"));
    const MeshResults mesh = SolveMesh(Solved({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 5}));
    EXPECT_THAT(Rows(MeshTable(mesh.mesh, &mesh.exact, UnitSystem::SI)).first(),
                ElementsAre("k", "Xn (a = 1000)", "Yn (a = 1000)", "R (mm)", "Phi (deg)", "Defl (mm)",
                            "Mr (N\u00b7mm/mm)", "Mt (N\u00b7mm/mm)", "Defl_exact (mm)", "Mr_exact (N\u00b7mm/mm)",
                            "Mt_exact (N\u00b7mm/mm)", "Mrt_exact (N\u00b7mm/mm)"));
}

TEST(ResultTable, CellsWithCommasQuotesAndLineBreaksSurviveTheCsv) {
    const TextRows rows{{"plate", "a = 10, b = 5", "say \"hi\""}, {"two\nlines", "", "x"}};
    const auto read = ParseCsv(CsvText(rows).toStdString());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_THAT(read[0], ElementsAre("plate", "a = 10, b = 5", "say \"hi\""));
    EXPECT_THAT(read[1], ElementsAre("two\nlines", "", "x"));
}

}  // namespace
}  // namespace orbex
