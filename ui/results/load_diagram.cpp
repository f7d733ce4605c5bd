#include "ui/results/load_diagram.h"

#include <algorithm>
#include <cmath>

#include "ui/results/graph_box.h"
#include "ui/results/graph_geometry.h"
#include "ui/shell/drawing_surface.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

const QColor kLoadColor(0, 0, 128);
constexpr double kTop = 200;  // top of a pressure block
constexpr double kHeadLength = 70;
constexpr double kArrowSpacing = 100;
constexpr double kMinArrowSpan = 200;
constexpr double kMinArrowHeight = 75;
constexpr double kUpwardLineLoadTop = 60;  // clear of the box's edge, where an upward head points

// On a shaft from the plate line up to top: pointing down with its tip on the plate line, or for a load
// acting upwards pointing up with its tip at the top.
void ArrowHead(DrawingSurface& box, double x, double top, bool up) {
    const double tip = up ? top : kPlateLineY, wings = up ? top + kHeadLength : kPlateLineY - kHeadLength;
    box.Line(x, tip, x - 35, wings);
    box.Line(x, tip, x + 35, wings);
}

// Positions start + 100 k, k = 1 .. whole part of span / 100, or none for a span of 200 or less.
template <typename Each>
void PressureArrows(double start, double span, Each each) {
    if (span <= kMinArrowSpan) return;
    const int n = static_cast<int>(std::floor(span / kArrowSpacing));
    for (int k = 1; k <= n; ++k) each(start + kArrowSpacing * k);
}

// Increasing pressures: an arrow up to the top line wherever the load is higher than 75 twips.
template <typename Top>
void RisingArrows(DrawingSurface& box, double xro, Top yTop, bool up) {
    PressureArrows(xro, kGraphRight - xro, [&](double x) {
        const double top = yTop(x);
        if (kPlateLineY - top <= kMinArrowHeight) return;
        ArrowHead(box, x, top, up);
        box.Line(x, kPlateLineY, x, top);
    });
}

void RightSide(DrawingSurface& box, bool up) {
    box.Line(kGraphRight, kTop, kGraphRight, kPlateLineY);
    ArrowHead(box, kGraphRight, kTop, up);
}

void Label(DrawingSurface& box, double x, double y, const QString& text) {
    box.MoveTo(x, y);
    box.Print(text);
}

void LabelWithSubscript(DrawingSurface& box, double x, double y, const QString& text, const QString& sub) {
    box.MoveTo(x, y);
    box.Print(text);
    DrawLabel(box, sub, LabelKind::Subscript);
}

// A load's name stays in the load diagram's navy, which reads on the white box, whatever colour its strokes take.
void LoadLabel(DrawingSurface& box, double x, double y, const QString& text, const QString& sub = {}) {
    const QColor strokes = box.foreColor();
    box.SetForeColor(kLoadColor);
    if (sub.isEmpty())
        Label(box, x, y, text);
    else
        LabelWithSubscript(box, x, y, text, sub);
    box.SetForeColor(strokes);
}

// A uniform pressure between the load radius and the other end: its outline, the two edge
// arrowheads and the arrows in between, counted from the left end.
void PressureBlock(DrawingSurface& box, double xro, double xEnd, bool up) {
    box.Line(xro, kTop, xro, kPlateLineY);
    box.Line(xro, kTop, xEnd, kTop);
    box.Line(xEnd, kTop, xEnd, kPlateLineY);
    ArrowHead(box, xro, kTop, up);
    ArrowHead(box, xEnd, kTop, up);
    PressureArrows(std::min(xro, xEnd), std::abs(xEnd - xro), [&](double x) {
        ArrowHead(box, x, kTop, up);
        box.Line(x, kTop, x, kPlateLineY);
    });
}

void LineLoad(DrawingSurface& box, double xro, bool up) {
    const double top = up ? kUpwardLineLoadTop : 0;
    box.Line(xro, top, xro, kPlateLineY);
    ArrowHead(box, xro, top, up);
    LoadLabel(box, xro + 50, 100, QStringLiteral("w"));  // beside the shaft, clear of the opening cursor
}

void LinearPressure(DrawingSurface& box, double xro, bool up) {
    box.Line(xro, kPlateLineY, kGraphRight, kTop);
    RightSide(box, up);
    const double slope = (kTop - kPlateLineY) / (kGraphRight - xro);
    RisingArrows(
        box, xro, [&](double x) { return kPlateLineY + (x - xro) * slope; }, up);
    LoadLabel(box, 3300, 100, QStringLiteral("q"));
}

void ParabolicPressure(DrawingSurface& box, double xro, bool up) {
    RightSide(box, up);
    // y = m x^4 + c through (X_ro, 488) and (3250, 200)
    const double m = (kPlateLineY - kTop) / (std::pow(xro, 4) - std::pow(kGraphRight, 4));
    const double c = kPlateLineY - m * std::pow(xro, 4);
    const auto yTop = [&](double x) { return m * std::pow(x, 4) + c; };
    const auto xi = [&](int i) { return xro + (kGraphRight - xro) * i / 30.0; };
    for (int i = 1; i < 30; ++i) box.Line(xi(i), yTop(xi(i)), xi(i + 1), yTop(xi(i + 1)));
    RisingArrows(box, xro, yTop, up);
    LoadLabel(box, 3300, 100, QStringLiteral("q"));
}

