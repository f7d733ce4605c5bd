// The "Stresses and Design" window on solved plates: what it shows, the design inputs as the user types
// them (bad ones too), the thickness sent on, the cursor it mirrors, and the eccentric pressure.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "engine/design/design.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/number_format.h"
#include "testing/test_plates.h"
#include "ui/design/design_window.h"
#include "ui/results/results_window.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;
using orbex::testing::Solved;
using orbex::testing::TestPlate;

namespace {

QString Sig(double v) { return QString::fromStdString(FormatSignificant(v)); }

// One window over a recording desktop, on the plate as Calculate left it.
struct Opened {
    explicit Opened(const TestPlate& wanted, DesignInputs design = {}, UnitSystem units = UnitSystem::InchPound)
        : plate(Solved(wanted)) {
        plate.design = design;
        if (plate.LoadType == ECCENTRIC) {
            mesh = SolveMesh(plate);
            window = std::make_unique<DesignWindow>(plate, DesignSource{nullptr, &*mesh, units}, desktop, "Test steel");
        } else {
            radial = SolveDistributions(plate);
            // The cursor where the results window opens it.
            window = std::make_unique<DesignWindow>(plate, DesignSource{&*radial, nullptr, units, nullptr, plate.ro},
                                                    desktop, "Test steel");
        }
    }
    QString Text(const char* name) const {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        if (!label) qFatal("no label %s", name);
        return label->text();
    }
    template <class Widget>
    Widget* Get(const char* name) const {
        auto* w = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!w) qFatal("no widget %s", name);
        return w;
    }
    // The old text selected and replaced at once, as a paste does (typed key by key, each text on the way
    // would count as well).
    void Type(const char* box, const QString& text) {
        QLineEdit* edit = Get<QLineEdit>(box);
        edit->selectAll();
        if (text.isEmpty())
            edit->del();
        else
            edit->insert(text);
    }

    PlateState plate;
    RecordingDesktop desktop;
    std::optional<RadialResults> radial;
    std::optional<MeshResults> mesh;
    std::unique_ptr<DesignWindow> window;
};

const DesignInputs kSteel{.strength = 36000, .safetyFactor = 1.5, .density = 0.284};

}  // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheLargestStressesWithPlaceAndFace();
    void checksAndSizesWhatTheBoxesHold();
    void badInputsAreNamedAndKeepTheLastGoodOnes_data();
    void badInputsAreNamedAndKeepTheLastGoodOnes();
    void sendsTheThicknessToTheInputWindow();
    void mirrorsTheResultsCursor();
    void eccentricPressureFromTheExactSolution();
    void figuresAreInThePlatesUnits();
    void eccentricPressureWithoutAnExactSolution();
    void fileMenuWritesTheResultsWindowsReport();
    void opensWholeOnScreenBesideItsResultsWindow();
    void opensBesideItsResultsWindowClearOfTheInputWindow();
    void scrollsOnAScreenTooLowForIt();
};

// The example annular plate: each row the engine's figure in four digits, with its radius and face.
void DesignWindowTest::showsTheLargestStressesWithPlaceAndFace() {
    Opened o(TestPlate{}, kSteel);
    const RadialStresses s = SolveRadialStresses(o.plate, *o.radial);
    QCOMPARE(o.Text("lblS0Name"), QStringLiteral("σr   radial bending"));
    QCOMPARE(o.Text("lblS0Val"), Sig(s.sr.value) + " psi");
    QCOMPARE(o.Text("lblS0At"), "r = " + Sig(s.sr.r) + " in");
    QCOMPARE(o.Text("lblS0Face"), QStringLiteral("lower face in tension"));
    QCOMPARE(o.Text("lblS2Val"), Sig(s.svm.value) + " psi");
    QCOMPARE(o.Text("lblS2Face"), QStringLiteral("either face"));
    QCOMPARE(o.Text("lblS4Val"), Sig(s.tau.value) + " psi");
    QCOMPARE(o.Text("lblS4Face"), QStringLiteral("mid-thickness"));
    QVERIFY(!o.Get<QLabel>("lblS5Name")->isVisibleTo(o.window.get()));
    QCOMPARE(o.Text("lblMaterialVal"), QStringLiteral("Test steel"));
    // The reactions of both edges and the balance.
    const Reactions r = SolveReactions(o.plate);
    QCOMPARE(o.Text("lblOuterQ"), Sig(r.outer.Q));
    QCOMPARE(o.Text("lblInnerTotal"), Sig(r.inner.total));
    QVERIFY(o.Text("lblBalance").startsWith("load " + Sig(r.applied) + " lb"));
    // A solid plate's largest moment at the centre is read there, 1e-5 in out: the window says the centre.
    Opened solid({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .ro = 0}, kSteel);
    QCOMPARE(solid.Text("lblS0At"), QStringLiteral("the centre"));
    QVERIFY(!solid.Get<QLabel>("lblInner")->isVisibleTo(solid.window.get()));
}

