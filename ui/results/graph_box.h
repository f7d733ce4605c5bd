#pragma once
// The five result graphs: curve coordinates from the samples and the drawing of one graph box, on the
// geometry of graph_geometry.h.

#include <QColor>

#include <array>
#include <cstddef>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/classical/quantities.h"
#include "ui/results/graph_geometry.h"

namespace orbex {

class DrawingSurface;

// CurvePoints: X and one Y per quantity for each of the 100 samples (index 0 holds sample 1).
struct CurvePoints {
    std::array<double, kSampleCount> X{};
    std::array<std::array<double, kSampleCount>, kQuantityCount> Y{};
};
CurvePoints ComputeCurves(const SampleSet& samples, const Extremes& extremes);

// Paints one graph box completely: zero line, end labels, the curve of q and the red cursor line; beside,
// when given, another solution's curve on the same scale, faint under it and cut at the box's edges.
void DrawGraphBox(DrawingSurface& box, Quantity q, const CurvePoints& curves, double cursorX,
                  const CurvePoints* beside = nullptr);

// The same, with each load's own curve of several (View > Loads) faint under the sum, on its scale, in the
// load's colour.
void DrawGraphBox(DrawingSurface& box, Quantity q, const CurvePoints& curves, double cursorX,
                  const std::vector<CurvePoints>& loads);
// Each load's own samples of several, at the sum's radii: of the classical lines, or with exact of the exact
// sum (a central pressure's exact solution in place of its lines).
std::vector<SampleSet> LoadSamplesOf(const RadialResults& results, bool exact);
// The graphs' scales widened to hold each load's own samples beside the sum's.
Extremes ScalesHolding(const Extremes& shown, const std::vector<SampleSet>& loads);

// Each load's own curve beside the sum of several (View > Loads), in a light colour of its own that the
// load diagram draws the load in too.
QColor LoadCurveColour(std::size_t k);

// The text every picture box of the window starts from: "MS Sans Serif" 8.25, bold like the labels.
void SetNormalFont(DrawingSurface& box);
// The red read-out cursor through a box of the given height.
void DrawCursor(DrawingSurface& box, double cursorX, double height);

}  // namespace orbex
