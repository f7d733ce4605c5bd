#pragma once
// A mode shape in 3-D without any widget or painter: a polar mesh over the whole plate (the hole left
// open), the deflection R(r) cos(n phi) of the mode, swung between its two extremes, turned and drawn by the
// display window's routines (ui/display/display_view.h), with the nodal diameters and circles marked.

#include <span>
#include <vector>

#include "engine/exact/eccentric_mesh.h"
#include "engine/modes/plate_modes.h"
#include "ui/display/display_view.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

// Circles from b (or the centre) to a, both edges among them, and spokes round the whole plate: fine
// enough for the modes of a usual list (a dozen, up to n ~ 8 and s ~ 3) to read smoothly.
inline constexpr int kShapeRings = 16;   // kShapeRings + 1 circles
inline constexpr int kShapeSpokes = 64;  // every 5.625 degrees
// The drawn height of |R cos(n phi)| = 1, as a share of the outer radius: a shape, not a deflection to scale.
inline constexpr double kShapeHeight = 0.3;

struct ShapeMesh {
    int n = 0;                  // nodal diameters of the mode
    double a = 0, b = 0;        // the plate's radii (b = 0: solid)
    std::vector<double> radii;  // the circles, b .. a
    std::vector<double> R;      // the mode's radial shape at each, normalised to 1 at its largest |R|
    // The lines where the plate does not move, in the plate's plane: each nodal circle, then each nodal
    // diameter (from the edge through the centre, or in two pieces either side of the hole).
    std::vector<std::vector<ModelPoint>> nodalCircles, nodalDiameters;
    std::vector<double> nodalRadii;  // the engine's, for the captions
};
ShapeMesh BuildShapeMesh(const ModalPlate& plate, const PlateMode& mode);

// The mesh's points at swing (-1 .. 1, the animation's phase; 1 and -1 its two extremes): point
// ring * kShapeSpokes + spoke lies at r = radii[ring], phi = 2 pi spoke / kShapeSpokes, with
// z = kShapeHeight a swing R cos(n phi).
std::vector<ModelPoint> ShapeModel(const ShapeMesh& mesh, double swing);
// Every point drawn (the mesh at both extremes and the nodal lines), for fitting the view once so that the
// picture keeps still while the shape swings.
std::vector<ModelPoint> ShapeExtent(const ShapeMesh& mesh);

// The shape at swing, turned by rotation: the mesh, the nodal lines and the plate's rims at rest.
struct ShapeView {
    double swing = 1;
    std::vector<ModelPoint> mesh;
    std::vector<std::vector<ModelPoint>> nodalCircles, nodalDiameters, rims;
};
ShapeView ProjectShape(const ShapeMesh& mesh, double swing, const Rotation& rotation);
// The view rectangle of the current one's shape that holds the shape at both extremes turned by rotation,
// with a margin of a twentieth of the plate's diameter, the shape in its middle.
ViewRect FitShape(const ShapeMesh& mesh, const Rotation& rotation, const ViewRect& current);

// The colours: the mesh where the plate is above its rest (navy) and below it (brown), the nodal lines red,
// the undeformed rim grey.
inline const QColor kShapeUpColour{0, 0, 140}, kShapeDownColour{150, 75, 0}, kNodalColour{210, 0, 0},
    kRimColour{160, 160, 160};

// Draws into the box, whose view rectangle is set, without clearing it: the rims at rest dotted, the mesh (each segment in
// the colour of its side of the rest position at its larger end) and the nodal lines over it.
void DrawShape(DrawingSurface& box, const ShapeMesh& mesh, const ShapeView& view);

}  // namespace orbex
