// The Natural Frequencies window: its table is the engine's modes, the density and the added mass typed in
// it recompute them, the shape drawn has its nodal lines where the engine says, the animation swings it
// between its two extremes, and the File menu and the main report carry the modes.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

#include "engine/number_format.h"
#include "testing/test_plates.h"
#include "ui/modes/modes_window.h"
#include "ui/report/tests/pdf_text.h"
#include "ui/results/results_window.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;
using orbex::testing::Solved;

namespace {

constexpr double kPi = std::numbers::pi;

struct Opened {
    explicit Opened(const testing::TestPlate& wanted, double density = 0.284) : plate(Solved(wanted)) {
        plate.design.density = density;
        window = std::make_unique<ModesWindow>(plate, ModesSource{}, desktop, QStringLiteral("Test steel"));
    }
    template <class T>
    T* Get(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString Cell(int row, int column) const { return Get<QTableWidget>("tblModes")->item(row, column)->text(); }
    // The whole text at once, as a paste: one edit.
    void Type(const char* box, const QString& text) {
        QLineEdit* edit = Get<QLineEdit>(box);
        edit->setText(text);
        emit edit->textEdited(text);
    }
    // Turns the shape to look straight down on it, where the drawing's x and y are the plate's (to the
    // rounding of the single-precision pi the rotation bars turn by).
    void FromAbove() {
        for (const char* bar : {"sclXAxis", "sclYAxis", "sclZAxis"}) Get<QScrollBar>(bar)->setValue(0);
    }
    QList<DrawOp> Lines() const {
        RecordingSurface box(QSizeF(400, 300));
        window->PaintShape(box);
        return box.OfKind(DrawOp::Line);
    }

    RecordingDesktop desktop;
    PlateState plate;
    std::unique_ptr<ModesWindow> window;
};

double Radius(double x, double y) { return std::hypot(x, y); }

}  // namespace

class ModesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theTableIsTheEnginesModes();
    void typedMassesRecomputeTheModes();
    void theShapeHasItsNodalLinesWhereTheEngineSays();
    void theAnimationSwingsBetweenTheTwoExtremes();
    void theShapeTurnsAndZooms();
    void theFileMenuWritesTheModes();
    void theMainReportListsTheModesWhenAsked();

private:
    QTemporaryDir dir_;
};

// Row for row the engine's modes; the lowest of a clamped solid plate has lambda^2 = 10.2158 (the first
// root of J0 I1 + I0 J1 = 0, 3.1962, squared), so that f = lambda^2 / (2 pi a^2) sqrt(D / m) with
// m = density t / g in consistent units.
void ModesWindowTest::theTableIsTheEnginesModes() {
    Opened o({.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 0});
    const MassPerArea m = MassPerAreaOf(0.284, 0, o.plate.t, UnitSystem::InchPound);
    const ModesResult engine = SolveModes(ModalPlateOf(o.plate, m.value), kDefaultModeCount);
    auto* table = o.Get<QTableWidget>("tblModes");
    QCOMPARE(table->rowCount(), static_cast<int>(engine.modes.size()));
    QCOMPARE(table->rowCount(), kDefaultModeCount);
    for (int i = 0; i < table->rowCount(); ++i) {
        const PlateMode& e = engine.modes[i];
        QCOMPARE(o.Cell(i, 0), QString::number(e.n));
        QCOMPARE(o.Cell(i, 1), QString::number(e.s));
        QCOMPARE(o.Cell(i, 2), QString::fromStdString(FormatSignificantWide(e.hz)));
        QCOMPARE(o.Cell(i, 3), QString::fromStdString(FormatSignificant(e.lambda2)));
        QCOMPARE(o.Cell(i, 4), QString::number(e.multiplicity));
    }
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("1 lowest"));
    const double t = o.plate.t, D = o.plate.E * t * t * t / (12 * (1 - o.plate.nu * o.plate.nu));
    const double hz = 10.2158 / (2 * kPi * o.plate.a * o.plate.a) * std::sqrt(D / (0.284 * t / 386.0886));
    QVERIFY(std::fabs(engine.modes[0].hz / hz - 1) < 1e-4);
    QVERIFY(
        o.Get<QLabel>("lblLowest")->text().contains(QString::fromStdString(FormatSignificantWide(engine.modes[0].hz))));
    QVERIFY(o.Get<QLabel>("lblDensitySource")->text().contains(QStringLiteral("Test steel")));
}

