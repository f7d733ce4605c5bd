// modes_preview: solves one plate from box texts, as Calculate does, and opens the Natural Frequencies
// window on it.
//   modes_preview [solid] [si] [a=10] [b=5] [t=0.5] [E=30.0e+06] [nu=0.3] [inner=simple|fixed|guided|free]
//                 [outer=...] [density=0.284] [added=0.01] [modes=12] [mode=ROW] [swing=-1..1] [animate]
//                 [report=FILE.pdf: write its page and exit]

#include <QApplication>
#include <QCheckBox>
#include <QStringList>

#include <cstdio>

#include "model/input_model.h"
#include "ui/modes/modes_window.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orbex::PlateState plate;
    plate.PlateType = orbex::ANNULAR;
    plate.InnerEdge = orbex::FREE;
    plate.OuterEdge = orbex::SIMPLE;
    plate.LoadType = orbex::UNIFORM;
    orbex::InputTexts texts;
    texts.txtOD = "10";
    texts.txtID = "5";
    texts.txtThick = "0.5";
    texts.txtro = "5";
    texts.txtLoad = "10";
    orbex::UnitSystem units = orbex::UnitSystem::InchPound;
    int mode = 0;
    double swing = 1;
    bool animate = false;
    QString report;
    const QStringList edges{"simple", "fixed", "guided", "free"};
    for (const QString& arg : app.arguments().mid(1)) {
        const QString key = arg.section('=', 0, 0), v = arg.section('=', 1);
        const std::string text = v.toStdString();
        if (arg == "solid") {
            plate.PlateType = orbex::SOLID;
            texts.txtro = "0";
        } else if (arg == "si") {
            units = orbex::UnitSystem::SI;
        } else if (arg == "animate") {
            animate = true;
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
        } else if ((key == "inner" || key == "outer") && edges.contains(v)) {
            (key == "inner" ? plate.InnerEdge : plate.OuterEdge) = static_cast<orbex::EdgeCode>(1 + edges.indexOf(v));
        } else if (key == "density") {
            plate.design.density = v.toDouble();
        } else if (key == "added") {
            plate.vibration.addedMass = v.toDouble();
        } else if (key == "modes") {
            plate.vibration.modes = v.toInt();
        } else if (key == "mode") {
            mode = v.toInt();
        } else if (key == "swing") {
            swing = v.toDouble();
        } else if (key == "report") {
            report = v;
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
    if (!report.isEmpty()) {
        orbex::RecordingDesktop answers;
        answers.exportPaths = {report};
        orbex::ModesWindow window(plate, orbex::ModesSource{units}, answers, QString());
        window.SelectMode(mode);
        window.findChild<QAction*>(QStringLiteral("FileExportPdf"))->trigger();
        return answers.messages.isEmpty() ? 0 : 1;
    }
    orbex::ModesWindow window(plate, orbex::ModesSource{units}, desktop, QString());
    window.SelectMode(mode);
    window.SetSwing(swing);
    if (animate) window.findChild<QCheckBox*>(QStringLiteral("chkAnimate"))->setChecked(true);
    window.exec();
    return 0;
}
