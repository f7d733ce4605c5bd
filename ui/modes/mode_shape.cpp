/*
 * Turns a vibration mode of a circular or annular plate into a wire mesh of the surface R(r) cos(n
 * phi) and draws it. BuildShapeMesh samples the mode once; ShapeModel then gives the points at a
 * chosen swing, ProjectShape turns them for the view and DrawShape paints the result. FitShape
 * sets the view from both extremes of the swing. Points are stored ring by ring, kShapeSpokes to a
 * ring, and DrawShape needs the same mesh the view was projected from.
 */
#include "ui/modes/mode_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbex {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kCircleSteps = 192;  // of a nodal circle or the rim

// The last point repeats the first, giving kCircleSteps + 1 points, so drawing them as an open
// polyline closes the circle.
std::vector<ModelPoint> Circle(double r) {
    std::vector<ModelPoint> points;
    for (int k = 0; k <= kCircleSteps; ++k) {
        const double phi = 2 * kPi * k / kCircleSteps;
        points.push_back({r * std::cos(phi), r * std::sin(phi), 0});
    }
    return points;
}

}  // namespace

ShapeMesh BuildShapeMesh(const ModalPlate& plate, const PlateMode& mode) {
    ShapeMesh mesh;
    mesh.n = mode.n;
    mesh.a = plate.a;
    mesh.b = plate.b;
    mesh.nodalRadii = mode.nodalRadii;
    for (int i = 0; i <= kShapeRings; ++i) {
        // Runs from b at i = 0 to a at i = kShapeRings, so both edges are sampled. With b = 0 the
        // first ring shrinks to the centre.
        const double r = plate.b + (plate.a - plate.b) * i / kShapeRings;
        mesh.radii.push_back(r);
        // The shape's own formula holds down to the centre of a solid plate, where R is finite.
        mesh.R.push_back(ModeShapeAt(plate, mode, r));
    }
    for (double r : mode.nodalRadii) mesh.nodalCircles.push_back(Circle(r));
    // cos(n phi) = 0 on n diameters, at phi = (2k + 1) pi / (2n).
    for (int k = 0; k < mode.n; ++k) {
        // For n = 2 the angles are 45 and 135 degrees. With n = 0 the loop does not run, so there
        // is no division by zero.
        const double phi = (2 * k + 1) * kPi / (2 * mode.n), c = std::cos(phi), s = std::sin(phi);
        if (plate.b == 0) {
            mesh.nodalDiameters.push_back({{-plate.a * c, -plate.a * s, 0}, {plate.a * c, plate.a * s, 0}});
        } else {
            // Two pieces, one on each side, so that no line crosses the hole.
            mesh.nodalDiameters.push_back({{-plate.a * c, -plate.a * s, 0}, {-plate.b * c, -plate.b * s, 0}});
            mesh.nodalDiameters.push_back({{plate.b * c, plate.b * s, 0}, {plate.a * c, plate.a * s, 0}});
        }
    }
    return mesh;
}

std::vector<ModelPoint> ShapeModel(const ShapeMesh& mesh, double swing) {
    std::vector<ModelPoint> points;
    points.reserve(mesh.radii.size() * kShapeSpokes);
    // The drawn height where R and the cosine are 1. It scales with the plate's radius, so the
    // proportions do not depend on its size.
    const double height = kShapeHeight * mesh.a * swing;
    for (std::size_t i = 0; i < mesh.radii.size(); ++i)
        for (int j = 0; j < kShapeSpokes; ++j) {
            // j stops short of a full turn, so unlike Circle no point is repeated; DrawShape joins
            // the last spoke to the first.
            const double phi = 2 * kPi * j / kShapeSpokes, r = mesh.radii[i];
            points.push_back({r * std::cos(phi), r * std::sin(phi), height * mesh.R[i] * std::cos(mesh.n * phi)});
        }
    return points;
}

// Heights are proportional to the swing, so for swings between -1 and 1 a point stays on the line
// between its two extremes. A view fitted to both therefore holds the whole motion.
std::vector<ModelPoint> ShapeExtent(const ShapeMesh& mesh) {
    std::vector<ModelPoint> all = ShapeModel(mesh, 1);
    const std::vector<ModelPoint> down = ShapeModel(mesh, -1);
    all.insert(all.end(), down.begin(), down.end());
    return all;
}

