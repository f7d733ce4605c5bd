/*
 * Shows the largest stresses, edge reactions, design check and needed thickness of one solved
 * plate, and draws its stress graph. The constructor takes over the results, builds the form and
 * analyses the plate once into design_, from which the stress and reaction panels are filled. An
 * edit in a box runs ReadInputs, which stores good values in plate_.design and the first complaint
 * in inputProblem_; Recompute then sizes the plate again from design_.figures and refreshes the
 * check, the thickness and the graph. The solution followed is large_ when there is one, which
 * rests on radial_, else radial_ or mesh_.
 */
#include "ui/design/design_window.h"
#include "ui/design/shear_line.h"
#include "ui/report/supports_report.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/number_format.h"
#include "ui/design/design_report.h"
#include "ui/report/export_menu.h"
#include "ui/report/plate_report.h"
#include "ui/shell/colours.h"
#include "ui/shell/window_icons.h"
#include "ui/shell/drawing_surface.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/window_routines.h"
#include "ui_design_window.h"

namespace orbex {
namespace {

// The colours are roles shared by the panels: navy for headings and plain information, red for a
// failed or impossible check and for warnings, green for a pass.
const QColor kNavy(0, 0, 128), kFailed(176, 0, 0), kPassed(0, 112, 0);
// The key under which the window's place is kept on hiding and looked up on opening; both calls
// must use the same one.
const QString kPlace = QStringLiteral("design");

// Four significant digits, as every figure of the window; stresses of tens of thousands of psi are
// written out (36000, not 3.600e+04).
QString Sig(double v) { return QString::fromStdString(FormatSignificantWide(v)); }
// A reaction or a balance that is round-off of the largest of its kind: 0.
QString Sig(double v, double scale) { return QString::fromStdString(FormatSignificantWide(v, scale)); }

// A stored value as a box shows it: the shortest text that reads back to it, empty for none.
QString BoxText(double v) { return v == 0 ? QString() : QString::fromStdString(FormatShortest(v)); }

void SetColour(QLabel* label, const QColor& colour) { SetTextColour(*label, colour); }

}  // namespace

// The order of the steps matters. The results come first because the form's layout depends on
// large_, the analysis comes before the panels that read design_, and the controls are wired last
// so that filling them in triggers no recalculation.
DesignWindow::DesignWindow(PlateState& plate, const DesignSource& source, ResultSeams seams, const QString& material,
                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DesignWindow>()), plate_(plate), seams_(seams), units_(source.units) {
    // The window works on its own radial results, so it does not depend on source after
    // construction. The graph's cursor is taken over with them, since FollowCursor moves it for
    // radial results alone.
    if (source.radial) {
        radial_ = *source.radial;
        cursor_ = source.cursor;
    }
    if (source.mesh) mesh_ = *source.mesh;
    // LargeDesign holds a pointer to the large-deflection result, so it is taken from the window's
    // own radial_ and not from source. It stays empty without radial results or without a
    // converged large-deflection solution.
    large_ = LargeDesignOf(plate_, radial_ ? &*radial_ : nullptr);
    BuildForm();
    BuildMenu(source);
    // Several loads are sized together: the window names them all.
    const std::vector<PlateState> loads = radial_ ? LoadsOf(*radial_)
                                          : mesh_ ? LoadsOf(*mesh_)
                                                  : std::vector<PlateState>{};
    // The line is also shown for a single load when the plate has supports, since they too have to
    // be named for the figures to be understood.
    if (!loads.empty() || HasSupports(plate_)) {
        const QString foundation = radial_ ? FoundationLine(*radial_, units_) : QString();
        loadsLine_ = new QLabel(
            PlateLine(plate_, units_, loads) + (foundation.isEmpty() ? QString() : QLatin1Char('\n') + foundation),
            this);
        loadsLine_->setObjectName(QStringLiteral("lblPlate"));
        loadsLine_->setWordWrap(true);
        loadsLine_->setContentsMargins(8, 3, 8, 3);
        UsePanelColour(*loadsLine_);
        // Index 0 puts the line above the scrolling content, so it stays in view while the panels
        // scroll.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, loadsLine_);
    }
    if (radial_) {
        shearLine_ = new ShearLine(plate_, *radial_, units_, this);
        // The shear line goes under the loads line when there is one and otherwise takes the top
        // place, so the index depends on loadsLine_ having been inserted already.
        static_cast<QVBoxLayout*>(layout())->insertWidget(loadsLine_ ? 1 : 0, shearLine_);
    }
    ShowUnits();
    ui_->lblMaterialVal->setText(material.isEmpty() ? QStringLiteral("none chosen (input window, Material menu)")
                                                    : material);
    // The analysis and the first sizing run inside the constructor and may take a while, the
    // large-deflection sizing above all, as it solves the plate again for each thickness it tries.
    // The busy state spans both.
    seams_.messages.SetBusy(true);
    // The null last argument asks for the analysis without sizing. Sizing depends on the inputs,
    // so Recompute does it separately, after ReadInputs has judged them.
    design_ = large_ ? LargeDesignAnalysis(plate_, *radial_, *large_, nullptr)
                     : AnalyseDesign(plate_, radial_ ? &*radial_ : nullptr, mesh_ ? &*mesh_ : nullptr, nullptr);
    // Asked for and not solved: the linear chain, with the note that says why.
    if (!large_ && radial_ && radial_->large)
        design_ = FollowLargeDeflection(std::move(design_), plate_, *radial_->large, nullptr, nullptr);
    // ShowStresses assigns curves_ as a whole, so it has to run before Recompute, which writes the
    // allowable stress into it. ShowInputs must likewise fill the boxes before ReadInputs reads
    // them back, or the stored design would be overwritten from empty controls.
    ShowStresses();
    ShowReactions();
    ShowInputs();
    ReadInputs();
    Recompute();
    seams_.messages.SetBusy(false);
    // Setting a radio button in code emits toggled. Were the controls wired before ShowInputs, the
    // first setChecked would run ReadInputs with the deflection boxes still unfilled and write
    // that half-filled state into plate_.design.
    WireControls();
    Place();
}

// Where the user left the last one; else beside its result window and clear of the input window behind
// that where the screen has room, and never off the screen: a screen too small for the window gets it
// cut to its size, scrolling.
void DesignWindow::Place() {
    // The whole of what it shows, under the menu bar: the size it opens with where the screen has room,
    // and its largest; cut to a screen too low for it, it is wider by the scroll bar it then needs.
    const QWidget* bar = layout()->menuBar();
    // The loads line wraps, so its height depends on its width. The window is not laid out yet at
    // this point, and the client's fixed width stands for the width the line will get.
    const int loads = (loadsLine_ ? loadsLine_->heightForWidth(ui_->client->width()) : 0) +
                      (shearLine_ ? shearLine_->minimumHeight() : 0);
    const QSize whole =
        ui_->client->size() + QSize(0, ui_->pnlButtons->height() + (bar ? bar->sizeHint().height() : 0) + loads);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The maximum leaves room for a vertical scroll bar beside the full content, so a window cut
    // in height can be widened by the bar without needing a horizontal one too.
    setMaximumSize(whole + QSize(scrollBar, 0));
    // A hidden parent gives no useful place to stand beside, so the window then falls back to its
    // own screen and is centred.
    QWidget* anchor = parentWidget() && parentWidget()->isVisible() ? parentWidget() : nullptr;
    const QScreen* screen = anchor ? anchor->screen() : this->screen();
    // A window has no frame until it has been shown, so the title bar's height is measured on the
    // result window, which is on the screen. Without an anchor it counts as 0.
    const int frame = anchor ? anchor->frameGeometry().height() - anchor->height() : 0;
    // The frame counts towards the height: content of 1000 pixels with a frame of 30 does not fit
    // in 1020 available pixels, so the scroll bar's width is added.
    const bool cut = screen && whole.height() + frame > screen->availableGeometry().height();
    resize(whole + QSize(cut ? scrollBar : 0, 0));
    // This comes after the size has been set, so the size above holds for a window with no kept
    // place. A restored place ends the placing here.
    if (seams_.windows.RestorePlace(*this, kPlace)) return;
    if (anchor) {
        PlaceBesideWithin(*this, *anchor, anchor->parentWidget());
        return;
    }
    // With no anchor the size is first cut to the screen's free area and then centred; centring an
    // oversized window would push its edges off the screen.
    if (screen) resize(size().boundedTo(screen->availableGeometry().size()));
    CenterForm(*this);
}

DesignWindow::~DesignWindow() = default;

// Expects large_ to be set, because it decides whether the in-plane line is added. That line has
// to be added before BuildScrolling, which fixes the height of the scrolled content.
void DesignWindow::BuildForm() {
    setFont(DefaultUiFont());
    ui_->setupUi(this);
    setWindowIcon(DesignIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    for (QWidget* panel : {static_cast<QWidget*>(ui_->pnlStresses), static_cast<QWidget*>(ui_->pnlDesign),
                           static_cast<QWidget*>(ui_->pnlThickness), static_cast<QWidget*>(ui_->pnlGraph),
                           static_cast<QWidget*>(ui_->pnlButtons)})
        UsePanelColour(*panel);
    for (QLabel* head : {ui_->lblStressHead, ui_->lblStressName, ui_->lblStressValue, ui_->lblStressWhere,
                         ui_->lblStressFace, ui_->lblDesignHead, ui_->lblThicknessHead, ui_->lblReactionsHead,
                         ui_->lblReactQHead, ui_->lblReactMrHead, ui_->lblReactTotalHead})
        SetColour(head, kNavy);
    SetColour(ui_->lblNotes, kFailed);
    ui_->lblVerdict->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    if (large_) MakeRoomForInPlane();
    // The callback runs at each repaint and reads curves_ and cursor_ as they then stand, so a
    // change to either needs just an update() of the box. The frame is drawn after the graph to
    // lie on top of it, and ends one pixel short of the width and height: a box 400 pixels wide is
    // framed from 0 to 399.
    ui_->picStress->SetDraw([this](DrawingSurface& box) {
        PaintGraph(box);
        box.SetForeColor(Qt::black);
        box.Rect(0, 0, (ui_->picStress->width() - 1) * kTwipsPerPixel, (ui_->picStress->height() - 1) * kTwipsPerPixel);
    });
    BuildScrolling();
}

// The reactions gain a line for what the edges held in the plate's plane carry: the panels beside them
// grow by it, and what lies below moves down.
void DesignWindow::MakeRoomForInPlane() {
    // One label's height plus a pixel of gap. The same amount enlarges the panels, shifts those
    // below and offsets the new label, so the three stay in step.
    const int line = ui_->lblBalance->height() + 1;
    for (QWidget* panel : {static_cast<QWidget*>(ui_->pnlDesign), static_cast<QWidget*>(ui_->pnlThickness)})
        panel->resize(panel->width(), panel->height() + line);
    for (QWidget* below : {static_cast<QWidget*>(ui_->pnlGraph), static_cast<QWidget*>(ui_->pnlButtons)})
        below->move(below->x(), below->y() + line);
    // inPlane_ is created here alone, so wherever it is not null large_ is set as well;
    // ShowReactions relies on that when it dereferences large_.
    inPlane_ = new QLabel(ui_->pnlThickness);
    inPlane_->setObjectName(QStringLiteral("lblInPlane"));
    inPlane_->setGeometry(ui_->lblBalance->geometry().translated(0, line));
}

// What the window shows scrolls when the screen is too small for it; Close stays below, in view. The
// window grows no larger than what it shows.
void DesignWindow::BuildScrolling() {
    auto* form = static_cast<QVBoxLayout*>(layout());
    // The client has to leave the form's layout before the scroll area takes it over, as a widget
    // can be managed from one place at a time.
    form->removeWidget(ui_->client);
    ui_->pnlButtons->setParent(this);
    ui_->client->setFixedSize(ui_->client->width(), ui_->pnlButtons->y());
    // The panel's height is fixed at its designed value while its width is free, so it follows the
    // window when that is made narrower or wider.
    ui_->pnlButtons->setMinimumSize(0, ui_->pnlButtons->height());
    ui_->pnlButtons->setMaximumHeight(ui_->pnlButtons->height());
    auto* buttons = new QHBoxLayout(ui_->pnlButtons);
    // The button's designed distance from the top is used above and below it, and the stretches on
    // either side keep it in the middle at any window width.
    buttons->setContentsMargins(0, ui_->cmdCancel->y(), 0, ui_->cmdCancel->y());
    buttons->addStretch();
    buttons->addWidget(ui_->cmdCancel);
    buttons->addStretch();
    // In a layout the button would take its size hint; fixing the current size keeps the one from
    // the form.
    ui_->cmdCancel->setFixedSize(ui_->cmdCancel->size());

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollClient"));
    scroll->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: Tab moves through the controls and it scrolls to the one with the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(QStringLiteral("Stresses and design"));
    scroll->setWidget(ui_->client);
    UsePanelColour(*scroll->viewport());
    // The stretch of 1 gives the scroll area all the height left over, while the buttons panel
    // keeps its own under it.
    form->addWidget(scroll, 1);
    form->addWidget(ui_->pnlButtons);
    setMinimumSize(320, 240);
}

QString DesignWindow::Unit(Dimension d) const { return QString::fromUtf8(UnitLabel(d, units_)); }
QString DesignWindow::Stress(double v) const { return Sig(v) + ' ' + Unit(Dimension::Pressure); }
QString DesignWindow::Length(double v) const { return Sig(v) + ' ' + Unit(Dimension::Length); }

void DesignWindow::ShowUnits() {
    ui_->lblStrengthUnit->setText(Unit(Dimension::Pressure));
    ui_->lblDeflLimitUnit->setText(Unit(Dimension::Length));
    ui_->lblDensityUnit->setText(Unit(Dimension::Density));
    ui_->lblReactQHead->setText(QStringLiteral("Q, ") + Unit(Dimension::LineLoad));
    ui_->lblReactMrHead->setText(QStringLiteral("Mr, ") + Unit(Dimension::Moment));
    ui_->lblReactTotalHead->setText(QStringLiteral("total, ") + Unit(Dimension::Force));
}

void DesignWindow::BuildMenu(const DesignSource& source) {
    auto* bar = new QMenuBar(this);
    bar->setFont(QFont());
    AddHelpMenu(*bar, *this, seams_.messages);
    // Just the report is passed on, in an ExportSources of its own, so whatever else the result
    // window can export is not offered from this menu. Without a report there is no export menu.
    if (source.exports && source.exports->report) {
        ExportSources report;
        report.report = source.exports->report;
        AddExportMenu(*bar, *this, seams_.messages, seams_.dialogs, report);
    }
    layout()->setMenuBar(bar);
}

void DesignWindow::WireControls() {
    // textEdited fires for the user's typing and not for setText, so filling the boxes from code
    // does not start a recalculation. Each keystroke does.
    for (QLineEdit* box : {ui_->txtStrength, ui_->txtSafety, ui_->txtDeflLimit, ui_->txtDeflRatio, ui_->txtDensity})
        connect(box, &QLineEdit::textEdited, this, [this] {
            ReadInputs();
            Recompute();
        });
    // Choosing another option emits toggled twice, once for the button going off and once for the
    // one going on. Acting on the second alone gives one recalculation, with the new choice in
    // place.
    for (QRadioButton* option : {ui_->optHalf, ui_->optAbsolute, ui_->optRatio})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            ReadInputs();
            Recompute();
        });
    connect(ui_->cmdUseThickness, &QPushButton::clicked, this, &DesignWindow::UseThickness);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    // Escape is sent through the Close button, so both ways out run the same close().
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui_->cmdCancel, &QPushButton::click);
    AddCloseShortcut(*this);

    const std::pair<QLineEdit*, QString> named[] = {
        {ui_->txtStrength, QStringLiteral("Strength, ") + Unit(Dimension::Pressure)},
        {ui_->txtSafety, QStringLiteral("Safety factor")},
        {ui_->txtDeflLimit, QStringLiteral("Deflection limit, ") + Unit(Dimension::Length)},
        {ui_->txtDeflRatio, QStringLiteral("Deflection limit, the diameter divided by")},
        {ui_->txtDensity, QStringLiteral("Density, ") + Unit(Dimension::Density)}};
    for (const auto& [box, name] : named) box->setAccessibleName(name);
    ui_->picStress->setAccessibleName(QStringLiteral("Stress graph"));
}

void DesignWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as when the window is minimised, and leaves
    // the kept place alone. A hide from the program, closing included, records it.
    if (!event->spontaneous()) seams_.windows.KeepPlace(*this, kPlace);
    QDialog::hideEvent(event);
}

// Fills the stress table and curves_ from the solution in use. Radial results and an off-centre
// load give StressRow lists that share the loop below; the large-deflection case has rows of
// another type and is handed to ShowLargeStresses.
void DesignWindow::ShowStresses() {
    std::vector<StressRow> rows;
    // Each row holds the name, value, place and face labels. The loop runs over these seven rows
    // and not over the results, so rows without a stress are hidden.
    const std::array<std::array<QLabel*, 4>, 7> cells{{
        {ui_->lblS0Name, ui_->lblS0Val, ui_->lblS0At, ui_->lblS0Face},
        {ui_->lblS1Name, ui_->lblS1Val, ui_->lblS1At, ui_->lblS1Face},
        {ui_->lblS2Name, ui_->lblS2Val, ui_->lblS2At, ui_->lblS2Face},
        {ui_->lblS3Name, ui_->lblS3Val, ui_->lblS3At, ui_->lblS3Face},
        {ui_->lblS4Name, ui_->lblS4Val, ui_->lblS4At, ui_->lblS4Face},
        {ui_->lblS5Name, ui_->lblS5Val, ui_->lblS5At, ui_->lblS5Face},
        {ui_->lblS6Name, ui_->lblS6Val, ui_->lblS6At, ui_->lblS6Face},
    }};
    QString head =
        QStringLiteral("Largest stresses over the plate (the lower face is the one away from a positive load)");
    if (large_) {
        ShowLargeStresses(cells);
        return;
    }
    if (radial_) {
        if (radial_->exact)
            head = QStringLiteral(
                "Largest stresses over the plate, exact thin-plate solution (the lower face is the "
                "one away from a positive load)");
        // The rows keep pointers to the peaks inside s. It is a reference into the analysis held
        // by design_, so they stay valid through the loop below.
        const RadialStresses& s = *design_.sizedFrom();
        rows = StressRows(s);
        curves_ = CurvesOf(s, plate_.b);
    } else if (mesh_) {
        const EccentricStresses& s = *design_.eccentricStresses;
        // When the exact solution is not available, rows stays empty: the heading gives the
        // reason, and the table with its column heads is hidden.
        if (s.available) {
            head = QStringLiteral(
                "Largest stresses over the plate, exact thin-plate solution (X towards the load, "
                "centre at 0)");
            rows = StressRows(s);
            curves_ = CurvesOf(StressesAlongLoadAxis(*FieldOf(plate_, *mesh_), 201));
        } else {
            head = QStringLiteral("Largest stresses: not available, ") + QString::fromStdString(s.reason) +
                   QStringLiteral(" (the exact solution does not apply)");
        }
    }
    // The units are written after curves_ has been assigned, since the assignment replaces the
    // whole object and would wipe units set earlier.
    curves_.stressUnit = Unit(Dimension::Pressure);
    curves_.lengthUnit = Unit(Dimension::Length);
    ui_->lblStressHead->setText(head);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool shown = i < rows.size();
        for (QLabel* cell : cells[i]) cell->setVisible(shown);
        if (!shown) continue;
        const StressPeak& p = *rows[i].peak;
        // The symbols in a column of their own width: "σr   radial bending", "σvm  von Mises".
        cells[i][0]->setText(QString::fromUtf8(rows[i].symbol).leftJustified(5) + QString::fromUtf8(rows[i].name));
        cells[i][1]->setText(Stress(p.value));
        const bool centre = AtTheCentre(plate_, p.r);
        // An off-centre load has no symmetry about the centre, so a peak needs both coordinates.
        // The unit is written once, after Y: "X = 3.25, Y = 1.5 in". Radial results need just r,
        // or a word for the centre.
        cells[i][2]->setText(!radial_ ? QStringLiteral("X = %1, Y = %2").arg(Sig(p.X), Length(p.Y))
                             : centre ? QStringLiteral("the centre")
                                      : QStringLiteral("r = ") + Length(p.r));
        cells[i][3]->setText(FaceText(rows[i]));
    }
    for (QLabel* head : {ui_->lblStressName, ui_->lblStressValue, ui_->lblStressWhere, ui_->lblStressFace})
        head->setVisible(!rows.empty());
}

