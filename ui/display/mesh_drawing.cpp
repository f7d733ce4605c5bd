#include "ui/display/mesh_drawing.h"

namespace orbex {
namespace {

const QColor kMarkerRed(255, 0, 0), kMarkerPurple(128, 0, 128);
// Pure red reads on white at 4 : 1 only: its letter is a deeper red, as text needs.
const QColor kLetterRed(204, 0, 0);

void Marker(DrawingSurface& box, const MeshCoords& view, int k, const QColor& color, const QColor& letterColor,
            const QString& letter) {
    const double radius = box.view().width / 100;
    const double x = view[k].x, y = view[k].y;
    box.SetForeColor(color);
    box.FilledCircle(x, y, radius);
    box.SetForeColor(letterColor);
    box.MoveTo(x + radius, y);
    box.Print(letter);
}

}  // namespace

void DrawMesh(DrawingSurface& box, const MeshCoords& view, int SelPoint, bool fixedEdge) {
    const QColor lineColor = box.foreColor();
    box.Clear();
    const auto segment = [&](int from, int to) { box.Line(view[from].x, view[from].y, view[to].x, view[to].y); };
    // Spokes stop at the innermost ring: the centre is not a mesh point.
    for (int i = 1; i <= kMeshRows; ++i)
        for (int j = 2; j <= kMeshRings; ++j) segment(MeshIndex(i, j - 1), MeshIndex(i, j));
    // Row 17 repeats row 1, so every ring closes.
    for (int j = 1; j <= kMeshRings; ++j)
        for (int i = 1; i < kMeshRows; ++i) segment(MeshIndex(i, j), MeshIndex(i + 1, j));

    Marker(box, view, 0, kMarkerRed, kLetterRed, QStringLiteral("p"));
    if (SelPoint >= 0) Marker(box, view, SelPoint, kMarkerPurple, kMarkerPurple, QStringLiteral("R"));
    if (fixedEdge) Marker(box, view, kNearEdgePoint, kMarkerRed, kLetterRed, QStringLiteral("n"));
    box.SetForeColor(lineColor);
}

}  // namespace orbex
