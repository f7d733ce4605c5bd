#pragma once
// Design > Load-Deflection Curve...: the largest deflection of the large-deflection solution at each step of
// its load, beside the linear theory's straight line, the operating point marked; Copy and Export CSV of
// its points, Save Graph of the picture. Opened from the results window, which it lives as long as.

#include <QDialog>

#include "engine/classical/distributions.h"
#include "engine/large/von_karman.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"
#include "ui/shell/desktop.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/plot.h"

class QLabel;
class QMenuBar;

namespace orbex {

class CurveWindow : public QDialog {
    Q_OBJECT
public:
    // results carry a converged large-deflection solution; plate and results stay with the caller.
    CurveWindow(const PlateState& plate, const RadialResults& results, UnitSystem units, Messages& messages,
                Dialogs& dialogs, QWidget* parent = nullptr);

    PictureBox* picture() const { return picture_; }
    QLabel* readout() const { return readout_; }
    const PlotGeometry& geometry() const { return geometry_; }
    PlotPlan Plan() const;

private:
    void BuildMenu(QMenuBar& bar);
    void Draw(DrawingSurface& box);
    void Hover(double x, double y);

    const PlateState& plate_;
    const RadialResults& results_;
    const LargeDeflectionResult& large_;
    const UnitSystem units_;
    Messages& messages_;
    Dialogs& dialogs_;
    PictureBox* picture_ = nullptr;
    QLabel* readout_ = nullptr;
    QString operating_;  // the read-out of the operating point, shown while the pointer is elsewhere
    PlotGeometry geometry_;
};

}  // namespace orbex
