#include "ui/shell/plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/number_format.h"

namespace orbex {
namespace {

// Below this step (or from this magnitude on) plain decimals get too long to read: the labels then
// share a power of ten, named in the axis title.
constexpr double kSmallestPlainStep = 1e-5;
constexpr double kLargestPlainValue = 1e6;

// Finds the fewest decimals that write the step exactly: 2.5 fails at d = 0 and passes at d = 1,
// where it is 25. The tolerance is relative to the scaled step; with a fixed one, a tiny step
// would pass as a whole 0 at once.
int DecimalsOf(double step) {
    for (int d = 0; d < 15; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) return d;
    }
    return 15;
}

double Last(const Ticks& t) { return t.At(t.count - 1); }

}  // namespace

Ticks NiceTicks(double lo, double hi, int wanted, bool outward) {
    // An empty or reversed range becomes one unit long, since the logarithm below needs a positive
    // width.
    if (!(hi > lo)) hi = lo + 1;
    wanted = std::max(2, wanted);
    // A bound that lies on a tick up to rounding counts as on it.
    const double slack = 1e-9;
    // Here first and last are tick numbers, that is multiples of step, not values. Outward rounds
    // them away from the range, inward into it.
    const auto ticksOf = [&](double step) {
        const double first = outward ? std::floor(lo / step + slack) : std::ceil(lo / step - slack);
        const double last = outward ? std::ceil(hi / step - slack) : std::floor(hi / step + slack);
        Ticks t;
        t.step = step;
        t.first = first * step;
        t.count = std::max(1, static_cast<int>(std::lround(last - first)) + 1);
        return t;
    };
    // The ideal step. It lies between power and 10 * power, so the two decades tried below hold
    // steps on both sides of it. For -7..2 with 5 wanted, raw is 1.8 and power is 1.
    const double raw = (hi - lo) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    std::optional<Ticks> best;
    for (double scale : {power, 10 * power})
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const Ticks t = ticksOf(m * scale);
            const int intervals = t.count - 1;
            if (intervals > wanted) continue;
            if (!outward) return t;  // the finest step that is not too fine
            // Of the axes that reach both ends, the one that wastes the least height, with at least two
            // intervals; between equals the finer one.
            const double span = intervals * t.step;
            // For -7..2 outward with 5 wanted, step 1 needs 9 intervals and is passed over. Step 2
            // gives -8..2 and 2.5 gives -7.5..2.5, both 10 high, so the finer step 2 stays. The
            // small factor keeps rounding from deciding such a tie.
            if (intervals >= 2 && (!best || span < (best->count - 1) * best->step * (1 - 1e-9))) best = t;
        }
    return best ? *best : ticksOf(10 * power);
}

// Exponents other than 0 are multiples of three: a largest value of 2500000 has a logarithm of
// about 6.4, which gives 6. Taking the step into the maximum keeps the logarithm defined when the
// only tick is 0.
int TickExponent(const Ticks& ticks) {
    const double largest = std::max(std::fabs(ticks.first), std::fabs(Last(ticks)));
    if (ticks.step >= kSmallestPlainStep && largest < kLargestPlainValue) return 0;
    return 3 * static_cast<int>(std::floor(std::log10(std::max(largest, ticks.step)) / 3));
}

QString TickText(double value, const Ticks& ticks, int exponent) {
    const double unit = std::pow(10.0, exponent);
    const int decimals = DecimalsOf(ticks.step / unit);
    QString text = QString::fromStdString(FormatDecimals(value / unit, decimals));
    // A tick that rounds to zero is 0, without a sign.
    if (std::fabs(value) < 0.5 * ticks.step) text = QString::fromStdString(FormatDecimals(0, decimals));
    return text;
}

double PlotGeometry::X(double value) const {
    return xMax == xMin ? plot.left() : plot.left() + (value - xMin) / (xMax - xMin) * plot.width();
}
// Drawing coordinates grow downwards, so yMin sits at the bottom: with -8..2 over 0..100, the
// value 0 lands at 100 - 0.8 * 100 = 20. yMax must differ from yMin, which the outward ticks of
// LayOutPlot ensure.
double PlotGeometry::Y(double value) const { return plot.bottom() - (value - yMin) / (yMax - yMin) * plot.height(); }
// Inverse of X. It does not clamp, so a position outside the axes gives a value outside
// xMin..xMax; callers can ask Contains first.
double PlotGeometry::ValueOfX(double x) const {
    return plot.width() == 0 ? xMin : xMin + (x - plot.left()) / plot.width() * (xMax - xMin);
}

