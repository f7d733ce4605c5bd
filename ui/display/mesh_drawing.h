#pragma once
// The wire frame of the eccentric-load mesh on a drawing surface whose view rectangle is set.

#include "ui/display/display_view.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

// Clears the box, draws the spokes and rings of the projected mesh in the box's current colour, then the
// markers: "p" red at the load point, "R" purple at SelPoint (when >= 0), "n" red at point 8 for a fixed
// edge. A marker is a disc of radius view width / 100 with its letter just to the right, red letters in a
// deeper red that reads on the white picture.
void DrawMesh(DrawingSurface& box, const MeshCoords& view, int SelPoint, bool fixedEdge);

}  // namespace orbex
