#include "ui/results/results_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHideEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

#include "engine/number_format.h"
#include "model/input_model.h"
#include "ui/design/design_report.h"
#include "ui/modes/modes_report.h"
#include "ui/report/export_menu.h"
#include "ui/report/large_report.h"
#include "ui/report/plate_report.h"
#include "ui/report/supports_report.h"
#include "ui/results/load_diagram.h"
#include "ui/results/readout_text.h"
#include "ui/shell/exact_readouts.h"
#include "ui/shell/window_icons.h"
#include "ui_results_window.h"
#include "ui/shell/colours.h"
#include "ui/shell/fonts.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

QString Shown(double v, const char* pattern) { return QString::fromStdString(FormatNumber(v, pattern)); }
QString FourDigits(double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); }

struct Description {
    const char* name;  // for the tooltips
    Dimension unit;
};
Description DescriptionOf(Quantity q) {
    switch (q) {
        case Quantity::y: return {"deflection", Dimension::Length};
        case Quantity::theta: return {"slope", Dimension::Angle};
        case Quantity::Mr: return {"radial bending moment", Dimension::Moment};
        case Quantity::Mt: return {"tangential bending moment", Dimension::Moment};
        case Quantity::Q: break;
    }
    return {"shear force", Dimension::LineLoad};
}

const QColor kUnderstated(160, 0, 0), kNavy(0, 0, 128), kPlaceGrey(64, 64, 64), kCheckFailed(192, 0, 0);
const QString kPlace = QStringLiteral("results");

