#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

#include "engine/number_format.h"
#include "ui/display/descending_scroll_bar.h"
#include "ui/display/display_window.h"
#include "ui/display/tests/eccentric_plate.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

constexpr double kPicW = 2415, kPicH = 2295;  // Picture1's client area in twips

template <class T = QLabel>
T* Get(const DisplayWindow& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

PictureBox* Picture(const DisplayWindow& w) { return Get<PictureBox>(w, "Picture1"); }
QString Caption(const DisplayWindow& w, const char* name) { return Get(w, name)->text(); }
bool Shown(const DisplayWindow& w, const char* name) { return !Get<QWidget>(w, name)->isHidden(); }

RecordingSurface Record(const DisplayWindow& w) {
    RecordingSurface box(QSizeF(Picture(w)->size()));
    box.SetView(Picture(w)->view());
    w.PaintPicture(box);
    return box;
}

QPointF PointAt(const DisplayWindow& w, int k) { return {w.View()[k].x, w.View()[k].y}; }

void RightClick(DisplayWindow& w, QPointF at) {
    emit Picture(w)->MouseDown(MouseButtons::Right, ShiftKeys::None, at.x(), at.y());
}
void LeftClick(DisplayWindow& w, QPointF at) {
    emit Picture(w)->MouseDown(MouseButtons::Left, ShiftKeys::None, at.x(), at.y());
}

bool CrossHair(const DisplayWindow& w) {
    return Picture(w)->testAttribute(Qt::WA_SetCursor) && Picture(w)->cursor().shape() == Qt::CrossCursor;
}

// Opens the window on a solved plate, as the desktop's opener does.
struct Opened {
    explicit Opened(EdgeCode edge, const EccentricTexts& texts = {}) {
        if (!SolveEccentric(plate, edge, texts)) qFatal("plate rejected");
        window = std::make_unique<DisplayWindow>(plate, SolveMesh(plate), desktop);
    }
    PlateState plate;
    RecordingDesktop desktop;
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
    void loadMarkerLiesRightOfTheCentre();
    void zAxisEndsGiveTheSamePicture();
    void rotationBars_data();
    void rotationBars();
    void scalePanelAfterCalculateScale();
    void zoomFromLowerLeftToUpperRight();
    void zoomClickOnTheSameSpotKeepsTheView();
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
};

void DisplayWindowTest::openingSequence_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("momentsShown");
    QTest::addColumn<QString>("mr");
    QTest::addColumn<QString>("mt");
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

    QCOMPARE(w.windowTitle(), QStringLiteral("Orbex Results"));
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

    // The read-outs of the mesh computation.
    const auto text = [](const std::string& number, const char* unit) { return QString::fromStdString(number) + unit; };
    QCOMPARE(Caption(w, "lblYmaxVal"), text(FormatNumber(w.mesh().DeflMax, "0.0###"), " in."));
    QVERIFY(Caption(w, "lblYmaxVal").startsWith(QStringLiteral("-0.0")));
    QCOMPARE(Caption(w, "lblpVal"), text(FormatNumber(w.mesh().Mesh[0].Defl, "0.0###"), " in."));
    if (momentsShown) {
        QCOMPARE(Caption(w, "lblMrVal"), text(FormatMeshMoment(w.mesh().Mp), " in-lb/in"));
        QCOMPARE(Caption(w, "lblMtVal"), text(FormatMeshMoment(w.mesh().Mn), " in-lb/in"));
    }

    // Seen along the load, unrotated; "Calculate Scale" ran: magnified and fitted.
    QCOMPARE(w.SelPoint(), -1);
    QVERIFY(!w.zoom().ZoomArmed && !w.zoom().ZoomFirst);
    for (int k = 0; k <= LastPoint; ++k) {
        QVERIFY(std::abs(w.View()[k].x - w.Model()[k].x) < 1e-3);
        QVERIFY(std::abs(w.View()[k].y - w.Model()[k].y) < 1e-3);
    }
    QVERIFY(std::abs(o.plate.ViewScale * std::abs(o.plate.DeflMax) - 1923.88f) < 0.01f);
    QCOMPARE(w.Model()[0].z, -w.mesh().Mesh[0].Defl * o.plate.ViewScale);
    QCOMPARE(Picture(w)->view(), FitView(w.View(), {0, 0, kPicW, kPicH}));
}

void DisplayWindowTest::deflectionWarning_data() {
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("q");
    QTest::addColumn<bool>("warned");
    QTest::newRow("stiff plate") << "0.5"
                                 << "10" << false;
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
        QCOMPARE(o.desktop.messages.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(o.desktop.messages.first().first, MessageLevel::Warning);
            QCOMPARE(o.desktop.messages.first().second, QString::fromLatin1(kMaxDeflectionWarning));
            QVERIFY(std::abs(o.plate.DeflMax) > 0.5f * o.plate.t);
        }
        QCOMPARE(o.desktop.busy, false);
    }
}

