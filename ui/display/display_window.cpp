/*
 * Runs the dialog that draws a deflected plate and shows its figures. Data goes one way: the
 * results and ViewScale_ give Model_, Project rotates Model_ into View_, and painting, fitting and
 * picking read View_. After a change of scale or surface the steps must therefore run in that
 * order, with Fit last where the rectangle is to follow. The rotation bars change only rotation_
 * and so start at Project. Zoom clicks go through zoom_, whose recorded corner is dropped whenever
 * the projection or the fit changes. Reports and exports are callbacks that read this state when
 * they are called.
 */
#include "ui/display/display_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/check/independent_check.h"
#include "engine/number_format.h"
#include "ui/design/design_report.h"
#include "ui/modes/modes_report.h"
#include "ui/display/display_icons.h"
#include "ui/shell/exact_readouts.h"
#include "ui/shell/window_icons.h"
#include "ui/display/mesh_drawing.h"
#include "ui/display/opening_view.h"
#include "ui/report/export_menu.h"
#include "ui/shell/colours.h"
#include "ui/shell/fonts.h"
#include "ui/shell/window_routines.h"
#include "ui_display_window.h"

namespace orbex {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Format(double v, const char* pattern) { return Text(FormatNumber(v, pattern)); }

const QColor kUnderstated(160, 0, 0), kNavy(0, 0, 128);
const QString kUnderstatedSign = QStringLiteral("\u26a0");
const QString kPlace = QStringLiteral("display");
constexpr int kOwnCaptionWidth = 48;  // "own Mr =", a little wider than the point's other captions

void SetTextColor(QLabel* label, const QColor& color) { SetTextColour(*label, color); }

// The place in column's column and row's row.
QRect InRow(const QLabel* column, const QLabel* row) { return {column->x(), row->y(), column->width(), row->height()}; }

}  // namespace

DisplayWindow::DisplayWindow(PlateState& plate, const MeshResults& results, ResultSeams seams, QWidget* parent)
    : DisplayWindow(plate, results, UnitSystem::InchPound, seams, parent) {}

DisplayWindow::DisplayWindow(PlateState& plate, const MeshResults& results, UnitSystem units, ResultSeams seams,
                             QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::DisplayWindow>()),
      plate_(plate),
      units_(units),
      seams_(seams),
      messages_(seams.messages),
      results_(results) {
    // The order matters: BuildForm creates the controls and sets their ranges before WireControls
    // connects them, so setting a range does not start a projection. OpeningSequence comes last
    // because it computes and shows the first picture.
    BuildForm();
    WireControls();
    BuildFileMenu();
    OpeningSequence();
}

// Defined here, where ui_display_window.h has made Ui::DisplayWindow a complete type, as
// destroying ui_ requires.
DisplayWindow::~DisplayWindow() = default;

// The label comes with a leading space, so callers append it straight to the number.
QString DisplayWindow::Unit(Dimension d) const { return QLatin1Char(' ') + QString::fromUtf8(UnitLabel(d, units_)); }

QString DisplayWindow::WithUnit(const QString& number, Dimension d) const { return number + Unit(d); }

