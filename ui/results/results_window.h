#pragma once

#include <QDialog>

#include "engine/plate_state.h"
#include "ui/shell/desktop.h"

namespace orbex {

// frmResults: graphs, extremes, read-out cursor and load diagram of a solved axisymmetric plate.
class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    ResultsWindow(PlateState& plate, Desktop& desktop, QWidget* parent = nullptr);

private:
    PlateState& plate_;
    Desktop& desktop_;
};

}  // namespace orbex
