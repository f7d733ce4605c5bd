// modes_preview: solves one plate from box texts, as Calculate does, and opens the Natural Frequencies
// window on it.
//   modes_preview [the plate and its density: testing/preview_plate.h; the modes are the unloaded plate's]
//                 [added=0.01] [modes=12] [mode=ROW] [swing=-1..1] [animate]
//                 [report=FILE.pdf: write its page and exit]

#include <QApplication>
#include <QCheckBox>
#include <QStringList>

#include <cstdio>

#include "model/input_model.h"
#include "testing/preview_plate.h"
#include "ui/modes/modes_window.h"
#include "ui/shell/qt_desktop.h"
#include "ui/design/recording_desktop.h"

// Exit codes: 2 for an argument it does not know, 1 when Calculate rejects the plate or the report
// run records a message, 0 otherwise. Nothing is solved until the whole argument list has been
// read.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto [plate, texts, units, rest] = orbex::testing::ReadPreviewPlate(app.arguments().mid(1));
    int mode = 0;
    double swing = 1;
    bool animate = false;
    QString report;
    for (const QString& arg : rest) {
        // The value is everything after the first '=', so a report path that holds another '='
        // stays whole. "swing=-0.5" gives key "swing" and v "-0.5"; a bare "animate" has an empty
        // v and is compared as a whole.
        const QString key = arg.section('=', 0, 0), v = arg.section('=', 1);
        if (arg == "animate") {
            animate = true;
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

    orbex::QtDesktop desktop;
    orbex::DesktopMessages messages(desktop);
    const orbex::CalcResult result = orbex::Calculate(plate, texts, messages, units);
    if (result.outcome == orbex::CalcOutcome::Rejected) return 1;
    if (!report.isEmpty()) {
        // This desktop answers the file question with the given path, so the export runs with no
        // dialog on screen. It also collects the messages, which decide the exit code.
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
    // Ticking the box by its object name goes through the same signal as a click by the user.
    if (animate) window.findChild<QCheckBox*>(QStringLiteral("chkAnimate"))->setChecked(true);
    window.exec();
    return 0;
}
