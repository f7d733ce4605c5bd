#pragma once
// Where the results window draws, in twips of its picture boxes (origin top left, y down). The five
// graphs and the load diagram share one horizontal scale, so the cursor runs straight through them all.

#include "engine/classical/plate_state.h"

namespace orbex {

inline constexpr double kGraphLeft = 350;    // r = b, or the centre of a solid plate
inline constexpr double kGraphRight = 3250;  // r = a
inline constexpr double kGraphSpan = kGraphRight - kGraphLeft;

inline constexpr double kGraphHeight = 735;    // picY ... picQ
inline constexpr double kDiagramHeight = 975;  // picPlate

inline constexpr double kZeroLineY = 368;        // a value of 0 in a graph
inline constexpr double kGraphHalfHeight = 300;  // +-scale lies this far above and below the zero line

// Height of value v in a graph of the given scale; a zero scale keeps every point on the zero line.
inline double GraphY(double v, double scale) {
    return scale == 0 ? kZeroLineY : kZeroLineY - v / scale * kGraphHalfHeight;
}

// x of the point that lies the given fraction of the way from b to a.
inline double GraphX(double fraction) { return kGraphLeft + fraction * kGraphSpan; }

// The radius r of the plate s at x, and back: b at kGraphLeft, a at kGraphRight. A plate without width
// (a = b) puts every radius at the left end.
inline double XOfRadius(const PlateState& s, double r) {
    const double span = static_cast<double>(s.a) - s.b;
    return span == 0 ? kGraphLeft : GraphX((r - s.b) / span);
}
inline double RadiusOfX(const PlateState& s, double x) {
    return (x - kGraphLeft) / kGraphSpan * (static_cast<double>(s.a) - s.b) + s.b;
}

}  // namespace orbex