// Membrane and bending together on each face: the largest of each stress, its place and the face's sense.
void DesignWindow::ShowLargeStresses(const std::array<std::array<QLabel*, 4>, 7>& cells) {
    // The rows carry their peaks by value, unlike StressRow, so they depend on nothing after this
    // call. The plate's thickness is needed for the transverse shear 1.5 Q / t.
    const std::vector<LargeStressRow> rows = LargeStressRows(*large_->large, plate_.t);
    ui_->lblStressHead->setText(
        QStringLiteral("Largest stresses, large-deflection solution: membrane and bending on each face (the upper "
                       "face is the loaded one)"));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool shown = i < rows.size();
        for (QLabel* cell : cells[i]) cell->setVisible(shown);
        if (!shown) continue;
        const LargeStressRow& row = rows[i];
        cells[i][0]->setText(row.symbol.leftJustified(5) + row.name);
        cells[i][1]->setText(Stress(row.peak.value));
        cells[i][2]->setText(AtTheCentre(plate_, row.peak.r) ? QStringLiteral("the centre")
                                                             : QStringLiteral("r = ") + Length(row.peak.r));
        cells[i][3]->setText(LargeFaceText(row));
    }
    for (QLabel* head : {ui_->lblStressName, ui_->lblStressValue, ui_->lblStressWhere, ui_->lblStressFace})
        head->setVisible(true);
    // The curves belong to the single face with the largest von Mises stress, whereas the table
    // may name a different face in each row. The units follow the assignment for the same reason
    // as in ShowStresses.
    curves_ = LargeCurvesOf(plate_, *radial_, *large_->large);
    curves_.stressUnit = Unit(Dimension::Pressure);
    curves_.lengthUnit = Unit(Dimension::Length);
}

