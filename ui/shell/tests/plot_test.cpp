// The plot with axes: round ticks that cover the data, labels that say what the grid lines mean, and
// everything drawn inside the axes.

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

#include "ui/shell/plot.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

// The step's leading digits: 1, 2, 2.5 or 5 times a power of ten.
bool RoundStep(double step) {
    // The 1e-12 keeps an exact power of ten whose logarithm rounds to just below a whole number
    // from flooring one too low, which would give a mantissa of 10 and fail. A step of 0.0025 has
    // logarithm -2.6, floor -3 and so mantissa 2.5.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (std::fabs(mantissa - m) < 1e-9) return true;
    return false;
}

PlotPlan Deflection() {
    PlotPlan plan;
    plan.xTitle = QStringLiteral("r (in)");
    plan.yTitle = QStringLiteral("y (in)");
    plan.xMin = 5;
    plan.xMax = 10;
    for (int i = 0; i <= 50; ++i) {
        const double r = 5 + i * 0.1;
        // The angle runs from 0 to 1.5 radians, short of a quarter turn, so y stays negative and
        // rises steadily from -0.0040482 at r = 5 to about -0.000286 at r = 10.
        plan.curve.emplace_back(r, -0.0040482 * std::cos((r - 5) / 5 * 1.5));
    }
    plan.marks.push_back({7.5, QStringLiteral("ro")});
    plan.points.push_back({5, -0.0040482, QStringLiteral("min -0.004048"), true});
    plan.cursorX = 8.25;
    return plan;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class PlotTest : public QObject {
    Q_OBJECT
private slots:
    void niceTicks_data();
    void niceTicks();
    void ticksCoverTheDataWithRoundSteps();
    void tickText_data();
    void tickText();
    void labelsSayWhereTheCurveIs();
    void everythingStaysInsideTheAxes();
    void furtherCurvesShareTheAxesAndAreNamed();
};

// Column names and types must match the QFETCH calls in niceTicks. wanted limits the intervals,
// while count is the number of ticks, one more than the intervals.
void PlotTest::niceTicks_data() {
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("outward");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    // Of -0.006..0 in steps of 0.002 and -0.005..0 in steps of 0.0025, the second wastes less height.
    QTest::newRow("deflection, three intervals") << -0.0040482 << 0.0 << 3 << true << -0.005 << 0.0025 << 3;
    // Steps of 10 would need six intervals to reach 60, over the limit of five, so 20 is taken: 0,
    // 20, 40, 60.
    QTest::newRow("moment 0 to 52.71") << 0.0 << 52.71 << 5 << true << 0.0 << 20.0 << 4;
    // Both ends are already multiples of the step, so rounding must not add a tick beyond them.
    QTest::newRow("tiny slope") << -3e-7 << 0.0 << 3 << true << -3e-7 << 1e-7 << 4;
    QTest::newRow("radius 5 to 10, inside") << 5.0 << 10.0 << 5 << false << 5.0 << 1.0 << 6;
    QTest::newRow("radius 0 to 10 by 2.5") << 0.0 << 10.0 << 4 << false << 0.0 << 2.5 << 5;
    // Inward ticks start at the first multiple of 2 above 0.3 and end at 12, the last below 12.34.
    QTest::newRow("radius 0.3 to 12.34") << 0.3 << 12.34 << 6 << false << 2.0 << 2.0 << 6;
}

void PlotTest::niceTicks() {
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, wanted);
    QFETCH(bool, outward);
    QFETCH(double, first);
    QFETCH(double, step);
    QFETCH(int, count);
    const Ticks t = NiceTicks(lo, hi, wanted, outward);
    // Both tolerances scale with the step, so they suit 1e-7 as well as 20, and still work where
    // first is 0.
    QVERIFY2(std::fabs(t.first - first) < 1e-9 * step && std::fabs(t.step - step) < 1e-12 * step,
             qPrintable(QStringLiteral("first %1 step %2").arg(t.first).arg(t.step)));
    QCOMPARE(t.count, count);
}

