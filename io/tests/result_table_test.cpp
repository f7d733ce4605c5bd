// Result tables: the CSV and the tab-separated text read back, by a reader of their own, to exactly the
// engine's numbers, one row per sample or mesh point, units in the header.
#include "io/result_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/exact/exact_eccentric.h"
#include "engine/design/stresses.h"
#include "testing/test_plates.h"

namespace orbex {
namespace {

using ::testing::ElementsAre;
using testing::Solved;
using testing::TestPlate;

// RFC 4180 fields: commas separate, a quoted field may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Starts with one open, empty row, so rows.back() is valid from the first character on. Each
    // line feed outside quotes opens the next row.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    // fieldStarted remembers an opening quote. Without it a last field written as "" and not
    // followed by a line feed would look the same as no field at all and be lost.
    bool quoted = false, fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Has to be tested before the closing quote: inside quotes, two quotes in a row stand
            // for one, and ++i skips the second. So "say ""hi""" reads as say "hi", with the last
            // of the three final quotes closing the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = fieldStarted = true;
        } else if (c == ',' || c == '\n') {
            // Ends the field even when it is empty, so r,,x gives three cells, the middle one
            // empty. A carriage return is not a separator here: outside quotes it stays in the
            // cell as data, so CRLF line ends would show up as a stray character in the last cell
            // of a row.
            rows.back().push_back(field);
            field.clear();
            fieldStarted = false;
            if (c == '\n') rows.emplace_back();
        } else {
            field += c;
        }
    }
    // Takes up a last field that no line feed has closed. After a final line feed, field is empty
    // and fieldStarted is false, so nothing is added.
    if (!field.empty() || fieldStarted) rows.back().push_back(field);
    // Text that ends in a line feed has opened one row too many: "a,b\n" gives {a, b} and {}, and
    // the empty one goes. Empty text gives no rows by the same step.
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

// The whole cell must be a number: an empty cell, a leading blank or anything left over after the
// digits fails the test. from_chars does not depend on the locale. The failure is not fatal, so
// the caller goes on, with 0 if nothing could be read.
double Read(const std::string& text) {
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << '"' << text << "\" is no number";
    return v;
}

// Gives one number per cell even where a cell fails to read, so the size of the result tells the
// number of columns. Callers check that size before they index.
std::vector<double> Numbers(const std::vector<std::string>& row) {
    std::vector<double> out;
    for (const std::string& cell : row) out.push_back(Read(cell));
    return out;
}

