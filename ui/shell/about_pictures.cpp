/*
 * Paints the logo and the window icon with QPainter into pixmaps created on each call, which in Qt
 * needs a running GUI application. The logo places its shapes around a shifted origin and returns
 * to pixmap coordinates for the caption. The icon repeats one drawing at three sizes by scaling
 * the painter.
 */
#include "ui/shell/about_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/shell/fonts.h"

namespace orbex {
namespace {

const QColor kGold(212, 160, 23);
const QColor kNavy(16, 32, 80);
const QColor kRust(196, 84, 28);
const QColor kSteel(170, 178, 190);

// A kestrel seen from below with its wings spread, in a frame of +-40 around its centre.
QPolygonF Kestrel() {
    // The outline is symmetric about x = 0, so moving a point means moving its mirror point too.
    // Negative y is up: the head is at -17, the tail tips at 22.
    return QPolygonF({{0, -17},  {4, -14},  {5, -10},   {14, -11},  {26, -13}, {36, -9}, {26, -4}, {16, -1},
                      {7, 2},    {5, 10},   {9, 22},    {0, 19},    {-9, 22},  {-5, 10}, {-7, 2},  {-16, -1},
                      {-26, -4}, {-36, -9}, {-26, -13}, {-14, -11}, {-5, -10}, {-4, -14}});
}

// Side view of a plate on two knife-edge supports, in the same frame.
void SupportedPlate(QPainter& p, double y, double half) {
    // Replaces the painter's pen and brush without restoring them; the caller has to save them or
    // set them again.
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    p.drawRect(QRectF(-half, y, 2 * half, 3));
    // The support tips touch the underside of the bar, which is 3 thick. With y = 24 and half = 22
    // they sit at x = -16.5 and 16.5, y = 27, and the feet end at y = 33.
    for (double x : {-0.75 * half, 0.75 * half}) p.drawPolygon(QPolygonF({{x, y + 3}, {x - 4, y + 9}, {x + 4, y + 9}}));
}

}  // namespace

QPixmap MakerLogo() {
    QPixmap pixmap(kLogoWidth, kLogoHeight);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    p.save();
    // 56 is half the logo width. The ring's radius of 44 plus half its pen reaches 46, so it ends
    // at y = 94, above the caption that starts at 96.
    p.translate(56, 48);
    p.setPen(QPen(kGold, 4));
    p.setBrush(kNavy);
    p.drawEllipse(QPointF(0, 0), 44, 44);
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 38, 38);

    p.setPen(QPen(QColor(90, 36, 10), 1));
    p.setBrush(kRust);
    // Adds to the first shift, so the bird and the plate are both centred 4 higher than the rings.
    p.translate(0, -4);
    p.drawPolygon(Kestrel());
    p.setPen(QPen(QColor(90, 36, 10), 1));  // the long flight feathers
    for (int side : {-1, 1})
        for (double tip : {20.0, 27.0, 33.0}) p.drawLine(QPointF(side * 9, -6), QPointF(side * tip, -8));
    SupportedPlate(p, 24, 22);
    // Drops both shifts, so the caption rectangle below counts from the pixmap's corner.
    p.restore();

    p.setPen(kGold);
    p.setFont(UiFont(QStringLiteral("Times New Roman"), 9, true));
    p.drawText(QRectF(0, 96, kLogoWidth, 16), Qt::AlignCenter, QStringLiteral("K E S T R E L"));
    return pixmap;
}

QIcon AboutIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // At size 16 the factor is 0.5, so the 26 x 4 plate becomes 13 x 2; at 48 it becomes 39 x
        // 6.
        p.scale(size / 32.0, size / 32.0);  // drawn on a 32 x 32 grid

        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(kSteel);
        p.drawRect(QRectF(3, 18, 26, 4));  // the plate
        p.setBrush(QColor(60, 60, 60));
        for (double x : {7.0, 25.0}) p.drawPolygon(QPolygonF({{x, 22}, {x - 4, 29}, {x + 4, 29}}));

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawRect(QRectF(14.5, 1, 3, 10));  // the load arrow, tip on the plate
        // The head starts at y = 10, overlapping the shaft's end at 11 so that no gap shows, and
        // its tip at 18 meets the plate's top edge.
        p.drawPolygon(QPolygonF({{16, 18}, {10, 10}, {22, 10}}));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace orbex
