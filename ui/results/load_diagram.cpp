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
constexpr double kArrowSpacing = 100;
constexpr double kMinArrowSpan = 200;
constexpr double kMinArrowHeight = 75;

// Tip on the plate line, pointing down.
void ArrowHead(DrawingSurface& box, double x) {
    box.Line(x, kPlateLineY, x - 35, 418);
    box.Line(x, kPlateLineY, x + 35, 418);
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
void RisingArrows(DrawingSurface& box, double xro, Top yTop) {
    PressureArrows(xro, kGraphRight - xro, [&](double x) {
        const double top = yTop(x);
        if (kPlateLineY - top <= kMinArrowHeight) return;
        ArrowHead(box, x);
        box.Line(x, kPlateLineY, x, top);
    });
}

void RightSide(DrawingSurface& box) {
    box.Line(kGraphRight, kTop, kGraphRight, kPlateLineY);
    ArrowHead(box, kGraphRight);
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

// A uniform pressure between the load radius and the other end: its outline, the two edge
// arrowheads and the arrows in between, counted from the left end.
void PressureBlock(DrawingSurface& box, double xro, double xEnd) {
    box.Line(xro, kTop, xro, kPlateLineY);
    box.Line(xro, kTop, xEnd, kTop);
    box.Line(xEnd, kTop, xEnd, kPlateLineY);
    ArrowHead(box, xro);
    ArrowHead(box, xEnd);
    PressureArrows(std::min(xro, xEnd), std::abs(xEnd - xro), [&](double x) {
        ArrowHead(box, x);
        box.Line(x, kTop, x, kPlateLineY);
    });
}

void DrawLoad(DrawingSurface& box, const PlateState& s, double xro) {
    switch (s.LoadType) {
        case LINELOAD:
            box.Line(xro, 0, xro, kPlateLineY);
            ArrowHead(box, xro);
            Label(box, xro - 50, 500, QStringLiteral("w"));
            break;
        case UNIFORM:
            PressureBlock(box, xro, kGraphRight);
            Label(box, 3300, 100, QStringLiteral("q"));
            break;
        case LINEAR: {
            box.Line(xro, kPlateLineY, kGraphRight, kTop);
            RightSide(box);
            const double slope = (kTop - kPlateLineY) / (kGraphRight - xro);
            RisingArrows(box, xro, [&](double x) { return kPlateLineY + (x - xro) * slope; });
            Label(box, 3300, 100, QStringLiteral("q"));
            break;
        }
        case PARABOLIC: {
            RightSide(box);
            // y = m x^4 + c through (X_ro, 488) and (3250, 200)
            const double m = (kPlateLineY - kTop) / (std::pow(xro, 4) - std::pow(kGraphRight, 4));
            const double c = kPlateLineY - m * std::pow(xro, 4);
            const auto yTop = [&](double x) { return m * std::pow(x, 4) + c; };
            const auto xi = [&](int i) { return xro + (kGraphRight - xro) * i / 30.0; };
            for (int i = 1; i < 30; ++i) box.Line(xi(i), yTop(xi(i)), xi(i + 1), yTop(xi(i + 1)));
            RisingArrows(box, xro, yTop);
            Label(box, 3300, 100, QStringLiteral("q"));
            break;
        }
        case LINEMOMENT:
            box.Arc(xro, kPlateLineY, 170, 170, 1.571, 4.146);
            box.Line(xro, 318, xro - 90, 288);
            box.Line(xro, 318, xro - 80, 388);
            LabelWithSubscript(box, xro + 100, 100, QStringLiteral("M"), QStringLiteral("o"));
            break;
        case SLOPE: {
            box.SetLineStyle(LineStyle::Dot);
            box.Line(xro, kPlateLineY, kGraphRight, kTop);
            box.SetLineStyle(LineStyle::Solid);
            const double xm = (xro + kGraphRight) / 2;
            const double ym = (kPlateLineY + kTop) / 2;  // the dotted line halfway
            box.Line(xm, ym, xm - 50, ym - 150);
            box.Line(xm, ym, xm - 80, ym - 80);
            box.Line(xm, ym, xm + 10, ym - 80);
            box.Line(xm, kPlateLineY, xm, 643);
            box.Line(xm, kPlateLineY, xm - 35, 558);
            box.Line(xm, kPlateLineY, xm + 35, 558);
            box.MoveTo(xm + 50, 500);
            box.SetFontName(QStringLiteral("Symbol"));
            box.SetFontSize(10);
            box.Print(QStringLiteral("θ"));
            box.SetFontName(QStringLiteral("MS Sans Serif"));
            box.SetFontSize(8.25);
            break;
        }
        case DEFORMATION: {
            box.SetLineStyle(LineStyle::Dot);
            box.Line(xro, kPlateLineY, xro, 388);
            box.Line(xro, 388, kGraphRight, 388);
            box.SetLineStyle(LineStyle::Solid);
            const double xm = (xro + kGraphRight) / 2;
            box.Line(xm, 238, xm, 388);
            box.Line(xm, 388, xm - 35, 318);
            box.Line(xm, 388, xm + 35, 318);
            box.Line(xm, kPlateLineY, xm, 638);
            box.Line(xm, kPlateLineY, xm - 35, 558);
            box.Line(xm, kPlateLineY, xm + 35, 558);
            LabelWithSubscript(box, xm + 50, 500, QStringLiteral("y"), QStringLiteral("o"));
            break;
        }
        case CENTRAL:
            PressureBlock(box, xro, kGraphLeft);
            Label(box, xro + 100, 100, QStringLiteral("q"));
            break;
        case ECCENTRIC: break;  // shown by the plate display window, never here
    }
}

}  // namespace

void DrawLoadDiagram(DrawingSurface& box, const PlateState& s, double cursorX) {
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

    box.SetForeColor(kLoadColor);
    DrawLoad(box, s, XOfRadius(s, s.ro));  // X_ro
    box.SetForeColor(Qt::black);

    DrawCursor(box, cursorX, kDiagramHeight);
}

}  // namespace orbex
