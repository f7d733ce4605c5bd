#include "ui/report/plate_report.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/analysis.h"
#include "engine/combination.h"
#include "engine/eccentric_field.h"
#include "engine/exact_central.h"
#include "engine/load_kinds.h"
#include "engine/number_format.h"
#include "engine/plate_functions.h"
#include "engine/stresses.h"
#include "model/input_model.h"
#include "model/plate_words.h"
#include "orbex_version.h"
#include "ui/input/plate_sketch.h"
#include "ui/shell/exact_readouts.h"
#include "ui/shell/fonts.h"

namespace orbex {

QString UnitOf(const QuantityInfo& q, UnitSystem units) { return QString::fromUtf8(UnitLabel(q.dimension, units)); }

namespace {

constexpr double kSketchWidth = 3495, kSketchHeight = 1815;  // twips of the input window's Picture1

QString U(const char* text) { return QString::fromUtf8(text); }
QString Unit(Dimension d, UnitSystem units) { return U(UnitLabel(d, units)); }
// " in" after a length, " mm" in SI.
QString Length(UnitSystem units) { return QLatin1Char(' ') + Unit(Dimension::Length, units); }

// A stored plate value in the digits the input box shows it with after Calculate.
QString Stored(float v, const char* pattern) { return QString::fromStdString(FormatStored(v, pattern)); }

// A stored plate value in the digits its input box shows it with after Calculate.
QString Boxed(const PlateState& s, std::string InputTexts::*box, float v) {
    return Stored(v, BoxPattern(box, s.LoadType));
}
QString EdgeName(EdgeCode e) { return U(Word(e)); }
QString Capitalised(const QString& word) {
    QString s = word;
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

// The load's symbol, value and unit: "w = 10.0 lb/in".
QString LoadValueText(const PlateState& s, UnitSystem units) {
    const LoadKind& kind = KindOf(s.LoadType);
    return U(kind.symbol) + QStringLiteral(" = ") + Boxed(s, &InputTexts::txtLoad, LoadValue(s)) + QLatin1Char(' ') +
           Unit(kind.dimension, units);
}

// The load in the words of its kind's phrase (the long or the short one).
QString LoadPhrase(const PlateState& s, UnitSystem units, const char* phrase) {
    const QString ro = QStringLiteral("ro = ") + Boxed(s, &InputTexts::txtro, s.ro) + Length(units);
    const QString text = QString::fromUtf8(phrase);
    if (s.LoadType == ECCENTRIC)
        return text.arg(LoadValueText(s, units), ro, Boxed(s, &InputTexts::txtpVal, s.p) + Length(units));
    if (s.LoadType == THERMAL) return text.arg(LoadValueText(s, units));  // at no circle
    return text.arg(LoadValueText(s, units), ro);
}

// The loads in the words of their kinds' phrases, joined as their sum; the first load's alone for one.
QString LoadsPhrase(const PlateState& s, UnitSystem units, std::span<const PlateState> loads, bool compact) {
    const auto phrase = [&](const PlateState& one) {
        const LoadKind& kind = KindOf(one.LoadType);
        return LoadPhrase(one, units, compact ? kind.shortPhrase : kind.phrase);
    };
    if (loads.size() < 2) return phrase(s);
    QStringList parts;
    for (const PlateState& one : loads) parts << phrase(one);
    return parts.join(QStringLiteral(" + "));
}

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
    return {};
}

QStringList Facts(const ReportSource& source) {
    QString file = source.plateFile.isEmpty() ? QStringLiteral("none") : source.plateFile;
    if (!source.plateFile.isEmpty() && source.modified) file += QStringLiteral(" (with unsaved changes)");
    return {QStringLiteral("Date: ") + source.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QStringLiteral("Orbex ") + QString::fromLatin1(kVersion), QStringLiteral("Plate file: ") + file};
}

QString Footer(const PlateState& s, const ReportSource& source) {
    QStringList parts{QStringLiteral("Orbex ") + QString::fromLatin1(kVersion)};
    if (!source.plateFile.isEmpty()) parts << source.plateFile;
    parts << source.made.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
          << (s.PlateType == SOLID ? QStringLiteral("solid plate") : QStringLiteral("annular plate")) +
                 QStringLiteral(", case ") + QChar::fromLatin1(CaseLetter(s));
    return parts.join(QStringLiteral("  ·  "));
}

ReportTable InputTable(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    const bool several = loads.size() > 1;
    ReportTable t;
    t.columns = {0.17, 0.38, 0.45};
    t.rows << QStringList{QStringLiteral("Input"), QStringLiteral("Value"), QString()};
    const auto row = [&t](const QString& a, const QString& b, const QString& c) { t.rows << QStringList{a, b, c}; };
    row(QStringLiteral("plate"), s.PlateType == SOLID ? QStringLiteral("Solid") : QStringLiteral("Annular"),
        QStringLiteral("case ") + QChar::fromLatin1(CaseLetter(s)));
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
    for (std::size_t k = 0; several && k < loads.size(); ++k) {
        const PlateState& one = loads[k];
        row(QStringLiteral("load %1").arg(k + 1), U(KindOf(one.LoadType).caption),
            LoadPhrase(one, units, KindOf(one.LoadType).shortPhrase));
    }
    if (HasThermal(s, loads))
        row(U("α"), Stored(s.alpha, "#0.0e+0#") + QLatin1Char(' ') + Unit(Dimension::PerTemperature, units),
            QStringLiteral("coefficient of thermal expansion"));
    if (several) {
        row(QStringLiteral("D"), QString::number(D(s), 'g', 7) + QLatin1Char(' ') + Unit(Dimension::Rigidity, units),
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
    if ((s.LoadType == CENTRAL || s.LoadType == ECCENTRIC) && s.edge.rpo != s.ro)
        row(QStringLiteral("r'o"), ReportNumber(s.edge.rpo) + length,
            QStringLiteral("equivalent load radius, ro < t/2"));
    row(QStringLiteral("D"), QString::number(D(s), 'g', 7) + QLatin1Char(' ') + Unit(Dimension::Rigidity, units),
        QStringLiteral("flexural rigidity E t³ / 12 (1 − ν²)"));
    return t;
}

ReportFigure SketchFigure(const PlateState& s) {
    ReportFigure f;
    f.aspect = kSketchHeight / kSketchWidth;
    f.draw = [s](DrawingSurface& box, const QRectF&) {
        box.SetView({0, 0, kSketchWidth, kSketchHeight});
        DrawSketch(box, s);
        box.SetForeColor(QColor(150, 150, 150));
        box.SetLineStyle(LineStyle::Solid);
        box.Rect(0, 0, kSketchWidth - 15, kSketchHeight - 15);
    };
    return f;
}

ReportSection PlateSection(const PlateState& s, UnitSystem units, std::span<const PlateState> loads = {}) {
    ReportBlock block;
    block.table = InputTable(s, units, loads);
    block.tableShare = 0.5;
    block.figure = SketchFigure(s);
    return {QStringLiteral("Plate"), {block}};
}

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

// Calculate's checks depend on the solved plate alone, so running them again on a copy gives back the
// cautions it showed on the way to the window.
std::vector<MessageLog::Entry> CalculationCautions(const PlateState& s) {
    PlateState copy = s;
    InputTexts texts;
    texts.txtLoad = FormatStored(LoadValue(s), "0.0###");
    texts.txtpVal = FormatStored(s.p, "#0.0#");
    MessageLog log;
    CheckInput(copy, texts, log);
    std::vector<MessageLog::Entry> cautions;
    for (const MessageLog::Entry& e : log.entries)
        if (e.level != MessageLevel::Error) cautions.push_back(e);
    return cautions;
}

// Where an extreme lies on the radius: a solid plate's first sample stands for its centre, as in the
// results window.
QString Place(const PlateState& s, double r) {
    return ReportNumber(s.PlateType == SOLID && r <= SampleRadius(s, 1) ? 0 : r);
}

QString Where(double X, double Y, UnitSystem units) {
    return QStringLiteral("X = %1%3, Y = %2%3").arg(ReportNumber(X), ReportNumber(Y), Length(units));
}

// Classical against exact in %, in the result windows' digits; a classical figure below 95 % of the exact
// one (the wrong sign included) understates it.
QString Difference(double classical, double exact) {
    const std::optional<double> percent = DifferencePercent(classical, exact);
    if (!percent) return QStringLiteral("—");
    QString text = PercentText(*percent);
    if (Understates(classical, exact)) text += QStringLiteral(" understates");
    return text;
}

// The central pressure: the largest deflection and moment of the classical lines and of the exact
// solution, where each lies and how far apart they are, as the results window's exact line has them.
ReportSection ExactCentralSection(const PlateState& s, const RadialResults& results, UnitSystem units) {
    const TrueExtremes &exact = results.exact->trueExtremes, &classical = results.trueExtremes;
    const QString atR = QStringLiteral("at r (%1)").arg(Unit(Dimension::Length, units));
    ReportTable t;
    t.columns = {0.3, 0.14, 0.1, 0.14, 0.1, 0.22};
    t.rows << QStringList{QString(), QStringLiteral("classical"), atR, QStringLiteral("exact"),
                          atR,       QStringLiteral("difference")};
    const auto compared = [&](const QString& name, Peak c, Peak e) {
        t.rows << QStringList{name,          ReportNumber(c.value),       Place(s, c.r), ReportNumber(e.value),
                              Place(s, e.r), Difference(c.value, e.value)};
    };
    compared(QStringLiteral("largest deflection y (%1)").arg(Unit(Dimension::Length, units)),
             LargestMagnitude(classical.y), LargestMagnitude(exact.y));
    compared(QStringLiteral("largest moment, Mr or Mt (%1)").arg(Unit(Dimension::Moment, units)),
             LargestMoment(classical), LargestMoment(exact));
    ReportBlock b;
    b.table = t;
    ReportBlock note;
    note.text = QStringLiteral(
        "The classical lines are small-circle formulas: they hold the centre values inside the loaded circle");
    if (s.edge.rpo != s.ro)
        note.text += QStringLiteral(" and spread the load over r'o = %1%2 in place of ro")
                         .arg(ReportNumber(s.edge.rpo), Length(units));
    note.text += QStringLiteral(
        ". The exact thin-plate solution is the uniform pressure over the whole plate less the same pressure from "
        "ro to the edge, with the real ro. The difference is classical against exact, (classical / exact − 1) · "
        "100; \"understates\" marks a classical figure below 95 % of the exact one.");
    return ReportSection{QStringLiteral("Classical and exact thin-plate figures"), {b, note}};
}

// What each load adds to the sum's governing values: its own value at the place and its share of the sum.
ReportSection ContributionsSection(const PlateState& s, const RadialResults& results, UnitSystem units) {
    const std::vector<PlateState> loads = LoadsOf(results);
    const bool exact = results.exact.has_value();
    const DesignAnalysis design = AnalyseDesign(s, &results, nullptr, nullptr);
    // On a foundation the plate's solution is its own, the loads acting together on it.
    const Contributions c =
        results.foundation ? ContributionsOf(*results.foundation, ClassicalSolution(results), *design.sizedFrom())
                           : ContributionsOf(*results.combination, exact ? *results.exact : ClassicalSolution(results),
                                             exact, *design.sizedFrom());
    ReportTable t;
    t.rows << QStringList{QStringLiteral("governing value"), QStringLiteral("of the sum"),
                          QStringLiteral("at r (%1)").arg(Unit(Dimension::Length, units))};
    const double loadColumns = static_cast<double>(loads.size());
    t.columns = {0.27, 0.12, 0.09};
    for (std::size_t k = 0; k < loads.size(); ++k) {
        t.rows.first() << QStringLiteral("load %1").arg(k + 1);
        t.columns << 0.52 / loadColumns;
    }
    // A load's value in the digits of the largest of the row, then its share of the sum in per cent.
    const auto row = [&](const QString& name, double value, double r, const std::vector<LoadShare>& shares) {
        double scale = std::fabs(value);
        for (const LoadShare& l : shares) scale = std::max(scale, std::fabs(l.value));
        QStringList cells{name, Significant(value, scale), Place(s, r)};
        for (const LoadShare& l : shares)
            cells << Significant(l.value, scale) +
                         (l.share ? QStringLiteral(" (%1 %)").arg(*l.share * 100, 0, 'f', 1) : QStringLiteral(" (—)"));
        t.rows << cells;
    };
    const auto sum = [](const std::vector<LoadShare>& shares) {
        double v = 0;
        for (const LoadShare& l : shares) v += l.value;
        return v;
    };
    // In the order of kQuantities.
    constexpr Contribution Contributions::*kOfQuantity[kQuantityCount] = {
        &Contributions::y, &Contributions::theta, &Contributions::Mr, &Contributions::Mt, &Contributions::Q};
    for (int k = 0; k < kQuantityCount; ++k) {
        const QuantityInfo& q = kQuantities[k];
        const Contribution& one = c.*kOfQuantity[k];
        row(QStringLiteral("%1 %2 (%3)").arg(U(q.name), U(q.symbol), UnitOf(q, units)), one.value, one.r, one.loads);
    }
    const QString stress = Unit(Dimension::Pressure, units);
    row(U("Radial stress σr, lower face (%1)").arg(stress), c.sr.value, c.sr.r, c.sr.loads);
    row(U("Tangential stress σt, lower face (%1)").arg(stress), c.st.value, c.st.r, c.st.loads);
    for (const auto& [name, e] :
         {std::pair{U("von Mises σvm"), &c.svm}, std::pair{QStringLiteral("Tresca"), &c.tresca}}) {
        const QString head = U("%1 = %2 %3: its ").arg(name, ReportNumber(e->value), stress);
        row(head + U("σr (%1)").arg(stress), sum(e->sr), e->r, e->sr);
        row(head + U("σt (%1)").arg(stress), sum(e->st), e->r, e->st);
    }
    ReportBlock b;
    b.table = t;
    ReportBlock note;
    note.text = QStringLiteral(
        "Each governing value is found on the sum of the loads (the extreme of largest magnitude, the bending "
        "stresses' peaks on the lower face, the equivalent stresses' peaks); beside it each load's own value at the "
        "same place and its share of the sum, value / sum, beyond ±100 % where loads oppose.");
    if (exact) note.text += QStringLiteral(" With the central pressure among them, of the exact sum.");
    return ReportSection{QStringLiteral("Contributions of the loads"), {b, note}};
}

}  // namespace

Report StartReport(const PlateState& s, const ReportSource& source) {
    Report r;
    r.title = QStringLiteral("Orbex Plate Report");
    r.subtitle = PlateLine(s, source.units);
    r.facts = Facts(source);
    r.footer = Footer(s, source);
    r.pdfTitle = QStringLiteral("Orbex report: ") + r.subtitle;
    return r;
}

QString Significant(double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); }

QString ReportNumber(double v) { return QString::fromStdString(FormatSignificant(v)); }

std::array<TrueRange, kQuantityCount> ExtremesWithRadii(const RadialResults& results) {
    std::array<TrueRange, kQuantityCount> extremes;
    for (int k = 0; k < kQuantityCount; ++k) extremes[k] = results.trueExtremes.*kQuantities[k].extreme;
    return extremes;
}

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
    return QStringLiteral("%1 plate, case %2 (%3): %4; %5")
        .arg(s.PlateType == SOLID ? QStringLiteral("Solid") : QStringLiteral("Annular"),
             QChar::fromLatin1(CaseLetter(s)), edges, dims, LoadsPhrase(s, units, loads, false));
}

QString PlateHeader(const PlateState& s, UnitSystem units, std::span<const PlateState> loads) {
    const QString edges = s.PlateType == SOLID
                              ? QStringLiteral("edge %1").arg(EdgeName(s.OuterEdge))
                              : QStringLiteral("inner %1, outer %2").arg(EdgeName(s.InnerEdge), EdgeName(s.OuterEdge));
    QString dims = QStringLiteral("a = ") + Boxed(s, &InputTexts::txtOD, s.a) + QStringLiteral(", ");
    if (s.PlateType == ANNULAR)
        dims += QStringLiteral("b = ") + Boxed(s, &InputTexts::txtID, s.b) + QStringLiteral(", ");
    dims += QStringLiteral("t = ") + Boxed(s, &InputTexts::txtThick, s.t) + Length(units);
    return QStringLiteral("%1, case %2, %3; %4; %5")
        .arg(s.PlateType == SOLID ? QStringLiteral("Solid") : QStringLiteral("Annular"),
             QChar::fromLatin1(CaseLetter(s)), edges, dims, LoadsPhrase(s, units, loads, true));
}

QString LoadWords(const PlateState& one, UnitSystem units, bool compact) {
    const LoadKind& kind = KindOf(one.LoadType);
    return LoadPhrase(one, units, compact ? kind.shortPhrase : kind.phrase);
}

std::vector<PlateState> LoadsOf(const RadialResults& results) {
    std::vector<PlateState> loads;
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
    if (const std::shared_ptr<const Combination> others = c.axisymmetric.combination)
        for (std::size_t k = 0; k < others->size(); ++k) loads.push_back(others->part(k));
    loads.insert(loads.begin() + static_cast<std::ptrdiff_t>(std::min(c.index, loads.size())), c.field->plate());
    return loads;
}

PlotPlan QuantityPlot(const PlateState& s, const RadialResults& results, int k, UnitSystem units,
                      std::optional<double> cursorR) {
    return QuantityPlot(s, ClassicalSolution(results), k, units, cursorR);
}

PlotPlan QuantityPlot(const PlateState& s, const RadialSolution& results, int k, UnitSystem units,
                      std::optional<double> cursorR) {
    const QuantityInfo& q = kQuantities[k];
    PlotPlan plan;
    plan.xTitle = QStringLiteral("r (%1)").arg(Unit(Dimension::Length, units));
    plan.yTitle = QStringLiteral("%1 %2 (%3)").arg(U(q.name), U(q.symbol), UnitOf(q, units));
    plan.xMin = s.b;
    plan.xMax = s.a;
    for (const ResultPoint& p : results.samples) plan.curve.emplace_back(p.r, p.*q.value);
    if (s.ro > s.b && s.ro < s.a) plan.marks.push_back({s.ro, QStringLiteral("ro")});
    if ((results.extremes.*q.range).GraphScale != 0) {
        const TrueRange& e = results.trueExtremes.*q.extreme;
        const double scale = ScaleOf(e);
        const auto label = [scale](const char* what, double v) {
            return QString::fromLatin1(what) + Significant(v, scale);
        };
        plan.points.push_back({e.rMax, e.Max, label("max ", e.Max), false});
        if (e.Min != e.Max) plan.points.push_back({e.rMin, e.Min, label("min ", e.Min), true});
    }
    plan.cursorX = cursorR;
    return plan;
}

std::vector<MessageLog::Entry> RadialMessages(const PlateState& s, const RadialResults& results,
                                              const IndependentCheck& check, UnitSystem units) {
    std::vector<MessageLog::Entry> out = CalculationCautions(s);
    if (results.deflectionWarningDue) out.push_back({MessageLevel::Warning, kMaxDeflectionWarning});
    if (CheckWarningDue(check))
        out.push_back({MessageLevel::Warning, CheckWarning(check, UnitLabel(Dimension::Length, units))});
    return out;
}

std::vector<MessageLog::Entry> MeshMessages(const PlateState& s, const MeshResults& results) {
    std::vector<MessageLog::Entry> out = CalculationCautions(s);
    out.insert(out.end(), results.searchMessages.entries.begin(), results.searchMessages.entries.end());
    if (results.deflectionWarningDue) out.push_back({MessageLevel::Warning, kMaxDeflectionWarning});
    return out;
}

QString RadialClipboard(const PlateState& s, const RadialResults& results, const ResultPoint& cursor,
                        UnitSystem units) {
    const ResultTable table = SampleTable(s, results, units);
    TextRows rows{{PlateLine(s, units, LoadsOf(results))}, QStringList{QString()} + table.header};
    QStringList at{QStringLiteral("cursor")}, largest{QStringLiteral("largest"), QString()},
        smallest{QStringLiteral("smallest"), QString()};
    at << NumberText(cursor.r);
    // The classical read-outs, then the exact ones under their columns.
    const auto readouts = [&](const ResultPoint& p, const TrueExtremes& e) {
        for (const QuantityInfo& q : kQuantities) {
            at << NumberText(p.*q.value);
            largest << NumberText((e.*q.extreme).Max);
            smallest << NumberText((e.*q.extreme).Min);
        }
    };
    readouts(cursor, results.trueExtremes);
    const RadialReader reader(s, results);
    const std::optional<ResultPoint> exactCursor =
        results.exact ? std::optional(reader.At(AsStored(cursor.r), true)) : std::nullopt;
    if (results.exact) readouts(*exactCursor, results.exact->trueExtremes);
    // The stresses under their columns: the bending and shear stresses are the moments and the shear
    // scaled, so their extremes are those of Mr, Mt and Q; von Mises has its searched peak and no smallest.
    const double bending = 6 / (static_cast<double>(s.t) * s.t), shear = 1.5 / s.t;
    const auto stresses = [&](const ResultPoint& p, const TrueExtremes& e, const RadialStresses& peaks) {
        const StressPoint point = StressesAt(p, s.t);
        at << NumberText(point.sr) << NumberText(point.st) << NumberText(point.svm) << NumberText(point.tau);
        largest << NumberText(bending * e.Mr.Max) << NumberText(bending * e.Mt.Max) << NumberText(peaks.svm.value)
                << NumberText(shear * e.Q.Max);
        smallest << NumberText(bending * e.Mr.Min) << NumberText(bending * e.Mt.Min) << QString()
                 << NumberText(shear * e.Q.Min);
    };
    stresses(cursor, results.trueExtremes, ClassicalStressesOf(s, results));
    if (results.exact) stresses(*exactCursor, results.exact->trueExtremes, ExactStressesOf(s, results));
    rows << at << largest << smallest << QStringList{} << Rows(table);
    return TabText(rows);
}

QString MeshClipboard(const PlateState& s, const MeshResults& results, int SelPoint, UnitSystem units) {
    const EccentricMesh& mesh = results.mesh;
    TextRows rows{{PlateLine(s, units, LoadsOf(results))}};
    const auto row = [&rows](const char* name, double v, const QString& unit) {
        rows << QStringList{QString::fromUtf8(name), NumberText(v), unit};
    };
    const QString length = Unit(Dimension::Length, units), moment = Unit(Dimension::Moment, units);
    row("ymax", mesh.DeflMax, length);
    row("yp", mesh.Mesh[0].Defl, length);
    if (mesh.fixedEdge) {
        row("Mp", mesh.Mp, moment);
        row("Mn", mesh.Mn, moment);
    }
    if (SelPoint >= 0 && SelPoint < kMeshPoints) {
        const MeshPoint& m = mesh.Mesh[SelPoint];
        rows << QStringList{QStringLiteral("picked point k"), QString::number(SelPoint)};
        row("R", m.R, length);
        row("phi", m.Phi, QStringLiteral("deg"));
        row("y", m.Defl, length);
        if (!mesh.fixedEdge) {
            row("Mr", m.Mr, moment);
            row("Mt", m.Mt, moment);
        }
    }
    rows << QStringList{} << Rows(MeshTable(s, results, units));
    return TabText(rows);
}

PlotPlan LargeQuantityPlot(const PlateState& s, const RadialSolution& large, const RadialSolution& linear, int k,
                           UnitSystem units, std::optional<double> cursorR) {
    PlotPlan plan = QuantityPlot(s, large, k, units, cursorR);
    plan.yTitle += QString::fromLatin1(kLargeTitle);
    PlotCurve beside{{}, kPlotFaintColor, LineStyle::Solid, QStringLiteral("linear theory")};
    for (const ResultPoint& p : linear.samples) beside.points.emplace_back(p.r, p.*kQuantities[k].value);
    plan.others.push_back(beside);
    plan.curveName = QStringLiteral("large deflection");
    return plan;
}

void DrawRadialGraphs(DrawingSurface& box, const PlateState& s, const RadialSolution& results, UnitSystem units,
                      std::optional<double> cursorR, double width, double height, bool exact,
                      const RadialSolution* linear) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    const double inset = 8 * kTwipsPerPixel;
    for (int k = 0; k < 5; ++k) {
        box.SetForeColor(Qt::black);
        const QRectF area(inset, k * height * kTwipsPerPixel + inset, width * kTwipsPerPixel - 2 * inset,
                          height * kTwipsPerPixel - 2 * inset);
        PlotPlan plan = linear ? LargeQuantityPlot(s, results, *linear, k, units, cursorR)
                               : QuantityPlot(s, results, k, units, cursorR);
        if (exact) plan.yTitle += QString::fromLatin1(kExactTitle);
        DrawPlot(box, area, plan);
    }
}

