#pragma once
// picPlate: the plate's radius and the applied load on the graphs' horizontal scale
// (inner edge or centre at x = 350, outer edge at x = 3250, plate line at y = 488, twips).

#include "engine/plate_state.h"

namespace orbex {

class DrawingSurface;

inline constexpr double kPlateLineY = 488;
inline constexpr double kDiagramHeight = 975;

// Horizontal position of the load radius ro.
double LoadRadiusX(const PlateState& s);

// Paints the whole diagram from PlateType, LoadType, a, b and ro, with the red cursor at cursorX.
void DrawLoadDiagram(DrawingSurface& box, const PlateState& s, double cursorX);

}  // namespace orbex
