/*
 * Turns a plate's edge springs and foundation into the words and table rows that describe them.
 * SupportsPhrase and SupportRows walk the same path: inner edge, outer edge, then foundation,
 * skipping whatever the plate lacks, with the fixities taken from FixityOfPlate. FoundationLine
 * works from solved results instead of the plate's inputs. Units change only the labels here,
 * never the numbers.
 */
#include "ui/report/supports_report.h"

#include <cmath>
#include <vector>

#include "engine/number_format.h"
#include "engine/plate_model.h"

namespace orbex {
namespace {

QString Unit(Dimension d, UnitSystem units) { return QString::fromUtf8(UnitLabel(d, units)); }

// An input as the plate computed with it: the shortest decimal of its float, as the command line prints it.
QString Input(double v) { return QString::fromStdString(FormatInputFloat(static_cast<float>(v))); }

// Returns a reference into supports, so the caller must keep that object alive; both callers hold
// it in a local.
const std::optional<EdgeFixity>& Edge(const Supports& supports, bool inner) {
    return inner ? supports.inner : supports.outer;
}

// Empty both for an edge without an entry and for an entry without a fixity. Callers then drop the
// fixity words but still show the spring's k.
QString FixityWords(const std::optional<EdgeFixity>& edge) {
    if (!edge || !edge->fixity) return {};
    return QStringLiteral("fixity ") + QString::fromStdString(FormatDecimals(*edge->fixity, 2));
}

}  // namespace

// Tests whether a value was given, not its size: a spring or foundation of 0 still counts as a
// support.
bool HasSupports(const PlateState& s) { return s.kInner || s.kOuter || s.foundation; }

QString CaseWords(const PlateState& s) {
    return HasSupports(s) ? QString() : QStringLiteral(", case ") + QChar::fromLatin1(CaseLetter(s));
}

Supports FixityOfPlate(const PlateState& s, std::span<const PlateState> loads) {
    LoadedPlate loaded = Described(s);
    if (!Restrained(loaded.plate) || !SpringProblem(loaded.plate).empty()) return {};
    // The given loads replace the plate's own load, so the list must hold the first load too. Each
    // state contributes one load: three states give three loads. With an empty list the load
    // described by s stays.
    if (!loads.empty()) {
        loaded.loads.clear();
        for (const PlateState& one : loads) loaded.loads.push_back(Described(one).loads.front());
    }
    // A single eccentric load among several leaves both edges without a fixity.
    for (const Load& load : loaded.loads)
        if (load.kind == ECCENTRIC) return {};
    return FixityOf(loaded.plate, loaded.loads);
}

QString SupportsPhrase(const PlateState& s, UnitSystem units, std::span<const PlateState> loads, bool compact) {
    if (!HasSupports(s)) return {};
    QStringList parts;
    const Supports fixity = FixityOfPlate(s, loads);
    for (const bool inner : {true, false}) {
        const std::optional<double>& k = inner ? s.kInner : s.kOuter;
        if (!k) continue;
        // The three-argument arg() fills all places in one pass, so inserted text is never
        // searched for further place markers.
        QString part = QStringLiteral("%1 edge spring k = %2 %3")
                           .arg(inner ? QStringLiteral("inner") : QStringLiteral("outer"), Input(*k),
                                Unit(Dimension::EdgeSpring, units));
        if (const QString f = FixityWords(Edge(fixity, inner)); !f.isEmpty())
            part += QStringLiteral(", ") + f + (compact ? QString() : QStringLiteral(" (0 simple, 1 fixed)"));
        parts << part;
    }
    if (s.foundation)
        parts << QStringLiteral("elastic foundation k_f = %1 %2")
                     .arg(Input(*s.foundation), Unit(Dimension::Foundation, units));
    return parts.join(QStringLiteral("; "));
}

QList<QStringList> SupportRows(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    QList<QStringList> rows;
    const Supports fixity = FixityOfPlate(s, loads);
    for (const bool inner : {true, false}) {
        const std::optional<double>& k = inner ? s.kInner : s.kOuter;
        if (!k) continue;
        QString what =
            inner ? QStringLiteral("rotational spring, inner edge") : QStringLiteral("rotational spring, outer edge");
        // Unlike the phrase, a row has no compact form and explains the fixity scale whenever a
        // fixity is known.
        if (const QString f = FixityWords(Edge(fixity, inner)); !f.isEmpty())
            what += QStringLiteral(": ") + f + QStringLiteral(" (0 simple, 1 fixed)");
        rows << QStringList{inner ? QStringLiteral("k inner") : QStringLiteral("k outer"),
                            Input(*k) + QLatin1Char(' ') + Unit(Dimension::EdgeSpring, units), what};
    }
    if (s.foundation)
        rows << QStringList{QStringLiteral("k_f"),
                            Input(*s.foundation) + QLatin1Char(' ') + Unit(Dimension::Foundation, units),
                            QStringLiteral("elastic foundation under the whole plate")};
    return rows;
}

std::optional<FoundationResult> FoundationOf(const RadialResults& results) {
    if (!results.foundation) return std::nullopt;
    return results.foundation->Foundation();
}

QString FoundationLine(const RadialResults& results, UnitSystem units) {
    const std::optional<FoundationResult> f = FoundationOf(results);
    if (!f) return {};
    QString line = QStringLiteral("The foundation (k_f = %1 %2) carries %3 %4.")
                       .arg(Input(f->modulus), Unit(Dimension::Foundation, units),
                            QString::fromStdString(FormatSignificant(f->total)), Unit(Dimension::Force, units));
    // The note becomes a second sentence, with a capital and a full stop added. The check for an
    // empty note also guarantees that sentence[0] exists.
    if (const std::string note = LiftOffNote(*f, UnitLabel(Dimension::Length, units)); !note.empty()) {
        QString sentence = QString::fromStdString(note);
        sentence[0] = sentence[0].toUpper();
        line += QLatin1Char(' ') + sentence + QLatin1Char('.');
    }
    return line;
}

}  // namespace orbex
