// The input window and its plate file: the File menu, round trips through Calculate, broken files and
// failed saves that change nothing, the unsaved-changes question, the caption, drops and recent files.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "engine/large/von_karman.h"
#include "io/plate_file.h"
#include "io/recent_files.h"
#include "testing/input_window_fixture.h"
#include "ui/input/input_window.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;

namespace {

// The caption of a window with an untouched new plate; otherwise the file's name or "Untitled"
// comes before it, with a star when there are changes.
const QString kCaption = QStringLiteral("Orbex Circular Plate Calculator");

// A plate file as a person would write it: the start plate with its boxes filled in.
const char* const kPlateFile = R"({
    "format": "orbex-plate", "version": 1,
    "plate": "annular", "inner": "simple", "outer": "fixed", "load": "uniform",
    "boxes": {"a": "12", "b": "3", "t": "0.4", "E": "29e6", "nu": "0.29", "ro": "6", "value": "25", "p": ""}
})";

// Returns void because QVERIFY and QCOMPARE leave the function with a plain return when they fail.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The marker makes a file that cannot be opened differ from an empty one when contents are
// compared.
QByteArray Slurp(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Two of these in one test stand for two runs of the program: the second window has its own plate
// and desktop and learns of the first one's plate through the saved file.
struct Fixture : testing::InputWindowFixture {
    // Everything the window shows of the plate and its file, to see that nothing changed.
    QString Snapshot() {
        // These three parts come first on purpose: a test that compares the plate alone cuts them
        // off with section('|', 3).
        QStringList parts{window.windowTitle(), window.filePath(), window.modified() ? "modified" : "saved"};
        parts << QString::fromLatin1(Action("Annular")->isChecked() ? "annular" : "")
              << QString::fromLatin1(Action("Solid")->isChecked() ? "solid" : "");
        for (int i = 0; i < kOptionCount; ++i) {
            // Each option gives its object name and its marks: a star for checked, a minus for
            // disabled, a tilde for hidden. isVisibleTo asks whether the button would show if the
            // window did, so the snapshot also works in tests that never show the window.
            QRadioButton* b = window.optionButton(static_cast<Option>(i));
            parts << QStringLiteral("%1%2%3%4")
                         .arg(b->objectName(), b->isChecked() ? "*" : "", b->isEnabled() ? "" : "-",
                              b->isVisibleTo(&window) ? "" : "~");
        }
        for (const char* box : {"txtOD", "txtID", "txtThick", "txtE", "txtv", "txtro", "txtLoad", "txtpVal"})
            parts << Get<QLineEdit>(box)->text();
        // The selection is also taken from the PlateState, so a change that reached the plate but
        // not the buttons, or the other way round, is seen.
        parts << QString::number(static_cast<int>(plate.PlateType)) << QString::number(Index(plate.InnerEdge))
              << QString::number(Index(plate.OuterEdge)) << QString::number(static_cast<int>(plate.LoadType));
        return parts.join(QLatin1Char('|'));
    }
};

// Every number the opened window is handed, bit for bit.
QByteArray Results(const RecordingDesktop& d) {
    // Raw bytes are stricter than comparing values: 0.0 and -0.0 differ, and a NaN equals the same
    // NaN. Numbers are added one by one, never as whole structs, so padding bytes cannot get in.
    QByteArray bits;
    const auto add = [&bits](auto v) { bits.append(reinterpret_cast<const char*>(&v), sizeof v); };
    // Reads the window opened last, so the caller must have checked that Calculate opened one.
    const PlateState& s = d.opened.last().state;
    for (float v : {s.a, s.b, s.t, s.E, s.nu, s.ro, s.p, s.w, s.q, s.Mo, s.thetao, s.yo}) add(v);
    for (double v : {s.edge.rpo, s.edge.yb, s.edge.thetab, s.edge.Mrb, s.edge.Qb}) add(v);
    // The radial samples and extremes belong to the Results window; the other kind of window is
    // handed a mesh instead.
    if (d.opened.last().window == RecordingDesktop::Window::Results) {
        for (const ResultPoint& p : d.radial.samples)
            for (double v : {p.r, p.y, p.theta, p.Mr, p.Mt, p.Q}) add(v);
        for (const Range& r : {d.radial.extremes.y, d.radial.extremes.theta, d.radial.extremes.Mr, d.radial.extremes.Mt,
                               d.radial.extremes.Q})
            for (double v : {r.Max, r.Min, r.GraphScale}) add(v);
    } else {
        for (const MeshPoint& m : d.mesh.mesh.Mesh)
            for (double v : {m.Xn, m.Yn, m.R, m.Phi, m.Defl, m.Mr, m.Mt}) add(v);
        for (double v : {d.mesh.mesh.Mp, d.mesh.mesh.Mn, d.mesh.fitScale}) add(v);
        // On its own, so that it goes in with its own type rather than through the list of
        // doubles.
        add(d.mesh.mesh.DeflMax);
    }
    return bits;
}

}  // namespace

