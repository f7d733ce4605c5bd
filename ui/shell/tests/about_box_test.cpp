/*
 * Checks the About box by its child widgets' geometry and properties, by the text operations its
 * two drawing routines send to a RecordingSurface, and by the pixels its picture boxes render. The
 * desktop tests call QtDesktop::ShowAbout, which returns nothing, so they look for the box among
 * the application's top-level widgets. Controls are found by object name, so renaming one breaks
 * these tests. The sizes given to the recording surfaces repeat those of Picture1 and Picture2 in
 * the layout table and must change with them.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "ui/shell/about_box.h"
#include "ui/shell/about_pictures.h"
#include "ui/shell/colours.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/qt_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

// topLevelWidgets() also returns hidden windows, so the visibility test keeps a box that is closed
// but not yet deleted out of the count.
QList<AboutBox*> VisibleAboutBoxes() {
    QList<AboutBox*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<AboutBox*>(w); box && box->isVisible()) out << box;
    return out;
}

// Counts pixels close to a colour; the text is antialiased, so its cores are what is counted.
int PixelsNear(const QImage& image, const QColor& c, QRect area = {}) {
    // A default QRect is null, so leaving the area out means the whole image.
    if (area.isNull()) area = image.rect();
    int n = 0;
    // bottom() and right() are the last row and column inside the rectangle, hence <=: QRect(0, 0,
    // 329, 24) covers rows 0 to 23.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // All three channels must be less than 40 away: against a channel of 255, 216 still
            // counts and 215 does not.
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                ++n;
        }
    return n;
}

// Qt tells a window that a modal one blocks it (or no longer does); this keeps the last word per window.
class BlockWatch : public QObject {
public:
    // A filter on the application sees the events of all windows without registering them, but a
    // block that happened earlier goes unnoticed, so the watch must exist before the windows do.
    BlockWatch() { qApp->installEventFilter(this); }
    ~BlockWatch() override { qApp->removeEventFilter(this); }
    // The event may reach the QWindow or the widget, so both are looked up. A window that got
    // neither event counts as not blocked.
    bool Blocked(QWidget* w) const { return blocked_.value(w->windowHandle(), false) || blocked_.value(w, false); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowBlocked) blocked_[o] = true;
        if (e->type() == QEvent::WindowUnblocked) blocked_[o] = false;
        return false;
    }

private:
    QHash<const QObject*, bool> blocked_;
};

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void controlsSitAtTheirLayoutPlaces_data();
    void controlsSitAtTheirLayoutPlaces();
    void isTheBlackFixedSizeAboutWindow();
    void makerBlockPrintsNameThenContactLines();
    void productBlockPrintsRedNameThenYellowSubtitleAndVersion();
    void blocksFitInsideTheirPictures();
    void picturesShowTheBlocksOnScreen();
    void okClosesTheWindow();
    void showAboutTwiceGivesOneWindow();
    void aboutOverAWindowModalResultWindowIsNotBlocked();
};

void AboutBoxTest::controlsSitAtTheirLayoutPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips / 15: Image1 240,120,1680,1695; Picture1 2280,240,4590,1815; Picture2 1560,2400,4935,2295;
    // Command1 3000,5040,1215,495.
    QTest::newRow("Image1") << "Image1" << QRect(16, 8, 112, 113);
    QTest::newRow("Picture1") << "Picture1" << QRect(152, 16, 306, 121);
    QTest::newRow("Picture2") << "Picture2" << QRect(104, 160, 329, 153);
    // 3000 / 15 = 200, 5040 / 15 = 336, 1215 / 15 = 81 and 495 / 15 = 33; the divisions in this
    // table all come out whole, so no rounding is involved.
    QTest::newRow("Command1") << "Command1" << QRect(200, 336, 81, 33);
}

void AboutBoxTest::controlsSitAtTheirLayoutPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    // The box is not shown here, so the constructor itself must have placed the controls.
    AboutBox box;
    QWidget* control = box.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    QVERIFY(box.rect().contains(control->geometry()));  // nothing sticks out of the window
}

void AboutBoxTest::isTheBlackFixedSizeAboutWindow() {
    AboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("ABOUT"));
    QCOMPARE(box.windowTitle(), QStringLiteral("ABOUT"));
    QCOMPARE(box.size(), QSize(467, 377));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!box.isModal());
    QVERIFY(!box.windowIcon().isNull());
    // Picture1 ends at row 136 and Picture2 starts at row 160, so at row 150 only the window's own
    // background can show.
    QCOMPARE(box.grab().toImage().pixelColor(300, 150), QColor(Qt::black));  // between the pictures
    QCOMPARE(box.findChild<QPushButton*>("Command1")->text(), QStringLiteral("OK"));
    const QPixmap logo = box.findChild<QLabel*>("Image1")->pixmap();
    QCOMPARE(logo.size(), QSize(kLogoWidth, kLogoHeight));
    QVERIFY(PixelsNear(logo.toImage(), Qt::black) < kLogoWidth * kLogoHeight / 2);  // a picture, not a blank
}

void AboutBoxTest::makerBlockPrintsNameThenContactLines() {
    RecordingSurface s(QSizeF(306, 121));
    AboutBox::DrawPicture1(s);
    const QList<DrawOp> texts = s.OfKind(DrawOp::Text);
    QCOMPARE(texts.size(), 7);
    QCOMPARE(texts[0].text, QStringLiteral("Kestrel Engineering, P.C"));
    QCOMPARE(texts[0].font, kAboutMakerNameFont);
    QCOMPARE(texts[0].v, QList<double>({0, 0}));

    // Post-office box, city with state and postal code, web page, e-mail, fax, phone; none of them real.
    const QStringList patterns{R"(^P\.O\. Box \d+$)",           R"(^[A-Z][a-z]+, [A-Z]{2} \d{5}$)",
                               R"(^www\.example\.com(/\S*)?$)", R"(^\S+@example\.com$)",
                               R"(^Fax: \(555\) 555-01\d\d$)",  R"(^Phone: \(555\) 555-01\d\d$)"};
    // Text 0 is the name, so text i goes with pattern i - 1; the check for seven texts keeps the
    // index within the six patterns.
    for (int i = 1; i < texts.size(); ++i) {
        QVERIFY2(QRegularExpression(patterns[i - 1]).match(texts[i].text).hasMatch(), qPrintable(texts[i].text));
        QCOMPARE(texts[i].font, kAboutContactFont);
        QCOMPARE(texts[i].v[0], 0.0);  // each on a line of its own, at the left edge
        // The expected top is the top of the line above plus that line's height in its own font. A
        // second surface does the measuring, so s stays as it was recorded.
        RecordingSurface metrics(QSizeF(306, 121));
        metrics.SetFont(texts[i - 1].font);
        QCOMPARE(texts[i].v[1], texts[i - 1].v[1] + metrics.TextHeight(texts[i - 1].text));
    }
    for (const DrawOp& t : texts) QCOMPARE(t.color, kAboutMakerColour);
}

void AboutBoxTest::productBlockPrintsRedNameThenYellowSubtitleAndVersion() {
    AboutBox box;
    RecordingSurface s(QSizeF(329, 153));
    box.DrawPicture2(s);
    const QList<DrawOp> texts = s.OfKind(DrawOp::Text);
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0].text, QStringLiteral("Orbex"));
    QCOMPARE(texts[0].font, kAboutNameFont);
    QCOMPARE(texts[0].color, kAboutNameColour);
    QCOMPARE(texts[0].v, QList<double>({0, 0}));
    QCOMPARE(texts[1].text, QStringLiteral("Round Plate Design"));
    QCOMPARE(texts[1].font, kAboutSubtitleFont);
    QCOMPARE(texts[1].color, kAboutSubtitleColour);
    QVERIFY(texts[1].v[1] > 0);
    QCOMPARE(texts[1].v[0], 0.0);
    // The version as the build's CMake project states it, on a line of its own under the subtitle.
    QCOMPARE(texts[2].text, QStringLiteral("Version " ORBEX_PROJECT_VERSION));
    // The comparison above would accept an empty version macro; this pattern wants at least two
    // numbers, so "Version 1.2" passes and "Version 1" does not.
    QVERIFY(QRegularExpression(R"(^Version \d+(\.\d+)+$)").match(texts[2].text).hasMatch());
    QCOMPARE(texts[2].font, kAboutVersionFont);
    QCOMPARE(texts[2].color, kAboutSubtitleColour);
    QCOMPARE(texts[2].v[0], 0.0);
    QVERIFY(texts[2].v[1] > texts[1].v[1]);
}

void AboutBoxTest::blocksFitInsideTheirPictures() {
    AboutBox box;
    struct Picture {
        QSizeF pixels;
        std::function<void(DrawingSurface&)> draw;
    };
    // DrawPicture1 is static and fits the function type as it is; DrawPicture2 needs a box, which
    // the lambda holds by reference, so box must outlive the list.
    const QList<Picture> pictures{{QSizeF(306, 121), &AboutBox::DrawPicture1},
                                  {QSizeF(329, 153), [&](DrawingSurface& s) { box.DrawPicture2(s); }}};
    for (const Picture& p : pictures) {
        RecordingSurface s(p.pixels);
        p.draw(s);
        for (const DrawOp& t : s.OfKind(DrawOp::Text)) {
            // Legible on the black of the window, and the name set apart from the lines under it.
            QVERIFY2(ContrastRatio(t.color, Qt::black) >= kLegibleContrast, qPrintable(t.text));
            RecordingSurface metrics(p.pixels);
            metrics.SetFont(t.font);
            // The extent is compared in the surface's view coordinates; the pixel size only sets
            // the scale of the text metrics.
            QVERIFY2(t.v[0] + metrics.TextWidth(t.text) <= s.view().width, qPrintable(t.text));
            QVERIFY2(t.v[1] + metrics.TextHeight(t.text) <= s.view().height, qPrintable(t.text));
        }
    }
}

void AboutBoxTest::picturesShowTheBlocksOnScreen() {
    AboutBox box;
    const QImage maker = box.findChild<PictureBox*>("Picture1")->Render();
    QVERIFY(PixelsNear(maker, kAboutMakerColour) > 100);
    // Zero can be demanded only while the two colours differ by 40 or more in some channel; closer
    // ones would make the maker's text count as the name's.
    QCOMPARE(PixelsNear(maker, kAboutNameColour), 0);
    const QImage product = box.findChild<PictureBox*>("Picture2")->Render();
    // The name on the first line in red, the subtitle below it in yellow.
    QVERIFY(PixelsNear(product, kAboutNameColour, QRect(0, 0, 329, 24)) > 20);
    QVERIFY(PixelsNear(product, kAboutSubtitleColour, QRect(0, 24, 329, 30)) > 20);
    // Stops at row 19, so a subtitle whose tops reach slightly above row 24 still passes.
    QCOMPARE(PixelsNear(product, kAboutSubtitleColour, QRect(0, 0, 329, 20)), 0);
}

void AboutBoxTest::okClosesTheWindow() {
    auto* box = new AboutBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<AboutBox> alive = box;
    box->show();
    QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Closing only schedules the deletion, so the event loop has to run before the pointer turns
    // null.
    QTRY_VERIFY(!alive);
}

void AboutBoxTest::showAboutTwiceGivesOneWindow() {
    QtDesktop desktop;
    desktop.ShowAbout();
    desktop.ShowAbout();
    QList<AboutBox*> open = VisibleAboutBoxes();
    QCOMPARE(open.size(), 1);
    QPointer<AboutBox> first = open.first();

    QTest::mouseClick(first->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(!first);
    QCOMPARE(VisibleAboutBoxes().size(), 0);
    desktop.ShowAbout();  // after closing, a fresh one opens
    open = VisibleAboutBoxes();
    QCOMPARE(open.size(), 1);
    // The desktop holds its box in a QPointer, which turns null when the box is deleted from
    // outside.
    delete open.first();
}

// The result windows are modal over the input window only; the About box opened from their Help
// menu must still take clicks.
void AboutBoxTest::aboutOverAWindowModalResultWindowIsNotBlocked() {
    BlockWatch watch;
    QWidget input;
    input.show();
    QDialog results(&input);
    results.setWindowModality(Qt::WindowModal);
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QtDesktop desktop;
    desktop.ShowAbout();
    QCOMPARE(VisibleAboutBoxes().size(), 1);
    AboutBox* about = VisibleAboutBoxes().first();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Guards the set-up: with no active modal window, an unblocked About box would prove nothing.
    QVERIFY(QApplication::activeModalWidget() == &results);
    QVERIFY(!watch.Blocked(about));
    delete about;
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
