#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace orbex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberOf : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberOf, TakesTheLeadingNumber) {
    EXPECT_EQ(ReadNumber(GetParam().text), GetParam().expected) << "text: \"" << GetParam().text << '"';
}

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

TEST(ReadNumber, ManyDigitsAreRead) {
    EXPECT_EQ(ReadNumber(std::string(400, '9')), kInf);
    EXPECT_EQ(ReadNumber("0." + std::string(1000, '0') + "1"), 0);
    EXPECT_DOUBLE_EQ(ReadNumber("1" + std::string(30, '0')), 1e30);
}

struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumberOf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberOf, ShowsThePicture) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().pattern), GetParam().expected);
}

// What a box shows must be what the next Calculate reads.
TEST_P(FormatNumberOf, ReadsBackToTheShownValue) {
    const std::string shown = FormatNumber(GetParam().value, GetParam().pattern);
    EXPECT_EQ(FormatNumber(ReadNumber(shown), GetParam().pattern), shown);
}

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

TEST(FormatNumber, NotFiniteValuesAreNamed) {
    EXPECT_EQ(FormatNumber(kInf, "##0.0#"), "inf");
    EXPECT_EQ(FormatNumber(-kInf, "#0.0e+0#"), "-inf");
    EXPECT_EQ(FormatNumber(std::nan(""), "##0"), "nan");
    EXPECT_EQ(FormatNumber(-std::nan(""), "#.00e+0#"), "nan");
}

TEST(FormatNumber, ExtremeValuesGiveDigitsThatReadBack) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    for (double v : {kFloatMax, -kFloatMax, 1e300, std::numeric_limits<double>::denorm_min()}) {
        for (const char* pattern : {"##0", "##0.0#", "0.0###", "#0.0e+0#", "#.#0e+0#"}) {
            const std::string shown = FormatNumber(v, pattern);
            const double back = ReadNumber(shown);
            EXPECT_TRUE(std::isfinite(back)) << shown;
            EXPECT_EQ(FormatNumber(back, pattern), shown) << pattern;
        }
    }
}

TEST(FormatNumber, UnknownPatternIsAProgrammingError) {
    EXPECT_THROW(FormatNumber(1, "0.000"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1, ""), std::invalid_argument);
}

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

INSTANTIATE_TEST_SUITE_P(
    Values, FormatMagnitudeOf,
    ::testing::Values(MagnitudeCase{"small", 12.6, "13"}, MagnitudeCase{"below_rounds_to_999", -998.7, "-999"},
                      MagnitudeCase{"just_below", 998.99, "999"}, MagnitudeCase{"exactly_999", 999, "9.99e+2"},
                      MagnitudeCase{"above", 1234.5, "1.23e+3"}, MagnitudeCase{"negative_above", -1065.28, "-1.07e+3"},
                      MagnitudeCase{"zero", 0, "0"}, MagnitudeCase{"inf", kInf, "inf"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbex
