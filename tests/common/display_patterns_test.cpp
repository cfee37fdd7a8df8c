/*
 * Pins the exact text that the number formats give and the results of the two rounding rules
 * beneath them. Each PatternCase couples a conversion with an input and the expected text, and one
 * parameterized test runs the whole table. Two of the conversions are lambdas defined here that
 * round first and then turn the result into text. The cases settle the edges: halves, zero,
 * negative zero, and decimals that have no exact binary form.
 */
#include "common/display_patterns.h"
#include "common/rounding.h"

#include <functional>

#include <gtest/gtest.h>

namespace tv::common {
namespace {

struct PatternCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // A std::function, because the table mixes plain functions with the lambdas below.
    std::function<QString(double)> format;
    double value;
    const char* expected;
};

// GoogleTest finds this by its name and argument types and prints the case's name in place of its
// raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << c.name;
}

class DisplayPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DisplayPattern, ShowsTheExactText)
{
    const PatternCase& c = GetParam();
    // Converted to std::string so that a failure prints both texts in readable form.
    EXPECT_EQ(c.format(c.value).toStdString(), c.expected) << c.name;
}

// Keeps three decimals and drops a zero before the point: two thirds give .667 and zero gives
// .000, but one gives 1.000.
const auto dotThree = formatDotThree;
// Rounds halves up for the positive values tried, so 212.5 gives 213. A result of zero is shown as
// empty text: 0.49 gives nothing, while 0.5 gives 1.
const auto whole = formatWhole;
// Drops trailing zeros but keeps the point, so 4.5 stays 4.5, 4.0 becomes "4." and zero is a lone
// point. 1.005 gives 1.01 although its nearest double lies slightly below the half.
const auto twoDecimals = formatUpToTwoDecimals;
// Shows up to fifteen significant digits and no exponent: 61/3 gives 20.3333333333333, and 1e17 is
// written out in full. Negative zero loses its sign.
const auto general = formatGeneral;
// The whole-number conversion inside computations, shown as its number.
const auto halfEven = [](double value) { return QString::number(roundHalfToEven(value)); };
// A completion percentage: the quotient to three decimals, times 100, in the general form.
const auto percentage = [](double quotient) { return formatGeneral(roundHalfAwayFromZero(quotient, 3) * 100); };

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DisplayPattern,
    ::testing::Values(
        PatternCase{"dot_three_two_thirds", dotThree, 2.0 / 3.0, ".667"},
        PatternCase{"dot_three_one", dotThree, 1.0, "1.000"},
        PatternCase{"dot_three_zero", dotThree, 0.0, ".000"},
        PatternCase{"dot_three_three_quarters", dotThree, 0.75, ".750"},
        PatternCase{"dot_three_half_away_from_zero", dotThree, 0.0005, ".001"},
        PatternCase{"dot_three_decimal_half", dotThree, 1.0005, "1.001"},
        PatternCase{"whole_rounds_half_up", whole, 23.5, "24"},
        PatternCase{"whole_rounds_down", whole, 17.25, "17"},
        PatternCase{"whole_below_half_is_empty", whole, 0.49, ""},
        PatternCase{"whole_zero_is_empty", whole, 0.0, ""},
        PatternCase{"whole_half_is_one", whole, 0.5, "1"},
        PatternCase{"whole_212_5", whole, 212.5, "213"},
        PatternCase{"whole_61_over_3", whole, 61.0 / 3.0, "20"},
        PatternCase{"whole_62_over_3", whole, 62.0 / 3.0, "21"},
        PatternCase{"whole_12_5", whole, 12.5, "13"},
        PatternCase{"whole_one_third_is_empty", whole, 1.0 / 3.0, ""},
        PatternCase{"two_decimals_rounds", twoDecimals, 4.567, "4.57"},
        PatternCase{"two_decimals_drops_zero", twoDecimals, 4.5, "4.5"},
        PatternCase{"two_decimals_whole", twoDecimals, 4.0, "4."},
        PatternCase{"two_decimals_below_one", twoDecimals, 0.75, ".75"},
        PatternCase{"two_decimals_zero", twoDecimals, 0.0, "."},
        PatternCase{"two_decimals_negative", twoDecimals, -2.0, "-2."},
        PatternCase{"two_decimals_decimal_half", twoDecimals, 1.005, "1.01"},
        PatternCase{"general_61_over_3", general, 61.0 / 3.0, "20.3333333333333"},
        PatternCase{"general_half", general, 0.5, "0.5"},
        PatternCase{"general_negative_7_over_3", general, -7.0 / 3.0, "-2.33333333333333"},
        PatternCase{"general_7_over_3", general, 7.0 / 3.0, "2.33333333333333"},
        PatternCase{"general_whole", general, 2.0, "2"},
        PatternCase{"general_zero", general, 0.0, "0"},
        PatternCase{"general_negative_zero", general, -0.0, "0"},
        PatternCase{"general_3_5", general, 3.5, "3.5"},
        PatternCase{"general_completion_percentage", general, 0.667 * 100, "66.7"},
        PatternCase{"general_61_3_percent", general, 0.613 * 100, "61.3"},
        PatternCase{"general_large", general, 1e17, "100000000000000000"},
        PatternCase{"general_small", general, 1e-5, "0.00001"},
        PatternCase{"general_1000_over_180", general, 1000.0 / 180.0, "5.55555555555556"},
        PatternCase{"whole_14_over_3", whole, 14.0 / 3.0, "5"},
        PatternCase{"percentage_20_of_30", percentage, 20.0 / 30.0, "66.7"},
        PatternCase{"percentage_25_of_40", percentage, 25.0 / 40.0, "62.5"},
        PatternCase{"percentage_49_of_80", percentage, 49.0 / 80.0, "61.3"},
        PatternCase{"percentage_30_of_30", percentage, 1.0, "100"},
        PatternCase{"percentage_0_of_12", percentage, 0.0, "0"},
        PatternCase{"half_even_6_5", halfEven, 6.5, "6"},
        PatternCase{"half_even_7_5", halfEven, 7.5, "8"},
        PatternCase{"half_even_24_5", halfEven, 24.5, "24"},
        PatternCase{"half_even_23_5", halfEven, 23.5, "24"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Rounding, HalvesAwayFromZeroOnTheDecimalForm)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the result need not be bit for bit
    // the double nearest to 0.667.
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(2.0 / 3.0, 3), 0.667);
    // The size is rounded and the sign kept: -1.6666... becomes -1.667.
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-5.0 / 3.0, 3), -1.667);
    // Without a second argument the value is rounded to a whole number. Rounding halves to even
    // would give 2 here.
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(2.5), 3.0);
    // Tells this rule from rounding halves upwards, which would give -2.
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-2.5), -3.0);
    // The double nearest to 1.0005 lies just below it, so rounding the stored binary value would
    // give 1.0. The expected 1.001 holds only if the half is judged on the decimal form.
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(1.0005, 3), 1.001);
}

TEST(Rounding, WholeNumberConversionHalvesToEven)
{
    // A tie goes to the even neighbour: 6.5 falls to 6 while 7.5 rises to 8, and -2.5 becomes -2.
    // The values 20.3 and 21.7 are no ties and go to the nearest whole number.
    const std::pair<double, std::int64_t> cases[] = {{6.5, 6},   {7.5, 8},   {24.5, 24}, {20.5, 20}, {21.5, 22},
                                                     {23.5, 24}, {20.3, 20}, {21.7, 22}, {-2.5, -2}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfToEven(value), expected) << value;
}

} // namespace
} // namespace tv::common
