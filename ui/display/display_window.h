#pragma once

#include <QDialog>

#include "engine/plate_state.h"
#include "ui/shell/desktop.h"

namespace orbex {

// frmDisplay: 3-D wire view of a solid plate under an eccentric pressure.
class DisplayWindow : public QDialog {
    Q_OBJECT
public:
    DisplayWindow(PlateState& plate, Desktop& desktop, QWidget* parent = nullptr);

private:
    PlateState& plate_;
    Desktop& desktop_;
};

}  // namespace orbex
