#include "ui/input/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orbex {

// Drawn on a 32 x 32 grid and scaled, so every size shows the same picture.
QImage DrawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // The plate: a flat disc seen from above at an angle, with its rim.
    const QRectF top(2, 15, 28, 10);
    QPainterPath rim;
    rim.moveTo(2, 20);
    rim.arcTo(QRectF(2, 18, 28, 10), 180, 180);
    rim.lineTo(30, 20);
    rim.arcTo(top, 0, -180);
    rim.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(QColor(90, 110, 140));
    p.drawPath(rim);
    p.setBrush(QColor(170, 190, 215));
    p.drawEllipse(top);

    // Three load arrows pressing down on it.
    p.setPen(QPen(QColor(200, 0, 0), 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(QColor(200, 0, 0));
    for (double x : {9.0, 16.0, 23.0}) {
        const double tip = x == 16.0 ? 21.0 : 19.5;
        p.drawLine(QPointF(x, 2), QPointF(x, tip - 4));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(x - 3, tip - 5), QPointF(x + 3, tip - 5), QPointF(x, tip)}));
        p.setPen(QPen(QColor(200, 0, 0), 2.0, Qt::SolidLine, Qt::FlatCap));
    }
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
    return icon;
}

}  // namespace orbex
