/*
 * Builds the report and the tab-separated clipboard text for a pressure off the plate's centre,
 * solved on a polar mesh. MeshReport starts from the shared opening with the plate and its loads,
 * adds the deflected plate and the table of classical against exact figures, then appends what the
 * caller's source carries and closes with the assumptions. MeshClipboard gives the classical
 * figures and the picked point as rows and puts the whole mesh table below them. Both take their
 * loads from LoadsOf, so the plate line names the same loads in each. A fixed edge decides in both
 * which moments appear: Mp and Mn for the plate, or Mr and Mt at the picked point.
 */
#include "engine/exact/eccentric_field.h"
#include "ui/report/plate_report.h"
#include "ui/report/report_text.h"
#include "ui/shell/fonts.h"

// The report and the clipboard of the off-centre pressure's mesh.

namespace orbex {

using namespace report_text;

namespace {

// The classical figures and the picked point beside the 3-D view as shown.
ReportSection DeflectedPlateSection(const MeshResults& results, const MeshView& view, UnitSystem units) {
    const EccentricMesh& mesh = results.mesh;
    const QString length = Length(units), moment = QLatin1Char(' ') + Unit(Dimension::Moment, units);
    ReportTable t;
    // The first row is already a figure, so no row may be styled as a heading.
    t.header = false;
    t.columns = {0.3, 0.7};
    const auto row = [&t](const QString& a, const QString& b) { t.rows << QStringList{a, b}; };
    row(QStringLiteral("ymax"), ReportNumber(mesh.DeflMax) + length);
    // Mesh[0] is the load point: ExactFiguresSection sets the same entry against the exact
    // deflection under the load.
    row(QStringLiteral("yp"), ReportNumber(mesh.Mesh[0].Defl) + length);
    if (mesh.fixedEdge) {
        row(QStringLiteral("Mp"), ReportNumber(mesh.Mp) + moment);
        row(QStringLiteral("Mn"), ReportNumber(mesh.Mn) + moment);
    }
    // A negative SelPoint means that no point is picked; the upper bound keeps the index inside
    // Mesh.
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
    // Height over width, so a view 4000 wide and 3000 high gives 0.75. A view without width would
    // divide by zero and counts as square.
    f.aspect = view.view.width > 0 ? view.view.height / view.view.width : 1;
    // The figure is drawn after this function has returned, so the lambda holds its own copy of
    // the view and no reference to the parameter.
    f.draw = [view](DrawingSurface& box, const QRectF&) {
        // The surface's own view is kept before the 3-D view's coordinates replace it. The border
        // below is measured in the frame's units, so the frame has to be set again before it is
        // drawn.
        const ViewRect frame = box.view();
        box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
        box.SetView(view.view);
        if (view.draw) view.draw(box);
        box.SetView(frame);
        box.SetForeColor(QColor(150, 150, 150));
        box.SetLineStyle(LineStyle::Solid);
        // The rectangle ends 15 units short of the frame, which keeps its right and bottom lines
        // inside the figure.
        box.Rect(0, 0, frame.width - 15, frame.height - 15);
    };
    b.figure = f;
    ReportBlock caption;
    // Each arg call fills the lowest marker still left, so the order of the calls must follow %1
    // to %4. The last call fills %5 to %7 together; the texts for n and R are empty when the view
    // has no such point.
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
    return ReportSection{QStringLiteral("Deflected plate"), {b, caption}};
}

// The display window's figures, each beside the exact value of the same quantity, or why there are none.
ReportSection ExactFiguresSection(const MeshResults& results, UnitSystem units) {
    const EccentricMesh& mesh = results.mesh;
    const ExactMeshResults& exact = results.exact;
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
            // Classical comes before exact here and in Difference, which takes the exact value as
            // its base: 0.95 against 1.00 is −5 %, while the swapped order would give about +5.3
            // %. X and Y are the exact solution's place, as the last column's heading says.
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
        // Mp and Mn are listed for a fixed edge only, as in the deflected plate's table.
        if (mesh.fixedEdge) {
            // Beside other loads the classical moments are the off-centre load's own, compared with its own
            // exact ones.
            const ExactMeshResults& own = results.combination ? results.combination->own : exact;
            // The rows above compare with the exact solution in results.exact, while these two
            // switch to the off-centre load's own. The added words tell the reader that the basis
            // changes within one table.
            const QString alone = results.combination ? QStringLiteral(", off-centre load alone") : QString();
            compared(QStringLiteral("moment at the load Mp") + alone + inMoment, mesh.Mp, own.loadPoint.Mr,
                     own.loadPoint.X, own.loadPoint.Y);
            compared(QStringLiteral("edge moment nearest the load Mn") + alone + inMoment, mesh.Mn, own.edgePoint.Mr,
                     own.edgePoint.X, own.edgePoint.Y);
        }
        // The two extreme moments have no classical figure in this table, so that column shows a
        // dash and the difference stays blank.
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
        // Without an exact solution the section keeps its title and gives the solver's reason in
        // place of the table, so the report still says why the comparison is absent.
        b.text = QStringLiteral("exact: not available — ") + QString::fromStdString(exact.reason);
        section.blocks << b;
    }
    return section;
}

}  // namespace

// The order in which sections are appended is their order in the document. The units come from the
// source, so the tables here agree with the opening.
Report MeshReport(const PlateState& s, const MeshResults& results, const MeshView& view, const ReportSource& source) {
    Report report = OpeningOf(s, source, LoadsOf(results));
    report.sections << DeflectedPlateSection(results, view, source.units);
    report.sections << ExactFiguresSection(results, source.units);
    report.sections << source.sections;
    ReportSection graphs{QStringLiteral("Graphs"), {}};
    // Each graph gets a block of its own, because a block holds a single figure.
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

QString MeshClipboard(const PlateState& s, const MeshResults& results, int SelPoint, UnitSystem units) {
    const EccentricMesh& mesh = results.mesh;
    TextRows rows{{PlateLine(s, units, LoadsOf(results))}};
    // Value and unit go into separate cells, so the number stands alone in its column when the
    // text is pasted into a spreadsheet.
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
    // The same bounds as in the report's table: a negative index means nothing is picked, and one
    // past the mesh must not be read.
    if (SelPoint >= 0 && SelPoint < kMeshPoints) {
        const MeshPoint& m = mesh.Mesh[SelPoint];
        // The index is a plain count and gets no unit cell, unlike the rows made by the lambda.
        rows << QStringList{QStringLiteral("picked point k"), QString::number(SelPoint)};
        row("R", m.R, length);
        row("phi", m.Phi, QStringLiteral("deg"));
        row("y", m.Defl, length);
        if (!mesh.fixedEdge) {
            row("Mr", m.Mr, moment);
            row("Mt", m.Mt, moment);
        }
    }
    // The empty row sets the summary apart from the mesh table, whose rows have columns of their
    // own.
    rows << QStringList{} << Rows(MeshTable(s, results, units));
    return TabText(rows);
}

}  // namespace orbex