void DisplayWindow::BuildForm() {
    ui_->setupUi(this);
    // A QDialog has no menu bar of its own; handing it to the layout reserves the height above the
    // client area.
    layout()->setMenuBar(ui_->menuBar);
    setWindowIcon(DisplayIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);  // minimizing takes the input window along
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);  // the picture grows with the window

    UsePanelColour(*this);
    // The scale panel lies over the picture and the read-outs: it must hide what is beneath.
    for (QWidget* panel : {static_cast<QWidget*>(ui_->pnlScale), static_cast<QWidget*>(ui_->pnlValues)})
        panel->setAutoFillBackground(true);
    // Children without a font of their own take this one; the labels below are given theirs
    // explicitly.
    setFont(DefaultUiFont());
    ui_->lblphi->setFont(UiFont(QStringLiteral("Symbol"), 9.75, true));
    ui_->lblScale->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    ui_->lblScaleNote->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The panel's caption on a raised strip of its own, as a title bar.
    ui_->lblScaleTitle->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (QLabel* head : {ui_->lblClassicalHead, ui_->lblExactHead, ui_->lblDiffHead, ui_->lblExtremesHead,
                         ui_->lblPointClassicalHead, ui_->lblPointExactHead})
        SetTextColor(head, kNavy);
    // The marks get their text and colour once here; ShowExactFigures later only shows or hides
    // them.
    for (QLabel* mark : {ui_->lblYmaxMark, ui_->lblpMark, ui_->lblMpMark, ui_->lblMnMark}) {
        mark->setText(kUnderstatedSign);
        mark->setToolTip(QStringLiteral("The classical figure understates the exact one by more than 5 %"));
        SetTextColor(mark, kUnderstated);
    }
    ui_->lblMarkLegend->setText(kUnderstatedSign + QStringLiteral(" classical understates the exact by more than 5 %"));
    SetTextColor(ui_->lblMarkLegend, kUnderstated);

    const struct {
        QPushButton* button;
        QIcon icon;
    } pictures[] = {
        {ui_->cmdEnclose, EncloseIcon()}, {ui_->cmdZoomIn, ZoomInIcon()}, {ui_->cmdCalcScale, CalcScaleIcon()}};
    for (const auto& [button, icon] : pictures) {
        button->setIcon(icon);
        button->setIconSize(QSize(19, 19));
        button->setMouseTracking(true);  // the hint follows the pointer without a button held
        // The buttons' mouse moves reach eventFilter, which turns the position into a hint.
        button->installEventFilter(this);
    }
    ui_->clientArea->setMouseTracking(true);
    // The filter sees the client area's resizes, which call LayOut, and its mouse moves, which
    // clear the hint.
    ui_->clientArea->installEventFilter(this);

    for (DescendingScrollBar* bar : {ui_->sclXAxis, ui_->sclZAxis}) bar->SetEnds(180, -180);
    // The casts give the list a single element type: the X and Z bars are DescendingScrollBar, the
    // other two plain QScrollBar.
    for (QScrollBar* bar : {static_cast<QScrollBar*>(ui_->sclXAxis), static_cast<QScrollBar*>(ui_->sclZAxis),
                            ui_->sclYAxis, ui_->sclScale}) {
        bar->setSingleStep(1);
        bar->setPageStep(10);
    }
    ui_->sclYAxis->setRange(-180, 180);
    ui_->sclScale->setRange(0, 100);

    // The callback reads View_, SelPoint_ and the rubber band at paint time, so code that changes
    // one of them must also ask Picture1 for an update.
    ui_->Picture1->SetDraw([this](DrawingSurface& box) { PaintPicture(box); });

    // The picture grows with the window; the bars, the read-outs and Close keep to its edges.
    designClient_ = ui_->clientArea->minimumSize();
    // Only direct children are recorded, since anything inside a panel moves with it. LayOut
    // starts from these places at each resize, so repeated resizing adds up no rounding error.
    for (QWidget* w : ui_->clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        designPlaces_.append({w, w->geometry()});
    NameControls();
}

void DisplayWindow::NameControls() {
    ui_->Picture1->setAccessibleName(QStringLiteral("3-D view of the deflected plate"));
    ui_->Picture1->setAccessibleDescription(
        QStringLiteral("A right click reads out the mesh point nearest to it; Zoom In, then two clicks, zoom"));
    ui_->sclXAxis->setAccessibleName(QStringLiteral("Rotation about X, degrees"));
    ui_->sclYAxis->setAccessibleName(QStringLiteral("Rotation about Y, degrees"));
    ui_->sclZAxis->setAccessibleName(QStringLiteral("Rotation about Z, degrees"));
    ui_->sclScale->setAccessibleName(QStringLiteral("Magnification, percent"));
    const struct {
        QPushButton* button;
        const char* name;
    } pictures[] = {{ui_->cmdEnclose, "Enclose"}, {ui_->cmdZoomIn, "Zoom In"}, {ui_->cmdCalcScale, "Calculate Scale"}};
    // These buttons carry only a picture, so the name serves both a screen reader and the tooltip.
    for (const auto& [button, name] : pictures) {
        button->setAccessibleName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(name));
    }
}

