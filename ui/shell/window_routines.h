#pragma once

#include <QString>

class QWidget;

namespace orbex {

class DrawingSurface;

// Places the window in the middle of its screen.
void CenterForm(QWidget& window);

enum class LabelKind { Superscript = 1, Subscript = 2 };

// Prints text as a subscript or superscript at the print position: shifted by a quarter of its height,
// two points smaller; the print position continues after it at the old height.
void DrawLabel(DrawingSurface& box, const QString& text, LabelKind kind);

}  // namespace orbex
