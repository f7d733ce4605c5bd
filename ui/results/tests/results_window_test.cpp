// The results window on solved plates: what it shows when it opens, the cursor, the commands.

#include <QAction>
#include <QFontInfo>
#include <QMenuBar>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/classical/distributions.h"
#include "engine/exact/exact_central.h"
#include "engine/number_format.h"
#include "engine/classical/plate_functions.h"
#include "ui/results/results_window.h"
#include "model/input_model.h"
#include "model/unit_switch.h"
#include "testing/test_plates.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/window_routines.h"

using namespace orbex;
using orbex::testing::Solved;
using orbex::testing::TestPlate;

Q_DECLARE_METATYPE(orbex::testing::TestPlate)

namespace {

// The plate of the program's own example: annular a = 10, b = 5, t = 0.5, ro = 7.5, w = 10,
// inner edge free, outer edge simply supported.
TestPlate Example() { return TestPlate{}; }

TestPlate Annular(float a, float b, float ro, LoadCode load = LINELOAD, EdgeCode inner = FREE, EdgeCode outer = SIMPLE,
                  float value = 10) {
    return {.inner = inner, .outer = outer, .load = load, .a = a, .b = b, .ro = ro, .value = value};
}

TestPlate Solid(float a, float ro, LoadCode load = LINELOAD, EdgeCode outer = SIMPLE, float value = 10) {
    return {.type = SOLID, .outer = outer, .load = load, .a = a, .ro = ro, .value = value};
}

// The same plate with its load scaled so that the chosen extreme lands on target (results are
// linear in the load).
TestPlate ScaledTo(TestPlate wanted, double target, double TrueRange::*extreme, TrueRange TrueExtremes::*quantity) {
    wanted.value = 1;
    const TrueExtremes e = SolveDistributions(Solved(wanted)).trueExtremes;
    wanted.value = static_cast<float>(target / ((e.*quantity).*extreme));
    return wanted;
}

// Every value of the plate: the window writes none, its cursor is its own.
bool Same(const PlateState& x, const PlateState& y) {
    const auto fields = [](const PlateState& s) {
        return std::tuple(s.a, s.b, s.t, s.E, s.nu, s.ro, s.p, s.w, s.q, s.Mo, s.thetao, s.yo, s.edge, s.centreRadius,
                          s.PlateType, s.InnerEdge, s.OuterEdge, s.LoadType);
    };
    return fields(x) == fields(y);
}

// The classic short formats.
QString Shown(double v, const char* pattern) { return QString::fromStdString(FormatNumber(v, pattern)); }
QString ShownMagnitude(double v) { return QString::fromStdString(FormatMagnitude(v)); }
// What the window shows by default: four significant digits, and 0 for rounding noise of the largest
// magnitude the quantity reaches on the plate.
QString Four(double v, const TrueRange& range) {
    return QString::fromStdString(FormatSignificant(v, std::max(std::abs(range.Max), std::abs(range.Min))));
}
QString Four(double v) { return QString::fromStdString(FormatSignificant(v)); }

// One opened window over a recording desktop; the window sees `plate` as the program's one state.
struct Opened {
    explicit Opened(const TestPlate& wanted)
        : plate(Solved(wanted)), window(plate, SolveDistributions(plate), desktop) {}
    QString Tip(const char* label) const { return window.findChild<QLabel*>(QString::fromLatin1(label))->toolTip(); }
    QString Text(const char* label) const {
        if (const auto* l = window.findChild<QLabel*>(QString::fromLatin1(label))) return l->text();
        const auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(label));  // the "r =" box
        if (!box) qFatal("no label %s", label);
        return box->text();
    }
    QScrollBar* Bar() const { return window.findChild<QScrollBar*>(QStringLiteral("sclr")); }
    QAction* Action(const char* name) const { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    void Classic() { Action("ClassicFormats")->trigger(); }  // View > Classic short formats
    TrueExtremes Extremes() const { return SolveDistributions(plate).trueExtremes; }
    PictureBox* Box(const QString& name) const { return window.findChild<PictureBox*>(name); }

    RecordingDesktop desktop;
    PlateState plate;
    ResultsWindow window;
};

// The groove or the thumb of a scroll bar as its style lays them out at the bar's present value.
QRect BarPart(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// Shear of a line load w at ro on a plate with a free inner edge, by equilibrium of the ring inside r:
// 0 inside the load circle, -w ro / r outside it.
double LineLoadShear(double w, double ro, double r) { return r > ro ? -w * ro / r : 0; }

// The example plate typed in millimetres and newtons, solved as the input window does in SI.
struct OpenedSI {
    explicit OpenedSI(PlateCode type = ANNULAR) {
        plate.PlateType = type;
        plate.InnerEdge = FREE;
        plate.OuterEdge = SIMPLE;
        plate.LoadType = LINELOAD;
        InputTexts texts = StartTexts(UnitSystem::SI);
        texts.txtOD = "254", texts.txtID = "127", texts.txtThick = "12.7", texts.txtro = "190.5";
        texts.txtLoad = "175";
        MessageLog log;
        calc = Calculate(plate, texts, log, UnitSystem::SI);
        if (calc.outcome != CalcOutcome::OpenResults) qFatal("the SI plate was not solved");
        window = std::make_unique<ResultsWindow>(plate, *calc.radial, UnitSystem::SI, desktop);
    }
    QString Text(const char* name) const {
        if (const auto* l = window->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    RecordingDesktop desktop;
    PlateState plate;
    CalcResult calc;
    std::unique_ptr<ResultsWindow> window;
};

const char* const kShearControls[] = {"picQ",       "lblQ",       "lblQVal",     "lblQUnit",    "lblQmax", "lblQmin",
                                      "lblQmaxVal", "lblQminVal", "lblQmaxUnit", "lblQminUnit", "lblQDesc"};

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheEngineResults_data();
    void openingShowsTheEngineResults();
    void knownValues_data();
    void knownValues();
    void openingCursorSnapsToTheBar_data();
    void openingCursorSnapsToTheBar();
    void momentsUseTheMagnitudeRule_data();
    void momentsUseTheMagnitudeRule();
    void deflectionWarningJudgesTheShownValues_data();
    void deflectionWarningJudgesTheShownValues();
    void checkLineWarnsOfResultsThatDisagree();
    void extremesSayWhereTheyLie();
    void readOutsFitTheirLabels();
    void centralPressureComparesTheExactSolution_data();
    void centralPressureComparesTheExactSolution();
    void exactSolutionOnlyForTheCentralPressure();

    void mouseInTheBoxes_data();
    void mouseInTheBoxes();
    void realClickMovesAndPaintsTheCursor();
    void scrollBar_data();
    void scrollBar();
    void scrollBarLeavesItsOwnRadius();
    void barThumbShowsWhereTheCursorIs();
    void draggingTheThumbMovesTheCursorInProportion();
    void barKeys_data();
    void barKeys();
    void typedRadius_data();
    void typedRadius();
    void lineLoadStaysInViewOverTheOpeningCursor();
    void opensBesideTheInputWindow();

    void commands();
    void designMenuOpensTheDesignWindowAndFeedsItTheCursor();
    void windowStateIsPassedOn();
    void layout_data();
    void layout();
    void keyboardOrderAndFonts();
    void siLabelsEveryValueAndNothingRunsTogether();
    void typedRadiusInSI();
};

void ResultsWindowTest::openingShowsTheEngineResults_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::newRow("example line load") << Example();
    QTest::newRow("uniform, simple both edges") << Annular(20, 5, 5, UNIFORM, SIMPLE, SIMPLE);
    QTest::newRow("linear, fixed inner") << Annular(20, 4, 8, LINEAR, FIXED, SIMPLE);
    QTest::newRow("parabolic, guided inner") << Annular(12, 3, 3, PARABOLIC, GUIDED, FIXED);
    QTest::newRow("line moment") << Annular(10, 2, 6, LINEMOMENT, SIMPLE, FIXED, 100);
    QTest::newRow("slope") << Annular(10, 2, 6, SLOPE, SIMPLE, SIMPLE, 0.001f);
    QTest::newRow("deformation") << Annular(10, 2, 6, DEFORMATION, FIXED, FIXED, 0.01f);
    QTest::newRow("solid uniform") << Solid(10, 2, UNIFORM, SIMPLE);
    QTest::newRow("solid line load, fixed") << Solid(10, 4, LINELOAD, FIXED);
    QTest::newRow("central pressure") << Solid(10, 0.5f, CENTRAL, FIXED, 100);
}

void ResultsWindowTest::openingShowsTheEngineResults() {
    QFETCH(TestPlate, wanted);
    Opened o(wanted);

    PlateState copy = Solved(wanted);
    const Extremes e = ComputeExtremes(SampleGrid(copy));
    // The labels show the extremes over the whole plate, the graphs the samples.
    const TrueExtremes t = SolveDistributions(copy).trueExtremes;
    const auto shown = [&o] {
        return QStringList{o.Text("lblymaxVal"),     o.Text("lblyMinVal"),  o.Text("lblThetamaxVal"),
                           o.Text("lblThetaminVal"), o.Text("lblMrmaxVal"), o.Text("lblMrminval"),
                           o.Text("lblMtmaxVal"),    o.Text("lblMtminVal"), o.Text("lblQmaxVal"),
                           o.Text("lblQminVal")};
    };
    QCOMPARE(shown(),
             (QStringList{Four(t.y.Max, t.y), Four(t.y.Min, t.y), Four(t.theta.Max, t.theta),
                          Four(t.theta.Min, t.theta), Four(t.Mr.Max, t.Mr), Four(t.Mr.Min, t.Mr), Four(t.Mt.Max, t.Mt),
                          Four(t.Mt.Min, t.Mt), Four(t.Q.Max, t.Q), Four(t.Q.Min, t.Q)}));

    // The curves come from the same samples: the lowest and highest points are the extremes.
    for (int k = 0; k < kQuantityCount; ++k) {
        const auto& y = o.window.curves().Y[k];
        const Range& range = RangeOf(e, static_cast<Quantity>(k));
        QCOMPARE(*std::min_element(y.begin(), y.end()), GraphY(range.Max, range.GraphScale));
        QCOMPARE(*std::max_element(y.begin(), y.end()), GraphY(range.Min, range.GraphScale));
    }

    // The read-out shows the engine at the radius the cursor ended on.
    QVERIFY(o.window.cursorRadius() >= o.plate.b && o.window.cursorRadius() <= o.plate.a);
    const ResultPoint p = EvaluateAtRadius(copy, o.window.cursorRadius());
    QCOMPARE(o.Text("lblrval"), Four(p.r));
    QCOMPARE(o.Text("lblyVal"), Four(p.y, t.y));
    QCOMPARE(o.Text("lblThetaVal"), Four(p.theta, t.theta));
    QCOMPARE(o.Text("lblMrVal"), Four(p.Mr, t.Mr));
    QCOMPARE(o.Text("lblMtVal"), Four(p.Mt, t.Mt));
    QCOMPARE(o.Text("lblQVal"), Four(p.Q, t.Q));
    // The same figures in the classic short formats, when chosen.
    o.Classic();
    QCOMPARE(shown(), (QStringList{Shown(t.y.Max, "0.0###"), Shown(t.y.Min, "0.0###"), Shown(t.theta.Max, "#0.0##"),
                                   Shown(t.theta.Min, "#0.0##"), ShownMagnitude(t.Mr.Max), ShownMagnitude(t.Mr.Min),
                                   ShownMagnitude(t.Mt.Max), ShownMagnitude(t.Mt.Min), ShownMagnitude(t.Q.Max),
                                   ShownMagnitude(t.Q.Min)}));
    QCOMPARE(o.Text("lblrval"), Shown(p.r, "#0.0#"));
    QCOMPARE(o.Text("lblyVal"), Shown(p.y, "0.0###"));
    QCOMPARE(o.Text("lblThetaVal"), Shown(p.theta, "#0.0##"));
    QCOMPARE(o.Text("lblMrVal"), ShownMagnitude(p.Mr));
    QCOMPARE(o.Text("lblMtVal"), ShownMagnitude(p.Mt));
    QCOMPARE(o.Text("lblQVal"), ShownMagnitude(p.Q));

    QCOMPARE(o.desktop.busyChanges, (QList<bool>{true, false}));
    QVERIFY(o.desktop.messages.isEmpty());
    for (const char* name : kShearControls) {
        auto* w = o.window.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(w, name);
        QVERIFY2(!w->isHidden(), name);
    }
    const QString check = wanted.load == CENTRAL ? QStringLiteral("checked, exact solution: largest difference ")
                                                 : QStringLiteral("checked: largest difference ");
    QVERIFY2(o.Text("lblCheck").startsWith(check), qPrintable(o.Text("lblCheck")));
    QVERIFY(o.window.check().maxDifference < kCheckWarningLimit);
    QVERIFY(!o.window.findChild<QWidget*>(QStringLiteral("lblMtDesc"))->isHidden());
    QVERIFY(Same(o.plate, Solved(wanted)));
}

void ResultsWindowTest::knownValues_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("classic");
    // Free inner edge, simple outer edge: yb = -0.00404823 is the lowest point, Mr is 0 at both
    // edges, Q is 0 inside the load circle and -w ro / r = -9.93 just outside it.
    QTest::newRow("example") << Example()
                             << QStringList{"lblymaxVal", "lblyMinVal", "lblMrminval", "lblQmaxVal", "lblQminVal"}
                             << QStringList{"0.000", "-0.004048", "0.000", "0.000", "-10.00"}
                             << QStringList{"0.0", "-0.004", "0", "0", "-10"};
    // Just outside the load circle the free inner edge has passed no shear on: Q = -w = -1000, where the
    // nearest sample outside shows -w ro / r = -997.
    // A uniform pressure over the whole solid plate opens the read-out at the centre: Mr = Mt =
    // (3 + nu) q a^2 / 16 = 206.25 there, and the shear -q r / 2 of the centre's radius, r = 1e-5.
    QTest::newRow("whole plate, at the centre")
        << Solid(10, 0, UNIFORM) << QStringList{"lblrval", "lblMrVal", "lblMtVal", "lblQVal", "lblMrmaxVal"}
        << QStringList{"0.00001", "206.3", "206.3", "-5.000e-05", "206.3"}
        << QStringList{"0.0", "206", "206", "0", "206"};
    QTest::newRow("shear just outside the line load")
        << Annular(10, 5, 7.5f, LINELOAD, FREE, SIMPLE, 1000) << QStringList{"lblQminVal"} << QStringList{"-1000"}
        << QStringList{"-1.00e+3"};
    // Central pressure q = 100 on ro = 0.5 (r'o = ro for t = 0.5), W = q pi ro^2: inside the circle
    // y = -W a^2 / (16 pi D) (3 + nu) / (1 + nu) and Mr = Mt = W / (4 pi) ((1 + nu) ln(a / r'o) + 1)
    // for the simple edge; y = -W a^2 / (16 pi D) and Mr = Mt = W / (4 pi) (1 + nu) ln(a / r'o) fixed.
    // The shear carries the whole load at the circle's edge: -W / (2 pi ro) = -25; none at the centre.
    const QStringList centre{"lblyMinVal", "lblMrmaxVal", "lblMtmaxVal", "lblQmaxVal", "lblQminVal"};
    // The centre's own shear is that of its radius, 1e-5: -q r / 2.
    QTest::newRow("central, simple") << Solid(10, 0.5f, CENTRAL, SIMPLE, 100) << centre
                                     << QStringList{"-0.001155", "30.59", "30.59", "-0.0005000", "-25.00"}
                                     << QStringList{"-0.0012", "31", "31", "0", "-25"};
    QTest::newRow("central, fixed") << Solid(10, 0.5f, CENTRAL, FIXED, 100) << centre
                                    << QStringList{"-0.0004550", "24.34", "24.34", "-0.0005000", "-25.00"}
                                    << QStringList{"-0.0005", "24", "24", "0", "-25"};
}

void ResultsWindowTest::knownValues() {
    QFETCH(TestPlate, wanted);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, classic);
    Opened o(wanted);
    const auto shown = [&] {
        QStringList all;
        for (const QString& label : labels) all << o.Text(qPrintable(label));
        return all;
    };
    QCOMPARE(shown(), texts);
    o.Classic();
    QCOMPARE(shown(), classic);
}

