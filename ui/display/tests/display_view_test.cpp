/*
 * Checks the geometry behind the plate picture without opening a window: projecting the mesh,
 * fitting a view round it, finding the point nearest a click, turning scroll positions into angles
 * and magnifications, the two-click zoom, the button hints and the drawing of the mesh. The input
 * is either a solved plate, taken through ScaledModel, or points placed by hand whose answer can
 * be worked out on paper. Drawing goes to a recording surface, so the checks read a list of
 * operations instead of pixels. Qt Test runs a slot once for every row its _data partner adds.
 */
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/display/display_view.h"
#include "ui/display/mesh_drawing.h"
#include "ui/display/tests/eccentric_plate.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

constexpr double kPicW = 2415, kPicH = 2295;  // Picture1's client area in twips

// The model as the window has it after "Calculate Scale", with the mesh's DeflMax and the scale.
struct Scaled {
    MeshCoords model{};
    double DeflMax = 0;
    float ViewScale = 0;
};
// Solves into the caller's PlateState, so a test can go on using the plate afterwards. A rejected
// plate ends the whole run through qFatal: QVERIFY expands to a plain return and cannot be used in
// a function that returns a value.
Scaled ScaledModel(EdgeCode edge, PlateState& s) {
    if (!SolveEccentric(s, edge)) qFatal("plate rejected");
    const MeshResults results = SolveMesh(s);
    // Narrowed before the model is built, so that the model's heights and the returned ViewScale
    // come from the very same number.
    const auto scale = static_cast<float>(results.fitScale);
    return {ModelOf(results.mesh, scale), results.mesh.DeflMax, scale};
}

// Every point far away, so that only the points a test places take part.
MeshCoords FarAway() {
    MeshCoords v{};
    // Adding k keeps the far points distinct from one another.
    for (int k = 0; k < kMeshPoints; ++k) v[k].x = v[k].y = 1e6 + k;
    return v;
}

}  // namespace

// Lets the two structs travel through QVariant, which the data tables use. The declaration has to
// stand outside any namespace and ahead of the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Rotation)
Q_DECLARE_METATYPE(ViewRect)

class DisplayViewTest : public QObject {
    Q_OBJECT
private slots:
    void projectMesh_data();
    void projectMesh();
    void fitViewEnclosesEveryMeshPoint_data();
    void fitViewEnclosesEveryMeshPoint();
    void fitViewLeavesOutTheLoadPoint();
    void nearestPoint_data();
    void nearestPoint();
    void scrollToRotation_data();
    void scrollToRotation();
    void calculatedScaleOpensTheSliderAtAbout96();
    void sliderRunsFromOneToSmax();
    void zoomShowsTheDrawnRectangle_data();
    void zoomShowsTheDrawnRectangle();
    void zoomStates();
    void secondClickOnTheFirstCornerEndsTheZoom();
    void buttonHints_data();
    void buttonHints();
    void drawMeshDrawsSpokesRingsAndMarkers_data();
    void drawMeshDrawsSpokesRingsAndMarkers();
};

// One model point (x, y, z) = (300, -200, 50) seen under each rotation; the expected views follow from
// turning the plate by hand: about x by 90 degrees the deflection axis becomes the screen's y.
void DisplayViewTest::projectMesh_data() {
    QTest::addColumn<Rotation>("rot");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    // RotZ carries an offset of half a turn: PI, not 0, is the unturned plate, which is why the
    // rows at 0 and 2 PI both come out as a half turn.
    QTest::newRow("opening view is the identity") << Rotation{0, 0, PI} << 300.0 << -200.0;
    QTest::newRow("x by 90: z shows downwards") << Rotation{PI / 2, 0, PI} << 300.0 << 50.0;
    QTest::newRow("y by 90: z shows to the left") << Rotation{0, PI / 2, PI} << -50.0 << -200.0;
    QTest::newRow("z scroll at -180: half turn") << Rotation{0, 0, 0} << -300.0 << 200.0;
    QTest::newRow("z scroll at 180: the same") << Rotation{0, 0, 2 * PI} << -300.0 << 200.0;
    // A quarter turn takes (x, y) to (-y, x), so (300, -200) becomes (200, 300).
    QTest::newRow("z scroll at 90") << Rotation{0, 0, 3 * PI / 2} << 200.0 << 300.0;
}

