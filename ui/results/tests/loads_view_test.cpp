// View > Loads of the results window and its large graphs: each load's own curve beside the sum of several,
// and the load diagram with every load.

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <cmath>
#include <set>

#include "model/input_model.h"
#include "ui/report/plate_report.h"
#include "ui/results/graph_box.h"
#include "ui/results/load_diagram.h"
#include "ui/results/results_window.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

struct Solved {
    PlateState s{};
    CalcResult result;
};

// a = 10, t = 0.5; annular with b = 5, inner edge free, unless solid; the first load from the load panel.
Solved Calc(PlateCode type, const LoadTexts& first, const std::vector<LoadTexts>& further) {
    Solved c;
    c.s.PlateType = type, c.s.InnerEdge = FREE, c.s.OuterEdge = SIMPLE, c.s.LoadType = first.kind;
    InputTexts texts;
    texts.txtOD = "10", texts.txtID = "5", texts.txtThick = "0.5";
    texts.txtro = first.ro, texts.txtLoad = first.value;
    texts.furtherLoads = further;
    MessageLog log;
    c.result = Calculate(c.s, texts, log);
    if (c.result.outcome != CalcOutcome::OpenResults) qFatal("not solved: %s", log.entries.at(0).text.c_str());
    return c;
}

Solved ThreeLoads() {
    return Calc(ANNULAR, {LINELOAD, "7.5", "10", ""}, {{UNIFORM, "6", "2", ""}, {LINEMOMENT, "8", "-20", ""}});
}

// A graph's vertical twips are linear in the value, 0 on the zero line: on one scale the loads' curves add up
// to the sum's, at every sample and in every graph.
void CheckCurvesAddUp(const ResultsWindow& w, std::size_t loads) {
    QCOMPARE(w.loadCurves().size(), loads);
    for (int q = 0; q < kQuantityCount; ++q)
        for (int i = 0; i < kSampleCount; ++i) {
            double sum = 0;
            for (const CurvePoints& load : w.loadCurves()) {
                QCOMPARE(load.X[i], w.curves().X[i]);
                const double y = load.Y[q][i];
                QVERIFY2(y >= kZeroLineY - 300 - 1e-9 && y <= kZeroLineY + 300 + 1e-9, "a load's curve leaves its box");
                sum += y - kZeroLineY;
            }
            QVERIFY2(std::abs(kZeroLineY + sum - w.curves().Y[q][i]) < 1e-6,
                     qPrintable(QStringLiteral("quantity %1, sample %2").arg(q).arg(i + 1)));
        }
}

}  // namespace

class LoadsViewTest : public QObject {
    Q_OBJECT
private slots:
    void onlySeveralLoadsHaveTheView();
    void eachLoadsCurveBesideTheSum();
    void opposingLoadsWidenTheScale();
    void exactSumOfACentralPressure();
    void largeGraphsFollowTheResultsWindow();
    void loadDiagramDrawsEveryLoadInItsColour();
};

void LoadsViewTest::onlySeveralLoadsHaveTheView() {
    RecordingDesktop desktop;
    Solved one = Calc(ANNULAR, {LINELOAD, "7.5", "10", ""}, {});
    ResultsWindow single(one.s, *one.result.radial, desktop);
    QVERIFY(!single.findChild<QAction*>(QStringLiteral("ViewLoads")));
    Solved three = ThreeLoads();
    ResultsWindow several(three.s, *three.result.radial, desktop);
    QVERIFY(several.findChild<QAction*>(QStringLiteral("ViewLoads")));
    // The header names every load, on a line of its own.
    const QString header = several.findChild<QLabel*>(QStringLiteral("lblPlate"))->text();
    QVERIFY2(
        header.contains(QStringLiteral("\nw = 10.0 lb/in at ro = 7.5 in + q = 2.0 psi uniform from ro = 6.0 in + ")),
        qPrintable(header));
}

void LoadsViewTest::eachLoadsCurveBesideTheSum() {
    RecordingDesktop desktop;
    Solved c = ThreeLoads();
    ResultsWindow w(c.s, *c.result.radial, desktop);
    const CurvePoints alone = w.curves();
    QAction* view = w.findChild<QAction*>(QStringLiteral("ViewLoads"));
    view->setChecked(true);
    QVERIFY(w.loadsShown());
    CheckCurvesAddUp(w, 3);
    view->setChecked(false);
    QVERIFY(w.loadCurves().empty());
    for (int i = 0; i < kSampleCount; ++i) QCOMPARE(w.curves().Y[static_cast<int>(Quantity::Mr)][i], alone.Y[2][i]);
}

