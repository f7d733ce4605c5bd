// orbex FILE: the program starts with the file's plate in the input window and the file in its settings.

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "app/program.h"
#include "engine/number_format.h"
#include "engine/classical/distributions.h"
#include "testing/test_plates.h"
#include "io/plate_file.h"
#include "ui/design/design_window.h"
#include "ui/modes/modes_window.h"
#include "ui/results/results_window.h"

using namespace orbex;

// Slots that start a program or a desktop give it an ini file in a temporary directory of their
// own, so no run sees what another remembered. Where a modal window is expected, the call that
// opens it does not return until it is closed; timers set beforehand do the user's part from
// inside that window's event loop.
class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheFileNamedAtStart();
    void aBrokenFileAtStartIsReported();
    void aBrokenMaterialsFileIsReportedAtStart();
    void designWindowSendsItsThicknessToTheInputWindow();
    void theResultsWindowShowsThePlatesLargeDeflectionAndTheModesWindowEditsItsMass();
    void theUnitsChosenAreThoseOfTheNextStart();
    void windowsComeBackWhereTheUserLeftThem();
    void theRunningProgramIsItsDesktopEntrys();
};

void ProgramTest::opensTheFileNamedAtStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.orbex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The boxes are stored as texts, so txtro must show 0.25 exactly as it is written here.
    file.write(R"({"format": "orbex-plate", "version": 1, "plate": "solid", "inner": "free", "outer": "fixed",
                   "load": "central", "boxes": {"a": "10", "b": "", "t": "0.5", "E": "30.0e+06", "nu": "0.3",
                   "ro": "0.25", "value": "100", "p": ""}})");
    // Closing flushes the text to disk, which has to happen before the program reads the file by
    // its path.
    file.close();
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    Program program(settings);
    program.Start(path);
    InputWindow& window = program.inputWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("txtro"))->text(), QStringLiteral("0.25"));
    QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("optCentralPress"))->isChecked());
    QCOMPARE(window.windowTitle(), QStringLiteral("start.orbex - Orbex Circular Plate Calculator"));
    // A second QSettings on the same file sees what the first has set, even before it is written
    // out.
    QSettings again(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    QCOMPARE(RecentFiles(&again).Files(), QStringList{path});

    // The result windows' reports name this file, and say when the plate has changed since.
    QCOMPARE(program.desktop().Document().path, QFileInfo(path).absoluteFilePath());
    // Checked before the key press, to show that opening a file does not itself count as a change;
    // the key then makes the difference.
    QVERIFY(!program.desktop().Document().modified);
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("txtOD")), Qt::Key_1);
    QVERIFY(program.desktop().Document().modified);
}

// The real message box names the file; a timer answers it.
void ProgramTest::aBrokenFileAtStartIsReported() {
    // Start() blocks in the message box, so the answer has to be arranged before it is called.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    Program program(settings);
    QString text;
    QTimer answer, watchdog;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box is up yet, or another modal window is; the next tick looks again.
        if (!box) return;
        // Stopped at the first box, so text keeps the message that is compared below.
        answer.stop();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // If the box is not answered, this closes the modal window after five seconds, and the test
    // fails on the comparison instead of hanging.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    answer.start();
    watchdog.start(5000);
    const QString missing = dir.filePath(QStringLiteral("gone.orbex"));
    program.Start(missing);
    // The whole message is compared: the full path and the system's own reason.
    QCOMPARE(text, "Cannot read " + missing + ": No such file or directory");
    QVERIFY(program.inputWindow().isVisible());
    // A title without a file name shows that the missing file did not become the current one.
    QCOMPARE(program.inputWindow().windowTitle(), QStringLiteral("Orbex Circular Plate Calculator"));
}

// The user's materials file cannot be read: one message names it, and the built-in materials are there.
void ProgramTest::aBrokenMaterialsFileIsReportedAtStart() {
    QTemporaryDir dir;
    const QString materials = dir.filePath(QStringLiteral("materials.json"));
    QFile file(materials);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The closing brace is left out, which makes the text invalid JSON.
    file.write("{\"format\": \"orbex-materials\"");
    file.close();
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    // The path is passed explicitly, so the materials of whoever runs the test play no part.
    Program program(settings, materials);
    QStringList texts;
    QTimer answer;
    answer.setInterval(10);
    // Unlike the timer for a broken plate file, this one goes on after the first box, so a second
    // message would be gathered too and the count of one has a meaning.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    program.Start(QString());
    answer.stop();
    // Comes before texts[0], which must not be read from an empty list.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith("Cannot read " + materials + ": it is not valid JSON"), qPrintable(texts[0]));
    QVERIFY(program.inputWindow().findChild<QAction*>(QStringLiteral("Material_steel-a36")));
}

