#include "app/program.h"

#include "ui/display/display_window.h"
#include "ui/results/results_window.h"

namespace orbex {
namespace {

// Modal over the input window only, so that About and help opened from a result window stay usable.
template <class Window, class Results>
void ShowOverInput(PlateState& s, const Results& results, UnitSystem units, Desktop& d, QWidget* parent) {
    Window window(s, results, units, d, parent);
    window.setWindowModality(Qt::WindowModal);
    window.exec();
}

}  // namespace

Program::Program(QSettings& settings)
    : desktop_(&settings), recent_(&settings), units_(&settings), inputWindow_(plate_, desktop_, recent_, units_) {
    desktop_.SetOpeners(ShowOverInput<ResultsWindow, RadialResults>, ShowOverInput<DisplayWindow, MeshResults>);
    desktop_.SetMainWindow(&inputWindow_);
    // Reports and exports name the plate file the calculation came from.
    desktop_.SetDocumentSource([this] { return PlateDocument{inputWindow_.filePath(), inputWindow_.modified()}; });
}

void Program::Start(const QString& file) {
    inputWindow_.show();
    if (!file.isEmpty()) inputWindow_.OpenFile(file);
}

}  // namespace orbex
