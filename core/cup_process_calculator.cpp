// SPDX-License-Identifier: MIT
// The process card of a drawn cup without a flange: from the part's drawing to the
// press, one operation after the other. Every operation that a single calculator
// already computes (the blank, the plan of the draws, each draw's forces, the
// blanking of the blank) is run through that calculator, on the texts the
// operation before showed: a colleague who types the card's figures into the
// single calculator gets the card's figures exactly, and checks it step by step.
// The card adds only what no single calculator has: the sum H + Δh, the blank's
// perimeter, the die radii, whether a draw needs a blank holder, and each
// operation's press: the nominal force and stroke it needs, and the press of the
// shop's list that gives them.

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"
#include "chained_operation.h"
#include "number_text.h"
#include "press_choice.h"
#include "working_text.h"

namespace tavrisk {
namespace {

constexpr std::size_t kDraws = 5;

// When a draw goes without a blank holder: the blank (or the cup before) thick
// enough against its diameter and the draw gentle enough that the flange does not
// wrinkle. The textbook table "采用或不采用压边圈的条件" of 冲压工艺与模具设计 gives,
// for the first draw, 用 below 100t/D = 1.5 or m1 = 0.6, 可用可不用 up to 2.0, 不用
// above 2.0 with m1 above 0.6 (its first-draw rows as quoted at
// https://cidian.kuaisou.com/拉伸系数表); for the later draws 用 below 1.0 or 0.8,
// 不用 above 1.5 with mi above 0.8. The band 可用可不用 is taken as 用, the safe side.
// The later-draw rule and the band were not found in a public page verbatim.
constexpr double FirstDrawThicknessLimit = 2.0;
constexpr double FirstDrawCoefficientLimit = 0.6;
constexpr double LaterDrawThicknessLimit = 1.5;
constexpr double LaterDrawCoefficientLimit = 0.8;
constexpr const char* kWithHolder = "用";
constexpr const char* kWithoutHolder = "不用";

// The first operation: the blank blanked and drawn in one stroke of a compound die
// (落料拉深复合模), or blanked on its own. The choice's texts, in its order.
constexpr std::size_t kCompound = 0;
constexpr const char* kCompoundText = "落料拉深复合";
constexpr const char* kSeparateText = "单独落料";
// What the operations table calls the first operation.
constexpr const char* kCompoundOperation = "落料拉深";
constexpr const char* kSeparateOperation = "落料";

std::string Numbered(const char* symbol, std::size_t draw, const char* suffix = "")
{
    return symbol + std::to_string(draw + 1) + suffix;
}

std::string DrawName(std::size_t draw) { return "第 " + std::to_string(draw + 1) + " 次拉深"; }

// A decimal number as its digits and the power of ten of its last digit:
// 60.37 → "6037", -2.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The shortest digits that read back as `value` (not negative), as the working
// writes it and as a user typing the value would: 60.37, not 60.369999….
DecimalDigits ShortestDigits(double value)
{
    const std::string text = WorkingNumber(value, NumberFormat{});
    DecimalDigits number;
    std::string mantissa = text;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string::npos) {
        number.exponent = std::stoi(text.substr(e + 1));
        mantissa = text.substr(0, e);
    }
    if (const std::size_t dot = mantissa.find('.'); dot != std::string::npos) {
        number.digits = mantissa.substr(0, dot) + mantissa.substr(dot + 1);
        number.exponent -= static_cast<int>(mantissa.size() - dot - 1);
    } else {
        number.digits = mantissa;
    }
    return number;
}

// a + b (neither negative) as decimal numbers, the text an engineer types for the
// sum of the two texts: 60.37 and 4.21 give "64.58", whatever binary values they
// are held as. Written in the run's format.
std::string DecimalSum(double a, double b, const NumberFormat& format)
{
    DecimalDigits x = ShortestDigits(a), y = ShortestDigits(b);
    const int exponent = std::min(x.exponent, y.exponent);
    x.digits.append(static_cast<std::size_t>(x.exponent - exponent), '0');
    y.digits.append(static_cast<std::size_t>(y.exponent - exponent), '0');
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(x.digits.size(), y.digits.size()) || carry; ++i) {
        int digit = carry;
        if (i < x.digits.size())
            digit += x.digits[x.digits.size() - 1 - i] - '0';
        if (i < y.digits.size())
            digit += y.digits[y.digits.size() - 1 - i] - '0';
        sum.insert(sum.begin(), static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    if (exponent >= 0) {
        sum.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (sum.size() <= decimals)
            sum.insert(0, decimals + 1 - sum.size(), '0');
        std::string whole = sum.substr(0, sum.size() - decimals);
        std::string fraction = sum.substr(sum.size() - decimals);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        sum = fraction.empty() ? whole : whole + format.decimalSeparator + fraction;
    }
    const std::size_t lead = sum.find_first_not_of('0');
    if (lead == std::string::npos)
        return "0";
    if (lead > 0 && sum.compare(lead, format.decimalSeparator.size(), format.decimalSeparator) == 0)
        return sum.substr(lead - 1);
    return sum.substr(lead);
}

// A shown text read back as the value the next operation reads: a plain decimal
// in the run's format, so read as one without the checks a typed text needs.
double ShownValue(const Recalculation& run, const std::string& text)
{
    const std::string& separator = run.Format().decimalSeparator;
    std::string plain = text;
    if (const std::size_t at = plain.find(separator); separator != "." && at != std::string::npos)
        plain.replace(at, separator.size(), ".");
    return ParseDecimalDouble(plain).value;
}

// The card's operations that a single calculator computes, each bound by symbol:
// what it passes from the card's inputs and results, what it shows of its results.
struct CardBindings {
    OperationBinding blank, blanking, plan;
    std::vector<OperationBinding> drawWithHolder, drawWithoutHolder;  // one per draw
};

CardBindings Bindings()
{
    CardBindings bindings{.blank = {.title = "工序 1 落料：毛坯直径 D（Rg = r，H 取 H + Δh）",
                                    .calculator = &CupCalculator(),
                                    .inputs = {{"d", CardInput("d")},
                                               {"Rg", CardInput("r")},
                                               {"H", FormedText("H + Δh")}},
                                    .results = {{"D", "D"}}},
                          .blanking = {.title = "工序 1 落料：冲裁力（L 为毛坯周长，n 取 n件）",
                                       .calculator = &BlankingForceCalculator(),
                                       .inputs = {{"L", CardResult("L")},
                                                  {"t", CardInput("t")},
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
                          .plan = {.title = "拉深工序：拉深次数 n 与各次的系数、直径和高度",
                                   .calculator = &DrawingStagesCalculator(),
                                   .inputs = {{"D", CardResult("D")},
                                              {"d", CardInput("d")},
                                              {"r", CardInput("r")},
                                              {"t", CardInput("t")}},
                                   .results = {{"100t/D", "100t/D"}, {"n", "n"}}},
                          .drawWithHolder = {},
                          .drawWithoutHolder = {}};
    for (std::size_t i = 0; i < kDraws; ++i) {
        bindings.plan.inputs.push_back({Numbered("m", i), CardInput(Numbered("m", i))});
        for (const std::string& symbol :
             {Numbered("m", i, "'"), Numbered("d", i), Numbered("h", i)})
            bindings.plan.results.push_back({symbol, symbol});
        // d = di, D = d(i-1) (the blank's D for the first), Kp = K1 or K2, r凹 = r凹i.
        const std::string before = i == 0 ? std::string("D") : Numbered("d", i - 1);
        const std::string draw = "（d = " + Numbered("d", i) + "，D = " + before + "）";
        const OperationBinding forces{
            .title = DrawName(i) + "的拉深力与压边力" + draw,
            .calculator = &DrawingForceCalculator(),
            .inputs = {{"d", CardResult(Numbered("d", i))},
                       {"D", CardResult(before)},
                       {"t", CardInput("t")},
                       {"σb", CardInput("σb")},
                       {"Kp", CardInput(i == 0 ? "K1" : "K2")},
                       {"r凹", CardResult(Numbered("r凹", i))},
                       {"q", CardInput("q")}},
            .results = {
                {"F", Numbered("F", i)}, {"FQ", Numbered("FQ", i)}, {"F总", Numbered("F总", i)}}};
        bindings.drawWithHolder.push_back(forces);
        // Without a blank holder the card takes only the drawing force: FQ is zero.
        OperationBinding force = forces;
        force.title = DrawName(i) + "的拉深力" + draw;
        force.results.resize(1);
        bindings.drawWithoutHolder.push_back(std::move(force));
    }
    return bindings;
}

// The bindings resolved against the card, once.
struct CardOperations {
    BoundOperation blank, blanking, plan;
    std::vector<BoundOperation> drawWithHolder, drawWithoutHolder;
};

const CardOperations& Operations()
{
    static const CardOperations operations = [] {
        const Calculator& card = CupProcessCalculator();
        CardBindings bindings = Bindings();
        const auto bound = [&](std::vector<OperationBinding>& each) {
            std::vector<BoundOperation> resolved;
            for (OperationBinding& binding : each)
                resolved.emplace_back(card, std::move(binding));
            return resolved;
        };
        return CardOperations{.blank = {card, std::move(bindings.blank)},
                              .blanking = {card, std::move(bindings.blanking)},
                              .plan = {card, std::move(bindings.plan)},
                              .drawWithHolder = bound(bindings.drawWithHolder),
                              .drawWithoutHolder = bound(bindings.drawWithoutHolder)};
    }();
    return operations;
}

// A warning of an operation ends the card with the operation's own message: a
// guard that empties the card, or (`keepShown`) a check that leaves what was
// shown before it.
bool EndsTheCard(Recalculation& run, const RecalculationOutcome& part, const std::string& operation,
                 const std::string& prefix, bool keepShown)
{
    if (!part.warning)
        return false;
    WorkingStep step{.title = operation + "给出警告，工艺卡到此为止",
                     .formula = "警告",
                     .substituted = *part.warning};
    if (keepShown)
        run.Check(std::move(step), true, prefix + *part.warning);
    else
        run.Guard(std::move(step), prefix + *part.warning);
    return true;
}

// One run of the card: its operations in order, each a step that returns false
// where the card ends (with a warning, or a result it cannot show).
class ProcessCard {
public:
    ProcessCard(Recalculation& run, const InputValues& in)
        : run_(run), in_(in), card_(CupProcessCalculator()), operations_(Operations())
    {
    }

    bool InputsHold();
    bool StrokeFactorHolds();
    bool CornerWithinTheCup();
    bool Blank();
    bool Blanking();
    bool PlanDraws();
    std::size_t Draws() const { return draws_; }
    bool Draw(std::size_t i)
    {
        ShowPlannedDraw(i);
        return DieRadius(i) && BlankHolder(i) && DrawForces(i) && DrawStroke(i) && DrawPress(i);
    }
    bool FirstOperation();
    void ChoosePresses();
    void LargestPress();

private:
    void ShowPlannedDraw(std::size_t i);
    void NoteSmallDieRadius(std::size_t i, double radius, double t);
    bool DieRadius(std::size_t i);
    bool BlankHolder(std::size_t i);
    bool DrawForces(std::size_t i);
    bool DrawStroke(std::size_t i);
    bool DrawPress(std::size_t i);
    std::optional<double> WritePress(const std::string& symbol, const std::string& title,
                                     const char* factor, const std::string& force,
                                     double forceValue);
    bool Compound() const { return in_.Choice(InputIndexOf(card_, "首工序")) == kCompound; }

    double Input(std::string_view symbol) const { return in_.Double(InputIndexOf(card_, symbol)); }
    std::size_t Result(std::string_view symbol) const { return ResultIndexOf(card_, symbol); }
    const std::string& Shown(std::string_view symbol) const { return run_.Shown(Result(symbol)); }
    // A result as shown, read back as the next operation reads it.
    double ShownNumber(std::string_view symbol) const { return ShownValue(run_, Shown(symbol)); }

    Recalculation& run_;
    const InputValues& in_;
    const Calculator& card_;
    const CardOperations& operations_;
    double blankDiameter_ = 0;
    double blankingTotal_ = 0;  // the largest of the blanking's three totals
    RecalculationOutcome plan_;
    std::size_t draws_ = 0;
    double firstOperationPress_ = 0;              // P0
    std::vector<std::optional<double>> presses_;  // P1 … Pn; none for a draw done in P0
};

// The card's own guards: the formulas mean nothing outside them.
bool ProcessCard::InputsHold()
{
    return RequirePositive(run_, "d", Input("d"), "零件直径 d 必须大于零") &&
           RequirePositive(run_, "H", Input("H"), "零件高度 H 必须大于零") &&
           RequirePositive(run_, "t", Input("t"), "板厚 t 必须大于零") &&
           RequireNotNegative(run_, "Δh", Input("Δh"), "修边余量 Δh 不能为负数") &&
           RequirePositive(run_, "c凹", Input("c凹"), "凹模圆角系数 c凹 必须大于零") &&
           RequirePositive(run_, "k凹", Input("k凹"), "凹模圆角递减系数 k凹 必须大于零") &&
           RequirePositive(run_, "k冲", Input("k冲"), "落料的压力机系数 k冲 必须大于零") &&
           RequirePositive(run_, "k拉", Input("k拉"), "拉深的压力机系数 k拉 必须大于零") &&
           RequirePositive(run_, "k行", Input("k行"), "行程系数 k行 必须大于零") &&
           StrokeFactorHolds() && CornerWithinTheCup();
}

// A slide that travels less than the draw is deep can neither draw the cup nor
// let it be taken out: below 1 the stroke asked for means nothing.
bool ProcessCard::StrokeFactorHolds()
{
    const double factor = Input("k行");
    if (factor >= 1.0)
        return true;
    run_.Guard({.title = "行程系数小于 1",
                .explanation = "压力机的滑块行程将小于拉深深度",
                .formula = "k行 < 1",
                .substituted = run_.Substitute("k行 = {}", factor)},
               "行程系数 k行 = " + run_.MessageNumber(factor) +
                   " 小于 1：滑块行程将小于拉深深度，零件既拉不成也取不出，请取不小于 1 的值");
    return false;
}

// The corner radius on the mid-surface, at most half the part's diameter: checked
// here, in the card's precision and by its symbols, before the blank's calculator
// (single precision) meets it.
bool ProcessCard::CornerWithinTheCup()
{
    const double r = Input("r"), d = Input("d");
    if (!(2.0 * r > d))
        return true;
    run_.Guard({.title = "圆角半径大于零件直径的一半",
                .formula = "r > d/2",
                .substituted = run_.Substitute("{} > {}/2", r, d)},
               "圆角半径 r 不能大于拉深件直径 d 的一半");
    return false;
}

// 1. The blank: the cup's blank for the height with its trim allowance, and its
// perimeter.
bool ProcessCard::Blank()
{
    // The first operation, as chosen: it names the blank's row of the operations.
    {
        const bool compound = Compound();
        const std::string operation = compound ? kCompoundOperation : kSeparateOperation;
        run_.Explain([&] {
            return WorkingStep{
                .title = "首工序：" + operation,
                .explanation = compound ? "落料拉深复合模一次行程内落料并完成第 1 次拉深，"
                                          "所需的力是两者之和"
                                        : "单独落料，第 1 次拉深另用一副模具",
                .formula = "首工序",
                .value = operation,
                .result = Result("工序0")};
        });
        run_.WriteText(Result("工序0"), operation);
    }
    const double height = Input("H"), trim = Input("Δh");
    const std::string trimmedHeight = DecimalSum(height, trim, run_.Format());
    run_.Explain([&] {
        return WorkingStep{.title = "工序 1 落料：修边后的高度 H + Δh",
                           .explanation = "两个文本按十进制数相加，与在单项计算中键入的相同",
                           .formula = "H + Δh",
                           .substituted = run_.Substitute("{} + {}", height, trim),
                           .value = trimmedHeight};
    });
    const RecalculationOutcome blank =
        operations_.blank.Run(run_, std::span<const std::string>(&trimmedHeight, 1));
    if (EndsTheCard(run_, blank, "毛坯直径的计算", "", false))
        return false;
    operations_.blank.Carry(run_, blank, "D");
    blankDiameter_ = ShownNumber("D");
    const std::optional<double> perimeter = FormValue(
        run_,
        [&] {
            return WorkingStep{.title = "毛坯周长 L：落料的冲裁周边长度",
                               .formula = "L = π·D",
                               .substituted = run_.Substitute("π·{}", blankDiameter_),
                               .result = Result("L")};
        },
        Checked<double>(std::numbers::pi) * blankDiameter_);
    if (!perimeter)
        return false;
    run_.Write(Result("L"), *perimeter);
    return !run_.Stopped();
}

// 6. Blanking the blank, by the blanking-force calculator, and the largest of its
// totals, which the first operation's press must give (7).
bool ProcessCard::Blanking()
{
    const RecalculationOutcome blanking = operations_.blanking.Run(run_);
    if (EndsTheCard(run_, blanking, "落料冲裁力的计算", "落料：", false))
        return false;
    operations_.blanking.CarryAll(run_, blanking);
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
    blankingTotal_ = largestTotal;
    return true;
}

// 2. The plan of the draws from the blank's shown diameter.
bool ProcessCard::PlanDraws()
{
    const BoundOperation& plan = operations_.plan;
    plan_ = plan.Run(run_);
    if (plan_.warning) {
        // The plan keeps its results only beside its check that the part needs more
        // draws than m1 … m5 allow: the part can be made, the plan cannot yet, and
        // D, L and 100t/D stay. Any other warning of the plan is on the part itself
        // (r against d, t against d, d against the blank, a height below r) or on
        // the coefficients typed, and empties the card.
        const bool partStands = !plan.Text(plan_, "100t/D").empty();
        if (!partStands)
            return !EndsTheCard(run_, plan_, "拉深工序的计算", "", false);
        plan.Carry(run_, plan_, "100t/D");
        // The blanking is not planned without its draws.
        for (const CarriedResult& blanking : operations_.blanking.Binding().results)
            run_.WriteText(Result(blanking.into), std::string());
        run_.WriteText(Result("P0"), std::string());
        EndsTheCard(run_, plan_, "拉深工序的计算", "", true);
        return false;
    }
    plan.Carry(run_, plan_, "100t/D");
    plan.Carry(run_, plan_, "n");
    draws_ = static_cast<std::size_t>(ShownNumber("n"));
    return true;
}

// The draw's coefficient, diameter and height, as the plan showed them.
void ProcessCard::ShowPlannedDraw(std::size_t i)
{
    for (const std::string& symbol : {Numbered("m", i, "'"), Numbered("d", i), Numbered("h", i)})
        operations_.plan.Carry(run_, plan_, symbol);
}

// 3. The die's entry radius: from the blank's reduction for the first draw, a
// fraction of the one before for the later ones. Both coefficients are inputs: the
// textbook rule (0.8·√((D − d1)·t), then 0.6～0.8 of the radius before) was not
// found in a public page to cite.
bool ProcessCard::DieRadius(std::size_t i)
{
    const std::string rDie = Numbered("r凹", i);
    const double diameter = ShownNumber(Numbered("d", i)), t = Input("t");
    std::optional<double> dieRadius;
    if (i == 0) {
        const double factor = Input("c凹");
        dieRadius = FormValue(
            run_,
            [&] {
                return WorkingStep{.title = DrawName(i) + "的凹模圆角半径 " + rDie,
                                   .formula = rDie + " = c凹·√((D - d1)·t)",
                                   .substituted = run_.Substitute("{}·√(({} - {})·{})", factor,
                                                                  blankDiameter_, diameter, t),
                                   .result = Result(rDie)};
            },
            ((Checked<double>(blankDiameter_) - diameter) * t).and_then(SquareRoot) * factor);
    } else {
        const double factor = Input("k凹"), radiusBefore = ShownNumber(Numbered("r凹", i - 1));
        dieRadius = FormValue(
            run_,
            [&] {
                return WorkingStep{.title = DrawName(i) + "的凹模圆角半径 " + rDie,
                                   .formula = rDie + " = k凹·" + Numbered("r凹", i - 1),
                                   .substituted = run_.Substitute("{}·{}", factor, radiusBefore),
                                   .result = Result(rDie)};
            },
            Checked<double>(factor) * radiusBefore);
    }
    if (!dieRadius)
        return false;
    run_.Write(Result(rDie), *dieRadius);
    if (run_.Stopped())
        return false;
    NoteSmallDieRadius(i, ShownNumber(rDie), t);
    return true;
}

// A die radius below twice the thickness hardly draws: the sheet is bent too
// sharply over the die's edge and tears at the punch radius. Handbooks ask at least
// 2t (r凹 ≥ 2t, https://m.qiqiwenku.com/rar/98300.html; the table's notes at
// https://cidian.kuaisou.com/拉伸系数表 ask 6t for the first draw at best, 3～4t
// for the later ones). Computed from c凹 and k凹, so noted, not refused.
void ProcessCard::NoteSmallDieRadius(std::size_t i, double radius, double t)
{
    if (!(radius < 2.0 * t))
        return;
    const std::string rDie = Numbered("r凹", i);
    run_.Note({.title = rDie + " 小于板厚的两倍",
               .explanation = "凹模圆角过小，板料在凹模口急弯，易在凸模圆角处拉裂；"
                              "手册要求 r凹 ≥ 2t（首次最好 ≥ 6t，以后各次 ≥ 3～4t）",
               .formula = rDie + " < 2·t",
               .substituted = run_.Substitute("{} < 2·{}", radius, t)},
              rDie + " = " + run_.MessageNumber(radius) +
                  "，小于板厚的两倍 2t = " + run_.MessageNumber(2.0 * t) +
                  "：凹模圆角过小，拉深时易拉裂（手册要求 r凹 ≥ 2t），请复核 c凹 与 k凹");
}

// 4. Whether the draw needs a blank holder.
bool ProcessCard::BlankHolder(std::size_t i)
{
    const double t = Input("t"), coefficient = ShownNumber(Numbered("m", i, "'"));
    std::optional<double> relative;
    if (i == 0) {
        relative = ShownNumber("100t/D");
    } else {
        const double before = ShownNumber(Numbered("d", i - 1));
        relative = FormValue(
            run_,
            [&] {
                return WorkingStep{.title = "上道工序圆筒的相对厚度",
                                   .formula = "100·t/" + Numbered("d", i - 1),
                                   .substituted = run_.Substitute("100·{}/{}", t, before)};
            },
            Checked<double>(100.0) * t / before);
        if (!relative)
            return false;
    }
    const double thicknessLimit = i == 0 ? FirstDrawThicknessLimit : LaterDrawThicknessLimit;
    const double coefficientLimit = i == 0 ? FirstDrawCoefficientLimit : LaterDrawCoefficientLimit;
    const bool withoutHolder = *relative > thicknessLimit && coefficient > coefficientLimit;
    run_.Explain([&] {
        const std::string thickness = i == 0 ? "100t/D" : "100·t/" + Numbered("d", i - 1);
        return WorkingStep{
            .title = DrawName(i) + "是否用压边圈 " + Numbered("压边", i),
            .explanation = "两项都成立时不用压边圈；否则用（“可用可不用”的范围也按用计）",
            .formula = thickness + " > " + run_.Number(thicknessLimit) + " 且 " +
                       Numbered("m", i, "'") + " > " + run_.Number(coefficientLimit),
            .substituted = run_.Substitute("{} > {} 且 {} > {}", *relative, thicknessLimit,
                                           coefficient, coefficientLimit),
            .value = withoutHolder ? "成立：不用压边圈" : "不成立：用压边圈",
            .result = Result(Numbered("压边", i))};
    });
    run_.WriteText(Result(Numbered("压边", i)), withoutHolder ? kWithoutHolder : kWithHolder);
    // A draw that needs the holder, and no pressure on it: the flange wrinkles.
    if (!withoutHolder && Input("q") == 0.0) {
        run_.Guard({.title = DrawName(i) + "用压边圈，而单位压边力为零",
                    .explanation = "压边圈不施力等于不用压边圈，凸缘起皱",
                    .formula = Numbered("压边", i) + " = 用 且 q = 0",
                    .substituted = run_.Substitute("q = {}", Input("q"))},
                   DrawName(i) +
                       "要用压边圈，而单位压边力 q = 0：压边圈不施力，凸缘会起皱；"
                       "请输入 q（低碳钢约 2～3 MPa）");
        return false;
    }
    return true;
}

// 5. The draw's forces, by the drawing-force calculator; without a blank holder the
// holder's force is zero and the total is the drawing force.
bool ProcessCard::DrawForces(std::size_t i)
{
    const bool withoutHolder = Shown(Numbered("压边", i)) == kWithoutHolder;
    const BoundOperation& operation =
        withoutHolder ? operations_.drawWithoutHolder[i] : operations_.drawWithHolder[i];
    const RecalculationOutcome force = operation.Run(run_);
    if (EndsTheCard(run_, force, DrawName(i) + "的拉深力计算", DrawName(i) + "：", false))
        return false;
    const std::string drawing = Numbered("F", i), holder = Numbered("FQ", i),
                      total = Numbered("F总", i);
    operation.Carry(run_, force, drawing);
    if (!withoutHolder) {
        operation.Carry(run_, force, holder);
        operation.Carry(run_, force, total);
        return true;
    }
    const std::string zero = FormatResult(0.0, ResultPattern::UpToThreeDecimals, run_.Format());
    run_.Explain([&] {
        return WorkingStep{.title = "不用压边圈：压边力为零",
                           .formula = holder,
                           .value = zero,
                           .result = Result(holder)};
    });
    run_.WriteText(Result(holder), zero);
    const std::string& totalText = operation.Text(force, drawing);
    run_.Explain([&] {
        return WorkingStep{.title = "不用压边圈：总压力即拉深力",
                           .formula = total + " = " + drawing,
                           .value = totalText,
                           .result = Result(total)};
    });
    run_.WriteText(Result(total), totalText);
    return true;
}

// The slide stroke the draw needs: k行 times the cup's height after it, so that the
// punch clears the cup drawn and the cup can be taken out.
bool ProcessCard::DrawStroke(std::size_t i)
{
    const std::string stroke = Numbered("S", i), height = Numbered("h", i);
    const double factor = Input("k行"), heightValue = ShownNumber(height);
    const std::optional<double> value = FormValue(
        run_,
        [&] {
            return WorkingStep{.title = DrawName(i) + "所需的滑块行程 " + stroke,
                               .explanation = "凸模要拉过整个高度，拉成后还要退出、取出零件",
                               .formula = stroke + " = k行·" + height,
                               .substituted = run_.Substitute("{}·{}", factor, heightValue),
                               .result = Result(stroke)};
        },
        Checked<double>(factor) * heightValue);
    if (!value)
        return false;
    run_.Write(Result(stroke), *value);
    if (run_.Stopped())
        return false;
    return true;
}

// 7, for a draw: the nominal force it asks for, k拉 times its total. The first
// draw of a compound first operation is made in the blanking's stroke: its force
// is in P0, and P1 stays empty.
bool ProcessCard::DrawPress(std::size_t i)
{
    const std::string press = Numbered("P", i), total = Numbered("F总", i);
    if (i == 0 && Compound()) {
        presses_.push_back(std::nullopt);
        return true;
    }
    const std::optional<double> value = WritePress(
        press, DrawName(i) + "所需的压力机公称压力 " + press, "k拉", total, ShownNumber(total));
    if (!value)
        return false;
    presses_.push_back(*value);
    return true;
}

// factor·force, written to the result `symbol`: the nominal force an operation asks for.
std::optional<double> ProcessCard::WritePress(const std::string& symbol, const std::string& title,
                                              const char* factor, const std::string& force,
                                              double forceValue)
{
    const double factorValue = Input(factor);
    const bool sum = force.find(" + ") != std::string::npos;
    const std::optional<double> press = FormValue(
        run_,
        [&] {
            return WorkingStep{
                .title = title,
                .formula = symbol + " = " + factor + "·" + (sum ? "(" + force + ")" : force),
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

// 7, for the first operation: compound, the blanking's largest total and the first
// draw's total together, with drawing's margin k拉 (the press draws over the whole
// depth); separate, the blanking's largest total with k冲.
bool ProcessCard::FirstOperation()
{
    const bool compound = Compound();
    const std::string operation = compound ? kCompoundOperation : kSeparateOperation;
    double force = blankingTotal_;
    std::string forceText = "max(F总a, F总b, F总c)";
    if (compound) {
        const double firstDraw = ShownNumber("F总1");
        const std::optional<double> sum = FormValue(
            run_,
            [&] {
                return WorkingStep{
                    .title = "落料拉深的总力",
                    .formula = "max(F总a, F总b, F总c) + F总1",
                    .substituted = run_.Substitute("{} + {}", blankingTotal_, firstDraw)};
            },
            Checked<double>(blankingTotal_) + firstDraw);
        if (!sum)
            return false;
        force = *sum;
        forceText += " + F总1";
    }
    const std::optional<double> press = WritePress("P0", operation + "所需的压力机公称压力 P0",
                                                   compound ? "k拉" : "k冲", forceText, force);
    if (!press)
        return false;
    firstOperationPress_ = *press;
    return true;
}

// Each operation's press from the shop's list: the first with its force and, when
// it draws too, the first draw's stroke; each later draw (the first too where the
// blank is blanked on its own) with its force and stroke.
void ProcessCard::ChoosePresses()
{
    const bool compound = Compound();
    PressOperation first{.name = compound ? kCompoundOperation : kSeparateOperation,
                         .forceSymbol = "P0",
                         .need = {.force = ShownNumber("P0")}};
    if (compound) {
        first.strokeSymbol = "S1";
        first.need.stroke = ShownNumber("S1");
    }
    WritePressChoice(run_, first, Result("压力机0"));
    for (std::size_t i = 0; i < presses_.size(); ++i) {
        if (!presses_[i])
            continue;
        WritePressChoice(run_,
                         {.name = DrawName(i),
                          .forceSymbol = Numbered("P", i),
                          .strokeSymbol = Numbered("S", i),
                          .need = {.force = ShownNumber(Numbered("P", i)),
                                   .stroke = ShownNumber(Numbered("S", i))}},
                         Result(Numbered("压力机", i)));
    }
}

// 7, for the card: the largest nominal force of all its operations, the nominal
// force required of the press that is to do every one of them.
void ProcessCard::LargestPress()
{
    double largest = firstOperationPress_;
    for (const std::optional<double>& press : presses_)
        if (press)
            largest = std::max(largest, *press);
    run_.Explain([&] {
        std::string formula = "Pmax = max(P0";
        std::string substituted = "max(" + run_.Number(firstOperationPress_);
        for (std::size_t i = 0; i < presses_.size(); ++i) {
            if (!presses_[i])
                continue;
            formula += ", " + Numbered("P", i);
            substituted += ", " + run_.Number(*presses_[i]);
        }
        return WorkingStep{.title = "所需的压力机公称压力 Pmax",
                           .explanation =
                               "各工序所需的压力机公称压力中最大的一个：一台压力机要完成全部"
                               "工序时，它的公称压力不应小于 Pmax",
                           .formula = formula + ")",
                           .substituted = substituted + ")",
                           .value = run_.Number(largest),
                           .result = Result("Pmax")};
    });
    run_.Write(Result("Pmax"), largest);
}

void RecalculateCupProcess(Recalculation& run, const InputValues& in)
{
    ProcessCard card(run, in);
    if (!card.InputsHold() || !card.Blank() || !card.Blanking() || !card.PlanDraws())
        return;
    for (std::size_t i = 0; i < card.Draws(); ++i)
        if (!card.Draw(i))
            return;
    if (!card.FirstOperation())
        return;
    card.LargestPress();
    card.ChoosePresses();
}

// The card's inputs. Those it passes to one single calculator are that
// calculator's own (caption, meaning, unit, default), under the card's symbol
// where it renames one; the part's size and material keep the card's worked
// example, a cup of another material than the single calculators' examples.
std::vector<InputDefinition> ProcessInputs()
{
    const Calculator& plan = DrawingStagesCalculator();
    const Calculator& force = DrawingForceCalculator();
    const Calculator& blanking = BlankingForceCalculator();
    std::vector<InputDefinition> inputs{
        AdoptedInput(plan, "d"),
        {"H", "H  =", "60", "零件高度，自筒底中面至上缘（mm）", "mm"},
        AdoptedInput(plan, "r"),
        AdoptedInput(force, "t"),
        {"Δh", "Δh =", "5",
         "修边余量：展开毛坯前加在 H 上，按 H/d 查冲模设计手册的修边余量表；可为零（mm）", "mm"},
        AdoptedInput(force, "σb", {.example = "300"}),
        AdoptedInput(blanking, "τ", {.example = "250"})};
    for (std::size_t i = 0; i < kDraws; ++i)
        inputs.push_back(AdoptedInput(plan, Numbered("m", i)));
    const std::vector<InputDefinition> rest{
        AdoptedInput(force, "Kp", {.symbol = "K1", .role = "首次拉深的 Kp："}),
        AdoptedInput(force, "Kp", {.symbol = "K2", .role = "以后各次拉深的 Kp："}),
        AdoptedInput(force, "q"),
        {"c凹", "c凹=", "0.8",
         "首次拉深凹模圆角半径的系数：r凹1 = c凹·√((D - d1)·t)，教材常取 0.8（无单位）"},
        {"k凹", "k凹=", "0.8",
         "以后各次凹模圆角半径与上一次之比：r凹i = k凹·r凹(i-1)，教材常取 0.6～0.8（无单位）"},
        AdoptedInput(blanking, "K"),
        AdoptedInput(blanking, "K卸"),
        AdoptedInput(blanking, "K推"),
        AdoptedInput(blanking, "K顶"),
        AdoptedInput(blanking, "n", {.symbol = "n件", .role = "落料时的 n："}),
        {
            .symbol = "首工序",
            .caption = "首工序=",
            .defaultText = kCompoundText,
            .meaning = "第一道工序：落料拉深复合（一副复合模一次行程内落料并完成第 1 次拉深，"
                       "P0 按两者的总力和 k拉 计）或单独落料（P0 按落料的总力和 k冲 计）（无单位）",
            .choices = {{kCompoundText, "compound"}, {kSeparateText, "separate"}},
        },
        {.symbol = "k冲",
         .caption = "k冲=",
         .defaultText = "1.3",
         .meaning = "落料的压力机系数：压力机的公称压力至少为落料总力的 k冲 倍，设计规范常取 1.3"
                    "（“所选压力机的公称压力应大于总冲压力的1.3倍”）（无单位）",
         .pressFactor = true},
        {.symbol = "k拉",
         .caption = "k拉=",
         .defaultText = "1.8",
         .meaning =
             "拉深的压力机系数：压力机的公称压力至少为拉深总力的 k拉 倍。曲柄压力机只在下死点"
             "附近才有公称压力，拉深却在整个深度上用力，所以比落料取得大：浅拉深取 1.6～1.8，"
             "深拉深取 1.8～2.0（https://www.peichencn.com/industrytrends/1025.html），默认取"
             "两段的中间 1.8；深浅的界限该页未给出（无单位）",
         .pressFactor = true},
        {
            .symbol = "k行",
            .caption = "k行=",
            .defaultText = "2.5",
            .meaning = "行程系数：每次拉深所需的滑块行程 Si = k行·hi，凸模拉过整个高度后还要退出、"
                       "取出零件。2.5 是车间的经验规则，未找到可引用的公开来源（无单位）",
        }};
    inputs.insert(inputs.end(), rest.begin(), rest.end());
    return inputs;
}

std::vector<ResultDefinition> ProcessResults()
{
    constexpr auto kThree = ResultPattern::UpToThreeDecimals;
    constexpr auto kFour = ResultPattern::UpToFourDecimals;
    const std::string kN = "（kN）";
    std::vector<ResultDefinition> results{
        {"D", "D  =", "92.413", kFour, "毛坯直径，圆筒型无凸缘引伸展开按 d、r 与 H + Δh 所得（mm）",
         false, "mm"},
        {"L", "L  =", "290.324", kFour, "毛坯周长 π·D，即落料的冲裁周边长度（mm）", false, "mm"},
        {"100t/D", "100t/D =", "0.866", kThree,
         "毛坯的相对厚度 100·t/D，查极限拉深系数时用（无单位）"},
        {"n", "n  =", "4", ResultPattern::WholeNumber, "所需的拉深次数（次）"},
        {"F冲", "F冲 =", "75.484", kThree, "落料冲裁力" + kN, false, "kN"},
        {"F卸", "F卸 =", "3.397", kThree, "落料的卸料力" + kN, false, "kN"},
        {"F推", "F推 =", "20.758", kThree, "落料的推件力" + kN, false, "kN"},
        {"F顶", "F顶 =", "4.529", kThree, "落料的顶件力" + kN, false, "kN"},
        {"F总a", "F总a=", "96.242", kThree, "落料总冲压力：刚性卸料、下出件" + kN, false, "kN"},
        {"F总b", "F总b=", "99.639", kThree, "落料总冲压力：弹性卸料、下出件" + kN, false, "kN"},
        {"F总c", "F总c=", "83.41", kThree, "落料总冲压力：弹性卸料、上出件" + kN, false, "kN"},
        {"工序0", "工序0=", kCompoundOperation, ResultPattern::Verdict,
         "首工序：落料拉深（复合模）或落料（文字，无单位）"},
        {"P0", "P0 =", "267.568", kThree,
         "首工序所需的压力机公称压力：落料拉深为 k拉·(max(F总a, F总b, F总c) + F总1)，"
         "单独落料为 k冲·max(F总a, F总b, F总c)" +
             kN,
         false, "kN"},
        {"压力机0", "压力机0=", std::string(kNoPressList), ResultPattern::Name,
         "首工序所选的压力机：车间压力机表中公称压力 ≥ P0（落料拉深时滑块行程还要 ≥ S1）的"
         "公称压力最小的一台，显示其型号（文字，无单位）"},
        {"Pmax", "Pmax=", "267.568", kThree, "各工序所需的压力机公称压力中最大的一个" + kN, false,
         "kN"}};
    // The worked example: d = 30, H = 60 (65 with the trim) drawn in four draws.
    // The first draw is made in the compound first operation: P1 and its press stay
    // empty. No press list: the presses say so.
    static constexpr const char* kExample[kDraws][11] = {
        {"0.57", "52.6748", "28.6778", "4.511", "用", "39.716", "9.295", "49.01", "", "71.695", ""},
        {"0.808", "42.5798", "40.8167", "3.609", "不用", "32.104", "0.0", "32.104", "57.787",
         "102.042", "未设压力机表"},
        {"0.829", "35.3021", "52.9793", "2.887", "不用", "26.617", "0.0", "26.617", "47.911",
         "132.448", "未设压力机表"},
        {"0.85", "30.0", "65.0", "2.31", "不用", "22.619", "0.0", "22.619", "40.714", "162.5",
         "未设压力机表"},
        {"", "", "", "", "", "", "", "", "", "", ""}};
    for (std::size_t i = 0; i < kDraws; ++i) {
        const std::string draw = DrawName(i);
        std::size_t column = 0;
        // A draw after the n-th does not exist: its fields stay empty. The first
        // draw's force and press are empty where it is made in the first operation.
        const bool onlyIfDrawn = i > 0;
        const bool onlyIfSeparate = i == 0;
        const auto add = [&](const std::string& symbol, ResultPattern pattern,
                             const std::string& meaning, const char* unit,
                             bool mayStayEmpty = false) {
            const std::string caption = symbol + (symbol.size() < 3 ? " =" : "=");
            results.push_back({symbol, caption, kExample[i][column++], pattern, draw + meaning,
                               onlyIfDrawn || mayStayEmpty, unit});
        };
        add(Numbered("m", i, "'"), kThree, "实际所用的拉深系数（无单位）", "");
        add(Numbered("d", i), kFour, "后的圆筒直径，按筒壁中线计（mm）", "mm");
        add(Numbered("h", i), kFour, "后的高度，自筒底中面至上缘（mm）", "mm");
        add(Numbered("r凹", i), kThree, "的凹模圆角半径（mm）", "mm");
        add(Numbered("压边", i), ResultPattern::Verdict, "是否用压边圈（用或不用）", "");
        add(Numbered("F", i), kThree, "的拉深力" + kN, "kN");
        add(Numbered("FQ", i), kThree, "的压边力，不用压边圈时为零" + kN, "kN");
        add(Numbered("F总", i), kThree, "的总压力 F + FQ" + kN, "kN");
        add(Numbered("P", i), kThree,
            "所需的压力机公称压力 k拉·F总；首工序为落料拉深时第 1 次拉深在 P0 中，此处留空" + kN,
            "kN", onlyIfSeparate);
        add(Numbered("S", i), kThree, "所需的滑块行程 k行·h（mm）", "mm");
        add(Numbered("压力机", i), ResultPattern::Name,
            "所选的压力机：车间压力机表中公称压力 ≥ P、滑块行程 ≥ S 的公称压力最小的一台，"
            "显示其型号；首工序为落料拉深时第 1 次拉深在首工序的压力机上，此处留空（文字，无单位）",
            "", onlyIfSeparate);
    }
    return results;
}

// The process card's operations for its sheet: the first operation, then each
// draw, with the nominal force each needs, its stroke and the press chosen.
SheetTable OperationsTable()
{
    SheetTable table{
        .heading = "工序表",
        .columnHeadings = {"工序", "尺寸 d × h（mm）", "拉深系数", "r凹（mm）", "压边", "F（kN）",
                           "FQ（kN）", "总力（kN）", "所需公称压力（kN）", "行程（mm）", "压力机"},
        .rows = {{"{工序0}", "D = {D}", "", "", "", "{F冲}", "",
                  "a = {F总a} / b = {F总b} / c = {F总c}", "{P0}", "", "{压力机0}"}},
        .closing =
            "落料的总力 a、b、c 即冲裁力计算的 F总a（刚性卸料、下出件）、"
            "F总b（弹性卸料、下出件）、F总c（弹性卸料、上出件）。首工序为落料拉深时，"
            "第 1 次拉深在首工序的模具和压力机上完成：P0 含 F总1，压力机的行程按 S1 "
            "校核，第 1 次拉深一行的公称压力和压力机留空。所需的公称压力中最大的 "
            "Pmax = {Pmax} kN。各工序的压力机怎样选出、它的闭合高度范围，见计算过程"};
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        table.rows.push_back({"第" + n + "次拉深", "{d" + n + "} × {h" + n + "}", "{m" + n + "'}",
                              "{r凹" + n + "}", "{压边" + n + "}", "{F" + n + "}", "{FQ" + n + "}",
                              "{F总" + n + "}", "{P" + n + "}", "{S" + n + "}",
                              "{压力机" + n + "}"});
    }
    return table;
}

}  // namespace

std::vector<CalculatorRecord> CupProcessCalculatorRecords()
{
    std::vector<VerdictWords> verdicts;
    for (std::size_t i = 0; i < kDraws; ++i)
        verdicts.push_back({Numbered("压边", i), {kWithHolder, kWithoutHolder}});
    verdicts.push_back({"工序0", {kCompoundOperation, kSeparateOperation}});
    return {
        {.calculator = &CupProcessCalculator(),
         .menu = {.group = "press-planning", .order = 60},
         .family = {"cup-process", "圆筒件拉深工艺卡", "process cards of drawn cups"},
         .screen =
             {.diagram = "diagram_cup_process.svg",
              .resultsGap = 1000,
              .resultTable =
                  ResultTable{.firstResult = 15,
                              .columnHeadings = {"系数 mi'", "直径 di", "高度 hi", "r凹i", "压边",
                                                 "拉深力 Fi", "压边力 FQi", "总力 F总i",
                                                 "公称压力 Pi", "行程 Si", "压力机"},
                              .rowCaptions = {"第1次", "第2次", "第3次", "第4次", "第5次"}},
              .helpNote =
                  "输入分为零件、材料、拉深、冲裁和压力机几组；结果上面是落料（D、L、冲裁力）、"
                  "拉深次数、首工序及其所需的公称压力 P0 "
                  "和压力机，下面的表格每行一次拉深，拉深次数 n "
                  "以后各行留空，最后是 Pmax。"
                  "每道工序都由相应的单项计算按上一道工序显示的文本算出，单项计算的警告照样出现，"
                  "此时工艺卡的结果留空（只有 m1～m5 五次拉深仍达不到 d 时保留 D、L 和 "
                  "100t/D，零件本身拉不成时不保留）；d、H、t、c凹、k凹、k冲、k拉、k行 不大于零、"
                  "Δh 为负数、k冲 或 k拉 小于 1、k行 小于 1 时也警告。"
                  "首工序是一个选择：落料拉深复合（默认）或单独落料；命令行和批量文件中写 "
                  "首工序=单独落料 或 first_op=separate（compound 为复合），也可写汉字。"
                  "压力机从车间数据的压力机表中选：" +
                  std::string(PressChoiceRule()) +
                  "。表中没有合适的压力机时显示“无合适压力机”，计算过程写明所需的和表中最大的一台；"
                  "没有压力机表时显示“未设压力机表”，所需的公称压力和行程照样算出。"
                  "旧的压力机系数 k压（k_press）在命令行和批量文件中仍可用：它同时设定 k冲 和 k拉，"
                  "并在标准错误输出上说明。"
                  "规则的来源：首次拉深用不用压边圈的界限见 "
                  "https://cidian.kuaisou.com/拉伸系数表 ；以后各次的界限（100·t/d(i-1) > 1.5 且 "
                  "mi' > 0.8 时不用）和“可用可不用”一档按用计，是教材《冲压工艺与模具设计》的做法，"
                  "未找到可引用的公开来源。凹模圆角半径的规则（首次 0.8·√((D - d1)·t)，以后 "
                  "0.6～0.8 倍）未找到可引用的公开来源，所以两个系数 c凹、k凹 都是输入。"
                  "落料的压力机系数 k冲 默认 1.3，是设计规范“所选压力机的公称压力应大于总冲压力的"
                  "1.3倍”；拉深的压力机系数 k拉 默认 1.8：曲柄压力机只在下死点附近给出公称压力，"
                  "拉深在整个深度上用力，浅拉深取 1.6～1.8、深拉深取 1.8～2.0 倍的工艺总力"
                  "（https://www.peichencn.com/industrytrends/1025.html），1.8 是两段的中间。"
                  "行程系数 k行 默认 2.5 是车间的经验规则，未找到可引用的公开来源。"
                  "三个系数都是输入。"
                  "交给单项计算的输入（d、r、t、σb、τ、m1～m5、K1、K2、q、K、K卸、K推、K顶、n件）与"
                  "该单项计算的输入说明相同，系数的默认值也相同：K卸、K推、K顶 同冲裁力计算，取自"
                  "https://m.qiqiwenku.com/rar/157288.html 的钢板一行。" +
                  SizeChecksHelpNote(),
              .inputGroups = {{"零件", 0}, {"材料", 5}, {"拉深", 7}, {"冲裁", 17}, {"压力机", 22}},
              .sheetTable = OperationsTable()},
         .asciiAliases = {{"Δh", "delta_h"},
                          {"c凹", "c_die"},
                          {"k凹", "k_die"},
                          {"n件", "n_parts"},
                          {"首工序", "first_op"},
                          {"k冲", "k_blank"},
                          {"k拉", "k_draw"},
                          {"k行", "k_stroke"}},
         .verdicts = verdicts,
         .retiredInputs = {{.symbol = "k压",
                            .ascii = "k_press",
                            .into = {"k冲", "k拉"},
                            .note =
                                "k压（k_press）已分为落料的 k冲（k_blank）和拉深的 k拉（k_draw）："
                                "所给的值用作两者（另行给出的除外）"}}},
    };
}

const Calculator& CupProcessCalculator()
{
    static const Calculator calculator{
        .id = "cup-process",
        .title = "圆筒件拉深工艺卡",
        .precision = Precision::Double,
        .inputs = ProcessInputs(),
        .results = ProcessResults(),
        .recalculate = RecalculateCupProcess,
        .introduction =
            "一张工艺卡把无凸缘圆筒件从零件图算到压力机：每道工序都用相应的单项计算，"
            "输入的是上一道工序显示的文本，所以把卡上的数字键入单项计算，得到的正是卡上的数字，"
            "可以逐步核对。1．落料：毛坯直径 D 由圆筒型无凸缘引伸展开按 d、Rg = r 和 H + Δh "
            "求得（H 与 Δh 两个文本按十进制数相加），毛坯周长 L = π·D。2．拉深次数 n 与各次的"
            "拉深系数 mi'、直径 di、高度 hi 由多次拉深工序计算按 D、d、r、t 和 m1…m5 求得。"
            "3．凹模圆角半径：首次 r凹1 = c凹·√((D - d1)·t)，以后各次 r凹i = k凹·r凹(i-1)。"
            "4．压边圈：首次拉深在 100t/D > 2.0 且 m1' > 0.6 时不用，以后各次在 "
            "100·t/d(i-1) > 1.5 且 mi' > 0.8 时不用，其余（含“可用可不用”）都用。"
            "5．各次拉深的拉深力 Fi、压边力 FQi 和总压力 F总i 由拉深力与压边力计算按 d = di、"
            "D = d(i-1)（首次为 D）、t、σb、Kp（首次 K1，以后 K2）、r凹i 和 q 求得；不用压边圈时 "
            "FQi = 0，F总i = Fi。6．落料的冲裁力、卸料力、推件力、顶件力和三种总冲压力由冲裁力"
            "计算按 L、t、τ、K、K卸、K推、K顶 和 n件 求得。7．压力机：首工序为落料拉深复合时，"
            "P0 = k拉·(max(F总a, F总b, F总c) + F总1)，第 1 次拉深在它之中；单独落料时 "
            "P0 = k冲·max(F总a, F总b, F总c)，P1 = k拉·F总1；以后各次 Pi = k拉·F总i，其中最大的为 "
            "Pmax。每次拉深所需的滑块行程 Si = k行·hi。每道工序的压力机从车间的压力机表中选："
            "公称压力不小于该工序的 P、滑块行程不小于它的 S（单独落料不校核行程，落料拉深按 S1）"
            "的压力机中公称压力最小的一台。长度以 mm、应力以 MPa 计，力以 kN "
            "显示，全部按双精度计算。",
        .checksShownSize = true,
        .readsPressList = true,
    };
    return calculator;
}

std::vector<OperationBinding> CupProcessBindings()
{
    CardBindings bindings = Bindings();
    std::vector<OperationBinding> all{bindings.blank, bindings.blanking, bindings.plan};
    all.insert(all.end(), bindings.drawWithHolder.begin(), bindings.drawWithHolder.end());
    all.insert(all.end(), bindings.drawWithoutHolder.begin(), bindings.drawWithoutHolder.end());
    return all;
}

}  // namespace tavrisk