// Fills the reactions table from design_.reactions. When they are not available the table is
// hidden and the balance line gives the reason instead.
void DesignWindow::ShowReactions() {
    const Reactions& r = design_.reactions;
    const bool eccentric = mesh_.has_value();  // the off-centre pressure, alone or beside other loads
    // The inner row needs an inner edge that carries something to show, while the outer row and
    // the column heads depend on availability alone. A plate without an inner reaction thus keeps
    // a table of one row.
    for (QLabel* label : {ui_->lblInner, ui_->lblInnerQ, ui_->lblInnerMr, ui_->lblInnerTotal})
        label->setVisible(r.available && r.inner.present);
    for (QLabel* label : {ui_->lblOuter, ui_->lblOuterQ, ui_->lblOuterMr, ui_->lblOuterTotal, ui_->lblReactQHead,
                          ui_->lblReactMrHead, ui_->lblReactTotalHead})
        label->setVisible(r.available);
    if (!r.available) {
        ui_->lblBalance->setText(QStringLiteral("not available: ") + QString::fromStdString(r.reason));
        return;
    }
    // Each kind of figure is rounded against the largest of its own kind. The balance is a small
    // difference of large totals: what is left of two totals near 5000 is judged against 5000, so
    // round-off is written as 0 and not as a tiny force.
    const double force = std::max({std::fabs(r.applied), std::fabs(r.inner.total), std::fabs(r.outer.total)}),
                 shear = design_.shearScale, moment = design_.momentScale;
    // Each figure says to a screen reader what it is, as its row and column do on the screen.
    const auto row = [&](const EdgeReaction& e, QLabel* edge, QLabel* q, QLabel* m, QLabel* total) {
        q->setText(Sig(e.Q, shear));
        m->setText(Sig(e.Mr, moment));
        total->setText(Sig(e.total, force));
        for (const auto& [cell, what, unit] :
             {std::tuple{q, "shear Q", Dimension::LineLoad}, std::tuple{m, "moment Mr", Dimension::Moment},
              std::tuple{total, "total", Dimension::Force}})
            cell->setAccessibleName(
                QStringLiteral("%1, %2: %3 %4").arg(edge->text(), QLatin1String(what), cell->text(), Unit(unit)));
    };
    // The edge label gets its text before row() is called, because row() reads it to build the
    // accessible names of the figures.
    ui_->lblInner->setText(QStringLiteral("inner edge, r = ") + Length(r.inner.r));
    row(r.inner, ui_->lblInner, ui_->lblInnerQ, ui_->lblInnerMr, ui_->lblInnerTotal);
    ui_->lblOuter->setText(eccentric ? QStringLiteral("outer edge, largest")
                                     : QStringLiteral("outer edge, r = ") + Length(r.outer.r));
    row(r.outer, ui_->lblOuter, ui_->lblOuterQ, ui_->lblOuterMr, ui_->lblOuterTotal);
    // The places are numbered because the force unit, %4, is used three times. %5 is the
    // foundation's share and is empty without one: "load 5000 lb, reactions 5000 lb: balance 0
    // lb".
    ui_->lblBalance->setText(
        QStringLiteral("load %1 %4, reactions %2 %4%5: balance %3 %4")
            .arg(Sig(r.applied), Sig(r.inner.total + r.outer.total), Sig(r.balance, force), Unit(Dimension::Force),
                 r.foundation.present
                     ? QStringLiteral(", foundation %1 %2").arg(Sig(r.foundation.total), Unit(Dimension::Force))
                     : QString()));
    if (inPlane_) {
        const QString text = InPlaneReactionText(plate_, *large_->large, units_);
        inPlane_->setText(text.isEmpty() ? QStringLiteral("in its plane: no edge is held (both free to move)") : text);
        inPlane_->setToolTip(
            QStringLiteral("What the large-deflection solution's edges carry in the plate's plane, "
                           "tension positive"));
        inPlane_->setAccessibleName(inPlane_->text());
    }
    if (eccentric)
        ui_->lblOuter->setToolTip(QStringLiteral("The largest edge reaction per inch lies at X = %1, Y = %2 in; the "
                                                 "total is taken round the whole edge")
                                      .arg(Sig(r.outer.X), Sig(r.outer.Y)));
}

