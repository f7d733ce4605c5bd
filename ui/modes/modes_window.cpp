/*
 * Runs the dialog in which the density and added mass are typed, the modes listed and one shape
 * shown in motion. An edit passes through ReadInputs into the caller's plate, then Recompute
 * solves, fills the table and selects a row, which builds the mesh. Project turns mesh, swing and
 * rotation into the view that PaintShape draws, so turning and swinging neither solve nor rebuild
 * anything. The selection, mesh and projected view are shared state and are renewed in that order.
 * The menu's exports read the same state when they are asked for.
 */
#include "ui/modes/modes_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>

#include <cmath>
#include <numbers>

#include "engine/number_format.h"
#include "ui/report/export_menu.h"
#include "ui/report/plate_report.h"
#include "ui/shell/colours.h"
#include "ui/shell/drawing_surface.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/window_routines.h"
#include "ui_modes_window.h"

namespace orbex {
namespace {

// The key under which the desktop keeps and restores this window's place; both calls must use the
// same one.
const QString kPlace = QStringLiteral("modes");
const QColor kNavy(0, 0, 128), kFailed(176, 0, 0);
// One swing of the animation, and the timer's step.
constexpr double kPeriodMs = 1600;
// 1600 / 40 gives 40 steps to a full swing.
constexpr int kTickMs = 40;

QString Four(double v) { return QString::fromStdString(FormatSignificant(v)); }

// A stored value as a box shows it: the shortest text that reads back to it, empty for none.
QString BoxText(double v) { return v == 0 ? QString() : QString::fromStdString(FormatShortest(v)); }

}  // namespace

// plate is held by reference and written to by the edits, so it must outlive the window. The boxes
// are filled before they are read, since ReadInputs takes its values from them. The controls are
// connected last, so that setting up the bars and the table does not set off their handlers while
// the window is half built.
ModesWindow::ModesWindow(PlateState& plate, const ModesSource& source, Desktop& desktop, const QString& material,
                         QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ModesWindow>()),
      plate_(plate),
      desktop_(desktop),
      units_(source.units),
      material_(material) {
    BuildForm();
    BuildMenu();
    ShowInputs();
    desktop_.SetBusy(true);
    ReadInputs();
    Recompute();
    desktop_.SetBusy(false);
    WireControls();
    resize(sizeHint());
    // A remembered place wins. Otherwise the window goes beside a visible parent, and with no such
    // parent it is centred.
    if (!desktop_.RestorePlace(*this, kPlace)) {
        if (parentWidget() && parentWidget()->isVisible())
            PlaceBesideWithin(*this, *parentWidget(), parentWidget()->parentWidget());
        else
            CenterForm(*this);
    }
}

// Defined here, where Ui::ModesWindow is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
ModesWindow::~ModesWindow() = default;

QString ModesWindow::Unit(Dimension d) const { return QString::fromUtf8(UnitLabel(d, units_)); }

// setupUi has to come before any use of the controls, whose pointers it fills.
void ModesWindow::BuildForm() {
    setFont(DefaultUiFont());
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    ui_->lblPlate->setText(PlateHeader(plate_, units_));
    ui_->lblPlate->setToolTip(PlateLine(plate_, units_));
    ui_->lblDensityUnit->setText(Unit(Dimension::Density));
    ui_->lblAddedMassUnit->setText(Unit(Dimension::AddedMass));
    SetTextColour(*ui_->lblModesHead, kNavy);

    QTableWidget* table = ui_->tblModes;
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({QStringLiteral("n"), QStringLiteral("s"), QStringLiteral("f (Hz)"),
                                      QStringLiteral("\u03bb\u00b2"), QStringLiteral("mult.")});
    table->horizontalHeaderItem(4)->setToolTip(
        QStringLiteral("Multiplicity: 2 for n > 0, the cos and the sin shape, which a finite-element list shows "
                       "twice"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setAccessibleName(QStringLiteral("Modes of the plate"));
    table->setMinimumHeight(240);

    for (QScrollBar* bar : {ui_->sclXAxis, ui_->sclYAxis, ui_->sclZAxis}) {
        bar->setRange(-180, 180);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setMinimumWidth(200);
    }
    // Set after the range: a scroll bar clamps its value, and one that starts at 0 would turn -70
    // into 0.
    ui_->sclXAxis->setValue(kShapeOpeningX);
    ui_->sclYAxis->setValue(kShapeOpeningY);
    ui_->sclZAxis->setValue(kShapeOpeningZ);
    ui_->sclXAxis->setAccessibleName(QStringLiteral("Turn the shape about X, degrees"));
    ui_->sclYAxis->setAccessibleName(QStringLiteral("Turn the shape about Y, degrees"));
    ui_->sclZAxis->setAccessibleName(QStringLiteral("Turn the shape about the vertical axis, degrees"));
    // Set directly, as the bars are not connected yet and their new values do not reach Rotate.
    rotation_ = ShapeOpeningRotation();

    ui_->picShape->SetDraw([this](DrawingSurface& box) { PaintShape(box); });
    ui_->picShape->setAccessibleName(QStringLiteral("Shape of the chosen mode in 3-D"));
    ui_->picShape->setAccessibleDescription(
        QStringLiteral("Navy above the rest position, brown below it, the nodal lines red; Zoom In, then two "
                       "clicks, zoom"));
    ui_->txtDensity->setAccessibleName(QStringLiteral("Density, ") + Unit(Dimension::Density));
    ui_->txtAddedMass->setAccessibleName(QStringLiteral("Added mass per area, ") + Unit(Dimension::AddedMass));
    ui_->chkAnimate->setToolTip(QStringLiteral("Swings the shape between its two extremes"));
    timer_.setInterval(kTickMs);
}

// The sources are functions, not ready data, so an export shows the modes, shape and caption as
// they are when the user asks, not as they were when the menu was built.
void ModesWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setFont(QFont());
    AddHelpMenu(*bar, *this, desktop_);
    ExportSources sources;
    sources.report = [this] {
        const PlateDocument document = desktop_.Document();
        ReportSource source;
        source.units = units_;
        source.plateFile = QFileInfo(document.path).fileName();
        source.modified = document.modified;
        return ModesReport(plate_, modes_, source);
    };
    sources.table = [this] { return ModesRows(modes_, units_); };
    sources.clipboard = [this] { return TabText(TextRows{{PlateLine(plate_, units_)}} + ModesRows(modes_, units_)); };
    sources.picture = [this] {
        // Twice the size on screen in both directions, for a finer picture.
        const QSize size = ui_->picShape->size() * 2;
        // Mesh, view, rectangle and caption are copied into the drawing function, which therefore
        // does not depend on the window: a later turn, swing or change of mode cannot alter a
        // picture already taken.
        return Picture{size, [mesh = shape_, view = view_, rect = ui_->picShape->view(),
                              caption = ui_->lblShape->text()](DrawingSurface& box) {
                           box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false});
                           const ViewRect frame = box.view();
                           // The shape needs the view the user has zoomed to, in model units; the
                           // caption is placed in the surface's own units, so the first view is
                           // put back before it.
                           box.SetView(rect);
                           DrawShape(box, mesh, view);
                           box.SetView(frame);
                           box.SetForeColor(Qt::black);
                           box.MoveTo(120, 90);
                           box.Print(caption);
                       }};
    };
    sources.pictureTitle = [this] { return ui_->lblShape->text(); };
    AddExportMenu(*bar, *this, desktop_, desktop_, sources);
    layout()->setMenuBar(bar);
}

