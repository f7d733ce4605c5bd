#pragma once
// The faces the layouts name are not on this platform; these stand-ins have the Greek letters the
// program shows directly and keep captions inside their labels.

#include <QFont>

#include "ui/shell/drawing_surface.h"

namespace orbex {

inline constexpr double kTwipsPerPixel = 15.0;

// Pixel-sized so that every machine and test lays out alike (8.25 pt -> 11 px at 96 dpi).
QFont UiFont(const FontSpec& wanted);
inline QFont UiFont(const QString& name, double points, bool bold = false, bool italic = false) {
    return UiFont(FontSpec{name, points, bold, italic});
}
// The default interface font of the windows: "MS Sans Serif" 8.25 pt bold.
QFont DefaultUiFont();

}  // namespace orbex