void DisplayWindowTest::loadMarkerLiesRightOfTheCentre() {
    Opened o(SIMPLE);  // p = 5, a = 10: halfway out
    const RecordingSurface box = Record(o.w());
    const QList<DrawOp> discs = box.OfKind(DrawOp::FilledCircle);
    QCOMPARE(discs.size(), 1);
    QCOMPARE(discs[0].color, QColor(255, 0, 0));
    QVERIFY(std::abs(discs[0].v[0] - 500) < 1e-3);
    QVERIFY(std::abs(discs[0].v[1]) < 1e-3);
    QCOMPARE(discs[0].v[2], Picture(o.w())->view().width / 100);
    QCOMPARE(box.OfKind(DrawOp::Text).first().text, QStringLiteral("p"));
    // The centre of the plate lies midway between the rings' points at 0 and 180 degrees.
    QVERIFY(std::abs(PointAt(o.w(), 8).x() + PointAt(o.w(), 72).x()) < 1e-3);
    QVERIFY(PointAt(o.w(), 8).x() > 0);
}

void DisplayWindowTest::zAxisEndsGiveTheSamePicture() {
    Opened o(FIXED);
    auto* bar = Get<DescendingScrollBar>(o.w(), "sclZAxis");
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
    QCOMPARE(o.w().View(), expected);
}

void DisplayWindowTest::scalePanelAfterCalculateScale() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    o.plate.ViewScale = 5;  // anything: "Calculate Scale" sets its own
    o.desktop.busyChanges.clear();
    QTest::mouseClick(Get<QPushButton>(w, "cmdCalcScale"), Qt::LeftButton);
    QCOMPARE(o.desktop.busyChanges, (QList<bool>{true, false}));
    QVERIFY(std::abs(o.plate.ViewScale * std::abs(o.plate.DeflMax) - 1923.88f) < 0.01f);

    Get<QAction>(w, "SetScale")->trigger();
    QVERIFY(Shown(w, "pnlScale"));
    QCOMPARE(Get<QScrollBar>(w, "sclScale")->value(), 96);
    QCOMPARE(Caption(w, "lblScaleVal"), QStringLiteral("96"));

    // The slider sets the magnification; the mesh follows only on OK.
    const double zBefore = w.Model()[0].z;
    Get<QScrollBar>(w, "sclScale")->setValue(50);
    const float smax = 2000 / std::abs(o.plate.DeflMax);
    QVERIFY(std::abs(o.plate.ViewScale - (1 + 50 * (smax - 1) / 100)) < 1e-3f * smax);
    QCOMPARE(Caption(w, "lblScaleVal"), QStringLiteral("50"));
    QCOMPARE(w.Model()[0].z, zBefore);

    const ViewRect viewBefore = Picture(w)->view();
    QTest::mouseClick(Get<QPushButton>(w, "cmdOK"), Qt::LeftButton);
    QVERIFY(!Shown(w, "pnlScale"));
    QCOMPARE(w.Model()[0].z, -w.mesh().Mesh[0].Defl * o.plate.ViewScale);
    QCOMPARE(Picture(w)->view(), FitView(w.View(), viewBefore));
}

void DisplayWindowTest::zoomFromLowerLeftToUpperRight() {
    Opened o(FIXED);
    DisplayWindow& w = o.w();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    QVERIFY(CrossHair(w));
    QVERIFY(QApplication::overrideCursor() == nullptr);  // only over the picture

    const ViewRect v = Picture(w)->view();
    const QPointF lowerLeft(v.left + 0.2 * v.width, v.top + 0.7 * v.height);
    const QPointF upperRight(v.left + 0.6 * v.width, v.top + 0.3 * v.height);
    LeftClick(w, lowerLeft);
    emit Picture(w)->MouseMove(MouseButtons::None, ShiftKeys::None, upperRight.x(), upperRight.y());
    const QList<DrawOp> band = Record(w).OfKind(DrawOp::Rect);
    QCOMPARE(band.size(), 1);
    QVERIFY(std::abs(band[0].v[0] - lowerLeft.x()) < 1e-3 && std::abs(band[0].v[3] - upperRight.y()) < 1e-9);

    LeftClick(w, upperRight);
    const ViewRect z = Picture(w)->view();
    QVERIFY(std::abs(z.left - lowerLeft.x()) < 1e-3);
    QVERIFY(std::abs(z.top - upperRight.y()) < 1e-3);
    QVERIFY(z.width >= upperRight.x() - lowerLeft.x() - 1e-3 && z.height >= lowerLeft.y() - upperRight.y() - 1e-3);
    QVERIFY(qFuzzyCompare(z.width / z.height, kPicW / kPicH));
    QVERIFY(!CrossHair(w));
    QVERIFY(Record(w).OfKind(DrawOp::Rect).isEmpty());
}

void DisplayWindowTest::zoomClickOnTheSameSpotKeepsTheView() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    const ViewRect before = Picture(w)->view();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
    const QPointF spot(before.left + 333.3, before.top + 777.7);
    LeftClick(w, spot);
    LeftClick(w, spot);
    QCOMPARE(Picture(w)->view(), before);
    QVERIFY(w.zoom().ZoomArmed && w.zoom().ZoomFirst);
    QVERIFY(CrossHair(w));
    LeftClick(w, spot + QPointF(500, 500));
    QVERIFY(Picture(w)->view().width > 0 && Picture(w)->view().width < before.width);
}