// Qt Test runs the private slots in the order declared; a slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row. A test builds its own window,
// so the tests share no plate, only the folder in dir_.
class InputFilesTest : public QObject {
    Q_OBJECT
private slots:
    void fileMenu();
    void shortcutsReachTheFileCommands();
    void roundTripGivesTheSameResults_data();
    void roundTripGivesTheSameResults();
    void brokenFileChangesNothing_data();
    void brokenFileChangesNothing();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void onlyChangesOfThePlateMarkItModified();
    void unknownKeysSurviveASave();
    void aSaveWritesTheBoxesAsTyped();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void recentFiles();
    void theQuestionIsARealMessageBox();
    void largeDeflectionAndTheModesTravelWithThePlate();
    void theLargeDeflectionDialogSetsThePlate();

private:
    // One folder for the whole run, deleted with the test object. Files stay between tests and
    // between the rows of one test, so a test that needs a file to be absent removes it first.
    QTemporaryDir dir_;
};

void InputFilesTest::fileMenu() {
    Fixture f;
    // The File menu is found by its place, first in the bar, and not by its title.
    QMenu* file = f.window.menuBar()->actions().value(0)->menu();
    QVERIFY(file);
    QStringList items;
    // Separators are listed whether visible or not, while hidden items are left out. With no
    // recent files this puts two separators side by side in the expected list.
    for (QAction* a : file->actions())
        if (a->isSeparator())
            items << QStringLiteral("---");
        else if (a->isVisible())
            items << a->objectName() + ":" + a->text() + ":" + a->shortcut().toString();
    QCOMPARE(items, (QStringList{"FileNew:&New:Ctrl+N", "FileOpen:&Open...:Ctrl+O", "FileSave:&Save:Ctrl+S",
                                 "FileSaveAs:Save &As...:Ctrl+Shift+S", "---", "---", "FileQuit:&Quit:Ctrl+Q"}));
    // The recent files' separator shows only with the files, so no two separators meet on screen.
    QCOMPARE(file->actions().at(file->actions().size() - 2)->isVisible(), false);

    // One access key per menu of the bar, and per item of the File menu.
    const auto keys = [](const QList<QAction*>& actions) {
        QString seen;
        for (QAction* a : actions) {
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (!a->isSeparator() && a->isVisible())
                seen += amp < 0 ? QStringLiteral("?") : a->text().mid(amp + 1, 1).toLower();
        }
        return seen;
    };
    QCOMPARE(keys(f.window.menuBar()->actions()), QStringLiteral("fpumlh"));
    const QString fileKeys = keys(file->actions());
    for (QChar k : fileKeys) QVERIFY2(fileKeys.count(k) == 1, qPrintable(fileKeys));
}

void InputFilesTest::shortcutsReachTheFileCommands() {
    Fixture f;
    f.window.show();
    f.window.activateWindow();
    // Shortcuts go to the active window only, so the keys must wait until the window system has
    // made it active.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // A plate without a file has nowhere to be saved, so Ctrl+S asks for a path just as
    // Ctrl+Shift+S does: one dialog each.
    QCOMPARE(f.desktop.saveDialogs.size(), 2);
    QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
    // Opened before anything is typed, so no question comes first; the two questions counted below
    // belong to New and Quit.
    QCOMPARE(f.desktop.openDialogs.size(), 1);
    f.Type("txtOD", QStringLiteral("7"));
    QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&f.window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.desktop.questions, (QStringList{"Untitled", "Untitled"}));  // both cancelled
    QVERIFY(f.window.isVisible());
}

void InputFilesTest::roundTripGivesTheSameResults_data() {
    // The steps are options and menu items to choose in turn, the boxes are "name=text" pairs. A
    // row without steps keeps the selection of a new plate.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");
    const QStringList annular{"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5"};
    // The inner diameter is filled in for solid plates too, so its text must survive the file even
    // though the plate has no hole.
    const QStringList solid{"txtOD=10", "txtID=4.5", "txtThick=0.5"};
    QTest::newRow("line load") << QStringList{} << annular + QStringList{"txtLoad=10"};
    // Spaces, a unit behind the number, an exponent and a missing leading zero: a save that wrote
    // the parsed number and not the text would lose them.
    QTest::newRow("uniform, texts kept unrounded")
        << QStringList{"optISimple", "optOFixed", "optConstUniform"}
        << QStringList{"txtOD= 10 in", "txtID=2", "txtThick=0.126", "txtE=3e7", "txtv=.31", "txtro=4", "txtLoad=50"};
    QTest::newRow("linear") << QStringList{"optIGuided", "optLinearUniform"}
                            << QStringList{"txtOD=12", "txtID=3", "txtThick=0.5", "txtro=3", "txtLoad=20"};
    QTest::newRow("parabolic, solid") << QStringList{"Solid", "optOFixed", "optParabolicUniform"}
                                      << solid + QStringList{"txtro=2", "txtLoad=30"};
    QTest::newRow("line moment") << QStringList{"optIFixed", "optMom"}
                                 << QStringList{"txtOD=10", "txtID=4", "txtThick=0.5", "txtro=7", "txtLoad=100"};
    QTest::newRow("slope") << QStringList{"optISimple", "optOFixed", "optSlope"}
                           << annular + QStringList{"txtLoad=.001"};
    QTest::newRow("deformation") << QStringList{"optOFixed", "optVertDeformation"}
                                 << QStringList{"txtOD=10", "txtID=2", "txtThick=0.5", "txtro=6", "txtLoad=0.01"};
    QTest::newRow("central") << QStringList{"Solid", "optCentralPress"}
                             << solid + QStringList{"txtro=0.5", "txtLoad=100", "txtpVal=3"};
    QTest::newRow("eccentric, fixed") << QStringList{"Solid", "optOFixed", "optEccentricPress"}
                                      << solid + QStringList{"txtro=0.5", "txtLoad=100", "txtpVal=6"};
}

