/*
 * Turns a solved plate into report sections on its stresses, support reactions and design check,
 * and a stress graph. AddStressReport is the way in: it decides whether the large-deflection
 * solution applies and whether the design inputs can be checked, runs the analysis once, and hands
 * that one result to the helpers that write the stresses, the supports and the check. The stress
 * helper also returns the curves for the graph, or none when no stresses are available. The
 * functions outside the unnamed namespace supply rows and wording that do not depend on the
 * report's blocks.
 */
#include "ui/design/design_report.h"
#include "ui/design/shear_line.h"
#include "ui/report/supports_report.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/analysis.h"
#include "engine/classical/combination.h"
#include "engine/number_format.h"
#include "engine/exact/eccentric_mesh.h"
#include "model/units.h"
#include "ui/design/stress_graph.h"
#include "ui/report/large_report.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

// The rows point at the peaks inside s and copy nothing, so s must outlive them; a temporary
// passed here would leave the rows dangling once the full expression ends.
std::vector<StressRow> StressRows(const RadialStresses& s) {
    return {{"σr", "radial bending", &s.sr},
            {"σt", "tangential bending", &s.st},
            {"σvm", "von Mises", &s.svm},
            {"σT", "Tresca", &s.tresca},
            {"τ", "transverse shear", &s.tau}};
}

std::vector<StressRow> StressRows(const EccentricStresses& s) {
    // Twisting alone carries the flag: FaceText then describes it as acting on both faces in
    // opposite senses and does not read the peak's face.
    return {{"σr", "radial bending", &s.sr},    {"σt", "tangential bending", &s.st}, {"τrt", "twisting", &s.trt, true},
            {"σ1", "largest principal", &s.s1}, {"σ2", "smallest principal", &s.s2}, {"σvm", "von Mises", &s.svm},
            {"σT", "Tresca", &s.tresca}};
}

QString FaceText(const StressRow& row) {
    if (row.twisting) return QStringLiteral("either face, opposite senses");
    switch (row.peak->face) {
        case Face::Lower: return QStringLiteral("lower face in tension");
        case Face::Upper: return QStringLiteral("upper face in tension");
        case Face::Both: return QStringLiteral("either face");
        case Face::Middle: return QStringLiteral("mid-thickness");
    }
    return {};
}

// Gathers what a check on the large-deflection solution needs, or nothing when there are no radial
// results, the plate does not ask for large deflection, no converged solution is found, or no
// input can be built from the loads. The solution is kept as a bare pointer obtained from radial,
// so the radial results must stay alive while the returned value is used.
std::optional<LargeDesign> LargeDesignOf(const PlateState& s, const RadialResults* radial) {
    if (!radial || !s.largeDeflection) return std::nullopt;
    const LargeDeflectionResult* large = ConvergedLarge(*radial);
    if (!large) return std::nullopt;
    std::vector<Load> loads;
    // For a combination the load of each part is collected, since the nonlinear solution cannot be
    // added up from separate cases; otherwise the plate's own load is the single entry.
    if (radial->combination)
        for (std::size_t k = 0; k < radial->combination->size(); ++k)
            loads.push_back(LoadOf(radial->combination->part(k)));
    else
        loads.push_back(LoadOf(s));
    std::optional<LargeDeflectionInput> input = LargeDeflectionOf(PlateOf(s), loads, {}, nullptr);
    if (!input) return std::nullopt;
    return LargeDesign{large, std::move(*input)};
}

DesignAnalysis LargeDesignAnalysis(const PlateState& s, const RadialResults& radial, const LargeDesign& large,
                                   const DesignUnits* sizeIn) {
    // The linear analysis comes first and gets no units to size in; sizeIn goes to
    // FollowLargeDeflection instead, together with the input, so that a thickness search works on
    // the nonlinear problem. A null sizeIn passes no units to either step.
    return FollowLargeDeflection(AnalyseDesign(s, &radial, nullptr, nullptr), s, *large.large, &large.input, sizeIn);
}

