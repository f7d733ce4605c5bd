// The plate sketch by what it promises, read off the recorded drawing: the plate line with its hole only
// on an annular plate, the dimensions spanning a, b and ro, each edge's symbol at that edge, the load
// where its kind acts and pointing as its sign says; and a golden picture of a few sketches for all that
// no property states.

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/classical/load_kinds.h"
#include "testing/golden_picture.h"
#include "ui/input/plate_sketch.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

Q_DECLARE_METATYPE(orbex::PlateState)
Q_DECLARE_METATYPE(orbex::PlateCode)
Q_DECLARE_METATYPE(orbex::EdgeCode)
Q_DECLARE_METATYPE(orbex::LoadSense)

namespace {

// Where plate_sketch.h places the plate, in twips of its 3495 x 1815 drawing area.
constexpr double kWidth = 3495, kHeight = 1815;
constexpr double kPlateY = 870, kAxisX = 1738;
constexpr double kOuter[] = {510, 2965}, kHole[] = {1510, 1965}, kRo[] = {1000, 2475};
// Strokes meet when they are no further apart than a pixel and a bit (15 twips a pixel).
constexpr double kNear = 20;

bool Near(double a, double b) { return std::abs(a - b) <= kNear; }
bool Same(double a, double b) { return std::abs(a - b) < 1e-6; }
int Sign(double v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// The sketch reads only the codes and the sign of the load; plain numbers let a row give codes outside
// the tables too.
PlateState Plate(PlateCode type, int inner, int outer, int load, float value = 10) {
    PlateState s;
    s.PlateType = type;
    s.InnerEdge = static_cast<EdgeCode>(inner);
    s.OuterEdge = static_cast<EdgeCode>(outer);
    s.LoadType = static_cast<LoadCode>(load);
    if (IsLoadCode(s.LoadType)) LoadValue(s) = value;
    return s;
}
PlateState Plate(PlateCode type, EdgeCode inner, EdgeCode outer, LoadCode load, float value = 10) {
    return Plate(type, Index(inner), Index(outer), static_cast<int>(load), value);
}

RecordingSurface Sketch(const PlateState& s) {
    RecordingSurface box;
    DrawSketch(box, s);
    return box;
}

// Every straight stroke: the lines and the sides of the rectangles.
struct Stroke {
    QPointF a, b;
    LineStyle style;
    bool rectSide;
    double top() const { return std::min(a.y(), b.y()); }
    double bottom() const { return std::max(a.y(), b.y()); }
    double left() const { return std::min(a.x(), b.x()); }
    double right() const { return std::max(a.x(), b.x()); }
    bool vertical() const { return Same(a.x(), b.x()); }
    bool horizontal() const { return Same(a.y(), b.y()); }
};
QList<Stroke> Strokes(const RecordingSurface& box) {
    QList<Stroke> out;
    for (const DrawOp& op : box.ops) {
        const QPointF p(op.v.value(0), op.v.value(1)), q(op.v.value(2), op.v.value(3));
        if (op.kind == DrawOp::Line) out << Stroke{p, q, op.style, false};
        if (op.kind == DrawOp::Rect)
            for (const auto& [from, to] : {std::pair{p, QPointF(q.x(), p.y())},
                                           {QPointF(q.x(), p.y()), q},
                                           {q, QPointF(p.x(), q.y())},
                                           {QPointF(p.x(), q.y()), p}})
                out << Stroke{from, to, op.style, true};
    }
    return out;
}

double DistanceToStroke(QPointF p, const Stroke& s) {
    const QPointF d = s.b - s.a;
    const double t = std::clamp(QPointF::dotProduct(p - s.a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF off = p - (s.a + t * d);
    return std::hypot(off.x(), off.y());
}

// A vertical stroke at x that reaches past y on both sides: a wall, a rectangle's side, an extension line.
bool Crosses(const Stroke& s, double x, double y) {
    return s.vertical() && Same(s.a.x(), x) && s.top() < y - kNear && s.bottom() > y + kNear;
}

// An arrowhead: two strokes from its tip to wings mirrored about the direction it points in.
struct Head {
    QPointF tip;
    QPointF towards;  // (0, 1) points down, (-1, 0) left
    double length;    // from the tip back to the wings, along towards
    bool vertical() const { return towards.x() == 0; }
};
QList<Head> Heads(const RecordingSurface& box) {
    QList<Head> out;
    const QList<DrawOp> lines = box.OfKind(DrawOp::Line);
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const QList<double>&l = lines[i].v, &r = lines[j].v;
            if (!Same(l[0], r[0]) || !Same(l[1], r[1])) continue;
            const double dx1 = l[2] - l[0], dy1 = l[3] - l[1], dx2 = r[2] - r[0], dy2 = r[3] - r[1];
            if (dx1 == 0 || dy1 == 0 || std::abs(dx1) > 150 || std::abs(dy1) > 150) continue;
            // Swept back along its direction more than spread across it, so that the heads of a load and a
            // support meeting at one point do not pair into a sideways one.
            const QPointF tip(l[0], l[1]);
            const bool sideways = std::abs(dx1) > std::abs(dy1);
            if (sideways && Same(dx1, dx2) && Same(dy1, -dy2)) out << Head{tip, QPointF(-Sign(dx1), 0), std::abs(dx1)};
            if (!sideways && Same(dy1, dy2) && Same(dx1, -dx2)) out << Head{tip, QPointF(0, -Sign(dy1)), std::abs(dy1)};
        }
    return out;
}
QList<Head> VerticalHeads(const RecordingSurface& box) {
    QList<Head> out;
    for (const Head& h : Heads(box))
        if (h.vertical()) out << h;
    return out;
}

// The stroke a head sits on: on the head's line, from its tip back past its wings.
std::optional<Stroke> ShaftOf(const Head& h, const QList<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
        const bool along =
            h.vertical() ? s.vertical() && Same(s.a.x(), h.tip.x()) : s.horizontal() && Same(s.a.y(), h.tip.y());
        if (!along) continue;
        const double tip = h.vertical() ? h.tip.y() : h.tip.x();
        const double lo = h.vertical() ? s.top() : s.left(), hi = h.vertical() ? s.bottom() : s.right();
        const double d = h.vertical() ? h.towards.y() : h.towards.x();
        const double back = tip - d * h.length, end = d > 0 ? hi : lo;  // end: the shaft's end at the tip
        if (lo <= back && back <= hi && Near(end, tip)) return s;
    }
    return std::nullopt;
}

// The texts, each subscript joined to the text it follows as "r_o" where it sits to its right and lower.
struct Label {
    QString text;
    QPointF at;
};
QList<Label> Labels(const RecordingSurface& box) {
    QList<Label> out;
    for (qsizetype i = 0; i < box.ops.size(); ++i) {
        const DrawOp& op = box.ops[i];
        if (op.kind != DrawOp::Text) continue;
        const DrawOp* main = i > 0 && box.ops[i - 1].kind == DrawOp::Text ? &box.ops[i - 1] : nullptr;
        if (main && op.font.size < main->font.size && op.v[0] > main->v[0] && op.v[1] > main->v[1]) {
            out.last().text += QLatin1Char('_') + op.text;
            continue;
        }
        out << Label{op.text, QPointF(op.v[0], op.v[1])};
    }
    return out;
}
bool HasLabel(const RecordingSurface& box, const QString& text) {
    const QList<Label> labels = Labels(box);
    return std::any_of(labels.begin(), labels.end(), [&](const Label& l) { return l.text == text; });
}

// What a dimension measures: from the tip of one of its heads to the tip of the next one on its line.
struct Span {
    double y, from, to;
};
QList<Span> Spans(const RecordingSurface& box) {
    QList<QPointF> tips;
    for (const Head& h : Heads(box))
        if (!h.vertical()) tips << h.tip;
    std::sort(tips.begin(), tips.end(),
              [](QPointF p, QPointF q) { return p.y() < q.y() || (p.y() == q.y() && p.x() < q.x()); });
    QList<Span> out;
    for (qsizetype i = 1; i < tips.size(); ++i)
        if (Same(tips[i].y(), tips[i - 1].y()) && tips[i].x() - tips[i - 1].x() > 1)  // not two heads back to back
            out << Span{tips[i].y(), tips[i - 1].x(), tips[i].x()};
    return out;
}
// The span a label names: on a line at most 150 twips from the label, the one nearest it across.
std::optional<Span> SpanLabelled(const RecordingSurface& box, const QString& name) {
    const QList<Label> labels = Labels(box);
    const auto label = std::find_if(labels.begin(), labels.end(), [&](const Label& l) { return l.text == name; });
    if (label == labels.end()) return std::nullopt;
    std::optional<Span> best;
    double bestOff = 1e9;
    for (const Span& s : Spans(box)) {
        const double off = std::max({0.0, s.from - label->at.x(), label->at.x() - s.to});
        if (std::abs(s.y - label->at.y()) <= 150 && off < bestOff) {
            best = s;
            bestOff = off;
        }
    }
    return best;
}
QString Describe(const std::optional<Span>& s) {
    return s ? QStringLiteral("%1 to %2 at y %3").arg(s->from).arg(s->to).arg(s->y) : QStringLiteral("none");
}

// Where the plate line (solid horizontal strokes at its height) covers [from, to].
bool PlateCovers(const QList<Stroke>& strokes, double from, double to) {
    double reached = from;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Stroke& s : strokes)
            if (s.horizontal() && !s.rectSide && Same(s.a.y(), kPlateY) && s.style == LineStyle::Solid &&
                s.left() <= reached + 1e-6 && s.right() > reached) {
                reached = s.right();
                grew = true;
            }
    }
    return reached >= to - 1e-6;
}

