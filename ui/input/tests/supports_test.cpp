// Plate Type > Supports...: the dialog's rows per edge, its check of what they hold, and the input window with
// springs and a foundation: what it says of them, the edges a foundation offers, Calculate, plate files, units.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

#include "engine/number_format.h"
#include "model/input_selection.h"
#include "testing/input_window_fixture.h"
#include "ui/input/input_window.h"
#include "ui/input/supports_dialog.h"
#include "ui/report/plate_report.h"
#include "ui/results/results_window.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;

// Test data tables keep their values in QVariants, so addColumn and QFETCH need both types
// declared as meta-types. The macro has to stand at global scope, which is why the names are
// qualified.
Q_DECLARE_METATYPE(orbex::PlateState)
Q_DECLARE_METATYPE(orbex::SupportTexts)

namespace {

// What is not passed keeps the defaults of PlateState, so a table row states just the type, the
// edges and the load that decide its outcome.
PlateState Selected(PlateCode type, EdgeCode inner, EdgeCode outer, LoadCode load = UNIFORM) {
    PlateState s;
    s.PlateType = type, s.InnerEdge = inner, s.OuterEdge = outer, s.LoadType = load;
    return s;
}

struct Window : testing::InputWindowFixture {
    // The plate for the tests that calculate or save. Its 10, 5 and 10 in txtOD, txtID and txtLoad
    // return as a, b and q in the load the foundation test expects, so changing them here means
    // changing that sum too.
    void TypePlate() {
        SetBoxes({"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=5", "txtLoad=10"});
        Get<QRadioButton>("optConstUniform")->click();
    }
    // Calculate, and the results it opened (the plate line of the results window).
    std::optional<RadialResults> Calculate() {
        // desktop.radial alone would not tell a new result from an earlier one. The count of
        // opened windows does: if it has not grown, the calculation was refused and the caller
        // gets nullopt.
        const qsizetype before = desktop.opened.size();
        // Qualified because this method hides the fixture's own; a plain Calculate() here would
        // call itself without end.
        InputWindowFixture::Calculate();
        if (desktop.opened.size() == before) return std::nullopt;
        return desktop.radial;
    }
};

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot named with _data fills the table for the
// test of the same name. Each test builds its own desktop or window, so none depends on what
// another left behind.
class SupportsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheEdges_data();
    void rowsFollowTheEdges();
    void okChecksTheBoxes_data();
    void okChecksTheBoxes();
    void theMenuOpensTheDialog();
    void calculateNamesTheSpringAndItsFixity();
    void aFoundationWidensTheEdgesAndIsNamed();
    void aPlateFileKeepsTheSupports();
    void theUnitsConvertTheSupports();
};

void SupportsTest::rowsFollowTheEdges_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<SupportTexts>("texts");
    QTest::addColumn<QString>("enabled");  // inner, outer, foundation check boxes: + enabled, - not
    QTest::addColumn<QString>("notes");    // the same rows' reasons shown: + shown, - not
    // The signs are read left to right as inner, outer, foundation. Here the free inner edge
    // switches off the first box and shows its reason, giving "-++" and "+--".
    QTest::newRow("inner free, outer simple") << Selected(ANNULAR, FREE, SIMPLE) << SupportTexts{} << "-++"
                                              << "+--";
    QTest::newRow("both simple") << Selected(ANNULAR, SIMPLE, SIMPLE) << SupportTexts{} << "+++"
                                 << "---";
    QTest::newRow("solid plate") << Selected(SOLID, FREE, SIMPLE) << SupportTexts{} << "-++"
                                 << "+--";
    // The one row where a box is enabled and its reason is shown as well. The fixed edge rules a
    // spring out, but the leftover "100" must stay within reach or the user could not clear it.
    QTest::newRow("outer fixed, but its old k may be cleared")
        << Selected(ANNULAR, SIMPLE, FIXED) << SupportTexts{{}, "100", {}} << "+++"
        << "-+-";
    QTest::newRow("off-centre pressure: no foundation")
        << Selected(SOLID, FREE, FIXED, ECCENTRIC) << SupportTexts{} << "---"
        << "+++";
}

