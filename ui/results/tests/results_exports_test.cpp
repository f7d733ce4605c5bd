// The results window keeps its work: the File menu's report, print, CSV, clipboard and picture through
// the desktop seam, the plate in the header, and the large graphs with their cursor linked both ways.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <charconv>
#include <cmath>

#include "engine/classical/distributions.h"
#include "engine/number_format.h"
#include "engine/design/stresses.h"
#include "testing/test_plates.h"
#include "model/input_model.h"
#include "model/unit_switch.h"
#include "ui/input/input_window.h"
#include "ui/report/report.h"
#include "ui/report/tests/pdf_text.h"
#include "ui/results/graph_window.h"
#include "ui/results/results_window.h"
#include "ui/shell/fonts.h"
#include "ui/design/companion_windows.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

using namespace orbex;
using orbex::testing::Solved;
using orbex::testing::TestPlate;

namespace {

// A plate solved and shown in a results window, with a recording desktop in place of the real
// dialogs. A default-constructed one holds the example plate: annular, a = 10, b = 5, t = 0.5,
// with a line load of 10 lb/in at ro = 7.5.
struct Opened {
    explicit Opened(const TestPlate& wanted = {})
        : plate(Solved(wanted)), results(SolveDistributions(plate)), window(plate, results, desktop) {}
    // Goes through the same QAction a user's menu choice would fire. An unknown name aborts the
    // run, since a misspelt action would otherwise look like an export that did nothing. The
    // search is recursive and takes the first match, so once a large graph is open, whose menu
    // repeats some of these names, fetch the action from the window's own menu bar instead.
    void Trigger(const char* action) {
        auto* a = window.findChild<QAction*>(QString::fromLatin1(action));
        if (!a) qFatal("no action %s", action);
        a->trigger();
    }
    // Members are built in the order they are declared here, whatever the initialiser list says:
    // results is computed from plate, and window is given the three before it. Keep window last,
    // so that it is also the first to be destroyed.
    RecordingDesktop desktop;
    PlateState plate;
    RadialResults results;
    ResultsWindow window;
};

// A file that cannot be opened gives the same empty array as an empty file, so a failed export
// shows up in the caller's comparison of lines or text, not here.
QByteArray Slurp(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a cell strictly: std::from_chars ignores the locale, and the number must fill the cell to
// its last character. "7.5" gives 7.5, while "7.5 in", "7,5" and an empty cell give NaN, which
// equals no finite expected value and fails a <= test.
double Read(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    double v = std::nan("");
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
    return error == std::errc() && end == bytes.data() + bytes.size() ? v : std::nan("");
}

using orbex::testing::PdfText;

// The twip position inside a graph window's plot where the radius r is, halfway up.
QPoint PixelOf(const GraphWindow& graph, double r) {
    // The geometry is in twips and mouse events are in widget pixels, hence the division. Rounding
    // to a whole pixel moves the point slightly off r, so callers either allow a tolerance or turn
    // the pixel back into a radius. The plot has to be laid out first, which is why they call
    // Render() before this.
    const PlotGeometry& g = graph.geometry();
    return QPointF(g.X(r) / kTwipsPerPixel, g.plot.center().y() / kTwipsPerPixel).toPoint();
}

}  // namespace

// QtTest runs each private slot as a test of its own. Every slot builds its own windows, and its
// own temporary folder where it writes files, so none depends on what another left behind. A
// failed QVERIFY or QCOMPARE returns from the function it stands in, which is why sizes are
// checked before the cells are indexed.
class ResultsExportsTest : public QObject {
    Q_OBJECT
private slots:
    void fileMenuComesFirst();
    void exportCsvWritesTheSamplesBesideThePlateFile();
    void cancelledOrFailedExportsChangeNothing();
    void copyPutsTheReadoutsAndOneRowPerSample();
    void copyReachesTheSystemClipboardWithTheStresses();
    void exportPdfAndPrintWriteTheReportAsShown();
    void saveGraphWritesPngOrSvgBySuffix();
    void headerNamesThePlate();
    void largeGraphOpensFromADoubleClickOrTheContextMenu();
    void largeGraphCursorIsTheResultsWindowsCursor();
    void largeGraphReadsThePointUnderThePointer();
    void inSIEveryExportNamesTheSIUnits();
    void centralPressureExportsCarryTheExactSolution();
    void largeGraphFollowsTheResultsWindowsView();
    void aSecondPlateReportsItsOwnEdgeValues();
};

void ResultsExportsTest::fileMenuComesFirst() {
    Opened o;
    QMenuBar* bar = o.window.findChild<QMenuBar*>();
    QStringList menus;
    // The texts are compared with their ampersands, so a changed mnemonic letter fails as well as
    // a changed order or wording.
    for (QAction* a : bar->actions()) menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&View", "&Design", "&Help"}));
    QStringList items;
    // Separators have no text worth comparing and are skipped: the test fixes the order of the
    // items, not how they are grouped.
    for (QAction* a : o.window.findChild<QMenu*>(QStringLiteral("File"))->actions())
        if (!a->isSeparator()) items << a->text();
    QCOMPARE(items, (QStringList{"&Export PDF...", "&Print...", "Export C&SV...", "&Copy", "Save &Graph..."}));
}

void ResultsExportsTest::exportCsvWritesTheSamplesBesideThePlateFile() {
    QTemporaryDir dir;
    Opened o;
    // The document's path is what the suggested export name is built from; the flag beside it says
    // whether the plate has unsaved changes.
    o.desktop.document = {dir.filePath(QStringLiteral("bracket.orbex")), false};
    // The answer the recording desktop gives when the export dialog is asked for a path. What the
    // window suggested is kept separately in exportDialogs, so the suggestion and the file written
    // are checked independently.
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("bracket.csv"))};
    o.Trigger("FileExportCsv");
    QCOMPARE(o.desktop.exportDialogs,
             (QList<QPair<ExportKind, QString>>{{ExportKind::Csv, dir.filePath(QStringLiteral("bracket.csv"))}}));
    const QStringList lines = QString::fromUtf8(Slurp(dir.filePath(QStringLiteral("bracket.csv")))).split('\n');
    // One header, one row per sample, and the empty string that split() leaves after the final
    // line break.
    QCOMPARE(lines.size(), 1 + kSampleCount + 1);
    QCOMPARE(lines[0], QStringLiteral("r (in),y (in),theta (rad),Mr (in-lb/in),Mt (in-lb/in),Q (lb/in),sr (psi),st "
                                      "(psi),svm (psi),tau (psi)"));
    const RadialStresses stresses = SolveRadialStresses(o.plate, o.results);
    // Row i + 1 belongs to sample i because of the header. QCOMPARE on doubles allows a relative
    // difference of only about 1e-12, so the file must carry the values at nearly full precision;
    // the four digits of the read-outs would fail here.
    for (int i = 0; i < kSampleCount; ++i) {
        const QStringList cells = lines[i + 1].split(',');
        const ResultPoint& p = o.results.samples[i];
        QCOMPARE(cells.size(), 10);
        QCOMPARE(Read(cells[0]), p.r);
        QCOMPARE(Read(cells[1]), p.y);
        QCOMPARE(Read(cells[5]), p.Q);
        QCOMPARE(Read(cells[7]), stresses.samples[i].st);
        QCOMPARE(Read(cells[8]), stresses.samples[i].svm);
    }
    QVERIFY(o.desktop.messages.isEmpty());
}

