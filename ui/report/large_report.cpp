/*
 * Turns a large-deflection solution into sentences, plot plans, export rows and report blocks, set
 * beside the linear theory. ConvergedLarge is the gate: the callers here test its pointer for null
 * before they use the solution, and otherwise give the reason from LargeUnavailableReason.
 * LoadDeflectionPoints feeds both the curve and its export rows, so the two agree.
 * AddLargeDeflectionReport joins the parts into the report. The units argument picks labels; no
 * number is converted in this code.
 */
#include "ui/report/large_report.h"

#include <algorithm>
#include <cmath>

#include "engine/classical/combination.h"
#include "engine/classical/load_kinds.h"
#include "engine/number_format.h"
#include "ui/report/plate_report.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

// The literals are UTF-8 because row names such as "σr upper face" go beyond Latin-1.
QString U(const char* text) { return QString::fromUtf8(text); }
QString Unit(Dimension d, UnitSystem units) { return U(UnitLabel(d, units)); }
QString Wide(double v) { return QString::fromStdString(FormatSignificantWide(v)); }
QString Four(double v) { return QString::fromStdString(FormatSignificant(v)); }
QString Four(double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); }

// The tolerance is relative to the outer radius: with a = 10, any r up to 0.00001 counts as the
// centre. An annular plate never does, since its centre is a hole.
bool AtCentre(const PlateState& s, double r) { return s.PlateType == SOLID && r <= 1e-6 * s.a; }
QString PlaceText(const PlateState& s, double r, UnitSystem units) {
    return AtCentre(s, r) ? QStringLiteral("at the centre")
                          : QStringLiteral("at r = %1 %2").arg(Four(r), Unit(Dimension::Length, units));
}
QString PlaceCell(const PlateState& s, double r) { return AtCentre(s, r) ? QStringLiteral("0 (centre)") : Four(r); }

// The load the curve is drawn over: the one load's value, or the load factor of several.
bool SeveralLoads(const RadialResults& results) { return results.combination && results.combination->size() > 1; }

const QColor kLinearLine(90, 90, 90), kLimitLine(192, 0, 0);

}  // namespace

// Null unless the result exists, is available, has converged and can be evaluated at a radius. The
// pointer leads into results, so it must not be kept longer than they are.
const LargeDeflectionResult* ConvergedLarge(const RadialResults& results) {
    const LargeDeflectionResult* large = results.large.get();
    return large && large->available && large->converged && large->at ? large : nullptr;
}

// Meant for when ConvergedLarge gives null. No result means the plate did not ask; an available
// one that failed gives its failure text, and one that was not available gives its reason.
QString LargeUnavailableReason(const RadialResults& results) {
    const LargeDeflectionResult* large = results.large.get();
    if (!large) return QStringLiteral("the plate does not ask for it");
    return QString::fromStdString(large->available ? large->failure : large->reason);
}

// Drops the membrane forces and the radial displacement, which the linear point has no place for.
// The values are matched by position, so their order must follow the fields of ResultPoint.
ResultPoint AsResultPoint(const LargePoint& p) { return {p.r, p.y, p.theta, p.Mr, p.Mt, p.Q}; }

// Puts the large-deflection result into the form of a linear solution, so that code drawing the
// one can draw the other. Needs a result that has passed ConvergedLarge, because it calls at for
// each sample.
RadialSolution LargeSolution(const RadialResults& results, const LargeDeflectionResult& large) {
    RadialSolution out;
    for (int i = 0; i < kSampleCount; ++i) {
        out.samples[i] = AsResultPoint(large.at(results.samples[i].r));
        // The radius is set back to the linear sample's own value, so both solutions have exactly
        // the same abscissae whatever at returns in r.
        out.samples[i].r = results.samples[i].r;
    }
    // Two sets of extremes are kept: these are found among the samples, while the true ones below
    // are taken from the solver and may lie between samples.
    out.extremes = ComputeExtremes(out.samples);
    const LargeExtremes& e = large.extremes;
    out.trueExtremes = {e.y, e.theta, e.Mr, e.Mt, e.Q};
    return out;
}

// The inner edge is mentioned only for an annular plate; on a solid one the inner setting has no
// meaning and is passed over.
QString InPlaneWords(const InPlaneSetting& setting, bool annular) {
    QString text = setting.outer == OuterInPlane::Immovable
                       ? QStringLiteral("outer edge immovable (held in its plane)")
                       : QStringLiteral("outer edge movable (free to slide in its plane)");
    if (annular)
        text += setting.inner == InnerInPlane::Held ? QStringLiteral(", inner edge held (on a hub)")
                                                    : QStringLiteral(", inner edge free in its plane");
    return text;
}