void SupportsTest::rowsFollowTheEdges() {
    QFETCH(PlateState, plate);
    QFETCH(SupportTexts, texts);
    QFETCH(QString, enabled);
    QFETCH(QString, notes);
    RecordingDesktop desktop;
    SupportsDialog dialog(texts, plate, UnitSystem::InchPound, desktop);
    // isVisible() is false for the children of a window that has not been shown, so without this
    // the notes would all read as hidden.
    dialog.show();
    QString on, shown;
    // The loop order has to match the order of the signs in the table's two strings.
    for (const char* row : {"KInner", "KOuter", "Foundation"}) {
        on += dialog.findChild<QCheckBox*>(QStringLiteral("chk") + row)->isEnabled() ? '+' : '-';
        shown += dialog.findChild<QLabel*>(QStringLiteral("lbl%1Note").arg(row))->isVisible() ? '+' : '-';
    }
    QCOMPARE(on, enabled);
    QCOMPARE(shown, notes);
    // A box takes a number only while its row is on and allowed.
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("txtKOuter"))->isEnabled() || !texts.kOuter.empty() ||
            plate.OuterEdge == SIMPLE);
    // Opening the dialog must not alter what it was given, even the "100" left on a fixed edge.
    QCOMPARE(dialog.texts(), texts);
}

void SupportsTest::okChecksTheBoxes_data() {
    QTest::addColumn<PlateState>("plate");
    QTest::addColumn<SupportTexts>("texts");
    QTest::addColumn<QString>("message");  // empty: accepted
    // Both edges simple allows a spring on either one, so in the rows using this plate the refusal
    // comes from the texts and not from the edges.
    const PlateState simple = Selected(ANNULAR, SIMPLE, SIMPLE);
    QTest::newRow("springs") << simple << SupportTexts{"200", "5000", {}} << "";
    QTest::newRow("k = 0 is a simple edge") << simple << SupportTexts{{}, "0", {}} << "";
    QTest::newRow("a foundation") << Selected(ANNULAR, FREE, FREE) << SupportTexts{{}, {}, "100"} << "";
    QTest::newRow("negative k") << simple << SupportTexts{{}, "-5", {}}
                                << "The outer spring k must be >= 0 (0 is a simply supported edge)";
    // The message column may hold just a part of the expected text, since the test looks for it
    // with contains(). This row asks only that the box be named.
    QTest::newRow("letters") << simple << SupportTexts{"stiff", {}, {}} << "inner spring k box";
    QTest::newRow("k on a fixed edge")
        << Selected(ANNULAR, SIMPLE, FIXED) << SupportTexts{{}, "100", {}}
        << "The outer spring k needs a simply supported outer edge: the outer edge is fixed (clear the box)";
    // Zero is treated differently in the two kinds of row: a spring k of 0 is accepted as a simple
    // edge, while a foundation of 0 is refused and the box must be cleared instead.
    QTest::newRow("a foundation of nothing") << simple << SupportTexts{{}, {}, "0"}
                                             << "The foundation modulus must be > 0 (clear the box for no foundation)";
    QTest::newRow("springs and a foundation")
        << simple << SupportTexts{{}, "10", "100"}
        << "A rotational spring is not solved on an elastic foundation: clear the spring k or the foundation";
}

// OK refuses what Calculate would, naming the box, and stays open; what it accepts is what the boxes hold.
void SupportsTest::okChecksTheBoxes() {
    QFETCH(PlateState, plate);
    QFETCH(SupportTexts, texts);
    QFETCH(QString, message);
    RecordingDesktop desktop;
    SupportsDialog dialog(texts, plate, UnitSystem::InchPound, desktop);
    dialog.show();
    // The dialog was opened with show(), not exec(), so the click runs its handler at once and the
    // outcome can be checked on the next line.
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    if (message.isEmpty()) {
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.texts(), texts);
        return;
    }
    // One click gives one message, and the second click below relies on that count when it reads
    // messages[1].
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY2(desktop.messages[0].second.contains(message), qPrintable(desktop.messages[0].second));
    QVERIFY(dialog.isVisible());

    // A row switched on and left empty is not taken for off.
    dialog.findChild<QCheckBox*>(QStringLiteral("chkFoundation"))->setChecked(true);
    // Cleared after the row is switched on, so the row is on and empty. A fault in a spring box,
    // such as "stiff", is still there at the second click, yet the message must name the
    // foundation box.
    dialog.findChild<QLineEdit*>(QStringLiteral("txtFoundation"))->clear();
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QVERIFY(desktop.messages.size() == 2 && desktop.messages[1].second.contains("foundation modulus box"));
}

