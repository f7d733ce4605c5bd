// The plate sketch, primitive by primitive: each scenario's drawing is compared, as a multiset of
// strokes, arcs, rectangles and labels, with the picture assembled from the sketch's parts.

#include <QtTest>

#include <algorithm>
#include <cmath>

#include "ui/input/plate_sketch.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

Q_DECLARE_METATYPE(orbex::PlateState)

namespace {

QString N(double v) { return QString::number(v, 'g', 6); }
QString L(double x1, double y1, double x2, double y2) {
    return QStringLiteral("line %1 %2 %3 %4").arg(N(x1), N(y1), N(x2), N(y2));
}

// Arrowheads: two strokes from the tip.
QStringList LoadHead(double x) { return {L(x, 870, x - 35, 800), L(x, 870, x + 35, 800)}; }
QStringList SupportHead(double x) { return {L(x, 870, x - 35, 940), L(x, 870, x + 35, 940)}; }
QStringList DimHead(double x, double y, double l) { return {L(x, y, x + l, y - 30), L(x, y, x + l, y + 30)}; }
QStringList LoadHeads(std::initializer_list<double> xs) {
    QStringList out;
    for (double x : xs) out << LoadHead(x);
    return out;
}

const QString kAxis = L(1738, 200, 1738, 1540) + " dashdotdot";
const QStringList kDimA = QStringList{L(1738, 1500, 1274, 1500), L(974, 1500, 510, 1500), L(510, 1400, 510, 1600)} +
                          DimHead(1738, 1500, -75) + DimHead(510, 1500, 75) + QStringList{"text 1070 1400 a"};
const QStringList kAnnular = QStringList{L(510, 870, 1510, 870), L(1965, 870, 2965, 870), kAxis} + kDimA +
                             QStringList{L(1738, 1300, 1510, 1300), L(1510, 1200, 1510, 1400)} +
                             DimHead(1738, 1300, -75) + DimHead(1510, 1300, 75) + QStringList{"text 1570 1300 b"};
const QStringList kSolid = QStringList{L(510, 870, 2965, 870), kAxis} + kDimA;

QStringList Simple(double x1, double x2) {
    return QStringList{L(x1, 870, x1, 1170)} + SupportHead(x1) + QStringList{L(x2, 870, x2, 1170)} + SupportHead(x2);
}
QStringList Fixed(double x, double h) {
    QStringList out{L(x, 570, x, 1170)};
    for (double y = 600; y <= 1100; y += 100) out << L(x, y, x + h, y + 100);
    return out;
}
const QStringList kSimpleOuter = Simple(510, 2965), kSimpleInner = Simple(1510, 1965);
const QStringList kFixedOuter = Fixed(510, -100) + Fixed(2965, 100);
const QStringList kFixedInner = Fixed(1510, 100) + Fixed(1965, -100);
const QStringList kGuidedInner{"rect 1510 570 1965 1170"};
const QStringList kGuidedOuter{"rect 210 670 510 1070", "rect 2965 670 3265 1070"};

// The shared ro dimension at y = 470 and its right-hand variants.
const QStringList kRoShared = QStringList{L(2460, 470, 2250, 470), L(1995, 470, 1740, 470)} + DimHead(1740, 470, 90) +
                              QStringList{"text 2070 350 r_o"};
const QStringList kRoA = kRoShared + DimHead(2460, 470, -90) + QStringList{L(2475, 400, 2475, 670)};
const QStringList kRoB = kRoShared + DimHead(2475, 470, -110) + QStringList{L(2475, 400, 2475, 770)};
const QStringList kRoC = kRoShared + DimHead(2475, 470, -110) + QStringList{L(2475, 400, 2475, 700)};
const QStringList kRoD = kRoShared + DimHead(2460, 470, -90);

const QStringList kLineLoad = LoadHeads({2475, 1000}) + QStringList{L(2475, 870, 2475, 375), L(1000, 870, 1000, 375)} +
                              kRoD + QStringList{"text 2500 500 w"};
const QStringList kUniform = kRoA +
                             QStringList{"rect 2475 700 2965 870", L(2575, 700, 2575, 870), L(2675, 700, 2675, 870),
                                         L(2775, 700, 2775, 870), L(2875, 700, 2875, 870)} +
                             LoadHeads({2575, 2675, 2775, 2875, 2965, 2475}) +
                             QStringList{"rect 510 700 1000 870", L(600, 700, 600, 870), L(700, 700, 700, 870),
                                         L(800, 700, 800, 870), L(900, 700, 900, 870)} +
                             LoadHeads({510, 600, 700, 800, 900, 1000}) + QStringList{"text 3000 550 q"};
const QStringList kLinear = kRoB +
                            QStringList{L(2475, 870, 2965, 600), L(2965, 600, 2965, 870), L(2865, 870, 2865, 660),
                                        L(2765, 870, 2765, 700), L(2665, 870, 2665, 770)} +
                            LoadHeads({2665, 2765, 2865, 2965}) +
                            QStringList{L(1000, 870, 510, 600), L(510, 600, 510, 870), L(610, 870, 610, 660),
                                        L(710, 870, 710, 700), L(810, 870, 810, 770)} +
                            LoadHeads({810, 710, 610, 510}) + QStringList{"text 3000 550 q"};
const QStringList kParabolic = kRoB +
                               QStringList{"arc 2380 500 612 367.2 4.753 6.091",
                                           "arc 1100 500 612 367.2 3.34 4.753",
                                           L(2965, 600, 2965, 870),
                                           L(510, 600, 510, 870),
                                           L(2865, 870, 2865, 710),
                                           L(2765, 870, 2765, 770),
                                           L(610, 870, 610, 710),
                                           L(710, 870, 710, 770)} +
                               LoadHeads({2765, 2865, 2965, 710, 610, 510}) + QStringList{"text 3000 550 q"};
const QStringList kMoment =
    QStringList{"arc 2475 870 170 170 1.571 4.146", L(2475, 700, 2385, 670),   L(2475, 700, 2395, 770),
                L(1738, 1300, 2000, 1300),          L(2250, 1300, 2475, 1300), L(2475, 1400, 2475, 1000)} +
    DimHead(2475, 1300, -90) + DimHead(1738, 1300, 90) +
    QStringList{"arc 1000 870 170 170 5.498 1.571", L(1000, 700, 1090, 670), L(1000, 700, 1080, 770),
                "text 2050 1180 r_o", "text 2500 600 M_o"};
const QStringList kSlope = kRoB + QStringList{L(2475, 870, 2975, 700) + " dot",
                                              L(1000, 870, 510, 700) + " dot",
                                              "arc 2175 975 617 617 0.322 0.609",
                                              "arc 2205 915 571 571 6.044 0.056",
                                              L(2760, 760, 2760, 690),
                                              L(2760, 760, 2690, 720),
                                              L(2770, 870, 2830, 940),
                                              L(2770, 870, 2710, 940),
                                              "text 2800 900 \u03b8 Symbol 10"};
const QStringList kDeformation = kRoC + QStringList{L(2475, 870, 2475, 750) + " dot",
                                                    L(2475, 750, 2965, 750) + " dot",
                                                    L(510, 750, 1000, 750) + " dot",
                                                    L(1000, 750, 1000, 870) + " dot",
                                                    L(2710, 870, 2675, 940),
                                                    L(2710, 870, 2745, 940),
                                                    L(2710, 870, 2710, 1050),
                                                    L(2710, 750, 2675, 680),
                                                    L(2710, 750, 2745, 680),
                                                    L(2710, 750, 2710, 570),
                                                    "text 2750 900 y_o"};
const QStringList kCentral =
    QStringList{L(1600, 950, 1740, 950), L(1790, 950, 1930, 950)} + DimHead(1740, 950, -90) + DimHead(1790, 950, 90) +
    QStringList{L(1790, 900, 1790, 1000), L(1690, 700, 1690, 870), L(1790, 870, 1790, 700), L(1690, 700, 1790, 700)} +
    LoadHeads({1690, 1790}) + QStringList{"text 1800 950 r_o", "text 1800 550 q"};
const QStringList kEccentric =
    QStringList{L(2540, 900, 2540, 1000), L(2240, 950, 2540, 950), L(1740, 950, 2040, 950)} + DimHead(1740, 950, 90) +
    DimHead(2540, 950, -90) + QStringList{L(2590, 950, 2730, 950)} + DimHead(2590, 950, 90) +
    QStringList{L(2590, 900, 2590, 1000), L(2490, 700, 2490, 870), L(2590, 870, 2590, 700), L(2490, 700, 2590, 700)} +
    LoadHeads({2490, 2590}) + QStringList{"text 2600 950 r_o", "text 2700 550 q", "text 2080 850 p"};

// Recorded ops as the tables above write them: a subscript joins its text as "r_o"; a line that is not
// solid and a text not in the picture's font carry that in the string.
QStringList Normalised(const RecordingSurface& box) {
    QStringList out;
    const FontSpec picture{QStringLiteral("MS Sans Serif"), 8.25, true, false};
    for (int i = 0; i < box.ops.size(); ++i) {
        const DrawOp& op = box.ops[i];
        QString s = op.ToString();
        if (op.kind == DrawOp::Line && op.style != LineStyle::Solid)
            s += op.style == LineStyle::Dot ? " dot" : " dashdotdot";
        if (op.kind == DrawOp::Text && op.font.size == picture.size - 2 && !out.isEmpty() && i > 0 &&
            box.ops[i - 1].kind == DrawOp::Text) {
            // DrawLabel as a subscript: right after the main text, a quarter of a line lower.
            const DrawOp& main = box.ops[i - 1];
            if (op.v[0] <= main.v[0] || op.v[1] <= main.v[1])
                s += " misplaced";
            else {
                out.last() += "_" + op.text;
                continue;
            }
        }
        if (op.kind == DrawOp::Text && !(op.font == picture))
            s += QStringLiteral(" %1 %2").arg(op.font.name, N(op.font.size)) + (op.font.bold ? "" : " regular");
        out << s;
    }
    return out;
}

QStringList Sorted(QStringList l) {
    std::sort(l.begin(), l.end());
    return l;
}

// The sketch reads only the codes; plain numbers let a row give codes outside the tables too.
PlateState Plate(PlateCode type, int inner, int outer, int load) {
    PlateState s;
    s.PlateType = type;
    s.InnerEdge = static_cast<EdgeCode>(inner);
    s.OuterEdge = static_cast<EdgeCode>(outer);
    s.LoadType = static_cast<LoadCode>(load);
    return s;
}
PlateState Plate(PlateCode type, EdgeCode inner, EdgeCode outer, LoadCode load) {
    return Plate(type, Index(inner), Index(outer), static_cast<int>(load));
}

PlateState Loaded(PlateState s, float value) {
    LoadValue(s) = value;
    return s;
}

// Load heads among the strokes: two from one tip, 35 twips to either side and 70 up or down. Counts those
// pointing down (tip lowest) and up (tip highest).
struct HeadCount {
    int down = 0, up = 0;
};
HeadCount LoadHeadsOf(const RecordingSurface& box) {
    HeadCount n;
    const QList<DrawOp> lines = box.OfKind(DrawOp::Line);
    for (const DrawOp& l : lines)
        for (const DrawOp& r : lines) {
            if (l.v[0] != r.v[0] || l.v[1] != r.v[1] || l.v[2] != l.v[0] - 35 || r.v[2] != r.v[0] + 35) continue;
            const double dl = l.v[3] - l.v[1], dr = r.v[3] - r.v[1];
            const auto is = [](double d, double length) { return std::abs(d - length) < 1e-9; };
            if (is(dl, -70) && is(dr, -70)) ++n.down;
            if (is(dl, 70) && is(dr, 70)) ++n.up;
        }
    return n;
}

// The lines and arcs of one sketch that the other does not hold (counting repeats).
QList<DrawOp> StrokesOnlyIn(const RecordingSurface& box, const RecordingSurface& other) {
    QStringList left;
    for (const DrawOp& op : other.ops) left << op.ToString();
    QList<DrawOp> out;
    for (const DrawOp& op : box.ops)
        if ((op.kind == DrawOp::Line || op.kind == DrawOp::Arc) && !left.removeOne(op.ToString())) out << op;
    return out;
}

// As strings, sorted, optionally mirrored about the plate line y = 870.
QStringList Strings(QList<DrawOp> ops, bool mirrored = false) {
    QStringList out;
    for (DrawOp& op : ops) {
        if (mirrored && op.kind == DrawOp::Line) {
            op.v[1] = 1740 - op.v[1];
            op.v[3] = 1740 - op.v[3];
        } else if (mirrored) {  // counter-clockwise from start to end turns into end to start
            const double start = op.v[4], end = op.v[5];
            op.v[1] = 1740 - op.v[1];
            op.v[4] = 2 * PI - end;
            op.v[5] = 2 * PI - start;
        }
        out << op.ToString();
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

class PlateSketchTest : public QObject {
    Q_OBJECT
private slots:
    void scenarios_data();
    void scenarios();
    void leavesTheSurfaceSolidInThePictureFont();
    void supportRoutinesIgnoreAnUnknownEdge();
    void negativeForcesPointUp_data();
    void negativeForcesPointUp();
    void negativeMomentSlopeAndDeformationTurnTheOtherWay_data();
    void negativeMomentSlopeAndDeformationTurnTheOtherWay();
    void supportsAreDrawnWhereThePlateHasThem_data();
    void supportsAreDrawnWhereThePlateHasThem();
};

void PlateSketchTest::scenarios_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("start: annular, inner free, outer simple, line load")
        << Plate(ANNULAR, FREE, SIMPLE, LINELOAD) << kAnnular + kSimpleOuter + kLineLoad;
    QTest::newRow("solid, outer fixed, central pressure")
        << Plate(SOLID, FREE, FIXED, CENTRAL) << kSolid + kFixedOuter + kCentral;
    QTest::newRow("inner guided, outer simple, uniform")
        << Plate(ANNULAR, GUIDED, SIMPLE, UNIFORM) << kAnnular + kGuidedInner + kSimpleOuter + kUniform;
    QTest::newRow("inner simple, outer guided, linear")
        << Plate(ANNULAR, SIMPLE, GUIDED, LINEAR) << kAnnular + kSimpleInner + kGuidedOuter + kLinear;
    QTest::newRow("inner fixed, outer free, parabolic")
        << Plate(ANNULAR, FIXED, FREE, PARABOLIC) << kAnnular + kFixedInner + kParabolic;
    QTest::newRow("inner fixed, outer fixed, line moment")
        << Plate(ANNULAR, FIXED, FIXED, LINEMOMENT) << kAnnular + kFixedInner + kFixedOuter + kMoment;
    QTest::newRow("inner guided, outer fixed, slope")
        << Plate(ANNULAR, GUIDED, FIXED, SLOPE) << kAnnular + kGuidedInner + kFixedOuter + kSlope;
    QTest::newRow("inner simple, outer simple, deformation")
        << Plate(ANNULAR, SIMPLE, SIMPLE, DEFORMATION) << kAnnular + kSimpleInner + kSimpleOuter + kDeformation;
    QTest::newRow("solid, outer simple, eccentric pressure")
        << Plate(SOLID, FREE, SIMPLE, ECCENTRIC) << kSolid + kSimpleOuter + kEccentric;
    QTest::newRow("before start-up: the annular plate alone") << PlateState{} << kAnnular;
    QTest::newRow("codes outside their range draw no symbol") << Plate(ANNULAR, 0, 7, 10) << kAnnular;
    QTest::newRow("negative codes draw no symbol either") << Plate(SOLID, -1, 5, -3) << kSolid;
}

void PlateSketchTest::scenarios() {
    QFETCH(PlateState, plate);
    QFETCH(QStringList, expected);
    RecordingSurface box;
    DrawSketch(box, plate);
    QVERIFY(!box.ops.isEmpty());
    QCOMPARE(box.ops.first().kind, DrawOp::Clear);
    QStringList drawn = Normalised(box);
    drawn.removeFirst();
    QCOMPARE(Sorted(drawn), Sorted(expected));
}

void PlateSketchTest::leavesTheSurfaceSolidInThePictureFont() {
    for (LoadCode load : kLoadCodes) {
        RecordingSurface box;
        box.SetLineStyle(LineStyle::Dot);  // a previous picture's leftovers do not leak in
        DrawSketch(box, Plate(ANNULAR, SIMPLE, SIMPLE, load));
        QCOMPARE(box.lineStyle(), LineStyle::Solid);
        QCOMPARE(box.font(), (FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false}));
    }
    // The theta is printed in its own font and the next text is back in the picture's font.
    RecordingSurface box;
    DrawSlope(box);
    DrawLineLoad(box);
    const QList<DrawOp> texts = box.OfKind(DrawOp::Text);
    const auto theta = std::find_if(texts.begin(), texts.end(), [](const DrawOp& op) { return op.text == "\u03b8"; });
    QVERIFY(theta != texts.end() && theta + 1 != texts.end());
    QCOMPARE((theta + 1)->font.name, QStringLiteral("MS Sans Serif"));
    QCOMPARE((theta + 1)->font.size, 8.25);
}

void PlateSketchTest::supportRoutinesIgnoreAnUnknownEdge() {
    RecordingSurface box;
    for (int edge : {0, 4, 7})
        for (auto routine : {DrawSimpleSupport, DrawFixedSupport, DrawGuidedSupport})
            routine(box, static_cast<SketchEdge>(edge));
    QVERIFY(box.ops.isEmpty());
}

// Fixed outer edges: their hatching has no heads to count, unlike a simple support's.
void PlateSketchTest::negativeForcesPointUp_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::newRow("line load") << Plate(ANNULAR, FREE, FIXED, LINELOAD);
    QTest::newRow("uniform") << Plate(ANNULAR, FREE, FIXED, UNIFORM);
    QTest::newRow("linear") << Plate(ANNULAR, FREE, FIXED, LINEAR);
    QTest::newRow("parabolic") << Plate(ANNULAR, FREE, FIXED, PARABOLIC);
    QTest::newRow("central") << Plate(SOLID, FREE, FIXED, CENTRAL);
    QTest::newRow("eccentric") << Plate(SOLID, FREE, FIXED, ECCENTRIC);
}

