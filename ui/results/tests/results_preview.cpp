// results_preview: solves one plate from box texts, as Calculate does, and opens the results window.
//   results_preview [si] [solid] [a=10] [b=5] [t=0.5] [E=30.0e+06] [nu=0.3] [ro=7.5] [value=10]
//                   [load=line|uniform|linear|parabolic|moment|slope|deformation|central]
//                   [inner=simple|fixed|guided|free] [outer=...] [icon=FILE.png: save the window icon, 128 px]
//                   [graph=0..4: open that quantity's large graph too, 0 = y ... 4 = Q]
//                   [graphs=FILE.png|FILE.svg: save the graphs as Save Graph... does, and exit]
//                   [large=immovable|movable] [held: the inner edge held in its plane] [strength=30000]
//                   [density=0.284] [open=curve|design|modes: open that window too]
//                   [report=FILE.pdf: write the report as Export PDF... does, and exit]
//                   [add=WORD:RO:VALUE: a further load, as a plate file names its kind; repeatable] [alpha=A]
// si reads the texts in SI units (the defaults become the same plate in them) and shows the window in SI.

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

#include "model/input_model.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"
#include "ui/design/design_window.h"
#include "ui/modes/modes_window.h"
#include "ui/results/results_window.h"
#include "ui/design/companion_windows.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

namespace {

// The codes count from 1 in the order the lists give.
template <class Code>
Code CodeOf(const QString& v, const QStringList& names) {
    const int i = names.indexOf(v);
    if (i < 0) {
        std::fprintf(stderr, "unknown value %s\n", qPrintable(v));
        std::exit(2);
    }
    return static_cast<Code>(1 + i);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orbex::PlateState plate;
    plate.PlateType = orbex::ANNULAR;
    plate.InnerEdge = orbex::FREE;
    plate.OuterEdge = orbex::SIMPLE;
    plate.LoadType = orbex::LINELOAD;
    orbex::InputTexts texts;
    texts.txtOD = "10";
    texts.txtID = "5";
    texts.txtThick = "0.5";
    texts.txtro = "7.5";
    texts.txtLoad = "10";

    const QStringList edges{"simple", "fixed", "guided", "free"};
    const QStringList loads{"line", "uniform", "linear", "parabolic", "moment", "slope", "deformation", "central"};
    QString iconFile;
    int graph = -1;
    QString graphsFile, open, reportFile;
    QStringList args = app.arguments().mid(1);
    const orbex::UnitSystem units =
        args.removeAll(QStringLiteral("si")) > 0 ? orbex::UnitSystem::SI : orbex::UnitSystem::InchPound;
    texts = orbex::ConvertTexts(texts, orbex::LINELOAD, orbex::UnitSystem::InchPound, units);
    for (const QString& arg : args) {
        const QString key = arg.section('=', 0, 0);
        const std::string v = arg.section('=', 1).toStdString();
        if (arg == "solid")
            plate.PlateType = orbex::SOLID;
        else if (key == "a")
            texts.txtOD = v;
        else if (key == "b")
            texts.txtID = v;
        else if (key == "t")
            texts.txtThick = v;
        else if (key == "E")
            texts.txtE = v;
        else if (key == "nu")
            texts.txtv = v;
        else if (key == "ro")
            texts.txtro = v;
        else if (key == "value")
            texts.txtLoad = v;
        else if (key == "load")
            plate.LoadType = CodeOf<orbex::LoadCode>(arg.section('=', 1), loads);
        else if (key == "inner")
            plate.InnerEdge = CodeOf<orbex::EdgeCode>(arg.section('=', 1), edges);
        else if (key == "outer")
            plate.OuterEdge = CodeOf<orbex::EdgeCode>(arg.section('=', 1), edges);
        else if (key == "icon")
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
        else if (key == "strength")
            plate.design.strength = arg.section('=', 1).toDouble();
        else if (key == "density")
            plate.design.density = arg.section('=', 1).toDouble();
        else if (key == "open")
            open = arg.section('=', 1);
        else if (key == "report")
            reportFile = arg.section('=', 1);
        else if (key == "add" && orbex::LoadFromWord(arg.section('=', 1).section(':', 0, 0).toStdString()))
            texts.furtherLoads.push_back({*orbex::LoadFromWord(arg.section('=', 1).section(':', 0, 0).toStdString()),
                                          arg.section(':', 1, 1).toStdString(),
                                          arg.section(':', 2, 2).toStdString(),
                                          {}});
        else if (key == "alpha")
            texts.txtAlpha = v;
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }
    if (plate.PlateType == orbex::SOLID) plate.InnerEdge = orbex::FREE;

    orbex::QtDesktop desktop;
    orbex::DesktopMessages messages(desktop);
    const orbex::CalcResult result = orbex::Calculate(plate, texts, messages, units);
    if (result.outcome != orbex::CalcOutcome::OpenResults) return 1;
    if (!reportFile.isEmpty()) {
        orbex::RecordingDesktop answers;
        answers.exportPaths = {reportFile};
        orbex::ResultsWindow window(plate, *result.radial, units, answers);
        if (open == "modes") window.findChild<QAction*>(QStringLiteral("NaturalFrequencies"))->trigger();
        window.findChild<QAction*>(QStringLiteral("FileExportPdf"))->trigger();
        return 0;
    }
    orbex::CompanionWindows companions;
    companions.SetDesignOpener([&](orbex::PlateState& s, const orbex::DesignSource& source, QWidget* parent) {
        auto* window = new orbex::DesignWindow(s, source, {desktop, companions}, QString(), parent);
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
        return answers.messages.isEmpty() ? 0 : 1;
    }
    orbex::ResultsWindow window(plate, *result.radial, units, {desktop, companions});
    if (!iconFile.isEmpty()) return window.windowIcon().pixmap(32, 32).scaled(128, 128).save(iconFile) ? 0 : 1;
    if (graph >= 0 && graph < orbex::kQuantityCount)
        QTimer::singleShot(0, &window, [&window, graph] { window.OpenGraph(graph); });
    const QStringList actions{"curve", "design", "modes"};
    if (actions.contains(open))
        QTimer::singleShot(200, &window, [&window, open] {
            const char* names[] = {"LoadDeflectionCurve", "StressesAndDesign", "NaturalFrequencies"};
            window
                .findChild<QAction*>(QString::fromLatin1(names[QStringList{"curve", "design", "modes"}.indexOf(open)]))
                ->trigger();
        });
    window.exec();
    return 0;
}
