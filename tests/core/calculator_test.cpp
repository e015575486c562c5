// SPDX-License-Identifier: MIT
// The calculators as every front end sees them: their ids in menu order, fields
// named as their labels show them, worked examples that reproduce the results a
// screen first shows, and the failure policy.

#include "calculator.h"
#include "catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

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

// The ids that files and scripts already use stay as they are, in the menu's
// order among themselves; a calculator added later takes its own place without
// this list having to know it.
TEST(Calculators, PublishedIdsStayStableInMenuOrder)
{
    const std::vector<std::string> published{"l-bend",
                                             "u-bend",
                                             "cup",
                                             "flanged-cup",
                                             "pre-hole-flanging",
                                             "drawn-flange",
                                             "springback",
                                             "blanking-force",
                                             "die-clearance",
                                             "bending-force",
                                             "drawing-force",
                                             "drawing-stages",
                                             "cup-process"};
    std::vector<std::string> found;
    for (const Calculator* calculator : Calculators())
        if (std::find(published.begin(), published.end(), calculator->id) != published.end())
            found.push_back(calculator->id);
    EXPECT_EQ(found, published);
    EXPECT_EQ(FindCalculator("cup"), &CupCalculator());
    EXPECT_EQ(FindCalculator("Cup"), nullptr);
}

// The menu's groups, one after the other, hold every calculator once, in the
// engine's order: a front end that builds its menu from the groups misses none.
TEST(Calculators, MenuGroupsHoldEveryCalculatorInOrder)
{
    std::vector<const Calculator*> inMenu;
    for (const MenuGroup& group : MainMenuTexts().groups) {
        EXPECT_FALSE(group.key.empty());
        for (const MenuEntry& entry : group.entries) {
            inMenu.push_back(entry.calculator);
            EXPECT_EQ(MenuCaption(*entry.calculator), entry.caption);
        }
    }
    EXPECT_EQ(inMenu, std::vector<const Calculator*>(Calculators().begin(), Calculators().end()));
    EXPECT_EQ(MainMenuTexts().groups.front().entries.size(), 7u);
}

// A result table covers the results from its first on, a whole row each: a
// front end that lays it out neither drops a result nor labels a missing row.
TEST(Calculators, ResultTablesHoldWholeRowsOfTheirResults)
{
    int tables = 0;
    for (const Calculator* calculator : Calculators()) {
        const ScreenTexts& texts = ScreenTextsOf(*calculator);
        EXPECT_FALSE(texts.exitCaption.empty()) << calculator->id;
        if (!texts.resultTable)
            continue;
        ++tables;
        const ResultTable& table = *texts.resultTable;
        const std::size_t columns = table.columnHeadings.size();
        ASSERT_GT(columns, 0u) << calculator->id;
        ASSERT_LE(table.firstResult, calculator->results.size()) << calculator->id;
        EXPECT_EQ(table.rowCaptions.size() * columns,
                  calculator->results.size() - table.firstResult)
            << calculator->id;
    }
    EXPECT_GE(tables, 2);  // the draws of drawing-stages and of cup-process at least
    EXPECT_TRUE(ScreenTextsOf(DrawingStagesCalculator()).resultTable);
    EXPECT_TRUE(ScreenTextsOf(CupProcessCalculator()).resultTable);
    EXPECT_EQ(ScreenTextsOf(PreHoleFlangingCalculator()).cardButton, "Kmin");
    EXPECT_EQ(ScreenTextsOf(DrawnFlangeCalculator()).cardButton, "K0");
}

