#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

#include "engine/exact/eccentric_mesh.h"
#include "engine/exact/exact_eccentric.h"
#include "engine/check/independent_check.h"
#include "engine/classical/plate_state.h"
#include "ui/display/display_view.h"
#include "ui/report/plate_report.h"
#include "ui/design/companions.h"
#include "ui/shell/desktop.h"
#include "ui/shell/picture_box.h"

class QLabel;
namespace Ui {
class DisplayWindow;
}

namespace orbex {

// frmDisplay: 3-D wire view of a solid plate under an eccentric pressure, from the mesh Calculate
// computed for it; the opener runs it modally with exec(). Every value is in the units the plate was
// described in, and labelled so.
class DisplayWindow : public QDialog {
    Q_OBJECT
public:
    DisplayWindow(PlateState& plate, const MeshResults& results, UnitSystem units, ResultSeams seams,
                  QWidget* parent = nullptr);
    // An inch-pound plate.
    DisplayWindow(PlateState& plate, const MeshResults& results, ResultSeams seams, QWidget* parent = nullptr);
    ~DisplayWindow() override;

    // The repaint of Picture1: the wire frame, and the rubber band while a zoom corner is held.
    void PaintPicture(DrawingSurface& box) const;

    const EccentricMesh& mesh() const { return results_.mesh; }
    const ExactMeshResults& exact() const { return results_.exact; }
    const MeshCoords& Model() const { return Model_; }
    const MeshCoords& View() const { return View_; }
    const Rotation& rotation() const { return rotation_; }
    int SelPoint() const { return SelPoint_; }
    const IndependentCheck& check() const { return check_; }
    double DeflMax() const { return DeflMax_; }
    float ViewScale() const { return ViewScale_; }
    const ZoomTool& zoom() const { return zoom_; }
    Surface surface() const { return surface_; }
    // The 3-D view as it is shown now, for the report and Save Graph.
    MeshView ShownView() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void NameControls();  // for screen readers
    void LayOut();        // the controls for the client area's size
    void WireControls();
    void BuildFileMenu();
    void OpeningSequence();

    void ShowExactFigures();           // beside the classical read-outs, or why there are none
    void ShowOwnMoments(bool simple);  // beside other loads: whose the classical moments are
    void ShowCheck();                  // beside other loads: the check of theirs
    void ApplyScale();                 // the model at the current view scale, and the read-outs
    void BuildModel();                 // the surface shown at the current view scale
    void ShowSurface(bool exact);      // View > Exact surface
    void ShowFormats(bool classic);    // View > Classic short formats
    void ShowClassicalFigures();       // ymax, yp and for a fixed edge Mp, Mn
    void ShowPoint();                  // the picked point's read-outs
    // unit follows the number: " in." or " mm" after the classical deflections, " in" or " mm" elsewhere.
    QString DeflectionText(double v, const char* classicPattern, const QString& unit) const;
    QString MomentText(double M) const;
    void Project();    // ProjectMesh and a repaint
    void Fit();        // "Enclose"
    void CalcScale();  // "Calculate Scale"
    void SetViewScale(double scale);
    void OpenScalePanel();  // "&Set Scale"
    void ScaleChanged(int v);
    void CloseScalePanel();   // cmdOK
    void CancelScalePanel();  // Esc
    void ShowScaleValue(int v);
    void ArmZoom();
    void CancelZoom();      // Esc
    void DropZoomCorner();  // the view turned or was refitted
    void PictureMouseDown(MouseButtons button, ShiftKeys shift, double x, double y);
    void PictureMouseMove(MouseButtons buttons, ShiftKeys shift, double x, double y);
    void ZoomCorner(double x, double y);  // a left click: records or completes the zoom rectangle
    void QueryPoint(double x, double y);
    void ShowAngle(QLabel* label, char axis, int v);
    void RotateX(int v);
    void RotateY(int v);
    void RotateZ(int v);
    // A number with its unit, "0.3161 in" or "8.035 mm"; the unit alone, after a blank.
    QString WithUnit(const QString& number, Dimension d) const;
    QString Unit(Dimension d) const;

    std::unique_ptr<Ui::DisplayWindow> ui_;
    PlateState& plate_;
    const UnitSystem units_;
    ResultSeams seams_;
    DesktopMessages messages_;

    const MeshResults results_;
    // The view: the largest signed deflection of the mesh and the vertical magnification
    double DeflMax_ = 0;
    float ViewScale_ = 0;
    std::shared_ptr<const ExportSources> exports_;  // the File menu's: the design window writes its report too
    IndependentCheck check_;                        // of the axisymmetric loads beside the off-centre one
    Surface surface_ = Surface::Classical;
    bool classic_ = false;
    bool modesOpened_ = false;  // Design > Natural Frequencies... was chosen: the report lists the modes
    double momentScale_ = 0;    // the largest classical moment of either sign: its rounding noise is 0
    MeshCoords Model_{};
    MeshCoords View_{};
    Rotation rotation_;
    int SelPoint_ = -1;
    ZoomTool zoom_;
    std::optional<QPointF> bandEnd_;  // pointer position the rubber band follows, view units
    float scaleBeforePanel_ = 0;      // the magnification "&Set Scale" opened with
    QSize designClient_;              // the client area as laid out, the smallest it gets
    QList<QPair<QWidget*, QRect>> designPlaces_;
};

}  // namespace orbex
