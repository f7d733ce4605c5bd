/*
 * Exercises the shell's drawing, font, mouse and window-placing code under Qt Test. Drawing goes
 * either to a RecordingSurface, whose list of operations is inspected, or through a PainterSurface
 * onto a QImage, whose pixels are read back. Window placing is tested as plain rectangle
 * arithmetic on a 1000 x 800 screen, so the real monitor has no say. Each slot sets up its own
 * surface or widget, so no test depends on another having run first.
 */
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <numbers>

#include "ui/shell/painter_surface.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/recording_surface.h"
#include "ui/shell/fonts.h"
#include "ui/shell/window_routines.h"

using namespace orbex;

// Qt Test finds the private slots through moc. A slot ending in _data is not a test itself: it
// runs before the slot of the same name without the ending and fills its table of rows, so the two
// must be renamed together.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void drawLabelLowersShrinksAndContinues();
    void superscriptRisesInstead();
    void twipsLandOnTheirPixels();
    void arcsRunCounterClockwiseAsSeen();
    void viewRectangleMapsBothWays();
    void fontsShowTheGreekLetters();
    void pictureBoxReportsMouseInTwipsWithButtonCodes();
    void besidePosition_data();
    void besidePosition();
    void besideGeometry_data();
    void besideGeometry();
};

void ShellTest::drawLabelLowersShrinksAndContinues() {
    RecordingSurface box;
    box.MoveTo(150, 300);
    box.Print(QStringLiteral("y"));
    const double afterMain = box.CurrentX;
    // Measured before the call, at the full 8.25 size, because DrawLabel too takes its quarter
    // height before it shrinks the font.
    const double h = box.TextHeight(QStringLiteral("b"));
    DrawLabel(box, QStringLiteral("b"), LabelKind::Subscript);

    const DrawOp sub = box.ops.last();
    QCOMPARE(sub.kind, DrawOp::Text);
    QCOMPARE(sub.v[0], afterMain);
    QCOMPARE(sub.v[1], 300 + h / 4);
    QCOMPARE(sub.font.size, 6.25);
    // Height and font size must be back at their old values while CurrentX has moved on, or text
    // printed next would run on lowered, small or over the label.
    QCOMPARE(box.CurrentY, 300.0);
    QCOMPARE(box.font().size, 8.25);
    QVERIFY(box.CurrentX > afterMain);
}

void ShellTest::superscriptRisesInstead() {
    RecordingSurface box;
    box.MoveTo(100, 500);
    const double h = box.TextHeight(QStringLiteral("2"));
    DrawLabel(box, QStringLiteral("2"), LabelKind::Superscript);
    // y grows downwards, so rising means a smaller y.
    QCOMPARE(box.ops.last().v[1], 500 - h / 4);
    QCOMPARE(box.CurrentY, 500.0);
}

void ShellTest::twipsLandOnTheirPixels() {
    QImage image(240, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface s(painter, QSizeF(image.size()));
    // A new QImage holds undefined pixels; Clear lays the white ground that the second comparison
    // relies on.
    s.Clear();
    s.SetForeColor(Qt::red);
    s.Line(1800, 0, 1800, 735);  // x = 120 px
    painter.end();
    QCOMPARE(image.pixelColor(120, 25), QColor(Qt::red));
    QCOMPARE(image.pixelColor(118, 25), QColor(Qt::white));
}

void ShellTest::arcsRunCounterClockwiseAsSeen() {
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface s(painter, QSizeF(image.size()));
    s.Clear();
    // At 15 twips to the pixel the centre is 1500 / 15 = 100 px and the radius 900 / 15 = 60 px.
    // An arc turning the other way would show up in the lower right quadrant.
    s.Arc(1500, 1500, 900, 900, 0, std::numbers::pi / 2);  // from 3 o'clock up to 12 o'clock
    painter.end();
    // Searches a 5 x 5 patch, since the arc need not hit one exact pixel: halfway along the
    // quarter circle the offset is 60 * cos 45° = 42.4, probed as 42.
    const auto darkNear = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (image.pixelColor(x + dx, y + dy) != QColor(Qt::white)) return true;
        return false;
    };
    QVERIFY(darkNear(100 + 42, 100 - 42));   // upper right quadrant, radius 60 px
    QVERIFY(!darkNear(100 + 42, 100 + 42));  // lower right stays empty
}

