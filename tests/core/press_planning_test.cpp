// SPDX-License-Identifier: MIT
// The press-planning calculators through their texts, as every front end runs
// them: blanking, bending and drawing forces, and the stages of a multi-stage draw.
// Worked cases, every guard, and the physics that ties the results together.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calculator.h"
#include "number_text.h"
#include "test_support.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

// Runs a calculator with the worked example's inputs, some overtyped.
RecalculationOutcome RunCase(const Calculator& calculator, const Texts& overrides = {})
{
    std::vector<std::string> texts = DefaultInputTexts(calculator);
    for (const auto& [symbol, text] : overrides) {
        bool found = false;
        for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
            if (calculator.inputs[i].symbol == symbol) {
                texts[i] = text;
                found = true;
            }
        EXPECT_TRUE(found) << symbol;
    }
    return RunRecalculate(calculator, texts);
}

// The results by symbol, as shown.
Texts Shown(const Calculator& calculator, const RecalculationOutcome& outcome)
{
    Texts shown;
    for (std::size_t i = 0; i < calculator.results.size(); ++i)
        shown[calculator.results[i].symbol] = outcome.resultTexts[i];
    return shown;
}

double Value(const std::string& text) { return std::stod(text); }

struct WorkedCase {
    std::string name;
    const Calculator& calculator;
    Texts inputs;
    Texts expected;  // results not listed here must be empty
};

class PressPlanningWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(PressPlanningWorked, GivesTheseTextsAndNoWarning)
{
    const WorkedCase& c = GetParam();
    const RecalculationOutcome outcome = RunCase(c.calculator, c.inputs);
    EXPECT_FALSE(outcome.warning) << *outcome.warning;
    for (const auto& [symbol, text] : Shown(c.calculator, outcome)) {
        const auto expected = c.expected.find(symbol);
        EXPECT_EQ(text, expected == c.expected.end() ? "" : expected->second) << symbol;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressPlanningWorked,
    ::testing::Values(
        WorkedCase{"blanking worked example",
                   BlankingForceCalculator(),
                   {},
                   {{"F", "74.88"},
                    {"F卸", "3.37"},
                    {"F推", "20.592"},
                    {"F顶", "4.493"},
                    {"F总a", "95.472"},
                    {"F总b", "98.842"},
                    {"F总c", "82.742"}}},
        // No stripper, pusher or ejector: every total is the cutting force.
        WorkedCase{"blanking without secondary forces",
                   BlankingForceCalculator(),
                   {{"K卸", "0"}, {"K推", "0"}, {"K顶", "0"}, {"n", "0"}, {"L", "100"}},
                   {{"F", "46.8"},
                    {"F卸", "0.0"},
                    {"F推", "0.0"},
                    {"F顶", "0.0"},
                    {"F总a", "46.8"},
                    {"F总b", "46.8"},
                    {"F总c", "46.8"}}},
        WorkedCase{"bending worked example",
                   BendingForceCalculator(),
                   {},
                   {{"FV", "3.12"}, {"FU", "3.64"}}},
        // A sharp bend, r = 0: the force is that of the thickness alone.
        WorkedCase{"bending sharp",
                   BendingForceCalculator(),
                   {{"r", "0"}, {"t", "2"}, {"b", "50"}, {"σb", "450"}, {"K", "1"}},
                   {{"FV", "27.0"}, {"FU", "31.5"}}},
        WorkedCase{"drawing worked example",
                   DrawingForceCalculator(),
                   {},
                   {{"F", "55.292"}, {"FQ", "11.339"}, {"F总", "66.631"}, {"m", "0.55"}}},
        // The die radius takes in all of the blank: nothing left under the holder.
        WorkedCase{"drawing nothing under the holder",
                   DrawingForceCalculator(),
                   {{"r凹", "22.5"}},
                   {{"F", "55.292"}, {"FQ", "0.0"}, {"F总", "55.292"}, {"m", "0.55"}}},
        WorkedCase{"drawing no holder pressure",
                   DrawingForceCalculator(),
                   {{"q", "0"}, {"r凹", "0"}},
                   {{"F", "55.292"}, {"FQ", "0.0"}, {"F总", "55.292"}, {"m", "0.55"}}},
        WorkedCase{"stages worked example",
                   DrawingStagesCalculator(),
                   {},
                   {{"100t/D", "0.8"},
                    {"n", "4"},
                    {"m1'", "0.559"},
                    {"d1", "55.886"},
                    {"h1", "32.075"},
                    {"m2'", "0.793"},
                    {"d2", "44.2932"},
                    {"h2", "46.6872"},
                    {"m3'", "0.813"},
                    {"d3", "36.0054"},
                    {"h3", "61.7577"},
                    {"m4'", "0.833"},
                    {"d4", "30.0"},
                    {"h4", "77.1653"}}},
        // One draw reaches the cup: m1' = d/D and d1 = d.
        WorkedCase{
            "stages one draw",
            DrawingStagesCalculator(),
            {{"d", "60"}},
            {{"100t/D", "0.8"}, {"n", "1"}, {"m1'", "0.6"}, {"d1", "60.0"}, {"h1", "27.9777"}}},
        // 100·0.55·0.78·0.8·0.82·0.85 = 23.92… reaches 24 only at the fifth draw.
        WorkedCase{"stages five draws",
                   DrawingStagesCalculator(),
                   {{"d", "24"}},
                   {{"100t/D", "0.8"},
                    {"n", "5"},
                    {"m1'", "0.55"},
                    {"d1", "55.0363"},
                    {"h1", "32.9784"},
                    {"m2'", "0.781"},
                    {"d2", "42.9566"},
                    {"h2", "48.7785"},
                    {"m3'", "0.801"},
                    {"d3", "34.3879"},
                    {"h3", "65.4296"},
                    {"m4'", "0.821"},
                    {"d4", "28.2167"},
                    {"h4", "82.8805"},
                    {"m5'", "0.851"},
                    {"d5", "24.0"},
                    {"h5", "99.5092"}}}),
    testing::CaseName());

struct GuardCase {
    std::string name;
    const Calculator& calculator;
    Texts inputs;
    std::string warning;
};

class PressPlanningGuard : public ::testing::TestWithParam<GuardCase> {};

// A value for which the formula means nothing stops the run before any result.
TEST_P(PressPlanningGuard, WarnsAndShowsNothing)
{
    const GuardCase& c = GetParam();
    const RecalculationOutcome outcome = RunCase(c.calculator, c.inputs);
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(*outcome.warning, c.warning);
    for (const std::string& text : outcome.resultTexts)
        EXPECT_EQ(text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressPlanningGuard,
    ::testing::Values(
        GuardCase{"blanking L zero",
                  BlankingForceCalculator(),
                  {{"L", "0"}},
                  "冲裁周边长度 L 必须大于零"},
        GuardCase{
            "blanking t negative", BlankingForceCalculator(), {{"t", "-1"}}, "板厚 t 必须大于零"},
        GuardCase{"blanking tau zero",
                  BlankingForceCalculator(),
                  {{"τ", "0"}},
                  "材料的抗剪强度 τ 必须大于零"},
        GuardCase{"blanking K zero", BlankingForceCalculator(), {{"K", "0"}}, "系数 K 必须大于零"},
        GuardCase{"blanking stripping negative",
                  BlankingForceCalculator(),
                  {{"K卸", "-0.01"}},
                  "卸料力系数 K卸 不能为负数"},
        GuardCase{"blanking pushing negative",
                  BlankingForceCalculator(),
                  {{"K推", "-0.01"}},
                  "推件力系数 K推 不能为负数"},
        GuardCase{"blanking ejecting negative",
                  BlankingForceCalculator(),
                  {{"K顶", "-0.01"}},
                  "顶件力系数 K顶 不能为负数"},
        GuardCase{"blanking n negative",
                  BlankingForceCalculator(),
                  {{"n", "-1"}},
                  "卡在凹模刃口内的件数 n 必须是不小于零的整数"},
        // The first guard in reading order is the one reported.
        GuardCase{"blanking first guard wins",
                  BlankingForceCalculator(),
                  {{"n", "-1"}, {"t", "0"}},
                  "板厚 t 必须大于零"},
        GuardCase{
            "bending b zero", BendingForceCalculator(), {{"b", "0"}}, "弯曲线宽度 b 必须大于零"},
        GuardCase{"bending t zero", BendingForceCalculator(), {{"t", "0"}}, "板厚 t 必须大于零"},
        GuardCase{"bending r negative",
                  BendingForceCalculator(),
                  {{"r", "-0.5"}},
                  "内弯曲半径 r 不能为负数"},
        GuardCase{"bending sigma negative",
                  BendingForceCalculator(),
                  {{"σb", "-400"}},
                  "材料的抗拉强度 σb 必须大于零"},
        GuardCase{
            "bending K zero", BendingForceCalculator(), {{"K", "0"}}, "安全系数 K 必须大于零"},
        GuardCase{
            "drawing d zero", DrawingForceCalculator(), {{"d", "0"}}, "拉深后的直径 d 必须大于零"},
        GuardCase{"drawing D zero",
                  DrawingForceCalculator(),
                  {{"D", "0"}},
                  "毛坯（或上道工序）直径 D 必须大于零"},
        GuardCase{"drawing t zero", DrawingForceCalculator(), {{"t", "0"}}, "板厚 t 必须大于零"},
        GuardCase{"drawing sigma zero",
                  DrawingForceCalculator(),
                  {{"σb", "0"}},
                  "材料的抗拉强度 σb 必须大于零"},
        GuardCase{
            "drawing Kp zero", DrawingForceCalculator(), {{"Kp", "0"}}, "修正系数 Kp 必须大于零"},
        GuardCase{"drawing die radius negative",
                  DrawingForceCalculator(),
                  {{"r凹", "-1"}},
                  "凹模圆角半径 r凹 不能为负数"},
        GuardCase{"drawing q negative",
                  DrawingForceCalculator(),
                  {{"q", "-2"}},
                  "单位压边力 q 不能为负数"},
        GuardCase{"drawing d equals D",
                  DrawingForceCalculator(),
                  {{"d", "100"}},
                  "拉深后的直径 d 必须小于毛坯（或上道工序）直径 D"},
        // Parts that cannot exist.
        GuardCase{"drawing thicker than half the cup",
                  DrawingForceCalculator(),
                  {{"t", "60"}},
                  "板厚 t 不小于直径 d 的一半，拉不成圆筒：请检查 t 与 d"},
        GuardCase{"drawing ratio no die draws",
                  DrawingForceCalculator(),
                  {{"d", "10"}},
                  "拉深系数 m = d/D = 0.1，小于 0.3，一次拉深拉不成：请检查 d 与 D，或分几次拉深"},
        GuardCase{"stages radius above half the cup",
                  DrawingStagesCalculator(),
                  {{"r", "20"}},
                  "圆角半径 r 不能大于拉深件直径 d 的一半"},
        GuardCase{"stages thicker than half the cup",
                  DrawingStagesCalculator(),
                  {{"t", "40"}},
                  "板厚 t 不小于拉深件直径 d 的一半，拉不成圆筒：请检查 t 与 d"},
        GuardCase{"stages lower than the corner",
                  DrawingStagesCalculator(),
                  {{"d", "99.9"}},
                  "h1 小于圆角半径 r，毛坯拉不出筒壁：请检查 D、d 与 r"},
        GuardCase{
            "stages D zero", DrawingStagesCalculator(), {{"D", "0"}}, "毛坯直径 D 必须大于零"},
        GuardCase{"stages d negative",
                  DrawingStagesCalculator(),
                  {{"d", "-30"}},
                  "拉深件直径 d 必须大于零"},
        GuardCase{
            "stages r negative", DrawingStagesCalculator(), {{"r", "-3"}}, "圆角半径 r 不能为负数"},
        GuardCase{"stages t zero", DrawingStagesCalculator(), {{"t", "0"}}, "板厚 t 必须大于零"},
        GuardCase{"stages m1 zero",
                  DrawingStagesCalculator(),
                  {{"m1", "0"}},
                  "拉深系数 m1 必须大于 0 且小于 1"},
        GuardCase{"stages m3 one",
                  DrawingStagesCalculator(),
                  {{"m3", "1"}},
                  "拉深系数 m3 必须大于 0 且小于 1"},
        GuardCase{"stages m5 above one",
                  DrawingStagesCalculator(),
                  {{"m5", "1.2"}},
                  "拉深系数 m5 必须大于 0 且小于 1"},
        GuardCase{"stages d not below D",
                  DrawingStagesCalculator(),
                  {{"d", "120"}},
                  "拉深件直径 d 不小于毛坯直径 D，无须拉深"}),
    testing::CaseName());

TEST(PressPlanning, FiveDrawsThatDoNotReachKeepTheRelativeThickness)
{
    const RecalculationOutcome outcome = RunCase(DrawingStagesCalculator(), {{"d", "20"}});
    ASSERT_TRUE(outcome.warning);
    EXPECT_NE(outcome.warning->find("中间退火"), std::string::npos) << *outcome.warning;
    const Texts shown = Shown(DrawingStagesCalculator(), outcome);
    for (const auto& [symbol, text] : shown)
        EXPECT_EQ(text, symbol == "100t/D" ? "0.8" : "") << symbol;
}

TEST(PressPlanning, UnreadableInputAndOverflowEmptyEveryResultAndNameTheValue)
{
    RecalculationOutcome outcome = RunCase(BlankingForceCalculator(), {{"τ", "abc"}});
    EXPECT_EQ(outcome.warning, "τ 的输入“abc”不是有效的数字");
    outcome = RunCase(BlankingForceCalculator(), {{"L", "1e300"}, {"τ", "1e300"}});
    EXPECT_EQ(outcome.warning, "无法计算冲裁力 F：结果超出数值范围，请检查输入的参数");
    // A later force overflows: the forces written before it go too.
    for (const Texts& inputs :
         {Texts{{"L", "1e6"}, {"n", "1e305"}}, Texts{{"n", "1e300"}, {"K推", "1e10"}}}) {
        outcome = RunCase(BlankingForceCalculator(), inputs);
        ASSERT_TRUE(outcome.warning);
        EXPECT_EQ(outcome.warning->rfind("无法计算推件力 F推", 0), 0u) << *outcome.warning;
        for (const auto& [symbol, text] : Shown(BlankingForceCalculator(), outcome))
            EXPECT_EQ(text, "") << symbol;
    }
}

// A result too long for its field, or every result rounded to zero, is a warning
// naming the field; every result of the case is emptied.
struct SizeCase {
    std::string name;
    const Calculator& calculator;
    Texts inputs;
    std::string warningStart;
};

class PressPlanningSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PressPlanningSize, WarnsNamingTheFieldAndShowsNothing)
{
    const SizeCase& c = GetParam();
    const RecalculationOutcome outcome = RunCase(c.calculator, c.inputs);
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(outcome.warning->rfind(c.warningStart, 0), 0u) << *outcome.warning;
    for (const auto& [symbol, text] : Shown(c.calculator, outcome))
        EXPECT_EQ(text, "") << symbol;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressPlanningSize,
    ::testing::Values(
        SizeCase{"blanking huge", BlankingForceCalculator(), {{"L", "1e300"}}, "F = 4.68"},
        SizeCase{"blanking just too long", BlankingForceCalculator(), {{"L", "2.2e12"}}, "F = "},
        SizeCase{"blanking tiny", BlankingForceCalculator(), {{"L", "1e-300"}}, "F = 4.68"},
        SizeCase{"bending huge", BendingForceCalculator(), {{"b", "1e300"}}, "FV = "},
        SizeCase{"drawing thick huge", DrawingForceCalculator(), {{"q", "1e300"}}, "FQ = "},
        SizeCase{"drawing strength huge", DrawingForceCalculator(), {{"σb", "1e300"}}, "F = "}),
    testing::CaseName());

TEST(PressPlanning, ResultsJustInsideTheFieldAreShown)
{
    // F = 1.3·L·1·360/1000 kN: L = 2e12 gives 9.36e11 kN, twelve digits.
    const RecalculationOutcome outcome = RunCase(BlankingForceCalculator(), {{"L", "2e9"}});
    EXPECT_FALSE(outcome.warning) << *outcome.warning;
    EXPECT_EQ(outcome.resultTexts[0], "936000000.0");
    // One result rounding to zero beside others that show is no warning.
    const RecalculationOutcome small = RunCase(BlankingForceCalculator(), {{"K顶", "1e-9"}});
    EXPECT_FALSE(small.warning) << *small.warning;
}

// A draw that reaches d exactly, within the rounding of the product, is the last.
TEST(PressPlanning, ACupAtADrawsLimitNeedsNoExtraDraw)
{
    for (const auto& [d, draws] : std::vector<std::pair<std::string, std::string>>{
             {"42.9", "2"}, {"42.90001", "2"}, {"42.89999", "3"}, {"55", "1"}, {"54.99999", "2"}}) {
        const RecalculationOutcome outcome =
            RunCase(DrawingStagesCalculator(), {{"d", d}, {"r", "1"}});
        EXPECT_FALSE(outcome.warning) << d << ": " << *outcome.warning;
        EXPECT_EQ(Shown(DrawingStagesCalculator(), outcome)["n"], draws) << d;
    }
    const std::string working = WorkingText(RunCase(DrawingStagesCalculator(), {{"d", "42.9"}}));
    EXPECT_NE(working.find("10⁻⁹"), std::string::npos) << working;
}

// The coefficient of a draw the cup does not need may be left empty; of one it
// needs, it may not.
TEST(PressPlanning, CoefficientsOfDrawsNotNeededMayStayEmpty)
{
    RecalculationOutcome outcome = RunCase(DrawingStagesCalculator(), {{"m5", ""}});
    EXPECT_FALSE(outcome.warning) << *outcome.warning;
    EXPECT_EQ(Shown(DrawingStagesCalculator(), outcome)["n"], "4");
    outcome = RunCase(DrawingStagesCalculator(), {{"m4", ""}, {"m5", ""}});
    EXPECT_EQ(outcome.warning, "m4 未输入数值");
    // A coefficient given must still be one, needed or not.
    outcome = RunCase(DrawingStagesCalculator(), {{"m5", "2"}});
    EXPECT_EQ(outcome.warning, "拉深系数 m5 必须大于 0 且小于 1");
    outcome = RunCase(DrawingStagesCalculator(), {{"m5", "abc"}});
    EXPECT_EQ(outcome.warning, "m5 的输入“abc”不是有效的数字");
}

// Far outside a handbook range: computed, a note in the working and the outcome.
TEST(PressPlanning, CoefficientsFarOutsideTheirRangeAreNotedNotRefused)
{
    struct NoteCase {
        const Calculator& calculator;
        Texts inputs;
        std::string noteStart;
    };
    for (const NoteCase& c :
         {NoteCase{
              BlankingForceCalculator(), {{"K卸", "5"}}, "K卸 = 5，远在手册常见范围 0.02～0.08"},
          NoteCase{BlankingForceCalculator(), {{"K顶", "0.001"}}, "K顶 = 0.001，"},
          NoteCase{DrawingForceCalculator(), {{"Kp", "5"}}, "Kp = 5，远在手册常见范围 0.5～1"},
          NoteCase{DrawingStagesCalculator(),
                   {{"m1", "0.01"}, {"d", "0.5"}, {"r", "0.1"}, {"t", "0.1"}},
                   "m1 = 0.01，小于手册所给首次拉深的最小极限拉深系数 0.48"}}) {
        const RecalculationOutcome outcome = RunCase(c.calculator, c.inputs);
        EXPECT_FALSE(outcome.warning) << *outcome.warning;
        EXPECT_FALSE(outcome.resultTexts[0].empty()) << c.noteStart;
        ASSERT_EQ(outcome.notes.size(), 1u) << c.noteStart;
        EXPECT_EQ(outcome.notes[0].rfind(c.noteStart, 0), 0u) << outcome.notes[0];
        EXPECT_NE(WorkingText(outcome).find("提示："), std::string::npos);
    }
    // Within twice the top or half the bottom nothing is said.
    EXPECT_TRUE(
        RunCase(BlankingForceCalculator(), {{"K卸", "0.16"}, {"K推", "0.0125"}}).notes.empty());
    // The range a note quotes is the one the input's meaning quotes.
    const auto meaningOf = [](const Calculator& calculator, const std::string& symbol) {
        for (const InputDefinition& input : calculator.inputs)
            if (input.symbol == symbol)
                return input.meaning;
        return std::string();
    };
    EXPECT_NE(meaningOf(BlankingForceCalculator(), "K卸").find("0.02～0.08"), std::string::npos);
    EXPECT_NE(meaningOf(BlankingForceCalculator(), "K推").find("0.025～0.1"), std::string::npos);
    EXPECT_NE(meaningOf(BlankingForceCalculator(), "K顶").find("0.03～0.14"), std::string::npos);
    EXPECT_NE(meaningOf(DrawingForceCalculator(), "Kp").find("0.5～1.0"), std::string::npos);
}

TEST(PressPlanning, ACountOfPartsIsAWholeNumberAndZeroMeansEjectedUpward)
{
    EXPECT_EQ(RunCase(BlankingForceCalculator(), {{"n", "2.5"}}).warning,
              "卡在凹模刃口内的件数 n 必须是不小于零的整数");
    const RecalculationOutcome upward = RunCase(BlankingForceCalculator(), {{"n", "0"}});
    EXPECT_FALSE(upward.warning);
    EXPECT_NE(WorkingText(upward).find("n = 0：工件向上顶出"), std::string::npos);
}

TEST(PressPlanning, TheInputsWithGreekOrChineseSymbolsHaveOneAsciiAliasEach)
{
    for (const Calculator* calculator : Calculators()) {
        std::vector<std::string> names;
        for (const InputDefinition& input : calculator->inputs) {
            names.push_back(input.symbol);
            const bool ascii = std::all_of(input.symbol.begin(), input.symbol.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            });
            const std::string alias(InputAsciiAlias(input.symbol));
            EXPECT_EQ(alias.empty(), ascii) << calculator->id << " " << input.symbol;
            if (!alias.empty())
                names.push_back(alias);
        }
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << calculator->id;
    }
}