// Writes the stored design into the controls. A stored 0 means that nothing was given and leaves
// its box empty.
void DesignWindow::ShowInputs() {
    const DesignInputs& d = plate_.design;
    ui_->txtStrength->setText(BoxText(d.strength));
    ui_->txtSafety->setText(BoxText(d.safetyFactor));
    ui_->txtDensity->setText(BoxText(d.density));
    ui_->optHalf->setChecked(d.deflectionLimit == DeflectionLimit::HalfThickness);
    ui_->optAbsolute->setChecked(d.deflectionLimit == DeflectionLimit::Absolute);
    ui_->optRatio->setChecked(d.deflectionLimit == DeflectionLimit::DiameterRatio);
    // One field, deflectionValue, serves both the absolute limit and the ratio. It goes into the
    // box of the chosen kind and the other stays empty, so that a ratio of 300 is not shown as a
    // length of 300.
    ui_->txtDeflLimit->setText(d.deflectionLimit == DeflectionLimit::Absolute ? BoxText(d.deflectionValue) : QString());
    ui_->txtDeflRatio->setText(d.deflectionLimit == DeflectionLimit::DiameterRatio ? BoxText(d.deflectionValue)
                                                                                   : QString());
}

// Carries the controls into plate_.design and leaves in inputProblem_ the first thing wrong, or
// nothing. The boxes are read in a fixed order and a later problem does not replace an earlier
// one, so one message is shown at a time.
void DesignWindow::ReadInputs() {
    // Each box is read as the input window reads its boxes; a value the design may not keep (a negative
    // one, a box with two numbers) stays out of plate.design, which keeps the last good one, and is named.
    QString problem;
    const auto read = [&problem](const QLineEdit* box, const char* name) -> std::optional<double> {
        const std::string text = box->text().toStdString();
        if (!HoldsOneNumber(text)) {
            if (problem.isEmpty())
                problem = QStringLiteral("The %1 box holds \"%2\": use a decimal point, and one number per box")
                              .arg(QLatin1String(name), box->text());
            return std::nullopt;
        }
        return ReadNumber(text);
    };
    DesignInputs& d = plate_.design;
    const auto keep = [&problem](std::optional<double> v, double& into, bool zeroAllowed, const char* rule) {
        // No value means read() has already named the problem, so the stored figure is left as it
        // is.
        if (!v) return;
        // The finite test is needed as well as the sign: infinity would pass "> 0". With
        // zeroAllowed a 0 is stored, and whether the design can do without that figure is decided
        // further down.
        if (std::isfinite(*v) && (*v > 0 || (zeroAllowed && *v == 0))) {
            into = *v;
        } else if (problem.isEmpty()) {
            problem = QString::fromLatin1(rule);
        }
    };
    const DesignUnits names = DesignUnitsOf(units_);
    const std::string strengthRule = "The strength must be a number > 0 (" + names.stress + ")";
    const std::string lengthRule = "The deflection limit must be a length > 0 (" + names.length + ")";
    const std::string densityRule = "The density must be a number, 0 when unknown (" + names.density + ")";
    keep(read(ui_->txtStrength, "strength"), d.strength, true, strengthRule.c_str());
    keep(read(ui_->txtSafety, "safety factor"), d.safetyFactor, false, "The safety factor must be a number > 0");
    // The kind of limit is settled before its box is read, because it decides which box is enabled
    // and which one may write deflectionValue.
    d.deflectionLimit = ui_->optAbsolute->isChecked() ? DeflectionLimit::Absolute
                        : ui_->optRatio->isChecked()  ? DeflectionLimit::DiameterRatio
                                                      : DeflectionLimit::HalfThickness;
    ui_->txtDeflLimit->setEnabled(d.deflectionLimit == DeflectionLimit::Absolute);
    ui_->txtDeflRatio->setEnabled(d.deflectionLimit == DeflectionLimit::DiameterRatio);
    // Just the box of the chosen kind is read. Both write the same field, so reading the other
    // would replace the limit in use, and a leftover entry in a disabled box would be reported as
    // a problem.
    if (d.deflectionLimit == DeflectionLimit::Absolute)
        keep(read(ui_->txtDeflLimit, "deflection limit"), d.deflectionValue, true, lengthRule.c_str());
    if (d.deflectionLimit == DeflectionLimit::DiameterRatio)
        keep(read(ui_->txtDeflRatio, "deflection ratio"), d.deflectionValue, true,
             "The deflection ratio N must be a number > 0 (the limit is the diameter / N)");
    keep(read(ui_->txtDensity, "density"), d.density, true, densityRule.c_str());
    // A strength of 0 is kept without complaint above, as it means none was given, but no check is
    // possible without one, so the user is told what to type.
    if (problem.isEmpty() && d.strength == 0)
        problem = QStringLiteral(
            "Type a strength to check the design against: a yield (0.2 % proof) strength, or an "
            "allowable stress with a safety factor of 1");
    // The check of the inputs as a set comes last, once each box is fine by itself; by then d
    // holds the values now in the boxes.
    if (problem.isEmpty()) problem = QString::fromStdString(DesignInputProblem(d, names));
    inputProblem_ = problem;
}

