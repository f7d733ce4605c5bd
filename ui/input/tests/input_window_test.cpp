// The input window as a user meets it: start-up state, the option logic over sequences of clicks,
// Calculate through a recording desktop, help, close, and the layout's fit.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <set>

#include "engine/number_format.h"
#include "model/input_selection.h"
#include "testing/input_window_fixture.h"
#include "ui/input/input_window.h"
#include "ui/input/panel_3d.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;

namespace {

// Drives the input window with simulated clicks and keys, then compares what it shows and the
// plate it filled with expected values. Each test builds its own window, plate and desktop, so no
// selection carries over. Option clicks are checked through one text line joining buttons, plate
// codes, load caption and visible groups. Calculate is checked through a desktop that records
// messages, busy changes and a copy of the solved state instead of opening windows. This table is
// indexed by Option: 0 to 3 are the inner edge, 4 to 7 the outer edge, 8 to 16 the loads, so its
// order must follow the enum.
const char* const kShort[kOptionCount] = {
    "Simple", "Fixed", "Guided",          "Free",         "Simple",         "Fixed",
    "Guided", "Free",  "LineLoad",        "ConstUniform", "LinearUniform",  "ParabolicUniform",
    "Mom",    "Slope", "VertDeformation", "CentralPress", "EccentricPress",
};

// Counts repaints of the sketch itself (its middle), not of the one pixel column the inner panel shares.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // The sketch is 233 by 121 pixels, so (116, 60) is its middle; a repaint of only the
        // shared column at its border does not contain that point. The type test must come first,
        // since the cast holds only for paint events.
        if (e->type() == QEvent::Paint && static_cast<QPaintEvent*>(e)->region().contains(QPoint(116, 60))) ++paints;
        // False passes the event on, so the picture box still paints itself while it is being
        // counted.
        return false;
    }
};

struct Fixture : testing::InputWindowFixture {
    // One line for the whole selection, as the table of sequences states it.
    QString Describe() {
        // The line is built from the widgets, and the plate's codes are checked against them on
        // the way. One string comparison therefore tests both what the user sees and what would be
        // solved.
        QStringList parts;
        // Exactly one of the two check marks may be set. Both or neither gives "menu?", which no
        // expected state contains.
        const bool annular = Action("Annular")->isChecked(), solid = Action("Solid")->isChecked();
        parts << (annular && !solid ? "annular" : solid && !annular ? "solid" : "menu?");

        // Collects disagreements between the buttons and the plate. It stays empty when they
        // agree, so the expected states need not mention it, and any tag added here makes the
        // comparison fail.
        QString codes;
        // Describes one edge from four neighbouring options: first is 0 for the inner and 4 for
        // the outer side, as in kShort, and code is what the plate holds for that edge.
        const auto side = [&](int first, const char* tag, EdgeCode code) {
            const auto button = [&](int i) { return window.optionButton(static_cast<Option>(first + i)); };
            QString selected = QStringLiteral("none");
            // The plate's edge codes count from 1 and the buttons from 0: Guided is i = 2 and
            // needs code 3. Should two buttons of a side be checked at once, the code can match
            // only one of them, so the mismatch tag still appears.
            for (int i = 0; i < 4; ++i)
                if (button(i)->isChecked()) {
                    selected = QString::fromLatin1(kShort[first + i]);
                    if (Index(code) != i + 1) codes += QStringLiteral(" %1-code-mismatch").arg(QLatin1String(tag));
                }
            const auto en = [&](int i) { return button(i)->isEnabled(); };
            // A plus or minus before G and F tells whether Guided and Free can be clicked: "+G-F"
            // would mean Guided enabled and Free disabled.
            QString line =
                QStringLiteral("%1 %2 %3G%4F").arg(QLatin1String(tag), selected, en(2) ? "+" : "-", en(3) ? "+" : "-");
            // Simple and Fixed are expected to be enabled in every state of the table, so they are
            // mentioned only when one of them is not.
            if (!en(0) || !en(1)) line += QStringLiteral(" simple/fixed disabled");
            return line;
        };
        parts << side(0, "in", plate.InnerEdge) << side(4, "out", plate.OuterEdge);

        QString load = QStringLiteral("none");
        // The load codes also count from 1, starting at the line load. The moment is option 12, so
        // its code must be 12 - 8 + 1 = 5.
        for (int i = static_cast<int>(Option::LineLoad); i < kOptionCount; ++i)
            if (window.optionButton(static_cast<Option>(i))->isChecked()) {
                load = QString::fromLatin1(kShort[i]);
                if (static_cast<int>(plate.LoadType) != i - static_cast<int>(Option::LineLoad) + 1)
                    codes += QStringLiteral(" load-mismatch");
            }
        parts << load;

        QLabel* caption = Get<QLabel>("lblLoad");
        // Compares the whole font, not just its family, so a caption left in the previous load's
        // font or size shows as "font?". The expected states have symbol10 for the slope's theta
        // and sans8.25 for the other loads.
        const QString font = caption->font() == UiFont(QStringLiteral("MS Sans Serif"), 8.25, true) ? "sans8.25"
                             : caption->font() == UiFont(QStringLiteral("Symbol"), 10, true)        ? "symbol10"
                                                                                                    : "font?";
        parts << QStringLiteral("%1 %2 %3").arg(caption->text(), font, Get<QLabel>("lblLoadUnit")->text());

        // Widgets that belong together must appear and disappear together. All shown gives the
        // bare tag, none gives "-tag", and a partial group gives "tag?": hiding pnlInner but
        // leaving txtID would read "inner?".
        const auto group = [&](std::initializer_list<const char*> names, const char* tag) {
            int shown = 0;
            for (const char* n : names) shown += Shown(n);
            return shown == 0                   ? QStringLiteral("-%1").arg(QLatin1String(tag))
                   : shown == int(names.size()) ? QString::fromLatin1(tag)
                                                : QStringLiteral("%1?").arg(QLatin1String(tag));
        };
        parts << QStringList{group({"pnlInner", "lblID", "lblIDUnit", "txtID"}, "inner"),
                             group({"optVertDeformation"}, "vert"), group({"optCentralPress"}, "central"),
                             group({"optEccentricPress"}, "eccentric"), group({"lblp", "lblpUnits", "txtpVal"}, "p")}
                     .join(QLatin1Char(' '));
        // The type is compared with the Annular check mark alone. The tags are appended after the
        // join, so they end up at the end of the line.
        if (plate.PlateType != (annular ? ANNULAR : SOLID)) codes += QStringLiteral(" type-mismatch");
        return parts.join(QStringLiteral(" | ")) + codes;
    }
};

// What Describe returns for a fresh window. With the inner edge Free, the outer Guided and Free
// start disabled. The sequences reuse this string for a refused first click, which must leave the
// window exactly here.
const QString kStart = QStringLiteral(
    "annular | in Free +G+F | out Simple -G-F | LineLoad | w = sans8.25 lb/in | inner vert -central -eccentric -p");

// Looks up the member named in a "member=value" check. Edge results come from s.edge, inputs from
// the state itself. An unlisted name aborts the run through qFatal, so a misspelt check cannot
// pass unnoticed; a new name in the table needs a line here.
float Member(const PlateState& s, const QString& name) {
    if (name == "yb") return s.edge.yb;
    if (name == "thetab") return s.edge.thetab;
    if (name == "Mrb") return s.edge.Mrb;
    if (name == "Qb") return s.edge.Qb;
    if (name == "rpo") return s.edge.rpo;
    if (name == "ro") return s.ro;
    if (name == "p") return s.p;
    if (name == "q") return s.q;
    if (name == "w") return s.w;
    qFatal("unknown member %s", qPrintable(name));
}