void DisplayViewTest::projectMesh() {
    QFETCH(Rotation, rot);
    QFETCH(double, vx);
    QFETCH(double, vy);
    MeshCoords model{}, view{};
    for (int k = 0; k < kMeshPoints; ++k) model[k].x = 300, model[k].y = -200, model[k].z = 50;
    ProjectMesh(model, rot, view);
    // All points were given the same coordinates, so a sample will do: the load point at index 0,
    // one from the middle and the last. The tolerance leaves room for PI being a float.
    for (int k : {0, 77, LastPoint}) {
        QVERIFY2(std::abs(view[k].x - vx) < 1e-3, qPrintable(QString::number(view[k].x)));
        QVERIFY2(std::abs(view[k].y - vy) < 1e-3, qPrintable(QString::number(view[k].y)));
    }
}

void DisplayViewTest::fitViewEnclosesEveryMeshPoint_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<Rotation>("rot");
    QTest::newRow("simple, plan view") << int(SIMPLE) << Rotation{};
    QTest::newRow("simple, tilted about x") << int(SIMPLE) << Rotation{RotationFromScroll(60), 0, PI};
    QTest::newRow("fixed, all three axes")
        << int(FIXED) << Rotation{RotationFromScroll(30), RotationFromScroll(-45), RotZFromScroll(20)};
    // Seen edge on, the plate's height in the view comes from the magnified deflection alone,
    // which makes the width the deciding direction.
    QTest::newRow("fixed, edge on") << int(FIXED) << Rotation{RotationFromScroll(90), 0, PI};
}

void DisplayViewTest::fitViewEnclosesEveryMeshPoint() {
    QFETCH(int, edge);
    QFETCH(Rotation, rot);
    PlateState s;
    const MeshCoords model = ScaledModel(static_cast<EdgeCode>(edge), s).model;
    MeshCoords view{};
    ProjectMesh(model, rot, view);

    // The second argument supplies the shape: the fitted rectangle takes over its ratio of width
    // to height.
    const ViewRect fit = FitView(view, {0, 0, kPicW, kPicH});
    QCOMPARE(fit.width / fit.height, kPicW / kPicH);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (int k = 1; k <= LastPoint; ++k) {
        const double x = view[k].x, y = view[k].y;
        QVERIFY2(x >= fit.left + 100 - 1e-9 && x <= fit.left + fit.width - 100 + 1e-9, qPrintable(QString::number(k)));
        QVERIFY2(y >= fit.top + 100 - 1e-9 && y <= fit.top + fit.height - 100 + 1e-9, qPrintable(QString::number(k)));
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // The rectangle hangs from its left and top margins. Room left over in the looser direction
    // therefore falls to the right or at the bottom and is not shared between both sides.
    QCOMPARE(fit.left, xmin - 100);
    QCOMPARE(fit.top, ymin - 100);
    // The tighter direction has exactly the 100-unit margin on both sides.
    QVERIFY(qFuzzyCompare(fit.width, xmax - xmin + 200) || qFuzzyCompare(fit.height, ymax - ymin + 200));
}

void DisplayViewTest::fitViewLeavesOutTheLoadPoint() {
    MeshCoords view{};
    // Odd points go to x = -1000 and multiples of three to y = 500, so the box is 2000 by 1000, or
    // 2200 by 1200 with margins. At a shape of 2 to 1 a width of 2200 would give only 1100 of
    // height, so 1200 stays and the width becomes 2400.
    for (int k = 1; k <= LastPoint; ++k) view[k].x = k % 2 ? -1000 : 1000, view[k].y = k % 3 ? -500 : 500;
    view[0].x = 50000;  // the load point, far outside
    view[0].y = -50000;
    const ViewRect fit = FitView(view, {0, 0, 2000, 1000});
    QCOMPARE(fit, (ViewRect{-1100, -600, 2400, 1200}));  // the height decides
}

void DisplayViewTest::nearestPoint_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("expected");
    // Points 3 (0, 0), 7 (10, 0), 40 (0, 10) and 41 (10, 10); everything else far away.
    QTest::newRow("on a point") << 10.0 << 10.0 << 41;
    // On a tie the lower index wins, so a search running upwards may replace its candidate only
    // when the new distance is strictly smaller.
    QTest::newRow("exactly between 3 and 7") << 5.0 << 0.0 << 3;
    QTest::newRow("exactly between 40 and 41") << 5.0 << 10.0 << 40;
    QTest::newRow("centre of all four") << 5.0 << 5.0 << 3;
    QTest::newRow("just nearer the higher") << 5.001 << 0.0 << 7;
}

