/*
 * Drives the real results window through its controls and checks captions, visibility, geometry
 * and what it paints. Opened solves a plate, builds the window on the results and gives it a
 * recording desktop, which notes messages, busy changes, help requests and windows asked for.
 * Tests then reach controls by object name, send clicks, moves and keys, and replay the painting
 * into a recording surface with Record. Many tests never show the window; those about focus, keys
 * to a focused widget or resizing show it first and wait for it. The later tests compare the
 * classical figures with the exact ones, in both unit systems and with several loads.
 */
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

#include "engine/exact/exact_eccentric.h"
#include "engine/check/independent_check.h"
#include "engine/number_format.h"
#include "ui/display/descending_scroll_bar.h"
#include "ui/display/display_window.h"
#include "ui/shell/exact_readouts.h"
#include "ui/display/tests/eccentric_plate.h"
#include "ui/shell/picture_box.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

constexpr double kPicW = 2415, kPicH = 2295;  // Picture1's client area in twips

// Finds a control anywhere below the window by object name and type, which makes the object names
// part of what the window must keep. A wrong name or type stops the run at once, so callers use
// the pointer without a check. The window remains the owner.
template <class T = QLabel>
T* Get(const DisplayWindow& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

PictureBox* Picture(const DisplayWindow& w) { return Get<PictureBox>(w, "Picture1"); }
QString Caption(const DisplayWindow& w, const char* name) { return Get(w, name)->text(); }
// Asks isHidden, not isVisible, because most tests never show the window and nothing in it would
// count as visible. A control inside a hidden panel is not itself reported as hidden, so ask for
// the panel when that is what matters.
bool Shown(const DisplayWindow& w, const char* name) { return !Get<QWidget>(w, name)->isHidden(); }

// Paints the current picture into a recorder of the same pixel size. The view has to be set before
// painting, since marker sizes are taken from its width; the recorded coordinates are view units,
// not pixels.
RecordingSurface Record(const DisplayWindow& w) {
    RecordingSurface box(QSizeF(Picture(w)->size()));
    box.SetView(Picture(w)->view());
    w.PaintPicture(box);
    return box;
}

// Where mesh point k is drawn at present, after rotation, in the units the picture's mouse signals
// carry.
QPointF PointAt(const DisplayWindow& w, int k) { return {w.View()[k].x, w.View()[k].y}; }

// Emits the picture's own signal with view coordinates, which skips the conversion from pixels. A
// click can so hit a mesh point exactly, and the window need not be on screen.
void RightClick(DisplayWindow& w, QPointF at) {
    emit Picture(w)->MouseDown(MouseButtons::Right, ShiftKeys::None, at.x(), at.y());
}
void LeftClick(DisplayWindow& w, QPointF at) {
    emit Picture(w)->MouseDown(MouseButtons::Left, ShiftKeys::None, at.x(), at.y());
}

// No button is held: the zoom rectangle is set by two separate clicks, and the band follows the
// free pointer between them.
void Move(DisplayWindow& w, QPointF to) {
    emit Picture(w)->MouseMove(MouseButtons::None, ShiftKeys::None, to.x(), to.y());
}

// A widget without a cursor of its own reports its parent's, so the attribute is checked as well
// to be sure that the picture itself carries the cross.
bool CrossHair(const DisplayWindow& w) {
    return Picture(w)->testAttribute(Qt::WA_SetCursor) && Picture(w)->cursor().shape() == Qt::CrossCursor;
}

// The numbers of a read-out in the order shown ("13.74 in-lb/in at X = 7.894 in, Y = 0.000 in": three).
QList<double> Numbers(const QString& text) {
    // An exponent counts only with its sign, as in 1.234e-05. Units such as in-lb/in hold no
    // digits and drop out, so a text with a value and a place yields exactly its figures.
    static const QRegularExpression number(QStringLiteral("[-+]?\\d+(\\.\\d+)?(e[-+]\\d+)?"));
    QList<double> out;
    for (auto it = number.globalMatch(text); it.hasNext();) out << it.next().captured().toDouble();
    return out;
}
double Number(const DisplayWindow& w, const char* name) {
    const QList<double> n = Numbers(Caption(w, name));
    if (n.isEmpty()) qFatal("no number in %s", name);
    return n.first();
}
// Digits that count in the first number of the text: "-0.0005640 in" has four.
int SignificantDigits(const QString& text) {
    // Keeps the text before the first blank and before any exponent, then drops signs, point and
    // leading zeros: "-0.0005640 in" becomes "00005640" and then "5640". Trailing zeros stay
    // because they are shown on purpose, and a lone 0 counts as one digit.
    QString mantissa = text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('e'), 0, 0);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('+')).remove(QLatin1Char('.'));
    while (mantissa.startsWith(QLatin1Char('0')) && mantissa.size() > 1) mantissa.remove(0, 1);
    return static_cast<int>(mantissa.size());
}
QColor TextColor(const DisplayWindow& w, const char* name) {
    return Get(w, name)->palette().color(QPalette::WindowText);
}

// Opens the window on a solved plate, as the desktop's opener does.
struct Opened {
    // The plate must be solved first, as SolveMesh reads the solved state. Inch-pound plates go
    // through the constructor without a unit argument, so its default is exercised as well;
    // anything else passes the units explicitly.
    explicit Opened(EdgeCode edge, const EccentricTexts& texts = {}, UnitSystem units = UnitSystem::InchPound) {
        if (!SolveEccentric(plate, edge, texts, units)) qFatal("plate rejected");
        window = units == UnitSystem::InchPound
                     ? std::make_unique<DisplayWindow>(plate, SolveMesh(plate), desktop)
                     : std::make_unique<DisplayWindow>(plate, SolveMesh(plate), units, desktop);
    }
    PlateState plate;
    RecordingDesktop desktop;
    // Declared last so that it is destroyed first, while the desktop handed to it still exists.
    std::unique_ptr<DisplayWindow> window;
    DisplayWindow& w() { return *window; }
};

}  // namespace

class DisplayWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingSequence_data();
    void openingSequence();
    void deflectionWarning_data();
    void deflectionWarning();
    void readOutsFitTheirLabels();
    void loadMarkerLiesRightOfTheCentre();
    void zAxisEndsGiveTheSamePicture();
    void rotationBars_data();
    void rotationBars();
    void scalePanelAfterCalculateScale();
    void escapeClosesTheScalePanelOnly();
    void pictureGrowsWithTheWindow();
    void zoomFromLowerLeftToUpperRight();
    void zoomClickOnTheSameSpotEndsTheZoom();
    void zoomCornerIsDroppedByATurnOrARefit_data();
    void zoomCornerIsDroppedByATurnOrARefit();
    void escapeCancelsTheZoom();
    void keyboardReachesThePictureAndTheBars();
    void rightClickWithZoomArmedKeepsTheZoom();
    void pointReadOuts_data();
    void pointReadOuts();
    void hintsFollowThePointer();
    void minimizeAndRestoreArePassedOn();
    void menus();
    void closing_data();
    void closing();
    void layout_data();
    void layout();
    void differenceAndMark_data();
    void differenceAndMark();
    void exactFigures_data();
    void exactFigures();
    void exactNotAvailable();
    void withOtherLoads_data();
    void withOtherLoads();
    void exactSurface_data();
    void exactSurface();
    void siShowsTheSamePictureAndLabelsEveryValue_data();
    void siShowsTheSamePictureAndLabelsEveryValue();
};

void DisplayWindowTest::openingSequence_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("momentsShown");
    QTest::addColumn<QString>("mr");
    QTest::addColumn<QString>("mt");
    // A simply supported plate has no moments to show until a point is picked, whereas a fixed one
    // shows Mp and Mn from the start. The labels are the same two in both cases; just their
    // captions differ.
    QTest::newRow("simply supported") << int(SIMPLE) << false << "Mr ="
                                      << "Mt =";
    QTest::newRow("fixed") << int(FIXED) << true << "Mp ="
                           << "Mn =";
}

