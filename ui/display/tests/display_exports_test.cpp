// The display window keeps its work: the report with the 3-D view as shown, the mesh as CSV and on the
// clipboard, the view as a picture; and a report without the window opens on the same view.

#include <QAction>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <charconv>
#include <cmath>

#include "engine/exact/exact_eccentric.h"
#include "ui/display/descending_scroll_bar.h"
#include "ui/display/display_window.h"
#include "ui/display/opening_view.h"
#include "ui/display/tests/eccentric_plate.h"
#include "ui/report/tests/pdf_text.h"
#include "ui/design/recording_desktop.h"
#include "ui/shell/recording_surface.h"

using namespace orbex;

namespace {

// Holds a solved plate with the window open on it. Members are destroyed in reverse order, so the
// window goes first, while the plate it keeps by reference still exists.
struct Opened {
    explicit Opened(EdgeCode edge, const EccentricTexts& texts = {}) {
        // SolveEccentric has to fill the plate before SolveMesh reads it, and both before the
        // window is built. The three-argument constructor takes the plate as inch-pound, hence the
        // in and psi headings expected below.
        if (!SolveEccentric(plate, edge, texts)) qFatal("plate rejected");
        results = SolveMesh(plate);
        window = std::make_unique<DisplayWindow>(plate, results, desktop);
    }
    void Trigger(const char* action) {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(action));
        // qFatal ends the whole run, so a wrong object name can't pass as an action that did
        // nothing.
        if (!a) qFatal("no action %s", action);
        a->trigger();
    }
    PlateState plate;
    MeshResults results;
    RecordingDesktop desktop;
    std::unique_ptr<DisplayWindow> window;
};

// Reads a leading number regardless of locale and ignores what follows it: "0.3161 in" gives
// 0.3161. Text that doesn't start with a number leaves v as NaN, which matches no finite value.
double Read(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    double v = std::nan("");
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
    return v;
}

using orbex::testing::PdfText;

// A file ending in a newline yields one last empty string. A file that can't be opened yields an
// empty list, so callers check the size before indexing.
QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

}  // namespace

class DisplayExportsTest : public QObject {
    Q_OBJECT
private slots:
    void csvAndClipboardHoldEveryMeshPointWithTheExactValues();
    void reportShowsTheViewAndThePickedPoint();
    void saveGraphDrawsTheViewAsShown();
    void openingViewIsTheWindowsFirstView();
};

void DisplayExportsTest::csvAndClipboardHoldEveryMeshPointWithTheExactValues() {
    QTemporaryDir dir;
    Opened o(SIMPLE);
    const ExactMeshResults exact = SolveExactMesh(o.plate);
    // The path must be in place before Trigger, because the export runs inside that call.
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("mesh.csv"))};
    o.Trigger("FileExportCsv");
    const QStringList csv = Lines(dir.filePath(QStringLiteral("mesh.csv")));
    // The heading, one row per mesh point, and the empty string after the final newline.
    QCOMPARE(csv.size(), 1 + kMeshPoints + 1);
    QCOMPARE(csv[0].split(',').mid(8),
             (QStringList{"Defl_exact (in)", "Mr_exact (in-lb/in)", "Mt_exact (in-lb/in)", "Mrt_exact (in-lb/in)",
                          "sr_exact (psi)", "st_exact (psi)", "trt_exact (psi)", "svm_exact (psi)"}));
    // Bending stress at the surface is 6M/t²: with t = 0.5 the factor is 24, so a moment of 100
    // in-lb/in gives 2400 psi. The cast makes the square a double product.
    const double bending = 6 / (double(o.plate.t) * o.plate.t);
    for (int k = 0; k < kMeshPoints; ++k) {
        const QStringList cells = csv[k + 1].split(',');
        QCOMPARE(cells.size(), 16);
        // QCOMPARE allows doubles a relative difference of about 1e-12, so a last-digit rounding
        // difference passes.
        QCOMPARE(Read(cells[5]), o.results.mesh.Mesh[k].Defl);
        QCOMPARE(Read(cells[8]), exact.points[k].Defl);
        QCOMPARE(Read(cells[12]), bending * exact.points[k].Mr);
    }

    // Emitting the signal skips real mouse events. Its coordinates are view units, so the
    // projected position of point 30 picks that point, which must happen before the copy.
    emit o.window->findChild<PictureBox*>(QStringLiteral("Picture1"))
        ->MouseDown(MouseButtons::Right, ShiftKeys::None, o.window->View()[30].x, o.window->View()[30].y);
    o.Trigger("FileCopy");
    const QStringList lines = o.desktop.clipboard.split('\n');
    // The first blank line parts the read-outs from the table. Without one, indexOf gives -1,
    // table becomes 0, and the search for the picked point fails on an empty list.
    const int table = lines.indexOf(QString()) + 1;
    QCOMPARE(lines.size() - table, 1 + kMeshPoints + 1);
    QCOMPARE(lines[table], csv[0].split(',').join('\t'));
    QVERIFY(lines.mid(0, table).contains(QStringLiteral("picked point k\t30")));
    int found = 0;
    for (const QString& line : lines.mid(0, table)) {
        const QStringList cells = line.split('\t');
        // Compared with ==, so the copied text must read back to exactly the stored value. R and y
        // each add one, and a missing row leaves found below 2.
        if (cells[0] == QLatin1String("R")) found += Read(cells[1]) == o.results.mesh.Mesh[30].R;
        if (cells[0] == QLatin1String("y")) found += Read(cells[1]) == o.results.mesh.Mesh[30].Defl;
    }
    QCOMPARE(found, 2);
}

