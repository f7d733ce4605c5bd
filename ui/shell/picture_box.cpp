#include "ui/shell/picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shell/painter_surface.h"

namespace orbex {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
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

ViewRect PictureBox::view() const { return view_ ? *view_ : TwipsView(QSizeF(size())); }

QPointF PictureBox::ToView(QPointF pixel) const { return PixelsToView(view(), QSizeF(size()), pixel); }

void PictureBox::PaintOn(QPainter& painter) const {
    PainterSurface surface(painter, QSizeF(size()), background_);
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

int ShiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF p = ToView(event->position());
    emit MouseDown(static_cast<int>(event->button()) & 7, ShiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = ToView(event->position());
    emit MouseMove(static_cast<int>(event->buttons()) & 7, ShiftCode(event->modifiers()), p.x(), p.y());
}

}  // namespace orbex
