// Loads > Load Combination...: the dialog's rows and commands, what the input window shows of the loads
// beyond the load panel's, a temperature difference as load 1, and Calculate with all of them.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "engine/classical/combination.h"
#include "model/plate_words.h"
#include "testing/input_window_fixture.h"
#include "ui/input/input_window.h"
#include "ui/input/load_combination_dialog.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;

// Lets a LoadList travel in a QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template, so it stands at global scope, outside the namespace.
Q_DECLARE_METATYPE(orbex::LoadList)

namespace orbex {
// How QCOMPARE shows a list of loads: "lineload 7.5 10 | uniform 6 2; alpha 6.5e-6".
char* toString(const LoadList& list) {
    // QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the
    // namespace of LoadList. The buffer comes from QTest::toString, and QCOMPARE frees it after
    // printing.
    QStringList rows;
    for (const LoadTexts& l : list.loads)
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(Word(l.kind), QString::fromStdString(l.ro), QString::fromStdString(l.value),
                         QString::fromStdString(l.p));
    return QTest::toString(rows.join(" | ") + "; alpha " + QString::fromStdString(list.alpha));
}
// A single load is printed as a list of one with an empty alpha, so its text ends in "; alpha ".
char* toString(const LoadTexts& l) { return toString(LoadList{{l}, {}}); }
}  // namespace orbex
// Needed for the "outer" column of rowCommands_data.
Q_DECLARE_METATYPE(orbex::EdgeCode)

namespace {

// "uniform thermal" as rows of those kinds, each with texts that say which row it was.
LoadList Rows(const QString& kinds) {
    // Row n gets ro n and value 10n: "uniform thermal" gives uniform 1 10 and thermal 2 20. The
    // fixed ratio lets rowCommands check, after any moves, that a load's texts stayed together.
    // Every word must be one LoadFromWord knows, since its result is dereferenced unchecked.
    LoadList list;
    int n = 0;
    for (const QString& word : kinds.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        ++n;
        list.loads.push_back({*LoadFromWord(word.toStdString()), std::to_string(n), std::to_string(10 * n), {}});
    }
    return list;
}

// The way back from Rows for the kinds alone; the texts and alpha are dropped, so a comparison of
// two results is about order and number.
QString Kinds(const LoadList& list) {
    QStringList words;
    for (const LoadTexts& l : list.loads) words << QString::fromLatin1(Word(l.kind));
    return words.join(QLatin1Char(' '));
}

// Every text of the boxes, alpha and the loads, for a comparison that shows what differs.
QStringList Listed(const InputTexts& t) {
    // One entry per text, as "name=text" for a box: QCOMPARE on two string lists reports the first
    // index that differs, and the entry there names the box or load at fault.
    QStringList out;
    for (const BoxWord& box : kBoxWords)
        out << QString::fromLatin1(box.word) + "=" + QString::fromStdString(t.*box.text);
    out << "alpha=" + QString::fromStdString(t.txtAlpha);
    for (const LoadTexts& l : t.furtherLoads)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(Word(l.kind), QString::fromStdString(l.ro), QString::fromStdString(l.value),
                        QString::fromStdString(l.p));
    return out;
}

// The load type is a line load whatever the rows given to the dialog begin with; the tests vary
// the plate type and the edges.
PlateState Selected(PlateCode type, EdgeCode inner, EdgeCode outer) {
    PlateState s;
    s.PlateType = type, s.InnerEdge = inner, s.OuterEdge = outer, s.LoadType = LINELOAD;
    return s;
}

// The fixture supplies the window, the recorded desktop and the plate; this adds the two set-ups
// that several tests share.
struct Window : testing::InputWindowFixture {
    // The plate of the results window tests: a = 10, b = 5, t = 0.5, a line load of 10 at 7.5.
    void TypePlate() { SetBoxes({"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5", "txtLoad=10"}); }
    // Keeps load 1 as the panel has it now and puts the given loads after it. Cutting the list to
    // one first makes a call replace the further loads instead of adding to them, so an empty list
    // takes them all away.
    LoadList WithPanel(std::vector<LoadTexts> further, std::string alpha = {}) {
        LoadList list = window.Loads();
        list.loads.resize(1);
        list.loads.insert(list.loads.end(), further.begin(), further.end());
        list.alpha = std::move(alpha);
        return list;
    }
};

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once per row. Each test builds its own dialog
// or window, so none depends on another having run.
class LoadCombinationTest : public QObject {
    Q_OBJECT
private slots:
    void rowCommands_data();
    void rowCommands();
    void cellsFollowTheKind();
    void thePanelSaysHowManyFurtherLoads();
    void calculateSolvesEveryLoadTogether();
    void badRowsAreNamed_data();
    void badRowsAreNamed();
    void aTemperatureDifferenceFirstSwitchesThePanelOff();
    void theMenuOpensTheDialog_data();
    void theMenuOpensTheDialog();
    void aNewPlateHasNoFurtherLoads();
    void aPlateFileKeepsTheLoads_data();
    void aPlateFileKeepsTheLoads();
    void theUnitsConvertTheLoadsAndAlpha();
};

void LoadCombinationTest::rowCommands_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<EdgeCode>("outer");
    QTest::addColumn<QStringList>("commands");  // "3" chooses load 3; add, remove, up, down as the buttons
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("buttons");  // remove, up, down of the row chosen last: + enabled, - not

