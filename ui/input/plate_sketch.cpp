/*
 * Draws a plate in section through its axis, with its supports, springs, foundation and load, as
 * strokes and texts on a DrawingSurface. DrawSketch clears the surface, sets line style and font,
 * then calls the part drawers, which rely on both and put them back if they change them. Positions
 * are fixed numbers around an axis at x = 1738, so the picture shows the arrangement, not the
 * plate's proportions. y grows downwards: loads stand at smaller y than the plate line, support
 * posts reach to larger. For a negative load the arrowheads turn round or the symbol is reflected
 * about the plate line.
 */
#include "ui/input/plate_sketch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

// The y of the plate line, from which loads and supports are measured. Some offsets are written
// out as plain numbers, such as 940 for heads 70 below it, so changing this value alone would pull
// the symbols apart.
constexpr double kPlateY = 870;

// Arrowheads are two strokes from the tip.
// On a shaft from the plate line up to top: pointing down onto the plate line, or, for a load acting
// upwards, pointing up at the top.
void LoadHead(DrawingSurface& box, double x, double top, LoadSense sense) {
    const bool up = sense == LoadSense::Negative;
    // With top = 375, a positive load has its tip at 870 and its wings at 800; a negative one has
    // its tip at 375 and its wings at 445.
    const double tip = up ? top : kPlateY, wings = up ? top + 70 : kPlateY - 70;
    box.Line(x, tip, x - 35, wings);
    box.Line(x, tip, x + 35, wings);
}

void SupportHead(DrawingSurface& box, double x) {  // pointing up at the plate line
    box.Line(x, kPlateY, x - 35, 940);
    box.Line(x, kPlateY, x + 35, 940);
}

// Opens to the right for l > 0 (the head points left), to the left for l < 0.
void DimensionHead(DrawingSurface& box, double x, double y, double l) {
    box.Line(x, y, x + l, y - 30);
    box.Line(x, y, x + l, y + 30);
}

void Text(DrawingSurface& box, double x, double y, const QString& text) {
    box.MoveTo(x, y);
    box.Print(text);
}

// "r" + subscript "o", "M" + subscript "o", ...
void Subscripted(DrawingSurface& box, double x, double y, const QString& main, const QString& sub) {
    // Must come first: DrawLabel is given no position, so the subscript follows on from the text
    // just printed.
    Text(box, x, y, main);
    DrawLabel(box, sub, LabelKind::Subscript);
}

// The ro dimension at y = 470 from the axis to the load radius; the variants differ on the right.
enum class RoVariant { A, B, C, D };
// The shaft is broken between 1995 and 2250 to make room for the label. A, B and C add an
// extension line at the load radius, ending at a y that suits the symbol below it: 670 stops above
// the uniform block, whose top is at 700. D has none, because the line load's own shaft runs
// through y = 470.
void RoDimension(DrawingSurface& box, RoVariant variant) {
    box.Line(2460, 470, 2250, 470);
    box.Line(1995, 470, 1740, 470);
    DimensionHead(box, 1740, 470, 90);
    switch (variant) {
        case RoVariant::A:
            DimensionHead(box, 2460, 470, -90);
            box.Line(2475, 400, 2475, 670);
            break;
        case RoVariant::B:
            DimensionHead(box, 2475, 470, -110);
            box.Line(2475, 400, 2475, 770);
            break;
        case RoVariant::C:
            DimensionHead(box, 2475, 470, -110);
            box.Line(2475, 400, 2475, 700);
            break;
        case RoVariant::D: DimensionHead(box, 2460, 470, -90); break;
    }
    Subscripted(box, 2070, 350, QStringLiteral("r"), QStringLiteral("o"));
}

// The two x positions of an edge, left and right of the axis.
bool EdgePositions(SketchEdge edge, double& left, double& right) {
    // Both pairs lie evenly about the axis: 510 and 2965, like 1510 and 1965, have their middle at
    // 1737.5. For another value the outputs are left untouched and the result is false, on which
    // the callers draw nothing.
    switch (edge) {
        case INNER:
            left = 1510;
            right = 1965;
            return true;
        case OUTER:
            left = 510;
            right = 2965;
            return true;
    }
    return false;
}

}  // namespace