// Puts the level into the text, so that one list comparison checks the wording, order and severity
// of the messages together.
QString LevelText(MessageLevel level, const QString& text) {
    return (level == MessageLevel::Error ? "E: " : level == MessageLevel::Warning ? "W: " : "P: ") + text;
}

// A desktop that notes what the boxes show at the moment each message box would appear.
class BoxWatchingDesktop final : public Desktop {
public:
    // Not owned. It has to be set before Calculate runs, because ShowMessage reads its text
    // directly.
    QLineEdit* watched = nullptr;
    QStringList seen;
    // Reads the box at the moment of the call and returns at once, where a real message box would
    // wait for the user. Reading it after Calculate had finished could not tell which came first,
    // the rewriting or the message.
    void ShowMessage(MessageLevel, const QString& text) override { seen << text + " / " + watched->text(); }
    void SetBusy(bool) override {}
    void Help(HelpCommand) override {}
    void ShowAbout() override {}
    void OpenResults(PlateState&, const RadialResults&, UnitSystem) override {}
    void OpenDisplay(PlateState&, const MeshResults&, UnitSystem) override {}
    void FollowWindowState(Qt::WindowStates) override {}
};

}  // namespace

// Qt Test runs the private slots in the order declared. A slot named like another plus "_data"
// supplies its rows, and the test function then runs once for each row, so the two names must be
// kept in step.
class InputWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsAnnularWithLineLoadOnCaseA();
    void optionSequences_data();
    void optionSequences();
    void calculate_data();
    void calculate();
    void boxesAreRewrittenBeforeTheMessagesShow();
    void calculatingTwiceWithoutEditingSolvesTheSamePlate();
    void calculateShowsTheRealMessageBox();
    void menusAndHelp();
    void closingTellsTheHelpViewerToQuit_data();
    void closingTellsTheHelpViewerToQuit();
    void keyboardOrderFollowsTheLayout();
    void aResultWindowOpenShowsTheInputDisabled_data();
    void aResultWindowOpenShowsTheInputDisabled();
    void boxesAreNamedForScreenReaders();
    void everyCaptionFitsItsControl();
    void clientAreaHoldsThePanelsBelowTheMenu();
    void materialMenuFillsTheBoxesAndTheDesign();
    void aBrokenMaterialsFileIsNamedInTheMenu();
    void materialsAndDesignInputsFollowTheUnits();
    void thicknessFromTheDesignWindowGoesIntoItsBox();
    void designInputsChangedInAResultWindowAreAChange();
    void sketchFollowsThePlateType();
    void sketchShowsANegativeLoadActingUpwards();
    void enterInABoxRunsCalculate_data();
    void enterInABoxRunsCalculate();
};

