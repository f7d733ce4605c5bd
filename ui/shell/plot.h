#pragma once
// A graph with value axes on the drawing surface: ticks at round numbers, a grid, the axis titles with
// their units, one curve, labelled vertical marks (the load radius), labelled points (the extremes), the
// red read-out cursor and a hover mark. The large graph windows and the report draw with it, so the two
// look alike; the geometry comes first, so that mouse handling maps through exactly what was drawn.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "ui/shell/drawing_surface.h"

namespace orbex {

// Round-number ticks covering lo..hi: step is 1, 2, 2.5 or 5 times a power of ten.
struct Ticks {
    double first = 0, step = 1;
    int count = 0;  // ticks first, first + step, ...
    double At(int i) const { return first + i * step; }
};
// About `wanted` intervals over lo..hi. With outward, the ticks reach to or beyond both ends (an axis
// that starts and ends on a tick); otherwise only the ticks inside lo..hi.
Ticks NiceTicks(double lo, double hi, int wanted, bool outward);

// The power of ten an axis's labels are written in, 0 for plain decimals; and one tick's label in it,
// with the decimals its step needs ("-0.0035", "2.5", "300").
int TickExponent(const Ticks& ticks);
QString TickText(double value, const Ticks& ticks, int exponent);

struct PlotMark {
    double x = 0;
    QString label;
};
struct PlotPoint {
    double x = 0, y = 0;
    QString label;
    bool below = false;  // label under the point (a smallest value) rather than over it
};

// A curve beside the main one: another solution of the same quantity, or another quantity of the same
// dimension, in its own colour and line.
struct PlotCurve {
    std::vector<QPointF> points;
    QColor colour;
    LineStyle style = LineStyle::Solid;
    QString name;  // in the legend
};

struct PlotPlan {
    QString xTitle;  // "r (in)"
    QString yTitle;  // "y (in)"
    double xMin = 0, xMax = 1;
    std::vector<QPointF> curve;
    // Drawn under the main curve; with any of them a legend names each, the main curve as curveName, in the
    // corner of the axes the curves and the points leave freest.
    std::vector<PlotCurve> others;
    QString curveName;
    std::vector<PlotMark> marks;    // dotted vertical lines across the plot, labelled at the top
    std::vector<PlotPoint> points;  // discs with a label
    std::optional<double> cursorX;  // the red read-out cursor
    std::optional<QPointF> hover;   // a ring on the curve where the pointer is
};

// Where a plot lies inside its area once the tick labels have taken their room.
struct PlotGeometry {
    QRectF area;  // the whole plot, titles included
    QRectF plot;  // the axes' rectangle
    double xMin = 0, xMax = 1, yMin = -1, yMax = 1;
    Ticks xTicks, yTicks;
    int yExponent = 0;

    double X(double value) const;
    double Y(double value) const;
    double ValueOfX(double x) const;
    bool Contains(double x, double y) const { return plot.contains(QPointF(x, y)); }
};

// The y range always holds 0, so that the sign of a quantity reads at a glance as in the small graphs;
// a curve that is 0 everywhere gets -1..1.
PlotGeometry LayOutPlot(const DrawingSurface& box, const QRectF& area, const PlotPlan& plan);
// Draws into area (drawing units of box) in the box's current font; does not clear the box.
PlotGeometry DrawPlot(DrawingSurface& box, const QRectF& area, const PlotPlan& plan);

inline const QColor kPlotCurveColor{0, 0, 128};  // the small graphs' navy
inline const QColor kPlotGridColor{214, 214, 214};
inline const QColor kPlotPointColor{0, 120, 0};
// A solution drawn faintly beside the one a window shows (the linear theory beside the nonlinear).
inline const QColor kPlotFaintColor{150, 160, 200};

}  // namespace orbex