void ModesWindow::WireControls() {
    // textEdited comes from the user's typing and not from setText, so filling the boxes does not
    // mark the density as typed. The inputs are read before the modes are recomputed, because
    // Recompute shows the problem that reading found.
    for (QLineEdit* box : {ui_->txtDensity, ui_->txtAddedMass})
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            if (box == ui_->txtDensity) densityTyped_ = true;
            ReadInputs();
            Recompute();
        });
    connect(ui_->tblModes, &QTableWidget::currentCellChanged, this, [this](int row) { SelectMode(row); });
    connect(ui_->chkAnimate, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            // Phase 0 is swing 1, the extreme shown at rest, so the animation starts without a
            // jump. Switching it off returns to that same extreme wherever the swing had got to.
            phase_ = 0;
            timer_.start();
        } else {
            timer_.stop();
            SetSwing(1);
        }
    });
    connect(&timer_, &QTimer::timeout, this, &ModesWindow::Tick);
    for (QScrollBar* bar : {ui_->sclXAxis, ui_->sclYAxis, ui_->sclZAxis})
        connect(bar, &QScrollBar::valueChanged, this, &ModesWindow::Rotate);
    connect(ui_->cmdEnclose, &QPushButton::clicked, this, &ModesWindow::Fit);
    connect(ui_->cmdZoomIn, &QPushButton::clicked, this, [this] {
        zoom_.Arm();
        ui_->picShape->setCursor(Qt::CrossCursor);
    });
    connect(ui_->picShape, &PictureBox::MouseDown, this, [this](MouseButtons button, ShiftKeys, double x, double y) {
        if (button == MouseButtons::Left) ShapeMouseDown(x, y);
    });
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The first Escape gives up an armed zoom and leaves the window open; with no zoom armed it
    // closes the window.
    connect(escape, &QShortcut::activated, this, [this] {
        if (zoom_.ZoomArmed) {
            zoom_.Cancel();
            ui_->picShape->unsetCursor();
            return;
        }
        close();
    });
    AddCloseShortcut(*this);
}