// Every control keeps to the edges of the client area it was laid out against: the picture takes what the
// window grows by, the bars and their labels move with its edges, the read-outs and Close with the right.
void DisplayWindow::LayOut() {
    const QSize grown = ui_->clientArea->size() - designClient_;
    // Growth is counted from the design size and not below zero: a smaller client area leaves the
    // controls at their design places. With a design of 600 x 400 and a client area of 700 x 450,
    // dw = 100 and dh = 50; the picture grows by both and the scale panel moves by (50, 25).
    const int dw = std::max(0, grown.width()), dh = std::max(0, grown.height());
    // Kept so that the view is adapted only when the picture's size really changed.
    const QSize pictureBefore = ui_->Picture1->size();
    for (const auto& [w, design] : designPlaces_) {
        QRect r = design;
        if (w == ui_->Picture1)
            r.setSize(r.size() + QSize(dw, dh));
        else if (w == ui_->sclXAxis || w == ui_->sclZAxis)
            r = QRect(r.x() + dw, r.y(), r.width(), r.height() + dh);
        else if (w == ui_->lblXVal || w == ui_->lblZVal || w == ui_->pnlValues || w == ui_->lblCheck)
            r.translate(dw, 0);
        else if (w == ui_->sclYAxis)
            r = QRect(r.x(), r.y() + dh, r.width() + dw, r.height());
        else if (w == ui_->Label3)
            r.translate(0, dh);
        else if (w == ui_->lblYVal)
            r.translate(dw / 2, dh);
        else if (w == ui_->pnlScale)
            r.translate(dw / 2, dh / 2);
        else if (w == ui_->Label1 || w == ui_->Label2 || w == ui_->cmdCancel || w == ui_->lblBack)
            r.translate(dw, dh);
        // A control that no branch names gets its design geometry back unchanged.
        w->setGeometry(r);
    }
    // The same part of the plate stays in the middle, as large as the new picture lets all of it show.
    if (ui_->Picture1->size() != pictureBefore && !pictureBefore.isEmpty())
        ui_->Picture1->SetView(ResizedView(ui_->Picture1->view(), QSizeF(ui_->Picture1->size())));
}

void DisplayWindow::WireControls() {
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    AddCloseShortcut(*this);
    ui_->HlpContents->setShortcut(QKeySequence::HelpContents);
    addAction(ui_->HlpContents);
    connect(ui_->cmdEnclose, &QPushButton::clicked, this, &DisplayWindow::Fit);
    connect(ui_->cmdZoomIn, &QPushButton::clicked, this, &DisplayWindow::ArmZoom);
    connect(ui_->cmdCalcScale, &QPushButton::clicked, this, &DisplayWindow::CalcScale);
    // The X and Z bars are connected through Change and not valueChanged, which on them would
    // carry the negated angle.
    connect(ui_->sclXAxis, &DescendingScrollBar::Change, this, &DisplayWindow::RotateX);
    connect(ui_->sclZAxis, &DescendingScrollBar::Change, this, &DisplayWindow::RotateZ);
    connect(ui_->sclYAxis, &QScrollBar::valueChanged, this, &DisplayWindow::RotateY);
    connect(ui_->ExactSurface, &QAction::toggled, this, &DisplayWindow::ShowSurface);
    connect(ui_->ClassicFormats, &QAction::toggled, this, &DisplayWindow::ShowFormats);
    connect(ui_->SetScale, &QAction::triggered, this, &DisplayWindow::OpenScalePanel);
    connect(ui_->StressesAndDesign, &QAction::triggered, this, [this] {
        // The lambda reads exports_ when the menu entry is used; BuildFileMenu fills it only after
        // this connection is made.
        seams_.companions.OpenDesign(plate_, DesignSource{nullptr, &results_, units_, exports_});
    });
    QAction* modes = ui_->Designmenu->addAction(QStringLiteral("&Natural Frequencies..."));
    modes->setObjectName(QStringLiteral("NaturalFrequencies"));
    connect(modes, &QAction::triggered, this, [this] {
        // Remembered because the report passes it to AddModesReport; once set here, it is not
        // cleared when the modes window closes.
        modesOpened_ = true;
        seams_.companions.OpenModes(plate_, ModesSource{units_});
    });
    // Moving the slider changes the stored scale and its read-out; the mesh follows when the panel
    // is closed with OK.
    connect(ui_->sclScale, &QScrollBar::valueChanged, this, &DisplayWindow::ScaleChanged);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &DisplayWindow::CloseScalePanel);
    connect(ui_->Picture1, &PictureBox::MouseDown, this, &DisplayWindow::PictureMouseDown);
    connect(ui_->Picture1, &PictureBox::MouseMove, this, &DisplayWindow::PictureMouseMove);
    connect(ui_->HlpContents, &QAction::triggered, this, [this] { seams_.messages.Help(HelpCommand::Contents); });
    connect(ui_->SearchHlp, &QAction::triggered, this, [this] { seams_.messages.Help(HelpCommand::PartialKey); });
    connect(ui_->abt, &QAction::triggered, this, [this] { seams_.messages.ShowAbout(); });
}

