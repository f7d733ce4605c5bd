// Large deflection in the result windows: the View item that mirrors the plate and switches only the
// window, the nonlinear graphs with the linear ones faint beside them, the line above the graphs, the
// membrane forces of the large graphs, the load-deflection curve and its exports, the design window that
// follows the nonlinear solution, and the report's section.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "engine/large/von_karman.h"
#include "engine/number_format.h"
#include "model/input_model.h"
#include "ui/design/design_window.h"
#include "ui/report/large_report.h"
#include "ui/report/tests/pdf_text.h"
#include "ui/results/graph_geometry.h"
#include "ui/results/results_window.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

// A solid steel plate, 10 in across the radius and 0.1 in thick, simply supported, under 10 psi over the
// whole of it: the linear theory deflects it 23 thicknesses, the stretching holds it to about two.
struct Solved {
    explicit Solved(std::optional<InPlaneSetting> large, const char* q = "10") {
        plate.PlateType = SOLID;
        plate.InnerEdge = FREE;
        plate.OuterEdge = SIMPLE;
        plate.LoadType = UNIFORM;
        plate.largeDeflection = large;
        InputTexts texts;
        texts.txtOD = "10";
        texts.txtThick = "0.1";
        texts.txtro = "0";
        texts.txtLoad = q;
        MessageLog log;
        calc = Calculate(plate, texts, log);
        if (calc.outcome != CalcOutcome::OpenResults) qFatal("the plate was not solved");
    }
    PlateState plate;
    CalcResult calc;
};

struct Opened : Solved {
    explicit Opened(std::optional<InPlaneSetting> large, const char* q = "10")
        : Solved(large, q), window(plate, *calc.radial, desktop) {}
    QAction* Action(const char* name) const { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QString Text(const char* name) const { return window.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    RecordingDesktop desktop;
    ResultsWindow window;
};

const InPlaneSetting kImmovable{OuterInPlane::Immovable, InnerInPlane::Free};
const InPlaneSetting kMovable{OuterInPlane::Movable, InnerInPlane::Free};

QString Four(double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); }

}  // namespace

class LargeDeflectionTest : public QObject {
    Q_OBJECT
private slots:
    void theViewItemMirrorsThePlateAndSwitchesTheWindowAlone();
    void theGraphsShowTheNonlinearSolutionWithTheLinearFaint();
    void theLineAboveTheGraphsSaysWhatIsShown();
    void theLargeGraphsAddTheMembraneForces();
    void theLoadDeflectionCurveAndItsExports();
    void theDesignWindowFollowsTheNonlinearSolution();
    void theReportHasALargeDeflectionSection();

private:
    QTemporaryDir dir_;
};

// On by default where the plate asks for it and it converged; the switch changes the window, never the
// plate. A plate that asks for none gets the item greyed out, saying where it is set.
void LargeDeflectionTest::theViewItemMirrorsThePlateAndSwitchesTheWindowAlone() {
    Opened o(kImmovable);
    QAction* item = o.Action("LargeDeflection");
    QVERIFY(item->isEnabled() && item->isChecked());
    QVERIFY(item->text().contains(QStringLiteral("outer edge immovable")));
    const LargeDeflectionResult& large = *o.calc.radial->large;
    QVERIFY(o.window.largeShown());
    // The read-out at the cursor is the nonlinear solution's, solved there on its own.
    LargeDeflectionInput at =
        *LargeDeflectionOf(PlateOf(o.plate), {LoadOf(o.plate)}, {o.window.cursorRadius()}, nullptr);
    const LargeDeflectionResult there = SolveLargeDeflection(at);
    QVERIFY(there.converged);
    QCOMPARE(o.window.findChild<QLabel*>(QStringLiteral("lblyVal"))->text(),
             Four(there.points[0].y, ScaleOf(large.extremes.y)));
    QCOMPARE(o.window.shown().trueExtremes.y.Min, large.extremes.y.Min);

    item->trigger();
    QVERIFY(!o.window.largeShown());
    QCOMPARE(o.window.shown().trueExtremes.y.Min, o.calc.radial->trueExtremes.y.Min);
    QCOMPARE(o.plate.largeDeflection, std::optional<InPlaneSetting>(kImmovable));
    QVERIFY(o.Text("lblLarge").contains(QStringLiteral("the graphs show the linear theory")));

    Opened off(std::nullopt);
    QAction* offItem = off.Action("LargeDeflection");
    QVERIFY(!offItem->isEnabled() && !offItem->isChecked());
    QVERIFY(offItem->text().contains(QStringLiteral("Plate Type")));
    QVERIFY(!off.Action("LoadDeflectionCurve")->isEnabled());
    QVERIFY(!off.window.OpenCurve());
}