void ResultsExportsTest::cancelledOrFailedExportsChangeNothing() {
    QTemporaryDir dir;
    Opened o;
    // No export path is queued, which stands for a dialog closed without a choice; clearing
    // printTo does the same for the print dialog. Each dialog must still have been shown, and
    // giving up is not an error, so no message may follow.
    for (const char* action : {"FileExportCsv", "FileExportPdf", "FileSaveGraph"}) o.Trigger(action);
    o.desktop.printTo.clear();
    o.Trigger("FilePrint");
    QCOMPARE(o.desktop.exportDialogs.size(), 3);
    QCOMPARE(o.desktop.printDialogs, 1);
    QVERIFY(o.desktop.messages.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});

    // A folder where the file should go: the message says so and the folder stays as it was.
    const QString folder = dir.filePath(QStringLiteral("results.csv"));
    QVERIFY(QDir().mkdir(folder));
    for (const char* action : {"FileExportCsv", "FileExportPdf", "FileSaveGraph"}) {
        // Queued afresh for each action, as one export takes one path.
        o.desktop.exportPaths = {folder};
        o.Trigger(action);
    }
    QCOMPARE(o.desktop.messages.size(), 3);
    // Only the level and the start of the text are fixed. What follows the colon is the reason for
    // the failure, which may differ between systems.
    for (const auto& [level, text] : o.desktop.messages) {
        QCOMPARE(level, MessageLevel::Error);
        QVERIFY2(text.startsWith("Cannot save " + folder + ": "), qPrintable(text));
    }
    QVERIFY(QFileInfo(folder).isDir());
    // A failed export has to leave the busy state as well, just as a successful one does.
    QCOMPARE(o.desktop.busy, false);
}

