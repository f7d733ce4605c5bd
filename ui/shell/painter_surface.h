#pragma once

#include <QPainter>

#include "ui/shell/drawing_surface.h"

namespace orbex {

// Draws on a QPainter whose device area is pixelSize; the view starts as that area in twips.
class PainterSurface final : public DrawingSurface {
public:
    PainterSurface(QPainter& painter, QSizeF pixelSize, QColor background = Qt::white);

    void Clear() override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Rect(double x1, double y1, double x2, double y2) override;
    void Arc(double cx, double cy, double rx, double ry, double start, double end) override;
    void FilledCircle(double cx, double cy, double radius) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    QPointF ToPixels(double x, double y) const;

protected:
    void DrawText(double x, double y, const QString& text) override;

private:
    void ApplyPen();
    QPainter& painter_;
    QSizeF pixels_;
    QColor background_;
};

// Maps between a box's pixels and its view units; shared by painting and by mouse handling.
QPointF PixelsToView(const ViewRect& view, QSizeF pixelSize, QPointF px);
ViewRect TwipsView(QSizeF pixelSize);

}  // namespace orbex
