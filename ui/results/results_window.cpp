#include "ui/results/results_window.h"

namespace orbex {

ResultsWindow::ResultsWindow(PlateState& plate, Desktop& desktop, QWidget* parent)
    : QDialog(parent), plate_(plate), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Orbex Results"));
}

}  // namespace orbex