void InputWindowTest::startsAnnularWithLineLoadOnCaseA() {
    Fixture f;
    QCOMPARE(f.Describe(), kStart);
    QCOMPARE(f.plate.PlateType, ANNULAR);
    QCOMPARE(CaseLetter(f.plate), 'a');
    QCOMPARE(f.Get<QLineEdit>("txtE")->text(), QStringLiteral("30.0e+06"));
    QCOMPARE(f.Get<QLineEdit>("txtv")->text(), QStringLiteral("0.3"));
    for (const char* empty : {"txtOD", "txtID", "txtThick", "txtro", "txtLoad", "txtpVal"})
        QVERIFY2(f.Get<QLineEdit>(empty)->text().isEmpty(), empty);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Orbex Circular Plate Calculator"));
    QCOMPARE(f.window.objectName(), QStringLiteral("frmInputData"));
    QVERIFY(!f.window.windowIcon().isNull());
    QCOMPARE(f.window.palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(f.Get<QLabel>("lblv")->text(), QStringLiteral("\u03bd ="));
    // The label's text alone would pass even if the font had no such letter and drew a substitute,
    // so the glyph itself is asked for. The same goes for the theta of the slope caption.
    QVERIFY(QFontMetrics(f.Get<QLabel>("lblv")->font()).inFontUcs4(U'\u03bd'));
    QVERIFY(QFontMetrics(UiFont(QStringLiteral("Symbol"), 10, true)).inFontUcs4(U'\u03b8'));
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(f.desktop.busyChanges.isEmpty());
    // Centred on the screen at its final size.
    const QPoint offCentre = f.window.frameGeometry().center() - f.window.screen()->geometry().center();
    // QRect::center rounds to whole pixels for both the frame and the screen, so a centred window
    // may be off by one pixel on each axis, two in Manhattan length.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // 7455 / 15 = 497 and 5415 / 15 = 361 pixels are the client area; the menu bar's height comes
    // on top instead of taking space from it.
    QCOMPARE(f.window.size(), QSize(7455 / 15, 5415 / 15 + f.window.menuBar()->sizeHint().height()));
}

void InputWindowTest::optionSequences_data() {
    // Each step is followed by the state it leaves; "~name" clicks a disabled option, which must do nothing.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("states");
    // Takes each step together with the state after it, then splits the pairs into two columns.
    // Written this way, the two lists have the same length, which optionSequences relies on when
    // it indexes both with i.
    const auto row = [](const char* name, QList<QPair<QString, QString>> pairs) {
        QStringList steps, states;
        for (const auto& [step, state] : pairs) {
            steps << step;
            states << state;
        }
        QTest::newRow(name) << steps << states;
    };
    const QString tail = QStringLiteral(" | inner vert -central -eccentric -p");
    // A solid plate hides the inner panel, but Describe still reports its buttons and the plate's
    // inner code. That is why solid states continue to begin with "in Free +G+F".
    const QString solidTail = QStringLiteral(" | -inner -vert central eccentric -p");
    const QString w = QStringLiteral("LineLoad | w = sans8.25 lb/in");

    // Under a line load only one edge at a time may be Guided or Free. While the inner edge is
    // Free the outer Guided refuses the click; inner Simple opens the outer side, and choosing
    // outer Free then locks the inner side in turn.
    row("inner Simple frees the outer side, outer Free locks the inner side",
        {{"~optOGuided", kStart},
         {"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optOFree", "annular | in Simple -G-F | out Free +G+F | " + w + tail},
         {"~optIGuided", "annular | in Simple -G-F | out Free +G+F | " + w + tail}});
    // The moment does not accept an outer edge that is Guided or Free. It moves Guided to Simple
    // and keeps both disabled, although the inner edge is Simple, which under a line load would
    // leave them enabled.
    row("outer Guided, then the line moment moves it back to Simple",
        {{"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optOGuided", "annular | in Simple -G-F | out Guided +G+F | " + w + tail},
         {"optMom", "annular | in Simple +G+F | out Simple -G-F | Mom | Mo = sans8.25 in-lb/in" + tail},
         {"~optOFree", "annular | in Simple +G+F | out Simple -G-F | Mom | Mo = sans8.25 in-lb/in" + tail}});
    // The steps pass through inner Simple each time, because inner Free keeps the outer Guided
    // disabled. The last step hands Guided to the inner edge, and the lock changes sides with it.
    row("outer Guided with inner Free moves the inner edge to Simple",
        {{"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optIFree", "annular | in Free +G+F | out Simple -G-F | " + w + tail},
         {"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optOGuided", "annular | in Simple -G-F | out Guided +G+F | " + w + tail},
         {"optOSimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optIGuided", "annular | in Guided +G+F | out Simple -G-F | " + w + tail}});
    // The deformation moves inner Free to Simple but leaves the outer Fixed alone, since Fixed is
    // allowed. Clicking around under it must not bring Guided or Free back; only the change to
    // another load enables them again.
    row("deformation fixes both edges to Simple or Fixed until a pressure frees them",
        {{"optOFixed", "annular | in Free +G+F | out Fixed -G-F | " + w + tail},
         {"optVertDeformation",
          "annular | in Simple -G-F | out Fixed -G-F | VertDeformation | yo = sans8.25 in" + tail},
         {"optOSimple", "annular | in Simple -G-F | out Simple -G-F | VertDeformation | yo = sans8.25 in" + tail},
         {"optOFixed", "annular | in Simple -G-F | out Fixed -G-F | VertDeformation | yo = sans8.25 in" + tail},
         {"optISimple", "annular | in Simple -G-F | out Fixed -G-F | VertDeformation | yo = sans8.25 in" + tail},
         {"optConstUniform", "annular | in Simple +G+F | out Fixed +G+F | ConstUniform | q = sans8.25 psi" + tail}});
    row("outer Fixed re-enables the inner Guided and Free under a line load",
        {{"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optOGuided", "annular | in Simple -G-F | out Guided +G+F | " + w + tail},
         {"optOFixed", "annular | in Simple +G+F | out Fixed +G+F | " + w + tail}});
    // Like the moment, the slope locks the outer Guided and Free whatever the inner edge is. The
    // inner edge can still become Guided and return to Simple without unlocking the outer one.
    row("slope: outer Free moves to Simple, the inner edge stays free to choose",
        {{"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optOFree", "annular | in Simple -G-F | out Free +G+F | " + w + tail},
         {"optSlope", "annular | in Simple +G+F | out Simple -G-F | Slope | \u03b8 = symbol10 rad." + tail},
         {"optIGuided", "annular | in Guided +G+F | out Simple -G-F | Slope | \u03b8 = symbol10 rad." + tail},
         {"optISimple", "annular | in Simple +G+F | out Simple -G-F | Slope | \u03b8 = symbol10 rad." + tail}});
    // The order matters at the end: the deformation has moved the inner edge from Free to Simple,
    // so returning to the line load gives Simple on both sides with everything enabled, not the
    // start state.
    row("every annular load shows its caption and unit",
        {{"optConstUniform", "annular | in Free +G+F | out Simple -G-F | ConstUniform | q = sans8.25 psi" + tail},
         {"optLinearUniform", "annular | in Free +G+F | out Simple -G-F | LinearUniform | q = sans8.25 psi" + tail},
         {"optParabolicUniform",
          "annular | in Free +G+F | out Simple -G-F | ParabolicUniform | q = sans8.25 psi" + tail},
         {"optMom", "annular | in Free +G+F | out Simple -G-F | Mom | Mo = sans8.25 in-lb/in" + tail},
         {"optSlope", "annular | in Free +G+F | out Simple -G-F | Slope | \u03b8 = symbol10 rad." + tail},
         {"optVertDeformation",
          "annular | in Simple -G-F | out Simple -G-F | VertDeformation | yo = sans8.25 in" + tail},
         {"optLineLoad", "annular | in Simple +G+F | out Simple +G+F | " + w + tail}});
    // The deformation option is hidden for a solid plate, so the selection cannot stay on it.
    // Solid replaces it with the slope and puts the inner edge back to Free.
    row("annular deformation, then Solid: inner Free and the slope",
        {{"optVertDeformation",
          "annular | in Simple -G-F | out Simple -G-F | VertDeformation | yo = sans8.25 in" + tail},
         {"Solid", "solid | in Free +G+F | out Simple -G-F | Slope | \u03b8 = symbol10 rad." + solidTail}});
    // The reverse case: the eccentric option is hidden for an annular plate, so Annular falls back
    // to the constant uniform pressure, and the p inputs disappear with it.
    row("solid eccentric, then Annular: a uniform pressure on the unchanged edges",
        {{"Solid", "solid | in Free +G+F | out Simple -G-F | " + w + solidTail},
         {"optEccentricPress",
          "solid | in Free +G+F | out Simple -G-F | EccentricPress | q = sans8.25 psi | -inner -vert central eccentric "
          "p"},
         {"Annular", "annular | in Free +G+F | out Simple -G-F | ConstUniform | q = sans8.25 psi" + tail}});
    // Choosing Solid a second time must keep the central pressure, so the type change may replace
    // only loads the plate cannot have. The outer Fixed also survives the switch from annular.
    row("solid central keeps the inner edge Free and the outer Simple or Fixed",
        {{"optOFixed", "annular | in Free +G+F | out Fixed -G-F | " + w + tail},
         {"Solid", "solid | in Free +G+F | out Fixed -G-F | " + w + solidTail},
         {"optCentralPress", "solid | in Free +G+F | out Fixed -G-F | CentralPress | q = sans8.25 psi" + solidTail},
         {"~optOGuided", "solid | in Free +G+F | out Fixed -G-F | CentralPress | q = sans8.25 psi" + solidTail},
         {"optOSimple", "solid | in Free +G+F | out Simple -G-F | CentralPress | q = sans8.25 psi" + solidTail},
         {"Solid", "solid | in Free +G+F | out Simple -G-F | CentralPress | q = sans8.25 psi" + solidTail}});
    // Going back to Annular does not restore the edges held before Solid: the inner one was Simple
    // and the outer one Free, and both keep what Solid gave them.
    row("Solid moves a guided inner side back to Free and the outer side to Simple",
        {{"optISimple", "annular | in Simple +G+F | out Simple +G+F | " + w + tail},
         {"optOFree", "annular | in Simple -G-F | out Free +G+F | " + w + tail},
         {"Solid", "solid | in Free +G+F | out Simple -G-F | " + w + solidTail},
         {"Annular", "annular | in Free +G+F | out Simple -G-F | " + w + tail}});
    row("the eccentricity inputs show only for the eccentric pressure",
        {{"Solid", "solid | in Free +G+F | out Simple -G-F | " + w + solidTail},
         {"optEccentricPress",
          "solid | in Free +G+F | out Simple -G-F | EccentricPress | q = sans8.25 psi | -inner -vert central eccentric "
          "p"},
         {"optCentralPress", "solid | in Free +G+F | out Simple -G-F | CentralPress | q = sans8.25 psi" + solidTail},
         {"optEccentricPress",
          "solid | in Free +G+F | out Simple -G-F | EccentricPress | q = sans8.25 psi | -inner -vert central eccentric "
          "p"},
         {"optMom", "solid | in Free +G+F | out Simple -G-F | Mom | Mo = sans8.25 in-lb/in" + solidTail}});
}

// Replays one row of steps on a shown window. After each step it checks the state line, the redraw
// of the sketch and whether the model counts the selection as reachable.
void InputWindowTest::optionSequences() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, states);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    PaintCounter counter;
    f.Get<PictureBox>("Picture1")->installEventFilter(&counter);
    // Handles the paints still pending from showing the window, so they are not taken for the
    // redraw caused by the first step.
    QCoreApplication::processEvents();

    for (int i = 0; i < steps.size(); ++i) {
        const bool refused = steps[i].startsWith(QLatin1Char('~'));
        const QString step = refused ? steps[i].mid(1) : steps[i];
        // The option must be disabled before it is clicked. Otherwise an option that is enabled
        // but happens to change nothing would pass as refused.
        if (refused) QVERIFY2(!f.Get<QWidget>(qPrintable(step))->isEnabled(), qPrintable(step));
        const int before = counter.paints;
        f.Do(step);
        // Qt delivers requested repaints through the event loop. Without this the count would be
        // read before the sketch had been painted.
        QCoreApplication::processEvents();
        QCOMPARE(f.Describe(), states[i]);
        // A step that leaves the selection as it was must redraw too, such as clicking the inner
        // Simple again under the deformation. Only refused clicks are exempt.
        if (!refused) QVERIFY2(counter.paints > before, qPrintable("sketch not redrawn after " + step));
        std::string why;
        QVERIFY2(SelectionReachable(f.plate, &why), why.c_str());
    }
}