void ResultsExportsTest::copyPutsTheReadoutsAndOneRowPerSample() {
    Opened o;
    // MoveCursor takes a horizontal position, not a radius, so XOfRadius converts first. The
    // cursor snaps to its bar, and for that reason the expected values further down are evaluated
    // at cursorRadius() and not at 8.0.
    o.window.MoveCursor(XOfRadius(o.plate, 8.0));
    o.Trigger("FileCopy");
    const QStringList lines = o.desktop.clipboard.split('\n');
    // indexOf gives -1 when nothing is found, which becomes 0 and fails the next check. If only
    // the separating row were missing, the search would stop at the empty string after the last
    // line break, and the row count below would come out as 0.
    const int table = lines.indexOf(QString()) + 1;  // the read-outs, an empty row, the table
    QVERIFY(table > 0);
    QCOMPARE(lines.size() - table, 1 + kSampleCount + 1);
    // The first six columns are r, y, theta, Mr, Mt and Q; mid(6) leaves the stresses.
    QCOMPARE(lines[table].split('\t').mid(6), (QStringList{"sr (psi)", "st (psi)", "svm (psi)", "tau (psi)"}));
    const RadialStresses stresses = SolveRadialStresses(o.plate, o.results);
    for (int i = 0; i < kSampleCount; ++i) {
        const QStringList cells = lines[table + 1 + i].split('\t');
        QCOMPARE(cells.size(), 10);
        QCOMPARE(Read(cells[4]), o.results.samples[i].Mt);
        QCOMPARE(Read(cells[7]), stresses.samples[i].st);
    }
    // The read-out row holds the engine's values at the cursor.
    PlateState copy = o.plate;
    // Evaluated on a copy, so the plate the window was opened with stays as it is, whatever the
    // call does to its argument.
    const ResultPoint at = EvaluateAtRadius(copy, o.window.cursorRadius());
    QStringList cursor;
    for (const QString& line : lines.mid(0, table))
        if (line.startsWith(QStringLiteral("cursor\t"))) cursor = line.split('\t');
    // A label and the ten columns of the table, so table column k is found at k + 1 here: 1 is r,
    // 4 is Mr, 7 is sr, 9 is svm and 10 is tau.
    QCOMPARE(cursor.size(), 11);
    QCOMPARE(Read(cursor[1]), at.r);
    QCOMPARE(Read(cursor[2]), at.y);
    QCOMPARE(Read(cursor[4]), at.Mr);
    // Under the stress columns: the cursor's stresses, the largest and smallest over the plate. No sample
    // of the table lies beyond them.
    const double t = o.plate.t;
    // The stress is derived again from the engine's moment and not read from the stress solver.
    // With t = 0.5 the factor 6 / t^2 is 24, and 1.5 / t for the shear below is 3. The comparison
    // is relative, to allow for the last digits of a different order of operations.
    QVERIFY(std::fabs(Read(cursor[7]) - 6 * at.Mr / (t * t)) <= 1e-12 * std::fabs(6 * at.Mr / (t * t)));
    QVERIFY(std::fabs(Read(cursor[10]) - 1.5 * at.Q / t) <= 1e-12 * std::fabs(1.5 * at.Q / t) + 1e-300);
    QStringList largest, smallest;
    for (const QString& line : lines.mid(0, table)) {
        if (line.startsWith(QStringLiteral("largest\t"))) largest = line.split('\t');
        if (line.startsWith(QStringLiteral("smallest\t"))) smallest = line.split('\t');
    }
    QCOMPARE(largest.size(), 11);
    QCOMPARE(smallest.size(), 11);
    QCOMPARE(smallest[9], QString());  // von Mises has no smallest worth giving
    // A sample may coincide with an extreme, so the limits need some slack. The factor alone gives
    // none when the extreme is zero, and would tighten the limit for a negative largest or a
    // positive smallest value; the absolute 1e-9 covers those cases.
    for (int i = 0; i < kSampleCount; ++i) {
        const QStringList cells = lines[table + 1 + i].split('\t');
        for (int k : {6, 7, 9})  // sr, st, tau: the table's column k is the read-outs' column k + 1
            QVERIFY2(Read(cells[k]) <= Read(largest[k + 1]) * (1 + 1e-12) + 1e-9 &&
                         Read(cells[k]) >= Read(smallest[k + 1]) * (1 + 1e-12) - 1e-9,
                     qPrintable(QStringLiteral("sample %1, column %2").arg(i).arg(k)));
        // Von Mises is held against the largest value only: its cell in the smallest row is empty,
        // Read would return NaN for it, and a comparison with NaN fails.
        QVERIFY(Read(cells[8]) <= Read(largest[9]) * (1 + 1e-12));
    }
}

// Through the real desktop seam, as a spreadsheet would paste it: the stress columns after the classical
// ones, one row per sample, each row's stresses those of its own moments and shear on the lower face,
// sr = 6 Mr / t^2, st = 6 Mt / t^2, svm = sqrt(sr^2 - sr st + st^2), tau = 1.5 Q / t.
void ResultsExportsTest::copyReachesTheSystemClipboardWithTheStresses() {
    // The pressure starts at ro = b = 3, so the whole ring is loaded. The thickness 0.375 is 3/8,
    // which a float holds exactly, so widening it to double below adds no error to t^2.
    PlateState plate = Solved({.outer = FIXED, .load = UNIFORM, .b = 3, .t = 0.375f, .ro = 3, .value = 25});
    const RadialResults results = SolveDistributions(plate);
    QtDesktop desktop;
    CompanionWindows companions;
    ResultsWindow window(plate, results, {desktop, companions});
    // The system clipboard outlives a single test and is shared with other programs; emptying it
    // first means the text read back comes from this copy.
    QGuiApplication::clipboard()->clear();
    window.findChild<QAction*>(QStringLiteral("FileCopy"))->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    const int table = lines.indexOf(QString()) + 1;
    QVERIFY(table > 0);
    QCOMPARE(lines.size() - table, 1 + kSampleCount + 1);
    QCOMPARE(lines[table], QStringLiteral("r (in)\ty (in)\ttheta (rad)\tMr (in-lb/in)\tMt (in-lb/in)\tQ (lb/in)\tsr "
                                          "(psi)\tst (psi)\tsvm (psi)\ttau (psi)"));
    const double t = plate.t;
    double largest = 0;
    for (int i = 0; i < kSampleCount; ++i) {
        QList<double> v;
        for (const QString& cell : lines[table + 1 + i].split('\t')) v << Read(cell);
        QCOMPARE(v.size(), 10);
        QCOMPARE(v[0], results.samples[i].r);
        // Worked out from the moments in the same row as pasted, not from the solver's samples, so
        // a stress set beside the wrong row's moments is caught.
        const double sr = 6 * v[3] / (t * t), st = 6 * v[4] / (t * t);
        const double expected[] = {sr, st, std::sqrt(sr * sr - sr * st + st * st), 1.5 * v[5] / t};
        // The four expected values line up with cells 6 to 9. The tolerance is relative above 1
        // psi and a fixed 1e-12 below it, so a stress near zero does not demand an impossible
        // match.
        for (int k = 0; k < 4; ++k)
            QVERIFY2(std::fabs(v[6 + k] - expected[k]) <= 1e-12 * std::max(1.0, std::fabs(expected[k])),
                     qPrintable(lines[table + 1 + i]));
        largest = std::max(largest, std::fabs(v[8]));
    }
    // Guards the loop above, which a table full of zeros would satisfy just as well.
    QVERIFY2(largest > 1000, "the plate is stressed");
}

