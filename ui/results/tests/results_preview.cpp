// results_preview: opens the results window for one plate, to look at it.
//   results_preview [solid] [a=10] [b=5] [t=0.5] [E=3e7] [nu=0.3] [ro=7.5] [value=10]
//                   [load=line|uniform|linear|parabolic|moment|slope|deformation|central]
//                   [inner=simple|fixed|guided|free] [outer=...] [icon=FILE.png: save the window icon, 128 px]

#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "ui/results/results_window.h"
#include "ui/results/tests/solved_plate.h"
#include "ui/shell/qt_desktop.h"

namespace {

std::int16_t Code(const QString& v, const QStringList& names, int first) {
    const int i = names.indexOf(v);
    if (i < 0) {
        std::fprintf(stderr, "unknown value %s\n", qPrintable(v));
        std::exit(2);
    }
    return static_cast<std::int16_t>(first + i);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orbex::testing::PlateSpec spec;
    const QStringList edges{"simple", "fixed", "guided", "free"};
    const QStringList loads{"line", "uniform", "linear", "parabolic", "moment", "slope", "deformation", "central"};
    QString iconFile;
    for (const QString& arg : app.arguments().mid(1)) {
        const QString key = arg.section('=', 0, 0), v = arg.section('=', 1);
        if (arg == "solid") spec.type = orbex::SOLID;
        else if (key == "a") spec.a = v.toFloat();
        else if (key == "b") spec.b = v.toFloat();
        else if (key == "t") spec.t = v.toFloat();
        else if (key == "E") spec.E = v.toFloat();
        else if (key == "nu") spec.nu = v.toFloat();
        else if (key == "ro") spec.ro = v.toFloat();
        else if (key == "value") spec.value = v.toFloat();
        else if (key == "load") spec.load = Code(v, loads, orbex::LINELOAD);
        else if (key == "inner") spec.inner = Code(v, edges, orbex::SIMPLE);
        else if (key == "outer") spec.outer = Code(v, edges, orbex::SIMPLE);
        else if (key == "icon") iconFile = v;
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }
    orbex::PlateState plate = orbex::testing::Solved(spec);
    orbex::QtDesktop desktop;
    orbex::ResultsWindow window(plate, desktop);
    if (!iconFile.isEmpty()) return window.windowIcon().pixmap(32, 32).scaled(128, 128).save(iconFile) ? 0 : 1;
    window.exec();
    return 0;
}