void DisplayViewTest::nearestPoint() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, expected);
    MeshCoords view = FarAway();
    const struct {
        int k;
        double x, y;
    } placed[] = {{3, 0, 0}, {7, 10, 0}, {40, 0, 10}, {41, 10, 10}};
    for (const auto& p : placed) view[p.k].x = p.x, view[p.k].y = p.y;
    QCOMPARE(NearestPoint(view, x, y), expected);
}

void DisplayViewTest::scrollToRotation_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<float>("rot");
    QTest::addColumn<float>("rotZ");
    QTest::newRow("opening") << 0 << 0.0f << PI;
    QTest::newRow("top end") << 180 << PI << 2 * PI;
    QTest::newRow("bottom end") << -180 << -PI << 0.0f;
    QTest::newRow("quarter") << 90 << PI / 2 << 3 * PI / 2;
    QTest::newRow("minus quarter") << -90 << -PI / 2 << PI / 2;
}

void DisplayViewTest::scrollToRotation() {
    QFETCH(int, v);
    QFETCH(float, rot);
    QFETCH(float, rotZ);
    QVERIFY(std::abs(RotationFromScroll(v) - rot) < 1e-6f);
    QVERIFY(std::abs(RotZFromScroll(v) - rotZ) < 1e-6f);
    // Checked without tolerance: even at the ends of the bar, rounding must not push the angle
    // below 0 or above a full turn.
    QVERIFY(RotZFromScroll(v) >= 0 && RotZFromScroll(v) <= 2 * PI);
}

void DisplayViewTest::calculatedScaleOpensTheSliderAtAbout96() {
    for (EdgeCode edge : {SIMPLE, FIXED}) {
        PlateState s;
        const Scaled scaled = ScaledModel(edge, s);
        // Xn(8) = 1000 and Xn(64) = 1000 cos 157.5 deg.
        QVERIFY(std::abs(scaled.ViewScale * std::abs(scaled.DeflMax) - 1923.88f) < 0.01f);
        // The slider's end stands for 2000 / |DeflMax|, and 1923.88 / 2000 is 96.19 %, shown as
        // 96. The offset of 1 at the slider's start hardly counts at such scales.
        QCOMPARE(ScaleSliderPosition(scaled.ViewScale, static_cast<float>(scaled.DeflMax)), 96);
        QVERIFY(scaled.model[0].z != 0);
    }
}

void DisplayViewTest::sliderRunsFromOneToSmax() {
    // Deflections are negative downwards; the slider works with the magnitude, here 2000 / 0.0625.
    const float deflMax = -0.0625f;  // Smax = 32000
    QCOMPARE(ScaleFromSlider(0, deflMax), 1.0f);
    QCOMPARE(ScaleFromSlider(100, deflMax), 32000.0f);
    // Linear from 1 to Smax: 1 + 50 * 31999 / 100 = 16000.5. The loop below then demands that a
    // position survives the trip to a float scale and back, so a result such as 36.99999 still has
    // to read 37.
    QCOMPARE(ScaleFromSlider(50, deflMax), 16000.5f);
    for (int v : {0, 1, 37, 99, 100}) QCOMPARE(ScaleSliderPosition(ScaleFromSlider(v, deflMax), deflMax), v);
    QCOMPARE(ScaleSliderPosition(10000, deflMax), 31);   // 31.248
    QCOMPARE(ScaleSliderPosition(40000, deflMax), 100);  // beyond Smax: the slider's end
    QCOMPARE(ScaleSliderPosition(10000, 0.0f), 0);       // no deflection, no scale to show
}

