/*
 * Draws the projected mesh line by line and then the markers, which therefore lie on top of the
 * lines.
 */
#include "ui/display/mesh_drawing.h"

namespace orbex {
namespace {

void Marker(DrawingSurface& box, const MeshCoords& view, int k, const QColor& color, const QString& letter) {
    // Measured in view units, so a disc keeps its share of the picture at any zoom: a view 200
    // wide gives a radius of 2.
    const double radius = box.view().width / 100;
    const double x = view[k].x, y = view[k].y;
    box.SetForeColor(color);
    box.FilledCircle(x, y, radius);
    box.MoveTo(x + radius, y);
    box.Print(letter);
}

}  // namespace

void DrawMesh(DrawingSurface& box, const MeshCoords& view, int SelPoint, bool fixedEdge) {
    // Read before Marker changes it and restored at the end, so that whatever the caller draws
    // next, such as the zoom band, has the line colour.
    const QColor lineColor = box.foreColor();
    box.Clear();
    const auto segment = [&](int from, int to) { box.Line(view[from].x, view[from].y, view[to].x, view[to].y); };
    // Spokes stop at the innermost ring: the centre is not a mesh point.
    for (int i = 1; i <= kMeshRows; ++i)
        for (int j = 2; j <= kMeshRings; ++j) segment(MeshIndex(i, j - 1), MeshIndex(i, j));
    // Row 17 repeats row 1, so every ring closes.
    for (int j = 1; j <= kMeshRings; ++j)
        for (int i = 1; i < kMeshRows; ++i) segment(MeshIndex(i, j), MeshIndex(i + 1, j));

    Marker(box, view, 0, QColor(255, 0, 0), QStringLiteral("p"));
    if (SelPoint >= 0) Marker(box, view, SelPoint, QColor(128, 0, 128), QStringLiteral("R"));
    if (fixedEdge) Marker(box, view, kNearEdgePoint, QColor(255, 0, 0), QStringLiteral("n"));
    box.SetForeColor(lineColor);
}

}  // namespace orbex
