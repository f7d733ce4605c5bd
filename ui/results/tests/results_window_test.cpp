// The results window on solved plates: what it shows when it opens, the cursor, the commands.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/distributions.h"
#include "engine/number_format.h"
#include "ui/results/results_window.h"
#include "engine/tests/test_plates.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/recording_desktop.h"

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
TestPlate ScaledTo(TestPlate wanted, double target, double Range::*extreme, Range Extremes::*quantity) {
    wanted.value = 1;
    PlateState unit = Solved(wanted);
    const Extremes e = ComputeExtremes(SampleGrid(unit));
    wanted.value = static_cast<float>(target / ((e.*quantity).*extreme));
    return wanted;
}

// Everything but the current radius, which is the one value the window may write.
bool SameExceptR(const PlateState& x, const PlateState& y) {
    const auto fields = [](const PlateState& s) {
        return std::tuple(s.a, s.b, s.t, s.E, s.nu, s.ro, s.p, s.w, s.q, s.Mo, s.thetao, s.yo, s.rpo, s.yb, s.thetab,
                          s.Mrb, s.Qb, s.DeflMax, s.ViewScale, s.PlateType, s.InnerEdge, s.OuterEdge, s.LoadType,
                          s.CaseLetter);
    };
    return fields(x) == fields(y);
}

QString Shown(double v, const char* pattern) { return QString::fromStdString(FormatNumber(v, pattern)); }
QString ShownMagnitude(double v) { return QString::fromStdString(FormatMagnitude(v)); }

// One opened window over a recording desktop; the window sees `plate` as the program's one state.
struct Opened {
    explicit Opened(const TestPlate& wanted)
        : plate(Solved(wanted)), window(plate, SolveDistributions(plate), desktop) {}
    QString Text(const char* label) const {
        const auto* l = window.findChild<QLabel*>(QString::fromLatin1(label));
        if (!l) qFatal("no label %s", label);
        return l->text();
    }
    QScrollBar* Bar() const { return window.findChild<QScrollBar*>(QStringLiteral("sclr")); }
    PictureBox* Box(const QString& name) const { return window.findChild<PictureBox*>(name); }

    RecordingDesktop desktop;
    PlateState plate;
    ResultsWindow window;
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

    void mouseInTheBoxes_data();
    void mouseInTheBoxes();
    void realClickMovesAndPaintsTheCursor();
    void scrollBar_data();
    void scrollBar();
    void scrollBarLeavesItsOwnRadius();

    void commands();
    void windowStateIsPassedOn();
    void layout_data();
    void layout();
    void keyboardOrderAndFonts();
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
    const QStringList expected{Shown(e.y.Max, "0.0###"),     Shown(e.y.Min, "0.0###"), Shown(e.theta.Max, "#0.0##"),
                               Shown(e.theta.Min, "#0.0##"), ShownMagnitude(e.Mr.Max), ShownMagnitude(e.Mr.Min),
                               ShownMagnitude(e.Mt.Max),     ShownMagnitude(e.Mt.Min), ShownMagnitude(e.Q.Max),
                               ShownMagnitude(e.Q.Min)};
    const QStringList shown{o.Text("lblymaxVal"),     o.Text("lblyMinVal"),  o.Text("lblThetamaxVal"),
                            o.Text("lblThetaminVal"), o.Text("lblMrmaxVal"), o.Text("lblMrminval"),
                            o.Text("lblMtmaxVal"),    o.Text("lblMtminVal"), o.Text("lblQmaxVal"),
                            o.Text("lblQminVal")};
    QCOMPARE(shown, expected);

    // The curves come from the same samples: the lowest and highest points are the extremes.
    for (int k = 0; k < kQuantityCount; ++k) {
        const auto& y = o.window.curves().Y[k];
        const Range& range = RangeOf(e, static_cast<Quantity>(k));
        QCOMPARE(*std::min_element(y.begin(), y.end()), GraphY(range.Max, range.GraphScale));
        QCOMPARE(*std::max_element(y.begin(), y.end()), GraphY(range.Min, range.GraphScale));
    }