ShapeView ProjectShape(const ShapeMesh& mesh, double swing, const Rotation& rotation) {
    ShapeView view;
    // Kept for DrawShape, which needs the sign of the swing to choose the colours.
    view.swing = swing;
    const std::vector<ModelPoint> model = ShapeModel(mesh, swing);
    view.mesh.resize(model.size());
    ProjectPoints(model, rotation, view.mesh);
    // These lines lie in the plane of the plate at rest, so they are turned with the view but do
    // not move with the swing.
    const auto project = [&rotation](const std::vector<std::vector<ModelPoint>>& lines) {
        std::vector<std::vector<ModelPoint>> out;
        for (const std::vector<ModelPoint>& line : lines) {
            std::vector<ModelPoint> turned(line.size());
            ProjectPoints(line, rotation, turned);
            out.push_back(std::move(turned));
        }
        return out;
    };
    view.nodalCircles = project(mesh.nodalCircles);
    view.nodalDiameters = project(mesh.nodalDiameters);
    std::vector<std::vector<ModelPoint>> rims{Circle(mesh.a)};
    if (mesh.b > 0) rims.push_back(Circle(mesh.b));
    view.rims = project(rims);
    return view;
}

ViewRect FitShape(const ShapeMesh& mesh, const Rotation& rotation, const ViewRect& current) {
    const std::vector<ModelPoint> model = ShapeExtent(mesh);
    std::vector<ModelPoint> turned(model.size());
    ProjectPoints(model, rotation, turned);
    ViewRect fit = FitPoints(turned, current, mesh.a / 10);
    // In the middle of the picture, whichever way it has room to spare.
    double xmin = turned.front().x, xmax = xmin, ymin = turned.front().y, ymax = ymin;
    for (const ModelPoint& p : turned) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    // Moves the rectangle and keeps its size. For x from -3 to 5 and a width of 12, left is (2 -
    // 12) / 2 = -5, which leaves 2 spare on either side.
    fit.left = (xmin + xmax - fit.width) / 2;
    fit.top = (ymin + ymax - fit.height) / 2;
    return fit;
}

void DrawShape(DrawingSurface& box, const ShapeMesh& mesh, const ShapeView& view) {
    // Saved because the colours below replace it; the last line puts it back.
    const QColor ink = box.foreColor();
    const std::size_t rings = mesh.radii.size();
    const auto segment = [&box](const ModelPoint& p, const ModelPoint& q) { box.Line(p.x, p.y, q.x, q.y); };
    const auto polyline = [&segment](const std::vector<ModelPoint>& line) {
        for (std::size_t k = 1; k < line.size(); ++k) segment(line[k - 1], line[k]);
    };
    box.SetForeColor(kRimColour);
    box.SetLineStyle(LineStyle::Dot);
    for (const std::vector<ModelPoint>& rim : view.rims) polyline(rim);
    box.SetLineStyle(LineStyle::Solid);
    // The indexing below holds only for a full grid of this mesh. Otherwise the surface is left
    // out and just the rims and nodal lines are drawn.
    if (view.mesh.size() == rings * kShapeSpokes) {
        const auto at = [&view](std::size_t ring, int spoke) -> const ModelPoint& {
            return view.mesh[ring * kShapeSpokes + spoke];
        };
        // The height of a point as drawn, before the view turns it.
        const auto height = [&mesh, &view](std::size_t ring, int spoke) {
            // Used for signs and for comparing sizes, so the common factor of kShapeHeight and the
            // radius can be left out.
            return view.swing * mesh.R[ring] * std::cos(mesh.n * 2 * kPi * spoke / kShapeSpokes);
        };
        const auto colour = [](double u, double v) {
            // The end farther from rest decides: 0.1 and -0.4 give the down colour. Two zeros
            // count as up.
            return (std::fabs(u) >= std::fabs(v) ? u : v) >= 0 ? kShapeUpColour : kShapeDownColour;
        };
        for (std::size_t i = 0; i < rings; ++i)
            for (int j = 0; j < kShapeSpokes; ++j) {
                const int next = (j + 1) % kShapeSpokes;
                if (mesh.radii[i] > 0) {  // the centre of a solid plate is a point, not a ring
                    box.SetForeColor(colour(height(i, j), height(i, next)));
                    segment(at(i, j), at(i, next));
                }
                // The outermost ring has no ring beyond it to join.
                if (i + 1 < rings) {
                    box.SetForeColor(colour(height(i, j), height(i + 1, j)));
                    segment(at(i, j), at(i + 1, j));
                }
            }
    }
    // Drawn last, so the nodal lines lie on top of the mesh.
    box.SetForeColor(kNodalColour);
    for (const std::vector<ModelPoint>& line : view.nodalCircles) polyline(line);
    for (const std::vector<ModelPoint>& line : view.nodalDiameters) polyline(line);
    box.SetForeColor(ink);
}

}  // namespace orbex