// Takes a snapshot of the picture. The draw callback holds copies of the projected points, the
// selection and the edge type, so it still draws this view after the window has been turned or
// another point picked. A rubber band under way is left out.
MeshView DisplayWindow::ShownView() const {
    MeshView shown;
    shown.view = ui_->Picture1->view();
    shown.SelPoint = SelPoint_;
    shown.RotX = ui_->sclXAxis->Value();
    shown.RotY = ui_->sclYAxis->value();
    shown.RotZ = ui_->sclZAxis->Value();
    shown.ViewScale = ViewScale_;
    shown.exactSurface = surface_ == Surface::Exact;
    shown.draw = [view = View_, selected = SelPoint_, fixedEdge = results_.mesh.fixedEdge](DrawingSurface& box) {
        DrawMesh(box, view, selected, fixedEdge);
    };
    return shown;
}

// Each source is a callback and gathers its data when called, so an export shows the units,
// selection and view of that moment. The callbacks hold this and must not be called after the
// window is gone.
void DisplayWindow::BuildFileMenu() {
    ExportSources sources;
    sources.report = [this] {
        // Asked for at each report, so that the file name, the modified flag and the material are
        // the current ones.
        const PlateDocument document = seams_.dialogs.Document();
        ReportSource source;
        source.units = units_;
        source.plateFile = QFileInfo(document.path).fileName();
        source.modified = document.modified;
        source.messages = MeshMessages(plate_, results_);
        AddStressReport(source, plate_, DesignSource{nullptr, &results_, units_}, document.material);
        AddModesReport(source, plate_, modesOpened_);
        return MeshReport(plate_, results_, ShownView(), source);
    };
    sources.table = [this] { return Rows(MeshTable(plate_, results_, units_)); };
    sources.clipboard = [this] { return MeshClipboard(plate_, results_, SelPoint_, units_); };
    // The picture three times as large as on screen, so that the letters stay small beside the mesh.
    sources.picture = [this] {
        const MeshView shown = ShownView();
        const QSize size = ui_->Picture1->size() * 3;
        // The callback holds only the snapshot and not the window. Font and view are set first
        // because draw itself sets neither.
        return Picture{size, [shown](DrawingSurface& box) {
                           box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
                           box.SetView(shown.view);
                           shown.draw(box);
                       }};
    };
    sources.pictureTitle = [this] { return PlateLine(plate_, units_, LoadsOf(results_)); };
    // A shared copy, which the design window receives through DesignSource; the menu below is
    // given the same callbacks.
    exports_ = std::make_shared<const ExportSources>(sources);
    AddExportMenu(*ui_->menuBar, *this, seams_.messages, seams_.dialogs, sources);
}

