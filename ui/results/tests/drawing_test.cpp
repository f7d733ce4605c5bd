// The painter-free drawing of the results window: graph boxes and the load diagram, recorded.

#include <QFontMetricsF>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "ui/results/graph_box.h"
#include "testing/test_plates.h"
#include "ui/results/load_diagram.h"
#include "ui/shell/fonts.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

// The recorded order is kept, and tests index into it: in a graph box entry 0 is the zero line,
// entries 1 to 99 are the curve's segments and the last is the cursor. Sorting or filtering here
// would shift those positions.
QStringList LinesOf(const RecordingSurface& box) {
    QStringList out;
    for (const DrawOp& op : box.OfKind(DrawOp::Line)) out << op.ToString();
    return out;
}

// Lines drawn in the load's colour: everything but the plate line, the axis and the red cursor.
QList<DrawOp> LoadLines(const RecordingSurface& box) {
    // The choice is made by colour alone, so outline, shafts, arrowheads and curve all come
    // through, in the order they were drawn. The parabola test and the skipping of the outline in
    // pressureArrowCounts both rely on that order.
    QList<DrawOp> out;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.color != QColor(Qt::black) && op.color != QColor(255, 0, 0)) out << op;
    return out;
}

// Arrowheads drawn with their tip on the plate line at x.
int ArrowHeadsAt(const RecordingSurface& box, double x) {
    // A head is two strokes from one tip, so the smaller of the two counts is the number of
    // complete heads. Heads lying on top of each other are counted separately, which is how a
    // result of 2 arises at x = 3250 in the linear load's test.
    const QStringList lines = LinesOf(box);
    const QString left = QStringLiteral("line %1 488 %2 418").arg(x).arg(x - 35);
    const QString right = QStringLiteral("line %1 488 %2 418").arg(x).arg(x + 35);
    return std::min(lines.count(left), lines.count(right));
}

// Plate of a = 20 with the load radius ro; b = 5 unless the plate is solid.
PlateState Plate(LoadCode load, float ro, PlateCode type = ANNULAR, float value = 10) {
    // Fields not named here keep their defaults. The sign of value sets the sense of the load: the
    // default 10 draws it acting downwards, and the tests of the opposite sense pass -10.
    return testing::Described({.type = type, .load = load, .a = 20, .ro = ro, .value = value});
}

// Where a recorded text lies, in twips, by the metrics of the font it was printed in.
QRectF TextBox(const DrawOp& text) {
    // Font metrics are in pixels and recorded positions in twips, hence the factor 15: a text 10
    // px wide covers 150 twips. The recorded point is taken as the top left corner of the text.
    const QFontMetricsF m(UiFont(text.font));
    return {text.v[0], text.v[1], m.horizontalAdvance(text.text) * 15, m.height() * 15};
}

// Arrowheads among the lines: two strokes from one tip, 35 twips to either side and 70 up or down.
// Counts those whose tip is the lowest point (pointing down) and the highest (pointing up).
struct HeadCount {
    int down = 0, up = 0;
};
// Every stroke is paired with every other, so the result is a number of matching pairs. Two heads
// on the same tip give 2 left and 2 right strokes, that is 4 pairs and not 2. Comparing two
// drawings therefore only makes sense when their heads coincide in the same places, as they do for
// one load with its sign changed.
HeadCount ArrowHeads(const QList<DrawOp>& lines) {
    HeadCount n;
    for (const DrawOp& left : lines)
        for (const DrawOp& right : lines) {
            const bool sameTip = left.v[0] == right.v[0] && left.v[1] == right.v[1];
            // Tip and sideways offset are compared exactly, because both strokes start from the
            // same numbers. Only the vertical length gets a tolerance: on the sloping and curved
            // loads the tip's height is a fraction, and subtracting it can leave a rounding error
            // in the last digits.
            if (!sameTip || left.v[2] != left.v[0] - 35 || right.v[2] != right.v[0] + 35) continue;
            const double dl = left.v[3] - left.v[1], dr = right.v[3] - right.v[1];
            const auto is = [](double d, double length) { return std::abs(d - length) < 1e-9; };
            // Recorded y grows downwards. Strokes that run to a y smaller by 70 therefore rise
            // from the tip, which makes the tip the lowest point and the arrow one that points
            // down.
            if (is(dl, -70) && is(dr, -70)) ++n.down;
            if (is(dl, 70) && is(dr, 70)) ++n.up;
        }
    return n;
}