// Both on the nonlinear solution's scale, which the graph is read by: the nonlinear in navy over the linear
// in the faint colour, each point where the samples of its own solution put it, the linear cut at the box's
// edges where it runs beyond them (ten times the deflection); on a plate the membrane stiffens a little it
// fits, and is drawn whole.
void LargeDeflectionTest::theGraphsShowTheNonlinearSolutionWithTheLinearFaint() {
    Opened o(kImmovable);
    const auto lines = [](const Opened& o, const char* graph) {
        RecordingSurface box(QSizeF(241, 49));
        o.window.findChild<PictureBox*>(QString::fromLatin1(graph))->DrawOn(box);
        QList<DrawOp> navy, faint;
        for (const DrawOp& op : box.OfKind(DrawOp::Line)) {
            if (op.color == QColor(0, 0, 128)) navy << op;
            if (op.color == kPlotFaintColor) faint << op;
        }
        return std::pair{navy, faint};
    };
    const auto [navy, faint] = lines(o, "picY");
    QCOMPARE(navy.size(), kSampleCount - 1);
    const double scale = o.window.shown().extremes.y.GraphScale;
    QCOMPARE(navy.first().v[1], GraphY(o.window.shown().samples[0].y, scale));
    QVERIFY(std::fabs(o.window.shown().samples[0].y) < 0.2 * std::fabs(o.calc.radial->samples[0].y));
    QVERIFY(!faint.isEmpty() && faint.size() < kSampleCount - 1);
    for (const DrawOp& op : faint)
        for (int k : {1, 3}) QVERIFY(op.v[k] >= 0 && op.v[k] <= kGraphHeight);
    Opened mild(kImmovable, "0.05");
    const QList<DrawOp> slope = lines(mild, "picTheta").second;
    QCOMPARE(slope.size(), kSampleCount - 1);
    for (int i = 0; i < slope.size(); ++i)
        QCOMPARE(slope[i].v[1],
                 GraphY(mild.calc.radial->samples[i].theta, mild.window.shown().extremes.theta.GraphScale));

    o.Action("LargeDeflection")->trigger();
    RecordingSurface linear(QSizeF(241, 49));
    o.window.findChild<PictureBox*>(QStringLiteral("picY"))->DrawOn(linear);
    for (const DrawOp& op : linear.OfKind(DrawOp::Line)) QVERIFY(op.color != kPlotFaintColor);
}

