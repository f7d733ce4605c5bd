#pragma once
// The five result graphs: curve coordinates from the samples and the drawing of one graph box.
// Twips of the box: r = b at x = 350, r = a at x = 3250, zero line at y = 368, +-scale at 68 / 668.

#include <array>

#include "engine/distributions.h"

namespace orbex {

class DrawingSurface;

enum class Quantity { y, theta, Mr, Mt, Q };
inline constexpr int kQuantityCount = 5;

inline constexpr double kGraphLeft = 350;    // r = b
inline constexpr double kGraphRight = 3250;  // r = a
inline constexpr double kGraphSpan = kGraphRight - kGraphLeft;
inline constexpr double kGraphHeight = 735;

// Height of value v in a graph of the given scale; a zero scale keeps every point on the zero line.
inline double GraphY(double v, double scale) { return scale == 0 ? 368.0 : 368.0 - v / scale * 300.0; }

double Value(const ResultPoint& p, Quantity q);
const Range& RangeOf(const Extremes& e, Quantity q);

// CurvePoints: X and one Y per quantity for each of the 100 samples (index 0 holds sample 1).
struct CurvePoints {
    std::array<double, kSampleCount> X{};
    std::array<std::array<double, kSampleCount>, kQuantityCount> Y{};
};
CurvePoints ComputeCurves(const SampleSet& samples, const Extremes& extremes);

// Paints one graph box completely: zero line, end labels, the curve of q and the red cursor line.
void DrawGraphBox(DrawingSurface& box, Quantity q, const CurvePoints& curves, double cursorX);

// The text every picture box of the window starts from: "MS Sans Serif" 8.25, bold like the labels.
void SetNormalFont(DrawingSurface& box);
// The red read-out cursor through a box of the given height.
void DrawCursor(DrawingSurface& box, double cursorX, double height);

}  // namespace orbex
