#include "ui/results/graph_window.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/report/export_menu.h"
#include "ui/report/plate_report.h"
#include "ui/results/graph_box.h"
#include "ui/results/readout_text.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

constexpr double kInset = 8 * kTwipsPerPixel;  // room around the plot inside its picture

QString Title(int quantity, bool exact) {
    const QuantityInfo& q = kQuantities[quantity];
    return QStringLiteral("Orbex Results — %1 %2%3")
        .arg(QString::fromUtf8(q.name), QString::fromUtf8(q.symbol),
             exact ? QString::fromLatin1(kExactTitle) : QString());
}

}  // namespace

GraphWindow::GraphWindow(const PlateState& plate, const RadialResults& results, int quantity, UnitSystem units,
                         Desktop& desktop, QWidget* parent)
    : QDialog(parent),
      plate_(plate),
      results_(results),
      classical_(ClassicalSolution(results)),
      reader_(plate, results),
      loadPlates_(LoadsOf(results)),
      quantity_(quantity),
      units_(units),
      desktop_(desktop) {
    const QuantityInfo& q = kQuantities[quantity];
    setObjectName(QStringLiteral("frmGraph_") + QString::fromLatin1(q.key));
    setWindowTitle(Title(quantity, false));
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
    picture_->installEventFilter(this);
    picture_->setAccessibleName(windowTitle());
    picture_->setAccessibleDescription(QStringLiteral("A click moves the results window's read-out cursor there"));
    layout->addWidget(picture_, 1);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("lblHover"));
    layout->addWidget(readout_);

    connect(picture_, &PictureBox::MouseDown, this,
            [this](MouseButtons button, ShiftKeys, double x, double y) { Mouse(button, x, y); });
    connect(picture_, &PictureBox::MouseMove, this,
            [this](MouseButtons buttons, ShiftKeys, double x, double y) { Mouse(buttons, x, y); });
    resize(720, 440);
    readout_->setText(QString());
}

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
    classicAction_ = view->addAction(QStringLiteral("&Classic short formats"));
    classicAction_->setObjectName(QStringLiteral("ClassicFormats"));
    classicAction_->setCheckable(true);
    // triggered, not toggled: only the user's choice asks; the results window's answer sets the check.
    connect(classicAction_, &QAction::triggered, this, [this](bool on) {
        classicAction_->setChecked(classic_);
        emit FormatsRequested(on);
    });
    if (results_.exact) {
        exactAction_ = view->addAction(QStringLiteral("&Exact solution"));
        exactAction_->setObjectName(QStringLiteral("ExactSolution"));
        exactAction_->setCheckable(true);
        connect(exactAction_, &QAction::triggered, this, [this](bool on) {
            exactAction_->setChecked(exact_);
            emit ExactSolutionRequested(on);
        });
    }

    if (!loadPlates_.empty()) {
        loadsAction_ = view->addAction(QStringLiteral("&Loads"));
        loadsAction_->setObjectName(QStringLiteral("ViewLoads"));
        loadsAction_->setCheckable(true);
        connect(loadsAction_, &QAction::triggered, this, [this](bool on) {
            loadsAction_->setChecked(loads_);
            emit LoadsRequested(on);
        });
    }

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { desktop_.Help(HelpCommand::Contents); });

    connect(close, &QAction::triggered, this, &QDialog::close);
    connect(save, &QAction::triggered, this, [this] {
        const QString path = desktop_.AskExportPath(
            ExportKind::Picture,
            SuggestedPath(desktop_.Document(), QStringLiteral("png"), QLatin1Char('-') + kQuantities[quantity_].key));
        if (path.isEmpty()) return;
        const QSize size = picture_->size();
        const Picture picture{size, [size, plan = Plan()](DrawingSurface& box) {
                                  box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
                                  box.SetForeColor(Qt::black);
                                  DrawPlot(box,
                                           QRectF(kInset, kInset, size.width() * kTwipsPerPixel - 2 * kInset,
                                                  size.height() * kTwipsPerPixel - 2 * kInset),
                                           plan);
                              }};
        if (const auto error = SavePicture(path, picture, windowTitle()))
            desktop_.ShowMessage(MessageLevel::Error, *error);
    });
}

