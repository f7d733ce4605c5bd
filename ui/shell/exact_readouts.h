#pragma once
// The exact thin-plate figures beside the classical ones, in both result windows, without any widget:
// the difference in %, the rule that marks a classical figure, and the texts.

#include <QString>

#include <optional>

namespace orbex {

// Classical against exact in %: (classical / exact - 1) 100. Nothing when the exact value is 0.
std::optional<double> DifferencePercent(double classical, double exact);

// The classical figure understates the exact one by more than 5 %: it is less than 95 % of it, which
// includes a classical figure of the wrong sign. Deflections and edge moments are negative: the
// magnitudes are compared.
bool Understates(double classical, double exact);

// FormatSignificant's four digits, and 0 for round-off of scale (IsRoundOff), the largest of its kind on the
// plate: on the edge the deflection is a difference of large terms and comes out as 1e-20, not 0.
QString ExactNumber(double v, double scale);
QString PercentText(double percent);  // "+6.391 %", "-69.76 %"
// "at X = 6.442 in, Y = 0.000 in" on a plate of outer radius a, with the label of its length unit.
QString LocationText(double X, double Y, double a, const QString& lengthUnit);

}  // namespace orbex