// The mirror image about the plate line of every load line and arc, as recorded strings.
QStringList Mirrored(const QList<DrawOp>& ops) {
    QStringList out;
    for (DrawOp op : ops) {
        if (op.kind == DrawOp::Line) {
            // Reflection about the plate line at 488 maps y to 976 - y: a load line at 200 goes to
            // 776, a head's end at 418 goes to 558, and a point on the plate line stays where it
            // is. The x values in v[0] and v[2] do not change.
            op.v[1] = 2 * kPlateLineY - op.v[1];
            op.v[3] = 2 * kPlateLineY - op.v[3];
        } else if (op.kind == DrawOp::Arc) {  // counter-clockwise from start to end turns into end to start
            // Both angles are read before either is overwritten, since each new one comes from the
            // other old one. Mirroring turns an angle into 2 pi minus itself and reverses the
            // sense of travel, so the ends swap: an arc from 1.571 to 4.146 becomes one from 2.137
            // to 4.712. The radii in v[2] and v[3] stay.
            const double start = op.v[4], end = op.v[5];
            op.v[1] = 2 * kPlateLineY - op.v[1];
            op.v[4] = 2 * PI - end;
            op.v[5] = 2 * PI - start;
        }
        out << op.ToString();
    }
    // The drawing for the opposite sign may record its strokes in another order, so both sides of
    // the comparison are sorted. Comparing the printed form also hides differences in the last
    // digits of the angles.
    std::sort(out.begin(), out.end());
    return out;
}

// Lines and arcs in the load's colour.
QList<DrawOp> LoadStrokes(const RecordingSurface& box) {
    // Unlike LoadLines this asks for the load's colour by value and takes arcs as well, so the
    // curved arrow of the line moment is part of the picture. Texts are left out, which keeps the
    // labels out of the mirror comparison.
    QList<DrawOp> out;
    for (const DrawOp& op : box.ops)
        if ((op.kind == DrawOp::Line || op.kind == DrawOp::Arc) && op.color == QColor(0, 0, 128)) out << op;
    return out;
}
// Counterpart of Mirrored for a drawing taken as it is. It has to sort in the same way, because
// the two lists are compared entry by entry.
QStringList SortedStrings(const QList<DrawOp>& ops) {
    QStringList out;
    for (const DrawOp& op : ops) out << op.ToString();
    std::sort(out.begin(), out.end());
    return out;
}

RecordingSurface Diagram(const PlateState& s, double cursorX = 1800) {
    // At 15 twips to the pixel the box is 3615 twips wide and 975 high. The default cursor at 1800
    // falls on the load for ro = 12.5, which does not disturb the load helpers, since the cursor
    // is red and they filter by colour.
    RecordingSurface box(QSizeF(241, 65));
    DrawLoadDiagram(box, s, cursorX);
    return box;
}

}  // namespace

// Each test draws into a RecordingSurface and reads back the list of operations, so positions,
// colours, styles and fonts are compared as numbers or strings and no pixels are involved. The
// first group covers the mapping of values to twips and the graph boxes, the second the load
// diagram. Qt Test pairs a slot with the one of the same name ending in _data and runs it once per
// row, so the two must be renamed together.
class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void graphY_data();
    void graphY();
    void radiusAndXMapOntoEachOther_data();
    void radiusAndXMapOntoEachOther();
    void curvesSpanTheRadiusAndScaleEachQuantity();
    void graphBoxDrawsAxisLabelsCurveAndCursor_data();
    void graphBoxDrawsAxisLabelsCurveAndCursor();
    void thetaLabelSwitchesToSymbolAndBack();
    void endLabelsStayClearOfTheLinesAndLegible_data();
    void endLabelsStayClearOfTheLinesAndLegible();

    void diagramFrameMarksTheInnerEnd_data();
    void diagramFrameMarksTheInnerEnd();
    void loadSymbols_data();
    void loadSymbols();
    void pressureArrowCounts_data();
    void pressureArrowCounts();
    void linearArrowsNeedSeventyFiveTwipsOfLoad();
    void parabolaJoinsThirtyPointsUpToTheEdge();
    void dottedLinesReturnToSolid_data();
    void dottedLinesReturnToSolid();
    void lineLoadLabelLeavesTheOpeningCursorClear();
    void negativeForcesPointUp_data();
    void negativeForcesPointUp();
    void negativeMomentSlopeAndDeformationTurnTheOtherWay_data();
    void negativeMomentSlopeAndDeformationTurnTheOtherWay();
};

void DrawingTest::graphY_data() {
    // The zero line lies at 368 and a value equal to the scale is drawn 300 twips away from it,
    // upwards when positive: y = 368 - 300 v / scale. For v = -2.5 and scale 5 that is 368 + 150 =
    // 518. A scale of zero has no quotient, so there the zero line itself is expected.
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("y");
    QTest::newRow("+scale at the top") << 5.0 << 5.0 << 68.0;
    QTest::newRow("-scale at the bottom") << -5.0 << 5.0 << 668.0;
    QTest::newRow("half way down") << -2.5 << 5.0 << 518.0;
    QTest::newRow("zero scale stays on the zero line") << 3.0 << 0.0 << 368.0;
}

