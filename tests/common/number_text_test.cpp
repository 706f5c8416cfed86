// The number rules every entry box and readout relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/number_text.h"

namespace zaryanka {
namespace {

// Checks conversions between text and numbers in both directions: typed text to an optional value,
// and a value to the text shown. Two parameterised suites run one assertion body once per table
// row, while the plain tests loop over local tables or list their expectations directly. The
// decimal separator is an argument of the calls that depend on it, so no locale is set and no test
// leaves state for another. Rejected input shows as an empty optional, and shown text is compared
// character for character.
struct EntryCase {
    const char* text;
    char separator;
    std::optional<double> value;  // nullopt: rejected
};

class EntryGrammar : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryGrammar, AcceptsOrRejects) {
    const EntryCase& c = GetParam();
    const std::optional<double> got = entryValue(c.text, c.separator);
    // ASSERT, not EXPECT: a mismatch ends the test here, so below both optionals are known to be
    // filled or both empty.
    ASSERT_EQ(got.has_value(), c.value.has_value())
        << '"' << c.text << "\" with '" << c.separator << "'";
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.value) << '"' << c.text << '"';
    }
}

// Spaces around a number are dropped, yet a lone space is rejected while empty text counts as 0.
// One digit on either side of the separator is enough ("3," and ",5"), but a separator or sign
// alone is not. Overflow is rejected (1e999), whereas underflow is accepted as 0 (1e-999).
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryGrammar,
    ::testing::Values(EntryCase{"1,01", ',', 1.01}, EntryCase{" -5 ", ',', -5.0},
                      EntryCase{"1e3", ',', 1000.0}, EntryCase{"2.5", ',', std::nullopt},
                      EntryCase{"2.5", '.', 2.5}, EntryCase{"1,01", '.', std::nullopt},
                      EntryCase{"+", ',', std::nullopt}, EntryCase{",", ',', std::nullopt},
                      EntryCase{"-", ',', std::nullopt}, EntryCase{"1e999", ',', std::nullopt},
                      EntryCase{"-1e999", ',', std::nullopt}, EntryCase{"", ',', 0.0},
                      EntryCase{" ", ',', std::nullopt}, EntryCase{"+7", ',', 7.0},
                      EntryCase{"3,", ',', 3.0}, EntryCase{",5", ',', 0.5},
                      EntryCase{"1,2,3", ',', std::nullopt}, EntryCase{"1E-2", ',', 0.01},
                      EntryCase{"2,5e+1", ',', 25.0}, EntryCase{"1e", ',', std::nullopt},
                      EntryCase{"12a", ',', std::nullopt}, EntryCase{"a", ',', std::nullopt},
                      EntryCase{"1 2", ',', std::nullopt}, EntryCase{"0x10", ',', std::nullopt},
                      EntryCase{"inf", ',', std::nullopt}, EntryCase{"nan", ',', std::nullopt},
                      EntryCase{"1e-999", ',', 0.0}));

