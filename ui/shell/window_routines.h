#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QMenuBar;
class QWidget;

namespace orbex {

class Messages;
class DrawingSurface;

// The result windows' &Help menu: Help Contents (F1, wherever the focus is in the window), Search Help and
// About, through the desktop.
void AddHelpMenu(QMenuBar& bar, QWidget& window, Messages& desktop);
// Ctrl+W (the desktop's Close keys) closes the window.
void AddCloseShortcut(QWidget& window);

// Places the window in the middle of its screen.
void CenterForm(QWidget& window);

// Top-left corner for a window of the given outer size beside the anchor's frame, within the available
// area: right of the anchor, else left of it, else pushed onto the screen on the right (on the left when
// that has more room by a tenth of the width); top edges aligned as far as the screen allows.
QPoint BesidePosition(const QRect& anchor, const QSize& size, const QRect& available);
// Moves a window beside another one, on that one's screen.
void PlaceBeside(QWidget& window, const QWidget& anchor);

// Outer geometry for a window of the given outer size near the anchor, wholly within the available area
// (a size larger than the area is cut to it): of the places beside, below and above the anchor and along
// the area's edges, the one that covers least of the anchor, then least of keepClear (the window the
// anchor belongs to; may be empty), then stands beside it rather than above or below, then lies nearest
// to right of it, left of it, below or above it.
QRect BesideGeometry(const QRect& anchor, const QRect& keepClear, const QSize& size, const QRect& available);
// Places and sizes a window so by BesideGeometry on the anchor's screen; a window larger than the screen
// is cut to it, and must scroll what it holds.
void PlaceBesideWithin(QWidget& window, const QWidget& anchor, const QWidget* keepClear);

// Draws lines and arcs as given, or mirrored about the horizontal line y = axis: the picture of a symbol
// that acts the other way round. Text is placed by the caller, so that letters stay upright.
class Mirror {
public:
    Mirror(DrawingSurface& box, double axis, bool mirrored) : box_(box), axis_(axis), mirrored_(mirrored) {}
    double Y(double y) const { return mirrored_ ? 2 * axis_ - y : y; }
    // Top of a text of the given height whose top is at y in the unmirrored picture.
    double TextTop(double y, double height) const { return mirrored_ ? 2 * axis_ - y - height : y; }
    void Line(double x1, double y1, double x2, double y2) const;
    // Counter-clockwise from start to end, as DrawingSurface::Arc; mirrored it runs from -end to -start.
    void Arc(double cx, double cy, double rx, double ry, double start, double end) const;

private:
    DrawingSurface& box_;
    double axis_;
    bool mirrored_;
};

enum class LabelKind { Superscript = 1, Subscript = 2 };

// Prints text as a subscript or superscript at the print position: shifted by a quarter of its height,
// two points smaller (or as many as given); the print position continues after it at the old height.
void DrawLabel(DrawingSurface& box, const QString& text, LabelKind kind, double pointsSmaller = 2);

}  // namespace orbex