void DrawingTest::graphY() {
    QFETCH(double, v);
    QFETCH(double, scale);
    QFETCH(double, y);
    QCOMPARE(GraphY(v, scale), y);
}

// Every box spans b .. a over x = 350 .. 3250; a solid plate starts at its centre.
void DrawingTest::radiusAndXMapOntoEachOther_data() {
    // The mapping is x = 350 + 2900 (r - b) / (a - b). With a = 20 and b = 5, r = 12.5 is 7.5 / 15
    // of the way and gives 1800; with b = 0, r = 5 is a quarter of the way and gives 350 + 725 =
    // 1075.
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::newRow("inner edge") << 20.0f << 5.0f << 5.0 << 350.0;
    QTest::newRow("outer edge") << 20.0f << 5.0f << 20.0 << 3250.0;
    QTest::newRow("half way") << 20.0f << 5.0f << 12.5 << 1800.0;
    QTest::newRow("solid centre") << 20.0f << 0.0f << 0.0 << 350.0;
    QTest::newRow("solid, a quarter out") << 20.0f << 0.0f << 5.0 << 1075.0;
}

void DrawingTest::radiusAndXMapOntoEachOther() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(double, r);
    QFETCH(double, x);
    // Only a and b are set, so the mapping may depend on nothing else in the plate; b = 0 alone
    // makes it solid. The two functions are then tested as inverses of each other on the same row.
    PlateState s{};
    s.a = a;
    s.b = b;
    QCOMPARE(XOfRadius(s, r), x);
    QCOMPARE(RadiusOfX(s, x), r);
}

void DrawingTest::curvesSpanTheRadiusAndScaleEachQuantity() {
    SampleSet samples;
    // Each quantity follows its own simple course: y falls from 0 to -99, theta stays at 0.5, Mr
    // rises from 0 to 99, and Mt and Q are zero. As r equals the index, position by radius and
    // position by sample number coincide.
    for (int i = 0; i < kSampleCount; ++i) samples[i] = ResultPoint{double(i), -double(i), 0.5, double(i), 0, 0};
    Extremes e;
    // The third number is the scale the curve is divided by, the larger magnitude of the two
    // extremes. For y it is 99, so the last sample, -99, lands a full 300 twips below the zero
    // line at 668, while Mr's 99 lands the same distance above it at 68.
    e.y = {0, -99, 99};
    e.theta = {0.5, 0.5, 0.5};
    e.Mr = {99, 0, 99};  // Mt and Q stay at scale 0

    const CurvePoints c = ComputeCurves(samples, e);
    QCOMPARE(c.X[0], 350.0);
    QCOMPARE(c.X[99], 3250.0);
    // A hundred samples make 99 equal steps, so the first and the last fall exactly on the ends of
    // the axis. Sample 33 is a third of the way, at about 1316.67, which is not a whole number and
    // so gets a tolerance.
    QVERIFY(std::abs(c.X[33] - (350 + 33 / 99.0 * 2900)) < 1e-9);
    const auto at = [&](Quantity q, int i) { return c.Y[static_cast<int>(q)][i]; };
    QCOMPARE(at(Quantity::y, 0), 368.0);
    QCOMPARE(at(Quantity::y, 99), 668.0);
    QCOMPARE(at(Quantity::theta, 50), 68.0);
    QCOMPARE(at(Quantity::Mr, 99), 68.0);
    QCOMPARE(at(Quantity::Mt, 70), 368.0);
    QCOMPARE(at(Quantity::Q, 99), 368.0);
}

void DrawingTest::graphBoxDrawsAxisLabelsCurveAndCursor_data() {
    // An end label is a letter followed by a subscript, recorded as two texts. For the moments the
    // letter is a bare M and the subscript holds both the direction and the edge. Enums travel
    // through the table as int and are cast back in the test.
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<double>("outerX");
    QTest::newRow("y") << int(Quantity::y) << "y"
                       << "b"
                       << "a" << 3300.0;
    QTest::newRow("theta") << int(Quantity::theta) << "θ"
                           << "b"
                           << "a" << 3300.0;
    // The moments' labels would start on the curve's end at 3250: they stand 3 px clear of it.
    QTest::newRow("Mr") << int(Quantity::Mr) << "M"
                        << "rb"
                        << "ra" << 3295.0;
    QTest::newRow("Mt") << int(Quantity::Mt) << "M"
                        << "tb"
                        << "ta" << 3295.0;
    QTest::newRow("Q") << int(Quantity::Q) << "Q"
                       << "b"
                       << "a" << 3300.0;
}