void ResultsExportsTest::exportPdfAndPrintWriteTheReportAsShown() {
    QTemporaryDir dir;
    Opened o;
    // This path is only used for names: the report prints the file name with its unsaved mark, and
    // the dialog's suggestion keeps the folder and base name with the suffix changed to .pdf. The
    // file itself goes to the temporary folder.
    o.desktop.document = {QStringLiteral("/plates/bracket.orbex"), true};
    o.window.MoveCursor(XOfRadius(o.plate, 8.5));
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("report.pdf"))};
    o.Trigger("FileExportPdf");
    QCOMPARE(o.desktop.exportDialogs.value(0).second, QStringLiteral("/plates/bracket.pdf"));
    const QString text = PdfText(dir.filePath(QStringLiteral("report.pdf")));
    QVERIFY(text.contains(QStringLiteral("Plate file: bracket.orbex (with unsaved changes)")));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\n\\s*8\\.500\\s+-0\\.00"))), "the cursor's read-out");

    // The dialog opens on the locale's paper; the pages follow what is chosen there.
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        // Both rounds write to the same file, so the second also shows that an earlier print is
        // replaced: its page size must be the new one.
        o.desktop.printTo = dir.filePath(QStringLiteral("printed.pdf"));
        o.desktop.printPaper = paper;
        o.Trigger("FilePrint");
        // printPageSize is the size the dialog was opened with, the same in both rounds, whereas
        // printPaper is the choice made in it.
        QCOMPARE(o.desktop.printPageSize.id(), LocalePageSize());
        QVERIFY(PdfText(o.desktop.printTo).contains(QStringLiteral("Orbex Plate Report")));
        QProcess info;
        // Needs the pdfinfo tool on the path. If it cannot be started the output is empty and the
        // next check fails.
        info.start(QStringLiteral("pdfinfo"), {o.desktop.printTo});
        info.waitForFinished(30000);
        // Page sizes in points of 1/72 in: Letter is 8.5 x 72 = 612 by 11 x 72 = 792, and A4 is
        // 210 / 25.4 x 72 = 595.3 by 841.9, shown as 595 x 842.
        QVERIFY(info.readAllStandardOutput().contains(paper == QPageSize::Letter ? "612 x 792" : "595 x 842"));
    }
    QVERIFY(o.desktop.messages.isEmpty());
}

void ResultsExportsTest::saveGraphWritesPngOrSvgBySuffix() {
    QTemporaryDir dir;
    Opened o;
    // Two paths for two exports, used in this order. The capital suffix checks that the format is
    // chosen without regard to case.
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("graphs.png")), dir.filePath(QStringLiteral("graphs.SVG"))};
    o.Trigger("FileSaveGraph");
    o.Trigger("FileSaveGraph");
    const QImage png(dir.filePath(QStringLiteral("graphs.png")));
    // The five graphs lie one above another, each 760 wide and 210 high, so the picture is 1050
    // pixels tall.
    QCOMPARE(png.size(), QSize(760, 5 * 210));
    // QColor compares the alpha too, so a transparent background would fail as well as a dark one.
    QVERIFY(png.pixelColor(2, 2) == QColor(Qt::white));
    const QByteArray svg = Slurp(dir.filePath(QStringLiteral("graphs.SVG")));
    QVERIFY(QSvgRenderer(svg).isValid());
    // The angle brackets tie the title to the content of an SVG element; letters drawn as outlines
    // would not contain it.
    QVERIFY2(svg.contains(">Deflection y (in)<"), "text stays text");
}

void ResultsExportsTest::headerNamesThePlate() {
    // The second plate has long figures in each dimension, to press the header line against the
    // width of the window.
    for (const TestPlate& wanted : {TestPlate{}, TestPlate{.inner = GUIDED,
                                                 .load = PARABOLIC,
                                                 .a = 123.45f,
                                                 .b = 12.34f,
                                                 .t = 2.125f,
                                                 .ro = 12.34f,
                                                 .value = 1234.5f}}) {
        Opened o(wanted);
        auto* header = o.window.findChild<QLabel*>(QStringLiteral("lblPlate"));
        QVERIFY(header);
        // The line in the window may be shortened to fit, so the full wording is looked for in the
        // tool tip. The dimensions are floats and must still read as typed: 123.45, not
        // 123.449997.
        const QString whole = header->toolTip();
        const QString plate = QStringLiteral("Annular plate, case ") + QChar::fromLatin1(CaseLetter(o.plate));
        for (const QString& part : {plate, QStringLiteral("inner edge ") + (wanted.inner == FREE ? "free" : "guided"),
                                    QStringLiteral("a = %1 in").arg(wanted.a == 10 ? "10.0" : "123.45"),
                                    QStringLiteral("t = %1 in").arg(wanted.t == 0.5f ? "0.5" : "2.125")})
            QVERIFY2(whole.contains(part), qPrintable(whole + " / " + part));
        // One line inside the window, whatever it holds.
        QVERIFY(header->fontMetrics().horizontalAdvance(header->text()) <= header->width());
        QCOMPARE(o.window.windowTitle(), QStringLiteral("Orbex Results"));
    }
    Opened example;
    QCOMPARE(
        example.window.findChild<QLabel*>(QStringLiteral("lblPlate"))->text(),
        QStringLiteral("Annular, case a, inner free, outer simple; a = 10.0, b = 5.0, t = 0.5 in; w = 10.0 lb/in at "
                       "ro = 7.5 in"));
}