void ResultsWindowTest::openingCursorSnapsToTheBar_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("cursorX");
    // 100 ro / a = 61.7: the bar goes from 1 to 62 and the cursor follows it to 12.4.
    QTest::newRow("a 20, b 5, ro 12.34") << Annular(20, 5, 12.34f) << 62 << "12.40" << 12.4 << 7.4 / 15 * 2900 + 350;
    // 1.25 percent rounds to the bar's starting 1: no change, the exact radius stays.
    QTest::newRow("solid a 20, ro 0.25") << Solid(20, 0.25f) << 1 << "0.2500" << 0.25 << 0.25 / 20 * 2900 + 350;
    QTest::newRow("example, ro 7.5") << Example() << 75 << "7.500" << 7.5 << 1800.0;
    // 30.2 percent rounds to 30, below b: pushed back to b itself.
    QTest::newRow("load at b, b not a whole percent") << Annular(20, 6.04f, 6.04f) << 30 << "6.040" << 6.04 << 350.0;
}

void ResultsWindowTest::openingCursorSnapsToTheBar() {
    QFETCH(TestPlate, wanted);
    QFETCH(int, bar);
    QFETCH(QString, radius);
    QFETCH(double, r);
    QFETCH(double, cursorX);
    Opened o(wanted);
    QCOMPARE(o.Bar()->value(), bar);
    QCOMPARE(o.Text("lblrval"), radius);
    QVERIFY2(std::abs(o.window.cursorRadius() - r) < 1e-5, qPrintable(QString::number(o.window.cursorRadius())));
    QVERIFY2(std::abs(o.window.cursorX() - cursorX) < 1e-3, qPrintable(QString::number(o.window.cursorX())));
}