void ModesWindow::hideEvent(QHideEvent* event) {
    timer_.stop();
    // A spontaneous event comes from the window system, as on minimising; the place is kept only
    // when the program itself hides or closes the window.
    if (!event->spontaneous()) desktop_.KeepPlace(*this, kPlace);
    QDialog::hideEvent(event);
}

void ModesWindow::ShowInputs() {
    ui_->txtDensity->setText(BoxText(plate_.design.density));
    ui_->txtAddedMass->setText(BoxText(plate_.vibration.addedMass));
}

// Each box as the design window reads its boxes: a value the plate may not keep (negative, two numbers)
// stays out of it, which keeps the last good one, and is named.
void ModesWindow::ReadInputs() {
    // The first problem found is the one shown; a later one does not overwrite it.
    QString problem;
    const auto read = [&problem](const QLineEdit* box, const char* name, double& into) {
        const std::string text = box->text().toStdString();
        // Checked before the conversion, so that text with a second number or a decimal comma is
        // named as such and not read in part.
        if (!HoldsOneNumber(text)) {
            if (problem.isEmpty())
                problem = QStringLiteral("The %1 box holds \"%2\": use a decimal point, and one number per box")
                              .arg(QLatin1String(name), box->text());
            return;
        }
        const double v = ReadNumber(text);
        // The test for finite also keeps infinity and NaN out of the plate. With -5 typed over a
        // stored 12, the plate keeps 12 and the message says why.
        if (std::isfinite(v) && v >= 0)
            into = v;
        else if (problem.isEmpty())
            problem = QStringLiteral("The %1 must be a number, 0 or more (empty: none)").arg(QLatin1String(name));
    };
    // Both boxes are read after an edit of either, so a problem in one stays named while the other
    // is being typed in.
    read(ui_->txtDensity, "density", plate_.design.density);
    read(ui_->txtAddedMass, "added mass", plate_.vibration.addedMass);
    inputProblem_ = problem;
    // Once the user has typed a density this label stays with that case, even if a material was
    // chosen. The example value follows the window's units.
    ui_->lblDensitySource->setText(densityTyped_ ? QStringLiteral("typed here; the plate keeps it for its weight too")
                                   : material_.isEmpty()
                                       ? QStringLiteral("the plate's (no material chosen): type it, e.g. %1 for steel")
                                             .arg(units_ == UnitSystem::SI ? QStringLiteral("7850 kg/m\u00b3")
                                                                           : QStringLiteral("0.284 lb/in\u00b3"))
                                       : QStringLiteral("of the material chosen, %1").arg(material_));
}

