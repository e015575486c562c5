// SPDX-License-Identifier: MIT
// The process card of a drawn cup without a flange: from the part's drawing to the
// press, one operation after the other. Every operation that a single calculator
// already computes (the blank, the plan of the draws, each draw's forces, the
// blanking of the blank) is run through that calculator, on the texts the
// operation before showed: a colleague who types the card's figures into the
// single calculator gets the card's figures exactly, and checks it step by step.
// The card adds only what no single calculator has: the sum H + Δh, the blank's
// perimeter, the die radii, whether a draw needs a blank holder, and the press.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "calculator.h"
#include "calculator_working.h"
#include "number_text.h"
#include "working_text.h"

namespace tavrisk {
namespace {

constexpr std::size_t kDraws = 5;

// The inputs, in reading order.
enum Input : std::size_t {
    kDiameter,
    kHeight,
    kCornerRadius,
    kThickness,
    kTrim,
    kTensile,
    kShear,
    kFirstLimit,  // m1 … m5
    kFirstCorrection = kFirstLimit + kDraws,
    kLaterCorrection,
    kHolderPressure,
    kFirstDieFactor,
    kLaterDieFactor,
    kBlankingAllowance,
    kStripping,
    kPushing,
    kEjecting,
    kParts,
    kPressFactor,
    kInputCount
};

// The results: the blank and its blanking, the press, then a row of nine per draw.
enum Result : std::size_t {
    kBlank,
    kPerimeter,
    kRelativeThickness,
    kDrawCount,
    kCut,
    kStrip,
    kPush,
    kEject,
    kTotalA,
    kTotalB,
    kTotalC,
    kBlankingPress,
    kLargestPress,
    kFirstDrawResult
};
enum DrawColumn : std::size_t {
    kCoefficient,
    kDrawDiameter,
    kDrawHeight,
    kDieRadius,
    kHolder,
    kDrawForce,
    kHolderForce,
    kDrawTotal,
    kDrawPress,
    kDrawColumns
};
constexpr std::size_t DrawResult(std::size_t draw, DrawColumn column)
{
    return kFirstDrawResult + kDrawColumns * draw + column;
}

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

// A result of a single calculator and the card's result it is shown in.
struct Carried {
    std::size_t from;
    std::size_t to;
};

// Runs one operation through its single calculator on `texts`; its working joins
// the card's (the values it writes renamed to the card's results) and so do its
// notes.
RecalculationOutcome RunOperation(Recalculation& run, const Calculator& single,
                                  const std::vector<std::string>& texts, const std::string& title,
                                  std::initializer_list<Carried> carried)
{
    run.Explain([&] {
        std::string fed;
        for (std::size_t i = 0; i < single.inputs.size(); ++i)
            fed += (i == 0 ? "" : "，") + single.inputs[i].symbol + " = " +
                   (texts[i].empty() ? std::string("（空）") : texts[i]);
        return WorkingStep{.title = title,
                           .explanation = "按“" + single.title + "”计算，输入其中的文本：" + fed};
    });
    RecalculationOutcome part = RunRecalculate(single, texts, run.Format(), run.Record());
    if (run.Explaining()) {
        for (WorkingStep& step : part.working) {
            std::optional<std::size_t> to;
            if (step.result)
                for (const Carried& c : carried)
                    if (c.from == *step.result)
                        to = c.to;
            step.result = to;
            if (to)
                step.shown.clear();  // said again when the card writes it
            run.Explain(std::move(step));
        }
    }
    for (const std::string& note : part.notes)
        run.AdoptNote(note);
    return part;
}

// A warning of an operation ends the card with the operation's own message. The
// plan's warning leaves what was shown before it (D, L, and 100t/D where the plan
// showed it); any other empties the card.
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

// k压·force, written to `result`: the press force this operation asks for.
std::optional<double> WritePress(Recalculation& run, std::size_t result, const std::string& title,
                                 const std::string& symbol, const std::string& force,
                                 double pressFactor, double forceValue)
{
    const std::optional<double> press = FormValue(
        run,
        [&] {
            return WorkingStep{.title = title,
                               .formula = symbol + " = k压·" + force,
                               .substituted = run.Substitute("{}·{}", pressFactor, forceValue),
                               .result = result};
        },
        Checked<double>(pressFactor) * forceValue);
    if (!press)
        return std::nullopt;
    run.Write(result, *press);
    if (run.Stopped())
        return std::nullopt;
    return press;
}

void RecalculateCupProcess(Recalculation& run, const InputValues& in)
{
    const double d = in.Double(kDiameter), height = in.Double(kHeight), t = in.Double(kThickness),
                 trim = in.Double(kTrim), firstDieFactor = in.Double(kFirstDieFactor),
                 laterDieFactor = in.Double(kLaterDieFactor), pressFactor = in.Double(kPressFactor);
    if (!RequirePositive(run, "d", d, "零件直径 d 必须大于零") ||
        !RequirePositive(run, "H", height, "零件高度 H 必须大于零") ||
        !RequirePositive(run, "t", t, "板厚 t 必须大于零") ||
        !RequireNotNegative(run, "Δh", trim, "修边余量 Δh 不能为负数") ||
        !RequirePositive(run, "c凹", firstDieFactor, "凹模圆角系数 c凹 必须大于零") ||
        !RequirePositive(run, "k凹", laterDieFactor, "凹模圆角递减系数 k凹 必须大于零") ||
        !RequirePositive(run, "k压", pressFactor, "压力机系数 k压 必须大于零"))
        return;
    const auto text = [&](std::size_t input) { return std::string(run.InputText(input)); };

    // 1. The blank: the cup's blank for the height with its trim allowance.
    const std::string trimmedHeight = DecimalSum(height, trim, run.Format());
    run.Explain([&] {
        return WorkingStep{.title = "工序 1 落料：修边后的高度 H + Δh",
                           .explanation = "两个文本按十进制数相加，与在单项计算中键入的相同",
                           .formula = "H + Δh",
                           .substituted = run.Substitute("{} + {}", height, trim),
                           .value = trimmedHeight};
    });
    const RecalculationOutcome blank =
        RunOperation(run, CupCalculator(), {text(kDiameter), text(kCornerRadius), trimmedHeight},
                     "工序 1 落料：毛坯直径 D（Rg = r，H 取 H + Δh）", {{0, kBlank}});
    if (EndsTheCard(run, blank, "毛坯直径的计算", "", false))
        return;
    const std::string& blankText = blank.resultTexts[0];
    run.WriteText(kBlank, blankText);
    const double blankDiameter = ShownValue(run, blankText);
    const std::optional<double> perimeter = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "毛坯周长 L：落料的冲裁周边长度",
                               .formula = "L = π·D",
                               .substituted = run.Substitute("π·{}", blankDiameter),
                               .result = kPerimeter};
        },
        Checked<double>(std::numbers::pi) * blankDiameter);
    if (!perimeter)
        return;
    run.Write(kPerimeter, *perimeter);
    if (run.Stopped())
        return;

    // 6. Blanking the blank, by the blanking-force calculator.
    const std::string perimeterText = run.Shown(kPerimeter);
    const RecalculationOutcome blanking =
        RunOperation(run, BlankingForceCalculator(),
                     {perimeterText, text(kThickness), text(kShear), text(kBlankingAllowance),
                      text(kStripping), text(kPushing), text(kEjecting), text(kParts)},
                     "工序 1 落料：冲裁力（L 为毛坯周长，n 取 n件）",
                     {{0, kCut},
                      {1, kStrip},
                      {2, kPush},
                      {3, kEject},
                      {4, kTotalA},
                      {5, kTotalB},
                      {6, kTotalC}});
    if (EndsTheCard(run, blanking, "落料冲裁力的计算", "落料：", false))
        return;
    for (std::size_t i = 0; i < 7; ++i)
        run.WriteText(kCut + i, blanking.resultTexts[i]);

    // 7, for the blanking: k压 times the largest of its totals.
    const double totalA = ShownValue(run, blanking.resultTexts[4]),
                 totalB = ShownValue(run, blanking.resultTexts[5]),
                 totalC = ShownValue(run, blanking.resultTexts[6]);
    const double largestTotal = std::max({totalA, totalB, totalC});
    run.Explain([&] {
        return WorkingStep{.title = "落料的最大总冲压力",
                           .explanation = "三种模具结构中最大的一种，选压力机时按它计",
                           .formula = "max(F总a, F总b, F总c)",
                           .substituted = run.Substitute("max({}, {}, {})", totalA, totalB, totalC),
                           .value = run.Number(largestTotal)};
    });
    const std::optional<double> blankingPress =
        WritePress(run, kBlankingPress, "落料所需的压力机公称压力 P0", "P0",
                   "max(F总a, F总b, F总c)", pressFactor, largestTotal);
    if (!blankingPress)
        return;

    // 2. The plan of the draws from the blank's shown diameter.
    std::vector<std::string> planTexts{blankText, text(kDiameter), text(kCornerRadius),
                                       text(kThickness)};
    for (std::size_t i = 0; i < kDraws; ++i)
        planTexts.push_back(text(kFirstLimit + i));
    const RecalculationOutcome plan = RunOperation(run, DrawingStagesCalculator(), planTexts,
                                                   "拉深工序：拉深次数 n 与各次的系数、直径和高度",
                                                   {{0, kRelativeThickness},
                                                    {1, kDrawCount},
                                                    {2, DrawResult(0, kCoefficient)},
                                                    {3, DrawResult(0, kDrawDiameter)},
                                                    {4, DrawResult(0, kDrawHeight)},
                                                    {5, DrawResult(1, kCoefficient)},
                                                    {6, DrawResult(1, kDrawDiameter)},
                                                    {7, DrawResult(1, kDrawHeight)},
                                                    {8, DrawResult(2, kCoefficient)},
                                                    {9, DrawResult(2, kDrawDiameter)},
                                                    {10, DrawResult(2, kDrawHeight)},
                                                    {11, DrawResult(3, kCoefficient)},
                                                    {12, DrawResult(3, kDrawDiameter)},
                                                    {13, DrawResult(3, kDrawHeight)},
                                                    {14, DrawResult(4, kCoefficient)},
                                                    {15, DrawResult(4, kDrawDiameter)},
                                                    {16, DrawResult(4, kDrawHeight)}});
    const std::string& relativeText = plan.resultTexts[0];
    if (!relativeText.empty())
        run.WriteText(kRelativeThickness, relativeText);
    if (plan.warning) {
        // The blanking is not planned without its draws: only D, L and 100t/D stay.
        for (std::size_t i = kCut; i <= kBlankingPress; ++i)
            run.WriteText(i, std::string());
        EndsTheCard(run, plan, "拉深工序的计算", "", true);
        return;
    }
    run.WriteText(kDrawCount, plan.resultTexts[1]);
    const auto draws = static_cast<std::size_t>(ShownValue(run, plan.resultTexts[1]));
    const auto planText = [&](std::size_t draw, std::size_t column) -> const std::string& {
        return plan.resultTexts[2 + 3 * draw + column];
    };

    std::vector<double> presses;  // P1 … Pn
    std::string dieRadiusText;
    for (std::size_t i = 0; i < draws; ++i) {
        const std::string name = DrawName(i);
        const std::string& coefficientText = planText(i, 0);
        const std::string& diameterText = planText(i, 1);
        const std::string& before = i == 0 ? blankText : planText(i - 1, 1);
        run.WriteText(DrawResult(i, kCoefficient), coefficientText);
        run.WriteText(DrawResult(i, kDrawDiameter), diameterText);
        run.WriteText(DrawResult(i, kDrawHeight), planText(i, 2));
        const double diameter = ShownValue(run, diameterText);
        const double beforeDiameter = ShownValue(run, before);
        const double coefficient = ShownValue(run, coefficientText);

        // 3. The die's entry radius: from the blank's reduction for the first draw,
        // a fraction of the one before for the later ones. Both coefficients are
        // inputs: the textbook rule (0.8·√((D − d1)·t), then 0.6～0.8 of the radius
        // before) was not found in a public page to cite.
        const std::string rDie = Numbered("r凹", i);
        std::optional<double> dieRadius;
        if (i == 0) {
            dieRadius = FormValue(
                run,
                [&] {
                    return WorkingStep{
                        .title = name + "的凹模圆角半径 " + rDie,
                        .formula = rDie + " = c凹·√((D - d1)·t)",
                        .substituted = run.Substitute("{}·√(({} - {})·{})", firstDieFactor,
                                                      blankDiameter, diameter, t),
                        .result = DrawResult(i, kDieRadius)};
                },
                ((Checked<double>(blankDiameter) - diameter) * t).and_then(SquareRoot) *
                    firstDieFactor);
        } else {
            const double radiusBefore = ShownValue(run, dieRadiusText);
            dieRadius = FormValue(
                run,
                [&] {
                    return WorkingStep{
                        .title = name + "的凹模圆角半径 " + rDie,
                        .formula = rDie + " = k凹·" + Numbered("r凹", i - 1),
                        .substituted = run.Substitute("{}·{}", laterDieFactor, radiusBefore),
                        .result = DrawResult(i, kDieRadius)};
                },
                Checked<double>(laterDieFactor) * radiusBefore);
        }
        if (!dieRadius)
            return;
        run.Write(DrawResult(i, kDieRadius), *dieRadius);
        if (run.Stopped())
            return;
        dieRadiusText = run.Shown(DrawResult(i, kDieRadius));

        // 4. Whether the draw needs a blank holder.
        const std::string used = Numbered("m", i, "'");
        std::optional<double> relative;
        if (i == 0) {
            relative = ShownValue(run, relativeText);
        } else {
            relative = FormValue(
                run,
                [&] {
                    return WorkingStep{
                        .title = "上道工序圆筒的相对厚度",
                        .formula = "100·t/" + Numbered("d", i - 1),
                        .substituted = run.Substitute("100·{}/{}", t, beforeDiameter)};
                },
                Checked<double>(100.0) * t / beforeDiameter);
            if (!relative)
                return;
        }
        const double thicknessLimit = i == 0 ? FirstDrawThicknessLimit : LaterDrawThicknessLimit;
        const double coefficientLimit =
            i == 0 ? FirstDrawCoefficientLimit : LaterDrawCoefficientLimit;
        const bool withoutHolder = *relative > thicknessLimit && coefficient > coefficientLimit;
        run.Explain([&] {
            const std::string thickness = i == 0 ? "100t/D" : "100·t/" + Numbered("d", i - 1);
            return WorkingStep{
                .title = name + "是否用压边圈 " + Numbered("压边", i),
                .explanation = "两项都成立时不用压边圈；否则用（“可用可不用”的范围也按用计）",
                .formula = thickness + " > " + run.Number(thicknessLimit) + " 且 " + used + " > " +
                           run.Number(coefficientLimit),
                .substituted = run.Substitute("{} > {} 且 {} > {}", *relative, thicknessLimit,
                                              coefficient, coefficientLimit),
                .value = withoutHolder ? "成立：不用压边圈" : "不成立：用压边圈",
                .result = DrawResult(i, kHolder)};
        });
        run.WriteText(DrawResult(i, kHolder), withoutHolder ? kWithoutHolder : kWithHolder);

        // 5. The draw's forces, by the drawing-force calculator.
        const RecalculationOutcome force =
            withoutHolder
                ? RunOperation(run, DrawingForceCalculator(),
                               {diameterText, before, text(kThickness), text(kTensile),
                                text(i == 0 ? kFirstCorrection : kLaterCorrection), dieRadiusText,
                                text(kHolderPressure)},
                               name + "的拉深力（d = " + Numbered("d", i) + "，D = " +
                                   (i == 0 ? std::string("D") : Numbered("d", i - 1)) + "）",
                               {{0, DrawResult(i, kDrawForce)}})
                : RunOperation(run, DrawingForceCalculator(),
                               {diameterText, before, text(kThickness), text(kTensile),
                                text(i == 0 ? kFirstCorrection : kLaterCorrection), dieRadiusText,
                                text(kHolderPressure)},
                               name + "的拉深力与压边力（d = " + Numbered("d", i) + "，D = " +
                                   (i == 0 ? std::string("D") : Numbered("d", i - 1)) + "）",
                               {{0, DrawResult(i, kDrawForce)},
                                {1, DrawResult(i, kHolderForce)},
                                {2, DrawResult(i, kDrawTotal)}});
        if (EndsTheCard(run, force, name + "的拉深力计算", name + "：", false))
            return;
        run.WriteText(DrawResult(i, kDrawForce), force.resultTexts[0]);
        std::string totalText;
        if (withoutHolder) {
            const std::string zero =
                FormatResult(0.0, ResultPattern::UpToThreeDecimals, run.Format());
            run.Explain([&] {
                return WorkingStep{.title = "不用压边圈：压边力为零",
                                   .formula = Numbered("FQ", i),
                                   .value = zero,
                                   .result = DrawResult(i, kHolderForce)};
            });
            run.WriteText(DrawResult(i, kHolderForce), zero);
            totalText = force.resultTexts[0];
            run.Explain([&] {
                return WorkingStep{.title = "不用压边圈：总压力即拉深力",
                                   .formula = Numbered("F总", i) + " = " + Numbered("F", i),
                                   .value = totalText,
                                   .result = DrawResult(i, kDrawTotal)};
            });
        } else {
            run.WriteText(DrawResult(i, kHolderForce), force.resultTexts[1]);
            totalText = force.resultTexts[2];
        }
        run.WriteText(DrawResult(i, kDrawTotal), totalText);

        // 7, for this draw: the press force it asks for.
        const std::optional<double> press = WritePress(
            run, DrawResult(i, kDrawPress), name + "所需的压力机公称压力 " + Numbered("P", i),
            Numbered("P", i), Numbered("F总", i), pressFactor, ShownValue(run, totalText));
        if (!press)
            return;
        presses.push_back(*press);
    }

    double largest = *blankingPress;
    for (const double press : presses)
        largest = std::max(largest, press);
    run.Explain([&] {
        std::string formula = "Pmax = max(P0";
        std::string substituted = "max(" + run.Number(*blankingPress);
        for (std::size_t i = 0; i < presses.size(); ++i) {
            formula += ", " + Numbered("P", i);
            substituted += ", " + run.Number(presses[i]);
        }
        return WorkingStep{.title = "选压力机所按的公称压力 Pmax",
                           .explanation =
                               "各工序所需的压力机公称压力中最大的一个：所选压力机的公称压力"
                               "不应小于它",
                           .formula = formula + ")",
                           .substituted = substituted + ")",
                           .value = run.Number(largest),
                           .result = kLargestPress};
    });
    run.Write(kLargestPress, largest);
}