// The order counts: Clear comes before any stroke, and style and font are set before the part
// drawers, which do not set their starting state themselves.
void DrawSketch(DrawingSurface& box, const PlateState& s) {
    box.Clear();
    box.SetLineStyle(LineStyle::Solid);
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    DrawPlate(box, s);

    const auto support = [&box](EdgeCode code, SketchEdge edge) {
        switch (code) {
            case SIMPLE: DrawSimpleSupport(box, edge); break;
            case FIXED: DrawFixedSupport(box, edge); break;
            case GUIDED: DrawGuidedSupport(box, edge); break;
            case FREE: break;  // no symbol
        }
    };
    support(s.InnerEdge, INNER);
    support(s.OuterEdge, OUTER);
    // A spring is drawn only beside a simple support. The inner one also asks for ANNULAR, so a
    // kInner still set on a solid plate draws nothing.
    if (s.kInner && s.PlateType == ANNULAR && s.InnerEdge == SIMPLE) DrawEdgeSpring(box, INNER);
    if (s.kOuter && s.OuterEdge == SIMPLE) DrawEdgeSpring(box, OUTER);
    if (s.foundation) DrawFoundation(box, s);

    const LoadSense sense = SenseOf(s);
    switch (s.LoadType) {
        case LINELOAD: DrawLineLoad(box, sense); break;
        case UNIFORM: DrawUniformLoad(box, sense); break;
        case LINEAR: DrawLinearLoad(box, sense); break;
        case PARABOLIC: DrawParabolicLoad(box, sense); break;
        case LINEMOMENT: DrawLineMoment(box, sense); break;
        case SLOPE: DrawSlope(box, sense); break;
        case DEFORMATION: DrawDeformation(box, sense); break;
        case CENTRAL: DrawCentralLoad(box, sense); break;
        case ECCENTRIC: DrawEccentricLoad(box, sense); break;
        case THERMAL: break;  // no load symbol: it acts through the thickness, at no circle
    }
}

void DrawPlate(DrawingSurface& box, const PlateState& s) {
    const bool solid = s.PlateType == SOLID;
    if (solid) {
        box.Line(510, kPlateY, 2965, kPlateY);
    } else {
        box.Line(510, kPlateY, 1510, kPlateY);
        box.Line(1965, kPlateY, 2965, kPlateY);
    }

    // Only the axis is dash-dotted; the style goes back to solid at once, since the dimensions and
    // all later parts count on it.
    box.SetLineStyle(LineStyle::DashDotDot);
    box.Line(1738, 200, 1738, 1540);
    box.SetLineStyle(LineStyle::Solid);

    // a, with a gap for its label
    box.Line(1738, 1500, 1274, 1500);
    box.Line(974, 1500, 510, 1500);
    box.Line(510, 1400, 510, 1600);
    DimensionHead(box, 1738, 1500, -75);
    DimensionHead(box, 510, 1500, 75);

    if (!solid) {
        box.Line(1738, 1300, 1510, 1300);
        box.Line(1510, 1200, 1510, 1400);
        DimensionHead(box, 1738, 1300, -75);
        DimensionHead(box, 1510, 1300, 75);
        Text(box, 1570, 1300, QStringLiteral("b"));
    }
    Text(box, 1070, 1400, QStringLiteral("a"));
}

void DrawSimpleSupport(DrawingSurface& box, SketchEdge edge) {
    double left = 0, right = 0;
    if (!EdgePositions(edge, left, right)) return;
    for (double x : {left, right}) {
        box.Line(x, kPlateY, x, 1170);
        SupportHead(box, x);
    }
}

// Approximates a spiral around the point where the edge meets the plate line by 40 short chords,
// each starting where the last one ended.
void DrawEdgeSpring(DrawingSurface& box, SketchEdge edge) {
    double left = 0, right = 0;
    if (!EdgePositions(edge, left, right)) return;
    // Two and a half turns growing to 110 twips, so that it reads as a spring beside the support's line.
    constexpr int kSteps = 40;
    // Here kInner and kOuter are the spiral's first and last radius, not the plate's fields of the
    // same names.
    constexpr double kTurns = 2.5, kInner = 20, kOuter = 110;
    for (double x : {left, right}) {
        // The spiral's point for f = 0: angle 0 and radius 20 give (x, 850), straight above the
        // centre.
        double px = x, py = kPlateY - kInner;
        for (int i = 1; i <= kSteps; ++i) {
            // The cast keeps i / kSteps from being an integer division, which would give 0 up to
            // the last step. At i = 40 the angle is 5π and the radius 110, so the spiral ends at
            // (x, 980), on the support's line.
            const double f = static_cast<double>(i) / kSteps, angle = 2 * 3.141592653589793 * kTurns * f;
            const double radius = kInner + (kOuter - kInner) * f;
            const double nx = x + radius * std::sin(angle), ny = kPlateY - radius * std::cos(angle);
            box.Line(px, py, nx, ny);
            px = nx;
            py = ny;
        }
    }
}

