/*
 * Shows load against deflection for one plate in a dialog, with a text line under the plot that
 * follows the pointer. The constructor builds the widgets and hands the picture box a paint
 * callback. Each paint stores the geometry the plot was drawn with, and pointer moves use it to
 * turn a position back into a load. Copying, exporting and saving start from the menu and compute
 * their rows or plot afresh from the same plate and results, which the window only refers to.
 */
#include "ui/results/curve_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

#include "engine/number_format.h"
#include "io/result_table.h"
#include "io/whole_file.h"
#include "ui/report/export_menu.h"
#include "ui/report/large_report.h"
#include "ui/report/plate_report.h"
#include "ui/shell/fonts.h"
#include "ui/shell/window_routines.h"

namespace orbex {
namespace {

constexpr double kInset = 8 * kTwipsPerPixel;  // room around the plot inside its picture

QString Four(double v) { return QString::fromStdString(FormatSignificant(v)); }

}  // namespace

// The initialiser list dereferences what ConvergedLarge returns, so a converged solution must
// exist before construction starts.
CurveWindow::CurveWindow(const PlateState& plate, const RadialResults& results, UnitSystem units, Messages& messages,
                         Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      plate_(plate),
      results_(results),
      large_(*ConvergedLarge(results)),
      units_(units),
      messages_(messages),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmCurve"));
    setWindowTitle(QStringLiteral("Orbex Results — Load-Deflection Curve"));
    // This comes before the window is shown, since setWindowFlags hides a widget that is already
    // visible.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(DefaultUiFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QMenuBar(this);
    bar->setFont(QFont());
    BuildMenu(*bar);
    layout->setMenuBar(bar);

    auto* header = new QLabel(PlateHeader(plate_, units_), this);
    header->setObjectName(QStringLiteral("lblPlate"));
    header->setToolTip(PlateLine(plate_, units_));
    layout->addWidget(header);

    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("picCurve"));
    picture_->setMinimumSize(400, 260);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture_->SetDraw([this](DrawingSurface& box) { Draw(box); });
    picture_->setAccessibleName(QStringLiteral("Load-deflection curve"));
    picture_->setAccessibleDescription(
        QStringLiteral("The largest deflection at each load step, beside the linear theory's line"));
    // The stretch of 1 gives the picture the spare height when the window grows.
    layout->addWidget(picture_, 1);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("lblHover"));
    readout_->setWordWrap(true);
    layout->addWidget(readout_);

    // The last point is taken as the full load, so the list must not be empty.
    const std::vector<LoadDeflectionPoint> points = LoadDeflectionPoints(plate_, results_, large_);
    const LoadDeflectionPoint& at = points.back();
    const QString length = QString::fromUtf8(UnitLabel(Dimension::Length, units_));
    // %3 is the length unit and occurs twice; the one argument fills both places. The text is kept
    // so that Hover can restore it.
    operating_ = QStringLiteral(
                     "At the full load: |y| = %1 %3 by large deflection, %2 %3 by the linear theory "
                     "(nonlinear / linear %4)")
                     .arg(Four(std::fabs(at.yPeak)), Four(std::fabs(at.yLinear)), length, Four(large_.ratioDeflection));
    readout_->setText(operating_);
    readout_->setAccessibleName(operating_);
    // Moves with a button held are ignored, so the text then stays as it was.
    connect(picture_, &PictureBox::MouseMove, this, [this](MouseButtons buttons, ShiftKeys, double x, double y) {
        if (buttons == MouseButtons::None) Hover(x, y);
    });
    resize(720, 460);
}