// Bit for bit: a number that only rounds to the same text would not do.
bool Same(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// One plate for the read-back test. The name becomes part of the test's name, so it must be unique
// in the suite and hold only letters, digits and underscores.
struct SampleCase {
    const char* name;
    TestPlate plate;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class SampleCsv : public ::testing::TestWithParam<SampleCase> {};

// Sends the engine's samples through the table, the CSV text and the reader above, then compares
// the bits of all six columns. This holds only if the text carries enough digits to give back the
// same double.
TEST_P(SampleCsv, ReadsBackToTheEngineSamples) {
    const RadialResults results = SolveDistributions(Solved(GetParam().plate));
    const auto rows = ParseCsv(CsvText(Rows(SampleTable(results.samples, UnitSystem::InchPound))).toStdString());
    // Fatal, because the loop below indexes rows up to kSampleCount. Row 0 is the header, so
    // sample i stands in row i + 1.
    ASSERT_EQ(rows.size(), 1u + kSampleCount);
    EXPECT_THAT(rows[0], ElementsAre("r (in)", "y (in)", "theta (rad)", "Mr (in-lb/in)", "Mt (in-lb/in)", "Q (lb/in)"));
    for (int i = 0; i < kSampleCount; ++i) {
        const ResultPoint& p = results.samples[i];
        const std::vector<double> read = Numbers(rows[i + 1]);
        ASSERT_EQ(read.size(), 6u) << "row " << i + 1;
        // The order must follow the header. The array is of doubles, so a value held as a float
        // would widen without loss and could still be compared bit for bit.
        const double expected[] = {p.r, p.y, p.theta, p.Mr, p.Mt, p.Q};
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(Same(read[k], expected[k])) << "row " << i + 1 << " column " << k;
    }
}

// Members left out of a designated initialiser keep the defaults of TestPlate, and those given
// must come in the order of its declaration. The loads run from 1e-7 to 3e7, so very small and
// very large numbers have to survive the text as well.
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
    // Must be fatal: results.exact is dereferenced from here on.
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
        // The exact samples' own radius has no column of its own; the classical r in column 0
        // serves both solutions.
        const double expected[] = {p.r, p.y, p.theta, p.Mr, p.Mt, p.Q, e.y, e.theta, e.Mr, e.Mt, e.Q};
        for (int k = 0; k < 11; ++k) EXPECT_TRUE(Same(read[k], expected[k])) << "row " << i + 1 << " column " << k;
    }
    // These numbers restate the plate: q and c are its value and ro, while a = 10, E = 30e6 and t
    // = 0.5 (t^3 = 0.125) must match the defaults of TestPlate. d is the flexural rigidity E t^3 /
    // (12 (1 - nu^2)). For nu = 0.3, d is about 343407 and y0 about -0.01757 in. A change to the
    // defaults has to be made here too.
    const double q = 100, c = 2, a = 10, nu = plate.nu, d = 30e6 * 0.125 / (12 * (1 - nu * nu));
    const double y0 = -q * c * c *
                      ((12 + 4 * nu) * a * a - (7 + 3 * nu) * c * c + 4 * (1 + nu) * c * c * std::log(c / a)) /
                      (64 * d * (1 + nu));
    // Column 6 is y_exact; row 1 is the first sample, at the centre, and row kSampleCount the
    // last, at the edge.
    EXPECT_NEAR(Read(rows[1][6]), y0, 1e-9 * std::fabs(y0));
    // The expected value is zero, which gives no scale for a relative tolerance, so the centre's
    // deflection supplies it.
    EXPECT_NEAR(Read(rows[kSampleCount][6]), 0, 1e-9 * std::fabs(y0));
    // Guards against the classical values being written into the exact column: at the centre the
    // two solutions must differ by more than one part in a thousand.
    EXPECT_GT(std::fabs(Read(rows[1][1]) / y0 - 1), 1e-3) << "the classical column is another solution";

    EXPECT_EQ(SampleTable(results.samples, UnitSystem::InchPound).header.size(), 6) << "no exact columns unasked";
}

// A spreadsheet pastes one row per line and one cell per tab.
TEST(ResultTable, TabTextHasOneRowPerSample) {
    const RadialResults results = SolveDistributions(Solved({}));
    const QStringList lines =
        TabText(Rows(SampleTable(results.samples, UnitSystem::InchPound))).split(QLatin1Char('\n'));
    // split keeps empty parts, so a line feed at the end of the text leaves one empty string after
    // the last row. Hence two lines more than there are samples.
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
    // The loaded circle of radius 1 at distance 5 from the centre ends at 6, well inside the edge
    // at 10, so the exact solution applies. The last part of MeshTableAppendsTheExactStresses
    // shows a circle that crosses the edge.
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
        // The first entry is the point's index, cast so that all twelve compare as doubles. The
        // twisting moment Mrt stands only among the exact values, which makes four exact columns
        // against three classical results.
        const double expected[] = {double(k), m.Xn, m.Yn, m.R, m.Phi, m.Defl, m.Mr, m.Mt, e.Defl, e.Mr, e.Mt, e.Mrt};
        for (int c = 0; c < 12; ++c) EXPECT_TRUE(Same(read[c], expected[c])) << "point " << k << " column " << c;
    }

    // A pointer that is not null is not enough to get the exact columns: a default-constructed
    // result counts as unavailable and leaves the eight classical ones.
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

// The column of the table headed name, read back from its CSV.
std::vector<double> Column(const std::vector<std::vector<std::string>>& rows, const std::string& name) {
    std::vector<double> out;
    const auto at = std::find(rows[0].begin(), rows[0].end(), name);
    EXPECT_NE(at, rows[0].end()) << "no column " << name;
    // The failed expectation above does not stop the function, so this return keeps the loop from
    // indexing with the end position. The caller gets an empty vector.
    if (at == rows[0].end()) return out;
    // at() throws if a row is shorter than the header, which fails the test instead of reading
    // past the row.
    for (std::size_t i = 1; i < rows.size(); ++i) out.push_back(Read(rows[i].at(at - rows[0].begin())));
    return out;
}

// What the windows export: the classical (and the central pressure's exact) columns as before, then the
// stresses of each sample as orbex-cli's CSV names them, bit for bit the engine's.
struct StressCase {
    const char* name;
    TestPlate plate;
    UnitSystem units;
};
void PrintTo(const StressCase& c, std::ostream* os) { *os << c.name; }

class StressCsv : public ::testing::TestWithParam<StressCase> {};

