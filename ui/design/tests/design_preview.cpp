// design_preview: solves one plate from box texts, as Calculate does, and opens the "Stresses and Design"
// window on it.
//   design_preview [solid] [si] [a=10] [b=5] [t=0.5] [E=30.0e+06] [nu=0.3] [ro=7.5] [value=10] [p=3]
//                  [load=line|uniform|linear|parabolic|moment|slope|deformation|central|eccentric]
//                  [inner=simple|fixed|guided|free] [outer=...]
//                  [strength=36000] [factor=1.5] [limit=0.05 | ratio=500] [density=0.284] [material=NAME]
//                  [add=WORD:RO:VALUE: a further load, as a plate file names its kind; repeatable]
//                  [k_inner=K] [k_outer=K] [foundation=KF]

#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "model/input_model.h"
#include "model/plate_words.h"
#include "ui/design/design_window.h"
#include "ui/design/companion_windows.h"
#include "ui/shell/qt_desktop.h"

namespace {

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
    QString material;
    orbex::UnitSystem units = orbex::UnitSystem::InchPound;

    const QStringList edges{"simple", "fixed", "guided", "free"};
    const QStringList loads{"line",  "uniform",     "linear",  "parabolic", "moment",
                            "slope", "deformation", "central", "eccentric"};
    for (const QString& arg : app.arguments().mid(1)) {
        const QString key = arg.section('=', 0, 0);
        const QString v = arg.section('=', 1);
        const std::string text = v.toStdString();
        if (arg == "solid") {
            plate.PlateType = orbex::SOLID;
        } else if (arg == "si") {
            units = orbex::UnitSystem::SI;  // the texts given are in mm, N and MPa
        } else if (key == "a") {
            texts.txtOD = text;
        } else if (key == "b") {
            texts.txtID = text;
        } else if (key == "t") {
            texts.txtThick = text;
        } else if (key == "E") {
            texts.txtE = text;
        } else if (key == "nu") {
            texts.txtv = text;
        } else if (key == "ro") {
            texts.txtro = text;
        } else if (key == "value") {
            texts.txtLoad = text;
        } else if (key == "p") {
            texts.txtpVal = text;
        } else if (key == "load") {
            plate.LoadType = CodeOf<orbex::LoadCode>(v, loads);
        } else if (key == "inner") {
            plate.InnerEdge = CodeOf<orbex::EdgeCode>(v, edges);
        } else if (key == "outer") {
            plate.OuterEdge = CodeOf<orbex::EdgeCode>(v, edges);
        } else if (key == "strength") {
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
        } else if (key == "k_inner") {
            texts.txtKInner = text;
        } else if (key == "k_outer") {
            texts.txtKOuter = text;
        } else if (key == "foundation") {
            texts.txtFoundation = text;
        } else if (key == "material") {
            material = v;
        } else if (key == "add" && orbex::LoadFromWord(v.section(':', 0, 0).toStdString())) {
            texts.furtherLoads.push_back({*orbex::LoadFromWord(v.section(':', 0, 0).toStdString()),
                                          v.section(':', 1, 1).toStdString(),
                                          v.section(':', 2, 2).toStdString(),
                                          {}});
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }
    if (plate.PlateType == orbex::SOLID) plate.InnerEdge = orbex::FREE;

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