// Each row gives the options to click, the texts to type and what Calculate must then do. An empty
// "opened" means that no window may open, and "solved" is read only when one does. "rewritten" may
// list just the boxes that matter for the row.
void InputWindowTest::calculate_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("rewritten");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("solved");  // "member=value", compared to six digits

    const QStringList plate{"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5", "txtLoad=10"};
    const QString caution = QStringLiteral(
        "W: Caution:  Actual Deflections may be larger than those calculated,  See GENERAL ASSUMPTIONS, under Help");
    const QString thick = QStringLiteral(
        "E: The input thickness violates assumptions of the analysis, see GENERAL ASSUMPTIONS under Help");

    // Calculate rewrites the modulus as well: the start text 30.0e+06 becomes 3.0e+7, the same
    // value in another pattern. With the inner edge Free, Mrb and Qb are expected to be zero.
    QTest::newRow("start state, case a: results window with yb and thetab")
        << QStringList{} << plate << QStringList{}
        << QStringList{"txtOD=10.0", "txtID=5.0", "txtThick=0.5", "txtE=3.0e+7",
                       "txtv=0.3",   "txtro=7.5", "txtLoad=10.0"}
        << "results" << QStringList{"yb=-0.00404823", "thetab=0.000843379", "Mrb=0", "Qb=0", "w=10"};
    QTest::newRow("uniform pressure, case h")
        << QStringList{"optOFixed", "optIFixed", "optConstUniform"} << plate << QStringList{}
        << QStringList{"txtLoad=10.0"} << "results" << QStringList{"Mrb=-8.37307", "Qb=6.80090", "q=10"};
    // The other loads are rewritten with one decimal, as 10 becomes 10.0. In that pattern a slope
    // of .001 would be shown as 0.0, so its box has to keep the small digits and gains only the
    // leading zero.
    QTest::newRow("slope, case g: the load box in its slope pattern")
        << QStringList{"optISimple", "optOFixed", "optSlope"}
        << QStringList{"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5", "txtLoad=.001"} << QStringList{}
        << QStringList{"txtLoad=0.001"} << "results" << QStringList{"thetab=-0.000225601", "Qb=-31.2129"};
    // Every dimension is zero here as well, yet only the load is reported. The dimension boxes are
    // rewritten as 0.0 while the load box stays empty.
    QTest::newRow("empty boxes: the load is checked first")
        << QStringList{} << QStringList{} << QStringList{"E: The input Load must be non-zero"}
        << QStringList{"txtOD=0.0", "txtID=0.0", "txtThick=0.0", "txtE=3.0e+7", "txtv=0.3", "txtro=0.0", "txtLoad="}
        << "" << QStringList{};
    // "10 in" counts as the number 10 and is rewritten, but "abc" holds no number, so it stays for
    // the user to see. Calculate stops there, which leaves the load as the typed 10 and not 10.0.
    QTest::newRow("letters: the box is named and keeps them")
        << QStringList{} << QStringList{"txtOD=10 in", "txtID=5", "txtThick=abc", "txtro=7.5", "txtLoad=10"}
        << QStringList{"E: The thickness box holds \"abc\": type a number"}
        << QStringList{"txtOD=10.0", "txtThick=abc", "txtLoad=10"} << "" << QStringList{};
    // The three radii are typed equal, and the check on ro and b still rejects them. The box shows
    // the typed value as 10.0, and no window opens.
    QTest::newRow("a = b = ro: ro is lowered below b")
        << QStringList{} << QStringList{"txtOD=10", "txtID=10", "txtThick=0.5", "txtro=10", "txtLoad=10"}
        << QStringList{"E: ro cannot be less than b"} << QStringList{"txtro=10.0"} << "" << QStringList{};
    // A caution alone does not stop the calculation: the results window opens after it. The next
    // row, thicker and with the inner edge fixed, gets the same caution followed by an error, and
    // then nothing opens.
    QTest::newRow("outer fixed, thick plate: caution, then accepted")
        << QStringList{"optOFixed"} << QStringList{"txtOD=10", "txtID=3", "txtThick=1.2", "txtro=5", "txtLoad=10"}
        << QStringList{caution} << QStringList{"txtThick=1.2"} << "results" << QStringList{};
    QTest::newRow("inner fixed, too thick: caution, then rejected")
        << QStringList{"optIFixed"} << QStringList{"txtOD=10", "txtID=3", "txtThick=2", "txtro=5", "txtLoad=10"}
        << QStringList{caution, thick} << QStringList{"txtThick=2.0"} << "" << QStringList{};
    // The plate has no hole, so the empty txtID is neither an error nor filled with 0.0.
    QTest::newRow("solid, uniform pressure, case a: centre deflection and moment")
        << QStringList{"Solid", "optConstUniform"} << QStringList{"txtOD=10", "txtThick=0.5", "txtro=7.5", "txtLoad=10"}
        << QStringList{} << QStringList{"txtID="} << "results" << QStringList{"yb=-0.00296778", "Mrb=26.8759"};
    // The expected rpo equals sqrt(1.6 * 0.2^2 + 0.5^2) - 0.675 * 0.5 = 0.560357 - 0.3375 =
    // 0.222857 for ro = 0.2 and t = 0.5, so it differs visibly from the typed ro.
    QTest::newRow("solid, central pressure: equivalent radius, results window")
        << QStringList{"Solid", "optCentralPress"} << QStringList{"txtOD=10", "txtThick=0.5", "txtro=0.2", "txtLoad=10"}
        << QStringList{} << QStringList{} << "results" << QStringList{"rpo=0.222857"};
    // The largest p that fits: p + 0.5 ro = 9 + 1 = 10, exactly a. The next row's 9.5 gives 10.5
    // and is rejected, with its boxes left as typed.
    QTest::newRow("solid, eccentric pressure: display window, p rewritten")
        << QStringList{"Solid", "optEccentricPress"}
        << QStringList{"txtOD=10", "txtThick=0.5", "txtro=2", "txtLoad=10", "txtpVal=9"} << QStringList{}
        << QStringList{"txtpVal=9.0", "txtLoad=10.0"} << "display" << QStringList{"p=9"};
    QTest::newRow("solid, eccentric pressure beyond the edge")
        << QStringList{"Solid", "optEccentricPress"}
        << QStringList{"txtOD=10", "txtThick=0.5", "txtro=2", "txtLoad=10", "txtpVal=9.5"}
        << QStringList{"E: p + 0.5ro cannot be > a"} << QStringList{"txtpVal=9.5", "txtLoad=10"} << "" << QStringList{};
}

// Clicks and types as the row says, presses the real button, then compares messages, boxes,
// pointer state and the recorded window. The selection must read the same before and after.
void InputWindowTest::calculate() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, rewritten);
    QFETCH(QString, opened);
    QFETCH(QStringList, solved);

    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    for (const QString& step : steps) f.Do(step);
    const QString before = f.Describe();
    f.SetBoxes(boxes);
    bool busyWhileOpen = false;
    // Runs while the recorded window counts as open, which is the only moment to see whether the
    // busy state is still on. Afterwards it has been reset.
    f.desktop.onOpen = [&](RecordingDesktop::Window, PlateState&) { busyWhileOpen = f.desktop.busy; };

    QTest::mouseClick(f.Get<QPushButton>("cmdCalc"), Qt::LeftButton);

    QStringList shown;
    for (const auto& [level, text] : f.desktop.messages) shown << LevelText(level, text);
    QCOMPARE(shown, messages);
    for (const QString& expected : rewritten) {
        const QStringList kv = expected.split(QLatin1Char('='));
        // Puts the name back in front of the text, so a failure names the box. An expectation such
        // as "txtID=" then simply demands an empty box.
        QCOMPARE(kv[0] + "=" + f.Get<QLineEdit>(qPrintable(kv[0]))->text(), expected);
    }
    // value(0) gives false for an empty list, so a Calculate that never turned busy on fails here
    // instead of reading past the end. The next check requires busy to be off again on every path,
    // errors included.
    QCOMPARE(f.desktop.busyChanges.value(0), true);
    QVERIFY(!f.desktop.busy);
    QCOMPARE(f.Describe(), before);  // Calculate changes no selection

    if (opened.isEmpty()) {
        QVERIFY(f.desktop.opened.isEmpty());
        return;
    }
    QCOMPARE(f.desktop.opened.size(), 1);
    const auto& window = f.desktop.opened.first();
    QCOMPARE(window.window,
             opened == "display" ? RecordingDesktop::Window::Display : RecordingDesktop::Window::Results);
    QVERIFY(busyWhileOpen);  // the opened window restores the pointer itself
    for (const QString& check : solved) {
        const QStringList kv = check.split(QLatin1Char('='));
        const double expected = kv[1].toDouble(), actual = Member(window.state, kv[0]);
        // Relative for values above 1 and absolute below: Qb = -31.2129 may differ by about
        // 0.00006, while yb = -0.00404823 may differ by 0.000002. The last term is only a tiny
        // floor.
        QVERIFY2(std::fabs(actual - expected) <= 2e-6 * std::max(1.0, std::fabs(expected)) + 1e-12,
                 qPrintable(QStringLiteral("%1 = %2").arg(kv[0]).arg(actual, 0, 'g', 9)));
    }
}

