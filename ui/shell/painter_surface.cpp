/*
 * Turns shapes and text given in view units into QPainter calls in pixels. The view starts as the
 * pixel area in twips, and ToPixels reads the current view at the moment of drawing, so a changed
 * view affects only what is drawn afterwards. The text measures and PixelsToView convert the other
 * way, from pixels to view units.
 */
#include "ui/shell/painter_surface.h"

#include <QFontMetricsF>
#include <QPen>

#include <numbers>

#include "ui/shell/fonts.h"

namespace orbex {

ViewRect TwipsView(QSizeF pixelSize) {
    return {0, 0, pixelSize.width() * kTwipsPerPixel, pixelSize.height() * kTwipsPerPixel};
}

// Inverse of ToPixels for the same view and size; neither side of pixelSize may be zero. With a
// view 200 wide from left 10 on 100 pixels, pixel 25 gives 10 + 25 * 200 / 100 = 60.
QPointF PixelsToView(const ViewRect& view, QSizeF pixelSize, QPointF px) {
    return {view.left + px.x() * view.width / pixelSize.width(), view.top + px.y() * view.height / pixelSize.height()};
}

PainterSurface::PainterSurface(QPainter& painter, QSizeF pixelSize, QColor background)
    : painter_(painter), pixels_(pixelSize), background_(background) {
    view_ = TwipsView(pixelSize);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

QPointF PainterSurface::ToPixels(double x, double y) const {
    return {(x - view_.left) * pixels_.width() / view_.width, (y - view_.top) * pixels_.height() / view_.height};
}

void PainterSurface::ApplyPen() {
    QPen pen(foreColor());
    pen.setCosmetic(true);
    pen.setWidth(1);
    switch (lineStyle()) {
        case LineStyle::Solid: pen.setStyle(Qt::SolidLine); break;
        case LineStyle::Dot: pen.setStyle(Qt::DotLine); break;
        case LineStyle::DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::Clear() {
    painter_.fillRect(QRectF(QPointF(0, 0), pixels_), background_);
    CurrentX = view_.left;
    CurrentY = view_.top;
}

void PainterSurface::Line(double x1, double y1, double x2, double y2) {
    ApplyPen();
    painter_.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
}

void PainterSurface::Rect(double x1, double y1, double x2, double y2) {
    ApplyPen();
    painter_.drawRect(QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized());
}

void PainterSurface::Arc(double cx, double cy, double rx, double ry, double start, double end) {
    ApplyPen();
    double span = end - start;
    // An arc that passes angle zero has its end below its start: from 3π/2 to π/2 the difference
    // -π becomes π, a half turn. Qt counts in sixteenths of a degree, so that is 2880.
    if (span < 0) span += 2 * std::numbers::pi;
    const QRectF box(ToPixels(cx - rx, cy - ry), ToPixels(cx + rx, cy + ry));
    const auto sixteenths = [](double rad) {
        return static_cast<int>(std::lround(rad * 180.0 / std::numbers::pi * 16));
    };
    painter_.drawArc(box.normalized(), sixteenths(start), sixteenths(span));
}

void PainterSurface::FilledCircle(double cx, double cy, double radius) {
    ApplyPen();
    painter_.setBrush(foreColor());
    const QPointF c = ToPixels(cx, cy);
    // The radius is scaled on either axis by itself, so a view with unequal scales gives an
    // ellipse.
    const QPointF edge = ToPixels(cx + radius, cy + radius);
    painter_.drawEllipse(c, edge.x() - c.x(), edge.y() - c.y());
    painter_.setBrush(Qt::NoBrush);
}

double PainterSurface::TextWidth(const QString& text) const {
    return QFontMetricsF(UiFont(font())).horizontalAdvance(text) * view_.width / pixels_.width();
}

double PainterSurface::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return QFontMetricsF(UiFont(font())).height() * view_.height / pixels_.height();
}

void PainterSurface::DrawText(double x, double y, const QString& text) {
    const QFont f = UiFont(font());
    painter_.setFont(f);
    painter_.setPen(foreColor());
    const QPointF topLeft = ToPixels(x, y);
    // drawText takes the baseline, so the ascent is added to make y the top of the text.
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(f).ascent()), text);
}

}  // namespace orbex
