/*
 * Paints small button pictures at run time. Each icon function hands its drawing steps to Paint,
 * which owns the image and the painter, so those steps only set pens and brushes and draw in
 * pixels from the top-left corner.
 */
#include "ui/display/display_icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace orbex {
namespace {

// The image starts transparent, so pixels that draw leaves alone show the button beneath. The
// painter is ended before the conversion, so that it no longer holds the image.
QIcon Paint(int size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

QIcon EncloseIcon() {
    return Paint(19, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0, 255, 255));
        p.drawEllipse(QRectF(1.5, 1.5, 16, 16));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(5, 9, 9, 1), Qt::black);
        p.fillRect(QRect(9, 5, 1, 9), Qt::black);
    });
}

QIcon ZoomInIcon() {
    return Paint(19, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(17, 17));  // handle
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(235, 245, 255));
        p.drawEllipse(QPointF(7.5, 7.5), 6, 6);  // lens
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(5, 7, 6, 1), Qt::black);
        p.fillRect(QRect(7, 5, 1, 6), Qt::black);
    });
}

QIcon CalcScaleIcon() {
    return Paint(19, [](QPainter& p) {
        const QColor yellow(255, 255, 0);
        p.setPen(Qt::black);
        p.setBrush(yellow);
        p.drawRect(QRect(1, 1, 16, 4));                                             // the head of the T
        p.drawRect(QRect(7, 5, 5, 13));                                             // the blade
        // The marks fall at y = 7, 9, 11, 13 and 15; where y % 4 == 3 (7, 11, 15) they reach x =
        // 10, otherwise x = 9.
        for (int y = 7; y <= 16; y += 2) p.drawLine(7, y, y % 4 == 3 ? 10 : 9, y);  // graduation
    });
}
}  // namespace orbex