std::vector<LargeStressRow> LargeStressRows(const LargeDeflectionResult& large, double t) {
    const LargeExtremes& e = large.extremes;
    // Reduces a range over the plate to its entry of largest magnitude and tags it with the face
    // the caller names. The value must keep its sign, because LargeFaceText reads tension or
    // compression from it.
    const auto peak = [](const TrueRange& range, Face face) {
        const Peak p = LargestMagnitude(range);
        StressPeak out;
        out.value = p.value;
        out.r = p.r;
        out.face = face;
        return out;
    };
    StressPeak tau = peak(e.Q, Face::Middle);
    // Q is a shear force per length. Across a solid thickness the shear stress is parabolic, with
    // its maximum at mid-thickness 1.5 times the mean Q / t: Q = 100 with t = 0.5 gives 300. As t
    // is the same over the whole plate, scaling after the search leaves the radius of the peak
    // unchanged.
    tau.value *= 1.5 / t;
    return {{QStringLiteral("σr"), QStringLiteral("radial, upper"), peak(e.srTop, Face::Upper)},
            {QStringLiteral("σr"), QStringLiteral("radial, lower"), peak(e.srBottom, Face::Lower)},
            {QStringLiteral("σt"), QStringLiteral("tangential, upper"), peak(e.stTop, Face::Upper)},
            {QStringLiteral("σt"), QStringLiteral("tangential, lower"), peak(e.stBottom, Face::Lower)},
            {QStringLiteral("σvm"), QStringLiteral("von Mises, upper"), peak(e.svmTop, Face::Upper), true},
            {QStringLiteral("σvm"), QStringLiteral("von Mises, lower"), peak(e.svmBottom, Face::Lower), true},
            {QStringLiteral("τ"), QStringLiteral("transverse shear"), tau}};
}

QString LargeFaceText(const LargeStressRow& row) {
    const QString face = row.peak.face == Face::Upper   ? QStringLiteral("upper face")
                         : row.peak.face == Face::Lower ? QStringLiteral("lower face")
                                                        : QStringLiteral("mid-thickness");
    // A von Mises stress has no sense of tension or compression, and neither has the shear at
    // mid-thickness, so these get the face alone. For the others the sign decides: -500 on the
    // lower face reads "lower face in compression", and 0 counts as tension.
    if (row.equivalent || row.peak.face == Face::Middle) return face;
    return face + (row.peak.value >= 0 ? QStringLiteral(" in tension") : QStringLiteral(" in compression"));
}

StressCurves LargeCurvesOf(const PlateState& s, const RadialResults& radial, const LargeDeflectionResult& large) {
    StressCurves curves;
    // One face is chosen for all three curves, the one where the von Mises stress is largest, so
    // that the radial, tangential and von Mises curves belong to the same surface and can be read
    // against each other.
    const bool upper = large.vonMises.face == Face::Upper;
    // The first sample is recognised by its address, so p must stay a reference into
    // radial.samples; a copy would not compare equal and the centre would lose its place at 0.
    // Only the plotted x is moved: the stresses are still taken at the sample's own radius.
    for (const ResultPoint& p : radial.samples) {
        const LargePoint q = large.at(p.r);
        // A solid plate's first sample stands for its centre.
        curves.x.push_back(&p == &radial.samples.front() && s.PlateType == SOLID ? 0.0 : p.r);
        curves.sr.push_back(upper ? q.srTop : q.srBottom);
        curves.st.push_back(upper ? q.stTop : q.stBottom);
        curves.svm.push_back(upper ? q.svmTop : q.svmBottom);
    }
    curves.face =
        upper ? QStringLiteral("upper face, membrane and bending") : QStringLiteral("lower face, membrane and bending");
    return curves;
}

