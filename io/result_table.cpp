/*
 * Lays out computed plate results as a table of headed columns over rows of doubles, then turns
 * such a table into CSV or tab-separated text. The SampleTable and MeshTable overloads that take a
 * PlateState call the plainer ones first and append stress columns to the same rows. Headers and
 * values are filled in separate steps, so both must add the same columns in the same order under
 * the same conditions. Units reach only the header labels: no value is converted here, so results
 * must already be in the units passed.
 */
#include "io/result_table.h"

#include <string>

#include "engine/classical/quantities.h"
#include "engine/design/stresses.h"
#include "engine/number_format.h"

namespace orbex {

namespace {

// "Mr (in-lb/in)"
QString Headed(const char* name, Dimension d, UnitSystem units) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + QString::fromUtf8(UnitLabel(d, units)) + QLatin1Char(')');
}

}  // namespace

// Row i pairs samples[i] with (*exact)[i], so exact, when given, needs an entry for each sample,
// taken at the same radius.
ResultTable SampleTable(const SampleSet& samples, UnitSystem units, const SampleSet* exact) {
    ResultTable table;
    table.header = {Headed("r", Dimension::Length, units)};
    for (const QuantityInfo& q : kQuantities) table.header << Headed(q.key, q.dimension, units);
    // The joined name is a temporary that lives until the end of the full expression, long enough
    // for Headed to copy it.
    if (exact)
        for (const QuantityInfo& q : kQuantities)
            table.header << Headed((std::string(q.key) + "_exact").c_str(), q.dimension, units);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::vector<double> row{samples[i].r};
        // q.value is a pointer to member, so headers and values both follow the order of
        // kQuantities.
        for (const QuantityInfo& q : kQuantities) row.push_back(samples[i].*q.value);
        if (exact)
            for (const QuantityInfo& q : kQuantities) row.push_back((*exact)[i].*q.value);
        table.rows.push_back(std::move(row));
    }
    return table;
}

ResultTable MeshTable(const EccentricMesh& mesh, const ExactMeshResults* exact, UnitSystem units) {
    ResultTable table;
    table.header = {QStringLiteral("k"),
                    QStringLiteral("Xn (a = 1000)"),
                    QStringLiteral("Yn (a = 1000)"),
                    Headed("R", Dimension::Length, units),
                    QStringLiteral("Phi (deg)"),
                    Headed("Defl", Dimension::Length, units),
                    Headed("Mr", Dimension::Moment, units),
                    Headed("Mt", Dimension::Moment, units)};
    // A null or unavailable exact leaves the eight basic columns; otherwise four more follow, and
    // exact->points is read by mesh index.
    const bool withExact = exact && exact->available;
    if (withExact)
        table.header << Headed("Defl_exact", Dimension::Length, units) << Headed("Mr_exact", Dimension::Moment, units)
                     << Headed("Mt_exact", Dimension::Moment, units) << Headed("Mrt_exact", Dimension::Moment, units);
    for (std::size_t k = 0; k < mesh.Mesh.size(); ++k) {
        const MeshPoint& m = mesh.Mesh[k];
        std::vector<double> row{static_cast<double>(k), m.Xn, m.Yn, m.R, m.Phi, m.Defl, m.Mr, m.Mt};
        if (withExact) {
            const ExactMeshPoint& e = exact->points[k];
            row.insert(row.end(), {e.Defl, e.Mr, e.Mt, e.Mrt});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Stresses come from each sample and the thickness s.t, so s must be the plate that gave these
// results. With exact results, the "_exact" quantities stand before sr, and the exact stresses
// come last.
ResultTable SampleTable(const PlateState& s, const RadialResults& results, UnitSystem units) {
    const SampleSet* exact = results.exact ? &results.exact->samples : nullptr;
    ResultTable table = SampleTable(results.samples, units, exact);
    for (const char* name : {"sr", "st", "svm", "tau"}) table.header << Headed(name, Dimension::Pressure, units);
    if (exact)
        for (const char* name : {"sr_exact", "st_exact", "svm_exact", "tau_exact"})
            table.header << Headed(name, Dimension::Pressure, units);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        std::vector<double>& row = table.rows[i];
        const StressPoint p = StressesAt(results.samples[i], s.t);
        row.insert(row.end(), {p.sr, p.st, p.svm, p.tau});
        if (exact) {
            const StressPoint e = StressesAt((*exact)[i], s.t);
            row.insert(row.end(), {e.sr, e.st, e.svm, e.tau});
        }
    }
    return table;
}

// Only the exact points get stresses, from their Mr, Mt and Mrt; without them the table returns
// with no stress columns.
ResultTable MeshTable(const PlateState& s, const MeshResults& results, UnitSystem units) {
    ResultTable table = MeshTable(results.mesh, &results.exact, units);
    if (!results.exact.available) return table;
    for (const char* name : {"sr_exact", "st_exact", "trt_exact", "svm_exact"})
        table.header << Headed(name, Dimension::Pressure, units);
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const ExactMeshPoint& e = results.exact.points[k];
        const PolarStress p = StressesAt(e.Mr, e.Mt, e.Mrt, s.t);
        table.rows[k].insert(table.rows[k].end(), {p.sr, p.st, p.trt, p.svm});
    }
    return table;
}

QString NumberText(double v) { return QString::fromStdString(FormatShortest(v)); }

TextRows Rows(const ResultTable& table) {
    // The header becomes the first text row, so an empty table still yields its headings.
    TextRows rows{table.header};
    for (const std::vector<double>& values : table.rows) {
        QStringList row;
        for (double v : values) row << NumberText(v);
        rows << row;
    }
    return rows;
}

// Quotes a cell only if it holds a comma, quote or line break, and doubles inner quotes: 5" plate
// becomes "5"" plate".
std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvRow(const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += ',';
        row += CsvCell(cells[i]);
    }
    return row + '\n';
}

QByteArray CsvText(const TextRows& rows) {
    QByteArray out;
    for (const QStringList& row : rows) {
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(row.size()));
        // The cell becomes UTF-8, where bytes of non-ASCII characters never equal a comma or
        // quote, so CsvCell can scan byte by byte.
        for (const QString& cell : row) cells.push_back(cell.toStdString());
        out += QByteArray::fromStdString(CsvRow(cells));
    }
    return out;
}

QString TabText(const TextRows& rows) {
    QString out;
    // Nothing is quoted here, so the column layout relies on cells without tabs or line breaks.
    for (const QStringList& row : rows) out += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out;
}

}  // namespace orbex
