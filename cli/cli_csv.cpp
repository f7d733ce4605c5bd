/*
 * Turns results into CSV text: a row per radial sample, or per mesh point for a plate solved on a
 * mesh, and separately a row per material. Each table starts with its header, and the rows are
 * then filled in the same order, so a column added to one must be added to the other at the same
 * place. Values that do not apply become empty cells, which keeps each row as long as its header.
 */
#include "cli/cli_csv.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/large/von_karman.h"
#include "engine/classical/quantities.h"
#include "engine/design/stresses.h"
#include "io/result_table.h"

namespace orbex::cli {

namespace {

// Without a precision to_chars writes the shortest text that reads back as the same double, at
// most 24 characters, so the buffer cannot run out. It ignores the locale: the decimal mark is a
// point everywhere.
std::string CsvNumber(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

using Cells = std::vector<std::string>;

void Add(Cells& row, std::initializer_list<double> values) {
    for (const double v : values) row.push_back(CsvNumber(v));
}

// Each solution's quantities, then its stresses: r,y,...,Q,sr,st,svm,tau[,y_exact,...,tau_exact]
void AddColumns(Cells& header, const char* suffix) {
    for (const QuantityInfo& q : kQuantities) header.push_back(std::string(q.key) + suffix);
    for (const char* name : {"sr", "st", "svm", "tau"}) header.push_back(std::string(name) + suffix);
}

// Must match AddColumns cell for cell: the same walk over kQuantities, then the four stresses in
// the same order.
void AddValues(Cells& row, const ResultPoint& p, const StressPoint& stress) {
    for (const QuantityInfo& q : kQuantities) row.push_back(CsvNumber(p.*q.value));
    Add(row, {stress.sr, stress.st, stress.svm, stress.tau});
}

// Expects calc.design and its radialStresses to be set whenever calc.radial is.
std::string RadialCsv(const Solution& solution) {
    const RadialResults& radial = *solution.calc.radial;
    // The central pressure's exact solution follows at the same radii, in columns of its own.
    const auto& exact = radial.exact;
    const DesignAnalysis& design = *solution.calc.design;
    const bool withExact = exact && design.exactCentralStresses;
    // Large deflection's own columns after them, empty where it does not cover the plate or did not converge.
    const LargeDeflectionResult* large =
        solution.plate.largeDeflection && solution.calc.large ? solution.calc.large.get() : nullptr;
    // The loop below indexes points by sample number, so a shorter list counts as not converged.
    // The header asks only for large, so its columns stay in either case.
    const bool withLarge = large && large->converged && large->points.size() >= kSampleCount;
    constexpr std::array kLargeColumns{"y_large", "theta_large", "Mr_large",  "Mt_large", "Nr",       "Nt",
                                       "u",       "sr_top",      "sr_bottom", "st_top",   "st_bottom"};
    Cells header{"r"};
    AddColumns(header, "");
    if (withExact) AddColumns(header, "_exact");
    if (large) header.insert(header.end(), kLargeColumns.begin(), kLargeColumns.end());
    std::string table = CsvRow(header);
    for (int i = 0; i < kSampleCount; ++i) {
        const ResultPoint& p = radial.samples[i];
        Cells row{CsvNumber(p.r)};
        AddValues(row, p, design.radialStresses->samples[i]);
        if (withExact) AddValues(row, exact->samples[i], design.exactCentralStresses->samples[i]);
        if (withLarge) {
            const LargePoint& l = large->points[i];
            Add(row, {l.y, l.theta, l.Mr, l.Mt, l.Nr, l.Nt, l.u, l.srTop, l.srBottom, l.stTop, l.stBottom});
        } else if (large) {
            // Growing the row appends empty strings, one for each large-deflection column.
            row.resize(row.size() + kLargeColumns.size());
        }
        table += CsvRow(row);
    }
    return table;
}

std::string MeshCsv(const Solution& solution) {
    std::string table = CsvRow({"k", "Xn", "Yn", "R", "Phi", "Defl", "Mr", "Mt", "Defl_exact", "Mr_exact", "Mt_exact",
                                "Mrt_exact", "sr_exact", "st_exact", "trt_exact", "svm_exact"});
    const auto& mesh = solution.calc.mesh->mesh.Mesh;
    const ExactMeshResults& exact = solution.calc.mesh->exact;
    // exact.points is indexed before available is tested, so it needs an entry for each mesh point
    // in either case.
    for (std::size_t k = 0; k < mesh.size(); ++k) {
        const MeshPoint& m = mesh[k];
        Cells row{std::to_string(k)};
        Add(row, {m.Xn, m.Yn, m.R, m.Phi, m.Defl, m.Mr, m.Mt});
        // Empty cells where the exact solution does not apply.
        const ExactMeshPoint& e = exact.points[k];
        const PolarStress p = StressesAt(e.Mr, e.Mt, e.Mrt, solution.plate.t);  // on the lower face
        // The 8 empty cells stand for Defl_exact to svm_exact: 1 + 7 + 8 makes the header's 16
        // columns.
        if (exact.available)
            Add(row, {e.Defl, e.Mr, e.Mt, e.Mrt, p.sr, p.st, p.trt, p.svm});
        else
            row.resize(row.size() + 8);
        table += CsvRow(row);
    }
    return table;
}

}  // namespace

// Radial results go first; with neither kind the text is empty, without even a header.
std::string CsvOutput(const Solution& solution) {
    if (solution.calc.radial) return RadialCsv(solution);
    if (solution.calc.mesh) return MeshCsv(solution);
    return {};
}

std::string MaterialsCsv(const MaterialTable& table, UnitSystem units) {
    // Takes the table's values as inch-pound. nu has no unit and goes around the conversion.
    const auto in = [units](double v, Dimension d) { return CsvNumber(Convert(v, d, UnitSystem::InchPound, units)); };
    // alpha last, empty where the material gives none.
    std::string out = CsvRow({"id", "name", "E", "nu", "strength", "density", "alpha"});
    for (const Material& m : table.materials)
        out += CsvRow({m.id, m.name, in(m.E, Dimension::Pressure), CsvNumber(m.nu), in(m.strength, Dimension::Pressure),
                       in(m.density, Dimension::Density),
                       m.alpha > 0 ? in(m.alpha, Dimension::PerTemperature) : std::string()});
    return out;
}

}  // namespace orbex::cli
