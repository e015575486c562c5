// SPDX-License-Identifier: MIT
// The bending calculators: L bend, U bend and springback.

#include "bending.h"
#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"

namespace tavrisk {
namespace {

// The arc of the neutral layer, as NeutralArc forms it.
WorkingStep ArcStep(Recalculation& run, std::string_view title, std::string_view arc,
                    std::string_view k, std::string_view r, std::string_view a, float t,
                    float kValue, float rValue, float aValue, double arcValue)
{
    if (!run.Explaining())
        return {};
    return {
        .title = std::string(title),
        .explanation = "中性层在半径 R + K·T 处，a 以度计，π 取 " + run.Number(BendPi),
        .formula = std::string(arc) + " = (T·" + std::string(k) + " + " + std::string(r) + ")·(" +
                   std::string(a) + "·π)/180",
        .substituted =
            run.Substitute("({}·{} + {})·({}·{})/180", t, kValue, rValue, aValue, BendPi),
        .value = run.Number(arcValue),
    };
}

void RecalculateLBend(Recalculation& run, const InputValues& in)
{
    const float l1 = in.Single(0), l2 = in.Single(1), t = in.Single(2), r = in.Single(3),
                a = in.Single(4);
    LBendSteps steps;
    const Checked<LBendResult> bend = LBendDevelopment(l1, l2, t, r, a, &steps);
    if (!ExplainRatio(run, "R/T", "R", r, t, steps.ratio, FailureOf(bend)))
        return;
    if (bend->regime == NeutralLayerRegime::BelowTable)
        return run.Guard(BelowTableGuard(run, "R/T", *steps.ratio.ratio),
                         "R/t<0.1,请用其它方法计算展开件的长度");
    ExplainCoefficient(run, "K", "R/T", *steps.ratio.ratio, steps.lookup, 0);
    run.Write(0, bend->coefficient);
    run.Explain(ArcStep(run, "弯曲部分的展开长度：中性层的弧长", "弧长", "K", "R", "a", t,
                        bend->coefficient, r, a, *steps.arc));
    run.Explain([&] {
        return WorkingStep{.title = "两直边之和",
                           .formula = "L2 + L1",
                           .substituted = run.Substitute("{} + {}", l2, l1),
                           .value = run.Number(*steps.legs)};
    });
    run.Explain([&] {
        return WorkingStep{.title = "展开长度 L",
                           .explanation = "按双精度保留，不再存为单精度",
                           .formula = "L = (T·K + R)·(a·π)/180 + (L2 + L1)",
                           .substituted = run.Substitute("{} + {}", *steps.arc, *steps.legs),
                           .value = run.Number(bend->length),
                           .result = 1};
    });
    run.Write(1, bend->length);
}

void RecalculateUBend(Recalculation& run, const InputValues& in)
{
    const float l1 = in.Single(0), l2 = in.Single(1), l3 = in.Single(2), t = in.Single(3),
                r1 = in.Single(4), r2 = in.Single(5), a1 = in.Single(6), a2 = in.Single(7);
    UBendSteps steps;
    const Checked<UBendResult> bend = UBendDevelopment(l1, l2, l3, t, r1, r2, a1, a2, &steps);
    if (!ExplainRatio(run, "R1/T", "R1", r1, t, steps.ratio1, FailureOf(bend)) ||
        !ExplainRatio(run, "R2/T", "R2", r2, t, steps.ratio2, FailureOf(bend)))
        return;
    const float ratio1 = *steps.ratio1.ratio, ratio2 = *steps.ratio2.ratio;
    ExplainCoefficient(run, "K1", "R1/T", ratio1, steps.lookup1, 0);
    ExplainCoefficient(run, "K2", "R2/T", ratio2, steps.lookup2, 1);

    // At most one warning, the first case that holds.
    const bool firstBelow = bend->regime1 == NeutralLayerRegime::BelowTable;
    const bool secondBelow = bend->regime2 == NeutralLayerRegime::BelowTable;
    if (firstBelow && secondBelow) {
        WorkingStep both = BelowTableGuard(run, "R1/T", ratio1);
        const WorkingStep second = BelowTableGuard(run, "R2/T", ratio2);
        both.title = "R1/T 与 R2/T 都低于中性层系数表";
        both.formula += " 且 " + second.formula;
        both.substituted += "，" + second.substituted;
        return run.Guard(std::move(both), "R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度");
    }
    if (firstBelow)
        return run.Guard(BelowTableGuard(run, "R1/T", ratio1),
                         "R1/t<0.1,请用其它方法计算展开件的长度");
    if (secondBelow)
        return run.Guard(BelowTableGuard(run, "R2/T", ratio2),
                         "R2/t<0.1,请用其它方法计算展开件的长度");

    run.Write(0, bend->coefficient1);
    run.Write(1, bend->coefficient2);
    run.Explain(ArcStep(run, "第一弯的展开长度：中性层的弧长", "弧长1", "K1", "R1", "a1", t,
                        bend->coefficient1, r1, a1, *steps.arc1));
    run.Explain(ArcStep(run, "第二弯的展开长度：中性层的弧长", "弧长2", "K2", "R2", "a2", t,
                        bend->coefficient2, r2, a2, *steps.arc2));
    run.Explain([&] {
        return WorkingStep{.title = "三段直边之和",
                           .formula = "(L2 + L1) + L3",
                           .substituted = run.Substitute("({} + {}) + {}", l2, l1, l3),
                           .value = run.Number(*steps.legs)};
    });
    WorkingStep length;  // its texts only where the working is kept
    if (run.Explaining())
        length = {
            .title = "展开长度 L",
            .formula = "L = 弧长1 + ((L2 + L1) + L3) + 弧长2",
            .substituted = run.Substitute("{} + {} + {}", *steps.arc1, *steps.legs, *steps.arc2),
            .value = run.Number(*steps.length),
            .result = 2};
    if (!bend->length) {
        length.explanation = "超出单精度浮点数的范围，不能存为单精度";
        return run.Fail(bend->length.failure(), std::move(length));
    }
    length.stored = run.Number(*bend->length);
    run.Explain(std::move(length));
    run.Write(2, bend->length);
}

// The only calculator that works in double precision throughout.
void RecalculateSpringback(Recalculation& run, const InputValues& in)
{
    const double r = in.Double(0), a = in.Double(1), t = in.Double(2), e = in.Double(3),
                 sigma = in.Double(4);
    SpringbackSteps s;
    const Checked<SpringbackResult> punch = BendSpringback(r, a, t, e, sigma, &s);
    // Each step is explained once its value is there; the first one missing is
    // where the calculation failed.
    const auto explain = [&](WorkingStep step, bool done) {
        if (done) {
            run.Explain(std::move(step));
            return true;
        }
        run.Fail(punch.failure(), std::move(step));
        return false;
    };

    WorkingStep ratio;  // its texts only where the working is kept
    if (run.Explaining())
        ratio = {.title = "相对弯曲半径 k",
                 .formula = "k = R / t",
                 .substituted = run.Substitute("{} / {}", r, t)};
    if (s.ratio)
        ratio.value = run.Number(*s.ratio);
    if (!explain(std::move(ratio), s.ratio.has_value()))
        return;

    WorkingStep change;  // its texts only where the working is kept
    if (run.Explaining())
        change = {.title = "卸载时曲率的变化 c",
                  .explanation = "回弹使曲率减小 3·σs/(E·t)",
                  .formula = "c = (σs·3)/(E·t)",
                  .substituted = run.Substitute("({}·3)/({}·{})", sigma, e, t)};
    if (s.stressTerm && s.stiffnessTerm)
        change.substituted += " = " + run.Substitute("{} / {}", *s.stressTerm, *s.stiffnessTerm);
    else
        change.explanation =
            s.stressTerm ? "E·t 超出双精度浮点数的范围" : "σs·3 超出双精度浮点数的范围";
    if (s.curvatureChange)
        change.value = run.Number(*s.curvatureChange);
    if (!explain(std::move(change), s.curvatureChange.has_value()))
        return;

    WorkingStep loaded;  // its texts only where the working is kept
    if (run.Explaining())
        loaded = {.title = "加载时的曲率 1/Rp",
                  .explanation = "零件的曲率 1/R 加上回弹的曲率变化",
                  .formula = "1/Rp = c + 1/R",
                  .substituted = run.Substitute("{} + 1/{}", *s.curvatureChange, r)};
    if (s.curvature)
        loaded.substituted += " = " + run.Substitute("{} + {}", *s.curvatureChange, *s.curvature);
    if (s.loadedCurvature)
        loaded.value = run.Number(*s.loadedCurvature);
    if (!explain(std::move(loaded), s.loadedCurvature.has_value()))
        return;

    WorkingStep radius;  // its texts only where the working is kept
    if (run.Explaining())
        radius = {.title = "凸模圆角半径 Rp",
                  .formula = "Rp = 1 / (c + 1/R)",
                  .substituted = run.Substitute("1 / {}", *s.loadedCurvature),
                  .result = 0};
    if (s.punchRadius)
        radius.value = run.Number(*s.punchRadius);
    if (!explain(std::move(radius), s.punchRadius.has_value()))
        return;

    WorkingStep angle;  // its texts only where the working is kept
    if (run.Explaining())
        angle = {.title = "凸模角度 ap",
                 .explanation = "弯曲部分的弧长在回弹前后不变：Rp·ap = R·a",
                 .formula = "ap = (R·a) / Rp",
                 .substituted = run.Substitute("({}·{}) / {}", r, a, *s.punchRadius),
                 .result = 1};
    if (s.arc)
        angle.substituted += " = " + run.Substitute("{} / {}", *s.arc, *s.punchRadius);
    else
        angle.explanation = "R·a 超出双精度浮点数的范围";
    if (s.punchAngle)
        angle.value = run.Number(*s.punchAngle);
    if (!explain(std::move(angle), s.punchAngle.has_value()))
        return;

    run.Write(0, punch->punchRadius);
    run.Write(1, punch->punchAngle);
    // Advice, not a refusal: the results stay shown behind it.
    run.Check(
        [&] {
            return WorkingStep{
                .title = "R/t 小于 5 时角度回弹应查手册",
                .formula = "k < " + run.Number(SpringbackRatioLimit),
                .substituted = run.Substitute("{} < {}", *s.ratio, SpringbackRatioLimit)};
        },
        punch->radiusSpringsBackLittle, "R/t<5,曲率半径回弹量不大,角度回弹请查有关手册");
}

}  // namespace

const Calculator& LBendCalculator()
{
    static const Calculator calculator{
        .id = "l-bend",
        .title = "L型打弯展开计算",
        .inputs = {{"L1", "L1 =", "10", "竖直边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"L2", "L2 =", "10", "另一边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T  =", "0.5", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"R", "R  =", "0.5", "弯曲内半径（长度，与其它长度同一单位，如 mm）"},
                   {"a", "a  =", "90", "弯曲角度（度）"}},
        .results = {{"K", "K  =", "0.41", ResultPattern::UpToThreeDecimals,
                     "中性层系数，中性层位于 R + K·T 处（无单位）"},
                    {"L", "L  =", "21.1074", ResultPattern::UpToFourDecimals,
                     "展开长度（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateLBend,
        .introduction =
            "板料弯曲时，外层受拉伸长，内层受压缩短，中间有一层长度不变，称为中性层。"
            "弯曲件的展开长度就是两段直边的长度加上中性层在弯曲处的弧长："
            "L = L1 + L2 + π·a/180·(R + K·T)，a 以度计，π 取 3.1415926。"
            "中性层在内弯曲半径 R 之外 K·T 处；中性层系数 K 只取决于相对弯曲半径 R/T："
            "弯得越紧（R/T 越小），中性层越向内侧移，K 越小；R/T 达到 6.5 以后，"
            "中性层在板厚中间，K = 0.5。K 从 14 点的中性层系数表中，"
            "在 R/T 所在的相邻两行之间按直线插值求得。R/T 小于 0.1 时表不适用，不作计算。",
    };
    return calculator;
}

const Calculator& UBendCalculator()
{
    static const Calculator calculator{
        .id = "u-bend",
        .title = "U型打弯展开计算",
        .inputs = {{"L1", "L1 =", "10", "第一边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"L2", "L2 =", "10",
                    "两弯之间底边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"L3", "L3 =", "10", "第二边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T  =", "0.5", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"R1", "R1 =", "0.5", "第一弯的内半径（长度，与其它长度同一单位，如 mm）"},
                   {"R2", "R2 =", "0.5", "第二弯的内半径（长度，与其它长度同一单位，如 mm）"},
                   {"a1", "a1 =", "90", "第一弯的弯曲角度（度）"},
                   {"a2", "a2 =", "90", "第二弯的弯曲角度（度）"}},
        .results = {{"K1", "K1 =", "0.41", ResultPattern::UpToThreeDecimals,
                     "第一弯的中性层系数（无单位）"},
                    {"K2", "K2 =", "0.41", ResultPattern::UpToThreeDecimals,
                     "第二弯的中性层系数（无单位）"},
                    {"L", "L  =", "32.2148", ResultPattern::UpToFourDecimals,
                     "展开长度（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateUBend,
        .introduction =
            "U 型件有两处弯曲，每处按自己的相对弯曲半径 R1/T、R2/T 从中性层系数表查得"
            "中性层系数 K1、K2（中性层是弯曲时长度不变的那一层，在内弯曲半径之外 K·T 处）。"
            "展开长度是三段直边加上两处中性层的弧长："
            "L = L1 + L2 + L3 + π·a1/180·(R1 + K1·T) + π·a2/180·(R2 + K2·T)，"
            "角度以度计，π 取 3.1415926，L 存为单精度。"
            "任一处 R/T 小于 0.1 时表不适用，不作计算。",
    };
    return calculator;
}

const Calculator& SpringbackCalculator()
{
    static const Calculator calculator{
        .id = "springback",
        .title = "弯曲回弹展开计算",
        .precision = Precision::Double,
        .inputs = {{"R", "R  =", "9",
                    "成品的弯曲半径（回弹后）（长度，与其它长度同一单位，如 mm）"},
                   {"a", "a  =", "33.8", "成品的弯曲角度（度）"},
                   {"t", "t  =", "0.8", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"E", "E  =", "211000", "弹性模量（与 σs 同一单位，如 MPa）"},
                   {"σs", "σs=", "400", "屈服强度（与 E 同一单位，如 MPa）"}},
        .results = {{"Rp", "Rp =", "8.4588", ResultPattern::UpToFourDecimals,
                     "凸模圆角半径，即受载时的弯曲半径（长度，与其它长度同一单位，如 mm）"},
                    {"ap", "ap =", "35.9626", ResultPattern::UpToFourDecimals,
                     "凸模角度，即受载时的弯曲角度（度）"}},
        .recalculate = RecalculateSpringback,
        .introduction =
            "弯曲时板料在凸模上被弯到半径 Rp、角度 ap；卸载后弹性变形恢复，"
            "零件回弹到较大的半径 R 和较小的角度 a，这就是回弹。"
            "回弹使弯曲处的曲率减小 3·σs/(E·t)（σs 屈服强度，E 弹性模量，t 板厚），"
            "所以 1/Rp = 1/R + 3·σs/(E·t)；弯曲部分的弧长在回弹前后不变，Rp·ap = R·a。"
            "由要得到的 R 和 a 就求出凸模应有的 Rp 和 ap。全部按双精度计算。"
            "R/t 小于 5 时半径的回弹量不大，角度的回弹应查有关手册。",
    };
    return calculator;
}

std::vector<CalculatorRecord> BendingCalculatorsRecords()
{
    const FamilyName bends{"bends", "弯曲展开长度", "developed lengths of bends"};
    return {
        {.calculator = &LBendCalculator(),
         .menu = {.group = "development", .order = 10},
         .family = bends,
         .screen = {.diagram = "diagram_l_bend.svg",
                    .resultsGap = 700,
                    .helpNote =
                        "R/T 小于 0.1 时清空结果并提示“R/t<0.1,请用其它方法计算展开件的长度”。"}},
        {.calculator = &UBendCalculator(),
         .menu = {.group = "development", .order = 20},
         .family = bends,
         .screen = {.exitCaption = "退    出",
                    .diagram = "diagram_u_bend.svg",
                    .resultsGap = 500,
                    .helpNote = "R1/T 或 R2/T 小于 0.1 "
                                "时清空结果，并提示是哪一个弯（或两个弯）需用其它方法计算。"}},
        {.calculator = &SpringbackCalculator(),
         .menu = {.group = "development", .order = 70},
         .family = {"springback", "弯曲回弹", "springback"},
         .screen = {.diagram = "diagram_springback.svg",
                    .resultsGap = 1400,
                    .helpNote =
                        "R/t 小于 5 "
                        "时先显示结果，再提示“R/t<5,曲率半径回弹量不大,角度回弹请查有关手册”。"},
         .asciiAliases = {{"σs", "sigma_s"}}},
    };
}

}  // namespace tavrisk
