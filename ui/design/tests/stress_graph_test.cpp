// The stress graph: its ticks and ranges, and what it draws where, on a recording surface.

#include <QtTest>

#include <algorithm>

#include "ui/design/stress_graph.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

constexpr double kWidth = 11160, kHeight = 2910;  // picStress, twips

// Three stresses over b = 5 to a = 10: sr from 0 to -1200, st falling from 800, svm their von Mises.
StressCurves Curves(double allowable) {
    // Eleven samples 0.5 apart make ten segments per curve. The von Mises value peaks at r = 10,
    // where sr = -1200 and st = 400 give about 1442; the tests pick allowables below, just above
    // or far above that.
    StressCurves c;
    for (int i = 0; i <= 10; ++i) {
        const double r = 5 + 0.5 * i, sr = -120.0 * i, st = 800 - 40.0 * i;
        c.x.push_back(r);
        c.sr.push_back(sr);
        c.st.push_back(st);
        c.svm.push_back(VonMises(sr, st));
    }
    c.allowable = allowable;
    return c;
}

// The lines drawn in a colour and style, as DrawOps.
QList<DrawOp> LinesIn(const RecordingSurface& box, QRgb colour, LineStyle style) {
    QList<DrawOp> lines;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.color == QColor(colour) && op.style == style) lines.append(op);
    return lines;
}

bool HasText(const RecordingSurface& box, const QString& text) {
    const QList<DrawOp> texts = box.OfKind(DrawOp::Text);
    return std::any_of(texts.begin(), texts.end(), [&](const DrawOp& op) { return op.text == text; });
}

}  // namespace

// QTest runs the private slots as tests; niceTicks_data is not one itself but supplies the rows
// for niceTicks, which runs once per row.
class StressGraphTest : public QObject {
    Q_OBJECT
private slots:
    void niceTicks_data();
    void niceTicks();
    void rangeHoldsEveryCurveAndTheAllowable();
    void allowableIsDottedAtItsHeightBothWays();
    void allowableFarAboveTheStressesIsNamedInstead();
    void curvesAndCursorSitWhereTheyMap();
    void solidPlateAxisStartsAtTheCentre();
};

void StressGraphTest::niceTicks_data() {
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("unit range") << 0.0 << 1.0 << 5 << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0};
    // The expected ticks all lie within lo..hi: 1500 would pass 1265, so this list ends at 1000,
    // and the row for 0.037 likewise stops before 0.04.
    QTest::newRow("both signs") << -500.0 << 1265.0 << 5 << QList<double>{-500, 0, 500, 1000};
    QTest::newRow("radius from the hole")
        << 5.0 << 10.0 << 10 << QList<double>{5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10};
    QTest::newRow("small stresses") << 0.0 << 0.037 << 5 << QList<double>{0, 0.01, 0.02, 0.03};
}

void StressGraphTest::niceTicks() {
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, count);
    QFETCH(QList<double>, ticks);
    const Ticks got = NiceTicks(lo, hi, count, false);
    QCOMPARE(static_cast<qsizetype>(got.count), ticks.size());
    // Multiples of a step such as 0.2 are not exact in binary, hence the tolerance; the index is
    // the message that names a failing tick.
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QVERIFY2(qAbs(got.At(static_cast<int>(i)) - ticks[i]) < 1e-12, qPrintable(QString::number(i)));
}

void StressGraphTest::rangeHoldsEveryCurveAndTheAllowable() {
    const StressGraphGeometry g = GeometryOf(Curves(1500), kWidth, kHeight);
    QCOMPARE(g.xMin, 5.0);
    QCOMPARE(g.xMax, 10.0);
    // Each end a tick: the nearest below the lowest stress, the nearest above the allowable.
    const Ticks& ticks = g.yTicks;
    const double step = ticks.step;
    QCOMPARE(ticks.first, g.yMin);
    QCOMPARE(ticks.At(ticks.count - 1), g.yMax);
    // Both checks leave less than one step of slack: with a step of 500, yMin has to be -1500 and
    // yMax 1500, since -2000 or 2000 would be a tick too far.
    QVERIFY(g.yMin <= -1200 && g.yMin > -1200 - step);
    QVERIFY(g.yMax >= 1500 && g.yMax < 1500 + step);
    QCOMPARE(g.X(5), g.left);
    QCOMPARE(g.X(10), g.right);
    QCOMPARE(g.Y(g.yMin), g.bottom);
    QCOMPARE(g.Y(g.yMax), g.top);
    QVERIFY(g.left > 0 && g.right < kWidth && g.top > 0 && g.bottom < kHeight);
}