void DrawFoundation(DrawingSurface& box, const PlateState& s) {
    constexpr double kTop = kPlateY + 20, kGround = 1090, kHatch = 40;
    const auto span = [&box](double from, double to) {
        // Zigzag springs from the plate down to the ground, none on an edge's own support line.
        const int count = std::max(2, static_cast<int>((to - from) / 170));
        // Over the 2455 of a solid plate the count is 14; over the 1000 of one side of an annular
        // plate it is 5 and the step 200. The half step below then puts springs at 610, 810 and so
        // on to 1410, clear of both ends.
        const double step = (to - from) / count;
        for (int k = 0; k < count; ++k) {
            const double x = from + step * (k + 0.5);
            box.Line(x, kTop, x, kTop + 30);
            double y = kTop + 30;
            // Four zigzags of 35 take y from 920 to 1060, which leaves 30 for the straight end
            // down to the ground at 1090, as long as the one at the top.
            for (int z = 0; z < 4; ++z) {
                box.Line(x, y, x + (z % 2 ? -25 : 25), y + 17.5);
                box.Line(x + (z % 2 ? -25 : 25), y + 17.5, x, y + 35);
                y += 35;
            }
            box.Line(x, y, x, kGround);
        }
        box.Line(from, kGround, to, kGround);
        // Each stroke runs down and to the left, so the first starts one kHatch in: from 510 it
        // goes from x = 550 back to 510 and does not pass the ground's end.
        for (double x = from + kHatch; x <= to; x += 2 * kHatch) box.Line(x, kGround, x - kHatch, kGround + kHatch);
    };
    if (s.PlateType == SOLID) {
        span(510, 2965);
    } else {
        span(510, 1510);
        span(1965, 2965);
    }
}

void DrawFixedSupport(DrawingSurface& box, SketchEdge edge) {
    double left = 0, right = 0;
    if (!EdgePositions(edge, left, right)) return;
    // The hatching lies on the side away from the plate: outwards at the outer edge, into the hole
    // at the inner edge.
    const double hLeft = edge == OUTER ? -100 : 100;
    for (double x : {left, right}) {
        // x is a copy of left or right, so the exact comparison holds. The right side takes the
        // opposite sign: at the outer edge -100 on the left and 100 on the right.
        const double h = x == left ? hLeft : -hLeft;
        box.Line(x, 570, x, 1170);
        for (double y = 600; y <= 1100; y += 100) box.Line(x, y, x + h, y + 100);
    }
}

void DrawGuidedSupport(DrawingSurface& box, SketchEdge edge) {
    if (edge == INNER) {
        // One block fills the whole hole and touches both inner edges, while the outer edge gets a
        // block on each side. All are centred on the plate line: 570 and 1170 lie 300 from 870,
        // 670 and 1070 lie 200 from it.
        box.Rect(1510, 570, 1965, 1170);
    } else if (edge == OUTER) {
        box.Rect(210, 670, 510, 1070);
        box.Rect(2965, 670, 3265, 1070);
    }
}

void DrawLineLoad(DrawingSurface& box, LoadSense sense) {
    // The ring of the load cuts the section twice, at 2475 and 1000, about 737 to either side of
    // the axis.
    for (double x : {2475.0, 1000.0}) {
        LoadHead(box, x, 375, sense);
        box.Line(x, kPlateY, x, 375);
    }
    RoDimension(box, RoVariant::D);
    Text(box, 2500, 500, QStringLiteral("w"));
}

void DrawUniformLoad(DrawingSurface& box, LoadSense sense) {
    RoDimension(box, RoVariant::A);
    box.Rect(2475, 700, 2965, kPlateY);
    for (double x : {2575, 2675, 2775, 2875}) box.Line(x, 700, x, kPlateY);
    // Six heads for four inner shafts: the sides of the rectangle serve as the other two.
    for (double x : {2575, 2675, 2775, 2875, 2965, 2475}) LoadHead(box, x, 700, sense);
    box.Rect(510, 700, 1000, kPlateY);
    for (double x : {600, 700, 800, 900}) box.Line(x, 700, x, kPlateY);
    for (double x : {510, 600, 700, 800, 900, 1000}) LoadHead(box, x, 700, sense);
    Text(box, 3000, 550, QStringLiteral("q"));
}

