// design_preview: solves one plate from box texts, as Calculate does, and opens the "Stresses and Design"
// window on it.
//   design_preview [the plate, its supports and its design inputs: testing/preview_plate.h] [material=NAME]

#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "model/input_model.h"
#include "testing/preview_plate.h"
#include "ui/design/companion_windows.h"
#include "ui/design/design_window.h"
#include "ui/shell/qt_desktop.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto [plate, texts, units, rest] = orbex::testing::ReadPreviewPlate(app.arguments().mid(1));
    QString material;
    for (const QString& arg : rest) {
        if (arg.section('=', 0, 0) == "material") {
            material = arg.section('=', 1);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }

    orbex::QtDesktop desktop;
    orbex::DesktopMessages messages(desktop);
    const orbex::CalcResult result = orbex::Calculate(plate, texts, messages, units);
    if (result.outcome == orbex::CalcOutcome::Rejected) return 1;
    orbex::DesignSource source{result.radial ? &*result.radial : nullptr, result.mesh ? &*result.mesh : nullptr, units};
    if (result.radial) source.cursor = plate.ro > 0 ? plate.ro : plate.a / 2;
    orbex::CompanionWindows companions;  // opens nothing: the preview shows the design window alone
    orbex::DesignWindow window(plate, source, {desktop, companions}, material);
    window.exec();
    return 0;
}
