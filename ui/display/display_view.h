#pragma once
// The 3-D wire view of the eccentric-load mesh without any widget or painter: rotation into the view
// plane, fitting, picking, zooming and the vertical magnification. The window keeps the state and
// calls these; tests call them directly.

#include <QSizeF>

#include <array>
#include <span>

#include "engine/exact/eccentric_mesh.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

// View rotations about the x, y and z axes, radians. The opening view looks along the load.
struct Rotation {
    float RotX = 0, RotY = 0, RotZ = PI;
};

// Which deflections the wire frame draws: the classical mesh's or the exact thin-plate solution's.
enum class Surface { Classical, Exact };

// Model of the surface: the mesh's Xn, Yn and -Defl * ViewScale. The exact surface needs
// results.exact.available.
MeshCoords SurfaceModel(const MeshResults& results, Surface surface, float ViewScale);
// The surface's largest deflection, signed: the classical DeflMax, or the exact one, which lies between
// mesh points and so is at least as large as any of them.
double SurfaceDeflMax(const MeshResults& results, Surface surface);
// "Calculate Scale" for the surface: its largest deflection drawn about as high as the plate is wide.
double SurfaceFitScale(const MeshResults& results, Surface surface);

// Rotates every point of model about x by RotX, then y by RotY, then z by RotZ. x and y of the result
// are the drawing coordinates; with (0, 0, pi) they are the model's x and y.
void ProjectMesh(const MeshCoords& model, const Rotation& rot, MeshCoords& view);
// The same for any set of points (a mode shape's mesh); view has the size of model.
void ProjectPoints(std::span<const ModelPoint> model, const Rotation& rot, std::span<ModelPoint> view);

// Smallest rectangle of the current one's shape that holds points 1..LastPoint (not the load point)
// with a margin of 100 view units, its top-left at (xmin - 100, ymin - 100).
ViewRect FitView(const MeshCoords& view, const ViewRect& current);
// The same for all of points, with the margin given.
ViewRect FitPoints(std::span<const ModelPoint> points, const ViewRect& current, double margin = 100);

// The view rectangle for a picture resized to newSize pixels: the same centre, and as few view units per
// pixel as let all of the old view still show.
ViewRect ResizedView(const ViewRect& view, QSizeF newSize);

// Index 0..LastPoint of the projected point nearest (X, Y); on equal distances the lower index.
int NearestPoint(const MeshCoords& view, double X, double Y);

// Scroll-bar value (degrees) to rotation. RotZ adds pi so that 0 is the opening view, and stays in
// 0..2pi: -180 and 180 give 0 and 2pi, the same picture.
float RotationFromScroll(int v);
float RotZFromScroll(int v);

// The scale slider runs 0..100, percent of the way from 1 to Smax = 2000 / |DeflMax|.
int ScaleSliderPosition(float ViewScale, float DeflMax);
float ScaleFromSlider(int v, float DeflMax);

// Hint for the picture buttons (0 Enclose, 1 Zoom In, 2 Calculate Scale) at (X, Y) twips from the
// button's top-left corner: only the middle 200 x 200 twips of the 405-twip button name it.
const char* ButtonHint(int button, double X, double Y);

// Zoom by two corner clicks: idle -> armed ("Zoom In") -> first corner recorded -> idle.
class ZoomTool {
public:
    // "Zoom In": arms; a first corner already recorded stays.
    void Arm() { ZoomArmed = true; }
    // Esc: back to idle.
    void Cancel() { ZoomArmed = ZoomFirst = false; }
    // The view turned or was refitted: a corner recorded in the old one would span a rectangle the user
    // never drew, so it goes; the tool stays armed for a new first corner.
    void DropCorner() { ZoomFirst = false; }
    // Left button at (X, Y) in view units. Returns true when the second corner finished the zoom and
    // view holds the new rectangle. A second click on the first corner spans nothing: the view stays as
    // it is and the tool goes back to idle.
    bool LeftDown(double X, double Y, ViewRect& view);
    // The rubber band from (ZoomX0, ZoomY0) to the pointer follows while this holds.
    bool Banding() const { return ZoomArmed && ZoomFirst; }

    bool ZoomArmed = false;
    bool ZoomFirst = false;
    float ZoomX0 = 0, ZoomY0 = 0;
};

}  // namespace orbex