void DisplayWindowTest::openingSequence() {
    QFETCH(int, edge);
    QFETCH(bool, momentsShown);
    QFETCH(QString, mr);
    QFETCH(QString, mt);
    Opened o(static_cast<EdgeCode>(edge));
    DisplayWindow& w = o.w();

    QCOMPARE(w.windowTitle(), QStringLiteral("Orbex Results — Plate Display"));
    // Opening has to switch the busy state on and leave it off. The number of changes in between
    // is left open.
    QVERIFY(!o.desktop.busyChanges.isEmpty());
    QCOMPARE(o.desktop.busyChanges.first(), true);
    QCOMPARE(o.desktop.busy, false);
    QVERIFY(o.desktop.messages.isEmpty());
    QVERIFY(!Shown(w, "pnlScale"));

    for (const char* name : {"lblMr", "lblMt", "lblMrVal", "lblMtVal"}) QCOMPARE(Shown(w, name), momentsShown);
    QCOMPARE(Caption(w, "lblMr"), mr);
    QCOMPARE(Caption(w, "lblMt"), mt);
    for (const char* name : {"lblR", "lblphi", "lblDefl", "lblRVal", "lblphiVal", "lblDeflVal"})
        QVERIFY(!Shown(w, name));
    QVERIFY(Shown(w, "lblRghtClck"));
    for (const char* name : {"lblXVal", "lblYVal", "lblZVal"}) QCOMPARE(Caption(w, name), QStringLiteral("0"));

    // The read-outs of the mesh computation, in four significant digits, and in the classic short
    // formats when chosen.
    const auto text = [](const std::string& number, const char* unit) { return QString::fromStdString(number) + unit; };
    // Expected texts are built from the window's own mesh with the same formatting functions, so
    // these checks cover which figure goes into which label, with which format and unit. The
    // figures themselves are tested against references further down.
    const double deflMax = w.mesh().DeflMax;
    QCOMPARE(Caption(w, "lblYmaxVal"), text(FormatSignificant(deflMax), " in."));
    QCOMPARE(Caption(w, "lblpVal"), text(FormatSignificant(w.mesh().Mesh[0].Defl), " in."));
    if (momentsShown) {
        QCOMPARE(Caption(w, "lblMrVal"), text(FormatSignificant(w.mesh().Mp), " in-lb/in"));
        QCOMPARE(Caption(w, "lblMtVal"), text(FormatSignificant(w.mesh().Mn), " in-lb/in"));
    }
    QAction* classic = Get<QAction>(w, "ClassicFormats");
    QVERIFY(classic->isCheckable() && !classic->isChecked());
    // Triggering a checkable action flips it, and the captions must follow at once in both
    // directions. The classic pattern has at most four decimals, so a small deflection loses
    // digits there that the significant format keeps.
    classic->trigger();
    QCOMPARE(Caption(w, "lblYmaxVal"), text(FormatNumber(deflMax, "0.0###"), " in."));
    QVERIFY(Caption(w, "lblYmaxVal").startsWith(QStringLiteral("-0.0")));
    QCOMPARE(Caption(w, "lblpVal"), text(FormatNumber(w.mesh().Mesh[0].Defl, "0.0###"), " in."));
    if (momentsShown) {
        QCOMPARE(Caption(w, "lblMrVal"), text(FormatMeshMoment(w.mesh().Mp), " in-lb/in"));
        QCOMPARE(Caption(w, "lblMtVal"), text(FormatMeshMoment(w.mesh().Mn), " in-lb/in"));
    }
    classic->trigger();
    QCOMPARE(Caption(w, "lblYmaxVal"), text(FormatSignificant(deflMax), " in."));

    // Seen along the load, unrotated; "Calculate Scale" ran: magnified and fitted.
    QCOMPARE(w.SelPoint(), -1);
    QVERIFY(!w.zoom().ZoomArmed && !w.zoom().ZoomFirst);
    // With no rotation the projection leaves x and y as they are, apart from the rounding of a
    // float PI.
    for (int k = 0; k <= LastPoint; ++k) {
        QVERIFY(std::abs(w.View()[k].x - w.Model()[k].x) < 1e-3);
        QVERIFY(std::abs(w.View()[k].y - w.Model()[k].y) < 1e-3);
    }
    QVERIFY(std::abs(o.w().ViewScale() * std::abs(o.w().DeflMax()) - 1923.88f) < 0.01f);
    // The model's z is the negated deflection times the magnification: a deflection downwards is
    // negative and becomes a positive height.
    QCOMPARE(w.Model()[0].z, -w.mesh().Mesh[0].Defl * o.w().ViewScale());
    QCOMPARE(Picture(w)->view(), FitView(w.View(), {0, 0, kPicW, kPicH}));
}

void DisplayWindowTest::deflectionWarning_data() {
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("q");
    QTest::addColumn<bool>("warned");
    QTest::newRow("stiff plate") << "0.5"
                                 << "10" << false;
    // In thin-plate theory the deflection grows with q / t^3. Against the row above that is 100
    // times the load and 125 times the flexibility, 12500 times the deflection, far past the limit
    // of half the thickness.
    QTest::newRow("thin plate, heavy load") << "0.1"
                                            << "1000" << true;
}

void DisplayWindowTest::deflectionWarning() {
    QFETCH(QString, t);
    QFETCH(QString, q);
    QFETCH(bool, warned);
    for (EdgeCode edge : {SIMPLE, FIXED}) {
        EccentricTexts texts;
        texts.t = t.toStdString();
        texts.q = q.toStdString();
        Opened o(edge, texts);
        // One message at most: the warning belongs to opening the window and must not come twice
        // when the scale is calculated as part of it.
        QCOMPARE(o.desktop.messages.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(o.desktop.messages.first().first, MessageLevel::Warning);
            QCOMPARE(o.desktop.messages.first().second, QString::fromLatin1(kMaxDeflectionWarning));
            QVERIFY(std::abs(o.w().DeflMax()) > 0.5f * o.plate.t);
        }
        // The busy state has to be off again on the path with the warning as well.
        QCOMPARE(o.desktop.busy, false);
    }
}

// The widest texts of four significant digits, with their units, fit the classical read-outs in the
// window's font (Liberation Sans, which the desktop font stands in for).
void DisplayWindowTest::readOutsFitTheirLabels() {
    Opened o(FIXED);
    DisplayWindow& w = o.w();
    // The widths below mean something only in this font, so a machine that substitutes another one
    // fails here, with a clear reason, and not at some label.
    QCOMPARE(QFontInfo(Get(w, "lblYmaxVal")->font()).family(), QStringLiteral("Liberation Sans"));
    const auto four = [](double v) { return QString::fromStdString(FormatSignificant(v)); };
    const struct {
        const char* name;
        const char* unit;
        // Four digits take most room when a sign and leading zeros come on top, so small negative
        // values are tried next to large ones. The smallest shows whichever notation the formatter
        // picks at that size.
        QList<double> widest;
    } rows[] = {{"lblYmaxVal", " in.", {-0.000123456, -0.0000123456}},
                {"lblpVal", " in.", {-0.000123456, -0.0000123456}},
                {"lblMrVal", " in-lb/in", {-12345.6, -0.000123456}},
                {"lblMtVal", " in-lb/in", {-12345.6, -0.000123456}},
                {"lblRVal", " in", {0.000123456, 1234.56}},
                {"lblphiVal", " deg", {337.5, 22.5}},
                {"lblDeflVal", " in", {-0.000123456, -0.0000123456}}};
    for (const auto& row : rows)
        for (const double v : row.widest) {
            QLabel* label = Get(w, row.name);
            label->setText(four(v) + QLatin1String(row.unit));
            // The size hint includes the label's own margins, which a bare text width would miss.
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
}

void DisplayWindowTest::loadMarkerLiesRightOfTheCentre() {
    Opened o(SIMPLE);  // p = 5, a = 10: halfway out
    const RecordingSurface box = Record(o.w());
    const QList<DrawOp> discs = box.OfKind(DrawOp::FilledCircle);
    QCOMPARE(discs.size(), 1);
    QCOMPARE(discs[0].color, QColor(255, 0, 0));
    // The model puts the plate's edge at 1000, so a load at p = 5 of a = 10 lies at 1000 * 5 / 10
    // = 500.
    QVERIFY(std::abs(discs[0].v[0] - 500) < 1e-3);
    QVERIFY(std::abs(discs[0].v[1]) < 1e-3);
    QCOMPARE(discs[0].v[2], Picture(o.w())->view().width / 100);
    QCOMPARE(box.OfKind(DrawOp::Text).first().text, QStringLiteral("p"));
    // The centre of the plate lies midway between the rings' points at 0 and 180 degrees.
    QVERIFY(std::abs(PointAt(o.w(), 8).x() + PointAt(o.w(), 72).x()) < 1e-3);
    // Point 8 is the outer end of row 1 at 0 degrees, and point 72 the outer end of row 9 at 8 *
    // 22.5 = 180 degrees. A positive x for point 8 fixes which side is right.
    QVERIFY(PointAt(o.w(), 8).x() > 0);
}

void DisplayWindowTest::zAxisEndsGiveTheSamePicture() {
    Opened o(FIXED);
    auto* bar = Get<DescendingScrollBar>(o.w(), "sclZAxis");
    // This bar counts downwards: the slider's minimum, at the top, reads as 180. Value() gives the
    // reading a user sees, which is not the raw value of the Qt slider.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);  // the top end
    QCOMPARE(bar->Value(), 180);
    QCOMPARE(Caption(o.w(), "lblZVal"), QStringLiteral("180"));
    QVERIFY(std::abs(o.w().rotation().RotZ - 2 * PI) < 1e-6f);
    const RecordingSurface top = Record(o.w());
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(bar->Value(), -180);
    QCOMPARE(o.w().rotation().RotZ, 0.0f);
    const RecordingSurface bottom = Record(o.w());

    QCOMPARE(top.ops.size(), bottom.ops.size());
    // Operations are compared one by one, in order and kind. The two angles differ by a full turn
    // that a float cannot hold exactly, hence the tolerance on the coordinates.
    for (int i = 0; i < top.ops.size(); ++i) {
        QCOMPARE(top.ops[i].kind, bottom.ops[i].kind);
        for (int j = 0; j < top.ops[i].v.size(); ++j)
            QVERIFY2(std::abs(top.ops[i].v[j] - bottom.ops[i].v[j]) < 1e-2, qPrintable(top.ops[i].ToString()));
    }
    QVERIFY(std::abs(PointAt(o.w(), 8).x() + 1000) < 1e-3);  // half a turn from the opening view
}

void DisplayWindowTest::rotationBars_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("label");
    QTest::addColumn<float>("rotX");
    QTest::addColumn<float>("rotY");
    QTest::addColumn<float>("rotZ");
    // The bars count in degrees. X and Y are converted directly, while Z has half a turn added: 90
    // degrees gives PI / 2 + PI = 3 PI / 2.
    QTest::newRow("x") << "sclXAxis" << 30 << "lblXVal" << 30 * PI / 180 << 0.0f << PI;
    QTest::newRow("y") << "sclYAxis" << -45 << "lblYVal" << 0.0f << -45 * PI / 180 << PI;
    QTest::newRow("z") << "sclZAxis" << 90 << "lblZVal" << 0.0f << 0.0f << 3 * PI / 2;
}

void DisplayWindowTest::rotationBars() {
    QFETCH(QString, bar);
    QFETCH(int, v);
    QFETCH(QString, label);
    QFETCH(float, rotX);
    QFETCH(float, rotY);
    QFETCH(float, rotZ);
    Opened o(SIMPLE);
    QScrollBar* scroll = Get<QScrollBar>(o.w(), qPrintable(bar));
    // For a descending bar the reading has to go through SetValue, because the inherited setValue
    // takes the raw slider value, which runs the other way.
    if (auto* descending = qobject_cast<DescendingScrollBar*>(scroll))
        descending->SetValue(v);
    else
        scroll->setValue(v);
    QCOMPARE(Caption(o.w(), qPrintable(label)), QString::number(v));
    QVERIFY(std::abs(o.w().rotation().RotX - rotX) < 1e-6f);
    QVERIFY(std::abs(o.w().rotation().RotY - rotY) < 1e-6f);
    QVERIFY(std::abs(o.w().rotation().RotZ - rotZ) < 1e-6f);
    MeshCoords expected{};
    ProjectMesh(o.w().Model(), o.w().rotation(), expected);
    // Compared exactly: the window has to use the same projection with the same model and angles,
    // so not even the last bit may differ.
    QCOMPARE(o.w().View(), expected);
}