void DisplayViewTest::zoomShowsTheDrawnRectangle_data() {
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<ViewRect>("expected");
    // Picture 2415 x 2295: the longer side of the drag sets the factor.
    QTest::newRow("lower left to upper right")
        << QPointF(500, 1500) << QPointF(1500, 500) << ViewRect{500, 500, 1000 * kPicW / kPicH, 1000};
    QTest::newRow("upper right to lower left")
        << QPointF(1500, 500) << QPointF(500, 1500) << ViewRect{500, 500, 1000 * kPicW / kPicH, 1000};
    // Each side is measured against the picture's own: 1207.5 / 2415 = 0.5 beats 100 / 2295 =
    // 0.04, so half the picture is shown, 1207.5 by 1147.5. The drag's smaller x and smaller y
    // give the corner, whichever click came first.
    QTest::newRow("wide drag") << QPointF(0, 100) << QPointF(1207.5, 200) << ViewRect{0, 100, 1207.5, 1147.5};
    QTest::newRow("flat drag still shows its width")
        << QPointF(100, 700) << QPointF(583, 700) << ViewRect{100, 700, 483, 483 * kPicH / kPicW};
    QTest::newRow("upright drag") << QPointF(300, 0) << QPointF(300, 459) << ViewRect{300, 0, 459 * kPicW / kPicH, 459};
}

void DisplayViewTest::zoomShowsTheDrawnRectangle() {
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(ViewRect, expected);
    ZoomTool zoom;
    ViewRect view{0, 0, kPicW, kPicH};
    zoom.Arm();
    // LeftDown returns true when it has changed the view. The first click merely records a corner,
    // so it returns false and the view must be left alone.
    QVERIFY(!zoom.LeftDown(first.x(), first.y(), view));
    QVERIFY(zoom.Banding());
    QVERIFY(zoom.LeftDown(second.x(), second.y(), view));
    QVERIFY(!zoom.ZoomArmed && !zoom.ZoomFirst);
    QCOMPARE(view.left, expected.left);
    QCOMPARE(view.top, expected.top);
    QVERIFY(qFuzzyCompare(view.width, expected.width));
    QVERIFY(qFuzzyCompare(view.height, expected.height));
}

void DisplayViewTest::zoomStates() {
    ZoomTool zoom;
    ViewRect view{0, 0, kPicW, kPicH};
    const ViewRect before = view;
    QVERIFY(!zoom.LeftDown(100, 100, view));  // not armed: nothing
    QVERIFY(!zoom.ZoomArmed && !zoom.ZoomFirst);
    zoom.Arm();
    zoom.LeftDown(100, 200, view);
    zoom.Arm();  // "Zoom In" again keeps the corner
    QVERIFY(zoom.ZoomArmed && zoom.ZoomFirst);
    QCOMPARE(zoom.ZoomX0, 100.0f);
    QCOMPARE(zoom.ZoomY0, 200.0f);
    QCOMPARE(view, before);
    QVERIFY(zoom.LeftDown(300, 400, view));
    // The completed zoom has disarmed the tool, so this click neither zooms nor records a corner.
    QVERIFY(!zoom.LeftDown(900, 900, view));  // idle again
    QCOMPARE(view.left, 100.0);
}

// Two clicks on one spot span no rectangle: the view stays and zoom mode ends, so that no later click
// zooms from a corner the user has forgotten.
void DisplayViewTest::secondClickOnTheFirstCornerEndsTheZoom() {
    ZoomTool zoom;
    const ViewRect before{0, 0, kPicW, kPicH};
    ViewRect view = before;
    zoom.Arm();
    // The first corner is kept as float, and neither 640.3 nor 812.7 has an exact float value.
    // Comparing the stored corner with the second click's doubles would find a tiny rectangle
    // here, so both must be brought to the same precision first.
    zoom.LeftDown(640.3, 812.7, view);
    QVERIFY(!zoom.LeftDown(640.3, 812.7, view));
    QCOMPARE(view, before);
    QVERIFY(!zoom.ZoomArmed && !zoom.ZoomFirst && !zoom.Banding());
    QVERIFY(!zoom.LeftDown(1640.3, 812.7, view));
    QCOMPARE(view, before);
}

void DisplayViewTest::buttonHints_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("hint");
    QTest::newRow("enclose middle") << 0 << 150.0 << 150.0 << "Enclose";
    QTest::newRow("zoom middle") << 1 << 200.0 << 250.0 << "Zoom In";
    // The sensitive area runs from 100 to 300 twips with both ends excluded: 101 and 299 are still
    // inside, while the rows at 100 and 300 get no hint.
    QTest::newRow("scale middle") << 2 << 101.0 << 299.0 << "Calculate Scale";
    QTest::newRow("left border") << 0 << 100.0 << 150.0 << "";
    QTest::newRow("right border") << 1 << 300.0 << 150.0 << "";
    QTest::newRow("top corner") << 2 << 30.0 << 15.0 << "";
    QTest::newRow("bottom border") << 2 << 150.0 << 300.0 << "";
}

