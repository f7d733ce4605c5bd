// orbex: the windowed program. Owns the one PlateState and the real desktop seam.

#include <QApplication>

#include <cstdio>
#include <cstring>

#include "engine/plate_state.h"
#include "orbex_version.h"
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
    // Answered before QApplication, which would need a display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("orbex %s\n", orbex::kVersion);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbex"));
    QApplication::setApplicationVersion(QString::fromLatin1(orbex::kVersion));
    QApplication::setWindowIcon(orbex::ProgramIcon());

    orbex::PlateState plate;
    orbex::QtDesktop desktop;
    desktop.SetOpeners(ShowOverInput<orbex::ResultsWindow, orbex::RadialResults>,
                       ShowOverInput<orbex::DisplayWindow, orbex::MeshResults>);

    orbex::InputWindow input(plate, desktop);
    desktop.SetMainWindow(&input);
    input.show();
    return app.exec();
}