QString InPlaneReactionText(const PlateState& s, const LargeDeflectionResult& large, UnitSystem units) {
    if (!s.largeDeflection) return {};
    const QString force = QString::fromUtf8(UnitLabel(Dimension::LineLoad, units)),
                  total = QString::fromUtf8(UnitLabel(Dimension::Force, units));
    // Nr is a force per length, so the total round the edge is 2πr times it: Nr = 100 at r = 10
    // gives about 6283. The total adds up magnitudes along the circumference; as vectors the
    // radial forces of a full circle cancel.
    const auto edge = [&](const char* name, double Nr, double r) {
        return QStringLiteral("%1 in its plane: Nr = %2 %3, %4 %5 round it")
            .arg(QLatin1String(name), QString::fromStdString(FormatSignificant(Nr)), force,
                 QString::fromStdString(FormatSignificant(2 * std::numbers::pi * r * Nr)), total);
    };
    // Only an edge held in its plane is listed: the outer when immovable, the inner when held and
    // the plate is annular. With neither, the join gives an empty string, which AddSupports takes
    // as a sign to leave the paragraph out.
    QStringList parts;
    if (s.largeDeflection->outer == OuterInPlane::Immovable) parts << edge("outer edge", large.edge.NrOuter, s.a);
    if (s.PlateType == ANNULAR && s.largeDeflection->inner == InnerInPlane::Held)
        parts << edge("inner edge", large.edge.NrInner, s.b);
    return parts.join(QStringLiteral("; "));
}

// Samples of a solid plate stand for the centre from the first one inwards, so a peak found there
// is reported as at the centre. The slack of 1e-6 of a, 0.00001 for a = 10, absorbs rounding in
// the radius. An annular plate has no centre and always gives false.
bool AtTheCentre(const PlateState& s, double r) { return s.PlateType == SOLID && r <= SampleRadius(s, 1) + 1e-6 * s.a; }

QString VerdictText(const DesignCheck& c) {
    // The order of the tests matters: a pass is settled first, then a failure on both limits, so
    // the last line is left for a failure where the two utilisations are not both above 1. With
    // 1.3 and 0.6 the text names just the governing limit.
    const QString governs = QString::fromLatin1(LimitName(c.governs));
    if (c.pass) return QStringLiteral("\u2714 PASS: both within their limits, the %1 governs").arg(governs);
    // A check that fails on both limits says so: a thicker plate must mend both, not only the governing one.
    if (c.utilisationStress > 1 && c.utilisationDeflection > 1)
        return QStringLiteral("\u2718 FAIL: both limits exceeded, the %1 governs").arg(governs);
    return QStringLiteral("\u2718 FAIL: the %1 exceeds its limit").arg(governs);
}

// A chosen material is enough even without a strength: the report then still gets its design
// section, which lists the inputs and says why there is no check. Whether a check can be made is
// decided separately in AddStressReport.
bool HasDesignInputs(const PlateState& s, const QString& material) {
    return s.design.strength > 0 || !material.isEmpty();
}

namespace {

// The graph's height against its width where it stands in a section of its own (the mesh report).
constexpr double kGraphAspect = 0.3;

// A figure as the report writes it: the windows' four significant digits, with stresses and strengths of
// tens of thousands written out (36000, not 3.600e+04) as in the design window; 0 for round-off of scale.
QString Figure(double v, double scale = 0) { return QString::fromStdString(FormatSignificantWide(v, scale)); }

// Builds the tables and paragraphs of the report for one plate in one unit system. It converts no
// values: the numbers are written as they come, with the unit labels of units_, so both must
// already belong to the same system.
class StressReport {
public:
    StressReport(const PlateState& s, UnitSystem units) : s_(s), units_(units) {}

    QString Unit(Dimension d) const { return QString::fromUtf8(UnitLabel(d, units_)); }
    QString With(double v, Dimension d) const { return Figure(v) + QLatin1Char(' ') + Unit(d); }
    QString Stress(double v) const { return With(v, Dimension::Pressure); }
    QString Length(double v) const { return With(v, Dimension::Length); }
    // A coordinate on the plate: a searched place is found to about 1e-7 of the radius, so what lies
    // below 1e-6 of it is 0.
    QString Place(double v) const { return Figure(std::fabs(v) < 1e-6 * s_.a ? 0 : v); }