Report RadialReport(const PlateState& s, const RadialResults& results, const ReportSource& source,
                    const std::vector<ResultPoint>& readouts) {
    const UnitSystem units = source.units;
    Report report = StartReport(s, source);
    const std::vector<PlateState> loads = LoadsOf(results);
    if (!loads.empty()) {
        report.subtitle = PlateLine(s, units, loads);
        report.pdfTitle = QStringLiteral("Orbex report: ") + report.subtitle;
    }
    report.sections << PlateSection(s, units, loads);

    {
        const bool solid = s.PlateType == SOLID;
        const ResultPoint& outer = results.samples.back();  // the last sample lies on r = a
        const TrueExtremes& e = results.trueExtremes;
        const auto y = [&e](double v) { return Significant(v, ScaleOf(e.y)); };
        const auto theta = [&e](double v) { return Significant(v, ScaleOf(e.theta)); };
        const auto Mr = [&e](double v) { return Significant(v, std::max(ScaleOf(e.Mr), ScaleOf(e.Mt))); };
        const auto Q = [&e](double v) { return Significant(v, ScaleOf(e.Q)); };
        ReportTable t;
        t.columns = {0.34, 0.25, 0.25, 0.16};
        t.rows << QStringList{QString(), solid ? QStringLiteral("centre, r = 0") : QStringLiteral("inner edge, r = b"),
                              QStringLiteral("outer edge, r = a"), QStringLiteral("unit")};
        // The central pressure's lines solve no centre values: they hold them inside the circle, where the
        // first sample reads them; so does the sum of several loads, whose first sample lies on the inner edge.
        const ResultPoint& inner = results.samples.front();
        const bool central = s.LoadType == CENTRAL, summed = !loads.empty();
        const double yb = central || summed ? inner.y : s.edge.yb;
        const double Mrb = central || summed ? inner.Mr : s.edge.Mrb;
        const double thetab = summed ? inner.theta : s.edge.thetab, Qb = summed ? inner.Q : s.edge.Qb;
        t.rows << QStringList{QStringLiteral("deflection y"), y(yb), y(outer.y), Unit(Dimension::Length, units)};
        t.rows << QStringList{U("slope θ"), theta(thetab), theta(outer.theta), Unit(Dimension::Angle, units)};
        t.rows << QStringList{QStringLiteral("radial moment Mr"), Mr(Mrb), Mr(outer.Mr),
                              Unit(Dimension::Moment, units)};
        t.rows << QStringList{QStringLiteral("shear force Q"), Q(Qb), Q(outer.Q), Unit(Dimension::LineLoad, units)};
        const double force = 2 * std::numbers::pi * s.a * ScaleOf(e.Q);  // of the largest shear at the rim
        t.rows << QStringList{U("edge force 2π r Q"), Significant(2 * std::numbers::pi * s.b * Qb, force),
                              Significant(2 * std::numbers::pi * outer.r * outer.Q, force),
                              Unit(Dimension::Force, units)};
        ReportBlock b;
        b.table = t;
        report.sections << ReportSection{QStringLiteral("Edge values"), {b}};
    }

    {
        const std::array<TrueRange, kQuantityCount> extremes = ExtremesWithRadii(results);
        ReportTable t;
        t.columns = {0.3, 0.16, 0.12, 0.16, 0.12, 0.14};
        const QString atR = QStringLiteral("at r (%1)").arg(Unit(Dimension::Length, units));
        t.rows << QStringList{
            QStringLiteral("quantity"), QStringLiteral("largest"), atR, QStringLiteral("smallest"), atR,
            QStringLiteral("unit")};
        for (int k = 0; k < kQuantityCount; ++k) {
            const QuantityInfo& q = kQuantities[k];
            const TrueRange& e = extremes[k];
            const double scale = ScaleOf(e);
            t.rows << QStringList{U(q.name) + QLatin1Char(' ') + U(q.symbol),
                                  Significant(e.Max, scale),
                                  Place(s, e.rMax),
                                  Significant(e.Min, scale),
                                  Place(s, e.rMin),
                                  UnitOf(q, units)};
        }
        ReportBlock b;
        b.table = t;
        ReportBlock note;
        note.text = QStringLiteral(
            "The largest and smallest values over the plate, between the samples and on both sides of the load "
            "circle, and the radius of each (ro for a value just outside the circle).");
        ReportSection section{QStringLiteral("Extremes"), {b, note}};
        if (source.check) {
            ReportBlock check;
            check.text = QStringLiteral("Independent check against a numerical solution of the plate equation: ") +
                         QString::fromStdString(CheckLine(*source.check)) + QLatin1Char('.');
            section.blocks << check;
        }
        report.sections << section;
    }

    if (results.exact) report.sections << ExactCentralSection(s, results, units);
    if (!loads.empty()) report.sections << ContributionsSection(s, results, units);

    if (!readouts.empty()) {
        const auto table = [&units, &results](const std::vector<ResultPoint>& points) {
            ReportTable t;
            t.rows << QStringList{QStringLiteral("r (%1)").arg(Unit(Dimension::Length, units))};
            for (const QuantityInfo& q : kQuantities)
                t.rows.first() << U(q.symbol) + QStringLiteral(" (") + UnitOf(q, units) + QLatin1Char(')');
            for (const ResultPoint& p : points) {
                QStringList row{ReportNumber(p.r)};
                for (const QuantityInfo& q : kQuantities)
                    row << Significant(p.*q.value, ScaleOf(results.trueExtremes.*q.extreme));
                t.rows << row;
            }
            ReportBlock b;
            b.table = t;
            return b;
        };
        ReportSection section{QStringLiteral("Read-out"), {table(readouts)}};
        if (results.exact) {
            const RadialReader exact(s, results);
            std::vector<ResultPoint> points;
            for (const ResultPoint& p : readouts) points.push_back(exact.At(AsStored(p.r), true));
            ReportBlock caption;
            caption.text = QStringLiteral("The exact thin-plate solution at the same radii:");
            section.blocks << caption << table(points);
        }
        report.sections << section;
    }

    report.sections << source.sections;
    report.sections << MessageSection(source.messages);

    // The graphs share the same part of the page however many there are.
    ReportSection graphs{QStringLiteral("Graphs"), {}, true};
    const double share = 0.89 / static_cast<double>(5 + source.graphs.size());
    for (int k = 0; k < 5; ++k) {
        ReportBlock b;
        ReportFigure f;
        f.pageShare = share;
        f.draw = [plan = QuantityPlot(s, results, k, units)](DrawingSurface& box, const QRectF& area) {
            box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
            box.SetForeColor(Qt::black);
            DrawPlot(box, area, plan);
        };
        b.figure = f;
        graphs.blocks << b;
    }
    for (ReportFigure f : source.graphs) {
        f.pageShare = share;
        ReportBlock b;
        b.figure = f;
        graphs.blocks << b;
    }
    report.sections << AssumptionSection();
    report.sections << graphs;
    return report;
}

