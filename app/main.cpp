// orbex: the windowed program. Owns the one PlateState, the user's settings and the real desktop seam.

#include <QApplication>
#include <QSettings>

#include "engine/plate_state.h"
#include "ui/display/display_window.h"
#include "ui/input/input_window.h"
#include "ui/input/program_icon.h"
#include "ui/results/results_window.h"
#include "ui/shell/qt_desktop.h"

namespace {

// Modal over the input window only, so that About and help opened from a result window stay usable.
template <class Window, class Results>
void ShowOverInput(orbex::PlateState& s, const Results& results, orbex::Desktop& d, QWidget* parent) {
    Window window(s, results, d, parent);
    window.setWindowModality(Qt::WindowModal);
    window.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbex"));
    QApplication::setWindowIcon(orbex::ProgramIcon());

    orbex::PlateState plate;
    QSettings settings(QStringLiteral("Orbex"), QStringLiteral("Orbex"));  // where the user left the help window
    orbex::QtDesktop desktop(&settings);
    desktop.SetOpeners(ShowOverInput<orbex::ResultsWindow, orbex::RadialResults>,
                       ShowOverInput<orbex::DisplayWindow, orbex::MeshResults>);

    orbex::InputWindow input(plate, desktop);
    desktop.SetMainWindow(&input);
    input.show();
    return app.exec();
}