// Save, open in a window that has never seen the plate, Calculate: the same selection, the same texts and
// the same numbers, to the last bit, as Calculate gave before the save.
void InputFilesTest::roundTripGivesTheSameResults() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    // The row's name makes the file name, so "line load" is saved as line_load.orbex and no row
    // opens another row's file.
    const QString path = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".orbex");

    Fixture first;
    for (const QString& step : steps) first.Do(step);
    first.SetBoxes(boxes);
    // Taken before Calculate, which rewrites the boxes for display; the second window must show
    // the texts as they were saved. The caption, path and modified mark are cut off, since the
    // first window has no file yet.
    const QString shown = first.Snapshot().section(QLatin1Char('|'), 3);
    first.desktop.savePaths << path;
    first.Action("FileSaveAs")->trigger();
    QCOMPARE(first.window.filePath(), path);
    first.Calculate();
    QCOMPARE(first.desktop.opened.size(), 1);

    Fixture second;
    QVERIFY(second.window.OpenFile(path));
    QCOMPARE(second.Snapshot().section(QLatin1Char('|'), 3), shown);
    // No star behind the name: opening a file does not count as a change.
    QCOMPARE(second.window.windowTitle(), QFileInfo(path).fileName() + " - " + kCaption);
    second.Calculate();
    QCOMPARE(second.desktop.opened.size(), 1);
    // Compared before the numbers, because Results picks which numbers to gather by the kind of
    // window.
    QCOMPARE(second.desktop.opened.last().window, first.desktop.opened.last().window);
    QCOMPARE(Results(second.desktop), Results(first.desktop));
    // What Calculate had to say must match too, not just its numbers.
    QVERIFY(second.desktop.messages == first.desktop.messages);
}

void InputFilesTest::brokenFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // The rows below each spoil one thing in this readable file, so the message can come from that
    // fault alone.
    const QByteArray good(kPlateFile);
    QTest::newRow("empty") << QByteArray() << "it is empty";
    // Half the text ends before the boxes begin, inside an object that is never closed.
    QTest::newRow("truncated") << good.left(good.size() / 2) << "it is not valid JSON (unterminated";
    QTest::newRow("broken") << QByteArray(good).replace("\"plate\":", "\"plate\"") << "it is not valid JSON";
    // Line breaks after the closing brace are valid JSON, so nothing but the size can be the
    // reason. The file is over the limit by the length of the plate text.
    QTest::newRow("huge") << good + QByteArray(kMaxPlateFileBytes, '\n')
                          << "it is larger than 4 MiB, which no plate file is";
    QTest::newRow("a list") << "[" + good + "]"
                            << "it holds a list, not a plate";
    // Far deeper than Qt's JSON parser follows; it must come back as a message and not exhaust the
    // stack.
    QTest::newRow("nesting bomb") << QByteArray(50000, '[') << "too deeply nested document";
    // The byte b7 is a continuation byte with no lead byte before it, which UTF-8 does not allow.
    // The literal is split so that the digits after the escape are not read as part of it.
    QTest::newRow("not UTF-8") << QByteArray(good).replace("29e6",
                                                           "29\xb7"
                                                           "10^6")
                               << "it is not UTF-8 text";
    // The number 0.4 without its quotes is still valid JSON, so the refusal must come from the
    // check of the box's type, and the message must name the box.
    QTest::newRow("value not text") << QByteArray(good).replace("\"0.4\"", "0.4")
                                    << "box \"t\" must be text in quotes, not a number";
    QTest::newRow("newer version") << QByteArray(good).replace("\"version\": 1", "\"version\": 7")
                                   << "it was written by a newer version of Orbex (plate file version 7)";
    // Not file contents but a sign to the test to write no file.
    QTest::newRow("no such file") << QByteArray("(none)") << "No such file or directory";
}