Report MeshReport(const PlateState& s, const MeshResults& results, const MeshView& view, const ReportSource& source) {
    const EccentricMesh& mesh = results.mesh;
    const ExactMeshResults& exact = results.exact;
    const UnitSystem units = source.units;
    const QString length = Length(units), moment = QLatin1Char(' ') + Unit(Dimension::Moment, units);
    Report report = StartReport(s, source);
    const std::vector<PlateState> loads = LoadsOf(results);
    if (!loads.empty()) {
        report.subtitle = PlateLine(s, units, loads);
        report.pdfTitle = QStringLiteral("Orbex report: ") + report.subtitle;
    }
    report.sections << PlateSection(s, units, loads);

    {
        ReportTable t;
        t.header = false;
        t.columns = {0.3, 0.7};
        const auto row = [&t](const QString& a, const QString& b) { t.rows << QStringList{a, b}; };
        row(QStringLiteral("ymax"), ReportNumber(mesh.DeflMax) + length);
        row(QStringLiteral("yp"), ReportNumber(mesh.Mesh[0].Defl) + length);
        if (mesh.fixedEdge) {
            row(QStringLiteral("Mp"), ReportNumber(mesh.Mp) + moment);
            row(QStringLiteral("Mn"), ReportNumber(mesh.Mn) + moment);
        }
        if (view.SelPoint >= 0 && view.SelPoint < kMeshPoints) {
            const MeshPoint& m = mesh.Mesh[view.SelPoint];
            row(QStringLiteral("picked point R"), QString());
            row(QStringLiteral("R"), ReportNumber(m.R) + length);
            row(U("φ"), ReportNumber(m.Phi) + QStringLiteral(" deg"));
            row(QStringLiteral("y"), ReportNumber(m.Defl) + length);
            if (!mesh.fixedEdge) {
                row(QStringLiteral("Mr"), ReportNumber(m.Mr) + moment);
                row(QStringLiteral("Mt"), ReportNumber(m.Mt) + moment);
            }
        }
        ReportBlock b;
        b.table = t;
        b.tableShare = 0.42;
        ReportFigure f;
        f.aspect = view.view.width > 0 ? view.view.height / view.view.width : 1;
        f.draw = [view](DrawingSurface& box, const QRectF&) {
            const ViewRect frame = box.view();
            box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
            box.SetView(view.view);
            if (view.draw) view.draw(box);
            box.SetView(frame);
            box.SetForeColor(QColor(150, 150, 150));
            box.SetLineStyle(LineStyle::Solid);
            box.Rect(0, 0, frame.width - 15, frame.height - 15);
        };
        b.figure = f;
        ReportBlock caption;
        caption.text = QStringLiteral(
                           "The 3-D view as shown, the %1 surface: rotation X %2°, Y %3°, Z %4°, vertical "
                           "scale %5. p marks the load point%6%7.")
                           .arg(view.exactSurface ? QStringLiteral("exact") : QStringLiteral("classical"))
                           .arg(view.RotX)
                           .arg(view.RotY)
                           .arg(view.RotZ)
                           .arg(ReportNumber(view.ViewScale),
                                mesh.fixedEdge ? QStringLiteral(", n the edge point nearest the load") : QString(),
                                view.SelPoint >= 0 ? QStringLiteral(", R the picked point") : QString());
        report.sections << ReportSection{QStringLiteral("Deflected plate"), {b, caption}};
    }

    {
        ReportSection section{QStringLiteral("Classical and exact thin-plate figures"), {}};
        ReportBlock b;
        if (exact.available) {
            ReportTable t;
            t.columns = {0.33, 0.13, 0.13, 0.17, 0.24};
            t.rows << QStringList{QString(), QStringLiteral("classical"), QStringLiteral("exact"),
                                  QStringLiteral("difference"), QStringLiteral("where (exact)")};
            // The display window's figures, each beside the exact value of the same quantity.
            const auto compared = [&t, units](const QString& name, double classical, double exactValue, double X,
                                              double Y) {
                t.rows << QStringList{name, ReportNumber(classical), ReportNumber(exactValue),
                                      Difference(classical, exactValue), Where(X, Y, units)};
            };
            // "ymax (in)", "Mp (in-lb/in)"
            const QString inLength = QStringLiteral(" (%1)").arg(Unit(Dimension::Length, units)),
                          inMoment = QStringLiteral(" (%1)").arg(Unit(Dimension::Moment, units));
            compared(QStringLiteral("largest deflection ymax") + inLength, mesh.DeflMax, exact.largestDeflection.Defl,
                     exact.largestDeflection.X, exact.largestDeflection.Y);
            compared(QStringLiteral("deflection under the load yp") + inLength, mesh.Mesh[0].Defl, exact.loadPoint.Defl,
                     exact.loadPoint.X, exact.loadPoint.Y);
            if (mesh.fixedEdge) {
                // Beside other loads the classical moments are the off-centre load's own, compared with its own
                // exact ones.
                const ExactMeshResults& own = results.combination ? results.combination->own : exact;
                const QString alone = results.combination ? QStringLiteral(", off-centre load alone") : QString();
                compared(QStringLiteral("moment at the load Mp") + alone + inMoment, mesh.Mp, own.loadPoint.Mr,
                         own.loadPoint.X, own.loadPoint.Y);
                compared(QStringLiteral("edge moment nearest the load Mn") + alone + inMoment, mesh.Mn,
                         own.edgePoint.Mr, own.edgePoint.X, own.edgePoint.Y);
            }
            t.rows << QStringList{QStringLiteral("largest moment M1") + inMoment, QStringLiteral("—"),
                                  ReportNumber(exact.largestMoment.M), QString(),
                                  Where(exact.largestMoment.X, exact.largestMoment.Y, units)};
            t.rows << QStringList{QStringLiteral("most negative moment M2") + inMoment, QStringLiteral("—"),
                                  ReportNumber(exact.smallestMoment.M), QString(),
                                  Where(exact.smallestMoment.X, exact.smallestMoment.Y, units)};
            b.table = t;
            ReportBlock note;
            note.text = QStringLiteral(
                "The difference is classical against exact, (classical / exact − 1) · 100; \"understates\" marks a "
                "classical figure below 95 % of the exact one. X runs from the centre towards the load.");
            section.blocks << b << note;
        } else {
            b.text = QStringLiteral("exact: not available — ") + QString::fromStdString(exact.reason);
            section.blocks << b;
        }
        report.sections << section;
    }

    report.sections << source.sections;
    ReportSection graphs{QStringLiteral("Graphs"), {}};
    for (const ReportFigure& f : source.graphs) {
        ReportBlock b;
        b.figure = f;
        graphs.blocks << b;
    }
    report.sections << graphs;
    report.sections << MessageSection(source.messages);
    report.sections << AssumptionSection();
    return report;
}

}  // namespace orbex
