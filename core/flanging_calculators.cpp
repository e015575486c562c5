// SPDX-License-Identifier: MIT
// The flanging calculators: pre-hole flanging and the flange made in a drawn cup.

#include <optional>

#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"
#include "flanging.h"

namespace tavrisk {
namespace {

// A value computed in double and stored as single; on failure explains why and
// reports it.
bool ExplainStored(Recalculation& run, WorkingStep step, const std::optional<double>& exact,
                   const Checked<float>& stored)
{
    if (exact)
        step.value = run.Number(*exact);
    if (!stored) {
        step.explanation = "超出单精度浮点数的范围，不能存为单精度";
        run.Fail(stored.failure(), std::move(step));
        return false;
    }
    step.stored = run.Number(*stored);
    run.Explain(std::move(step));
    return true;
}

void RecalculatePreHoleFlanging(Recalculation& run, const InputValues& in)
{
    const float d = in.Single(0), h = in.Single(1), r = in.Single(2), t = in.Single(3),
                kmin = in.Single(4);
    PreHoleFlangingSteps s;
    const Checked<PreHoleFlangingResult> flange = PreHoleFlanging(d, h, r, t, kmin, &s);
    if (!ExplainRatio(run, "R/T", "R", r, t, s.ratio, FailureOf(flange)))
        return;
    if (flange->regime == NeutralLayerRegime::BelowTable)
        return run.Guard(BelowTableGuard(run, "R/T", *s.ratio.ratio),
                         "R/t<0.1,请用其它方法计算翻边预孔直径");
    ExplainCoefficient(run, "K", "R/T", *s.ratio.ratio, s.lookup);
    const float pi = PreHoleFlangingPi;
    run.Explain([&] {
        return WorkingStep{.title = "弯曲部分的修正 3 - π·K",
                           .explanation = "π 取单精度常数 " + run.Number(pi),
                           .formula = "3 - π·K",
                           .substituted = run.Substitute("3 - {}·{}", pi, flange->coefficient),
                           .value = run.Number(*s.bendExcess)};
    });
    if (!ExplainStored(run,
                       {.title = "预孔直径 d0",
                        .formula = "d0 = D - 2·H + (4 - π)·R + (3 - π·K)·T",
                        .substituted = run.Substitute("{} - 2·{} + (4 - {})·{} + {}·{}", d, h, pi,
                                                      r, *s.bendExcess, t),
                        .result = 0},
                       s.hole, flange->holeDiameter))
        return;
    run.Write(0, flange->holeDiameter);
    if (!ExplainStored(run,
                       {.title = "最大翻边高度 Hmax：d0 = Kmin·D 时的 H",
                        .formula = "Hmax = D/2 - D·Kmin/2 + (2 - π/2)·R + (3 - π·K)·T/2",
                        .substituted = run.Substitute("{}/2 - {}·{}/2 + (2 - {}/2)·{} + {}·{}/2", d,
                                                      d, kmin, pi, r, *s.bendExcess, t),
                        .result = 1},
                       s.maxHeight, flange->maxHeight))
        return;
    run.Write(1, flange->maxHeight);
    run.Check(
        [&] {
            return WorkingStep{
                .title = "翻边高度不超过材料允许的最大高度",
                .explanation = "H 大于 Hmax 时，预孔须小于 Kmin·D，孔边拉伸超过材料的极限",
                .formula = "H > Hmax",
                .substituted = run.Substitute("{} > {}", h, *flange->maxHeight)};
        },
        flange->heightExceedsMax, "H>Hmax,翻边可能出现破裂");
}

void RecalculateDrawnFlange(Recalculation& run, const InputValues& in)
{
    const float h = in.Single(0), r = in.Single(1), t = in.Single(2), d = in.Single(3),
                k0 = in.Single(4);
    DrawnFlangeSteps s;
    const DrawnFlangeResult flange = DrawnFlange(h, r, t, d, k0, &s);
    if (!ExplainStored(run,
                       {.title = "翻边高度 h",
                        .explanation = "(1 - K0)·D/2 即 (D - d0)/2；" +
                                       run.Number(DrawnFlangeArcExcess) + "/2 即 π/2 - 1",
                        .formula = "h = ((T·0.5 + R)·" + run.Number(DrawnFlangeArcExcess) +
                                   ")/2 + ((1 - K0)·D)/2",
                        .substituted = run.Substitute("(({}·0.5 + {})·{})/2 + ((1 - {})·{})/2", t,
                                                      r, DrawnFlangeArcExcess, k0, d),
                        .result = 0},
                       s.flangeHeight, flange.flangeHeight))
        return;
    run.Write(0, flange.flangeHeight);
    if (!ExplainStored(run,
                       {.title = "先拉深的深度 h1",
                        .formula = "h1 = (H - h) + R",
                        .substituted = run.Substitute("({} - {}) + {}", h, *flange.flangeHeight, r),
                        .result = 1},
                       s.drawDepth, flange.drawDepth))
        return;
    run.Write(1, flange.drawDepth);
    if (!ExplainStored(run,
                       {.title = "预冲孔直径 d0",
                        .formula = "d0 = K0·D",
                        .substituted = run.Substitute("{}·{}", k0, d),
                        .result = 2},
                       s.holeDiameter, flange.holeDiameter))
        return;
    run.Write(2, flange.holeDiameter);
    if (!flange.ringTooNarrow) {
        run.Fail(flange.ringTooNarrow.failure(),
                 {.title = "孔边到圆角的平环宽度不小于圆角半径",
                  .explanation = "即 D - d0 ≥ 2R；2·R 或 (1 - K0)·D 超出单精度浮点数的范围，"
                                 "不能存为单精度再比较",
                  .formula = "2·R > (1 - K0)·D",
                  .substituted = run.Substitute("2·{} > (1 - {})·{}", r, k0, d)});
        return;
    }
    run.Check(
        [&] {
            return WorkingStep{
                .title = "孔边到圆角的平环宽度不小于圆角半径",
                .explanation = "即 D - d0 ≥ 2R；两边各自先存为单精度再比较",
                .formula = "2·R > (1 - K0)·D",
                .substituted = run.Substitute("2·{} > (1 - {})·{}", r, k0, d) + "，即 " +
                               run.Substitute("{} > {}", *s.twiceRadius, *s.ringWidth)};
        },
        *flange.ringTooNarrow, "D-d0<2R,计算结果是不正确的，请重新确定参数");
}

}  // namespace

const Calculator& PreHoleFlangingCalculator()
{
    static const Calculator calculator{
        .id = "pre-hole-flanging",
        .title = "预孔翻边展开计算",
        .inputs = {{"D", "D   =", "3.45",
                    "翻边直径，按翻边壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"H", "H   =", "1",
                    "翻边高度，自板料上表面至翻边下缘（长度，与其它长度同一单位，如 mm）"},
                   {"R", "R   =", "0.2",
                    "板料与翻边之间的圆角内半径（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T   =", "0.4", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"Kmin", "Kmin=", "0.65",
                    "材料的极限翻边系数，即材料能承受的最小 d0/D（无单位，见系数表）"}},
        .results =
            {{"d0", "d0  =", "2.357", ResultPattern::UpToThreeDecimals,
              "翻边前在平板上冲出的预孔直径（长度，与其它长度同一单位，如 mm）"},
             {"Hmax", "Hmax=", "1.057", ResultPattern::UpToThreeDecimals,
              "最大翻边高度，即 d0 等于 Kmin·D 时的高度（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculatePreHoleFlanging,
        .introduction =
            "先在板上冲预孔，再把孔边翻成竖直的翻边壁。沿中性层长度不变："
            "平板上孔边到弯曲起点的环带 (D/2 + T/2 + R) - d0/2，"
            "变成弯曲处中性层的弧长 (π/2)·(R + K·T) 加上翻边壁的直段 H - R - T，"
            "解出 d0 = D - 2·H + (4 - π)·R + (3 - π·K)·T，K 按 R/T 查中性层系数表。"
            "翻边时孔边被拉伸，孔扩得越大越容易开裂；极限翻边系数 Kmin 是材料能承受的"
            "最小 d0/D（见翻边系数表）。令 d0 = Kmin·D 解同一等式，得材料允许的最大翻边高度 Hmax；"
            "H 大于 Hmax 时预孔须比 Kmin·D 更小，翻边可能破裂。π 取单精度常数 3.1415925，"
            "d0 和 Hmax 存为单精度。R/T 小于 0.1 时中性层系数表不适用，不作计算。",
    };
    return calculator;
}

const Calculator& DrawnFlangeCalculator()
{
    static const Calculator calculator{
        .id = "drawn-flange",
        .title = "引伸翻边展开计算",
        .inputs = {{"H", "H  =", "10",
                    "总高度，自顶部凸缘上表面至筒壁下缘（长度，与其它长度同一单位，如 mm）"},
                   {"R", "R  =", "2",
                    "筒底与筒壁之间的圆角内半径（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T  =", "0.5", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"D", "D  =", "20", "翻边直径，按筒壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"K0", "K0 =", "0.75", "翻边系数，即 d0/D（无单位，见系数表）"}},
        .results =
            {{"h", "h  =", "3.7843", ResultPattern::UpToFourDecimals,
              "翻边形成的高度，自筒底圆角中心高度至下缘（长度，与其它长度同一单位，如 mm）"},
             {"h1", "h1 =", "8.2157", ResultPattern::UpToFourDecimals,
              "先拉深的圆筒深度，自顶部凸缘下表面至筒底下表面（长度，与其它长度同一单位，如 mm）"},
             {"d0", "d0 =", "15.0", ResultPattern::UpToFourDecimals,
              "在筒底冲出的预孔直径（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateDrawnFlange,
        .introduction =
            "先拉深成筒，再在筒底冲孔并把孔边翻下，筒底变成翻边壁的下部。按板厚中线计算："
            "筒底上孔边到圆角起点的平环 (D - d0)/2 - (R + T/2)，连同圆角处中线的弧长 "
            "(π/2)·(R + T/2)，翻成圆角中心高度以下的直边，所以翻边高度 "
            "h = (D - d0)/2 + (π/2 - 1)·(R + T/2)，式中取 1.1415926/2 为 π/2 - 1；"
            "d0 = K0·D，翻边系数 K0 见翻边系数表。先拉深的深度 h1 = H - h + R。"
            "平环宽度 (D - d0)/2 小于圆角半径 R（D - d0 < 2R）时，平环不够翻成圆角，"
            "结果不成立。h、h1、d0 存为单精度。",
    };
    return calculator;
}

std::vector<CalculatorRecord> FlangingCalculatorsRecords()
{
    const FamilyName flanging{"flanging", "翻边预孔直径", "flanging pre-holes"};
    return {
        {.calculator = &PreHoleFlangingCalculator(),
         .menu = {.group = "development", .order = 50},
         .family = flanging,
         .screen = {.diagram = "diagram_pre_hole_flanging.svg",
                    .resultsGap = 1200,
                    .cardButton = "Kmin",
                    .helpNote =
                        "R/T 小于 0.1 时清空结果并提示“R/t<0.1,请用其它方法计算翻边预孔直径”；"
                        "翻边高度 H 大于 Hmax 时先显示结果，再提示“H>Hmax,翻边可能出现破裂”。"
                        "按“Kmin”按钮打开各种材料的一次翻边系数表。",
                    .card = ReferenceCard::Flanging}},
        {.calculator = &DrawnFlangeCalculator(),
         .menu = {.group = "development", .order = 60},
         .family = flanging,
         .screen = {.diagram = "diagram_drawn_flange.svg",
                    .resultsGap = 800,
                    .cardButton = "K0",
                    .helpNote = "D − d0 小于 2R "
                                "时先显示结果，再提示“D-d0<2R,计算结果是不正确的，请重新确定参数”。"
                                "按“K0”按钮打开翻边系数表。",
                    .card = ReferenceCard::Flanging}},
    };
}

}  // namespace tavrisk
