#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/check/independent_check.h"
#include "engine/number_format.h"
#include "ui/display/display_window.h"
#include "ui/shell/colours.h"
#include "ui/shell/exact_readouts.h"
#include "ui_display_window.h"

// The display window's read-outs: the classical figures, the exact ones beside them, the picked point and
// the check of the other loads.

namespace orbex {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Format(double v, const char* pattern) { return Text(FormatNumber(v, pattern)); }
QString FourDigits(double v, double scale) { return Text(FormatSignificant(v, scale)); }

const QColor kUnderstated(160, 0, 0);
constexpr int kOwnCaptionWidth = 48;  // "own Mr =", a little wider than the point's other captions

void SetTextColor(QLabel* label, const QColor& color) { SetTextColour(*label, color); }

// The place in column's column and row's row.
QRect InRow(const QLabel* column, const QLabel* row) { return {column->x(), row->y(), column->width(), row->height()}; }

// The largest moment of either sign on the plate: what a moment's rounding noise is measured against.
double MomentScale(const ExactMeshResults& exact) {
    return std::max(std::abs(exact.largestMoment.M), std::abs(exact.smallestMoment.M));
}

}  // namespace

// The classical mesh carries the other loads' deflection but none of their moments: its moments are
// labelled as the off-centre load's own, and a simply supported plate's leave the picked point's rows,
// which show the exact moments of every load, for rows of their own beneath.
void DisplayWindow::ShowOwnMoments(bool simple) {
    const QString whose = QStringLiteral(
                              "Load %1, the off-centre pressure, alone: the classical mesh cannot add the "
                              "other loads' moments")
                              .arg(results_.combination->index + 1);
    ui_->lblMr->setText(simple ? QStringLiteral("own Mr =") : QStringLiteral("own Mp ="));
    ui_->lblMt->setText(simple ? QStringLiteral("own Mt =") : QStringLiteral("own Mn ="));
    for (QLabel* label : {ui_->lblMr, ui_->lblMt, ui_->lblMrVal, ui_->lblMtVal}) {
        label->setToolTip(whose);
        label->setAccessibleDescription(whose);
    }
    if (!simple) return;
    const int step = ui_->lblPointMt->y() - ui_->lblPointMr->y();
    const QRect mrt = ui_->lblMrt->geometry();
    const QRect caption(mrt.right() - kOwnCaptionWidth + 1, mrt.y() + step, kOwnCaptionWidth, mrt.height());
    ui_->lblMr->setGeometry(caption);
    ui_->lblMt->setGeometry(caption.translated(0, step));
    ui_->lblMrVal->setGeometry(InRow(ui_->lblRVal, ui_->lblMr));
    ui_->lblMtVal->setGeometry(InRow(ui_->lblRVal, ui_->lblMt));
}

// The axisymmetric loads against a numerical solution, as the results window checks a radial plate; the
// off-centre one is left to its exact solution's own tests, and the line says so.
void DisplayWindow::ShowCheck() {
    check_ = CheckIndependently(*results_.combination);
    ui_->lblCheck->setText(QString::fromStdString(CheckLine(check_)));
    if (!CheckWarningDue(check_)) return;
    SetTextColor(ui_->lblCheck, kUnderstated);
    seams_.messages.ShowMessage(MessageLevel::Warning,
                                QString::fromStdString(CheckWarning(check_, UnitLabel(Dimension::Length, units_))));
}

// Each classical figure with the exact value of the same quantity and the difference, marked where the
// classical one is too small; then the exact extremes the classical figures do not show.
void DisplayWindow::ShowExactFigures() {
    const ExactMeshResults& exact = results_.exact;
    const EccentricMesh& mesh = results_.mesh;
    ui_->ExactSurface->setEnabled(exact.available);
    ui_->lblExactNA->setVisible(!exact.available);
    if (!exact.available) ui_->lblExactNA->setText(QStringLiteral("exact: not available \u2014 ") + Text(exact.reason));
    const double deflections = exact.largestDeflection.Defl, moments = MomentScale(exact);
    // Beside other loads the classical Mp and Mn are the off-centre load's own, and so is the exact value
    // each is compared with.
    const ExactMeshResults& own = results_.combination ? results_.combination->own : exact;
    const struct Row {
        QLabel *classical, *mark, *exact, *difference;
        double classicalValue, exactValue, scale;
        Dimension unit;
        bool shown;
    } rows[] = {
        {ui_->lblYmaxVal, ui_->lblYmaxMark, ui_->lblYmaxExact, ui_->lblYmaxDiff, mesh.DeflMax,
         exact.largestDeflection.Defl, deflections, Dimension::Length, true},
        {ui_->lblpVal, ui_->lblpMark, ui_->lblpExact, ui_->lblpDiff, mesh.Mesh[0].Defl, exact.loadPoint.Defl,
         deflections, Dimension::Length, true},
        {ui_->lblMrVal, ui_->lblMpMark, ui_->lblMpExact, ui_->lblMpDiff, mesh.Mp, own.loadPoint.Mr, moments,
         Dimension::Moment, mesh.fixedEdge},
        {ui_->lblMtVal, ui_->lblMnMark, ui_->lblMnExact, ui_->lblMnDiff, mesh.Mn, own.edgePoint.Mr, moments,
         Dimension::Moment, mesh.fixedEdge},
    };
    bool anyMarked = false;
    for (const Row& row : rows) {
        const bool shown = row.shown && exact.available;
        const bool marked = shown && Understates(row.classicalValue, row.exactValue);
        const std::optional<double> difference = DifferencePercent(row.classicalValue, row.exactValue);
        row.exact->setVisible(shown);
        row.exact->setText(WithUnit(ExactNumber(row.exactValue, row.scale), row.unit));
        row.difference->setVisible(shown);
        row.difference->setText(difference ? PercentText(*difference) : QString());
        row.mark->setVisible(marked);
        if (row.shown) {
            SetTextColor(row.classical, marked ? kUnderstated : palette().color(QPalette::WindowText));
            SetTextColor(row.difference, marked ? kUnderstated : palette().color(QPalette::WindowText));
        }
        anyMarked = anyMarked || marked;
    }
    ui_->lblMarkLegend->setVisible(anyMarked);

    for (QWidget* w : std::initializer_list<QWidget*>{ui_->lblDiffHead, ui_->linExtremes, ui_->lblExtremesHead,
                                                      ui_->lblYmaxAt, ui_->lblYmaxAtVal, ui_->lblM1Max,
                                                      ui_->lblM1MaxVal, ui_->lblM2Min, ui_->lblM2MinVal})
        w->setVisible(exact.available);
    if (!exact.available) return;
    const double a = plate_.a;
    const ExactDeflectionAt& largest = exact.largestDeflection;
    const ExactMomentAt &top = exact.largestMoment, &bottom = exact.smallestMoment;
    const QString lengthUnit = QString::fromUtf8(UnitLabel(Dimension::Length, units_));
    ui_->lblYmaxAtVal->setText(WithUnit(ExactNumber(largest.Defl, deflections), Dimension::Length) + QLatin1Char(' ') +
                               LocationText(largest.X, largest.Y, a, lengthUnit));
    ui_->lblM1MaxVal->setText(WithUnit(ExactNumber(top.M, moments), Dimension::Moment) + QLatin1Char(' ') +
                              LocationText(top.X, top.Y, a, lengthUnit));
    ui_->lblM2MinVal->setText(WithUnit(ExactNumber(bottom.M, moments), Dimension::Moment) + QLatin1Char(' ') +
                              LocationText(bottom.X, bottom.Y, a, lengthUnit));
}