    // The read-out shows the engine at the radius the cursor ended on.
    QVERIFY(o.plate.r >= o.plate.b && o.plate.r <= o.plate.a);
    const ResultPoint p = EvaluateAtRadius(copy, o.plate.r);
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
        QCOMPARE(w->isHidden(), wanted.load == CENTRAL);
    }
    QVERIFY(!o.window.findChild<QWidget*>(QStringLiteral("lblMtDesc"))->isHidden());
    QVERIFY(SameExceptR(o.plate, Solved(wanted)));
}

void ResultsWindowTest::knownValues_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    // Free inner edge, simple outer edge: yb = -0.00404823 is the lowest point, Mr is 0 at both
    // edges, Q is 0 inside the load circle and -w ro / r = -9.93 just outside it.
    QTest::newRow("example") << Example()
                             << QStringList{"lblymaxVal", "lblyMinVal", "lblMrminval", "lblQmaxVal", "lblQminVal"}
                             << QStringList{"0.0", "-0.004", "0", "0", "-10"};
    // Central pressure q = 100 on ro = 0.5 (r'o = ro for t = 0.5), W = q pi ro^2: inside the circle
    // y = -W a^2 / (16 pi D) (3 + nu) / (1 + nu) and Mr = Mt = W / (4 pi) ((1 + nu) ln(a / r'o) + 1)
    // for the simple edge; y = -W a^2 / (16 pi D) and Mr = Mt = W / (4 pi) (1 + nu) ln(a / r'o) fixed.
    const QStringList centre{"lblyMinVal", "lblMrmaxVal", "lblMtmaxVal", "lblQmaxVal", "lblQminVal"};
    QTest::newRow("central, simple") << Solid(10, 0.5f, CENTRAL, SIMPLE, 100) << centre
                                     << QStringList{"-0.0012", "31", "31", "0", "0"};
    QTest::newRow("central, fixed") << Solid(10, 0.5f, CENTRAL, FIXED, 100) << centre
                                    << QStringList{"-0.0005", "24", "24", "0", "0"};
}

void ResultsWindowTest::knownValues() {
    QFETCH(TestPlate, wanted);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    Opened o(wanted);
    QStringList shown;
    for (const QString& label : labels) shown << o.Text(qPrintable(label));
    QCOMPARE(shown, texts);
}

void ResultsWindowTest::openingCursorSnapsToTheBar_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("cursorX");
    // 100 ro / a = 61.7: the bar goes from 1 to 62 and the cursor follows it to 12.4.
    QTest::newRow("a 20, b 5, ro 12.34") << Annular(20, 5, 12.34f) << 62 << "12.4" << 12.4 << 7.4 / 15 * 2900 + 350;
    // 1.25 percent rounds to the bar's starting 1: no change, the exact radius stays.
    QTest::newRow("solid a 20, ro 0.25") << Solid(20, 0.25f) << 1 << "0.25" << 0.25 << 0.25 / 20 * 2900 + 350;
    QTest::newRow("example, ro 7.5") << Example() << 75 << "7.5" << 7.5 << 1800.0;
    // 30.2 percent rounds to 30, below b: pushed back to b itself.
    QTest::newRow("load at b, b not a whole percent") << Annular(20, 6.04f, 6.04f) << 30 << "6.04" << 6.04 << 350.0;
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
    QVERIFY2(std::abs(o.plate.r - r) < 1e-5, qPrintable(QString::number(o.plate.r)));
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
    Opened o(ScaledTo(Example(), target, &Range::Max, &Extremes::Mr));
    QCOMPARE(o.Text(target > 0 ? "lblMrmaxVal" : "lblMrminval"), text);
}