void ResultsExportsTest::largeGraphOpensFromADoubleClickOrTheContextMenu() {
    Opened o;
    o.window.show();
    // Simulated mouse events need a window that is really on screen, so wait until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    QTest::mouseDClick(o.window.findChild<QWidget*>(QStringLiteral("picTheta")), Qt::LeftButton);
    GraphWindow* theta = o.window.graphWindow(1);
    QVERIFY(theta && theta->isVisible());
    QCOMPARE(theta->quantity(), 1);
    QVERIFY(theta->windowTitle().startsWith(QStringLiteral("Orbex Results")));
    // A second double-click must bring back the window that is already open, not add another for
    // the same quantity.
    QTest::mouseDClick(o.window.findChild<QWidget*>(QStringLiteral("picTheta")), Qt::LeftButton);
    QCOMPARE(o.window.findChildren<GraphWindow*>().size(), 1);

    auto* mt = o.window.findChild<QWidget*>(QStringLiteral("picMt"));
    // Under this policy Qt makes the context menu from the widget's own actions. The first of them
    // can therefore be triggered directly, without opening a popup that would wait for input.
    QCOMPARE(mt->contextMenuPolicy(), Qt::ActionsContextMenu);
    mt->actions().value(0)->trigger();
    QVERIFY(o.window.graphWindow(3) && o.window.graphWindow(3)->isVisible());

    // Resizable: the plot fills what it is given.
    theta->resize(900, 600);
    // The new size reaches the plot through the layout's events, which have to be delivered before
    // the picture is measured.
    QCoreApplication::processEvents();
    const QImage before = theta->picture()->Render();
    QCOMPARE(before.width(), theta->picture()->width());
    QVERIFY(theta->picture()->width() > 800);
}

void ResultsExportsTest::largeGraphCursorIsTheResultsWindowsCursor() {
    Opened o;
    o.window.show();
    GraphWindow* y = o.window.OpenGraph(0);
    QVERIFY(QTest::qWaitForWindowExposed(y));
    y->picture()->Render();  // lay the plot out as painted
    // The window holds its cursor as a float and the graph as an optional double; the cast gives
    // QCOMPARE two values of one type.
    QCOMPARE(*y->cursorRadius(), static_cast<double>(o.window.cursorRadius()));

    o.window.MoveCursor(XOfRadius(o.plate, 6.0));
    QCOMPARE(*y->cursorRadius(), static_cast<double>(o.window.cursorRadius()));
    QCOMPARE(o.window.cursorRadius(), 6.0f);

    // A click in the large graph moves the results window's cursor, snapped to its bar as ever.
    QTest::mouseClick(y->picture(), Qt::LeftButton, {}, PixelOf(*y, 8.3));
    QVERIFY2(std::fabs(o.window.cursorRadius() - 8.3) < 0.1, qPrintable(QString::number(o.window.cursorRadius())));
    QCOMPARE(*y->cursorRadius(), static_cast<double>(o.window.cursorRadius()));
    QCOMPARE(o.window.findChild<QLineEdit*>(QStringLiteral("lblrval"))->text(),
             QString::fromStdString(FormatSignificant(o.window.cursorRadius())));
}

void ResultsExportsTest::largeGraphReadsThePointUnderThePointer() {
    Opened o;
    GraphWindow* mr = o.window.OpenGraph(2);
    QVERIFY(QTest::qWaitForWindowExposed(mr));
    mr->picture()->Render();
    const QPoint at = PixelOf(*mr, 9.0);
    const float before = o.window.cursorRadius();
    // Built by hand with no button held, so the graph sees a hover and not a drag, and sendEvent
    // delivers it before returning.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), mr->picture()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mr->picture(), &move);
    // Taken back from the whole pixel, through twips, to a radius: this is the point really
    // hovered, which need not be exactly 9.0. The expected figures are evaluated there.
    const double r = mr->geometry().ValueOfX(at.x() * kTwipsPerPixel);
    PlateState copy = o.plate;
    const ResultPoint p = EvaluateAtRadius(copy, static_cast<float>(r));
    const QString text = mr->readout()->text();
    // In the results window's four digits.
    const TrueRange& range = o.results.trueExtremes.Mr;
    // The moment is formatted against the largest magnitude it reaches anywhere on the plate, as
    // in the results window, while the radius is formatted on its own.
    const double scale = std::max(std::fabs(range.Max), std::fabs(range.Min));
    QVERIFY2(text.contains(QStringLiteral("r = ") + QString::fromStdString(FormatSignificant(p.r)) + " in"),
             qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Mr = ") + QString::fromStdString(FormatSignificant(p.Mr, scale)) + " in-lb/in"),
        qPrintable(text));
    // The word "cursor" opens the read-out only when it belongs to the shared cursor; a reading
    // under the pointer goes without it.
    QVERIFY(!text.startsWith(QStringLiteral("cursor")));
    QCOMPARE(o.window.cursorRadius(), before);  // hovering moves no cursor
}

