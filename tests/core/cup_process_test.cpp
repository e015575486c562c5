// SPDX-License-Identifier: MIT
// The process card of a drawn cup: each operation's figures are what the single
// calculator shows for the card's own texts, on seeded random parts; the guards of
// the four calculators and the card's own give their warnings and no results.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "calculator.h"
#include "chained_operation.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

std::vector<std::string> CardTexts(const Texts& overrides)
{
    const Calculator& card = CupProcessCalculator();
    std::vector<std::string> texts = DefaultInputTexts(card);
    for (const auto& [symbol, text] : overrides) {
        bool found = false;
        for (std::size_t i = 0; i < card.inputs.size(); ++i)
            if (card.inputs[i].symbol == symbol) {
                texts[i] = text;
                found = true;
            }
        EXPECT_TRUE(found) << symbol;
    }
    return texts;
}

Texts ByResult(const Calculator& calculator, const RecalculationOutcome& outcome)
{
    Texts shown;
    for (std::size_t i = 0; i < calculator.results.size(); ++i)
        shown[calculator.results[i].symbol] = outcome.resultTexts[i];
    return shown;
}

Texts ByInput(const Calculator& calculator, const std::vector<std::string>& texts)
{
    Texts typed;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        typed[calculator.inputs[i].symbol] = texts[i];
    return typed;
}

// A single calculator on the texts given by symbol.
Texts Single(const Calculator& calculator, const Texts& inputs, const NumberFormat& format)
{
    std::vector<std::string> texts;
    for (const InputDefinition& input : calculator.inputs)
        texts.push_back(inputs.at(input.symbol));
    const RecalculationOutcome outcome = RunRecalculate(calculator, texts, format);
    EXPECT_FALSE(outcome.warning) << calculator.id << ": " << *outcome.warning;
    return ByResult(calculator, outcome);
}

double Read(const std::string& text, const NumberFormat& format)
{
    return ReadInput(text, Precision::Double, format).value;
}

std::string Draw(const char* symbol, int draw) { return symbol + std::to_string(draw); }

class PartMaker {
public:
    explicit PartMaker(std::uint64_t seed) : engine_(seed) {}

    // A part a process engineer could draw: hundredths of a millimetre, the
    // handbook values near their usual ones.
    Texts Next()
    {
        const double d = Hundredths(10, 200), t = Hundredths(0.3, std::min(3.0, d / 12));
        return {{"d", Text(d)},
                {"H", Text(Hundredths(0.3 * d, 2.5 * d))},
                {"r", Text(Hundredths(t, d / 5))},
                {"t", Text(t)},
                {"Δh", Text(Uniform(0, 4) == 0 ? 0.0 : Hundredths(0.5, 12))},
                {"σb", Text(Hundredths(200, 600))},
                {"τ", Text(Hundredths(150, 480))},
                {"m1", Text(Hundredths(0.48, 0.63))},
                {"m2", Text(Hundredths(0.73, 0.82))},
                {"m3", Text(Hundredths(0.76, 0.84))},
                {"m4", Text(Hundredths(0.78, 0.86))},
                {"m5", Text(Hundredths(0.8, 0.88))},
                {"K1", Text(Hundredths(0.5, 1))},
                {"K2", Text(Hundredths(0.5, 1))},
                {"q", Text(Hundredths(1.5, 3))},
                {"c凹", Text(Hundredths(0.6, 1))},
                {"k凹", Text(Hundredths(0.6, 0.9))},
                {"K", Text(Hundredths(1.1, 1.3))},
                {"K卸", Text(Hundredths(0.02, 0.08))},
                {"K推", Text(Hundredths(0.03, 0.1))},
                {"K顶", Text(Hundredths(0.03, 0.14))},
                {"n件", std::to_string(Uniform(0, 8))},
                {"首工序", Uniform(0, 1) == 0 ? "落料拉深复合" : "单独落料"},
                {"k冲", Text(Hundredths(1.1, 2))},
                {"k拉", Text(Hundredths(1.5, 2.2))},
                {"k行", Text(Hundredths(1.5, 3))}};
    }

private:
    double Hundredths(double low, double high)
    {
        return std::round(std::uniform_real_distribution<double>(low, high)(engine_) * 100) / 100;
    }
    static std::string Text(double value)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        return buffer;
    }
    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    std::mt19937_64 engine_;
};