// Builds the expected header and stresses from the engine's own functions and compares them with
// the table made from plate and results together. That overload is given no exact samples by the
// caller; it has to take them from results.
TEST_P(StressCsv, StressColumnsReadBackToTheEngineStresses) {
    const PlateState plate = Solved(GetParam().plate);
    const UnitSystem units = GetParam().units;
    const RadialResults results = SolveDistributions(plate);
    const auto rows = ParseCsv(CsvText(Rows(SampleTable(plate, results, units))).toStdString());
    ASSERT_EQ(rows.size(), 1u + kSampleCount);

    // Points into results, which must outlive it. Null means the plate has no exact solution, and
    // then neither the exact columns nor their stresses are expected.
    const SampleSet* exact = results.exact ? &results.exact->samples : nullptr;
    // The table without stresses gives the leading columns: 6, or 11 with the exact solution. Four
    // stresses for each solution follow, so the full header has 10 or 19 names.
    const QStringList kept = SampleTable(results.samples, units, exact).header;
    // In SI the lengths are millimetres and the forces newtons, so a stress comes out in N/mm^2,
    // which is MPa.
    const std::string pressure = units == UnitSystem::SI ? " (MPa)" : " (psi)";
    std::vector<std::string> header;
    for (const QString& name : kept) header.push_back(name.toStdString());
    for (const char* name : {"sr", "st", "svm", "tau"}) header.push_back(name + pressure);
    if (exact)
        for (const char* name : {"sr_exact", "st_exact", "svm_exact", "tau_exact"}) header.push_back(name + pressure);
    EXPECT_EQ(rows[0], header);

    const RadialStresses classical = SolveRadialStresses(plate, results);
    std::optional<RadialStresses> exactStresses;
    if (exact) exactStresses = SolveExactCentralStresses(plate, *results.exact);
    for (int i = 0; i < kSampleCount; ++i) {
        const std::vector<double> read = Numbers(rows[i + 1]);
        ASSERT_EQ(read.size(), header.size()) << "row " << i + 1;
        std::vector<double> expected;
        const auto append = [&expected, i](const RadialStresses& stresses) {
            const StressPoint& p = stresses.samples[i];
            expected.insert(expected.end(), {p.sr, p.st, p.svm, p.tau});
        };
        // Classical first, then exact, as in the header; swapping the two calls would compare each
        // stress with the wrong column.
        append(classical);
        if (exactStresses) append(*exactStresses);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // Skips the columns that hold no stress. With the central pressure kept.size() is 11,
            // so expected[4], the exact sr, is looked up in column 15, sr_exact.
            const std::size_t column = kept.size() + k;
            EXPECT_TRUE(Same(read[column], expected[k])) << "row " << i + 1 << ": " << header[column];
        }
    }
}

// Plates with and without an exact solution, each in both unit systems. The SI plates are given
// directly in millimetres and MPa: a = 254 is 10 in, t = 12.7 is 0.5 in and E = 206843 is about
// 30e6 psi.
INSTANTIATE_TEST_SUITE_P(
    Plates, StressCsv,
    ::testing::Values(
        StressCase{"annular_line_load", {}, UnitSystem::InchPound},
        StressCase{"annular_fixed_moment_si",
                   {.inner = FIXED, .load = LINEMOMENT, .a = 254, .b = 127, .t = 12.7f, .E = 206843, .value = 40},
                   UnitSystem::SI},
        StressCase{"central_pressure", {.type = SOLID, .load = CENTRAL, .ro = 2, .value = 100}, UnitSystem::InchPound},
        StressCase{"central_pressure_si",
                   {.type = SOLID,
                    .outer = FIXED,
                    .load = CENTRAL,
                    .a = 254,
                    .t = 12.7f,
                    .E = 206843,
                    .ro = 30,
                    .value = 0.5f},
                   UnitSystem::SI}),
    [](const auto& info) { return std::string(info.param.name); });

