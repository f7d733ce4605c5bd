#pragma once
// The schematic cross-section in the input window's Picture1: plate, axis, radii, the two edge
// supports and the load, a fixed picture per selection. Coordinates are twips of the 3495 x 1815
// drawing area; plate line y = 870, outer edges x = 510 and 2965, hole edges x = 1510 and 1965,
// axis x = 1738, load radius at x = 2475 (right) and 1000 (left).

#include "engine/plate_state.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

// Which edge a support routine draws.
enum class SketchEdge { INNER = 5, OUTER = 6 };
using enum SketchEdge;

// Clears the box and draws everything from PlateType, InnerEdge, OuterEdge and LoadType; codes that
// match nothing draw nothing.
void DrawSketch(DrawingSurface& box, const PlateState& s);

void DrawPlate(DrawingSurface& box, const PlateState& s);  // annular unless PlateType is SOLID
void DrawSimpleSupport(DrawingSurface& box, SketchEdge edge);
void DrawFixedSupport(DrawingSurface& box, SketchEdge edge);
void DrawGuidedSupport(DrawingSurface& box, SketchEdge edge);

void DrawLineLoad(DrawingSurface& box);
void DrawUniformLoad(DrawingSurface& box);
void DrawLinearLoad(DrawingSurface& box);
void DrawParabolicLoad(DrawingSurface& box);
void DrawLineMoment(DrawingSurface& box);
void DrawSlope(DrawingSurface& box);
void DrawDeformation(DrawingSurface& box);
void DrawCentralLoad(DrawingSurface& box);
void DrawEccentricLoad(DrawingSurface& box);

}  // namespace orbex
