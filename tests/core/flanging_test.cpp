// SPDX-License-Identifier: MIT
#include "flanging.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace tavrisk {
namespace {

using testing::Shown3;
using testing::Shown4;

// ---- Pre-hole flanging ----------------------------------------------------

struct PreHoleCase {
    // Printed with every failed expectation, so a broken row can be found.
    const char* name;
    // Passed in this order to PreHoleFlanging as diameter, height, R, T and Kmin.
    float d, h, r, t, kmin;
    const char* shownD0;  // nullptr: refused, R/T below the table
    const char* shownHmax;
    bool warns;
};

class PreHoleCases : public ::testing::TestWithParam<PreHoleCase> {};

// A ratio below the table is not an arithmetic failure. The result is ok, and its regime says
// BelowTable. Rows that are accepted compare both values at three decimals, along with the height
// warning.
TEST_P(PreHoleCases, HoleDiameterAndLargestHeight)
{
    const PreHoleCase& c = GetParam();
    const auto result = PreHoleFlanging(c.d, c.h, c.r, c.t, c.kmin);
    ASSERT_TRUE(result.ok()) << c.name;
    if (c.shownD0 == nullptr) {
        EXPECT_EQ(result->regime, NeutralLayerRegime::BelowTable) << c.name;
        return;
    }
    ASSERT_TRUE(result->holeDiameter.ok() && result->maxHeight.ok()) << c.name;
    EXPECT_EQ(Shown3(*result->holeDiameter), c.shownD0) << c.name;
    EXPECT_EQ(Shown3(*result->maxHeight), c.shownHmax) << c.name;
    EXPECT_EQ(result->heightExceedsMax, c.warns) << c.name;
}

// The rows at a ratio of exactly 0.1 and 6.5 pin the table's ends, and a ratio of 8 lies beyond
// the top. In "too high", H = 1.7 is above Hmax = 1.057, so the warning is set and the hole
// shrinks, while Hmax stays as it is.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PreHoleCases,
    ::testing::Values(
        PreHoleCase{"defaults", 3.45f, 1, 0.2f, 0.4f, 0.65f, "2.357", "1.057", false},
        PreHoleCase{"between table points", 3.45f, 1, 0.3f, 0.4f, 0.65f, "2.411", "1.084", false},
        PreHoleCase{"too high", 3.45f, 1.7f, 0.2f, 0.4f, 0.65f, "0.957", "1.057", true},
        PreHoleCase{"ratio exactly 0.1", 3.45f, 1, 0.1f, 1, 0.65f, "3.813", "1.785", false},
        PreHoleCase{"ratio 0.05", 3.45f, 1, 0.02f, 0.4f, 0.65f, nullptr, nullptr, false},
        PreHoleCase{"R = 0", 3.45f, 1, 0, 0.4f, 0.65f, nullptr, nullptr, false},
        PreHoleCase{"ratio exactly 6.5", 50, 10, 3.25f, 0.5f, 0.65f, "33.504", "10.502", false},
        PreHoleCase{"ratio 8", 50, 10, 4, 0.5f, 0.65f, "34.148", "10.824", false}),
    testing::CaseName());

// R/T = 0.2/0.4 = 0.5 must select a coefficient of exactly 0.37. Seven decimals pin the
// single-precision values beyond what Shown3 shows.
TEST(PreHoleFlanging, WorkedExampleToSinglePrecision)
{
    const auto result = PreHoleFlanging(3.45f, 1, 0.2f, 0.4f, 0.65f);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->coefficient, 0.37f);
    EXPECT_EQ(FormatFixed(*result->holeDiameter, 7), "2.3567259");
    EXPECT_EQ(FormatFixed(*result->maxHeight, 7), "1.0571129");
}

// The warning is a strict comparison on floats. The computed Hmax itself does not warn, and the
// next float above it does.
TEST(PreHoleFlanging, HeightEqualToSinglePrecisionMaximumDoesNotWarn)
{
    const auto reference = PreHoleFlanging(3.45f, 1, 0.2f, 0.4f, 0.65f);
    const float hmax = *reference->maxHeight;
    EXPECT_FALSE(PreHoleFlanging(3.45f, hmax, 0.2f, 0.4f, 0.65f)->heightExceedsMax);
    EXPECT_TRUE(
        PreHoleFlanging(3.45f, std::nextafter(hmax, 10.0f), 0.2f, 0.4f, 0.65f)->heightExceedsMax);
}

TEST(PreHoleFlanging, UsesOneStepBelowSinglePrecisionPi)
{
    EXPECT_EQ(PreHoleFlangingPi, std::nextafter(static_cast<float>(M_PI), 0.0f));
}

