#pragma once
// picPlate: the plate's radius and the applied load on the graphs' horizontal scale (graph_geometry.h),
// the plate drawn as the line y = 488.

#include <span>

#include "engine/classical/plate_state.h"
#include "ui/results/graph_geometry.h"

namespace orbex {

class DrawingSurface;

inline constexpr double kPlateLineY = 488;

// Paints the whole diagram from PlateType, LoadType, a, b, ro and the sign of the load value, with the
// red cursor at cursorX beneath the load. With loads (of several) every one of them at its own circle, each in
// the colour of its own curve when coloured (View > Loads).
void DrawLoadDiagram(DrawingSurface& box, const PlateState& s, double cursorX, std::span<const PlateState> loads = {},
                     bool coloured = false);

}  // namespace orbex
