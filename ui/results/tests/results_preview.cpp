// results_preview: solves one plate from box texts, as Calculate does, and opens the results window.
//   results_preview [the plate: testing/preview_plate.h, any load but the eccentric pressure]
//                   [icon=FILE.png: save the window icon, 128 px]
//                   [graph=0..4: open that quantity's large graph too, 0 = y ... 4 = Q]
//                   [graphs=FILE.png|FILE.svg: save the graphs as Save Graph... does, and exit]

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

#include "model/input_model.h"
#include "testing/preview_plate.h"
#include "ui/results/results_window.h"
#include "ui/shell/qt_desktop.h"
#include "ui/shell/recording_desktop.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto [plate, texts, units, rest] = orbex::testing::ReadPreviewPlate(app.arguments().mid(1));
    QString iconFile;
    int graph = -1;
    QString graphsFile;
    for (const QString& arg : rest) {
        const QString key = arg.section('=', 0, 0);
        if (key == "icon")
            iconFile = arg.section('=', 1);
        else if (key == "graph")
            graph = arg.section('=', 1).toInt();
        else if (key == "graphs")
            graphsFile = arg.section('=', 1);
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }

    orbex::QtDesktop desktop;
    orbex::DesktopMessages messages(desktop);
    const orbex::CalcResult result = orbex::Calculate(plate, texts, messages, units);
    if (result.outcome != orbex::CalcOutcome::OpenResults) return 1;
    if (!graphsFile.isEmpty()) {
        orbex::RecordingDesktop answers;
        answers.exportPaths = {graphsFile};
        orbex::ResultsWindow window(plate, *result.radial, units, answers);
        window.findChild<QAction*>(QStringLiteral("FileSaveGraph"))->trigger();
        return answers.messages.isEmpty() ? 0 : 1;
    }
    orbex::ResultsWindow window(plate, *result.radial, units, desktop);
    if (!iconFile.isEmpty()) return window.windowIcon().pixmap(32, 32).scaled(128, 128).save(iconFile) ? 0 : 1;
    if (graph >= 0 && graph < orbex::kQuantityCount)
        QTimer::singleShot(0, &window, [&window, graph] { window.OpenGraph(graph); });
    window.exec();
    return 0;
}