PlotGeometry LayOutPlot(const DrawingSurface& box, const QRectF& area, const PlotPlan& plan) {
    PlotGeometry g;
    g.area = area;
    g.xMin = plan.xMin;
    g.xMax = plan.xMax;
    const double h = box.TextHeight(QStringLiteral("0"));
    double lo = 0, hi = 0;
    const auto take = [&lo, &hi](const std::vector<QPointF>& points) {
        for (const QPointF& p : points) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    };
    take(plan.curve);
    for (const PlotCurve& c : plan.others) take(c.points);
    if (lo == hi) lo = -1, hi = 1;

    const double top = area.top() + 1.6 * h;        // the y title above the axes
    const double bottom = area.bottom() - 2.4 * h;  // the x labels and the x title below
    const int yWanted = std::clamp(static_cast<int>((bottom - top) / (2.2 * h)), 2, 8);
    g.yTicks = NiceTicks(lo, hi, yWanted, true);
    g.yMin = g.yTicks.first;
    g.yMax = Last(g.yTicks);
    g.yExponent = TickExponent(g.yTicks);

    double labelWidth = 0;
    for (int i = 0; i < g.yTicks.count; ++i)
        labelWidth = std::max(labelWidth, box.TextWidth(TickText(g.yTicks.At(i), g.yTicks, g.yExponent)));
    const double left = area.left() + labelWidth + 0.8 * h;
    const double right = area.right() - 1.2 * h;
    g.plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
    const int xWanted = std::clamp(static_cast<int>(g.plot.width() / (6 * h)), 2, 10);
    g.xTicks = NiceTicks(g.xMin, g.xMax, xWanted, false);
    return g;
}

