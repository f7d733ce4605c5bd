// results_preview: solves one plate from box texts, as Calculate does, and opens the results window.
//   results_preview [the plate and its design inputs: testing/preview_plate.h, any load but the eccentric
//                   pressure]
//                   [icon=FILE.png: save the window icon, 128 px]
//                   [graph=0..4: open that quantity's large graph too, 0 = y ... 4 = Q]
//                   [graphs=FILE.png|FILE.svg: save the graphs as Save Graph... does, and exit]
//                   [large=immovable|movable] [held: the inner edge held in its plane]
//                   [open=curve|design|modes: open that window too]
//                   [report=FILE.pdf: write the report as Export PDF... does, and exit]

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

#include "model/input_model.h"
#include "testing/preview_plate.h"
#include "ui/design/design_window.h"
#include "ui/modes/modes_window.h"
#include "ui/results/results_window.h"
#include "ui/design/companion_windows.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

// Builds a plate from the command line, lets the remaining arguments adjust it, calculates once,
// and then either writes a file and exits or shows the results window. If several outputs are
// requested, the first match wins: report, then graphs, then icon, then the interactive window.
// The file-writing routes for reports and graphs use a recording desktop preloaded with the path,
// while the interactive route uses the real desktop and openers for companion windows. An unknown
// argument exits with 2, and a calculation that does not open results exits with 1.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto [plate, texts, units, rest] = orbex::testing::ReadPreviewPlate(app.arguments().mid(1));
    QString iconFile;
    int graph = -1;
    QString graphsFile, open, reportFile;
    for (const QString& arg : rest) {
        // Only the first equals sign splits the argument, so a file name containing another one
        // stays whole.
        const QString key = arg.section('=', 0, 0);
        const std::string v = arg.section('=', 1).toStdString();
        if (key == "icon")
            iconFile = arg.section('=', 1);
        else if (key == "graph")
            graph = arg.section('=', 1).toInt();
        else if (key == "graphs")
            graphsFile = arg.section('=', 1);
        else if (key == "large")
            plate.largeDeflection = orbex::InPlaneSetting{
                v == std::string("movable") ? orbex::OuterInPlane::Movable : orbex::OuterInPlane::Immovable,
                plate.largeDeflection ? plate.largeDeflection->inner : orbex::InnerInPlane::Free};
        else if (arg == "held" && plate.largeDeflection)
            plate.largeDeflection->inner = orbex::InnerInPlane::Held;
        else if (key == "open")
            open = arg.section('=', 1);
        else if (key == "report")
            reportFile = arg.section('=', 1);
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }

    orbex::QtDesktop desktop;
    orbex::DesktopMessages messages(desktop);
    const orbex::CalcResult result = orbex::Calculate(plate, texts, messages, units);
    if (result.outcome != orbex::CalcOutcome::OpenResults) return 1;
    if (!reportFile.isEmpty()) {
        orbex::RecordingDesktop answers;
        answers.exportPaths = {reportFile};
        orbex::ResultsWindow window(plate, *result.radial, units, answers);
        // The lookup goes by object name and returns null without a match, so these strings must
        // follow any renaming in the window.
        if (open == "modes") window.findChild<QAction*>(QStringLiteral("NaturalFrequencies"))->trigger();
        window.findChild<QAction*>(QStringLiteral("FileExportPdf"))->trigger();
        return 0;
    }
    // Declared before the window that uses it, and the openers capture it by reference, so it must
    // outlive that window.
    orbex::CompanionWindows companions;
    companions.SetDesignOpener([&](orbex::PlateState& s, const orbex::DesignSource& source, QWidget* parent) {
        auto* window = new orbex::DesignWindow(s, source, {desktop, companions}, QString(), parent);
        // The window deletes itself on close, so the returned pointer and cursor callback are
        // valid only until then.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return orbex::CompanionWindows::DesignWindow{window, [window](float r) { window->FollowCursor(r); }};
    });
    companions.SetModesOpener([&](orbex::PlateState& s, const orbex::ModesSource& source, QWidget* parent) -> QWidget* {
        auto* window = new orbex::ModesWindow(s, source, desktop, QString(), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    });
    if (!graphsFile.isEmpty()) {
        orbex::RecordingDesktop answers;
        answers.exportPaths = {graphsFile};
        orbex::ResultsWindow window(plate, *result.radial, units, answers);
        window.findChild<QAction*>(QStringLiteral("FileSaveGraph"))->trigger();
        // Success is judged by the absence of recorded messages.
        return answers.messages.isEmpty() ? 0 : 1;
    }
    orbex::ResultsWindow window(plate, *result.radial, units, {desktop, companions});
    if (!iconFile.isEmpty()) return window.windowIcon().pixmap(32, 32).scaled(128, 128).save(iconFile) ? 0 : 1;
    // The default of -1 fails this range check. The zero timer fires once exec runs the event
    // loop, because exec blocks until the window closes.
    if (graph >= 0 && graph < orbex::kQuantityCount)
        QTimer::singleShot(0, &window, [&window, graph] { window.OpenGraph(graph); });
    const QStringList actions{"curve", "design", "modes"};
    if (actions.contains(open))
        QTimer::singleShot(200, &window, [&window, open] {
            // Same order as the list of keys: open=design has index 1 and triggers
            // StressesAndDesign. The contains check above rules out index -1.
            const char* names[] = {"LoadDeflectionCurve", "StressesAndDesign", "NaturalFrequencies"};
            window
                .findChild<QAction*>(QString::fromLatin1(names[QStringList{"curve", "design", "modes"}.indexOf(open)]))
                ->trigger();
        });
    window.exec();
    return 0;
}