// "60.37" + "4.21" = "64.58": the sum of two texts with two decimals, as typed.
std::string SumOfHundredths(const std::string& a, const std::string& b)
{
    const long long hundredths =
        std::llround(std::stod(a) * 100) + std::llround(std::stod(b) * 100);
    std::string text = std::to_string(hundredths / 100);
    if (const long long rest = hundredths % 100; rest != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, "%02lld", rest);
        std::string digits = fraction;
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text;
}

std::string WithSeparator(std::string text, const NumberFormat& format)
{
    if (const std::size_t dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, format.decimalSeparator);
    return text;
}

// Every operation of the card, checked against its single calculator run on the
// card's own texts, and the card's own rules against their formulas.
TEST(CupProcessChain, EachOperationIsWhatItsSingleCalculatorShows)
{
    const Calculator& card = CupProcessCalculator();
    PartMaker parts(20261213);
    int checked = 0, withoutHolder = 0;
    for (int run = 0; run < 400; ++run) {
        const NumberFormat format = run % 4 == 3 ? NumberFormat{",", "-"} : NumberFormat{};
        const Texts typed = parts.Next();
        Texts part = typed;
        for (auto& [symbol, text] : part)
            if (symbol != "首工序")
                text = WithSeparator(text, format);
        const std::vector<std::string> texts = CardTexts(part);
        const RecalculationOutcome outcome = RunRecalculate(card, texts, format);
        if (outcome.warning)
            continue;
        ++checked;
        const Texts in = ByInput(card, texts);
        const Texts shown = ByResult(card, outcome);
        const auto value = [&](const std::string& symbol) {
            return Read(shown.at(symbol), format);
        };
        SCOPED_TRACE("run " + std::to_string(run) + ": d = " + in.at("d") + ", H = " + in.at("H"));

        // 1. The blank, for the height typed as the engineer sums it.
        const std::string height =
            WithSeparator(SumOfHundredths(typed.at("H"), typed.at("Δh")), format);
        const Texts blank =
            Single(CupCalculator(), {{"d", in.at("d")}, {"Rg", in.at("r")}, {"H", height}}, format);
        EXPECT_EQ(shown.at("D"), blank.at("D"));
        EXPECT_EQ(shown.at("L"), FormatResult(std::numbers::pi * value("D"),
                                              ResultPattern::UpToFourDecimals, format));

        // 2. The plan.
        Texts planInputs{
            {"D", shown.at("D")}, {"d", in.at("d")}, {"r", in.at("r")}, {"t", in.at("t")}};
        for (int i = 1; i <= 5; ++i)
            planInputs[Draw("m", i)] = in.at(Draw("m", i));
        const Texts plan = Single(DrawingStagesCalculator(), planInputs, format);
        for (const auto& [symbol, text] : plan)
            EXPECT_EQ(shown.at(symbol), text) << symbol;
        const int draws = std::stoi(shown.at("n"));
        const bool compound = in.at("首工序") == "落料拉深复合";

        double largest = 0;
        for (int i = 1; i <= 5; ++i) {
            const std::string di = Draw("d", i);
            if (i > draws) {
                for (const char* column : {"r凹", "压边", "F", "FQ", "F总", "P", "S", "压力机"})
                    EXPECT_EQ(shown.at(Draw(column, i)), "") << Draw(column, i);
                continue;
            }
            const std::string before = i == 1 ? "D" : Draw("d", i - 1);
            const double t = Read(in.at("t"), format);
            // 3. The die radius.
            const double radius =
                i == 1 ? Read(in.at("c凹"), format) * std::sqrt((value("D") - value(di)) * t)
                       : Read(in.at("k凹"), format) * value(Draw("r凹", i - 1));
            EXPECT_EQ(shown.at(Draw("r凹", i)),
                      FormatResult(radius, ResultPattern::UpToThreeDecimals, format));
            // 4. The blank holder.
            const double relative = i == 1 ? value("100t/D") : 100 * t / value(before);
            const bool holder = !(relative > (i == 1 ? 2.0 : 1.5) &&
                                  value(Draw("m", i) + "'") > (i == 1 ? 0.6 : 0.8));
            EXPECT_EQ(shown.at(Draw("压边", i)), holder ? "用" : "不用");
            withoutHolder += holder ? 0 : 1;
            // 5. The forces.
            const Texts force = Single(DrawingForceCalculator(),
                                       {{"d", shown.at(di)},
                                        {"D", shown.at(before)},
                                        {"t", in.at("t")},
                                        {"σb", in.at("σb")},
                                        {"Kp", in.at(i == 1 ? "K1" : "K2")},
                                        {"r凹", shown.at(Draw("r凹", i))},
                                        {"q", in.at("q")}},
                                       format);
            EXPECT_EQ(shown.at(Draw("F", i)), force.at("F"));
            EXPECT_EQ(shown.at(Draw("FQ", i)),
                      holder ? force.at("FQ") : "0" + format.decimalSeparator + "0");
            EXPECT_EQ(shown.at(Draw("F总", i)), holder ? force.at("F总") : force.at("F"));
            // 7. The stroke and the press of the draw; a compound first operation
            // makes the first draw, whose force is then in P0.
            EXPECT_EQ(shown.at(Draw("S", i)),
                      FormatResult(Read(in.at("k行"), format) * value(Draw("h", i)),
                                   ResultPattern::UpToThreeDecimals, format));
            if (i == 1 && compound) {
                EXPECT_EQ(shown.at("P1"), "");
                EXPECT_EQ(shown.at("压力机1"), "");
                continue;
            }
            const double press = Read(in.at("k拉"), format) * value(Draw("F总", i));
            EXPECT_EQ(shown.at(Draw("P", i)),
                      FormatResult(press, ResultPattern::UpToThreeDecimals, format));
            EXPECT_EQ(shown.at(Draw("压力机", i)), "未设压力机表");
            largest = std::max(largest, press);
        }

        // 6. Blanking the blank.
        const Texts blanking = Single(BlankingForceCalculator(),
                                      {{"L", shown.at("L")},
                                       {"t", in.at("t")},
                                       {"τ", in.at("τ")},
                                       {"K", in.at("K")},
                                       {"K卸", in.at("K卸")},
                                       {"K推", in.at("K推")},
                                       {"K顶", in.at("K顶")},
                                       {"n", in.at("n件")}},
                                      format);
        EXPECT_EQ(shown.at("F冲"), blanking.at("F"));
        for (const char* symbol : {"F卸", "F推", "F顶", "F总a", "F总b", "F总c"})
            EXPECT_EQ(shown.at(symbol), blanking.at(symbol)) << symbol;
        const double blankingTotal = std::max({value("F总a"), value("F总b"), value("F总c")});
        const double firstPress = compound
                                      ? Read(in.at("k拉"), format) * (blankingTotal + value("F总1"))
                                      : Read(in.at("k冲"), format) * blankingTotal;
        EXPECT_EQ(shown.at("工序0"), compound ? "落料拉深" : "落料");
        EXPECT_EQ(shown.at("P0"),
                  FormatResult(firstPress, ResultPattern::UpToThreeDecimals, format));
        EXPECT_EQ(shown.at("压力机0"), "未设压力机表");
        EXPECT_EQ(shown.at("Pmax"), FormatResult(std::max(largest, firstPress),
                                                 ResultPattern::UpToThreeDecimals, format));
    }
    // Most plausible parts go through, some draws without a blank holder among them.
    EXPECT_GT(checked, 200);
    EXPECT_GT(withoutHolder, 10);
}