// The menu opens the dialog on what the window holds; OK puts what it says back, Cancel nothing.
void SupportsTest::theMenuOpensTheDialog() {
    Window w;
    w.window.show();
    // Cancel goes first, while the window is still untouched. After an OK it would already hold
    // "750" and count as modified, and a Cancel that wrongly stored something could go unnoticed.
    for (const bool ok : {false, true}) {
        // trigger() does not return until the modal dialog is closed, so whatever works the dialog
        // has to be set up beforehand and run from timers inside the dialog's own event loop.
        QTimer poll, watchdog;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<SupportsDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Stopped before the click, so the poll cannot fire again and work the dialog a second
            // time.
            poll.stop();
            dialog->findChild<QCheckBox*>(QStringLiteral("chkKOuter"))->setChecked(true);
            dialog->findChild<QLineEdit*>(QStringLiteral("txtKOuter"))->setText(QStringLiteral("750"));
            dialog->findChild<QPushButton*>(ok ? "cmdOK" : "cmdCancel")->click();
        });
        // If the dialog does not close, this shuts the active modal window after 5 seconds, so the
        // test fails at its comparisons rather than hanging.
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        poll.start();
        watchdog.start(5000);
        w.window.findChild<QAction*>(QStringLiteral("Supports"))->trigger();
        // The parentheses keep the preprocessor from splitting the macro's arguments at the commas
        // inside the braces.
        QCOMPARE(w.window.Supports(), ok ? (SupportTexts{{}, "750", {}}) : SupportTexts{});
        QCOMPARE(w.window.modified(), ok);
    }
    QVERIFY(w.Get<QLabel>("lblSupports")->isVisible());
    QCOMPARE(w.Get<QLabel>("lblSupports")->text(), QStringLiteral("Spring on the outer edge (Plate Type\u00a0menu)"));
}

// The spring's fixity in the plate line is its edge moment over that of the same plate with the edge fixed,
// which a second calculation gives.
void SupportsTest::calculateNamesTheSpringAndItsFixity() {
    Window w;
    w.TypePlate();
    w.Get<QRadioButton>("optOFixed")->click();
    // Returned by value, so the fixed plate's result is still at hand after the second
    // calculation.
    const std::optional<RadialResults> fixed = w.Calculate();
    QVERIFY(fixed);
    const double fixedMoment = fixed->samples.back().Mr;
    // The edge has to be simply supported before it gets a spring: a spring k on a fixed edge is
    // refused.
    w.Get<QRadioButton>("optOSimple")->click();
    w.window.SetSupports({{}, "200000", {}});
    const std::optional<RadialResults> sprung = w.Calculate();
    QVERIFY(sprung);
    const double fixity = sprung->samples.back().Mr / fixedMoment;
    // Keeps the chosen k well between the two limits. Near 0 or 1, a line that merely printed the
    // limit could pass the check on the text.
    QVERIFY(fixity > 0.05 && fixity < 0.95);
    const QString line = PlateLine(w.plate, UnitSystem::InchPound, LoadsOf(*sprung));
    QVERIFY2(line.contains(QStringLiteral("; outer edge spring k = 200000 in-lb/in/rad, fixity %1 (0 simple, 1 fixed)")
                               .arg(fixity, 0, 'f', 2)),
             qPrintable(line));
    QVERIFY2(!line.contains("case"), qPrintable(line));

    // The results window must give the same line as its tooltip, and no foundation label when the
    // plate has springs alone.
    ResultsWindow results(w.plate, *sprung, UnitSystem::InchPound, w.desktop);
    QCOMPARE(results.findChild<QLabel*>(QStringLiteral("lblPlate"))->toolTip(), line);
    QVERIFY(!results.findChild<QLabel*>(QStringLiteral("lblFoundation")));
}

// On a foundation the edges may both be free; taken off, the pair goes back to one the classical plate has.
void SupportsTest::aFoundationWidensTheEdgesAndIsNamed() {
    Window w;
    w.TypePlate();
    QVERIFY(!w.Get<QRadioButton>("optOFree")->isEnabled());  // the inner edge is free
    // SetSupports alone must refresh the edge buttons; no other input is touched between the two
    // checks.
    w.window.SetSupports({{}, {}, "100"});
    QVERIFY(w.Get<QRadioButton>("optOFree")->isEnabled());
    w.Get<QRadioButton>("optOFree")->click();
    QCOMPARE(w.plate.OuterEdge, FREE);
    QCOMPARE(w.Get<QLabel>("lblSupports")->text(), QStringLiteral("On an elastic foundation (Plate Type\u00a0menu)"));
    const std::optional<RadialResults> founded = w.Calculate();
    QVERIFY2(founded, qPrintable(w.desktop.Texts().join(" | ")));
    const QString line = PlateLine(w.plate, UnitSystem::InchPound, LoadsOf(*founded));
    QVERIFY2(
        line.contains("inner edge free, outer edge free") && line.endsWith("; elastic foundation k_f = 100 psi/in"),
        qPrintable(line));
    ResultsWindow results(w.plate, *founded, UnitSystem::InchPound, w.desktop);
    auto* foundation = results.findChild<QLabel*>(QStringLiteral("lblFoundation"));
    QVERIFY(foundation);
    // A free plate on the foundation carries its whole load on it: the total is the load, pi (a^2 - b^2) q.
    const double load = 3.14159265358979 * (100 - 25) * 10;
    QVERIFY2(foundation->text().contains(
                 QStringLiteral("carries %1 lb").arg(QString::fromStdString(FormatSignificant(load)))),
             qPrintable(foundation->text()));

    // Both edges are free at this point, a pair that is not offered without the foundation. The
    // window itself has to move the outer edge to simple and leave the inner one free.
    w.window.SetSupports({});
    QCOMPARE(w.plate.OuterEdge, SIMPLE);
    QCOMPARE(w.plate.InnerEdge, FREE);
    QVERIFY(!w.Get<QRadioButton>("optOFree")->isEnabled());
    QVERIFY(!w.Get<QLabel>("lblSupports")->isVisible());
}