// The frequencies fall as the square root of the mass grows: an added mass of as much as the plate's own
// halves the mass's share, f / sqrt(2). The plate keeps what is typed; a box it cannot read keeps the last
// good value and says why; without any mass the table has lambda^2 alone.
void ModesWindowTest::typedMassesRecomputeTheModes() {
    Opened o({.type = SOLID, .outer = SIMPLE, .load = UNIFORM, .ro = 0});
    const double f0 = o.window->modes().result.modes[0].hz;
    const double own = 0.284 * o.plate.t;  // the plate's own weight per area, lb/in^2
    o.Type("txtAddedMass", QString::number(own, 'g', 17));
    QCOMPARE(o.plate.vibration.addedMass, own);
    QVERIFY(std::fabs(o.window->modes().result.modes[0].hz / (f0 / std::sqrt(2.0)) - 1) < 1e-12);
    QCOMPARE(o.Cell(0, 2), QString::fromStdString(FormatSignificantWide(o.window->modes().result.modes[0].hz)));

    o.Type("txtAddedMass", QStringLiteral("1,5"));
    QCOMPARE(o.plate.vibration.addedMass, own);
    QVERIFY(o.Get<QLabel>("lblNote")->text().contains(QStringLiteral("added mass")));

    o.Type("txtAddedMass", QString());
    o.Type("txtDensity", QString());
    QCOMPARE(o.plate.design.density, 0.0);
    QVERIFY(!o.window->modes().result.hasFrequencies);
    QCOMPARE(o.Cell(0, 2), QStringLiteral("\u2014"));
    QVERIFY(!o.Get<QLabel>("lblNote")->text().isEmpty());
    QVERIFY(o.Get<QLabel>("lblDensitySource")->text().startsWith(QStringLiteral("typed")));
}

// Seen from above the drawing's x and y are the plate's: each nodal circle lies at the engine's radius, the
// mesh changes side between the two circles of the mesh either side of it and nowhere else along a spoke,
// the n nodal diameters lie where cos(n phi) = 0, and nothing is drawn inside the hole.
void ModesWindowTest::theShapeHasItsNodalLinesWhereTheEngineSays() {
    Opened o({.inner = FREE, .outer = FIXED, .load = UNIFORM, .a = 10, .b = 2, .ro = 2});
    o.FromAbove();
    const std::vector<PlateMode>& modes = o.window->modes().result.modes;
    int circled = -1, diametral = -1;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (circled < 0 && modes[i].n == 0 && modes[i].s >= 1) circled = static_cast<int>(i);
        if (diametral < 0 && modes[i].n >= 2) diametral = static_cast<int>(i);
    }
    QVERIFY(circled >= 0 && diametral >= 0);

    o.window->SelectMode(circled);
    const PlateMode& m = modes[circled];
    QCOMPARE(static_cast<int>(m.nodalRadii.size()), m.s);
    int nodal = 0;
    QList<double> circleRadii;
    QList<DrawOp> spoke;  // the mesh along phi = 0: y = 0, x > 0
    for (const DrawOp& op : o.Lines()) {
        for (int k : {0, 2}) QVERIFY(Radius(op.v[k], op.v[k + 1]) >= o.plate.b * (1 - 1e-9));
        if (op.color == kNodalColour) {
            ++nodal;
            circleRadii << Radius(op.v[0], op.v[1]);
        } else if (std::fabs(op.v[1]) < 1e-5 && std::fabs(op.v[3]) < 1e-5 && op.v[0] > 0 && op.v[2] > 0) {
            spoke << op;
        }
    }
    QVERIFY(nodal > 0);
    for (double r : circleRadii) {
        bool onOne = false;
        for (double nodalR : m.nodalRadii) onOne = onOne || std::fabs(r - nodalR) < 1e-9 * o.plate.a;
        QVERIFY2(onOne, qPrintable(QString::number(r)));
    }
    std::sort(spoke.begin(), spoke.end(), [](const DrawOp& a, const DrawOp& b) { return a.v[0] < b.v[0]; });
    QCOMPARE(spoke.size(), static_cast<qsizetype>(kShapeRings));
    QList<double> changes;  // between the middles of neighbouring segments of other colours
    for (int i = 1; i < spoke.size(); ++i)
        if (spoke[i].color != spoke[i - 1].color) changes << spoke[i].v[0];
    QCOMPARE(changes.size(), static_cast<qsizetype>(m.s));
    const double ring = (o.plate.a - o.plate.b) / kShapeRings;
    for (int k = 0; k < changes.size(); ++k) QVERIFY(std::fabs(changes[k] - m.nodalRadii[k]) <= ring);

    o.window->SelectMode(diametral);
    const int n = modes[diametral].n;
    QList<double> angles;
    for (const DrawOp& op : o.Lines())
        for (int k : {0, 2})
            if (op.color == kNodalColour && Radius(op.v[k], op.v[k + 1]) > o.plate.a * (1 - 1e-9))
                angles << std::atan2(op.v[k + 1], op.v[k]);
    QCOMPARE(angles.size(), static_cast<qsizetype>(2 * n));
    for (double phi : angles) QVERIFY2(std::fabs(std::cos(n * phi)) < 1e-6, qPrintable(QString::number(phi)));
}