// Works from the inputs ReadInputs has just judged, so it has to be called after it. The stresses
// are not solved again here, as the inputs change the limits and not the loading.
void DesignWindow::Recompute() {
    // Both are needed: inputs without a problem, and figures from the analysis to hold against
    // them. ShowCheck and ShowThickness use checked_ to tell whether sizing_ means anything.
    checked_ = inputProblem_.isEmpty() && design_.figures.available;
    const DesignUnits names = DesignUnitsOf(units_);
    // Without a check sizing_ is reset to an empty one, so a thickness found for earlier inputs
    // cannot linger and be sent to the input window.
    sizing_ =
        !checked_ ? DesignSizing{}
        : large_  ? SizeLargeDesign(plate_, design_.figures, large_->input, names)
                 : SizeDesign(plate_, design_.figures, names, radial_ ? &*radial_ : nullptr, mesh_ ? &*mesh_ : nullptr);
    // The allowable stress depends on the inputs alone, so the graph gets it even where the
    // analysis has no figures to check. With a problem in the inputs it is set back to 0.
    curves_.allowable = inputProblem_.isEmpty() ? AllowableStress(plate_.design) : 0;
    ShowCheck();
    ShowThickness();
    ui_->picStress->update();
}

void DesignWindow::ShowCheck() {
    const DesignInputs& d = plate_.design;
    const bool inputsFine = inputProblem_.isEmpty();
    // Depends on the inputs and not on checked_, so the division is shown even when the plate
    // cannot be checked. A strength of 36000 with a safety factor of 1.5 gives 24000.
    ui_->lblAllowableVal->setText(
        inputsFine
            ? QStringLiteral("%1 / %2 = %3").arg(Sig(d.strength), Sig(d.safetyFactor), Stress(AllowableStress(d)))
            : QStringLiteral("\u2014"));
    // A limit that is not finite or not above 0 is shown as a dash. For the ratio the limit is the
    // diameter divided by N: a diameter of 20 and N = 300 give 0.06667.
    const double limit = DeflectionLimitOf(plate_);
    ui_->lblDeflLimitVal->setText(std::isfinite(limit) && limit > 0 ? QStringLiteral("= ") + Length(limit)
                                                                    : QStringLiteral("\u2014"));
    if (!checked_) {
        ui_->lblUtilStressVal->setText(QStringLiteral("\u2014"));
        ui_->lblUtilDeflVal->setText(QStringLiteral("\u2014"));
        // Missing figures are named before a problem in the inputs, since no change in the boxes
        // would bring the check about.
        ui_->lblVerdict->setText(!design_.figures.available
                                     ? QStringLiteral("No check: ") + QString::fromStdString(design_.figures.reason)
                                     : inputProblem_);
        // The message can be a long sentence, so it wraps in the ordinary font. The verdict below
        // is short and bold; each branch sets wrapping, font and colour because the same label
        // switches between them.
        ui_->lblVerdict->setWordWrap(true);
        ui_->lblVerdict->setFont(DefaultUiFont());
        SetColour(ui_->lblVerdict, kFailed);
        return;
    }
    const DesignCheck& c = sizing_.check;
    const DesignFigures& figures = design_.figures;
    // The utilisation is the figure over its limit, with both beside it: a stress of 18000 against
    // 24000 reads 0.75, and a value above 1 exceeds the limit.
    ui_->lblUtilStressVal->setText(
        QStringLiteral("%1  (σvm %2 of %3)").arg(Sig(c.utilisationStress), Sig(figures.stress), Stress(c.allowable)));
    ui_->lblUtilDeflVal->setText(
        QStringLiteral("%1  (|y| %2 of %3)")
            .arg(Sig(c.utilisationDeflection), Sig(figures.deflection), Length(c.deflectionLimit)));
    // In words and with a mark, not by its colour alone.
    ui_->lblVerdict->setWordWrap(false);
    ui_->lblVerdict->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    ui_->lblVerdict->setText(VerdictText(c));
    SetColour(ui_->lblVerdict, c.pass ? kPassed : kFailed);
}

