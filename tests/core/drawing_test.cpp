// SPDX-License-Identifier: MIT
#include "drawing.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tavrisk {
namespace {

using testing::Shown4;

struct BlankCase {
    const char* name;
    float inputs[5];
    const char* shownD;  // nullptr: the radicand is negative
};

class CupWithoutFlange : public ::testing::TestWithParam<BlankCase> {};

TEST_P(CupWithoutFlange, BlankDiameter)
{
    const BlankCase& c = GetParam();
    const Checked<float> d = CupBlankDiameter(c.inputs[0], c.inputs[1], c.inputs[2]);
    if (c.shownD == nullptr) {
        ASSERT_FALSE(d.ok()) << c.name;
        EXPECT_EQ(d.failure(), ArithmeticFailure::NegativeSquareRoot) << c.name;
        return;
    }
    ASSERT_TRUE(d.ok()) << c.name;
    EXPECT_EQ(Shown4(*d), c.shownD) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CupWithoutFlange,
    ::testing::Values(BlankCase{"defaults", {10, 2, 10}, "21.5258"},
                      BlankCase{"whole number", {4, 0, 3}, "8.0"},
                      BlankCase{"nothing to draw", {0, 0, 25}, "0.0"},
                      BlankCase{"large cup", {50, 5, 40}, "100.2796"},
                      BlankCase{"zero diameter", {0, 2, 10}, nullptr},
                      BlankCase{"corner too large", {2, 2, 0}, nullptr}));

TEST(CupBlankDiameter, ResultIsTheSinglePrecisionRoot)
{
    EXPECT_EQ(*CupBlankDiameter(10, 2, 10), 21.525799f);
}

TEST(CupBlankDiameter, RootBeyondTheSingleRangeIsAFailure)
{
    EXPECT_EQ(CupBlankDiameter(3e38f, 0, 3e38f).failure(), ArithmeticFailure::OutOfRange);
}

class CupWithFlange : public ::testing::TestWithParam<BlankCase> {};

TEST_P(CupWithFlange, BlankDiameter)
{
    const BlankCase& c = GetParam();
    const float* in = c.inputs;
    const Checked<float> d = FlangedCupBlankDiameter(in[0], in[1], in[2], in[3], in[4]);
    if (c.shownD == nullptr) {
        ASSERT_FALSE(d.ok()) << c.name;
        EXPECT_EQ(d.failure(), ArithmeticFailure::NegativeSquareRoot) << c.name;
        return;
    }
    ASSERT_TRUE(d.ok()) << c.name;
    EXPECT_EQ(Shown4(*d), c.shownD) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CupWithFlange,
    ::testing::Values(BlankCase{"defaults", {22, 14, 2, 2, 12}, "32.5527"},
                      // Swapped radii must give different blanks: the larger bottom
                      // corner radius gives the smaller blank.
                      BlankCase{"larger bottom radius", {22, 14, 1, 3, 12}, "32.4838"},
                      BlankCase{"larger flange radius", {22, 14, 3, 1, 12}, "32.6215"},
                      BlankCase{"whole number", {14, 14, 0, 0, 0}, "14.0"},
                      BlankCase{"flange narrower than cup", {10, 14, 2, 2, 0}, "1.9183"},
                      BlankCase{"negative radicand", {1, 14, 2, 2, 0}, nullptr}));

TEST(FlangedCupBlankDiameter, WorkedExampleIsTheSinglePrecisionRoot)
{
    EXPECT_EQ(*FlangedCupBlankDiameter(22, 14, 2, 2, 12), 32.552727f);
}

}  // namespace
}  // namespace tavrisk