void PlateSketchTest::negativeForcesPointUp() {
    QFETCH(PlateState, plate);
    RecordingSurface down, up;
    DrawSketch(down, Loaded(plate, 10));
    DrawSketch(up, Loaded(plate, -10));
    const HeadCount d = LoadHeadsOf(down), u = LoadHeadsOf(up);
    QVERIFY(d.down > 0);
    QCOMPARE(d.up, 0);
    QCOMPARE(u.down, 0);
    QCOMPARE(u.up, d.down);
}

void PlateSketchTest::negativeMomentSlopeAndDeformationTurnTheOtherWay_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::newRow("line moment") << Plate(ANNULAR, FIXED, FIXED, LINEMOMENT);
    QTest::newRow("slope") << Plate(ANNULAR, GUIDED, FIXED, SLOPE);
    QTest::newRow("deformation") << Plate(ANNULAR, SIMPLE, SIMPLE, DEFORMATION);
}

// What the sign changes is the load symbol alone, and it changes into its mirror image about the plate.
void PlateSketchTest::negativeMomentSlopeAndDeformationTurnTheOtherWay() {
    QFETCH(PlateState, plate);
    RecordingSurface positive, negative;
    DrawSketch(positive, Loaded(plate, 10));
    DrawSketch(negative, Loaded(plate, -10));
    const QList<DrawOp> onlyPositive = StrokesOnlyIn(positive, negative);
    QVERIFY(!onlyPositive.isEmpty());
    QCOMPARE(Strings(StrokesOnlyIn(negative, positive)), Strings(onlyPositive, true));
}