void LineMoment(DrawingSurface& box, const Mirror& turned, double xro) {
    turned.Arc(xro, kPlateLineY, 170, 170, 1.571, 4.146);
    turned.Line(xro, 318, xro - 90, 288);
    turned.Line(xro, 318, xro - 80, 388);
    LoadLabel(box, xro + 100, 100, QStringLiteral("M"), QStringLiteral("o"));
}

void SlopeChange(DrawingSurface& box, const Mirror& turned, double xro) {
    box.SetLineStyle(LineStyle::Dot);
    turned.Line(xro, kPlateLineY, kGraphRight, kTop);
    box.SetLineStyle(LineStyle::Solid);
    const double xm = (xro + kGraphRight) / 2;
    const double ym = (kPlateLineY + kTop) / 2;  // the dotted line halfway
    turned.Line(xm, ym, xm - 50, ym - 150);
    turned.Line(xm, ym, xm - 80, ym - 80);
    turned.Line(xm, ym, xm + 10, ym - 80);
    turned.Line(xm, kPlateLineY, xm, 643);
    turned.Line(xm, kPlateLineY, xm - 35, 558);
    turned.Line(xm, kPlateLineY, xm + 35, 558);
    box.SetFontName(QStringLiteral("Symbol"));
    box.SetFontSize(10);
    const QString theta = QStringLiteral("θ");
    LoadLabel(box, xm + 50, turned.TextTop(500, box.TextHeight(theta)), theta);
    box.SetFontName(QStringLiteral("MS Sans Serif"));
    box.SetFontSize(8.25);
}

void Deformation(DrawingSurface& box, const Mirror& turned, double xro) {
    box.SetLineStyle(LineStyle::Dot);
    turned.Line(xro, kPlateLineY, xro, 388);
    turned.Line(xro, 388, kGraphRight, 388);
    box.SetLineStyle(LineStyle::Solid);
    const double xm = (xro + kGraphRight) / 2;
    turned.Line(xm, 238, xm, 388);
    turned.Line(xm, 388, xm - 35, 318);
    turned.Line(xm, 388, xm + 35, 318);
    turned.Line(xm, kPlateLineY, xm, 638);
    turned.Line(xm, kPlateLineY, xm - 35, 558);
    turned.Line(xm, kPlateLineY, xm + 35, 558);
    const QString y = QStringLiteral("y");
    LoadLabel(box, xm + 50, turned.TextTop(500, box.TextHeight(y)), y, QStringLiteral("o"));
}

// A negative load acts the other way: the forces' arrows point up, and the moment, the slope and the
// lift are drawn as their mirror images about the plate line.
void DrawLoad(DrawingSurface& box, const PlateState& s, double xro) {
    const bool negative = SenseOf(s) == LoadSense::Negative;
    const Mirror turned(box, kPlateLineY, negative);
    switch (s.LoadType) {
        case LINELOAD: LineLoad(box, xro, negative); break;
        case UNIFORM:
            PressureBlock(box, xro, kGraphRight, negative);
            LoadLabel(box, 3300, 100, QStringLiteral("q"));
            break;
        case LINEAR: LinearPressure(box, xro, negative); break;
        case PARABOLIC: ParabolicPressure(box, xro, negative); break;
        case LINEMOMENT: LineMoment(box, turned, xro); break;
        case SLOPE: SlopeChange(box, turned, xro); break;
        case DEFORMATION: Deformation(box, turned, xro); break;
        case CENTRAL:
            PressureBlock(box, xro, kGraphLeft, negative);
            LoadLabel(box, xro + 100, 100, QStringLiteral("q"));
            break;
        case ECCENTRIC: break;  // shown by the plate display window, never here
        case THERMAL:           // over the whole plate, at no circle: its name over the middle of the plate line
            LoadLabel(box, (kGraphLeft + kGraphRight) / 2, 100, QStringLiteral("ΔT"));
            break;
    }
}

}  // namespace

void DrawLoadDiagram(DrawingSurface& box, const PlateState& s, double cursorX, std::span<const PlateState> loads,
                     bool coloured) {
    SetNormalFont(box);
    box.Clear();
    box.Line(kGraphLeft, kPlateLineY, kGraphRight, kPlateLineY);
    if (s.PlateType == SOLID) {
        box.SetLineStyle(LineStyle::DashDotDot);
        box.Line(kGraphLeft, 50, kGraphLeft, 900);
        box.SetLineStyle(LineStyle::Solid);
    } else {
        Label(box, 150, 400, QStringLiteral("b"));
    }
    Label(box, 3300, 400, QStringLiteral("a"));

    // The load goes over the cursor, which opens on it.
    DrawCursor(box, cursorX, kDiagramHeight);
    box.SetForeColor(kLoadColor);
    if (loads.size() > 1) {
        for (std::size_t k = 0; k < loads.size(); ++k) {
            const PlateState& one = loads[k];
            box.SetForeColor(coloured ? LoadCurveColour(k) : kLoadColor);
            DrawLoad(box, one, XOfRadius(one, one.ro));
        }
    } else {
        DrawLoad(box, s, XOfRadius(s, s.ro));  // X_ro
    }
    box.SetForeColor(Qt::black);
}

}  // namespace orbex