// Shows the thickness for each limit, the one that meets both, the notes and the weight. The cases
// in the helper go from no check at all, through a nonlinear search that gives one joint answer,
// to no thickness found.
void DesignWindow::ShowThickness() {
    const ThicknessNeeded& t = sizing_.thickness;
    const bool largest = t.largestThatPasses;
    const auto thickness = [&](const std::optional<double>& v, bool upperBound) {
        if (!checked_) return QStringLiteral("\u2014");
        // The nonlinear search sizes for both limits at once.
        if (!v && large_ && t.tRequired) return QStringLiteral("\u2014 (both limits at once)");
        if (!v) return QStringLiteral("none (see the notes)");
        return (upperBound ? QStringLiteral("at most ") : QString()) + Length(*v);
    };
    // When the search reports the largest thickness that passes, the stress figure is an upper
    // bound and reads "at most"; the deflection figure is never worded so.
    ui_->lblTStressVal->setText(thickness(t.tStress, largest));
    ui_->lblTDeflVal->setText(thickness(t.tDeflection, false));
    if (checked_ && t.tRequired)
        ui_->lblTRequiredVal->setText(
            Length(*t.tRequired) +
            (largest ? QStringLiteral(" (the largest that passes)")
                     : QStringLiteral(" (the %1 limit governs)").arg(QLatin1String(LimitName(t.governs)))));
    else
        ui_->lblTRequiredVal->setText(thickness(t.tRequired, false));
    // The button needs a thickness to send, and its text names the figure so the user sees
    // beforehand what will be put into the input window.
    ui_->cmdUseThickness->setEnabled(checked_ && t.tRequired.has_value());
    ui_->cmdUseThickness->setText(checked_ && t.tRequired
                                      ? QStringLiteral("Put t = %1 into the input window").arg(Length(*t.tRequired))
                                      : QStringLiteral("Use this thickness"));
    // The analysis's own notes come first and those of the thickness search follow, joined on one
    // label.
    QStringList notes;
    for (const std::string& note : design_.notes) notes << QString::fromStdString(note);
    for (const std::string& note : t.notes) notes << QString::fromStdString(note);
    ui_->lblNotes->setText(notes.join(QStringLiteral("; ")));
    // Which solution the check follows is no warning; what keeps a thickness from being found is.
    SetColour(ui_->lblNotes, t.notes.empty() && design_.largeDeflection ? kNavy : kFailed);
    // The weight needs just the plate and its density, so it is shown even when the check could
    // not be made.
    const double density = plate_.design.density;
    ui_->lblWeightVal->setText(density > 0 ? Sig(PlateWeightIn(plate_, units_)) + ' ' + Unit(Dimension::Mass)
                                           : QStringLiteral("\u2014 (no density)"));
}

