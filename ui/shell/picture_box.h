#pragma once
// A picture area of a window: paints through a DrawingSurface in twips (or a view rectangle) and
// reports the mouse in the same units, with the buttons and the shift keys.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/shell/drawing_surface.h"

namespace orbex {

// One bit per button: the button that went down, or for a move every button held, so that left and
// right together (3) are neither Left nor Right.
enum class MouseButtons : std::uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };
// One bit per key held with the mouse event.
enum class ShiftKeys : std::uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr MouseButtons operator|(MouseButtons x, MouseButtons y) {
    return static_cast<MouseButtons>(static_cast<std::uint8_t>(x) | static_cast<std::uint8_t>(y));
}
constexpr ShiftKeys operator|(ShiftKeys x, ShiftKeys y) {
    return static_cast<ShiftKeys>(static_cast<std::uint8_t>(x) | static_cast<std::uint8_t>(y));
}

MouseButtons MouseButtonsOf(Qt::MouseButtons buttons);
ShiftKeys ShiftKeysOf(Qt::KeyboardModifiers modifiers);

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
    // Draws what the box shows onto another surface, whose view the caller has set.
    void DrawOn(DrawingSurface& surface) const {
        if (draw_) draw_(surface);
    }

signals:
    void MouseDown(MouseButtons button, ShiftKeys shift, double x, double y);
    void MouseMove(MouseButtons buttons, ShiftKeys shift, double x, double y);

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

}  // namespace orbex