// H and Δh are summed as the decimal texts an engineer types, not as binary values.
TEST(CupProcessChain, HeightAndTrimAreSummedAsDecimalTexts)
{
    struct Case {
        Texts inputs;
        std::string height;
    };
    for (const Case& c : std::vector<Case>{{{{"H", "60.37"}, {"Δh", "4.21"}}, "64.58"},
                                           {{{"H", "10.1"}, {"Δh", "0.2"}}, "10.3"},
                                           {{{"H", "59.5"}, {"Δh", "0.5"}}, "60"},
                                           {{{"H", "1e2"}, {"Δh", "0"}}, "100"},
                                           {{{"H", "２５"}, {"Δh", "2.125"}}, "27.125"}}) {
        const RecalculationOutcome outcome =
            RunRecalculate(CupProcessCalculator(), CardTexts(c.inputs));
        bool found = false;
        for (const WorkingStep& step : outcome.working)
            if (step.formula == "H + Δh") {
                EXPECT_EQ(step.value, c.height);
                found = true;
            }
        EXPECT_TRUE(found);
        const RecalculationOutcome blank = RunRecalculate(CupCalculator(), {"30", "3", c.height});
        EXPECT_EQ(outcome.resultTexts[0], blank.resultTexts[0]) << c.height;
    }
}

struct GuardCase {
    std::string name;
    Texts inputs;
    std::string warning;
    std::vector<std::string> stillShown;  // the results a plan's warning leaves
};

