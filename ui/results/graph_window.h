#pragma once
// One quantity of the results window large, in a resizable window: value axes with ticks and units, a
// grid, the curve, ro and the extremes marked, the read-out cursor, and a read-out of the point under
// the pointer. The cursor and the View choices are the results window's: a click or drag here asks it to
// move the cursor there, and the View menu here asks it to switch, which it then does for every window.

#include <QDialog>

#include <optional>
#include <vector>

#include "engine/classical/distributions.h"
#include "engine/classical/combination.h"
#include "engine/exact/exact_central.h"
#include "engine/large/von_karman.h"
#include "engine/classical/plate_state.h"
#include "ui/shell/desktop.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/plot.h"

class QAction;
class QLabel;
class QMenuBar;

namespace orbex {

class GraphWindow : public QDialog {
    Q_OBJECT
public:
    // quantity: 0 = y ... 4 = Q, the order of the graphs. plate and results stay with the caller; units
    // are the plate's.
    GraphWindow(const PlateState& plate, const RadialResults& results, int quantity, UnitSystem units,
                Messages& messages, Dialogs& dialogs, QWidget* parent = nullptr);

    int quantity() const { return quantity_; }
    void SetCursorRadius(double r);
    std::optional<double> cursorRadius() const { return cursorR_; }
    // The plot as last painted, for mapping the pointer.
    const PlotGeometry& geometry() const { return geometry_; }
    PictureBox* picture() const { return picture_; }
    QLabel* readout() const { return readout_; }
    // The read-out of the plate at radius r (kept within b..a and off the centre).
    QString ReadoutAt(double r) const;

    // What the results window's View menu chose: its read-out formats, and for the central pressure the
    // exact solution in place of the classical lines (curve, extremes and read-outs).
    void ShowFormats(bool classic);
    void ShowExactSolution(bool exact);
    // View > Loads of several: each load's own curve beside the sum, named in a legend.
    void ShowLoads(bool on);
    bool loadsShown() const { return loads_; }
    // With large deflection the nonlinear solution, the linear one faint beside it, and the membrane forces
    // Nr and Nθ in a plot of their own below.
    void ShowLargeDeflection(bool on);
    bool classicFormats() const { return classic_; }
    bool exactShown() const { return exact_; }
    bool largeShown() const { return large_; }
    // The membrane forces' plot as last painted; an empty area when it is not shown.
    const PlotGeometry& membraneGeometry() const { return membraneGeometry_; }

signals:
    // A left click or drag in the plot: the radius under the pointer.
    void CursorRequested(double r);
    // The View menu here: the results window decides, and tells every graph window.
    void FormatsRequested(bool classic);
    void ExactSolutionRequested(bool exact);
    void LoadsRequested(bool on);
    void LargeDeflectionRequested(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu(QMenuBar& bar);
    const RadialSolution& Shown() const { return exact_ ? *results_.exact : large_ ? *largeSolution_ : classical_; }
    PlotPlan MembranePlan() const;
    ResultPoint ValueAt(double r) const;  // of the solution shown
    PlotPlan Plan() const;                // the plot of the solution shown, labelled in the window's formats
    void Draw(DrawingSurface& box);
    void ShowReadout();
    void Mouse(MouseButtons buttons, double x, double y);
    double Within(double r) const;

    const PlateState& plate_;
    const RadialResults& results_;
    const RadialSolution classical_;
    RadialReader reader_;  // the lines shown, of one load or the sum of several, and the exact ones
    bool classic_ = false, exact_ = false, large_ = false;
    QAction* classicAction_ = nullptr;
    QAction* exactAction_ = nullptr;
    QAction* loadsAction_ = nullptr;
    bool loads_ = false;
    const std::vector<PlateState> loadPlates_;  // each load's own, of several
    QAction* largeAction_ = nullptr;
    const LargeDeflectionResult* largeResult_ = nullptr;  // the results' nonlinear solution, when it converged
    std::optional<RadialSolution> largeSolution_;
    std::vector<LargePoint> largeSamples_;  // at the sample radii, for the membrane forces
    PlotGeometry membraneGeometry_;
    const int quantity_;
    const UnitSystem units_;
    Messages& messages_;
    Dialogs& dialogs_;
    PictureBox* picture_ = nullptr;
    QLabel* readout_ = nullptr;
    std::optional<double> cursorR_;
    std::optional<double> hoverR_;
    PlotGeometry geometry_;
};

}  // namespace orbex