// Against the textbook, read back from the CSV by column name: a solid plate under a uniform pressure q
// has sr = st = 3 (3 + nu) q a^2 / (8 t^2) at the centre when simply supported, sr = -3 q a^2 / (4 t^2) at a
// fixed edge (a hogging moment stretches the upper face), and by statics Q = -q a / 2 at the edge, so
// tau = -0.75 q a / t. Equal face stresses have a von Mises stress of the same size.
TEST(ResultTable, StressColumnsMeetTheTextbookPlates) {
    struct Case {
        const char* name;
        TestPlate plate;
        UnitSystem units;
    };
    // The formulas take the load over the full radius a, which is the case with ro = 0.
    const Case cases[] = {
        {"simple_inch_pound",
         {.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .ro = 0, .value = 10},
         UnitSystem::InchPound},
        {"fixed_inch_pound",
         {.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 0, .value = 10},
         UnitSystem::InchPound},
        {"simple_si",
         {.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .a = 254, .t = 12.7f, .E = 206843, .ro = 0, .value = 0.07f},
         UnitSystem::SI},
        {"fixed_si",
         {.type = SOLID, .outer = FIXED, .load = UNIFORM, .a = 254, .t = 12.7f, .E = 206843, .ro = 0, .value = 0.07f},
         UnitSystem::SI},
    };
    for (const Case& c : cases) {
        // The cases share one test, so a failure needs the name of its plate attached.
        SCOPED_TRACE(c.name);
        const PlateState plate = Solved(c.plate);
        const auto rows = ParseCsv(CsvText(Rows(SampleTable(plate, SolveDistributions(plate), c.units))).toStdString());
        const std::string pressure = c.units == UnitSystem::SI ? " (MPa)" : " (psi)";
        const std::vector<double> sr = Column(rows, "sr" + pressure), st = Column(rows, "st" + pressure),
                                  svm = Column(rows, "svm" + pressure), tau = Column(rows, "tau" + pressure);
        // Fatal, since Column returns an empty vector for a missing name and sr.front() would then
        // be undefined.
        ASSERT_EQ(sr.size(), std::size_t(kSampleCount));
        const double q = c.plate.value, a = c.plate.a, t = c.plate.t, nu = plate.nu;
        if (c.plate.outer == SIMPLE) {
            // For q = 10 psi, a = 10, t = 0.5 and nu = 0.3 this is 3 * 3.3 * 10 * 100 / (8 * 0.25)
            // = 4950 psi.
            const double centre = 3 * (3 + nu) * q * a * a / (8 * t * t);
            EXPECT_NEAR(sr.front(), centre, 1e-6 * centre);
            EXPECT_NEAR(st.front(), centre, 1e-6 * centre);
            EXPECT_NEAR(svm.front(), centre, 1e-6 * centre);
            EXPECT_NEAR(sr.back(), 0, 1e-9 * centre) << "a simple support carries no moment";
        } else {
            // For the same load and size this is -3 * 10 * 100 / (4 * 0.25) = -3000 psi. It is
            // negative, so the tolerance takes its absolute value.
            const double edge = -3 * q * a * a / (4 * t * t);
            EXPECT_NEAR(sr.back(), edge, 1e-6 * std::fabs(edge));
        }
        // The expected value is 1.5 Q / t with Q = -q a / 2, and the sign is checked too: q = 10,
        // a = 10 and t = 0.5 give -150 psi.
        EXPECT_NEAR(tau.back(), -0.75 * q * a / t, 1e-6 * q * a / t);
        EXPECT_NEAR(tau.front(), 0, 1e-5 * q * a / t) << "no shear at the centre";
    }
}