void DesignWindowTest::checksAndSizesWhatTheBoxesHold() {
    Opened o(TestPlate{}, kSteel);
    const DesignFigures figures = SolveDesignFigures(o.plate);
    QCOMPARE(o.Text("lblAllowableVal"), QStringLiteral("36000 / 1.500 = 24000 psi"));
    QCOMPARE(o.Get<QLineEdit>("txtStrength")->text(), QStringLiteral("36000"));
    QVERIFY(o.Get<QRadioButton>("optHalf")->isChecked());
    QVERIFY(o.Text("lblVerdict").contains("PASS"));  // in words, not by colour alone

    // A strength so low that the stress fails: the window rechecks as it is typed.
    o.Type("txtStrength", QString::number(figures.stress * 0.9, 'g', 17));
    QCOMPARE(o.plate.design.strength, figures.stress * 0.9);
    QVERIFY(o.window->inputProblem().isEmpty());
    QCOMPARE(o.window->check().utilisationStress, CheckDesign(o.plate, figures).utilisationStress);
    QVERIFY(o.Text("lblVerdict").contains("FAIL"));
    QVERIFY(o.Text("lblVerdict").contains("stress"));
    QVERIFY(o.Text("lblUtilStressVal").startsWith(Sig(1.5 / 0.9)));

    // The diameter over N as the deflection limit, and the thickness that passes both.
    o.Get<QRadioButton>("optRatio")->click();
    o.Type("txtDeflRatio", QStringLiteral("500"));
    QCOMPARE(o.plate.design.deflectionLimit, DeflectionLimit::DiameterRatio);
    QCOMPARE(o.plate.design.deflectionValue, 500.0);
    QCOMPARE(o.Text("lblDeflLimitVal"), QStringLiteral("= 0.04000 in"));
    const ThicknessNeeded needed = RequiredThickness(o.plate);
    QVERIFY(needed.tRequired);
    QCOMPARE(o.Text("lblTRequiredVal"), QStringLiteral("%1 in (the %2 limit governs)")
                                            .arg(Sig(*needed.tRequired), QLatin1String(LimitName(needed.governs))));
    QVERIFY(o.Get<QPushButton>("cmdUseThickness")->isEnabled());
    QCOMPARE(o.Text("lblWeightVal"), Sig(0.284 * 3.14159265358979 * 75 * 0.5) + " lb");
}

void DesignWindowTest::badInputsAreNamedAndKeepTheLastGoodOnes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");
    QTest::newRow("negative strength") << "txtStrength"
                                       << "-5"
                                       << "The strength must be a number > 0 (psi)";
    QTest::newRow("decimal comma")
        << "txtSafety"
        << "1,5"
        << "The safety factor box holds \"1,5\": use a decimal point, and one number per box";
    QTest::newRow("zero factor") << "txtSafety"
                                 << "0"
                                 << "The safety factor must be a number > 0";
    QTest::newRow("no strength") << "txtStrength"
                                 << ""
                                 << "Type a strength to check the design against: a yield (0.2 % proof) strength, "
                                    "or an allowable stress with a safety factor of 1";
    QTest::newRow("words") << "txtStrength"
                           << "high"
                           << "Type a strength to check the design against: a yield (0.2 % "
                              "proof) strength, or an allowable stress with a safety factor of 1";
    QTest::newRow("negative density") << "txtDensity"
                                      << "-0.3"
                                      << "The density must be a number, 0 when unknown (lb/in^3)";
}

