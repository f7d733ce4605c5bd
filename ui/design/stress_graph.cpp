/*
 * Turns stress samples into a painted graph. CurvesOf copies the samples into plain vectors and
 * leaves the allowable, the units and the face at their defaults, for the caller to set before
 * drawing. GeometryOf then fixes the plot rectangle, the value ranges and the ticks, and
 * DrawStressGraph maps every point through that one geometry. AllowableOnScale is asked by both,
 * so the range, the dotted lines and the legend agree on whether the allowable is shown.
 */
#include "ui/design/stress_graph.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "engine/number_format.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {
namespace {

// Around the plot: tick labels on the left, the legend above, tick labels and the axis name below.
constexpr double kLeftMargin = 900, kRightMargin = 240, kTopMargin = 330, kBottomMargin = 480;
constexpr double kTickLength = 60;

// Resets the font, colour and line style together. Drawing begins with it, because text is
// measured in the current font, and ends with it, so that the surface is not left in the cursor's
// red.
void NormalFont(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    box.SetLineStyle(LineStyle::Solid);
}

}  // namespace

StressCurves CurvesOf(const RadialStresses& stresses, double b) {
    StressCurves c;
    c.axisFrom = b;
    for (const StressPoint& p : stresses.samples) {
        c.x.push_back(p.r);
        c.sr.push_back(p.sr);
        c.st.push_back(p.st);
        c.svm.push_back(p.svm);
    }
    return c;
}

// The points must come in ascending X: axisFrom stays unset, so GeometryOf takes the first and
// last of them as the ends of the axis.
StressCurves CurvesOf(const std::vector<AxisStress>& line) {
    StressCurves c;
    c.alongLoadAxis = true;
    for (const AxisStress& p : line) {
        c.x.push_back(p.X);
        c.sr.push_back(p.sr);
        c.st.push_back(p.st);
        c.svm.push_back(p.svm);
    }
    return c;
}

namespace {

// Without samples this is 0, and then no positive allowable counts as on the scale.
double LargestMagnitude(const StressCurves& curves) {
    double largest = 0;
    for (const std::vector<double>* values : {&curves.sr, &curves.st, &curves.svm})
        for (const double v : *values) largest = std::max(largest, std::fabs(v));
    return largest;
}

}  // namespace

// With a largest stress of 1265 psi the limit is 5060 psi: an allowable of 5000 is drawn, one of
// 24000 is only named in the legend.
bool AllowableOnScale(const StressCurves& curves) {
    return curves.allowable > 0 && curves.allowable <= 4 * LargestMagnitude(curves);
}

// In a box 6000 twips wide the plot runs from 900 to 5760, so r = 7.5 on an axis from 5 to 10
// falls at 3330. An axis of no width puts everything at the left edge instead of dividing by zero.
double StressGraphGeometry::X(double x) const {
    return xMax == xMin ? left : left + (x - xMin) / (xMax - xMin) * (right - left);
}

// Twips grow downwards, so a larger stress is subtracted from the bottom.
double StressGraphGeometry::Y(double stress) const {
    return yMax == yMin ? bottom : bottom - (stress - yMin) / (yMax - yMin) * (bottom - top);
}