// The whole way, as the user goes it: Calculate opens the results window, Design > Stresses and Design...
// opens the design window beside it, its button puts the thickness into the input window's box.
void ProgramTest::designWindowSendsItsThicknessToTheInputWindow() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    // An empty path means no materials file of the user's, so the material chosen below is the
    // built-in one.
    Program program(settings, QString());
    program.Start(QString());
    InputWindow& input = program.inputWindow();
    for (const auto& [box, text] : {std::pair{"txtOD", "10"}, std::pair{"txtID", "5"}, std::pair{"txtThick", "0.5"},
                                    std::pair{"txtro", "7.5"}, std::pair{"txtLoad", "10"}})
        input.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    input.findChild<QAction*>(QStringLiteral("Material_steel-a36"))->trigger();

    // Stays empty when the design window never opens, which the check after the click tells apart
    // from any thickness.
    std::optional<double> sent;
    QString material;
    QTimer step, watchdog;
    step.setInterval(20);
    // Each tick acts on what it finds. With only the results window up it triggers the menu item;
    // on a later tick the design window is found as its child, the button is pressed and the
    // results window closed, which lets the click on cmdCalc return.
    connect(&step, &QTimer::timeout, this, [&] {
        auto* results = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!results) return;
        if (auto* design = results->findChild<DesignWindow*>()) {
            // Read before the button is pressed, so it is the value about to be sent.
            sent = design->thickness().tRequired;
            material = design->findChild<QLabel*>(QStringLiteral("lblMaterialVal"))->text();
            design->findChild<QPushButton*>(QStringLiteral("cmdUseThickness"))->click();
            step.stop();
            results->close();
            return;
        }
        results->findChild<QAction*>(QStringLiteral("StressesAndDesign"))->trigger();
    });
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    step.start();
    watchdog.start(10000);
    // Does not return until the results window closes, so the steps above all happen within this
    // call.
    QTest::mouseClick(input.findChild<QPushButton*>(QStringLiteral("cmdCalc")), Qt::LeftButton);
    QVERIFY(sent);
    QCOMPARE(material, QStringLiteral("Structural steel ASTM A36"));
    const QString thickness = input.findChild<QLineEdit*>(QStringLiteral("txtThick"))->text();
    // The thickness is handed over as a float and comes back as text, so both sides are compared
    // as floats; a double's digits beyond about the seventh are lost on the way.
    QCOMPARE(AsStored(ReadNumber(thickness.toStdString())), static_cast<float>(*sent));
    QVERIFY(input.modified());
}

