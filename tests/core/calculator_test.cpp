// SPDX-License-Identifier: MIT
// The calculators as every front end sees them: their ids in menu order, fields
// named as their labels show them, worked examples that reproduce the results a
// screen first shows, and the failure policy.

#include "calculator.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrisk {
namespace {

// The symbol is the label's caption without its blanks and equals sign.
std::string SymbolOfCaption(const std::string& caption)
{
    std::string symbol;
    for (const char c : caption)
        if (c != ' ' && c != '=')
            symbol += c;
    return symbol;
}

TEST(Calculators, StableIdsInMenuOrder)
{
    std::vector<std::string> ids;
    for (const Calculator* calculator : Calculators())
        ids.push_back(calculator->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"l-bend", "u-bend", "cup", "flanged-cup",
                                             "pre-hole-flanging", "drawn-flange", "springback"}));
    EXPECT_EQ(FindCalculator("cup"), &CupCalculator());
    EXPECT_EQ(FindCalculator("Cup"), nullptr);
}

TEST(Calculators, FieldsAreNamedByTheirLabelsAndUniqueWithinACalculator)
{
    for (const Calculator* calculator : Calculators()) {
        std::set<std::string> symbols;
        for (const InputSpec& input : calculator->inputs) {
            EXPECT_EQ(input.symbol, SymbolOfCaption(input.caption)) << calculator->id;
            EXPECT_TRUE(symbols.insert(input.symbol).second) << calculator->id << " " << input.symbol;
            EXPECT_FALSE(input.meaning.empty()) << calculator->id << " " << input.symbol;
        }
        for (const ResultSpec& result : calculator->results) {
            EXPECT_EQ(result.symbol, SymbolOfCaption(result.caption)) << calculator->id;
            EXPECT_TRUE(symbols.insert(result.symbol).second) << calculator->id << " " << result.symbol;
            EXPECT_FALSE(result.meaning.empty()) << calculator->id << " " << result.symbol;
        }
    }
}

// The screen starts with the results of its worked example: the defaults, read in
// any locale, give exactly the results' default texts and no warning.
TEST(Calculators, WorkedExamplesReproduceTheirResults)
{
    for (const NumberFormat& format : {NumberFormat{".", "-"}, NumberFormat{",", "\u2212"}}) {
        for (const Calculator* calculator : Calculators()) {
            const RecalculationOutcome outcome =
                RunRecalculate(*calculator, DefaultInputTexts(*calculator, format), format);
            EXPECT_FALSE(outcome.warning.has_value()) << calculator->id << ": " << *outcome.warning;
            ASSERT_EQ(outcome.resultTexts.size(), calculator->results.size());
            for (std::size_t i = 0; i < calculator->results.size(); ++i)
                EXPECT_EQ(outcome.resultTexts[i],
                          LocalizeDefaultText(calculator->results[i].defaultText, format))
                    << calculator->id << " " << calculator->results[i].symbol;
        }
    }
}

// A result shown always belongs to the inputs shown: only the first unreadable
// input is reported, and nothing is computed.
TEST(FailurePolicy, FirstUnreadableInputNamedAndResultsEmpty)
{
    const RecalculationOutcome outcome =
        RunRecalculate(SpringbackCalculator(), {"9", "33.8", "", "x", "1e400"});
    EXPECT_EQ(outcome.warning, "t 未输入数值");
    EXPECT_EQ(outcome.resultTexts, (std::vector<std::string>{"", ""}));

    EXPECT_EQ(RunRecalculate(SpringbackCalculator(), {"9", "33.8", "0.8", "211000", "1e400"}).warning,
              "σs 的数值超出范围");
    EXPECT_EQ(RunRecalculate(SpringbackCalculator(), {"9", "33.8", "0.8", "211000", "4OO"}).warning,
              "σs 的输入“4OO”不是有效的数字");
}

// An arithmetic failure keeps the results written before it and empties the rest.
TEST(FailurePolicy, ArithmeticFailureKeepsEarlierResults)
{
    const RecalculationOutcome zeroThickness =
        RunRecalculate(SpringbackCalculator(), {"9", "33.8", "0", "211000", "400"});
    EXPECT_EQ(zeroThickness.warning, "无法计算：除数为零，请检查输入的参数");
    EXPECT_EQ(zeroThickness.resultTexts, (std::vector<std::string>{"", ""}));

    const RecalculationOutcome negativeRoot = RunRecalculate(CupCalculator(), {"0", "2", "10"});
    EXPECT_EQ(negativeRoot.warning, "无法计算：负数不能开平方，请检查输入的参数");

    // h fits single precision, h1 = H − h + R does not: h stays, h1 and d0 are empty.
    const RecalculationOutcome overflow =
        RunRecalculate(DrawnFlangeCalculator(), {"3e38", "3e38", "0.5", "20", "0.75"});
    EXPECT_EQ(overflow.warning, "无法计算：结果超出数值范围，请检查输入的参数");
    ASSERT_EQ(overflow.resultTexts.size(), 3u);
    EXPECT_FALSE(overflow.resultTexts[0].empty());
    EXPECT_EQ(overflow.resultTexts[1], "");
    EXPECT_EQ(overflow.resultTexts[2], "");
}

// The springback's advice is the engine's flag: exactly R/t = 5 gives none, the
// double just below it does, and the results stay shown behind it.
TEST(SpringbackAdvice, WarnsJustBelowRatioFiveOnly)
{
    const RecalculationOutcome five =
        RunRecalculate(SpringbackCalculator(), {"5", "33.8", "1", "211000", "400"});
    EXPECT_FALSE(five.warning.has_value()) << *five.warning;

    const RecalculationOutcome below =
        RunRecalculate(SpringbackCalculator(), {"4.999999999999999", "33.8", "1", "211000", "400"});
    EXPECT_EQ(below.warning, "R/t<5,曲率半径回弹量不大,角度回弹请查有关手册");
    ASSERT_EQ(below.resultTexts.size(), 2u);
    EXPECT_FALSE(below.resultTexts[0].empty());
    EXPECT_FALSE(below.resultTexts[1].empty());
}

TEST(FailurePolicy, MissingTextsCountAsEmptyInputs)
{
    const RecalculationOutcome outcome = RunRecalculate(CupCalculator(), {"10"});
    EXPECT_EQ(outcome.warning, "Rg 未输入数值");
}

}  // namespace
}  // namespace tavrisk
