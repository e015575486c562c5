// SPDX-License-Identifier: MIT
#include "bending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "test_support.h"

namespace tavrisk {
namespace {

using testing::Shown3;
using testing::Shown4;

// ---- L-bend ---------------------------------------------------------------

struct LBendCase {
    const char* name;
    float l1, l2, t, r, a;
    const char* shownK;  // nullptr: refused, R/T below the table
    const char* shownL;
};

class LBendCases : public ::testing::TestWithParam<LBendCase> {};

TEST_P(LBendCases, ShowsKAndLengthOrRefuses)
{
    const LBendCase& c = GetParam();
    const Checked<LBendResult> result = LBendDevelopment(c.l1, c.l2, c.t, c.r, c.a);
    ASSERT_TRUE(result.ok()) << c.name;
    if (c.shownK == nullptr) {
        EXPECT_EQ(result->regime, NeutralLayerRegime::BelowTable) << c.name;
        return;
    }
    EXPECT_NE(result->regime, NeutralLayerRegime::BelowTable) << c.name;
    EXPECT_EQ(Shown3(result->coefficient), c.shownK) << c.name;
    EXPECT_EQ(Shown4(result->length), c.shownL) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LBendCases,
    ::testing::Values(LBendCase{"defaults", 10, 10, 0.5f, 0.5f, 90, "0.41", "21.1074"},
                      LBendCase{"ratio 0.08", 10, 10, 0.5f, 0.04f, 90, nullptr, nullptr},
                      LBendCase{"R = 0", 10, 10, 0.5f, 0, 90, nullptr, nullptr},
                      LBendCase{"negative R", 10, 10, 0.5f, -1, 90, nullptr, nullptr},
                      LBendCase{"ratio exactly 0.1", 10, 10, 0.5f, 0.05f, 90, "0.23", "20.2592"},
                      LBendCase{"ratio 2.5", 10, 10, 1, 2.5f, 90, "0.455", "24.6417"},
                      LBendCase{"ratio exactly 6.5", 10, 10, 0.5f, 3.25f, 90, "0.5", "25.4978"},
                      LBendCase{"ratio 10", 10, 10, 0.5f, 5, 90, "0.5", "28.2467"},
                      LBendCase{"no bend", 10, 10, 0.5f, 0.5f, 0, "0.41", "20.0"},
                      LBendCase{"folded back", 10, 10, 0.5f, 0.5f, 180, "0.41", "22.2148"}),
    testing::CaseName());

TEST(LBendDevelopment, LengthStaysInDoublePrecision)
{
    // 21.10741... rounded to single would still show 21.1074, so look further:
    // the double value keeps digits a float cannot hold.
    const Checked<LBendResult> result = LBendDevelopment(10, 10, 0.5f, 0.5f, 90);
    ASSERT_TRUE(result.ok());
    EXPECT_NE(result->length, static_cast<double>(static_cast<float>(result->length)));
}

TEST(LBendDevelopment, RatioThatCannotBeFormedIsAFailure)
{
    EXPECT_EQ(LBendDevelopment(10, 10, 0, 0.5f, 90).failure(), ArithmeticFailure::DivisionByZero);
    EXPECT_EQ(LBendDevelopment(10, 10, 0, 0, 90).failure(), ArithmeticFailure::DivisionByZero);
    EXPECT_EQ(LBendDevelopment(10, 10, 1e-30f, 3e30f, 90).failure(), ArithmeticFailure::OutOfRange);
}

// ---- U-bend ---------------------------------------------------------------

struct UBendCase {
    const char* name;
    float r1, r2, a1, a2;  // L1 = L2 = L3 = 10 and T = 0.5 throughout
    NeutralLayerRegime regime1, regime2;
    const char* shownK1;
    const char* shownK2;
    const char* shownL;
};

class UBendCases : public ::testing::TestWithParam<UBendCase> {};

TEST_P(UBendCases, ShowsBothCoefficientsAndLength)
{
    const UBendCase& c = GetParam();
    const Checked<UBendResult> result = UBendDevelopment(10, 10, 10, 0.5f, c.r1, c.r2, c.a1, c.a2);
    ASSERT_TRUE(result.ok()) << c.name;
    EXPECT_EQ(result->regime1, c.regime1) << c.name;
    EXPECT_EQ(result->regime2, c.regime2) << c.name;
    if (c.shownL == nullptr)
        return;
    EXPECT_EQ(Shown3(result->coefficient1), c.shownK1) << c.name;
    EXPECT_EQ(Shown3(result->coefficient2), c.shownK2) << c.name;
    ASSERT_TRUE(result->length.ok()) << c.name;
    EXPECT_EQ(Shown4(*result->length), c.shownL) << c.name;
}

constexpr auto Below = NeutralLayerRegime::BelowTable;
constexpr auto In = NeutralLayerRegime::InTable;
constexpr auto Beyond = NeutralLayerRegime::BeyondTable;

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, UBendCases,
    ::testing::Values(
        UBendCase{"defaults", 0.5f, 0.5f, 90, 90, In, In, "0.41", "0.41", "32.2148"},
        UBendCase{"both ratios low", 0.04f, 0.04f, 90, 90, Below, Below, nullptr, nullptr, nullptr},
        UBendCase{"first ratio low", 0.04f, 0.5f, 90, 90, Below, In, nullptr, nullptr, nullptr},
        UBendCase{"second ratio low", 0.5f, 0.04f, 90, 90, In, Below, nullptr, nullptr, nullptr},
        UBendCase{"second beyond", 0.5f, 5, 90, 90, In, Beyond, "0.41", "0.5", "39.3541"},
        UBendCase{"first beyond", 5, 0.5f, 90, 90, Beyond, In, "0.5", "0.41", "39.3541"},
        UBendCase{"both beyond", 5, 5, 90, 90, Beyond, Beyond, "0.5", "0.5", "46.4934"},
        UBendCase{"first exactly 6.5", 3.25f, 0.5f, 90, 90, Beyond, In, "0.5", "0.41", "36.6052"},
        UBendCase{"first exactly 0.1", 0.05f, 0.5f, 90, 90, In, In, "0.23", "0.41", "31.3666"},
        UBendCase{"no bends", 0.5f, 0.5f, 0, 0, In, In, "0.41", "0.41", "30.0"}),
    testing::CaseName());

TEST(UBendDevelopment, LengthIsRoundedToSinglePrecision)
{
    const Checked<UBendResult> result = UBendDevelopment(10, 10, 10, 0.5f, 0.5f, 0.5f, 90, 90);
    ASSERT_TRUE(result.ok());
    ASSERT_TRUE(result->length.ok());
    // The float nearest the sum (32.21482...), not the double itself.
    EXPECT_EQ(*result->length, 32.2148247f);
}

TEST(UBendDevelopment, Failures)
{
    EXPECT_EQ(UBendDevelopment(10, 10, 10, 0, 0.5f, 0.5f, 90, 90).failure(),
              ArithmeticFailure::DivisionByZero);
    // The coefficients are there to be shown; only the length leaves the single range.
    const Checked<UBendResult> huge = UBendDevelopment(3e38f, 3e38f, 3e38f, 0.5f, 5, 5, 90, 90);
    ASSERT_TRUE(huge.ok());
    EXPECT_EQ(Shown3(huge->coefficient1), "0.5");
    EXPECT_EQ(huge->length.failure(), ArithmeticFailure::OutOfRange);
}

// ---- Springback -----------------------------------------------------------

struct SpringbackCase {
    const char* name;
    double r, a, t, e, sigma;
    const char* shownRp;
    const char* shownAp;
};

class SpringbackCases : public ::testing::TestWithParam<SpringbackCase> {};

TEST_P(SpringbackCases, PunchRadiusAndAngle)
{
    const SpringbackCase& c = GetParam();
    const Checked<SpringbackResult> result = BendSpringback(c.r, c.a, c.t, c.e, c.sigma);
    ASSERT_TRUE(result.ok()) << c.name;
    EXPECT_EQ(Shown4(result->punchRadius), c.shownRp) << c.name;
    EXPECT_EQ(Shown4(result->punchAngle), c.shownAp) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SpringbackCases,
    ::testing::Values(
        SpringbackCase{"defaults", 9, 33.8, 0.8, 211000, 400, "8.4588", "35.9626"},
        SpringbackCase{"R/t 2.5", 2, 33.8, 0.8, 211000, 400, "1.972", "34.2806"},
        SpringbackCase{"R/t exactly 5", 4, 33.8, 0.8, 211000, 400, "3.8894", "34.7611"},
        SpringbackCase{"no yield stress", 9, 90, 0.8, 211000, 0, "9.0", "90.0"},
        SpringbackCase{"mild steel", 100, 90, 1, 206000, 235, "74.5027", "120.801"},
        SpringbackCase{"negative R", -1, 33.8, 0.8, 211000, 400, "-1.0072", "33.5597"}),
    testing::CaseName());

TEST(BendSpringback, WorkedExampleInFullDoublePrecision)
{
    const Checked<SpringbackResult> result = BendSpringback(9, 33.8, 0.8, 211000, 400);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(FormatFixed(result->punchRadius, 8), "8.45879733");
    EXPECT_EQ(FormatFixed(result->punchAngle, 8), "35.96255924");
}

// Below R/t = 5 the radius hardly springs back and the angle is for the handbook.
// R/t is formed in double and compared unrounded: 5 itself gives no advice, the
// double just below it does (rounded to single it would be 5 again).
struct SpringbackAdviceCase {
    const char* name;
    double r, t;
    bool advice;
};

class SpringbackAdvice : public ::testing::TestWithParam<SpringbackAdviceCase> {};

TEST_P(SpringbackAdvice, RadiusSpringsBackLittleBelowRatioFive)
{
    const SpringbackAdviceCase& c = GetParam();
    const Checked<SpringbackResult> result = BendSpringback(c.r, 33.8, c.t, 211000, 400);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->radiusSpringsBackLittle, c.advice);
}

