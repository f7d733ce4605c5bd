/*
 * Pins down how text from an input box becomes a number and how values become text again, mostly
 * with tables of named rows fed to parameterised tests. Every row carries its input and the exact
 * result wanted, and its name doubles as the test's name. Reading is checked first because many
 * later tests format a value, read the text back with ReadNumber and compare. Some formatters
 * round the decimal digits a person would type, others the exact binary value, so the same 2.675
 * is expected as 2.68 in one table and 2.67 in another.
 */
#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbex {
namespace {

// Serves both as the result wanted when reading overflows a double and as an input for the
// formatters.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The name becomes part of the test's name, so within one table it must be unique and made of
// letters, digits and underscores, or the suite does not register.
struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberOf : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberOf, TakesTheLeadingNumber) {
    // Compares exactly, with no tolerance, so the nearest double is wanted. Since -0.0 equals 0.0
    // here, the sign of a zero result is not checked.
    EXPECT_EQ(ReadNumber(GetParam().text), GetParam().expected) << "text: \"" << GetParam().text << '"';
}

// Blanks, tabs and line feeds are skipped even inside a number, so "\t1\n2 .\t5" is 12.5. The
// number ends at the first character that cannot continue it: "1,5" gives 1 and "0x10" gives 0. An
// e counts only when digits follow, with or without a sign, hence 3 for "3e+x" and 2 for "2exp".
// Too large a value becomes an infinity of its own sign, too small a one becomes 0, and a zero
// mantissa stays 0 whatever the exponent.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberOf,
    ::testing::Values(
        ReadCase{"modulus_default", "30.0e+06", 3.0e7}, ReadCase{"unit_after", "2.5 in", 2.5},
        ReadCase{"blank_inside", "1 000", 1000}, ReadCase{"tab_and_line_feed", "\t1\n2 .\t5", 12.5},
        ReadCase{"letters", "abc", 0}, ReadCase{"empty", "", 0}, ReadCase{"only_blanks", "  \t ", 0},
        ReadCase{"negative", "-7.25", -7.25}, ReadCase{"plus", "+4", 4}, ReadCase{"sign_then_blank", "- 3", -3},
        ReadCase{"lone_sign", "-", 0}, ReadCase{"double_sign", "+-5", 0}, ReadCase{"point_first", ".5", 0.5},
        ReadCase{"trailing_point", "5.", 5}, ReadCase{"lone_point", ".", 0}, ReadCase{"second_point", "1.2.3", 1.2},
        ReadCase{"upper_e", "3E7", 3e7}, ReadCase{"negative_exponent", "25e-1", 2.5},
        ReadCase{"blank_in_exponent", "1 e + 3", 1000}, ReadCase{"e_without_digits", "3e", 3},
        ReadCase{"e_sign_without_digits", "3e+x", 3}, ReadCase{"e_then_word", "2exp", 2},
        ReadCase{"comma_ends_number", "1,5", 1}, ReadCase{"hex_prefix_is_zero", "0x10", 0},
        ReadCase{"inf_word_is_not_a_number", "inf", 0}, ReadCase{"nan_word_is_not_a_number", "nan", 0},
        ReadCase{"beyond_float_still_a_double", "1e39", 1e39}, ReadCase{"beyond_double", "1e400", kInf},
        ReadCase{"negative_beyond_double", "-1e400", -kInf}, ReadCase{"huge_exponent", "1e99999999999999999999", kInf},
        ReadCase{"tiny_reads_zero", "1e-400", 0}, ReadCase{"tiny_fraction_reads_zero", "0.0001e-99999999999", 0},
        ReadCase{"zero_with_huge_exponent", "0e999999", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Length alone must neither fail nor cut the number short. 400 nines exceed the largest double,
// about 1.8e308, and give infinity; a 1 after a thousand decimal zeros is 1e-1001, below the
// smallest double, and gives 0; a 1 with thirty zeros must still count every zero.
TEST(ReadNumber, ManyDigitsAreRead) {
    EXPECT_EQ(ReadNumber(std::string(400, '9')), kInf);
    EXPECT_EQ(ReadNumber("0." + std::string(1000, '0') + "1"), 0);
    EXPECT_DOUBLE_EQ(ReadNumber("1" + std::string(30, '0')), 1e30);
}

// In a pattern a 0 is a digit that is always shown and a # after the point one that is shown only
// when it is needed: "##0.0#" turns 12 into "12.0" and 12.346 into "12.35".
struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Both tests written for this fixture run on every row of both tables below, Fixed and Scientific,
// so a new row has to satisfy the round trip as well as its own expected text.
class FormatNumberOf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberOf, ShowsThePicture) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().pattern), GetParam().expected);
}