    // Load 3 moves to place 2 with the first "up"; the second changes nothing, because place 1
    // belongs to the panel. The row can still be removed or moved down, but not up: "+-+".
    QTest::newRow("further loads move among themselves, never above the panel's")
        << "lineload uniform linemoment" << SIMPLE << QStringList{"3", "up", "up"} << "lineload linemoment uniform"
        << "+-+";
    QTest::newRow("and down again") << "lineload uniform linemoment" << SIMPLE << QStringList{"2", "down"}
                                    << "lineload linemoment uniform"
                                    << "++-";
    // A temperature difference is the exception that may pass into place 1. There it cannot be
    // removed or moved further up, only down: "--+".
    QTest::newRow("a temperature difference moves up into load 1, the panel's load down")
        << "uniform thermal" << SIMPLE << QStringList{"2", "up"} << "thermal uniform"
        << "--+";
    // The uniform load rises to place 1 and the temperature difference lands on place 2 of 3, from
    // where all three commands are open to it.
    QTest::newRow("back down: the panel takes the load under it")
        << "thermal uniform linear" << SIMPLE << QStringList{"1", "down"} << "uniform thermal linear"
        << "+++";
    // With a free outer edge the line moment may not become the panel's load, so the temperature
    // difference has nothing to change places with and "down" stays off.
    QTest::newRow("not a load the edges refuse the panel")
        << "thermal linemoment" << FREE << QStringList{"1", "down"} << "thermal linemoment"
        << "---";
    // After "add" the "1" chooses the first row again, so "remove" is tried on load 1 and must
    // leave both loads standing.
    QTest::newRow("add appends a line load; load 1 cannot be removed")
        << "uniform" << SIMPLE << QStringList{"add", "1", "remove"} << "uniform lineload"
        << "---";
    // Once load 2 is gone the parabolic load is row 2 and the chosen one: removable, but with the
    // panel's load above it and nothing below.
    QTest::newRow("remove takes the row chosen")
        << "uniform linear parabolic" << SIMPLE << QStringList{"2", "remove"} << "uniform parabolic"
        << "+--";
}

void LoadCombinationTest::rowCommands() {
    QFETCH(QString, start);
    QFETCH(EdgeCode, outer);
    QFETCH(QStringList, commands);
    QFETCH(QString, end);
    QFETCH(QString, buttons);
    // The inner edge is simple in every case and no material is given (alpha 0, no name); the rows
    // and the outer edge are what vary.
    LoadCombinationDialog dialog(Rows(start), Selected(ANNULAR, SIMPLE, outer), UnitSystem::InchPound, 0, {});
    const auto button = [&](const char* name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); };
    for (const QString& c : commands) {
        // click() on a disabled button does nothing, so a command the dialog refuses leaves the
        // rows as they were and needs no special case here.
        if (c == "add") button("cmdAddLoad")->click();
        if (c == "remove") button("cmdRemoveLoad")->click();
        if (c == "up") button("cmdMoveUp")->click();
        if (c == "down") button("cmdMoveDown")->click();
        // A word such as "up" converts to 0 and is passed over; "3" chooses row index 2, since the
        // commands count loads from 1.
        if (c.toInt() > 0) dialog.SelectRow(c.toInt() - 1);
    }
    QCOMPARE(Kinds(dialog.list()), end);
    QString shown;
    for (const char* name : {"cmdRemoveLoad", "cmdMoveUp", "cmdMoveDown"})
        shown += button(name)->isEnabled() ? '+' : '-';
    QCOMPARE(shown, buttons);
    // Each load keeps its own texts wherever it goes.
    for (const LoadTexts& load : dialog.list().loads)
        if (!load.ro.empty()) QCOMPARE(load.value, std::to_string(10 * std::stoi(load.ro)));
}

