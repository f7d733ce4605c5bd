#include "engine/number_format.h"

#include "engine/classical/plate_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orbex {

namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal order of magnitude of a digit string that from_chars could not represent: positive means
// overflow, negative underflow. Only the sign matters, so a huge exponent is saturated.
long long DecimalOrder(const std::string& mantissa, long long exponent) {
    long long order = 0;
    bool seenPoint = false, seenNonZero = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!seenNonZero && c == '0') {
            if (seenPoint) --order;
        } else if (!seenNonZero) {
            seenNonZero = true;
            if (seenPoint) --order;
        } else if (!seenPoint) {
            ++order;
        }
    }
    return order + exponent;
}

// The text without its ignored blanks, and where its leading number ends in it (0: no number).
struct Scanned {
    std::string text;
    std::size_t end = 0;
    bool negative = false;
    std::string mantissa;  // digits and at most one point, in the form from_chars accepts
    std::string exponentText;
    long long exponent = 0;
};

Scanned Scan(std::string_view text) {
    Scanned n;
    std::string& s = n.text;
    s.reserve(text.size());
    for (char c : text)
        if (!IsIgnoredBlank(c)) s.push_back(c);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';

    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) n.mantissa.push_back(s[i++]), ++digits;
    if (i < s.size() && s[i] == '.') {
        n.mantissa.push_back(s[i++]);
        while (i < s.size() && IsDigit(s[i])) n.mantissa.push_back(s[i++]), ++digits;
    }
    if (digits == 0) return n;  // end stays 0

    // An "e" belongs to the number only when digits follow it (after an optional sign).
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            n.exponentText = expNegative ? "e-" : "e";
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                n.exponentText.push_back(s[j]);
                if (n.exponent < 100000000) n.exponent = n.exponent * 10 + (s[j] - '0');
            }
            if (expNegative) n.exponent = -n.exponent;
            i = j;
        }
    }
    n.end = i;
    return n;
}

}  // namespace

double ReadNumber(std::string_view text) {
    const Scanned n = Scan(text);
    if (n.end == 0) return 0;
    const std::string number = n.mantissa + n.exponentText;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        value = DecimalOrder(n.mantissa, n.exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc() || end != number.data() + number.size())
        value = 0;  // cannot happen for the text assembled above
    return n.negative ? -value : value;
}

bool HoldsOneNumber(std::string_view text) {
    const Scanned n = Scan(text);
    if (n.end == 0) return true;
    for (std::size_t i = n.end; i < n.text.size(); ++i)
        if (IsDigit(n.text[i])) return false;
    return true;
}

bool StartsWithoutNumber(std::string_view text) {
    const Scanned n = Scan(text);
    return n.end == 0 && !n.text.empty();
}

