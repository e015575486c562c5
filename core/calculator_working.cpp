// SPDX-License-Identifier: MIT
#include "calculator_working.h"

#include <cmath>

#include "working_text.h"

namespace tavrisk {
namespace {

std::string RowText(Recalculation& run, std::size_t row)
{
    const NeutralLayerPoint& point = NeutralLayerTable[row];
    return "第 " + std::to_string(row + 1) + " 行（R/t = " + run.Number(point.ratio) +
           "，K = " + run.Number(point.coefficient) + "）";
}

}  // namespace

bool ExplainRatio(Recalculation& run, const std::string& ratio, const std::string& radius,
                  float radiusValue, float thickness, const RatioSteps& steps,
                  std::optional<ArithmeticFailure> failure)
{
    if (!run.Explaining()) {  // only the outcome matters: no texts
        if (steps.ratio)
            return true;
        run.Fail(failure.value_or(ArithmeticFailure::OutOfRange));
        return false;
    }
    WorkingStep step{
        .title = "相对弯曲半径 " + ratio,
        .formula = ratio + " = " + radius + " / T",
        .substituted = run.Substitute("{} / {}", radiusValue, thickness),
    };
    if (steps.quotient)
        step.value = run.Number(*steps.quotient);
    if (steps.ratio) {
        step.stored = run.Number(*steps.ratio);
        run.Explain(std::move(step));
        return true;
    }
    if (steps.quotient)
        step.explanation = "商超出单精度浮点数的范围，不能存为单精度";
    run.Fail(failure.value_or(ArithmeticFailure::OutOfRange), std::move(step));
    return false;
}

void ExplainCoefficient(Recalculation& run, const std::string& coefficient,
                        const std::string& ratio, float ratioValue,
                        const NeutralLayerLookup& lookup, std::optional<std::size_t> result)
{
    if (!run.Explaining())
        return;
    const std::string ratioText = ratio + " = " + run.Number(ratioValue);
    WorkingStep step{.title = "中性层系数 " + coefficient + "（查中性层系数表）", .result = result};
    switch (lookup.regime) {
    case NeutralLayerRegime::BelowTable:
        step.explanation = ratioText +
                           " 小于表的第 1 行 R/t = " + run.Number(NeutralLayerLowerLimit) +
                           "：不在表内，查不到 " + coefficient;
        break;
    case NeutralLayerRegime::BeyondTable:
        step.explanation = ratioText +
                           " 不小于表的最后一行 R/t = " + run.Number(NeutralLayerUpperLimit) +
                           "：中性层在板厚中间，取表外的系数";
        step.formula = coefficient;
        step.value = run.Number(lookup.coefficient);
        break;
    case NeutralLayerRegime::InTable: {
        const NeutralLayerPoint& low = NeutralLayerTable[lookup.lowRow];
        const NeutralLayerPoint& high = NeutralLayerTable[lookup.highRow];
        const std::string lowName = std::to_string(lookup.lowRow + 1);
        const std::string highName = std::to_string(lookup.highRow + 1);
        if (low.ratio == ratioValue)
            step.explanation = ratioText + " 正好在表的" + RowText(run, lookup.lowRow) +
                               "上；按该行与" + RowText(run, lookup.highRow) +
                               "之间的直线计算，在该行上得出该行的 " + coefficient;
        else
            step.explanation = ratioText + " 位于表的" + RowText(run, lookup.lowRow) + "与" +
                               RowText(run, lookup.highRow) + "之间，按两行之间的直线插值";
        step.explanation += "；r = " + ratio + "，Ri、Ki 为表中第 i 行的 R/t 与 K";
        const std::string r = "R" + highName, k = "K" + lowName, kh = "K" + highName,
                          rl = "R" + lowName;
        step.formula = coefficient + " = (" + r + "·" + k + " - r·" + k + " + r·" + kh + " - " +
                       rl + "·" + kh + ") / (" + r + " - " + rl + ")";
        step.substituted =
            run.Substitute("({}·{} - {}·{} + {}·{} - {}·{}) / ({} - {})", high.ratio,
                           low.coefficient, ratioValue, low.coefficient, ratioValue,
                           high.coefficient, low.ratio, high.coefficient, high.ratio, low.ratio);
        step.value = run.Number(lookup.interpolated);
        step.stored = run.Number(lookup.coefficient);
        break;
    }
    }
    run.Explain(std::move(step));
}

WorkingStep BelowTableGuard(Recalculation& run, const std::string& ratio, float ratioValue)
{
    if (!run.Explaining())
        return {};
    return {
        .title = ratio + " 低于中性层系数表",
        .explanation = "表从 R/t = " + run.Number(NeutralLayerLowerLimit) +
                       " 起；更紧的弯曲不能用表中的 K 计算",
        .formula = ratio + " < " + run.Number(NeutralLayerLowerLimit),
        .substituted = run.Substitute("{} < {}", ratioValue, NeutralLayerLowerLimit),
    };
}

}  // namespace tavrisk

