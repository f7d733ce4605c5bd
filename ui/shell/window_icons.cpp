/*
 * Paints the windows' icons in code with QPainter. The program icon is drawn on a QImage at
 * whatever size is asked for and then gathered into one QIcon at five sizes; the other icons are
 * single 32 x 32 pictures. Within each picture the order of drawing is the stacking order, so
 * later strokes cover earlier ones.
 */
#include "ui/shell/window_icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace orbex {
namespace {

// Clears the image first, since a new QImage holds undefined pixels, and ends the painter before
// the image is converted.
QIcon Painted(int size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

// Drawn on a 32 x 32 grid and scaled, so every size shows the same picture.
QImage DrawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale along with the shapes: at size 16 the factor is 0.5, and the 2-unit arrow
    // shafts come out 1 px wide.
    p.scale(size / 32.0, size / 32.0);

    // The plate: a flat disc seen from above at an angle, with its rim.
    const QRectF top(2, 15, 28, 10);
    QPainterPath rim;
    rim.moveTo(2, 20);
    // arcTo first joins the current point to the arc's start, which draws the left side from (2,
    // 20) to (2, 23). Positive sweeps run counter-clockwise, so 180 degrees from the left end pass
    // through the bottom at (16, 28).
    rim.arcTo(QRectF(2, 18, 28, 10), 180, 180);
    rim.lineTo(30, 20);
    // The negative sweep goes back along the near edge of the top ellipse, leaving a band 3 units
    // deep as the rim.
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
        // The middle arrow reaches lower than the outer two. Its shaft ends at 17 and its head
        // starts at 16, an overlap that leaves no gap between them.
        const double tip = x == 16.0 ? 21.0 : 19.5;
        p.drawLine(QPointF(x, 2), QPointF(x, tip - 4));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(x - 3, tip - 5), QPointF(x + 3, tip - 5), QPointF(x, tip)}));
        // The head was filled without an outline; the next shaft needs the pen back.
        p.setPen(QPen(QColor(200, 0, 0), 2.0, Qt::SolidLine, Qt::FlatCap));
    }
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
    return icon;
}

// Three small graphs crossed by the red read-out cursor.
QIcon ResultsIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row) p.drawRect(1, 1 + row * 10, 29, 9);
    // drawPath fills with the current brush, so a white one left on would paint over parts of the
    // boxes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    QPainterPath sag, slope, moment;
    sag.moveTo(3, 3);
    sag.cubicTo(10, 10, 20, 10, 28, 3);
    slope.moveTo(3, 18);
    slope.cubicTo(12, 10, 18, 23, 28, 15);
    moment.moveTo(3, 29);
    moment.cubicTo(12, 22, 20, 22, 28, 29);
    p.drawPath(sag);
    p.drawPath(slope);
    p.drawPath(moment);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(QPointF(19, 0), QPointF(19, 32));
    return QIcon(pm);
}

// A wire-frame dish with a red point.
QIcon DisplayIcon() {
    return Painted(32, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(Qt::NoBrush);
        // The dish in perspective: rings flattened to ellipses that sink towards the middle.
        const QPointF rim(16, 11);
        // Depth below the rim, falling with the square of the radius: about 8.9 for ring 1, 5.6
        // for ring 2 and 0 for ring 3.
        const auto sag = [](int ring) { return 10.0 * (1 - ring * ring / 9.0); };
        const auto at = [&](int ring, double angle) {
            return QPointF(rim.x() + 5.0 * ring * std::cos(angle), rim.y() + sag(ring) + 2.2 * ring * std::sin(angle));
        };
        for (int ring = 1; ring <= 3; ++ring)
            p.drawEllipse(QPointF(rim.x(), rim.y() + sag(ring)), 5.0 * ring, 2.2 * ring);
        // Spokes start at ring 1 rather than the centre, which leaves the innermost ellipse open.
        for (int spoke = 0; spoke < 8; ++spoke) {
            const double angle = spoke * 3.14159265 / 4;
            QPainterPath path(at(1, angle));
            for (int ring = 2; ring <= 3; ++ring) path.lineTo(at(ring, angle));
            p.drawPath(path);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        // Placed by the same at() as the mesh, so it sits on ring 2, near (24.3, 19.0).
        p.drawEllipse(at(2, 0.6), 2.5, 2.5);
    });
}

// A sheet with a design's check mark, in the window's corner.
QIcon DesignIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 27, 27);
    p.setPen(QPen(QColor(128, 0, 128), 1.5));
    QPainterPath curve;
    curve.moveTo(4, 8);
    curve.cubicTo(12, 26, 20, 26, 28, 8);
    // The white brush is still set and fills the area under the curve's chord; it does not show on
    // the white sheet, but would hide anything drawn there earlier.
    p.drawPath(curve);
    p.setPen(QPen(QColor(192, 0, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(4, 6), QPointF(28, 6));
    p.setPen(QPen(QColor(0, 112, 0), 2.5));
    p.drawLine(QPointF(9, 17), QPointF(14, 23));
    p.drawLine(QPointF(14, 23), QPointF(24, 11));
    return QIcon(pm);
}

}  // namespace orbex
