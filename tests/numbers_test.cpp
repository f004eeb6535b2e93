/*
 * Pins the number rules with tables of given and expected values. Text is read by a lenient rule,
 * which takes the leading number and falls back to 0, and by a strict one, which takes one whole
 * number or gives nothing. The other tests cover rounding, the text shown for a value, and how a
 * failed Number passes its cause through a formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/numbers/conversion.h"
#include "common/numbers/number.h"

namespace {

// What a text beyond the range of a double is read as, with the sign kept.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

template <typename Given, typename Expected>
using Table = std::vector<std::pair<Given, Expected>>;

// White space is skipped even between digits, so "1 2.5" is 12.5, and D serves as an exponent mark
// like E. Reading stops at the first character that does not fit. The size is judged from digits
// and exponent together: a 1 in the 401st decimal place with E401 is exactly 1, and 0E999 stays 0.
TEST(ReadNumber, ReadsTheLeadingNumberInAnyLocale) {
    const Table<std::string, double> cases = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {".E2", 0},
        {"--5", 0},
        {"nan", 0},
        {"inf", 0},
        {"٣", 0},
        {"12.5", 12.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"3x", 3},
        {"0x10", 0},
        {"1.2.3", 1.2},
        {"1 2.5", 12.5},
        {" -\t1\n0", -10},
        {"-4.5E2", -450},
        {"2D3", 2000},
        {"2d3", 2000},
        {"25e-1", 2.5},
        {"7E", 7},
        {"7E+", 7},
        {"1E2.5", 100},
        {"&H1F", 31},
        {" &h 1fz", 31},
        {"&HFFFF", 65535},
        {"&O17", 15},
        {"&O178", 15},
        {"&H", 0},
        {"&H-1", 0},
        {"1E-400", 0},
        {"0E999", 0},
        {"1E400", kInfinity},
        {"-1E400", -kInfinity},
        {"1E99999999999999999999", kInfinity},
        {"1E-99999999999999999999", 0},
        {"1" + std::string(400, '0') + "E-5", kInfinity},
        {"0." + std::string(400, '0') + "1E5", 0},
        {"0." + std::string(400, '0') + "1E401", 1},
    };
    for (const auto& [text, value] : cases) {
        // None of these texts has a comma, so both separators must give the same value. The point
        // is valid under either.
        EXPECT_EQ(ReadNumber(text, "."), value) << text;
        EXPECT_EQ(ReadNumber(text, ","), value) << text;
    }
}

// Only one separator is taken, so "1,5.7" ends before the point.
TEST(ReadNumber, TakesACommaOnlyWhereItIsTheSeparator) {
    EXPECT_EQ(ReadNumber("12,5", ","), 12.5);
    EXPECT_EQ(ReadNumber("1,5.7", ","), 1.5);
    EXPECT_EQ(ReadNumber("12,5", "."), 12);
}

TEST(ReadDisplayed, TakesOneWholeNumberAndNothingElse) {
    const Table<const char*, double> numbers = {
        {"12,5", 12.5},      {"1.5", 1.5},        {"3", 3}, {"  -2 ", -2}, {"+4", 4},
        {"1,5E-07", 1.5e-7}, {"1E400", kInfinity}};
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(ReadDisplayed(text, ","), value) << text;
    }
    // The strict rule allows white space around a number but not inside it, and neither D
    // exponents nor the &H form.
    for (const char* text :
         {"", " ", "3x", "abc", "1 2", "1.234,5", "2D3", "&H1F", "1E", "-", "inf"}) {
        EXPECT_EQ(ReadDisplayed(text, ","), std::nullopt) << text;
    }
    EXPECT_EQ(ReadDisplayed("1,500", "."), std::nullopt);
}

// 0.125 and 0.375 are exact in binary, so they are true halves and go to the even digit. The last
// value would overflow if it were multiplied by 1000, and has to come back unchanged.
TEST(RoundDecimals, RoundsTheStoredValueWithHalvesToEven) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    const std::vector<Case> cases = {
        {2.5, 0, 2},      {3.5, 0, 4},
        {-2.5, 0, -2},    {0.125, 2, 0.12},
        {0.375, 2, 0.38}, {1.23456, 3, 1.235},
        {2.675, 2, 2.67},  // Stored a little below the half,
        {0.025, 2, 0.03},  // and a little above it.
        {1e-300, 3, 0},   {-1.7e308, 3, -1.7e308},
    };
    for (const auto& [value, decimals, rounded] : cases) {
        EXPECT_EQ(RoundDecimals(value, decimals), rounded) << value;
    }
}

// Exponents begin at 1E+15 and below 0.0001, and have at least two digits. Negative zero loses its
// sign.
TEST(NumberText, ShowsFifteenDigitsAtMost) {
    const Table<double, const char*> cases = {
        {2.50, "2,5"},
        {3, "3"},
        {1234567, "1234567"},
        {-0.75, "-0,75"},
        {-0.0, "0"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1,5E-07"},
        {-1.25e300, "-1,25E+300"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value, ","), text);
    }
    EXPECT_EQ(NumberText(12.5, "."), "12.5");
}

TEST(Number, CarriesTheFirstFailureThroughAFormula) {
    using enum Failure::Cause;
    // Its square, 1e400, is beyond a double.
    const Number huge = 1e200;
    // The square of 1e-200 underflows to 0, hence a division by zero. An overflow in a divisor
    // stays a failure and does not turn the quotient into 0.
    const Table<Number, Failure::Cause> cases = {
        {Number(1) / 0, DivisionByZero},
        {Number(0) / 0, DivisionByZero},
        {1 / Square(1e-200), DivisionByZero},
        {Root(-1) * 0, NegativeRoot},
        {1 / (huge * huge), TooLarge},
        {RoundDecimals(Sin(kInfinity), Decimals{2}), TooLarge},
        {Root(-1) + huge * huge, NegativeRoot},
        {Number(Failure{NotANumber}) / 0, NotANumber},
    };
    for (int row = 0; const auto& [number, cause] : cases) {
        SCOPED_TRACE(row++);
        // It has to be an assertion that ends the test, because the next line dereferences the
        // failure.
        ASSERT_TRUE(number.Failed());
        EXPECT_EQ(number.Failed()->cause, cause);
        // A failed number must not pass for zero in a comparison.
        EXPECT_FALSE(number == 0);
    }
}

}  // namespace