// The row is remembered first so that the same place in the list stays chosen while a value is
// typed. The table must be filled before SelectMode, which sets its current cell.
void ModesWindow::Recompute() {
    const int keep = selected_;
    modes_ = SolveModesOf(plate_, units_);
    const ModesResult& r = modes_.result;
    if (!modes_.mass.problem.empty())
        ui_->lblMassPerArea->setText(QString::fromStdString(modes_.mass.problem));
    else
        ui_->lblMassPerArea->setText(QStringLiteral("Mass per area m = density \u00d7 t + added mass = %1 %2")
                                         .arg(Four(modes_.mass.value), Unit(Dimension::MassPerArea)));
    // The reason for having no modes replaces an input problem, and the solver's note on missing
    // frequencies appears only when the inputs had none. An empty note hides the label.
    QString note = inputProblem_;
    if (!r.available)
        note = QStringLiteral("No modes: ") + QString::fromStdString(r.reason);
    else if (note.isEmpty() && !r.hasFrequencies)
        note = QString::fromStdString(r.note);
    ui_->lblNote->setText(note);
    ui_->lblNote->setVisible(!note.isEmpty());
    SetTextColour(*ui_->lblNote, kFailed);
    if (r.available && !r.modes.empty()) {
        const PlateMode& m = r.modes.front();
        ui_->lblLowest->setText(
            r.hasFrequencies
                ? QStringLiteral("The lowest natural frequency: %1 Hz (n = %2, s = %3). Keep it away from what "
                                 "excites the plate.")
                      .arg(HzText(m, true))
                      .arg(m.n)
                      .arg(m.s)
                : QStringLiteral("The lowest mode: n = %1, s = %2, \u03bb\u00b2 = %3")
                      .arg(m.n)
                      .arg(m.s)
                      .arg(Four(m.lambda2)));
    } else {
        ui_->lblLowest->clear();
    }
    ShowTable();
    // On the first run keep is -1 and becomes 0, the lowest mode. A row 4 stays 4 in a list of
    // twelve but becomes 2 in a list of three. The empty list is taken apart because clamp needs
    // an upper bound not below the lower one.
    SelectMode(r.modes.empty() ? -1 : std::clamp(keep, 0, static_cast<int>(r.modes.size()) - 1));
}

void ModesWindow::ShowTable() {
    QTableWidget* table = ui_->tblModes;
    // Changing the rows can move the current cell, which would call SelectMode in the middle of
    // the filling; Recompute selects once the table is complete.
    const QSignalBlocker quiet(table);
    const ModesResult& r = modes_.result;
    table->setRowCount(static_cast<int>(r.modes.size()));
    QStringList rows;
    for (std::size_t i = 0; i < r.modes.size(); ++i) {
        const PlateMode& m = r.modes[i];
        const QStringList cells{QString::number(m.n), QString::number(m.s), HzText(m, r.hasFrequencies),
                                Four(m.lambda2), QString::number(m.multiplicity)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            table->setItem(static_cast<int>(i), c, item);
        }
        rows << (i == 0 ? QStringLiteral("1 lowest") : QString::number(i + 1));
    }
    table->setVerticalHeaderLabels(rows);
}

// Reached from the table's signal and from code. A row outside the list becomes -1, which empties
// the picture.
void ModesWindow::SelectMode(int row) {
    const std::vector<PlateMode>& list = modes_.result.modes;
    selected_ = row >= 0 && row < static_cast<int>(list.size()) ? row : -1;
    // When the user's click brought us here the table already has the row. Otherwise it is moved
    // with its signals blocked, or it would call back into this method.
    if (selected_ >= 0 && ui_->tblModes->currentRow() != selected_) {
        const QSignalBlocker quiet(ui_->tblModes);
        ui_->tblModes->setCurrentCell(selected_, 0);
    }
    ShowShape();
}

