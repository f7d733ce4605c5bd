/*
 * Plots one result quantity against the radius in a window of its own and reads values off the
 * curve. Clicks, drags and View entries leave as signals and change nothing here; the new state
 * arrives through SetCursorRadius and the Show methods, which end in ShowReadout and so repaint.
 * Each paint turns that state into a plan, draws it and keeps the plot's geometry, through which
 * the mouse handler maps later pointer positions to radii. Saving draws from the same kind of
 * plan, so the file follows the screen.
 */
#include "ui/results/graph_window.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/number_format.h"
#include "ui/report/export_menu.h"
#include "ui/report/large_report.h"
#include "ui/report/plate_report.h"
#include "ui/results/graph_box.h"
#include "ui/results/readout_text.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

// In twips, the unit the drawing surface works in; it is also the gap between the two plots when
// the membrane forces are shown.
constexpr double kInset = 8 * kTwipsPerPixel;  // room around the plot inside its picture

// Exact is tested before large, the same precedence as in Shown(), so the title names the solution
// whose values are read. With neither set, the title ends with the symbol.
QString Title(int quantity, bool exact, bool large) {
    const QuantityInfo& q = kQuantities[quantity];
    return QStringLiteral("Orbex Results — %1 %2%3")
        .arg(QString::fromUtf8(q.name), QString::fromUtf8(q.symbol),
             exact   ? QString::fromLatin1(kExactTitle)
             : large ? QString::fromLatin1(kLargeTitle)
                     : QString());
}

// The quantity's plot takes this share of the picture when the membrane forces' plot stands below it.
constexpr double kQuantityShare = 0.6;
const QColor kHoopColour(0, 110, 0);

// A View entry that only asks: triggered, not toggled, so that only the user's choice asks; the results
// window's answer sets the check, which shown holds.
template <typename Ask>
QAction* AddAskingChoice(QMenu& view, const QString& text, const char* name, const bool& shown, QObject* context,
                         Ask ask) {
    QAction* action = view.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    // The connection keeps a reference to shown, not its value, so shown must outlive the action;
    // the callers pass members of the window.
    QObject::connect(action, &QAction::triggered, context, [action, &shown, ask](bool on) {
        // Qt has already flipped the check when triggered arrives, so it is first put back to the
        // state in force. This must come before ask, whose answer may set the check during the
        // call and would otherwise be overwritten. setChecked does not emit triggered, so nothing
        // loops.
        action->setChecked(shown);
        ask(on);
    });
    return action;
}

// The graph as shown, at the picture's size: with the membrane forces' plot below it when there is one.
Picture GraphPicture(QSize size, PlotPlan plan, std::optional<PlotPlan> membrane) {
    // The plans move into the drawing function, which therefore needs nothing from the window when
    // it runs.
    return {size, [size, plan = std::move(plan), membrane = std::move(membrane)](DrawingSurface& box) {
                box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
                box.SetForeColor(Qt::black);
                // The size is in pixels and is converted to twips; the inset comes off both sides,
                // so a picture 720 pixels wide leaves 704 for the plot.
                const QRectF whole(kInset, kInset, size.width() * kTwipsPerPixel - 2 * kInset,
                                   size.height() * kTwipsPerPixel - 2 * kInset);
                if (!membrane) {
                    DrawPlot(box, whole, plan);
                    return;
                }
                QRectF top = whole, bottom = whole;
                // setHeight keeps the top edge and setTop keeps the bottom edge. Of a height of
                // 500, the upper plot takes 300 and the lower one the remaining 200 less one
                // inset. Draw splits its area the same way, and the two must change together for
                // the file to match the screen.
                top.setHeight(whole.height() * kQuantityShare);
                bottom.setTop(top.bottom() + kInset);
                DrawPlot(box, top, plan);
                DrawPlot(box, bottom, *membrane);
            }};
}

}  // namespace

