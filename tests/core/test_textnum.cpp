/*
 * Pins down three number-text helpers. Val reads the leading decimal number of a string and gives
 * 0 when there is none. Str prints a double with fifteen significant digits. CStr prints the
 * shortest digits that read back as the same double. The last test runs all three under a German C
 * and Qt locale to show that '.' stays the decimal separator.
 */
#include "core/textnum.h"
#include "test_support.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct ValCase {
    const char* text;
    double expected;
};

TEST(PlatformVal, ReadsTheLeadingNumber)
{
    // A comma ends the number ('12,5' reads 12). 'inf', 'nan' and hex prefixes give 0. A dangling
    // exponent is dropped ('1e+' reads 1). A sign must touch its digits ('- 5' reads 0). Underflow
    // gives 0, and exponents with many leading zeros still read correctly.
    const ValCase cases[] = {
        {"12,5", 12},       {"30°15'", 30},      {"1e-05", 0.00001}, {"abc", 0},
        {" 7", 7},          {"\t 7.5x", 7.5},    {"", 0},            {"-3.25", -3.25},
        {"+4", 4},          {".5", 0.5},         {"5.", 5},          {"1.2.3", 1.2},
        {"1e", 1},          {"1e+", 1},          {"2E3", 2000},      {"2e-1abc", 0.2},
        {"inf", 0},         {"nan", 0},          {"0x1A", 0},        {"-", 0},
        {".", 0},           {"- 5", 0},          {"007", 7},         {"1e-400", 0},
        {"90", 90},         {"3.14159265359", 3.14159265359},
        {"1e0000000000005", 100000},  {"25e-00000000000000001", 2.5},
        {"1e-99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PlatformVal, OverflowGivesSignedInfinity)
{
    // Overflow keeps the sign of the mantissa. 0.000001e400 is 1e394 and still overflows, while
    // 100000e-400 is 1e-395, below the smallest double, so it reads 0.
    EXPECT_EQ(Val("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("0.000001e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("100000e-400"), 0.0);
    EXPECT_EQ(Val("-2e99999999999999999999"), -std::numeric_limits<double>::infinity());
}

struct StrCase {
    double value;
    const char* expected;
};

TEST(PlatformStr, FifteenSignificantDigits)
{
    // Fifteen digits hide binary noise (0.1 + 0.2 prints 0.3). Exponent form starts at 1e+15
    // upward and at 1e-05 downward, and negative zero and negative NaN print without a sign.
    const StrCase cases[] = {
        {90.00000000000001, "90"},
        {36.86989764584402, "36.869897645844"},
        {3, "3"},
        {-0.0, "0"},
        {0, "0"},
        {1e20, "1e+20"},
        {0.00001, "1e-05"},
        {0.0001, "0.0001"},
        {123456789012345, "123456789012345"},
        {1e15, "1e+15"},
        {-2.5, "-2.5"},
        {500000, "500000"},
        {0.1 + 0.2, "0.3"},
        {1.5707963267950003, "1.570796326795"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(PlatformCStr, ShortestRoundTripDigits)
{
    // Up to seventeen digits appear where the double needs them; 1e16 is still written in full,
    // while 1e17 switches to exponent form.
    const StrCase cases[] = {
        {57.29577951307855, "57.29577951307855"},
        {20.999999999999996, "20.999999999999996"},
        {100000, "100000"},
        {3.410605131648481e-12, "3.410605131648481e-12"},
        {1e16, "10000000000000000"},
        {1e17, "1e+17"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {1e100, "1e+100"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.value), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(PlatformCStr, ReadsBackExactly)
{
    // None of these values has a short exact decimal form, so only shortest round-trip digits give
    // the same double back.
    const double values[] = {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-3, 12345.678901234567, 6.02214076e23};
    for (double v : values)
        EXPECT_EQ(Val(CStr(v)), v) << CStr(v).toStdString();
}

// Qt puts the user's locale into the C runtime; a German one must not turn
// "." into "," in either direction.
TEST(PlatformTextNum, IgnoresAGermanLocale)
{
    // The previous C locale is kept so it can be restored at the end; Qt's default locale is
    // likewise set back to C.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing (the test script generates it)";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Str(3.5), "3.5");
    EXPECT_EQ(CStr(3.5), "3.5");
    EXPECT_EQ(Val("3.5"), 3.5);
    // A comma is not a decimal point here either, so reading stops at it.
    EXPECT_EQ(Val("3,5"), 3.0);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