void PlateSketchTest::supportsAreDrawnWhereThePlateHasThem_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<QString>("springs");  // the edges whose spring is drawn: "", "inner", "outer", "inner outer"
    QTest::addColumn<bool>("foundation");
    const auto with = [](PlateState s, bool inner, bool outer, bool foundation) {
        if (inner) s.kInner = 100;
        if (outer) s.kOuter = 100;
        if (foundation) s.foundation = 5;
        return s;
    };
    QTest::newRow("outer spring") << with(Plate(ANNULAR, FREE, SIMPLE, LINELOAD), false, true, false) << "outer"
                                  << false;
    QTest::newRow("both springs") << with(Plate(ANNULAR, SIMPLE, SIMPLE, UNIFORM), true, true, false) << "inner outer"
                                  << false;
    QTest::newRow("a spring on a fixed edge is not drawn")
        << with(Plate(ANNULAR, SIMPLE, FIXED, UNIFORM), true, true, false) << "inner" << false;
    QTest::newRow("a solid plate's inner spring is not drawn")
        << with(Plate(SOLID, FREE, SIMPLE, UNIFORM), true, true, false) << "outer" << false;
    QTest::newRow("annular on a foundation")
        << with(Plate(ANNULAR, FREE, FREE, UNIFORM), false, false, true) << "" << true;
    QTest::newRow("solid on a foundation")
        << with(Plate(SOLID, FREE, GUIDED, CENTRAL), false, false, true) << "" << true;
}