// The whole way again: the plate's large deflection, as Plate Type > Large Deflection... set it, is what the
// results window's View item shows; Design > Natural Frequencies... opens the modes beside it through the
// program's desktop, and the mass typed there is a change to the plate, which its file keeps.
void ProgramTest::theResultsWindowShowsThePlatesLargeDeflectionAndTheModesWindowEditsItsMass() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plate.orbex"));
    {
        // The inner block closes the file at its end, before the program opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "orbex-plate", "version": 1, "plate": "annular", "inner": "free", "outer": "fixed",
                       "load": "uniform", "boxes": {"a": "10", "b": "3", "t": "0.1", "E": "30e6", "nu": "0.3",
                       "ro": "3", "value": "2", "p": ""}, "design": {"density": 0.284}})");
    }
    QSettings settings(dir.filePath(QStringLiteral("orbex.ini")), QSettings::IniFormat);
    Program program(settings, QString());
    program.Start(path);
    InputWindow& input = program.inputWindow();
    // Sets directly what the dialog would set, which avoids one more modal window.
    input.SetLargeDeflection(InPlaneSetting{OuterInPlane::Movable, InnerInPlane::Held});
    QVERIFY(input.findChild<QAction*>(QStringLiteral("FileSave")));
    input.findChild<QAction*>(QStringLiteral("FileSave"))->trigger();
    // Saving clears the mark, so the same check after the run starts from an unchanged plate.
    QVERIFY(!input.modified());

    QString item;
    bool checked = false, modesOpened = false;
    QTimer step, watchdog;
    step.setInterval(20);
    // Up to three kinds of tick: answer the warning, read the View item and open the modes window,
    // then type the mass and close.
    connect(&step, &QTimer::timeout, this, [&] {
        auto* results = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!results) return;
        // The linear theory's deflection warning comes first: the plate deflects beyond t/2.
        if (auto* box = qobject_cast<QMessageBox*>(results)) {
            // A QMessageBox is a QDialog too, so it passes the cast above and must be dealt with
            // before its children are searched for results actions.
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* modes = results->findChild<ModesWindow*>()) {
            modesOpened = true;
            auto* added = modes->findChild<QLineEdit*>(QStringLiteral("txtAddedMass"));
            added->setText(QStringLiteral("0.01"));
            // setText() does not emit textEdited, which QLineEdit keeps for the user's own typing,
            // so the signal is sent by hand.
            emit added->textEdited(added->text());
            step.stop();
            results->close();
            return;
        }
        QAction* large = results->findChild<QAction*>(QStringLiteral("LargeDeflection"));
        // Copied out here because the results window is gone by the time the checks run.
        item = large->text();
        checked = large->isChecked();
        results->findChild<QAction*>(QStringLiteral("NaturalFrequencies"))->trigger();
    });
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    step.start();
    watchdog.start(10000);
    QTest::mouseClick(input.findChild<QPushButton*>(QStringLiteral("cmdCalc")), Qt::LeftButton);
    QVERIFY2(item.contains(QStringLiteral("outer edge movable")) && item.contains(QStringLiteral("inner edge held")),
             qPrintable(item));
    QVERIFY(checked);
    QVERIFY(modesOpened);
    QVERIFY(input.modified());
    input.findChild<QAction*>(QStringLiteral("FileSave"))->trigger();
    // Read back from disk, not from the window, so the saving of both settings is tested as well.
    const PlateRead read = ReadPlateFile(path);
    QVERIFY(read.plate);
    QCOMPARE(read.plate->addedMass, 0.01);
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE(read.plate->largeDeflection, (InPlaneSetting{OuterInPlane::Movable, InnerInPlane::Held}));
}

void ProgramTest::theUnitsChosenAreThoseOfTheNextStart() {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("orbex.ini"));
    {
        // The block ends the first run: its program and settings are destroyed before the second
        // run reads the file.
        QSettings settings(ini, QSettings::IniFormat);
        Program program(settings);
        program.Start(QString());
        // With nothing remembered yet, the program starts in inch-pound units, so the SI found
        // later must come from the choice made here.
        QCOMPARE(program.inputWindow().units(), UnitSystem::InchPound);
        program.inputWindow().findChild<QAction*>(QStringLiteral("SI"))->trigger();
    }
    QSettings settings(ini, QSettings::IniFormat);
    Program program(settings);
    program.Start(QString());
    QCOMPARE(program.inputWindow().units(), UnitSystem::SI);
    // This is 30e6 psi in MPa: 30e6 x 0.006894757 = 206842.7, shown with eight digits.
    QCOMPARE(program.inputWindow().findChild<QLineEdit*>(QStringLiteral("txtE"))->text(),
             QStringLiteral("2.0684272e+5"));
    QVERIFY(program.inputWindow().findChild<QAction*>(QStringLiteral("SI"))->isChecked());
}