void DesignWindowTest::badInputsAreNamedAndKeepTheLastGoodOnes() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, says);
    Opened o(TestPlate{}, kSteel);
    o.Type(box.toLatin1().constData(), text);
    QCOMPARE(o.window->inputProblem(), says);
    QCOMPARE(o.Text("lblVerdict"), says);
    QCOMPARE(o.Text("lblUtilStressVal"), QStringLiteral("\u2014"));
    QVERIFY(!o.Get<QPushButton>("cmdUseThickness")->isEnabled());
    // What the plate file would keep: never the bad value. An empty strength box is none.
    QCOMPARE(o.plate.design.safetyFactor, 1.5);
    QCOMPARE(o.plate.design.density, 0.284);
    QCOMPARE(o.plate.design.strength, text.isEmpty() || text == "high" ? 0.0 : 36000.0);
    // Mended, the check is back.
    o.Type("txtStrength", QStringLiteral("36000"));
    o.Type("txtSafety", QStringLiteral("1.5"));
    o.Type("txtDensity", QStringLiteral("0.284"));
    QVERIFY(o.window->inputProblem().isEmpty());
    QVERIFY(o.Text("lblVerdict").contains("PASS"));
}

// The button hands the thickness to the desktop, which puts it into the input window's box: the window
// touches no other window's controls.
void DesignWindowTest::sendsTheThicknessToTheInputWindow() {
    Opened o(TestPlate{}, kSteel);
    const ThicknessNeeded needed = RequiredThickness(o.plate);
    QVERIFY(needed.tRequired);
    QTest::mouseClick(o.Get<QPushButton>("cmdUseThickness"), Qt::LeftButton);
    QCOMPARE(o.desktop.thicknesses, (QList<float>{static_cast<float>(*needed.tRequired)}));
    QVERIFY(o.Text("lblNotes").contains("thickness box now holds " + Sig(*needed.tRequired) + " in"));
    QCOMPARE(o.plate.t, 0.5f);  // the plate itself stays as calculated
}

void DesignWindowTest::mirrorsTheResultsCursor() {
    Opened o(TestPlate{}, kSteel);
    QCOMPARE(o.window->cursor(), std::optional<double>(7.5));
    o.window->FollowCursor(6.25f);
    QCOMPARE(o.window->cursor(), std::optional<double>(6.25));
    RecordingSurface box({744, 194});
    o.window->PaintGraph(box);
    const StressGraphGeometry g = GeometryOf(o.window->curves(), 744 * 15, 194 * 15);
    QVERIFY(box.Has(QStringLiteral("line %1 %2 %1 %3").arg(g.X(6.25)).arg(g.top).arg(g.bottom)));
    // The curves are the samples' stresses.
    const RadialStresses s = SolveRadialStresses(o.plate, *o.radial);
    QCOMPARE(o.window->curves().svm.size(), std::size_t{kSampleCount});
    QCOMPARE(o.window->curves().svm[17], s.samples[17].svm);
    QCOMPARE(o.window->curves().allowable, 24000.0);
}

void DesignWindowTest::eccentricPressureFromTheExactSolution() {
    Opened o({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .t = 0.5f, .ro = 0.5f, .value = 100, .p = 6},
             {.strength = 20000});
    const EccentricStresses s = SolveEccentricStresses(o.plate);
    QCOMPARE(o.Text("lblS5Name"), QStringLiteral("σvm  von Mises"));
    QCOMPARE(o.Text("lblS5Val"), Sig(s.svm.value) + " psi");
    QCOMPARE(o.Text("lblS5At"), QStringLiteral("X = %1, Y = %2 in").arg(Sig(s.svm.X), Sig(s.svm.Y)));
    QCOMPARE(o.Text("lblS4Face"), QStringLiteral("upper face in tension"));  // s2 at the fixed edge
    QVERIFY(o.window->curves().alongLoadAxis);
    QCOMPARE(o.window->curves().x.front(), -10.0);
    QCOMPARE(o.window->cursor(), std::nullopt);
    QVERIFY(o.Text("lblVerdict").contains("PASS"));
    QCOMPARE(o.Text("lblOuter"), QStringLiteral("outer edge, largest"));
    // The balance is a difference of the load and its reactions: rounding (4e-14 lb here) reads 0.
    const Reactions r = SolveReactions(o.plate);
    QVERIFY(r.balance != 0);
    QVERIFY(o.Text("lblBalance").endsWith(QStringLiteral("balance 0.000 lb")));
    o.window->FollowCursor(3);  // the display window has no radial cursor to follow
    QCOMPARE(o.window->cursor(), std::nullopt);
}