void DrawLinearLoad(DrawingSurface& box, LoadSense sense) {
    RoDimension(box, RoVariant::B);
    box.Line(2475, kPlateY, 2965, 600);
    box.Line(2965, 600, 2965, kPlateY);
    box.Line(2865, kPlateY, 2865, 660);
    box.Line(2765, kPlateY, 2765, 700);
    box.Line(2665, kPlateY, 2665, 770);
    // Only the first pair names its type, which the braced ones after it take on. The tops repeat
    // those of the shafts above, since a negative load puts its head there.
    for (auto [x, top] : {std::pair{2665, 770}, {2765, 700}, {2865, 660}, {2965, 600}}) LoadHead(box, x, top, sense);
    box.Line(1000, kPlateY, 510, 600);
    box.Line(510, 600, 510, kPlateY);
    box.Line(610, kPlateY, 610, 660);
    box.Line(710, kPlateY, 710, 700);
    box.Line(810, kPlateY, 810, 770);
    for (auto [x, top] : {std::pair{810, 770}, {710, 700}, {610, 660}, {510, 600}}) LoadHead(box, x, top, sense);
    Text(box, 3000, 550, QStringLiteral("q"));
}

void DrawParabolicLoad(DrawingSurface& box, LoadSense sense) {
    RoDimension(box, RoVariant::B);
    const double rx = 612, ry = 0.6 * 612;
    // Angles are in radians, counter-clockwise from the right. The ellipse reaches down to 500 +
    // 367.2, about 867, just above the plate line; the arc starts near that lowest point and
    // climbs to about y = 570 by the outer edge.
    box.Arc(2380, 500, rx, ry, 4.753, 6.091);
    box.Arc(1100, 500, rx, ry, 3.34, 4.753);
    box.Line(2965, 600, 2965, kPlateY);
    box.Line(510, 600, 510, kPlateY);
    box.Line(2865, kPlateY, 2865, 710);
    box.Line(2765, kPlateY, 2765, 770);
    box.Line(610, kPlateY, 610, 710);
    box.Line(710, kPlateY, 710, 770);
    for (auto [x, top] : {std::pair{2765, 770}, {2865, 710}, {2965, 600}, {710, 770}, {610, 710}, {510, 600}})
        LoadHead(box, x, top, sense);
    Text(box, 3000, 550, QStringLiteral("q"));
}

void DrawLineMoment(DrawingSurface& box, LoadSense sense) {
    // Only the arcs and their heads go through turned, which reflects them for a negative moment.
    // The dimension and the labels are drawn on box and stay where they are.
    const Mirror turned(box, kPlateY, sense == LoadSense::Negative);
    turned.Arc(2475, kPlateY, 170, 170, 1.571, 4.146);
    turned.Line(2475, 700, 2385, 670);
    turned.Line(2475, 700, 2395, 770);

    box.Line(1738, 1300, 2000, 1300);
    box.Line(2250, 1300, 2475, 1300);
    box.Line(2475, 1400, 2475, 1000);
    DimensionHead(box, 2475, 1300, -90);
    DimensionHead(box, 1738, 1300, 90);

    // Starts at a larger angle than it ends, so it passes through 0: from the lower right, round
    // the right side, to the top at (1000, 700), where the head's strokes meet. It mirrors the arc
    // on the right.
    turned.Arc(1000, kPlateY, 170, 170, 5.498, 1.571);
    turned.Line(1000, 700, 1090, 670);
    turned.Line(1000, 700, 1080, 770);

    Subscripted(box, 2050, 1180, QStringLiteral("r"), QStringLiteral("o"));
    Subscripted(box, 2500, 600, QStringLiteral("M"), QStringLiteral("o"));
}

