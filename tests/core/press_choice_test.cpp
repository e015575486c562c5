// SPDX-License-Identifier: MIT
// Choosing each operation's press from the shop's list: the rule itself on small
// lists, then the cup's process card on real cups with a six-press list, a list
// too small for one of them, and no list at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calculator.h"
#include "materials.h"
#include "press_choice.h"
#include "shop_data.h"
#include "test_presses.h"
#include "working_text.h"

namespace tavrisk {
namespace {

std::vector<Press> Presses(std::string_view csv)
{
    ShopPresses shop = ReadShopPresses(ParseShopTable(ShopFile::Presses, csv, "presses.csv"));
    EXPECT_TRUE(shop.problems.empty());
    return shop.presses;
}

const std::vector<Press>& TestPresses()
{
    static const std::vector<Press> presses = Presses(testing::kTestPressesCsv);
    return presses;
}

struct ChoiceCase {
    std::string name;
    double force;
    std::optional<double> stroke;
    std::string chosen;  // a model, or the text shown where none is chosen
};

class PressRule : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PressRule, ChoosesTheSmallestThatGivesForceAndStroke)
{
    // Two presses of 160 kN: the first in the list wins a tie.
    const std::vector<Press> presses = Presses(
        "型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n"
        "P400,400,,200,,,,\n"
        "P160a,160,,80,,,,\n"
        "P160b,160,,80,,,,\n"
        "P250,250,,140,,,,\n"
        "P63,63,,40,,,,\n");
    const ChoiceCase& c = GetParam();
    const PressChoice choice = ChoosePress(&presses, {.force = c.force, .stroke = c.stroke});
    EXPECT_EQ(choice.Text(), c.chosen);
    EXPECT_EQ(choice.kind == PressChoiceKind::Chosen, choice.press != nullptr);
    ASSERT_NE(choice.largest, nullptr);
    EXPECT_EQ(choice.largest->model, "P400");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressRule,
    ::testing::Values(ChoiceCase{"smallest_of_all", 10, std::nullopt, "P63"},
                      ChoiceCase{"force_exactly_met", 63, 40.0, "P63"},
                      ChoiceCase{"tie_goes_to_the_first", 100, std::nullopt, "P160a"},
                      ChoiceCase{"stroke_rules_out_the_weaker", 100, 100.0, "P250"},
                      ChoiceCase{"stroke_not_checked_without_one", 200, std::nullopt, "P250"},
                      ChoiceCase{"force_too_large", 400.5, std::nullopt, "无合适压力机"},
                      ChoiceCase{"stroke_too_long", 10, 200.5, "无合适压力机"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& testCase) { return testCase.param.name; });

TEST(PressRule, NoListOrAnEmptyOneSaysSo)
{
    const std::vector<Press> none;
    for (const std::vector<Press>* list :
         {static_cast<const std::vector<Press>*>(nullptr), &none}) {
        const PressChoice choice = ChoosePress(list, {.force = 1});
        EXPECT_EQ(choice.kind, PressChoiceKind::NoList);
        EXPECT_EQ(choice.Text(), "未设压力机表");
        EXPECT_EQ(choice.largest, nullptr);
    }
}

using Texts = std::map<std::string, std::string>;

// The card for a cup: the material's values, then the texts given.
std::vector<std::string> CupTexts(const char* material, const Texts& given)
{
    const Calculator& card = CupProcessCalculator();
    std::vector<std::string> texts = DefaultInputTexts(card);
    if (material)
        ApplyMaterial(card, *FindMaterial(material), texts);
    for (const auto& [symbol, text] : given) {
        const auto input =
            std::find_if(card.inputs.begin(), card.inputs.end(),
                         [&](const InputDefinition& i) { return i.symbol == symbol; });
        EXPECT_NE(input, card.inputs.end()) << symbol;
        texts[static_cast<std::size_t>(input - card.inputs.begin())] = text;
    }
    return texts;
}

Texts Shown(const RecalculationOutcome& outcome)
{
    Texts shown;
    const Calculator& card = CupProcessCalculator();
    for (std::size_t i = 0; i < card.results.size(); ++i)
        shown[card.results[i].symbol] = outcome.resultTexts[i];
    return shown;
}

double Value(const Texts& shown, const std::string& symbol)
{
    return ReadInput(shown.at(symbol), Precision::Double).value;
}

// The press the rule gives, found here by sorting the list: the first of the
// smallest force among those that fit.
std::string Expected(const std::vector<Press>& presses, double force, std::optional<double> stroke)
{
    std::vector<const Press*> fitting;
    for (const Press& press : presses)
        if (press.nominalForce >= force && (!stroke || press.slideStroke >= *stroke))
            fitting.push_back(&press);
    std::stable_sort(fitting.begin(), fitting.end(), [](const Press* a, const Press* b) {
        return a->nominalForce < b->nominalForce;
    });
    return fitting.empty() ? "无合适压力机" : fitting.front()->model;
}

struct Cup {
    const char* name;
    const char* material;  // null: the card's worked example
    Texts texts;
};

const std::vector<Cup>& Cups()
{
    static const std::vector<Cup> cups{
        {"worked example", nullptr, {}},
        {"08F d 30 H 60", "08F", {}},
        {"Q235 d 80 H 50 t 1.5", "Q235", {{"d", "80"}, {"H", "50"}, {"t", "1.5"}}},
        {"304 d 50 H 40 t 1", "304", {{"d", "50"}, {"H", "40"}, {"t", "1"}}}};
    return cups;
}

// The compound first operation needs the blanking's largest total and the first
// draw's total together, with drawing's factor; each operation gets the smallest
// press of the list that gives its force and stroke.
TEST(CupProcessPresses, EachOperationGetsItsPressFromTheList)
{
    const Calculator& card = CupProcessCalculator();
    int chosen = 0, noneFits = 0;
    for (const Cup& cup : Cups()) {
        SCOPED_TRACE(cup.name);
        const std::vector<std::string> texts = CupTexts(cup.material, cup.texts);
        const RecalculationOutcome outcome =
            RunRecalculate(card, texts, {}, WorkingRecord::Keep, {.presses = &TestPresses()});
        ASSERT_FALSE(outcome.warning) << *outcome.warning;
        const Texts shown = Shown(outcome);
        const double largestBlanking =
            std::max({Value(shown, "F总a"), Value(shown, "F总b"), Value(shown, "F总c")});
        const double p0 = 1.8 * (largestBlanking + Value(shown, "F总1"));
        EXPECT_EQ(shown.at("工序0"), "落料拉深");
        EXPECT_EQ(shown.at("P0"), FormatResult(p0, ResultPattern::UpToThreeDecimals));
        EXPECT_EQ(shown.at("P1"), "");
        EXPECT_EQ(shown.at("压力机1"), "");
        EXPECT_EQ(shown.at("压力机0"), Expected(TestPresses(), p0, Value(shown, "S1")));
        double largest = p0;
        const int draws = std::stoi(shown.at("n"));
        for (int i = 2; i <= draws; ++i) {
            const std::string n = std::to_string(i);
            const double force = Value(shown, "P" + n);
            EXPECT_EQ(shown.at("P" + n), FormatResult(1.8 * Value(shown, "F总" + n),
                                                      ResultPattern::UpToThreeDecimals));
            EXPECT_EQ(shown.at("S" + n),
                      FormatResult(2.5 * Value(shown, "h" + n), ResultPattern::UpToThreeDecimals));
            EXPECT_EQ(shown.at("压力机" + n),
                      Expected(TestPresses(), force, Value(shown, "S" + n)));
            largest = std::max(largest, force);
        }
        EXPECT_EQ(shown.at("Pmax"), FormatResult(largest, ResultPattern::UpToThreeDecimals));
        for (const auto& [symbol, text] : shown)
            if (symbol.starts_with("压力机") && !text.empty())
                (text == "无合适压力机" ? noneFits : chosen) += 1;
        // The same without the working, as the screens run it.
        const RecalculationOutcome quick =
            RunRecalculate(card, texts, {}, WorkingRecord::Skip, {.presses = &TestPresses()});
        EXPECT_EQ(quick.resultTexts, outcome.resultTexts);
        EXPECT_EQ(quick.notes, outcome.notes);
    }
    // The Q235 cup's compound operation is beyond the list's 1,000 kN; the rest fit.
    EXPECT_EQ(noneFits, 1);
    EXPECT_GE(chosen, 8);
}

// The worked example, press by press, and the working's account of each: the rule
// with its values and the chosen row's shut-height range for the die designer.
TEST(CupProcessPresses, TheWorkingSaysWhyAndGivesTheShutHeight)
{
    const Calculator& card = CupProcessCalculator();
    const std::vector<std::string> texts = CupTexts(nullptr, {});
    const RecalculationOutcome outcome =
        RunRecalculate(card, texts, {}, WorkingRecord::Keep, {.presses = &TestPresses()});
    const Texts shown = Shown(outcome);
    // P0 267.568 with S1 71.695: J23-25 is too weak. S3 132.448 is beyond J23-25's
    // 130 mm stroke although its force would do.
    EXPECT_EQ(shown.at("压力机0"), "J23-40");
    EXPECT_EQ(shown.at("压力机2"), "J23-16");
    EXPECT_EQ(shown.at("压力机3"), "J23-40");
    EXPECT_EQ(shown.at("压力机4"), "J23-40");
    const auto step =
        std::find_if(outcome.working.begin(), outcome.working.end(),
                     [](const WorkingStep& s) { return s.title == "落料拉深的压力机"; });
    ASSERT_NE(step, outcome.working.end());
    EXPECT_EQ(step->formula, "Fg ≥ P0 且 Sg ≥ S1");
    EXPECT_EQ(step->substituted, "Fg ≥ 267.568 kN 且 Sg ≥ 71.695 mm");
    EXPECT_EQ(step->value, "J23-40");
    EXPECT_NE(
        step->explanation.find("压力机表第 6 行“J23-40”：公称压力 400 kN（公称压力行程 7 mm），"
                               "滑块行程 200 mm，闭合高度 220～300 mm"),
        std::string::npos)
        << step->explanation;
    const std::string sheet = CalculationSheetText(card, texts, outcome, "2026-12-14 09:00");
    EXPECT_NE(sheet.find("落料拉深\tD = 92.413\t\t\t\t75.484\t\ta = 96.242 / b = 99.639 / c = "
                         "83.41\t267.568\t\tJ23-40\n"),
              std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find("\t32.104\t57.787\t102.042\tJ23-16\n"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("闭合高度 220～300 mm"), std::string::npos);
}

// A list whose largest press is too small: the result says so, the working and a
// note say what was needed and what the largest gives; the forces stand.
TEST(CupProcessPresses, NoPressFitsWhenTheListsLargestIsTooSmall)
{
    const std::vector<Press> small = Presses(
        "型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n"
        "J23-6.3,63,3,50,170,40,315×200,\n"
        "J23-25,250,6,130,250,70,560×360,\n");
    const Calculator& card = CupProcessCalculator();
    const RecalculationOutcome outcome =
        RunRecalculate(card, CupTexts(nullptr, {}), {}, WorkingRecord::Keep, {.presses = &small});
    EXPECT_FALSE(outcome.warning);
    const Texts shown = Shown(outcome);
    EXPECT_EQ(shown.at("P0"), "267.568");
    EXPECT_EQ(shown.at("压力机0"), "无合适压力机");
    EXPECT_EQ(shown.at("压力机2"), "J23-25");
    EXPECT_EQ(shown.at("压力机3"), "无合适压力机");  // its stroke, 132.448 > 130
    ASSERT_EQ(outcome.notes.size(), 3u);
    EXPECT_EQ(outcome.notes[0],
              "落料拉深：压力机表中没有公称压力 ≥ 267.568 kN、滑块行程 ≥ 71.695 mm的压力机；"
              "表中公称压力最大的“J23-25”为 250 kN，滑块行程 130 mm");
}

// Without a list the presses say so, and the forces and strokes stand as they are.
TEST(CupProcessPresses, WithoutAListTheForcesStand)
{
    const Calculator& card = CupProcessCalculator();
    const std::vector<Press> none;
    for (const RunData data : {RunData{}, RunData{.presses = &none}}) {
        const RecalculationOutcome outcome =
            RunRecalculate(card, CupTexts(nullptr, {}), {}, WorkingRecord::Keep, data);
        const Texts shown = Shown(outcome);
        EXPECT_EQ(shown.at("P0"), "267.568");
        EXPECT_EQ(shown.at("S4"), "162.5");
        for (const char* press : {"压力机0", "压力机2", "压力机3", "压力机4"})
            EXPECT_EQ(shown.at(press), "未设压力机表") << press;
        EXPECT_TRUE(outcome.notes.empty());
    }
}

// Blanked on its own, the blank needs k冲 times the blanking's total and no stroke;
// the first draw gets its own force and press.
TEST(CupProcessPresses, SeparateBlankingHasItsOwnPressAndTheFirstDrawToo)
{
    const Calculator& card = CupProcessCalculator();
    for (const char* choice : {"单独落料", "separate", "ｓｅｐａｒａｔｅ"}) {
        const RecalculationOutcome outcome =
            RunRecalculate(card, CupTexts(nullptr, {{"首工序", choice}}), {}, WorkingRecord::Keep,
                           {.presses = &TestPresses()});
        ASSERT_FALSE(outcome.warning) << *outcome.warning;
        const Texts shown = Shown(outcome);
        EXPECT_EQ(shown.at("工序0"), "落料");
        EXPECT_EQ(shown.at("P0"), FormatResult(1.3 * 99.639, ResultPattern::UpToThreeDecimals));
        // 129.531 kN and no stroke: the 160 kN press, whatever its stroke.
        EXPECT_EQ(shown.at("压力机0"), "J23-16");
        EXPECT_EQ(shown.at("P1"), FormatResult(1.8 * 49.01, ResultPattern::UpToThreeDecimals));
        EXPECT_EQ(shown.at("压力机1"), "J23-16");  // 88.218 kN over 71.695 mm
        EXPECT_EQ(shown.at("Pmax"), shown.at("P0"));
    }
}

}  // namespace
}  // namespace tavrisk
