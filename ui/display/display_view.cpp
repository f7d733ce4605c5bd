/*
 * Turns mesh results into drawing coordinates and works on these, with no state beyond what a
 * ZoomTool holds. SurfaceModel gives points with the deflection magnified, ProjectPoints rotates
 * them, and FitView and NearestPoint take the rotated points. Fitting, resizing and zooming keep a
 * rectangle's or picture's shape by taking the larger of two ratios, so that the wanted part is
 * not cut off.
 */
#include "ui/display/display_view.h"

#include <algorithm>
#include <cmath>

namespace orbex {

void ProjectMesh(const MeshCoords& model, const Rotation& rot, MeshCoords& view) { ProjectPoints(model, rot, view); }

void ProjectPoints(std::span<const ModelPoint> model, const Rotation& rot, std::span<ModelPoint> view) {
    const double cx = std::cos(rot.RotX), sx = std::sin(rot.RotX);
    const double cy = std::cos(rot.RotY), sy = std::sin(rot.RotY);
    const double cz = std::cos(rot.RotZ), sz = std::sin(rot.RotZ);
    for (std::size_t k = 0; k < model.size() && k < view.size(); ++k) {
        const double x = model[k].x, y = model[k].y, z = model[k].z;
        // The y step also negates x and the z step negates y. With (0, 0, pi), x2 = -x and y2 = y;
        // cz = -1 then turns them into x and y.
        const double x1 = x, y1 = y * cx + z * sx, z1 = z * cx - y * sx;
        const double x2 = z1 * sy - x1 * cy, y2 = y1, z2 = z1 * cy + x1 * sy;
        view[k] = {x2 * cz + y2 * sz, x2 * sz - y2 * cz, z2};
    }
}

ViewRect FitView(const MeshCoords& view, const ViewRect& current) {
    return FitPoints(std::span(view).subspan(1, LastPoint), current);
}

ViewRect FitPoints(std::span<const ModelPoint> points, const ViewRect& current, double margin) {
    double xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
    for (const ModelPoint& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double wb = xmax - xmin + 2 * margin, hb = ymax - ymin + 2 * margin;
    // The larger ratio wins. Points 800 wide and 400 high with margin 100 need 1000 x 600; a
    // current 500 x 500 gives f = 2 and a 1000 x 1000 result. The spare height lies below the
    // points. There must be at least one point.
    const double f = wb / current.width > hb / current.height ? wb / current.width : hb / current.height;
    return {xmin - margin, ymin - margin, current.width * f, current.height * f};
}

ViewRect ResizedView(const ViewRect& view, QSizeF newSize) {
    if (newSize.isEmpty()) return view;
    // A 1000 x 1000 view in 500 x 250 pixels needs max(2, 4) = 4 units per pixel: it becomes 2000
    // x 1000, and left moves by -500.
    const double perPixel = std::max(view.width / newSize.width(), view.height / newSize.height());
    const double width = newSize.width() * perPixel, height = newSize.height() * perPixel;
    return {view.left + (view.width - width) / 2, view.top + (view.height - height) / 2, width, height};
}

int NearestPoint(const MeshCoords& view, double X, double Y) {
    int nearest = 0;
    double best = 0;
    for (int k = 0; k <= LastPoint; ++k) {
        const double d = std::sqrt((X - view[k].x) * (X - view[k].x) + (Y - view[k].y) * (Y - view[k].y));
        if (k == 0 || d < best) {
            nearest = k;
            best = d;
        }
    }
    return nearest;
}

MeshCoords SurfaceModel(const MeshResults& results, Surface surface, float ViewScale) {
    switch (surface) {
        case Surface::Classical: return ModelOf(results.mesh, ViewScale);
        case Surface::Exact: break;
    }
    MeshCoords Model;
    for (int k = 0; k < kMeshPoints; ++k) {
        const MeshPoint& m = results.mesh.Mesh[k];
        Model[k] = {m.Xn, m.Yn, -results.exact.points[k].Defl * ViewScale};
    }
    return Model;
}

double SurfaceDeflMax(const MeshResults& results, Surface surface) {
    switch (surface) {
        case Surface::Classical: return results.mesh.DeflMax;
        case Surface::Exact: break;
    }
    return results.exact.largestDeflection.Defl;
}

double SurfaceFitScale(const MeshResults& results, Surface surface) {
    switch (surface) {
        case Surface::Classical: return results.fitScale;
        case Surface::Exact: break;
    }
    return FitScale(results.mesh, results.exact.largestDeflection.Defl);
}

float RotationFromScroll(int v) { return static_cast<float>(v) * PI / 180.0f; }

float RotZFromScroll(int v) {
    float rot = static_cast<float>(v) * PI / 180.0f + PI;
    // Only values above 180 wrap: 270 gives 5pi/2, which becomes pi/2.
    if (rot > 2 * PI) rot -= 2 * PI;
    return rot;
}

namespace {
double Smax(float DeflMax) { return 2000.0 / std::abs(static_cast<double>(DeflMax)); }
}  // namespace

int ScaleSliderPosition(float ViewScale, float DeflMax) {
    const double v = 100.0 * (ViewScale - 1.0) / (Smax(DeflMax) - 1.0);
    // 0 / 0 arises when Smax and ViewScale are both 1; lround has no defined result for that.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 100.0)));
}

// For DeflMax = 0.5, Smax is 4000 and slider 50 gives 1 + 50 * 3999 / 100 = 2000.5. A zero DeflMax
// gives no finite scale, so the caller must check.
float ScaleFromSlider(int v, float DeflMax) { return AsStored(1.0 + v * (Smax(DeflMax) - 1.0) / 100.0); }

const char* ButtonHint(int button, double X, double Y) {
    static const char* const names[] = {"Enclose", "Zoom In", "Calculate Scale"};
    if (button < 0 || button > 2) return "";
    return X > 100 && X < 300 && Y > 100 && Y < 300 ? names[button] : "";
}

bool ZoomTool::LeftDown(double X, double Y, ViewRect& view) {
    if (!ZoomArmed) return false;
    const float x = static_cast<float>(X), y = static_cast<float>(Y);
    if (!ZoomFirst) {
        ZoomX0 = x;
        ZoomY0 = y;
        ZoomFirst = true;
        return false;
    }
    const double dx = std::abs(x - ZoomX0), dy = std::abs(y - ZoomY0);
    ZoomArmed = ZoomFirst = false;
    if (dx == 0 && dy == 0) return false;  // the same spot twice: no rectangle to show
    // In a 1000 x 500 view, corners 200 apart both ways give ratios 0.2 and 0.4; f = 0.4 makes the
    // new view 400 x 200, which holds the whole drawn rectangle. A level line still zooms, as one
    // ratio above zero is enough.
    const double f = dx / view.width > dy / view.height ? dx / view.width : dy / view.height;
    view = {std::min(x, ZoomX0), std::min(y, ZoomY0), view.width * f, view.height * f};
    return true;
}

}  // namespace orbex