void DisplayWindowTest::scalePanelAfterCalculateScale() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    // Another magnification first: "Calculate Scale" sets its own.
    Get<QAction>(w, "SetScale")->trigger();
    // At 10 % the largest deflection is drawn about 200 high instead of 1923.88. Without this
    // detour the check after Calculate Scale would pass even if the button did nothing, as opening
    // the window has already set that scale.
    Get<QScrollBar>(w, "sclScale")->setValue(10);
    QTest::mouseClick(Get<QPushButton>(w, "cmdOK"), Qt::LeftButton);
    QVERIFY(std::abs(w.ViewScale() * std::abs(w.DeflMax()) - 1923.88f) > 1);
    o.desktop.busyChanges.clear();
    QTest::mouseClick(Get<QPushButton>(w, "cmdCalcScale"), Qt::LeftButton);
    // One pair of changes, on and then off, so the calculation must not switch the busy state
    // twice.
    QCOMPARE(o.desktop.busyChanges, (QList<bool>{true, false}));
    QVERIFY(std::abs(o.w().ViewScale() * std::abs(o.w().DeflMax()) - 1923.88f) < 0.01f);

    Get<QAction>(w, "SetScale")->trigger();
    QVERIFY(Shown(w, "pnlScale"));
    QCOMPARE(Get<QScrollBar>(w, "sclScale")->value(), 96);
    QCOMPARE(Caption(w, "lblScaleVal"), QStringLiteral("96 %"));
    QCOMPARE(Caption(w, "lblScaleTitle"), QStringLiteral("Set Scale"));
    QVERIFY2(Caption(w, "lblScaleNote").startsWith(QStringLiteral("100 % draws the largest deflection")),
             qPrintable(Caption(w, "lblScaleNote")));

    // The slider sets the magnification; the mesh follows only on OK.
    const double zBefore = w.Model()[0].z;
    Get<QScrollBar>(w, "sclScale")->setValue(50);
    // The slider runs from a scale of 1 to smax, at which the largest deflection is drawn 2000
    // high, the plate's own width. Halfway is therefore 1 + 50 * (smax - 1) / 100.
    const float smax = 2000 / std::abs(o.w().DeflMax());
    QVERIFY(std::abs(o.w().ViewScale() - (1 + 50 * (smax - 1) / 100)) < 1e-3f * smax);
    QCOMPARE(Caption(w, "lblScaleVal"), QStringLiteral("50 %"));
    // The scale has already changed but the model has not. Until OK, ViewScale and the drawn
    // heights disagree, so code that needs the drawn state must read the model.
    QCOMPARE(w.Model()[0].z, zBefore);

    const ViewRect viewBefore = Picture(w)->view();
    QTest::mouseClick(Get<QPushButton>(w, "cmdOK"), Qt::LeftButton);
    QVERIFY(!Shown(w, "pnlScale"));
    QCOMPARE(w.Model()[0].z, -w.mesh().Mesh[0].Defl * o.w().ViewScale());
    // The old view goes into the fit for its shape, so applying a scale also refits the picture.
    QCOMPARE(Picture(w)->view(), FitView(w.View(), viewBefore));
}

// Esc closes the panel and keeps the window and the magnification it had; with nothing else open it
// closes the window, as before.
void DisplayWindowTest::escapeClosesTheScalePanelOnly() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    w.show();
    w.activateWindow();
    // Keys are sent to whichever widget has the focus, and there is one only when the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const float scale = o.w().ViewScale();
    const ViewRect view = Picture(w)->view();
    Get<QAction>(w, "SetScale")->trigger();
    QCOMPARE(QApplication::focusWidget(), Get<QWidget>(w, "sclScale"));
    QTest::keyClick(Get<QWidget>(w, "sclScale"), Qt::Key_PageDown);  // a larger magnification, not yet applied
    // The key must have changed the scale, or the check that Esc restores it would prove nothing.
    QVERIFY(o.w().ViewScale() != scale);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(!Shown(w, "pnlScale"));
    // The slider writes the scale straight away, so the window has to remember the value from
    // before the panel opened and put it back.
    QCOMPARE(o.w().ViewScale(), scale);
    QCOMPARE(Picture(w)->view(), view);
    // The focus is asked for again, because the slider that had it is hidden by now and another
    // widget must have taken over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

// The window opens at the layout's size and grows: the picture takes what it grows by, the bars keep to
// the picture's edges and the read-outs and Close to the window's right and bottom. The view keeps its
// middle and shows at least all it showed, undistorted, and Enclose then fits the turned plate into the
// larger picture.
void DisplayWindowTest::pictureGrowsWithTheWindow() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* client = Get<QWidget>(w, "clientArea");
    QCOMPARE(client->size(), QSize(912, 265));
    QVERIFY(w.minimumSize() != w.maximumSize());
    const auto place = [&w](const char* name) { return Get<QWidget>(w, name)->geometry(); };
    const QRect picture = place("Picture1"), x = place("sclXAxis"), y = place("sclYAxis"), values = place("pnlValues"),
                close = place("cmdCancel");
    const ViewRect before = Picture(w)->view();

    w.resize(w.size() + QSize(300, 200));
    // The window system carries out a resize in its own time, so the size is polled. The geometry
    // checks after it rely on the layout being finished.
    QTRY_COMPARE(client->size(), QSize(1212, 465));
    QCOMPARE(place("Picture1"), picture.adjusted(0, 0, 300, 200));
    // The upright bar moves with the picture's right edge and grows with its height; the level bar
    // below does the same the other way round.
    QCOMPARE(place("sclXAxis"), x.translated(300, 0).adjusted(0, 0, 0, 200));
    QCOMPARE(place("sclYAxis"), y.translated(0, 200).adjusted(0, 0, 300, 0));
    QCOMPARE(place("pnlValues"), values.translated(300, 0));
    QCOMPARE(place("cmdCancel"), close.translated(300, 200));
    QVERIFY(place("Picture1").right() < place("sclXAxis").left());
    QVERIFY(place("sclXAxis").right() < place("pnlValues").left());

    const ViewRect after = Picture(w)->view();
    const QSizeF pixels(Picture(w)->size());
    // The shape comes from the new pixel size, 461 by 353 where 161 by 153 was before. A view with
    // the old shape would draw the round plate as an ellipse.
    QVERIFY(std::abs(after.width / after.height - pixels.width() / pixels.height()) < 1e-9);
    QVERIFY(std::abs((after.left + after.width / 2) - (before.left + before.width / 2)) < 1e-6);
    QVERIFY(after.width >= before.width - 1e-6 && after.height >= before.height - 1e-6);
    // Units per pixel must fall. The smallest view of the new shape that still holds the old one
    // is about 1.24 times as wide, while the picture has 2.86 times the pixels across, so the
    // plate comes out larger.
    QVERIFY(after.width / pixels.width() < before.width / picture.width());  // drawn larger

    // A tilted plate has another outline than the round one of the opening view, so Enclose has to
    // fit afresh, with the larger picture's shape.
    Get<DescendingScrollBar>(w, "sclXAxis")->SetValue(-52);
    QTest::mouseClick(Get<QPushButton>(w, "cmdEnclose"), Qt::LeftButton);
    const ViewRect fitted = Picture(w)->view();
    // Starts at 1 because the fit leaves out the load point at index 0.
    for (int k = 1; k <= LastPoint; ++k) {
        const QPointF p = PointAt(w, k);
        QVERIFY2(p.x() > fitted.left && p.x() < fitted.left + fitted.width && p.y() > fitted.top &&
                     p.y() < fitted.top + fitted.height,
                 qPrintable(QString::number(k)));
    }
    QVERIFY(std::abs(fitted.width / fitted.height - pixels.width() / pixels.height()) < 1e-9);
}

void DisplayWindowTest::zoomFromLowerLeftToUpperRight() {
    Opened o(FIXED);
    DisplayWindow& w = o.w();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    QVERIFY(CrossHair(w));
    // An override cursor would hold for the whole application, buttons and menus included.
    QVERIFY(QApplication::overrideCursor() == nullptr);  // only over the picture

    const ViewRect v = Picture(w)->view();
    // The view's y grows downwards, so the lower corner has the larger share of the height.
    // Starting there shows that the corners are sorted and that the first click need not be the
    // upper left one.
    const QPointF lowerLeft(v.left + 0.2 * v.width, v.top + 0.7 * v.height);
    const QPointF upperRight(v.left + 0.6 * v.width, v.top + 0.3 * v.height);
    LeftClick(w, lowerLeft);
    emit Picture(w)->MouseMove(MouseButtons::None, ShiftKeys::None, upperRight.x(), upperRight.y());
    const QList<DrawOp> band = Record(w).OfKind(DrawOp::Rect);
    QCOMPARE(band.size(), 1);
    // The band's first corner comes from the stored float and gets the wider tolerance; its other
    // end is the pointer's position as it came.
    QVERIFY(std::abs(band[0].v[0] - lowerLeft.x()) < 1e-3 && std::abs(band[0].v[3] - upperRight.y()) < 1e-9);

    LeftClick(w, upperRight);
    const ViewRect z = Picture(w)->view();
    QVERIFY(std::abs(z.left - lowerLeft.x()) < 1e-3);
    QVERIFY(std::abs(z.top - upperRight.y()) < 1e-3);
    // The view may be larger than the rectangle in one direction to keep the picture's shape, but
    // never smaller, so everything inside the band stays visible.
    QVERIFY(z.width >= upperRight.x() - lowerLeft.x() - 1e-3 && z.height >= lowerLeft.y() - upperRight.y() - 1e-3);
    QVERIFY(qFuzzyCompare(z.width / z.height, kPicW / kPicH));
    QVERIFY(!CrossHair(w));
    QVERIFY(Record(w).OfKind(DrawOp::Rect).isEmpty());
}

