#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

#include "engine/distributions.h"
#include "engine/independent_check.h"
#include "engine/plate_state.h"
#include "model/units.h"
#include "ui/results/graph_box.h"
#include "ui/results/graph_window.h"
#include "ui/shell/desktop.h"
#include "ui/shell/picture_box.h"

class QLabel;
namespace Ui {
class ResultsWindow;
}

namespace orbex {

// frmResults: graphs, extremes, read-out cursor and load diagram of a solved axisymmetric plate, from
// the results Calculate computed for it; opened modally, it writes only plate.r. Every value is in the
// units the plate was described in, and labelled so.
class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    ResultsWindow(PlateState& plate, const RadialResults& results, UnitSystem units, Desktop& desktop,
                  QWidget* parent = nullptr);
    // An inch-pound plate.
    ResultsWindow(PlateState& plate, const RadialResults& results, Desktop& desktop, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Moves the read-out cursor of all six boxes to x (twips) and shows the values there.
    void MoveCursor(double x);
    double cursorX() const { return cursorX_; }
    const CurvePoints& curves() const { return curves_; }
    const Extremes& extremes() const { return results_.extremes; }
    const IndependentCheck& check() const { return check_; }

    // The quantity's large graph (0 = y ... 4 = Q), opened by a double click on its graph or by its
    // context menu; one per quantity, brought to the front when open.
    GraphWindow* OpenGraph(int quantity);
    GraphWindow* graphWindow(int quantity) const { return graphs_[quantity]; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void ShowUnits();
    void BuildHeader();
    void WireGraphWindows();
    void WireControls();
    void Load();
    void ShowExtremes();
    void ShowShearGraph(bool visible);
    void CheckDeflection();
    void ShowCheck();
    void BoxMouse(MouseButtons buttons, double x);
    void ScrollChanged(int value);
    int BarValue(float r) const;       // the whole percent of a that the bar shows for r
    void ShowReadOut();                // the values at plate.r, and r in its box
    void RadiusTyped();                // Enter in the "r =" box
    void ShowRadiusText();             // the box back on the cursor's radius
    QList<PictureBox*> Boxes() const;  // picPlate first, then the graphs top to bottom

    PlateState& plate_;
    const UnitSystem units_;
    Desktop& desktop_;
    std::unique_ptr<Ui::ResultsWindow> ui_;
    const RadialResults results_;
    IndependentCheck check_;
    CurvePoints curves_;
    double cursorX_ = kGraphLeft;
    std::array<QPointer<GraphWindow>, kQuantityCount> graphs_;
};

}  // namespace orbex
