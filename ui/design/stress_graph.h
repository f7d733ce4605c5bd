#pragma once
// The graph of the "Stresses and Design" window: sigma_r, sigma_t and the von Mises stress of the lower
// face over the radius (or, for the eccentric pressure, along the load axis), the allowable stress as a
// line and the results window's cursor, drawn in twips on the shared drawing surface.

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

#include "engine/design/stresses.h"
#include "ui/shell/plot.h"

namespace orbex {

class DrawingSurface;

struct StressCurves {
    std::vector<double> x;            // in: the radius, or X along the load axis
    std::vector<double> sr, st, svm;  // psi, one per x
    double allowable = 0;             // psi; 0 draws no line
    bool alongLoadAxis = false;       // the eccentric pressure: X from -a to a
    std::optional<double> axisFrom;   // where the axis starts, when not at the first x: b = 0 of a solid plate
    QString stressUnit = QStringLiteral("psi"), lengthUnit = QStringLiteral("in");
    QString face = QStringLiteral("lower face");  // the face the stresses are of, as the axis names it
};
// Over b..a; a solid plate's first sample stands for its centre, so its axis starts at b = 0.
StressCurves CurvesOf(const RadialStresses& stresses, double b);
StressCurves CurvesOf(const std::vector<AxisStress>& line);

// The allowable is drawn to the graph's scale unless it lies far above the stresses (more than 4 times
// the largest), where it would flatten them: then the legend names it as off the scale.
bool AllowableOnScale(const StressCurves& curves);

// Where the graph draws: the plot rectangle inside the box and its value ranges, twips.
struct StressGraphGeometry {
    double left = 0, top = 0, right = 0, bottom = 0;  // the plot area
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;    // its value ranges, rounded to ticks
    Ticks xTicks, yTicks;                             // the shared plot's round numbers, so all graphs agree
    int yExponent = 0;                                // the power of ten the stress labels are written in
    double X(double x) const;
    double Y(double stress) const;
};
StressGraphGeometry GeometryOf(const StressCurves& curves, double widthTwips, double heightTwips);

inline constexpr QRgb kSrColour = 0x000080, kStColour = 0x008000, kSvmColour = 0x800080, kAllowableColour = 0xc00000;

// Paints the whole box: axes with their ticks and labels, the legend, the three curves, the allowable
// (dotted, at plus and minus the allowable where the range reaches it) and the cursor at radius cursor.
void DrawStressGraph(DrawingSurface& box, const StressCurves& curves, std::optional<double> cursor, double widthTwips,
                     double heightTwips);

}  // namespace orbex
