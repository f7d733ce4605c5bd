/*
 * Shows a drawing supplied as a callback and reports the mouse in the drawing's own units.
 * paintEvent and Render both go through PaintOn, so screen and image come from the same callback.
 * The setters store their value and schedule a repaint with update(). ToView uses the same view()
 * as painting, which keeps clicks lined up with what was drawn.
 */
#include "ui/shell/picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shell/painter_surface.h"

namespace orbex {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    // Qt then skips erasing the background, which works because PaintOn fills the whole widget
    // through Clear.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetDraw(DrawFn draw) {
    draw_ = std::move(draw);
    update();
}

void PictureBox::SetBackground(const QColor& c) {
    background_ = c;
    update();
}

void PictureBox::SetView(const ViewRect& view) {
    view_ = view;
    update();
}

// Computed afresh from the current size while no view is set, so it follows a resize.
ViewRect PictureBox::view() const { return view_ ? *view_ : TwipsView(QSizeF(size())); }

QPointF PictureBox::ToView(QPointF pixel) const { return PixelsToView(view(), QSizeF(size()), pixel); }

void PictureBox::PaintOn(QPainter& painter) const {
    PainterSurface surface(painter, QSizeF(size()), background_);
    // Before Clear, which moves the current position to the view's top left.
    surface.SetView(view());
    surface.Clear();
    if (draw_) draw_(surface);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintOn(painter);
}

QImage PictureBox::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(background_);
    QPainter painter(&image);
    PaintOn(painter);
    return image;
}

// Buttons other than these three add nothing, so a press of one alone gives None.
MouseButtons MouseButtonsOf(Qt::MouseButtons b) {
    MouseButtons out = MouseButtons::None;
    if (b & Qt::LeftButton) out = out | MouseButtons::Left;
    if (b & Qt::RightButton) out = out | MouseButtons::Right;
    if (b & Qt::MiddleButton) out = out | MouseButtons::Middle;
    return out;
}

ShiftKeys ShiftKeysOf(Qt::KeyboardModifiers m) {
    ShiftKeys out = ShiftKeys::None;
    if (m & Qt::ShiftModifier) out = out | ShiftKeys::Shift;
    if (m & Qt::ControlModifier) out = out | ShiftKeys::Ctrl;
    if (m & Qt::AltModifier) out = out | ShiftKeys::Alt;
    return out;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF p = ToView(event->position());
    emit MouseDown(MouseButtonsOf(event->button()), ShiftKeysOf(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = ToView(event->position());
    emit MouseMove(MouseButtonsOf(event->buttons()), ShiftKeysOf(event->modifiers()), p.x(), p.y());
}

}  // namespace orbex