class CupProcessGuards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(CupProcessGuards, WarnWithTheirOwnMessageAndShowNothingElse)
{
    const GuardCase& c = GetParam();
    const Calculator& card = CupProcessCalculator();
    const RecalculationOutcome outcome = RunRecalculate(card, CardTexts(c.inputs));
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(*outcome.warning, c.warning);
    for (std::size_t i = 0; i < card.results.size(); ++i) {
        const bool kept =
            std::count(c.stillShown.begin(), c.stillShown.end(), card.results[i].symbol) > 0;
        EXPECT_EQ(outcome.resultTexts[i].empty(), !kept) << card.results[i].symbol;
    }
    // Without the working, the same.
    const RecalculationOutcome quick =
        RunRecalculate(card, CardTexts(c.inputs), {}, WorkingRecord::Skip);
    EXPECT_EQ(quick.warning, outcome.warning);
    EXPECT_EQ(quick.resultTexts, outcome.resultTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CupProcessGuards,
    ::testing::Values(
        GuardCase{"d_zero", {{"d", "0"}}, "零件直径 d 必须大于零", {}},
        GuardCase{"H_negative", {{"H", "-60"}}, "零件高度 H 必须大于零", {}},
        GuardCase{"t_zero", {{"t", "0"}}, "板厚 t 必须大于零", {}},
        GuardCase{"trim_negative", {{"Δh", "-1"}}, "修边余量 Δh 不能为负数", {}},
        GuardCase{"die_factor_zero", {{"c凹", "0"}}, "凹模圆角系数 c凹 必须大于零", {}},
        GuardCase{"die_ratio_negative", {{"k凹", "-0.8"}}, "凹模圆角递减系数 k凹 必须大于零", {}},
        GuardCase{"blanking_factor_zero", {{"k冲", "0"}}, "落料的压力机系数 k冲 必须大于零", {}},
        GuardCase{
            "drawing_factor_negative", {{"k拉", "-1.8"}}, "拉深的压力机系数 k拉 必须大于零", {}},
        GuardCase{"stroke_factor_zero", {{"k行", "0"}}, "行程系数 k行 必须大于零", {}},
        GuardCase{"stroke_factor_below_one",
                  {{"k行", "0.8"}},
                  "行程系数 k行 = 0.8 小于 1：滑块行程将小于拉深深度，零件既拉不成也取不出，"
                  "请取不小于 1 的值",
                  {}},
        GuardCase{
            "first_operation_unknown",
            {{"首工序", "复合"}},
            "首工序 的输入“复合”不是可选的值，可选：落料拉深复合（compound）、单独落料（separate）",
            {}},
        // A warning on the part itself, whichever operation finds it, empties the
        // card: the blank of a part that cannot be drawn is no blank.
        GuardCase{"radius_over_half", {{"r", "20"}}, "圆角半径 r 不能大于拉深件直径 d 的一半", {}},
        GuardCase{"radius_over_half_of_a_small_cup",
                  {{"d", "3"}},
                  "圆角半径 r 不能大于拉深件直径 d 的一半",
                  {}},
        GuardCase{"radius_negative", {{"r", "-1"}}, "圆角半径 r 不能为负数", {}},
        GuardCase{"wall_over_half",
                  {{"t", "15"}},
                  "板厚 t 不小于拉深件直径 d 的一半，拉不成圆筒：请检查 t 与 d",
                  {}},
        GuardCase{"cup_not_below_its_blank",
                  {{"r", "15"}, {"H", "0.1"}, {"Δh", "0"}},
                  "拉深件直径 d 不小于毛坯直径 D，无须拉深",
                  {}},
        GuardCase{"height_below_radius",
                  {{"r", "10"}, {"H", "3"}},
                  "h1 小于圆角半径 r，毛坯拉不出筒壁：请检查 D、d 与 r",
                  {}},
        GuardCase{
            "coefficient_out_of_range", {{"m3", "1.2"}}, "拉深系数 m3 必须大于 0 且小于 1", {}},
        GuardCase{"needed_coefficient_empty", {{"m4", ""}}, "m4 未输入数值", {}},
        GuardCase{"five_draws_not_enough",
                  {{"H", "200"}, {"m2", "0.95"}, {"m3", "0.95"}, {"m4", "0.95"}, {"m5", "0.95"}},
                  "按所给的极限拉深系数五次拉深仍达不到直径 d：请考虑在工序间增加中间退火，"
                  "或复核所取的拉深系数",
                  {"D", "L", "100t/D", "工序0"}},
        GuardCase{"tensile_strength_zero",
                  {{"σb", "0"}},
                  "第 1 次拉深：材料的抗拉强度 σb 必须大于零",
                  {}},
        GuardCase{"correction_negative", {{"K2", "-1"}}, "第 2 次拉深：修正系数 K2 必须大于零", {}},
        GuardCase{
            "shear_strength_negative", {{"τ", "-250"}}, "落料：材料的抗剪强度 τ 必须大于零", {}},
        GuardCase{"parts_not_whole",
                  {{"n件", "1.5"}},
                  "落料：卡在凹模刃口内的件数 n件 必须是不小于零的整数",
                  {}}),
    [](const ::testing::TestParamInfo<GuardCase>& testCase) { return testCase.param.name; });

// Every operation names its single calculator's inputs and results, and the card's,
// by symbol; a symbol that names nothing is caught before any run.
TEST(CupProcessBindings, EveryOperationNamesSymbolsThatAreThere)
{
    const Calculator& card = CupProcessCalculator();
    const std::vector<OperationBinding> bindings = CupProcessBindings();
    EXPECT_EQ(bindings.size(), 13u);  // blank, blanking, plan, each draw with and without holder
    for (const OperationBinding& binding : bindings) {
        EXPECT_EQ(BindingFaults(card, binding), std::vector<std::string>{}) << binding.title;
        EXPECT_NO_THROW(BoundOperation(card, binding)) << binding.title;
    }
}

TEST(CupProcessBindings, ASymbolThatIsNotThereIsNamed)
{
    const Calculator& card = CupProcessCalculator();
    const OperationBinding good = CupProcessBindings().at(1);  // the blanking
    ASSERT_EQ(good.calculator, &BlankingForceCalculator());
    struct Case {
        std::string name;
        void (*spoil)(OperationBinding&);
        std::string fault;
    };
    const std::vector<Case> cases{
        {"single input renamed", [](OperationBinding& b) { b.inputs[5].input = "Kpush"; },
         "blanking-force has no input Kpush"},
        {"card input renamed", [](OperationBinding& b) { b.inputs[5].from = CardInput("K_push"); },
         "cup-process has no input K_push"},
        {"card result renamed",
         [](OperationBinding& b) { b.inputs[0].from = CardResult("perimeter"); },
         "cup-process has no result perimeter"},
        {"single result renamed", [](OperationBinding& b) { b.results[0].result = "F冲"; },
         "blanking-force has no result F冲"},
        {"carried into nothing", [](OperationBinding& b) { b.results[6].into = "F总d"; },
         "cup-process has no result F总d"},
        {"input not fed", [](OperationBinding& b) { b.inputs.pop_back(); }, "input n is not fed"},
        {"input fed twice", [](OperationBinding& b) { b.inputs.push_back(b.inputs[1]); },
         "input t is fed twice"},
    };
    for (const Case& c : cases) {
        OperationBinding binding = good;
        c.spoil(binding);
        std::string faults;
        for (const std::string& fault : BindingFaults(card, binding))
            faults += fault + "\n";
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.name << ": " << faults;
        try {
            BoundOperation bound(card, binding);
            ADD_FAILURE() << c.name << ": bound";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << c.name;
        }
    }
    EXPECT_THROW(AdoptedInput(BlankingForceCalculator(), "K_push"), std::logic_error);
}

// The card's inputs that a single calculator takes are that calculator's own: one
// caption, meaning, unit and default (K推 and K顶 among them), under the card's
// symbol where it renames one; the part's size and material are the card's example.
TEST(CupProcessBindings, InputsPassedOnAreTheSingleCalculatorsOwn)
{
    struct Case {
        std::string card;
        const Calculator* single;
        std::string symbol;
        std::string caption;  // where the card renames the input
        std::string example;  // where the card's part differs
    };
    const Calculator* plan = &DrawingStagesCalculator();
    const Calculator* force = &DrawingForceCalculator();
    const Calculator* blanking = &BlankingForceCalculator();
    std::vector<Case> cases{{"d", plan, "d", "", ""},           {"r", plan, "r", "", ""},
                            {"t", force, "t", "", ""},          {"σb", force, "σb", "", "300"},
                            {"τ", blanking, "τ", "", "250"},    {"K1", force, "Kp", "K1 =", ""},
                            {"K2", force, "Kp", "K2 =", ""},    {"q", force, "q", "", ""},
                            {"K", blanking, "K", "", ""},       {"K卸", blanking, "K卸", "", ""},
                            {"K推", blanking, "K推", "", ""},   {"K顶", blanking, "K顶", "", ""},
                            {"n件", blanking, "n", "n件 =", ""}};
    for (int i = 1; i <= 5; ++i)
        cases.push_back({Draw("m", i), plan, Draw("m", i), "", ""});
    const Calculator& card = CupProcessCalculator();
    for (const Case& c : cases) {
        const InputDefinition& own = card.inputs[InputIndexOf(card, c.card)];
        const InputDefinition& single = c.single->inputs[InputIndexOf(*c.single, c.symbol)];
        EXPECT_EQ(own.caption, c.caption.empty() ? single.caption : c.caption) << c.card;
        EXPECT_TRUE(own.meaning.ends_with(single.meaning)) << c.card << ": " << own.meaning;
        EXPECT_EQ(own.unit, single.unit) << c.card;
        EXPECT_EQ(own.mayStayEmpty, single.mayStayEmpty) << c.card;
        EXPECT_EQ(own.defaultText, c.example.empty() ? single.defaultText : c.example) << c.card;
    }
}

// An empty coefficient of a draw the cup does not need is no error; one it needs is.
TEST(CupProcessChain, EmptyCoefficientOnlyWhereItsDrawIsNeeded)
{
    const RecalculationOutcome unneeded =
        RunRecalculate(CupProcessCalculator(), CardTexts({{"m5", ""}}));
    EXPECT_FALSE(unneeded.warning);
    const RecalculationOutcome needed =
        RunRecalculate(CupProcessCalculator(), CardTexts({{"m4", ""}}));
    ASSERT_TRUE(needed.warning);
    EXPECT_EQ(*needed.warning, "m4 未输入数值");
}

// The sheet opens with the operations: 落料 and each draw the part needs, the
// figures as the card shows them; Pmax under the table.
TEST(CupProcessSheet, OpensWithTheOperationsTable)
{
    const Calculator& card = CupProcessCalculator();
    const std::vector<std::string> texts = CardTexts({});
    const RecalculationOutcome outcome = RunRecalculate(card, texts);
    const std::string sheet = CalculationSheetText(card, texts, outcome, "2026-12-13 14:30");
    const std::string table =
        "工序表\n"
        "工序\t尺寸 d × h（mm）\t拉深系数\tr凹（mm）\t压边\tF（kN）\tFQ（kN）\t总力（kN）\t"
        "所需公称压力（kN）\t行程（mm）\t压力机\n"
        "落料拉深\tD = 92.413\t\t\t\t75.484\t\ta = 96.242 / b = 99.639 / c = "
        "83.41\t267.568\t\t未设压力机表\n"
        "第1次拉深\t52.6748 × "
        "28.6778\t0.57\t4.511\t用\t39.716\t9.295\t49.01\t（空）\t71.695\t（空）\n"
        "第2次拉深\t42.5798 × 40.8167\t0.808\t3.609\t不用\t32.104\t0.0\t32.104\t57.787\t102."
        "042\t未设压力机表\n"
        "第3次拉深\t35.3021 × 52.9793\t0.829\t2.887\t不用\t26.617\t0.0\t26.617\t47.911\t132."
        "448\t未设压力机表\n"
        "第4次拉深\t30.0 × 65.0\t0.85\t2.31\t不用\t22.619\t0.0\t22.619\t40.714\t162.5\t"
        "未设压力机表\n";
    const std::string opening = sheet.substr(0, sheet.find("\n说明"));
    EXPECT_EQ(opening.substr(0, opening.find("落料的总力")),
              "圆筒件拉深工艺卡 计算书\n日期：2026-12-13 14:30\n\n" + table);
    EXPECT_NE(opening.find("Pmax = 267.568 kN"), std::string::npos) << opening;
    // The plan needs more draws than m1 … m5 allow: only the blank's row, its empty
    // figures said so, and no Pmax.
    const std::vector<std::string> warned =
        CardTexts({{"H", "200"}, {"m2", "0.95"}, {"m3", "0.95"}, {"m4", "0.95"}, {"m5", "0.95"}});
    const std::string partial =
        CalculationSheetText(card, warned, RunRecalculate(card, warned), "2026-12-13 14:30");
    const std::string rows = partial.substr(0, partial.find("\n说明"));
    EXPECT_NE(rows.find("落料拉深\tD = "), std::string::npos) << rows;
    EXPECT_EQ(rows.find("第1次拉深"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("Pmax"), std::string::npos) << rows;
}

}  // namespace
}  // namespace tavrisk