// The example plate typed in SI: the CSV's header, the header line, the large graph's axes and read-out.
void ResultsExportsTest::inSIEveryExportNamesTheSIUnits() {
    PlateState plate;
    plate.PlateType = ANNULAR, plate.InnerEdge = FREE, plate.OuterEdge = SIMPLE, plate.LoadType = LINELOAD;
    InputTexts texts = StartTexts(UnitSystem::SI);
    // The example's inches times 25.4: 10 gives 254, 5 gives 127, 0.5 gives 12.7 and 7.5 gives
    // 190.5. The load of 10 lb/in becomes 10 x 4.4482216 / 25.4 = 1.7512684 N/mm.
    texts.txtOD = "254", texts.txtID = "127", texts.txtThick = "12.7", texts.txtro = "190.5";
    texts.txtLoad = "1.7512684";
    MessageLog log;
    const CalcResult calc = Calculate(plate, texts, log, UnitSystem::SI);
    QCOMPARE(calc.outcome, CalcOutcome::OpenResults);
    RecordingDesktop desktop;
    ResultsWindow window(plate, *calc.radial, UnitSystem::SI, desktop);

    QTemporaryDir dir;
    desktop.exportPaths = {dir.filePath(QStringLiteral("si.csv"))};
    window.findChild<QAction*>(QStringLiteral("FileExportCsv"))->trigger();
    QCOMPARE(
        QString::fromUtf8(Slurp(dir.filePath(QStringLiteral("si.csv")))).section('\n', 0, 0),
        QStringLiteral("r (mm),y (mm),theta (rad),Mr (N\u00b7mm/mm),Mt (N\u00b7mm/mm),Q (N/mm),sr (MPa),st (MPa),svm "
                       "(MPa),tau (MPa)"));
    // Longer than the inch-pound line, and still whole, in a size smaller.
    auto* header = window.findChild<QLabel*>(QStringLiteral("lblPlate"));
    QCOMPARE(header->text(), QStringLiteral("Annular, case a, inner free, outer simple; a = 254.0, b = 127.0, t = 12.7 "
                                            "mm; w = 1.7512684 N/mm at ro = 190.5 mm"));
    QCOMPARE(header->toolTip(), QStringLiteral("Annular plate, case a (inner edge free, outer edge simple): a = 254.0 "
                                               "mm, b = 127.0 mm, t = 12.7 mm; line load w = 1.7512684 N/mm at ro = "
                                               "190.5 mm"));
    GraphWindow* mr = window.OpenGraph(2);
    QVERIFY(QTest::qWaitForWindowExposed(mr));
    // The engine is asked at 200 with no conversion, as a plate solved in SI keeps its lengths in
    // millimetres and its moments in N·mm/mm.
    QCOMPARE(mr->ReadoutAt(200),
             QStringLiteral("r = 200.0 mm     Mr = %1 N\u00b7mm/mm")
                 .arg(QString::fromStdString(FormatSignificant(EvaluateAtRadius(plate, 200.0f).Mr))));
    QVERIFY(desktop.messages.isEmpty());
}

// The CSV and the clipboard put the exact solution's columns after the classical ones; Save Graph saves
// the solution the graphs show. Inside the loaded circle of a simply supported plate the exact radial
// moment is, by the plate equation, q (c^2 (1+nu)/4 ln(a/c) + c^2/4 - c^4 (1-nu)/(16 a^2) - (3+nu) r^2/16).
void ResultsExportsTest::centralPressureExportsCarryTheExactSolution() {
    QTemporaryDir dir;
    Opened o({.type = SOLID, .load = CENTRAL, .ro = 2, .value = 100});
    QVERIFY(o.results.exact);
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("central.csv"))};
    o.Trigger("FileExportCsv");
    const QStringList lines = QString::fromUtf8(Slurp(dir.filePath(QStringLiteral("central.csv")))).split('\n');
    QCOMPARE(lines.size(), 1 + kSampleCount + 1);
    QCOMPARE(lines[0], QStringLiteral("r (in),y (in),theta (rad),Mr (in-lb/in),Mt (in-lb/in),Q (lb/in),y_exact (in),"
                                      "theta_exact (rad),Mr_exact (in-lb/in),Mt_exact (in-lb/in),Q_exact (lb/in),sr "
                                      "(psi),st (psi),svm (psi),tau (psi),sr_exact (psi),st_exact (psi),svm_exact "
                                      "(psi),tau_exact (psi)"));
    const RadialStresses exactStresses = SolveExactCentralStresses(o.plate, *o.results.exact);
    // Nineteen columns: r and the five classical values at 0 to 5, the five exact ones at 6 to 10,
    // the classical stresses at 11 to 14 and the exact stresses at 15 to 18. Column 8 is thus the
    // exact Mr and 15 the exact sr.
    for (int i = 0; i < kSampleCount; ++i) {
        const QStringList cells = lines[i + 1].split(',');
        QCOMPARE(cells.size(), 19);
        QCOMPARE(Read(cells[3]), o.results.samples[i].Mr);
        QCOMPARE(Read(cells[8]), o.results.exact->samples[i].Mr);
        QCOMPARE(Read(cells[15]), exactStresses.samples[i].sr);
    }

    const double q = 100, c = 2, a = 10, nu = o.plate.nu;
    // A closed form independent of the solver, valid for r up to c. With nu = 0.3, for example,
    // the centre gives 100 (2.0923 + 1 - 0.007) = 308.5, and r = 1 takes off 100 x 3.3 / 16 =
    // 20.6, leaving 287.9.
    const auto Mr = [&](double r) {
        return q * (c * c * (1 + nu) / 4 * std::log(a / c) + c * c / 4 - std::pow(c, 4) * (1 - nu) / (16 * a * a) -
                    (3 + nu) * r * r / 16);
    };
    o.window.MoveCursor(XOfRadius(o.plate, 1.0));
    // The closed form is evaluated at exactly 1.0 below, so the snapped cursor must stand there
    // too.
    QCOMPARE(o.window.cursorRadius(), 1.0f);
    o.Trigger("FileCopy");
    const QStringList copied = o.desktop.clipboard.split('\n');
    // The tab after the name makes the whole label match, not just its beginning. A missing row
    // gives an empty list, which the size checks catch before a cell is read.
    const auto row = [&copied](const char* name) {
        for (const QString& line : copied)
            if (line.startsWith(QString::fromLatin1(name) + '\t')) return line.split('\t');
        return QStringList{};
    };
    QCOMPARE(copied.value(1).split('\t').mid(1), lines[0].split(','));  // the read-outs' header is the table's
    const QStringList cursor = row("cursor"), largest = row("largest");
    QCOMPARE(cursor.size(), 20);
    PlateState copy = o.plate;
    QCOMPARE(Read(cursor[4]), EvaluateAtRadius(copy, 1.0f).Mr);
    QVERIFY2(std::fabs(Read(cursor[9]) - Mr(1.0)) < 1e-9 * Mr(0), qPrintable(cursor[9]));
    QCOMPARE(largest.size(), 20);
    // Inside the circle the exact moment falls with r^2, so its largest value is the one at the
    // centre.
    QVERIFY2(std::fabs(Read(largest[9]) - Mr(0)) < 1e-6 * Mr(0), qPrintable(largest[9]));
    QCOMPARE(Read(largest[4]), o.results.trueExtremes.Mr.Max);

    // The graphs as shown: the largest Mr is labelled with the classical figure, then with the exact one.
    const QString classicalMax = QStringLiteral(">max %1<").arg(o.results.trueExtremes.Mr.Max, 0, 'g', 4);
    const QString exactMax = QStringLiteral(">max %1<").arg(o.results.exact->trueExtremes.Mr.Max, 0, 'g', 4);
    // If both figures rounded to the same four digits, the searches below could not tell the two
    // solutions apart.
    QVERIFY(classicalMax != exactMax);
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("classical.svg")), dir.filePath(QStringLiteral("exact.svg"))};
    o.Trigger("FileSaveGraph");
    o.Trigger("ExactSolution");
    o.Trigger("FileSaveGraph");
    const QString classical = QString::fromUtf8(Slurp(dir.filePath(QStringLiteral("classical.svg"))));
    const QString exact = QString::fromUtf8(Slurp(dir.filePath(QStringLiteral("exact.svg"))));
    QVERIFY(classical.contains(classicalMax) && !classical.contains(exactMax));
    QVERIFY(exact.contains(exactMax) && !exact.contains(classicalMax));
    QVERIFY(exact.contains(QStringLiteral(">Deflection y (in), exact solution<")));
    QVERIFY(!classical.contains(QStringLiteral("exact solution")));
    QVERIFY(o.desktop.messages.isEmpty());
}

