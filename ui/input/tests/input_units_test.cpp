// The input window in both systems of units: the Units menu converts the boxes and every label, back and
// forth without drift and without marking the plate changed; the choice is remembered; a file opens in
// its own units; nothing is cut or overlaps in SI.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "engine/number_format.h"
#include "io/plate_file.h"
#include "io/unit_choice.h"
#include "testing/input_window_fixture.h"
#include "ui/input/input_window.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;

namespace {

// The tests work the Units menu, the option buttons and Calculate, then read the window back as
// lists: Boxes in the order of this array, Units with lengths first, then modulus, then load.
// Whole lists are compared, so one label or box left unconverted fails. Plates recorded by the
// desktop show whether the numbers themselves survive a switch. The remembered choice lives in a
// settings file private to each fixture, and the last test measures texts against the controls on
// screen.
const char* const kBoxes[] = {"txtOD", "txtID", "txtThick", "txtE", "txtv", "txtro", "txtLoad", "txtpVal"};
// The labels that show a length in both systems, whatever the load; the load's own label changes
// with its type and is read separately.
const char* const kLengthUnits[] = {"lblODUnit", "lblIDUnit", "lblThickUnit", "lblroUnit", "lblpUnits"};

// The window on settings of its own, which remember the units given.
struct Fixture : testing::InputWindowFixture {
    explicit Fixture(UnitSystem remembered = UnitSystem::InchPound) : InputWindowFixture(remembered) {}

    QStringList Boxes() {
        QStringList texts;
        for (const char* box : kBoxes) texts << Text(box);
        return texts;
    }
    // Every unit label of the window, in the form's order.
    QStringList Units() {
        QStringList units;
        for (const char* label : kLengthUnits) units << Text(label);
        return units << Text("lblEUnits") << Text("lblLoadUnit");
    }
};

// The units of a new plate, which starts with a line load, hence a force per length at the end.
const QStringList kInchPoundUnits{"in", "in", "in", "in", "in", "psi", "lb/in"};
const QStringList kSIUnits{"mm", "mm", "mm", "mm", "mm", "MPa", "N/mm"};

}  // namespace

class InputUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void switchingConvertsTheBoxesAndEveryLabel();
    void tenSwitchesLeaveTheTextsAndTheResults();
    void loadUnitFollowsTheLoadTypeInSI();
    void startsAndStartsNewPlatesInTheRememberedUnits();
    void aFileOpensInItsOwnUnitsAndSavesInTheWindows();
    void nothingIsCutOrOverlapsInEitherSystem_data();
    void nothingIsCutOrOverlapsInEitherSystem();
};

void InputUnitsTest::switchingConvertsTheBoxesAndEveryLabel() {
    Fixture f;
    QCOMPARE(f.Units(), kInchPoundUnits);
    QVERIFY(f.Get<QAction>("InchPound")->isChecked());
    f.SetBoxes({"txtOD=10", "txtID=5", "txtThick=0.5", "txtro=7.5 in", "txtLoad=10", "txtpVal=words"});
    const QStringList typed = f.Boxes();

    f.Do("SI");
    QCOMPARE(f.Boxes(), (QStringList{"254.0", "127.0", "12.7", "2.0684272e+5", "0.3", "190.5", "1.7512684", "words"}));
    QCOMPARE(f.Units(), kSIUnits);
    QCOMPARE(f.Get<QLineEdit>("txtLoad")->cursorPosition(), 0);  // 1.7512684 shows from its first digit
    QVERIFY(f.Get<QAction>("SI")->isChecked() && !f.Get<QAction>("InchPound")->isChecked());
    QCOMPARE(f.window.units(), UnitSystem::SI);
    QVERIFY(!f.window.modified());  // the same plate: nothing to save
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Orbex Circular Plate Calculator"));
    QCOMPARE(f.kept->settings.value(QStringLiteral("units")).toString(), QStringLiteral("si"));

    f.Do("SI");  // chosen again: nothing changes, the check stays
    QVERIFY(f.Get<QAction>("SI")->isChecked());
    QCOMPARE(f.Text("txtOD"), QStringLiteral("254.0"));

    f.Do("InchPound");
    QCOMPARE(f.Boxes(), typed);
    QCOMPARE(f.Units(), kInchPoundUnits);
    QVERIFY(!f.window.modified());
    QCOMPARE(UnitChoice(&f.kept->settings).Get(), UnitSystem::InchPound);
}

