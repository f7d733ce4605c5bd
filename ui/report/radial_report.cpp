/*
 * Turns radial results that are already solved into report sections, plots and clipboard text.
 * RadialReport opens the report and appends the sections in reading order, each built by a helper
 * that returns a finished ReportSection; the exact figures, the shares of several loads and the
 * read-outs are added only when the results or the caller supply them. The helpers rely on those
 * conditions and dereference the optional results without testing again. One plot builder,
 * QuantityPlot, serves both the report's graphs page and DrawRadialGraphs. RadialClipboard builds
 * its own rows, whose cells have to stay in step with the header of the sample table.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/analysis.h"
#include "engine/classical/combination.h"
#include "engine/exact/exact_central.h"
#include "engine/design/stresses.h"
#include "engine/number_format.h"
#include "ui/report/plate_report.h"
#include "ui/report/report_text.h"
#include "ui/shell/exact_readouts.h"
#include "ui/shell/fonts.h"

// The report, the clipboard and the graphs of the radial results.

namespace orbex {
namespace {

using namespace report_text;

// The central pressure: the largest deflection and moment of the classical lines and of the exact
// solution, where each lies and how far apart they are, as the results window's exact line has them.
ReportSection ExactCentralSection(const PlateState& s, const RadialResults& results, UnitSystem units) {
    // Precondition: results.exact holds a value. RadialReport tests this before it adds the
    // section.
    const TrueExtremes &exact = results.exact->trueExtremes, &classical = results.trueExtremes;
    const QString atR = QStringLiteral("at r (%1)").arg(Unit(Dimension::Length, units));
    ReportTable t;
    t.columns = {0.3, 0.14, 0.1, 0.14, 0.1, 0.22};
    t.rows << QStringList{QString(), QStringLiteral("classical"), atR, QStringLiteral("exact"),
                          atR,       QStringLiteral("difference")};
    // Each side carries its own radius, because the classical and the exact peak need not lie at
    // the same place. The cells must follow the six headings above, with the difference last.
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
    // The clause about r'o appears only when the edge solution used a radius other than the real
    // ro; when the two are equal the sentence would tell the reader nothing.
    if (s.edge.rpo != s.ro)
        note.text += QStringLiteral(" and spread the load over r'o = %1%2 in place of ro")
                         .arg(ReportNumber(s.edge.rpo), Length(units));
    // By the rule this text states, a classical 90 against an exact 100 is (90 / 100 − 1) · 100 =
    // −10 %, and since 90 is below 95 % of 100 it is marked "understates".
    note.text += QStringLiteral(
        ". The exact thin-plate solution is the uniform pressure over the whole plate less the same pressure from "
        "ro to the edge, with the real ro. The difference is classical against exact, (classical / exact − 1) · "
        "100; \"understates\" marks a classical figure below 95 % of the exact one.");
    return ReportSection{QStringLiteral("Classical and exact thin-plate figures"), {b, note}};
}

// What each load adds to the sum's governing values: its own value at the place and its share of the sum.
ReportSection ContributionsSection(const PlateState& s, const RadialResults& results, UnitSystem units) {
    // Needs several loads: LoadsOf is empty for a single one, and RadialReport leaves the section
    // out then. The column widths below divide by this count.
    const std::vector<PlateState> loads = LoadsOf(results);
    const bool exact = results.exact.has_value();
    // The analysis supplies the stresses, through sizedFrom(), that both forms of ContributionsOf
    // take. The foundation is tried first and is always given the classical solution; otherwise
    // results.combination must be present, and the exact solution takes the classical one's place
    // when there is one.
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
    // The three fixed columns take 0.48 of the width and the loads share the remaining 0.52, so
    // the widths add up to 1 for any number of loads; four loads get 0.13 each.
    t.columns = {0.27, 0.12, 0.09};
    // Heading and width are added together, so the table has as many widths as columns. Loads are
    // numbered from 1, in the order of LoadsOf.
    for (std::size_t k = 0; k < loads.size(); ++k) {
        t.rows.first() << QStringLiteral("load %1").arg(k + 1);
        t.columns << 0.52 / loadColumns;
    }
    // A load's value in the digits of the largest of the row, then its share of the sum in per cent.
    const auto row = [&](const QString& name, double value, double r, const std::vector<LoadShare>& shares) {
        // The scale covers the loads as well as their sum. Where loads of +5 and −5 leave a sum of
        // 1e-16, that sum is judged against 5 and not against itself, which lets Significant
        // recognise it as round-off.
        double scale = std::fabs(value);
        for (const LoadShare& l : shares) scale = std::max(scale, std::fabs(l.value));
        QStringList cells{name, Significant(value, scale), Place(s, r)};
        // A share is optional, and a dash stands where there is none. A share of 0.25 is
        // multiplied by 100 and written with one decimal as a percentage.
        for (const LoadShare& l : shares)
            cells << Significant(l.value, scale) +
                         (l.share
                              ? QStringLiteral(" (%1 %)").arg(QString::fromStdString(FormatDecimals(*l.share * 100, 1)))
                              : QStringLiteral(" (—)"));
        t.rows << cells;
    };
    // Gives back a stress component of the whole plate at one place from the loads' own values.
    // This works because the components add linearly from load to load.
    const auto sum = [](const std::vector<LoadShare>& shares) {
        double v = 0;
        for (const LoadShare& l : shares) v += l.value;
        return v;
    };
    // In the order of kQuantities.
    constexpr Contribution Contributions::*kOfQuantity[kQuantityCount] = {
        &Contributions::y, &Contributions::theta, &Contributions::Mr, &Contributions::Mt, &Contributions::Q};
    // k indexes kQuantities and kOfQuantity alike, so a change in the order of one must be made in
    // the other, or values would appear under the wrong name and unit.
    for (int k = 0; k < kQuantityCount; ++k) {
        const QuantityInfo& q = kQuantities[k];
        const Contribution& one = c.*kOfQuantity[k];
        row(QStringLiteral("%1 %2 (%3)").arg(U(q.name), U(q.symbol), UnitOf(q, units)), one.value, one.r, one.loads);
    }
    const QString stress = Unit(Dimension::Pressure, units);
    row(U("Radial stress σr, lower face (%1)").arg(stress), c.sr.value, c.sr.r, c.sr.loads);
    row(U("Tangential stress σt, lower face (%1)").arg(stress), c.st.value, c.st.r, c.st.loads);
    // Equivalent stresses do not add from load to load, so no share of them is given. Instead each
    // gets two rows, its σr and σt at the radius of its peak, which do add; the peak value itself
    // is repeated in the row's name.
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

std::array<TrueRange, kQuantityCount> ExtremesWithRadii(const RadialResults& results) {
    std::array<TrueRange, kQuantityCount> extremes;
    // The member pointer in kQuantities picks the field, so the array follows the order of that
    // table and needs no list of names here.
    for (int k = 0; k < kQuantityCount; ++k) extremes[k] = results.trueExtremes.*kQuantities[k].extreme;
    return extremes;
}

PlotPlan QuantityPlot(const PlateState& s, const RadialResults& results, int k, UnitSystem units,
                      std::optional<double> cursorR) {
    // Plots the classical lines even when the results also hold an exact solution; to plot that
    // one, pass it to the other overload.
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
    // The load circle is marked only strictly between the edges. With b = 5 and a = 10 a load at
    // 7.5 gets a mark, while one at 10 would fall on the end of the axis and gets none.
    if (s.ro > s.b && s.ro < s.a) plan.marks.push_back({s.ro, QStringLiteral("ro")});
    // The test reads the scale in extremes, but the labelled values and radii come from
    // trueExtremes, the same source as the Extremes table, so graph and table agree.
    if ((results.extremes.*q.range).GraphScale != 0) {
        const TrueRange& e = results.trueExtremes.*q.extreme;
        const double scale = ScaleOf(e);
        const auto label = [scale](const char* what, double v) {
            return QString::fromLatin1(what) + Significant(v, scale);
        };
        plan.points.push_back({e.rMax, e.Max, label("max ", e.Max), false});
        // A quantity that is constant over the plate has equal extremes and gets the "max" label
        // alone, not two labels for one value.
        if (e.Min != e.Max) plan.points.push_back({e.rMin, e.Min, label("min ", e.Min), true});
    }
    plan.cursorX = cursorR;
    return plan;
}

PlotPlan LargeQuantityPlot(const PlateState& s, const RadialSolution& large, const RadialSolution& linear, int k,
                           UnitSystem units, std::optional<double> cursorR) {
    // The labelled extremes, the ro mark and the cursor all belong to the large-deflection
    // solution; the linear one adds only a curve.
    PlotPlan plan = QuantityPlot(s, large, k, units, cursorR);
    plan.yTitle += QString::fromLatin1(kLargeTitle);
    PlotCurve beside{{}, kPlotFaintColor, LineStyle::Solid, QStringLiteral("linear theory")};
    // The linear curve uses the radii of its own samples, so the two solutions need not be sampled
    // at the same places.
    for (const ResultPoint& p : linear.samples) beside.points.emplace_back(p.r, p.*kQuantities[k].value);
    plan.others.push_back(beside);
    plan.curveName = QStringLiteral("large deflection");
    return plan;
}

void DrawRadialGraphs(DrawingSurface& box, const PlateState& s, const RadialSolution& results, UnitSystem units,
                      std::optional<double> cursorR, double width, double height, bool exact,
                      const RadialSolution* linear) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    // Width and height arrive in pixels but the surface is drawn in twips, hence the factor on
    // every length. The inset is 8 pixels on each side.
    const double inset = 8 * kTwipsPerPixel;
    for (int k = 0; k < 5; ++k) {
        box.SetForeColor(Qt::black);
        // Graph k fills the band from k · height down. At 600 x 200 pixels the third graph (k = 2)
        // starts 408 pixels down and measures 584 x 184.
        const QRectF area(inset, k * height * kTwipsPerPixel + inset, width * kTwipsPerPixel - 2 * inset,
                          height * kTwipsPerPixel - 2 * inset);
        // A linear solution switches to the paired plot, whose title already names the large
        // deflection; the exact title is appended afterwards, independently of that choice.
        PlotPlan plan = linear ? LargeQuantityPlot(s, results, *linear, k, units, cursorR)
                               : QuantityPlot(s, results, k, units, cursorR);
        if (exact) plan.yTitle += QString::fromLatin1(kExactTitle);
        DrawPlot(box, area, plan);
    }
}

namespace {

// The values at the two edges (the centre of a solid plate).
ReportSection EdgeValuesSection(const PlateState& s, const RadialResults& results, UnitSystem units, bool summed) {
    const bool solid = s.PlateType == SOLID;
    // The samples must not be empty, since both the last and the first are read without a test.
    const ResultPoint& outer = results.samples.back();  // the last sample lies on r = a
    const TrueExtremes& e = results.trueExtremes;
    // Each value is rounded against the largest magnitude of its quantity on the plate, so a
    // deflection of 1e-18 on a supported edge reads 0.
    const auto y = [&e](double v) { return Significant(v, ScaleOf(e.y)); };
    const auto theta = [&e](double v) { return Significant(v, ScaleOf(e.theta)); };
    // Mr is measured against the larger of both moments. Where Mr is only round-off while Mt is
    // large, its own scale would be round-off too and the noise would be printed as a value.
    const auto Mr = [&e](double v) { return Significant(v, std::max(ScaleOf(e.Mr), ScaleOf(e.Mt))); };
    const auto Q = [&e](double v) { return Significant(v, ScaleOf(e.Q)); };
    ReportTable t;
    t.columns = {0.34, 0.25, 0.25, 0.16};
    t.rows << QStringList{QString(), solid ? QStringLiteral("centre, r = 0") : QStringLiteral("inner edge, r = b"),
                          QStringLiteral("outer edge, r = a"), QStringLiteral("unit")};
    // The central pressure's lines solve no centre values: they hold them inside the circle, where the
    // first sample reads them; so does the sum of several loads, whose first sample lies on the inner edge.
    const ResultPoint& inner = results.samples.front();
    const bool central = s.LoadType == CENTRAL;
    // Three cases: for a sum of loads all four inner values come from the first sample; for the
    // central pressure only y and Mr do, while θ and Q still come from s.edge; for any other
    // single load all four come from s.edge.
    const double yb = central || summed ? inner.y : s.edge.yb;
    const double Mrb = central || summed ? inner.Mr : s.edge.Mrb;
    const double thetab = summed ? inner.theta : s.edge.thetab, Qb = summed ? inner.Q : s.edge.Qb;
    t.rows << QStringList{QStringLiteral("deflection y"), y(yb), y(outer.y), Unit(Dimension::Length, units)};
    t.rows << QStringList{U("slope θ"), theta(thetab), theta(outer.theta), Unit(Dimension::Angle, units)};
    t.rows << QStringList{QStringLiteral("radial moment Mr"), Mr(Mrb), Mr(outer.Mr), Unit(Dimension::Moment, units)};
    t.rows << QStringList{QStringLiteral("shear force Q"), Q(Qb), Q(outer.Q), Unit(Dimension::LineLoad, units)};
    // The scale for the force row: with a = 10 and a largest shear of 5 it is 2π · 10 · 5 ≈ 314.2.
    // At the centre of a solid plate the factor b = 0 makes the inner force 0.
    const double force = 2 * std::numbers::pi * s.a * ScaleOf(e.Q);  // of the largest shear at the rim
    t.rows << QStringList{U("edge force 2π r Q"), Significant(2 * std::numbers::pi * s.b * Qb, force),
                          Significant(2 * std::numbers::pi * outer.r * outer.Q, force), Unit(Dimension::Force, units)};
    ReportBlock b;
    b.table = t;
    return ReportSection{QStringLiteral("Edge values"), {b}};
}

// The largest and smallest value of each quantity and its radius, and the independent check.
ReportSection ExtremesSection(const PlateState& s, const RadialResults& results, const ReportSource& source) {
    const UnitSystem units = source.units;
    const std::array<TrueRange, kQuantityCount> extremes = ExtremesWithRadii(results);
    ReportTable t;
    t.columns = {0.3, 0.16, 0.12, 0.16, 0.12, 0.14};
    const QString atR = QStringLiteral("at r (%1)").arg(Unit(Dimension::Length, units));
    t.rows << QStringList{QStringLiteral("quantity"), QStringLiteral("largest"), atR, QStringLiteral("smallest"), atR,
                          QStringLiteral("unit")};
    for (int k = 0; k < kQuantityCount; ++k) {
        const QuantityInfo& q = kQuantities[k];
        // Largest and smallest are signed: a quantity running from −8 to 2 lists 2 as its largest.
        // The scale goes by magnitude, 8 here, so a small value beside a large negative one is
        // judged correctly.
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
    // The check is optional in the source; without it the section ends with the note.
    if (source.check) {
        ReportBlock check;
        check.text = QStringLiteral("Independent check against a numerical solution of the plate equation: ") +
                     QString::fromStdString(CheckLine(*source.check)) + QLatin1Char('.');
        section.blocks << check;
    }
    return section;
}

// The read-outs at the cursor's radii, and for the central pressure the exact solution's beside them.
ReportSection ReadoutSection(const PlateState& s, const RadialResults& results, UnitSystem units,
                             const std::vector<ResultPoint>& readouts) {
    // Both tables of the section go through this, and both take their round-off scale from the
    // classical extremes, so the exact values are rounded on the same footing as the classical
    // ones above them.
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
        // The points keep the order of readouts, so row n of the exact table lies at the same
        // radius as row n of the classical one.
        for (const ResultPoint& p : readouts) points.push_back(exact.At(AsStored(p.r), true));
        ReportBlock caption;
        caption.text = QStringLiteral("The exact thin-plate solution at the same radii:");
        section.blocks << caption << table(points);
    }
    return section;
}

// The five graphs and the further ones the source brings, sharing the same part of the page.
ReportSection GraphsSection(const PlateState& s, const RadialResults& results, const ReportSource& source) {
    const UnitSystem units = source.units;
    ReportSection graphs{QStringLiteral("Graphs"), {}, true};
    // All graphs together take 0.89 of the page. The five alone get 0.178 each; with two further
    // ones each of the seven shrinks to about 0.127.
    const double share = 0.89 / static_cast<double>(5 + source.graphs.size());
    for (int k = 0; k < 5; ++k) {
        ReportBlock b;
        ReportFigure f;
        f.pageShare = share;
        // The plan is built now and captured by value, because the figure is drawn later, when s
        // and results may no longer exist. Font and colour are set inside for the same reason:
        // each figure is drawn on its own.
        f.draw = [plan = QuantityPlot(s, results, k, units)](DrawingSurface& box, const QRectF& area) {
            box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
            box.SetForeColor(Qt::black);
            DrawPlot(box, area, plan);
        };
        b.figure = f;
        graphs.blocks << b;
    }
    // Taken by copy, so that setting the page share leaves the caller's figure unchanged.
    for (ReportFigure f : source.graphs) {
        f.pageShare = share;
        ReportBlock b;
        b.figure = f;
        graphs.blocks << b;
    }
    return graphs;
}

}  // namespace

Report RadialReport(const PlateState& s, const RadialResults& results, const ReportSource& source,
                    const std::vector<ResultPoint>& readouts) {
    const UnitSystem units = source.units;
    // Empty for a single load. That one fact decides whether the edge values are read from the
    // samples and whether the contributions are listed.
    const std::vector<PlateState> loads = LoadsOf(results);
    Report report = OpeningOf(s, source, loads);
    report.sections << EdgeValuesSection(s, results, units, !loads.empty());
    report.sections << ExtremesSection(s, results, source);
    if (results.exact) report.sections << ExactCentralSection(s, results, units);
    if (!loads.empty()) report.sections << ContributionsSection(s, results, units);
    if (!readouts.empty()) report.sections << ReadoutSection(s, results, units, readouts);
    report.sections << source.sections;
    report.sections << MessageSection(source.messages);
    report.sections << AssumptionSection();
    report.sections << GraphsSection(s, results, source);
    return report;
}

QString RadialClipboard(const PlateState& s, const RadialResults& results, const ResultPoint& cursor,
                        UnitSystem units) {
    const ResultTable table = SampleTable(s, results, units);
    // The heading row starts with an empty cell, because the read-out rows below begin with their
    // name.
    TextRows rows{{PlateLine(s, units, LoadsOf(results))}, QStringList{QString()} + table.header};
    // The second cell of largest and smallest stays empty: it lies under r, and each quantity has
    // its extreme at a radius of its own. Only the cursor row has one radius to put there.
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
    // Filled exactly when results.exact is, so the two dereferences below stand under that same
    // test.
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
        // The empty cell keeps the place of von Mises; without it the smallest shear stress would
        // slide one column to the left.
        smallest << NumberText(bending * e.Mr.Min) << NumberText(bending * e.Mt.Min) << QString()
                 << NumberText(shear * e.Q.Min);
    };
    stresses(cursor, results.trueExtremes, ClassicalStressesOf(s, results));
    if (results.exact) stresses(*exactCursor, results.exact->trueExtremes, ExactStressesOf(s, results));
    // The empty row separates the read-outs from the sample table, so it must stay between them.
    rows << at << largest << smallest << QStringList{} << Rows(table);
    return TabText(rows);
}

}  // namespace orbex