void DrawingTest::graphBoxDrawsAxisLabelsCurveAndCursor() {
    QFETCH(int, quantity);
    QFETCH(QString, letter);
    QFETCH(QString, inner);
    QFETCH(QString, outer);
    QFETCH(double, outerX);

    // Only the row of the quantity under test gets these values, so finding 100 to 199 in the
    // recorded lines proves that the right row was drawn. A step of 29 twips keeps each coordinate
    // a whole number, which makes the recorded strings easy to state.
    CurvePoints c;
    for (int i = 0; i < kSampleCount; ++i) {
        c.X[i] = 350 + i * 29.0;  // 350 ... 3221, distinct per quantity below
        c.Y[quantity][i] = 100 + i;
    }
    RecordingSurface box(QSizeF(241, 49));
    DrawGraphBox(box, static_cast<Quantity>(quantity), c, 1234);

    // Clearing has to be the first operation, since it would wipe whatever was drawn before it.
    // The texts are recorded as inner letter, inner subscript, outer letter, outer subscript, and
    // the indices below follow that order.
    QCOMPARE(box.ops.first().kind, DrawOp::Clear);
    QCOMPARE(box.ops[1].ToString(), QStringLiteral("line 350 368 3250 368"));

    const QList<DrawOp> texts = box.OfKind(DrawOp::Text);
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts[0].text, letter);
    QCOMPARE(texts[0].v[1], 300.0);
    QVERIFY(texts[0].v[0] <= 150);  // at 150, or further left where the label is too wide for the margin
    QCOMPARE(texts[1].text, inner);
    QCOMPARE(texts[1].font.size, 7.25);  // one point smaller than the letter
    QVERIFY(texts[1].v[1] > 300);
    QCOMPARE(texts[2].ToString(), QStringLiteral("text %1 300 ").arg(outerX) + letter);
    QCOMPARE(texts[3].text, outer);
    QVERIFY(texts[3].v[0] > outerX);

    const QStringList lines = LinesOf(box);
    // One zero line, 99 segments joining 100 points, and the cursor. Segment 99 joins the last two
    // points, from 350 + 98 * 29 = 3192 to 3221.
    QCOMPARE(lines.size(), 1 + 99 + 1);
    QCOMPARE(lines[1], QStringLiteral("line 350 100 379 101"));
    QCOMPARE(lines[99], QStringLiteral("line 3192 198 3221 199"));
    // The cursor comes last so that it lies over the curve. It spans the full height of the box,
    // 49 px * 15 = 735 twips.
    const DrawOp cursor = box.ops.last();
    QCOMPARE(cursor.ToString(), QStringLiteral("line 1234 0 1234 735"));
    QCOMPARE(cursor.color, QColor(255, 0, 0));
}

void DrawingTest::thetaLabelSwitchesToSymbolAndBack() {
    RecordingSurface box(QSizeF(241, 49));
    DrawGraphBox(box, Quantity::theta, CurvePoints{}, 350);
    const QList<DrawOp> texts = box.OfKind(DrawOp::Text);
    // Theta's letter needs another typeface and size, so drawing it changes the surface's font. It
    // must be put back before the subscript is printed, and again after the second label, or the
    // text that follows would appear in Symbol; the last two comparisons look at the font left on
    // the surface.
    QCOMPARE(texts[0].font.name, QStringLiteral("Symbol"));
    QCOMPARE(texts[0].font.size, 10.0);
    QCOMPARE(texts[1].font.name, QStringLiteral("MS Sans Serif"));
    QCOMPARE(texts[1].font.size, 7.25);
    QCOMPARE(box.font().name, QStringLiteral("MS Sans Serif"));
    QCOMPARE(box.font().size, 8.25);
}

void DrawingTest::endLabelsStayClearOfTheLinesAndLegible_data() {
    QTest::addColumn<int>("quantity");
    QTest::newRow("y") << int(Quantity::y);
    QTest::newRow("theta") << int(Quantity::theta);
    QTest::newRow("Mr") << int(Quantity::Mr);
    QTest::newRow("Mt") << int(Quantity::Mt);
    QTest::newRow("Q") << int(Quantity::Q);
}