// Where the user leaves the input, results and design windows is where they open next time, in a later
// run too; a place that is on no screen now is not used, and the window opens as it does without one.
void ProgramTest::windowsComeBackWhereTheUserLeftThem() {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("orbex.ini"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint inputAt = screen.topLeft() + QPoint(30, 20), resultsAt = screen.topLeft() + QPoint(600, 40),
                 designAt = screen.topLeft() + QPoint(350, 260);
    PlateState solved = testing::Solved({});
    const RadialResults results = SolveDistributions(solved);
    struct Windows {
        // Inside this list results means the parameter, not the member, so the design window's
        // parent is written &this->results.
        explicit Windows(QtDesktop& desktop, PlateState& solved, const RadialResults& results)
            : input(plate, desktop),
              results(solved, results, {desktop, companions}, &input),
              design(solved, DesignSource{&results, nullptr}, {desktop, companions}, QString(), &this->results) {}
        // The companions and the plate come before the windows that are given them. The design
        // window is last, so it is destroyed before its parent and takes itself off the parent's
        // list of children.
        CompanionWindows companions;
        PlateState plate;
        InputWindow input;
        ResultsWindow results;
        DesignWindow design;
        QList<QWidget*> all() { return {&input, &results, &design}; }
    };
    {
        QSettings settings(ini, QSettings::IniFormat);
        QtDesktop desktop(&settings);
        Windows w(desktop, solved, results);
        for (QWidget* window : w.all()) {
            window->show();
            // Waits until the window system has placed the window, so that the move below is not
            // overtaken by that first placing.
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        w.input.move(inputAt);
        w.results.move(resultsAt);
        w.design.move(designAt);
        // Closed from the innermost window outwards, since the design window is a child of the
        // results window.
        w.design.close();
        w.results.close();
        // close() returns false when a window refuses to go, which here would mean that it took
        // the untouched plate for a changed one.
        QVERIFY(w.input.close());
    }
    {
        // New settings and a new desktop on the same ini file stand for a later run.
        QSettings settings(ini, QSettings::IniFormat);
        QtDesktop desktop(&settings);
        Windows w(desktop, solved, results);
        w.input.show();
        w.results.show();
        w.design.show();
        // move() places the outer frame, so the frame's corner is compared; the corner of
        // geometry() would be off by the title bar and border.
        QCOMPARE(w.input.frameGeometry().topLeft(), inputAt);
        QCOMPARE(w.results.frameGeometry().topLeft(), resultsAt);
        QCOMPARE(w.design.frameGeometry().topLeft(), designAt);
    }
    QSettings settings(ini, QSettings::IniFormat);
    // Overwrites the three remembered places with one 200 pixels beyond the right edge. On a
    // screen 1920 wide starting at 0, right() is 1919, so the frame would begin at 2119.
    for (const char* kind : {"input", "results", "design"})
        settings.setValue(QStringLiteral("windows/%1/frame").arg(QLatin1String(kind)),
                          QRect(screen.right() + 200, screen.top(), 400, 300));  // a screen since unplugged
    QtDesktop desktop(&settings);
    Windows w(desktop, solved, results);
    const QPoint centre = screen.center() - w.input.frameGeometry().center();
    // Halving odd sizes may shift a centre by one pixel each way, and a shift of (1, 1) has a
    // Manhattan length of 2.
    QVERIFY2(centre.manhattanLength() <= 2, "the input window is centred, as without a place");
    w.input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.input));
    // Made only now, with the input window shown, because its own place is checked against that
    // window's frame.
    ResultsWindow beside(solved, results, {desktop, w.companions}, &w.input);
    QCOMPARE(beside.frameGeometry().top(), w.input.frameGeometry().top());  // beside it, as without a place
    QVERIFY(screen.contains(beside.frameGeometry()));
}

// The desktop matches the running program to its launcher by the entry's id and by WM_CLASS, whose class
// is the application's name.
void ProgramTest::theRunningProgramIsItsDesktopEntrys() {
    // The names belong to the whole process and are put back at the end, so this test leaves them
    // as it found them.
    const QString name = QCoreApplication::applicationName(), organization = QCoreApplication::organizationName();
    NameApplication();
    // The path is set by the build and leads to the entry file itself, so a change on either side
    // alone makes the test fail.
    QFile entry(QStringLiteral(ORBEX_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString windowClass;
    // The key and its equals sign take 15 characters, so mid(15) is the value. Without such a line
    // windowClass stays empty and the comparison fails.
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("StartupWMClass="))) windowClass = line.mid(15);
    // The id is kept without its suffix, so com.example.orbex must become the file name
    // com.example.orbex.desktop.
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), QFileInfo(entry).fileName());
    QCOMPARE(windowClass, QGuiApplication::applicationName());
    QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("Orbex"));
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organization);
}

// Creates the QApplication that the windows need, then runs the slots in the order they are
// declared.
QTEST_MAIN(ProgramTest)
#include "program_test.moc"