// The cutting force is linear in L, t and τ; V and U bends differ by 6/7; the
// three totals differ by the forces their arrangements add or leave out.
TEST(PressPlanningPhysics, ForcesScaleAndTotalsAddUp)
{
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> length(1, 2000), thickness(0.1, 10), stress(50, 1200),
        coefficient(0.01, 0.1), factor(2, 5);
    std::uniform_int_distribution<int> count(0, 20);
    const auto text = [](double value) { return FormatFixed(value, 2); };
    for (int i = 0; i < 300; ++i) {
        const Texts base{{"L", text(length(random))},         {"t", text(thickness(random))},
                         {"τ", text(stress(random))},         {"K卸", text(coefficient(random))},
                         {"K推", text(coefficient(random))},  {"K顶", text(coefficient(random))},
                         {"n", std::to_string(count(random))}};
        const Texts one =
            Shown(BlankingForceCalculator(), RunCase(BlankingForceCalculator(), base));
        const double f = Value(one.at("F"));
        // Last shown decimal of a three-decimal kN figure, twice for a sum.
        constexpr double kShown = 0.0005;
        EXPECT_NEAR(Value(one.at("F总b")) - Value(one.at("F总a")), Value(one.at("F卸")),
                    3 * kShown);
        EXPECT_NEAR(Value(one.at("F总b")) - Value(one.at("F总c")),
                    Value(one.at("F推")) - Value(one.at("F顶")), 4 * kShown);
        for (const char* symbol : {"L", "t", "τ"}) {
            const double k = std::round(factor(random));
            Texts scaled = base;
            scaled[symbol] = FormatFixed(Value(base.at(symbol)) * k, 4);
            const double fScaled =
                Value(Shown(BlankingForceCalculator(), RunCase(BlankingForceCalculator(), scaled))
                          .at("F"));
            EXPECT_NEAR(fScaled, k * f, (k + 1) * kShown) << symbol;
        }

        const Texts bend{{"b", text(length(random))},
                         {"t", text(thickness(random))},
                         {"r", text(thickness(random))},
                         {"σb", text(stress(random))}};
        const Texts forces =
            Shown(BendingForceCalculator(), RunCase(BendingForceCalculator(), bend));
        const double fv = Value(forces.at("FV")), fu = Value(forces.at("FU"));
        EXPECT_NEAR(fv * 7, fu * 6, 13 * 0.0005) << fv << " " << fu;
    }
}