QString FaceWords(Face face) {
    switch (face) {
        case Face::Lower: return QStringLiteral("lower face");
        case Face::Upper: return QStringLiteral("upper face");
        case Face::Both: return QStringLiteral("either face");
        case Face::Middle: return QStringLiteral("mid-thickness");
    }
    // Reached only by a value outside the enumerators. As the switch has no default, a compiler
    // can warn when a new face is added without its words.
    return {};
}

QString ComponentWords(StressComponent component) {
    switch (component) {
        case StressComponent::Radial: return QStringLiteral("radial");
        case StressComponent::Tangential: return QStringLiteral("tangential");
        case StressComponent::VonMises: return QStringLiteral("von Mises");
    }
    return {};
}

QString LargePeakText(const PlateState& s, const LargeStressPeak& peak, UnitSystem units) {
    // The arguments go in through one call of arg, which replaces the places in a single pass; a
    // '%' inside an inserted text is then not taken for a place.
    return QStringLiteral("%1 %2, %3, %4, %5")
        .arg(Wide(peak.value), Unit(Dimension::Pressure, units), ComponentWords(peak.component), FaceWords(peak.face),
             PlaceText(s, peak.r, units));
}

// The status line has three forms: not solved with the reason, solved and shown, solved but
// hidden. The flag shown matters only for the last two, since without a solution the graphs have
// just the linear theory.
QString LargeDeflectionLine(const PlateState& s, const RadialResults& results, UnitSystem units, bool shown) {
    // The setting is optional and is dereferenced only when present; without it the line says
    // "off".
    const QString head =
        QStringLiteral("Large deflection, ") +
        (s.largeDeflection ? InPlaneWords(*s.largeDeflection, s.PlateType == ANNULAR) : QStringLiteral("off"));
    const LargeDeflectionResult* large = ConvergedLarge(results);
    if (!large)
        return head + QStringLiteral(": not solved, %1. The graphs show the linear theory.")
                          .arg(LargeUnavailableReason(results));
    return head +
           (shown ? QStringLiteral(": the graphs show it, the linear theory faint beside them.")
                  : QStringLiteral(": the graphs show the linear theory (View > Large Deflection shows it).")) +
           QStringLiteral(" Peak face stress %1; nonlinear / linear: deflection %2, stress %3.")
               .arg(LargePeakText(s, large->peakStress, units), Four(large->ratioDeflection), Four(large->ratioStress));
}

QString LargeDeflectionHint() {
    return QStringLiteral(
        "The plate deflects by more than half its thickness, where it stretches as it bends: the input window's "
        "Plate Type > Large Deflection... solves it with the stretching and gives the real answer.");
}

std::vector<LoadDeflectionPoint> LoadDeflectionPoints(const PlateState& s, const RadialResults& results,
                                                      const LargeDeflectionResult& large) {
    // Several loads share no single value or unit, so their axis is the load factor itself and the
    // full load is 1.
    const double value = SeveralLoads(results) ? 1.0 : LoadValue(s);
    std::vector<LoadDeflectionPoint> points{{0, 0, 0, 0}};
    for (const LargeCurvePoint& c : large.curve)
        points.push_back({c.loadFactor, c.loadFactor * value, c.yPeak, c.loadFactor * large.linearYPeak});
    return points;
}

