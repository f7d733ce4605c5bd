#include "ui/results/graph_window.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/number_format.h"
#include "ui/report/export_menu.h"
#include "ui/report/plate_report.h"
#include "ui/results/graph_box.h"
#include "ui/shell/fonts.h"

namespace orbex {
namespace {

constexpr double kInset = 8 * kTwipsPerPixel;  // room around the plot inside its picture

// The read-out formats of the results window, per quantity.
QString Shown(double v, int quantity) {
    switch (static_cast<Quantity>(quantity)) {
        case Quantity::y: return QString::fromStdString(FormatNumber(v, "0.0###"));
        case Quantity::theta: return QString::fromStdString(FormatNumber(v, "#0.0##"));
        case Quantity::Mr:
        case Quantity::Mt:
        case Quantity::Q: break;
    }
    return QString::fromStdString(FormatMagnitude(v));
}

}  // namespace

GraphWindow::GraphWindow(const PlateState& plate, const RadialResults& results, int quantity, UnitSystem units,
                         Desktop& desktop, QWidget* parent)
    : QDialog(parent), plate_(plate), results_(results), quantity_(quantity), units_(units), desktop_(desktop) {
    const RadialQuantity& q = kRadialQuantities[quantity];
    setObjectName(QStringLiteral("frmGraph_") + QString::fromLatin1(q.key));
    setWindowTitle(QStringLiteral("Orbex Results — %1 %2").arg(QString::fromUtf8(q.name), QString::fromUtf8(q.symbol)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(DefaultUiFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QMenuBar(this);
    bar->setFont(QFont());
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* save = file->addAction(QStringLiteral("Save &Graph..."));
    save->setObjectName(QStringLiteral("FileSaveGraph"));
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("FileClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addActions({save, close});
    layout->setMenuBar(bar);

    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("picGraph"));
    picture_->setMinimumSize(360, 220);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture_->SetDraw([this](DrawingSurface& box) { Draw(box); });
    picture_->installEventFilter(this);
    layout->addWidget(picture_, 1);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("lblHover"));
    layout->addWidget(readout_);

    connect(picture_, &PictureBox::MouseDown, this,
            [this](MouseButtons button, ShiftKeys, double x, double y) { Mouse(button, x, y); });
    connect(picture_, &PictureBox::MouseMove, this,
            [this](MouseButtons buttons, ShiftKeys, double x, double y) { Mouse(buttons, x, y); });
    connect(close, &QAction::triggered, this, &QDialog::close);
    connect(save, &QAction::triggered, this, [this, key = QString::fromLatin1(q.key)] {
        const QString path = desktop_.AskExportPath(
            ExportKind::Picture, SuggestedPath(desktop_.Document(), QStringLiteral("png"), QLatin1Char('-') + key));
        if (path.isEmpty()) return;
        const QSize size = picture_->size();
        const Picture picture{size, [this, size](DrawingSurface& box) {
                                  box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
                                  box.SetForeColor(Qt::black);
                                  DrawPlot(box,
                                           QRectF(kInset, kInset, size.width() * kTwipsPerPixel - 2 * kInset,
                                                  size.height() * kTwipsPerPixel - 2 * kInset),
                                           QuantityPlot(plate_, results_, quantity_, units_, cursorR_));
                              }};
        if (const auto error = SavePicture(path, picture, windowTitle()))
            desktop_.ShowMessage(MessageLevel::Error, *error);
    });
    resize(720, 440);
    readout_->setText(QString());
}

double GraphWindow::Within(double r) const {
    r = std::clamp(r, static_cast<double>(plate_.b), static_cast<double>(plate_.a));
    // the centre itself is no radius the formulas take
    return plate_.b == 0 ? std::max(r, static_cast<double>(plate_.centreRadius)) : r;
}

QString GraphWindow::ReadoutAt(double r) const {
    PlateState copy = plate_;
    const ResultPoint p = EvaluateAtRadius(copy, AsStored(Within(r)));
    const RadialQuantity& q = kRadialQuantities[quantity_];
    return QStringLiteral("r = %1 %5     %2 = %3 %4")
        .arg(QString::fromStdString(FormatNumber(p.r, "#0.0#")), QString::fromUtf8(q.symbol),
             Shown(p.*q.value, quantity_), UnitOf(q, units_), QString::fromUtf8(UnitLabel(Dimension::Length, units_)));
}

void GraphWindow::SetCursorRadius(double r) {
    cursorR_ = r;
    if (!hoverR_) readout_->setText(QStringLiteral("cursor: ") + ReadoutAt(r));
    picture_->update();
}

void GraphWindow::Draw(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    PlotSpec spec = QuantityPlot(plate_, results_, quantity_, units_, cursorR_);
    if (hoverR_) {
        PlateState copy = plate_;
        const ResultPoint p = EvaluateAtRadius(copy, AsStored(*hoverR_));
        spec.hover = QPointF(p.r, p.*kRadialQuantities[quantity_].value);
    }
    const ViewRect v = box.view();
    geometry_ =
        DrawPlot(box, QRectF(v.left + kInset, v.top + kInset, v.width - 2 * kInset, v.height - 2 * kInset), spec);
}

// The left button, pressed or held, moves the cursor; the pointer alone over the plot reads the curve.
void GraphWindow::Mouse(MouseButtons buttons, double x, double y) {
    if (buttons == MouseButtons::Left) {
        emit CursorRequested(Within(geometry_.ValueOfX(x)));
        return;
    }
    if (buttons != MouseButtons::None) return;
    if (geometry_.Contains(x, y)) {
        hoverR_ = Within(geometry_.ValueOfX(x));
        readout_->setText(ReadoutAt(*hoverR_));
    } else if (hoverR_) {
        hoverR_.reset();
        readout_->setText(cursorR_ ? QStringLiteral("cursor: ") + ReadoutAt(*cursorR_) : QString());
    }
    picture_->update();
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::Leave && hoverR_) {
        hoverR_.reset();
        readout_->setText(cursorR_ ? QStringLiteral("cursor: ") + ReadoutAt(*cursorR_) : QString());
        picture_->update();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orbex