void DesignWindowTest::eccentricPressureWithoutAnExactSolution() {
    Opened o({.type = SOLID, .outer = FIXED, .load = ECCENTRIC, .t = 0.25f, .ro = 0.4f, .value = 100, .p = 9.8f},
             {.strength = 20000});
    QCOMPARE(o.Text("lblStressHead"), QStringLiteral("Largest stresses: not available, the loaded circle crosses the "
                                                     "edge (the exact solution does not apply)"));
    QVERIFY(!o.Get<QLabel>("lblS0Name")->isVisibleTo(o.window.get()));
    QCOMPARE(o.Text("lblVerdict"), QStringLiteral("No check: the loaded circle crosses the edge"));
    QVERIFY(!o.Get<QPushButton>("cmdUseThickness")->isEnabled());
    QCOMPARE(o.Text("lblBalance"), QStringLiteral("not available: the loaded circle crosses the edge"));
    RecordingSurface box({744, 194});
    o.window->PaintGraph(box);  // an empty graph, drawn without a fault
}

// The example plate described in SI (mm, N, MPa): every figure in its units, the weight in kg.
void DesignWindowTest::figuresAreInThePlatesUnits() {
    const TestPlate si{.a = 254, .b = 127, .t = 12.7f, .E = 206842.72f, .ro = 190.5f, .value = 1.7512684f};
    Opened o(si, {.strength = 248.2, .safetyFactor = 1.5, .density = 7861}, UnitSystem::SI);
    const RadialStresses s = SolveRadialStresses(o.plate, *o.radial);
    QCOMPARE(o.Text("lblS2Val"), Sig(s.svm.value) + " MPa");
    QCOMPARE(o.Text("lblS2At"), "r = " + Sig(s.svm.r) + " mm");
    QCOMPARE(o.Text("lblStrengthUnit"), QStringLiteral("MPa"));
    QCOMPARE(o.Text("lblDeflLimitUnit"), QStringLiteral("mm"));
    QCOMPARE(o.Text("lblReactQHead"), QStringLiteral("Q, N/mm"));
    QCOMPARE(o.Text("lblDensityUnit"), QString::fromUtf8("kg/m\u00b3"));
    // 7861 kg/m^3 over pi (254^2 - 127^2) 12.7 mm^3.
    QCOMPARE(o.Text("lblWeightVal"), Sig(7861 * 3.14159265358979 * (254.0 * 254 - 127.0 * 127) * 12.7f * 1e-9) + " kg");
    QVERIFY(o.Text("lblTRequiredVal").contains(" mm"));
    QVERIFY(o.Text("lblUtilDeflVal").endsWith(" mm)"));
    RecordingSurface box({744, 194});
    o.window->PaintGraph(box);
    QVERIFY(std::any_of(box.ops.begin(), box.ops.end(), [](const DrawOp& op) { return op.text == "r, mm"; }));
    QVERIFY(std::any_of(box.ops.begin(), box.ops.end(), [](const DrawOp& op) { return op.text == "MPa, lower face"; }));
    o.Type("txtStrength", QStringLiteral("-1"));
    QCOMPARE(o.window->inputProblem(), QStringLiteral("The strength must be a number > 0 (MPa)"));
}