namespace {

QString Titled(const QString& title, int exponent) {
    return exponent == 0 ? title : title + QStringLiteral("  × 1e%1").arg(exponent);
}

// The grid in its own colour, then the zero line and the frame in the ink.
void DrawGrid(DrawingSurface& box, const PlotGeometry& g, const QColor& ink) {
    const QRectF& p = g.plot;
    box.SetForeColor(kPlotGridColor);
    for (int i = 0; i < g.yTicks.count; ++i) box.Line(p.left(), g.Y(g.yTicks.At(i)), p.right(), g.Y(g.yTicks.At(i)));
    for (int i = 0; i < g.xTicks.count; ++i) box.Line(g.X(g.xTicks.At(i)), p.top(), g.X(g.xTicks.At(i)), p.bottom());
    box.SetForeColor(ink);
    if (g.yMin < 0 && g.yMax > 0) box.Line(p.left(), g.Y(0), p.right(), g.Y(0));
    box.Rect(p.left(), p.top(), p.right(), p.bottom());
}

// The ticks of both axes with their labels; returns the x axis's power of ten.
int DrawTicks(DrawingSurface& box, const PlotGeometry& g, double h) {
    const QRectF& p = g.plot;
    const double tick = 0.35 * h;
    for (int i = 0; i < g.yTicks.count; ++i) {
        const double y = g.Y(g.yTicks.At(i));
        box.Line(p.left() - tick, y, p.left(), y);
        const QString text = TickText(g.yTicks.At(i), g.yTicks, g.yExponent);
        box.MoveTo(p.left() - tick - 0.2 * h - box.TextWidth(text), y - h / 2);
        box.Print(text);
    }
    const int xExponent = TickExponent(g.xTicks);
    for (int i = 0; i < g.xTicks.count; ++i) {
        const double x = g.X(g.xTicks.At(i));
        box.Line(x, p.bottom(), x, p.bottom() + tick);
        const QString text = TickText(g.xTicks.At(i), g.xTicks, xExponent);
        box.MoveTo(x - box.TextWidth(text) / 2, p.bottom() + tick + 0.1 * h);
        box.Print(text);
    }
    return xExponent;
}

void DrawTitles(DrawingSurface& box, const PlotGeometry& g, const PlotPlan& plan, int xExponent, double h) {
    box.MoveTo(g.area.left(), g.area.top() + 0.2 * h);
    box.Print(Titled(plan.yTitle, g.yExponent));
    const QString xTitle = Titled(plan.xTitle, xExponent);
    box.MoveTo(g.plot.right() - box.TextWidth(xTitle), g.area.bottom() - 1.05 * h);
    box.Print(xTitle);
}

void DrawMarks(DrawingSurface& box, const PlotGeometry& g, const PlotPlan& plan, double h) {
    const QRectF& p = g.plot;
    // A mark's label stands above the axes, clear of the curve and the points, unless the y title is there.
    const double titleEnd = g.area.left() + box.TextWidth(Titled(plan.yTitle, g.yExponent)) + 0.5 * h;
    box.SetLineStyle(LineStyle::Dot);
    for (const PlotMark& m : plan.marks) {
        const double x = g.X(m.x);
        box.Line(x, p.top(), x, p.bottom());
        const double labelX = std::min(x + 0.25 * h, p.right() - box.TextWidth(m.label));
        box.MoveTo(labelX, labelX > titleEnd ? g.area.top() + 0.2 * h : p.top() + 0.1 * h);
        box.Print(m.label);
    }
    box.SetLineStyle(LineStyle::Solid);
}

void Polyline(DrawingSurface& box, const PlotGeometry& g, const std::vector<QPointF>& points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        box.Line(g.X(points[i - 1].x()), g.Y(points[i - 1].y()), g.X(points[i].x()), g.Y(points[i].y()));
}

// The other lines first, so that the plan's own curve and the hovered point lie over them.
void DrawCurves(DrawingSurface& box, const PlotGeometry& g, const PlotPlan& plan, double h) {
    for (const PlotCurve& c : plan.others) {
        box.SetForeColor(c.colour);
        box.SetLineStyle(c.style);
        Polyline(box, g, c.points);
    }
    box.SetLineStyle(LineStyle::Solid);
    box.SetForeColor(kPlotCurveColor);
    Polyline(box, g, plan.curve);
    if (plan.hover) box.Arc(g.X(plan.hover->x()), g.Y(plan.hover->y()), 0.4 * h, 0.4 * h, 0, 2 * std::numbers::pi);
}

void DrawPoints(DrawingSurface& box, const PlotGeometry& g, const PlotPlan& plan, double h) {
    const QRectF& p = g.plot;
    box.SetForeColor(kPlotPointColor);
    for (const PlotPoint& point : plan.points) {
        const double x = g.X(point.x), y = g.Y(point.y);
        box.FilledCircle(x, y, 0.22 * h);
        // Inside the axes: a label that would leave them goes to the other side of its point.
        const double w = box.TextWidth(point.label);
        const double above = y - 1.15 * h, below = y + 0.3 * h;
        const bool under = point.below ? below + h <= p.bottom() : above < p.top();
        box.MoveTo(std::clamp(x - w / 2, p.left() + 0.3 * h, std::max(p.left(), p.right() - w - 0.3 * h)),
                   under ? below : above);
        box.Print(point.label);
    }
}

// Of the four corners inside the axes the one with the fewest points of the curves under it, a marked point
// and its label counting as many; of equals the top right, then the top left.
QRectF LegendPlace(const PlotGeometry& g, const PlotPlan& plan, double width, double height, double h) {
    const QRectF& p = g.plot;
    const auto crowd = [&](const QRectF& area) {
        int n = 0;
        const auto count = [&](const std::vector<QPointF>& points) {
            for (const QPointF& q : points) n += area.contains(g.X(q.x()), g.Y(q.y())) ? 1 : 0;
        };
        count(plan.curve);
        for (const PlotCurve& c : plan.others) count(c.points);
        for (const PlotPoint& q : plan.points)
            n += area.adjusted(-1.5 * h, -1.5 * h, 1.5 * h, 1.5 * h).contains(g.X(q.x), g.Y(q.y)) ? 100 : 0;
        return n;
    };
    const double inset = 0.3 * h;
    const QRectF corners[] = {{p.right() - inset - width, p.top() + inset, width, height},
                              {p.left() + inset, p.top() + inset, width, height},
                              {p.right() - inset - width, p.bottom() - inset - height, width, height},
                              {p.left() + inset, p.bottom() - inset - height, width, height}};
    const QRectF* best = &corners[0];
    for (const QRectF& c : corners)
        if (crowd(c) < crowd(*best)) best = &c;
    return *best;
}

// A sample of each line, then its name in the ink of the text.
void DrawLegend(DrawingSurface& box, const PlotGeometry& g, const PlotPlan& plan, const QColor& ink, double h) {
    std::vector<PlotCurve> entries{{{}, kPlotCurveColor, LineStyle::Solid, plan.curveName}};
    entries.insert(entries.end(), plan.others.begin(), plan.others.end());
    double widest = 0;
    for (const PlotCurve& e : entries) widest = std::max(widest, box.TextWidth(e.name));
    const double sample = 1.6 * h, width = sample + 0.4 * h + widest;
    const double height = 1.1 * h * static_cast<double>(entries.size());
    const QRectF place = LegendPlace(g, plan, width, height, h);
    const double x = place.left();
    double y = place.top();
    for (const PlotCurve& e : entries) {
        box.SetForeColor(e.colour);
        box.SetLineStyle(e.style);
        box.Line(x, y + h / 2, x + sample, y + h / 2);
        box.SetLineStyle(LineStyle::Solid);
        box.SetForeColor(ink);
        box.MoveTo(x + sample + 0.4 * h, y);
        box.Print(e.name);
        y += 1.1 * h;
    }
}

}  // namespace

PlotGeometry DrawPlot(DrawingSurface& box, const QRectF& area, const PlotPlan& plan) {
    const PlotGeometry g = LayOutPlot(box, area, plan);
    const double h = box.TextHeight(QStringLiteral("0"));
    const QColor ink = box.foreColor();
    box.SetLineStyle(LineStyle::Solid);
    DrawGrid(box, g, ink);
    const int xExponent = DrawTicks(box, g, h);
    DrawTitles(box, g, plan, xExponent, h);
    DrawMarks(box, g, plan, h);
    DrawCurves(box, g, plan, h);
    DrawPoints(box, g, plan, h);
    if (!plan.others.empty()) DrawLegend(box, g, plan, ink, h);
    if (plan.cursorX) {
        box.SetForeColor(QColor(255, 0, 0));
        box.Line(g.X(*plan.cursorX), g.plot.top(), g.X(*plan.cursorX), g.plot.bottom());
    }
    box.SetForeColor(ink);
    return g;
}

}  // namespace orbex