// Deflections are drawn as magnitudes, so the curve rises whichever way the plate bends. The load
// keeps its sign.
PlotPlan LoadDeflectionPlot(const PlateState& s, const RadialResults& results, const LargeDeflectionResult& large,
                            UnitSystem units) {
    const std::vector<LoadDeflectionPoint> points = LoadDeflectionPoints(s, results, large);
    const QString length = Unit(Dimension::Length, units);
    PlotPlan plan;
    if (SeveralLoads(results)) {
        plan.xTitle = QStringLiteral("load factor (all loads together)");
    } else {
        const LoadKind& kind = KindOf(s.LoadType);
        plan.xTitle = QStringLiteral("%1 (%2)").arg(U(kind.symbol), Unit(kind.dimension, units));
    }
    plan.yTitle = QStringLiteral("largest deflection |y| (%1)").arg(length);
    const double end = points.back().load;
    // Zero is always on the axis, because the curve starts there. A load of -20 gives the range
    // -20 to 0, and a load of 20 gives 0 to 20.
    plan.xMin = std::min(0.0, end);
    plan.xMax = std::max(0.0, end);
    // A zero load would leave an axis of no width, so it is widened to 1.
    if (plan.xMin == plan.xMax) plan.xMax = plan.xMin + 1;
    PlotCurve linear{{}, kLinearLine, LineStyle::Dot, QStringLiteral("linear theory")};
    for (const LoadDeflectionPoint& p : points) {
        plan.curve.emplace_back(p.load, std::fabs(p.yPeak));
        linear.points.emplace_back(p.load, std::fabs(p.yLinear));
    }
    plan.curveName = QStringLiteral("large deflection");
    plan.others.push_back(linear);
    // Half the thickness, where the linear theory stops holding.
    plan.others.push_back(
        {{{plan.xMin, s.t / 2.0}, {plan.xMax, s.t / 2.0}}, kLimitLine, LineStyle::Dot, QStringLiteral("t/2")});
    // The last point is taken as the operating point, which relies on the solver's curve ending at
    // full load. The list is never empty, as the origin is always in it.
    const LoadDeflectionPoint& at = points.back();
    plan.points.push_back({at.load, std::fabs(at.yPeak),
                           QStringLiteral("operating point %1 %2").arg(Four(std::fabs(at.yPeak)), length), true});
    plan.points.push_back({at.load, std::fabs(at.yLinear),
                           QStringLiteral("linear %1 %2").arg(Four(std::fabs(at.yLinear)), length), false});
    return plan;
}

// Unlike the plot, the rows keep the sign of the deflections. With several loads the load column
// is left out, because it would only repeat the load factor; header and rows test the same flag so
// their columns stay aligned.
TextRows LoadDeflectionRows(const PlateState& s, const RadialResults& results, const LargeDeflectionResult& large,
                            UnitSystem units) {
    const QString length = Unit(Dimension::Length, units);
    QStringList header{QStringLiteral("load_factor")};
    const bool several = SeveralLoads(results);
    if (!several) {
        const LoadKind& kind = KindOf(s.LoadType);
        header << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(kind.key), Unit(kind.dimension, units));
    }
    header << QStringLiteral("y_peak (%1)").arg(length) << QStringLiteral("y_linear (%1)").arg(length);
    TextRows rows{header};
    for (const LoadDeflectionPoint& p : LoadDeflectionPoints(s, results, large)) {
        QStringList row{NumberText(p.loadFactor)};
        if (!several) row << NumberText(p.load);
        row << NumberText(p.yPeak) << NumberText(p.yLinear);
        rows << row;
    }
    return rows;
}

