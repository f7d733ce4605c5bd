#pragma once
// Reading numbers from the text boxes and showing them in the program's picture patterns.

#include <string>
#include <string_view>

namespace orbex {

// Leading decimal number of the text, blanks, tabs and line feeds anywhere ignored; 0 when the text
// does not start with a number. Never fails; a value too large for a double reads as +-infinity.
double ReadNumber(std::string_view text);

// Picture patterns: "##0", "##0.0#", "#0.0#", "0.0#", "0.0###", "#0.0##", "#0.0###" (fixed point with
// the minimum and maximum decimals the pattern shows), "#0.0e+0#", "#.#0e+0#", "#.00e+0#" (scientific).
// Rounds half away from zero. Any other pattern is a programming error (std::invalid_argument).
std::string FormatNumber(double value, std::string_view pattern);

// Moments and shears in the results window: "##0" when |v| < 999, otherwise "#.#0e+0#".
std::string FormatMagnitude(double value);
// Moments in the display window: "#.00e+0#" when |M|, rounded to float, exceeds 999, otherwise "##0".
std::string FormatMeshMoment(double M);

}  // namespace orbex