// Brings the window to its first picture. Sizes and places come first, then the moment scale and
// the labels, then the model, the projection and the fit. Messages wait until the busy state is
// over.
void DisplayWindow::OpeningSequence() {
    seams_.messages.SetBusy(true);
    // At the layout's size, with the controls placed in it, before the view is fitted to the picture.
    resize(minimumSizeHint());
    layout()->activate();
    // Centred only when RestorePlace reports that it restored nothing.
    if (!seams_.windows.RestorePlace(*this, kPlace)) CenterForm(*this);
    ui_->pnlScale->hide();
    // A starting value: CalcScale below replaces it with the fitted scale, unless that is not
    // finite, in which case this one stays.
    ViewScale_ = OpeningViewScale(units_);
    DeflMax_ = results_.mesh.DeflMax;
    const EccentricMesh& mesh = results_.mesh;
    // The largest absolute moment, against which MomentText measures rounding noise. Mp and Mn
    // count only for a fixed edge: with Mp = -120, Mn = 300 and no mesh moment beyond 250 it is
    // 300. It must be set before ApplyScale, which writes the moment figures.
    momentScale_ = mesh.fixedEdge ? std::max(std::abs(mesh.Mp), std::abs(mesh.Mn)) : 0;
    for (const MeshPoint& m : mesh.Mesh) momentScale_ = std::max({momentScale_, std::abs(m.Mr), std::abs(m.Mt)});

    const bool simple = CaseLetter(plate_) == 'a';
    // On a simply supported plate these stay hidden until QueryPoint shows them, as there is no
    // picked point yet; otherwise they show Mp and Mn from the start.
    for (QLabel* label : {ui_->lblMr, ui_->lblMt, ui_->lblMrVal, ui_->lblMtVal}) label->setVisible(!simple);
    ui_->lblMr->setText(simple ? QStringLiteral("Mr =") : QStringLiteral("Mp ="));
    ui_->lblMt->setText(simple ? QStringLiteral("Mt =") : QStringLiteral("Mn ="));
    // A simply supported plate's moments are those of the picked point: they join its read-outs.
    if (simple) {
        ui_->lblMr->setGeometry(ui_->lblPointMr->geometry());
        ui_->lblMt->setGeometry(ui_->lblPointMt->geometry());
        ui_->lblMrVal->setGeometry(InRow(ui_->lblRVal, ui_->lblPointMr));
        ui_->lblMtVal->setGeometry(InRow(ui_->lblRVal, ui_->lblPointMt));
    }
    // Must follow the captions and places set above, because it overwrites the texts and, for a
    // simply supported plate, moves the rows again.
    if (results_.combination) ShowOwnMoments(simple);
    ui_->lblCheck->setVisible(results_.combination != nullptr);
    for (QLabel* label : {ui_->lblR, ui_->lblphi, ui_->lblDefl, ui_->lblRVal, ui_->lblphiVal, ui_->lblDeflVal,
                          ui_->lblPointClassicalHead, ui_->lblPointExactHead, ui_->lblDeflExact, ui_->lblPointMr,
                          ui_->lblPointMt, ui_->lblMrExact, ui_->lblMtExact, ui_->lblMrt, ui_->lblMrtExact})
        label->hide();
    ui_->lblRghtClck->show();
    ShowExactFigures();

    // -1 means that no point is picked. 0 would not do, being the index of the load point.
    SelPoint_ = -1;
    // The default rotation matches all three bars at 0: RotZFromScroll(0) gives PI, the default
    // RotZ.
    rotation_ = Rotation{};
    zoom_ = ZoomTool{};
    for (auto [label, axis] :
         {std::pair{ui_->lblXVal, 'X'}, std::pair{ui_->lblYVal, 'Y'}, std::pair{ui_->lblZVal, 'Z'}})
        ShowAngle(label, axis, 0);

    ApplyScale();
    Project();
    // Needs the steps before it for one case only: without a finite fitted scale it goes on with
    // the opening scale.
    CalcScale();
    seams_.messages.SetBusy(false);

    if (results_.deflectionWarningDue)
        seams_.messages.ShowMessage(MessageLevel::Warning, QString::fromLatin1(kMaxDeflectionWarning));
    // ShowCheck dereferences results_.combination, so it may run only when there is one.
    if (results_.combination) ShowCheck();
}

// Every application of a scale reports the edge-point search again, as each rebuild of the mesh did.
void DisplayWindow::ApplyScale() {
    for (const MessageLog::Entry& e : results_.searchMessages.entries) messages_.Show(e.level, e.text);
    // Only Model_ is renewed here. View_ still belongs to the old scale until the caller runs
    // Project.
    BuildModel();
    ShowClassicalFigures();
}

void DisplayWindow::ShowFormats(bool classic) {
    classic_ = classic;
    ShowClassicalFigures();
    // ShowPoint uses SelPoint_ as an index, so it must not run at -1.
    if (SelPoint_ >= 0) ShowPoint();
}

void DisplayWindow::BuildModel() { Model_ = SurfaceModel(results_, surface_, ViewScale_); }

// The view stays as it is, so that both surfaces can be compared at one magnification.
void DisplayWindow::ShowSurface(bool exact) {
    // Without an exact solution the classical surface stays, since SurfaceModel would read exact
    // points that are not there.
    surface_ = exact && results_.exact.available ? Surface::Exact : Surface::Classical;
    BuildModel();
    Project();
}

// Rotates from the unrotated Model_ by the total angles each time, so turning back and forth
// builds up no error. The view rectangle is left alone; a caller that wants it to follow calls Fit
// afterwards.
void DisplayWindow::Project() {
    DropZoomCorner();
    ProjectMesh(Model_, rotation_, View_);
    ui_->Picture1->update();
}