void DisplayWindowTest::zoomClickOnTheSameSpotEndsTheZoom() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    const ViewRect before = Picture(w)->view();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    // Fractions that a float cannot hold exactly, so that the second click equals the stored
    // corner only if both are compared at the same precision.
    const QPointF spot(before.left + 333.3, before.top + 777.7);
    LeftClick(w, spot);
    // The pointer leaves and returns, so a band has been open in between; what decides is where
    // the second click lands, not that the pointer ever moved.
    Move(w, spot + QPointF(50, 50));
    Move(w, spot);
    LeftClick(w, spot);
    QCOMPARE(Picture(w)->view(), before);
    QVERIFY(!w.zoom().ZoomArmed && !w.zoom().ZoomFirst);
    QVERIFY(!CrossHair(w));
    Move(w, spot + QPointF(500, 500));
    QVERIFY(Record(w).OfKind(DrawOp::Rect).isEmpty());  // no band left behind
    LeftClick(w, spot + QPointF(500, 500));
    // If the corner had survived, this click, 500 units away in both directions, would have
    // zoomed.
    QCOMPARE(Picture(w)->view(), before);
}

// A corner recorded in one view means nothing in a turned or refitted one: it is dropped, the band
// with it, and the next click starts a new rectangle.
void DisplayWindowTest::zoomCornerIsDroppedByATurnOrARefit_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("x bar") << "sclXAxis";
    QTest::newRow("y bar") << "sclYAxis";
    QTest::newRow("z bar") << "sclZAxis";
    QTest::newRow("Enclose") << "cmdEnclose";
    QTest::newRow("Calculate Scale") << "cmdCalcScale";
    QTest::newRow("scale panel OK") << "cmdOK";
}

void DisplayWindowTest::zoomCornerIsDroppedByATurnOrARefit() {
    QFETCH(QString, action);
    Opened o(FIXED);
    DisplayWindow& w = o.w();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    const ViewRect v = Picture(w)->view();
    const QPointF corner(v.left + 0.3 * v.width, v.top + 0.3 * v.height);
    LeftClick(w, corner);
    Move(w, corner + QPointF(0.2 * v.width, 0.2 * v.height));
    // Makes sure that a band is on the picture, so that its absence after the action means
    // something.
    QCOMPARE(Record(w).OfKind(DrawOp::Rect).size(), 1);

    // Any turn will do here, so the raw slider value is enough, even on the bars that count
    // downwards.
    if (action.startsWith(QLatin1String("scl")))
        Get<QScrollBar>(w, qPrintable(action))->setValue(30);
    else if (action == QLatin1String("cmdOK")) {
        // The OK button sits on the scale panel, so the panel is opened first. The slider is left
        // alone: confirming an unchanged scale refits the picture too and must drop the corner.
        Get<QAction>(w, "SetScale")->trigger();
        QTest::mouseClick(Get<QPushButton>(w, "cmdOK"), Qt::LeftButton);
    } else
        QTest::mouseClick(Get<QPushButton>(w, qPrintable(action)), Qt::LeftButton);

    QVERIFY(Record(w).OfKind(DrawOp::Rect).isEmpty());
    // Just the corner goes. The tool stays armed with its cross, so the user can start over
    // without pressing Zoom In again.
    QVERIFY(w.zoom().ZoomArmed && !w.zoom().ZoomFirst);
    QVERIFY(CrossHair(w));
    // Read after the action, as some of the actions change the view. The next click has to be
    // placed in the view that is now on screen.
    const ViewRect refitted = Picture(w)->view();
    const QPointF next(refitted.left + 0.6 * refitted.width, refitted.top + 0.6 * refitted.height);
    LeftClick(w, next);  // a first corner again, not the end of the old rectangle
    QCOMPARE(Picture(w)->view(), refitted);
    QVERIFY(w.zoom().ZoomFirst);
    QCOMPARE(w.zoom().ZoomX0, float(next.x()));
}

void DisplayWindowTest::escapeCancelsTheZoom() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    const ViewRect before = Picture(w)->view();
    const QPointF corner(before.left + 400, before.top + 400);
    LeftClick(w, corner);
    Move(w, corner + QPointF(300, 300));
    // Esc has several meanings here, taken from the inside out: it ends a zoom in progress first,
    // and closes the window only when there is nothing left to cancel.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(!w.zoom().ZoomArmed && !w.zoom().ZoomFirst);
    QVERIFY(!CrossHair(w));
    QVERIFY(Record(w).OfKind(DrawOp::Rect).isEmpty());
    // Would be the second corner if the cancelled zoom had left its first one behind.
    LeftClick(w, corner + QPointF(300, 300));
    QCOMPARE(Picture(w)->view(), before);
    QTest::keyClick(&w, Qt::Key_Escape);  // with no zoom to cancel Esc closes, as before
    QVERIFY(!w.isVisible());
}

// Tab runs Picture1, the x, z and y bars, the three picture buttons, (the scale panel's slider and OK
// while it is open) and Close; an arrow key turns the bar that has the focus.
void DisplayWindowTest::keyboardReachesThePictureAndTheBars() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Starts at the picture and notes the focused control before each Tab, so the list begins with
    // Picture1. A dash stands for no focus at all and shows up in the comparison instead of ending
    // in a null pointer.
    const auto tabOrder = [&w](int count) {
        QStringList order;
        Get<QWidget>(w, "Picture1")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < count; ++i) {
            order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("-"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
        }
        return order;
    };
    // Nine steps over eight controls, so the last entry shows that the chain closes at the
    // picture. With the panel open there are ten controls and ten steps.
    QCOMPARE(tabOrder(9), (QStringList{"Picture1", "sclXAxis", "sclZAxis", "sclYAxis", "cmdEnclose", "cmdZoomIn",
                                       "cmdCalcScale", "cmdCancel", "Picture1"}));
    Get<QAction>(w, "SetScale")->trigger();
    QCOMPARE(tabOrder(10), (QStringList{"Picture1", "sclXAxis", "sclZAxis", "sclYAxis", "cmdEnclose", "cmdZoomIn",
                                        "cmdCalcScale", "sclScale", "cmdOK", "cmdCancel"}));
    QTest::mouseClick(Get<QPushButton>(w, "cmdOK"), Qt::LeftButton);

    // The rows run on one window and build on each other: a second key on a bar starts from where
    // the first one left it. On the z bar Down gives -1, and a page of ten up from there gives 9.
    const struct {
        const char* bar;
        Qt::Key key;
        const char* label;
        const char* shown;
    } turns[] = {{"sclXAxis", Qt::Key_Up, "lblXVal", "1"},    {"sclXAxis", Qt::Key_Down, "lblXVal", "0"},
                 {"sclYAxis", Qt::Key_Right, "lblYVal", "1"}, {"sclYAxis", Qt::Key_Left, "lblYVal", "0"},
                 {"sclZAxis", Qt::Key_Down, "lblZVal", "-1"}, {"sclZAxis", Qt::Key_PageUp, "lblZVal", "9"}};
    for (const auto& turn : turns) {
        QWidget* bar = Get<QWidget>(w, turn.bar);
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY2(bar->hasFocus(), turn.bar);
        QTest::keyClick(bar, turn.key);
        QCOMPARE(Caption(w, turn.label), QString::fromLatin1(turn.shown));
    }
    QVERIFY(std::abs(w.rotation().RotZ - (9 * PI / 180 + PI)) < 1e-6f);
}

void DisplayWindowTest::rightClickWithZoomArmedKeepsTheZoom() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    // Picking and zooming use different buttons and must not disturb each other, neither before
    // the first corner is set nor, further down, between the two corners.
    RightClick(w, PointAt(w, 44));
    QCOMPARE(w.SelPoint(), 44);
    QVERIFY(w.zoom().ZoomArmed && !w.zoom().ZoomFirst);
    LeftClick(w, QPointF(-200, -300));
    RightClick(w, PointAt(w, 45));
    QCOMPARE(w.SelPoint(), 45);
    QVERIFY(w.zoom().ZoomArmed && w.zoom().ZoomFirst);
    QCOMPARE(w.zoom().ZoomX0, -200.0f);
    QCOMPARE(w.zoom().ZoomY0, -300.0f);
    QVERIFY(CrossHair(w));
}

void DisplayWindowTest::pointReadOuts_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("phi");
    QTest::addColumn<QString>("classicR");
    QTest::addColumn<QString>("classicPhi");
    // Ring j lies at radius a j^2 / 64, row i at (i - 1) 22.5 degrees; a = 10, p = 5.
    QTest::newRow("simple, row 3 ring 4") << int(SIMPLE) << 20 << "2.500 in"
                                          << "45.00 deg"
                                          << "2.5 in"
                                          << "45.0 deg";
    // Index 13 is (2 - 1) * 8 + 5. The radius is 10 * 25 / 64 = 3.90625, which four digits show as
    // 3.906 and the classic format as 3.91.
    QTest::newRow("simple, row 2 ring 5, two decimals") << int(SIMPLE) << 13 << "3.906 in"
                                                        << "22.50 deg"
                                                        << "3.91 in"
                                                        << "22.5 deg";
    // The load point belongs to no row or ring: its radius is p itself and its angle 0.
    QTest::newRow("simple, load point") << int(SIMPLE) << 0 << "5.000 in"
                                        << "0.000 deg"
                                        << "5.0 in"
                                        << "0.0 deg";
    QTest::newRow("fixed, row 11 ring 7") << int(FIXED) << 87 << "7.656 in"
                                          << "225.0 deg"
                                          << "7.66 in"
                                          << "225.0 deg";
}