void LoadCombinationTest::cellsFollowTheKind() {
    LoadCombinationDialog dialog(Rows("lineload uniform"), Selected(SOLID, FREE, SIMPLE), UnitSystem::SI, 1.2e-5,
                                 QStringLiteral("Steel"));
    QTableWidget* table = dialog.table();
    // Reads the item's flag, which decides whether the user can open the cell for typing; setText
    // from code works either way.
    const auto editable = [table](int row, int column) {
        return (table->item(row, column)->flags() & Qt::ItemIsEditable) != 0;
    };
    // Column 0 holds a combo box as a cell widget, not an item. The cast is unchecked, so it
    // depends on that layout.
    const auto kind = [table](int row) { return static_cast<QComboBox*>(table->cellWidget(row, 0)); };
    // Load 1 is the panel's, edited there.
    QVERIFY(!kind(0)->isEnabled());
    QVERIFY(!editable(0, LoadCombinationDialog::RoColumn) && !editable(0, LoadCombinationDialog::ValueColumn));
    QCOMPARE(table->horizontalHeaderItem(LoadCombinationDialog::RoColumn)->text(), QStringLiteral("ro (mm)"));
    QCOMPARE(table->item(1, LoadCombinationDialog::UnitColumn)->text(), QStringLiteral("MPa"));
    // Neither load is a temperature difference, so there is nothing for alpha to act on.
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("txtAlpha"))->isEnabled());

    // The combo's entries carry the load code as data, so the kind is found without relying on the
    // order of the entries. Changing the index sends the same signal as a user's choice, and the
    // dialog adapts the row's cells to it.
    kind(1)->setCurrentIndex(kind(1)->findData(static_cast<int>(THERMAL)));
    QVERIFY(!editable(1, LoadCombinationDialog::RoColumn) && editable(1, LoadCombinationDialog::ValueColumn));
    QCOMPARE(table->item(1, LoadCombinationDialog::UnitColumn)->text(), QStringLiteral("K"));
    auto* alpha = dialog.findChild<QLineEdit*>(QStringLiteral("txtAlpha"));
    QVERIFY(alpha->isEnabled());
    // The note tells which alpha holds while the box is empty: the material's, passed to the
    // constructor.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAlphaNote"))->text(),
             QStringLiteral("Empty: Steel, 1.2e-5 1/K"));

    // An eccentric load is the kind here that takes a third text, p, besides ro and the value.
    kind(1)->setCurrentIndex(kind(1)->findData(static_cast<int>(ECCENTRIC)));
    QVERIFY(editable(1, LoadCombinationDialog::PColumn));
    table->item(1, LoadCombinationDialog::RoColumn)->setText(QStringLiteral("1.5"));
    table->item(1, LoadCombinationDialog::ValueColumn)->setText(QStringLiteral("0.2"));
    table->item(1, LoadCombinationDialog::PColumn)->setText(QStringLiteral("4"));
    alpha->setText(QStringLiteral("1.1e-5"));
    // Load 1 still has the 1 and 10 that Rows gave it. The typed alpha is in the list although row
    // 2 is no longer a temperature difference.
    const LoadList expected{{{LINELOAD, "1", "10", ""}, {ECCENTRIC, "1.5", "0.2", "4"}}, "1.1e-5"};
    QCOMPARE(dialog.list(), expected);
}

void LoadCombinationTest::thePanelSaysHowManyFurtherLoads() {
    Window w;
    auto* line = w.Get<QLabel>("lblFurtherLoads");
    // isVisibleTo asks whether the label would show if the window did; isVisible would be false
    // throughout, because this test does not show the window.
    QVERIFY(!line->isVisibleTo(&w.window));
    QVERIFY(!w.window.modified());
    w.window.SetLoads(w.WithPanel({{UNIFORM, "6", "2", ""}, {LINEMOMENT, "8", "-20", ""}}));
    QVERIFY(line->isVisibleTo(&w.window));
    // The count leaves out the panel's own load: three loads in all read "+ 2". The no-break space
    // is part of the text and must match.
    QCOMPARE(line->text(), QStringLiteral("+ 2 further loads (Loads\u00a0menu)"));
    QVERIFY(w.window.modified());
    w.window.SetLoads(w.WithPanel({{UNIFORM, "6", "2", ""}}));
    QCOMPARE(line->text(), QStringLiteral("+ 1 further load (Loads\u00a0menu)"));
    w.window.SetLoads(w.WithPanel({}));
    // With no further loads the line goes away instead of reading "+ 0".
    QVERIFY(!line->isVisibleTo(&w.window));
    // The load panel stays the first load, as it was.
    QVERIFY(w.Get<QLineEdit>("txtLoad")->isEnabled() && w.Get<QRadioButton>("optLineLoad")->isChecked());
}

