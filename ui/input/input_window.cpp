#include "ui/input/input_window.h"

namespace orbex {

InputWindow::InputWindow(PlateState& plate, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), plate_(plate), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Orbex Circular Plate Calculator"));
}

}  // namespace orbex
