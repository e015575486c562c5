// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace tavrisk {
namespace {

TEST(FormatFixed, PatternsWithThreeAndFourDecimals)
{
    struct Case {
        double value;
        int decimals;
        const char* shown;
    };
    const Case cases[] = {
        {2, 3, "2.0"},
        {0.41f, 3, "0.41"},
        {1.08888, 3, "1.089"},
        {0.0004, 3, "0.0"},
        {1234.5678, 3, "1234.568"},
        {-0.25, 3, "-0.25"},
        {1.0899, 3, "1.09"},
        {1.0894, 3, "1.089"},
        {21.10741, 4, "21.1074"},
        {15, 4, "15.0"},
        {8.45878, 4, "8.4588"},
        {2.00004, 4, "2.0"},
        // Exact binary halfway cases round half to even.
        {0.0625, 3, "0.062"},
        {0.1875, 3, "0.188"},
        {2.5, 0, "2.0"},
        // Negative values that round to zero lose their sign.
        {-0.0, 3, "0.0"},
        {-0.0004, 3, "0.0"},
        {-0.00004, 4, "0.0"},
        // No exponent and no grouping, however large.
        {1e20, 4, "100000000000000000000.0"},
        {FLT_MAX, 4, "340282346638528859811704183484516925440.0"},
        {-1e-30, 4, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.shown) << c.value << " / " << c.decimals;
}

TEST(FormatFixed, WorksFromTheExactBinaryValueOfASingle)
{
    // 1234.5677f is 1234.5677490234375: four decimals show ...7749 → 1234.5677.
    EXPECT_EQ(FormatFixed(1234.5677f, 4), "1234.5677");
    // 0.1f is 0.100000001490116...: seven decimals still show 0.1.
    EXPECT_EQ(FormatFixed(0.1f, 4), "0.1");
}

TEST(ParseDecimal, AcceptedForms)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"10", 10},        {"0.5", 0.5}, {"+1.5", 1.5},     {"-2", -2},
        {".5", 0.5},       {"5.", 5},    {"1e3", 1000},     {"1E+3", 1000},
        {"1.5e-2", 0.015}, {"007", 7},   {"-0.25E1", -2.5}, {"0e99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        const auto single = ParseDecimalSingle(c.text);
        EXPECT_EQ(single.status, NumberTextStatus::Ok) << c.text;
        EXPECT_EQ(single.value, static_cast<float>(c.value)) << c.text;
        const auto dbl = ParseDecimalDouble(c.text);
        EXPECT_EQ(dbl.status, NumberTextStatus::Ok) << c.text;
        EXPECT_EQ(dbl.value, c.value) << c.text;
    }
}

TEST(ParseDecimal, RefusedForms)
{
    EXPECT_EQ(ParseDecimalSingle("").status, NumberTextStatus::Empty);
    for (const char* text :
         {"abc",   "1.2.3", "1e",  "e5",  "1e+", "inf", "-inf", "nan",   "NaN", "infinity", "0x10",
          "0x1p3", "1,000", "--1", "+-1", "1 2", ".",   "-",    "1e2.5", "1d3", "1_000",    "١٢"}) {
        EXPECT_EQ(ParseDecimalSingle(text).status, NumberTextStatus::NotANumber) << text;
        EXPECT_EQ(ParseDecimalDouble(text).status, NumberTextStatus::NotANumber) << text;
    }
}

TEST(ParseDecimal, RoundsCorrectlyToTheRequestedPrecision)
{
    EXPECT_EQ(ParseDecimalSingle("0.1").value, 0.1f);
    EXPECT_EQ(ParseDecimalDouble("0.1").value, 0.1);
    EXPECT_EQ(ParseDecimalSingle("16777217").value, 16777216.0f);  // tie to even
    EXPECT_EQ(ParseDecimalSingle("3.4028235e38").value, FLT_MAX);
    EXPECT_EQ(ParseDecimalDouble("1.7976931348623157e308").value, DBL_MAX);
}