// plate and results are held by reference and read again at each repaint, so both must outlive the
// window. The load plates and the nonlinear result are set in the initialisers because BuildMenu
// decides from them which View entries exist.
GraphWindow::GraphWindow(const PlateState& plate, const RadialResults& results, int quantity, UnitSystem units,
                         Messages& messages, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      plate_(plate),
      results_(results),
      classical_(ClassicalSolution(results)),
      reader_(plate, results),
      loadPlates_(LoadsOf(results)),
      largeResult_(ConvergedLarge(results)),
      quantity_(quantity),
      units_(units),
      messages_(messages),
      dialogs_(dialogs) {
    // Without a converged result, largeSolution_ stays empty. ShowLargeDeflection then refuses to
    // set large_, which is what keeps Shown() from dereferencing the empty optional.
    if (largeResult_) {
        largeSolution_ = LargeSolution(results, *largeResult_);
        for (const ResultPoint& p : results.samples) largeSamples_.push_back(largeResult_->at(p.r));
    }
    const QuantityInfo& q = kQuantities[quantity];
    setObjectName(QStringLiteral("frmGraph_") + QString::fromLatin1(q.key));
    setWindowTitle(Title(quantity, false, false));
    // setWindowFlags replaces the whole set, so the title bar and close button have to be named
    // along with the minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(DefaultUiFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QMenuBar(this);
    bar->setFont(QFont());
    BuildMenu(*bar);
    layout->setMenuBar(bar);

    // Several loads: the plate and every one of them over the graph.
    if (!loadPlates_.empty()) {
        auto* loads = new QLabel(PlateLine(plate_, units_, loadPlates_), this);
        loads->setObjectName(QStringLiteral("lblPlate"));
        loads->setWordWrap(true);
        layout->addWidget(loads);
    }
    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("picGraph"));
    picture_->setMinimumSize(360, 220);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture_->SetDraw([this](DrawingSurface& box) { Draw(box); });
    // Leave goes to the picture, not to this dialog; without the filter, the last point read would
    // stay marked after the pointer has gone.
    picture_->installEventFilter(this);
    picture_->setAccessibleName(windowTitle());
    picture_->setAccessibleDescription(QStringLiteral("A click moves the results window's read-out cursor there"));
    layout->addWidget(picture_, 1);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("lblHover"));
    layout->addWidget(readout_);

    // A press reports its button and a move the buttons held, so one handler treats a click and a
    // drag alike.
    connect(picture_, &PictureBox::MouseDown, this,
            [this](MouseButtons button, ShiftKeys, double x, double y) { Mouse(button, x, y); });
    connect(picture_, &PictureBox::MouseMove, this,
            [this](MouseButtons buttons, ShiftKeys, double x, double y) { Mouse(buttons, x, y); });
    resize(720, 440);
    readout_->setText(QString());
}

// The exact, loads and large entries are made only when the results have something to show for
// them. Otherwise their pointers stay null, which the Show methods test; the classic formats entry
// is made in every case.
void GraphWindow::BuildMenu(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* save = file->addAction(QStringLiteral("Save &Graph..."));
    save->setObjectName(QStringLiteral("FileSaveGraph"));
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("FileClose"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    addActions({save, close});

    QMenu* view = bar.addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("Viewmenu"));
    classicAction_ = AddAskingChoice(*view, QStringLiteral("&Classic short formats"), "ClassicFormats", classic_, this,
                                     [this](bool on) { emit FormatsRequested(on); });
    if (results_.exact)
        exactAction_ = AddAskingChoice(*view, QStringLiteral("&Exact solution"), "ExactSolution", exact_, this,
                                       [this](bool on) { emit ExactSolutionRequested(on); });
    if (!loadPlates_.empty())
        loadsAction_ = AddAskingChoice(*view, QStringLiteral("&Loads"), "ViewLoads", loads_, this,
                                       [this](bool on) { emit LoadsRequested(on); });
    if (largeResult_)
        largeAction_ = AddAskingChoice(*view, QStringLiteral("Large &Deflection"), "LargeDeflection", large_, this,
                                       [this](bool on) { emit LargeDeflectionRequested(on); });

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { messages_.Help(HelpCommand::Contents); });

    connect(close, &QAction::triggered, this, &QDialog::close);
    connect(save, &QAction::triggered, this, [this] {
        const QString path = dialogs_.AskExportPath(
            ExportKind::Picture,
            SuggestedPath(dialogs_.Document(), QStringLiteral("png"), QLatin1Char('-') + kQuantities[quantity_].key));
        if (path.isEmpty()) return;
        const std::optional<PlotPlan> membrane = large_ ? std::optional<PlotPlan>(MembranePlan()) : std::nullopt;
        // The picture takes the plot's present size on screen. Plan() carries the cursor but not
        // the point under the pointer, which only Draw adds, so the file shows no hover mark.
        const Picture picture = GraphPicture(picture_->size(), Plan(), membrane);
        if (const auto error = SavePicture(path, picture, windowTitle()))
            messages_.ShowMessage(MessageLevel::Error, *error);
    });
}

void GraphWindow::ShowFormats(bool classic) {
    classic_ = classic;
    classicAction_->setChecked(classic);
    ShowReadout();
}