// sclr is 49 px long: the style's shortest thumb would fill its whole groove, so the thumb could show no
// position and the least drag would throw the cursor to b or a.
class ShortThumbStyle final : public QProxyStyle {
public:
    ShortThumbStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ScrollBarSliderMin ? 8 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

ResultsWindow::ResultsWindow(PlateState& plate, const RadialResults& results, ResultSeams seams, QWidget* parent)
    : ResultsWindow(plate, results, UnitSystem::InchPound, seams, parent) {}

ResultsWindow::ResultsWindow(PlateState& plate, const RadialResults& results, UnitSystem units, ResultSeams seams,
                             QWidget* parent)
    : QDialog(parent),
      plate_(plate),
      units_(units),
      seams_(seams),
      ui_(std::make_unique<Ui::ResultsWindow>()),
      results_(results),
      classical_{results.samples, results.extremes, results.trueExtremes},
      reader_(plate, results_),
      loads_(LoadsOf(results_)),
      largeResult_(ConvergedLarge(results_)) {
    // The nonlinear solution is the plate's answer where it has one: shown from the start.
    if (largeResult_) {
        large_ = LargeSolution(results_, *largeResult_);
        largeShown_ = true;
    }
    setFont(DefaultUiFont());
    ui_->setupUi(this);
    ui_->lblTheta->setFont(UiFont(QStringLiteral("Symbol"), 9.75, true));
    for (QWidget* panel : {static_cast<QWidget*>(ui_->pnlOut), static_cast<QWidget*>(ui_->pnlButtons)})
        UsePanelColour(*panel);
    for (QLabel* desc : {ui_->lblyDesc, ui_->lblThetaDesc, ui_->lblMrDesc, ui_->lblMtDesc, ui_->lblQDesc})
        SetTextColour(*desc, kNavy);
    for (QLabel* at : {ui_->lblymaxAt, ui_->lblyminAt, ui_->lblThetamaxAt, ui_->lblThetaminAt, ui_->lblMrmaxAt,
                       ui_->lblMrminAt, ui_->lblMtmaxAt, ui_->lblMtminAt, ui_->lblQmaxAt, ui_->lblQminAt}) {
        SetTextColour(*at, kPlaceGrey);
        at->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    }
    ui_->lblExact->setWordWrap(true);
    auto* barStyle = new ShortThumbStyle;
    barStyle->setParent(this);  // outlives the bar, which the window's panels own
    ui_->sclr->setStyle(barStyle);
    setWindowIcon(ResultsIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildMenu();
    ShowUnits();
    BuildHeader();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    WireControls();
    WireGraphWindows();
    Load();
}

// The box loses the focus while the window's children go, after this object is gone.
ResultsWindow::~ResultsWindow() { disconnect(ui_->lblrval, nullptr, this, nullptr); }

void ResultsWindow::ShowUnits() {
    const auto label = [this](Dimension d) { return QString::fromUtf8(UnitLabel(d, units_)); };
    for (QLabel* unit : {ui_->lblrUnit, ui_->lblymaxunit, ui_->lblyUnit, ui_->lblyminUnit})
        unit->setText(label(Dimension::Length));
    for (QLabel* unit : {ui_->lblThetamaxUnit, ui_->lblThetaUnit, ui_->lblThetaminUnit})
        unit->setText(label(Dimension::Angle));
    for (QLabel* unit :
         {ui_->lblMrmaxUnit, ui_->lblMrUnit, ui_->lblMrminUnit, ui_->lblMtmaxUnit, ui_->lblMtUnit, ui_->lblMtminUnit})
        unit->setText(label(Dimension::Moment));
    for (QLabel* unit : {ui_->lblQmaxUnit, ui_->lblQUnit, ui_->lblQminUnit}) unit->setText(label(Dimension::LineLoad));

    // N·mm/mm is wider than the column in-lb/in fits in: the column grows as much as it needs, and the
    // moments' descriptions move right as far as the panel lets them, to stay clear of it.
    const int grow = std::max(
        0, ui_->lblMrUnit->fontMetrics().horizontalAdvance(label(Dimension::Moment)) - ui_->lblMrUnit->width());
    if (grow == 0) return;
    for (QLabel* unit :
         {ui_->lblMrmaxUnit, ui_->lblMrUnit, ui_->lblMrminUnit, ui_->lblMtmaxUnit, ui_->lblMtUnit, ui_->lblMtminUnit})
        unit->resize(unit->width() + grow, unit->height());
    const int room =
        ui_->lblMrmaxAt->x() - std::max(ui_->lblMrDesc->geometry().right(), ui_->lblMtDesc->geometry().right()) - 1;
    for (QLabel* desc : {ui_->lblMrDesc, ui_->lblMtDesc}) desc->move(desc->x() + std::max(grow, room), desc->y());
}

// The plate in one line above the graphs, so that a picture of the window says what it shows: a size
// smaller when the line needs it, cut short only beyond that, and always whole in the tooltip.
void ResultsWindow::BuildHeader() {
    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("lblPlate"));
    header->setContentsMargins(8, 3, 8, 3);
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    UsePanelColour(*header);
    QString line = PlateHeader(plate_, units_, loads_);
    const int room = ui_->client->minimumWidth() - 16;
    // SI lines run longer (254.0 mm against 10.0 in): a second size smaller keeps them whole.
    QFont font = UiFont(QStringLiteral("MS Sans Serif"), 8.25);
    for (const double smaller : {7.5, 7.0})
        if (QFontMetrics(font).horizontalAdvance(line) > room) font = UiFont(QStringLiteral("MS Sans Serif"), smaller);
    // Several loads take a line of their own, after the plate's.
    QStringList lines{line};
    if ((!loads_.empty() || HasSupports(plate_)) && QFontMetrics(font).horizontalAdvance(line) > room) {
        const qsizetype cut = line.indexOf(QStringLiteral("; "), line.indexOf(QStringLiteral("; ")) + 2);
        lines = QStringList{line.left(cut + 1), line.mid(cut + 2)};
    }
    for (QString& l : lines) l = QFontMetrics(font).elidedText(l, Qt::ElideRight, room);
    header->setFont(font);
    header->setText(lines.join(QLatin1Char('\n')));
    header->setToolTip(PlateLine(plate_, units_, loads_));
    static_cast<QBoxLayout*>(layout())->insertWidget(0, header);

    largeLine_ = new QLabel(this);
    largeLine_->setObjectName(QStringLiteral("lblLarge"));
    largeLine_->setContentsMargins(8, 0, 8, 3);
    largeLine_->setWordWrap(true);
    largeLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    largeLine_->setFixedWidth(ui_->client->minimumWidth());
    largeLine_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25));
    UsePanelColour(*largeLine_);
    static_cast<QBoxLayout*>(layout())->insertWidget(1, largeLine_);

    // A plate on a foundation: what it carries, and where the plate would pull away from it.
    if (const QString foundation = FoundationLine(results_, units_); !foundation.isEmpty()) {
        auto* line = new QLabel(foundation, this);
        line->setObjectName(QStringLiteral("lblFoundation"));
        line->setContentsMargins(8, 0, 8, 3);
        line->setWordWrap(true);
        line->setFixedWidth(ui_->client->minimumWidth());
        UsePanelColour(*line);
        static_cast<QBoxLayout*>(layout())->insertWidget(2, line);
    }
}