void ShellTest::viewRectangleMapsBothWays() {
    const ViewRect view{-1100, -1100, 2200, 2090};
    const QSizeF px(161, 153);
    const QPointF topLeft = PixelsToView(view, px, {0, 0});
    QCOMPARE(topLeft, QPointF(-1100, -1100));
    // Half of 161 x 153 px: x = -1100 + 2200 / 2 = 0 and y = -1100 + 2090 / 2 = -55. The tolerance
    // is absolute because a relative one means nothing around an expected 0.
    const QPointF centre = PixelsToView(view, px, {80.5, 76.5});
    QVERIFY(qAbs(centre.x()) < 1e-9 && qAbs(centre.y() + 55) < 1e-9);

    QImage image(px.toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface s(painter, px);
    s.SetView(view);
    QCOMPARE(s.ToPixels(centre.x(), centre.y()), QPointF(80.5, 76.5));
}

void ShellTest::fontsShowTheGreekLetters() {
    for (const char* face : {"MS Sans Serif", "Symbol", "Times New Roman"}) {
        const QFontMetrics m(UiFont(QString::fromLatin1(face), 10));
        // The face serves as the failure message, so the log tells which font lacks a letter.
        for (char32_t c : {U'θ', U'ν', U'υ', U'φ'}) QVERIFY2(m.inFontUcs4(c), face);
    }
}

void ShellTest::pictureBoxReportsMouseInTwipsWithButtonCodes() {
    PictureBox box;
    box.resize(241, 49);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy down(&box, &PictureBox::MouseDown);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseClick(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 2));
    // A click is a press and a release, and only the presses may count here. Positions scale by
    // 15: (100, 20) px becomes (1500, 300).
    QCOMPARE(down.count(), 2);
    QCOMPARE(down[0], (QVariantList{QVariant::fromValue(MouseButtons::Left), QVariant::fromValue(ShiftKeys::None),
                                    1500.0, 300.0}));
    QCOMPARE(down[1], (QVariantList{QVariant::fromValue(MouseButtons::Right), QVariant::fromValue(ShiftKeys::Shift),
                                    150.0, 30.0}));

    // A move reports every button held: left and right together are neither of them alone.
    QSignalSpy move(&box, &PictureBox::MouseMove);
    // A move event names no button of its own; the held ones travel in the separate set of flags.
    // sendEvent delivers it at once, so the spy can be read straight away.
    QMouseEvent drag(QEvent::MouseMove, QPointF(20, 10), box.mapToGlobal(QPointF(20, 10)), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(&box, &drag);
    QCOMPARE(move.count(), 1);
    QCOMPARE(move[0][0].value<MouseButtons>(), MouseButtons::Left | MouseButtons::Right | MouseButtons::Middle);
    QCOMPARE(move[0][1].value<ShiftKeys>(), ShiftKeys::Ctrl | ShiftKeys::Alt);
}

// A screen of 1000 x 800 from (0, 0); the anchor window's frame and the new window's size vary.
void ShellTest::besidePosition_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    // The anchor's last column is 399, which leaves 999 - 399 = 600 px on the right; the window
    // starts at 400, the first free column.
    QTest::newRow("room on the right") << QRect(100, 200, 300, 250) << QSize(400, 300) << QPoint(400, 200);
    QTest::newRow("room only on the left") << QRect(600, 200, 300, 250) << QSize(400, 300) << QPoint(200, 200);
    // 250 px free on the right, 200 on the left: the right side, pushed back onto the screen; with 50 on
    // the right and 400 on the left, the left side.
    QTest::newRow("room on neither side") << QRect(200, 100, 550, 300) << QSize(400, 300) << QPoint(600, 100);
    // Exactly 400 px lie left of the anchor, so a window 400 wide just fits there: x = 400 - 400 =
    // 0.
    QTest::newRow("room on neither side, far more on the left")
        << QRect(400, 100, 550, 300) << QSize(400, 300) << QPoint(0, 100);
    // Aligned tops would put the lower edge at 900, so y is pulled up to 800 - 300 = 500.
    QTest::newRow("anchor low on the screen") << QRect(100, 600, 300, 150) << QSize(400, 300) << QPoint(400, 500);
    QTest::newRow("anchor partly off the top") << QRect(100, -50, 300, 150) << QSize(400, 300) << QPoint(400, 0);
    QTest::newRow("larger than the screen") << QRect(100, 100, 300, 150) << QSize(1200, 900) << QPoint(0, 0);
}

void ShellTest::besidePosition() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QCOMPARE(BesidePosition(anchor, size, QRect(0, 0, 1000, 800)), at);
}

// The same screen; beside the anchor, clear of it first and of keepClear (the window behind it) next.
void ShellTest::besideGeometry_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("keepClear");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("room on the right") << QRect(300, 100, 300, 250) << QRect(0, 100, 300, 300) << QSize(400, 300)
                                       << QRect(600, 100, 400, 300);
    QTest::newRow("room only on the left")
        << QRect(600, 200, 300, 250) << QRect() << QSize(400, 300) << QRect(200, 200, 400, 300);
    // The results window pushed against the right edge over the input window: the design window goes left
    // of it, clear of it, and as low as the screen lets it, to cover the least of the input window.
    QTest::newRow("anchor over the window behind it")
        << QRect(500, 250, 500, 300) << QRect(250, 250, 500, 300) << QSize(450, 400) << QRect(0, 400, 450, 400);
    QTest::newRow("no room beside: below")
        << QRect(100, 50, 800, 300) << QRect() << QSize(600, 400) << QRect(100, 350, 600, 400);
    // The height is cut from 1000 to 800, which leaves 0 as the only possible top although the
    // anchor starts at 100.
    QTest::newRow("taller than the screen: cut to it")
        << QRect(100, 100, 300, 250) << QRect() << QSize(500, 1000) << QRect(400, 0, 500, 800);
}

void ShellTest::besideGeometry() {
    QFETCH(QRect, anchor);
    QFETCH(QRect, keepClear);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    QCOMPARE(BesideGeometry(anchor, keepClear, size, QRect(0, 0, 1000, 800)), placed);
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