void DisplayWindowTest::pointReadOuts() {
    QFETCH(int, edge);
    QFETCH(int, k);
    QFETCH(QString, r);
    QFETCH(QString, phi);
    QFETCH(QString, classicR);
    QFETCH(QString, classicPhi);
    Opened o(static_cast<EdgeCode>(edge));
    DisplayWindow& w = o.w();
    // Clicks a little beside the point, so the nearest point is searched for and no exact hit is
    // needed.
    RightClick(w, PointAt(w, k) + QPointF(3, -2));
    QCOMPARE(Caption(w, "lblRVal"), r);
    QCOMPARE(Caption(w, "lblphiVal"), phi);
    const MeshPoint& picked = w.mesh().Mesh[k];
    // Besides the value, the formatter is given the largest figure of the same kind as its scale:
    // DeflMax for deflections, the largest moment in the mesh for moments.
    const auto significant = [](double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); };
    QCOMPARE(Caption(w, "lblDeflVal"), significant(picked.Defl, w.mesh().DeflMax) + " in");
    if (edge == Index(SIMPLE)) {
        double moments = 0;
        for (const MeshPoint& m : w.mesh().Mesh) moments = std::max({moments, std::abs(m.Mr), std::abs(m.Mt)});
        QCOMPARE(Caption(w, "lblMrVal"), significant(picked.Mr, moments) + " in-lb/in");
        QCOMPARE(Caption(w, "lblMtVal"), significant(picked.Mt, moments) + " in-lb/in");
    }

    // The classic short formats, chosen after the pick, rewrite the picked point's read-outs too.
    Get<QAction>(w, "ClassicFormats")->trigger();
    r = classicR;
    phi = classicPhi;
    // Read after the change of format and before the second click. On a fixed plate that click
    // must leave both figures as they are, because they belong to the load point and the edge, not
    // to the picked point.
    const QString mp = Caption(w, "lblMrVal"), mn = Caption(w, "lblMtVal");
    RightClick(w, PointAt(w, k) + QPointF(3, -2));

    QCOMPARE(w.SelPoint(), k);
    QVERIFY(!Shown(w, "lblRghtClck"));
    for (const char* name :
         {"lblMr", "lblMt", "lblR", "lblphi", "lblDefl", "lblMrVal", "lblMtVal", "lblRVal", "lblphiVal", "lblDeflVal"})
        QVERIFY2(Shown(w, name), name);
    QCOMPARE(Caption(w, "lblRVal"), r);
    QCOMPARE(Caption(w, "lblphiVal"), phi);
    const MeshPoint& point = w.mesh().Mesh[k];
    QCOMPARE(Caption(w, "lblDeflVal"), QString::fromStdString(FormatNumber(point.Defl, "#0.0###")) + " in");
    QVERIFY(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{1,4} in$")).match(Caption(w, "lblDeflVal")).hasMatch());
    if (edge == Index(SIMPLE)) {
        QCOMPARE(Caption(w, "lblMrVal"), QString::fromStdString(FormatMeshMoment(point.Mr)) + " in-lb/in");
        QCOMPARE(Caption(w, "lblMtVal"), QString::fromStdString(FormatMeshMoment(point.Mt)) + " in-lb/in");
    } else {  // Mp and Mn stay
        QCOMPARE(Caption(w, "lblMrVal"), mp);
        QCOMPARE(Caption(w, "lblMtVal"), mn);
    }

    // The exact values there, beside the classical ones; a fixed edge gives them rows of their own.
    const double angle = point.Phi * PI / 180;
    const ExactField exact = *ExactFieldAt(o.plate, point.R * std::cos(angle), point.R * std::sin(angle));
    const ExactMeshResults& e = w.exact();
    // The smallest moment is negative where the plate bends the other way, so its sign is turned
    // to compare magnitudes.
    const double moments = std::max(e.largestMoment.M, -e.smallestMoment.M);
    const struct {
        const char* name;
        double value, scale;
    } exactRows[] = {{"lblDeflExact", exact.Defl, -e.largestDeflection.Defl},
                     {"lblMrExact", exact.Mr, moments},
                     {"lblMtExact", exact.Mt, moments},
                     {"lblMrtExact", exact.Mrt, moments}};
    for (const auto& row : exactRows) {
        QVERIFY2(Shown(w, row.name), row.name);
        // Rounding to four digits costs at most 5e-4 of the value. The second term is for figures
        // that are zero by symmetry, such as the twisting moment at the load point, where a
        // relative tolerance would allow nothing.
        QVERIFY2(std::abs(Number(w, row.name) - row.value) <= 5e-4 * std::abs(row.value) + 1e-9 * row.scale,
                 qPrintable(Caption(w, row.name)));
    }
    QCOMPARE(Get(w, "lblDeflExact")->y(), Get(w, "lblDeflVal")->y());
    // On a fixed plate the rows with Mp and Mn are taken by those two figures, so the picked
    // point's exact moments get two more rows. A simply supported plate shows classical and exact
    // side by side in the same rows.
    QCOMPARE(Shown(w, "lblPointMr"), edge == Index(FIXED));
    QCOMPARE(Shown(w, "lblPointMt"), edge == Index(FIXED));
    if (edge == Index(SIMPLE)) {
        QCOMPARE(Get(w, "lblMrExact")->y(), Get(w, "lblMrVal")->y());
        QCOMPARE(Get(w, "lblMtExact")->y(), Get(w, "lblMtVal")->y());
    } else {
        QCOMPARE(Get(w, "lblMrExact")->y(), Get(w, "lblPointMr")->y());
    }

    const RecordingSurface box = Record(w);
    const QList<DrawOp> letters = box.OfKind(DrawOp::Text);
    // Index 0 is the load's p, drawn first; the mark of the picked point follows, and a fixed edge
    // adds its n at the end.
    QCOMPARE(letters[1].text, QStringLiteral("R"));
    QCOMPARE(letters[1].color, QColor(128, 0, 128));
    QVERIFY(std::abs(box.OfKind(DrawOp::FilledCircle)[1].v[0] - PointAt(w, k).x()) < 1e-9);
    QCOMPARE(letters.last().text, edge == Index(FIXED) ? QStringLiteral("n") : QStringLiteral("R"));
}