// The zero line and the curve run from x = 350 to 3250; each end label must lie wholly beyond its end
// (2 px clear), inside the box, at the labels' height, with a subscript that can be read.
void DrawingTest::endLabelsStayClearOfTheLinesAndLegible() {
    QFETCH(int, quantity);
    CurvePoints c;
    for (int i = 0; i < kSampleCount; ++i) {
        c.X[i] = GraphX(i / 99.0);
        c.Y[quantity][i] = kZeroLineY;  // a curve on the zero line reaches both labels' height
    }
    RecordingSurface box(QSizeF(241, 49));
    DrawGraphBox(box, static_cast<Quantity>(quantity), c, 1800);
    const QList<DrawOp> texts = box.OfKind(DrawOp::Text);
    QCOMPARE(texts.size(), 4);
    // The operator | joins two rectangles into the smallest one that holds both, so letter and
    // subscript are measured together as one label.
    const QRectF left = TextBox(texts[0]) | TextBox(texts[1]), right = TextBox(texts[2]) | TextBox(texts[3]);
    const auto at = [](const QRectF& r) {
        return qPrintable(QStringLiteral("x %1 .. %2").arg(r.left()).arg(r.right()));
    };
    // In twips, 30 is the 2 px gap to the end of the line and 15 a margin of 1 px to the edge of
    // the box. The left label must therefore lie between 15 and 320, the right one between 3280
    // and 3600, the box being 3615 wide.
    QVERIFY2(left.right() <= kGraphLeft - 30 && left.left() >= 15, at(left));
    QVERIFY2(right.left() >= kGraphRight + 30 && right.right() <= 3615 - 15, at(right));
    QCOMPARE(texts[0].v[1], 300.0);
    QCOMPARE(texts[2].v[1], 300.0);
    for (const DrawOp& sub : {texts[1], texts[3]}) {
        QVERIFY(sub.v[1] > 300);  // lowered
        // x-height: an 8 px face draws an "a" 4 px high, too small to read
        QVERIFY2(QFontMetricsF(UiFont(sub.font)).xHeight() >= 5, qPrintable(QString::number(sub.font.size)));
    }
}

void DrawingTest::diagramFrameMarksTheInnerEnd_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("axis");
    QTest::newRow("annular prints b") << int(ANNULAR) << false;
    QTest::newRow("solid draws the axis") << int(SOLID) << true;
}

void DrawingTest::diagramFrameMarksTheInnerEnd() {
    QFETCH(int, type);
    QFETCH(bool, axis);
    // The cursor is put at 2000, away from the load, which for ro = 12 lies near 1703 on the
    // annular plate and at 2090 on the solid one.
    const RecordingSurface box = Diagram(Plate(LINELOAD, 12, static_cast<PlateCode>(type)), 2000);

    QCOMPARE(box.ops[0].kind, DrawOp::Clear);
    QCOMPARE(box.ops[1].ToString(), QStringLiteral("line 350 488 3250 488"));
    QCOMPARE(box.Has(QStringLiteral("text 150 400 b")), !axis);
    bool axisDrawn = false;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.ToString() == QStringLiteral("line 350 50 350 900")) {
            axisDrawn = true;
            QCOMPARE(op.style, LineStyle::DashDotDot);
        }
    QCOMPARE(axisDrawn, axis);
    QVERIFY(box.Has(QStringLiteral("text 3300 400 a")));
    QList<DrawOp> red;
    for (const DrawOp& op : box.ops)
        if (op.color == QColor(255, 0, 0)) red << op;
    // Exactly one red operation, so the cursor is drawn once and nothing else borrows its colour.
    // Its length is the height of the box, 65 px * 15 = 975.
    QCOMPARE(red.size(), 1);
    QCOMPARE(red.first().ToString(), QStringLiteral("line 2000 0 2000 975"));
    // A line load has no dotted strokes of its own, so apart from the axis each line must be
    // solid. A dash style left on the surface after drawing the axis would show up here.
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.ToString() != QStringLiteral("line 350 50 350 900")) QCOMPARE(op.style, LineStyle::Solid);
}