// What a support adds lies where it belongs: a spring about its edge's points on the plate line, a foundation
// under the plate over b..a, nothing in the hole. The rest of the sketch stays as it is.
void PlateSketchTest::supportsAreDrawnWhereThePlateHasThem() {
    QFETCH(PlateState, plate);
    QFETCH(QString, springs);
    QFETCH(bool, foundation);
    PlateState bare = plate;
    bare.kInner.reset(), bare.kOuter.reset(), bare.foundation.reset();
    RecordingSurface with, without;
    DrawSketch(with, plate);
    DrawSketch(without, bare);
    QVERIFY(StrokesOnlyIn(without, with).isEmpty());
    const QList<DrawOp> added = StrokesOnlyIn(with, without);
    const bool solid = plate.PlateType == SOLID;
    QList<double> edgeXs;
    if (springs.contains("inner")) edgeXs << 1510 << 1965;
    if (springs.contains("outer")) edgeXs << 510 << 2965;
    QList<int> perEdge(edgeXs.size(), 0);
    double left = 1e9, right = -1e9;
    for (const DrawOp& op : added) {
        QCOMPARE(op.kind, DrawOp::Line);
        const double x1 = op.v[0], y1 = op.v[1], x2 = op.v[2], y2 = op.v[3];
        if (foundation) {
            QVERIFY2(y1 > 870 && y2 > 870, qPrintable(op.ToString()));
            for (double x : {x1, x2}) {
                QVERIFY2(x >= 510 - 1e-9 && x <= 2965 + 1e-9, qPrintable(op.ToString()));
                if (!solid) QVERIFY2(x <= 1510 + 1e-9 || x >= 1965 - 1e-9, qPrintable(op.ToString()));
            }
            left = std::min({left, x1, x2});
            right = std::max({right, x1, x2});
            continue;
        }
        int near = -1;
        for (int k = 0; k < edgeXs.size(); ++k)
            if (std::hypot(x1 - edgeXs[k], y1 - 870) <= 111 && std::hypot(x2 - edgeXs[k], y2 - 870) <= 111) near = k;
        QVERIFY2(near >= 0, qPrintable(op.ToString()));
        ++perEdge[near];
    }
    for (int k = 0; k < edgeXs.size(); ++k) QVERIFY2(perEdge[k] >= 10, qPrintable(QString::number(edgeXs[k])));
    if (foundation) {
        QCOMPARE(left, 510.0);
        QCOMPARE(right, 2965.0);
    }
    QCOMPARE(added.isEmpty(), edgeXs.isEmpty() && !foundation);
}

QTEST_MAIN(PlateSketchTest)
#include "plate_sketch_test.moc"