// At its two extremes the shape is the same with the sides swapped: what was above its rest is below it.
void ModesWindowTest::theAnimationSwingsBetweenTheTwoExtremes() {
    Opened o({.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 0});
    o.window->SelectMode(1);
    o.window->SetSwing(1);
    const QList<DrawOp> up = o.Lines();
    o.window->SetSwing(-1);
    const QList<DrawOp> down = o.Lines();
    QCOMPARE(up.size(), down.size());
    int swapped = 0, moved = 0;
    for (int i = 0; i < up.size(); ++i) {
        if (up[i].color == kShapeUpColour && down[i].color == kShapeDownColour) ++swapped;
        if (up[i].v[1] != down[i].v[1]) ++moved;
    }
    QVERIFY(swapped > up.size() / 3);
    QVERIFY(moved > up.size() / 3);

    o.Get<QCheckBox>("chkAnimate")->setChecked(true);
    QVERIFY(o.window->animating());
    QTRY_VERIFY(o.window->swing() < 0.9);
    QVERIFY(o.window->swing() >= -1 && o.window->swing() <= 1);
    o.Get<QCheckBox>("chkAnimate")->setChecked(false);
    QVERIFY(!o.window->animating());
    QCOMPARE(o.window->swing(), 1.0);
}

// The rotation bars turn the shape as the display window's do; Enclose fits all of it; Zoom In and two
// clicks zoom to the rectangle between them.
void ModesWindowTest::theShapeTurnsAndZooms() {
    Opened o({.type = SOLID, .outer = FIXED, .load = UNIFORM, .ro = 0});
    o.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    o.Get<QScrollBar>("sclZAxis")->setValue(90);
    QCOMPARE(o.window->rotation().RotZ, RotZFromScroll(90));
    QCOMPARE(o.Get<QLabel>("lblZVal")->text(), QStringLiteral("90\u00b0"));
    o.Get<QPushButton>("cmdEnclose")->click();
    auto* picture = o.Get<PictureBox>("picShape");
    const ViewRect fitted = picture->view();
    for (const DrawOp& op : o.Lines())
        for (int k : {0, 2}) {
            QVERIFY(op.v[k] >= fitted.left && op.v[k] <= fitted.left + fitted.width);
            QVERIFY(op.v[k + 1] >= fitted.top && op.v[k + 1] <= fitted.top + fitted.height);
        }
    o.Get<QPushButton>("cmdZoomIn")->click();
    emit picture->MouseDown(MouseButtons::Left, ShiftKeys::None, fitted.left + fitted.width / 4,
                            fitted.top + fitted.height / 4);
    emit picture->MouseDown(MouseButtons::Left, ShiftKeys::None, fitted.left + fitted.width / 2,
                            fitted.top + fitted.height / 2);
    QVERIFY(picture->view().width < fitted.width / 3);
}

// A page with the table and the lowest three shapes; the table as CSV and on the clipboard; the shape.
void ModesWindowTest::theFileMenuWritesTheModes() {
    Opened o({.inner = FREE, .outer = FIXED, .load = UNIFORM, .a = 10, .b = 2, .ro = 2});
    const QString pdf = dir_.filePath(QStringLiteral("modes.pdf")), csv = dir_.filePath(QStringLiteral("modes.csv")),
                  png = dir_.filePath(QStringLiteral("shape.png"));
    o.desktop.exportPaths = {pdf, csv, png};
    for (const char* action : {"FileExportPdf", "FileExportCsv", "FileSaveGraph", "FileCopy"})
        o.window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    QVERIFY2(o.desktop.messages.isEmpty(), qPrintable(o.desktop.Texts().join('\n')));
    QCOMPARE(testing::PdfPages(pdf), 1);
    const QString text = testing::PdfText(pdf).simplified();
    QVERIFY(text.contains(QStringLiteral("Natural frequencies")));
    QVERIFY(text.contains(QStringLiteral("1, lowest")));
    QVERIFY(text.contains(QStringLiteral("mode 3: n =")));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
    QCOMPARE(rows.size(), static_cast<qsizetype>(kDefaultModeCount + 1));
    QVERIFY(rows.first().startsWith("mode,n,s,multiplicity,lambda2,f (Hz)"));
    QVERIFY(QImage(png).width() > 0);
    QVERIFY(o.desktop.clipboard.contains(QStringLiteral("mode\tn\ts")));
}

// Asked for by the plate file, or the window opened for a plate with a density: then the main report holds
// the modes; otherwise it does not.
void ModesWindowTest::theMainReportListsTheModesWhenAsked() {
    PlateState plate = Solved({});
    RecordingDesktop desktop;
    const auto report = [&](const QString& name) {
        ResultsWindow window(plate, SolveDistributions(plate), desktop);
        if (name == QLatin1String("opened"))
            window.findChild<QAction*>(QStringLiteral("NaturalFrequencies"))->trigger();
        const QString path = dir_.filePath(name + QStringLiteral(".pdf"));
        desktop.exportPaths = {path};
        window.findChild<QAction*>(QStringLiteral("FileExportPdf"))->trigger();
        return testing::PdfText(path).contains(QStringLiteral("Natural frequencies"));
    };
    QVERIFY(!report(QStringLiteral("plain")));
    plate.design.density = 0.284;
    QVERIFY(!report(QStringLiteral("density")));
    QVERIFY(report(QStringLiteral("opened")));
    QCOMPARE(desktop.opened.last().window, RecordingDesktop::Window::Modes);
    plate.design.density = 0;
    plate.vibration.modes = 6;
    QVERIFY(report(QStringLiteral("asked")));
}

QTEST_MAIN(ModesWindowTest)
#include "modes_window_test.moc"
