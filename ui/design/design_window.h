#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

#include "engine/analysis.h"
#include "engine/design/design.h"
#include "engine/classical/distributions.h"
#include "engine/exact/eccentric_mesh.h"
#include "engine/classical/plate_state.h"
#include "engine/design/stresses.h"
#include "model/units.h"
#include "ui/design/design_report.h"
#include "ui/design/stress_graph.h"
#include "ui/design/companions.h"
#include "ui/shell/desktop.h"

class QLabel;
class QLineEdit;
namespace Ui {
class DesignWindow;
}

namespace orbex {

class DrawingSurface;

// frmDesign, "Stresses and Design": the largest stresses of the plate a result window shows, a graph of
// them, the design check against the inputs of plate.design (which it edits), the thickness needed,
// the weight and the support reactions. Opened beside its result window, which stays usable; it writes
// only plate.design and sends the thickness it found through the desktop. Its File menu writes the
// result window's report, which holds what this window shows.
class DesignWindow : public QDialog {
    Q_OBJECT
public:
    // material: the name of the material the input window chose, or empty.
    DesignWindow(PlateState& plate, const DesignSource& source, ResultSeams seams, const QString& material,
                 QWidget* parent = nullptr);
    ~DesignWindow() override;

    // The results window's cursor moved to radius r: the graph's cursor follows.
    void FollowCursor(float r);

    void PaintGraph(DrawingSurface& box) const;
    const StressCurves& curves() const { return curves_; }
    std::optional<double> cursor() const { return cursor_; }
    const DesignCheck& check() const { return sizing_.check; }
    const ThicknessNeeded& thickness() const { return sizing_.thickness; }
    const Reactions& reactions() const { return design_.reactions; }
    // The design follows the large-deflection solution (the plate asks for it, and it converged).
    bool followsLargeDeflection() const { return large_.has_value(); }
    const DesignFigures& figures() const { return design_.figures; }
    // What keeps the design from being checked, as the window says it; empty when it is checked.
    const QString& inputProblem() const { return inputProblem_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void BuildScrolling();
    void Place();
    void BuildMenu(const DesignSource& source);
    void ShowUnits();
    void WireControls();
    void MakeRoomForInPlane();
    void ShowStresses();
    void ShowLargeStresses(const std::array<std::array<QLabel*, 4>, 7>& cells);
    void ShowReactions();
    void ShowInputs();  // the boxes from plate.design
    void ReadInputs();  // the boxes into plate.design, where they hold a value it may keep
    void Recompute();   // the check and the thickness, and all they show
    void ShowCheck();
    void ShowThickness();
    void UseThickness();  // cmdUseThickness
    // A figure in four digits with the unit of the plate's system: "1265 psi", "8.722 MPa".
    QString Unit(Dimension d) const;
    QString Stress(double v) const;
    QString Length(double v) const;

    std::unique_ptr<Ui::DesignWindow> ui_;
    PlateState& plate_;
    ResultSeams seams_;
    const UnitSystem units_;
    std::optional<RadialResults> radial_;
    std::optional<MeshResults> mesh_;
    std::optional<LargeDesign> large_;  // the plate's large-deflection solution, which the design then follows
    QLabel* inPlane_ = nullptr;         // what an edge held in its plane carries
    DesignAnalysis design_;             // the design chain, but for its sizing, which follows the inputs shown
    DesignSizing sizing_;
    StressCurves curves_;
    std::optional<double> cursor_;
    QString inputProblem_;
    QLabel* loadsLine_ = nullptr;   // the plate and every load, when there are several, or its supports
    QWidget* shearLine_ = nullptr;  // the deflection with shear deformation, asked for
    bool checked_ = false;          // sizing_ belongs to the inputs shown
};

}  // namespace orbex