// The stages end where the cup screen began: a cup of d, r, H gives D there, and
// the last draw of D down to d has the height H again.
TEST(PressPlanningPhysics, LastDrawHasTheCupsHeightAndCupsNarrowAsTheyGrow)
{
    std::mt19937 random(1213);
    std::uniform_real_distribution<double> diameter(5, 200), radius(0, 1), height(0.5, 3);
    int stagedCases = 0;
    for (int i = 0; i < 500; ++i) {
        const double d = std::round(diameter(random) * 100) / 100;
        // On the mid-surface: at least half the thickness (t = 0.8), an inside radius
        // not negative.
        const double r = std::max(0.4, std::round(radius(random) * d * 0.2 * 100) / 100);
        const double h = std::round(height(random) * d * 100) / 100;
        const RecalculationOutcome cup = RunCase(
            CupCalculator(),
            {{"d", FormatFixed(d, 2)}, {"Rg", FormatFixed(r, 2)}, {"H", FormatFixed(h, 2)}});
        ASSERT_FALSE(cup.warning) << *cup.warning;
        const std::string blank = cup.resultTexts[0];

        const RecalculationOutcome stages =
            RunCase(DrawingStagesCalculator(),
                    {{"D", blank}, {"d", FormatFixed(d, 2)}, {"r", FormatFixed(r, 2)}});
        if (stages.warning) {  // five draws do not reach a cup this deep
            EXPECT_NE(stages.warning->find("五次拉深"), std::string::npos) << *stages.warning;
            continue;
        }
        ++stagedCases;
        const Texts shown = Shown(DrawingStagesCalculator(), stages);
        const int n = std::stoi(shown.at("n"));
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 5);
        EXPECT_NEAR(Value(shown.at("h" + std::to_string(n))), h, 0.01) << blank << " " << d;
        for (int k = 2; k <= n; ++k) {
            EXPECT_GT(Value(shown.at("d" + std::to_string(k - 1))),
                      Value(shown.at("d" + std::to_string(k))));
            EXPECT_LT(Value(shown.at("h" + std::to_string(k - 1))),
                      Value(shown.at("h" + std::to_string(k))));
        }
        for (int k = n + 1; k <= 5; ++k)
            EXPECT_EQ(shown.at("d" + std::to_string(k)), "");
    }
    EXPECT_GT(stagedCases, 100);
}

}  // namespace
}  // namespace tavrisk