    // The largest stresses, each with where it lies and the face it stretches.
    ReportBlock StressTable(const std::vector<StressRow>& rows, bool onThePlate) const {
        ReportTable t;
        // The widths are shares of the table and add up to 1: 0.3 + 0.2 + 0.22 + 0.28. A column
        // that grows must take its share from another.
        t.columns = {0.3, 0.2, 0.22, 0.28};
        t.rows << QStringList{
            QStringLiteral("stress"), QStringLiteral("value (%1)").arg(Unit(Dimension::Pressure)),
            QStringLiteral("%1 (%2)").arg(onThePlate ? QStringLiteral("at X, Y") : QStringLiteral("at r"),
                                          Unit(Dimension::Length)),
            QStringLiteral("face")};
        for (const StressRow& row : rows) {
            const StressPeak& p = *row.peak;
            const bool centre = AtTheCentre(s_, p.r);
            // The form with X and Y is chosen before the centre is considered, so the words "0
            // (centre)" appear only in tables that give a radius.
            const QString where = onThePlate ? QStringLiteral("%1, %2").arg(Place(p.X), Place(p.Y))
                                  : centre   ? QStringLiteral("0 (centre)")
                                             : Figure(p.r);
            t.rows << QStringList{QString::fromUtf8(row.symbol) + QLatin1Char(' ') + QString::fromUtf8(row.name),
                                  Figure(p.value), where, FaceText(row)};
        }
        ReportBlock b;
        b.table = t;
        return b;
    }

    // What each supported edge carries, and the applied load against the reactions.
    QList<ReportBlock> ReactionBlocks(const DesignAnalysis& design) const {
        const Reactions& r = design.reactions;
        const bool eccentric = design.eccentricStresses.has_value();  // the off-centre pressure, with others or not
        ReportBlock b;
        // Without reactions the figures in r must not be printed, so the block holds only the
        // reason and the method returns before any table is begun.
        if (!r.available) {
            b.text = QStringLiteral("Support reactions: not available, ") + QString::fromStdString(r.reason) + '.';
            return {b};
        }
        ReportTable t;
        t.columns = {0.4, 0.2, 0.2, 0.2};
        t.rows << QStringList{QStringLiteral("support reactions"),
                              QStringLiteral("Q (%1)").arg(Unit(Dimension::LineLoad)),
                              QStringLiteral("Mr (%1)").arg(Unit(Dimension::Moment)),
                              QStringLiteral("total (%1)").arg(Unit(Dimension::Force))};
        // The largest of the applied load and the two edge totals sets the scale against which
        // forces count as round-off. The balance is a difference of large numbers: without the
        // scale, a remainder such as 1e-10 on a load of 1000 would be printed as if it were a real
        // imbalance.
        const double force = std::max({std::fabs(r.applied), std::fabs(r.inner.total), std::fabs(r.outer.total)});
        const auto row = [&](const QString& edge, const EdgeReaction& e) {
            t.rows << QStringList{edge, Figure(e.Q, design.shearScale), Figure(e.Mr, design.momentScale),
                                  Figure(e.total, force)};
        };
        if (r.inner.present) row(QStringLiteral("inner edge, r = ") + Length(r.inner.r), r.inner);
        row(eccentric ? QStringLiteral("outer edge, largest at X = %1, Y = %2 %3")
                            .arg(Place(r.outer.X), Place(r.outer.Y), Unit(Dimension::Length))
                      : QStringLiteral("outer edge, r = ") + Length(r.outer.r),
            r.outer);
        // The foundation has a total but no edge shear or moment, so the two middle cells stay
        // empty to keep the row at four columns.
        if (r.foundation.present)
            t.rows << QStringList{QStringLiteral("elastic foundation, b to a"), QString(), QString(),
                                  Figure(r.foundation.total, force)};
        b.table = t;
        ReportBlock balance;
        const QString unit = Unit(Dimension::Force);
        // The reactions here are the two edge totals only; what the foundation carries is given
        // apart in the fifth argument, which is empty without one. All five are filled in by a
        // single arg call, so %4 may repeat and the inserted text is not searched for further
        // placeholders.
        balance.text = QStringLiteral("Load balance: applied load %1 %4, reactions %2 %4%5, balance %3 %4.")
                           .arg(Figure(r.applied, force), Figure(r.inner.total + r.outer.total, force),
                                Figure(r.balance, force), unit,
                                r.foundation.present
                                    ? QStringLiteral(", foundation %1 %2").arg(Figure(r.foundation.total, force), unit)
                                    : QString());
        if (eccentric)
            balance.text += QStringLiteral(
                " The outer edge's Q is its largest reaction per length; the total is "
                "taken round the whole edge.");
        return {b, balance};
    }

