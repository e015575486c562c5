// SPDX-License-Identifier: MIT
#include "neutral_layer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "test_support.h"

namespace tavrisk {
namespace {

using testing::Shown4;

TEST(NeutralLayerCoefficient, EveryTablePointBelowTheLastGivesItsOwnCoefficient)
{
    for (std::size_t row = 0; row + 1 < NeutralLayerTable.size(); ++row) {
        const NeutralLayerLookup k = NeutralLayerCoefficient(NeutralLayerTable[row].ratio);
        EXPECT_EQ(k.regime, NeutralLayerRegime::InTable) << "row " << row + 1;
        EXPECT_EQ(k.coefficient, NeutralLayerTable[row].coefficient) << "row " << row + 1;
    }
    const NeutralLayerLookup last = NeutralLayerCoefficient(NeutralLayerTable.back().ratio);
    EXPECT_EQ(last.regime, NeutralLayerRegime::BeyondTable);
    EXPECT_EQ(last.coefficient, 0.5f);
}

TEST(NeutralLayerCoefficient, LowerLimitIsTheSinglePrecisionTenth)
{
    EXPECT_EQ(NeutralLayerCoefficient(0.1f).regime, NeutralLayerRegime::InTable);
    EXPECT_EQ(NeutralLayerCoefficient(0.1f).coefficient, 0.23f);
    EXPECT_EQ(NeutralLayerCoefficient(std::nextafter(0.1f, 0.0f)).regime,
              NeutralLayerRegime::BelowTable);
}

struct RatioCase {
    float ratio;
    NeutralLayerRegime regime;
    const char* shownK;  // four decimals; empty when BelowTable
};

class NeutralLayerCases : public ::testing::TestWithParam<RatioCase> {};

TEST_P(NeutralLayerCases, RegimeAndInterpolatedCoefficient)
{
    const RatioCase& c = GetParam();
    const NeutralLayerLookup k = NeutralLayerCoefficient(c.ratio);
    EXPECT_EQ(k.regime, c.regime) << "ratio " << c.ratio;
    if (c.regime != NeutralLayerRegime::BelowTable) {
        EXPECT_EQ(Shown4(k.coefficient), c.shownK) << "ratio " << c.ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NeutralLayerCases,
    ::testing::Values(RatioCase{0.15f, NeutralLayerRegime::InTable, "0.26"},
                      RatioCase{0.75f, NeutralLayerRegime::InTable, "0.395"},
                      RatioCase{1.0f, NeutralLayerRegime::InTable, "0.41"},
                      RatioCase{1.25f, NeutralLayerRegime::InTable, "0.425"},
                      RatioCase{2.5f, NeutralLayerRegime::InTable, "0.455"},
                      RatioCase{5.75f, NeutralLayerRegime::InTable, "0.49"},
                      RatioCase{6.0f, NeutralLayerRegime::InTable, "0.4933"},
                      RatioCase{6.4f, NeutralLayerRegime::InTable, "0.4987"},
                      RatioCase{std::nextafter(6.5f, 0.0f), NeutralLayerRegime::InTable, "0.5"},
                      RatioCase{6.5f, NeutralLayerRegime::BeyondTable, "0.5"},
                      RatioCase{10.0f, NeutralLayerRegime::BeyondTable, "0.5"},
                      RatioCase{1000.0f, NeutralLayerRegime::BeyondTable, "0.5"},
                      RatioCase{INFINITY, NeutralLayerRegime::BeyondTable, "0.5"},
                      RatioCase{0.08f, NeutralLayerRegime::BelowTable, ""},
                      RatioCase{0.0f, NeutralLayerRegime::BelowTable, ""},
                      RatioCase{-0.0f, NeutralLayerRegime::BelowTable, ""},
                      RatioCase{-1.0f, NeutralLayerRegime::BelowTable, ""},
                      RatioCase{-INFINITY, NeutralLayerRegime::BelowTable, ""}),
    [](const ::testing::TestParamInfo<RatioCase>& row) {
        // "ratio_0_15", "ratio_minus_0", "ratio_6_4999995": the ratio as read.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, row.param.ratio).ptr;
        std::string text(buffer, end);
        if (text[0] == '-')
            text = "minus " + text.substr(1);
        return testing::Identifier("ratio " + text);
    });

// ---- The relative radius ----------------------------------------------------

// R/t for the table: the quotient formed in double, then stored as single; the
// working shows both.
TEST(RelativeRadius, ForTheTableStoredAsSingle)
{
    struct Case {
        float radius, thickness;
        std::optional<double> quotient;
        std::optional<float> ratio;
        std::optional<ArithmeticFailure> failure;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1.0, 1.0f, std::nullopt},
        {1.0f, 3.0f, 1.0 / 3.0, 1.0f / 3.0f, std::nullopt},
        {0.1f, 1.0f, double(0.1f), 0.1f, std::nullopt},
        {-1.0f, 0.5f, -2.0, -2.0f, std::nullopt},
        {0.5f, 0.0f, std::nullopt, std::nullopt, ArithmeticFailure::DivisionByZero},
        {0.5f, -0.0f, std::nullopt, std::nullopt, ArithmeticFailure::DivisionByZero},
        // The quotient fits a double but not a float: formed, not stored.
        {3e30f, 1e-30f, double(3e30f) / double(1e-30f), std::nullopt,
         ArithmeticFailure::OutOfRange},
    };
    for (const Case& c : cases) {
        RatioSteps steps;
        const Checked<float> ratio = RelativeRadius(c.radius, c.thickness, &steps);
        EXPECT_EQ(steps.quotient, c.quotient) << c.radius << " / " << c.thickness;
        EXPECT_EQ(steps.ratio, c.ratio) << c.radius << " / " << c.thickness;
        ASSERT_EQ(ratio.ok(), !c.failure.has_value()) << c.radius << " / " << c.thickness;
        if (c.failure)
            EXPECT_EQ(ratio.failure(), *c.failure) << c.radius << " / " << c.thickness;
        else
            EXPECT_EQ(*ratio, *c.ratio) << c.radius << " / " << c.thickness;
    }
}

// R/t for the springback: the double quotient, not rounded to single.
TEST(RelativeRadius, InDoubleKeptAsFormed)
{
    EXPECT_EQ(*RelativeRadius(1.0, 3.0), 1.0 / 3.0);
    EXPECT_NE(*RelativeRadius(1.0, 3.0), double(1.0f / 3.0f));
    EXPECT_EQ(*RelativeRadius(std::nextafter(5.0, 0.0), 1.0), std::nextafter(5.0, 0.0));
    EXPECT_EQ(RelativeRadius(9.0, 0.0).failure(), ArithmeticFailure::DivisionByZero);
    EXPECT_EQ(RelativeRadius(1e300, 1e-300).failure(), ArithmeticFailure::OutOfRange);
}

}  // namespace
}  // namespace tavrisk