void ResultsWindowTest::momentsUseTheMagnitudeRule_data() {
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("text");
    QTest::newRow("1234.5") << 1234.5 << "1.23e+3";
    QTest::newRow("-1234.5") << -1234.5 << "-1.23e+3";
    QTest::newRow("-998.7 rounds up to -999") << -998.7 << "-999";
    QTest::newRow("just above 999") << 999.001 << "9.99e+2";
    QTest::newRow("small") << 12.4 << "12";
}

void ResultsWindowTest::momentsUseTheMagnitudeRule() {
    QFETCH(double, target);
    QFETCH(QString, text);
    // The example's radial moment is positive: its largest value is the one scaled.
    Opened o(ScaledTo(Example(), target, &TrueRange::Max, &TrueExtremes::Mr));
    o.Classic();
    QCOMPARE(o.Text(target > 0 ? "lblMrmaxVal" : "lblMrminval"), text);
}

void ResultsWindowTest::deflectionWarningJudgesTheShownValues_data() {
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("shown");  // in "0.0###", what the warning judges
    QTest::addColumn<QString>("four");   // what the window shows
    QTest::addColumn<bool>("warned");
    QTest::newRow("-0.05004 shows -0.05: no warning") << -0.05004 << "-0.05"
                                                      << "-0.05004" << false;
    QTest::newRow("-0.05006 shows -0.0501: warning") << -0.05006 << "-0.0501"
                                                     << "-0.05006" << true;
    QTest::newRow("well inside") << -0.02 << "-0.02"
                                 << "-0.02000" << false;
    QTest::newRow("upwards beyond") << 0.07 << "0.07"
                                    << "0.07000" << true;
}

void ResultsWindowTest::deflectionWarningJudgesTheShownValues() {
    QFETCH(double, target);
    QFETCH(QString, shown);
    QFETCH(QString, four);
    QFETCH(bool, warned);
    TestPlate wanted = Example();
    wanted.t = 0.1f;
    Opened o(ScaledTo(wanted, target, &TrueRange::Min, &TrueExtremes::y));  // the example sags: y.Min is largest
    const char* label = target < 0 ? "lblyMinVal" : "lblymaxVal";
    QCOMPARE(o.Text(label), four);
    o.Classic();
    QCOMPARE(o.Text(label), shown);
    using Message = QPair<MessageLevel, QString>;
    const QList<Message> expected =
        warned ? QList<Message>{{MessageLevel::Warning, QString::fromLatin1(kMaxDeflectionWarning)}} : QList<Message>{};
    QCOMPARE(o.desktop.messages, expected);
    QCOMPARE(o.desktop.busy, false);
}

// Results that part from the plate's own solution (one sample's moment 1 % off) are shown with a
// warning that names the quantity and where; the line under the window says how far.
void ResultsWindowTest::checkLineWarnsOfResultsThatDisagree() {
    RecordingDesktop desktop;
    PlateState plate = Solved(Example());
    RadialResults results = SolveDistributions(plate);
    const double Mr = results.samples[40].Mr;
    results.samples[40].Mr *= 1.01;
    // the scale is the plate's largest radial moment, at the load circle
    const double off = 0.01 * Mr / results.trueExtremes.Mr.Max;
    ResultsWindow window(plate, results, desktop);
    QCOMPARE(window.check().quantity, "Mr");
    QCOMPARE(window.check().r, results.samples[40].r);
    QVERIFY2(std::abs(window.check().maxDifference - off) < 1e-9 * off, qPrintable(QString::number(off)));
    auto* line = window.findChild<QLabel*>(QStringLiteral("lblCheck"));
    QCOMPARE(line->text(), QString::fromStdString(CheckLine(window.check())));
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].first, MessageLevel::Warning);
    QVERIFY2(desktop.messages[0].second.contains(QStringLiteral("in Mr at r = 7.0202 in")),
             qPrintable(desktop.messages[0].second));
}