std::vector<InputDefinition> ProcessInputs()
{
    std::vector<InputDefinition> inputs{
        {"d", "d  =", "30", "零件直径，按筒壁中线计（mm）", "mm"},
        {"H", "H  =", "60", "零件高度，自筒底中面至上缘（mm）", "mm"},
        {"r", "r  =", "3", "筒底与筒壁之间的圆角半径，按料厚中面计（mm）", "mm"},
        {"t", "t  =", "0.8", "板厚（mm）", "mm"},
        {"Δh", "Δh =", "5",
         "修边余量：展开毛坯前加在 H 上，按 H/d 查冲模设计手册的修边余量表；可为零（mm）", "mm"},
        {"σb", "σb =", "300", "材料的抗拉强度，查材料手册，用于拉深力（MPa）", "MPa"},
        {"τ", "τ  =", "250",
         "材料的抗剪强度，查冲模设计手册，用于落料冲裁力；只知 σb 时常取 τ ≈ 0.8·σb（MPa）",
         "MPa"}};
    static constexpr const char* kLimits[kDraws] = {"0.55", "0.78", "0.80", "0.82", "0.85"};
    for (std::size_t i = 0; i < kDraws; ++i) {
        const std::string m = Numbered("m", i);
        inputs.push_back(
            {.symbol = m,
             .caption = m + " =",
             .defaultText = kLimits[i],
             .meaning = "第 " + std::to_string(i + 1) +
                        " 次拉深的极限拉深系数，按材料和相对厚度查冲模设计手册" +
                        (i == 0 ? "（首次拉深一般约 0.5～0.6）" : "（以后各次一般约 0.73～0.85）") +
                        "；用不到的次数可以不填（无单位）",
             .mayStayEmpty = true});
    }
    const std::vector<InputDefinition> rest{
        {"K1", "K1 =", "1.0",
         "首次拉深的修正系数 Kp，按拉深系数查机械设计手册（圆筒件约 0.5～1.0）"},
        {"K2", "K2 =", "1.0", "以后各次拉深的修正系数 Kp（圆筒件约 0.5～1.0）"},
        {"q", "q  =", "2.5", "单位压边力，查冲模设计手册（MPa）", "MPa"},
        {"c凹", "c凹=", "0.8",
         "首次拉深凹模圆角半径的系数：r凹1 = c凹·√((D - d1)·t)，教材常取 0.8（无单位）"},
        {"k凹", "k凹=", "0.8",
         "以后各次凹模圆角半径与上一次之比：r凹i = k凹·r凹(i-1)，教材常取 0.6～0.8（无单位）"},
        {"K", "K  =", "1.3", "落料时考虑刃口磨钝、间隙不均和料厚波动的系数，一般取 1.3（无单位）"},
        {"K卸", "K卸=", "0.045", "卸料力系数，查冲模设计手册（钢板 0.5～2.5 mm 为 0.04～0.05）"},
        {"K推", "K推=", "0.05", "推件力系数，查冲模设计手册（无单位）"},
        {"K顶", "K顶=", "0.04", "顶件力系数，查冲模设计手册（无单位）"},
        {"n件", "n件=", "5",
         "落料时同时卡在凹模刃口直壁内的件数，取整数；工件向上顶出时为 0（件）"},
        {"k压", "k压=", "1.3",
         "压力机系数：压力机的公称压力至少为工序总力的 k压 倍（无单位；拉深时常取更大）"}};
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
        {"F推", "F推 =", "18.871", kThree, "落料的推件力" + kN, false, "kN"},
        {"F顶", "F顶 =", "3.019", kThree, "落料的顶件力" + kN, false, "kN"},
        {"F总a", "F总a=", "94.355", kThree, "落料总冲压力：刚性卸料、下出件" + kN, false, "kN"},
        {"F总b", "F总b=", "97.752", kThree, "落料总冲压力：弹性卸料、下出件" + kN, false, "kN"},
        {"F总c", "F总c=", "81.9", kThree, "落料总冲压力：弹性卸料、上出件" + kN, false, "kN"},
        {"P0", "P0 =", "127.078", kThree, "落料所需的压力机公称压力 k压·max(F总a, F总b, F总c)" + kN,
         false, "kN"},
        {"Pmax", "Pmax=", "127.078", kThree, "各工序所需公称压力中最大的一个，据以选压力机" + kN,
         false, "kN"}};
    // The worked example: d = 30, H = 60 (65 with the trim) drawn in four draws.
    static constexpr const char* kExample[kDraws][kDrawColumns] = {
        {"0.57", "52.6748", "28.6778", "4.511", "用", "39.716", "9.295", "49.01", "63.713"},
        {"0.808", "42.5798", "40.8167", "3.609", "不用", "32.104", "0.0", "32.104", "41.735"},
        {"0.829", "35.3021", "52.9793", "2.887", "不用", "26.617", "0.0", "26.617", "34.602"},
        {"0.85", "30.0", "65.0", "2.31", "不用", "22.619", "0.0", "22.619", "29.405"},
        {"", "", "", "", "", "", "", "", ""}};
    for (std::size_t i = 0; i < kDraws; ++i) {
        const std::string draw = DrawName(i);
        std::size_t column = 0;
        // A draw after the n-th does not exist: its fields stay empty.
        const bool onlyIfDrawn = i > 0;
        const auto add = [&](const std::string& symbol, ResultPattern pattern,
                             const std::string& meaning, const char* unit) {
            const std::string caption = symbol + (symbol.size() < 3 ? " =" : "=");
            results.push_back({symbol, caption, kExample[i][column++], pattern, draw + meaning,
                               onlyIfDrawn, unit});
        };
        add(Numbered("m", i, "'"), kThree, "实际所用的拉深系数（无单位）", "");
        add(Numbered("d", i), kFour, "后的圆筒直径，按筒壁中线计（mm）", "mm");
        add(Numbered("h", i), kFour, "后的高度，自筒底中面至上缘（mm）", "mm");
        add(Numbered("r凹", i), kThree, "的凹模圆角半径（mm）", "mm");
        add(Numbered("压边", i), ResultPattern::Verdict, "是否用压边圈（用或不用）", "");
        add(Numbered("F", i), kThree, "的拉深力" + kN, "kN");
        add(Numbered("FQ", i), kThree, "的压边力，不用压边圈时为零" + kN, "kN");
        add(Numbered("F总", i), kThree, "的总压力 F + FQ" + kN, "kN");
        add(Numbered("P", i), kThree, "所需的压力机公称压力 k压·F总" + kN, "kN");
    }
    return results;
}

}  // namespace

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
            "计算按 L、t、τ、K、K卸、K推、K顶 和 n件 求得。7．压力机：各工序所需的公称压力为 k压 "
            "乘以该工序的总力（落料取三种总冲压力中最大的），其中最大的 Pmax 就是选压力机所按的"
            "公称压力。长度以 mm、应力以 MPa 计，力以 kN 显示，全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

}  // namespace tavrisk