void CurveWindow::BuildMenu(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* csv = file->addAction(QStringLiteral("Export C&SV..."));
    csv->setObjectName(QStringLiteral("FileExportCsv"));
    QAction* copy = file->addAction(QStringLiteral("&Copy"));
    copy->setObjectName(QStringLiteral("FileCopy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction* save = file->addAction(QStringLiteral("Save &Graph..."));
    save->setObjectName(QStringLiteral("FileSaveGraph"));
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("FileClose"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    // Adding the actions to the window as well ties their shortcuts to it and not to the menu
    // alone.
    addActions({csv, copy, save, close});
    AddHelpMenu(bar, *this, messages_);

    // An empty optional means success and shows nothing. The handlers below copy this lambda,
    // because it is local to BuildMenu and they outlive the call.
    const auto failed = [this](const std::optional<QString>& error) {
        if (error) messages_.ShowMessage(MessageLevel::Error, *error);
    };
    connect(close, &QAction::triggered, this, &QDialog::close);
    // The clipboard text starts with a row describing the plate, which the CSV file leaves out.
    connect(copy, &QAction::triggered, this, [this] {
        dialogs_.SetClipboardText(
            TabText(TextRows{{PlateLine(plate_, units_)}} + LoadDeflectionRows(plate_, results_, large_, units_)));
    });
    connect(csv, &QAction::triggered, this, [this, failed] {
        const QString path = dialogs_.AskExportPath(
            ExportKind::Csv, SuggestedPath(dialogs_.Document(), QStringLiteral("csv"), QStringLiteral("-curve")));
        // An empty path means no file was chosen, and nothing is written.
        if (!path.isEmpty())
            failed(WriteWholeFile(path, CsvText(LoadDeflectionRows(plate_, results_, large_, units_))));
    });
    connect(save, &QAction::triggered, this, [this, failed] {
        const QString path = dialogs_.AskExportPath(
            ExportKind::Picture, SuggestedPath(dialogs_.Document(), QStringLiteral("png"), QStringLiteral("-curve")));
        if (path.isEmpty()) return;
        const QSize size = picture_->size();
        // Size and plan are captured by value, so the drawing doesn't depend on the window. The
        // pixel size is converted to twips: a picture 700 px wide leaves 700 - 2 * 8 = 684 px for
        // the plot. The geometry DrawPlot returns is dropped here, as geometry_ must keep
        // describing the plot on screen.
        const Picture picture{size, [size, plan = Plan()](DrawingSurface& box) {
                                  box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
                                  box.SetForeColor(Qt::black);
                                  DrawPlot(box,
                                           QRectF(kInset, kInset, size.width() * kTwipsPerPixel - 2 * kInset,
                                                  size.height() * kTwipsPerPixel - 2 * kInset),
                                           plan);
                              }};
        failed(SavePicture(path, picture, windowTitle()));
    });
}

// Screen and saved picture both take their plan from here, which keeps their content the same.
PlotPlan CurveWindow::Plan() const { return LoadDeflectionPlot(plate_, results_, large_, units_); }

void CurveWindow::Draw(DrawingSurface& box) {
    box.SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false});
    box.SetForeColor(Qt::black);
    const ViewRect v = box.view();
    // Keeping the returned geometry is what lets Hover match the plot at its current size after a
    // resize.
    geometry_ =
        DrawPlot(box, QRectF(v.left + kInset, v.top + kInset, v.width - 2 * kInset, v.height - 2 * kInset), Plan());
}

// The load step nearest the pointer, with both deflections there.
void CurveWindow::Hover(double x, double y) {
    // Outside the plot there is no load to look up, so the full-load text returns.
    if (!geometry_.Contains(x, y)) {
        readout_->setText(operating_);
        return;
    }
    const double load = geometry_.ValueOfX(x);
    const std::vector<LoadDeflectionPoint> points = LoadDeflectionPoints(plate_, results_, large_);
    // The strict comparison keeps the earlier point on a tie: with steps at loads 10 and 20 and
    // the pointer at 15, the step at 10 stays. Only the horizontal position counts, however far
    // the pointer is from the curve.
    const LoadDeflectionPoint* nearest = &points.front();
    for (const LoadDeflectionPoint& p : points)
        if (std::fabs(p.load - load) < std::fabs(nearest->load - load)) nearest = &p;
    const QString length = QString::fromUtf8(UnitLabel(Dimension::Length, units_));
    // A loadFactor of 0.5 is shown as 50 %. The % after %1 is printed as it stands, since no digit
    // follows it.
    readout_->setText(QStringLiteral("Load step at %1 % of the load: |y| = %2 %4 by large deflection, %3 %4 linear")
                          .arg(Four(nearest->loadFactor * 100), Four(std::fabs(nearest->yPeak)),
                               Four(std::fabs(nearest->yLinear)), length));
}

}  // namespace orbex