void PlotTest::ticksCoverTheDataWithRoundSteps() {
    // The fixed seed gives the same ranges on each run, so a failure can be repeated.
    QRandomGenerator random(20261224);
    for (int i = 0; i < 2000; ++i) {
        const auto uniform = [&random](double from, double to) { return from + random.generateDouble() * (to - from); };
        // Drawing the exponent evenly gives small and large magnitudes equal weight, from 1e-9 to
        // 1e7.
        const double scale = std::pow(10.0, uniform(-9, 7));
        double lo = uniform(-1, 1) * scale, hi = uniform(-1, 1) * scale;
        if (lo > hi) std::swap(lo, hi);
        // Ends that nearly coincide are skipped, so this test says nothing about empty or almost
        // empty ranges.
        if (hi - lo < 1e-6 * scale) continue;
        const int wanted = 2 + static_cast<int>(random.bounded(8u));
        // Seventeen digits identify a double exactly, so a failing range can be copied into
        // niceTicks_data.
        const QString context = QStringLiteral("%1..%2, %3 wanted").arg(lo, 0, 'g', 17).arg(hi, 0, 'g', 17).arg(wanted);

        const Ticks out = NiceTicks(lo, hi, wanted, true);
        QVERIFY2(RoundStep(out.step), qPrintable(context));
        QVERIFY2(out.first <= lo + 1e-9 * out.step && out.At(out.count - 1) >= hi - 1e-9 * out.step,
                 qPrintable(context));
        // Outward ticks must make at least two intervals; the inward ones below have only the
        // upper limit, as few round values may fall inside a range.
        QVERIFY2(out.count - 1 >= 2 && out.count - 1 <= wanted, qPrintable(context));

        const Ticks in = NiceTicks(lo, hi, wanted, false);
        QVERIFY2(RoundStep(in.step), qPrintable(context));
        QVERIFY2(in.first >= lo - 1e-9 * in.step && in.At(in.count - 1) <= hi + 1e-9 * in.step, qPrintable(context));
        QVERIFY2(in.count - 1 <= wanted, qPrintable(context));
    }
}

void PlotTest::tickText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimals of the step") << -0.0035 << -0.005 << 0.0005 << 11 << "-0.0035";
    QTest::newRow("a step of 2.5") << 2.5 << 0.0 << 2.5 << 5 << "2.5";
    // A sum of steps that should reach 0 can end at something like -1e-19, which must not print as
    // -0.0000.
    QTest::newRow("zero left by rounding has no sign") << -1e-19 << -0.005 << 0.0025 << 3 << "0.0000";
    QTest::newRow("a step of 5e-5 stays plain") << -0.00025 << -0.00025 << 5e-5 << 6 << "-0.00025";
    // The label is a multiple of the shared power: -300 times 1e-9 is -3e-7. In the next row 2.5
    // stands for 2.5 times 1e6.
    QTest::newRow("tiny values share a power") << -3e-7 << -3e-7 << 1e-7 << 4 << "-300";
    QTest::newRow("large values share a power") << 2.5e6 << 0.0 << 5e5 << 7 << "2.5";
}

void PlotTest::tickText() {
    QFETCH(double, value);
    QFETCH(double, first);
    QFETCH(double, step);
    QFETCH(int, count);
    QFETCH(QString, text);
    // The ticks are filled in by hand, so the wording is tested apart from NiceTicks.
    Ticks t;
    t.first = first;
    t.step = step;
    t.count = count;
    QCOMPARE(TickText(value, t, TickExponent(t)), text);
}

// Read the y labels back as numbers and interpolate between the two labelled grid lines around each
// curve point: that is where the point must be drawn.
void PlotTest::labelsSayWhereTheCurveIs() {
    RecordingSurface box(QSizeF(600, 300));
    const PlotPlan plan = Deflection();
    const PlotGeometry g = DrawPlot(box, QRectF(0, 0, 9000, 4500), plan);
    const double h = box.TextHeight(QStringLiteral("0"));

    QList<QPair<double, double>> labels;  // value, height of the label's middle
    for (const DrawOp& op : box.OfKind(DrawOp::Text)) {
        bool number = false;
        const double value = op.text.toDouble(&number);
        // The printed number times the axis's power of ten gives back the plotted value, and half
        // the text height moves from the label's top to its middle, where its grid line runs.
        if (number && op.v[0] < g.plot.left()) labels.append({value * std::pow(10.0, g.yExponent), op.v[1] + h / 2});
    }
    QVERIFY(labels.size() >= 3);
    // The search for neighbouring labels below relies on ascending values.
    std::sort(labels.begin(), labels.end());
    QVERIFY2(labels.first().first <= -0.0040482 && labels.last().first >= 0, "the labels cover the curve and 0");

    QList<DrawOp> curve;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.color == kPlotCurveColor) curve << op;
    // Each line op joins two neighbouring points, so 51 points give 50 ops, and op i starts at
    // point i.
    QCOMPARE(curve.size(), static_cast<int>(plan.curve.size()) - 1);
    for (int i = 0; i < curve.size(); ++i) {
        const double v = plan.curve[i].y();
        // Finds the labels on either side of v, stopping early enough that k + 1 stays a valid
        // index. With labels -0.005, -0.0025 and 0, v = -0.0040482 gives k = 0 and lies 0.38 of
        // the way up; v = -0.001 gives k = 1.
        int k = 0;
        while (k + 2 < labels.size() && labels[k + 1].first < v) ++k;
        const auto [v0, y0] = labels[k];
        const auto [v1, y1] = labels[k + 1];
        const double expected = y0 + (v - v0) / (v1 - v0) * (y1 - y0);
        QVERIFY2(std::fabs(curve[i].v[1] - expected) < 1e-6 * g.plot.height(),
                 qPrintable(QStringLiteral("point %1: drawn at %2, the labels put it at %3")
                                .arg(i)
                                .arg(curve[i].v[1])
                                .arg(expected)));
    }

    // The red cursor stands where the x labels put r = 8.25.
    QList<QPair<double, double>> xLabels;
    for (const DrawOp& op : box.OfKind(DrawOp::Text)) {
        bool number = false;
        const double value = op.text.toDouble(&number);
        if (number && op.v[1] > g.plot.bottom()) xLabels.append({value, op.v[0] + box.TextWidth(op.text) / 2});
    }
    std::sort(xLabels.begin(), xLabels.end());
    QVERIFY(xLabels.size() >= 2);
    // The outermost labels give the longest base for the interpolation.
    const auto [r0, x0] = xLabels.first();
    const auto [r1, x1] = xLabels.last();
    bool cursorSeen = false;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.color == QColor(255, 0, 0)) {
            cursorSeen = true;
            QVERIFY(std::fabs(op.v[0] - (x0 + (8.25 - r0) / (r1 - r0) * (x1 - x0))) < 1e-6 * g.plot.width());
        }
    // Without this, a plot that drew no cursor would pass, since the loop would check nothing.
    QVERIFY(cursorSeen);
    // ValueOfX must undo X; QCOMPARE allows doubles a small relative rounding difference.
    QCOMPARE(g.ValueOfX(g.X(8.25)), 8.25);
}