// Where each extreme lies, known without the window for the example plate: the free inner edge sags
// most (b = 5), the support holds the edge (a = 10), just outside the line load at 7.5 the shear is -w,
// where the radial moment peaks too, and the free edge has neither shear nor radial moment. Every
// quantity shows it beside its values, and every box on hovering.
void ResultsWindowTest::extremesSayWhereTheyLie() {
    Opened o(Example());
    QCOMPARE(o.Text("lblyminAt"), QStringLiteral("at r = 5.000"));
    QCOMPARE(o.Text("lblymaxAt"), QStringLiteral("at r = 10.00"));
    QCOMPARE(o.Text("lblMrmaxAt"), QStringLiteral("at r = 7.500"));
    QCOMPARE(o.Text("lblQminAt"), QStringLiteral("at r = 7.500"));
    QCOMPARE(o.Text("lblQmaxAt"), QStringLiteral("at r = 5.000"));
    for (const char* at : {"lblMrminAt", "lblMtmaxAt", "lblMtminAt"})
        QVERIFY2(o.Text(at).startsWith(QStringLiteral("at r = ")), at);
    QCOMPARE(o.Tip("lblMtmaxAt"), o.Tip("lblMtmaxVal"));
    QVERIFY2(o.Tip("lblMtmaxVal").endsWith(QStringLiteral(" in-lb/in ") + o.Text("lblMtmaxAt") + QStringLiteral(" in")),
             qPrintable(o.Tip("lblMtmaxVal")));
    const QString shear = QStringLiteral("Smallest shear force over the plate: -10.00 lb/in at r = 7.500 in");
    for (const char* label : {"lblQmin", "lblQminVal", "lblQminUnit"}) QCOMPARE(o.Tip(label), shear);
    QVERIFY2(o.Tip("lblMrmaxVal").startsWith(QStringLiteral("Largest radial bending moment over the plate: ")) &&
                 o.Tip("lblMrmaxVal").endsWith(QStringLiteral(" in-lb/in at r = 7.500 in")),
             qPrintable(o.Tip("lblMrmaxVal")));
    QCOMPARE(o.Tip("lblyminAt"), QStringLiteral("Smallest deflection over the plate: -0.004048 in at r = 5.000 in"));
    // The classic formats shorten the place beside the value; the tooltip keeps its digits.
    o.Classic();
    QCOMPARE(o.Text("lblyminAt"), QStringLiteral("at r = 5.0"));
    QCOMPARE(o.Tip("lblQminVal"), shear);

    // A whole-plate pressure on a solid plate sags most at the centre, which the first sample stands for.
    Opened solid(Solid(10, 0, UNIFORM, FIXED));
    QCOMPARE(solid.Text("lblyminAt"), QStringLiteral("at r = 0.000"));
    QVERIFY2(solid.Tip("lblMrminval").endsWith(QStringLiteral(" at r = 10.00 in")),
             qPrintable(solid.Tip("lblMrminval")));
}

// The widest texts of four significant digits fit their boxes in the window's font (Liberation Sans,
// which the desktop font stands in for): values in both forms, the places, the radius box down to a
// thousandth of an inch, and the three lines of the exact solution.
void ResultsWindowTest::readOutsFitTheirLabels() {
    Opened o(Solid(10, 2, CENTRAL, FIXED, 100));
    const auto label = [&o](const char* name) { return o.window.findChild<QLabel*>(QString::fromLatin1(name)); };
    QCOMPARE(QFontInfo(label("lblyVal")->font()).family(), QStringLiteral("Liberation Sans"));
    const auto four = [](double v) { return QString::fromStdString(FormatSignificant(v)); };
    const QStringList widest{four(-0.000123456), four(-0.0000123456), four(-12345.6), four(-1234.56), four(-0.000888)};
    for (const char* name :
         {"lblymaxVal", "lblyVal", "lblyMinVal", "lblThetamaxVal", "lblThetaVal", "lblThetaminVal", "lblMrmaxVal",
          "lblMrVal", "lblMrminval", "lblMtmaxVal", "lblMtVal", "lblMtminVal", "lblQmaxVal", "lblQVal", "lblQminVal"})
        for (const QString& text : widest) {
            label(name)->setText(text);
            QVERIFY2(label(name)->sizeHint().width() <= label(name)->width(), qPrintable(text + " in " + name));
        }
    for (const char* name : {"lblymaxAt", "lblyminAt", "lblThetamaxAt", "lblThetaminAt", "lblMrmaxAt", "lblMrminAt",
                             "lblMtmaxAt", "lblMtminAt", "lblQmaxAt", "lblQminAt"})
        for (const double r : {0.00123456, 1234.56, 12.3456}) {
            label(name)->setText(QStringLiteral("at r = ") + four(r));
            QVERIFY2(label(name)->sizeHint().width() <= label(name)->width(), qPrintable(label(name)->text()));
        }

    auto* box = o.window.findChild<QLineEdit*>(QStringLiteral("lblrval"));
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width();
    for (const QString& text : {four(0.00123456), four(0.00555), four(1234.56), QStringLiteral("0.00001")})
        QVERIFY2(box->fontMetrics().horizontalAdvance(text) <= room, qPrintable(text));

    // The exact line with its widest figures: a small value, a place, a small difference, the mark.
    QLabel* exact = label("lblExact");
    const QString line = QStringLiteral("largest deflection %1 in at r = %2 in; classical differs by \u26a0 %3 %");
    const QString widestLine = line.arg(four(-0.0000123456), four(0.00123456), four(-0.000123456));
    const QFontMetrics metrics = exact->fontMetrics();
    QVERIFY2(metrics.horizontalAdvance(widestLine) <= exact->contentsRect().width() - exact->indent(),
             qPrintable(widestLine));
    for (const QString& shown : exact->text().split(QLatin1Char('\n')))
        QVERIFY2(metrics.horizontalAdvance(shown) <= exact->contentsRect().width() - exact->indent(),
                 qPrintable(shown));
    QVERIFY(3 * metrics.lineSpacing() <= exact->contentsRect().height());
}

// The central pressure q = 100 on a circle of radius c = ro (a = 10): textbook figures for the exact
// solution, K = q c^2 / (16 D), W = q pi c^2: centre deflection K [a^2 - c^2 (ln(a/c) + 3/4)] fixed,
// K [(3 + nu)/(1 + nu) (a^2 - c^2/2) - c^2 ln(a/c) - c^2/4] simply supported; centre moment
// W/(4 pi) (1 + nu) (ln(a/c) + c^2/(4 a^2)) fixed, W/(4 pi) ((1 + nu) ln(a/c) + 1 - (1 - nu) c^2/(4 a^2))
// simply supported. The classical lines hold -W a^2 / (16 pi D) (times (3 + nu)/(1 + nu) simply supported)
// and W/(4 pi) (1 + nu) ln(a / r'o) (+ W/(4 pi)) inside the circle. A thick plate's r'o > ro lowers the
// classical moment: marked when it is more than 5 % below the exact one.
void ResultsWindowTest::centralPressureComparesTheExactSolution_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<float>("ro");
    QTest::addColumn<float>("t");
    QTest::addColumn<bool>("marked");
    QTest::newRow("fixed, a middle circle") << int(FIXED) << 2.0f << 0.5f << false;
    QTest::newRow("simple, a small circle on a thick plate") << int(SIMPLE) << 0.05f << 0.5f << true;
}

