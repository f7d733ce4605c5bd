#pragma once
// Text and panel colours that read on the desktop's palette, light or dark. A colour the layouts fix (the
// navy of a heading, the red of a warning) keeps its hue and gets as much lighter or darker as the
// background it is drawn on needs; a panel keeps the classic light grey only where the palette's own
// text reads on it.

#include <QColor>
#include <QPalette>

class QWidget;

namespace orbex {

// Text must stand out from what is behind it by at least this contrast ratio (1 to 21).
inline constexpr double kLegibleContrast = 4.5;

// The contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the lighter
// one above; 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// wanted where it reads on background at ratio; otherwise the colour of its hue and saturation, lighter
// on a dark background or darker on a light one, nearest to it that does (at worst white or black).
QColor Legible(const QColor& wanted, const QColor& background, double ratio = kLegibleContrast);

// The classic panel grey (192, 192, 192) where the palette's window text reads on it, else the palette's
// own window colour: a dark desktop keeps its dark panels and its light text together.
QColor PanelColour(const QPalette& palette);

// Fills the widget's background with the panel colour of its palette, and makes the greyed-out text of
// disabled controls legible on the classic grey.
void UsePanelColour(QWidget& widget);

// The colour the widget's text is drawn on: the filled background of the widget or of its nearest
// ancestor that fills one, else its window's.
QColor BackgroundBehind(const QWidget& widget);

// The widget's text (QPalette::WindowText) in wanted, made legible on what it is drawn on now.
void SetTextColour(QWidget& widget, const QColor& wanted);

}  // namespace orbex