// Markers and their labels inside the axes whatever the point: at a corner the label goes to the other side.
void PlotTest::everythingStaysInsideTheAxes() {
    RecordingSurface box(QSizeF(400, 200));
    PlotPlan plan = Deflection();
    // The curve's two ends are its lowest and highest points and lie on the left and right edges,
    // where a label has room on one side only.
    plan.points = {{5, -0.0040482, QStringLiteral("min -0.004048"), true},
                   {10, plan.curve.back().y(), QStringLiteral("max -0.000287"), false}};
    const PlotGeometry g = DrawPlot(box, QRectF(0, 0, 6000, 3000), plan);
    // The small margin absorbs rounding for points lying exactly on an edge.
    const QRectF inside = g.plot.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const DrawOp& op : box.ops) {
        if (op.kind == DrawOp::Line && op.color == kPlotCurveColor) {
            QVERIFY(inside.contains(QPointF(op.v[0], op.v[1])) && inside.contains(QPointF(op.v[2], op.v[3])));
        } else if (op.kind == DrawOp::Text && op.color == kPlotPointColor) {
            const QRectF text(op.v[0], op.v[1], box.TextWidth(op.text), box.TextHeight(op.text));
            QVERIFY2(inside.contains(text), qPrintable(op.ToString()));
        }
    }
}

// A curve beside the main one widens the axes to hold it, lies where the labels say, and the legend names
// both inside the axes.
void PlotTest::furtherCurvesShareTheAxesAndAreNamed() {
    RecordingSurface box(QSizeF(600, 300));
    PlotPlan plan = Deflection();
    PlotCurve linear{{}, kPlotFaintColor, LineStyle::Solid, QStringLiteral("linear theory")};
    // Three times the deflection reaches -0.0121446, well below the main curve, so axes fitted to
    // the main curve alone would fail the yMin check.
    for (const QPointF& p : plan.curve) linear.points.emplace_back(p.x(), 3 * p.y());
    plan.others = {linear};
    plan.curveName = QStringLiteral("large deflection");
    const PlotGeometry g = DrawPlot(box, QRectF(0, 0, 9000, 4500), plan);
    QVERIFY(g.yMin <= 3 * -0.0040482);

    QList<DrawOp> faint;
    for (const DrawOp& op : box.OfKind(DrawOp::Line))
        if (op.color == kPlotFaintColor) faint << op;
    QCOMPARE(faint.size(), static_cast<int>(linear.points.size()) - 1 + 1);  // and its sample in the legend
    for (int i = 0; i + 1 < static_cast<int>(linear.points.size()); ++i) {
        // Indexing from 0 relies on the curve's segments being drawn before the legend sample of
        // the same colour.
        QCOMPARE(faint[i].v[0], g.X(linear.points[i].x()));
        QCOMPARE(faint[i].v[1], g.Y(linear.points[i].y()));
    }
    QStringList names;
    const QRectF inside = g.plot.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const DrawOp& op : box.OfKind(DrawOp::Text))
        if (op.text == plan.curveName || op.text == linear.name) {
            names << op.text;
            QVERIFY2(inside.contains(QRectF(op.v[0], op.v[1], box.TextWidth(op.text), box.TextHeight(op.text))),
                     qPrintable(op.ToString()));
        }
    // Comparing the whole list also fixes the order, main curve first, and fails if a name is
    // missing or drawn twice.
    QCOMPARE(names, (QStringList{plan.curveName, linear.name}));
}

// The moc include that follows supplies the meta-object code for PlotTest, needed here because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(PlotTest)
#include "plot_test.moc"
