// orbex: the windowed program. Owns the one PlateState and the real desktop seam.

#include <QApplication>

#include "engine/plate_state.h"
#include "ui/display/display_window.h"
#include "ui/input/input_window.h"
#include "ui/input/program_icon.h"
#include "ui/results/results_window.h"
#include "ui/shell/qt_desktop.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbex"));
    QApplication::setWindowIcon(orbex::ProgramIcon());

    orbex::PlateState plate;
    orbex::QtDesktop desktop;
    desktop.SetOpeners(
        [](orbex::PlateState& s, orbex::Desktop& d, QWidget* parent) {
            orbex::ResultsWindow window(s, d, parent);
            window.exec();
        },
        [](orbex::PlateState& s, orbex::Desktop& d, QWidget* parent) {
            orbex::DisplayWindow window(s, d, parent);
            window.exec();
        });

    orbex::InputWindow input(plate, desktop);
    desktop.SetMainWindow(&input);
    input.show();
    return app.exec();
}