// The plate the results window is handed carries every load, in the order the dialog lists them, and their
// sum: at every sample, the loads' own samples added up.
void LoadCombinationTest::calculateSolvesEveryLoadTogether() {
    Window w;
    w.TypePlate();
    w.window.SetLoads(w.WithPanel({{UNIFORM, "6", "2", ""}, {LINEMOMENT, "8", "-20", ""}}));
    w.Calculate();
    QVERIFY2(w.desktop.messages.isEmpty(), qPrintable(w.desktop.Texts().value(0)));
    QCOMPARE(w.desktop.opened.size(), 1);
    // A reference into the recording desktop, valid as long as the Window lives.
    const RadialResults& results = w.desktop.radial;
    QVERIFY(results.combination);
    QCOMPARE(results.combination->size(), 3u);
    // Load 1 from the panel, then the further loads in the order they were set.
    const LoadCode kinds[] = {LINELOAD, UNIFORM, LINEMOMENT};
    const float values[] = {10, 2, -20};
    for (std::size_t k = 0; k < 3; ++k) {
        QCOMPARE(results.combination->part(k).LoadType, kinds[k]);
        QCOMPARE(LoadValue(results.combination->part(k)), values[k]);
    }
    QCOMPARE(results.loadSamples.size(), 3u);
    // Every eleventh sample is enough to cover the radius.
    for (int i = 0; i < kSampleCount; i += 11) {
        double sum = 0;
        for (const SampleSet& own : results.loadSamples) sum += own[i].Mr;
        // The tolerance is measured against the scale of Mr over the whole plate, not against the
        // sample itself, which may lie near zero where the loads cancel.
        QVERIFY(std::abs(results.samples[i].Mr - sum) <= 1e-9 * ScaleOf(results.trueExtremes.Mr));
    }
    // A plate with one load is handed no combination, as before.
    w.window.SetLoads(w.WithPanel({}));
    // The earlier run left a combination in the recorded results, so this also shows that it is
    // not carried over.
    w.Calculate();
    QVERIFY(!w.desktop.radial.combination);
}

void LoadCombinationTest::badRowsAreNamed_data() {
    QTest::addColumn<LoadList>("loads");  // load 1 empty: the panel's line load of TypePlate
    QTest::addColumn<QString>("message");
    const LoadTexts panel{};
    // The plate has a = 10, so 12 is out of range. The message counts from the panel's load, which
    // makes the second further load number 3.
    QTest::newRow("ro beyond a") << LoadList{{panel, {UNIFORM, "6", "2", ""}, {LINELOAD, "12", "5", ""}}, ""}
                                 << "Load 3 (Line Load): ro cannot be > a";
    QTest::newRow("a value of letters") << LoadList{{panel, {UNIFORM, "6", "lots", ""}}, ""}
                                        << "Load 2 (Uniformly Distributed Pressure): The value box holds \"lots\": "
                                           "type a number";
    QTest::newRow("no alpha") << LoadList{{panel, {THERMAL, "", "20", ""}}, ""}
                              << "Load 2 (Temperature Difference): A temperature difference needs the coefficient of "
                                 "thermal expansion α (the Material menu gives it, or type it)";
    // b is 5, so a ro of 4 falls inside the hole. The temperature difference takes number 1 and
    // the line load is number 2.
    QTest::newRow("the temperature difference first counts as load 1")
        << LoadList{{{THERMAL, "", "20", ""}, {LINELOAD, "4", "5", ""}}, "6.5e-6"}
        << "Load 2 (Line Load): ro cannot be less than b";
    QTest::newRow("it is named as its row, never as the panel's load box")
        << LoadList{{{THERMAL, "", "0", ""}}, "6.5e-6"} << "Load 1 (Temperature Difference): the load must be non-zero";
}