// The side of the edge at x that the plate lies on: +1 when the plate line runs to the right of it.
int PlateSide(const QList<Stroke>& strokes, double x) {
    for (const Stroke& s : strokes)
        if (s.horizontal() && Same(s.a.y(), kPlateY) && !s.rectSide) {
            if (Same(s.left(), x)) return 1;
            if (Same(s.right(), x)) return -1;
        }
    return 0;
}

// What the sketch shows at the edge at x, or why it is not the symbol code names.
QString EdgeFault(const RecordingSurface& box, double x, EdgeCode code) {
    const QList<Stroke> strokes = Strokes(box);
    const int away = -PlateSide(strokes, x);
    if (away == 0) return QStringLiteral("the plate line does not end at %1").arg(x);
    QList<Head> up;
    for (const Head& h : VerticalHeads(box))
        if (Same(h.tip.x(), x) && Same(h.tip.y(), kPlateY)) up << h;
    QList<Stroke> walls, hatching;
    for (const Stroke& s : strokes)
        if (Crosses(s, x, kPlateY)) walls << s;
    for (const Stroke& s : strokes)
        if (!s.vertical() && !s.horizontal() && Same(s.a.x(), x) && !walls.isEmpty() && s.a.y() >= walls[0].top() &&
            s.a.y() <= walls[0].bottom())
            hatching << s;
    const bool rect = std::any_of(walls.begin(), walls.end(), [](const Stroke& s) { return s.rectSide; });
    switch (code) {
        case SIMPLE: {
            if (up.size() != 1 || up[0].towards != QPointF(0, -1)) return QStringLiteral("no arrow up at the plate");
            const std::optional<Stroke> shaft = ShaftOf(up[0], strokes);
            if (!shaft || shaft->bottom() <= kPlateY + kNear) return QStringLiteral("the arrow stands on no support");
            if (!walls.isEmpty()) return QStringLiteral("a wall beside the arrow");
            return {};
        }
        case FIXED:
            if (walls.size() != 1 || rect) return QStringLiteral("no wall across the plate line");
            if (hatching.size() < 3) return QStringLiteral("no hatching on the wall");
            for (const Stroke& h : hatching)
                if (Sign(h.b.x() - h.a.x()) != away) return QStringLiteral("hatching on the plate's side");
            return up.isEmpty() ? QString() : QStringLiteral("an arrow at the wall");
        case GUIDED: {
            if (!rect || !up.isEmpty()) return QStringLiteral("no guide box across the plate line");
            for (const DrawOp& op : box.OfKind(DrawOp::Rect))
                for (int side : {0, 2})
                    if (Same(op.v[side], x) && Sign(op.v[2 - side] - x) != away)
                        return QStringLiteral("the guide box lies over the plate");
            return {};
        }
        case FREE: return walls.isEmpty() && up.isEmpty() ? QString() : QStringLiteral("a symbol at a free edge");
    }
    return QStringLiteral("unknown code");
}