void DisplayWindowTest::rightClickWithZoomArmedKeepsTheZoom() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    QTest::mouseClick(Get<QPushButton>(w, "cmdZoomIn"), Qt::LeftButton);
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
    // Ring j lies at radius a j^2 / 64, row i at (i - 1) 22.5 degrees; a = 10, p = 5.
    QTest::newRow("simple, row 3 ring 4") << int(SIMPLE) << 20 << "2.5 in"
                                          << "45.0 deg";
    QTest::newRow("simple, row 2 ring 5, two decimals") << int(SIMPLE) << 13 << "3.91 in"
                                                        << "22.5 deg";
    QTest::newRow("simple, load point") << int(SIMPLE) << 0 << "5.0 in"
                                        << "0.0 deg";
    QTest::newRow("fixed, row 11 ring 7") << int(FIXED) << 87 << "7.66 in"
                                          << "225.0 deg";
}

void DisplayWindowTest::pointReadOuts() {
    QFETCH(int, edge);
    QFETCH(int, k);
    QFETCH(QString, r);
    QFETCH(QString, phi);
    Opened o(static_cast<EdgeCode>(edge));
    DisplayWindow& w = o.w();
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

    const RecordingSurface box = Record(w);
    const QList<DrawOp> letters = box.OfKind(DrawOp::Text);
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
        QMouseEvent e(QEvent::MouseMove, QPointF(px), target->mapToGlobal(QPointF(px)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    QCOMPARE(hint->text(), QString());
    move(Get<QPushButton>(w, "cmdZoomIn"), {10, 10});  // 150 twips in
    QCOMPARE(hint->text(), QStringLiteral("Zoom In"));
    move(Get<QPushButton>(w, "cmdZoomIn"), {3, 10});
    QCOMPARE(hint->text(), QString());
    move(Get<QPushButton>(w, "cmdCalcScale"), {13, 13});
    QCOMPARE(hint->text(), QStringLiteral("Calculate Scale"));
    move(Picture(w), {50, 50});
    QCOMPARE(hint->text(), QStringLiteral("Calculate Scale"));
    move(Get<QWidget>(w, "clientArea"), {5, 250});
    QCOMPARE(hint->text(), QString());
}

void DisplayWindowTest::minimizeAndRestoreArePassedOn() {
    Opened o(SIMPLE);
    o.w().setWindowState(Qt::WindowMinimized);
    o.w().setWindowState(Qt::WindowNoState);
    QCOMPARE(o.desktop.followed, (QList<Qt::WindowStates>{Qt::WindowMinimized, Qt::WindowNoState}));
}

void DisplayWindowTest::menus() {
    Opened o(SIMPLE);
    DisplayWindow& w = o.w();
    QStringList bar;
    for (QAction* a : Get<QMenuBar>(w, "menuBar")->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&Set Scale", "&Help"}));
    QVERIFY(Get<QAction>(w, "SetScale")->menu() == nullptr);  // a command on the bar itself
    QStringList help;
    for (QAction* a : Get<QMenu>(w, "Helpmenu")->actions()) help << a->text();
    QCOMPARE(help, (QStringList{"Help &Contents", "&Search Help", "&About ..."}));

    Get<QAction>(w, "HlpContents")->trigger();
    Get<QAction>(w, "SearchHlp")->trigger();
    Get<QAction>(w, "abt")->trigger();
    QCOMPARE(o.desktop.help, (QList<HelpCommand>{HelpCommand::Contents, HelpCommand::PartialKey}));
    QCOMPARE(o.desktop.aboutRequests, 1);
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
    QTest::newRow("Picture1") << "Picture1" << QRect(360, 480, 2415, 2295);
    QTest::newRow("sclZAxis") << "sclZAxis" << QRect(3360, 480, 375, 2295);
    QTest::newRow("sclYAxis") << "sclYAxis" << QRect(600, 2880, 2175, 375);
    QTest::newRow("cmdCalcScale") << "cmdCalcScale" << QRect(720, 0, 405, 405);
    QTest::newRow("pnlValues") << "pnlValues" << QRect(3840, 0, 2895, 3255);
    QTest::newRow("lblRghtClck in pnlValues") << "lblRghtClck" << QRect(360, 2040, 2415, 495);
    QTest::newRow("pnlScale") << "pnlScale" << QRect(1920, 720, 2415, 1935);
    QTest::newRow("cmdOK in pnlScale") << "cmdOK" << QRect(840, 1200, 735, 375);
    QTest::newRow("cmdCancel") << "cmdCancel" << QRect(2880, 3480, 975, 375);
}

void DisplayWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Opened o(SIMPLE);
    const QRect px = Get<QWidget>(o.w(), qPrintable(name))->geometry();
    QCOMPARE(QRect(px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15), twips);
    QCOMPARE(o.w().minimumSize(), o.w().maximumSize());  // fixed size
    QCOMPARE(Get<QWidget>(o.w(), "clientArea")->size(), QSize(451, 265));
}

QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