void ResultsWindowTest::centralPressureComparesTheExactSolution() {
    QFETCH(int, edge);
    QFETCH(float, ro);
    QFETCH(float, t);
    QFETCH(bool, marked);
    TestPlate wanted = Solid(10, ro, CENTRAL, static_cast<EdgeCode>(edge), 100);
    wanted.t = t;
    Opened o(wanted);
    const bool fixed = edge == int(FIXED);
    const double q = 100, a = 10, c = ro, nu = o.plate.nu, d = D(o.plate), pi = std::acos(-1.0), rpo = o.plate.edge.rpo;
    const double K = q * c * c / (16 * d), W = q * pi * c * c, lnac = std::log(a / c), spread = c * c / (4 * a * a);
    const double y0 = -(fixed ? K * (a * a - c * c * (lnac + 0.75))
                              : K * ((3 + nu) / (1 + nu) * (a * a - c * c / 2) - c * c * lnac - c * c / 4));
    const double M0 =
        fixed ? W / (4 * pi) * (1 + nu) * (lnac + spread) : W / (4 * pi) * ((1 + nu) * lnac + 1 - (1 - nu) * spread);
    const double classicalY = -W * a * a / (16 * pi * d) * (fixed ? 1 : (3 + nu) / (1 + nu));
    const double classicalM = W / (4 * pi) * ((1 + nu) * std::log(a / rpo) + (fixed ? 0 : 1));

    auto* line = o.window.findChild<QLabel*>(QStringLiteral("lblExact"));
    QVERIFY(!line->isHidden());
    const QStringList lines = line->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Exact thin-plate solution (the graphs show the classical lines):"));
    const auto number = [](const QString& text, const QString& after) {
        return text.mid(text.indexOf(after) + after.size()).section(QLatin1Char(' '), 0, 0).toDouble();
    };
    const QString mark = marked ? QStringLiteral("\u26a0 ") : QString();
    QVERIFY2(lines[1].startsWith(QStringLiteral("largest deflection %1 in at r = 0.000 in; classical differs by ")
                                     .arg(QString::fromStdString(FormatSignificant(y0)))),
             qPrintable(lines[1]));
    QVERIFY2(std::abs(number(lines[1], QStringLiteral("differs by ")) - (classicalY / y0 - 1) * 100) < 0.01,
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("largest moment %1 in-lb/in at r = 0.000 in; classical differs by %2")
                                     .arg(QString::fromStdString(FormatSignificant(M0)), mark)),
             qPrintable(lines[2]));
    QVERIFY2(std::abs(number(lines[2], QStringLiteral("differs by ") + mark) - (classicalM / M0 - 1) * 100) < 0.01,
             qPrintable(lines[2]));
    QCOMPARE(line->palette().color(QPalette::WindowText) == QColor(160, 0, 0), marked);

    // View > Exact solution draws the exact lines: extremes, curves and read-out.
    o.Action("ExactSolution")->trigger();
    QVERIFY(std::abs(o.Text("lblyMinVal").toDouble() - y0) <= 5e-4 * std::abs(y0));
    QVERIFY(std::abs(o.Text("lblMrmaxVal").toDouble() - M0) <= 5e-4 * M0);
    QCOMPARE(o.Text("lblyminAt"), QStringLiteral("at r = 0.000"));
    const RadialSolution& exact = o.window.shown();
    const auto& curve = o.window.curves().Y[0];
    QCOMPARE(curve, (ComputeCurves(exact.samples, exact.extremes).Y[0]));
    QVERIFY(curve != (ComputeCurves(SolveDistributions(o.plate).samples, SolveDistributions(o.plate).extremes).Y[0]));
    ExactCentralSolution reference(o.plate);
    const ResultPoint at = reference.At(o.window.cursorRadius());
    QCOMPARE(o.Text("lblMrVal"), Four(at.Mr, exact.trueExtremes.Mr));
    QCOMPARE(o.Text("lblyVal"), Four(at.y, exact.trueExtremes.y));
    QCOMPARE(line->text().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Exact thin-plate solution (the graphs show it):"));
    // and back
    o.Action("ExactSolution")->trigger();
    QCOMPARE(o.Text("lblMrVal"), Four(EvaluateAtRadius(o.plate, o.window.cursorRadius()).Mr, o.Extremes().Mr));
    QVERIFY(Same(o.plate, Solved(wanted)));
}

void ResultsWindowTest::exactSolutionOnlyForTheCentralPressure() {
    Opened o(Example());
    QVERIFY(!o.Action("ExactSolution"));
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("lblExact"))->isHidden());
    QStringList view;
    for (QAction* a : o.window.findChild<QMenu*>(QStringLiteral("Viewmenu"))->actions()) view << a->text();
    const QString large = QStringLiteral("Large &Deflection (off: the input window's Plate Type menu)");
    QCOMPARE(view, (QStringList{"&Classic short formats", large}));
    QVERIFY(o.Action("ClassicFormats")->isCheckable() && !o.Action("ClassicFormats")->isChecked());

    Opened central(Solid(10, 2, CENTRAL, SIMPLE, 100));
    view.clear();
    for (QAction* a : central.window.findChild<QMenu*>(QStringLiteral("Viewmenu"))->actions()) view << a->text();
    QCOMPARE(view, (QStringList{"&Classic short formats", "&Exact solution", large}));
    QVERIFY(central.Action("ExactSolution")->isCheckable() && !central.Action("ExactSolution")->isChecked());
}

// From the opening position of a = 20, b = 5, ro = 12.34: cursor at 1780.67, bar 62, r = 12.4.
void ResultsWindowTest::mouseInTheBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("press");  // button pressed, or pointer moved
    QTest::addColumn<MouseButtons>("buttons");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("cursorX");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<int>("bar");
    const double start = 7.4 / 15 * 2900 + 350;
    QTest::newRow("left end excluded") << "picY" << true << MouseButtons::Left << 350.0 << start << "12.40" << 62;
    QTest::newRow("right end excluded") << "picTheta" << true << MouseButtons::Left << 3250.0 << start << "12.40" << 62;
    // Just inside the ends the bar changes and pulls the cursor onto the edge it rounds to.
    QTest::newRow("351 snaps to b") << "picMr" << true << MouseButtons::Left << 351.0 << 350.0 << "5.000" << 25;
    QTest::newRow("3249 snaps to a") << "picMt" << true << MouseButtons::Left << 3249.0 << 3250.0 << "20.00" << 100;
    // Same whole percent as before: the exact position stays.
    QTest::newRow("within the percent") << "picQ" << true << MouseButtons::Left << 1790.0 << 1790.0 << "12.45" << 62;
    QTest::newRow("drag in the diagram") << "picPlate" << false << MouseButtons::Left << 1790.0 << 1790.0 << "12.45"
                                         << 62;
    // 2500 is 80.6 percent: the bar moves to 81 and takes the cursor to r = 16.2.
    QTest::newRow("to another percent") << "picY" << true << MouseButtons::Left << 2500.0 << 11.2 / 15 * 2900 + 350
                                        << "16.20" << 81;
    QTest::newRow("move without a button") << "picY" << false << MouseButtons::None << 1790.0 << start << "12.40" << 62;
    QTest::newRow("right button") << "picY" << true << MouseButtons::Right << 1790.0 << start << "12.40" << 62;
    QTest::newRow("middle button") << "picMr" << true << MouseButtons::Middle << 1790.0 << start << "12.40" << 62;
    QTest::newRow("both buttons dragging")
        << "picTheta" << false << (MouseButtons::Left | MouseButtons::Right) << 1790.0 << start << "12.40" << 62;
}

void ResultsWindowTest::mouseInTheBoxes() {
    QFETCH(QString, box);
    QFETCH(bool, press);
    QFETCH(MouseButtons, buttons);
    QFETCH(double, x);
    QFETCH(double, cursorX);
    QFETCH(QString, radius);
    QFETCH(int, bar);
    Opened o(Annular(20, 5, 12.34f));
    PictureBox* target = o.Box(box);
    QVERIFY(target);
    if (press)
        emit target->MouseDown(buttons, ShiftKeys::None, x, 100);
    else
        emit target->MouseMove(buttons, ShiftKeys::None, x, 100);
    QVERIFY2(std::abs(o.window.cursorX() - cursorX) < 1e-3, qPrintable(QString::number(o.window.cursorX())));
    QCOMPARE(o.Text("lblrval"), radius);
    QCOMPARE(o.Bar()->value(), bar);

    PlateState copy = Solved(Annular(20, 5, 12.34f));
    const ResultPoint p = EvaluateAtRadius(copy, o.window.cursorRadius());
    QCOMPARE(o.Text("lblyVal"), Four(p.y, o.Extremes().y));
    QCOMPARE(o.Text("lblMtVal"), Four(p.Mt, o.Extremes().Mt));
}