namespace {

struct Pattern {
    std::string_view name;
    bool scientific;
    int minDecimals, maxDecimals;
};

constexpr Pattern kPatterns[] = {
    {"##0", false, 0, 0},     {"##0.0#", false, 1, 2},  {"#0.0#", false, 1, 2},   {"0.0#", false, 1, 2},
    {"0.0###", false, 1, 4},  {"#0.0##", false, 1, 3},  {"#0.0###", false, 1, 4}, {"#0.0e+0#", true, 1, 2},
    {"#.#0e+0#", true, 2, 2}, {"#.00e+0#", true, 2, 2},
};

const Pattern& FindPattern(std::string_view name) {
    for (const Pattern& p : kPatterns)
        if (p.name == name) return p;
    throw std::invalid_argument("unknown number pattern: " + std::string(name));
}

// |value| = 0.d1 d2 d3 ... x 10^exp10, digits without leading zeros; empty digits means zero.
struct Decimal {
    std::string digits;
    int exp10 = 0;
};

// The shortest decimal that reads back to the value, so that 2.675 rounds as the 2.675 it was typed as.
// A float gives the shortest digits that read back to that float.
template <typename Real>
Decimal ToDecimal(Real magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exponent = 0;
    const std::string_view expText = text.substr(e + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exponent);
    d.exp10 = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero (the magnitude is rounded up on a 5).
void RoundToDigits(Decimal& d, int keep) {
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int k = keep - 1;
        while (k >= 0 && d.digits[static_cast<std::size_t>(k)] == '9') d.digits[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) {
            ++d.digits[static_cast<std::size_t>(k)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp10;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

std::string Fraction(const Decimal& d, int firstIndex, int minDecimals, int maxDecimals) {
    std::string fraction;
    for (int k = 0; k < maxDecimals; ++k) fraction.push_back(DigitAt(d, firstIndex + k));
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
    return fraction;
}

// A value that rounds to zero drops its sign, so nothing shows as "-0.0".
std::string Signed(bool negative, const Decimal& rounded, std::string text) {
    return negative && !rounded.digits.empty() ? "-" + text : text;
}

std::string FormatFixed(const Decimal& value, bool negative, const Pattern& p) {
    Decimal d = value;
    RoundToDigits(d, d.exp10 + p.maxDecimals);
    std::string text;
    if (d.exp10 <= 0 || d.digits.empty()) {
        text = "0";
    } else {
        for (int k = 0; k < d.exp10; ++k) text.push_back(DigitAt(d, k));
    }
    if (p.maxDecimals > 0) {
        const std::string fraction = Fraction(d, d.digits.empty() ? 0 : d.exp10, p.minDecimals, p.maxDecimals);
        if (!fraction.empty()) {
            text += '.';
            text += fraction;
        }
    }
    return Signed(negative, d, text);
}

std::string FormatScientific(const Decimal& value, bool negative, const Pattern& p) {
    Decimal d = value;
    RoundToDigits(d, 1 + p.maxDecimals);
    const int exponent = d.digits.empty() ? 0 : d.exp10 - 1;
    std::string text(1, DigitAt(d, 0));
    text += '.';
    text += Fraction(d, 1, p.minDecimals, p.maxDecimals);
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return Signed(negative, d, text);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    const Pattern& p = FindPattern(pattern);
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const Decimal d = ToDecimal(std::fabs(value));
    const bool negative = value < 0;
    return p.scientific ? FormatScientific(d, negative, p) : FormatFixed(d, negative, p);
}

namespace {

// Beyond these magnitudes a fixed pattern would show mostly zeros that are not the value's digits
// (1e30 as a 31-digit integer, 1e-30 behind 30 zeros), so the exponent form is shown instead.
constexpr float kFixedFrom = 1e-6f, kFixedBelow = 1e9f;

// How many decimals show every digit of d: after the point, or after the first digit in the exponent form.
int AllDecimals(const Decimal& d, bool scientific) {
    const int digits = static_cast<int>(d.digits.size());
    return scientific ? digits - 1 : digits - d.exp10;
}

}  // namespace

std::string FormatStored(float value, std::string_view pattern) {
    Pattern p = FindPattern(pattern);
    if (!std::isfinite(value)) return FormatNumber(value, pattern);
    const float magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude < kFixedFrom || magnitude >= kFixedBelow)) p.scientific = true;
    const bool negative = value < 0;
    // The float's own shortest digits read back to it through the double ReadNumber gives; should one
    // ever not, the digits of the same value as a double read back exactly by construction.
    std::string text;
    const auto readsBack = [&](const Decimal& d) {
        const int all = AllDecimals(d, p.scientific);
        for (Pattern shown = p;; ++shown.maxDecimals) {
            text = shown.scientific ? FormatScientific(d, negative, shown) : FormatFixed(d, negative, shown);
            if (AsStored(ReadNumber(text)) == value) return true;
            if (shown.maxDecimals >= all) return false;
        }
    };
    // The double's digits only when the float's fail: they are seldom needed.
    if (!readsBack(ToDecimal(magnitude))) readsBack(ToDecimal(static_cast<double>(magnitude)));
    return text;
}

std::string FormatMagnitude(double value) { return FormatNumber(value, std::fabs(value) < 999 ? "##0" : "#.#0e+0#"); }

std::string FormatMeshMoment(double M) {
    const bool large = std::abs(AsStored(M)) > 999.0f;
    return FormatNumber(M, large ? "#.00e+0#" : "##0");
}

std::string FormatSignificant(double value) {
    if (!std::isfinite(value)) return FormatNumber(value, "##0");
    if (value == 0) value = 0;  // a zero of either sign shows as 0.000
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3).ptr;
    const std::string scientific(buffer, end);  // "-5.640e-04"
    const auto e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    if (exponent < -4 || exponent > 3) return scientific;
    std::string digits;  // the four of them
    for (std::size_t i = 0; i < e; ++i)
        if (IsDigit(scientific[i])) digits += scientific[i];
    std::string fixed = scientific[0] == '-' ? "-" : "";
    if (exponent >= 0) {
        fixed += digits.substr(0, exponent + 1);
        if (exponent < 3) fixed += '.' + digits.substr(exponent + 1);
    } else {
        fixed += "0." + std::string(-exponent - 1, '0') + digits;
    }
    return fixed;
}

std::string FormatSignificant(double value, double scale) {
    return FormatSignificant(IsRoundOff(value, scale) ? 0.0 : value);
}

std::string FormatSignificantWide(double value) {
    std::string text = FormatSignificant(value);
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    const int exponent = std::stoi(text.substr(e + 1));
    if (exponent < 4 || exponent > 6) return text;
    std::string digits = text[0] == '-' ? "-" : "";
    for (std::size_t i = 0; i < e; ++i)
        if (IsDigit(text[i])) digits += text[i];
    return digits + std::string(exponent - 3, '0');
}

std::string FormatSignificantWide(double value, double scale) {
    return FormatSignificantWide(IsRoundOff(value, scale) ? 0.0 : value);
}

namespace {

// The exact decimal digits of a finite value, a double having at most 767 of them, so that rounding them
// half away from zero rounds the value itself.
Decimal ExactOf(double magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    std::string text(800, '\0');
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, 780).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (IsDigit(c)) d.digits.push_back(c);
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.exp10 = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

}  // namespace

std::string FormatDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return FormatNumber(value, "##0");
    const Pattern p{"", false, decimals, decimals};
    const std::string text = FormatFixed(ExactOf(std::fabs(value)), false, p);
    return value < 0 ? "-" + text : text;
}

std::string FormatDigits(double value, int digits) {
    if (!std::isfinite(value)) return FormatNumber(value, "##0");
    digits = std::max(digits, 1);
    Decimal d = ExactOf(std::fabs(value));
    RoundToDigits(d, digits);
    const int exponent = d.digits.empty() ? 0 : d.exp10 - 1;
    const std::string sign = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < digits)
        return sign + FormatFixed(d, false, Pattern{"", false, 0, digits - 1 - exponent});
    std::string text = sign + DigitAt(d, 0);
    const std::string fraction = Fraction(d, 1, 0, digits - 1);
    if (!fraction.empty()) text += '.' + fraction;
    const int shown = exponent < 0 ? -exponent : exponent;
    return text + (exponent < 0 ? "e-" : "e+") + (shown < 10 ? "0" : "") + std::to_string(shown);
}

std::string FormatInputFloat(float value) {
    char buffer[64];
    const bool plain = value == 0 || (std::fabs(value) >= 1e-4f && std::fabs(value) < 1e9f);
    const auto end = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr
                           : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string FormatShortest(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace orbex