// What a box shows must be what the next Calculate reads.
TEST_P(FormatNumberOf, ReadsBackToTheShownValue) {
    // Compares texts rather than values, because the digits rounded off are gone: 12.346 shows as
    // "12.35", which reads as 12.35 and shows as "12.35" again. A pattern whose output changed on
    // the second pass would let a box drift with each calculation.
    const std::string shown = FormatNumber(GetParam().value, GetParam().pattern);
    EXPECT_EQ(FormatNumber(ReadNumber(shown), GetParam().pattern), shown);
}

// Halves round away from zero, judged on the decimal digits as typed: 2.675 is stored slightly
// below the half and still gives "2.68". A carry may add an integer digit, as 99.996 to "100.0". A
// negative value that rounds to nothing loses its minus, so -0.004 shows "0.0" and not "-0.0". The
// last row feeds 0.1f widened to a double, whose stray digits lie beyond the fourth decimal.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatNumberOf,
    ::testing::Values(
        FormatCase{"int_pattern", 12.4, "##0", "12"}, FormatCase{"int_half_up", 2.5, "##0", "3"},
        FormatCase{"int_half_away_negative", -2.5, "##0", "-3"}, FormatCase{"int_minus_998_7", -998.7, "##0", "-999"},
        FormatCase{"int_small_negative_drops_sign", -0.4, "##0", "0"}, FormatCase{"int_zero", 0, "##0", "0"},
        FormatCase{"twelve", 12, "##0.0#", "12.0"}, FormatCase{"round_second_decimal", 12.346, "##0.0#", "12.35"},
        FormatCase{"half", 0.5, "##0.0#", "0.5"}, FormatCase{"no_separators", 1234.5, "##0.0#", "1234.5"},
        FormatCase{"typed_half_rounds_up", 2.675, "##0.0#", "2.68"}, FormatCase{"exact_half", 0.125, "##0.0#", "0.13"},
        FormatCase{"negative_half", -0.125, "##0.0#", "-0.13"}, FormatCase{"carry_to_integer", 9.999, "##0.0#", "10.0"},
        FormatCase{"carry_to_new_digit", 99.996, "##0.0#", "100.0"},
        FormatCase{"tiny_positive", 0.004, "##0.0#", "0.0"},
        FormatCase{"tiny_negative_no_minus", -0.004, "##0.0#", "0.0"},
        FormatCase{"negative_zero", -0.0, "##0.0#", "0.0"}, FormatCase{"large", 3e7, "##0.0#", "30000000.0"},
        FormatCase{"quarter", 0.25, "#0.0#", "0.25"}, FormatCase{"poisson", 0.3, "0.0#", "0.3"},
        FormatCase{"one", 1, "0.0#", "1.0"}, FormatCase{"thickness_rounded", 0.126, "0.0#", "0.13"},
        FormatCase{"ro_nine_nine", 9.999, "#0.0#", "10.0"}, FormatCase{"four_decimals", 0.001, "0.0###", "0.001"},
        FormatCase{"fourth_decimal_rounded", 0.00012, "0.0###", "0.0001"},
        FormatCase{"four_half", 0.5, "0.0###", "0.5"}, FormatCase{"deflection", -0.012345, "0.0###", "-0.0123"},
        FormatCase{"deflection_shown_down", -0.05004, "0.0###", "-0.05"},
        FormatCase{"deflection_shown_up", -0.05006, "0.0###", "-0.0501"},
        FormatCase{"four_half_away", 0.00005, "0.0###", "0.0001"},
        FormatCase{"four_tiny_negative", -0.00004, "0.0###", "0.0"},
        FormatCase{"three_decimals", 0.0012345, "#0.0##", "0.001"},
        FormatCase{"three_half", -1.0005, "#0.0##", "-1.001"}, FormatCase{"three_trailing", 2.1, "#0.0##", "2.1"},
        FormatCase{"radius_four", 12.34567, "#0.0###", "12.3457"},
        FormatCase{"float_value", static_cast<double>(0.1f), "0.0###", "0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mantissa is rounded first and the exponent follows it: 9.996e6 rounds to 10.00, which has to
// be rewritten as "1.0e+7". "#0.0e+0#" drops a second decimal that is zero, while "#.#0e+0#" and
// "#.00e+0#" keep both, as in "1.00e+3". Exponents carry a sign but no padding, and grow to three
// digits for 1e300. Zero has the exponent 0.
INSTANTIATE_TEST_SUITE_P(Scientific, FormatNumberOf,
                         ::testing::Values(FormatCase{"modulus", 3e7, "#0.0e+0#", "3.0e+7"},
                                           FormatCase{"two_decimals", 2.95e7, "#0.0e+0#", "2.95e+7"},
                                           FormatCase{"rounded_mantissa", 2.9549e7, "#0.0e+0#", "2.95e+7"},
                                           FormatCase{"half_away", 2.955e7, "#0.0e+0#", "2.96e+7"},
                                           FormatCase{"carry_raises_exponent", 9.996e6, "#0.0e+0#", "1.0e+7"},
                                           FormatCase{"two_digit_exponent", 1.5e12, "#0.0e+0#", "1.5e+12"},
                                           FormatCase{"negative_exponent", 0.00025, "#0.0e+0#", "2.5e-4"},
                                           FormatCase{"negative_value", -3e7, "#0.0e+0#", "-3.0e+7"},
                                           FormatCase{"zero", 0, "#0.0e+0#", "0.0e+0"},
                                           FormatCase{"one_digit_value", 5, "#0.0e+0#", "5.0e+0"},
                                           FormatCase{"three_digit_exponent", 1e300, "#0.0e+0#", "1.0e+300"},
                                           FormatCase{"negative_zero", -0.0, "#0.0e+0#", "0.0e+0"},
                                           FormatCase{"magnitude_pattern", 1234.5, "#.#0e+0#", "1.23e+3"},
                                           FormatCase{"exactly_two", 1000, "#.#0e+0#", "1.00e+3"},
                                           FormatCase{"moment_pattern", 12345.6, "#.00e+0#", "1.23e+4"},
                                           FormatCase{"moment_negative", -12345.6, "#.00e+0#", "-1.23e+4"},
                                           FormatCase{"moment_999_4", 999.4, "#.00e+0#", "9.99e+2"},
                                           FormatCase{"carry", 9.999e3, "#.00e+0#", "1.00e+4"},
                                           FormatCase{"carry_magnitude", -9.996e3, "#.#0e+0#", "-1.00e+4"},
                                           FormatCase{"half_away_up", 1.235e3, "#.#0e+0#", "1.24e+3"},
                                           FormatCase{"small", 0.0012345, "#.00e+0#", "1.23e-3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that are not finite bypass the pattern. Infinity keeps its sign, but a NaN has none worth
// showing, so both of them give the plain word.
TEST(FormatNumber, NotFiniteValuesAreNamed) {
    EXPECT_EQ(FormatNumber(kInf, "##0.0#"), "inf");
    EXPECT_EQ(FormatNumber(-kInf, "#0.0e+0#"), "-inf");
    EXPECT_EQ(FormatNumber(std::nan(""), "##0"), "nan");
    EXPECT_EQ(FormatNumber(-std::nan(""), "#.00e+0#"), "nan");
}

TEST(FormatNumber, ExtremeValuesGiveDigitsThatReadBack) {
    // Held as a double, so that the loop runs over the exact value of the largest float without
    // narrowing.
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    for (double v : {kFloatMax, -kFloatMax, 1e300, std::numeric_limits<double>::denorm_min()}) {
        // The fixed patterns write the largest float with 39 integer digits and show the smallest
        // double as zero, so the value itself may be lost. What must hold is that the text reads
        // as a finite number and that formatting this number reproduces the text.
        for (const char* pattern : {"##0", "##0.0#", "0.0###", "#0.0e+0#", "#.#0e+0#"}) {
            const std::string shown = FormatNumber(v, pattern);
            const double back = ReadNumber(shown);
            EXPECT_TRUE(std::isfinite(back)) << shown;
            EXPECT_EQ(FormatNumber(back, pattern), shown) << pattern;
        }
    }
}

// "0.000" is made of the same characters as the accepted patterns and is still refused, so a new
// picture cannot simply be passed in: the formatter has to know it first.
TEST(FormatNumber, UnknownPatternIsAProgrammingError) {
    EXPECT_THROW(FormatNumber(1, "0.000"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1, ""), std::invalid_argument);
}

// The flag is false when a further digit follows the leading number, the sign of a decimal comma
// or of two values typed into one box.
struct OneNumberCase {
    const char* name;
    const char* text;
    bool one;
};
void PrintTo(const OneNumberCase& c, std::ostream* os) { *os << c.name; }

class HoldsOneNumberOf : public ::testing::TestWithParam<OneNumberCase> {};

TEST_P(HoldsOneNumberOf, LooksForADigitAfterTheNumber) {
    EXPECT_EQ(HoldsOneNumber(GetParam().text), GetParam().one) << "text: \"" << GetParam().text << '"';
}

// What stops the number matters less than what comes after it: "5, 5" fails because of the second
// 5, while "2.5 in" and "29e6psi" pass because no digit follows the unit's letters. The blank in
// "1 000" does not end the number, so nothing is left over. "abc5" passes because there is no
// leading number for the 5 to follow; StartsWithoutNumber reports that text instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, HoldsOneNumberOf,
    ::testing::Values(OneNumberCase{"decimal_comma", "5,5", false}, OneNumberCase{"two_points", "1.2.3", false},
                      OneNumberCase{"comma_then_blank", "5, 5", false}, OneNumberCase{"point_point", "1..2", false},
                      OneNumberCase{"second_exponent", "2e5e3", false}, OneNumberCase{"negative_comma", "-0,25", false},
                      OneNumberCase{"unit_after", "2.5 in", true},
                      OneNumberCase{"unit_after_exponent", "29e6psi", true},
                      OneNumberCase{"blank_inside", "1 000", true}, OneNumberCase{"plain", "-12.5e-3", true},
                      OneNumberCase{"e_without_digits", "3e+x", true}, OneNumberCase{"empty", "", true},
                      OneNumberCase{"no_leading_number", "abc5", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A box that would read as 0 though it is not empty: words, a lone sign or point, an exponent without a
// mantissa. Blanks alone are an empty box.
TEST(StartsWithoutNumber, IsTextThatReadsAsZeroWithoutBeingEmpty) {
    // "e5" and "in 10" contain digits but do not start with a number, so digits further on must
    // not rescue a text.
    for (const char* text : {"abc", "abc5", "-", "+.", ".", "e5", "in 10", "inf", "nan", "\t x"})
        EXPECT_TRUE(StartsWithoutNumber(text)) << "text: \"" << text << '"';
    // "0" and "0x10" have the value 0 because a zero was really typed, so they count as numbers.
    // "5,5" starts with one too; its second 5 is the business of HoldsOneNumber.
    for (const char* text : {"", " ", " \t\n", "0", "-.5", "5,5", "2.5 in", " 1 000", "+3e7", "0x10"})
        EXPECT_FALSE(StartsWithoutNumber(text)) << "text: \"" << text << '"';
}

// The value is a float, not a double: the pattern's digits are a minimum here, and as many more
// are added as that float needs to be recovered.
struct StoredCase {
    const char* name;
    float value;
    const char* pattern;
    const char* expected;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class FormatStoredOf : public ::testing::TestWithParam<StoredCase> {};

TEST_P(FormatStoredOf, ShowsThePictureAndEveryDigitNeeded) {
    const StoredCase& c = GetParam();
    const std::string shown = FormatStored(c.value, c.pattern);
    EXPECT_EQ(shown, c.expected);
    // The text is read as a double and then narrowed, so it is rounded twice on its way to the
    // float. The digits shown have to survive both steps.
    EXPECT_EQ(static_cast<float>(ReadNumber(shown)), c.value);
}

// Digits beyond the pattern appear only when needed: "0.0#" gives "0.126" for 0.126f but "0.5" for
// 0.5f. From 1e-6 up to just below 1e9 the text is fixed, outside that range it takes an exponent.
// The float nearest 123456789 is 123456792, yet "123456790.0" suffices to find it again. The
// largest float gets ten digits because 3.4028235e+38, read as a double, lies above it, while
// 3.402823466e+38 lies just below.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FormatStoredOf,
    ::testing::Values(
        StoredCase{"pattern_digits_suffice", 12, "##0.0#", "12.0"}, StoredCase{"half", 0.5f, "0.0#", "0.5"},
        StoredCase{"poisson", 0.3f, "0.0#", "0.3"}, StoredCase{"two_decimals", 12.35f, "##0.0#", "12.35"},
        StoredCase{"no_separators", 1234.5f, "##0.0#", "1234.5"}, StoredCase{"zero", 0, "##0.0#", "0.0"},
        StoredCase{"negative_zero", -0.0f, "#0.0#", "0.0"}, StoredCase{"thickness", 0.0625f, "0.0#", "0.0625"},
        StoredCase{"three_decimals", 0.126f, "0.0#", "0.126"}, StoredCase{"exact_half", 0.125f, "##0.0#", "0.125"},
        StoredCase{"typed_half", 2.675f, "##0.0#", "2.675"}, StoredCase{"negative", -10.005f, "##0.0#", "-10.005"},
        StoredCase{"below_the_pattern", 0.004f, "##0.0#", "0.004"},
        StoredCase{"one_float_step_up", 1.0000001f, "0.0#", "1.0000001"},
        StoredCase{"slope", 0.00012f, "0.0###", "0.00012"}, StoredCase{"slope_four", 0.0012f, "0.0###", "0.0012"},
        StoredCase{"float_digits_of_a_large_integer", 123456789.0f, "##0.0#", "123456790.0"},
        StoredCase{"just_below_1e9", 999999936.0f, "##0.0#", "999999940.0"},
        StoredCase{"from_1e9_exponent", 1e9f, "##0.0#", "1.0e+9"}, StoredCase{"huge", 1e30f, "##0.0#", "1.0e+30"},
        StoredCase{"huge_negative", -1e30f, "#0.0#", "-1.0e+30"}, StoredCase{"lowest_fixed", 1e-6f, "0.0#", "0.000001"},
        StoredCase{"tiny", 2.5e-7f, "0.0###", "2.5e-7"},
        StoredCase{"float_max_within_the_stored_range", 3.4028235e38f, "##0.0#", "3.402823466e+38"},
        // 7.038531e-26, the float's shortest digits, reads as a double on the midpoint of two floats
        StoredCase{"shortest_digits_round_twice", 0x1.5c87fap-84f, "0.0#", "7.0385307e-26"},
        StoredCase{"smallest_float", 1e-45f, "0.0#", "1.0e-45"}, StoredCase{"modulus", 3e7f, "#0.0e+0#", "3.0e+7"},
        StoredCase{"modulus_two", 2.95e7f, "#0.0e+0#", "2.95e+7"},
        StoredCase{"modulus_more", 2.9549e7f, "#0.0e+0#", "2.9549e+7"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shortest decimal that reads back to f, found by the C library alone.
std::string Shortest(float f) {
    // Tries one digit more each time until strtof returns the same float. Nine significant digits
    // identify any finite float, so the loop ends by then; a NaN equals nothing, not even itself,
    // and must not be passed in.
    for (int digits = 1;; ++digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buffer, nullptr) == f) return buffer;
    }
}

// Counts from the first to the last nonzero digit of the mantissa, so zeros that only place the
// point or fill a pattern are free: "123456790.0" counts 8 and "0.00012" counts 2.
int SignificantDigits(const std::string& text) {
    std::string digits;
    // Without an exponent, find returns npos and substr keeps the whole text.
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits.push_back(c);
    const std::size_t first = digits.find_first_not_of('0');
    // A text of zeros alone has no nonzero digit, and subtracting npos would give nonsense, so it
    // is answered before the subtraction.
    return first == std::string::npos ? 0 : static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// Random floats of every size, typed-looking (few digits) and arbitrary: the text reads back to the
// float, carries no digit beyond the shortest decimal that does, and is the classic picture of that
// decimal whenever the picture reads back.
TEST(FormatStored, ReadsBackToTheFloatWithNoDigitToSpare) {
    // The fixed seed makes the generator repeat its sequence, so a failure can be run again.
    std::mt19937 rng(20240609);
    // Magnitudes from 1e-8 to 1e12 reach past both ends of the range written without an exponent,
    // 1e-6 to 1e9.
    std::uniform_real_distribution<double> exponent(-8, 12);
    std::uniform_int_distribution<int> significant(1, 9);
    for (int i = 0; i < 6000; ++i) {
        char typed[64];
        std::snprintf(typed, sizeof typed, "%.*g", significant(rng), std::pow(10.0, exponent(rng)));
        // Two values in three are the typed-looking ones with one to nine digits; the third is an
        // arbitrary float. The next line makes every odd one negative.
        const float magnitude = i % 3 ? std::strtof(typed, nullptr) : static_cast<float>(std::pow(10.0, exponent(rng)));
        const float f = i % 2 ? -magnitude : magnitude;
        const std::string shortest = Shortest(f);
        for (const std::string_view pattern : {"##0.0#", "#0.0#", "0.0#", "0.0###", "#0.0e+0#"}) {
            const std::string shown = FormatStored(f, pattern);
            ASSERT_EQ(static_cast<float>(ReadNumber(shown)), f) << shown << " in " << pattern;
            EXPECT_LE(SignificantDigits(shown), SignificantDigits(shortest)) << shown << " in " << pattern;
            // The picture is drawn from the shortest decimal rather than from the float widened to
            // a double, whose extra binary digits could tip a half the other way.
            const std::string classic = FormatNumber(std::strtod(shortest.c_str(), nullptr), pattern);
            const bool fixedRange = magnitude >= 1e-6f && magnitude < 1e9f;
            // The classic picture is demanded only where it can apply: a fixed pattern gives way
            // to an exponent outside the range above, and a picture that rounds too much, such as
            // "0.13" for 0.126f, does not read back to the float and is left out.
            if ((fixedRange || pattern.find('e') != pattern.npos) && static_cast<float>(ReadNumber(classic)) == f) {
                EXPECT_EQ(shown, classic) << shortest << " in " << pattern;
            }
        }
    }
}

// Has no pattern, because the functions tested with it choose their form from the value alone. Two
// fixtures share this row type.
struct MagnitudeCase {
    const char* name;
    double value;
    const char* expected;
};
void PrintTo(const MagnitudeCase& c, std::ostream* os) { *os << c.name; }

class FormatMagnitudeOf : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(FormatMagnitudeOf, SwitchesToExponentFormAt999) {
    EXPECT_EQ(FormatMagnitude(GetParam().value), GetParam().expected);
}

// The switch looks at the value before rounding: 998.99 is below 999 and shows as "999", while 999
// itself already shows as "9.99e+2". The sign plays no part in it.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatMagnitudeOf,
    ::testing::Values(MagnitudeCase{"small", 12.6, "13"}, MagnitudeCase{"below_rounds_to_999", -998.7, "-999"},
                      MagnitudeCase{"just_below", 998.99, "999"}, MagnitudeCase{"exactly_999", 999, "9.99e+2"},
                      MagnitudeCase{"above", 1234.5, "1.23e+3"}, MagnitudeCase{"negative_above", -1065.28, "-1.07e+3"},
                      MagnitudeCase{"zero", 0, "0"}, MagnitudeCase{"inf", kInf, "inf"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own over the same row type, so that these rows run against FormatSignificant
// and not FormatMagnitude.
class FormatSignificantOf : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(FormatSignificantOf, ShowsFourDigits) { EXPECT_EQ(FormatSignificant(GetParam().value), GetParam().expected); }

// Fixed form covers 1e-4 to just below 1e4, judged after rounding to four digits: 9.99996e-5
// rounds up to "0.0001000" and 9999.7 rounds out of the range to "1.000e+04". Trailing zeros stay,
// since they are among the four digits, and the exponent has at least two digits, unlike
// FormatNumber's.
INSTANTIATE_TEST_SUITE_P(Values, FormatSignificantOf,
                         ::testing::Values(MagnitudeCase{"small_keeps_its_zero", -0.000564049, "-0.0005640"},
                                           MagnitudeCase{"smallest_fixed", 0.000123456, "0.0001235"},
                                           MagnitudeCase{"below_fixed", 9.9994e-5, "9.999e-05"},
                                           MagnitudeCase{"rounds_up_into_fixed", 9.99996e-5, "0.0001000"},
                                           MagnitudeCase{"two_integer_digits", 13.739254, "13.74"},
                                           MagnitudeCase{"integer_with_zeros", 10, "10.00"},
                                           MagnitudeCase{"four_integer_digits", -1234.56, "-1235"},
                                           MagnitudeCase{"rounds_up_out_of_fixed", 9999.7, "1.000e+04"},
                                           MagnitudeCase{"large", 123456, "1.235e+05"},
                                           MagnitudeCase{"zero", 0, "0.000"}, MagnitudeCase{"inf", -kInf, "-inf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rounding noise of a support is no digit of the value: below 1e-9 of its kind's largest magnitude it is 0;
// a small value that is a real part of the plate keeps its digits, and a scale of 0 hides nothing.
TEST(FormatSignificant, ShowsRoundingNoiseOfTheScaleAsZero) {
    // The limit is 1e-9 * 0.0042 = 4.2e-12, so 4.1e-12 vanishes and 4.3e-12 stays. The scale
    // counts by its size, as the call with -0.0042 shows.
    EXPECT_EQ(FormatSignificant(-4.1e-12, 0.0042), "0.000");
    EXPECT_EQ(FormatSignificant(4.3e-12, 0.0042), "4.300e-12");
    EXPECT_EQ(FormatSignificant(-4.3e-12, -0.0042), "-4.300e-12");
    EXPECT_EQ(FormatSignificant(-0.0042, 0.0042), "-0.004200");
    EXPECT_EQ(FormatSignificant(-3.4e-19, 0), "-3.400e-19");
}

// The same noise rule with a limit of 1e-9 * 42000 = 4.2e-5. The difference is at the large end:
// -36001 is still rounded to four digits but written out as "-36000", where FormatSignificant
// turns to an exponent from 1e4 on.
TEST(FormatSignificantWide, ShowsRoundingNoiseOfTheScaleAsZero) {
    EXPECT_EQ(FormatSignificantWide(-4.1e-5, 42000), "0.000");
    EXPECT_EQ(FormatSignificantWide(4.3e-5, 42000), "4.300e-05");
    EXPECT_EQ(FormatSignificantWide(-36001, 42000), "-36000");
}

// Rounding the exact binary value: 2.675 is 2.67499999... and 0.15 is 0.1499999...; 0.25, 4.1328125 and
// 1234567.5 lie exactly halfway and round away from zero.
struct RoundedCase {
    // One count serves both formatters, as decimals for the first text and as significant digits
    // for the second, so 2.675 with 2 gives "2.67" and "2.7".
    const char* name;
    double value;
    int places;  // decimals, or significant digits
    const char* decimals;
    const char* digits;
};
void PrintTo(const RoundedCase& c, std::ostream* os) { *os << c.name; }

class RoundedOf : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedOf, RoundsTheExactValue) {
    const RoundedCase& c = GetParam();
    EXPECT_EQ(FormatDecimals(c.value, c.places), c.decimals);
    EXPECT_EQ(FormatDigits(c.value, c.places), c.digits);
}

// Exact halves tell the rounding rule apart: 0.25 to one decimal is "0.3", where rounding to even
// would give "0.2". With significant digits, a count of 0 acts as 1, so 9.5 becomes "1e+01",
// trailing zeros are dropped, and the exponent appears once the integer part needs more digits
// than were asked for, as with 12345678 at seven. A negative value rounded to zero decimals of
// substance keeps its minus, "-0.0", but a negative zero loses it.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundedOf,
    ::testing::Values(RoundedCase{"below_half_in_binary", 2.675, 2, "2.67", "2.7"},
                      RoundedCase{"below_half_one_decimal", 0.15, 1, "0.1", "0.1"},
                      RoundedCase{"exactly_half", 0.25, 1, "0.3", "0.3"},
                      RoundedCase{"exactly_half_negative", -0.25, 1, "-0.3", "-0.3"},
                      RoundedCase{"exactly_half_at_seven_digits", 4.1328125, 7, "4.1328125", "4.132813"},
                      RoundedCase{"half_carries_into_a_new_digit", 9.5, 0, "10", "1e+01"},
                      RoundedCase{"seven_digits_exponent_form", 12345678, 7, "12345678.0000000", "1.234568e+07"},
                      RoundedCase{"halfway_integer", 1234567.5, 7, "1234567.5000000", "1234568"},
                      RoundedCase{"rigidity", 2747252.747, 7, "2747252.7470000", "2747253"},
                      RoundedCase{"smallest_fixed", 0.0001, 3, "0.000", "0.0001"},
                      RoundedCase{"below_fixed", 1.25e-5, 2, "0.00", "1.3e-05"},
                      RoundedCase{"trailing_zeros_dropped", 1.5, 4, "1.5000", "1.5"},
                      RoundedCase{"negative_to_zero_keeps_sign", -0.04, 1, "-0.0", "-0.04"},
                      RoundedCase{"negative_zero", -0.0, 1, "0.0", "0"}, RoundedCase{"zero", 0, 0, "0", "0"},
                      RoundedCase{"large_exponent", -6.02e23, 0, "-601999999999999995805696", "-6e+23"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatShortest, GivesTheShortestTextThatReadsBack) {
    // 5e-324 is the smallest positive double and 1.0 / 3 has no short decimal form, so both ends
    // of the length range are read back exactly.
    for (const double v : {0.1, 1e30, -1234.5, 0.0, 5e-324, 1.0 / 3})
        EXPECT_EQ(ReadNumber(FormatShortest(v)), v) << FormatShortest(v);
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(1e30), "1e+30");
    EXPECT_EQ(FormatShortest(-1234.5), "-1234.5");
}

// Prefers plain digits to the fewest characters: 200000 is written out although "2e+05" is
// shorter. Fixed form still holds at 1e-4, while 2.5e-5 and 1e9 take an exponent.
TEST(FormatInputFloat, WritesOutWhatReadsAtAGlance) {
    EXPECT_EQ(FormatInputFloat(200000), "200000");
    EXPECT_EQ(FormatInputFloat(0.1f), "0.1");
    EXPECT_EQ(FormatInputFloat(1e-4f), "0.0001");
    EXPECT_EQ(FormatInputFloat(-2.5e-5f), "-2.5e-05");
    EXPECT_EQ(FormatInputFloat(1e9f), "1e+09");
    EXPECT_EQ(FormatInputFloat(0), "0");
}

}  // namespace
}  // namespace orbex
