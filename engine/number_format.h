#pragma once
// Reading numbers from the text boxes and showing them in the program's picture patterns.

#include <string>
#include <string_view>

namespace orbex {

// Leading decimal number of the text, blanks, tabs and line feeds anywhere ignored; 0 when the text
// does not start with a number. Never fails; a value too large for a double reads as +-infinity.
double ReadNumber(std::string_view text);
// False when the text after its leading number holds another digit: "5,5" (a decimal comma) and "1.2.3"
// would read as their first number alone. Words and blanks are fine ("2.5 in", "29e6psi", "1 000"); a
// text that does not start with a number holds none, and so is no mix either.
bool HoldsOneNumber(std::string_view text);
// True when the text, its ignored blanks left out, is not empty and does not begin with a number ("abc",
// "-", "e5"): such a box would read as 0, a number nobody typed. An empty or blank box is false.
bool StartsWithoutNumber(std::string_view text);

// Picture patterns: "##0", "##0.0#", "#0.0#", "0.0#", "0.0###", "#0.0##", "#0.0###" (fixed point with
// the minimum and maximum decimals the pattern shows), "#0.0e+0#", "#.#0e+0#", "#.00e+0#" (scientific).
// Rounds half away from zero. Any other pattern is a programming error (std::invalid_argument).
std::string FormatNumber(double value, std::string_view pattern);

// The text a box is rewritten with after its number was read and stored as `value`: the pattern's form
// and at least its decimals, with as many more as it takes to read back to exactly this float (0.0625
// stays 0.0625 in "0.0#", 12 becomes 12.0). A fixed pattern shows a magnitude below 1e-6 or from 1e9 on
// in the exponent form ("1.0e+30"). Not finite: as FormatNumber.
std::string FormatStored(float value, std::string_view pattern);

// Moments and shears in the results window: "##0" when |v| < 999, otherwise "#.#0e+0#".
std::string FormatMagnitude(double value);
// Moments in the display window: "#.00e+0#" when |M|, rounded to float, exceeds 999, otherwise "##0".
std::string FormatMeshMoment(double M);

// The one round-off rule of every read-out and report: a value below kRoundOff of the largest magnitude of
// its kind on the plate is the rounding of terms that cancel (a deflection of 1e-20 on a support, a moment
// of 3e-14 at a simple edge), not a value, and shows as 0.
inline constexpr double kRoundOff = 1e-9;
constexpr bool IsRoundOff(double value, double scale) {
    return (value < 0 ? -value : value) < kRoundOff * (scale < 0 ? -scale : scale);
}

// Four significant digits, trailing zeros kept: fixed point for magnitudes from 1e-4 to below 1e4
// (-0.0005640, 13.74, 1235), otherwise the exponent form (1.235e+04, -5.640e-05); 0 (of either sign) is
// "0.000". Not finite: as FormatNumber.
std::string FormatSignificant(double value);
// The same four digits written out up to a million (36000, 123500, not 3.600e+04): the stresses.
std::string FormatSignificantWide(double value);
// The same, with round-off of scale (the largest magnitude of its kind on the plate) shown as 0.
std::string FormatSignificant(double value, double scale);

}  // namespace orbex