void LoadCombinationTest::badRowsAreNamed() {
    QFETCH(LoadList, loads);
    QFETCH(QString, message);
    Window w;
    w.TypePlate();
    // Fills the placeholder with what TypePlate left in the panel, which is why the boxes are
    // typed first. A list that begins with a temperature difference is used as it stands.
    if (loads.loads.front().kind != THERMAL) loads.loads.front() = w.window.Loads().loads.front();
    w.window.SetLoads(loads);
    w.Calculate();
    // Comparing the whole list also proves that one message came and no second one after it.
    QCOMPARE(w.desktop.Texts(), QList<QString>{message});
    QVERIFY(w.desktop.opened.isEmpty());
}

void LoadCombinationTest::aTemperatureDifferenceFirstSwitchesThePanelOff() {
    Window w;
    w.TypePlate();
    w.window.SetLoads({{{THERMAL, "", "30", ""}, {UNIFORM, "6", "2", ""}}, "6.5e-6"});
    for (const char* off : {"txtro", "txtLoad"}) QVERIFY2(!w.Get<QLineEdit>(off)->isEnabled(), off);
    QVERIFY(w.Get<QLabel>("lblThermalFirst")->isVisibleTo(&w.window));
    QCOMPARE(w.Get<QLabel>("lblLoad")->text(), QStringLiteral("ΔT ="));
    QCOMPARE(w.Get<QLabel>("lblFurtherLoads")->text(), QStringLiteral("+ 1 further load (Loads\u00a0menu)"));
    // Runs from the line load's option to the last one: with a temperature difference first, none
    // of these may look chosen.
    for (int i = static_cast<int>(Option::LineLoad); i < kOptionCount; ++i)
        QVERIFY(!w.window.optionButton(static_cast<Option>(i))->isChecked());
    QCOMPARE(w.plate.LoadType, THERMAL);
    // The panel's ro, left from the line load, is not read.
    QCOMPARE(w.Get<QLineEdit>("txtro")->text(), QStringLiteral(""));
    // setText reaches a box even when it is disabled. Letters would raise a message if Calculate
    // read the box, so an empty message list shows that it does not.
    w.Get<QLineEdit>("txtro")->setText(QStringLiteral("abc"));
    w.Calculate();
    QVERIFY2(w.desktop.messages.isEmpty(), qPrintable(w.desktop.Texts().value(0)));
    QCOMPARE(w.desktop.radial.combination->part(0).LoadType, THERMAL);
    QCOMPARE(w.desktop.radial.combination->part(0).dT, 30.0f);

    // Choosing a load type puts a load back into the panel: the temperature difference becomes load 2.
    auto* uniform = w.Get<QRadioButton>("optConstUniform");
    // The click goes near the left edge, on the button's circle, since a click beyond the label of
    // a wide radio button would not choose it.
    QTest::mouseClick(uniform, Qt::LeftButton, {}, QPoint(6, uniform->height() / 2));
    QCOMPARE(w.plate.LoadType, UNIFORM);
    QVERIFY(w.Get<QLineEdit>("txtLoad")->isEnabled() && w.Get<QLineEdit>("txtLoad")->text().isEmpty());
    QVERIFY(!w.Get<QLabel>("lblThermalFirst")->isVisibleTo(&w.window));
    // Load 1 takes the panel's boxes as they are, "abc" and an empty value. The temperature
    // difference set as 30 reads 30.0 after Calculate, and the uniform load moves from place 2 to
    // 3.
    const LoadList after{{{UNIFORM, "abc", "", ""}, {THERMAL, "", "30.0", ""}, {UNIFORM, "6", "2", ""}}, "6.5e-6"};
    QCOMPARE(w.window.Loads(), after);
}

void LoadCombinationTest::theMenuOpensTheDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK takes the rows") << true;
    QTest::newRow("Cancel changes nothing") << false;
}