// Calculate rewrites the boxes; switching over and back, ten times, gives the same texts and the same
// plate to the last bit, and the SI plate is the inch-pound one in other units.
void InputUnitsTest::tenSwitchesLeaveTheTextsAndTheResults() {
    Fixture f;
    f.SetBoxes({"txtOD=12.346", "txtID=2.5625", "txtThick=0.126", "txtE=29.55e6", "txtv=0.2875", "txtro=7.3125",
                "txtLoad=12.3456"});
    f.Calculate();
    f.Do("SI");
    f.Calculate();
    QCOMPARE(f.desktop.opened.size(), 2);
    QCOMPARE(f.desktop.opened[1].units, UnitSystem::SI);
    const QStringList inchPound = [&] {
        f.Do("InchPound");
        return f.Boxes();
    }();
    f.Do("SI");
    const QStringList si = f.Boxes();
    const PlateState firstInchPound = f.desktop.opened[0].state, firstSI = f.desktop.opened[1].state;
    for (int i = 0; i < 10; ++i) {
        for (const UnitSystem u : {UnitSystem::InchPound, UnitSystem::SI}) {
            f.Do(u == UnitSystem::SI ? "SI" : "InchPound");
            QCOMPARE(f.Boxes(), u == UnitSystem::SI ? si : inchPound);
            f.Calculate();
            const PlateState& now = f.desktop.opened.last().state;
            const PlateState& first = u == UnitSystem::SI ? firstSI : firstInchPound;
            QCOMPARE(f.desktop.opened.last().units, u);
            for (float PlateState::*v : {&PlateState::a, &PlateState::b, &PlateState::t, &PlateState::E,
                                         &PlateState::nu, &PlateState::ro, &PlateState::w})
                QVERIFY(now.*v == first.*v);
            QVERIFY2(now.edge == first.edge, qPrintable(QString::number(now.edge.yb, 'g', 17)));
        }
    }
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(!f.window.modified());
    // The two plates are one: 25.4 mm to the inch, 4.4482216152605 N to the pound.
    QVERIFY(std::fabs(firstSI.edge.yb / 25.4 / firstInchPound.edge.yb - 1) < 1e-6);
    QVERIFY(std::fabs(firstSI.edge.thetab / firstInchPound.edge.thetab - 1) < 1e-6);
    QVERIFY(std::fabs(firstSI.w / (4.4482216152605 / 25.4) / firstInchPound.w - 1) < 1e-7);
}

void InputUnitsTest::loadUnitFollowsTheLoadTypeInSI() {
    Fixture f(UnitSystem::SI);
    const struct {
        const char* option;
        const char* caption;
        const char* unit;
    } loads[] = {{"optLineLoad", "w =", "N/mm"},      {"optConstUniform", "q =", "MPa"},
                 {"optLinearUniform", "q =", "MPa"},  {"optParabolicUniform", "q =", "MPa"},
                 {"optMom", "Mo =", "N\u00b7mm/mm"},  {"optSlope", "\u03b8 =", "rad."},
                 {"optVertDeformation", "yo =", "mm"}};
    for (const auto& load : loads) {
        f.Do(load.option);
        QCOMPARE(f.Text("lblLoad"), QString::fromUtf8(load.caption));
        QCOMPARE(f.Text("lblLoadUnit"), QString::fromUtf8(load.unit));
    }
    f.Do("Solid");
    for (const char* option : {"optCentralPress", "optEccentricPress"}) {
        f.Do(option);
        QCOMPARE(f.Text("lblLoadUnit"), QStringLiteral("MPa"));
    }
    QCOMPARE(f.Text("lblpUnits"), QStringLiteral("mm"));
    f.Do("InchPound");
    QCOMPARE(f.Text("lblLoadUnit"), QStringLiteral("psi"));
}

void InputUnitsTest::startsAndStartsNewPlatesInTheRememberedUnits() {
    Fixture f(UnitSystem::SI);
    QCOMPARE(f.window.units(), UnitSystem::SI);
    QVERIFY(f.Get<QAction>("SI")->isChecked());
    QCOMPARE(f.Units(), kSIUnits);
    QCOMPARE(f.Boxes(), (QStringList{"", "", "", "2.0684272e+5", "0.3", "", "", ""}));
    // The SI start modulus is the inch-pound one, and becomes it again.
    f.Do("InchPound");
    QCOMPARE(f.Text("txtE"), QStringLiteral("30.0e+06"));
    f.Do("SI");
    f.SetBoxes({"txtOD=250"});
    f.Get<QAction>("FileNew")->trigger();  // the plate was not typed: New asks nothing
    QCOMPARE(f.Boxes(), (QStringList{"", "", "", "2.0684272e+5", "0.3", "", "", ""}));
    QCOMPARE(f.window.units(), UnitSystem::SI);
    f.Do("InchPound");
    f.Get<QAction>("FileNew")->trigger();
    QCOMPARE(f.window.units(), UnitSystem::InchPound);
    QCOMPARE(f.Text("txtE"), QStringLiteral("30.0e+06"));
}

