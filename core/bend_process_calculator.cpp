// SPDX-License-Identifier: MIT
// The process card of a bent part (an L or a U bracket): from the part's drawing to
// the press forces, one operation after the other. Every figure that a single
// calculator computes (the flat length, the blanking forces of the blank, the
// bending force, the punch that compensates springback) is run through that
// calculator on the texts the operation before showed, so that a colleague who
// types the card's figures into the single calculator gets the card's figures
// exactly. The card adds only what no single calculator has: the blank's
// perimeter, the press forces of its two operations, and the check of the bend
// radius against the handbook's smallest radius.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bend_process.h"
#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"
#include "chained_operation.h"
#include "number_text.h"
#include "working_text.h"

namespace tavrisk {

// The smallest inner bend radius, as a multiple of the thickness, by material,
// state and the bend line across or along the rolling direction: the table
// "板材最小弯曲半径" of 机械工程师设计手册, at
// http://dev.inkcad.com/WebSource/Book/机械工程师设计手册/Gallery/NEW01/1-4-80.htm
// Its column headings read "回火或正火" and "淬火"; the stamping textbooks print
// the same rows under "退火" and "冷作硬化" (the row 08, 10, Q195, Q215 with
// 0 / 0.4t / 0.4t / 0.8t, as the stamping handbook's page quoted in this project's
// sources gives it). On the page the rows 铝, 黄铜 and 铜 share the first two cells
// with 工业纯铁 in merged cells that its text does not show; those cells are left
// out (not checked) rather than guessed. Each row keeps the page's own text beside
// its numbers, and a test holds every number against it.
const std::vector<MinimumRadiusRow>& MinimumRadiusTable()
{
    static const std::vector<MinimumRadiusRow> rows{
        {"工业纯铁", "iron", {0.0, 0.2, 0.2, 0.5}, "工业纯铁 | 0 | 0.2δ | 0.2δ | 0.5δ"},
        {"铝", "Al", {std::nullopt, std::nullopt, 0.3, 0.8}, "铝 | 0.3δ | 0.8δ"},
        {"黄铜", "brass", {std::nullopt, std::nullopt, 0.4, 0.8}, "黄铜 | 0.4δ | 0.8δ"},
        {"铜", "Cu", {std::nullopt, std::nullopt, 1.0, 2.0}, "铜 | 1.0δ | 2.0δ"},
        {"10,Q195,Q215",
         "10,Q195,Q215",
         {0.0, 0.4, 0.4, 0.8},
         "10,Q195,Q215, | 0 | 0.4δ | 0.4δ | 0.8δ"},
        {"15,20,Q235",
         "15,20,Q235",
         {0.1, 0.5, 0.5, 1.0},
         "15,20,Q235, | 0.1δ | 0.5δ | 0.5δ | 1.0δ"},
        {"25,30,Q255",
         "25,30,Q255",
         {0.2, 0.6, 0.6, 1.2},
         "25,30,Q255, | 0.2δ | 0.6δ | 0.6δ | 1.2δ"},
        {"35,40,Q275",
         "35,40,Q275",
         {0.3, 0.8, 0.8, 1.5},
         "35,40,Q275, | 0.3δ | 0.8δ | 0.8δ | 1.5δ"},
        {"45,50", "45,50", {0.5, 1.0, 1.0, 1.7}, "45,50, | 0.5δ | 1.0δ | 1.0δ | 1.7δ"},
        {"55,60", "55,60", {0.7, 1.3, 1.3, 2.0}, "55,60, | 0.7δ | 1.3δ | 1.3δ | 2.0δ"},
        {"硬铝", "hard-Al", {1.0, 1.5, 1.5, 2.5}, "硬铝 | 1.0δ | 1.5δ | 1.5δ | 2.5δ"},
        {"超硬铝", "superhard-Al", {2.0, 3.0, 3.0, 4.0}, "超硬铝 | 2.0δ | 3.0δ | 3.0δ | 4.0δ"},
    };
    return rows;
}

const char* const kMinimumRadiusSource =
    "http://dev.inkcad.com/WebSource/Book/机械工程师设计手册/Gallery/NEW01/1-4-80.htm";

namespace {

constexpr const char* kNoRow = "表中无此材料";
constexpr std::array<const char*, 2> kStates{"退火", "冷作硬化"};
constexpr std::array<const char*, 2> kGrain{"垂直", "平行"};

// A shown text read back as the value the next operation reads: a plain decimal in
// the run's format.
double ShownValue(const Recalculation& run, const std::string& text)
{
    const std::string& separator = run.Format().decimalSeparator;
    std::string plain = text;
    if (const std::size_t at = plain.find(separator); separator != "." && at != std::string::npos)
        plain.replace(at, separator.size(), ".");
    return ParseDecimalDouble(plain).value;
}

// The card's operations that a single calculator computes, bound by symbol.
struct CardBindings {
    OperationBinding lBend, uBend, blanking, vForce, uForce, springback1, springback2;
};

CardBindings Bindings()
{
    const auto springback = [](const char* bend, const char* r, const char* a, const char* rp,
                               const char* ap) {
        return OperationBinding{.title = std::string("工序 2 弯曲：") + bend +
                                         "的凸模圆角半径与角度（回弹补偿，R = " + r + "，a = " + a +
                                         "）",
                                .calculator = &SpringbackCalculator(),
                                .inputs = {{"R", CardInput(r)},
                                           {"a", CardInput(a)},
                                           {"t", CardInput("T")},
                                           {"E", CardInput("E")},
                                           {"σs", CardInput("σs")}},
                                .results = {{"Rp", rp}, {"ap", ap}}};
    };
    const auto bendingForce = [](const char* title, const char* force) {
        return OperationBinding{.title = title,
                                .calculator = &BendingForceCalculator(),
                                .inputs = {{"b", CardInput("b")},
                                           {"t", CardInput("T")},
                                           {"r", CardInput("R1")},
                                           {"σb", CardInput("σb")},
                                           {"K", CardInput("K弯")}},
                                .results = {{force, "F弯"}}};
    };
    return CardBindings{
        .lBend = {.title = "工序 1 落料：L形件的展开长度 Lz（R = R1，a = a1）",
                  .calculator = &LBendCalculator(),
                  .inputs = {{"L1", CardInput("L1")},
                             {"L2", CardInput("L2")},
                             {"T", CardInput("T")},
                             {"R", CardInput("R1")},
                             {"a", CardInput("a1")}},
                  .results = {{"L", "Lz"}}},
        .uBend = {.title = "工序 1 落料：U形件的展开长度 Lz",
                  .calculator = &UBendCalculator(),
                  .inputs = {{"L1", CardInput("L1")},
                             {"L2", CardInput("L2")},
                             {"L3", CardInput("L3")},
                             {"T", CardInput("T")},
                             {"R1", CardInput("R1")},
                             {"R2", CardInput("R2")},
                             {"a1", CardInput("a1")},
                             {"a2", CardInput("a2")}},
                  .results = {{"L", "Lz"}}},
        .blanking = {.title = "工序 1 落料：冲裁力（L 为毛坯周长 Lp，t 取 T，n 取 n件）",
                     .calculator = &BlankingForceCalculator(),
                     .inputs = {{"L", CardResult("Lp")},
                                {"t", CardInput("T")},
                                {"τ", CardInput("τ")},
                                {"K", CardInput("K")},
                                {"K卸", CardInput("K卸")},
                                {"K推", CardInput("K推")},
                                {"K顶", CardInput("K顶")},
                                {"n", CardInput("n件")}},
                     .results = {{"F", "F冲"},
                                 {"F卸", "F卸"},
                                 {"F推", "F推"},
                                 {"F顶", "F顶"},
                                 {"F总a", "F总a"},
                                 {"F总b", "F总b"},
                                 {"F总c", "F总c"}}},
        .vForce = bendingForce(
            "工序 2 弯曲：L形件的弯曲力，按 V 形件自由弯曲力 FV（r = R1，K 取 K弯）", "FV"),
        .uForce = bendingForce(
            "工序 2 弯曲：U形件的弯曲力，按 U 形件自由弯曲力 FU（r = R1，K 取 K弯）", "FU"),
        .springback1 = springback("第一弯", "R1", "a1", "Rp1", "ap1"),
        .springback2 = springback("第二弯", "R2", "a2", "Rp2", "ap2"),
    };
}

struct CardOperations {
    BoundOperation lBend, uBend, blanking, vForce, uForce, springback1, springback2;
};

const CardOperations& Operations()
{
    static const CardOperations operations = [] {
        const Calculator& card = BendProcessCalculator();
        CardBindings b = Bindings();
        return CardOperations{.lBend = {card, std::move(b.lBend)},
                              .uBend = {card, std::move(b.uBend)},
                              .blanking = {card, std::move(b.blanking)},
                              .vForce = {card, std::move(b.vForce)},
                              .uForce = {card, std::move(b.uForce)},
                              .springback1 = {card, std::move(b.springback1)},
                              .springback2 = {card, std::move(b.springback2)}};
    }();
    return operations;
}

// A guard of an operation ends the card with the operation's own message.
bool EndsTheCard(Recalculation& run, const RecalculationOutcome& part, const std::string& operation,
                 const std::string& prefix)
{
    if (!part.warning)
        return false;
    run.Guard({.title = operation + "给出警告，工艺卡到此为止",
               .formula = "警告",
               .substituted = *part.warning},
              prefix + *part.warning);
    return true;
}

class BendCard {
public:
    BendCard(Recalculation& run, const InputValues& in)
        : run_(run), in_(in), card_(BendProcessCalculator()), operations_(Operations())
    {
    }