// The lines and arcs of box that other does not hold (counting repeats), in box's order.
QList<DrawOp> OpsOnlyIn(const RecordingSurface& box, const RecordingSurface& other) {
    QStringList left = other.Strings();
    QList<DrawOp> out;
    for (const DrawOp& op : box.ops)
        if ((op.kind == DrawOp::Line || op.kind == DrawOp::Arc) && !left.removeOne(op.ToString())) out << op;
    return out;
}

// The same as text, sorted, mirrored about the plate line when asked.
QStringList StrokesOnlyIn(const RecordingSurface& box, const RecordingSurface& other, bool mirrored = false) {
    QStringList out;
    for (DrawOp op : OpsOnlyIn(box, other)) {
        if (mirrored) {
            op.v[1] = 2 * kPlateY - op.v[1];
            if (op.kind == DrawOp::Line) {
                op.v[3] = 2 * kPlateY - op.v[3];
            } else {  // counter-clockwise from start to end turns into end to start
                const double start = op.v[4];
                op.v[4] = 2 * PI - op.v[5];
                op.v[5] = 2 * PI - start;
            }
        }
        out << op.ToString();
    }
    out.sort();
    return out;
}

// Every load that the plate type is offered.
QList<LoadCode> LoadsOf(PlateCode type) {
    QList<LoadCode> out;
    for (const LoadKind& k : kLoadKinds)
        if (type == SOLID ? k.solid : k.annular) out << k.code;
    return out;
}

}  // namespace

