#include "ui/display/mesh_drawing.h"

namespace orbex {
namespace {

int Index(int row, int ring) { return 8 * (row - 1) + ring; }

void Marker(DrawingSurface& box, const MeshCoords& view, int k, const QColor& color, const QString& letter) {
    const double radius = box.view().width / 100;
    const double x = view[1][k], y = view[2][k];
    box.SetForeColor(color);
    box.FilledCircle(x, y, radius);
    box.MoveTo(x + radius, y);
    box.Print(letter);
}

}  // namespace

void DrawMesh(DrawingSurface& box, const MeshCoords& view, int SelPoint, bool fixedEdge) {
    const QColor lineColor = box.foreColor();
    box.Clear();
    const auto segment = [&](int from, int to) { box.Line(view[1][from], view[2][from], view[1][to], view[2][to]); };
    // Spokes stop at the innermost ring: the centre is not a mesh point.
    for (int i = 1; i <= 17; ++i)
        for (int j = 2; j <= 8; ++j) segment(Index(i, j - 1), Index(i, j));
    // Row 17 repeats row 1, so every ring closes.
    for (int j = 1; j <= 8; ++j)
        for (int i = 1; i <= 16; ++i) segment(Index(i, j), Index(i + 1, j));

    Marker(box, view, 0, QColor(255, 0, 0), QStringLiteral("p"));
    if (SelPoint >= 0) Marker(box, view, SelPoint, QColor(128, 0, 128), QStringLiteral("R"));
    if (fixedEdge) Marker(box, view, 8, QColor(255, 0, 0), QStringLiteral("n"));
    box.SetForeColor(lineColor);
}

}  // namespace orbex
