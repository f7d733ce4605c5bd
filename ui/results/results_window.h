#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

#include "engine/classical/distributions.h"
#include "engine/classical/combination.h"
#include "engine/exact/exact_central.h"
#include "engine/check/independent_check.h"
#include "engine/classical/plate_state.h"
#include "model/units.h"
#include "ui/results/curve_window.h"
#include "ui/results/graph_box.h"
#include "ui/results/graph_window.h"
#include "ui/design/companions.h"
#include "ui/shell/desktop.h"
#include "ui/shell/picture_box.h"

class QAction;
class QMenuBar;
class QLabel;
namespace Ui {
class ResultsWindow;
}

namespace orbex {

// frmResults: graphs, extremes, read-out cursor and load diagram of a solved axisymmetric plate, from
// the results Calculate computed for it; opened modally, it writes only plate.r. Values show four
// significant digits, or the classic short patterns (View > Classic short formats); the central
// pressure's exact solution is compared on a line of its own and drawn on View > Exact solution. Every
// value is in the units the plate was described in, and labelled so.
class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    ResultsWindow(PlateState& plate, const RadialResults& results, UnitSystem units, ResultSeams seams,
                  QWidget* parent = nullptr);
    // An inch-pound plate.
    ResultsWindow(PlateState& plate, const RadialResults& results, ResultSeams seams, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Moves the read-out cursor of all six boxes to x (twips) and shows the values there.
    void MoveCursor(double x);
    double cursorX() const { return cursorX_; }
    float cursorRadius() const { return cursorR_; }
    const CurvePoints& curves() const { return curves_; }
    const Extremes& extremes() const { return results_.extremes; }
    // View > Loads, with several: each load's own curve faint beside the sum, on scales that hold them all.
    bool loadsShown() const { return loadsShown_; }
    const std::vector<CurvePoints>& loadCurves() const { return loadCurves_; }
    const IndependentCheck& check() const { return check_; }
    // The solution the graphs, the extremes and the read-out show: the classical lines, the exact ones, or the
    // large-deflection solution (View > Large Deflection, on by default where the plate has one).
    const RadialSolution& shown() const { return exactShown_ ? *results_.exact : largeShown_ ? *large_ : classical_; }
    bool largeShown() const { return largeShown_; }
    // The linear curves drawn faintly beside the nonlinear ones, on their scale; empty when not shown.
    const std::optional<CurvePoints>& linearCurves() const { return linearCurves_; }
    ResultPoint ReadOutAt(float r) const;  // the shown solution at r

    // The quantity's large graph (0 = y ... 4 = Q), opened by a double click on its graph or by its
    // context menu; one per quantity, brought to the front when open.
    GraphWindow* OpenGraph(int quantity);
    GraphWindow* graphWindow(int quantity) const { return graphs_[quantity]; }
    // Design > Load-Deflection Curve..., one at a time; nullptr where the plate has no nonlinear solution.
    CurveWindow* OpenCurve();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildViewMenu(QMenuBar& bar);
    void BuildDesignMenu(QMenuBar& bar);
    void BuildFileMenu(QMenuBar& bar);  // the exports
    void ShowUnits();
    QString Unit(Dimension d) const;  // "in", "mm", ...
    void BuildHeader();
    void WireGraphWindows();
    void WireControls();
    void Load();
    void ShowFormats(bool classic);      // View > Classic short formats
    void ShowExactSolution(bool exact);  // View > Exact solution
    void ShowLoads(bool on);             // View > Loads
    void ComputeLoadCurves();            // the loads' curves, and the sum's again on their common scales
    void ShowLargeDeflection(bool on);   // View > Large Deflection
    void ShowLargeLine();                // what the graphs show of large deflection, or where to ask for it
    void ComputeShownCurves();
    void ShowSolution();  // extremes, curves and read-out of the solution shown
    void ShowExtremes();
    void ShowExactLine();
    void ShowShearGraph(bool visible);
    void CheckDeflection();
    void ShowCheck();
    void BoxMouse(MouseButtons buttons, double x);
    void ScrollChanged(int value);
    int BarValue(float r) const;  // the whole percent of a that the bar shows for r
    void ShowReadOut();           // the values at the cursor, and r in its box
    void RadiusTyped();           // Enter in the "r =" box
    void ShowRadiusText();        // the box back on the cursor's radius
    QString ValueText(double v, Quantity q) const;
    QString RadiusText(double r, bool place = false) const;
    QString Place(double r) const;     // four digits in any format, the centre as 0
    QList<PictureBox*> Boxes() const;  // picPlate first, then the graphs top to bottom

    PlateState& plate_;
    float cursorR_ = 0;  // the read-out cursor's radius
    const UnitSystem units_;
    ResultSeams seams_;
    std::unique_ptr<Ui::ResultsWindow> ui_;
    const RadialResults results_;
    const RadialSolution classical_;
    RadialReader reader_;                  // the lines shown, of one load or the sum of several, and the exact ones
    const std::vector<PlateState> loads_;  // each load's own plate, of several
    bool classic_ = false, exactShown_ = false;
    bool loadsShown_ = false;                             // View > Loads: each load's own curve beside the sum
    QAction* classicAction_ = nullptr;                    // View > Classic short formats
    QAction* exactAction_ = nullptr;                      // View > Exact solution, for the central pressure
    QAction* largeAction_ = nullptr;                      // View > Large Deflection
    QLabel* largeLine_ = nullptr;                         // under the plate's header
    const LargeDeflectionResult* largeResult_ = nullptr;  // results_.large, when it converged
    std::optional<RadialSolution> large_;                 // its samples and extremes
    bool largeShown_ = false;
    std::optional<CurvePoints> linearCurves_;
    bool modesOpened_ = false;  // Design > Natural Frequencies... was chosen: the report lists the modes
    QPointer<CurveWindow> curve_;
    QAction* loadsAction_ = nullptr;  // View > Loads, of several
    std::vector<CurvePoints> loadCurves_;
    IndependentCheck check_;
    std::shared_ptr<const ExportSources> exports_;  // the File menu's: the design window writes its report too
    CurvePoints curves_;
    double cursorX_ = kGraphLeft;
    std::array<QPointer<GraphWindow>, kQuantityCount> graphs_;
};

}  // namespace orbex