void InputUnitsTest::aFileOpensInItsOwnUnitsAndSavesInTheWindows() {
    Fixture f;
    const QString path = f.kept->dir.filePath(QStringLiteral("si.orbex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "orbex-plate", "version": 2, "plate": "solid", "inner": "free", "outer": "simple",
                   "load": "uniform", "units": "si",
                   "boxes": {"a": "250", "b": "", "t": "10", "E": "2.1e5", "nu": "0.3", "ro": "0", "value": "0.1",
                             "p": ""}})");
    file.close();

    QVERIFY(f.window.OpenFile(path));
    QCOMPARE(f.window.units(), UnitSystem::SI);
    QVERIFY(f.Get<QAction>("SI")->isChecked());
    QCOMPARE(f.Units(), (QStringList{"mm", "mm", "mm", "mm", "mm", "MPa", "MPa"}));
    QCOMPARE(f.Boxes(), (QStringList{"250", "", "10", "2.1e5", "0.3", "0", "0.1", ""}));  // as in the file
    QVERIFY(!f.window.modified());
    QCOMPARE(f.window.windowTitle(), QStringLiteral("si.orbex - Orbex Circular Plate Calculator"));
    QCOMPARE(UnitChoice(&f.kept->settings).Get(), UnitSystem::InchPound);  // the choice stays the user's

    f.Calculate();
    QCOMPARE(f.desktop.opened.last().units, UnitSystem::SI);
    QCOMPARE(f.desktop.opened.last().state.a, 250.0f);

    // Switched and saved, the file holds the same plate in inch-pound units, as version 1.
    f.Do("InchPound");
    QVERIFY(!f.window.modified());
    f.Get<QAction>("FileSave")->trigger();
    const PlateRead saved = ReadPlateFile(path);
    QVERIFY(saved.plate);
    QCOMPARE(saved.plate->units, UnitSystem::InchPound);
    QCOMPARE(QString::fromStdString(saved.plate->boxes.txtOD), f.Text("txtOD"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("\"version\": 1,"));
    QCOMPARE(AsStored(ReadNumber(saved.plate->boxes.txtOD)), AsStored(250 / 25.4));
}

void InputUnitsTest::nothingIsCutOrOverlapsInEitherSystem_data() {
    QTest::addColumn<bool>("si");
    QTest::newRow("inch-pound") << false;
    QTest::newRow("SI") << true;
}

// The longest texts each system puts up: the moment's unit, the start modulus, the eccentric plate's
// length units. A label's text must fit it, a box's start text must show whole, and no text may run
// into another control on its row.
void InputUnitsTest::nothingIsCutOrOverlapsInEitherSystem() {
    QFETCH(bool, si);
    Fixture f(si ? UnitSystem::SI : UnitSystem::InchPound);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const auto inked = [](QWidget* w) {  // where its text is drawn, or the whole box
        auto* label = qobject_cast<QLabel*>(w);
        if (!label) return w->geometry();
        const QFontMetrics fm = label->fontMetrics();
        const int advance = fm.horizontalAdvance(label->text());
        const int x = label->alignment() & Qt::AlignRight ? label->geometry().right() + 1 - advance : label->x();
        return QRect(x, label->y() + (label->height() - fm.height()) / 2, advance, fm.height());
    };
    const auto check = [&] {
        for (QLabel* label : f.window.findChildren<QLabel*>()) {
            if (label->objectName().isEmpty() || !label->isVisible()) continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
        }
        QLineEdit* e = f.Get<QLineEdit>("txtE");
        const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) + 2 * (frame + 2) < e->width());
        for (QWidget* panel : {f.Get<QWidget>("pnlPlateData"), f.Get<QWidget>("pnlLoadData")}) {
            QList<QWidget*> parts;
            for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w))) parts << w;
            for (QWidget* a : parts)  // a label's text against every other part (the form stacks its boxes)
                for (QWidget* b : parts)
                    QVERIFY2(a == b || !qobject_cast<QLabel*>(a) || !inked(a).intersects(inked(b)),
                             qPrintable(a->objectName() + " runs into " + b->objectName()));
        }
    };
    check();
    f.Do("optMom");
    check();
    f.Do("Solid");
    f.Do("optEccentricPress");
    check();
}

// The test class is declared in this source file, so its moc output has to be included here as
// well.
QTEST_MAIN(InputUnitsTest)
#include "input_units_test.moc"