// A plate that asks for large deflection says what the graphs show of it; one beyond the linear theory's
// limit that does not, where its real answer is.
void ResultsWindow::ShowLargeLine() {
    const bool asked = plate_.largeDeflection.has_value();
    const bool hint = !asked && results_.deflectionWarningDue;
    largeLine_->setVisible(asked || hint);
    if (!asked && !hint) return;
    largeLine_->setText(asked ? LargeDeflectionLine(plate_, results_, units_, largeShown_) : LargeDeflectionHint());
    largeLine_->setAccessibleName(largeLine_->text());
    SetTextColour(*largeLine_, hint || !largeResult_ ? kUnderstated : kNavy);
}

QList<PictureBox*> ResultsWindow::Boxes() const {
    return {ui_->picPlate, ui_->picY, ui_->picTheta, ui_->picMr, ui_->picMt, ui_->picQ};
}

void ResultsWindow::WireControls() {
    // The single-line border of a picture box lies on its outermost pixels; stacked boxes share it.
    const auto bordered = [](PictureBox* box, auto draw) {
        box->SetDraw([box, draw](DrawingSurface& s) {
            draw(s);
            s.SetForeColor(Qt::black);
            s.SetLineStyle(LineStyle::Solid);
            s.Rect(0, 0, (box->width() - 1) * kTwipsPerPixel, (box->height() - 1) * kTwipsPerPixel);
        });
    };
    bordered(ui_->picPlate,
             [this](DrawingSurface& s) { DrawLoadDiagram(s, plate_, cursorX_, loads_, !loadCurves_.empty()); });
    const QList<PictureBox*> graphs = {ui_->picY, ui_->picTheta, ui_->picMr, ui_->picMt, ui_->picQ};
    for (int k = 0; k < kQuantityCount; ++k)
        bordered(graphs[k], [this, q = static_cast<Quantity>(k)](DrawingSurface& s) {
            // The loads' own curves are of the linear theory: beside its sum, never beside the nonlinear one.
            if (!loadCurves_.empty())
                DrawGraphBox(s, q, curves_, cursorX_, loadCurves_);
            else
                DrawGraphBox(s, q, curves_, cursorX_, linearCurves_ ? &*linearCurves_ : nullptr);
        });
    for (PictureBox* box : Boxes()) {
        connect(box, &PictureBox::MouseDown, this,
                [this](MouseButtons button, ShiftKeys, double x, double) { BoxMouse(button, x); });
        connect(box, &PictureBox::MouseMove, this,
                [this](MouseButtons buttons, ShiftKeys, double x, double) { BoxMouse(buttons, x); });
    }
    connect(ui_->sclr, &QScrollBar::valueChanged, this, &ResultsWindow::ScrollChanged);
    connect(ui_->lblrval, &QLineEdit::returnPressed, this, &ResultsWindow::RadiusTyped);
    // Left without Enter, the box goes back to the radius the cursor stands on.
    connect(ui_->lblrval, &QLineEdit::editingFinished, this, &ResultsWindow::ShowRadiusText);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, ui_->cmdCancel, &QPushButton::click);
    AddCloseShortcut(*this);

    const std::pair<PictureBox*, const char*> named[] = {{ui_->picPlate, "Load diagram"},
                                                         {ui_->picY, "Deflection graph"},
                                                         {ui_->picTheta, "Slope graph"},
                                                         {ui_->picMr, "Radial bending moment graph"},
                                                         {ui_->picMt, "Tangential bending moment graph"},
                                                         {ui_->picQ, "Shear force graph"}};
    for (const auto& [box, name] : named) {
        box->setAccessibleName(QString::fromLatin1(name));
        box->setAccessibleDescription(QStringLiteral("A click moves the read-out cursor there"));
    }
    ui_->lblrval->setAccessibleName(QStringLiteral("r, cursor radius, ") + Unit(Dimension::Length));
    ui_->sclr->setAccessibleName(QStringLiteral("Cursor radius, percent of a"));
}