void DrawSlope(DrawingSurface& box, LoadSense sense) {
    RoDimension(box, RoVariant::B);
    const Mirror turned(box, kPlateY, sense == LoadSense::Negative);
    // The plate beyond ro, rotated by the applied slope.
    box.SetLineStyle(LineStyle::Dot);
    turned.Line(2475, kPlateY, 2975, 700);
    turned.Line(1000, kPlateY, 510, 700);
    box.SetLineStyle(LineStyle::Solid);

    // Two curved arrows close in on the angle: the upper one ends near the dotted line at (2760,
    // 760), the lower one at the plate line at (2770, 870).
    turned.Arc(2175, 975, 617, 617, 0.322, 0.609);
    turned.Arc(2205, 915, 571, 571, 6.044, 0.056);
    turned.Line(2760, 760, 2760, 690);
    turned.Line(2760, 760, 2690, 720);
    turned.Line(2770, 870, 2830, 940);
    turned.Line(2770, 870, 2710, 940);

    box.SetFontName(QStringLiteral("Symbol"));
    box.SetFontSize(10);
    const QString theta = QStringLiteral("\u03b8");
    // Measured after the font change, so the height is that of the Symbol letter. The height is
    // needed because a reflected label keeps its letters upright: the reflection of its top
    // becomes its lower edge.
    Text(box, 2800, turned.TextTop(900, box.TextHeight(theta)), theta);
    box.SetFontName(QStringLiteral("MS Sans Serif"));
    box.SetFontSize(8.25);
}

void DrawDeformation(DrawingSurface& box, LoadSense sense) {
    RoDimension(box, RoVariant::C);
    const Mirror turned(box, kPlateY, sense == LoadSense::Negative);
    // The part beyond ro, lifted by the deformation.
    box.SetLineStyle(LineStyle::Dot);
    turned.Line(2475, kPlateY, 2475, 750);
    turned.Line(2475, 750, 2965, 750);
    turned.Line(510, 750, 1000, 750);
    turned.Line(1000, 750, 1000, kPlateY);
    box.SetLineStyle(LineStyle::Solid);

    // Two straight arrows mark the lift of 120 from outside, one rising to the plate line at 870,
    // the other coming down to the dotted line at 750.
    turned.Line(2710, 870, 2675, 940);
    turned.Line(2710, 870, 2745, 940);
    turned.Line(2710, 870, 2710, 1050);
    turned.Line(2710, 750, 2675, 680);
    turned.Line(2710, 750, 2745, 680);
    turned.Line(2710, 750, 2710, 570);

    const QString y = QStringLiteral("y");
    Subscripted(box, 2750, turned.TextTop(900, box.TextHeight(y)), y, QStringLiteral("o"));
}

namespace {

// The pressure on a small circle, seen in section: a block 100 twips wide standing on the plate.
void SmallCircleBlock(DrawingSurface& box, double left, LoadSense sense) {
    // Draws three sides only; the block stands on the plate line, which DrawPlate has already
    // drawn.
    const double right = left + 100;
    box.Line(left, 700, left, kPlateY);
    box.Line(right, kPlateY, right, 700);
    box.Line(left, 700, right, 700);
    LoadHead(box, left, 700, sense);
    LoadHead(box, right, 700, sense);
}

}  // namespace

void DrawCentralLoad(DrawingSurface& box, LoadSense sense) {
    // ro dimensioned from outside: the circle is too small for a label inside.
    box.Line(1600, 950, 1740, 950);
    box.Line(1790, 950, 1930, 950);
    DimensionHead(box, 1740, 950, -90);
    DimensionHead(box, 1790, 950, 90);
    box.Line(1790, 900, 1790, 1000);

    // From 1690 to 1790 the block is centred on 1740, beside the axis, so the 50 between the two
    // dimension heads is its radius.
    SmallCircleBlock(box, 1690, sense);

    Subscripted(box, 1800, 950, QStringLiteral("r"), QStringLiteral("o"));
    Text(box, 1800, 550, QStringLiteral("q"));
}

// The block is centred on 2540 and drawn on one side of the axis only, as the load is a patch and
// not a ring. p runs from the axis to that centre, with a gap from 2040 to 2240 for its label.
void DrawEccentricLoad(DrawingSurface& box, LoadSense sense) {
    box.Line(2540, 900, 2540, 1000);
    box.Line(2240, 950, 2540, 950);
    box.Line(1740, 950, 2040, 950);
    DimensionHead(box, 1740, 950, 90);
    DimensionHead(box, 2540, 950, -90);

    // ro runs from 2540 to 2590 and needs only this outer head: its inner end shares the extension
    // line and the head of p at 2540.
    box.Line(2590, 950, 2730, 950);
    DimensionHead(box, 2590, 950, 90);
    box.Line(2590, 900, 2590, 1000);

    SmallCircleBlock(box, 2490, sense);

    Subscripted(box, 2600, 950, QStringLiteral("r"), QStringLiteral("o"));
    Text(box, 2700, 550, QStringLiteral("q"));
    Text(box, 2080, 850, QStringLiteral("p"));
}

}  // namespace orbex