// The off-centre pressure: after the exact columns its stresses on the lower face, sr_exact, st_exact,
// trt_exact = 6 M / t^2 of the exact field at the mesh point and svm_exact from the polar components,
// sqrt(sr^2 - sr st + st^2 + 3 trt^2); none where the exact solution does not apply.
TEST(ResultTable, MeshTableAppendsTheExactStresses) {
    for (const UnitSystem units : {UnitSystem::InchPound, UnitSystem::SI}) {
        const PlateState plate = units == UnitSystem::SI
                                     ? Solved({.type = SOLID,
                                               .outer = SIMPLE,
                                               .load = ECCENTRIC,
                                               .a = 254,
                                               .t = 12.7f,
                                               .E = 206843,
                                               .ro = 25,
                                               .value = 0.5f,
                                               .p = 120})
                                     : Solved({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 1, .p = 5});
        const MeshResults results = SolveMesh(plate);
        ASSERT_TRUE(results.exact.available);
        const auto rows = ParseCsv(CsvText(Rows(MeshTable(plate, results, units))).toStdString());
        ASSERT_EQ(rows.size(), 1u + kMeshPoints);
        const std::string pressure = units == UnitSystem::SI ? " (MPa)" : " (psi)";
        std::vector<std::string> header;
        for (const QString& name : MeshTable(results.mesh, &results.exact, units).header)
            header.push_back(name.toStdString());
        // Pins the number of columns before the stresses, because the checks below address the
        // stresses by the fixed positions 12 to 15.
        ASSERT_EQ(header.size(), 12u);
        for (const char* name : {"sr_exact", "st_exact", "trt_exact", "svm_exact"}) header.push_back(name + pressure);
        EXPECT_EQ(rows[0], header);

        // Solves the field a second time, apart from the table, and evaluates it at chosen points.
        // The coordinates are rebuilt from R and Phi with rounding, so these checks use a
        // tolerance and not the bits.
        const ExactEccentricSolution exact(plate);
        const double t = plate.t;
        for (const int k : {0, 1, 30, 77, kMeshPoints - 1}) {
            const MeshPoint& m = results.mesh.Mesh[k];
            const double phi = m.Phi * std::acos(-1.0) / 180;
            // At takes x and y, with the load's centre on the x axis at distance p. Point 0 is
            // evaluated there directly, the others from their polar coordinates, with Phi turned
            // from degrees to radians.
            const ExactField f = k == 0 ? exact.At(plate.p, 0) : exact.At(m.R * std::cos(phi), m.R * std::sin(phi));
            const double sr = 6 * f.Mr / (t * t), st = 6 * f.Mt / (t * t), trt = 6 * f.Mrt / (t * t);
            const double svm = std::sqrt(sr * sr - sr * st + st * st + 3 * trt * trt);
            // Measured by the sum of all three stresses, since one of them can vanish: trt is zero
            // on the axis of symmetry, where a relative tolerance of its own would allow no
            // rounding. The 1e-12 keeps the tolerance above zero.
            const double tolerance = 1e-6 * (std::fabs(sr) + std::fabs(st) + std::fabs(trt) + 1e-12);
            const std::vector<double> read = Numbers(rows[k + 1]);
            ASSERT_EQ(read.size(), 16u);
            EXPECT_NEAR(read[12], sr, tolerance) << "point " << k;
            EXPECT_NEAR(read[13], st, tolerance) << "point " << k;
            EXPECT_NEAR(read[14], trt, tolerance) << "point " << k;
            EXPECT_NEAR(read[15], svm, tolerance) << "point " << k;
        }
    }

    // The circle reaches to 9 + 2 = 11, past the edge at 10, so no exact solution is available.
    // The table must then drop the exact columns and their stresses together, leaving eight.
    const PlateState crossing = Solved({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .ro = 2, .p = 9});
    const MeshResults results = SolveMesh(crossing);
    ASSERT_FALSE(results.exact.available);
    EXPECT_EQ(MeshTable(crossing, results, UnitSystem::InchPound).header.size(), 8)
        << "no exact stresses where there is no exact solution";
}

TEST(ResultTable, CellsWithCommasQuotesAndLineBreaksSurviveTheCsv) {
    // The first row holds a comma and quotes, the second a line break and an empty cell in the
    // middle. Two rows must come back: the quoted line break may not start a third.
    const TextRows rows{{"plate", "a = 10, b = 5", "say \"hi\""}, {"two\nlines", "", "x"}};
    const auto read = ParseCsv(CsvText(rows).toStdString());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_THAT(read[0], ElementsAre("plate", "a = 10, b = 5", "say \"hi\""));
    EXPECT_THAT(read[1], ElementsAre("two\nlines", "", "x"));
}

// The one quoting routine of the windows and orbex-cli: a carriage return alone breaks a row for a reader too.
TEST(ResultTable, CsvQuotesACellOnlyWhereItMust) {
    // Each pair is a cell and its written form. A comma, quote, line feed or carriage return calls
    // for quotes around the cell, and quotes inside are doubled. Blanks, brackets and a plus sign
    // do not, and an empty cell stays bare.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"3e+07", "3e+07"},
                                                         {"a,b", "\"a,b\""},
                                                         {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                         {"a\nb", "\"a\nb\""},
                                                         {"a\rb", "\"a\rb\""},
                                                         {"S355 (EN 10025)", "S355 (EN 10025)"}};
    for (const auto& [cell, written] : cases) EXPECT_EQ(CsvCell(cell), written) << cell;
    // An empty cell leaves two commas side by side, and the row ends in a single line feed, which
    // the next row relies on. A row without cells is that line feed alone.
    EXPECT_EQ(CsvRow({"r", "", "a,b"}), "r,,\"a,b\"\n");
    EXPECT_EQ(CsvRow({}), "\n");
}

}  // namespace
}  // namespace orbex