// The message names the file and the fault, and the window keeps the plate it had, changes and all.
void InputFilesTest::brokenFileChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    const QString path = dir_.filePath(QStringLiteral("broken.orbex"));
    // All rows use this path; without the removal the row for a missing file would find the one a
    // row before it left.
    QFile::remove(path);
    if (bytes != "(none)") Put(path, bytes);

    Fixture f;
    f.Do(QStringLiteral("optISimple"));
    f.Do(QStringLiteral("optOGuided"));
    f.Type("txtOD", QStringLiteral("8.5"));
    const QString before = f.Snapshot();
    // The question about unsaved changes comes before the file is read, so it is answered with
    // Discard here. Even then the changes must stay, because the new plate never arrives.
    f.desktop.saveChoices << SaveChoice::Discard;
    QVERIFY(!f.window.OpenFile(path));
    QCOMPARE(f.desktop.questions, QStringList{"Untitled"});
    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(f.desktop.messages[0].first, MessageLevel::Error);
    const QString message = f.desktop.messages[0].second;
    QVERIFY2(message.startsWith("Cannot read " + path + ": ") && message.contains(says), qPrintable(message));
    // The snapshot includes the modified mark and the empty path, so the plate must still count as
    // unsaved and untitled after the failure.
    QCOMPARE(f.Snapshot(), before);
}

void InputFilesTest::failedSaveChangesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("says");
    // The folder is made by the test itself under the name the save is given.
    QTest::newRow("a folder in the way") << "folder.orbex"
                                         << "Filename refers to a directory";
    // Linux offers this device, where each write fails as on a full disk; elsewhere the row is
    // skipped.
    QTest::newRow("a full disk") << "/dev/full"
                                 << "No space left on device";
}

// The message says why; the file on disk, the file the window shows and its modified mark stay.
void InputFilesTest::failedSaveChangesNothing() {
    QFETCH(QString, target);
    QFETCH(QString, says);
    if (target == "/dev/full" && !QFileInfo::exists(target)) QSKIP("no /dev/full here");
    const QString path = dir_.filePath(QStringLiteral("kept.orbex"));
    Put(path, kPlateFile);
    // An absolute target is used as it is, a bare name is placed in the test's folder.
    const QString bad = target.startsWith('/') ? target : dir_.filePath(target);
    if (!target.startsWith('/')) QVERIFY(QDir().mkpath(bad));

    Fixture f;
    QVERIFY(f.window.OpenFile(path));
    // Type adds to what the box holds, so the thickness 0.4 becomes 0.45 and the plate is modified
    // before the save is tried.
    f.Type("txtThick", QStringLiteral("5"));
    const QString before = f.Snapshot();
    f.desktop.savePaths << bad;
    f.Action("FileSaveAs")->trigger();
    // The whole message is compared, so nothing else may be reported and the system's reason must
    // come through unchanged.
    QCOMPARE(f.desktop.Texts(), QStringList{"Cannot save " + bad + ": " + says});
    QCOMPARE(f.Snapshot(), before);
    QCOMPARE(Slurp(path), QByteArray(kPlateFile));
    // Neither the folder nor the device may have been replaced by an ordinary file, as could
    // happen if a finished temporary file were renamed onto it.
    QVERIFY(!QFileInfo(bad).isFile());
}

void InputFilesTest::unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");  // a SaveChoice, or -1 for a plate without changes
    QTest::addColumn<bool>("goesOn");
    // Each way out is tried with each of the three answers and once without changes, where no
    // question may come up and the command goes straight on.
    for (const char* command : {"cmdCancel", "close", "FileNew", "FileOpen", "FileQuit"}) {
        QTest::addRow("%s, Save", command) << command << int(SaveChoice::Save) << true;
        QTest::addRow("%s, Discard", command) << command << int(SaveChoice::Discard) << true;
        QTest::addRow("%s, Cancel", command) << command << int(SaveChoice::Cancel) << false;
        QTest::addRow("%s, nothing to save", command) << command << -1 << true;
    }
}