class PlateSketchTest : public QObject {
    Q_OBJECT
private slots:
    void plateLineHasAHoleOnlyOnAnAnnularPlate();
    void dimensionsSpanWhatTheyName();
    void edgeSymbolsSitAtTheEdgesThePlateHas_data();
    void edgeSymbolsSitAtTheEdgesThePlateHas();
    void forcesActWhereTheirKindSays_data();
    void forcesActWhereTheirKindSays();
    void momentSlopeAndDeformationStandAtRo_data();
    void momentSlopeAndDeformationStandAtRo();
    void negativeMomentSlopeAndDeformationTurnTheOtherWay_data();
    void negativeMomentSlopeAndDeformationTurnTheOtherWay();
    void eachLoadIsNamedByItsSymbol();
    void everythingStaysInsideTheDrawingArea();
    void drawsInOneColourAndLeavesTheSurfaceSolidInThePictureFont();
    void supportRoutinesIgnoreAnUnknownEdge();
    void codesThatMatchNothingDrawThePlateAlone_data();
    void codesThatMatchNothingDrawThePlateAlone();
    void supportsAreDrawnWhereThePlateHasThem_data();
    void supportsAreDrawnWhereThePlateHasThem();
    void looksAsRecorded_data();
    void looksAsRecorded();
};

// The plate line runs from outer edge to outer edge, broken by the hole of an annular plate, whatever the
// load; the axis, dash-dot-dot, crosses it.
void PlateSketchTest::plateLineHasAHoleOnlyOnAnAnnularPlate() {
    for (PlateCode type : {ANNULAR, SOLID})
        for (LoadCode load : LoadsOf(type)) {
            const RecordingSurface box = Sketch(Plate(type, FREE, SIMPLE, load));
            const QList<Stroke> strokes = Strokes(box);
            const QByteArray row = QByteArray(type == SOLID ? "solid, " : "annular, ") + KindOf(load).word;
            if (type == SOLID) {
                QVERIFY2(PlateCovers(strokes, kOuter[0], kOuter[1]), row);
            } else {
                QVERIFY2(PlateCovers(strokes, kOuter[0], kHole[0]) && PlateCovers(strokes, kHole[1], kOuter[1]), row);
                for (const Stroke& s : strokes)
                    if (s.horizontal() && Same(s.a.y(), kPlateY))
                        QVERIFY2(s.right() <= kHole[0] + 1e-6 || s.left() >= kHole[1] - 1e-6, row + " over the hole");
            }
            QList<Stroke> axis;
            for (const Stroke& s : strokes)
                if (s.style == LineStyle::DashDotDot) axis << s;
            QVERIFY2(axis.size() == 1 && Crosses(axis[0], kAxisX, kPlateY), row);
        }
}

// a from the outer edge to the axis, b from the hole's edge to the axis, ro from the axis to the load
// circle (or, for the small circles, ro around the centre or around p); every dimension ends in heads on
// its line, at a line across it.
void PlateSketchTest::dimensionsSpanWhatTheyName() {
    QStringList faults;
    for (PlateCode type : {ANNULAR, SOLID})
        for (LoadCode load : LoadsOf(type)) {
            const RecordingSurface box = Sketch(Plate(type, FREE, SIMPLE, load));
            const QString row = QString::fromLatin1(type == SOLID ? "solid, " : "annular, ") + KindOf(load).word;
            const auto fault = [&](const QString& what) { faults << row + QStringLiteral(": ") + what; };
            const auto spans = [&](const char* name, double from, double to) {
                const std::optional<Span> s = SpanLabelled(box, name);
                if (!s || !Near(s->from, from) || !Near(s->to, to))
                    fault(QString::fromLatin1(name) + " " + Describe(s));
            };
            spans("a", kOuter[0], kAxisX);
            if (type == ANNULAR) spans("b", kHole[0], kAxisX);
            if (type == SOLID && HasLabel(box, "b")) fault("b on a solid plate");
            const std::optional<Span> ro = SpanLabelled(box, "r_o"), p = SpanLabelled(box, "p");
            const auto small = [&](const std::optional<Span>& circle, double from) {
                if (!circle || !Near(circle->from, from) || circle->to - circle->from <= kNear)
                    fault("r_o " + Describe(circle));
            };
            switch (load) {
                case LINELOAD:
                case UNIFORM:
                case LINEAR:
                case PARABOLIC:
                case LINEMOMENT:
                case SLOPE:
                case DEFORMATION: spans("r_o", kAxisX, kRo[1]); break;
                case CENTRAL: small(ro, kAxisX); break;
                case ECCENTRIC:
                    if (!p || !Near(p->from, kAxisX) || p->to > kOuter[1]) fault("p " + Describe(p));
                    if (p) small(ro, p->to);
                    break;
                case THERMAL:
                    if (ro) fault("r_o without a load circle");
                    break;
            }

            const QList<Stroke> strokes = Strokes(box);
            for (const Head& h : Heads(box)) {
                if (h.vertical()) continue;
                const QString at = QStringLiteral("the head at %1, %2").arg(h.tip.x()).arg(h.tip.y());
                if (!ShaftOf(h, strokes)) fault(at + " has no line");
                if (std::none_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
                        return s.vertical() && Near(s.a.x(), h.tip.x()) && s.top() < h.tip.y() &&
                               s.bottom() > h.tip.y();
                    }))
                    fault(at + " ends at no line across it");
            }
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void PlateSketchTest::edgeSymbolsSitAtTheEdgesThePlateHas_data() {
    QTest::addColumn<PlateCode>("type");
    QTest::addColumn<EdgeCode>("inner");
    QTest::addColumn<EdgeCode>("outer");
    // Each symbol at each edge once; on a solid plate the window keeps the centre free.
    QTest::newRow("annular, free inside, simple outside") << ANNULAR << FREE << SIMPLE;
    QTest::newRow("annular, simple inside, fixed outside") << ANNULAR << SIMPLE << FIXED;
    QTest::newRow("annular, fixed inside, guided outside") << ANNULAR << FIXED << GUIDED;
    QTest::newRow("annular, guided inside, free outside") << ANNULAR << GUIDED << FREE;
    QTest::newRow("solid, simple") << SOLID << FREE << SIMPLE;
    QTest::newRow("solid, fixed") << SOLID << FREE << FIXED;
    QTest::newRow("solid, guided") << SOLID << FREE << GUIDED;
}