void DisplayViewTest::buttonHints() {
    QFETCH(int, button);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, hint);
    QCOMPARE(QString::fromLatin1(ButtonHint(button, x, y)), hint);
}

void DisplayViewTest::drawMeshDrawsSpokesRingsAndMarkers_data() {
    QTest::addColumn<int>("selPoint");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QStringList>("markers");
    QTest::newRow("simple, nothing picked") << -1 << false << QStringList{"p"};
    QTest::newRow("simple, point 20 picked") << 20 << false << QStringList{"p", "R"};
    // Index 0 is a point that can be picked; only -1 stands for none. The list's order is the
    // drawing order the test expects.
    QTest::newRow("fixed, load point picked") << 0 << true << QStringList{"p", "R", "n"};
}

void DisplayViewTest::drawMeshDrawsSpokesRingsAndMarkers() {
    QFETCH(int, selPoint);
    QFETCH(bool, fixed);
    QFETCH(QStringList, markers);
    MeshCoords view{};
    for (int k = 0; k < kMeshPoints; ++k) view[k].x = k, view[k].y = 2 * k;
    RecordingSurface box;
    box.SetView({-100, -100, 1000, 800});
    box.SetForeColor(Qt::darkBlue);
    DrawMesh(box, view, selPoint, fixed);

    QCOMPARE(box.ops.first().kind, DrawOp::Clear);
    const QList<DrawOp> lines = box.OfKind(DrawOp::Line);
    // There are 17 rows with 7 segments along each spoke, and 8 rings with 16 segments round each.
    // Row 17 lies at 360 degrees and so closes the rings onto row 1.
    QCOMPARE(lines.size(), 17 * 7 + 8 * 16);
    for (const DrawOp& line : lines) QCOMPARE(line.color, QColor(Qt::darkBlue));
    QVERIFY(box.Has("line 1 2 2 4"));          // spoke of row 1 from ring 1 to ring 2
    QVERIFY(box.Has("line 121 242 129 258"));  // ring 1 closes from row 16 to row 17
    // Points 8 and 9 are neighbours by index only: the end of row 1 and the start of row 2.
    QVERIFY(!box.Has("line 8 16 9 18"));       // a spoke ends at the edge
    QVERIFY(!box.Has("line 0 0 1 2"));         // the load point is not wired

    const QList<DrawOp> discs = box.OfKind(DrawOp::FilledCircle);
    const QList<DrawOp> letters = box.OfKind(DrawOp::Text);
    QCOMPARE(discs.size(), markers.size());
    QCOMPARE(letters.size(), markers.size());
    const struct {
        QString letter;
        int k;
        QColor color, ink;
    } expected[] = {{"p", 0, QColor(255, 0, 0), QColor(204, 0, 0)},
                    {"R", selPoint, QColor(128, 0, 128), QColor(128, 0, 128)},
                    {"n", 8, QColor(255, 0, 0), QColor(204, 0, 0)}};
    for (int i = 0; i < markers.size(); ++i) {
        // The result is dereferenced unchecked, so a letter used in the data rows must have its
        // entry in the table above.
        const auto& e = *std::find_if(std::begin(expected), std::end(expected),
                                      [&](const auto& x) { return x.letter == markers[i]; });
        QCOMPARE(letters[i].text, e.letter);
        QCOMPARE(discs[i].v, (QList<double>{double(e.k), 2.0 * e.k, 10}));  // radius: view width / 100
        QCOMPARE(letters[i].v, (QList<double>{e.k + 10.0, 2.0 * e.k}));
        QCOMPARE(discs[i].color, e.color);
        QCOMPARE(letters[i].color, e.ink);
    }
    // The markers draw in colours of their own; DrawMesh has to put the surface's colour back.
    QCOMPARE(box.foreColor(), QColor(Qt::darkBlue));
}

QTEST_MAIN(DisplayViewTest)
#include "display_view_test.moc"