void DisplayWindow::PaintPicture(DrawingSurface& box) const {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    // The picture is white whatever the desktop's colours: its wire frame stays black.
    box.SetForeColor(Qt::black);
    DrawMesh(box, View_, SelPoint_, results_.mesh.fixedEdge);
    // The band needs both a first corner and a pointer position. bandEnd_ is empty until the mouse
    // moves after the first click, so that click alone draws none.
    if (zoom_.Banding() && bandEnd_) box.Rect(zoom_.ZoomX0, zoom_.ZoomY0, bandEnd_->x(), bandEnd_->y());
}

// Works on View_, so Project must have run since the last change. The new rectangle keeps the
// shape of the current one.
void DisplayWindow::Fit() {
    DropZoomCorner();
    ui_->Picture1->SetView(FitView(View_, ui_->Picture1->view()));
}

// A magnification that does not fit in a float (no deflection at all) would leave nothing to draw.
void DisplayWindow::SetViewScale(double scale) {
    // Infinity and NaN are ignored and the previous scale stays in force.
    if (const float stored = AsStored(scale); std::isfinite(stored)) ViewScale_ = stored;
}

// The scale comes from the surface now shown, so the same button gives another magnification after
// a switch between the classical and the exact one.
void DisplayWindow::CalcScale() {
    seams_.messages.SetBusy(true);
    SetViewScale(SurfaceFitScale(results_, surface_));
    ApplyScale();
    Project();
    Fit();
    seams_.messages.SetBusy(false);
}

void DisplayWindow::OpenScalePanel() {
    // Saved before setValue below, because that call can reach ScaleChanged and overwrite
    // ViewScale_ with the slider's whole percent. With a largest deflection of 0.5, a scale of
    // 2000 lies at 49.99 %, the slider goes to 50, and ViewScale_ becomes 2000.5.
    scaleBeforePanel_ = ViewScale_;
    ui_->pnlScale->show();
    ui_->pnlScale->raise();
    ui_->sclScale->setValue(ScaleSliderPosition(ViewScale_, AsStored(SurfaceDeflMax(results_, surface_))));
    // Called explicitly because setValue emits nothing when the slider already stands at that
    // value.
    ShowScaleValue(ui_->sclScale->value());
    ui_->sclScale->setFocus(Qt::OtherFocusReason);
}

// Percent is counted against the shown surface's own largest deflection, so one slider position
// can mean different scales on the two surfaces.
void DisplayWindow::ScaleChanged(int v) {
    SetViewScale(ScaleFromSlider(v, AsStored(SurfaceDeflMax(results_, surface_))));
    ShowScaleValue(v);
}

void DisplayWindow::ShowScaleValue(int v) {
    ui_->lblScaleVal->setText(Format(v, kWholeNumber) + QStringLiteral(" %"));
    // The note beside the value is included, so a screen reader gets both from the slider.
    ui_->sclScale->setAccessibleDescription(ui_->lblScaleVal->text() + QLatin1Char(' ') + ui_->lblScaleNote->text());
}

// Esc: the panel goes and the magnification is the one it opened with.
void DisplayWindow::CancelScalePanel() {
    ui_->pnlScale->hide();
    // ScaleChanged altered the number and not the mesh, so it is put back without a rebuild.
    ViewScale_ = scaleBeforePanel_;
    // The slider had the focus and is now hidden; the picture takes it over.
    ui_->Picture1->setFocus(Qt::OtherFocusReason);
}

// Here the scale chosen with the slider first reaches the mesh: the model is rebuilt, projected
// and fitted.
void DisplayWindow::CloseScalePanel() {
    ui_->pnlScale->hide();
    ApplyScale();
    Project();
    Fit();
}

void DisplayWindow::ArmZoom() {
    zoom_.Arm();
    // The cross stays until ZoomCorner finishes the zoom or CancelZoom ends it.
    ui_->Picture1->setCursor(Qt::CrossCursor);
}

void DisplayWindow::PictureMouseDown(MouseButtons button, ShiftKeys, double x, double y) {
    switch (button) {
        // Picking works in zoom mode too and leaves a recorded corner as it is.
        case MouseButtons::Right: QueryPoint(x, y); break;
        case MouseButtons::Left: ZoomCorner(x, y); break;
        case MouseButtons::None:
        case MouseButtons::Middle: break;
    }
}