// The symbol of each edge's code stands at both of its places, with arrows up onto the plate and the
// hatching and the guide on the side away from it; a solid plate has nothing where a hole would be.
void PlateSketchTest::edgeSymbolsSitAtTheEdgesThePlateHas() {
    QFETCH(PlateCode, type);
    QFETCH(EdgeCode, inner);
    QFETCH(EdgeCode, outer);
    const RecordingSurface box = Sketch(Plate(type, inner, outer, THERMAL));  // no load symbol
    for (double x : kOuter) {
        const QString fault = EdgeFault(box, x, outer);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("outer edge at %1: %2").arg(x).arg(fault)));
    }
    for (double x : kHole) {
        if (type == ANNULAR) {
            const QString fault = EdgeFault(box, x, inner);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("hole edge at %1: %2").arg(x).arg(fault)));
            continue;
        }
        for (const Stroke& s : Strokes(box))
            QVERIFY2(!Near(s.a.x(), x) && !Near(s.b.x(), x),
                     qPrintable(QStringLiteral("a mark of an inner edge at %1, %2").arg(s.a.x()).arg(s.a.y())));
    }
}

void PlateSketchTest::forcesActWhereTheirKindSays_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<LoadSense>("sense");
    const struct {
        const char* name;
        PlateCode type;
        LoadCode load;
    } rows[] = {{"line load", ANNULAR, LINELOAD}, {"uniform", ANNULAR, UNIFORM},     {"uniform, solid", SOLID, UNIFORM},
                {"linear", ANNULAR, LINEAR},      {"parabolic", ANNULAR, PARABOLIC}, {"central", SOLID, CENTRAL},
                {"eccentric", SOLID, ECCENTRIC}};
    for (const auto& row : rows)
        for (LoadSense sense : {LoadSense::Positive, LoadSense::Negative})
            QTest::addRow("%s, %s", row.name, sense == LoadSense::Positive ? "down" : "up")
                << Plate(row.type, FREE, FREE, row.load, sense == LoadSense::Positive ? 10 : -10) << sense;
}