// Each way of leaving the plate asks first; Save writes it (through Save As for a new plate), Discard
// goes on without, Cancel stays with it as it was.
void InputFilesTest::unsavedChangesAreAskedAbout() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    const QString saved = dir_.filePath(QStringLiteral("asked.orbex"));
    const QString other = dir_.filePath(QStringLiteral("other.orbex"));
    // The rows share this path; once it is removed, finding the file later proves that this row's
    // answer wrote it.
    QFile::remove(saved);
    Put(other, kPlateFile);

    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Typing is what makes the plate modified; the rows with -1 leave the boxes alone and queue no
    // answer.
    if (answer >= 0) f.Type("txtOD", QStringLiteral("9.25"));
    if (answer >= 0) f.desktop.saveChoices << static_cast<SaveChoice>(answer);
    // Both paths are queued in every row, used or not. The checks on the dialogs and on the saved
    // file show whether a command took one it should not have.
    f.desktop.savePaths << saved;
    f.desktop.openPaths << other;
    // Taken after the typing, so a cancelled command must keep both the new text and the modified
    // mark.
    const QString before = f.Snapshot();

    if (command == "cmdCancel")
        QTest::mouseClick(f.Get<QPushButton>("cmdCancel"), Qt::LeftButton);
    else if (command == "close")
        f.window.close();
    else
        f.Action(qPrintable(command))->trigger();

    QCOMPARE(f.desktop.questions, answer >= 0 ? QStringList{"Untitled"} : QStringList{});
    const bool saves = answer == int(SaveChoice::Save);
    QCOMPARE(f.desktop.saveDialogs.size(), saves ? 1 : 0);
    QCOMPARE(QFileInfo::exists(saved), saves);
    // Save must write the plate being left, with the text just typed, and not the one that New or
    // Open brings in.
    if (saves) QCOMPARE(ReadPlateFile(saved).plate->boxes.txtOD, std::string("9.25"));
    if (!goesOn) {
        QCOMPARE(f.Snapshot(), before);
        QVERIFY(f.window.isVisible());
        // For FileOpen this proves the order: the question comes before the file dialog, so Cancel
        // never gets as far as choosing a file.
        QVERIFY(f.desktop.openDialogs.isEmpty());
        return;
    }
    const bool closes = command == "cmdCancel" || command == "close" || command == "FileQuit";
    QCOMPARE(f.window.isVisible(), !closes);
    // The help is told to quit once when the window closes, and not at all when it stays open.
    QCOMPARE(f.desktop.help, closes ? QList<HelpCommand>{HelpCommand::Quit} : QList<HelpCommand>{});
    if (command == "FileNew") {
        Fixture fresh;
        // Compared with a window just created, so New must reset the caption, options, boxes and
        // plate alike, with nothing left of the earlier one.
        QCOMPARE(f.Snapshot(), fresh.Snapshot());
    }
    if (command == "FileOpen") {
        QCOMPARE(f.window.filePath(), other);
        QCOMPARE(f.Get<QLineEdit>("txtOD")->text(), QStringLiteral("12"));
    }
}

// The caption carries the file's name and a mark for changes of the plate, not for Calculate's rewrite of
// the boxes, nor for a click on the option already chosen.
void InputFilesTest::onlyChangesOfThePlateMarkItModified() {
    const QString path = dir_.filePath(QStringLiteral("marked.orbex"));
    Fixture f;
    QCOMPARE(f.window.windowTitle(), kCaption);
    // These texts are set by the test rather than typed, and the checks below expect them to leave
    // the plate unmodified.
    f.SetBoxes({"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5", "txtLoad=10"});
    f.Calculate();
    // Shows that Calculate did rewrite the box, without which the check for an unmodified plate
    // would prove nothing.
    QCOMPARE(f.Get<QLineEdit>("txtOD")->text(), QStringLiteral("10.0"));
    f.Do(QStringLiteral("optIFree"));
    f.Action("Annular")->trigger();
    QVERIFY(!f.window.modified());
    QCOMPARE(f.window.windowTitle(), kCaption);

    f.Type("txtLoad", QStringLiteral("5"));
    QCOMPARE(f.window.windowTitle(), "Untitled* - " + kCaption);
    f.desktop.savePaths << path;
    // The plate has no file yet, so this first Save goes through the dialog and takes the queued
    // path.
    f.Action("FileSave")->trigger();
    QCOMPARE(f.window.windowTitle(), "marked.orbex - " + kCaption);
    f.Calculate();
    QCOMPARE(f.window.windowTitle(), "marked.orbex - " + kCaption);
    f.Do(QStringLiteral("optConstUniform"));
    QCOMPARE(f.window.windowTitle(), "marked.orbex* - " + kCaption);
    f.Action("FileSave")->trigger();  // to the file it has, without a dialog
    // Still the one dialog of the first Save.
    QCOMPARE(f.desktop.saveDialogs.size(), 1);
    QVERIFY(!f.window.modified());
    f.Action("Solid")->trigger();
    QVERIFY(f.window.modified());
    // The file holds the load of the second save; choosing Solid afterwards marks the plate but
    // writes nothing.
    QCOMPARE(ReadPlateFile(path).plate->load, UNIFORM);
}

// Keys of a later version stay in the file when this version saves it again.
void InputFilesTest::unknownKeysSurviveASave() {
    const QString path = dir_.filePath(QStringLiteral("later.orbex"));
    // Adds a key next to the version that this program does not use itself but has to carry along.
    Put(path, QByteArray(kPlateFile).replace("\"version\": 1,", "\"version\": 1, \"units\": \"si\","));
    Fixture f;
    QVERIFY(f.window.OpenFile(path));
    // A real edit, so the save has something new to write: 25 with a 0 typed behind it gives 250.
    // Both the edit and the foreign key must be in the file.
    f.Type("txtLoad", QStringLiteral("0"));
    f.Action("FileSave")->trigger();
    const PlateRead read = ReadPlateFile(path);
    QVERIFY(read.plate);
    QCOMPARE(read.plate->kept.value("units").toString(), QStringLiteral("si"));
    QCOMPARE(read.plate->boxes.txtLoad, std::string("250"));
}