TEST(Calculators, FieldsAreNamedByTheirLabelsAndUniqueWithinACalculator)
{
    for (const Calculator* calculator : Calculators()) {
        std::set<std::string> symbols;
        for (const InputDefinition& input : calculator->inputs) {
            EXPECT_EQ(input.symbol, SymbolOfCaption(input.caption)) << calculator->id;
            EXPECT_TRUE(symbols.insert(input.symbol).second)
                << calculator->id << " " << input.symbol;
            EXPECT_FALSE(input.meaning.empty()) << calculator->id << " " << input.symbol;
        }
        for (const ResultDefinition& result : calculator->results) {
            EXPECT_EQ(result.symbol, SymbolOfCaption(result.caption)) << calculator->id;
            EXPECT_TRUE(symbols.insert(result.symbol).second)
                << calculator->id << " " << result.symbol;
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

    EXPECT_EQ(
        RunRecalculate(SpringbackCalculator(), {"9", "33.8", "0.8", "211000", "1e400"}).warning,
        "σs 的数值超出范围");
    EXPECT_EQ(RunRecalculate(SpringbackCalculator(), {"9", "33.8", "0.8", "211000", "4OO"}).warning,
              "σs 的输入“4OO”不是有效的数字");
}

// An arithmetic failure empties every result, those written before it too: a
// result shown always belongs to a calculation that went through.
TEST(FailurePolicy, ArithmeticFailureEmptiesEveryResult)
{
    const RecalculationOutcome zeroThickness =
        RunRecalculate(SpringbackCalculator(), {"9", "33.8", "0", "211000", "400"});
    EXPECT_EQ(zeroThickness.warning, "无法计算：除数为零，请检查输入的参数");
    EXPECT_EQ(zeroThickness.resultTexts, (std::vector<std::string>{"", ""}));

    const RecalculationOutcome negativeRoot = RunRecalculate(CupCalculator(), {"0", "2", "10"});
    EXPECT_EQ(negativeRoot.warning, "无法计算：负数不能开平方，请检查输入的参数");

    // h fits single precision, h1 = H − h + R does not: h, written first, goes too.
    const RecalculationOutcome overflow =
        RunRecalculate(DrawnFlangeCalculator(), {"3e38", "3e38", "0.5", "20", "0.75"});
    EXPECT_EQ(overflow.warning, "无法计算：结果超出数值范围，请检查输入的参数");
    EXPECT_EQ(overflow.resultTexts, (std::vector<std::string>{"", "", ""}));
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

// Worked examples as every front end sees them: input texts in, result texts and
// the warning out. The calculations' own tests check the numbers; these check
// that each calculator shows them, guards them and words its warnings.
struct ExampleCase {
    const char* name;
    const char* calculator;
    std::vector<std::string> inputs;
    std::vector<std::string> results;
    std::string warning;  // empty: none
};

const std::string kBendGuard = "R/t<0.1,请用其它方法计算展开件的长度";
const std::string kDivisionByZero = "无法计算：除数为零，请检查输入的参数";
const std::string kNegativeRoot = "无法计算：负数不能开平方，请检查输入的参数";
const std::string kOutOfRange = "无法计算：结果超出数值范围，请检查输入的参数";
const std::string kSpringbackAdvice = "R/t<5,曲率半径回弹量不大,角度回弹请查有关手册";
const std::string kNarrowRing = "D-d0<2R,计算结果是不正确的，请重新确定参数";

class WorkedExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, ResultTextsAndWarning)
{
    const ExampleCase& c = GetParam();
    const Calculator* calculator = FindCalculator(c.calculator);
    ASSERT_NE(calculator, nullptr) << c.calculator;
    const RecalculationOutcome outcome = RunRecalculate(*calculator, c.inputs);
    EXPECT_EQ(outcome.resultTexts, c.results);
    EXPECT_EQ(outcome.warning.value_or(std::string()), c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WorkedExamples,
    ::testing::Values(
        ExampleCase{
            "L ratio 0.08", "l-bend", {"10", "10", "0.5", "0.04", "90"}, {"", ""}, kBendGuard},
        ExampleCase{"L R = 0", "l-bend", {"10", "10", "0.5", "0", "90"}, {"", ""}, kBendGuard},
        ExampleCase{"L ratio exactly 0.1",
                    "l-bend",
                    {"10", "10", "0.5", "0.05", "90"},
                    {"0.23", "20.2592"},
                    ""},
        ExampleCase{
            "L ratio 2.5", "l-bend", {"10", "10", "1", "2.5", "90"}, {"0.455", "24.6417"}, ""},
        ExampleCase{
            "L ratio 6.5", "l-bend", {"10", "10", "0.5", "3.25", "90"}, {"0.5", "25.4978"}, ""},
        ExampleCase{"L ratio 10", "l-bend", {"10", "10", "0.5", "5", "90"}, {"0.5", "28.2467"}, ""},
        ExampleCase{"L a = 0", "l-bend", {"10", "10", "0.5", "0.5", "0"}, {"0.41", "20.0"}, ""},
        ExampleCase{
            "L a = 180", "l-bend", {"10", "10", "0.5", "0.5", "180"}, {"0.41", "22.2148"}, ""},
        ExampleCase{"L T = 0", "l-bend", {"10", "10", "0", "0.5", "90"}, {"", ""}, kDivisionByZero},
        ExampleCase{"U both low",
                    "u-bend",
                    {"10", "10", "10", "0.5", "0.04", "0.04", "90", "90"},
                    {"", "", ""},
                    "R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度"},
        ExampleCase{"U first low",
                    "u-bend",
                    {"10", "10", "10", "0.5", "0.04", "0.5", "90", "90"},
                    {"", "", ""},
                    "R1/t<0.1,请用其它方法计算展开件的长度"},
        ExampleCase{"U second low",
                    "u-bend",
                    {"10", "10", "10", "0.5", "0.5", "0.04", "90", "90"},
                    {"", "", ""},
                    "R2/t<0.1,请用其它方法计算展开件的长度"},
        ExampleCase{"U second beyond",
                    "u-bend",
                    {"10", "10", "10", "0.5", "0.5", "5", "90", "90"},
                    {"0.41", "0.5", "39.3541"},
                    ""},
        ExampleCase{"U first beyond",
                    "u-bend",
                    {"10", "10", "10", "0.5", "5", "0.5", "90", "90"},
                    {"0.5", "0.41", "39.3541"},
                    ""},
        ExampleCase{"U both beyond",
                    "u-bend",
                    {"10", "10", "10", "0.5", "5", "5", "90", "90"},
                    {"0.5", "0.5", "46.4934"},
                    ""},
        ExampleCase{"U first 6.5",
                    "u-bend",
                    {"10", "10", "10", "0.5", "3.25", "0.5", "90", "90"},
                    {"0.5", "0.41", "36.6052"},
                    ""},
        ExampleCase{"U first 0.1",
                    "u-bend",
                    {"10", "10", "10", "0.5", "0.05", "0.5", "90", "90"},
                    {"0.23", "0.41", "31.3666"},
                    ""},
        ExampleCase{"U no bends",
                    "u-bend",
                    {"10", "10", "10", "0.5", "0.5", "0.5", "0", "0"},
                    {"0.41", "0.41", "30.0"},
                    ""},
        ExampleCase{"U length too large",
                    "u-bend",
                    {"3e38", "3e38", "3e38", "0.5", "5", "5", "90", "90"},
                    {"", "", ""},
                    kOutOfRange},
        ExampleCase{"cup no radius", "cup", {"4", "0", "3"}, {"8.0"}, ""},
        ExampleCase{"cup deep", "cup", {"50", "5", "40"}, {"100.2796"}, ""},
        ExampleCase{"cup of nothing", "cup", {"0", "0", "7"}, {"0.0"}, ""},
        ExampleCase{"cup only the first unreadable input named",
                    "cup",
                    {"x", "", "y"},
                    {""},
                    "d 的输入“x”不是有效的数字"},
        ExampleCase{"cup negative root", "cup", {"0", "2", "10"}, {""}, kNegativeRoot},
        ExampleCase{"cup too large", "cup", {"3e38", "0", "3e38"}, {""}, kOutOfRange},
        ExampleCase{"springback R/t 2.5",
                    "springback",
                    {"2", "33.8", "0.8", "211000", "400"},
                    {"1.972", "34.2806"},
                    kSpringbackAdvice},
        ExampleCase{"springback R/t exactly 5",
                    "springback",
                    {"4", "33.8", "0.8", "211000", "400"},
                    {"3.8894", "34.7611"},
                    ""},
        ExampleCase{"springback no yield",
                    "springback",
                    {"9", "90", "0.8", "211000", "0"},
                    {"9.0", "90.0"},
                    ""},
        ExampleCase{"springback mild steel",
                    "springback",
                    {"100", "90", "1", "206000", "235"},
                    {"74.5027", "120.801"},
                    ""},
        ExampleCase{"springback negative R",
                    "springback",
                    {"-1", "33.8", "0.8", "211000", "400"},
                    {"-1.0072", "33.5597"},
                    kSpringbackAdvice},
        ExampleCase{"springback t = 0",
                    "springback",
                    {"9", "33.8", "0", "211000", "400"},
                    {"", ""},
                    kDivisionByZero},
        ExampleCase{"springback R = 0",
                    "springback",
                    {"0", "33.8", "0.8", "211000", "400"},
                    {"", ""},
                    kDivisionByZero},
        ExampleCase{"springback double range",
                    "springback",
                    {"9", "33.8", "0.8", "211000", "1e39"},
                    {"0.0", "5406398104265402475480062012701016064.0"},
                    ""},
        ExampleCase{"flanged larger bottom radius",
                    "flanged-cup",
                    {"22", "14", "1", "3", "12"},
                    {"32.4838"},
                    ""},
        ExampleCase{"flanged larger flange radius",
                    "flanged-cup",
                    {"22", "14", "3", "1", "12"},
                    {"32.6215"},
                    ""},
        ExampleCase{"flanged whole", "flanged-cup", {"14", "14", "0", "0", "0"}, {"14.0"}, ""},
        ExampleCase{
            "flanged narrow flange", "flanged-cup", {"10", "14", "2", "2", "0"}, {"1.9183"}, ""},
        ExampleCase{"flanged negative radicand",
                    "flanged-cup",
                    {"1", "14", "2", "2", "0"},
                    {""},
                    kNegativeRoot},
        ExampleCase{"pre-hole between points",
                    "pre-hole-flanging",
                    {"3.45", "1", "0.3", "0.4", "0.65"},
                    {"2.411", "1.084"},
                    ""},
        ExampleCase{"pre-hole too high",
                    "pre-hole-flanging",
                    {"3.45", "1.7", "0.2", "0.4", "0.65"},
                    {"0.957", "1.057"},
                    "H>Hmax,翻边可能出现破裂"},
        ExampleCase{"pre-hole ratio 0.1",
                    "pre-hole-flanging",
                    {"3.45", "1", "0.1", "1", "0.65"},
                    {"3.813", "1.785"},
                    ""},
        ExampleCase{"pre-hole ratio 0.05",
                    "pre-hole-flanging",
                    {"3.45", "1", "0.02", "0.4", "0.65"},
                    {"", ""},
                    "R/t<0.1,请用其它方法计算翻边预孔直径"},
        ExampleCase{"pre-hole ratio 6.5",
                    "pre-hole-flanging",
                    {"50", "10", "3.25", "0.5", "0.65"},
                    {"33.504", "10.502"},
                    ""},
        ExampleCase{"pre-hole ratio 8",
                    "pre-hole-flanging",
                    {"50", "10", "4", "0.5", "0.65"},
                    {"34.148", "10.824"},
                    ""},
        ExampleCase{"pre-hole T = 0",
                    "pre-hole-flanging",
                    {"3.45", "1", "0.2", "0", "0.65"},
                    {"", ""},
                    kDivisionByZero},
        ExampleCase{"drawn narrow ring",
                    "drawn-flange",
                    {"10", "2", "0.5", "20", "0.85"},
                    {"2.7843", "9.2157", "17.0"},
                    kNarrowRing},
        ExampleCase{"drawn ring exactly 2R",
                    "drawn-flange",
                    {"10", "2", "0.5", "16", "0.75"},
                    {"3.2843", "8.7157", "12.0"},
                    ""},
        ExampleCase{"drawn K0 = 0.8",
                    "drawn-flange",
                    {"10", "2", "0.5", "20", "0.8"},
                    {"3.2843", "8.7157", "16.0"},
                    kNarrowRing},
        ExampleCase{"drawn K0 = 1",
                    "drawn-flange",
                    {"10", "2", "0.5", "20", "1"},
                    {"1.2843", "10.7157", "20.0"},
                    kNarrowRing},
        ExampleCase{"drawn zero T and D",
                    "drawn-flange",
                    {"10", "2", "0", "0", "0.75"},
                    {"1.1416", "10.8584", "0.0"},
                    kNarrowRing},
        ExampleCase{"drawn h1 too large",
                    "drawn-flange",
                    {"-3.4e38", "0", "0", "2e38", "-1"},
                    {"", "", ""},
                    kOutOfRange}),
    testing::CaseName());

}  // namespace
}  // namespace tavrisk