// ro = 12.5 on a = 20, b = 5 puts the load at X_ro = 1800, the middle of the plate.
void DrawingTest::loadSymbols_data() {
    // The lists hold characteristic strokes and not the whole drawing: loadSymbols asks only that
    // each one is present, in whatever order. The numbers of arrows and the curve of the parabolic
    // load have tests of their own below.
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("ro");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("line load") << int(LINELOAD) << int(ANNULAR) << 12.5f
                               << QStringList{"line 1800 0 1800 488", "line 1800 488 1765 418",
                                              "line 1800 488 1835 418", "text 1850 100 w"};
    QTest::newRow("uniform") << int(UNIFORM) << int(ANNULAR) << 12.5f
                             << QStringList{"line 1800 200 1800 488", "line 1800 200 3250 200",
                                            "line 3250 200 3250 488", "line 1900 200 1900 488",
                                            "line 3200 200 3200 488", "text 3300 100 q"};
    QTest::newRow("linear") << int(LINEAR) << int(ANNULAR) << 12.5f
                            << QStringList{"line 1800 488 3250 200", "line 3250 200 3250 488", "line 3250 488 3215 418",
                                           "text 3300 100 q"};
    QTest::newRow("parabolic") << int(PARABOLIC) << int(ANNULAR) << 12.5f
                               << QStringList{"line 3250 200 3250 488", "line 3250 488 3285 418", "text 3300 100 q"};
    QTest::newRow("line moment") << int(LINEMOMENT) << int(ANNULAR) << 12.5f
                                 << QStringList{"arc 1800 488 170 170 1.571 4.146", "line 1800 318 1710 288",
                                                "line 1800 318 1720 388", "text 1900 100 M"};
    // The load's line runs from 1800, 488 to 3250, 200, and the arrow across it starts at its
    // midpoint: (1800 + 3250) / 2 = 2525 and (488 + 200) / 2 = 344. The second arrow and the label
    // stand below the plate at the same x.
    QTest::newRow("slope") << int(SLOPE) << int(ANNULAR) << 12.5f
                           << QStringList{"line 1800 488 3250 200", "line 2525 344 2475 194", "line 2525 344 2445 264",
                                          "line 2525 344 2535 264", "line 2525 488 2525 643", "line 2525 488 2490 558",
                                          "line 2525 488 2560 558", "text 2575 500 θ"};
    QTest::newRow("deformation") << int(DEFORMATION) << int(ANNULAR) << 12.5f
                                 << QStringList{
                                        "line 1800 488 1800 388", "line 1800 388 3250 388", "line 2525 238 2525 388",
                                        "line 2525 388 2490 318", "line 2525 388 2560 318", "line 2525 488 2525 638",
                                        "line 2525 488 2490 558", "line 2525 488 2560 558", "text 2575 500 y"};
    // Solid a = 20: ro = 5 gives X_ro = 1075.
    QTest::newRow("central") << int(CENTRAL) << int(SOLID) << 5.0f
                             << QStringList{"line 1075 200 1075 488", "line 1075 200 350 200",  "line 350 200 350 488",
                                            "line 450 200 450 488",   "line 1050 200 1050 488", "text 1175 100 q"};
}

void DrawingTest::loadSymbols() {
    QFETCH(int, load);
    QFETCH(int, type);
    QFETCH(float, ro);
    QFETCH(QStringList, expected);
    const RecordingSurface box = Diagram(Plate(static_cast<LoadCode>(load), ro, static_cast<PlateCode>(type)));
    const QStringList drawn = box.Strings();
    for (const QString& op : expected)
        QVERIFY2(drawn.contains(op), qPrintable(op + " missing from\n" + drawn.join('\n')));

    // Subscripted labels continue right after their letter, lower and smaller.
    const QList<DrawOp> texts = box.OfKind(DrawOp::Text);
    // These two labels consist of a letter and an "o". As the load's label is printed after those
    // of the edges, the subscript is the last text and its letter the one before it.
    if (static_cast<LoadCode>(load) == LINEMOMENT || static_cast<LoadCode>(load) == DEFORMATION) {
        QCOMPARE(texts.last().text, QStringLiteral("o"));
        QCOMPARE(texts.last().font.size, 6.25);
        QVERIFY(texts.last().v[1] > texts[texts.size() - 2].v[1]);
    }
}

void DrawingTest::pressureArrowCounts_data() {
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("ro");
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("arrows");  // pressure arrows beside the outline
    // ro = b: X_ro = 350, arrows at 450 ... 3250, the last one on the right edge arrow.
    QTest::newRow("uniform from b") << int(UNIFORM) << int(ANNULAR) << 5.0f << 450.0 << 29;
    // X_ro = 1800: arrows at 1900 ... 3200.
    QTest::newRow("uniform from the middle") << int(UNIFORM) << int(ANNULAR) << 12.5f << 1900.0 << 14;
    // 3250 - X_ro = 145: outline and the two edge heads only.
    QTest::newRow("uniform short span") << int(UNIFORM) << int(ANNULAR) << 19.25f << 0.0 << 0;
    // Solid a = 20, ro = 2: X_ro = 640, arrows at 450 and 550.
    QTest::newRow("central") << int(CENTRAL) << int(SOLID) << 2.0f << 450.0 << 2;
    // ro = 1: X_ro = 495, only the outline and the heads at 350 and 495.
    QTest::newRow("central short") << int(CENTRAL) << int(SOLID) << 1.0f << 0.0 << 0;
}