void InputWindowTest::boxesAreRewrittenBeforeTheMessagesShow() {
    // The window works on this plate and desktop without owning them. Declared first, they are
    // destroyed after it.
    PlateState plate;
    BoxWatchingDesktop desktop;
    InputWindow window(plate, desktop);
    QLineEdit* thick = window.findChild<QLineEdit*>(QStringLiteral("txtThick"));
    desktop.watched = thick;
    // The unit behind the number makes the order visible: had the message come before the
    // rewriting, the desktop would have noted "0.126 in" and not "0.126". The thickness is also
    // large enough for this small plate to bring up the error.
    thick->setText(QStringLiteral("0.126 in"));
    window.findChild<QLineEdit*>(QStringLiteral("txtOD"))->setText(QStringLiteral("1"));
    window.findChild<QLineEdit*>(QStringLiteral("txtID"))->setText(QStringLiteral("0.5"));
    window.findChild<QLineEdit*>(QStringLiteral("txtro"))->setText(QStringLiteral("0.75"));
    window.findChild<QLineEdit*>(QStringLiteral("txtLoad"))->setText(QStringLiteral("10"));
    window.findChild<QPushButton*>(QStringLiteral("cmdCalc"))->click();
    QCOMPARE(
        desktop.seen,
        QStringList{
            "The input thickness violates assumptions of the analysis, see GENERAL ASSUMPTIONS under Help / 0.126"});
}

// The boxes hold more digits than their patterns show; what Calculate writes back into them must be
// the very plate it solved, or the second click solves another one.
void InputWindowTest::calculatingTwiceWithoutEditingSolvesTheSamePlate() {
    Fixture f;
    // The values have two to four decimals, more than the one decimal that 10 or 7.5 is shown
    // with. Rounding any of them while rewriting would change the plate solved by the second
    // click.
    f.SetBoxes({"txtOD=12.346", "txtID=2.5625", "txtThick=0.0625", "txtE=29.55e6", "txtv=0.2875", "txtro=7.3125",
                "txtLoad=12.3456"});
    QPushButton* calculate = f.Get<QPushButton>("cmdCalc");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(f.Get<QLineEdit>("txtThick")->text(), QStringLiteral("0.0625"));
    QStringList shown;
    // Taken after the first Calculate, so these are the rewritten texts. The second click must
    // reproduce them exactly.
    for (const char* box : {"txtOD", "txtID", "txtThick", "txtE", "txtv", "txtro", "txtLoad"})
        shown << f.Get<QLineEdit>(box)->text();
    QTest::mouseClick(calculate, Qt::LeftButton);

    QCOMPARE(f.desktop.messages.size(), 0);
    QCOMPARE(f.desktop.opened.size(), 2);
    const PlateState &first = f.desktop.opened[0].state, &second = f.desktop.opened[1].state;
    // Walks the seven inputs by member pointer. Exact equality is right here, since the same text
    // must read back as the same float; a tolerance would hide a slow drift.
    for (float PlateState::*v : {&PlateState::a, &PlateState::b, &PlateState::t, &PlateState::E, &PlateState::nu,
                                 &PlateState::ro, &PlateState::w})
        QVERIFY2(second.*v == first.*v, qPrintable(QString::number(second.*v, 'g', 9)));  // exact, not fuzzy
    QVERIFY2(second.edge == first.edge, qPrintable(QString::number(second.edge.yb, 'g', 17)));
    QStringList again;
    for (const char* box : {"txtOD", "txtID", "txtThick", "txtE", "txtv", "txtro", "txtLoad"})
        again << f.Get<QLineEdit>(box)->text();
    QCOMPARE(again, shown);
}

// The real desktop shows a modal box titled "Orbex" with the stop icon; a timer answers it.
void InputWindowTest::calculateShowsTheRealMessageBox() {
    PlateState plate;
    QtDesktop desktop;
    InputWindow window(plate, desktop);
    desktop.SetMainWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The message box runs its own event loop inside the click below, so the test cannot continue
    // until the box closes. The first timer polls for the box and answers it; the second ends the
    // wait if that fails.
    QTimer answer, watchdog;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before the button is pressed, so that the poll cannot answer a second time. The
        // texts are copied now because the box is gone once the click returns.
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        // After five seconds closes whatever modal window is left, so that a failure ends in the
        // comparisons below and not in a hanging run.
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    // Both timers must be running before the click, which returns only when the box has been
    // closed.
    answer.start();
    watchdog.start(5000);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdCalc")), Qt::LeftButton);

    QCOMPARE(text, QStringLiteral("The input Load must be non-zero"));
    QCOMPARE(title, QStringLiteral("Orbex"));
    QCOMPARE(icon, QMessageBox::Critical);
    // An override cursor left behind by the error path would keep the whole application showing
    // the busy pointer.
    QVERIFY(!QApplication::overrideCursor());
}

void InputWindowTest::menusAndHelp() {
    Fixture f;
    const QList<QAction*> bar = f.window.menuBar()->actions();
    QCOMPARE(bar.size(), 6);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));  // its items: input_files_test
    QCOMPARE(bar[1]->text(), QStringLiteral("&Plate Type"));
    QCOMPARE(bar[2]->text(), QStringLiteral("&Units"));     // what they do: unitsMenu
    QCOMPARE(bar[3]->text(), QStringLiteral("&Material"));  // its items: materialMenuFillsTheBoxesAndTheDesign
    QCOMPARE(bar[4]->text(), QStringLiteral("&Loads"));     // its dialog: load_combination_test
    QCOMPARE(bar[5]->text(), QStringLiteral("&Help"));
    QStringList plateItems, unitItems, helpItems;
    // Records name, text and kind of each item in order. The separator has neither name nor text
    // and therefore appears as ": (plain)". For the help items the mark is reversed, since none of
    // them should be checkable.
    for (QAction* a : bar[1]->menu()->actions())
        plateItems << a->objectName() + ":" + a->text() + (a->isCheckable() ? "" : " (plain)");
    for (QAction* a : bar[2]->menu()->actions())
        unitItems << a->objectName() + ":" + a->text() + (a->isCheckable() ? "" : " (plain)") +
                         (a->isChecked() ? " (checked)" : "");
    for (QAction* a : bar[5]->menu()->actions())
        helpItems << a->objectName() + ":" + a->text() + (a->isCheckable() ? " (check)" : "");
    QCOMPARE(plateItems,
             (QStringList{"Annular:&Annular", "Solid:&Solid", ": (plain)",
                          "LargeDeflection:&Large Deflection... (plain)", "Supports:S&upports... (plain)"}));
    QCOMPARE(unitItems, (QStringList{"InchPound:&Inch-pound (checked)", "SI:&SI"}));
    QCOMPARE(helpItems, (QStringList{"Hlpcontents:Help &Contents", "SearchHelp:&Search Help", "abt:&About..."}));

    // Choosing the checked plate type again leaves exactly one check mark.
    f.Action("Annular")->trigger();
    // Triggering a checkable action that is already checked would normally toggle it off, so the
    // window has to keep exactly one mark. Solid is triggered twice for the same reason.
    QVERIFY(f.Action("Annular")->isChecked() && !f.Action("Solid")->isChecked());
    f.Action("Solid")->trigger();
    f.Action("Solid")->trigger();
    QVERIFY(!f.Action("Annular")->isChecked() && f.Action("Solid")->isChecked());

    f.Action("Hlpcontents")->trigger();
    f.Action("SearchHelp")->trigger();
    f.Action("abt")->trigger();
    // About is counted on its own and must not appear among the help commands.
    QCOMPARE(f.desktop.help, (QList<HelpCommand>{HelpCommand::Contents, HelpCommand::PartialKey}));
    QCOMPARE(f.desktop.aboutRequests, 1);

    // F1 asks for the help from wherever the focus is.
    f.window.show();
    f.window.activateWindow();
    // Shortcuts such as F1 are matched only in the active window, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.desktop.help.clear();
    QTest::keyClick(f.Get<QLineEdit>("txtThick"), Qt::Key_F1);
    QCOMPARE(f.desktop.help, QList<HelpCommand>{HelpCommand::Contents});
}