// View > Classic short formats and View > Exact solution hold for the results window and its large graphs
// alike, chosen in either. Inside the loaded circle of a simply supported plate the exact radial moment is
// q (c^2 (1+nu)/4 ln(a/c) + c^2/4 - c^4 (1-nu)/(16 a^2) - (3+nu) r^2/16).
void ResultsExportsTest::largeGraphFollowsTheResultsWindowsView() {
    QTemporaryDir dir;
    Opened o({.type = SOLID, .load = CENTRAL, .ro = 2, .value = 100});
    o.window.show();
    GraphWindow* mr = o.window.OpenGraph(2);
    QVERIFY(QTest::qWaitForWindowExposed(mr));
    o.window.MoveCursor(XOfRadius(o.plate, 1.0));
    // Read through the "text" property because the boxes are not all of one class: lblrval is a
    // line edit, and a cast to QLabel would miss it.
    const auto shown = [&o](const char* label) {
        return o.window.findChild<QWidget*>(label)->property("text").toString();
    };
    // The graph's cursor read-out is the results window's, text for text.
    const auto same = [&] {
        return mr->readout()->text() ==
               QStringLiteral("cursor: r = %1 in     Mr = %2 in-lb/in").arg(shown("lblrval"), shown("lblMrVal"));
    };
    // Repeated after each switch, with the stage named in the message. A failure in here returns
    // from the lambda only, so the test is marked failed but runs on to the later stages.
    const auto check = [&](const char* what) {
        QVERIFY2(same(), qPrintable(QString::fromLatin1(what) + ": " + mr->readout()->text()));
    };
    // The results window's own menu, not the graph window's of the same names.
    QMenuBar* bar = o.window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    const auto resultsAction = [bar](const char* name) { return bar->findChild<QAction*>(QString::fromLatin1(name)); };
    check("four digits");
    QCOMPARE(shown("lblrval"), QStringLiteral("1.000"));

    resultsAction("ClassicFormats")->trigger();
    QVERIFY(mr->classicFormats() && mr->findChild<QAction*>(QStringLiteral("ClassicFormats"))->isChecked());
    check("classic formats");
    QCOMPARE(shown("lblrval"), QStringLiteral("1.0"));

    // Chosen in the graph window, the exact solution is shown in both.
    const double classicalMr = EvaluateAtRadius(o.plate, 1.0f).Mr;
    // Back to four digits before the exact solution is read, as the tolerance on the moment below
    // relies on them.
    mr->findChild<QAction*>(QStringLiteral("ClassicFormats"))->trigger();
    QVERIFY(!resultsAction("ClassicFormats")->isChecked());
    mr->findChild<QAction*>(QStringLiteral("ExactSolution"))->trigger();
    QVERIFY(resultsAction("ExactSolution")->isChecked());
    QVERIFY(mr->exactShown() && mr->windowTitle().endsWith(QStringLiteral(", exact solution")));
    check("exact solution");
    const double q = 100, c = 2, a = 10, nu = o.plate.nu;
    const auto exactMr = [&](double r) {
        return q * (c * c * (1 + nu) / 4 * std::log(a / c) + c * c / 4 - std::pow(c, 4) * (1 - nu) / (16 * a * a) -
                    (3 + nu) * r * r / 16);
    };
    // The label holds four significant digits, whose rounding error is at most 5e-4 of the value.
    // The second check asks for a distance of more than 1% from the classical moment, so the
    // figure cannot be the classical one.
    const double read = shown("lblMrVal").toDouble();
    QVERIFY2(std::fabs(read - exactMr(1.0)) < 5e-4 * exactMr(1.0), qPrintable(shown("lblMrVal")));
    QVERIFY(std::fabs(read - classicalMr) > 1e-2 * exactMr(1.0));

    // The plot too: its largest Mr is the exact one, at the centre.
    o.desktop.exportPaths = {dir.filePath(QStringLiteral("mr.svg"))};
    mr->findChild<QAction*>(QStringLiteral("FileSaveGraph"))->trigger();
    const QString svg = QString::fromUtf8(Slurp(dir.filePath(QStringLiteral("mr.svg"))));
    const QString exactMax = QString::fromStdString(FormatSignificant(o.results.exact->trueExtremes.Mr.Max));
    QVERIFY2(svg.contains(QStringLiteral(">max ") + exactMax + '<'), qPrintable(exactMax));
    QVERIFY(svg.contains(QStringLiteral(">Radial Bending Moment Mr (in-lb/in), exact solution<")));
    QVERIFY(std::fabs(o.results.exact->trueExtremes.Mr.Max - exactMr(0)) < 1e-9 * exactMr(0));

    // A graph opened now opens as the results window shows; switching back reaches both.
    GraphWindow* y = o.window.OpenGraph(0);
    QVERIFY(y->exactShown() && !y->classicFormats());
    resultsAction("ExactSolution")->trigger();
    QVERIFY(!mr->exactShown() && !y->exactShown());
    QVERIFY(!mr->findChild<QAction*>(QStringLiteral("ExactSolution"))->isChecked());
    check("classical again");
    QVERIFY(o.desktop.messages.isEmpty());
}