void ResultsWindow::WireGraphWindows() {
    const QList<PictureBox*> graphs = {ui_->picY, ui_->picTheta, ui_->picMr, ui_->picMt, ui_->picQ};
    for (int k = 0; k < kQuantityCount; ++k) {
        graphs[k]->installEventFilter(this);
        auto* open = new QAction(QStringLiteral("Open &Large Graph"), graphs[k]);
        open->setObjectName(QStringLiteral("OpenLargeGraph"));
        connect(open, &QAction::triggered, this, [this, k] { OpenGraph(k); });
        graphs[k]->addAction(open);
        graphs[k]->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

CurveWindow* ResultsWindow::OpenCurve() {
    if (!largeResult_) return nullptr;
    if (!curve_) {
        curve_ = new CurveWindow(plate_, results_, units_, seams_.messages, seams_.dialogs, this);
        curve_->setAttribute(Qt::WA_DeleteOnClose);
    }
    curve_->show();
    curve_->raise();
    curve_->activateWindow();
    return curve_;
}

GraphWindow* ResultsWindow::OpenGraph(int quantity) {
    QPointer<GraphWindow>& window = graphs_[quantity];
    if (!window) {
        window = new GraphWindow(plate_, results_, quantity, units_, seams_.messages, seams_.dialogs, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->ShowFormats(classic_);
        window->ShowExactSolution(exactShown_);
        window->ShowLoads(loadsShown_);
        window->ShowLargeDeflection(largeShown_);
        connect(window, &GraphWindow::LargeDeflectionRequested, largeAction_, &QAction::setChecked);
        window->SetCursorRadius(cursorR_);
        connect(window, &GraphWindow::CursorRequested, this, [this](double r) { MoveCursor(XOfRadius(plate_, r)); });
        connect(window, &GraphWindow::FormatsRequested, classicAction_, &QAction::setChecked);
        if (exactAction_) connect(window, &GraphWindow::ExactSolutionRequested, exactAction_, &QAction::setChecked);
        if (loadsAction_) connect(window, &GraphWindow::LoadsRequested, loadsAction_, &QAction::setChecked);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QList<PictureBox*> graphs = {ui_->picY, ui_->picTheta, ui_->picMr, ui_->picMt, ui_->picQ};
        if (const int k = graphs.indexOf(static_cast<PictureBox*>(watched)); k >= 0) {
            OpenGraph(k);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ResultsWindow::Load() {
    seams_.messages.SetBusy(true);
    // Where the user left the last one; else beside the input window, so that the plate's description
    // stays in view.
    if (!seams_.windows.RestorePlace(*this, kPlace)) {
        if (parentWidget() && parentWidget()->isVisible())
            PlaceBeside(*this, *parentWidget());
        else
            CenterForm(*this);
    }
    // One sample set serves both the extremes and the curves, so the two cannot disagree.
    ShowExtremes();
    ComputeShownCurves();
    ShowLargeLine();
    ShowShearGraph(true);
    MoveCursor(XOfRadius(plate_, std::max(plate_.ro, plate_.b)));  // a temperature difference has no ro
    check_ = CheckIndependently(plate_, results_);
    seams_.messages.SetBusy(false);
    CheckDeflection();
    ShowExactLine();
    ShowCheck();
}

// The linear curves go faintly beside the nonlinear ones on the nonlinear solution's scales, which the
// graphs are read by; where the linear theory deflects ten times as far, its curve runs off the box.
void ResultsWindow::ComputeShownCurves() {
    curves_ = ComputeCurves(shown().samples, shown().extremes);
    if (largeShown_)
        linearCurves_ = ComputeCurves(classical_.samples, shown().extremes);
    else
        linearCurves_.reset();
}

void ResultsWindow::ComputeLoadCurves() {
    loadCurves_.clear();
    if (!loadsShown_ || largeShown_) return;
    const std::vector<SampleSet> loads = LoadSamplesOf(results_, exactShown_);
    const Extremes scales = ScalesHolding(shown().extremes, loads);
    curves_ = ComputeCurves(shown().samples, scales);
    for (const SampleSet& load : loads) loadCurves_.push_back(ComputeCurves(load, scales));
}

void ResultsWindow::ShowSolution() {
    ShowExtremes();
    ComputeShownCurves();
    ComputeLoadCurves();
    for (PictureBox* box : Boxes()) box->update();
    ShowReadOut();
}

// Four significant digits, with what is rounding noise of its kind shown as 0; or the classic patterns.
QString ResultsWindow::ValueText(double v, Quantity q) const {
    return ReadoutValue(v, q, classic_, ScaleOf(TrueRangeOf(shown().trueExtremes, q)));
}

// The box is narrow: a radius outside the fixed range of four digits shows the digits it was stored
// with. A place (of an extreme) at the first sample of a solid plate is its centre, which that sample
// stands for.
QString ResultsWindow::RadiusText(double r, bool place) const {
    if (place && plate_.PlateType == SOLID && r <= SampleRadius(plate_, 1)) r = 0;
    return ReadoutRadius(r, classic_);
}

QString ResultsWindow::Unit(Dimension d) const { return QString::fromUtf8(UnitLabel(d, units_)); }

QString ResultsWindow::Place(double r) const {
    return FourDigits(plate_.PlateType == SOLID && r <= SampleRadius(plate_, 1) ? 0 : r, 0);
}

// The largest and smallest values over the whole plate and where they are, in a column of their own; the
// graphs keep the samples' scales. Every box says it whole on hovering, and to a screen reader.
void ResultsWindow::ShowExtremes() {
    const TrueExtremes& e = shown().trueExtremes;
    const struct Row {
        Quantity q;
        QLabel *caption, *value, *unit, *at;
        bool largest;
    } rows[] = {
        {Quantity::y, ui_->lbllymax, ui_->lblymaxVal, ui_->lblymaxunit, ui_->lblymaxAt, true},
        {Quantity::y, ui_->lblymin, ui_->lblyMinVal, ui_->lblyminUnit, ui_->lblyminAt, false},
        {Quantity::theta, ui_->lblThetamax, ui_->lblThetamaxVal, ui_->lblThetamaxUnit, ui_->lblThetamaxAt, true},
        {Quantity::theta, ui_->lblThetamin, ui_->lblThetaminVal, ui_->lblThetaminUnit, ui_->lblThetaminAt, false},
        {Quantity::Mr, ui_->lblMrMax, ui_->lblMrmaxVal, ui_->lblMrmaxUnit, ui_->lblMrmaxAt, true},
        {Quantity::Mr, ui_->lblMrmin, ui_->lblMrminval, ui_->lblMrminUnit, ui_->lblMrminAt, false},
        {Quantity::Mt, ui_->lblMtmax, ui_->lblMtmaxVal, ui_->lblMtmaxUnit, ui_->lblMtmaxAt, true},
        {Quantity::Mt, ui_->lblMtmin, ui_->lblMtminVal, ui_->lblMtminUnit, ui_->lblMtminAt, false},
        {Quantity::Q, ui_->lblQmax, ui_->lblQmaxVal, ui_->lblQmaxUnit, ui_->lblQmaxAt, true},
        {Quantity::Q, ui_->lblQmin, ui_->lblQminVal, ui_->lblQminUnit, ui_->lblQminAt, false},
    };
    for (const Row& row : rows) {
        const TrueRange& range = TrueRangeOf(e, row.q);
        const double v = row.largest ? range.Max : range.Min, r = row.largest ? range.rMax : range.rMin;
        const double scale = ScaleOf(range);
        row.value->setText(ValueText(v, row.q));
        row.at->setText(QStringLiteral("at r = ") + RadiusText(r, true));
        const Description d = DescriptionOf(row.q);
        const QString tip =
            QStringLiteral("%1 %2 over the plate: %3 %4 at r = %5 %6")
                .arg(row.largest ? QStringLiteral("Largest") : QStringLiteral("Smallest"), QString::fromLatin1(d.name),
                     FourDigits(v, scale), Unit(d.unit), Place(r), Unit(Dimension::Length));
        for (QLabel* label : {row.caption, row.value, row.unit, row.at}) label->setToolTip(tip);
        row.value->setAccessibleName(tip);
    }
}

// The central pressure: the exact solution's largest deflection and moment beside the classical ones,
// the classical figure marked where it understates the exact one by more than 5 %.
void ResultsWindow::ShowExactLine() {
    ui_->lblExact->setVisible(results_.exact.has_value());
    if (!results_.exact) return;
    const TrueExtremes &exact = results_.exact->trueExtremes, &classical = results_.trueExtremes;
    const auto figure = [this](const char* what, Peak e, Peak c, Dimension unit) {
        const std::optional<double> percent = DifferencePercent(c.value, e.value);
        const bool under = Understates(c.value, e.value);
        const QString difference = percent ? PercentText(*percent) : QStringLiteral("-");
        return QStringLiteral("%1 %2 %3 at r = %4 %7; classical differs by %5%6")
            .arg(QString::fromLatin1(what), FourDigits(e.value, 0), Unit(unit), Place(e.r),
                 under ? QStringLiteral("\u26a0 ") : QString(), difference, Unit(Dimension::Length));
    };
    const QString head = exactShown_
                             ? QStringLiteral("Exact thin-plate solution (the graphs show it):")
                             : QStringLiteral("Exact thin-plate solution (the graphs show the classical lines):");
    ui_->lblExact->setText(
        head + QLatin1Char('\n') +
        figure("largest deflection", LargestMagnitude(exact.y), LargestMagnitude(classical.y), Dimension::Length) +
        QLatin1Char('\n') +
        figure("largest moment", LargestMoment(exact), LargestMoment(classical), Dimension::Moment));
    const bool under = Understates(LargestMagnitude(classical.y).value, LargestMagnitude(exact.y).value) ||
                       Understates(LargestMoment(classical).value, LargestMoment(exact).value);
    SetTextColour(*ui_->lblExact, under ? kUnderstated : palette().color(QPalette::WindowText));
}

void ResultsWindow::ShowShearGraph(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->picQ, ui_->lblQ, ui_->lblQVal, ui_->lblQUnit, ui_->lblQmax,
                                                      ui_->lblQmin, ui_->lblQmaxVal, ui_->lblQminVal, ui_->lblQmaxUnit,
                                                      ui_->lblQminUnit, ui_->lblQDesc, ui_->lblQmaxAt, ui_->lblQminAt})
        w->setVisible(visible);
}

// The limit is judged on what the user reads: the extremes as their labels show them.
void ResultsWindow::CheckDeflection() {
    if (results_.deflectionWarningDue)
        seams_.messages.ShowMessage(MessageLevel::Warning, QString::fromLatin1(kMaxDeflectionWarning));
}

// One line under the window, and a warning when the closed forms and the numerical solution part.
void ResultsWindow::ShowCheck() {
    ui_->lblCheck->setText(QString::fromStdString(CheckLine(check_)));
    if (!CheckWarningDue(check_)) return;
    SetTextColour(*ui_->lblCheck, kCheckFailed);
    seams_.messages.ShowMessage(MessageLevel::Warning,
                                QString::fromStdString(CheckWarning(check_, UnitLabel(Dimension::Length, units_))));
}

void ResultsWindow::MoveCursor(double x) {
    cursorX_ = x;
    for (PictureBox* box : Boxes()) box->update();
    cursorR_ = AsStored(RadiusOfX(plate_, x));
    // A pressure over a whole solid plate opens the cursor at ro = 0: read the centre where the first
    // sample does, since every formula divides by r.
    if (cursorR_ <= 0) cursorR_ = SampleRadius(plate_, 1);

    // A changed bar value moves the cursor again, nested, to the bar's whole percent of a.
    const int value = BarValue(cursorR_);
    if (value != ui_->sclr->value()) ui_->sclr->setValue(value);
    ShowReadOut();
    seams_.companions.FollowCursor(cursorR_);
}

int ResultsWindow::BarValue(float r) const {
    const double percent = r / plate_.a * 100;
    return percent < 1 ? 1 : static_cast<int>(std::lround(percent));
}

ResultPoint ResultsWindow::ReadOutAt(float r) const {
    if (largeShown_) {
        ResultPoint p = AsResultPoint(largeResult_->at(r));
        p.r = r;
        return p;
    }
    return reader_.At(r, exactShown_);
}

void ResultsWindow::ShowReadOut() {
    const ResultPoint p = ReadOutAt(cursorR_);
    ui_->lblrval->setText(RadiusText(p.r));
    ui_->lblyVal->setText(ValueText(p.y, Quantity::y));
    ui_->lblThetaVal->setText(ValueText(p.theta, Quantity::theta));
    ui_->lblMrVal->setText(ValueText(p.Mr, Quantity::Mr));
    ui_->lblMtVal->setText(ValueText(p.Mt, Quantity::Mt));
    ui_->lblQVal->setText(ValueText(p.Q, Quantity::Q));
    const QString at = QStringLiteral(" at r = %1 %2").arg(FourDigits(p.r, 0), Unit(Dimension::Length));
    for (auto [label, q] : {std::pair{ui_->lblyVal, Quantity::y}, std::pair{ui_->lblThetaVal, Quantity::theta},
                            std::pair{ui_->lblMrVal, Quantity::Mr}, std::pair{ui_->lblMtVal, Quantity::Mt},
                            std::pair{ui_->lblQVal, Quantity::Q}}) {
        const Description d = DescriptionOf(q);
        label->setAccessibleName(
            QStringLiteral("%1%2: %3 %4").arg(QString::fromLatin1(d.name), at, label->text(), Unit(d.unit)));
    }
    for (GraphWindow* graph : graphs_)
        if (graph) graph->SetCursorRadius(cursorR_);
}

void ResultsWindow::ShowRadiusText() { ui_->lblrval->setText(RadiusText(cursorR_)); }

// A radius typed into the "r =" box is read out exactly; the bar only shows its nearest whole percent.
void ResultsWindow::RadiusTyped() {
    const float r = AsStored(ReadNumber(ui_->lblrval->text().toStdString()));
    const bool solid = plate_.PlateType == SOLID;
    if (!(r <= plate_.a && (solid ? r > 0 : r >= plate_.b))) {  // NaN fails too
        ShowRadiusText();
        const QString a = Shown(plate_.a, BoxPattern(&InputTexts::txtOD, plate_.LoadType)),
                      unit = QString::fromUtf8(UnitLabel(Dimension::Length, units_));
        seams_.messages.ShowMessage(
            MessageLevel::Error,
            solid ? QStringLiteral("r must be > 0 and not more than a (%1 %2)").arg(a, unit)
                  : QStringLiteral("r must lie between b and a (%1 to %2 %3)")
                        .arg(Shown(plate_.b, BoxPattern(&InputTexts::txtID, plate_.LoadType)), a, unit));
        ui_->lblrval->selectAll();
        return;
    }
    cursorX_ = XOfRadius(plate_, r);
    for (PictureBox* box : Boxes()) box->update();
    cursorR_ = r;
    {
        const QSignalBlocker quiet(ui_->sclr);
        ui_->sclr->setValue(BarValue(r));
    }
    ShowReadOut();
    seams_.companions.FollowCursor(cursorR_);
}

// The left button alone, pressed or held, inside the plotted range; the ends themselves do nothing.
void ResultsWindow::BoxMouse(MouseButtons buttons, double x) {
    if (buttons == MouseButtons::Left && x > kGraphLeft && x < kGraphRight) MoveCursor(x);
}

void ResultsWindow::ScrollChanged(int value) {
    float r = AsStored(value / 100.0 * plate_.a);
    if (r < plate_.b && plate_.PlateType == ANNULAR) {
        r = plate_.b;
        // Setting the bar runs this handler again, nested; both runs end at r = b.
        ui_->sclr->setValue(static_cast<int>(std::lround(plate_.b / plate_.a * 100)));
    }
    MoveCursor(XOfRadius(plate_, r));
}

void ResultsWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) seams_.windows.KeepPlace(*this, kPlace);
    QDialog::hideEvent(event);
}

void ResultsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) seams_.windows.FollowWindowState(windowState());
    QDialog::changeEvent(event);
}

}  // namespace orbex