void ModesWindow::ShowShape() {
    if (selected_ < 0) {
        // An empty mesh is the sign for no shape: Fit and PaintShape test its radii and do nothing
        // with it.
        shape_ = {};
        view_ = {};
        ui_->lblShape->setText(QStringLiteral("No shape to show"));
        ui_->picShape->update();
        return;
    }
    const PlateMode& m = modes_.result.modes[selected_];
    // The plate as it was solved goes with the mode, not plate_, so that mesh and mode belong to
    // the same solution. The rotation and swing are left as they are, so a newly chosen mode
    // appears at the same angle; Fit then sets the view for its own extent.
    shape_ = BuildShapeMesh(modes_.plate, m);
    ui_->lblShape->setText(QStringLiteral("%1; nodal diameters %2, nodal circles %3; drawn not to scale")
                               .arg(ModeCaption(m, selected_, modes_.result.hasFrequencies))
                               .arg(m.n)
                               .arg(NodalCircleText(m, units_)));
    ui_->picShape->setAccessibleDescription(ui_->lblShape->text());
    Project();
    Fit();
}

void ModesWindow::Project() {
    // A first zoom corner was picked on the picture about to be replaced, so it is given up.
    zoom_.DropCorner();
    view_ = ProjectShape(shape_, swing_, rotation_);
    ui_->picShape->update();
}

// The whole swing fits, so that the picture keeps still while the shape moves.
void ModesWindow::Fit() {
    // Without a mesh there is no extent to fit.
    if (shape_.radii.empty()) return;
    zoom_.DropCorner();
    ui_->picShape->SetView(
        FitShape(shape_, rotation_,
                 {0, 0, static_cast<double>(ui_->picShape->width()), static_cast<double>(ui_->picShape->height())}));
    ui_->picShape->update();
}

// Reads all three bars whichever one moved, as a rotation needs the three together. It projects
// without fitting, so a zoomed view keeps its place and scale while the shape turns.
void ModesWindow::Rotate() {
    const int x = ui_->sclXAxis->value(), y = ui_->sclYAxis->value(), z = ui_->sclZAxis->value();
    rotation_ = {RotationFromScroll(x), RotationFromScroll(y), RotZFromScroll(z)};
    ui_->lblXVal->setText(QStringLiteral("%1\u00b0").arg(x));
    ui_->lblYVal->setText(QStringLiteral("%1\u00b0").arg(y));
    ui_->lblZVal->setText(QStringLiteral("%1\u00b0").arg(z));
    Project();
}

void ModesWindow::SetSwing(double swing) {
    swing_ = swing;
    Project();
}

void ModesWindow::Tick() {
    // The step is 40 / 1600 = 0.025 of a period. From phase 0 the shape is flat after 10 ticks
    // (cos of a quarter turn), at the other extreme after 20 and back after 40. The phase counts
    // ticks, not time, so late ticks slow the swing but do not make it jump, and fmod keeps it
    // below 1.
    phase_ = std::fmod(phase_ + kTickMs / kPeriodMs, 1.0);
    SetSwing(std::cos(2 * std::numbers::pi * phase_));
}

void ModesWindow::ShapeMouseDown(double x, double y) {
    // A copy for LeftDown to change; it goes back to the picture only when LeftDown answers true.
    // The cursor returns to normal as soon as the zoom is no longer armed.
    ViewRect view = ui_->picShape->view();
    if (zoom_.LeftDown(x, y, view)) ui_->picShape->SetView(view);
    if (!zoom_.ZoomArmed) ui_->picShape->unsetCursor();
    ui_->picShape->update();
}

void ModesWindow::PaintShape(DrawingSurface& box) const {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    // DrawShape draws over what is there, so the last position of the shape has to be wiped first.
    // The view was projected beforehand, which leaves a repaint with nothing but drawing.
    box.Clear();
    if (!shape_.radii.empty()) DrawShape(box, shape_, view_);
}

}  // namespace orbex