// One session, two plates: the line-load plate calculated and its window closed, then a solid plate under
// the central pressure, whose report must give its own edge values (the centre slope 0), not the line
// load's inner-edge slope.
void ResultsExportsTest::aSecondPlateReportsItsOwnEdgeValues() {
    QTemporaryDir dir;
    PlateState plate;
    RecordingDesktop desktop;
    InputWindow input(plate, desktop);
    QString report;
    // Runs when the input window asks for results. It opens a real results window on what was
    // handed over, exports the report, reads its text into report, and closes the window by
    // leaving the scope, all before click() returns.
    desktop.onOpen = [&](RecordingDesktop::Window, PlateState& s) {
        ResultsWindow results(s, desktop.radial, desktop.opened.last().units, desktop);
        desktop.exportPaths = {dir.filePath(QStringLiteral("report.pdf"))};
        results.findChild<QAction*>(QStringLiteral("FileExportPdf"))->trigger();
        report = PdfText(dir.filePath(QStringLiteral("report.pdf")));
    };
    const auto type = [&input](const char* box, const char* text) {
        input.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    };
    // The slope row of the edge values: the inner edge (or the centre), then the outer edge.
    const auto slopes = [&report] {
        // Columns are parted by two or more spaces, so the single space within the label does not
        // split it. mid(1, 2) drops the label and keeps the two edges; a report without the row
        // gives an empty list.
        for (const QString& line : report.split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QStringLiteral("slope θ")))
                return line.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}"))).mid(1, 2);
        return QStringList{};
    };
    type("txtOD", "10"), type("txtID", "5"), type("txtThick", "0.5"), type("txtro", "7.5"), type("txtLoad", "10");
    QPushButton* calculate = input.findChild<QPushButton*>(QStringLiteral("cmdCalc"));
    calculate->click();
    QCOMPARE(slopes(), (QStringList{QStringLiteral("0.0008434"), QStringLiteral("0.0007892")}));

    input.findChild<QAction*>(QStringLiteral("Solid"))->trigger();
    auto* central = input.findChild<QRadioButton*>(QStringLiteral("optCentralPress"));
    // Clicked near the left end at half height, where the button's mark is, so the choice goes
    // through the same signals as a user's click.
    QTest::mouseClick(central, Qt::LeftButton, {}, QPoint(6, central->height() / 2));
    auto* fixed = input.findChild<QRadioButton*>(QStringLiteral("optOFixed"));
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(6, fixed->height() / 2));
    type("txtro", "0.5");
    // Emptied so that a second calculation that wrote no report would fail, instead of being
    // judged by the first one's text.
    report.clear();
    calculate->click();
    QCOMPARE(desktop.opened.size(), 2);
    QCOMPARE(desktop.opened.last().state.LoadType, CENTRAL);
    // Both slopes vanish: at the centre by symmetry, at the outer edge because it is fixed. A
    // value left over from the first plate would read 0.0008434 or 0.0007892.
    QCOMPARE(slopes(), (QStringList{QStringLiteral("0.000"), QStringLiteral("0.000")}));
}

// Creates the application object that widgets and the clipboard need, then runs the slots. The
// class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(ResultsExportsTest)
#include "results_exports_test.moc"
