/*
 * Turns a --sweep text into a range for one box of a plate, then prints one CSV row for each point
 * of the grid the ranges span. ParseSweep checks a single text on its own, and SweepFault then
 * checks the parsed ranges against the further loads of the whole request. RunSweep writes the
 * header first, steps through the grid and hands out one task per point. Each task calls SweepRow,
 * which solves a copy of the request with the swept boxes replaced. Header and row choose their
 * columns by the same tests on the same request, which keeps the cells under their names.
 */
#include "cli/sweep.h"

#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "cli/many_plates.h"
#include "engine/classical/quantities.h"
#include "io/result_table.h"
#include "model/plate_words.h"

namespace orbex::cli {

using namespace std::string_literals;

namespace {

// The names in this list and in the design list serve both as column titles and as the JSON keys
// SweepRow looks up, so renaming one changes both. The large-deflection names are titles only.
constexpr const char* kMeshColumns[] = {"DeflMax", "Mp", "Mn"};
// With a strength to check against, what the design check finds.
constexpr const char* kDesignColumns[] = {"utilisation_stress", "utilisation_deflection", "pass", "t_required"};
// With large deflection, its peak deflection and its largest von Mises stress over both faces; with --modes, the
// lowest frequency.
constexpr const char* kLargeColumns[] = {"y_peak_large", "svm_peak_large"};
// With a spring on an edge, how fixed it holds the edge.
constexpr const char* kSpringEdges[] = {"inner", "outer"};
std::string InputTexts::*SpringBox(std::string_view edge) {
    return edge == "inner" ? &InputTexts::txtKInner : &InputTexts::txtKOuter;
}

// Empty for a value the plate does not have (a rejected plate, Mn of a simply supported edge) or that is
// not finite.
std::string CsvNumber(const json::Value& v) {
    if (!v.isNumber()) return {};
    // The shortest text that reads back to the same double takes at most 24 characters, as in
    // -1.7976931348623157e+308, so 32 always suffice. to_chars ignores the locale, so the decimal
    // sign stays a point and cannot be taken for a CSV comma.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.toDouble()).ptr;
    return std::string(buffer, end);
}

// The stresses of the solution the design check sizes the plate from, so that svm_peak and
// utilisation_stress of a row agree: the exact thin-plate solution for the central pressure, whose
// classical lines only stand in for it (and for the eccentric pressure, whose "stress" is already exact).
const json::Value& SizedStress(const json::Object& json) {
    const json::Value& exact = json["exact"]["stress"];
    return exact.object() ? exact : json["stress"];
}

}  // namespace

// Both ends are returned as given because interpolating through log and exp could miss them by a
// rounding error. A count of 1 also ends at the first test, before the division by count - 1. From
// 1 to 100 with count 3, value 1 has f = 0.5: 50.5 in equal steps, 10 with log.
double SweepAxis::Value(std::uint64_t i) const {
    if (i == 0) return from;
    if (i + 1 >= count) return to;
    const double f = static_cast<double>(i) / static_cast<double>(count - 1);
    return log ? std::exp(std::lerp(std::log(from), std::log(to), f)) : std::lerp(from, to, f);
}

// The result holds either an axis or an error text, never both.
ParsedSweep ParseSweep(const QString& sweep) {
    const auto fail = [&sweep](const QString& what) {
        return ParsedSweep{std::nullopt, QStringLiteral("--sweep %1: %2").arg(sweep, what)};
    };
    // Without an equals sign this is -1, and the split then runs over the whole text; the test of
    // equals below refuses it. For t=log:0.1:1:5 the four parts lose their first, leaving FROM, TO
    // and N in the same places as without log.
    const qsizetype equals = sweep.indexOf(QLatin1Char('='));
    QStringList parts = sweep.mid(equals + 1).split(QLatin1Char(':'));
    SweepAxis axis;
    axis.log = parts.size() == 4 && parts[0] == QLatin1String("log");
    if (axis.log) parts.removeFirst();
    if (equals < 0 || parts.size() != 3)
        return ParsedSweep{std::nullopt,
                           QStringLiteral("--sweep needs NAME=FROM:TO:N or NAME=log:FROM:TO:N, not '%1'").arg(sweep)};

    const QString name = sweep.left(equals);
    // A box of the plate under its option's name in either spelling, named as a batch line's snake_case key.
    for (const CliOption& o : Options())
        if (o.sweep && (name == QLatin1String(o.name) || name == BatchSpelling(o.name))) {
            // Either spelling is stored as the snake_case one, so the column title does not depend
            // on how the option was typed.
            axis.name = BatchSpelling(o.name).toStdString();
            axis.box = o.box;
        }
    // A further load's box: loadN.value, loadN.ro, loadN.dT or an eccentric pressure's loadN.p, N from 2.
    static const QRegularExpression further(QStringLiteral("^load([1-9][0-9]{0,5})\\.(value|ro|dT|p)$"));
    // The pattern allows six digits at most, so toInt cannot overflow. load1 matches but fails the
    // test for 2, and ends in the NAME error below.
    if (const QRegularExpressionMatch m = further.match(name); m.hasMatch() && m.captured(1).toInt() >= 2) {
        axis.name = name.toStdString();
        axis.load = m.captured(1).toInt();
        // dT and value share one box. Only the name kept in the axis tells them apart, which
        // SweepFault relies on.
        axis.loadBox = m.captured(2) == QLatin1String("ro")  ? &LoadTexts::ro
                       : m.captured(2) == QLatin1String("p") ? &LoadTexts::p
                                                             : &LoadTexts::value;
    }
    if (!axis.box && !axis.load)
        return fail(QStringLiteral("NAME must be one of a, b, t, E, nu, ro, value, p, alpha, k_inner, k_outer, "
                                   "foundation or a further load's load2.value, load2.ro, load2.dT, load2.p (load 3 "
                                   "and on likewise), not '%1'")
                        .arg(name));
    bool ok = false;
    axis.from = parts[0].toDouble(&ok);
    if (!ok || !std::isfinite(axis.from)) return fail(QStringLiteral("FROM must be a number, not '%1'").arg(parts[0]));
    axis.to = parts[1].toDouble(&ok);
    if (!ok || !std::isfinite(axis.to)) return fail(QStringLiteral("TO must be a number, not '%1'").arg(parts[1]));
    axis.count = parts[2].toULongLong(&ok);
    if (!ok || axis.count == 0)
        return fail(QStringLiteral("N must be a whole number of 1 or more, not '%1'").arg(parts[2]));
    if (axis.count > 1 && axis.from == axis.to)
        return fail(
            QStringLiteral("the range is empty, FROM and TO are both %1 (N = 1 gives that one plate)").arg(parts[0]));
    // Value would return FROM and silently ignore a different TO.
    if (axis.count == 1 && axis.from != axis.to)
        return fail(QStringLiteral("N = 1 gives one plate, so FROM and TO must be the same"));
    if (axis.log && !(axis.from > 0 && axis.to > 0))
        return fail(QStringLiteral("log: spacing needs FROM and TO above 0"));
    return ParsedSweep{std::move(axis), QString()};
}

// Needs the further loads filled in, which the sweep text alone cannot tell.
std::optional<QString> SweepFault(const Request& request) {
    const std::vector<LoadTexts>& further = request.texts.furtherLoads;
    for (const SweepAxis& axis : request.sweeps) {
        if (!axis.load) continue;
        const QString name = QString::fromStdString(axis.name);
        // Load 2 sits at index 0, and ParseSweep lets no number from 1 down through, so the
        // subtraction cannot go below zero. With one further load, load3 gives 1 >= 1 and the
        // message counts 2 loads, the main one included.
        if (static_cast<std::size_t>(axis.load - 2) >= further.size())
            return QStringLiteral("--sweep %1: the plate has %2 load%3 (--add-load adds one)")
                .arg(name)
                .arg(further.size() + 1)
                .arg(further.empty() ? "" : "s");
        const LoadTexts& load = further[axis.load - 2];
        const bool thermal = load.kind == THERMAL, dT = name.endsWith(QLatin1String(".dT"));
        // This refuses ro and p of a thermal load as well as value, so past this point a thermal
        // load can only be swept by dT.
        if (thermal && !dT)
            return QStringLiteral("--sweep %1: load %2 is a temperature difference (thermal): sweep load%2.dT")
                .arg(name)
                .arg(axis.load);
        if (name.endsWith(QLatin1String(".p")) && load.kind != ECCENTRIC)
            return QStringLiteral("--sweep %1: load %2 (%3) is no eccentric pressure: sweep load%2.value or load%2.ro")
                .arg(name)
                .arg(axis.load)
                .arg(QLatin1String(Word(load.kind)));
        if (dT && !thermal)
            return QStringLiteral(
                       "--sweep %1: load %2 (%3) is no temperature difference: sweep load%2.value or "
                       "load%2.ro")
                .arg(name)
                .arg(axis.load)
                .arg(QLatin1String(Word(load.kind)));
    }
    return std::nullopt;
}

namespace {

// The off-centre pressure, whichever load it is, puts the plate on the mesh.
bool OnTheMesh(const Request& request) {
    if (request.selection.LoadType == ECCENTRIC) return true;
    for (const LoadTexts& load : request.texts.furtherLoads)
        if (load.kind == ECCENTRIC) return true;
    return false;
}

}  // namespace

// A column added, dropped or moved here needs the same change in SweepRow, since cells are matched
// to titles by position alone.
std::string SweepHeader(const Request& request) {
    std::vector<std::string> header;
    for (const SweepAxis& axis : request.sweeps) header.push_back(axis.name);
    header.insert(header.end(), {"accepted", "message"});
    if (OnTheMesh(request)) {
        header.insert(header.end(), std::begin(kMeshColumns), std::end(kMeshColumns));
    } else {
        for (const QuantityInfo& q : kQuantities) header.insert(header.end(), {q.key + "_max"s, q.key + "_min"s});
    }
    header.push_back("svm_peak");
    if (request.designGiven) header.insert(header.end(), std::begin(kDesignColumns), std::end(kDesignColumns));
    if (request.selection.largeDeflection)
        header.insert(header.end(), std::begin(kLargeColumns), std::end(kLargeColumns));
    if (request.modes > 0) header.push_back("hz_1");
    for (const char* edge : kSpringEdges)
        if (SupportOn(request, SpringBox(edge))) header.push_back("fixity_"s + edge);
    return CsvRow(header);
}

Done SweepRow(const Request& request, const std::vector<std::string>& texts) {
    // The tasks share request across threads, so the boxes are changed in a copy of it.
    Request plate = request;
    std::vector<std::string> row;
    for (std::size_t k = 0; k < request.sweeps.size(); ++k) {
        request.sweeps[k].In(plate.texts) = texts[k];
        row.push_back(texts[k]);
    }
    plate.summary = true;
    const Solved solved = Solve(plate);
    // Without a solution the object is empty. The lookups below then have to yield values that are
    // neither number nor array, which CsvNumber turns into empty cells, so a rejected plate still
    // fills its row.
    const json::Object json = solved.solution ? JsonObject(*solved.solution) : json::Object();
    // The reason for an immediate refusal comes first, then each message as level: text, joined by
    // semicolons into one cell.
    std::string message = solved.immediate.reason;
    if (const json::Array* messages = json["messages"].array())
        for (const json::Value& m : messages->items()) {
            if (!message.empty()) message += "; ";
            message += *m["level"].text() + ": " + *m["text"].text();
        }
    const bool accepted = solved.solution && solved.solution->accepted();
    row.insert(row.end(), {accepted ? "true" : "false", message});
    if (OnTheMesh(request)) {
        const json::Value& mesh = json["mesh"];
        for (const char* column : kMeshColumns) row.push_back(CsvNumber(mesh[column]));
    } else {
        const json::Value& extremes = json["extremes"];
        for (const QuantityInfo& q : kQuantities) {
            const json::Value& range = extremes[q.key];
            row.insert(row.end(), {CsvNumber(range["max"]), CsvNumber(range["min"])});
        }
    }
    row.push_back(CsvNumber(SizedStress(json)["svm"]["peak"]));
    if (request.designGiven) {
        const json::Value& design = json["design"];
        for (const char* column : kDesignColumns) {
            const json::Value& v = design[column];
            // pass is the truth value among these columns; CsvNumber would leave it empty.
            row.push_back(v.isBool() ? std::string(v.toBool() ? "true" : "false") : CsvNumber(v));
        }
    }
    // Empty where the solution does not cover the plate or did not converge, or there is no mass per area.
    if (request.selection.largeDeflection) {
        const json::Value& large = json["large"];
        row.insert(row.end(), {CsvNumber(large["y_peak"]), CsvNumber(large["von_mises"]["value"])});
    }
    if (request.modes > 0) row.push_back(CsvNumber(json["modes"][0]["hz"]));
    // The test is on request, not on the changed copy, so every row has the columns the header
    // announced.
    for (const char* edge : kSpringEdges)
        if (SupportOn(request, SpringBox(edge))) row.push_back(CsvNumber(json["supports"]["fixity_"s + edge]));
    // The fraction keeps its default of unknown here; the task in RunSweep sets it.
    return {CsvRow(row), accepted};
}

int RunSweep(const Request& request, const ManyOutput& output) {
    const auto unwritable = [&output](const std::string& why) {
        output.error("orbex-cli: cannot write the output: " + why + '\n');
        return kUnwritable;
    };
    if (const auto error = output.write(SweepHeader(request))) return unwritable(*error);

    // A double, because the product of several 64-bit counts could overflow an integer, and a
    // progress fraction needs no exact total.
    double total = 1;
    for (const SweepAxis& axis : request.sweeps) total *= static_cast<double>(axis.count);
    // The grid in order, the last sweep varying fastest.
    std::vector<std::uint64_t> index(request.sweeps.size(), 0);
    bool done = false;
    double row = 0;
    // Changes index, row and done without a lock, so calls to it must not overlap.
    const auto next = [&]() -> std::optional<Task> {
        if (done) return std::nullopt;
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < index.size(); ++k) texts.push_back(BoxText(request.sweeps[k].Value(index[k])));
        // Counts up like an odometer, after the texts of the current point are taken. With counts
        // 2 and 3, index 0,2 carries to 1,0; after 1,2 both places wrap, k reaches 0 and done is
        // set, while that last plate is still handed out.
        for (std::size_t k = index.size();;) {
            if (k == 0) {
                done = true;
                break;
            }
            --k;
            if (++index[k] < request.sweeps[k].count) break;
            index[k] = 0;
        }
        const double fraction = ++row / total;
        // The task runs later, when index has moved on, so it owns its texts; request is only
        // referred to and must outlive the run.
        return [&request, fraction, texts = std::move(texts)] {
            Done record = SweepRow(request, texts);
            record.fraction = fraction;
            return record;
        };
    };
    const InOrder result = WriteInOrder(
        request, next, [] { return true; }, output);
    // A failed write outranks rejected plates in the exit code.
    if (result.writeFailed) return unwritable(*result.writeFailed);
    return result.allSolved ? kSolved : kRejected;
}

}  // namespace orbex::cli