void ResultsWindowTest::realClickMovesAndPaintsTheCursor() {
    Opened o(Annular(20, 5, 12.34f));
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QTest::mouseClick(o.Box(QStringLiteral("picMt")), Qt::LeftButton, {}, QPoint(119, 20));  // 1785 twips
    QCOMPARE(o.window.cursorX(), 1785.0);
    QCOMPARE(o.Text("lblrval"), QStringLiteral("12.42"));
    // In picPlate the line load's shaft (at X_ro = 1780.7) lies over the cursor: look below the plate line.
    for (const auto& [name, row] : {std::pair{"picPlate", 50}, {"picY", 30}, {"picQ", 30}}) {
        const QImage image = o.Box(QString::fromLatin1(name))->Render();
        QCOMPARE(image.pixelColor(119, row), QColor(255, 0, 0));
        QVERIFY(image.pixelColor(117, row) != QColor(255, 0, 0));
    }
}

void ResultsWindowTest::scrollBar_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("cursorX");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("radius");
    // b = 0.3 a: 10 percent lies inside the hole; the cursor goes to b and the bar jumps to 30.
    QTest::newRow("pushed back to b") << Annular(20, 6, 10) << 10 << 350.0 << 30 << "6.000";
    QTest::newRow("b not a whole percent") << Annular(20, 6.08f, 10) << 10 << 350.0 << 30 << "6.080";
    QTest::newRow("on the plate") << Annular(20, 6, 10) << 80 << 10.0 / 14 * 2900 + 350 << 80 << "16.00";
    QTest::newRow("solid from the centre") << Solid(20, 5) << 1 << 0.2 / 20 * 2900 + 350 << 1 << "0.2000";
    QTest::newRow("solid at a") << Solid(20, 5) << 100 << 3250.0 << 100 << "20.00";
}

void ResultsWindowTest::scrollBar() {
    QFETCH(TestPlate, wanted);
    QFETCH(int, value);
    QFETCH(double, cursorX);
    QFETCH(int, bar);
    QFETCH(QString, radius);
    Opened o(wanted);
    o.Bar()->setValue(value);
    QVERIFY2(std::abs(o.window.cursorX() - cursorX) < 1e-3, qPrintable(QString::number(o.window.cursorX())));
    QCOMPARE(o.Bar()->value(), bar);
    QCOMPARE(o.Text("lblrval"), radius);
    QVERIFY(o.window.cursorRadius() >= o.plate.b);
    QVERIFY(Same(o.plate, Solved(wanted)));
}

// The bar's radius value/100 a goes to x and back through the cursor; the read-out must end on that
// radius exactly, also where b has more digits than the float difference r - b can keep.
void ResultsWindowTest::scrollBarLeavesItsOwnRadius() {
    Opened o(Annular(13.7f, 2.9f, 5.1f));
    for (int value = 22; value <= 100; ++value) {  // 2.9 / 13.7 is 21 percent: every value lies on the plate
        o.Bar()->setValue(value);
        const float expected = static_cast<float>(value / 100.0 * o.plate.a);
        QVERIFY2(o.window.cursorRadius() == expected, qPrintable(QStringLiteral("bar %1: r = %2, not %3")
                                                                     .arg(value)
                                                                     .arg(double(o.window.cursorRadius()), 0, 'g', 9)
                                                                     .arg(double(expected), 0, 'g', 9)));
    }
}

// A thumb that fills the groove shows nothing; this one is a small part of it and stands where the cursor is.
void ResultsWindowTest::barThumbShowsWhereTheCursorIs() {
    Opened o(Solid(20, 5));  // every value of the bar is a radius on the plate
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QScrollBar* bar = o.Bar();
    const QRect groove = BarPart(bar, QStyle::SC_ScrollBarGroove);
    int lastLeft = groove.left() - 1;
    for (int value : {1, 25, 50, 75, 100}) {
        bar->setValue(value);
        const QRect thumb = BarPart(bar, QStyle::SC_ScrollBarSlider);
        const QString where = QStringLiteral("value %1: thumb %2 px at %3 in a groove of %4 px at %5")
                                  .arg(value)
                                  .arg(thumb.width())
                                  .arg(thumb.left())
                                  .arg(groove.width())
                                  .arg(groove.left());
        QVERIFY2(thumb.width() >= 4 && thumb.width() <= groove.width() / 2, qPrintable(where));
        QVERIFY2(thumb.left() > lastLeft, qPrintable(where));
        const double travel = groove.width() - thumb.width();
        QVERIFY2(std::abs(thumb.left() - groove.left() - (value - 1) / 99.0 * travel) <= 1, qPrintable(where));
        lastLeft = thumb.left();
    }
}

void ResultsWindowTest::draggingTheThumbMovesTheCursorInProportion() {
    Opened o(Solid(20, 5));  // opens at 25 percent
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QScrollBar* bar = o.Bar();
    const QRect groove = BarPart(bar, QStyle::SC_ScrollBarGroove), thumb = BarPart(bar, QStyle::SC_ScrollBarSlider);
    const int travel = groove.width() - thumb.width();
    QVERIFY2(travel >= 8, qPrintable(QStringLiteral("the thumb can travel %1 px").arg(travel)));
    const double valuesPerPixel = 99.0 / travel;

    const int start = bar->value(), pixels = 5;
    const QPoint grip = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(pixels, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(pixels, 0));
    const int moved = bar->value() - start;
    QVERIFY2(std::abs(moved - pixels * valuesPerPixel) <= valuesPerPixel,
             qPrintable(QStringLiteral("%1 px moved the bar by %2, not about %3")
                            .arg(pixels)
                            .arg(moved)
                            .arg(pixels * valuesPerPixel)));

    // The cursor and the read-out went with the bar.
    QCOMPARE(o.window.cursorRadius(), AsStored(bar->value() / 100.0 * 20));
    QVERIFY(std::abs(o.window.cursorX() - XOfRadius(o.plate, o.window.cursorRadius())) < 1e-3);
    QCOMPARE(o.Text("lblrval"), Four(o.window.cursorRadius()));
}

// The example plate under w = 1000 opens at 75 percent (r = 7.5); the shear read-out is checked by
// equilibrium, which knows nothing of the window.
void ResultsWindowTest::barKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("radius");
    QTest::newRow("Right towards a") << int(Qt::Key_Right) << 2 << 77 << "7.700";
    QTest::newRow("Up towards a") << int(Qt::Key_Up) << 1 << 76 << "7.600";
    QTest::newRow("Left towards b") << int(Qt::Key_Left) << 2 << 73 << "7.300";
    QTest::newRow("Down towards b") << int(Qt::Key_Down) << 1 << 74 << "7.400";
    QTest::newRow("Page Up by 10 percent") << int(Qt::Key_PageUp) << 1 << 85 << "8.500";
    QTest::newRow("Page Down by 10 percent") << int(Qt::Key_PageDown) << 1 << 65 << "6.500";
    QTest::newRow("Page Down into the hole stops at b") << int(Qt::Key_PageDown) << 3 << 50 << "5.000";
    QTest::newRow("Home to b") << int(Qt::Key_Home) << 1 << 50 << "5.000";
    QTest::newRow("End to a") << int(Qt::Key_End) << 1 << 100 << "10.00";
}

void ResultsWindowTest::barKeys() {
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, bar);
    QFETCH(QString, radius);
    Opened o(Annular(10, 5, 7.5f, LINELOAD, FREE, SIMPLE, 1000));
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QCOMPARE(o.Bar()->value(), 75);
    o.Bar()->setFocus();
    for (int i = 0; i < presses; ++i) QTest::keyClick(o.Bar(), static_cast<Qt::Key>(key));

    QCOMPARE(o.Bar()->value(), bar);
    QCOMPARE(o.Text("lblrval"), radius);
    const double r = radius.toDouble();
    QVERIFY2(std::abs(o.window.cursorRadius() - r) < 1e-5, qPrintable(QString::number(o.window.cursorRadius())));
    QVERIFY(std::abs(o.window.cursorX() - XOfRadius(o.plate, r)) < 1e-2);
    QCOMPARE(o.Text("lblQVal"), Four(LineLoadShear(1000, 7.5, r), o.Extremes().Q));
}