// Gives a title with no blocks when the plate does not ask for large deflection, a single
// paragraph with the reason when it was not solved, and the full section otherwise. Blocks appear
// in the report in the order they are appended here.
ReportSection LargeDeflectionSection(const PlateState& s, const RadialResults& results, UnitSystem units,
                                     const std::vector<double>& readouts) {
    ReportSection section{QStringLiteral("Large deflection (von Kármán)"), {}};
    if (!s.largeDeflection) return section;
    const auto paragraph = [&section](const QString& text, bool bulleted = false) {
        ReportBlock b;
        b.text = text;
        b.bulleted = bulleted;
        section.blocks << b;
    };
    const auto table = [&section](const ReportTable& t) {
        ReportBlock b;
        b.table = t;
        section.blocks << b;
    };
    const QString conditions = InPlaneWords(*s.largeDeflection, s.PlateType == ANNULAR);
    const LargeDeflectionResult* large = ConvergedLarge(results);
    if (!large) {
        paragraph(QStringLiteral("Asked for, with the %1, but not solved: %2. The results above are the linear "
                                 "theory's.")
                      .arg(conditions, LargeUnavailableReason(results)));
        return section;
    }
    const QString length = Unit(Dimension::Length, units), stress = Unit(Dimension::Pressure, units);
    paragraph(QStringLiteral("The plate solved by large-deflection (von Kármán) theory, in which it stretches as it "
                             "bends, with the %1; the solution followed the load in %2 steps and %3 Newton "
                             "iterations. The other results of this report are the linear theory's.")
                  .arg(conditions)
                  .arg(large->steps)
                  .arg(large->iterations));

    {
        ReportTable t;
        // One width for each column, adding up to 1; a column added to the rows needs its share
        // here.
        t.columns = {0.28, 0.3, 0.3, 0.12};
        t.rows << QStringList{QString(), QStringLiteral("large deflection"), QStringLiteral("linear theory"),
                              QStringLiteral("ratio")};
        t.rows << QStringList{
            QStringLiteral("largest deflection (%1)").arg(length),
            QStringLiteral("%1 %2").arg(Four(large->yPeak), PlaceText(s, large->rPeak, units)),
            QStringLiteral("%1 %2").arg(Four(large->linearYPeak), PlaceText(s, large->linearRPeak, units)),
            Four(large->ratioDeflection)};
        // The unit is left out of these cells because the row's heading already has it, unlike in
        // LargePeakText.
        const auto peak = [&](const LargeStressPeak& p) {
            return QStringLiteral("%1 %2, %3, %4")
                .arg(Wide(p.value), ComponentWords(p.component), FaceWords(p.face), PlaceText(s, p.r, units));
        };
        t.rows << QStringList{QStringLiteral("peak face stress (%1)").arg(stress), peak(large->peakStress),
                              peak(large->linearPeakStress), Four(large->ratioStress)};
        // The linear column and the ratio are empty strings rather than missing, so that the row
        // still has four cells.
        t.rows << QStringList{QStringLiteral("largest von Mises (%1)").arg(stress),
                              QStringLiteral("%1, %2, %3")
                                  .arg(Wide(large->vonMises.value), FaceWords(large->vonMises.face),
                                       PlaceText(s, large->vonMises.r, units)),
                              QString(), QString()};
        table(t);
    }
    {
        // Membrane and bending together on each face.
        ReportTable t;
        t.columns = {0.34, 0.17, 0.16, 0.17, 0.16};
        const QString atR = QStringLiteral("at r (%1)").arg(length);
        t.rows << QStringList{QStringLiteral("face stress (%1)").arg(stress), QStringLiteral("largest"), atR,
                              QStringLiteral("smallest"), atR};
        const LargeExtremes& e = large->extremes;
        // The rows refer to the ranges inside the result without copying them, so the array must
        // not outlive the result.
        const struct {
            const char* name;
            const TrueRange& range;
        } rows[] = {{"σr upper face", e.srTop},    {"σr lower face", e.srBottom}, {"σt upper face", e.stTop},
                    {"σt lower face", e.stBottom}, {"σvm upper face", e.svmTop},  {"σvm lower face", e.svmBottom}};
        for (const auto& row : rows)
            t.rows << QStringList{U(row.name), Wide(row.range.Max), PlaceCell(s, row.range.rMax), Wide(row.range.Min),
                                  PlaceCell(s, row.range.rMin)};
        table(t);
    }
    {
        ReportTable t;
        t.columns = {0.3, 0.16, 0.12, 0.16, 0.12, 0.14};
        const QString atR = QStringLiteral("at r (%1)").arg(length);
        t.rows << QStringList{
            QStringLiteral("quantity"), QStringLiteral("largest"), atR, QStringLiteral("smallest"), atR,
            QStringLiteral("unit")};
        const LargeExtremes& e = large->extremes;
        const struct {
            const char* name;
            const TrueRange& range;
            Dimension unit;
        } rows[] = {{"deflection y", e.y, Dimension::Length},
                    {"slope θ", e.theta, Dimension::Angle},
                    {"radial moment Mr", e.Mr, Dimension::Moment},
                    {"tangential moment Mt", e.Mt, Dimension::Moment},
                    {"shear force Q", e.Q, Dimension::LineLoad},
                    {"radial membrane force Nr", e.Nr, Dimension::LineLoad},
                    {"hoop membrane force Nθ", e.Nt, Dimension::LineLoad},
                    {"radial displacement u", e.u, Dimension::Length}};
        for (const auto& row : rows) {
            // The largest and the smallest value of a row are formatted against one scale, taken
            // from that row's own range.
            const double scale = ScaleOf(row.range);
            t.rows << QStringList{U(row.name),
                                  Four(row.range.Max, scale),
                                  PlaceCell(s, row.range.rMax),
                                  Four(row.range.Min, scale),
                                  PlaceCell(s, row.range.rMin),
                                  Unit(row.unit, units)};
        }
        table(t);
    }
    {
        const QString force = Unit(Dimension::LineLoad, units);
        QStringList edges;
        // A reaction is listed only for an edge that is held in its plane.
        if (s.largeDeflection->outer == OuterInPlane::Immovable)
            edges << QStringLiteral("the outer edge, held in its plane, takes Nr = %1 %2")
                         .arg(Four(large->edge.NrOuter), force);
        // The plate type is tested as well, because a solid plate may carry an inner setting
        // although it has no inner edge.
        if (s.PlateType == ANNULAR && s.largeDeflection->inner == InnerInPlane::Held)
            edges
                << QStringLiteral("the inner edge, on its hub, takes Nr = %1 %2").arg(Four(large->edge.NrInner), force);
        // With no edge held the list is empty and the whole sentence is left out.
        if (!edges.isEmpty())
            paragraph(QStringLiteral("In-plane edge reactions (tension positive): ") +
                      edges.join(QStringLiteral("; ")) + QLatin1Char('.'));
    }
    {
        ReportBlock b;
        ReportFigure f;
        f.aspect = 0.45;
        // The plan is made now and moved into the lambda as its own value. The figure is drawn
        // later, after this function has returned, so the lambda must not refer to the plate or
        // the results.
        f.draw = [plan = LoadDeflectionPlot(s, results, *large, units)](DrawingSurface& box, const QRectF& area) {
            box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
            box.SetForeColor(Qt::black);
            DrawPlot(box, area, plan);
        };
        b.figure = f;
        section.blocks << b;
        paragraph(
            QStringLiteral("The load-deflection curve: the largest deflection at each load step, beside the "
                           "linear theory's straight line; the operating point is the full load."));
    }
    // Without read-out radii both the table and its introduction are left out.
    if (!readouts.empty()) {
        ReportTable t;
        t.rows << QStringList{QStringLiteral("r (%1)").arg(length),
                              QStringLiteral("y (%1)").arg(length),
                              QStringLiteral("θ (%1)").arg(Unit(Dimension::Angle, units)),
                              QStringLiteral("Mr (%1)").arg(Unit(Dimension::Moment, units)),
                              QStringLiteral("Mt (%1)").arg(Unit(Dimension::Moment, units)),
                              QStringLiteral("Nr (%1)").arg(Unit(Dimension::LineLoad, units)),
                              QStringLiteral("Nθ (%1)").arg(Unit(Dimension::LineLoad, units))};
        const LargeExtremes& e = large->extremes;
        for (double r : readouts) {
            // The solution is evaluated at the read-out radius itself, not picked from the nearest
            // sample.
            const LargePoint p = large->at(r);
            t.rows << QStringList{Four(r),
                                  Four(p.y, ScaleOf(e.y)),
                                  Four(p.theta, ScaleOf(e.theta)),
                                  Four(p.Mr, std::max(ScaleOf(e.Mr), ScaleOf(e.Mt))),
                                  Four(p.Mt, std::max(ScaleOf(e.Mr), ScaleOf(e.Mt))),
                                  Four(p.Nr, std::max(ScaleOf(e.Nr), ScaleOf(e.Nt))),
                                  Four(p.Nt, std::max(ScaleOf(e.Nr), ScaleOf(e.Nt)))};
        }
        paragraph(QStringLiteral("The large-deflection solution at the read-out radii:"));
        table(t);
    }
    paragraph(
        QStringLiteral("Von Kármán theory: moderate rotations (slopes up to about 0.1 rad), small strain, a "
                       "Kirchhoff plate without shear deformation, axisymmetric deformation only."));
    for (const std::string& note : large->notes) paragraph(QStringLiteral("Note: ") + U(note.c_str()) + '.', true);
    return section;
}

// The section is added even when the solution failed, so that the report says why. The graph needs
// a converged solution and is added only then; a plate that does not ask leaves the source
// untouched.
void AddLargeDeflectionReport(ReportSource& source, const PlateState& s, const RadialResults& results,
                              const std::vector<double>& readouts) {
    if (!s.largeDeflection) return;
    source.sections << LargeDeflectionSection(s, results, source.units, readouts);
    const LargeDeflectionResult* large = ConvergedLarge(results);
    if (!large) return;
    ReportFigure f;
    // As with the curve above, the lambda holds the finished plan by value, because it is called
    // when the report is drawn and the solutions built here are gone by then.
    f.draw = [plan = LargeQuantityPlot(s, LargeSolution(results, *large), ClassicalSolution(results), 0, source.units)](
                 DrawingSurface& box, const QRectF& area) {
        box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
        box.SetForeColor(Qt::black);
        DrawPlot(box, area, plan);
    };
    source.graphs << f;
}

}  // namespace orbex