// Saved, opened into another window, shown by its dialog and saved again: the same file, byte for byte.
void SupportsTest::aPlateFileKeepsTheSupports() {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.orbex"), second = dir.filePath("second.orbex");
    Window w;
    w.TypePlate();
    // Set ahead of the edges, because the foundation widens the choice of edge pairs.
    w.window.SetSupports({{}, {}, "250"});
    w.Get<QRadioButton>("optIGuided")->click();
    w.Get<QRadioButton>("optOGuided")->click();
    // The path the recording desktop answers with when Save As asks for one.
    w.desktop.savePaths = {first};
    QVERIFY(w.window.findChild<QAction*>(QStringLiteral("FileSaveAs")));
    w.window.findChild<QAction*>(QStringLiteral("FileSaveAs"))->trigger();
    QVERIFY(QFile::exists(first));

    Window other;
    QVERIFY(other.window.OpenFile(first));
    QCOMPARE(other.window.Supports(), (SupportTexts{{}, {}, "250"}));
    QCOMPARE(other.plate.InnerEdge, GUIDED);
    QCOMPARE(other.plate.OuterEdge, GUIDED);
    // Built but neither shown nor accepted: reading the supports into a dialog must leave the
    // window's copy as it was for the second save.
    SupportsDialog dialog(other.window.Supports(), other.plate, other.window.units(), other.desktop);
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("chkFoundation"))->isChecked());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtFoundation"))->text(), QStringLiteral("250"));
    other.desktop.savePaths = {second};
    other.window.findChild<QAction*>(QStringLiteral("FileSaveAs"))->trigger();
    QCOMPARE(Bytes(second), Bytes(first));
}

// Units > SI converts the springs and the foundation with the other boxes, and back gives what was typed.
void SupportsTest::theUnitsConvertTheSupports() {
    Window w;
    w.window.SetSupports({{}, "5000", {}});
    w.window.ChooseUnits(UnitSystem::SI);
    const double newtonPerPound = 4.4482216152605;
    // The inches in in-lb/in cancel, so only the pound is converted: 5000 becomes about 22241.1.
    // The relative tolerance allows for the rounding of the number as text.
    QVERIFY(std::fabs(ReadNumber(w.window.Supports().kOuter) / (5000 * newtonPerPound) - 1) < 1e-6);
    SupportsDialog dialog(w.window.Supports(), w.plate, w.window.units(), w.desktop);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblKOuterUnit"))->text(), QStringLiteral("N·mm/mm/rad"));
    w.window.ChooseUnits(UnitSystem::InchPound);
    // Compared as text: the way back must restore "5000" itself, not a number close to it.
    QCOMPARE(w.window.Supports().kOuter, std::string("5000"));

    // The window is back in inch-pound units here, so "100" is read as psi/in. This call also
    // removes the spring.
    w.window.SetSupports({{}, {}, "100"});
    w.window.ChooseUnits(UnitSystem::SI);
    // psi/in is lb/in^3, so the pound is converted once and the inch three times: 100 * 4.44822 /
    // 16387.064 is about 0.0271447 N/mm^3, which is MPa/mm.
    QVERIFY(std::fabs(ReadNumber(w.window.Supports().foundation) / (100 * newtonPerPound / std::pow(25.4, 3)) - 1) <
            1e-6);
    QCOMPARE(SupportsDialog(w.window.Supports(), w.plate, UnitSystem::SI, w.desktop)
                 .findChild<QLabel*>(QStringLiteral("lblFoundationUnit"))
                 ->text(),
             QStringLiteral("MPa/mm"));
}

// Supplies main() with the application object that widgets need. The moc include follows because a
// Q_OBJECT class declared in a .cpp file needs its generated code compiled in the same file.
QTEST_MAIN(SupportsTest)
#include "supports_test.moc"
