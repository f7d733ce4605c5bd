/*
 * Prints text through DrawText at the current position, then advances that position.
 */
#include "ui/shell/drawing_surface.h"

namespace orbex {

void DrawingSurface::Print(const QString& text) {
    DrawText(CurrentX, CurrentY, text);
    CurrentX += TextWidth(text);
}

void DrawingSurface::PrintLine(const QString& text) {
    // An empty line takes the height of an X, so it still moves down.
    const double h = TextHeight(text.isEmpty() ? QStringLiteral("X") : text);
    Print(text);
    CurrentX = view_.left;
    CurrentY += h;
}

}  // namespace orbex