void DisplayWindowTest::hintsFollowThePointer() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLabel* hint = Get(w, "pnlIdent");
    const auto move = [](QWidget* target, QPoint px) {
        // Sent straight to the target widget as a plain move with no button down, so the test
        // depends neither on the real pointer nor on the window lying on top.
        QMouseEvent e(QEvent::MouseMove, QPointF(px), target->mapToGlobal(QPointF(px)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    QCOMPARE(hint->text(), QString());
    move(Get<QPushButton>(w, "cmdZoomIn"), {10, 10});  // 150 twips in
    QCOMPARE(hint->text(), QStringLiteral("Zoom In"));
    // At 15 twips to the pixel, 3 pixels are 45 twips and lie in the button's border, where the
    // hint goes away although the pointer is still on the button.
    move(Get<QPushButton>(w, "cmdZoomIn"), {3, 10});
    QCOMPARE(hint->text(), QString());
    move(Get<QPushButton>(w, "cmdCalcScale"), {13, 13});
    QCOMPARE(hint->text(), QStringLiteral("Calculate Scale"));
    move(Picture(w), {50, 50});
    // The picture does not clear the hint; the bare client area, tried next, does.
    QCOMPARE(hint->text(), QStringLiteral("Calculate Scale"));
    move(Get<QWidget>(w, "clientArea"), {5, 250});
    QCOMPARE(hint->text(), QString());
}

void DisplayWindowTest::minimizeAndRestoreArePassedOn() {
    Opened o(SIMPLE);
    o.w().setWindowState(Qt::WindowMinimized);
    o.w().setWindowState(Qt::WindowNoState);
    // Both changes have to arrive, and in this order, so that the desktop can hide and bring back
    // its other windows along with this one.
    QCOMPARE(o.desktop.followed, (QList<Qt::WindowStates>{Qt::WindowMinimized, Qt::WindowNoState}));
}

void DisplayWindowTest::menus() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    QStringList bar;
    for (QAction* a : Get<QMenuBar>(w, "menuBar")->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&View", "&Design", "&Set Scale", "&Help"}));
    QStringList design;
    for (QAction* a : Get<QMenu>(w, "Designmenu")->actions()) design << a->text();
    QCOMPARE(design, (QStringList{"&Stresses and Design...", "&Natural Frequencies..."}));
    Get<QAction>(w, "StressesAndDesign")->trigger();
    QCOMPARE(o.desktop.opened.size(), 1);
    QCOMPARE(o.desktop.opened.last().window, RecordingDesktop::Window::Design);
    // The design window gets mesh results from here and no radial ones; exactly one of the two is
    // set.
    QVERIFY(o.desktop.design.mesh && !o.desktop.design.radial);
    QCOMPARE(o.desktop.design.mesh->mesh.DeflMax, w.mesh().DeflMax);  // the window's own results
    // With no submenu attached, a click on the bar runs the command directly.
    QVERIFY(Get<QAction>(w, "SetScale")->menu() == nullptr);          // a command on the bar itself
    QStringList view;
    for (QAction* a : Get<QMenu>(w, "Viewmenu")->actions()) view << a->text();
    QCOMPARE(view, (QStringList{"&Classic short formats", "&Exact surface"}));
    QVERIFY(Get<QAction>(w, "ClassicFormats")->isCheckable());
    QVERIFY(!Get<QAction>(w, "ClassicFormats")->isChecked());  // four digits until chosen
    QVERIFY(Get<QAction>(w, "ExactSurface")->isCheckable());
    QVERIFY(!Get<QAction>(w, "ExactSurface")->isChecked());  // the classical surface until chosen
    QStringList help;
    for (QAction* a : Get<QMenu>(w, "Helpmenu")->actions()) help << a->text();
    QCOMPARE(help, (QStringList{"Help &Contents", "&Search Help", "&About ..."}));

    Get<QAction>(w, "HlpContents")->trigger();
    Get<QAction>(w, "SearchHlp")->trigger();
    Get<QAction>(w, "abt")->trigger();
    QCOMPARE(o.desktop.help, (QList<HelpCommand>{HelpCommand::Contents, HelpCommand::PartialKey}));
    QCOMPARE(o.desktop.aboutRequests, 1);

    // F1 asks for the help wherever the focus is, Ctrl+W closes, and the status line says how to get back.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(Shown(w, "lblBack"));
    QVERIFY2(Caption(w, "lblBack").contains(QStringLiteral("Esc")) &&
                 Caption(w, "lblBack").contains(QStringLiteral("input window")),
             qPrintable(Caption(w, "lblBack")));
    // Forgets the requests made through the menu, so that the list afterwards holds the one from
    // F1 alone.
    o.desktop.help.clear();
    // The key goes to a scroll bar on purpose: the shortcut must work for the whole window, also
    // when a control that handles keys itself has the focus.
    QTest::keyClick(Get<QWidget>(w, "sclYAxis"), Qt::Key_F1);
    QCOMPARE(o.desktop.help, QList<HelpCommand>{HelpCommand::Contents});
    QTest::keyClick(Get<QWidget>(w, "sclYAxis"), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
}

void DisplayWindowTest::closing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Close button") << false;
    QTest::newRow("Esc") << true;
}

void DisplayWindowTest::closing() {
    QFETCH(bool, escape);
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The object name says cancel, but the button's text is what the user sees, and closing loses
    // nothing that would need confirming.
    QCOMPARE(Get<QPushButton>(w, "cmdCancel")->text(), QStringLiteral("Close"));
    if (escape)
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        QTest::mouseClick(Get<QPushButton>(w, "cmdCancel"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

void DisplayWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Rows give left, top, width and height in twips, relative to the parent widget. At 15 twips
    // to the pixel this one is 24, 32, 161 and 153 pixels.
    QTest::newRow("Picture1") << "Picture1" << QRect(360, 480, 2415, 2295);
    QTest::newRow("sclZAxis") << "sclZAxis" << QRect(3360, 480, 375, 2295);
    QTest::newRow("sclYAxis") << "sclYAxis" << QRect(600, 2880, 2175, 375);
    QTest::newRow("cmdCalcScale") << "cmdCalcScale" << QRect(720, 0, 405, 405);
    QTest::newRow("pnlValues, widened for the exact figures") << "pnlValues" << QRect(3840, 0, 9810, 3255);
    QTest::newRow("lblRghtClck over the R and phi rows") << "lblRghtClck" << QRect(5760, 390, 3930, 495);
    // Larger than the layout's, for its caption and the unit's explanation.
    QTest::newRow("pnlScale") << "pnlScale" << QRect(1470, 540, 3015, 2415);
    // Measured inside the panel: 1890 + 375 = 2265 leaves the button above the panel's lower edge
    // at 2415.
    QTest::newRow("cmdOK in pnlScale") << "cmdOK" << QRect(990, 1890, 1035, 375);
    QTest::newRow("cmdCancel") << "cmdCancel" << QRect(2880, 3480, 975, 375);
}

void DisplayWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Opened o(SIMPLE);
    const QRect px = Get<QWidget>(o.w(), qPrintable(name))->geometry();
    // Pixels are multiplied back to twips instead of dividing the expected numbers, so a size that
    // is no multiple of 15 would fail and not be rounded away.
    QCOMPARE(QRect(px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15), twips);
    QCOMPARE(Get<QWidget>(o.w(), "clientArea")->size(), QSize(912, 265));  // as it opens, and its smallest
    QCOMPARE(Get<QWidget>(o.w(), "clientArea")->minimumSize(), QSize(912, 265));
}

// The rule behind the marks, on both sides of the 5 % line and with the signs deflections and edge
// moments have.
void DisplayWindowTest::differenceAndMark_data() {
    QTest::addColumn<double>("classical");
    QTest::addColumn<double>("exact");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("understates");
    QTest::newRow("4.9 % low") << 0.951 << 1.0 << -4.9 << false;
    // The limit itself is not marked. In doubles 0.95 - 1 comes out slightly below -0.05, so a
    // plain comparison of that difference with the limit would mark this row.
    QTest::newRow("5 % low: not more") << -19.0 << -20.0 << -5.0 << false;
    QTest::newRow("5.1 % low") << 0.949 << 1.0 << -5.1 << true;
    QTest::newRow("deflection 5.1 % short") << -0.000949 << -0.001 << -5.1 << true;
    // The difference is taken on the ratio, 0.47 / 0.45 - 1 = 4.44 %, so a positive percentage
    // means too large a magnitude for negative figures as well.
    QTest::newRow("deflection overstated") << -0.00047 << -0.00045 << 4.4444444444 << false;
    QTest::newRow("edge moment 70 % short") << -6.0 << -20.0 << -70.0 << true;
    // 4 / -16 - 1 = -1.25. A figure of the wrong sign falls below the limit like one that is far
    // too small, and is marked.
    QTest::newRow("wrong sign") << 4.0 << -16.0 << -125.0 << true;
}

void DisplayWindowTest::differenceAndMark() {
    QFETCH(double, classical);
    QFETCH(double, exact);
    QFETCH(double, percent);
    QFETCH(bool, understates);
    QCOMPARE(Understates(classical, exact), understates);
    QVERIFY(std::abs(*DifferencePercent(classical, exact) - percent) < 1e-9);
    // With an exact value of zero there is no ratio: the percentage is empty and nothing is
    // marked, so callers have to test the optional before using it.
    QVERIFY(!DifferencePercent(1, 0) && !Understates(1, 0));
}

// Finite-element values of the same plates (an independent Kirchhoff solve; a = 10, t = 0.25, steel,
// 100 psi on a 0.5 in circle: deflections to 0.01 %, moments at the load to 0.03 %, at the edge to
// 0.15 %) and the places of the extremes that dense scans of the plate found.
void DisplayWindowTest::exactFigures_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<QString>("p");
    QTest::addColumn<double>("ymax");
    QTest::addColumn<double>("yp");
    QTest::addColumn<double>("Mp");
    QTest::addColumn<double>("Mn");
    QTest::addColumn<double>("ymaxX");
    QTest::addColumn<QString>("marked");  // ymax, yp, Mp, Mn: 1 where the classical figure is marked
    QTest::newRow("fixed, p = 8: both moments far too small")
        << int(FIXED) << "8" << -5.6399e-4 << -4.4982e-4 << 13.5006 << -19.840 << 6.442 << "0011";
    // The moments are placeholders here: the mark string has two characters, and the test takes
    // the rows beyond its length as not shown.
    QTest::newRow("simple, p = 8: the load point's deflection too small")
        << int(SIMPLE) << "8" << -2.70736e-3 << -1.82034e-3 << 0.0 << 0.0 << 4.113 << "01";
    QTest::newRow("simple, p = 2: both deflections just over 5 % low")
        << int(SIMPLE) << "2" << -8.71436e-3 << -8.64151e-3 << 0.0 << 0.0 << 1.448 << "11";
}

void DisplayWindowTest::exactFigures() {
    QFETCH(int, edge);
    QFETCH(QString, p);
    QFETCH(double, ymax);
    QFETCH(double, yp);
    QFETCH(double, Mp);
    QFETCH(double, Mn);
    QFETCH(double, ymaxX);
    QFETCH(QString, marked);
    Opened o(static_cast<EdgeCode>(edge), EccentricTexts{"10", "0.25", "0.5", "100", p.toStdString()});
    DisplayWindow& w = o.w();
    const EccentricMesh& mesh = w.mesh();
    const struct {
        const char *classical, *exact, *difference, *mark;
        // The accuracy is that of the reference as a share of its value, set slightly above the
        // reference's own error. The rounding to four digits is added where the two are compared.
        double classicalValue, reference, accuracy;
    } rows[] = {{"lblYmaxVal", "lblYmaxExact", "lblYmaxDiff", "lblYmaxMark", mesh.DeflMax, ymax, 1.2e-4},
                {"lblpVal", "lblpExact", "lblpDiff", "lblpMark", mesh.Mesh[0].Defl, yp, 1.2e-4},
                {"lblMrVal", "lblMpExact", "lblMpDiff", "lblMpMark", mesh.Mp, Mp, 3e-4},
                {"lblMtVal", "lblMnExact", "lblMnDiff", "lblMnMark", mesh.Mn, Mn, 1.5e-3}};
    bool anyMarked = false;
    for (int i = 0; i < 4; ++i) {
        const auto& row = rows[i];
        // The length of the mark string says how many rows the plate has: four when fixed, two
        // when simply supported, where Mp and Mn do not exist.
        const bool shown = i < marked.size();
        QCOMPARE(Shown(w, row.exact), shown);
        QCOMPARE(Shown(w, row.difference), shown);
        if (!shown) {
            QVERIFY(!Shown(w, row.mark));
            continue;
        }
        // Four digits, the reference to its accuracy and the last digit shown.
        const QString text = Caption(w, row.exact);
        QVERIFY2(SignificantDigits(text) == 4, qPrintable(text));
        QVERIFY2(text.endsWith(i < 2 ? QStringLiteral(" in") : QStringLiteral(" in-lb/in")), qPrintable(text));
        QVERIFY2(std::abs(Number(w, row.exact) - row.reference) <= (row.accuracy + 5e-4) * std::abs(row.reference),
                 qPrintable(text));
        // Worked out from the reference and not from the window's exact value, so the caption is
        // checked independently. The 0.2 allows for the reference's error and the rounding.
        const double difference = (row.classicalValue / row.reference - 1) * 100;
        QVERIFY2(std::abs(Number(w, row.difference) - difference) < 0.2, qPrintable(Caption(w, row.difference)));
        QVERIFY(Caption(w, row.difference).endsWith(QStringLiteral(" %")));
        // The mark: a sign beside the figure and a colour.
        const bool isMarked = marked[i] == QLatin1Char('1');
        anyMarked = anyMarked || isMarked;
        QCOMPARE(Shown(w, row.mark), isMarked);
        // The sign's text is there even while the label is hidden; marking a figure is a matter of
        // showing it.
        QCOMPARE(Caption(w, row.mark), QStringLiteral("\u26a0"));
        QCOMPARE(Get(w, row.mark)->y(), Get(w, row.classical)->y());
        // Compares two truths: the dark red must be there when marked and must not be there
        // otherwise.
        QCOMPARE(TextColor(w, row.classical) == QColor(160, 0, 0), isMarked);
    }
    QCOMPARE(Shown(w, "lblMarkLegend"), anyMarked);
    QCOMPARE(Caption(w, "lblMarkLegend"), QStringLiteral("\u26a0 classical understates the exact by more than 5 %"));
    // The classical figures in four digits too.
    QCOMPARE(Caption(w, "lblYmaxVal"), QString::fromStdString(FormatSignificant(mesh.DeflMax)) + " in.");

    // What the classical figures do not show: value, then X and Y.
    const ExactMeshResults& e = w.exact();
    const QList<double> at = Numbers(Caption(w, "lblYmaxAtVal"));
    QCOMPARE(at.size(), 3);
    // The sum of the reference's accuracy, 1.2e-4, and the rounding to four digits, 5e-4.
    QVERIFY(std::abs(at[0] - ymax) <= 6.2e-4 * std::abs(ymax));
    QVERIFY(std::abs(at[1] - ymaxX) <= 1e-3);
    // The plate and its load are symmetrical about the X axis, so the largest deflection lies on
    // it.
    QCOMPARE(at[2], 0.0);
    QVERIFY(Caption(w, "lblYmaxAtVal").endsWith(QStringLiteral(" in, Y = 0.000 in")));
    const QList<double> top = Numbers(Caption(w, "lblM1MaxVal")), bottom = Numbers(Caption(w, "lblM2MinVal"));
    QCOMPARE(top.size(), 3);
    QCOMPARE(bottom.size(), 3);
    // The maximum is taken over the whole plate, the load point included, and cannot be below the
    // moment there; the factor allows for rounding.
    QVERIFY(top[0] >= e.loadPoint.Mr * (1 - 5e-4));                                  // at least the load point's
    QVERIFY(top[1] > o.plate.p - o.plate.ro && top[1] <= o.plate.p && top[2] == 0);  // inside the loaded circle
    QVERIFY(std::abs(std::hypot(bottom[1], bottom[2]) - 10) < 5e-3);                 // on the edge
    if (edge == Index(FIXED)) {
        QVERIFY(std::abs(bottom[0] - Mn) <= 2e-3 * std::abs(Mn));  // the edge point nearest the load
        QCOMPARE(bottom[1], 10.0);
        // Holds for the one fixed row of the data, p = 8 with ro = 0.5: the place 7.894 lies
        // between 7.5 and 8, on the centre's side of the load point.
        QVERIFY(std::abs(top[0] - 13.74) <= 0.005 && std::abs(top[1] - 7.894) <= 1e-3);
    } else {
        QVERIFY(bottom[0] < 0 && bottom[2] > 0);  // off the axis, where the twisting moment acts
    }
    QVERIFY(!Shown(w, "lblExactNA"));
    QVERIFY(Get<QAction>(w, "ExactSurface")->isEnabled());
}

// With p = 9.8 and ro = 0.4 the input check sees 9.8 + 0.2 = 10.0 and accepts it, while the circle
// really reaches 9.8 + 0.4 = 10.2, beyond a = 10. The exact solution is then missing, and the
// window has to do without it everywhere.
void DisplayWindowTest::exactNotAvailable() {
    // p + ro/2 <= a passes the input checks, but p + ro > a: the circle reaches past the edge.
    Opened o(FIXED, EccentricTexts{"10", "0.25", "0.4", "100", "9.8"});
    DisplayWindow& w = o.w();
    QVERIFY(Shown(w, "lblExactNA"));
    QCOMPARE(Caption(w, "lblExactNA"),
             QStringLiteral("exact: not available \u2014 the loaded circle crosses the edge"));
    for (const char* name : {"lblYmaxExact", "lblpExact", "lblMpExact", "lblMnExact", "lblYmaxDiff", "lblMnDiff",
                             "lblYmaxMark", "lblMpMark", "lblMnMark", "lblMarkLegend", "lblDiffHead", "lblExtremesHead",
                             "lblYmaxAtVal", "lblM1MaxVal", "lblM2MinVal"})
        QVERIFY2(!Shown(w, name), name);
    // Opening must not fail for lack of exact values, nor may marks or colours appear, as there is
    // nothing to compare with.
    QVERIFY(Shown(w, "lblYmaxVal") && Shown(w, "lblMrVal"));  // the classical figures stay
    QCOMPARE(TextColor(w, "lblMtVal"), w.palette().color(QPalette::WindowText));
    QVERIFY(!Get<QAction>(w, "ExactSurface")->isEnabled());

    // Picking still works and gives the classical figures; the exact column and its extra rows
    // stay hidden.
    RightClick(w, PointAt(w, 20));
    QCOMPARE(w.SelPoint(), 20);
    QVERIFY(Shown(w, "lblDeflVal"));
    for (const char* name :
         {"lblPointExactHead", "lblDeflExact", "lblPointMr", "lblMrExact", "lblMtExact", "lblMrt", "lblMrtExact"})
        QVERIFY2(!Shown(w, name), name);
}

void DisplayWindowTest::exactSurface_data() {
    QTest::addColumn<int>("edge");
    QTest::newRow("simply supported") << int(SIMPLE);
    QTest::newRow("fixed") << int(FIXED);
}

void DisplayWindowTest::exactSurface() {
    QFETCH(int, edge);
    Opened o(static_cast<EdgeCode>(edge), EccentricTexts{"10", "0.25", "0.5", "100", "8"});
    DisplayWindow& w = o.w();
    QAction* choice = Get<QAction>(w, "ExactSurface");
    QCOMPARE(w.surface(), Surface::Classical);
    QCOMPARE(w.Model(), ModelOf(w.mesh(), o.w().ViewScale()));

    // Chosen: the same magnification, the exact deflections at the mesh's places.
    const float scale = o.w().ViewScale();
    choice->setChecked(true);
    QCOMPARE(w.surface(), Surface::Exact);
    // Switching surfaces must not rescale, or the two could not be compared by eye.
    QCOMPARE(o.w().ViewScale(), scale);
    const double largest = -w.exact().largestDeflection.Defl;
    for (int i = 1; i <= kMeshRows; ++i)
        for (int j = 1; j <= kMeshRings; ++j) {
            const int k = MeshIndex(i, j);
            // Rebuilds the place of the point from the mesh's rule instead of reading it from the
            // mesh, with the plate's a = 10 written out: ring 4 lies at 10 * 16 / 64 = 2.5.
            const double r = 10.0 * j * j / 64, phi = (i - 1) * 22.5 * PI / 180;
            const double defl = ExactFieldAt(o.plate, r * std::cos(phi), r * std::sin(phi))->Defl;
            QCOMPARE(w.Model()[k].x, w.mesh().Mesh[k].Xn);
            // z is the negated deflection times the scale, so the sum vanishes. The error is
            // judged against the greatest height, since near the edge a relative tolerance would
            // be far too strict.
            QVERIFY(std::abs(w.Model()[k].z + defl * scale) <= 1e-9 * largest * scale);
            if (j == kMeshRings) QVERIFY(std::abs(w.Model()[k].z) <= 1e-12 * largest * scale);  // the edge stays put
        }
    QCOMPARE(w.Model()[0].z, -w.exact().loadPoint.Defl * scale);

    // Rotation, fit and scale work on it as on the classical one; the fit follows its own largest
    // deflection, which lies between the mesh points.
    Get<DescendingScrollBar>(w, "sclXAxis")->SetValue(40);
    MeshCoords projected{};
    ProjectMesh(w.Model(), w.rotation(), projected);
    QCOMPARE(w.View(), projected);
    const ViewRect before = Picture(w)->view();
    QTest::mouseClick(Get<QPushButton>(w, "cmdCalcScale"), Qt::LeftButton);
    // The scale must come from the exact largest deflection while this surface is shown, not from
    // the classical DeflMax.
    QVERIFY(std::abs(o.w().ViewScale() * largest - 1923.88f) < 0.01f);
    double highest = 0;
    for (const ModelPoint& m : w.Model()) highest = std::max(highest, std::abs(m.z));
    // The greatest deflection falls between mesh points, so no drawn point needs to reach 1923.88,
    // but the nearest one has to come within a tenth of it.
    QVERIFY(highest <= 1923.89 && highest > 0.9 * 1923.88);
    QCOMPARE(Picture(w)->view(), FitView(w.View(), before));
    Get<QAction>(w, "SetScale")->trigger();
    QCOMPARE(Get<QScrollBar>(w, "sclScale")->value(), 96);
    Get<QScrollBar>(w, "sclScale")->setValue(100);  // the largest deflection as high as the plate is wide
    QVERIFY(std::abs(o.w().ViewScale() * largest - 2000) < 0.01);

    // Back to the classical surface at the magnification now set.
    QTest::mouseClick(Get<QPushButton>(w, "cmdOK"), Qt::LeftButton);
    // Going back keeps the scale confirmed with OK, although it was set on the other surface; only
    // the heights are computed again.
    choice->setChecked(false);
    QCOMPARE(w.surface(), Surface::Classical);
    QCOMPARE(w.Model(), ModelOf(w.mesh(), o.w().ViewScale()));
    QVERIFY(o.desktop.messages.isEmpty());
}

void DisplayWindowTest::siShowsTheSamePictureAndLabelsEveryValue_data() {
    QTest::addColumn<int>("edge");
    QTest::newRow("simply supported") << int(SIMPLE);
    QTest::newRow("fixed") << int(FIXED);
}

// The default plate (a = 10 in, t = 0.5 in, ro = 1 in, q = 10 psi, p = 5 in) typed in SI: the picture at
// opening is the same picture, every figure the same figure in mm and N·mm/mm, and no inch-pound unit
// shows anywhere, nor is any text cut.
void DisplayWindowTest::siShowsTheSamePictureAndLabelsEveryValue() {
    QFETCH(int, edge);
    Opened inchPound(static_cast<EdgeCode>(edge));
    // The texts are a, t, ro, q and p: 10 in is 254 mm, 0.5 in is 12.7 mm, 1 in is 25.4 mm, 10 psi
    // is 0.068947573 N/mm², and 5 in is 127 mm.
    Opened si(static_cast<EdgeCode>(edge), {"254", "12.7", "25.4", "0.068947573", "127"}, UnitSystem::SI);
    DisplayWindow &a = inchPound.w(), &b = si.w();
    // The model is scaled to 1000 at the edge whatever the unit, so the points must agree to a
    // millionth of that.
    for (int k = 0; k <= LastPoint; ++k) {
        QVERIFY(std::abs(b.View()[k].x - a.View()[k].x) < 1e-6 * 1000);
        QVERIFY(std::abs(b.View()[k].y - a.View()[k].y) < 1e-6 * 1000);
    }
    const ViewRect va = Picture(a)->view(), vb = Picture(b)->view();
    QVERIFY(std::abs(vb.left - va.left) + std::abs(vb.top - va.top) + std::abs(vb.width - va.width) < 1e-3);
    // The drawn height is deflection times scale. The deflection in mm is 25.4 times the number in
    // inches, so the scale has to be 25.4 times smaller for the same picture.
    QVERIFY(std::abs(si.w().ViewScale() * 25.4 / inchPound.w().ViewScale() - 1) < 1e-6);

    RightClick(a, PointAt(a, 20));
    RightClick(b, PointAt(b, 20));
    QCOMPARE(Caption(b, "lblRVal"), QStringLiteral("63.50 mm"));  // ring 4: 254 mm 16/64
    QVERIFY(Caption(b, "lblYmaxVal").endsWith(QStringLiteral(" mm")));
    QVERIFY(Caption(b, "lblDeflVal").endsWith(QStringLiteral(" mm")));
    QVERIFY(Caption(b, "lblMrVal").endsWith(QStringLiteral(" N\u00b7mm/mm")));
    QVERIFY(Caption(b, "lblYmaxAtVal").contains(QStringLiteral(" mm at X = ")));
    QVERIFY(Caption(b, "lblYmaxAtVal").endsWith(QStringLiteral(" mm")));
    // The same figures: 25.4 mm to the inch, 4.4482216152605 N to the pound (four digits are shown).
    const struct {
        const char* name;
        // What the SI number is divided by. Moments are per unit of length, so the lengths cancel,
        // in-lb/in to N·mm/mm, and only the force's factor remains; a percentage does not change.
        double factor;
    } figures[] = {{"lblYmaxExact", 25.4},    {"lblpExact", 25.4},      {"lblDeflExact", 25.4},
                   {"lblMrExact", 4.448222},  {"lblMtExact", 4.448222}, {"lblMrtExact", 4.448222},
                   {"lblM1MaxVal", 4.448222}, {"lblYmaxDiff", 1},       {"lblpDiff", 1}};
    // Both captions are rounded to four digits, each by up to 5e-4 of its value, so their ratio
    // may be off by 1e-3.
    for (const auto& f : figures)
        QVERIFY2(std::abs(Number(b, f.name) / f.factor / Number(a, f.name) - 1) < 1e-3,
                 qPrintable(Caption(b, f.name) + " against " + Caption(a, f.name)));
    QCOMPARE(Numbers(Caption(b, "lblYmaxAtVal")).mid(1).size(), 2);
    QVERIFY(std::abs(Numbers(Caption(b, "lblYmaxAtVal"))[1] / 25.4 / Numbers(Caption(a, "lblYmaxAtVal"))[1] - 1) <
            1e-3);

    // Looks for whole words, so "in" inside a longer word is no match, while both parts of
    // in-lb/in are.
    static const QRegularExpression inchPoundUnit(QStringLiteral("\\b(in|psi|lb)\\b"));
    for (QLabel* label : b.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        QVERIFY2(!inchPoundUnit.match(label->text()).hasMatch(),
                 qPrintable(label->objectName() + ": " + label->text()));
        // A wrapped label is measured as a block within its own area. For a single line just the
        // width can cut the text, so its height is entered as 1.
        const QRect inked = label->wordWrap() ? label->fontMetrics().boundingRect(label->contentsRect(),
                                                                                  Qt::TextWordWrap, label->text())
                                              : QRect(0, 0, label->fontMetrics().horizontalAdvance(label->text()), 1);
        QVERIFY2(inked.width() <= label->width() && inked.height() <= label->height(),
                 qPrintable(label->objectName() + ": " + label->text()));
    }
}

// The off-centre pressure beside a uniform pressure, as the first load or a further one: the wire frame is
// the summed deflection, the classical moments are labelled as the off-centre load's own and compared
// with its own exact values, the picked point's exact moments and the exact extremes are those of every
// load, and a line under the read-outs says what was checked.
void DisplayWindowTest::withOtherLoads_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("first");
    QTest::newRow("fixed, off-centre first") << static_cast<int>(FIXED) << true;
    QTest::newRow("simple, off-centre second") << static_cast<int>(SIMPLE) << false;
}

void DisplayWindowTest::withOtherLoads() {
    QFETCH(int, edge);
    QFETCH(bool, first);
    const EdgeCode outer = static_cast<EdgeCode>(edge);
    PlateState plate;
    std::optional<MeshResults> mesh;
    if (first) {
        // Here the helper solves the plate with the off-centre load in first place and the uniform
        // one behind it; the other branch goes through Calculate with the texts of the input
        // window.
        mesh = SolveEccentricWith(plate, outer, {{UNIFORM, "0", "2", ""}},
                                  EccentricTexts{"10", "0.25", "0.5", "100", "5"});
    } else {
        // The first load is the uniform pressure, the off-centre one its further load.
        plate.PlateType = SOLID, plate.InnerEdge = FREE, plate.OuterEdge = outer;
        plate.LoadType = UNIFORM;
        InputTexts texts = StartTexts(UnitSystem::InchPound);
        texts.txtOD = "10", texts.txtThick = "0.25", texts.txtro = "0", texts.txtLoad = "2";
        texts.furtherLoads = {{ECCENTRIC, "0.5", "100", "5"}};
        MessageLog log;
        CalcResult result = Calculate(plate, texts, log);
        // Even with the uniform load first, an off-centre load among the further ones has to lead
        // to this window and not to the one for radial results.
        QCOMPARE(result.outcome, CalcOutcome::OpenDisplay);
        mesh = std::move(result.mesh);
    }
    QVERIFY(mesh && mesh->combination);
    RecordingDesktop desktop;
    DisplayWindow w(plate, *mesh, desktop);
    const EccentricCombination& c = *mesh->combination;
    // Loads are counted from 1 in what the user reads.
    const QString load = QString::number(first ? 1 : 2);

    // The surface drawn is the sum's; DeflMax too, which looks at the centre beside the mesh points.
    QCOMPARE(w.DeflMax(), mesh->mesh.DeflMax);
    // In a combination the mesh's deflections are sums over all loads, but its moments remain
    // those of the off-centre load. Code reading the mesh has to keep the two apart.
    for (int k = 0; k < kMeshPoints; ++k) QCOMPARE(w.Model()[k].z, -mesh->mesh.Mesh[k].Defl * w.ViewScale());
    QCOMPARE(Number(w, "lblYmaxVal"), std::stod(FormatSignificant(mesh->mesh.DeflMax)));

    const auto fits = [&w](const char* name) {
        const QLabel* label = Get(w, name);
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width();
    };
    if (outer == FIXED) {
        QCOMPARE(Caption(w, "lblMr"), QStringLiteral("own Mp ="));
        QCOMPARE(Caption(w, "lblMt"), QStringLiteral("own Mn ="));
        QVERIFY(Get(w, "lblMr")->toolTip().startsWith(QStringLiteral("Load ") + load + ", the off-centre pressure"));
        QVERIFY(fits("lblMr") && fits("lblMt"));
        // Own against own: the exact figure beside Mp is the off-centre load's alone, not the sum's.
        QVERIFY(std::abs(Number(w, "lblMpExact") - c.own.loadPoint.Mr) <= 5e-4 * std::abs(c.own.loadPoint.Mr));
        // Shows that the check above can tell the two apart: the sum's moment at the load point
        // differs from the own one by more than a tenth, far beyond the tolerance used.
        QVERIFY(std::abs(c.own.loadPoint.Mr - w.exact().loadPoint.Mr) > 0.1 * std::abs(c.own.loadPoint.Mr));
        QVERIFY(std::abs(Number(w, "lblMnExact") - c.own.edgePoint.Mr) <= 5e-4 * std::abs(c.own.edgePoint.Mr));
    }
    const double top = w.exact().largestMoment.M;
    QVERIFY(std::abs(Number(w, "lblM1MaxVal") - top) <= 5e-4 * std::abs(top));

    // A picked point: the classical moments of a simply supported plate are the off-centre load's own, in
    // rows of their own; the exact ones, in the rows captioned Mr and Mt, are every load's.
    const int k = MeshIndex(3, 5);
    RightClick(w, PointAt(w, k));
    QCOMPARE(w.SelPoint(), k);
    const double exactMr = w.exact().points[k].Mr;
    QVERIFY(std::abs(Number(w, "lblMrExact") - exactMr) <= 5e-4 * std::abs(exactMr));
    QVERIFY(Shown(w, "lblPointMr") && Shown(w, "lblPointMt"));
    if (outer == SIMPLE) {
        QCOMPARE(Caption(w, "lblMr"), QStringLiteral("own Mr ="));
        QVERIFY(fits("lblMr") && fits("lblMt"));
        // The own moments move below the twisting moment, out of the rows with the exact figures.
        // Left beside them they would invite a comparison of one load's moment with that of all
        // loads.
        QVERIFY(Get(w, "lblMr")->y() > Get(w, "lblMrt")->y());
        QCOMPARE(Get(w, "lblMrVal")->y(), Get(w, "lblMr")->y());
        const double own = mesh->mesh.Mesh[k].Mr;
        QVERIFY(std::abs(Number(w, "lblMrVal") - own) <= 5e-4 * std::abs(own));
    }

    QVERIFY(Shown(w, "lblCheck"));
    QVERIFY2(Caption(w, "lblCheck").startsWith(QStringLiteral("checked: largest difference ")),
             qPrintable(Caption(w, "lblCheck")));
    QVERIFY(
        Caption(w, "lblCheck").endsWith(QStringLiteral("the off-centre pressure by its exact solution's own tests)")));
    QVERIFY(fits("lblCheck"));
    // The off-centre part is flagged as checked apart, and the remaining difference must stay
    // under the limit for a warning, in line with the empty message list below.
    QVERIFY(w.check().offCentreApart && w.check().maxDifference < kCheckWarningLimit);
    QVERIFY(desktop.messages.isEmpty());

    // The counterpart: a plate with the off-centre load alone shows no such line, and its captions
    // go without "own".
    Opened alone(outer);
    QVERIFY(!Shown(alone.w(), "lblCheck"));
    QCOMPARE(Caption(alone.w(), "lblMr"), outer == FIXED ? QStringLiteral("Mp =") : QStringLiteral("Mr ="));
}

QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