// Each force arrow stands on the plate line: pointing down onto it, or, for a load acting upwards, up
// from it at the top of its shaft. The line load acts at ro, the pressures from ro to the outer edge, the
// small circles within ro of the centre or of p; a pressure's outline caps its arrows.
void PlateSketchTest::forcesActWhereTheirKindSays() {
    QFETCH(PlateState, plate);
    QFETCH(LoadSense, sense);
    const RecordingSurface box = Sketch(plate);  // free edges: every vertical arrow is the load's
    const QList<Stroke> strokes = Strokes(box);
    const QList<Head> arrows = VerticalHeads(box);
    QVERIFY(!arrows.isEmpty());
    PlateState turned = plate;
    LoadValue(turned) = -LoadValue(plate);
    const RecordingSurface opposite = Sketch(turned);
    QCOMPARE(VerticalHeads(opposite).size(), arrows.size());

    QList<double> xs;
    for (const Head& h : arrows) {
        const QByteArray where = "arrow at x " + QByteArray::number(h.tip.x());
        const std::optional<Stroke> shaft = ShaftOf(h, strokes);
        QVERIFY2(shaft && Near(shaft->bottom(), kPlateY), where + " stands on no shaft from the plate line");
        if (sense == LoadSense::Positive) {
            QVERIFY2(h.towards == QPointF(0, 1) && Same(h.tip.y(), kPlateY), where + " does not point onto the plate");
        } else {
            QVERIFY2(h.towards == QPointF(0, -1) && Same(h.tip.y(), shaft->top()) && h.tip.y() < kPlateY - kNear,
                     where + " does not point up from the top of its shaft");
        }
        xs << h.tip.x();
    }
    std::sort(xs.begin(), xs.end());
    const std::optional<Span> ro = SpanLabelled(box, "r_o"), p = SpanLabelled(box, "p");
    const double radius = ro ? ro->to - ro->from : 0;
    std::function<bool(double)> inside;  // where the kind acts
    switch (plate.LoadType) {
        case LINELOAD: inside = [](double x) { return Near(x, kRo[0]) || Near(x, kRo[1]); }; break;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
            inside = [](double x) { return (x >= kOuter[0] && x <= kRo[0]) || (x >= kRo[1] && x <= kOuter[1]); };
            QVERIFY2(Near(xs.first(), kOuter[0]) && Near(xs.last(), kOuter[1]), "the pressure stops short of the edge");
            break;
        case CENTRAL:
            QVERIFY(ro);
            inside = [&](double x) { return std::abs(x - kAxisX) <= radius + kNear; };
            break;
        case ECCENTRIC:
            QVERIFY(ro && p);
            inside = [&](double x) { return std::abs(x - p->to) <= radius + kNear; };
            break;
        case LINEMOMENT:
        case SLOPE:
        case DEFORMATION:
        case THERMAL: QFAIL("not a force");
    }
    QStringList misplaced;
    for (double x : xs)
        if (!inside(x)) misplaced << QString::number(x);
    QVERIFY2(misplaced.isEmpty(), qPrintable("arrows outside where the load acts: " + misplaced.join(' ')));
    if (plate.LoadType != ECCENTRIC)  // the others are round the centre
        QVERIFY2(xs.first() < kAxisX && xs.last() > kAxisX, "the load is drawn on one side only");

    // A pressure's outline, its height over the plate, runs through the top of every arrow's shaft.
    if (!KindOf(plate.LoadType).pressure || sense == LoadSense::Negative) return;
    for (const Head& h : arrows) {
        const QPointF top(h.tip.x(), ShaftOf(h, strokes)->top());
        const bool onOutline = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
            return !s.vertical() && s.a != h.tip && DistanceToStroke(top, s) <= kNear;
        });
        const QList<DrawOp> arcs = box.OfKind(DrawOp::Arc);
        const bool onArc = std::any_of(arcs.begin(), arcs.end(), [&](const DrawOp& a) {
            const double u = (top.x() - a.v[0]) / a.v[2];
            return std::abs(u) <= 1 && std::abs(std::abs(top.y() - a.v[1]) - a.v[3] * std::sqrt(1 - u * u)) <= kNear;
        });
        QVERIFY2(onOutline || onArc, qPrintable(QStringLiteral("the outline misses the arrow at %1").arg(top.x())));
    }
}

void PlateSketchTest::momentSlopeAndDeformationStandAtRo_data() {
    QTest::addColumn<PlateState>("plate");
    for (float value : {10.0f, -10.0f}) {
        const char* sign = value > 0 ? "positive" : "negative";
        QTest::addRow("line moment, %s", sign) << Plate(ANNULAR, FIXED, FIXED, LINEMOMENT, value);
        QTest::addRow("slope, %s", sign) << Plate(ANNULAR, GUIDED, FIXED, SLOPE, value);
        QTest::addRow("deformation, %s", sign) << Plate(ANNULAR, SIMPLE, SIMPLE, DEFORMATION, value);
    }
}

// The moment turns about the load circle on either side; the slope and the deformation move the plate
// beyond ro, drawn dotted from ro on the plate line out to the outer edge and not inside ro.
void PlateSketchTest::momentSlopeAndDeformationStandAtRo() {
    QFETCH(PlateState, plate);
    const RecordingSurface box = Sketch(plate);
    if (plate.LoadType == LINEMOMENT) {
        for (double ro : kRo) {
            const QList<DrawOp> arcs = box.OfKind(DrawOp::Arc);
            QVERIFY2(std::any_of(arcs.begin(), arcs.end(),
                                 [&](const DrawOp& a) { return Same(a.v[0], ro) && Same(a.v[1], kPlateY); }),
                     qPrintable(QStringLiteral("no moment about %1").arg(ro)));
        }
        return;
    }
    QList<Stroke> dotted;
    for (const Stroke& s : Strokes(box))
        if (s.style == LineStyle::Dot) dotted << s;
    QVERIFY(!dotted.isEmpty());
    for (int side : {0, 1}) {
        const auto beyond = [&](const Stroke& s) {
            return side == 0 ? s.right() <= kRo[0] + 1e-6 && s.left() >= kOuter[0] - kNear
                             : s.left() >= kRo[1] - 1e-6 && s.right() <= kOuter[1] + kNear;
        };
        double nearest = side == 0 ? kOuter[0] : kOuter[1], farthest = side == 0 ? kRo[0] : kRo[1];
        bool fromPlateLine = false;
        for (const Stroke& s : dotted) {
            if ((s.left() < kAxisX) != (side == 0)) continue;
            QVERIFY2(beyond(s), qPrintable(QStringLiteral("dotted at %1 to %2").arg(s.left()).arg(s.right())));
            nearest = side == 0 ? std::max(nearest, s.right()) : std::min(nearest, s.left());
            farthest = side == 0 ? std::min(farthest, s.left()) : std::max(farthest, s.right());
            for (const QPointF& end : {s.a, s.b}) fromPlateLine |= Same(end.x(), kRo[side]) && Same(end.y(), kPlateY);
        }
        QVERIFY2(Same(nearest, kRo[side]) && fromPlateLine, "the moved plate does not start at ro");
        QVERIFY2(Near(farthest, kOuter[side]), "the moved plate does not reach the outer edge");
    }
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
    LoadValue(plate) = 10;
    const RecordingSurface positive = Sketch(plate);
    LoadValue(plate) = -10;
    const RecordingSurface negative = Sketch(plate);
    const QStringList onlyPositive = StrokesOnlyIn(positive, negative, true);
    QVERIFY(!onlyPositive.isEmpty());
    QCOMPARE(StrokesOnlyIn(negative, positive), onlyPositive);
}