// Calculate rewrites the boxes for display (12 shows as 12.0, 29e6 as 2.9e+7); a save writes what was
// typed, so that a plate file kept under version control changes only where the user typed.
void InputFilesTest::aSaveWritesTheBoxesAsTyped() {
    const QString path = dir_.filePath(QStringLiteral("typed.orbex"));
    Put(path, kPlateFile);
    Fixture f;
    QVERIFY(f.window.OpenFile(path));
    // The first save puts the file into the program's own layout, which may differ from the
    // hand-written text; only from here on can files be compared byte by byte.
    f.Action("FileSave")->trigger();
    const QByteArray saved = Slurp(path);
    f.Calculate();
    // The second run starts from boxes that already read 12.0 and 2.9e+7, and must not take those
    // for typed text.
    f.Calculate();
    QCOMPARE(f.Get<QLineEdit>("txtOD")->text(), QStringLiteral("12.0"));
    QCOMPARE(f.Get<QLineEdit>("txtE")->text(), QStringLiteral("2.9e+7"));
    QVERIFY(!f.window.modified());
    f.Action("FileSave")->trigger();
    QCOMPARE(Slurp(path), saved);

    // A box typed in after Calculate is saved as it now reads; the others still as typed before.
    f.Type("txtLoad", QStringLiteral("5"));
    f.Action("FileSave")->trigger();
    const PlateRead read = ReadPlateFile(path);
    QVERIFY(read.plate);
    // Calculate had left 25.0 in the box, and the 5 typed behind it makes 25.05. The diameter is
    // still saved as 12 although its box reads 12.0: what was typed is kept for each box
    // separately.
    QCOMPARE(read.plate->boxes.txtLoad, std::string("25.05"));
    QCOMPARE(read.plate->boxes.txtOD, std::string("12"));
    QCOMPARE(read.plate->boxes.txtE, std::string("29e6"));
    // Calculate again: the new text is what was typed now.
    f.Calculate();
    f.Action("FileSave")->trigger();
    QCOMPARE(ReadPlateFile(path).plate->boxes.txtLoad, std::string("25.05"));
}

void InputFilesTest::droppedFileOpens_data() {
    QTest::addColumn<QString>("target");
    // The name of the window itself; the test uses the window directly for it and looks the other
    // names up among its children.
    QTest::newRow("on the window") << "frmInputData";
    QTest::newRow("on a box") << "txtThick";
    QTest::newRow("on the sketch") << "Picture1";
}

void InputFilesTest::droppedFileOpens() {
    QFETCH(QString, target);
    const QString path = dir_.filePath(QStringLiteral("dropped.orbex"));
    Put(path, kPlateFile);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QWidget* on = target == "frmInputData" ? &f.window : f.Get<QWidget>(qPrintable(target));
    // The middle of the target in window coordinates, so it can be mapped again to whichever
    // widget takes the drop.
    const QPoint at = on->mapTo(&f.window, on->rect().center());

    // Dragged text is still the box's to take.
    QMimeData text;
    text.setText(QStringLiteral("7.5"));
    QDragEnterEvent textEnter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Get<QLineEdit>("txtThick"), &textEnter);
    QVERIFY(textEnter.isAccepted());

    // As the desktop does: the widget under the pointer takes the drop, or the nearest one above it that takes
    // drops at all.
    QWidget* receiver = on;
    while (!receiver->acceptDrops()) receiver = receiver->parentWidget();
    const QPoint local = receiver->mapFrom(&f.window, at);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    file.setText(path);  // a file manager offers the path as text as well
    QDragEnterEvent enter(local, Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    // The events are sent by hand, as no pointer drags anything here. The enter event must be
    // accepted first, because a desktop delivers no drop where it was refused.
    QCoreApplication::sendEvent(receiver, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(local, Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &drop);
    QVERIFY(drop.isAccepted());
    // Still empty rather than 0.4: the file is opened only after the drop event has returned,
    // which is why the next check waits for the path.
    QCOMPARE(f.Get<QLineEdit>("txtThick")->text(), QString());  // the path went into no box
    QTRY_COMPARE(f.window.filePath(), path);
    QCOMPARE(f.Get<QLineEdit>("txtThick")->text(), QStringLiteral("0.4"));
    QVERIFY(f.Get<QRadioButton>("optConstUniform")->isChecked());
}

// The last five files, newest first, in the settings the program hands the window; a file that is gone
// is reported and leaves the list.
void InputFilesTest::recentFiles() {
    const QString ini = dir_.filePath(QStringLiteral("recent.ini"));
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        paths << dir_.filePath(QStringLiteral("recent%1.orbex").arg(i));
        Put(paths.back(), kPlateFile);
    }
    // A settings file of its own, so the test neither reads nor changes the user's list.
    QSettings settings(ini, QSettings::IniFormat);
    RecentFiles recent(&settings);
    PlateState plate;
    RecordingDesktop desktop;
    InputWindow window(plate, desktop, recent);
    for (int i = 0; i < 5; ++i) QVERIFY(window.OpenFile(paths[i]));
    // The sixth file gets onto the list by being saved, not opened, so Save As has to record its
    // path as well.
    desktop.savePaths << paths[5];
    window.findChild<QAction*>(QStringLiteral("FileSaveAs"))->trigger();

    QSettings again(ini, QSettings::IniFormat);
    // Read back through a second settings object. Six files went in and five are kept, so
    // paths[0], the oldest, has dropped out.
    QCOMPARE(RecentFiles(&again).Files(), (QStringList{paths[5], paths[4], paths[3], paths[2], paths[1]}));
    QMenu* file = window.menuBar()->actions().value(0)->menu();
    // The menu never pops up in this test, so the signal that comes before showing it is sent by
    // hand.
    emit file->aboutToShow();
    QAction* second = window.findChild<QAction*>(QStringLiteral("FileRecent2"));
    QVERIFY(second->isVisible());
    // The digit is the access key. Ampersands in the path are doubled so that the menu shows them
    // and does not take them for another key.
    QCOMPARE(second->text(), "&2 " + QDir::toNativeSeparators(paths[4]).replace("&", "&&"));
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("FileRecent1"))->text().contains("recent1.orbex"));

    second->trigger();
    QCOMPARE(window.filePath(), paths[4]);
    // Opening a file already on the list moves it to the front.
    QCOMPARE(recent.Files().value(0), paths[4]);

    QFile::remove(paths[3]);
    // paths[3] is in third place both before and after the move above, so this item means the
    // deleted file either way.
    window.findChild<QAction*>(QStringLiteral("FileRecent3"))->trigger();
    QCOMPARE(desktop.Texts(), QStringList{"Cannot read " + paths[3] + ": No such file or directory"});
    // A recent file that fails to open leaves the window on the plate it had.
    QCOMPARE(window.filePath(), paths[4]);
    QVERIFY(!recent.Files().contains(paths[3]));
}