void InputWindowTest::closingTellsTheHelpViewerToQuit_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "cmdCancel";
    QTest::newRow("Esc presses Close") << "Esc";
    QTest::newRow("title bar") << "close";
}

void InputWindowTest::closingTellsTheHelpViewerToQuit() {
    QFETCH(QString, how);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Esc is sent to a box and not to the window, which shows that the key gets through from the
    // place where a user types.
    f.Get<QLineEdit>("txtOD")->setFocus();
    if (how == "cmdCancel")
        QTest::mouseClick(f.Get<QPushButton>("cmdCancel"), Qt::LeftButton);
    else if (how == "Esc")
        QTest::keyClick(f.Get<QLineEdit>("txtOD"), Qt::Key_Escape);
    else
        f.window.close();
    QVERIFY(!f.window.isVisible());
    // Comparing the whole list demands exactly one Quit. If the Close button and the close event
    // each sent one, it would fail.
    QCOMPARE(f.desktop.help, QList<HelpCommand>{HelpCommand::Quit});
}

// Typing starts in the a box; Tab runs through the boxes, Calculate, the options and Close, with no stop
// on the sketch, which takes no keys.
void InputWindowTest::keyboardOrderFollowsTheLayout() {
    Fixture f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // No test code has set the focus yet, so this is the window's own choice.
    QCOMPARE(QApplication::focusWidget(), f.Get<QWidget>("txtOD"));
    f.Action("Solid")->trigger();  // shows the central and eccentric options, which come late in the order
    f.Action("Annular")->trigger();
    const QStringList expected{"txtOD",
                               "txtID",
                               "txtThick",
                               "txtE",
                               "txtv",
                               "txtro",
                               "txtLoad",
                               "txtpVal",
                               "cmdCalc",
                               "optISimple",
                               "optIFixed",
                               "optIGuided",
                               "optIFree",
                               "optOSimple",
                               "optOFixed",
                               "optOGuided",
                               "optOFree",
                               "optLineLoad",
                               "optConstUniform",
                               "optLinearUniform",
                               "optParabolicUniform",
                               "optMom",
                               "optSlope",
                               "optVertDeformation",
                               "optCentralPress",
                               "optEccentricPress",
                               "cmdCancel"};
    QStringList chain;
    QWidget* w = f.Get<QWidget>("txtOD");
    // The focus chain is a ring that also holds widgets without a Tab stop. The walk collects one
    // name more than expected, so an extra stop is noticed, and the limit of 200 ends it if too
    // few are found. Visibility is not asked, which is why txtpVal is in the list for an annular
    // plate.
    for (int guard = 0; guard < 200 && chain.size() < expected.size() + 1; ++guard, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !chain.contains(w->objectName()))
            chain << w->objectName();
    QCOMPARE(chain, expected);
    QCOMPARE(f.Get<QWidget>("Picture1")->focusPolicy(), Qt::NoFocus);
}

void InputWindowTest::aResultWindowOpenShowsTheInputDisabled_data() {
    QTest::addColumn<bool>("eccentric");
    QTest::newRow("results window") << false;
    QTest::newRow("display window") << true;
}

// The result windows are modal: while one is open every control of this window shows it takes nothing,
// and once it has closed they take keys and clicks again, the focus where it was.
void InputWindowTest::aResultWindowOpenShowsTheInputDisabled() {
    QFETCH(bool, eccentric);
    Fixture f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    if (eccentric) {
        f.Do(QStringLiteral("Solid"));
        f.Do(QStringLiteral("optEccentricPress"));
        f.SetBoxes({"txtOD=10", "txtThick=0.5", "txtro=1", "txtLoad=10", "txtpVal=5"});
    } else {
        f.SetBoxes({"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5", "txtLoad=10"});
    }
    // A box other than txtOD, where the focus starts. Otherwise a window that simply reset the
    // focus to its first box would pass the last check.
    QLineEdit* typedIn = f.Get<QLineEdit>("txtLoad");
    typedIn->setFocus();
    QStringList enabledWhileOpen;
    // The state is examined from inside the open call, since everything is enabled again once it
    // returns. The menu bar is tested by type because its focus policy would leave it out, and
    // drops are a property of the window itself.
    f.desktop.onOpen = [&](RecordingDesktop::Window, PlateState&) {
        for (QWidget* w : f.window.findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() != Qt::NoFocus || qobject_cast<QMenuBar*>(w)))
                enabledWhileOpen << w->objectName();
        if (f.window.acceptDrops()) enabledWhileOpen << "drops";
    };
    QTest::keyClick(typedIn, Qt::Key_Return);
    QCOMPARE(f.desktop.opened.size(), 1);
    QCOMPARE(enabledWhileOpen, QStringList());
    for (const char* name : {"txtOD", "cmdCalc", "optOFixed", "menubar"})
        QVERIFY2(f.Get<QWidget>(name)->isEnabled(), name);
    QVERIFY(f.window.acceptDrops());
    // Disabling a widget takes the focus away from it, so the window has to remember the box and
    // give the focus back after enabling it.
    QCOMPARE(QApplication::focusWidget(), typedIn);
}

// A screen reader says what each box is for, in the units it shows, and which panel an option is in.
void InputWindowTest::boxesAreNamedForScreenReaders() {
    Fixture f;
    // Asks through the accessibility interface, as a screen reader does, so the name is read
    // afresh after each change of load or units.
    const auto name = [&f](const char* box) {
        return QAccessible::queryAccessibleInterface(f.Get<QWidget>(box))->text(QAccessible::Name);
    };
    QCOMPARE(name("txtOD"), QStringLiteral("a, outer radius, in"));
    QCOMPARE(name("txtThick"), QStringLiteral("t, thickness, in"));
    QCOMPARE(name("txtE"), QStringLiteral("E, Young's modulus, psi"));
    QCOMPARE(name("txtv"), QStringLiteral("\u03bd, Poisson's ratio"));
    QCOMPARE(name("txtLoad"), QStringLiteral("w, line load, lb/in"));
    f.Do(QStringLiteral("optConstUniform"));
    QCOMPARE(name("txtLoad"), QStringLiteral("q, uniformly distributed pressure, psi"));
    f.window.ChooseUnits(UnitSystem::SI);
    QCOMPARE(name("txtro"), QStringLiteral("ro, load radius, mm"));
    QCOMPARE(name("txtLoad"), QStringLiteral("q, uniformly distributed pressure, MPa"));
    // The buddy ties the visible caption to its box, which the accessible name alone does not
    // show.
    QCOMPARE(f.Get<QLabel>("lblOD")->buddy(), f.Get<QWidget>("txtOD"));

    for (const auto& [panel, caption] :
         {std::pair{"pnlInner", "Inside End Condition"}, std::pair{"pnlOuter", "Outer End Condition"}}) {
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(f.Get<QWidget>(panel));
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString::fromLatin1(caption));
        // The four options must be the only children, so that a reader announces them as one group
        // and nothing else with them.
        QCOMPARE(group->childCount(), 4);
    }
}