void ResultsWindowTest::deflectionWarningJudgesTheShownValues_data() {
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("warned");
    QTest::newRow("-0.05004 shows -0.05: no warning") << -0.05004 << "-0.05" << false;
    QTest::newRow("-0.05006 shows -0.0501: warning") << -0.05006 << "-0.0501" << true;
    QTest::newRow("well inside") << -0.02 << "-0.02" << false;
    QTest::newRow("upwards beyond") << 0.07 << "0.07" << true;
}

void ResultsWindowTest::deflectionWarningJudgesTheShownValues() {
    QFETCH(double, target);
    QFETCH(QString, shown);
    QFETCH(bool, warned);
    TestPlate wanted = Example();
    wanted.t = 0.1f;
    Opened o(ScaledTo(wanted, target, &Range::Min, &Extremes::y));  // the example sags: y.Min is the largest
    QCOMPARE(o.Text(target < 0 ? "lblyMinVal" : "lblymaxVal"), shown);
    using Message = QPair<MessageLevel, QString>;
    const QList<Message> expected =
        warned ? QList<Message>{{MessageLevel::Warning, QString::fromLatin1(kMaxDeflectionWarning)}} : QList<Message>{};
    QCOMPARE(o.desktop.messages, expected);
    QCOMPARE(o.desktop.busy, false);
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
    QTest::newRow("left end excluded") << "picY" << true << MouseButtons::Left << 350.0 << start << "12.4" << 62;
    QTest::newRow("right end excluded") << "picTheta" << true << MouseButtons::Left << 3250.0 << start << "12.4" << 62;
    // Just inside the ends the bar changes and pulls the cursor onto the edge it rounds to.
    QTest::newRow("351 snaps to b") << "picMr" << true << MouseButtons::Left << 351.0 << 350.0 << "5.0" << 25;
    QTest::newRow("3249 snaps to a") << "picMt" << true << MouseButtons::Left << 3249.0 << 3250.0 << "20.0" << 100;
    // Same whole percent as before: the exact position stays.
    QTest::newRow("within the percent") << "picQ" << true << MouseButtons::Left << 1790.0 << 1790.0 << "12.45" << 62;
    QTest::newRow("drag in the diagram") << "picPlate" << false << MouseButtons::Left << 1790.0 << 1790.0 << "12.45"
                                         << 62;
    // 2500 is 80.6 percent: the bar moves to 81 and takes the cursor to r = 16.2.
    QTest::newRow("to another percent") << "picY" << true << MouseButtons::Left << 2500.0 << 11.2 / 15 * 2900 + 350
                                        << "16.2" << 81;
    QTest::newRow("move without a button") << "picY" << false << MouseButtons::None << 1790.0 << start << "12.4" << 62;
    QTest::newRow("right button") << "picY" << true << MouseButtons::Right << 1790.0 << start << "12.4" << 62;
    QTest::newRow("middle button") << "picMr" << true << MouseButtons::Middle << 1790.0 << start << "12.4" << 62;
    QTest::newRow("both buttons dragging")
        << "picTheta" << false << (MouseButtons::Left | MouseButtons::Right) << 1790.0 << start << "12.4" << 62;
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
    const ResultPoint p = EvaluateAtRadius(copy, o.plate.r);
    QCOMPARE(o.Text("lblyVal"), Shown(p.y, "0.0###"));
    QCOMPARE(o.Text("lblMtVal"), ShownMagnitude(p.Mt));
}

void ResultsWindowTest::realClickMovesAndPaintsTheCursor() {
    Opened o(Annular(20, 5, 12.34f));
    o.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QTest::mouseClick(o.Box(QStringLiteral("picMt")), Qt::LeftButton, {}, QPoint(119, 20));  // 1785 twips
    QCOMPARE(o.window.cursorX(), 1785.0);
    QCOMPARE(o.Text("lblrval"), QStringLiteral("12.42"));
    for (const char* name : {"picPlate", "picY", "picQ"}) {
        const QImage image = o.Box(QString::fromLatin1(name))->Render();
        QCOMPARE(image.pixelColor(119, 30), QColor(255, 0, 0));
        QVERIFY(image.pixelColor(117, 30) != QColor(255, 0, 0));
    }
}