void GraphWindow::ShowFormats(bool classic) {
    classic_ = classic;
    classicAction_->setChecked(classic);
    ShowReadout();
}

void GraphWindow::ShowExactSolution(bool exact) {
    exact_ = exact && results_.exact;
    if (exactAction_) exactAction_->setChecked(exact_);
    setWindowTitle(Title(quantity_, exact_));
    ShowReadout();
}

void GraphWindow::ShowLoads(bool on) {
    loads_ = on && !loadPlates_.empty();
    if (loadsAction_) loadsAction_->setChecked(loads_);
    ShowReadout();
}

double GraphWindow::Within(double r) const {
    r = std::clamp(r, static_cast<double>(plate_.b), static_cast<double>(plate_.a));
    // the centre itself is no radius the formulas take
    return plate_.b == 0 ? std::max(r, static_cast<double>(plate_.centreRadius)) : r;
}

ResultPoint GraphWindow::ValueAt(double r) const { return reader_.At(AsStored(r), exact_); }

QString GraphWindow::ReadoutAt(double r) const {
    const ResultPoint p = ValueAt(Within(r));
    const QuantityInfo& rq = kQuantities[quantity_];
    const auto q = static_cast<Quantity>(quantity_);
    return QStringLiteral("r = %1 %5     %2 = %3 %4")
        .arg(ReadoutRadius(p.r, classic_), QString::fromUtf8(rq.symbol),
             ReadoutValue(p.*rq.value, q, classic_, ScaleOf(TrueRangeOf(Shown().trueExtremes, q))), UnitOf(rq, units_),
             QString::fromUtf8(UnitLabel(Dimension::Length, units_)));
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
    picture_->update();
}

// The extremes are labelled as the read-outs write them.
PlotPlan GraphWindow::Plan() const {
    PlotPlan plan = QuantityPlot(plate_, Shown(), quantity_, units_, cursorR_);
    if (exact_) plan.yTitle += QString::fromLatin1(kExactTitle);
    const auto q = static_cast<Quantity>(quantity_);
    const double scale = ScaleOf(TrueRangeOf(Shown().trueExtremes, q));
    for (PlotPoint& point : plan.points)
        point.label =
            (point.below ? QStringLiteral("min ") : QStringLiteral("max ")) + ReadoutValue(point.y, q, classic_, scale);
    if (loads_) {
        const std::vector<SampleSet> loads = LoadSamplesOf(results_, exact_);
        plan.curveName = QStringLiteral("sum of the loads");
        for (std::size_t k = 0; k < loads.size(); ++k) {
            PlotCurve curve{{}, LoadCurveColour(k), LineStyle::Solid, {}};
            for (const ResultPoint& p : loads[k]) curve.points.emplace_back(p.r, Value(p, q));
            curve.name = QStringLiteral("load %1: %2").arg(k + 1).arg(LoadWords(loadPlates_[k], units_, true));
            plan.others.push_back(std::move(curve));
        }
    }
    return plan;
}

void GraphWindow::Draw(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    PlotPlan plan = Plan();
    if (hoverR_) {
        const ResultPoint p = ValueAt(*hoverR_);
        plan.hover = QPointF(p.r, p.*kQuantities[quantity_].value);
    }
    const ViewRect v = box.view();
    geometry_ =
        DrawPlot(box, QRectF(v.left + kInset, v.top + kInset, v.width - 2 * kInset, v.height - 2 * kInset), plan);
}

// The left button, pressed or held, moves the cursor; the pointer alone over the plot reads the curve.
void GraphWindow::Mouse(MouseButtons buttons, double x, double y) {
    if (buttons == MouseButtons::Left) {
        emit CursorRequested(Within(geometry_.ValueOfX(x)));
        return;
    }
    if (buttons != MouseButtons::None) return;
    if (geometry_.Contains(x, y))
        hoverR_ = Within(geometry_.ValueOfX(x));
    else if (hoverR_)
        hoverR_.reset();
    ShowReadout();
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::Leave && hoverR_) {
        hoverR_.reset();
        ShowReadout();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orbex