StressGraphGeometry GeometryOf(const StressCurves& curves, double widthTwips, double heightTwips) {
    StressGraphGeometry g;
    g.left = kLeftMargin;
    g.top = kTopMargin;
    g.right = widthTwips - kRightMargin;
    g.bottom = heightTwips - kBottomMargin;
    if (!curves.x.empty()) {
        g.xMin = curves.axisFrom.value_or(curves.x.front());
        g.xMax = curves.x.back();
    }
    // Starting both at 0 keeps the zero line in the range even when every stress has the same
    // sign.
    double lo = 0, hi = 0;
    for (const std::vector<double>* values : {&curves.sr, &curves.st, &curves.svm})
        for (const double v : *values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // Only the upper end makes room for the allowable; the line at minus the allowable appears if
    // the stresses or the rounding reach that far.
    if (AllowableOnScale(curves)) hi = std::max(hi, curves.allowable);
    // Stresses that are all zero would leave a range of no height; they get 0 to 1.
    if (hi == lo) hi = lo + 1;
    g.yTicks = NiceTicks(lo, hi, 5, true);
    // The stress range widens to its outer ticks, while the x range keeps the exact ends of the
    // axis and only has ticks placed on it.
    g.yMin = g.yTicks.first;
    g.yMax = g.yTicks.At(g.yTicks.count - 1);
    g.yExponent = TickExponent(g.yTicks);
    g.xTicks = NiceTicks(g.xMin, g.xMax, 10, false);
    return g;
}

void DrawStressGraph(DrawingSurface& box, const StressCurves& curves, std::optional<double> cursor, double widthTwips,
                     double heightTwips) {
    NormalFont(box);
    box.Clear();
    const StressGraphGeometry g = GeometryOf(curves, widthTwips, heightTwips);

    // The grid of the other graphs, then the axes, ticks and their values; the zero line across.
    box.SetForeColor(kPlotGridColor);
    for (int i = 0; i < g.yTicks.count; ++i) box.Line(g.left, g.Y(g.yTicks.At(i)), g.right, g.Y(g.yTicks.At(i)));
    for (int i = 0; i < g.xTicks.count; ++i) box.Line(g.X(g.xTicks.At(i)), g.top, g.X(g.xTicks.At(i)), g.bottom);
    box.SetForeColor(Qt::black);
    box.Line(g.left, g.top, g.left, g.bottom);
    box.Line(g.left, g.bottom, g.right, g.bottom);
    for (int i = 0; i < g.yTicks.count; ++i) {
        const double at = g.Y(g.yTicks.At(i));
        box.Line(g.left - kTickLength, at, g.left, at);
        const QString text = TickText(g.yTicks.At(i), g.yTicks, g.yExponent);
        // Right-aligned, so each label ends 45 twips before its tick, and raised by half its
        // height to centre on it.
        box.MoveTo(g.left - kTickLength - 45 - box.TextWidth(text), at - box.TextHeight(text) / 2);
        box.Print(text);
    }
    const int xExponent = TickExponent(g.xTicks);
    for (int i = 0; i < g.xTicks.count; ++i) {
        const double at = g.X(g.xTicks.At(i));
        box.Line(at, g.bottom, at, g.bottom + kTickLength);
        const QString text = TickText(g.xTicks.At(i), g.xTicks, xExponent);
        box.MoveTo(at - box.TextWidth(text) / 2, g.bottom + kTickLength + 15);
        box.Print(text);
    }
    const QString axis = curves.alongLoadAxis ? QStringLiteral("X, %1  (along the load axis)").arg(curves.lengthUnit)
                                              : QStringLiteral("r, %1").arg(curves.lengthUnit);
    box.MoveTo(g.right - box.TextWidth(axis), heightTwips - 30 - box.TextHeight(axis));
    box.Print(axis);
    // The tick labels are written in this power of ten, so the heading has to name it: with an
    // exponent of 3, a label of 1.2 means 1200.
    const QString unit = curves.stressUnit +
                         (g.yExponent == 0 ? QString() : QStringLiteral("  × 1e%1").arg(g.yExponent)) +
                         QStringLiteral(", ") + curves.face;
    box.MoveTo(60, 60);
    box.Print(unit);
    // Drawn after the grid, so that it covers any grid line at zero.
    box.SetForeColor(QColor(160, 160, 160));
    box.Line(g.left, g.Y(0), g.right, g.Y(0));

    // The allowable, above and below the zero line, where the range reaches it.
    box.SetForeColor(QColor(kAllowableColour));
    box.SetLineStyle(LineStyle::Dot);
    if (AllowableOnScale(curves))
        for (const double level : {curves.allowable, -curves.allowable})
            if (level >= g.yMin && level <= g.yMax) box.Line(g.left, g.Y(level), g.right, g.Y(level));
    box.SetLineStyle(LineStyle::Solid);

    // The legend over the plot, right-aligned: a stretch of line in each curve's colour and its name.
    struct Entry {
        const char* name;
        QRgb colour;
        LineStyle style;
        bool shown;
    };
    const Entry legend[] = {{"σr", kSrColour, LineStyle::Solid, true},
                            {"σt", kStColour, LineStyle::Solid, true},
                            {"σvm", kSvmColour, LineStyle::Solid, true},
                            {"allowable", kAllowableColour, LineStyle::Dot, AllowableOnScale(curves)}};
    // x is the right end of the room still free; each item printed moves it left.
    double x = g.right;
    // This note takes the rightmost place. The legend's own allowable entry is hidden in the same
    // case, so the allowable is never named twice.
    if (curves.allowable > 0 && !AllowableOnScale(curves)) {
        const QString off =
            QStringLiteral("allowable %1 %2: far above the scale")
                .arg(QString::fromStdString(FormatSignificantWide(curves.allowable)), curves.stressUnit);
        box.SetForeColor(QColor(kAllowableColour));
        x -= box.TextWidth(off);
        box.MoveTo(x, 60);
        box.Print(off);
        x -= 300;
    }
    // Walked backwards because the room fills from the right; read from the left, the entries keep
    // the order of the table.
    for (auto entry = std::rbegin(legend); entry != std::rend(legend); ++entry) {
        if (!entry->shown) continue;
        const QString name = QString::fromUtf8(entry->name);
        x -= box.TextWidth(name);
        box.SetForeColor(QColor(entry->colour));
        box.MoveTo(x, 60);
        box.Print(name);
        // The stretch of line is 270 long and ends 60 before the name. With x at 5760 and a name
        // 200 wide, the name starts at 5560, the line runs from 5230 to 5500, and the next entry
        // ends at 5050.
        x -= 330;
        box.SetLineStyle(entry->style);
        box.Line(x, 60 + box.TextHeight(name) / 2, x + 270, 60 + box.TextHeight(name) / 2);
        box.SetLineStyle(LineStyle::Solid);
        x -= 180;
    }

    // The curves, sigma_r and sigma_t under the von Mises stress.
    const std::pair<const std::vector<double>*, QRgb> lines[] = {
        {&curves.sr, kSrColour}, {&curves.st, kStColour}, {&curves.svm, kSvmColour}};
    for (const auto& [values, colour] : lines) {
        box.SetForeColor(QColor(colour));
        // Each segment joins a sample to the one before it, so fewer than two samples draw
        // nothing.
        for (std::size_t i = 1; i < curves.x.size() && i < values->size(); ++i)
            box.Line(g.X(curves.x[i - 1]), g.Y((*values)[i - 1]), g.X(curves.x[i]), g.Y((*values)[i]));
    }

    // A cursor outside the axis is left out, not moved to its edge.
    if (cursor && *cursor >= g.xMin && *cursor <= g.xMax) {
        box.SetForeColor(QColor(255, 0, 0));
        box.Line(g.X(*cursor), g.top, g.X(*cursor), g.bottom);
    }
    NormalFont(box);
}

}  // namespace orbex