// The sketch names the load as the report does: by its symbol, or the symbol's letter alone.
void PlateSketchTest::eachLoadIsNamedByItsSymbol() {
    for (const LoadKind& kind : kLoadKinds) {
        const RecordingSurface box = Sketch(Plate(kind.solid ? SOLID : ANNULAR, FREE, SIMPLE, kind.code));
        QStringList named;
        for (const Label& l : Labels(box)) {
            const QString text = QString(l.text).remove(QLatin1Char('_'));
            if (text != "a" && text != "b" && text != "ro" && text != "p") named << text;
        }
        const QString symbol = QString::fromUtf8(kind.symbol);
        if (kind.code == THERMAL) {
            QVERIFY2(named.isEmpty(), qPrintable(named.join(' ')));  // drawn with no symbol at all
            continue;
        }
        QVERIFY2(named.size() == 1 && !named[0].isEmpty() && symbol.startsWith(named[0]),
                 qPrintable(QStringLiteral("%1: %2").arg(kind.word, named.join(' '))));
    }
}

// Every stroke, arc and text lies inside the 3495 x 1815 twips of the box, so nothing is cut off.
void PlateSketchTest::everythingStaysInsideTheDrawingArea() {
    for (PlateCode type : {ANNULAR, SOLID})
        for (LoadCode load : LoadsOf(type))
            for (EdgeCode edge : {SIMPLE, FIXED, GUIDED})
                for (float value : {10.0f, -10.0f}) {
                    const RecordingSurface box = Sketch(Plate(type, type == SOLID ? FREE : edge, edge, load, value));
                    for (const DrawOp& op : box.ops) {
                        QRectF extent;  // corners, maybe of no width
                        switch (op.kind) {
                            case DrawOp::Clear: continue;
                            case DrawOp::Line:
                            case DrawOp::Rect:
                                extent = QRectF(QPointF(op.v[0], op.v[1]), QPointF(op.v[2], op.v[3]));
                                break;
                            case DrawOp::Arc:
                            case DrawOp::FilledCircle: {
                                const double rx = op.v[2], ry = op.kind == DrawOp::Arc ? op.v[3] : op.v[2];
                                extent = QRectF(op.v[0] - rx, op.v[1] - ry, 2 * rx, 2 * ry);
                                break;
                            }
                            case DrawOp::Text: {
                                RecordingSurface metrics;
                                metrics.SetFont(op.font);
                                extent =
                                    QRectF(op.v[0], op.v[1], metrics.TextWidth(op.text), metrics.TextHeight(op.text));
                                break;
                            }
                        }
                        const QRectF e = extent.normalized();
                        QVERIFY2(e.left() >= 0 && e.top() >= 0 && e.right() <= kWidth && e.bottom() <= kHeight,
                                 qPrintable(op.ToString()));
                    }
                }
}

// Every picture starts from a cleared box and is drawn in the box's colour; a previous picture's line
// style does not leak in, and the next picture finds the surface solid and in the picture's font.
void PlateSketchTest::drawsInOneColourAndLeavesTheSurfaceSolidInThePictureFont() {
    for (LoadCode load : kLoadCodes) {
        RecordingSurface box;
        box.SetLineStyle(LineStyle::Dot);
        DrawSketch(box, Plate(ANNULAR, SIMPLE, SIMPLE, load));
        QCOMPARE(box.ops.first().kind, DrawOp::Clear);
        QCOMPARE(box.OfKind(DrawOp::Clear).size(), 1);
        QCOMPARE(box.ops[1].style, LineStyle::Solid);
        for (const DrawOp& op : box.ops) QCOMPARE(op.color, QColor(Qt::black));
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
    // All nine combinations share one surface, so a single stroke from any of them fails the check
    // after the loop.
    for (int edge : {0, 4, 7})
        for (auto routine : {DrawSimpleSupport, DrawFixedSupport, DrawGuidedSupport})
            routine(box, static_cast<SketchEdge>(edge));
    QVERIFY(box.ops.isEmpty());
}

void PlateSketchTest::codesThatMatchNothingDrawThePlateAlone_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<PlateCode>("shown");
    QTest::newRow("before start-up") << PlateState{} << ANNULAR;
    QTest::newRow("codes beyond their range") << Plate(ANNULAR, 0, 7, 11) << ANNULAR;
    QTest::newRow("negative codes") << Plate(SOLID, -1, 5, -3) << SOLID;
}