namespace tavrisk {

bool RequirePositive(Recalculation& run, std::string_view symbol, double value,
                     std::string_view message)
{
    if (value > 0.0)
        return true;
    const std::string name(symbol);
    run.Guard({.title = name + " 不大于零",
               .formula = name + " ≤ 0",
               .substituted = run.Substitute(name + " = {}", value)},
              message);
    return false;
}

bool RequireNotNegative(Recalculation& run, std::string_view symbol, double value,
                        std::string_view message)
{
    if (!(value < 0.0))
        return true;
    const std::string name(symbol);
    run.Guard({.title = name + " 为负数",
               .formula = name + " < 0",
               .substituted = run.Substitute(name + " = {}", value)},
              message);
    return false;
}

bool RequireWallThinnerThanHalf(Recalculation& run, double t, double d, const std::string& diameter)
{
    if (2.0 * t < d)
        return true;
    run.Guard({.title = "板厚不小于" + diameter + "的一半",
               .explanation = "按筒壁中线计的直径 d 减去板厚即内径；t ≥ d/2 时内径不大于板厚，"
                              "已不是圆筒件",
               .formula = "2·t ≥ d",
               .substituted = run.Substitute("2·{} ≥ {}", t, d)},
              "板厚 t 不小于" + diameter + " d 的一半，拉不成圆筒：请检查 t 与 d");
    return false;
}

bool RequireWholeNumber(Recalculation& run, std::string_view symbol, double value,
                        std::string_view message)
{
    if (value >= 0.0 && value == std::floor(value))
        return true;
    const std::string name(symbol);
    run.Guard({.title = name + " 不是不小于零的整数",
               .formula = name + " ∉ {0, 1, 2, …}",
               .substituted = run.Substitute(name + " = {}", value)},
              message);
    return false;
}

std::string RangeText(const HandbookRange& range)
{
    return WorkingNumber(range.low) + "～" + WorkingNumber(range.high);
}

void NoteFarOutsideRange(Recalculation& run, std::string_view symbol, double value,
                         const HandbookRange& range)
{
    const bool aboveTwiceTop = value > 2.0 * range.high;
    if (!aboveTwiceTop && !(value < range.low / 2.0))
        return;
    const std::string name(symbol);
    run.Note({.title = name + " 远在手册常见范围 " + RangeText(range) + " 之外",
              .explanation = "超出上限的两倍或低于下限的一半；照所给的值计算",
              .formula = aboveTwiceTop ? name + " > 2·" + WorkingNumber(range.high)
                                       : name + " < " + WorkingNumber(range.low) + "/2",
              .substituted = run.Substitute(name + " = {}", value)},
             name + " = " + run.MessageNumber(value) + "，远在手册常见范围 " + RangeText(range) +
                 " 之外，请复核所取的值");
}

}  // namespace tavrisk