void ResultsWindowTest::scrollBar_data() {
    QTest::addColumn<TestPlate>("wanted");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("cursorX");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("radius");
    // b = 0.3 a: 10 percent lies inside the hole; the cursor goes to b and the bar jumps to 30.
    QTest::newRow("pushed back to b") << Annular(20, 6, 10) << 10 << 350.0 << 30 << "6.0";
    QTest::newRow("b not a whole percent") << Annular(20, 6.08f, 10) << 10 << 350.0 << 30 << "6.08";
    QTest::newRow("on the plate") << Annular(20, 6, 10) << 80 << 10.0 / 14 * 2900 + 350 << 80 << "16.0";
    QTest::newRow("solid from the centre") << Solid(20, 5) << 1 << 0.2 / 20 * 2900 + 350 << 1 << "0.2";
    QTest::newRow("solid at a") << Solid(20, 5) << 100 << 3250.0 << 100 << "20.0";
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
    QVERIFY(o.plate.r >= o.plate.b);
    QVERIFY(SameExceptR(o.plate, Solved(wanted)));
}

// The bar's radius value/100 a goes to x and back through the cursor; the read-out must end on that
// radius exactly, also where b has more digits than the float difference r - b can keep.
void ResultsWindowTest::scrollBarLeavesItsOwnRadius() {
    Opened o(Annular(13.7f, 2.9f, 5.1f));
    for (int value = 22; value <= 100; ++value) {  // 2.9 / 13.7 is 21 percent: every value lies on the plate
        o.Bar()->setValue(value);
        const float expected = static_cast<float>(value / 100.0 * o.plate.a);
        QVERIFY2(o.plate.r == expected, qPrintable(QStringLiteral("bar %1: r = %2, not %3")
                                                       .arg(value)
                                                       .arg(double(o.plate.r), 0, 'g', 9)
                                                       .arg(double(expected), 0, 'g', 9)));
    }
}

void ResultsWindowTest::commands() {
    Opened o(Example());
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
    QTest::newRow("pnlOut") << "pnlOut" << QRect(0, 0, 7335, 4815) << "";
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
    QTest::newRow("Line3") << "Line3" << QRect(3720, 2520, 3525, 15) << "";
    QTest::newRow("pnlButtons") << "pnlButtons" << QRect(0, 4800, 7335, 615) << "";
    QTest::newRow("cmdCancel") << "cmdCancel" << QRect(3000, 120, 1095, 375) << "Close";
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
    QCOMPARE(client, QSize(489, 361));
    QCOMPARE(o.window.minimumSize(), o.window.maximumSize());

    QStringList order;
    QWidget* w = o.Box(QStringLiteral("picPlate"));
    for (int i = 0; i < 8; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"picPlate", "picY", "picTheta", "picMr", "picMt", "picQ", "sclr", "cmdCancel"}));

    QScrollBar* bar = o.Bar();
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->pageStep(), 1);

    QCOMPARE(o.window.findChild<QLabel*>(QStringLiteral("lblMrVal"))->font(), DefaultUiFont());
    QCOMPARE(o.window.findChild<QLabel*>(QStringLiteral("lblTheta"))->font(),
             UiFont(QStringLiteral("Symbol"), 9.75, true));
    auto* desc = o.window.findChild<QLabel*>(QStringLiteral("lblMrDesc"));
    QVERIFY(desc->wordWrap());
    QCOMPARE(desc->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("lblyVal"))->frameShape() == QFrame::Box);
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("lblymaxVal"))->frameShape() == QFrame::NoFrame);
}

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