void DrawingTest::pressureArrowCounts() {
    QFETCH(int, load);
    QFETCH(int, type);
    QFETCH(float, ro);
    QFETCH(double, first);
    QFETCH(int, arrows);
    const RecordingSurface box = Diagram(Plate(static_cast<LoadCode>(load), ro, static_cast<PlateCode>(type)));
    // Outline (3 lines) and two edge heads (4), then shaft and head (3 lines) per arrow.
    QCOMPARE(LoadLines(box).size(), 3 + 4 + 3 * arrows);
    QList<double> shafts;
    for (const DrawOp& op : LoadLines(box))
        if (op.v[0] == op.v[2] && op.v[1] == 200 && op.v[3] == 488) shafts << op.v[0];
    // The sides cannot be told from arrows by position, because for a load starting at b the last
    // arrow falls on the right side at 3250. They are dropped by order instead, which requires the
    // outline to be drawn before the arrows.
    shafts = shafts.mid(2);  // the outline's two sides come first
    QCOMPARE(shafts.size(), arrows);
    for (int k = 0; k < arrows; ++k) {
        QCOMPARE(shafts[k], first + 100 * k);
        QVERIFY(ArrowHeadsAt(box, shafts[k]) >= 1);
    }
}

void DrawingTest::linearArrowsNeedSeventyFiveTwipsOfLoad() {
    const RecordingSurface box = Diagram(Plate(LINEAR, 5));  // X_ro = 350: height (x - 350) 288 / 2900
    const QStringList lines = LinesOf(box);
    // At 1050 the load is 700 * 288 / 2900 = 69.5 twips high and gets no arrow; at 1150 it is 79.4
    // and gets the first one. The limit of 75 lies between the two.
    for (int x = 450; x <= 1050; x += 100) QCOMPARE(ArrowHeadsAt(box, x), 0);
    QCOMPARE(ArrowHeadsAt(box, 1150), 1);
    const double top1150 = 488 - 800.0 * 288 / 2900;
    bool found = false;
    // This shaft is recorded from the plate upwards, the other way round from those of the uniform
    // pressure, so the fixed end at 488 is v[1]. The upper end is a fraction and is compared with
    // a tolerance.
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.v[0] == 1150 && op.v[2] == 1150 && op.v[1] == 488 && std::abs(op.v[3] - top1150) < 1e-6) found = true;
    QVERIFY(found);
    QCOMPARE(ArrowHeadsAt(box, 3250), 2);  // the last interior arrow falls on the edge arrow
}

void DrawingTest::parabolaJoinsThirtyPointsUpToTheEdge() {
    const RecordingSurface box = Diagram(Plate(PARABOLIC, 12.5));  // X_ro = 1800
    // The drawn curve is y = m x^4 + c in twips, fixed by its two ends: 488 at the load radius and
    // 200 at the outer edge. As y decreases upwards, m is negative.
    const double xro = 1800, m = 288 / (std::pow(xro, 4) - std::pow(3250.0, 4)), c = 488 - m * std::pow(xro, 4);
    QList<DrawOp> curve;
    for (const DrawOp& op : LoadLines(box))
        if (op.v[0] != op.v[2] && !(op.v[1] == 488 && op.v[3] == 418)) curve << op;  // not a shaft or a head
    // The span is divided into 30 parts and points 1 to 30 are joined, giving 29 segments. The
    // first starts at 1800 + 1450 / 30 = 1848.3 and not at the load radius itself.
    QCOMPARE(curve.size(), 29);
    for (int i = 1; i <= 29; ++i) {
        const double x1 = xro + 1450.0 * i / 30, x2 = xro + 1450.0 * (i + 1) / 30;
        const DrawOp& op = curve[i - 1];
        QVERIFY(std::abs(op.v[0] - x1) < 1e-9 && std::abs(op.v[2] - x2) < 1e-9);
        QVERIFY(std::abs(op.v[1] - (m * std::pow(x1, 4) + c)) < 1e-6);
    }
    QVERIFY(std::abs(curve.last().v[3] - 200) < 1e-6);
    // Arrows stand only where the curve is more than 75 twips above the plate.
    for (int x = 1900; x <= 3200; x += 100) {
        // With the load starting at 1800 the curve is 64.6 twips high at 2400 and 81.4 at 2500, so
        // the arrows begin at 2500.
        const double height = 488 - (m * std::pow(double(x), 4) + c);
        QCOMPARE(ArrowHeadsAt(box, x), height > 75 ? 1 : 0);
    }
}

void DrawingTest::dottedLinesReturnToSolid_data() {
    QTest::addColumn<int>("load");
    QTest::addColumn<QStringList>("dotted");
    QTest::newRow("slope") << int(SLOPE) << QStringList{"line 1800 488 3250 200"};
    QTest::newRow("deformation") << int(DEFORMATION) << QStringList{"line 1800 488 1800 388", "line 1800 388 3250 388"};
}