// With the stand-in fonts no caption may be cut: labels, option buttons, buttons, panel captions and
// every load caption lblLoad can take.
void InputWindowTest::everyCaptionFitsItsControl() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    for (QLabel* label : f.window.findChildren<QLabel*>()) {
        // Labels without an object name are not part of the form's named controls and are skipped.
        if (label->objectName().isEmpty()) continue;
        const QFontMetrics fm(label->font());
        QVERIFY2(fm.horizontalAdvance(label->text()) <= label->width() && fm.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
    for (QRadioButton* button : f.window.findChildren<QRadioButton*>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    // The 12 pixels leave room for the button's frame and margin beside the text. For the option
    // buttons above, sizeHint already includes the indicator.
    for (QPushButton* button : f.window.findChildren<QPushButton*>())
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(),
                 qPrintable(button->objectName()));
    for (Panel3D* panel : f.window.findChildren<Panel3D*>())
        QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->caption()) <= panel->width() - 8,
                 qPrintable(panel->objectName()));
    QLabel* load = f.Get<QLabel>("lblLoad");
    QLabel* unit = f.Get<QLabel>("lblLoadUnit");
    // Goes through every load code directly, with no clicks, so captions of annular and solid
    // loads are measured in one pass. The caption is measured in the font of its own load; the
    // unit stays in the label's font.
    for (LoadCode type : kLoadCodes) {
        const LoadCaption c = LoadCaptionFor(type);
        const QFontMetrics fm(UiFont(QString::fromStdString(c.fontName), c.fontSize, true));
        QVERIFY(fm.horizontalAdvance(QString::fromStdString(c.caption)) <= load->width());
        QVERIFY(fm.height() <= load->height());
        QVERIFY(unit->fontMetrics().horizontalAdvance(QString::fromStdString(c.unit)) <= unit->width());
    }
}

void InputWindowTest::clientAreaHoldsThePanelsBelowTheMenu() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QWidget* client = f.window.centralWidget();
    QCOMPARE(client->size(), QSize(7455 / 15, 5415 / 15));
    QVERIFY(client->geometry().top() >= f.window.menuBar()->geometry().bottom());
    // Equal limits make the size fixed, which the positions below depend on.
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    // Only direct children, because the geometry of deeper widgets is relative to their own parent
    // and not to the client area.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(w->geometry()), qPrintable(w->objectName()));
    // The deformation and central options share one place and never show together.
    QCOMPARE(f.Get<QWidget>("optVertDeformation")->pos(), f.Get<QWidget>("optCentralPress")->pos());
    // In pixels (368, 0, 129, 121): 368 + 129 = 497, so the outer panel ends exactly at the right
    // edge of the client area.
    QCOMPARE(f.Get<QWidget>("pnlOuter")->geometry(), QRect(5520 / 15, 0, 1935 / 15, 1815 / 15));
    QCOMPARE(f.Get<QWidget>("txtpVal")->geometry(), QRect(840 / 15, 1080 / 15, 735 / 15, 285 / 15));
}

// Picture1 paints the sketch of the current selection: the hole is open until the plate is solid.
void InputWindowTest::sketchFollowsThePlateType() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* picture = f.Get<PictureBox>("Picture1");
    QCOMPARE(picture->geometry(), QRect(0, 0, 233, 121));
    // In pixels (46, 58) and (106, 58). Both lie on the row of the plate line, so only the hole
    // can make them differ.
    const QPoint onLeftPlate(700 / 15, 870 / 15), inHole(1600 / 15, 870 / 15);
    QImage image = picture->Render();
    QCOMPARE(image.pixelColor(onLeftPlate), QColor(Qt::black));
    QCOMPARE(image.pixelColor(inHole), picture->background());
    f.Action("Solid")->trigger();
    image = picture->Render();
    QCOMPARE(image.pixelColor(inHole), QColor(Qt::black));
}

// The line load's arrow at x = 2475 has its shaft from y = 375 down to the plate line at 870: a load
// typed as negative turns its head from the plate end to the top end.
void InputWindowTest::sketchShowsANegativeLoadActingUpwards() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* picture = f.Get<PictureBox>("Picture1");
    // Head strokes beside the shaft (column 165), in pixel rows 26..28 (top end) or 54..57 (plate end).
    const auto strokes = [picture](int fromRow, int toRow) {
        const QImage image = picture->Render();
        int n = 0;
        for (int y = fromRow; y <= toRow; ++y)
            for (int x : {162, 163, 164, 166, 167, 168}) n += image.pixelColor(x, y) != picture->background();
        return n;
    };
    QLineEdit* load = f.Get<QLineEdit>("txtLoad");
    load->setText(QStringLiteral("10"));
    QCOMPARE(strokes(26, 28), 0);
    QVERIFY(strokes(54, 57) > 0);
    // setText has left the cursor behind "10", so without the selection the keys would produce
    // "10-10". Real key presses also show that typing alone turns the arrow, with no Calculate.
    load->selectAll();
    QTest::keyClicks(load, QStringLiteral("-10"));
    QVERIFY(strokes(26, 28) > 0);
    QCOMPARE(strokes(54, 57), 0);
}

void InputWindowTest::enterInABoxRunsCalculate_data() {
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QString>("box");
    for (const char* box : {"txtOD", "txtID", "txtThick", "txtE", "txtv", "txtro", "txtLoad"})
        QTest::newRow(box) << false << box;
    // txtpVal is shown only for the eccentric pressure, so it needs a solid plate and the display
    // window; the other boxes share the annular case.
    QTest::newRow("txtpVal of the eccentric pressure") << true << "txtpVal";
}

void InputWindowTest::enterInABoxRunsCalculate() {
    QFETCH(bool, solid);
    QFETCH(QString, box);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    if (solid) {
        f.Do(QStringLiteral("Solid"));
        f.Do(QStringLiteral("optEccentricPress"));
        f.SetBoxes({"txtOD=10", "txtThick=0.5", "txtro=1", "txtLoad=10", "txtpVal=5"});
    } else {
        f.SetBoxes({"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5", "txtLoad=10"});
    }
    QLineEdit* edit = f.Get<QLineEdit>(qPrintable(box));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.desktop.opened.size(), 1);
    QCOMPARE(f.desktop.opened.first().window,
             solid ? RecordingDesktop::Window::Display : RecordingDesktop::Window::Results);
    QCOMPARE(f.Get<QLineEdit>("txtOD")->text(), QStringLiteral("10.0"));  // read and rewritten, as Calculate does

    // Space on the button still calculates; the keypad's Enter in a box does too.
    QTest::keyClick(f.Get<QPushButton>("cmdCalc"), Qt::Key_Space);
    // The keypad's Enter is a different key code from Return and needs its own check. With Return
    // and Space before it, three windows must have been recorded.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.desktop.opened.size(), 3);
}