// The peak face stress with its place and face, the ratios; for a plate beyond t/2 without large
// deflection, where the real answer is, in words of its own (the warning keeps its text).
void LargeDeflectionTest::theLineAboveTheGraphsSaysWhatIsShown() {
    Opened o(kImmovable);
    const LargeDeflectionResult& large = *o.calc.radial->large;
    const QString line = o.Text("lblLarge");
    QVERIFY2(line.contains(QStringLiteral("the graphs show it")), qPrintable(line));
    QVERIFY(line.contains(QString::fromStdString(FormatSignificantWide(large.peakStress.value))));
    QVERIFY(line.contains(FaceWords(large.peakStress.face)));
    QVERIFY(line.contains(QString::fromStdString(FormatSignificant(large.ratioDeflection))));
    QVERIFY(line.contains(QString::fromStdString(FormatSignificant(large.ratioStress))));

    Opened beyond(std::nullopt);
    QVERIFY(beyond.calc.radial->deflectionWarningDue);
    QCOMPARE(beyond.Text("lblLarge"), LargeDeflectionHint());
    QVERIFY(beyond.desktop.Texts().contains(QString::fromLatin1(kMaxDeflectionWarning)));
    QVERIFY(!beyond.desktop.Texts().contains(LargeDeflectionHint()));

    Opened small(std::nullopt, "0.001");
    QVERIFY(small.window.findChild<QLabel*>(QStringLiteral("lblLarge"))->isHidden());
}

void LargeDeflectionTest::theLargeGraphsAddTheMembraneForces() {
    Opened o(kImmovable);
    GraphWindow* graph = o.window.OpenGraph(0);
    QVERIFY(graph->largeShown());
    RecordingSurface box(QSizeF(graph->picture()->size()));
    box.SetView(graph->picture()->view());
    graph->picture()->DrawOn(box);
    QVERIFY(!graph->membraneGeometry().plot.isEmpty());
    QStringList names;
    for (const DrawOp& op : box.OfKind(DrawOp::Text)) names << op.text;
    QVERIFY(names.contains(QStringLiteral("Nr radial")) && names.contains(QStringLiteral("N\u03b8 hoop")));
    graph->SetCursorRadius(5);
    QVERIFY(graph->readout()->text().contains(QStringLiteral("Nr = ")));
    // The results window's switch reaches the graph, and the graph's asks the window.
    o.Action("LargeDeflection")->trigger();
    QVERIFY(!graph->largeShown());
    graph->findChild<QAction*>(QStringLiteral("LargeDeflection"))->trigger();
    QVERIFY(o.window.largeShown() && graph->largeShown());
}

// The curve runs from no load to the operating point, the linear line to the linear theory's deflection,
// which the closed forms give independently of the nonlinear solver.
void LargeDeflectionTest::theLoadDeflectionCurveAndItsExports() {
    Opened o(kImmovable);
    CurveWindow* curve = o.window.OpenCurve();
    QVERIFY(curve);
    const PlotPlan plan = curve->Plan();
    const LargeDeflectionResult& large = *o.calc.radial->large;
    QCOMPARE(plan.curve.front(), QPointF(0, 0));
    QCOMPARE(plan.curve.back().x(), 10.0);
    QCOMPARE(plan.curve.back().y(), std::fabs(large.yPeak));
    QCOMPARE(plan.curve.size(), large.curve.size() + 1);
    const double linear = std::fabs(LargestMagnitude(o.calc.radial->trueExtremes.y).value);
    QVERIFY(std::fabs(plan.others.front().points.back().y() - linear) < 1e-9 * linear);
    QVERIFY(plan.xTitle.startsWith(QStringLiteral("q (psi)")));
    QVERIFY(plan.yTitle.contains(QStringLiteral("(in)")));
    QCOMPARE(plan.points.front().x, 10.0);

    curve->findChild<QAction*>(QStringLiteral("FileCopy"))->trigger();
    QVERIFY(o.desktop.clipboard.contains(QStringLiteral("load_factor\tq (psi)\ty_peak (in)\ty_linear (in)")));
    const QString csv = dir_.filePath(QStringLiteral("curve.csv")), png = dir_.filePath(QStringLiteral("curve.png"));
    o.desktop.exportPaths = {csv, png};
    curve->findChild<QAction*>(QStringLiteral("FileExportCsv"))->trigger();
    curve->findChild<QAction*>(QStringLiteral("FileSaveGraph"))->trigger();
    QVERIFY(o.desktop.messages.size() <= 1);  // the deflection warning alone
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
    QCOMPARE(rows.size(), static_cast<qsizetype>(large.curve.size() + 2));
    QCOMPARE(rows.last().split(',').value(0), QByteArray("1"));
    QVERIFY(QImage(png).width() > 0);
    QCOMPARE(o.desktop.exportDialogs.first().second, QStringLiteral("Untitled-curve.csv"));
}

