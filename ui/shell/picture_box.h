#pragma once
// A picture area of a window: paints through a DrawingSurface in twips (or a view rectangle) and
// reports the mouse in the same units, with button and shift codes 1 left, 2 right, 4 middle /
// 1 shift, 2 ctrl, 4 alt.

#include <QWidget>

#include <functional>
#include <optional>

#include "ui/shell/drawing_surface.h"

namespace orbex {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    using DrawFn = std::function<void(DrawingSurface&)>;

    explicit PictureBox(QWidget* parent = nullptr);

    void SetDraw(DrawFn draw);
    void SetBackground(const QColor& c);
    QColor background() const { return background_; }

    // The user coordinate window; until one is set the view is the client area in twips.
    void SetView(const ViewRect& view);
    ViewRect view() const;
    QPointF ToView(QPointF pixel) const;

    // Paints into an image of the widget's size, as the screen would show it.
    QImage Render() const;

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PaintOn(QPainter& painter) const;
    DrawFn draw_;
    QColor background_ = Qt::white;
    std::optional<ViewRect> view_;
};

int ShiftCode(Qt::KeyboardModifiers modifiers);

}  // namespace orbex