// Choosing a material fills E and nu as Calculate would show them, and the strength and density of the
// design check; typing over E takes the check mark off and leaves the design inputs.
void InputWindowTest::materialMenuFillsTheBoxesAndTheDesign() {
    Fixture f;
    // Index 3 is the Material menu, in the order that menusAndHelp checks.
    QMenu* menu = f.window.menuBar()->actions()[3]->menu();
    QStringList names;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) names << a->text();
    // The count matches the built-in table exactly, so the menu has no further item, such as one
    // for a problem with the file.
    QCOMPARE(names.size(), static_cast<qsizetype>(BuiltInMaterials().size()));
    QCOMPARE(names.front(), QStringLiteral("Structural steel ASTM A36"));
    QAction* aluminium = f.Action("Material_aluminium-6061-t6");
    QVERIFY(aluminium->isCheckable() && !aluminium->isChecked());
    QVERIFY(aluminium->toolTip().contains("0.2 % proof strength 35000 psi"));

    aluminium->trigger();
    QCOMPARE(f.Get<QLineEdit>("txtE")->text(), QStringLiteral("1.0e+7"));
    QCOMPARE(f.Get<QLineEdit>("txtv")->text(), QStringLiteral("0.33"));
    QCOMPARE(f.plate.design.strength, 35000.0);
    QCOMPARE(f.plate.design.density, 0.0975);
    QCOMPARE(f.window.MaterialName(), QStringLiteral("Aluminium alloy 6061-T6/T651"));
    QVERIFY(aluminium->isChecked());
    QVERIFY(f.window.modified());
    // The boxes compute what they show: E and nu as stored.
    QTest::mouseClick(f.Get<QPushButton>("cmdCalc"), Qt::LeftButton);
    QCOMPARE(f.plate.E, 1.0e7f);
    QCOMPARE(f.plate.nu, 0.33f);

    f.Action("Material_steel-a36")->trigger();
    QVERIFY(!aluminium->isChecked());
    QCOMPARE(f.plate.design.strength, 36000.0);
    // One typed digit already means the modulus may no longer be the material's, so the mark and
    // the id go. The strength stays, because it was not what the user edited.
    QTest::keyClicks(f.Get<QLineEdit>("txtE"), QStringLiteral("5"));
    QVERIFY(!f.Action("Material_steel-a36")->isChecked());
    QCOMPARE(f.window.materialId(), std::string());
    QCOMPARE(f.plate.design.strength, 36000.0);
}

// In SI a material fills its figures in MPa and kg/m^3; switching the units converts the design inputs
// with the boxes, and back again.
void InputWindowTest::materialsAndDesignInputsFollowTheUnits() {
    Fixture f;
    f.Action("SI")->trigger();
    f.Action("Material_steel-a36")->trigger();
    // 29e6 psi * 0.00689475729316836 is about 199948 MPa. Both sides go through AsStored, since
    // the box holds rounded text and the right side a full double.
    QCOMPARE(AsStored(ReadNumber(f.Get<QLineEdit>("txtE")->text().toStdString())),
             AsStored(29e6 * 0.00689475729316836));
    QCOMPARE(f.plate.design.strength, 36000 * 0.00689475729316836);
    // 0.284 * 27679.9047102 is about 7861.09 kg/m^3. The products are doubles, so the converted
    // values are compared with a small tolerance.
    QVERIFY(qAbs(f.plate.design.density - 0.284 * 27679.9047102) < 1e-6);
    QVERIFY(f.Action("Material_steel-a36")->toolTip().contains("MPa"));
    f.plate.design.deflectionLimit = DeflectionLimit::Absolute;
    // Written straight into the plate, as the design window would do. It is a length, so going to
    // inches must give 2.54 / 25.4 = 0.1.
    f.plate.design.deflectionValue = 2.54;
    f.Action("InchPound")->trigger();
    QVERIFY(qAbs(f.plate.design.strength - 36000) < 1e-9);
    QVERIFY(qAbs(f.plate.design.deflectionValue - 0.1) < 1e-12);
    QVERIFY(qAbs(f.plate.design.density - 0.284) < 1e-12);
}

void InputWindowTest::aBrokenMaterialsFileIsNamedInTheMenu() {
    Fixture f;
    // The table carries the built-in materials and the error text together, so a file that cannot
    // be read still leaves a usable menu. The problem appears as a disabled item with the error as
    // its tooltip.
    MaterialTable table{BuiltInMaterials(), QStringLiteral("Cannot read materials.json: it is not valid JSON")};
    table.materials.push_back({"mine", "My steel", "Mine", 29e6, 0.3, 50000, 0.28, "yield", "test"});
    f.window.SetMaterials(table);
    QAction* problem = f.Action("MaterialsFileProblem");
    QVERIFY(!problem->isEnabled());
    QCOMPARE(problem->toolTip(), table.userFileError);
    // The added material has to work like a built-in one although the error is set: its item is
    // named after its id, "mine", and it fills both the boxes and the design.
    f.Action("Material_mine")->trigger();
    QCOMPARE(f.plate.design.strength, 50000.0);
    QCOMPARE(f.Get<QLineEdit>("txtE")->text(), QStringLiteral("2.9e+7"));
}

void InputWindowTest::thicknessFromTheDesignWindowGoesIntoItsBox() {
    Fixture f;
    // The box must receive enough digits to read back as the same float. A value rounded to the
    // usual pattern would make Calculate check a thickness other than the one that was designed.
    f.window.UseThickness(0.23565663f);
    QCOMPARE(f.Get<QLineEdit>("txtThick")->text(), QStringLiteral("0.23565663"));
    QVERIFY(f.window.modified());
    // Calculate reads back the same float.
    for (const char* box : {"txtOD", "txtID", "txtro", "txtLoad"}) f.Get<QLineEdit>(box)->clear();
    QTest::keyClicks(f.Get<QLineEdit>("txtOD"), QStringLiteral("10"));
    QTest::keyClicks(f.Get<QLineEdit>("txtID"), QStringLiteral("5"));
    QTest::keyClicks(f.Get<QLineEdit>("txtro"), QStringLiteral("7.5"));
    QTest::keyClicks(f.Get<QLineEdit>("txtLoad"), QStringLiteral("10"));
    QTest::mouseClick(f.Get<QPushButton>("cmdCalc"), Qt::LeftButton);
    QCOMPARE(f.plate.t, 0.23565663f);
}

// The design window writes plate.design while the results window is open; back in the input window the
// plate counts as changed, so that the file keeps it.
void InputWindowTest::designInputsChangedInAResultWindowAreAChange() {
    Fixture f;
    for (const auto& [box, text] : {std::pair{"txtOD", "10"}, std::pair{"txtID", "5"}, std::pair{"txtThick", "0.5"},
                                    std::pair{"txtro", "7.5"}, std::pair{"txtLoad", "10"}})
        f.Get<QLineEdit>(box)->setText(QString::fromLatin1(text));
    // setText does not count as typing, so the plate is still unchanged. Key presses would have
    // set the flag here and hidden what the rest of the test looks for.
    QVERIFY(!f.window.modified());
    // First a window that writes nothing: opening and closing it must not count as a change,
    // although Calculate has rewritten the boxes in between.
    f.desktop.onOpen = [](RecordingDesktop::Window, PlateState&) {};
    QTest::mouseClick(f.Get<QPushButton>("cmdCalc"), Qt::LeftButton);
    QVERIFY(!f.window.modified());  // nothing changed in the results window
    // Stands for the design window at work: what is written to the state while the window is open
    // must arrive in the input window's plate and mark it changed.
    f.desktop.onOpen = [](RecordingDesktop::Window, PlateState& s) { s.design.strength = 42000; };
    QTest::mouseClick(f.Get<QPushButton>("cmdCalc"), Qt::LeftButton);
    QVERIFY(f.window.modified());
    QCOMPARE(f.plate.design.strength, 42000.0);
}

// Supplies main with a QApplication, which widgets need before they are created. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
