// design_preview: solves one plate from box texts, as Calculate does, and opens the "Stresses and Design"
// window on it.
//   design_preview [the plate: testing/preview_plate.h]
//                  [strength=36000] [factor=1.5] [limit=0.05 | ratio=500] [density=0.284] [material=NAME]

#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "model/input_model.h"
#include "testing/preview_plate.h"
#include "ui/design/design_window.h"
#include "ui/shell/qt_desktop.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto [plate, texts, units, rest] = orbex::testing::ReadPreviewPlate(app.arguments().mid(1));
    QString material;
    for (const QString& arg : rest) {
        const QString key = arg.section('=', 0, 0);
        const QString v = arg.section('=', 1);
        if (key == "strength") {
            plate.design.strength = v.toDouble();
        } else if (key == "factor") {
            plate.design.safetyFactor = v.toDouble();
        } else if (key == "limit") {
            plate.design.deflectionLimit = orbex::DeflectionLimit::Absolute;
            plate.design.deflectionValue = v.toDouble();
        } else if (key == "ratio") {
            plate.design.deflectionLimit = orbex::DeflectionLimit::DiameterRatio;
            plate.design.deflectionValue = v.toDouble();
        } else if (key == "density") {
            plate.design.density = v.toDouble();
        } else if (key == "material") {
            material = v;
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
    orbex::DesignWindow window(plate, source, desktop, material);
    window.exec();
    return 0;
}
