// SPDX-License-Identifier: MIT
// The drawing calculators: blank diameters of cups without and with a flange.

#include <optional>

#include "calculator.h"
#include "calculator_record.h"
#include "drawing.h"

namespace tavrisk {
namespace {

// D = √q, stored as single; explains the root and writes it, or the failure.
void ExplainBlankDiameter(Recalculation& run, double radicand, const std::optional<double>& root,
                          const Checked<float>& diameter)
{
    WorkingStep step;  // its texts only where the working is kept
    if (run.Explaining())
        step = {.title = "毛坯直径 D",
                .explanation = "面积为 π·D²/4 的圆形毛坯",
                .formula = "D = √q",
                .substituted = run.Substitute("√{}", radicand),
                .result = 0};
    if (root)
        step.value = run.Number(*root);
    if (!diameter) {
        if (root)
            step.explanation = "超出单精度浮点数的范围，不能存为单精度";
        else if (radicand < 0)
            step.explanation = "q 为负数，没有平方根";
        return run.Fail(diameter.failure(), std::move(step));
    }
    step.stored = run.Number(*diameter);
    run.Explain(std::move(step));
    run.Write(0, diameter);
}

void RecalculateCup(Recalculation& run, const InputValues& in)
{
    const float d = in.Single(0), rg = in.Single(1), h = in.Single(2);
    CupBlankSteps steps;
    const Checked<float> diameter = CupBlankDiameter(d, rg, h, &steps);
    run.Explain([&] {
        return WorkingStep{.title = "根号下的量 q：毛坯面积等于中间层面积",
                           .explanation = "按双精度从左到右计算",
                           .formula = "q = d·d - d·1.72·Rg - Rg·0.56·Rg + d·4·H",
                           .substituted = run.Substitute("{}·{} - {}·{}·{} - {}·{}·{} + {}·4·{}", d,
                                                         d, d, BlankCornerCoefficient, rg, rg,
                                                         BlankCornerSquareCoefficient, rg, d, h),
                           .value = run.Number(steps.radicand)};
    });
    ExplainBlankDiameter(run, steps.radicand, steps.root, diameter);
}

void RecalculateFlangedCup(Recalculation& run, const InputValues& in)
{
    const float d1 = in.Single(0), d2 = in.Single(1), r1 = in.Single(2), r2 = in.Single(3),
                h = in.Single(4);
    FlangedCupBlankSteps s;
    const Checked<float> diameter = FlangedCupBlankDiameter(d1, d2, r1, r2, h, &s);
    run.Explain([&] {
        return WorkingStep{.title = "凸缘外径的平方",
                           .formula = "s1 = D1·D1",
                           .substituted = run.Substitute("{}·{}", d1, d1),
                           .value = run.Number(s.s1)};
    });
    run.Explain([&] {
        return WorkingStep{.title = "减去两处圆角的修正",
                           .formula = "s2 = s1 - (R2 + R1)·(D2·1.72)",
                           .substituted = run.Substitute("{} - ({} + {})·({}·{})", s.s1, r2, r1, d2,
                                                         BlankCornerCoefficient),
                           .value = run.Number(s.s2)};
    });
    run.Explain([&] {
        return WorkingStep{.title = "减去圆角半径平方之差的修正",
                           .explanation = "筒底圆角半径的平方减去凸缘圆角半径的平方",
                           .formula = "s3 = s2 - (R2·R2 - R1·R1)·0.56",
                           .substituted = run.Substitute("{} - ({}·{} - {}·{})·{}", s.s2, r2, r2,
                                                         r1, r1, BlankCornerSquareCoefficient),
                           .value = run.Number(s.s3)};
    });
    run.Explain([&] {
        return WorkingStep{.title = "加上筒壁：根号下的量 q",
                           .formula = "q = s3 + (D2·4)·H",
                           .substituted = run.Substitute("{} + ({}·4)·{}", s.s3, d2, h),
                           .value = run.Number(s.radicand)};
    });
    ExplainBlankDiameter(run, s.radicand, s.root, diameter);
}

}  // namespace

const Calculator& CupCalculator()
{
    static const Calculator calculator{
        .id = "cup",
        .title = "圆筒型无凸缘引伸展开",
        .inputs = {{"d", "d  =", "10", "圆筒直径，按筒壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"Rg", "Rg =", "2",
                    "筒底与筒壁之间的圆角半径，按料厚中面计（长度，与其它长度同一单位，如 mm）"},
                   {"H", "H  =", "10",
                    "高度，自筒底中面至筒壁上缘（长度，与其它长度同一单位，如 mm）"}},
        .results = {{"D", "D  =", "21.5258", ResultPattern::UpToFourDecimals,
                     "毛坯直径（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateCup,
        .introduction =
            "拉深时板厚变化不大，可以认为圆形毛坯的面积等于拉深件中间层"
            "（板厚中线所在的面）的面积：筒底的圆、底部圆角处的环面和筒壁的圆柱面之和。"
            "令直径为 D 的毛坯面积 π·D²/4 与之相等，得 "
            "D = √(d² - 1.72·d·Rg - 0.56·Rg² + 4·d·H)；"
            "含 1.72 和 0.56 的两项是底部圆角的修正：圆角处的环面比直角转折用料少。"
            "所有尺寸都按板厚中线取。根号下的量在双精度中计算，D 存为单精度。",
    };
    return calculator;
}

const Calculator& FlangedCupCalculator()
{
    static const Calculator calculator{
        .id = "flanged-cup",
        .title = "圆筒型带凸缘引伸展开计算",
        .inputs = {{"D1", "D1 =", "22", "凸缘直径，至凸缘外缘（长度，与其它长度同一单位，如 mm）"},
                   {"D2", "D2 =", "14",
                    "圆筒直径，按筒壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"R1", "R1 =", "2",
                    "凸缘与筒壁之间的圆角半径，按料厚中面计（长度，与其它长度同一单位，如 mm）"},
                   {"R2", "R2 =", "2",
                    "筒壁与筒底之间的圆角半径，按料厚中面计（长度，与其它长度同一单位，如 mm）"},
                   {"H", "H  =", "12",
                    "高度，自凸缘中面至筒底中面（长度，与其它长度同一单位，如 mm）"}},
        .results = {{"D", "D  =", "32.5527", ResultPattern::UpToFourDecimals,
                     "毛坯直径（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateFlangedCup,
        .introduction =
            "同无凸缘的筒一样按面积相等计算：圆形毛坯的面积等于凸缘、凸缘圆角、筒壁、"
            "底部圆角和筒底的中间层面积之和，得 "
            "D = √(D1² - 1.72·D2·(R1 + R2) - 0.56·(R2² - R1²) + 4·D2·H)。"
            "D1 量到凸缘外缘，其余尺寸按板厚中线取。最后一项中是筒底圆角 R2 的平方"
            "减去凸缘圆角 R1 的平方，两个半径不能互换。根号下的量在双精度中计算，D 存为单精度。",
    };
    return calculator;
}

std::vector<CalculatorRecord> DrawingCalculatorsRecords()
{
    const FamilyName cups{"cups", "引伸毛坯直径", "blank diameters of drawn cups"};
    return {
        {.calculator = &CupCalculator(),
         .menu = {.group = "development", .order = 30, .caption = "圆筒型无凸缘引伸展开计算"},
         .family = cups,
         .screen = {.diagram = "diagram_cup_without_flange.svg", .resultsGap = 1500}},
        {.calculator = &FlangedCupCalculator(),
         .menu = {.group = "development", .order = 40},
         .family = cups,
         .screen = {.diagram = "diagram_cup_with_flange.svg", .resultsGap = 1800}},
    };
}

}  // namespace tavrisk