// The plate alone: free edges and the one load drawn with no symbol.
void PlateSketchTest::codesThatMatchNothingDrawThePlateAlone() {
    QFETCH(PlateState, plate);
    QFETCH(PlateCode, shown);
    QCOMPARE(Sketch(plate).Strings(), Sketch(Plate(shown, FREE, FREE, THERMAL)).Strings());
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
    const RecordingSurface with = Sketch(plate), without = Sketch(bare);
    QVERIFY(OpsOnlyIn(without, with).isEmpty());
    const QList<DrawOp> added = OpsOnlyIn(with, without);
    const bool solid = plate.PlateType == SOLID;
    QList<double> edgeXs;
    if (springs.contains("inner")) edgeXs << kHole[0] << kHole[1];
    if (springs.contains("outer")) edgeXs << kOuter[0] << kOuter[1];
    QList<int> perEdge(edgeXs.size(), 0);
    double left = 1e9, right = -1e9;
    for (const DrawOp& op : added) {
        QCOMPARE(op.kind, DrawOp::Line);
        const double x1 = op.v[0], y1 = op.v[1], x2 = op.v[2], y2 = op.v[3];
        if (foundation) {
            QVERIFY2(y1 > kPlateY && y2 > kPlateY, qPrintable(op.ToString()));
            for (double x : {x1, x2}) {
                QVERIFY2(x >= kOuter[0] - 1e-9 && x <= kOuter[1] + 1e-9, qPrintable(op.ToString()));
                if (!solid) QVERIFY2(x <= kHole[0] + 1e-9 || x >= kHole[1] - 1e-9, qPrintable(op.ToString()));
            }
            left = std::min({left, x1, x2});
            right = std::max({right, x1, x2});
            continue;
        }
        int near = -1;
        for (int k = 0; k < edgeXs.size(); ++k)
            if (std::hypot(x1 - edgeXs[k], y1 - kPlateY) <= 111 && std::hypot(x2 - edgeXs[k], y2 - kPlateY) <= 111)
                near = k;
        QVERIFY2(near >= 0, qPrintable(op.ToString()));
        ++perEdge[near];
    }
    for (int k = 0; k < edgeXs.size(); ++k) QVERIFY2(perEdge[k] >= 10, qPrintable(QString::number(edgeXs[k])));
    if (foundation) {
        QCOMPARE(left, kOuter[0]);
        QCOMPARE(right, kOuter[1]);
    }
    QCOMPARE(added.isEmpty(), edgeXs.isEmpty() && !foundation);
}

void PlateSketchTest::looksAsRecorded_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<QString>("golden");
    QTest::newRow("annular, free inside, simple outside, line load")
        << Plate(ANNULAR, FREE, SIMPLE, LINELOAD) << "annular_line_load";
    QTest::newRow("solid, fixed, uniform pressure") << Plate(SOLID, FREE, FIXED, UNIFORM) << "solid_uniform";
    QTest::newRow("annular, guided inside, fixed outside, linear pressure")
        << Plate(ANNULAR, GUIDED, FIXED, LINEAR) << "annular_guided_linear";
    PlateState springs = Plate(ANNULAR, SIMPLE, SIMPLE, UNIFORM), founded = Plate(SOLID, FREE, GUIDED, CENTRAL);
    springs.kInner = springs.kOuter = 100;
    founded.foundation = 5;
    QTest::newRow("annular, springs on both simple edges, uniform pressure") << springs << "annular_springs";
    QTest::newRow("solid, guided, on a foundation, central pressure") << founded << "solid_foundation";
}

// The sketch as the input window shows it; testing/golden_picture.h says how to record it anew.
void PlateSketchTest::looksAsRecorded() {
    QFETCH(PlateState, plate);
    QFETCH(QString, golden);
    PictureBox box;
    box.resize(233, 121);  // Picture1: 3495 x 1815 twips
    box.SetDraw([&plate](DrawingSurface& surface) { DrawSketch(surface, plate); });
    const QString fault =
        testing::CompareWithGolden(box.Render(), QStringLiteral(ORBEX_SKETCH_GOLDEN_DIR "/%1.png").arg(golden));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(PlateSketchTest)
#include "plate_sketch_test.moc"