void StressGraphTest::allowableIsDottedAtItsHeightBothWays() {
    const StressCurves c = Curves(1000);
    // The box in pixels at 15 twips each: 11160 / 15 = 744 and 2910 / 15 = 194.
    RecordingSurface box({744, 194});
    DrawStressGraph(box, c, std::nullopt, kWidth, kHeight);
    const StressGraphGeometry g = GeometryOf(c, kWidth, kHeight);
    const QList<DrawOp> dotted = LinesIn(box, kAllowableColour, LineStyle::Dot);
    // The legend's stretch, then +1000 and -1000, both within the range.
    QCOMPARE(dotted.size(), 3);
    // Only lines running from the left to the right edge of the graph count, which drops the
    // legend's stretch; +1000 must be drawn before -1000, as the lists are compared in order.
    QList<double> heights;
    for (const DrawOp& op : dotted)
        if (op.v[0] == g.left && op.v[2] == g.right) heights << op.v[1];
    QCOMPARE(heights, (QList<double>{g.Y(1000), g.Y(-1000)}));
    QVERIFY(HasText(box, QStringLiteral("allowable")));
    // No cursor without a radius.
    for (const DrawOp& op : box.OfKind(DrawOp::Line)) QVERIFY(op.color != QColor(255, 0, 0));
}

void StressGraphTest::allowableFarAboveTheStressesIsNamedInstead() {
    const StressCurves c = Curves(24000);
    QVERIFY(!AllowableOnScale(c));
    RecordingSurface box({744, 194});
    DrawStressGraph(box, c, std::nullopt, kWidth, kHeight);
    QVERIFY(LinesIn(box, kAllowableColour, LineStyle::Dot).isEmpty());
    QVERIFY(HasText(box, QStringLiteral("allowable 24000 psi: far above the scale")));
    QVERIFY(GeometryOf(c, kWidth, kHeight).yMax < 2 * 1442.3);  // the stresses keep the scale
}

void StressGraphTest::curvesAndCursorSitWhereTheyMap() {
    const StressCurves c = Curves(0);
    RecordingSurface box({744, 194});
    DrawStressGraph(box, c, 7.5, kWidth, kHeight);
    const StressGraphGeometry g = GeometryOf(c, kWidth, kHeight);
    for (const auto& [values, colour] :
         {std::pair{&c.sr, kSrColour}, std::pair{&c.st, kStColour}, std::pair{&c.svm, kSvmColour}}) {
        const QList<DrawOp> lines = LinesIn(box, colour, LineStyle::Solid);
        QCOMPARE(lines.size(), 11);  // the legend's stretch and ten segments
        // Entry 0 is the legend, so entry 1 is the segment from r = 5 to 5.5; for sr it runs from
        // 0 to -120, and the last one from -1080 to -1200.
        QCOMPARE(lines[1].v, (QList<double>{g.X(5), g.Y(values->front()), g.X(5.5), g.Y((*values)[1])}));
        QCOMPARE(lines.last().v, (QList<double>{g.X(9.5), g.Y((*values)[9]), g.X(10), g.Y(values->back())}));
    }
    // arg() replaces both %1 with the same x, so the expected line is vertical, from top to bottom
    // at r = 7.5.
    QVERIFY(box.Has(QStringLiteral("line %1 %2 %1 %3").arg(g.X(7.5)).arg(g.top).arg(g.bottom)));
    QVERIFY(HasText(box, QStringLiteral("r, in")));
    // Off the plate, no cursor.
    RecordingSurface outside({744, 194});
    DrawStressGraph(outside, c, 4.0, kWidth, kHeight);
    for (const DrawOp& op : outside.OfKind(DrawOp::Line)) QVERIFY(op.color != QColor(255, 0, 0));
}

// A solid plate's first sample stands for its centre (r = 1e-5): the axis starts at 0, with a tick there.
void StressGraphTest::solidPlateAxisStartsAtTheCentre() {
    RadialStresses stresses;
    for (int i = 0; i < kSampleCount; ++i) {
        StressPoint& p = stresses.samples[i];
        // Only sample 0 is off the even spacing, which would put it at r = 0. The stresses fall
        // from about 1000 there to 1000 - 100 * 10 = 0 at r = 10.
        p.r = i == 0 ? 1e-5 : 10.0 * i / (kSampleCount - 1);
        p.sr = p.st = p.svm = 1000 - p.r * p.r * 10;
    }
    // The samples are the same in both calls and only the second argument differs, so that
    // argument, not the first radius, decides where the axis starts. QCOMPARE's tolerance is
    // relative, so against 0.0 a start at 1e-5 would fail.
    const StressGraphGeometry g = GeometryOf(CurvesOf(stresses, 0), kWidth, kHeight);
    QCOMPARE(g.xMin, 0.0);
    QCOMPARE(g.xTicks.first, 0.0);
    QCOMPARE(GeometryOf(CurvesOf(stresses, 1e-5), kWidth, kHeight).xMin, 1e-5);  // an annular plate keeps b
}

QTEST_MAIN(StressGraphTest)
#include "stress_graph_test.moc"
