#pragma once
// The input window on a recording desktop, reached as a user reaches it: controls by their layout names,
// clicks, menu choices and typing. For the tests of the input window, which link orbex_input.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "io/recent_files.h"
#include "io/unit_choice.h"
#include "ui/input/input_window.h"
#include "ui/design/recording_desktop.h"

namespace orbex::testing {

// The program's settings in a folder of their own: the recent files and the choice of units.
struct KeptSettings {
    explicit KeptSettings(UnitSystem remembered) { choice.Set(remembered); }
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat};
    UnitChoice choice{&settings};
    RecentFiles recent{&settings};
};

struct InputWindowFixture {
    // The window keeps its recent files and its units for as long as it lives.
    InputWindowFixture() : window(plate, desktop) {}
    // The window keeps them in settings (kept), which start in the units given, as the program's do.
    explicit InputWindowFixture(UnitSystem remembered)
        : kept(std::make_unique<KeptSettings>(remembered)), window(plate, desktop, kept->recent, kept->choice) {}

    PlateState plate;
    RecordingDesktop desktop;
    std::unique_ptr<KeptSettings> kept;  // null without settings
    InputWindow window;

    template <class T>
    T* Get(const char* name) {
        T* w = window.findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QAction* Action(const char* name) { return Get<QAction>(name); }
    bool Shown(const char* name) { return Get<QWidget>(name)->isVisibleTo(&window); }
    // A box's or a label's text.
    QString Text(const char* name) {
        if (auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name))) return box->text();
        return Get<QLabel>(name)->text();
    }

    // "optIGuided" clicks that option (on its round button, where a click counts); the name of a menu
    // item ("Solid", "SI") chooses it.
    void Do(const QString& step) {
        if (auto* action = window.findChild<QAction*>(step)) {
            action->trigger();
        } else {
            QRadioButton* button = Get<QRadioButton>(qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        }
    }
    // "txtOD=10" puts 10 into txtOD as a program would, not as typing.
    void SetBoxes(const QStringList& assignments) {
        for (const QString& a : assignments) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            Get<QLineEdit>(qPrintable(a.left(eq)))->setText(a.mid(eq + 1));
        }
    }
    // Types into a box as the user does, which is a change of the plate.
    void Type(const char* box, const QString& text) { QTest::keyClicks(Get<QLineEdit>(box), text); }
    void Calculate() { QTest::mouseClick(Get<QPushButton>("cmdCalc"), Qt::LeftButton); }
};

}  // namespace orbex::testing
