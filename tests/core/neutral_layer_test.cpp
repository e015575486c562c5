// SPDX-License-Identifier: MIT
#include "neutral_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <charconv>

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

}  // namespace
}  // namespace tavrisk