// The real dialog, modal over the window: a timer adds a load and answers it.
void LoadCombinationTest::theMenuOpensTheDialog() {
    QFETCH(bool, ok);
    Window w;
    w.window.show();
    // The dialog is looked for as the active modal widget, so the window under it has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTimer answer, watchdog;
    answer.setInterval(10);
    QString title;
    connect(&answer, &QTimer::timeout, this, [&] {
        // Until the dialog is up there is no modal widget of this type, and the timer simply tries
        // again 10 ms later.
        auto* dialog = qobject_cast<LoadCombinationDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopped before the answer, so that a further tick cannot add a second load.
        answer.stop();
        title = dialog->windowTitle();
        dialog->AddLoad();
        dialog->table()->item(1, LoadCombinationDialog::RoColumn)->setText(QStringLiteral("6"));
        dialog->table()->item(1, LoadCombinationDialog::ValueColumn)->setText(QStringLiteral("3"));
        dialog->findChild<QPushButton*>(ok ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel"))->click();
    });
    // If the dialog is not answered, this closes whatever is modal after five seconds, and the
    // test fails instead of hanging.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    answer.start();
    watchdog.start(5000);
    // Does not return until the dialog closes. Both timers must be running before it, as they fire
    // from the dialog's own event loop.
    w.Get<QAction>("LoadCombination")->trigger();
    QCOMPARE(title, QStringLiteral("Load Combination"));
    QCOMPARE(w.window.Loads().loads.size(), ok ? 2u : 1u);
    if (ok) QCOMPARE(w.window.Loads().loads[1], (LoadTexts{LINELOAD, "6", "3", ""}));
    // Cancel must leave the window unmodified as well as the loads unchanged.
    QCOMPARE(w.window.modified(), ok);
}

void LoadCombinationTest::aNewPlateHasNoFurtherLoads() {
    Window w;
    w.window.SetLoads({{{THERMAL, "", "30", ""}, {UNIFORM, "6", "2", ""}}, "6.5e-6"});
    // The loads just set count as a change, so New asks about saving; this is the answer queued
    // for it.
    w.desktop.saveChoices = {SaveChoice::Discard};
    w.Get<QAction>("FileNew")->trigger();
    // Back to a lone line load with empty texts: neither the temperature difference nor its alpha
    // survives.
    QCOMPARE(w.window.Loads(), (LoadList{{{LINELOAD, "", "", ""}}, ""}));
    QVERIFY(!w.Get<QLabel>("lblFurtherLoads")->isVisibleTo(&w.window));
    QVERIFY(w.Get<QLineEdit>("txtLoad")->isEnabled());
}

void LoadCombinationTest::aPlateFileKeepsTheLoads_data() {
    QTest::addColumn<LoadList>("loads");  // load 1 empty: the panel's line load of TypePlate
    QTest::addColumn<LoadList>("edited");
    const LoadTexts panel{};
    // "-20 in-lb" carries its unit in the text, so the file has to keep the words typed, not just
    // a number. The edited list drops a load and changes a value and alpha, so a stale row would
    // show.
    QTest::newRow("further loads, alpha typed")
        << LoadList{{panel, {UNIFORM, "6", "2", ""}, {THERMAL, "", "20", ""}, {LINEMOMENT, "8", "-20 in-lb", ""}},
                    "6.5e-6"}
        << LoadList{{panel, {THERMAL, "", "25", ""}, {LINEMOMENT, "8", "-20 in-lb", ""}}, "7e-6"};
    // Here the file has to bring back a plate whose panel is switched off, and the edit adds a
    // load behind it.
    QTest::newRow("a temperature difference as load 1")
        << LoadList{{{THERMAL, "", "30", ""}, {LINELOAD, "7.5", "10", ""}}, "6.5e-6"}
        << LoadList{{{THERMAL, "", "30", ""}, {LINELOAD, "7.5", "10", ""}, {UNIFORM, "5", "1", ""}}, "6.5e-6"};
}

// Saved, opened in another window, edited, saved and opened again: each time the same loads and the same
// results.
void LoadCombinationTest::aPlateFileKeepsTheLoads() {
    QFETCH(LoadList, loads);
    QFETCH(LoadList, edited);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loads.orbex"));
    Window first;
    first.TypePlate();
    if (loads.loads.front().kind != THERMAL) loads.loads.front() = first.window.Loads().loads.front();
    if (edited.loads.front().kind != THERMAL) edited.loads.front() = first.window.Loads().loads.front();
    first.window.SetLoads(loads);
    first.Calculate();
    QVERIFY2(first.desktop.messages.isEmpty(), qPrintable(first.desktop.Texts().value(0)));
    // A copy, to compare with what the second window calculates from the file.
    const RadialResults before = first.desktop.radial;
    // The path that answers the save dialog; it must be queued before the command is triggered.
    first.desktop.savePaths << path;
    first.Get<QAction>("FileSaveAs")->trigger();
    QVERIFY(!first.window.modified());

    Window second;
    QVERIFY(second.window.OpenFile(path));
    QCOMPARE(second.window.Loads(), loads);  // as typed, not as Calculate showed them
    QCOMPARE(second.plate.LoadType, loads.loads.front().kind);
    // The panel's load box comes back disabled exactly when load 1 is a temperature difference.
    QCOMPARE(second.Get<QLineEdit>("txtLoad")->isEnabled(), loads.loads.front().kind != THERMAL);
    second.Calculate();
    QCOMPARE(second.desktop.radial.combination->size(), loads.loads.size());
    for (int i = 0; i < kSampleCount; ++i) QCOMPARE(second.desktop.radial.samples[i].y, before.samples[i].y);

    second.window.SetLoads(edited);
    QVERIFY(second.window.modified());
    // No answer is queued for the save question at this point, so opening is refused and the edits
    // stay in the window.
    QVERIFY(second.window.OpenFile(path) == false);  // the changes are not given up unasked
    second.desktop.saveChoices << SaveChoice::Save;
    Window third;
    QVERIFY(second.window.OpenFile(path));  // saved over the file, then opened again
    // The loads now come from the file, so equality shows that the edits were written before it
    // was read again.
    QCOMPARE(second.window.Loads(), edited);
    QVERIFY(third.window.OpenFile(path));
    QCOMPARE(third.window.Loads(), edited);
    // Goes beyond the loads: the boxes and alpha must also agree between two windows that read the
    // same file.
    QCOMPARE(Listed(third.window.Texts()), Listed(second.window.Texts()));
}

// The Units menu converts every row and alpha as it converts the boxes, and gives back what was typed; a
// material's alpha follows too, so the plate stays the plate: its results are the same in either system.
void LoadCombinationTest::theUnitsConvertTheLoadsAndAlpha() {
    Window w;
    w.TypePlate();
    w.window.SetLoads(w.WithPanel({{UNIFORM, "6", "2", ""}, {THERMAL, "", "18", ""}}, "1e-5"));
    const LoadList typed = w.window.Loads();
    w.window.ChooseUnits(UnitSystem::SI);
    const LoadList si = w.window.Loads();
    // 6 in times 25.4 is 152.4 mm, and 2 psi times 0.006894757 is 0.013789515 MPa.
    QCOMPARE(si.loads[1], (LoadTexts{UNIFORM, "152.4", "0.013789515", ""}));
    QCOMPARE(si.loads[2].value, std::string("10.0"));                            // 18 degrees F is 10 K
    // Alpha is per degree, so it grows where the temperature difference shrinks: 1e-5 per degree F
    // times 1.8 is about 1.8e-5 per K, and 18 times 1e-5 equals 10 times 1.8e-5.
    QCOMPARE(QString::fromStdString(si.alpha), QStringLiteral("1.7999999e-5"));  // of the float 1e-5 is stored as
    w.window.ChooseUnits(UnitSystem::InchPound);
    // The very texts come back, not numbers converted twice and rounded on the way.
    QCOMPARE(w.window.Loads(), typed);

    // With the material's alpha, in SI the same deflection in millimetres.
    w.window.ChooseMaterial(*FindMaterial(w.window.materials(), "steel-a36"));
    LoadList material = w.window.Loads();
    // An empty alpha makes the plate use the chosen material's; the typed 1e-5 would otherwise
    // stay in force.
    material.alpha.clear();
    w.window.SetLoads(material);
    w.Calculate();
    QVERIFY2(w.desktop.messages.isEmpty(), qPrintable(w.desktop.Texts().value(0)));
    const double inches = w.desktop.radial.trueExtremes.y.Min;
    w.window.ChooseUnits(UnitSystem::SI);
    w.Calculate();
    QVERIFY2(w.desktop.messages.isEmpty(), qPrintable(w.desktop.Texts().value(0)));
    const double millimetres = w.desktop.radial.trueExtremes.y.Min;
    // One inch is 25.4 mm. The relative tolerance of 1e-5 leaves room for the rounding of the
    // converted texts.
    QVERIFY2(std::abs(millimetres - 25.4 * inches) <= 1e-5 * std::abs(millimetres),
             qPrintable(QStringLiteral("%1 mm against %2 in").arg(millimetres).arg(inches)));
}

QTEST_MAIN(LoadCombinationTest)
#include "load_combination_test.moc"
