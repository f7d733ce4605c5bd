/*
 * Solves a plate again with transverse shear and words the answer as one sentence, for a caller
 * that wants the text or for a check-box line in a window. The plate and its loads are gathered
 * first, then solved, then put into words. The widget keeps the sentence after the first tick, and
 * it holds the results by reference, so they must outlive it.
 */
#include "ui/design/shear_line.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "engine/number_format.h"
#include "ui/report/plate_report.h"
#include "ui/shell/colours.h"

namespace orbex {

LoadedPlate LoadedOf(const PlateState& s, const RadialResults& results) {
    LoadedPlate loaded = Described(s);
    // When the results name the loads they sum, these replace the ones described from s, one per
    // state; the rest of the plate still comes from s. Each described state must hold a load for
    // front().
    if (const std::vector<PlateState> loads = LoadsOf(results); !loads.empty()) {
        loaded.loads.clear();
        for (const PlateState& one : loads) loaded.loads.push_back(Described(one).loads.front());
    }
    return loaded;
}

QString ShearText(const ShearDeformation& shear, UnitSystem units) {
    if (!shear.available) return QStringLiteral("not available: ") + QString::fromStdString(shear.reason);
    const QString length = QString::fromUtf8(UnitLabel(Dimension::Length, units));
    const auto n = [](double v) { return QString::fromStdString(FormatSignificant(v)); };
    // More or less in magnitude: the sign of the deflection says only which way it goes.
    const double change = std::fabs(shear.yExtreme) - std::fabs(shear.classical);
    // With -0.004121 against -0.004048 the change is +0.000073, so the text says 1.80 % more; a
    // signed difference would say less.
    return QStringLiteral(
               "with transverse shear (κ = 5/6) the largest deflection is %1 %2 at r = %3 %2, %4 % %5 "
               "than the classical %6 %2")
        .arg(n(shear.yExtreme), length, n(shear.r),
             QString::fromStdString(FormatDecimals(std::fabs(shear.changePercent), 2)),
             change >= 0 ? QStringLiteral("more") : QStringLiteral("less"), n(shear.classical));
}

QString ShearLineOf(const PlateState& s, const RadialResults& results, UnitSystem units) {
    return ShearText(SolveShearDeformation(LoadedOf(s, results), &results), units);
}

ShearLine::ShearLine(const PlateState& s, const RadialResults& results, UnitSystem units, QWidget* parent)
    : QWidget(parent), plate_(s), results_(results), units_(units) {
    setObjectName(QStringLiteral("pnlShear"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    check_ = new QCheckBox(QStringLiteral("Shea&r deformation"), this);
    check_->setObjectName(QStringLiteral("chkShear"));
    check_->setToolTip(QStringLiteral("Solve the plate again with transverse shear, which a thick plate feels"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("lblShear"));
    text_->setWordWrap(true);
    layout->addWidget(check_);
    layout->addWidget(text_, 1);
    UsePanelColour(*this);
    // Room for the answer in two lines from the start, so that ticking the box moves nothing.
    setFixedHeight(std::max(check_->sizeHint().height(), 2 * text_->fontMetrics().lineSpacing()) + 4);
    connect(check_, &QCheckBox::toggled, this, &ShearLine::Show);
    // toggled fires only on a change, so the prompt is set here once.
    Show(false);
}

void ShearLine::Show(bool on) {
    // The sentence is never empty, even when no answer is available, so an empty line_ means not
    // solved yet.
    if (on && line_.isEmpty()) line_ = ShearLineOf(plate_, results_, units_);
    text_->setText(on ? line_ : QStringLiteral("(with transverse shear, κ = 5/6: tick to solve)"));
    text_->setAccessibleName(text_->text());
}

}  // namespace orbex