void ResultsWindowTest::typedRadius_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("r");          // the radius read out, or 0 when the entry is refused
    QTest::addColumn<QString>("label");     // a read-out known without the window
    QTest::addColumn<QString>("expected");  // its text, or the message that refuses the entry
    const TestPlate example = Annular(10, 5, 7.5f, LINELOAD, FREE, SIMPLE, 1000);
    // Between two whole percents: Q = -w ro / r = -900.4 at 8.33; the bar's 8.3 would give -903.6.
    QTest::newRow("between whole percents") << example << "8.33" << 8.33 << "lblQVal"
                                            << "-900.4";
    QTest::newRow("at b the free edge carries no moment") << example << "5" << 5.0 << "lblMrVal"
                                                          << "0.000";
    QTest::newRow("at a the simple support does not move") << example << "10" << 10.0 << "lblyVal"
                                                           << "0.000";
    const QString annular = QStringLiteral("r must lie between b and a (5.0 to 10.0 in)");
    QTest::newRow("inside the hole") << example << "4.99" << 0.0 << "" << annular;
    QTest::newRow("beyond a") << example << "10.01" << 0.0 << "" << annular;
    QTest::newRow("not a number reads as 0") << example << "abc" << 0.0 << "" << annular;
    const TestPlate solid = Solid(10, 5, LINELOAD, SIMPLE, 1000);
    QTest::newRow("solid, near the centre: no shear inside the load") << solid << "0.05" << 0.05 << "lblQVal"
                                                                      << "0.000";
    QTest::newRow("solid, the centre itself") << solid << "0" << 0.0 << ""
                                              << "r must be > 0 and not more than a (10.0 in)";
}

void ResultsWindowTest::typedRadius() {
    QFETCH(TestPlate, wanted);
    QFETCH(QString, typed);
    QFETCH(double, r);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    Opened o(wanted);
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    auto* box = o.window.findChild<QLineEdit*>(QStringLiteral("lblrval"));
    QVERIFY2(box, "the r = box takes no typing");
    const double cursorBefore = o.window.cursorX();
    const float rBefore = o.window.cursorRadius();
    const int barBefore = o.Bar()->value();
    const QString shownBefore = box->text();
    o.desktop.messages.clear();  // w = 1000 bends the plate beyond the deflection warning as it opens

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(o.window.isVisible());  // Enter in the box is not Close

    if (r == 0) {
        QCOMPARE(o.desktop.messages, (QList<QPair<MessageLevel, QString>>{{MessageLevel::Error, expected}}));
        QCOMPARE(o.window.cursorX(), cursorBefore);
        QCOMPARE(o.window.cursorRadius(), rBefore);
        QCOMPARE(o.Bar()->value(), barBefore);
        QCOMPARE(box->text(), shownBefore);
        return;
    }
    QCOMPARE(o.desktop.Texts(), QList<QString>{});
    QCOMPARE(o.window.cursorRadius(), AsStored(r));  // exactly, not the bar's whole percent
    QVERIFY(std::abs(o.window.cursorX() - XOfRadius(o.plate, r)) < 1e-3);
    QCOMPARE(o.Text("lblrval"), Four(AsStored(r)));
    QCOMPARE(o.Bar()->value(), std::max(1, static_cast<int>(std::lround(r / wanted.a * 100))));
    QCOMPARE(o.Text(qPrintable(label)), expected);
    PlateState copy = Solved(wanted);
    const ResultPoint p = EvaluateAtRadius(copy, AsStored(r));
    const TrueExtremes t = o.Extremes();
    QCOMPARE(o.Text("lblyVal"), Four(p.y, t.y));
    QCOMPARE(o.Text("lblThetaVal"), Four(p.theta, t.theta));
    QCOMPARE(o.Text("lblMtVal"), Four(p.Mt, t.Mt));
}

// The window opens with the cursor on the load radius, right on the line load's arrow.
void ResultsWindowTest::lineLoadStaysInViewOverTheOpeningCursor() {
    Opened o(Example());
    QCOMPARE(o.window.cursorX(), 1800.0);
    const QImage image = o.Box(QStringLiteral("picPlate"))->Render();
    QCOMPARE(image.pixelColor(120, 150 / 15), QColor(0, 0, 128));  // the shaft, above the plate line
    QCOMPARE(image.pixelColor(120, 700 / 15), QColor(255, 0, 0));  // the cursor goes on below it
}

void ResultsWindowTest::opensBesideTheInputWindow() {
    QWidget input;
    input.setFixedSize(7440 / 15, 5445 / 15);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    CenterForm(input);
    PlateState plate = Solved(Example());
    RecordingDesktop desktop;
    ResultsWindow results(plate, SolveDistributions(plate), desktop, &input);
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));

    const QRect screen = input.screen()->availableGeometry(), shown = results.frameGeometry(),
                under = input.frameGeometry();
    QVERIFY2(
        screen.contains(shown),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // At least a quarter of the input window's width stays in view beside the results.
    QVERIFY2(std::abs(shown.left() - under.left()) >= under.width() / 4,
             qPrintable(QStringLiteral("results at x = %1, input at x = %2").arg(shown.left()).arg(under.left())));
}

void ResultsWindowTest::commands() {
    Opened o(Example());
    QStringList bar;
    for (QAction* a : o.window.findChild<QMenuBar*>()->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&View", "&Design", "&Help"}));
    o.window.findChild<QAction*>(QStringLiteral("HlpContents"))->trigger();
    o.window.findChild<QAction*>(QStringLiteral("SearchHlp"))->trigger();
    o.window.findChild<QAction*>(QStringLiteral("abt"))->trigger();
    QCOMPARE(o.desktop.help, (QList<HelpCommand>{HelpCommand::Contents, HelpCommand::PartialKey}));
    QCOMPARE(o.desktop.aboutRequests, 1);

    auto* close = o.window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    QSignalSpy pressed(close, &QPushButton::clicked);
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QTest::keyClick(&o.window, Qt::Key_Escape);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!o.window.isVisible());

    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!o.window.isVisible());

    // The status line says how to get back; F1 asks for the help and Ctrl+W closes, wherever the focus is.
    const QString back = o.Text("lblBack");
    QVERIFY2(back.contains(QStringLiteral("Esc")) && back.contains(QStringLiteral("Close")) &&
                 back.contains(QStringLiteral("input window")),
             qPrintable(back));
    o.window.show();
    o.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.window));
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("lblBack"))->isVisible());
    o.desktop.help.clear();
    QTest::keyClick(o.window.findChild<QScrollBar*>(QStringLiteral("sclr")), Qt::Key_F1);
    QCOMPARE(o.desktop.help, QList<HelpCommand>{HelpCommand::Contents});
    QTest::keyClick(o.window.findChild<QLineEdit*>(QStringLiteral("lblrval")), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!o.window.isVisible());
}