// The real desktop asks with a message box titled "Orbex": Save, Discard and Cancel; a timer answers it.
void InputFilesTest::theQuestionIsARealMessageBox() {
    PlateState plate;
    QtDesktop desktop;
    InputWindow window(plate, desktop);
    // Ties the desktop's message boxes to this window.
    desktop.SetMainWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtOD")), QStringLiteral("10"));

    QString title, text, informative;
    QList<QMessageBox::StandardButton> buttons;
    // The box runs its own event loop inside close(), so the test cannot go on to answer it;
    // timers still fire in that loop and do it from there.
    QTimer answer, watchdog;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before the click, so the answer is given only once.
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        for (QAbstractButton* b : box->buttons()) buttons << box->standardButton(b);
        box->button(QMessageBox::Cancel)->click();
    });
    // Closes whatever box is still open after five seconds, so a wrong box fails the test instead
    // of hanging it.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    answer.start();
    watchdog.start(5000);
    // close() returns false because Cancel refused the close event.
    QVERIFY(!window.close());

    QCOMPARE(title, QStringLiteral("Orbex"));
    QCOMPARE(text, QStringLiteral("Do you want to save the changes to Untitled?"));
    QCOMPARE(informative, QStringLiteral("Your changes will be lost if you don't save them."));
    // The order of a message box's buttons depends on the platform, so they are sorted by enum
    // value, in which Save comes before Cancel and Cancel before Discard.
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons,
             (QList<QMessageBox::StandardButton>{QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Discard}));
    QVERIFY(window.isVisible());
    QVERIFY(window.modified());
}

