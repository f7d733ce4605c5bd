#include "ui/display/display_window.h"

namespace orbex {

DisplayWindow::DisplayWindow(PlateState& plate, Desktop& desktop, QWidget* parent)
    : QDialog(parent), plate_(plate), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Orbex Results"));
}

}  // namespace orbex