TEST(ParseDecimal, OverflowIsRefusedUnderflowIsSignedZero)
{
    EXPECT_EQ(ParseDecimalSingle("1e39").status, NumberTextStatus::OutOfRange);
    EXPECT_EQ(ParseDecimalSingle("-3.5e38").status, NumberTextStatus::OutOfRange);
    EXPECT_EQ(ParseDecimalDouble("1e39").status, NumberTextStatus::Ok);
    EXPECT_EQ(ParseDecimalDouble("1e309").status, NumberTextStatus::OutOfRange);
    EXPECT_EQ(ParseDecimalDouble("1e99999999999999999999").status, NumberTextStatus::OutOfRange);

    const auto tiny = ParseDecimalSingle("1e-50");
    EXPECT_EQ(tiny.status, NumberTextStatus::Ok);
    EXPECT_EQ(tiny.value, 0.0f);
    EXPECT_FALSE(std::signbit(tiny.value));
    const auto negativeTiny = ParseDecimalSingle("-1e-50");
    EXPECT_EQ(negativeTiny.status, NumberTextStatus::Ok);
    EXPECT_TRUE(std::signbit(negativeTiny.value));
    EXPECT_EQ(ParseDecimalDouble("-1e-400").value, 0.0);
    EXPECT_TRUE(std::signbit(ParseDecimalDouble("-1e-400").value));
    EXPECT_EQ(
        ParseDecimalSingle("0.00000000000000000000000000000000000000000000000001e-99999999999")
            .status,
        NumberTextStatus::Ok);
    // Subnormals are kept, not flushed.
    EXPECT_GT(ParseDecimalSingle("1e-45").value, 0.0f);
}

}  // namespace
}  // namespace tavrisk

namespace tavrisk {
namespace {

// The short paths (a plain decimal read with one division, a fixed text worked
// out in integers) against the standard library's general conversions, on
// random values of every size the calculators meet and beyond.
TEST(NumberText, ShortPathsAgreeWithTheGeneralConversions)
{
    std::mt19937_64 random(20261213);
    const auto reference = [](double value, int decimals) {
        char buffer[400];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                             std::chars_format::fixed, decimals);
        std::string text(buffer, end);
        const std::size_t point = text.find('.');
        if (point == std::string::npos) {
            text += ".0";
        } else {
            while (text.size() > point + 2 && text.back() == '0')
                text.pop_back();
        }
        return text == "-0.0" ? std::string("0.0") : text;
    };
    for (int i = 0; i < 200000; ++i) {
        // Values from 1e-9 to 1e12 with every kind of last bits, and exact ties.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 22) - 9.0);
        double value = magnitude * std::ldexp(static_cast<double>(random() >> 11), -53);
        if (i % 7 == 0)
            value = static_cast<double>(random() % 2000000) / 16.0 / 1000.0;  // ties
        if (i % 2)
            value = -value;
        if (i % 3 == 0)
            value = static_cast<double>(static_cast<float>(value));
        for (const int decimals : {3, 4}) {
            ASSERT_EQ(FormatFixed(value, decimals), reference(value, decimals))
                << std::hexfloat << value;
        }

        // A decimal text of up to 16 digits with a point somewhere.
        std::string digits = std::to_string(random() % 10000000000000000ull);
        digits.resize(1 + random() % digits.size());
        const std::size_t point = random() % (digits.size() + 1);
        std::string text =
            (i % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
        if (point == digits.size() && i % 4 == 0)
            text.pop_back();  // no point at all
        float single{};
        double wide{};
        const char* first = text.data();
        std::from_chars(first, text.data() + text.size(), single);
        std::from_chars(first, text.data() + text.size(), wide);
        const ParsedNumber<float> parsedSingle = ParseDecimalSingle(text);
        const ParsedNumber<double> parsedDouble = ParseDecimalDouble(text);
        ASSERT_EQ(parsedSingle.status, NumberTextStatus::Ok) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(parsedSingle.value),
                  std::bit_cast<std::uint32_t>(single))
            << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(parsedDouble.value),
                  std::bit_cast<std::uint64_t>(wide))
            << text;
    }
}

}  // namespace
}  // namespace tavrisk