// Opened from the results window, the window's File menu writes that window's report: its read-out at
// the cursor, and the stresses and the design check with the inputs typed here.
void DesignWindowTest::fileMenuWritesTheResultsWindowsReport() {
    PlateState plate = Solved({});
    const RadialResults results = SolveDistributions(plate);
    RecordingDesktop desktop;
    ResultsWindow resultsWindow(plate, results, desktop);
    resultsWindow.findChild<QAction*>(QStringLiteral("StressesAndDesign"))->trigger();
    QVERIFY(desktop.design.exports);
    DesignWindow window(plate, desktop.design, desktop, QStringLiteral("Test steel"));

    QStringList menus, items;
    for (QAction* a : window.findChild<QMenuBar*>()->actions()) menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&Help"}));
    for (QAction* a : window.findChild<QMenu*>(QStringLiteral("File"))->actions()) items << a->text();
    QCOMPARE(items, (QStringList{"&Export PDF...", "&Print..."}));

    auto* strength = window.findChild<QLineEdit*>(QStringLiteral("txtStrength"));
    strength->selectAll();
    strength->insert(QStringLiteral("1000"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    desktop.document.material = QStringLiteral("Test steel");
    desktop.exportPaths = {path};
    window.findChild<QAction*>(QStringLiteral("FileExportPdf"))->trigger();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(report.contains(QStringLiteral("Read-out")), "the results window's cursor");
    for (const char* words :
         {"Stresses and design", "Design check", "Test steel", "1000 psi", "FAIL: the stress exceeds its limit."})
        QVERIFY2(report.contains(QString::fromUtf8(words)), words);
    QVERIFY(desktop.messages.isEmpty());
}

// Placed before it is shown, the window must be placed with the size its layout gives it, not a stand-in.
void DesignWindowTest::opensWholeOnScreenBesideItsResultsWindow() {
    PlateState plate = Solved({});
    const RadialResults results = SolveDistributions(plate);
    RecordingDesktop desktop;
    ResultsWindow resultsWindow(plate, results, desktop);
    resultsWindow.show();
    const QRect screen = resultsWindow.screen()->availableGeometry();
    resultsWindow.move(screen.right() + 1 - resultsWindow.frameGeometry().width(), screen.top());
    resultsWindow.findChild<QAction*>(QStringLiteral("StressesAndDesign"))->trigger();
    DesignWindow window(plate, desktop.design, desktop, QStringLiteral("Test steel"), &resultsWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(window.frameGeometry().width() <= screen.width(), "the screen is wide enough for the window");
    QVERIFY2(window.frameGeometry().left() >= screen.left() && window.frameGeometry().right() <= screen.right(),
             qPrintable(QStringLiteral("window %1..%2 on a screen %3..%4")
                            .arg(window.frameGeometry().left())
                            .arg(window.frameGeometry().right())
                            .arg(screen.left())
                            .arg(screen.right())));
}

// The results window over the input window, too wide for the design window to stand beside it on this
// screen: the design window covers none of the input window and less of the results window than it would
// at the screen's top right, level with it.
void DesignWindowTest::opensBesideItsResultsWindowClearOfTheInputWindow() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget input;
    input.setGeometry(screen.left(), screen.top(), 300, 300);
    input.show();
    PlateState plate = Solved({});
    const RadialResults results = SolveDistributions(plate);
    RecordingDesktop desktop;
    ResultsWindow resultsWindow(plate, results, desktop, &input);
    resultsWindow.show();
    resultsWindow.move(screen.left() + 40, screen.top() + 40);
    QVERIFY(QTest::qWaitForWindowExposed(&resultsWindow));
    resultsWindow.findChild<QAction*>(QStringLiteral("StressesAndDesign"))->trigger();
    DesignWindow window(plate, desktop.design, desktop, QStringLiteral("Test steel"), &resultsWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect placed = window.frameGeometry(), over = resultsWindow.frameGeometry();
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(input.frameGeometry()));
    const auto area = [](const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); };
    const QRect topRight(screen.right() + 1 - placed.width(), over.top(), placed.width(), placed.height());
    QVERIFY2(area(placed.intersected(over)) < area(topRight.intersected(over)),
             qPrintable(QStringLiteral("covers %1 px of the results window").arg(area(placed.intersected(over)))));
}

// A screen lower than the window (at 200 % on a laptop): the window is cut to the screen and what it
// shows scrolls, Close still in view. On a screen with room it opens whole, without scroll bars. Run at
// both scales (design.window and design.window.200).
void DesignWindowTest::scrollsOnAScreenTooLowForIt() {
    PlateState plate = Solved({});
    const RadialResults results = SolveDistributions(plate);
    RecordingDesktop desktop;
    ResultsWindow resultsWindow(plate, results, desktop);
    resultsWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&resultsWindow));
    resultsWindow.findChild<QAction*>(QStringLiteral("StressesAndDesign"))->trigger();
    DesignWindow w(plate, desktop.design, desktop, QStringLiteral("Test steel"), &resultsWindow);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect screen = w.screen()->availableGeometry();
    auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("scrollClient"));
    auto* close = w.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    QVERIFY(scroll && close);
    const QSize whole = scroll->widget()->size();
    QVERIFY(screen.contains(w.frameGeometry()));
    QVERIFY(close->isVisible());
    QVERIFY(w.rect().contains(QRect(close->mapTo(&w, QPoint(0, 0)), close->size())));
    if (w.frameGeometry().height() < screen.height()) {
        QVERIFY(!scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(scroll->viewport()->size(), whole);
        return;
    }
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(scroll->verticalScrollBar()->maximum(), whole.height() - scroll->viewport()->height());
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible() || w.frameGeometry().width() >= screen.width(),
             "the window is wider by the vertical bar where the screen lets it");
}

QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