void DisplayExportsTest::reportShowsTheViewAndThePickedPoint() {
    QTemporaryDir dir;
    Opened o(FIXED);
    o.window->findChild<DescendingScrollBar*>(QStringLiteral("sclXAxis"))->SetValue(30);
    // The window starts on the classical surface, so one trigger switches to the exact one.
    // Turning and switching both come before the click, which needs the current projected position
    // of point 12.
    o.Trigger("ExactSurface");
    emit o.window->findChild<PictureBox*>(QStringLiteral("Picture1"))
        ->MouseDown(MouseButtons::Right, ShiftKeys::None, o.window->View()[12].x, o.window->View()[12].y);
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("report.pdf"))};
    o.Trigger("FileExportPdf");
    const QString text = PdfText(dir.filePath(QStringLiteral("report.pdf")));
    QVERIFY(text.contains(QStringLiteral("the exact surface: rotation X 30°, Y 0°, Z 0°")));
    QVERIFY(text.contains(QStringLiteral("picked point R")));
    QVERIFY(text.contains(QStringLiteral("edge moment nearest the load Mn")));
    QVERIFY(o.desktop.messages.isEmpty());
}

// The picture is Picture1's view drawn three times as large: the same mesh lines, scaled.
void DisplayExportsTest::saveGraphDrawsTheViewAsShown() {
    QTemporaryDir dir;
    Opened o(SIMPLE);
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("view.png"))};
    o.Trigger("FileSaveGraph");
    const QImage png(dir.filePath(QStringLiteral("view.png")));
    auto* picture = o.window->findChild<PictureBox*>(QStringLiteral("Picture1"));
    QCOMPARE(png.size(), picture->size() * 3);

    const MeshView shown = o.window->ShownView();
    // The surfaces differ threefold in size, so equal line coordinates show that drawing is done
    // in view units. No zoom corner is held, so PaintPicture draws just the wire frame.
    RecordingSurface big(QSizeF(picture->size() * 3)), small(QSizeF(picture->size()));
    big.SetView(shown.view);
    small.SetView(picture->view());
    shown.draw(big);
    o.window->PaintPicture(small);
    QCOMPARE(big.OfKind(DrawOp::Line).size(), small.OfKind(DrawOp::Line).size());
    QCOMPARE(big.OfKind(DrawOp::Line).value(5).v, small.OfKind(DrawOp::Line).value(5).v);
}

void DisplayExportsTest::openingViewIsTheWindowsFirstView() {
    for (EdgeCode edge : {SIMPLE, FIXED}) {
        Opened o(edge);
        // The unit system must be the one Opened's window uses, since it decides the scale kept
        // when the fitted one isn't finite.
        const MeshView opening = OpeningMeshView(o.results, UnitSystem::InchPound);
        const MeshView shown = o.window->ShownView();
        QCOMPARE(opening.ViewScale, shown.ViewScale);
        const ViewRect a = opening.view, b = shown.view;
        // Tolerances are relative to the view: at a width of 10, left may differ by 0.00001 and
        // width by 0.01.
        QVERIFY2(std::fabs(a.left - b.left) < 1e-6 * a.width && std::fabs(a.width - b.width) < 1e-3 * a.width &&
                     std::fabs(a.top - b.top) < 1e-3 * a.height,
                 qPrintable(QStringLiteral("%1 %2 %3 / %4 %5 %6")
                                .arg(a.left)
                                .arg(a.top)
                                .arg(a.width)
                                .arg(b.left)
                                .arg(b.top)
                                .arg(b.width)));
    }
}

// Supplies main and the application object that widgets need, then runs the private slots in turn.
QTEST_MAIN(DisplayExportsTest)
#include "display_exports_test.moc"
