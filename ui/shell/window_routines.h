#pragma once

#include <QString>

class QWidget;

namespace orbex {

class DrawingSurface;

// Places the window in the middle of its screen.
void CenterForm(QWidget& window);

// Prints text as a subscript (kind 2) or superscript (kind 1) at the print position: shifted by a
// quarter of its height, two points smaller; the print position continues after it at the old height.
void DrawLabel(DrawingSurface& box, const QString& text, int kind);

}  // namespace orbex