// Design > Stresses and Design... asks the desktop for the design window on this window's results; every
// move of the cursor goes to the desktop too, so that an open design window mirrors it.
void ResultsWindowTest::designMenuOpensTheDesignWindowAndFeedsItTheCursor() {
    Opened o(Example());
    QStringList bar;
    for (QAction* a : o.window.findChild<QMenuBar*>()->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&View", "&Design", "&Help"}));
    QAction* design = o.window.findChild<QAction*>(QStringLiteral("StressesAndDesign"));
    QCOMPARE(design->text(), QStringLiteral("&Stresses and Design..."));
    design->trigger();
    QCOMPARE(o.desktop.opened.last().window, RecordingDesktop::Window::Design);
    QVERIFY(o.desktop.design.radial && !o.desktop.design.mesh);
    QCOMPARE(o.desktop.design.radial->samples[40].Mt, SolveDistributions(o.plate).samples[40].Mt);

    o.desktop.cursors.clear();
    o.window.MoveCursor(GraphX(0.5));
    QCOMPARE(o.desktop.cursors, (QList<float>{o.window.cursorRadius()}));
    auto* radius = o.window.findChild<QLineEdit*>(QStringLiteral("lblrval"));
    radius->selectAll();
    QTest::keyClicks(radius, QStringLiteral("9.25"));
    QTest::keyClick(radius, Qt::Key_Return);
    QCOMPARE(o.desktop.cursors.last(), 9.25f);
}

void ResultsWindowTest::windowStateIsPassedOn() {
    Opened o(Example());
    o.window.setWindowState(Qt::WindowMinimized);
    o.window.setWindowState(Qt::WindowNoState);
    QCOMPARE(o.desktop.followed, (QList<Qt::WindowStates>{Qt::WindowMinimized, Qt::WindowNoState}));
}

void ResultsWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    // Wider than the layout by the column of the places of the extremes; nothing else moved for it.
    QTest::newRow("pnlOut") << "pnlOut" << QRect(0, 0, 8670, 4815) << "";
    QTest::newRow("picPlate") << "picPlate" << QRect(120, 120, 3615, 975) << "";
    QTest::newRow("picY") << "picY" << QRect(120, 1080, 3615, 735) << "";
    QTest::newRow("picQ") << "picQ" << QRect(120, 3960, 3615, 735) << "";
    QTest::newRow("lblr") << "lblr" << QRect(4080, 480, 375, 255) << "r =";
    QTest::newRow("lblrval") << "lblrval" << QRect(4560, 480, 735, 255) << "7.5";
    QTest::newRow("sclr") << "sclr" << QRect(4560, 720, 735, 255) << "";
    QTest::newRow("lbllymax") << "lbllymax" << QRect(3720, 1080, 615, 255) << "max =";
    QTest::newRow("lblTheta") << "lblTheta" << QRect(3840, 2040, 495, 255) << "θ =";
    QTest::newRow("lblMrminUnit") << "lblMrminUnit" << QRect(5520, 3000, 735, 255) << "in-lb/in";
    QTest::newRow("lblQUnit") << "lblQUnit" << QRect(5520, 4200, 495, 255) << "lb/in";
    QTest::newRow("lblThetaminUnit") << "lblThetaminUnit" << QRect(5520, 2280, 375, 255) << "rad";
    QTest::newRow("lblMtDesc") << "lblMtDesc" << QRect(6225, 3300, 975, 615) << "Tangential Bending Moment";
    QTest::newRow("lblQmin") << "lblQmin" << QRect(3720, 4440, 615, 255) << "min =";
    QTest::newRow("Line3") << "Line3" << QRect(3720, 2520, 4950, 15) << "";
    QTest::newRow("lblMrmaxAt") << "lblMrmaxAt" << QRect(7290, 2520, 1305, 255) << "at r = 7.500";
    QTest::newRow("pnlButtons") << "pnlButtons" << QRect(0, 4800, 8670, 615) << "";
    QTest::newRow("cmdCancel, in the middle of the wider window")
        << "cmdCancel" << QRect(3780, 120, 1095, 375) << "Close";
}

void ResultsWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    Opened o(Example());
    auto* w = o.window.findChild<QWidget*>(name);
    QVERIFY(w);
    const QRect g = w->geometry();
    QCOMPARE(QRect(g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15), twips);
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
}

void ResultsWindowTest::keyboardOrderAndFonts() {
    Opened o(Example());
    QCOMPARE(o.window.windowTitle(), QStringLiteral("Orbex Results"));
    QVERIFY(!o.window.windowIcon().isNull());
    const QSize client = o.window.findChild<QWidget*>(QStringLiteral("client"))->size();
    QCOMPARE(client, QSize(578, 361));
    QCOMPARE(o.window.minimumSize(), o.window.maximumSize());

    QStringList order;
    QWidget* w = o.Box(QStringLiteral("picPlate"));
    for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order,
             (QStringList{"picPlate", "picY", "picTheta", "picMr", "picMt", "picQ", "lblrval", "sclr", "cmdCancel"}));

    QScrollBar* bar = o.Bar();
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->pageStep(), 10);

    QCOMPARE(o.window.findChild<QLabel*>(QStringLiteral("lblMrVal"))->font(), DefaultUiFont());
    QCOMPARE(o.window.findChild<QLabel*>(QStringLiteral("lblTheta"))->font(),
             UiFont(QStringLiteral("Symbol"), 9.75, true));
    auto* desc = o.window.findChild<QLabel*>(QStringLiteral("lblMrDesc"));
    QVERIFY(desc->wordWrap());
    QCOMPARE(desc->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("lblyVal"))->frameShape() == QFrame::Box);
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("lblymaxVal"))->frameShape() == QFrame::NoFrame);
}

void ResultsWindowTest::siLabelsEveryValueAndNothingRunsTogether() {
    OpenedSI o;
    o.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    const struct {
        QStringList labels;
        QString unit;
    } units[] = {{{"lblrUnit", "lblymaxunit", "lblyUnit", "lblyminUnit"}, "mm"},
                 {{"lblThetamaxUnit", "lblThetaUnit", "lblThetaminUnit"}, "rad"},
                 {{"lblMrmaxUnit", "lblMrUnit", "lblMrminUnit", "lblMtmaxUnit", "lblMtUnit", "lblMtminUnit"},
                  QStringLiteral("N\u00b7mm/mm")},
                 {{"lblQmaxUnit", "lblQUnit", "lblQminUnit"}, "N/mm"}};
    for (const auto& [labels, unit] : units)
        for (const QString& label : labels) QCOMPARE(label + " " + o.Text(qPrintable(label)), label + " " + unit);
    // The read-outs are the plate's own numbers: the cursor opens at ro = 190.5 mm, where Q jumps by w.
    QCOMPARE(o.Text("lblrval"), QStringLiteral("190.5"));
    QCOMPARE(o.Text("lblQminVal"), QStringLiteral("-175.0"));

    // Every text fits its label, and no label's text runs into another's on the panel.
    const auto inked = [](const QLabel* label) {  // where the text is drawn, on the panel
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).translated(label->pos());
    };
    QWidget* panel = o.window->findChild<QWidget*>(QStringLiteral("pnlOut"));
    QList<QLabel*> labels;
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisible() && !label->text().isEmpty()) labels << label;
    for (QLabel* a : labels) {
        QVERIFY2(a->geometry().contains(inked(a)), qPrintable(a->objectName()));
        QVERIFY2(panel->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QLabel* b : labels)
            QVERIFY2(a == b || !inked(a).intersects(inked(b)),
                     qPrintable(a->objectName() + " runs into " + b->objectName()));
    }
}

void ResultsWindowTest::typedRadiusInSI() {
    for (const PlateCode type : {ANNULAR, SOLID}) {
        OpenedSI o(type);
        o.desktop.messages.clear();
        auto* box = o.window->findChild<QLineEdit*>(QStringLiteral("lblrval"));
        box->setText(QStringLiteral("300"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(o.desktop.Texts(), QList<QString>{type == ANNULAR ? "r must lie between b and a (127.0 to 254.0 mm)"
                                                                   : "r must be > 0 and not more than a (254.0 mm)"});
        box->setText(QStringLiteral("127"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(o.window->cursorRadius(), 127.0f);
        QCOMPARE(o.window->findChild<QScrollBar*>(QStringLiteral("sclr"))->value(), 50);
    }
}

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