INSTANTIATE_TEST_SUITE_P(
    Boundary, SpringbackAdvice,
    ::testing::Values(SpringbackAdviceCase{"R/t exactly 5", 5, 1, false},
                      SpringbackAdviceCase{"R/t just below 5", std::nextafter(5.0, 0.0), 1, true},
                      SpringbackAdviceCase{"R/t just above 5", std::nextafter(5.0, 6.0), 1, false},
                      SpringbackAdviceCase{"4 over 0.8 rounds to 5", 4, 0.8, false},
                      SpringbackAdviceCase{"R/t 2.5", 2, 0.8, true},
                      SpringbackAdviceCase{"defaults R/t 11.25", 9, 0.8, false},
                      SpringbackAdviceCase{"negative R", -1, 0.8, true}),
    testing::CaseName());

TEST(BendSpringback, ZeroDivisorsAndOverflowAreFailures)
{
    struct Case {
        double r, a, t, e, sigma;
        ArithmeticFailure failure;
    };
    const Case cases[] = {
        {9, 33.8, 0, 211000, 400, ArithmeticFailure::DivisionByZero},       // E·t = 0
        {9, 33.8, 0.8, 0, 400, ArithmeticFailure::DivisionByZero},          // E = 0
        {0, 33.8, 0.8, 211000, 400, ArithmeticFailure::DivisionByZero},     // 1/R
        {1, 10, 1, 3, -1, ArithmeticFailure::DivisionByZero},               // c + 1/R = 0
        {9, 33.8, 1e-200, 1e-200, 400, ArithmeticFailure::DivisionByZero},  // E·t underflows
        {9, 33.8, 0.8, 211000, 1e308, ArithmeticFailure::OutOfRange},       // σs·3
        {1e300, 1e300, 0.8, 211000, 0, ArithmeticFailure::OutOfRange},      // R·a
        {1e300, 33.8, 1e-300, 211000, 400, ArithmeticFailure::OutOfRange},  // R/t
        // Rp is formed before R·a: its failure is the one reported.
        {1e300, 1e300, 0.8, 0, 400, ArithmeticFailure::DivisionByZero},
    };
    for (const Case& c : cases) {
        const Checked<SpringbackResult> result = BendSpringback(c.r, c.a, c.t, c.e, c.sigma);
        ASSERT_FALSE(result.ok()) << c.r << " " << c.t << " " << c.e << " " << c.sigma;
        EXPECT_EQ(result.failure(), c.failure);
    }
}

}  // namespace
}  // namespace tavrisk