    bool InputsHold();
    bool FlatLength();
    bool Blank();
    bool Blanking();
    bool BendingForce();
    bool Presses();
    bool Springback();
    void SmallestRadius();

private:
    bool IsU() const { return in_.Choice(InputIndexOf(card_, "形状")) == 1; }
    double Input(std::string_view symbol) const { return in_.Double(InputIndexOf(card_, symbol)); }
    std::size_t Result(std::string_view symbol) const { return ResultIndexOf(card_, symbol); }
    const std::string& Shown(std::string_view symbol) const { return run_.Shown(Result(symbol)); }
    double ShownNumber(std::string_view symbol) const { return ShownValue(run_, Shown(symbol)); }
    std::optional<double> WritePress(const std::string& symbol, const std::string& title,
                                     const std::string& factor, const std::string& force,
                                     double forceValue);

    Recalculation& run_;
    const InputValues& in_;
    const Calculator& card_;
    const CardOperations& operations_;
    double blankingPress_ = 0, bendingPress_ = 0;
};

// The card's own guards: the width the blank's perimeter and the bending force
// take, the press factors, and the second bend's sizes on a U part.
bool BendCard::InputsHold()
{
    if (!RequirePositive(run_, "b", Input("b"), "零件宽度 b 必须大于零") ||
        !RequirePositive(run_, "k冲", Input("k冲"), "压力机系数 k冲 必须大于零") ||
        !RequirePositive(run_, "k弯", Input("k弯"), "压力机系数 k弯 必须大于零"))
        return false;
    if (!IsU()) {
        run_.Explain([&] {
            return WorkingStep{.title = "L形件只有一处弯曲",
                               .explanation = "L3、R2、a2 不参与计算（填了也不用）"};
        });
        return true;
    }
    const std::pair<const char*, const char*> second[] = {
        {"L3", "第二边的直线段长度"}, {"R2", "第二弯的内半径"}, {"a2", "第二弯的弯曲角度"}};
    for (const auto& [symbol, what] : second) {
        if (!std::isnan(Input(symbol)))
            continue;
        run_.Guard(
            {.title = std::string("U形件缺少 ") + symbol, .formula = std::string(symbol) + " 为空"},
            std::string("U形件有两处弯曲，请输入") + what + " " + symbol);
        return false;
    }
    return true;
}

// 1. The flat length, by the L or the U bend's development.
bool BendCard::FlatLength()
{
    const BoundOperation& operation = IsU() ? operations_.uBend : operations_.lBend;
    const RecalculationOutcome flat = operation.Run(run_);
    if (EndsTheCard(run_, flat, "展开长度的计算", "落料："))
        return false;
    operation.Carry(run_, flat, "Lz");
    return true;
}

// 1. The blank: a strip Lz long and b wide; its perimeter is the length cut.
bool BendCard::Blank()
{
    const double length = ShownNumber("Lz"), width = Input("b");
    const std::optional<double> perimeter = FormValue(
        run_,
        [&] {
            return WorkingStep{.title = "工序 1 落料：毛坯周长 Lp，即落料的冲裁周边长度",
                               .explanation = "毛坯是长 Lz、宽 b 的矩形条料",
                               .formula = "Lp = 2·(Lz + b)",
                               .substituted = run_.Substitute("2·({} + {})", length, width),
                               .result = Result("Lp")};
        },
        Checked<double>(2.0) * (Checked<double>(length) + width));
    if (!perimeter)
        return false;
    run_.Write(Result("Lp"), *perimeter);
    return !run_.Stopped();
}

// 1. Blanking the blank, by the blanking-force calculator.
bool BendCard::Blanking()
{
    const RecalculationOutcome blanking = operations_.blanking.Run(run_);
    if (EndsTheCard(run_, blanking, "落料冲裁力的计算", "落料："))
        return false;
    operations_.blanking.CarryAll(run_, blanking);
    return true;
}

// 2. The bending force: free bending of a V part for the L, of a U part for the U.
bool BendCard::BendingForce()
{
    const BoundOperation& operation = IsU() ? operations_.uForce : operations_.vForce;
    const RecalculationOutcome force = operation.Run(run_);
    if (EndsTheCard(run_, force, "弯曲力的计算", "弯曲："))
        return false;
    operation.Carry(run_, force, "F弯");
    return true;
}

// factor·force, written to the result `symbol`: the press force an operation asks for.
std::optional<double> BendCard::WritePress(const std::string& symbol, const std::string& title,
                                           const std::string& factor, const std::string& force,
                                           double forceValue)
{
    const double factorValue = Input(factor);
    const std::optional<double> press = FormValue(
        run_,
        [&] {
            return WorkingStep{.title = title,
                               .formula = symbol + " = " + factor + "·" + force,
                               .substituted = run_.Substitute("{}·{}", factorValue, forceValue),
                               .result = Result(symbol)};
        },
        Checked<double>(factorValue) * forceValue);
    if (!press)
        return std::nullopt;
    run_.Write(Result(symbol), *press);
    if (run_.Stopped())
        return std::nullopt;
    return press;
}

// 3. The press forces: of the blanking (its largest total), of the bending, and
// the larger of the two, by which the press is chosen.
bool BendCard::Presses()
{
    const double totalA = ShownNumber("F总a"), totalB = ShownNumber("F总b"),
                 totalC = ShownNumber("F总c");
    const double largestTotal = std::max({totalA, totalB, totalC});
    run_.Explain([&] {
        return WorkingStep{
            .title = "落料的最大总冲压力",
            .explanation = "三种模具结构中最大的一种，选压力机时按它计",
            .formula = "max(F总a, F总b, F总c)",
            .substituted = run_.Substitute("max({}, {}, {})", totalA, totalB, totalC),
            .value = run_.Number(largestTotal)};
    });
    const std::optional<double> blanking = WritePress("P0", "落料所需的压力机公称压力 P0", "k冲",
                                                      "max(F总a, F总b, F总c)", largestTotal);
    if (!blanking)
        return false;
    blankingPress_ = *blanking;
    const std::optional<double> bending =
        WritePress("P1", "弯曲所需的压力机公称压力 P1", "k弯", "F弯", ShownNumber("F弯"));
    if (!bending)
        return false;
    bendingPress_ = *bending;
    const double largest = std::max(blankingPress_, bendingPress_);
    run_.Explain([&] {
        return WorkingStep{
            .title = "选压力机所按的公称压力 Pmax",
            .explanation =
                "两道工序所需公称压力中大的一个；落料与弯曲在同一台"
                "压力机上做时，压力机的公称压力不应小于它",
            .formula = "Pmax = max(P0, P1)",
            .substituted = run_.Substitute("max({}, {})", blankingPress_, bendingPress_),
            .value = run_.Number(largest),
            .result = Result("Pmax")};
    });
    run_.Write(Result("Pmax"), largest);
    return !run_.Stopped();
}

// 4. The punch of each bend, by the springback calculator. Both calculators take
// the bend angle a as the angle the bend turns through, the angle its arc spans at
// the centre: the L and U developments form the arc as (R + K·T)·a·π/180, the
// springback keeps the arc R·a = Rp·ap. So a1 and a2 pass as typed. Its advice that
// R/t below 5 springs back little in radius is a note of the card: the punch's
// figures stand, and the card goes on to its check of the radius.
bool BendCard::Springback()
{
    run_.Explain([&] {
        return WorkingStep{.title = "弯曲角度的量法",
                           .explanation =
                               "展开长度与回弹计算的 a 都是弯曲部分圆弧所对的圆心角（板料转过的"
                               "角度），不需换算：a1、a2 原样传入弯曲回弹展开计算"};
    });
    const auto bend = [&](const BoundOperation& operation) {
        const RecalculationOutcome punch = operation.Run(run_, {}, true);
        const bool shown = !punch.resultTexts.empty() && !punch.resultTexts.front().empty();
        if (punch.warning && !shown)
            return !EndsTheCard(run_, punch, "回弹补偿的计算", "弯曲：");
        operation.CarryAll(run_, punch);
        if (punch.warning)
            run_.AdoptNote("弯曲：" + *punch.warning);
        return true;
    };
    return bend(operations_.springback1) && (!IsU() || bend(operations_.springback2));
}

// 5. The bend radius against the handbook's smallest radius for the material, its
// state and the bend line's direction. A radius below it is a warning after the
// results (the engineer may plan an anneal, or a larger radius); equal passes.
void BendCard::SmallestRadius()
{
    const std::size_t row = in_.Choice(InputIndexOf(card_, "材料类别"));
    const std::size_t state = in_.Choice(InputIndexOf(card_, "状态"));
    const std::size_t grain = in_.Choice(InputIndexOf(card_, "纤维方向"));
    const std::vector<MinimumRadiusRow>& table = MinimumRadiusTable();
    const std::string condition =
        std::string(kStates[state]) + "，弯曲线" + kGrain[grain] + "于纤维方向";
    if (row >= table.size() || !table[row].cells[state * 2 + grain]) {
        run_.Explain([&] {
            const bool noRow = row >= table.size();
            return WorkingStep{
                .title = "最小弯曲半径：不查",
                .explanation = noRow ? "最小弯曲半径表中没有这种材料，不检查 R1、R2"
                                     : std::string("最小弯曲半径表中“") + table[row].material +
                                           "”" + condition +
                                           "的一格在来源页上与上一行合并、无法逐格核对，不检查"};
        });
        return;
    }
    const MinimumRadiusRow& material = table[row];
    const double factor = *material.cells[state * 2 + grain], t = Input("T");
    const std::optional<double> smallest = FormValue(
        run_,
        [&] {
            return WorkingStep{
                .title = "最小弯曲半径 Rmin（" + material.material + "，" + condition + "）",
                .explanation = std::string("板材最小弯曲半径表，") + kMinimumRadiusSource +
                               "；表中给出板厚的倍数",
                .formula = "Rmin = " + run_.Number(factor) + "·T",
                .substituted = run_.Substitute("{}·{}", factor, t),
                .result = Result("Rmin")};
        },
        Checked<double>(factor) * t);
    if (!smallest)
        return;
    run_.Write(Result("Rmin"), *smallest);
    if (run_.Stopped())
        return;
    // Below by more than the rounding of the typed decimals: R = 0.3 equals
    // 0.1·3 (0.30000000000000004 in binary) and passes.
    const auto below = [&](double radius) {
        return radius < *smallest - 1e-12 * std::max(1.0, std::fabs(*smallest));
    };
    std::vector<std::string> radii{"R1"};
    if (IsU())
        radii.push_back("R2");
    std::string failing, values;
    for (const std::string& r : radii) {
        const bool holds = below(Input(r));
        run_.Explain([&] {
            return WorkingStep{.kind = WorkingStepKind::Check,
                               .title = r + " 是否小于最小弯曲半径",
                               .formula = r + " < Rmin",
                               .substituted = run_.Substitute("{} < {}", Input(r), *smallest),
                               .value = holds ? "成立" : "不成立"};
        });
        if (holds) {
            failing += (failing.empty() ? "" : "、") + r;
            values += (values.empty() ? "" : "，") + r + " = " + run_.MessageNumber(Input(r));
        }
    }
    if (failing.empty())
        return;
    run_.Check(
        [&] {
            return WorkingStep{.title = "弯曲半径小于最小弯曲半径",
                               .explanation = "弯曲处外层拉伸过度，可能开裂",
                               .formula = failing + " < Rmin",
                               .substituted = values + "，Rmin = " + run_.Number(*smallest)};
        },
        true,
        values + "，小于" + material.material + "（" + condition + "）的最小弯曲半径 Rmin = " +
            run_.MessageNumber(factor) + "·T = " + run_.MessageNumber(*smallest) +
            "：弯曲处外层可能开裂，请加大 " + failing + "，或先退火");
}

void RecalculateBendProcess(Recalculation& run, const InputValues& in)
{
    BendCard card(run, in);
    if (!card.InputsHold() || !card.FlatLength() || !card.Blank() || !card.Blanking() ||
        !card.BendingForce() || !card.Presses() || !card.Springback())
        return;
    card.SmallestRadius();
}

std::vector<InputChoice> RowChoices()
{
    std::vector<InputChoice> choices;
    // A material chosen on the screen (or --material) selects the row that names
    // its grade: Q235 the row 15,20,Q235. A row named by a kind of material (铝,
    // 硬铝) names no grade and is chosen by hand; a material no row names selects
    // 表中无此材料.
    for (const MinimumRadiusRow& row : MinimumRadiusTable()) {
        // A row the page names in ASCII needs no second form.
        InputChoice choice{row.material, row.ascii == row.material ? "" : row.ascii};
        if (row.ascii.find(',') != std::string::npos) {
            std::size_t from = 0;
            for (std::size_t at = row.ascii.find(','); from < row.ascii.size();
                 at = row.ascii.find(',', from)) {
                choice.grades.push_back(row.ascii.substr(from, at - from));
                from = at == std::string::npos ? row.ascii.size() : at + 1;
            }
        }
        choices.push_back(std::move(choice));
    }
    choices.push_back({.text = kNoRow, .ascii = "none", .otherGrades = true});
    return choices;
}

// The springback takes σs and E in any one unit; on the card, whose forces are in
// N from mm and MPa, both are in MPa.
InputDefinition InUnit(InputDefinition input, const char* unit)
{
    // The single's meaning ends with the unit it leaves open ("（长度，与其它长度同一
    // 单位，如 mm）"); on the card the unit is fixed, and the meaning says it.
    if (const std::size_t open = input.meaning.rfind("（"); open != std::string::npos)
        input.meaning = input.meaning.substr(0, open) + "（" + unit + "）";
    input.unit = unit;
    return input;
}

InputDefinition InMegapascals(InputDefinition input) { return InUnit(std::move(input), "MPa"); }

std::vector<InputDefinition> CardInputs()
{
    const Calculator& u = UBendCalculator();
    const Calculator& force = BendingForceCalculator();
    const Calculator& blanking = BlankingForceCalculator();
    const Calculator& springback = SpringbackCalculator();
    // The part's sizes are the U bend's inputs, in mm on the card (its forces are
    // in N from mm and MPa); the second bend's may stay empty on an L part.
    const auto size = [&](const char* symbol, const char* example, bool second = false) {
        InputDefinition input = AdoptedInput(u, symbol, {.example = example});
        if (!std::string(symbol).starts_with("a"))
            input = InUnit(std::move(input), "mm");
        input.mayStayEmpty = second;
        return input;
    };
    std::vector<InputDefinition> inputs{
        {
            .symbol = "形状",
            .caption = "形状 =",
            .defaultText = "U形",
            .meaning = "零件的形状：L形（一处弯曲，用 L1、L2、T、R1、a1）或 U形（两处弯曲）",
            .choices = {{"L形", "L"}, {"U形", "U"}},
        },
        size("L1", "20"),
        size("L2", "30"),
        size("L3", "20", true),
        size("T", "1"),
        size("R1", "5"),
        size("R2", "5", true),
        size("a1", "90"),
        size("a2", "90", true),
        AdoptedInput(force, "b"),
        AdoptedInput(blanking, "τ"),
        AdoptedInput(force, "σb"),
        InMegapascals(AdoptedInput(springback, "σs", {.example = "300"})),
        InMegapascals(AdoptedInput(springback, "E")),
        {
            .symbol = "材料类别",
            .caption = "材料类别=",
            .defaultText = "15,20,Q235",
            .meaning = "最小弯曲半径表中的材料一行（表中没有的材料选“表中无此材料”，不检查 R）",
            .choices = RowChoices(),
        },
        {
            .symbol = "状态",
            .caption = "状态 =",
            .defaultText = "退火",
            .meaning = "材料的状态，查最小弯曲半径用（退火或正火选“退火”；冷作硬化）",
            .choices = {{"退火", "annealed"}, {"冷作硬化", "hardened"}},
        },
        {
            .symbol = "纤维方向",
            .caption = "纤维方向=",
            .defaultText = "垂直",
            .meaning = "弯曲线与板料轧制方向（纤维）的关系，查最小弯曲半径用（垂直或平行）",
            .choices = {{"垂直", "across"}, {"平行", "along"}},
        },
        AdoptedInput(blanking, "K"),
        AdoptedInput(blanking, "K卸"),
        AdoptedInput(blanking, "K推"),
        AdoptedInput(blanking, "K顶"),
        AdoptedInput(blanking, "n", {.symbol = "n件", .role = "落料时的 n："}),
        AdoptedInput(force, "K", {.symbol = "K弯", .role = "弯曲力的 K："}),
        {.symbol = "k冲",
         .caption = "k冲 =",
         .defaultText = "1.3",
         .meaning = "落料的压力机系数：压力机的公称压力至少为落料总力的 k冲 倍（无单位）",
         .pressFactor = true},
        {.symbol = "k弯",
         .caption = "k弯 =",
         .defaultText = "1.3",
         .meaning = "弯曲的压力机系数：压力机的公称压力至少为弯曲力的 k弯 倍；按车间的规定取"
                    "（无单位）",
         .pressFactor = true},
    };
    return inputs;
}

std::vector<ResultDefinition> CardResults()
{
    constexpr auto kThree = ResultPattern::UpToThreeDecimals;
    constexpr auto kFour = ResultPattern::UpToFourDecimals;
    const std::string kN = "（kN）";
    return {
        {"Lz", "Lz =", "87.2159", kFour, "展开长度，L型或U型打弯展开计算所得（mm）", false, "mm"},
        {"Lp", "Lp =", "214.432", kThree, "毛坯周长 2·(Lz + b)，即落料的冲裁周边长度（mm）", false,
         "mm"},
        {"F冲", "F冲 =", "100.354", kThree, "落料冲裁力" + kN, false, "kN"},
        {"F卸", "F卸 =", "4.516", kThree, "落料的卸料力" + kN, false, "kN"},
        {"F推", "F推 =", "27.597", kThree, "落料的推件力" + kN, false, "kN"},
        {"F顶", "F顶 =", "6.021", kThree, "落料的顶件力" + kN, false, "kN"},
        {"F总a", "F总a=", "127.952", kThree, "落料总冲压力：刚性卸料、下出件" + kN, false, "kN"},
        {"F总b", "F总b=", "132.468", kThree, "落料总冲压力：弹性卸料、下出件" + kN, false, "kN"},
        {"F总c", "F总c=", "110.891", kThree, "落料总冲压力：弹性卸料、上出件" + kN, false, "kN"},
        {"F弯", "F弯 =", "1.213", kThree, "弯曲力：L形按 V 形件的 FV，U形按 FU" + kN, false, "kN"},
        {"P0", "P0 =", "172.208", kThree, "落料所需的压力机公称压力 k冲·max(F总a, F总b, F总c)" + kN,
         false, "kN"},
        {"P1", "P1 =", "1.577", kThree, "弯曲所需的压力机公称压力 k弯·F弯" + kN, false, "kN"},
        {"Pmax", "Pmax=", "172.208", kThree, "P0 与 P1 中大的一个，据以选压力机" + kN, false, "kN"},
        {"Rp1", "Rp1=", "4.8956", kFour, "第一弯的凸模圆角半径（回弹补偿后）（mm）", false, "mm"},
        {"ap1", "ap1=", "91.9194", kFour, "第一弯的凸模角度（回弹补偿后）（度）"},
        {"Rp2", "Rp2=", "4.8956", kFour, "第二弯的凸模圆角半径，U形件才有（mm）", true, "mm"},
        {"ap2", "ap2=", "91.9194", kFour, "第二弯的凸模角度，U形件才有（度）", true},
        {"Rmin", "Rmin=", "0.1", kFour,
         "最小弯曲半径：表中的板厚倍数乘以 T；表中无此材料时留空（mm）", true, "mm"},
    };
}

// The card's operations for its sheet: the blanking, the bending, the punch.
SheetTable OperationsTable()
{
    return {.heading = "工序表",
            .columnHeadings = {"工序", "尺寸（mm）", "力（kN）", "总力（kN）", "压力机（kN）"},
            .rows = {{"落料", "毛坯 {Lz} × b，周长 Lp = {Lp}", "F冲 = {F冲}",
                      "a = {F总a} / b = {F总b} / c = {F总c}", "{P0}"},
                     {"弯曲", "最小弯曲半径 Rmin = {Rmin}", "F弯 = {F弯}", "{F弯}", "{P1}"},
                     {"凸模（第一弯）", "Rp1 = {Rp1}，ap1 = {ap1}°", "", "", ""},
                     {"凸模（第二弯）", "Rp2 = {Rp2}，ap2 = {ap2}°", "", "", ""}},
            .closing =
                "落料的总力 a、b、c 即冲裁力计算的 F总a（刚性卸料、下出件）、"
                "F总b（弹性卸料、下出件）、F总c（弹性卸料、上出件）；"
                "选压力机所按的公称压力 Pmax = {Pmax} kN"};
}

}  // namespace

std::vector<CalculatorRecord> BendProcessCalculatorRecords()
{
    return {
        {.calculator = &BendProcessCalculator(),
         .menu = {.group = "press-planning", .order = 65},
         .family = {"bend-process", "弯曲件工艺卡", "process cards of bent parts"},
         .screen =
             {.diagram = "diagram_bend_process.svg",
              .resultsGap = 1000,
              .helpNote =
                  std::string(
                      "输入分为零件、材料、冲裁、弯曲和压力机几组。形状选 L形 时只用 L1、L2、T、"
                      "R1、a1（交给L型打弯展开计算作 L1、L2、T、R、a），L3、R2、a2 "
                      "不参与计算；选 U形 时三者都须输入。每道工序都由相应的单项计算按上一道工序"
                      "显示的文本算出：Lz 由L型或U型打弯展开计算，F冲…F总c 由冲裁力计算按 "
                      "L = Lp = 2·(Lz + b)，F弯 由弯曲力计算（L形取 FV，U形取 FU），Rp1、ap1"
                      "（U形还有 Rp2、ap2）由弯曲回弹展开计算。单项计算的警告照样出现，前面加上"
                      "工序名（“落料：”“弯曲：”），此时工艺卡的结果留空；回弹计算 R/t < 5 "
                      "的提示作为附注，结果保留。b、k冲、k弯 不大于零时也警告。最小弯曲半径按"
                      "材料类别、状态和纤维方向查《机械工程师设计手册》的“板材最小弯曲半径”表（") +
                  kMinimumRadiusSource +
                  "；该页的栏目写作“回火或正火”“淬火”，冲压教材同一张表写作“退火”“冷作硬化”），"
                  "表中给出板厚的倍数，Rmin = 倍数·T；R1 或 R2 小于 Rmin 时先显示结果，再警告"
                  "（可加大半径或先退火），等于 Rmin 不警告。该页上铝、黄铜、铜三行的退火两格与"
                  "工业纯铁合并，文本中无法逐格核对，所以这三种材料退火时不检查；表中无此材料时"
                  "也不检查。k冲 的默认值 1.3 是落料常用的取值；k弯 未找到可引用的手册值，按车间"
                  "的规定取。交给单项计算的输入与该单项计算的输入说明相同，系数的默认值也相同。"
                  "例一（默认值，U形）：L1 = 20、L2 = 30、L3 = 20、T = 1、R1 = R2 = 5、"
                  "a1 = a2 = 90、b = 20、σs = 300，得 Lz = 87.2159、Lp = 214.432、F总b = 132.468、"
                  "F弯 = 1.213、P0 = 172.208、P1 = 1.577、Pmax = 172.208、Rp1 = Rp2 = 4.8956、"
                  "ap1 = ap2 = 91.9194、Rmin = 0.1（15,20,Q235，退火，垂直）。例二（形状改为 "
                  "L形，其余同）：Lz = 58.608、Lp = 157.216、F弯 = 1.04、P0 = 126.259、"
                  "P1 = 1.352、Rp1 = 4.8956、ap1 = 91.9194。" +
                  SizeChecksHelpNote(),
              .inputGroups =
                  {{"零件", 0}, {"材料", 10}, {"冲裁", 17}, {"弯曲", 22}, {"压力机", 23}},
              .sheetTable = OperationsTable()},
         .asciiAliases = {{"形状", "shape"},
                          {"材料类别", "material_row"},
                          {"状态", "state"},
                          {"纤维方向", "grain"},
                          {"K弯", "K_bend_safety"},
                          {"k冲", "k_blank"},
                          {"k弯", "k_bend"}}},
    };
}

const Calculator& BendProcessCalculator()
{
    static const Calculator calculator{
        .id = "bend-process",
        .title = "弯曲件工艺卡",
        .precision = Precision::Double,
        .inputs = CardInputs(),
        .results = CardResults(),
        .recalculate = RecalculateBendProcess,
        .introduction =
            "一张工艺卡把 L形或 U形弯曲件从零件图算到压力机：每道工序都用相应的单项计算，"
            "输入的是上一道工序显示的文本，所以把卡上的数字键入单项计算，得到的正是卡上的数字，"
            "可以逐步核对。1．落料：展开长度 Lz 由L型打弯展开计算（L形，R = R1，a = a1）或U型"
            "打弯展开计算（U形）求得；毛坯是长 Lz、宽 b 的条料，周长 Lp = 2·(Lz + b)；冲裁力、"
            "卸料力、推件力、顶件力和三种总冲压力由冲裁力计算按 L = Lp、t = T、τ、K、K卸、K推、"
            "K顶 和 n件 求得。2．弯曲：弯曲力 F弯 由弯曲力计算按 b、t = T、r = R1、σb 和 K弯 "
            "求得，L形取 V 形件的 FV，U形取 FU；凸模圆角半径 Rp 和角度 ap 由弯曲回弹展开计算按"
            "每处弯曲的 R、a 和 T、E、σs 求得（两处计算的 a 都是弯曲部分圆弧所对的圆心角，不需"
            "换算）。3．压力机：落料所需的公称压力 P0 = k冲·max(F总a, F总b, F总c)，弯曲所需的 "
            "P1 = k弯·F弯，选压力机按其中大的 Pmax。4．最小弯曲半径：按材料、状态（退火或冷作"
            "硬化）和弯曲线与纤维方向（垂直或平行）查板材最小弯曲半径表，Rmin = 表中倍数·T；"
            "R1（U形还有 R2）小于 Rmin 时警告，结果保留。长度以 mm、应力以 MPa 计，力以 kN "
            "显示，全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

std::vector<OperationBinding> BendProcessBindings()
{
    CardBindings b = Bindings();
    return {b.lBend, b.uBend, b.blanking, b.vForce, b.uForce, b.springback1, b.springback2};
}

}  // namespace tavrisk