// Unlike entryValue(), empty text is not a zero here, and neither a separator nor an exponent is
// accepted.
TEST(WholeNumber, AcceptsOnlyDigitsWithinRange) {
    EXPECT_EQ(parseWholeNumber("27"), 27);
    EXPECT_EQ(parseWholeNumber(" -3 "), -3);
    EXPECT_EQ(parseWholeNumber("2147483647"), 2147483647);
    // Written as a difference because 2147483648 does not fit an int and the minus would apply
    // only after the literal is typed.
    EXPECT_EQ(parseWholeNumber("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(parseWholeNumber("2147483648"), std::nullopt);
    // Twenty digits overflow 64 bits as well, so reading into a wider integer first is not enough
    // to catch this one.
    EXPECT_EQ(parseWholeNumber("99999999999999999999"), std::nullopt);
    EXPECT_EQ(parseWholeNumber("2,5"), std::nullopt);
    EXPECT_EQ(parseWholeNumber(""), std::nullopt);
    EXPECT_EQ(parseWholeNumber("+"), std::nullopt);
    EXPECT_EQ(parseWholeNumber("1e3"), std::nullopt);
}

struct DisplayCase {
    double value;
    const char* text;
};

class GeneralFormat : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(GeneralFormat, ShowsWithTheCommaSeparator) {
    EXPECT_EQ(formatGeneral(GetParam().value, ','), GetParam().text) << GetParam().value;
}

// At most 15 significant digits are shown and trailing zeros dropped, so 0.1 * 3, stored slightly
// above 0.3, reads 0,3. From 1E15 up and below 0,00001 the exponent form takes over, and negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Displays, GeneralFormat,
    ::testing::Values(
        DisplayCase{0.1 * 3, "0,3"}, DisplayCase{2.5 * 3, "7,5"}, DisplayCase{0.0, "0"},
        DisplayCase{-0.0, "0"}, DisplayCase{0.000001, "1E-6"}, DisplayCase{0.00001, "0,00001"},
        DisplayCase{0.000015, "0,000015"}, DisplayCase{1.5e-7, "1,5E-7"}, DisplayCase{1e15, "1E15"},
        DisplayCase{999999999999999.0, "999999999999999"}, DisplayCase{29.62, "29,62"},
        DisplayCase{17.28, "17,28"}, DisplayCase{-3.5, "-3,5"}, DisplayCase{141.3, "141,3"},
        DisplayCase{100.0, "100"}, DisplayCase{1.01 * 2, "2,02"},
        DisplayCase{1.0 / 3.0, "0,333333333333333"}, DisplayCase{12.346, "12,346"},
        // the thresholds reached by rounding to 15 digits, not by the value
        DisplayCase{0.0000099999999999999995, "0,00001"},
        DisplayCase{0.0000099999999999995, "9,9999999999995E-6"},
        DisplayCase{999999999999999.5, "1E15"}, DisplayCase{99999999999999.95, "100000000000000"},
        DisplayCase{-0.000001, "-1E-6"}, DisplayCase{-1.5e15, "-1,5E15"},
        DisplayCase{123456789012345678.0, "1,23456789012346E17"}, DisplayCase{0.1 + 0.2, "0,3"},
        DisplayCase{2.675, "2,675"}, DisplayCase{1e300, "1E300"},
        DisplayCase{1.7976931348623157e308, "1,79769313486232E308"},
        DisplayCase{5e-324, "4,94065645841247E-324"}, DisplayCase{1e-100, "1E-100"},
        DisplayCase{0.00012, "0,00012"},
        // more decimals than a short decimal has: rounded from the binary value
        DisplayCase{0.0012345678901234567, "0,00123456789012346"},
        DisplayCase{99999.99999999999, "100000"}));

TEST(GeneralFormat, UsesThePointInAPointLocale) {
    EXPECT_EQ(formatGeneral(12.5, '.'), "12.5");
}

TEST(Cutting, TruncatesTowardZero) {
    EXPECT_DOUBLE_EQ(cutDecimals(12.349, 1), 12.3);
    // Rounding down would give -3.6; the cut drops digits whatever the sign.
    EXPECT_DOUBLE_EQ(cutDecimals(-3.57, 1), -3.5);
    EXPECT_DOUBLE_EQ(cutDecimals(7.0, 1), 7.0);
    EXPECT_DOUBLE_EQ(cutDecimals(29.628, 2), 29.62);
    EXPECT_DOUBLE_EQ(cutDecimals(0.99, 0), 0.0);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // Halves are exact in binary, so results can be compared with plain equality; this also lets
    // -0.5 give either zero.
    const double cases[][2] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},
                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {12345.5, 12346}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
    }
    // 259.5 lies midway between 259 and 260, and 260 is the even one.
    EXPECT_EQ(roundToInt(259.5), 260);
    EXPECT_EQ(roundToInt(std::nan("")), 0);
}

TEST(Rounding, ToIntegerHoldsToTheExact64BitRange) {
    // Doubles just below 2^63 are 1024 apart, so this is 9223372036854774784.
    const double below2To63 = std::nextafter(9223372036854775808.0, 0.0);
    // Finite values beyond the range stop at the nearer end, while infinities give 0. INT64_MAX
    // itself has no exact double: 2^63 is the first value too large, but -2^63 still fits.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {below2To63, static_cast<std::int64_t>(below2To63)},  // the largest double in range
        {9.2e18, 9200000000000000000},
        {9223372036854775808.0, INT64_MAX},
        {1e300, INT64_MAX},
        {-9223372036854775808.0, INT64_MIN},
        {-1e300, INT64_MIN},
        {HUGE_VAL, 0},
        {-HUGE_VAL, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundToInt(c.value), c.expected) << c.value;
}

TEST(TextCutting, CountsCharactersNotBytes) {
    EXPECT_EQ(cutText("30,387", 5), "30,38");
    EXPECT_EQ(cutText("12", 5), "12");
    // A Cyrillic letter takes two bytes in UTF-8, so cutting at two bytes would leave one letter.
    EXPECT_EQ(cutText("Отк.", 2), "От");
    EXPECT_EQ(cutText("", 3), "");
    // The text is cut after formatting, without rounding: 12,346 becomes 12,34, not 12,35. The
    // separator uses up one of the characters.
    EXPECT_EQ(formatCut(12.346, 5, ','), "12,34");
    EXPECT_EQ(formatCut(141.3, 4, ','), "141,");
}

// The line and fuse readouts cut like the others while the integer part fits, and keep every
// digit before the separator (and the exponent) when it does not.
TEST(TextCutting, WholeCutKeepsTheIntegerPartAndTheExponent) {
    // The exponent is outside the count: 1,23456789E20 cut to 5 keeps "1,234" and gets E20 back.
    const struct {
        double value;
        std::size_t characters;
        const char* expected;
    } cases[] = {
        {30.387, 5, "30,38"},
        {7.797, 4, "7,79"},
        {141.3, 4, "141,"},
        {1234.5, 4, "1234"},    // integer part exactly as long as the cut
        {10715.2, 4, "10715"},  // one digit longer
        {1072887533.1, 5, "1072887533"},
        {92774.4, 4, "92774"},
        {-1234.5, 4, "-1234"},
        {0, 5, "0"},
        {1.5e15, 5, "1,5E15"},
        {1.23456789e20, 5, "1,234E20"},
        {1.23456e-7, 4, "1,23E-7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatCutWhole(c.value, c.characters, ','), c.expected) << c.value;
    }
}

}  // namespace
}  // namespace zaryanka