    QString DeflectionLimitText() const {
        const DesignInputs& d = s_.design;
        const double limit = DeflectionLimitOf(s_);
        // An infinite, undefined, zero or negative limit is written as a dash, so the description
        // of the chosen kind remains even when it gives no usable length.
        const QString value = std::isfinite(limit) && limit > 0 ? Length(limit) : QStringLiteral("\u2014");
        switch (d.deflectionLimit) {
            case DeflectionLimit::HalfThickness: return QStringLiteral("t/2, the thin-plate limit: ") + value;
            case DeflectionLimit::Absolute: return QStringLiteral("a length: ") + value;
            case DeflectionLimit::DiameterRatio:
                // For this kind deflectionValue is a divisor and not a length, which is why it is
                // written without a unit: a value of 360 reads as the diameter / 360, followed by
                // the length it comes to.
                return QStringLiteral("the diameter / %1: ").arg(Figure(d.deflectionValue)) + value;
        }
        return {};
    }

    QList<ReportBlock> DesignBlocks(const DesignAnalysis& design, const QString& material) const {
        const DesignInputs& d = s_.design;
        const DesignFigures& figures = design.figures;
        const DesignUnits names = DesignUnitsOf(units_);
        QString problem;
        // A zero strength means that none was given and has its own message; other faults in the
        // inputs get the wording of DesignInputProblem. An empty problem is what the lines below
        // rely on before they work out an allowable stress or show a check.
        if (d.strength == 0)
            problem = QStringLiteral("no strength is given to check the design against");
        else if (const std::string p = DesignInputProblem(d, names); !p.empty())
            problem = QString::fromStdString(p);

        ReportTable inputs;
        // The rows are two pairs of label and value side by side, so there are no column titles
        // and the first row must not be set as a header.
        inputs.header = false;
        inputs.columns = {0.17, 0.33, 0.17, 0.33};
        inputs.rows << QStringList{QStringLiteral("material"),
                                   material.isEmpty() ? QStringLiteral("none chosen") : material,
                                   QStringLiteral("safety factor"), Figure(d.safetyFactor)};
        // The quotient is written out only when the inputs have no problem, so AllowableStress is
        // not called on inputs that were turned down. A strength of 36000 with a safety factor of
        // 1.5 shows how 24000 comes about.
        inputs.rows << QStringList{
            QStringLiteral("strength"), d.strength > 0 ? Stress(d.strength) : QStringLiteral("none"),
            QStringLiteral("allowable stress"),
            problem.isEmpty() ? QStringLiteral("%1 / %2 = %3")
                                    .arg(Figure(d.strength), Figure(d.safetyFactor), Stress(AllowableStress(d)))
                              : QStringLiteral("\u2014")};
        inputs.rows << QStringList{
            QStringLiteral("deflection limit"), DeflectionLimitText(), QStringLiteral("density"),
            d.density > 0 ? With(d.density, Dimension::Density) : QStringLiteral("\u2014 (none given)")};
        ReportBlock inputBlock;
        inputBlock.table = inputs;
        QList<ReportBlock> blocks{inputBlock};

        const auto paragraph = [&blocks](const QString& text) {
            ReportBlock b;
            b.text = text;
            blocks << b;
        };
        // The check needs three things: valid inputs, available figures and a finished sizing.
        // Missing figures are named first, because correcting the inputs would not bring the check
        // back without them. Past this test design.sizing may be dereferenced.
        if (!problem.isEmpty() || !figures.available || !design.sizing) {
            paragraph(QStringLiteral("No check: ") +
                      (!figures.available ? QString::fromStdString(figures.reason) : problem) + '.');
        } else {
            const DesignCheck& c = design.sizing->check;
            const ThicknessNeeded& t = design.sizing->thickness;
            // Words for one limit's thickness. A missing value has two meanings: under large
            // deflection, when a required thickness exists, it was found for both limits together;
            // otherwise no thickness was found and the notes explain it. With upperBound the value
            // is the greatest thickness that passes, not the least.
            const auto thickness = [&](const std::optional<double>& v, bool upperBound) {
                // The nonlinear search sizes for both limits at once.
                if (!v && design.largeDeflection && t.tRequired) return QStringLiteral("\u2014 (both at once)");
                if (!v) return QStringLiteral("none (see the notes)");
                return (upperBound ? QStringLiteral("at most ") : QString()) + Length(*v);
            };
            ReportTable check;
            check.columns = {0.16, 0.16, 0.4, 0.28};
            check.rows << QStringList{QStringLiteral("limit"), QStringLiteral("utilisation"),
                                      QStringLiteral("largest against the limit"), QStringLiteral("thickness needed")};
            // The utilisation measures the largest von Mises stress against the allowable one, and
            // VerdictText treats a value above 1 as exceeded. Only this row can carry an upper
            // bound; the deflection row below passes false.
            check.rows << QStringList{QStringLiteral("stress"), Figure(c.utilisationStress),
                                      QStringLiteral("σvm %1 of %2").arg(Figure(figures.stress), Stress(c.allowable)),
                                      thickness(t.tStress, t.largestThatPasses)};
            check.rows << QStringList{
                QStringLiteral("deflection"), Figure(c.utilisationDeflection),
                QStringLiteral("|y| %1 of %2").arg(Figure(figures.deflection), Length(c.deflectionLimit)),
                thickness(t.tDeflection, false)};
            ReportBlock checkBlock;
            checkBlock.table = check;
            blocks << checkBlock;
            paragraph(VerdictText(c) + '.');
            QString needed = QStringLiteral("Thickness needed: ");
            // When the result is the largest thickness that passes, a thinner plate may do as
            // well, so the text says so instead of naming a governing limit. The dereference is
            // covered by the test just above it.
            if (t.tRequired)
                needed += Length(*t.tRequired) +
                          (t.largestThatPasses
                               ? QStringLiteral(" (the largest that passes)")
                               : QStringLiteral(" (the %1 limit governs)").arg(QLatin1String(LimitName(t.governs))));
            else
                needed += QStringLiteral("none (see the notes)");
            paragraph(needed + '.');
            // Notes of the analysis come before those of the thickness search. The table and the
            // line above send the reader to "the notes" when no thickness was found, so both lists
            // must follow them in the same section.
            for (const std::string& note : design.notes) {
                ReportBlock b;
                b.text = QStringLiteral("Note: ") + QString::fromStdString(note) + '.';
                b.bulleted = true;
                blocks << b;
            }
            for (const std::string& note : t.notes) {
                ReportBlock b;
                b.text = QStringLiteral("Note: ") + QString::fromStdString(note) + '.';
                b.bulleted = true;
                blocks << b;
            }
        }
        // The weight stands outside the check's branches: it needs a density but no strength, and
        // is therefore given even when no check could be made.
        if (d.density > 0)
            paragraph(QStringLiteral("Weight: ") + With(PlateWeightIn(s_, units_), Dimension::Mass) + '.');
        return blocks;
    }

private:
    // Held by reference, so a StressReport must not outlive the plate it was made from;
    // AddStressReport keeps it as a local for that reason.
    const PlateState& s_;
    UnitSystem units_;
};

void AddParagraph(ReportSection& section, const QString& text) {
    ReportBlock b;
    b.text = text;
    section.blocks << b;
}

// The large-deflection solution's largest stresses, face by face; the curves of the graph.
StressCurves AddLargeStresses(ReportSection& section, const StressReport& report, const PlateState& s,
                              const RadialResults& radial, const LargeDesign& large) {
    ReportTable t;
    t.columns = {0.3, 0.2, 0.22, 0.28};
    t.rows << QStringList{QStringLiteral("stress"), QStringLiteral("value (%1)").arg(report.Unit(Dimension::Pressure)),
                          QStringLiteral("at r (%1)").arg(report.Unit(Dimension::Length)), QStringLiteral("face")};
    // The thickness is needed to turn the shear force into a stress. The rows hold their own peaks
    // and text, unlike the StressRow tables, which point into the stresses.
    for (const LargeStressRow& row : LargeStressRows(*large.large, s.t))
        t.rows << QStringList{row.symbol + QLatin1Char(' ') + row.name, Figure(row.peak.value),
                              AtTheCentre(s, row.peak.r) ? QStringLiteral("0 (centre)") : Figure(row.peak.r),
                              LargeFaceText(row)};
    ReportBlock b;
    b.table = t;
    section.blocks << b;
    AddParagraph(section, QStringLiteral("The largest stresses over the plate, of the large-deflection solution: "
                                         "membrane and bending together on each face (the upper face is the one a "
                                         "positive load pushes on). The graph shows the face of the largest von "
                                         "Mises stress."));
    return LargeCurvesOf(s, radial, *large.large);
}

// The largest stresses, each table before its words so that the heading stays with it; the curves of the
// graph, or none when the stresses are not available.
std::optional<StressCurves> AddLargestStresses(ReportSection& section, const StressReport& report, const PlateState& s,
                                               const DesignSource& results, const DesignAnalysis& analysis,
                                               const std::optional<LargeDesign>& large) {
    // The large-deflection solution takes precedence over the linear stresses. Dereferencing
    // results.radial is allowed here because LargeDesignOf gives nothing without radial results.
    if (large) return AddLargeStresses(section, report, s, *results.radial, *large);
    if (results.radial) {
        const RadialStresses& stresses = *analysis.sizedFrom();
        section.blocks << report.StressTable(StressRows(stresses), false);
        AddParagraph(section, results.radial->exact
                                  ? QStringLiteral("The largest stresses over the plate, of the exact thin-plate "
                                                   "solution; the lower face is the one away from a positive load.")
                                  : QStringLiteral("The largest stresses over the plate; the lower face is the one "
                                                   "away from a positive load."));
        return CurvesOf(stresses, s.b);
    }
    // Without radial results there must be a mesh, since AddStressReport returns early when both
    // are missing. The eccentric stresses are then expected in the analysis, even if only to say
    // why they are not available.
    const EccentricStresses& stresses = *analysis.eccentricStresses;
    if (!stresses.available) {
        AddParagraph(section, QStringLiteral("Largest stresses: not available, ") +
                                  QString::fromStdString(stresses.reason) +
                                  QStringLiteral(" (the exact solution does not apply)."));
        return std::nullopt;
    }
    section.blocks << report.StressTable(StressRows(stresses), true);
    AddParagraph(section, QStringLiteral("The largest stresses over the plate, of the exact thin-plate solution; X "
                                         "towards the load, centre at 0; the lower face is the one away from the "
                                         "load."));
    // The graph needs values along one line, so its curves follow the load's axis, while the table
    // above gives the largest values over the whole plate. A peak in the table may therefore lie
    // off the line and be higher than the curve shows.
    return CurvesOf(StressesAlongLoadAxis(*FieldOf(s, *results.mesh), 201));
}

// The reactions, then what the supports and the large deflection add to them.
void AddSupports(ReportSection& section, const StressReport& report, const PlateState& s, const DesignSource& results,
                 const DesignAnalysis& analysis, const std::optional<LargeDesign>& large, UnitSystem units) {
    section.blocks << report.ReactionBlocks(analysis);
    // The foundation line and the shear deformation are worked out from radial results, so a plate
    // that has only a mesh gets the reactions alone.
    if (results.radial) {
        if (const QString foundation = FoundationLine(*results.radial, units); !foundation.isEmpty())
            AddParagraph(section, foundation);
        AddParagraph(section,
                     QStringLiteral("Shear deformation: ") + ShearLineOf(s, *results.radial, units) + QLatin1Char('.'));
    }
    if (large)
        if (const QString inPlane = InPlaneReactionText(s, *large->large, units); !inPlane.isEmpty())
            AddParagraph(section, QStringLiteral(
                                      "In-plane edge reactions of the large-deflection solution (tension positive): ") +
                                      inPlane + QLatin1Char('.'));
}

}  // namespace

// Appends one or two sections and at most one graph to source. The analysis must be complete
// before any section is written, because the stresses, the reactions and the check all read it.
// With neither radial nor mesh results source is left as it was.
void AddStressReport(ReportSource& source, const PlateState& s, const DesignSource& results, const QString& material) {
    const StressReport report(s, source.units);
    ReportSection section{QStringLiteral("Stresses and design"), {}};
    if (!results.radial && !results.mesh) return;
    const bool design = HasDesignInputs(s, material);
    const DesignUnits names = DesignUnitsOf(source.units);
    // Stricter than design: a material without a strength opens the design section but is not
    // checkable. Only a checkable plate passes its units to the analysis, which is what asks for
    // the sizing; otherwise a null pointer goes in and the section explains why there is no check.
    const bool checkable = design && s.design.strength > 0 && DesignInputProblem(s.design, names).empty();
    const std::optional<LargeDesign> large = LargeDesignOf(s, results.radial);
    DesignAnalysis analysis = large ? LargeDesignAnalysis(s, *results.radial, *large, checkable ? &names : nullptr)
                                    : AnalyseDesign(s, results.radial, results.mesh, checkable ? &names : nullptr);
    // A large-deflection result can exist although LargeDesignOf gave nothing, for example when it
    // did not converge. The analysis still takes it into account, but with neither input nor
    // units, so no thickness search is requested.
    if (!large && results.radial && results.radial->large)
        analysis = FollowLargeDeflection(std::move(analysis), s, *results.radial->large, nullptr, nullptr);
    std::optional<StressCurves> curves = AddLargestStresses(section, report, s, results, analysis, large);
    AddSupports(section, report, s, results, analysis, large, source.units);
    source.sections << section;
    if (design) {
        ReportSection check{QStringLiteral("Design check"), report.DesignBlocks(analysis, material)};
        check.keepTogether = true;
        source.sections << check;
    }

    // Missing curves cost only the graph; the sections added above stay in the report.
    if (!curves) return;
    // The allowable stress goes to the graph only when the inputs passed the check, so that it
    // does not show a limit drawn from unusable figures.
    if (checkable) curves->allowable = AllowableStress(s.design);
    curves->stressUnit = report.Unit(Dimension::Pressure);
    curves->lengthUnit = report.Unit(Dimension::Length);
    ReportFigure f;
    f.aspect = kGraphAspect;
    // The figure is drawn after this function has returned, so the curves are captured by value.
    // The allowable stress and both unit labels must be set before this copy is made; later
    // changes to curves would not reach the graph.
    f.draw = [curves = *curves](DrawingSurface& box, const QRectF& area) {
        DrawStressGraph(box, curves, std::nullopt, area.width(), area.height());
    };
    source.graphs << f;
}

}  // namespace orbex
