#pragma once
// The schematic cross-section in the input window's Picture1: plate, axis, radii, the two edge
// supports and the load, a fixed picture per selection. Coordinates are twips of the 3495 x 1815
// drawing area; plate line y = 870, outer edges x = 510 and 2965, hole edges x = 1510 and 1965,
// axis x = 1738, load radius at x = 2475 (right) and 1000 (left).

#include "engine/classical/plate_state.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

// Which edge a support routine draws.
enum class SketchEdge { INNER = 5, OUTER = 6 };
using enum SketchEdge;

// Clears the box and draws everything from PlateType, InnerEdge, OuterEdge, LoadType and the sign of the
// load value (a negative load is drawn acting the other way); codes that match nothing draw nothing. A spring
// (kInner, kOuter) on a simply supported edge and a foundation are drawn where the plate has them.
void DrawSketch(DrawingSurface& box, const PlateState& s);

void DrawPlate(DrawingSurface& box, const PlateState& s);  // annular unless PlateType is SOLID
void DrawSimpleSupport(DrawingSurface& box, SketchEdge edge);
void DrawFixedSupport(DrawingSurface& box, SketchEdge edge);
void DrawGuidedSupport(DrawingSurface& box, SketchEdge edge);
// A rotational spring at a simply supported edge: a spiral about each of the edge's points on the plate line.
void DrawEdgeSpring(DrawingSurface& box, SketchEdge edge);
// An elastic foundation: a row of small springs under the plate, b..a on either side, on hatched ground.
void DrawFoundation(DrawingSurface& box, const PlateState& s);

// A negative sense turns the forces' arrows up and mirrors the moment, the slope and the lift about the
// plate line.
void DrawLineLoad(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawUniformLoad(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawLinearLoad(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawParabolicLoad(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawLineMoment(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawSlope(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawDeformation(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawCentralLoad(DrawingSurface& box, LoadSense sense = LoadSense::Positive);
void DrawEccentricLoad(DrawingSurface& box, LoadSense sense = LoadSense::Positive);

}  // namespace orbex
