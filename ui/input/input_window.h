#pragma once

#include <QMainWindow>

#include "engine/plate_state.h"
#include "ui/shell/desktop.h"

namespace orbex {

// frmInputData, the main window: the plate description, its sketch and Calculate.
class InputWindow : public QMainWindow {
    Q_OBJECT
public:
    InputWindow(PlateState& plate, Desktop& desktop, QWidget* parent = nullptr);

private:
    PlateState& plate_;
    Desktop& desktop_;
};

}  // namespace orbex
