/*
 * Turns a solved plate into the words, tables and sections that its reports share. StartReport
 * fills in the titles, facts and footer; OpeningOf builds on it, rewrites the subtitle when a list
 * of loads is given and adds the plate section. Plate values typed by the user pass through Boxed,
 * so that they appear with the digits of their input boxes. The load list comes from LoadsOf, and
 * with fewer than two entries the wording falls back to the load held in the plate itself.
 * RadialMessages and MeshMessages gather the cautions again by running the input checks on a copy
 * of the plate.
 */
#include "ui/report/plate_report.h"
#include "ui/report/supports_report.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/analysis.h"
#include "engine/classical/combination.h"
#include "engine/exact/eccentric_field.h"
#include "engine/exact/exact_central.h"
#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "engine/design/stresses.h"
#include "model/input_model.h"
#include "model/plate_words.h"
#include "orbex_version.h"
#include "ui/input/plate_sketch.h"
#include "ui/shell/exact_readouts.h"
#include "ui/report/report_text.h"
#include "ui/shell/fonts.h"

namespace orbex {

QString UnitOf(const QuantityInfo& q, UnitSystem units) { return QString::fromUtf8(UnitLabel(q.dimension, units)); }

namespace {

using namespace report_text;

constexpr double kSketchWidth = 3495, kSketchHeight = 1815;  // twips of the input window's Picture1

// A stored plate value in the digits the input box shows it with after Calculate.
QString Stored(float v, const char* pattern) { return QString::fromStdString(FormatStored(v, pattern)); }

// A stored plate value in the digits its input box shows it with after Calculate.
QString Boxed(const PlateState& s, std::string InputTexts::*box, float v) {
    // The member pointer only selects a box's pattern, so no InputTexts object is needed. The load
    // type is passed as well, since the pattern may be asked for per kind of load.
    return Stored(v, BoxPattern(box, s.LoadType));
}
QString EdgeName(EdgeCode e) { return U(Word(e)); }
QString Capitalised(const QString& word) {
    QString s = word;
    // Indexing the first character of an empty string would be out of range, so an empty word is
    // returned unchanged.
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

// The load's symbol, value and unit: "w = 10.0 lb/in".
QString LoadValueText(const PlateState& s, UnitSystem units) {
    // Symbol, digits and unit all follow from the load type, because the same stored load value
    // stands for a different quantity with each kind.
    const LoadKind& kind = KindOf(s.LoadType);
    return U(kind.symbol) + QStringLiteral(" = ") + Boxed(s, &InputTexts::txtLoad, LoadValue(s)) + QLatin1Char(' ') +
           Unit(kind.dimension, units);
}

// The load in the words of one of its kind's phrases: the long one or the short one (LoadWords picks).
QString LoadPhrase(const PlateState& s, UnitSystem units, const char* phrase) {
    const QString ro = QStringLiteral("ro = ") + Boxed(s, &InputTexts::txtro, s.ro) + Length(units);
    const QString text = QString::fromUtf8(phrase);
    // The number of arguments must match the markers in the kind's phrase: load, ro and p for an
    // eccentric load, the load alone for a thermal one, load and ro for the rest. A mismatch would
    // leave a marker in the text or an argument unused.
    if (s.LoadType == ECCENTRIC)
        return text.arg(LoadValueText(s, units), ro, Boxed(s, &InputTexts::txtpVal, s.p) + Length(units));
    if (s.LoadType == THERMAL) return text.arg(LoadValueText(s, units));  // at no circle
    return text.arg(LoadValueText(s, units), ro);
}

// The loads in the words of their kinds' phrases, joined as their sum; the first load's alone for one.
QString LoadsPhrase(const PlateState& s, UnitSystem units, std::span<const PlateState> loads, bool compact) {
    // With no entry or a single one the load is read from s, not from the list. Two or more are
    // worded one by one and joined, as in "first + second".
    if (loads.size() < 2) return LoadWords(s, units, compact);
    QStringList parts;
    for (const PlateState& one : loads) parts << LoadWords(one, units, compact);
    return parts.join(QStringLiteral(" + "));
}

// Looks at s as well as the list, because LoadsOf returns an empty list for a single radial load.
// A central load in s with a thermal one in the list still gives true, and InputTable then shows
// α.
bool HasThermal(const PlateState& s, std::span<const PlateState> loads) {
    return s.LoadType == THERMAL ||
           std::any_of(loads.begin(), loads.end(), [](const PlateState& one) { return one.LoadType == THERMAL; });
}

QString LevelWord(MessageLevel level) {
    switch (level) {
        case MessageLevel::Error: return QStringLiteral("Error");
        case MessageLevel::Warning: return QStringLiteral("Warning");
        case MessageLevel::Plain: return QStringLiteral("Note");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point to a level added later.
    return {};
}

QStringList Facts(const ReportSource& source) {
    QString file = source.plateFile.isEmpty() ? QStringLiteral("none") : source.plateFile;
    // The remark on unsaved changes belongs to a named file; a plate without a file reads "none"
    // whether modified or not.
    if (!source.plateFile.isEmpty() && source.modified) file += QStringLiteral(" (with unsaved changes)");
    return {QStringLiteral("Date: ") + source.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QStringLiteral("Orbex ") + QString::fromLatin1(kVersion), QStringLiteral("Plate file: ") + file};
}

QString Footer(const PlateState& s, const ReportSource& source) {
    QStringList parts{QStringLiteral("Orbex ") + QString::fromLatin1(kVersion)};
    // Without a plate file the footer leaves the part out, where Facts writes "none"; joining a
    // list keeps the separators right in both cases.
    if (!source.plateFile.isEmpty()) parts << source.plateFile;
    parts << source.made.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
          << (s.PlateType == SOLID ? QStringLiteral("solid plate") : QStringLiteral("annular plate")) + CaseWords(s);
    return parts.join(QStringLiteral("  ·  "));
}

// A single load is spread over the table: its kind near the top, then ro, its value and any p or
// r'o near the end. Several loads get one numbered row each, with their values in the compact
// wording, and the table then ends early with D. Rows for the inner edge and b appear for an
// annular plate only.
ReportTable InputTable(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    const bool several = loads.size() > 1;
    ReportTable t;
    t.columns = {0.17, 0.38, 0.45};
    t.rows << QStringList{QStringLiteral("Input"), QStringLiteral("Value"), QString()};
    const auto row = [&t](const QString& a, const QString& b, const QString& c) { t.rows << QStringList{a, b, c}; };
    // Elsewhere CaseWords is appended directly to the word "plate". Here it stands in a cell of
    // its own, so its first two characters are dropped; an empty text stays empty.
    row(QStringLiteral("plate"), s.PlateType == SOLID ? QStringLiteral("Solid") : QStringLiteral("Annular"),
        CaseWords(s).mid(2));
    if (s.PlateType == ANNULAR) row(QStringLiteral("inner edge"), Capitalised(EdgeName(s.InnerEdge)), {});
    row(QStringLiteral("outer edge"), Capitalised(EdgeName(s.OuterEdge)), {});
    if (!several) row(QStringLiteral("load"), U(KindOf(s.LoadType).caption), {});
    const QString length = Length(units);
    row(QStringLiteral("a"), Boxed(s, &InputTexts::txtOD, s.a) + length, QStringLiteral("outer radius"));
    if (s.PlateType == ANNULAR)
        row(QStringLiteral("b"), Boxed(s, &InputTexts::txtID, s.b) + length, QStringLiteral("inner radius"));
    row(QStringLiteral("t"), Boxed(s, &InputTexts::txtThick, s.t) + length, QStringLiteral("thickness"));
    row(QStringLiteral("E"), Boxed(s, &InputTexts::txtE, s.E) + QLatin1Char(' ') + Unit(Dimension::Pressure, units),
        QStringLiteral("Young's modulus"));
    row(U("ν"), Boxed(s, &InputTexts::txtv, s.nu), QStringLiteral("Poisson's ratio"));
    // The condition includes several, so a single load adds no rows here. Numbering starts at 1
    // for the reader.
    for (std::size_t k = 0; several && k < loads.size(); ++k) {
        const PlateState& one = loads[k];
        row(QStringLiteral("load %1").arg(k + 1), U(KindOf(one.LoadType).caption), LoadWords(one, units, true));
    }
    if (HasThermal(s, loads))
        row(U("α"),
            Boxed(s, &InputTexts::txtAlpha, s.alpha) + QLatin1Char(' ') + Unit(Dimension::PerTemperature, units),
            QStringLiteral("coefficient of thermal expansion"));
    for (const QStringList& support : SupportRows(s, units, loads)) t.rows << support;
    // The rows after this block describe the one load in s and would mislead for a sum, so the
    // table closes here with D, which belongs to the plate and not to a load.
    if (several) {
        row(QStringLiteral("D"),
            QString::fromStdString(FormatDigits(D(s), 7)) + QLatin1Char(' ') + Unit(Dimension::Rigidity, units),
            QStringLiteral("flexural rigidity E t³ / 12 (1 − ν²)"));
        return t;
    }
    row(QStringLiteral("ro"), Boxed(s, &InputTexts::txtro, s.ro) + length, QStringLiteral("load radius"));
    const LoadKind& kind = KindOf(s.LoadType);
    row(U(kind.symbol), Boxed(s, &InputTexts::txtLoad, LoadValue(s)) + QLatin1Char(' ') + Unit(kind.dimension, units),
        QStringLiteral("load"));
    if (s.LoadType == ECCENTRIC)
        row(QStringLiteral("p"), Boxed(s, &InputTexts::txtpVal, s.p) + length,
            QStringLiteral("load centre from the axis"));
    // The row appears only where the equivalent radius differs from ro; the comparison is exact,
    // so the smallest difference shows it. By the formula quoted in AssumptionSection, ro = 0.1
    // and t = 1 give √1.016 − 0.675 ≈ 0.333, more than three times ro.
    if ((s.LoadType == CENTRAL || s.LoadType == ECCENTRIC) && s.edge.rpo != s.ro)
        row(QStringLiteral("r'o"), ReportNumber(s.edge.rpo) + length,
            QStringLiteral("equivalent load radius, ro < t/2"));
    // By the formula in the note, E = 30,000,000, t = 0.5 and ν = 0.3 give 3,750,000 / 10.92 ≈
    // 343406.6.
    row(QStringLiteral("D"),
        QString::fromStdString(FormatDigits(D(s), 7)) + QLatin1Char(' ') + Unit(Dimension::Rigidity, units),
        QStringLiteral("flexural rigidity E t³ / 12 (1 − ν²)"));
    return t;
}

ReportFigure SketchFigure(const PlateState& s) {
    ReportFigure f;
    // Height over width, 1815 / 3495 ≈ 0.52, keeps the proportions of the input window's sketch.
    f.aspect = kSketchHeight / kSketchWidth;
    // The plate is captured by value, because the report draws the figure after the caller's plate
    // may have changed or gone.
    f.draw = [s](DrawingSurface& box, const QRectF&) {
        // DrawSketch works in the input window's coordinates, so the view is set to that size
        // first; the border uses the same units.
        box.SetView({0, 0, kSketchWidth, kSketchHeight});
        DrawSketch(box, s);
        box.SetForeColor(QColor(150, 150, 150));
        box.SetLineStyle(LineStyle::Solid);
        box.Rect(0, 0, kSketchWidth - 15, kSketchHeight - 15);
    };
    return f;
}

// Calculate's checks depend on the solved plate alone, so running them again on a copy gives back the
// cautions it showed on the way to the window.
std::vector<MessageLog::Entry> CalculationCautions(const PlateState& s) {
    // CheckInput gets a copy, so the solved plate stays as it is whatever the checks write to
    // theirs.
    PlateState copy = s;
    InputTexts texts;
    // Only the texts of the load and of p are rebuilt, in the patterns of their boxes. The other
    // members keep their defaults, so a check that comes to read another box's text needs it
    // filled in here.
    texts.txtLoad = FormatStored(LoadValue(s), BoxPattern(&InputTexts::txtLoad, s.LoadType));
    texts.txtpVal = FormatStored(s.p, BoxPattern(&InputTexts::txtpVal, s.LoadType));
    MessageLog log;
    CheckInput(copy, texts, log);
    std::vector<MessageLog::Entry> cautions;
    // Errors are dropped, since the section lists the cautions that accompany a result; the rest
    // keep the order in which the checks raised them.
    for (const MessageLog::Entry& e : log.entries)
        if (e.level != MessageLevel::Error) cautions.push_back(e);
    return cautions;
}

}  // namespace

namespace report_text {

// Characters such as ν, φ and √ take several bytes in UTF-8. A Latin-1 conversion would turn each
// byte into a character of its own, so texts that may hold them go through here.
QString U(const char* text) { return QString::fromUtf8(text); }
QString Unit(Dimension d, UnitSystem units) { return U(UnitLabel(d, units)); }
// " in" after a length, " mm" in SI.
QString Length(UnitSystem units) { return QLatin1Char(' ') + Unit(Dimension::Length, units); }

// Table and sketch share one block, which places them side by side, the table taking half the
// width.
ReportSection PlateSection(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    ReportBlock block;
    block.table = InputTable(s, units, loads);
    block.tableShare = 0.5;
    block.figure = SketchFigure(s);
    return {QStringLiteral("Plate"), {block}};
}

// The messages keep the order of the list, which RadialMessages and MeshMessages set. An empty
// list gives a section with a title and no blocks.
ReportSection MessageSection(const std::vector<MessageLog::Entry>& messages) {
    ReportSection section{QStringLiteral("Messages of the calculation"), {}};
    for (const MessageLog::Entry& e : messages) {
        ReportBlock b;
        b.text = LevelWord(e.level) + QStringLiteral(": ") + QString::fromStdString(e.text);
        b.bulleted = true;
        section.blocks << b;
    }
    return section;
}

// The limits named in these texts, such as a quarter of the radial width or half the thickness,
// are plain words. Changing a check elsewhere does not change them, so both have to be edited
// together.
ReportSection AssumptionSection() {
    static const char* const points[] = {
        "Classical small-deflection theory of thin plates: a flat plate of constant thickness, of one homogeneous, "
        "isotropic, linear-elastic material.",
        "The plate is thin: a thickness above a quarter of its radial width is refused, and well below that limit "
        "the theory is accurate. Shear deformation and the stress normal to the plate are not taken into account.",
        "Deflections are small compared with the thickness, so that the plate carries no membrane forces; a largest "
        "deflection above half the thickness is warned of, and the results are then estimates.",
        "Edges are ideal supports. Loads and supports are symmetric about the axis, except the eccentrically applied "
        "pressure, which is solved on a polar mesh of the solid plate.",
        "For a pressure on a circle of radius ro below half the thickness the equivalent load radius "
        "r'o = √(1.6 ro² + t²) − 0.675 t takes the place of ro.",
        "A real fixed edge gives a little: on relatively thick annular plates with a larger hole the actual "
        "deflections may be larger than calculated.",
    };
    ReportSection section{QStringLiteral("Assumptions"), {}};
    // Asks for the title and its points to stay on one page.
    section.keepTogether = true;
    for (const char* p : points) {
        ReportBlock b;
        b.text = U(p);
        b.bulleted = true;
        section.blocks << b;
    }
    ReportBlock more;
    more.text = QStringLiteral("The whole text is the help topic GENERAL ASSUMPTIONS (Help menu).");
    section.blocks << more;
    return section;
}

// Where an extreme lies on the radius: a solid plate's first sample stands for its centre, as in the
// results window.
QString Place(const PlateState& s, double r) {
    // If the first sample of a solid plate lies at r = 0.01, an extreme found there is reported at
    // 0, while one at 0.02 keeps its radius. An annular plate has no centre, so its radii are
    // given unchanged.
    return ReportNumber(s.PlateType == SOLID && r <= SampleRadius(s, 1) ? 0 : r);
}

QString Where(double X, double Y, UnitSystem units) {
    // %3 stands in the pattern twice, and one argument fills both places, so X and Y carry the
    // same unit.
    return QStringLiteral("X = %1%3, Y = %2%3").arg(ReportNumber(X), ReportNumber(Y), Length(units));
}

// Classical against exact in %, in the result windows' digits; a classical figure below 95 % of the exact
// one (the wrong sign included) understates it.
QString Difference(double classical, double exact) {
    const std::optional<double> percent = DifferencePercent(classical, exact);
    // No percentage can be formed for some pairs, and a dash then takes its place without a
    // verdict. Otherwise 0.90 against 1.00 gives −10 and is marked as understating, while 0.97
    // gives −3 and is not, as it lies above the 95 % limit.
    if (!percent) return QStringLiteral("—");
    QString text = PercentText(*percent);
    if (Understates(classical, exact)) text += QStringLiteral(" understates");
    return text;
}

Report OpeningOf(const PlateState& s, const ReportSource& source, std::span<const PlateState> loads) {
    Report report = StartReport(s, source);
    // StartReport has worded the subtitle for the load in s alone. The PDF title contains the
    // subtitle, so both are replaced together, or the document's properties would name other loads
    // than its first page.
    if (!loads.empty()) {
        report.subtitle = PlateLine(s, source.units, loads);
        report.pdfTitle = QStringLiteral("Orbex report: ") + report.subtitle;
    }
    report.sections << PlateSection(s, source.units, loads);
    return report;
}

}  // namespace report_text

Report StartReport(const PlateState& s, const ReportSource& source) {
    Report r;
    r.title = QStringLiteral("Orbex Plate Report");
    r.subtitle = PlateLine(s, source.units);
    r.facts = Facts(source);
    r.footer = Footer(s, source);
    // Reads the subtitle, so it has to follow the line that sets it.
    r.pdfTitle = QStringLiteral("Orbex report: ") + r.subtitle;
    return r;
}

QString Significant(double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); }

QString ReportNumber(double v) { return QString::fromStdString(FormatSignificant(v)); }

// The full one-line description, used as the report's subtitle, in the PDF title and at the head
// of the mesh clipboard. It uses the long load phrases and gives each length its own unit.
QString PlateLine(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    const QString edges =
        s.PlateType == SOLID
            ? QStringLiteral("edge %1").arg(EdgeName(s.OuterEdge))
            : QStringLiteral("inner edge %1, outer edge %2").arg(EdgeName(s.InnerEdge), EdgeName(s.OuterEdge));
    const QString length = Length(units);
    QString dims = QStringLiteral("a = ") + Boxed(s, &InputTexts::txtOD, s.a) + length + QStringLiteral(", ");
    if (s.PlateType == ANNULAR)
        dims += QStringLiteral("b = ") + Boxed(s, &InputTexts::txtID, s.b) + length + QStringLiteral(", ");
    dims += QStringLiteral("t = ") + Boxed(s, &InputTexts::txtThick, s.t) + length;
    const QString supports = SupportsPhrase(s, units, loads);
    // The five texts are inserted by one arg call, so a percent sign within one of them is not
    // taken for a marker. The supports are added outside the pattern, because their separator must
    // vanish when there are none.
    return QStringLiteral("%1 plate%2 (%3): %4; %5")
               .arg(s.PlateType == SOLID ? QStringLiteral("Solid") : QStringLiteral("Annular"), CaseWords(s), edges,
                    dims, LoadsPhrase(s, units, loads, false)) +
           (supports.isEmpty() ? QString() : QStringLiteral("; ") + supports);
}

// The compact counterpart of PlateLine: short load phrases, the compact wording of the supports,
// and shorter names for the edges.
QString PlateHeader(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    const QString edges = s.PlateType == SOLID
                              ? QStringLiteral("edge %1").arg(EdgeName(s.OuterEdge))
                              : QStringLiteral("inner %1, outer %2").arg(EdgeName(s.InnerEdge), EdgeName(s.OuterEdge));
    QString dims = QStringLiteral("a = ") + Boxed(s, &InputTexts::txtOD, s.a) + QStringLiteral(", ");
    if (s.PlateType == ANNULAR)
        dims += QStringLiteral("b = ") + Boxed(s, &InputTexts::txtID, s.b) + QStringLiteral(", ");
    // The length unit is written once, after t, and holds for a and b as well; t therefore has to
    // stay last.
    dims += QStringLiteral("t = ") + Boxed(s, &InputTexts::txtThick, s.t) + Length(units);
    const QString supports = SupportsPhrase(s, units, loads, true);
    return QStringLiteral("%1%2, %3; %4; %5")
               .arg(s.PlateType == SOLID ? QStringLiteral("Solid") : QStringLiteral("Annular"), CaseWords(s), edges,
                    dims, LoadsPhrase(s, units, loads, true)) +
           (supports.isEmpty() ? QString() : QStringLiteral("; ") + supports);
}

QString LoadWords(const PlateState& one, UnitSystem units, bool compact) {
    const LoadKind& kind = KindOf(one.LoadType);
    // LoadPhrase passes the same arguments for either wording, so a kind's long and short phrase
    // need the same markers.
    return LoadPhrase(one, units, compact ? kind.shortPhrase : kind.phrase);
}

std::vector<PlateState> LoadsOf(const RadialResults& results) {
    std::vector<PlateState> loads;
    // A generic lambda, because the combination and the foundation solution are different types
    // that share size() and part(). A solution of one load adds nothing, and an empty result tells
    // the callers to describe the load in s.
    const auto take = [&loads](const auto& solved) {
        if (solved.size() > 1)
            for (std::size_t k = 0; k < solved.size(); ++k) loads.push_back(solved.part(k));
    };
    if (results.combination) take(*results.combination);
    if (results.foundation) take(*results.foundation);
    return loads;
}

std::vector<PlateState> LoadsOf(const MeshResults& results) {
    if (!results.combination) return {};
    const EccentricCombination& c = *results.combination;
    std::vector<PlateState> loads;
    // The axisymmetric loads may have no combination of their own; the list then holds the
    // off-centre load alone. The local pointer keeps the combination alive while its parts are
    // copied.
    if (const std::shared_ptr<const Combination> others = c.axisymmetric.combination)
        for (std::size_t k = 0; k < others->size(); ++k) loads.push_back(others->part(k));
    // Puts the off-centre load back at its place among the others: with two others and index 1 it
    // becomes the second of three. The index is capped at the list's size, since inserting beyond
    // the end is undefined.
    loads.insert(loads.begin() + static_cast<std::ptrdiff_t>(std::min(c.index, loads.size())), c.field->plate());
    return loads;
}

std::vector<MessageLog::Entry> RadialMessages(const PlateState& s, const RadialResults& results,
                                              const IndependentCheck& check, UnitSystem units) {
    // The order is the order in the report: cautions about the input first, then the deflection
    // warning, then the one from the independent check, which needs the length unit for its text.
    std::vector<MessageLog::Entry> out = CalculationCautions(s);
    if (results.deflectionWarningDue) out.push_back({MessageLevel::Warning, kMaxDeflectionWarning});
    if (CheckWarningDue(check))
        out.push_back({MessageLevel::Warning, CheckWarning(check, UnitLabel(Dimension::Length, units))});
    return out;
}

std::vector<MessageLog::Entry> MeshMessages(const PlateState& s, const MeshResults& results) {
    std::vector<MessageLog::Entry> out = CalculationCautions(s);
    // The messages of the search stand between the input's cautions and the deflection warning,
    // and are copied whatever their level, unlike the cautions, which leave errors out.
    out.insert(out.end(), results.searchMessages.entries.begin(), results.searchMessages.entries.end());
    if (results.deflectionWarningDue) out.push_back({MessageLevel::Warning, kMaxDeflectionWarning});
    return out;
}

}  // namespace orbex