// With the exact solution shown, each load's curve is its part of the exact sum: the central pressure's exact
// solution in place of its lines.
// Two line loads that nearly cancel: each one's own deflection runs far beyond the sum's, whose curve shrinks to
// make room for them on the one scale.
void LoadsViewTest::opposingLoadsWidenTheScale() {
    RecordingDesktop desktop;
    Solved c = Calc(ANNULAR, {LINELOAD, "7.5", "10", ""}, {{LINELOAD, "7", "-9", ""}});
    ResultsWindow w(c.s, *c.result.radial, desktop);
    const int y = static_cast<int>(Quantity::y);
    const double before = w.curves().Y[y][0] - kZeroLineY;
    w.findChild<QAction*>(QStringLiteral("ViewLoads"))->setChecked(true);
    CheckCurvesAddUp(w, 2);
    const double after = w.curves().Y[y][0] - kZeroLineY, own = w.loadCurves()[0].Y[y][0] - kZeroLineY;
    QVERIFY2(std::abs(after) < 0.5 * std::abs(before) && std::abs(own) > std::abs(after),
             qPrintable(QStringLiteral("sum %1 -> %2, the first load %3").arg(before).arg(after).arg(own)));
}

void LoadsViewTest::exactSumOfACentralPressure() {
    RecordingDesktop desktop;
    Solved c = Calc(SOLID, {CENTRAL, "0.5", "100", ""}, {{UNIFORM, "0", "2", ""}});
    ResultsWindow w(c.s, *c.result.radial, desktop);
    w.findChild<QAction*>(QStringLiteral("ExactSolution"))->setChecked(true);
    w.findChild<QAction*>(QStringLiteral("ViewLoads"))->setChecked(true);
    CheckCurvesAddUp(w, 2);
    // Near the centre the central pressure's exact moment differs from its classical lines.
    const std::vector<SampleSet> classical = LoadSamplesOf(*c.result.radial, false);
    const std::vector<SampleSet> exact = LoadSamplesOf(*c.result.radial, true);
    QVERIFY(std::abs(exact[0][1].Mr - classical[0][1].Mr) > 1e-3 * std::abs(classical[0][1].Mr));
    QCOMPARE(exact[1][40].Mr, classical[1][40].Mr);  // the uniform pressure has no other solution
}

void LoadsViewTest::largeGraphsFollowTheResultsWindow() {
    RecordingDesktop desktop;
    Solved c = ThreeLoads();
    ResultsWindow w(c.s, *c.result.radial, desktop);
    GraphWindow* graph = w.OpenGraph(2);
    QVERIFY(graph->findChild<QLabel*>(QStringLiteral("lblPlate")));
    QVERIFY(!graph->loadsShown());
    // The graph's View menu asks; the results window switches every window.
    graph->findChild<QAction*>(QStringLiteral("ViewLoads"))->trigger();
    QVERIFY(w.loadsShown() && graph->loadsShown());
    GraphWindow* opened = w.OpenGraph(0);
    QVERIFY(opened->loadsShown());
    w.findChild<QAction*>(QStringLiteral("ViewLoads"))->setChecked(false);
    QVERIFY(!graph->loadsShown() && !opened->loadsShown());
}

void LoadsViewTest::loadDiagramDrawsEveryLoadInItsColour() {
    Solved c = ThreeLoads();
    const std::vector<PlateState> loads = LoadsOf(*c.result.radial);
    QCOMPARE(loads.size(), 3u);
    const auto colours = [&](bool coloured) {
        RecordingSurface box(QSizeF(241, 65));
        DrawLoadDiagram(box, c.s, 1800, loads, coloured);
        std::set<QRgb> seen;
        bool lineLoad = false, pressure = false, moment = false, labelsNavy = true;
        for (const DrawOp& op : box.ops) {
            const bool stroke = op.kind == DrawOp::Line || op.kind == DrawOp::Arc;
            if (stroke && op.color != QColor(Qt::black) && op.color != QColor(255, 0, 0)) seen.insert(op.color.rgb());
            // The loads' names keep the navy that reads on the white box.
            if (op.kind == DrawOp::Text && op.text != QStringLiteral("b") && op.text != QStringLiteral("a"))
                labelsNavy &= op.color == QColor(0, 0, 128);
            // Each at its own circle: X_ro of 7.5, 6 and 8 on b = 5, a = 10.
            lineLoad |= op.ToString() == QStringLiteral("line 1800 0 1800 488");
            pressure |= op.ToString() == QStringLiteral("line 930 200 930 488");
            moment |= op.kind == DrawOp::Arc && op.v[0] == 2090;
        }
        return std::tuple(seen.size(), lineLoad && pressure && moment && labelsNavy);
    };
    QCOMPARE(colours(false), std::tuple(std::size_t{1}, true));  // the load's navy
    QCOMPARE(colours(true), std::tuple(std::size_t{3}, true));
}

QTEST_MAIN(LoadsViewTest)
#include "loads_view_test.moc"