// The plate's large deflection, the modes it asks for and the mass it carries come from its file, go to
// Calculate and back into the file: open, edit, save and open again give the same plate.
void InputFilesTest::largeDeflectionAndTheModesTravelWithThePlate() {
    const QString path = dir_.filePath(QStringLiteral("large.orbex"));
    // The extra keys follow the closing brace of the boxes, at the top level of the file, and the
    // version is raised to one that knows them.
    Put(path, QByteArray(kPlateFile)
                  .replace("\"version\": 1,", "\"version\": 3,")
                  .replace("\"p\": \"\"}",
                           "\"p\": \"\"}, \"large_deflection\": \"movable\", \"inner_inplane\": "
                           "\"held\", \"modes\": 8, \"added_mass\": 0.02"));
    Fixture f;
    QVERIFY(f.window.OpenFile(path));
    QCOMPARE(f.plate.largeDeflection, (InPlaneSetting{OuterInPlane::Movable, InnerInPlane::Held}));
    QCOMPARE(f.plate.vibration, (VibrationInputs{8, 0.02}));
    f.Calculate();
    // The setting has to reach the solver, not just the plate: the results window must be handed a
    // large deflection answer that is marked available.
    QVERIFY(f.desktop.radial.large);
    QVERIFY(f.desktop.radial.large->available);

    f.window.SetLargeDeflection(InPlaneSetting{OuterInPlane::Immovable, InnerInPlane::Held});
    QVERIFY(f.window.modified());
    f.Action("FileSave")->trigger();
    {
        // Only the outer edge was changed, so the modes and the mass must come through the save
        // untouched.
        const PlateRead read = ReadPlateFile(path);
        QVERIFY(read.plate);
        QCOMPARE(read.plate->largeDeflection, (InPlaneSetting{OuterInPlane::Immovable, InnerInPlane::Held}));
        QCOMPARE(read.plate->modes, 8);
        QCOMPARE(read.plate->addedMass, 0.02);
    }
    const QByteArray saved = Slurp(path);
    Fixture again;
    QVERIFY(again.window.OpenFile(path));
    again.Action("FileSave")->trigger();
    // Opening and saving with no edit gives the same bytes, so nothing is lost or added on the way
    // through the window.
    QCOMPARE(Slurp(path), saved);

    // The mass follows the units as the density does; the plate is the same plate.
    again.Action("SI")->trigger();
    QCOMPARE(again.plate.vibration.addedMass,
             Convert(0.02, Dimension::AddedMass, UnitSystem::InchPound, UnitSystem::SI));
    // A change of units converts the numbers but is no edit of the plate, so it asks for no save.
    QVERIFY(!again.window.modified());
    // A solid plate has no inner edge to hold: its file is one Orbex reads.
    again.Action("Solid")->trigger();
    again.Action("FileSave")->trigger();
    const PlateRead solid = ReadPlateFile(path);
    QVERIFY2(solid.plate, qPrintable(solid.error));
    // Held becomes Free for the inner edge, while the outer setting stays.
    QCOMPARE(solid.plate->largeDeflection, (InPlaneSetting{OuterInPlane::Immovable, InnerInPlane::Free}));

    again.Action("FileNew")->trigger();
    // New clears these settings too, so they do not pass silently to the next plate. The save just
    // before leaves nothing to ask about.
    QVERIFY(!again.plate.largeDeflection);
    QCOMPARE(again.plate.vibration, VibrationInputs{});
}

// Plate Type > Large Deflection... opens the dialog on the plate's setting; what it chooses becomes the
// plate's, a change only when it differs. The inner edge is offered for an annular plate alone.
void InputFilesTest::theLargeDeflectionDialogSetsThePlate() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.SetLargeDeflection(InPlaneSetting{OuterInPlane::Movable, InnerInPlane::Held});
    QVERIFY(f.window.modified());
    f.desktop.savePaths << dir_.filePath(QStringLiteral("dialog.orbex"));
    // Clears the modified mark, so each check below tells about the dialog alone.
    f.Action("FileSave")->trigger();
    QVERIFY(!f.window.modified());

    struct Seen {
        bool movable = false, held = false, innerShown = false;
    };
    // Opens the dialog; pick names the button to choose before OK (empty: Cancel).
    const auto run = [&](const char* pick) {
        Seen seen;
        // The trigger further down does not return until the dialog has closed, so a timer works
        // the dialog from within. Both timers end with this call and cannot touch the next dialog.
        QTimer answer, watchdog;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Waits for this very dialog by name, so no other modal window gets the clicks.
            if (!dialog || dialog->objectName() != QLatin1String("dlgLargeDeflection")) return;
            answer.stop();
            const auto button = [dialog](const char* name) {
                return dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
            };
            // Read before anything is clicked: this is what the dialog opened with.
            seen.movable = button("optMovable")->isChecked();
            seen.held = button("optInnerHeld")->isChecked();
            seen.innerShown = dialog->findChild<QWidget*>(QStringLiteral("grpInnerInPlane"))->isVisible();
            if (*pick) {
                button(pick)->click();
                button("cmdOK")->click();
            } else {
                button("cmdCancel")->click();
            }
        });
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        answer.start();
        watchdog.start(5000);
        f.Action("LargeDeflection")->trigger();
        return seen;
    };
    Seen seen = run("");
    // The dialog opened on Movable and Held, the setting given above, and Cancel changed nothing.
    QVERIFY(seen.movable && seen.held && seen.innerShown);
    QVERIFY(!f.window.modified());
    seen = run("optMovable");  // what it was: no change
    QVERIFY(!f.window.modified());
    seen = run("optImmovable");
    // Only the outer button was clicked, so Held for the inner edge is what the dialog had been
    // given and handed back.
    QCOMPARE(f.plate.largeDeflection, (InPlaneSetting{OuterInPlane::Immovable, InnerInPlane::Held}));
    QVERIFY(f.window.modified());
    seen = run("optLargeOff");
    QVERIFY(!f.plate.largeDeflection);

    f.Action("Solid")->trigger();
    seen = run("optMovable");
    // The inner group is hidden for a solid plate, and the setting that comes back has Free for
    // the inner edge.
    QVERIFY(!seen.innerShown);
    QCOMPARE(f.plate.largeDeflection, (InPlaneSetting{OuterInPlane::Movable, InnerInPlane::Free}));
}

// Supplies main with an application object and runs the class; the moc file is included below it
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(InputFilesTest)
#include "input_files_test.moc"
