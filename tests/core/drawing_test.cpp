// SPDX-License-Identifier: MIT
#include "drawing.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tavrisk {
namespace {

using testing::Shown4;

// Adapts CupBlankDiameter to the one pointer type that BlankCase holds, reading only the first
// three of the five inputs, so cups with and without a flange share a single parameterised test.
Checked<float> Cup(const float* in) { return CupBlankDiameter(in[0], in[1], in[2]); }
Checked<float> FlangedCup(const float* in)
{
    return FlangedCupBlankDiameter(in[0], in[1], in[2], in[3], in[4]);
}

// One table row, used for either calculation. inputs has room for the flanged variant's five
// values, and the plain cup leaves the last two unread.
struct BlankCase {
    const char* name;
    Checked<float> (*blank)(const float*);
    float inputs[5];
    const char* shownD;  // nullptr: the radicand is negative
};

class BlankDiameters : public ::testing::TestWithParam<BlankCase> {};

// A refusal must be NegativeSquareRoot, not just any failure. Otherwise the value is compared as
// the text Shown4 gives, so a whole result is written with one decimal, as in "8.0".
TEST_P(BlankDiameters, ShownOrRefusedAsANegativeRoot)
{
    const BlankCase& c = GetParam();
    const Checked<float> d = c.blank(c.inputs);
    if (c.shownD == nullptr) {
        ASSERT_FALSE(d.ok());
        EXPECT_EQ(d.failure(), ArithmeticFailure::NegativeSquareRoot);
        return;
    }
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(Shown4(*d), c.shownD);
}

// A cup with nothing to draw gives "0.0" rather than a refusal. A zero diameter with a corner
// radius of 2, or a corner radius larger than what remains, makes the radicand negative.
INSTANTIATE_TEST_SUITE_P(CupWithoutFlange, BlankDiameters,
                         ::testing::Values(BlankCase{"defaults", Cup, {10, 2, 10}, "21.5258"},
                                           BlankCase{"whole number", Cup, {4, 0, 3}, "8.0"},
                                           BlankCase{"nothing to draw", Cup, {0, 0, 25}, "0.0"},
                                           BlankCase{"large cup", Cup, {50, 5, 40}, "100.2796"},
                                           BlankCase{"zero diameter", Cup, {0, 2, 10}, nullptr},
                                           BlankCase{"corner too large", Cup, {2, 2, 0}, nullptr}),
                         testing::CaseName());

// A flange narrower than the cup still gives a small positive blank, 1.9183. Shrinking the first
// input to 1 is what turns the radicand negative.
INSTANTIATE_TEST_SUITE_P(
    CupWithFlange, BlankDiameters,
    ::testing::Values(BlankCase{"defaults", FlangedCup, {22, 14, 2, 2, 12}, "32.5527"},
                      // Swapped radii must give different blanks: the larger bottom
                      // corner radius gives the smaller blank.
                      BlankCase{"larger bottom radius", FlangedCup, {22, 14, 1, 3, 12}, "32.4838"},
                      BlankCase{"larger flange radius", FlangedCup, {22, 14, 3, 1, 12}, "32.6215"},
                      BlankCase{"whole number", FlangedCup, {14, 14, 0, 0, 0}, "14.0"},
                      BlankCase{
                          "flange narrower than cup", FlangedCup, {10, 14, 2, 2, 0}, "1.9183"},
                      BlankCase{"negative radicand", FlangedCup, {1, 14, 2, 2, 0}, nullptr}),
    testing::CaseName());

// Compares the float itself rather than its four-decimal text, so any change in rounding of the
// single-precision root is caught.
TEST(CupBlankDiameter, ResultIsTheSinglePrecisionRoot)
{
    EXPECT_EQ(*CupBlankDiameter(10, 2, 10), 21.525799f);
}

// Inputs near the float maximum would push the root past the single range. That must come back as
// OutOfRange rather than as an infinite value.
TEST(CupBlankDiameter, RootBeyondTheSingleRangeIsAFailure)
{
    EXPECT_EQ(CupBlankDiameter(3e38f, 0, 3e38f).failure(), ArithmeticFailure::OutOfRange);
}

TEST(FlangedCupBlankDiameter, WorkedExampleIsTheSinglePrecisionRoot)
{
    EXPECT_EQ(*FlangedCupBlankDiameter(22, 14, 2, 2, 12), 32.552727f);
}

}  // namespace
}  // namespace tavrisk