// With large deflection on the design window follows the nonlinear solution: its von Mises peak over both
// faces, the in-plane edge force, and a thickness at which the nonlinear solution, solved again, just
// passes while a thinner plate does not.
void LargeDeflectionTest::theDesignWindowFollowsTheNonlinearSolution() {
    Opened o(kImmovable);
    o.plate.design.strength = 30000;
    DesignWindow design(o.plate, DesignSource{&*o.calc.radial, nullptr}, o.desktop, QString());
    const LargeDeflectionResult& large = *o.calc.radial->large;
    QVERIFY(design.followsLargeDeflection());
    QCOMPARE(design.figures().stress, large.vonMises.value);
    QCOMPARE(design.figures().deflection, std::fabs(large.yPeak));
    QVERIFY(design.findChild<QLabel*>(QStringLiteral("lblStressHead"))
                ->text()
                .contains(QStringLiteral("large-deflection")));
    QVERIFY(design.findChild<QLabel*>(QStringLiteral("lblNotes"))->text().contains(QStringLiteral("large-deflection")));
    const QString inPlane = design.findChild<QLabel*>(QStringLiteral("lblInPlane"))->text();
    QVERIFY2(inPlane.contains(QString::fromStdString(FormatSignificant(large.edge.NrOuter))), qPrintable(inPlane));
    QVERIFY(large.edge.NrOuter > 0);

    QVERIFY(design.thickness().tRequired);
    const double t = *design.thickness().tRequired;
    LargeDeflectionInput in = *LargeDeflectionOf(PlateOf(o.plate), {LoadOf(o.plate)}, {}, nullptr);
    const auto passes = [&in](double thickness) {
        in.t = thickness;
        const LargeDeflectionResult r = SolveLargeDeflection(in);
        return r.converged && r.vonMises.value <= 30000 * (1 + 1e-9) && std::fabs(r.yPeak) <= thickness / 2;
    };
    QVERIFY(passes(t));
    QVERIFY(!passes(0.98 * t));

    Opened linear(std::nullopt);
    linear.plate.design.strength = 30000;
    DesignWindow plain(linear.plate, DesignSource{&*linear.calc.radial, nullptr}, linear.desktop, QString());
    QVERIFY(!plain.followsLargeDeflection());
    QVERIFY(!plain.findChild<QLabel*>(QStringLiteral("lblInPlane")));
}

// The section: the in-plane conditions, the ratios, the curve, the peak stresses, the notes (a movable
// edge's compressive hoop band); the design section follows the nonlinear solution too.
void LargeDeflectionTest::theReportHasALargeDeflectionSection() {
    Opened o(kMovable);
    const LargeDeflectionResult& large = *o.calc.radial->large;
    QVERIFY(!large.notes.empty());
    const QString pdf = dir_.filePath(QStringLiteral("large.pdf"));
    o.desktop.exportPaths = {pdf};
    o.Action("FileExportPdf")->trigger();
    const QString text = testing::PdfText(pdf).simplified();
    QVERIFY2(text.contains(QStringLiteral("Large deflection (von Kármán)")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("outer edge movable")));
    QVERIFY(text.contains(QStringLiteral("compressive")));
    QVERIFY(text.contains(QStringLiteral("load-deflection curve")));
    QVERIFY(text.contains(QStringLiteral("σr upper face")));
    QVERIFY(text.contains(QString::fromStdString(FormatSignificant(large.ratioDeflection))));
    QVERIFY(text.contains(QStringLiteral("membrane and bending together")));
}

QTEST_MAIN(LargeDeflectionTest)
#include "large_deflection_test.moc"