// Passes the thickness to the input window and leaves the calculating to the user. Nothing in this
// window is recomputed, so its figures still belong to the plate it was opened for.
void DesignWindow::UseThickness() {
    if (!sizing_.thickness.tRequired) return;
    const float t = static_cast<float>(*sizing_.thickness.tRequired);
    seams_.companions.UseThickness(t);
    // The message takes the place of the notes until the next edit of an input, when ShowThickness
    // writes them again. It names t after the conversion to float, the value that was actually
    // passed.
    ui_->lblNotes->setText(
        QStringLiteral("The input window's thickness box now holds %1: press Calculate there to see the plate with it.")
            .arg(Length(t)));
    SetColour(ui_->lblNotes, kNavy);
}

void DesignWindow::FollowCursor(float r) {
    // The cursor is a radius, which has no place on the graph of an off-centre load, drawn along
    // the load's axis.
    if (!radial_) return;
    cursor_ = r;
    ui_->picStress->update();
}

// Runs from the picture box's draw callback. The size is read at each call and converted from
// pixels to twips, the unit the drawing surface works in.
void DesignWindow::PaintGraph(DrawingSurface& box) const {
    DrawStressGraph(box, curves_, cursor_, ui_->picStress->width() * kTwipsPerPixel,
                    ui_->picStress->height() * kTwipsPerPixel);
}

}  // namespace orbex
