// SPDX-License-Identifier: MIT
#pragma once
// A calculator with a choice input, for the tests alone (it stands in no menu):
// a strip bent to an L or a U, its flat length the sum of its legs, where the U
// has its second leg twice. The choice stands between two numbers, so that it is
// read in the same pass as they are and Tab passes through it on the way.

#include "calculator.h"

namespace tavrisk::testing {

inline void RecalculateChoiceStrip(Recalculation& run, const InputValues& inputs)
{
    // L形, U形, straight: the second leg once, twice, not at all.
    static constexpr double kLegs[] = {1.0, 2.0, 0.0};
    static constexpr const char* kFormulas[] = {"L = L1 + 1·L2", "L = L1 + 2·L2", "L = L1 + 0·L2"};
    const double l1 = inputs.Double(0);
    const std::size_t shape = inputs.Choice(1);
    const double l2 = inputs.Double(2);
    const double length = l1 + kLegs[shape] * l2;
    run.Explain([&] {
        return WorkingStep{.title = "展开长度 L",
                           .formula = kFormulas[shape],
                           .substituted = run.Substitute("{} + {}·{}", l1, kLegs[shape], l2),
                           .value = run.Number(length),
                           .result = 0};
    });
    run.Write(0, length);
    // The index as the calculation got it, for the tests to see.
    run.Write(1, static_cast<double>(shape));
}

inline const Calculator& ChoiceStripCalculator()
{
    static const Calculator calculator{
        .id = "choice-strip",
        .title = "测试：折弯板条",
        .precision = Precision::Double,
        .inputs =
            {
                {.symbol = "L1",
                 .caption = "L1 =",
                 .defaultText = "10",
                 .meaning = "第一边长",
                 .unit = "mm"},
                {.symbol = "形状",
                 .caption = "形状 =",
                 .defaultText = "L形",
                 .meaning = "板条弯成的形状",
                 .choices = {{"L形", "L"}, {"U形", "U"}, {"straight"}},
                 .asciiAlias = "shape"},
                {.symbol = "L2",
                 .caption = "L2 =",
                 .defaultText = "20",
                 .meaning = "第二边长",
                 .unit = "mm"},
            },
        .results =
            {
                {.symbol = "L",
                 .caption = "L =",
                 .defaultText = "30.0",
                 .pattern = ResultPattern::UpToFourDecimals,
                 .meaning = "展开长度",
                 .unit = "mm"},
                {.symbol = "i",
                 .caption = "i =",
                 .defaultText = "0",
                 .pattern = ResultPattern::WholeNumber,
                 .meaning = "所选形状的序号"},
            },
        .recalculate = RecalculateChoiceStrip,
        .introduction = "折弯板条的展开长度：各边长度之和。",
    };
    return calculator;
}

}  // namespace tavrisk::testing