// A request without a converged result counts as off, so the caller may pass the same choice to
// any graph window.
void GraphWindow::ShowLargeDeflection(bool on) {
    large_ = on && largeResult_;
    if (largeAction_) largeAction_->setChecked(large_);
    setWindowTitle(Title(quantity_, exact_, large_));
    picture_->setAccessibleName(windowTitle());
    ShowReadout();
}

// Exact stays off when the results have no exact solution, since Shown() dereferences it as soon
// as exact_ is set.
void GraphWindow::ShowExactSolution(bool exact) {
    exact_ = exact && results_.exact;
    if (exactAction_) exactAction_->setChecked(exact_);
    setWindowTitle(Title(quantity_, exact_, large_));
    ShowReadout();
}

// loads_ stays set while the nonlinear solution is shown; Plan merely holds the curves back, so
// they return when large deflection is switched off.
void GraphWindow::ShowLoads(bool on) {
    loads_ = on && !loadPlates_.empty();
    if (loadsAction_) loadsAction_->setChecked(loads_);
    ShowReadout();
}

// With b = 2 and a = 10, a radius of 12 becomes 10 and one of 1 becomes 2. On a plate with b = 0,
// a radius of 0 becomes centreRadius.
double GraphWindow::Within(double r) const {
    r = std::clamp(r, static_cast<double>(plate_.b), static_cast<double>(plate_.a));
    // the centre itself is no radius the formulas take
    return plate_.b == 0 ? std::max(r, static_cast<double>(plate_.centreRadius)) : r;
}

// r must already have passed through Within, as ReadoutAt and Mouse see to.
ResultPoint GraphWindow::ValueAt(double r) const {
    if (large_) {
        ResultPoint p = AsResultPoint(largeResult_->at(r));
        p.r = r;
        return p;
    }
    return reader_.At(AsStored(r), exact_);
}

QString GraphWindow::ReadoutAt(double r) const {
    const ResultPoint p = ValueAt(Within(r));
    const QuantityInfo& rq = kQuantities[quantity_];
    const auto q = static_cast<Quantity>(quantity_);
    // %5, the length unit, stands second in the text but is the last argument. The value is
    // written against the scale of the quantity's whole range, not its own size.
    QString text = QStringLiteral("r = %1 %5     %2 = %3 %4")
                       .arg(ReadoutRadius(p.r, classic_), QString::fromUtf8(rq.symbol),
                            ReadoutValue(p.*rq.value, q, classic_, ScaleOf(TrueRangeOf(Shown().trueExtremes, q))),
                            UnitOf(rq, units_), QString::fromUtf8(UnitLabel(Dimension::Length, units_)));
    if (large_) {
        const LargePoint m = largeResult_->at(Within(r));
        const LargeExtremes& e = largeResult_->extremes;
        // Both forces are written against the larger of their two scales, so the pair is formatted
        // alike.
        const double scale = std::max(ScaleOf(e.Nr), ScaleOf(e.Nt));
        const QString unit = QString::fromUtf8(UnitLabel(Dimension::LineLoad, units_));
        text += QStringLiteral("     Nr = %1 %3, Nθ = %2 %3")
                    .arg(QString::fromStdString(FormatSignificant(m.Nr, scale)),
                         QString::fromStdString(FormatSignificant(m.Nt, scale)), unit);
    }
    return text;
}

void GraphWindow::SetCursorRadius(double r) {
    cursorR_ = r;
    ShowReadout();
}

// The point under the pointer, else the cursor's.
void GraphWindow::ShowReadout() {
    if (hoverR_)
        readout_->setText(ReadoutAt(*hoverR_));
    else
        readout_->setText(cursorR_ ? QStringLiteral("cursor: ") + ReadoutAt(*cursorR_) : QString());
    // update() only schedules the paint, so until it runs the stored geometry is still that of the
    // previous plot.
    picture_->update();
}