// T = 0 fails the whole call. An overflow fails the results one by one inside an ok result
// instead.
TEST(PreHoleFlanging, Failures)
{
    EXPECT_EQ(PreHoleFlanging(3.45f, 1, 0.2f, 0, 0.65f).failure(),
              ArithmeticFailure::DivisionByZero);
    // d0 leaves the single range: neither result is available.
    const auto huge = PreHoleFlanging(3e38f, -3e38f, 1, 1, 0.65f);
    ASSERT_TRUE(huge.ok());
    EXPECT_FALSE(huge->holeDiameter.ok());
    EXPECT_FALSE(huge->maxHeight.ok());
    // d0 fits, Hmax does not (Kmin far out of its usual range).
    const auto onlyHole = PreHoleFlanging(1e38f, 4e37f, 1, 1, -8);
    // Kmin = −8 lets the hole diameter fit while the maximum height overflows, so the two results
    // fail independently.
    ASSERT_TRUE(onlyHole.ok());
    EXPECT_TRUE(onlyHole->holeDiameter.ok());
    EXPECT_EQ(onlyHole->maxHeight.failure(), ArithmeticFailure::OutOfRange);
}

// ---- Drawn flange ---------------------------------------------------------

struct DrawnFlangeCase {
    const char* name;
    float h, r, t, d, k0;
    // Flange height, draw depth and hole diameter, each compared at four decimals.
    const char* shownH;
    const char* shownH1;
    const char* shownD0;
    // Expected value of ringTooNarrow.
    bool warns;
};

class DrawnFlangeCases : public ::testing::TestWithParam<DrawnFlangeCase> {};

// ringTooNarrow is checked as well, so it must be ok before it is compared.
TEST_P(DrawnFlangeCases, HeightsAndHole)
{
    const DrawnFlangeCase& c = GetParam();
    const DrawnFlangeResult result = DrawnFlange(c.h, c.r, c.t, c.d, c.k0);
    ASSERT_TRUE(result.flangeHeight.ok() && result.drawDepth.ok() && result.holeDiameter.ok());
    EXPECT_EQ(Shown4(*result.flangeHeight), c.shownH) << c.name;
    EXPECT_EQ(Shown4(*result.drawDepth), c.shownH1) << c.name;
    EXPECT_EQ(Shown4(*result.holeDiameter), c.shownD0) << c.name;
    ASSERT_TRUE(result.ringTooNarrow.ok()) << c.name;
    EXPECT_EQ(*result.ringTooNarrow, c.warns) << c.name;
}

// In every row, h + h1 equals H + R (3.7843 + 8.2157 = 12), and d0 equals K0·d (0.75·20 = 15). The
// ring (1 − K0)·d warns when it is below 2R. A ring of exactly 4 with R = 2 does not warn, and
// neither does a ring of 0 with R = 0.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DrawnFlangeCases,
    ::testing::Values(
        DrawnFlangeCase{"defaults", 10, 2, 0.5f, 20, 0.75f, "3.7843", "8.2157", "15.0", false},
        DrawnFlangeCase{"narrow ring", 10, 2, 0.5f, 20, 0.85f, "2.7843", "9.2157", "17.0", true},
        DrawnFlangeCase{"ring exactly 2R", 10, 2, 0.5f, 16, 0.75f, "3.2843", "8.7157", "12.0",
                        false},
        // (1 − 0.8)·20 rounds just below 4 in single precision: the warning is right.
        DrawnFlangeCase{"K0 = 0.8", 10, 2, 0.5f, 20, 0.8f, "3.2843", "8.7157", "16.0", true},
        DrawnFlangeCase{"K0 = 1", 10, 2, 0.5f, 20, 1, "1.2843", "10.7157", "20.0", true},
        DrawnFlangeCase{"K0 = 1, sharp corner", 10, 0, 0.5f, 20, 1, "0.1427", "9.8573", "20.0",
                        false},
        DrawnFlangeCase{"zero thickness and diameter", 10, 2, 0, 0, 0.75f, "1.1416", "10.8584",
                        "0.0", true}),
    testing::CaseName());

// Seven decimals pin the single-precision rounding behind the four-decimal texts.
TEST(DrawnFlange, WorkedExampleToSinglePrecision)
{
    const DrawnFlangeResult result = DrawnFlange(10, 2, 0.5f, 20, 0.75f);
    EXPECT_EQ(FormatFixed(*result.flangeHeight, 7), "3.7842917");
    EXPECT_EQ(FormatFixed(*result.drawDepth, 7), "8.2157078");
}

// A step that overflows makes every later result unavailable. In the second call the hole is
// refused even though K0·d = −2e38 would fit, because the draw depth before it failed.
TEST(DrawnFlange, OverflowStopsAtTheStepWhereItOccurs)
{
    const DrawnFlangeResult hFails = DrawnFlange(10, 3.4e38f, 3.4e38f, 3.4e38f, -1);
    EXPECT_FALSE(hFails.flangeHeight.ok());
    EXPECT_FALSE(hFails.holeDiameter.ok());

    // h = 2e38 fits, h1 = −3.4e38 − 2e38 does not.
    const DrawnFlangeResult h1Fails = DrawnFlange(-3.4e38f, 0, 0, 2e38f, -1);
    EXPECT_TRUE(h1Fails.flangeHeight.ok());
    EXPECT_EQ(h1Fails.drawDepth.failure(), ArithmeticFailure::OutOfRange);
    EXPECT_FALSE(h1Fails.holeDiameter.ok());
}

}  // namespace
}  // namespace tavrisk
