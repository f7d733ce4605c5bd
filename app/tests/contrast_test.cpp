// Every text of every window against what it is drawn on, with the colours the widgets use, on the light
// palette of the style and on the dark one a GTK desktop gives Qt (Adwaita dark, as qt6-gtk-platformtheme
// reads it): at least 4.5 : 1 everywhere. Greyed-out text of disabled controls is exempt, as on every
// desktop. The pictures stay white with their own ink, which is checked as well.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>

#include "app/tests/every_window.h"
#include "ui/input/panel_3d.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

constexpr double kLeast = 4.5;

// Relative luminance of an sRGB colour and the contrast ratio of two: (L1 + 0.05) / (L2 + 0.05). Black on
// white is (1.05 / 0.05) = 21; the classic grey 192 has L = 0.527, so black on it reads at 11.5 : 1.
double Luminance(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// What Qt paints behind a widget that fills no background of its own: its nearest ancestor's that does,
// or its window's.
QColor Behind(const QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    return {};
}

// The palette qt6-gtk-platformtheme hands Qt 6.4 under GTK_THEME=Adwaita:dark (read from a running
// program); Inactive as Active.
QPalette AdwaitaDark() {
    QPalette p;
    const struct {
        QPalette::ColorRole role;
        QColor active, disabled;
    } roles[] = {
        {QPalette::WindowText, {240, 240, 240}, {130, 130, 130}},
        {QPalette::Button, {50, 50, 50}, {50, 50, 50}},
        {QPalette::Light, {75, 75, 75}, {75, 75, 75}},
        {QPalette::Midlight, {42, 42, 42}, {42, 42, 42}},
        {QPalette::Dark, {33, 33, 33}, {190, 190, 190}},
        {QPalette::Mid, {38, 38, 38}, {38, 38, 38}},
        {QPalette::Text, {240, 240, 240}, {130, 130, 130}},
        {QPalette::BrightText, {75, 75, 75}, {75, 75, 75}},
        {QPalette::ButtonText, {240, 240, 240}, {130, 130, 130}},
        {QPalette::Base, {36, 36, 36}, {50, 50, 50}},
        {QPalette::Window, {50, 50, 50}, {50, 50, 50}},
        {QPalette::Shadow, {25, 25, 25}, {37, 37, 37}},
        {QPalette::Highlight, {48, 140, 198}, {145, 145, 145}},
        {QPalette::HighlightedText, {240, 240, 240}, {240, 240, 240}},
        {QPalette::Link, {48, 140, 198}, {48, 140, 198}},
        {QPalette::AlternateBase, {43, 43, 43}, {43, 43, 43}},
        {QPalette::ToolTipBase, {255, 255, 220}, {255, 255, 220}},
        {QPalette::ToolTipText, {0, 0, 0}, {0, 0, 0}},
        {QPalette::PlaceholderText, {240, 240, 240}, {240, 240, 240}},
    };
    for (const auto& r : roles) {
        p.setColor(QPalette::Active, r.role, r.active);
        p.setColor(QPalette::Inactive, r.role, r.active);
        p.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return p;
}

struct Check {
    QStringList failures;
    int texts = 0;
    void Text(const QWidget* w, const QString& what, const QColor& ink, const QColor& ground) {
        ++texts;
        const double ratio = Contrast(ink, ground);
        if (ratio < kLeast)
            failures << QStringLiteral("%1 %2: %3 on %4, %5 : 1")
                            .arg(w->window()->objectName(), what, ink.name(), ground.name())
                            .arg(ratio, 0, 'f', 2);
    }
};

// The colour a widget's text is drawn in, as the style reads it from the widget's palette.
QColor Ink(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); }

void CheckWidget(const QWidget* w, Check& check) {
    const QString name = w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (!label->text().trimmed().isEmpty())
            check.Text(w, name + " \"" + label->text().left(30) + "\"", Ink(w, w->foregroundRole()), Behind(w));
    } else if (qobject_cast<const QLineEdit*>(w)) {
        check.Text(w, name, Ink(w, QPalette::Text), Ink(w, QPalette::Base));
    } else if (qobject_cast<const QRadioButton*>(w)) {
        check.Text(w, name, Ink(w, w->foregroundRole()), Behind(w->parentWidget()));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (!button->text().isEmpty()) check.Text(w, name, Ink(w, QPalette::ButtonText), Ink(w, QPalette::Button));
    } else if (const auto* panel = qobject_cast<const Panel3D*>(w)) {
        if (!panel->caption().isEmpty()) check.Text(w, name, Ink(w, QPalette::WindowText), Behind(w));
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            const QBrush own = list->item(i)->foreground();
            check.Text(w, name + " " + list->item(i)->text(),
                       own.style() == Qt::NoBrush ? Ink(w, QPalette::Text) : own.color(), Ink(w, QPalette::Base));
        }
    } else if (const auto* browser = qobject_cast<const QTextBrowser*>(w)) {
        // Every run of text with its own colour (links, headings), else the widget's text colour.
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QBrush own = format.foreground();
                check.Text(w, name + " \"" + it.fragment().text().left(20) + "\"",
                           own.style() == Qt::NoBrush ? Ink(w, QPalette::Text) : own.color(), Ink(w, QPalette::Base));
            }
    } else if (const auto* picture = qobject_cast<const PictureBox*>(w)) {
        RecordingSurface box(QSizeF(picture->size()));
        box.SetView(picture->view());
        picture->DrawOn(box);
        for (const DrawOp& op : box.OfKind(DrawOp::Text))
            check.Text(w, name + " \"" + op.text + "\"", op.color, picture->background());
    }
}

void CheckEveryWindow(Check& check) {
    testing::EveryWindow all;
    for (QWidget* window : all.windows())
        for (const QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->window() == window) CheckWidget(w, check);
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextReadsOnALightDesktop();
    void everyTextReadsOnADarkDesktop();
    void theDarkDesktopKeepsItsDarkWindows();
};

void ContrastTest::everyTextReadsOnALightDesktop() {
    Check check;
    CheckEveryWindow(check);
    QVERIFY(check.texts > 200);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join(QLatin1Char('\n'))));
}

void ContrastTest::everyTextReadsOnADarkDesktop() {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(AdwaitaDark());
    Check check;
    CheckEveryWindow(check);
    QApplication::setPalette(light);
    QVERIFY(check.texts > 200);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join(QLatin1Char('\n'))));
}

// Legible could also be had with dark text on the classic light grey: the dark desktop's windows stay dark.
void ContrastTest::theDarkDesktopKeepsItsDarkWindows() {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(AdwaitaDark());
    {
        testing::EveryWindow all;
        for (QWidget* window : all.windows()) {
            if (window->objectName() == QLatin1String("ABOUT")) continue;  // black by design
            for (const QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisible() && w->autoFillBackground() && !qobject_cast<const PictureBox*>(w))
                    QVERIFY2(Luminance(w->palette().color(w->backgroundRole())) < 0.1,
                             qPrintable(window->objectName() + "/" + w->objectName()));
        }
    }
    QApplication::setPalette(light);
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