// Clears tool, band and cursor together; DropZoomCorner, by contrast, leaves the tool armed and
// the cross showing.
void DisplayWindow::CancelZoom() {
    zoom_.Cancel();
    bandEnd_.reset();
    ui_->Picture1->unsetCursor();
    ui_->Picture1->update();
}

void DisplayWindow::DropZoomCorner() {
    zoom_.DropCorner();
    bandEnd_.reset();
    ui_->Picture1->update();
}

void DisplayWindow::ZoomCorner(double x, double y) {
    ViewRect view = ui_->Picture1->view();
    // LeftDown writes the new rectangle into this local copy and returns true only for a completed
    // zoom, so a first corner leaves the picture's view alone.
    if (zoom_.LeftDown(x, y, view)) ui_->Picture1->SetView(view);
    if (!zoom_.Banding()) bandEnd_.reset();
    if (!zoom_.ZoomArmed) ui_->Picture1->unsetCursor();  // zoomed, or two clicks on one spot
    ui_->Picture1->update();
}

void DisplayWindow::PictureMouseMove(MouseButtons, ShiftKeys, double x, double y) {
    // Moves matter only between the first and the second corner; otherwise nothing is stored or
    // repainted.
    if (!zoom_.Banding()) return;
    bandEnd_ = QPointF(x, y);
    ui_->Picture1->update();
}

// The angle in degrees beside its bar; a screen reader hears which one.
void DisplayWindow::ShowAngle(QLabel* label, char axis, int v) {
    label->setText(Format(v, kWholeNumber));
    label->setAccessibleName(QStringLiteral("Rotation about %1: %2 degrees").arg(QLatin1Char(axis)).arg(label->text()));
}

void DisplayWindow::RotateX(int v) {
    // The bar gives the total angle, so it replaces the old one and is not added to it.
    rotation_.RotX = RotationFromScroll(v);
    ShowAngle(ui_->lblXVal, 'X', v);
    Project();
}

void DisplayWindow::RotateY(int v) {
    rotation_.RotY = RotationFromScroll(v);
    ShowAngle(ui_->lblYVal, 'Y', v);
    Project();
}

void DisplayWindow::RotateZ(int v) {
    // Z has a conversion of its own, which adds half a turn; the label still shows the bar's plain
    // degrees.
    rotation_.RotZ = RotZFromScroll(v);
    ShowAngle(ui_->lblZVal, 'Z', v);
    Project();
}

bool DisplayWindow::eventFilter(QObject* watched, QEvent* event) {
    // The resize is not consumed: it goes on to the base class just below.
    if (watched == ui_->clientArea && event->type() == QEvent::Resize) LayOut();
    if (event->type() != QEvent::MouseMove) return QDialog::eventFilter(watched, event);
    const auto* move = static_cast<QMouseEvent*>(event);
    if (watched == ui_->clientArea) {
        ui_->pnlIdent->setText(QString());
        return false;
    }
    const QPushButton* buttons[] = {ui_->cmdEnclose, ui_->cmdZoomIn, ui_->cmdCalcScale};
    for (int i = 0; i < 3; ++i) {
        if (watched != buttons[i]) continue;
        // ButtonHint measures in twips, while the event gives pixels from the button's corner.
        const QPointF twips = move->position() * kTwipsPerPixel;
        ui_->pnlIdent->setText(QString::fromLatin1(ButtonHint(i, twips.x(), twips.y())));
        // Without a button held the move would travel on to the background, which clears the hint.
        return move->buttons() == Qt::NoButton;
    }
    return QDialog::eventFilter(watched, event);
}

// Esc leaves zoom mode first, then the scale panel; with neither under way it closes the window as before.
void DisplayWindow::keyPressEvent(QKeyEvent* event) {
    // One press undoes one stage: with zoom armed and the scale panel open, the first Esc ends the
    // zoom, the second closes the panel and the third closes the window.
    if (event->key() == Qt::Key_Escape && zoom_.ZoomArmed) {
        CancelZoom();
        return;
    }
    if (event->key() == Qt::Key_Escape && ui_->pnlScale->isVisible()) {
        CancelScalePanel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DisplayWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as on minimizing; the place is kept only
    // when the program itself hides or closes the window.
    if (!event->spontaneous()) seams_.windows.KeepPlace(*this, kPlace);
    QDialog::hideEvent(event);
}

void DisplayWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) seams_.windows.FollowWindowState(windowState());
    QDialog::changeEvent(event);
}

}  // namespace orbex