// Four significant digits, with rounding noise of the largest deflection shown as 0; or the classic pattern.
QString DisplayWindow::DeflectionText(double v, const char* classicPattern, const QString& unit) const {
    return (classic_ ? Format(v, classicPattern) : FourDigits(v, results_.mesh.DeflMax)) + unit;
}

QString DisplayWindow::MomentText(double M) const {
    return WithUnit(classic_ ? Text(FormatMeshMoment(M)) : FourDigits(M, momentScale_), Dimension::Moment);
}

void DisplayWindow::ShowClassicalFigures() {
    const EccentricMesh& mesh = results_.mesh;
    // The classical deflections show the inch with its abbreviation's point ("in.").
    const QString unit = Unit(Dimension::Length) + (units_ == UnitSystem::InchPound ? "." : "");
    ui_->lblYmaxVal->setText(DeflectionText(mesh.DeflMax, kClassicDeflection, unit));
    ui_->lblpVal->setText(DeflectionText(mesh.Mesh[0].Defl, kClassicDeflection, unit));
    if (mesh.fixedEdge) {
        ui_->lblMrVal->setText(MomentText(mesh.Mp));
        ui_->lblMtVal->setText(MomentText(mesh.Mn));
    }
}

void DisplayWindow::QueryPoint(double x, double y) {
    ui_->lblRghtClck->hide();
    for (QLabel* label : {ui_->lblMr, ui_->lblMt, ui_->lblR, ui_->lblphi, ui_->lblDefl, ui_->lblMrVal, ui_->lblMtVal,
                          ui_->lblRVal, ui_->lblphiVal, ui_->lblDeflVal})
        label->show();
    SelPoint_ = NearestPoint(View_, x, y);
    ShowPoint();
    ui_->Picture1->update();
}

void DisplayWindow::ShowPoint() {
    const MeshPoint& point = results_.mesh.Mesh[SelPoint_];
    const auto place = [this](double v, const QString& unit) {
        return (classic_ ? Format(v, kClassicPlace) : FourDigits(v, 0)) + unit;
    };
    ui_->lblRVal->setText(place(point.R, Unit(Dimension::Length)));
    ui_->lblphiVal->setText(place(point.Phi, QStringLiteral(" deg")));
    ui_->lblDeflVal->setText(DeflectionText(point.Defl, kClassicPointDeflection, Unit(Dimension::Length)));
    if (!results_.mesh.fixedEdge) {  // a fixed edge keeps Mp and Mn there
        ui_->lblMrVal->setText(MomentText(point.Mr));
        ui_->lblMtVal->setText(MomentText(point.Mt));
    }

    const ExactMeshResults& exact = results_.exact;
    ui_->lblPointClassicalHead->show();
    for (QLabel* label :
         {ui_->lblPointExactHead, ui_->lblDeflExact, ui_->lblMrExact, ui_->lblMtExact, ui_->lblMrt, ui_->lblMrtExact})
        label->setVisible(exact.available);
    for (QLabel* label : {ui_->lblPointMr, ui_->lblPointMt})  // captions of the exact moments' own rows
        label->setVisible(exact.available && (results_.mesh.fixedEdge || results_.combination));
    if (exact.available) {
        const ExactMeshPoint& e = exact.points[SelPoint_];
        const double moments = MomentScale(exact);
        ui_->lblDeflExact->setText(WithUnit(ExactNumber(e.Defl, exact.largestDeflection.Defl), Dimension::Length));
        ui_->lblMrExact->setText(WithUnit(ExactNumber(e.Mr, moments), Dimension::Moment));
        ui_->lblMtExact->setText(WithUnit(ExactNumber(e.Mt, moments), Dimension::Moment));
        ui_->lblMrtExact->setText(WithUnit(ExactNumber(e.Mrt, moments), Dimension::Moment));
    }
}

}  // namespace orbex
