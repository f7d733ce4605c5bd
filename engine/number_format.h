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

// The classic short formats of the read-outs (View > Classic short formats), each named once: a deflection,
// a deflection at a picked mesh point, a slope, a place (a radius, a mesh point's R and phi) and a whole
// number (a scale in per cent, an angle in degrees).
inline constexpr const char* kClassicDeflection = "0.0###";
inline constexpr const char* kClassicPointDeflection = "#0.0###";
inline constexpr const char* kClassicSlope = "#0.0##";
inline constexpr const char* kClassicPlace = "#0.0#";
inline constexpr const char* kWholeNumber = "##0";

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
std::string FormatSignificantWide(double value, double scale);

// Exactly `decimals` decimals ("12.3"), or `digits` significant digits with the trailing zeros dropped and
// the exponent form when the exponent is below -4 or from `digits` on ("2.747253e+06", "0.0001"): the
// value's exact binary digits rounded, a value exactly halfway rounded away from zero, and a zero of
// either sign unsigned. A negative value that rounds to zero keeps its sign ("-0.0").
std::string FormatDecimals(double value, int decimals);
std::string FormatDigits(double value, int digits);
// The shortest text that reads back to exactly this double ("0.1", "1e+30", "1234.5").
std::string FormatShortest(double value);
// An input as the plate computes with it: the shortest text of the float, written out from 1e-4 to below
// 1e9 and at 0 (200000, not 2e+05), otherwise in the shorter of the two forms ("2.5e-05").
std::string FormatInputFloat(float value);

}  // namespace orbex