void DrawingTest::dottedLinesReturnToSolid() {
    QFETCH(int, load);
    QFETCH(QStringList, dotted);
    const RecordingSurface box = Diagram(Plate(static_cast<LoadCode>(load), 12.5));
    QStringList drawnDotted;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.style == LineStyle::Dot) drawnDotted << op.ToString();
    // The whole list is compared, so these lines and no others are dotted. The style left on the
    // surface must then be solid again, or whatever is drawn next would come out dotted.
    QCOMPARE(drawnDotted, dotted);
    QCOMPARE(box.lineStyle(), LineStyle::Solid);
    if (static_cast<LoadCode>(load) == SLOPE) {
        const DrawOp theta = box.OfKind(DrawOp::Text).last();
        QCOMPARE(theta.font.name, QStringLiteral("Symbol"));
        QCOMPARE(theta.font.size, 10.0);
        QCOMPARE(box.font().name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(box.font().size, 8.25);
    }
}

// The window opens with the cursor on the load radius: the line load's label must not lie across it.
void DrawingTest::lineLoadLabelLeavesTheOpeningCursorClear() {
    const RecordingSurface box = Diagram(Plate(LINELOAD, 12.5), 1800);  // X_ro = 1800
    QList<DrawOp> labels;
    for (const DrawOp& op : box.OfKind(DrawOp::Text))
        if (op.text == QStringLiteral("w")) labels << op;
    QCOMPARE(labels.size(), 1);
    const QRectF w = TextBox(labels.first());
    // One pixel, 15 twips, is the least gap allowed on either side. The shaft and the cursor share
    // the column at 1800, and the label starts at 1850.
    QVERIFY2(w.left() >= 1800 + 15 || w.right() <= 1800 - 15,
             qPrintable(QStringLiteral("w at x %1 .. %2").arg(w.left()).arg(w.right())));
}

void DrawingTest::negativeForcesPointUp_data() {
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("ro");
    QTest::newRow("line load") << int(LINELOAD) << int(ANNULAR) << 12.5f;
    QTest::newRow("uniform") << int(UNIFORM) << int(ANNULAR) << 12.5f;
    QTest::newRow("linear from b") << int(LINEAR) << int(ANNULAR) << 5.0f;
    QTest::newRow("parabolic from b") << int(PARABOLIC) << int(ANNULAR) << 5.0f;
    QTest::newRow("central") << int(CENTRAL) << int(SOLID) << 5.0f;
}

// A load that acts upwards has every arrowhead pointing up, as many as the downward load has.
void DrawingTest::negativeForcesPointUp() {
    QFETCH(int, load);
    QFETCH(int, type);
    QFETCH(float, ro);
    // Only the sign of the value differs between the two calls, so the heads stand at the same x
    // and overlap in the same way. That is what makes their pair counts comparable.
    const auto heads = [&](float value) {
        return ArrowHeads(
            LoadLines(Diagram(Plate(static_cast<LoadCode>(load), ro, static_cast<PlateCode>(type), value))));
    };
    const HeadCount down = heads(10), up = heads(-10);
    // Without this the test would pass on a diagram with no arrowheads at all, since 0 equals 0.
    QVERIFY(down.down > 0);
    QCOMPARE(down.up, 0);
    QCOMPARE(up.down, 0);
    QCOMPARE(up.up, down.down);
}

void DrawingTest::negativeMomentSlopeAndDeformationTurnTheOtherWay_data() {
    QTest::addColumn<int>("load");
    QTest::newRow("line moment") << int(LINEMOMENT);
    QTest::newRow("slope") << int(SLOPE);
    QTest::newRow("deformation") << int(DEFORMATION);
}

// The opposite moment, rotation or lift is the picture's mirror image about the plate line.
void DrawingTest::negativeMomentSlopeAndDeformationTurnTheOtherWay() {
    QFETCH(int, load);
    const auto code = static_cast<LoadCode>(load);
    const QList<DrawOp> positive = LoadStrokes(Diagram(Plate(code, 12.5, ANNULAR, 10)));
    const QList<DrawOp> negative = LoadStrokes(Diagram(Plate(code, 12.5, ANNULAR, -10)));
    // Two empty lists would compare equal, for instance if the load were drawn in a colour
    // LoadStrokes does not pick.
    QVERIFY(!positive.isEmpty());
    QCOMPARE(SortedStrings(negative), Mirrored(positive));
}

// The macro supplies main and the Qt application object that font metrics depend on. The class is
// declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
