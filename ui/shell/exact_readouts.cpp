/*
 * Compares classical figures with exact ones and turns the results into display text.
 */
#include "ui/shell/exact_readouts.h"

#include <cmath>

#include "engine/number_format.h"

namespace orbex {

std::optional<double> DifferencePercent(double classical, double exact) {
    if (exact == 0) return std::nullopt;
    return (classical / exact - 1) * 100;
}

// Dividing cancels matching signs: -0.90 against -1.00 gives 0.90 and is marked, -0.96 is not.
bool Understates(double classical, double exact) { return exact != 0 && classical / exact < 0.95; }

QString ExactNumber(double v, double scale) { return QString::fromStdString(FormatSignificant(v, scale)); }

QString PercentText(double percent) {
    const std::string digits = FormatSignificant(percent);
    // Text without a minus sign gets a plus, zero included.
    return QString::fromStdString(digits.front() == '-' ? digits : '+' + digits) + QStringLiteral(" %");
}

QString LocationText(double X, double Y, double a, const QString& lengthUnit) {
    return QStringLiteral("at X = %1 %3, Y = %2 %3").arg(ExactNumber(X, a), ExactNumber(Y, a), lengthUnit);
}

}  // namespace orbex
