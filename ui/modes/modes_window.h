#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>
#include <optional>

#include "engine/classical/plate_state.h"
#include "model/units.h"
#include "ui/display/display_view.h"
#include "ui/modes/mode_shape.h"
#include "ui/modes/modes_report.h"
#include "ui/shell/desktop.h"

namespace Ui {
class ModesWindow;
}

namespace orbex {

class DrawingSurface;

// frmModes, "Natural Frequencies": the modes of the solved plate without its loads, listed with their
// frequencies, and the chosen one's shape in 3-D, which turns, zooms and swings. The density and the added
// mass it is solved with are edited here (plate.design.density, plate.vibration.addedMass, which the plate
// file keeps) and the modes recomputed as they change. Opened beside its result window, which stays usable;
// its File menu writes a page of the modes, their table and the shape shown.
class ModesWindow : public QDialog {
    Q_OBJECT
public:
    // material: the name of the material the input window chose, or empty.
    ModesWindow(PlateState& plate, const ModesSource& source, Desktop& desktop, const QString& material,
                QWidget* parent = nullptr);
    ~ModesWindow() override;

    const PlateModes& modes() const { return modes_; }
    int selected() const { return selected_; }  // the row of the shape shown; -1 for none
    void SelectMode(int row);
    // The phase the shape is shown at: 1 and -1 are the animation's two extremes.
    double swing() const { return swing_; }
    void SetSwing(double swing);
    bool animating() const { return timer_.isActive(); }
    const Rotation& rotation() const { return rotation_; }
    const ShapeMesh& shape() const { return shape_; }
    // The repaint of picShape: the shape as it is shown now, and the rubber band of a zoom.
    void PaintShape(DrawingSurface& box) const;
    const QString& inputProblem() const { return inputProblem_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void BuildMenu();
    void WireControls();
    void ShowInputs();
    void ReadInputs();
    void Recompute();
    void ShowTable();
    void ShowShape();
    void Project();
    void Fit();
    void Rotate();
    void Tick();
    void ShapeMouseDown(double x, double y);
    QString Unit(Dimension d) const;

    std::unique_ptr<Ui::ModesWindow> ui_;
    PlateState& plate_;
    Desktop& desktop_;
    const UnitSystem units_;
    const QString material_;
    PlateModes modes_;
    int selected_ = -1;
    ShapeMesh shape_;
    ShapeView view_;
    Rotation rotation_;
    double swing_ = 1, phase_ = 0;
    QTimer timer_;
    ZoomTool zoom_;
    bool densityTyped_ = false;
    QString inputProblem_;
};

}  // namespace orbex
