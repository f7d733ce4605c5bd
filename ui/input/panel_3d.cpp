/*
 * Draws a raised frame with an optional caption; setCaption stores the text and requests a
 * repaint, and paintEvent draws it over the frame.
 */
#include "ui/input/panel_3d.h"

#include <QPainter>

namespace orbex {

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void Panel3D::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel3D::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The band starts 3 pixels down, clear of the 2-pixel frame line.
    const QRect band(0, 3, width(), fontMetrics().height());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, caption_);
}

}  // namespace orbex