// The extremes are labelled as the read-outs write them.
PlotPlan GraphWindow::Plan() const {
    PlotPlan plan = large_ ? LargeQuantityPlot(plate_, Shown(), classical_, quantity_, units_, cursorR_)
                           : QuantityPlot(plate_, Shown(), quantity_, units_, cursorR_);
    if (exact_) plan.yTitle += QString::fromLatin1(kExactTitle);
    const auto q = static_cast<Quantity>(quantity_);
    // The same scale as in ReadoutAt, so an extreme's label and the read-out at that point agree
    // in their digits.
    const double scale = ScaleOf(TrueRangeOf(Shown().trueExtremes, q));
    for (PlotPoint& point : plan.points)
        point.label =
            (point.below ? QStringLiteral("min ") : QStringLiteral("max ")) + ReadoutValue(point.y, q, classic_, scale);
    // The loads' own solutions are the linear theory's: beside its sum, not beside the nonlinear one.
    if (loads_ && !large_) {
        const std::vector<SampleSet> loads = LoadSamplesOf(results_, exact_);
        plan.curveName = QStringLiteral("sum of the loads");
        // The index k ties together the samples, loadPlates_ and the colour, so the lists must
        // keep one order for curve, legend and load diagram to match. Names count from 1: k = 0 is
        // "load 1".
        for (std::size_t k = 0; k < loads.size(); ++k) {
            PlotCurve curve{{}, LoadCurveColour(k), LineStyle::Solid, {}};
            for (const ResultPoint& p : loads[k]) curve.points.emplace_back(p.r, Value(p, q));
            curve.name = QStringLiteral("load %1: %2").arg(k + 1).arg(LoadWords(loadPlates_[k], units_, true));
            plan.others.push_back(std::move(curve));
        }
    }
    return plan;
}

// The membrane forces of the nonlinear solution: Nr, and Nθ beside it.
PlotPlan GraphWindow::MembranePlan() const {
    PlotPlan plan;
    const QString force = QString::fromUtf8(UnitLabel(Dimension::LineLoad, units_));
    plan.xTitle = QStringLiteral("r (%1)").arg(QString::fromUtf8(UnitLabel(Dimension::Length, units_)));
    plan.yTitle = QStringLiteral("membrane forces Nr, Nθ (%1), tension positive").arg(force);
    plan.xMin = plate_.b;
    plan.xMax = plate_.a;
    PlotCurve hoop{{}, kHoopColour, LineStyle::Solid, QStringLiteral("Nθ hoop")};
    for (const LargePoint& p : largeSamples_) {
        plan.curve.emplace_back(p.r, p.Nr);
        hoop.points.emplace_back(p.r, p.Nt);
    }
    plan.others.push_back(hoop);
    plan.curveName = QStringLiteral("Nr radial");
    // ro is marked only strictly inside the plate: with b = 2 and a = 10, a load at 10 gets no
    // mark.
    if (plate_.ro > plate_.b && plate_.ro < plate_.a) plan.marks.push_back({plate_.ro, QStringLiteral("ro")});
    plan.cursorX = cursorR_;
    return plan;
}

void GraphWindow::Draw(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    PlotPlan plan = Plan();
    if (hoverR_) {
        const ResultPoint p = ValueAt(*hoverR_);
        // value is a pointer to member that picks this quantity's field out of the point.
        plan.hover = QPointF(p.r, p.*kQuantities[quantity_].value);
    }
    const ViewRect v = box.view();
    const QRectF whole(v.left + kInset, v.top + kInset, v.width - 2 * kInset, v.height - 2 * kInset);
    if (!large_) {
        geometry_ = DrawPlot(box, whole, plan);
        // Emptied so that, when large deflection is switched on again, the pointer is not mapped
        // through an outdated lower plot before the next paint.
        membraneGeometry_ = {};
        return;
    }
    QRectF top = whole, bottom = whole;
    top.setHeight(whole.height() * kQuantityShare);
    bottom.setTop(top.bottom() + kInset);
    geometry_ = DrawPlot(box, top, plan);
    membraneGeometry_ = DrawPlot(box, bottom, MembranePlan());
}

// The left button, pressed or held, moves the cursor; the pointer alone over the plot reads the curve.
void GraphWindow::Mouse(MouseButtons buttons, double x, double y) {
    // Either plot maps the pointer to a radius.
    const PlotGeometry& g = large_ && membraneGeometry_.Contains(x, y) ? membraneGeometry_ : geometry_;
    // There is no Contains test here: a drag beyond the plot goes on asking, and Within holds the
    // radius at the plate's edge. The buttons are compared as a whole, so left together with
    // another button does nothing.
    if (buttons == MouseButtons::Left) {
        emit CursorRequested(Within(g.ValueOfX(x)));
        return;
    }
    if (buttons != MouseButtons::None) return;
    if (g.Contains(x, y))
        hoverR_ = Within(g.ValueOfX(x));
    else if (hoverR_)
        hoverR_.reset();
    ShowReadout();
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    // Testing hoverR_ saves a repaint when no point was being read. The event is still passed on,
    // so the picture handles its own Leave.
    if (watched == picture_ && event->type() == QEvent::Leave && hoverR_) {
        hoverR_.reset();
        ShowReadout();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orbex
