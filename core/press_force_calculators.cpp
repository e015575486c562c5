// SPDX-License-Identifier: MIT
// The press-force calculators: blanking and piercing, bending, drawing with the
// blank holder. They work in double precision throughout, take lengths in mm and
// stresses in MPa (N/mm²), so that a force comes out in N; it is shown in kN.
//
// Every handbook value (shear strength, the allowance K, the stripping, pushing and
// ejecting coefficients, the drawing correction Kp, the blank-holder pressure) is an
// input whose default is the worked example: the right value depends on the
// material and thickness and comes from the die designer's handbook.

#include <numbers>

#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"

namespace tavrisk {
namespace {

constexpr double NewtonsPerKilonewton = 1000.0;
constexpr const char* ForceShownInKilonewtons = "单位 N；结果框以 kN 显示（除以 1000）";

// A force formed in N and written, in kN, to its result field.
template <typename MakeStep>
std::optional<double> WriteForce(Recalculation& run, std::size_t result, MakeStep&& makeStep,
                                 const Checked<double>& newtons)
{
    const auto make = [&] {
        WorkingStep step = makeStep();
        step.result = result;
        if (step.explanation.empty())
            step.explanation = ForceShownInKilonewtons;
        return step;
    };
    const std::optional<double> force = FormValue(run, make, newtons);
    if (!force)
        return std::nullopt;
    run.Write(result, *force / NewtonsPerKilonewton);
    if (run.Stopped())  // too large or too small to show: the run ends here
        return std::nullopt;
    return force;
}

// The stripping, pushing and ejecting coefficients over every row of the table
// "卸料力、推件力、顶件力系数" (steel of every thickness, aluminium and its alloys,
// copper and brass), as quoted in the inputs' meanings; for steel 0.5～2.5 mm the
// table gives K卸 0.04～0.05, K推 0.055, K顶 0.06. Source: table 2.2 of the blanking
// die design at https://m.qiqiwenku.com/rar/157288.html
constexpr HandbookRange StrippingRange{0.02, 0.08};
constexpr HandbookRange PushingRange{0.025, 0.1};
constexpr HandbookRange EjectingRange{0.03, 0.14};
// The drawing correction Kp for round cups, 机械设计手册:
// https://m.qbooks.qq.com/read/1029976655/49
constexpr HandbookRange DrawingCorrectionRange{0.5, 1.0};
// Below every first drawing coefficient of the handbook tables (about 0.45 even for
// the most ductile materials): a cup this deep is no single draw.
constexpr double LowestDrawableCoefficient = 0.3;

// ---- Blanking and piercing --------------------------------------------------

void RecalculateBlankingForce(Recalculation& run, const InputValues& in)
{
    const double length = in.Double(0), t = in.Double(1), tau = in.Double(2), k = in.Double(3),
                 kStrip = in.Double(4), kPush = in.Double(5), kEject = in.Double(6),
                 n = in.Double(7);
    if (!RequirePositive(run, "L", length, "冲裁周边长度 L 必须大于零") ||
        !RequirePositive(run, "t", t, "板厚 t 必须大于零") ||
        !RequirePositive(run, "τ", tau, "材料的抗剪强度 τ 必须大于零") ||
        !RequirePositive(run, "K", k, "系数 K 必须大于零") ||
        !RequireNotNegative(run, "K卸", kStrip, "卸料力系数 K卸 不能为负数") ||
        !RequireNotNegative(run, "K推", kPush, "推件力系数 K推 不能为负数") ||
        !RequireNotNegative(run, "K顶", kEject, "顶件力系数 K顶 不能为负数") ||
        !RequireWholeNumber(run, "n", n, "卡在凹模刃口内的件数 n 必须是不小于零的整数"))
        return;
    NoteFarOutsideRange(run, "K卸", kStrip, StrippingRange);
    NoteFarOutsideRange(run, "K推", kPush, PushingRange);
    NoteFarOutsideRange(run, "K顶", kEject, EjectingRange);

    const std::optional<double> cut = WriteForce(
        run, 0,
        [&] {
            return WorkingStep{.title = "冲裁力 F",
                               .explanation =
                                   "刃口磨钝、间隙不均和料厚波动由 K 计入；单位 N，"
                                   "结果框以 kN 显示（除以 1000）",
                               .formula = "F = K·L·t·τ",
                               .substituted = run.Substitute("{}·{}·{}·{}", k, length, t, tau)};
        },
        Checked<double>(k) * length * t * tau);
    if (!cut)
        return;
    const std::optional<double> strip = WriteForce(
        run, 1,
        [&] {
            return WorkingStep{.title = "卸料力 F卸：从凸模上卸下条料",
                               .formula = "F卸 = K卸·F",
                               .substituted = run.Substitute("{}·{}", kStrip, *cut)};
        },
        Checked<double>(kStrip) * *cut);
    if (!strip)
        return;
    const std::optional<double> push = WriteForce(
        run, 2,
        [&] {
            return WorkingStep{.title = "推件力 F推：把卡在凹模刃口内的 n 个工件向下推出",
                               .explanation = n == 0.0 ? "n = 0：工件向上顶出，不经凹模刃口"
                                                         "推下，推件力为零；单位 N，结果框以 "
                                                         "kN 显示（除以 1000）"
                                                       : std::string(),
                               .formula = "F推 = n·K推·F",
                               .substituted = run.Substitute("{}·{}·{}", n, kPush, *cut)};
        },
        Checked<double>(n) * kPush * *cut);
    if (!push)
        return;
    const std::optional<double> eject = WriteForce(
        run, 3,
        [&] {
            return WorkingStep{.title = "顶件力 F顶：把工件从凹模内向上顶出",
                               .formula = "F顶 = K顶·F",
                               .substituted = run.Substitute("{}·{}", kEject, *cut)};
        },
        Checked<double>(kEject) * *cut);
    if (!eject)
        return;
    if (!WriteForce(
            run, 4,
            [&] {
                return WorkingStep{.title = "总冲压力 F总a：刚性卸料，工件向下推出",
                                   .formula = "F总a = F + F推",
                                   .substituted = run.Substitute("{} + {}", *cut, *push)};
            },
            Checked<double>(*cut) + *push) ||
        !WriteForce(
            run, 5,
            [&] {
                return WorkingStep{
                    .title = "总冲压力 F总b：弹性卸料，工件向下推出",
                    .formula = "F总b = F + F卸 + F推",
                    .substituted = run.Substitute("{} + {} + {}", *cut, *strip, *push)};
            },
            Checked<double>(*cut) + *strip + *push))
        return;
    WriteForce(
        run, 6,
        [&] {
            return WorkingStep{.title = "总冲压力 F总c：弹性卸料，工件向上顶出",
                               .formula = "F总c = F + F卸 + F顶",
                               .substituted = run.Substitute("{} + {} + {}", *cut, *strip, *eject)};
        },
        Checked<double>(*cut) + *strip + *eject);
}

// ---- Bending ------------------------------------------------------------------

void RecalculateBendingForce(Recalculation& run, const InputValues& in)
{
    const double b = in.Double(0), t = in.Double(1), r = in.Double(2), sigma = in.Double(3),
                 k = in.Double(4);
    if (!RequirePositive(run, "b", b, "弯曲线宽度 b 必须大于零") ||
        !RequirePositive(run, "t", t, "板厚 t 必须大于零") ||
        !RequireNotNegative(run, "r", r, "内弯曲半径 r 不能为负数") ||
        !RequirePositive(run, "σb", sigma, "材料的抗拉强度 σb 必须大于零") ||
        !RequirePositive(run, "K", k, "安全系数 K 必须大于零"))
        return;

    if (!WriteForce(
            run, 0,
            [&] {
                return WorkingStep{.title = "V 形件自由弯曲力 FV",
                                   .formula = "FV = 0.6·K·b·t²·σb/(r + t)",
                                   .substituted = run.Substitute("0.6·{}·{}·{}²·{}/({} + {})", k, b,
                                                                 t, sigma, r, t)};
            },
            Checked<double>(0.6) * k * b * t * t * sigma / (Checked<double>(r) + t)))
        return;
    WriteForce(
        run, 1,
        [&] {
            return WorkingStep{
                .title = "U 形件自由弯曲力 FU",
                .formula = "FU = 0.7·K·b·t²·σb/(r + t)",
                .substituted = run.Substitute("0.7·{}·{}·{}²·{}/({} + {})", k, b, t, sigma, r, t)};
        },
        Checked<double>(0.7) * k * b * t * t * sigma / (Checked<double>(r) + t));
}

// ---- Drawing --------------------------------------------------------------------

constexpr std::size_t kDrawingRatioResult = 3;  // m = d/D, after the forces

void RecalculateDrawingForce(Recalculation& run, const InputValues& in)
{
    const double d = in.Double(0), blank = in.Double(1), t = in.Double(2), sigma = in.Double(3),
                 kp = in.Double(4), dieRadius = in.Double(5), q = in.Double(6);
    if (!RequirePositive(run, "d", d, "拉深后的直径 d 必须大于零") ||
        !RequirePositive(run, "D", blank, "毛坯（或上道工序）直径 D 必须大于零") ||
        !RequirePositive(run, "t", t, "板厚 t 必须大于零") ||
        !RequirePositive(run, "σb", sigma, "材料的抗拉强度 σb 必须大于零") ||
        !RequirePositive(run, "Kp", kp, "修正系数 Kp 必须大于零") ||
        !RequireNotNegative(run, "r凹", dieRadius, "凹模圆角半径 r凹 不能为负数") ||
        !RequireNotNegative(run, "q", q, "单位压边力 q 不能为负数"))
        return;
    if (d >= blank) {
        run.Guard({.title = "拉深后的直径不小于毛坯直径",
                   .formula = "d ≥ D",
                   .substituted = run.Substitute("{} ≥ {}", d, blank)},
                  "拉深后的直径 d 必须小于毛坯（或上道工序）直径 D");
        return;
    }
    if (!RequireWallThinnerThanHalf(run, t, d, "直径"))
        return;
    NoteFarOutsideRange(run, "Kp", kp, DrawingCorrectionRange);

    const std::optional<double> ratio = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "本次拉深系数 m",
                               .explanation = "据以查取修正系数 Kp；小于材料的极限拉深系数时拉不成",
                               .formula = "m = d / D",
                               .substituted = run.Substitute("{} / {}", d, blank),
                               .result = kDrawingRatioResult};
        },
        Checked<double>(d) / blank);
    if (!ratio)
        return;
    run.Write(kDrawingRatioResult, *ratio);
    if (*ratio < LowestDrawableCoefficient) {
        run.Guard({.title = "拉深系数小于任何材料可拉的值",
                   .explanation = "手册中首次拉深的极限拉深系数都在 0.45 以上",
                   .formula = "m < " + run.Number(LowestDrawableCoefficient),
                   .substituted = run.Substitute("{} < {}", *ratio, LowestDrawableCoefficient)},
                  "拉深系数 m = d/D = " + run.MessageNumber(*ratio) +
                      "，小于 0.3，一次拉深拉不成：请检查 d 与 D，或分几次拉深");
        return;
    }

    const std::optional<double> drawing = WriteForce(
        run, 0,
        [&] {
            return WorkingStep{.title = "拉深力 F",
                               .formula = "F = π·d·t·σb·Kp",
                               .substituted = run.Substitute("π·{}·{}·{}·{}", d, t, sigma, kp)};
        },
        Checked<double>(std::numbers::pi) * d * t * sigma * kp);
    if (!drawing)
        return;

    // The flange left under the holder is the ring between the blank and the die's
    // entry radius; when the radius reaches the blank's edge there is none.
    const std::optional<double> heldEdge = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "压边圈下毛坯的内径",
                               .explanation = "凹模圆角以外的部分才被压边圈压住",
                               .formula = "d + 2·r凹",
                               .substituted = run.Substitute("{} + 2·{}", d, dieRadius)};
        },
        Checked<double>(d) + Checked<double>(2.0) * dieRadius);
    if (!heldEdge)
        return;
    const bool nothingHeld = blank <= *heldEdge;
    run.Explain([&] {
        return WorkingStep{.kind = WorkingStepKind::Check,
                           .title = "毛坯是否已全部进入凹模圆角",
                           .explanation = "成立时压边圈下已无毛坯，压边力为零",
                           .formula = "D ≤ d + 2·r凹",
                           .substituted = run.Substitute("{} ≤ {}", blank, *heldEdge),
                           .value = nothingHeld ? "成立" : "不成立"};
    });
    std::optional<double> holder;
    if (nothingHeld) {
        run.Explain([&] {
            return WorkingStep{
                .title = "压边力 FQ", .formula = "FQ", .value = run.Number(0.0), .result = 1};
        });
        run.Write(1, 0.0);
        holder = 0.0;
    } else {
        holder = WriteForce(
            run, 1,
            [&] {
                return WorkingStep{
                    .title = "压边力 FQ",
                    .formula = "FQ = (π/4)·(D² - (d + 2·r凹)²)·q",
                    .substituted = run.Substitute("(π/4)·({}² - {}²)·{}", blank, *heldEdge, q)};
            },
            Checked<double>(std::numbers::pi / 4.0) *
                (Checked<double>(blank) * blank - Checked<double>(*heldEdge) * *heldEdge) * q);
        if (!holder)
            return;
    }
    WriteForce(
        run, 2,
        [&] {
            return WorkingStep{.title = "总压力 F总：行程中此处压力机须施加的力",
                               .explanation =
                                   "选压力机时其公称压力还须乘以大于 1 的系数；"
                                   "单位 N，结果框以 kN 显示（除以 1000）",
                               .formula = "F总 = F + FQ",
                               .substituted = run.Substitute("{} + {}", *drawing, *holder)};
        },
        Checked<double>(*drawing) + *holder);
}

constexpr const char* kForceMeaning = "（kN）";

}  // namespace

const Calculator& BlankingForceCalculator()
{
    static const Calculator calculator{
        .id = "blanking-force",
        .title = "冲裁力计算",
        .precision = Precision::Double,
        .inputs =
            {{"L", "L   =", "160", "冲裁周边长度：工件外形或同时冲裁的全部凸模刃口的周长（mm）",
              "mm"},
             {"t", "t   =", "1", "板厚（mm）", "mm"},
             {"τ", "τ   =", "360",
              "材料的抗剪强度，查冲模设计手册；只知抗拉强度 σb 时常取 τ ≈ 0.8·σb（MPa）", "MPa"},
             {"K", "K   =", "1.3", "考虑刃口磨钝、间隙不均和料厚波动的系数，一般取 1.3（无单位）"},
             {"K卸", "K卸 =", "0.045",
              "卸料力系数，查冲模设计手册（钢板 0.5～2.5 mm 为 0.04～0.05，常见范围 0.02～0.08）"},
             {"K推", "K推 =", "0.055",
              "推件力系数，查冲模设计手册（钢板 0.5～2.5 mm 为 0.055，常见范围 0.025～0.1）"},
             {"K顶", "K顶 =", "0.06",
              "顶件力系数，查冲模设计手册（钢板 0.5～2.5 mm 为 0.06，常见范围 0.03～0.14）"},
             {"n", "n   =", "5",
              "同时卡在凹模刃口直壁内的工件数，即刃口直壁高度除以板厚，取整数；工件向上顶出时"
              "为 0（件）"}},
        .results = {{"F", "F   =", "74.88", ResultPattern::UpToThreeDecimals,
                     std::string("冲裁力") + kForceMeaning, false, "kN"},
                    {"F卸", "F卸 =", "3.37", ResultPattern::UpToThreeDecimals,
                     std::string("卸料力，从凸模上卸下条料所需的力") + kForceMeaning, false, "kN"},
                    {"F推", "F推 =", "20.592", ResultPattern::UpToThreeDecimals,
                     std::string("推件力，顺冲裁方向把工件从凹模推出所需的力") + kForceMeaning,
                     false, "kN"},
                    {"F顶", "F顶 =", "4.493", ResultPattern::UpToThreeDecimals,
                     std::string("顶件力，逆冲裁方向把工件从凹模顶出所需的力") + kForceMeaning,
                     false, "kN"},
                    {"F总a", "F总a=", "95.472", ResultPattern::UpToThreeDecimals,
                     std::string("总冲压力：刚性卸料、下出件，F + F推") + kForceMeaning, false,
                     "kN"},
                    {"F总b", "F总b=", "98.842", ResultPattern::UpToThreeDecimals,
                     std::string("总冲压力：弹性卸料、下出件，F + F卸 + F推") + kForceMeaning,
                     false, "kN"},
                    {"F总c", "F总c=", "82.742", ResultPattern::UpToThreeDecimals,
                     std::string("总冲压力：弹性卸料、上出件，F + F卸 + F顶") + kForceMeaning,
                     false, "kN"}},
        .recalculate = RecalculateBlankingForce,
        .introduction =
            "平刃口冲裁时，材料沿凸模和凹模刃口的整个周边被剪断，冲裁力等于剪切面积乘以"
            "材料的抗剪强度，再乘以考虑刃口磨钝、间隙不均和料厚波动的系数 K："
            "F = K·L·t·τ（L 为冲裁周边长度，t 为板厚，τ 为抗剪强度；只知抗拉强度时 "
            "τ ≈ 0.8·σb）。冲裁后条料箍在凸模上，卸下它需要卸料力 F卸 = K卸·F；"
            "工件卡在凹模刃口直壁内，向下推出需要推件力 F推 = n·K推·F（n 为同时卡在"
            "直壁内的件数），向上顶出需要顶件力 F顶 = K顶·F。K卸、K推、K顶 随材料和板厚"
            "而不同，查冲模设计手册（钢板 0.5～2.5 mm 为 K卸 0.04～0.05、K推 0.055、K顶 0.06）。"
            "选压力机时按模具结构取总冲压力：刚性卸料、下出件 F总a = F + F推；"
            "弹性卸料、下出件 F总b = F + F卸 + F推；弹性卸料、上出件 F总c = F + F卸 + F顶。"
            "长度以 mm、应力以 MPa 计，力按 N 计算、以 kN 显示，全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

const Calculator& BendingForceCalculator()
{
    static const Calculator calculator{
        .id = "bending-force",
        .title = "弯曲力计算",
        .precision = Precision::Double,
        .inputs = {{"b", "b  =", "20", "弯曲线的宽度，即弯曲件沿弯曲线方向的宽度（mm）", "mm"},
                   {"t", "t  =", "1", "板厚（mm）", "mm"},
                   {"r", "r  =", "1", "内弯曲半径，即凸模圆角半径（mm）", "mm"},
                   {"σb", "σb =", "400", "材料的抗拉强度，查材料手册（MPa）", "MPa"},
                   {"K", "K  =", "1.3", "安全系数，一般取 1.3（无单位）"}},
        .results = {{"FV", "FV =", "3.12", ResultPattern::UpToThreeDecimals,
                     std::string("V 形件的自由弯曲力") + kForceMeaning, false, "kN"},
                    {"FU", "FU =", "3.64", ResultPattern::UpToThreeDecimals,
                     std::string("U 形件的自由弯曲力") + kForceMeaning, false, "kN"}},
        .recalculate = RecalculateBendingForce,
        .introduction =
            "自由弯曲（不校正）时，弯曲力与弯曲线宽度 b、板厚的平方 t² 和材料的抗拉强度 σb "
            "成正比，与弯曲半径和板厚之和 r + t 成反比。常用的经验公式："
            "V 形件 FV = 0.6·K·b·t²·σb/(r + t)，U 形件 FU = 0.7·K·b·t²·σb/(r + t)，"
            "K 为安全系数，一般取 1.3。行程终了时若要校正弯曲，所需的校正力远大于自由弯曲力，"
            "按校正部分的投影面积乘以单位校正力计算；带顶件或压料装置时还要加上其顶件力或压料力。"
            "长度以 mm、应力以 MPa 计，力按 N 计算、以 kN 显示，全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

const Calculator& DrawingForceCalculator()
{
    static const Calculator calculator{
        .id = "drawing-force",
        .title = "拉深力与压边力计算",
        .precision = Precision::Double,
        .inputs = {{"d", "d  =", "55", "本次拉深后的圆筒直径，按筒壁中线计（mm）", "mm"},
                   {"D", "D  =", "100", "毛坯直径（首次拉深）或上道工序的圆筒直径（mm）", "mm"},
                   {"t", "t  =", "0.8", "板厚（mm）", "mm"},
                   {"σb", "σb =", "400", "材料的抗拉强度，查材料手册（MPa）", "MPa"},
                   {"Kp", "Kp =", "1.0",
                    "与本次拉深系数 d/D 有关的修正系数，查机械设计手册（圆筒件约 0.5～1.0，"
                    "d/D 越小取值越大）"},
                   {"r凹", "r凹=", "5", "凹模圆角半径（mm）", "mm"},
                   {"q", "q  =", "2.5", "单位压边力（MPa），查冲模设计手册（低碳钢约 2～3 MPa）",
                    "MPa"}},
        .results = {{"F", "F  =", "55.292", ResultPattern::UpToThreeDecimals,
                     std::string("拉深力") + kForceMeaning, false, "kN"},
                    {"FQ", "FQ =", "11.339", ResultPattern::UpToThreeDecimals,
                     std::string("压边力") + kForceMeaning, false, "kN"},
                    {"F总", "F总=", "66.631", ResultPattern::UpToThreeDecimals,
                     std::string("总压力 F + FQ：拉深行程中此处压力机须施加的力，不是压力机的"
                                 "公称压力；选压力机时还须乘以大于 1 的系数") +
                         kForceMeaning,
                     false, "kN"},
                    {"m", "m  =", "0.55", ResultPattern::UpToThreeDecimals,
                     "本次拉深系数 d/D，据以查取 Kp；小于 0.3 时一次拉深拉不成（无单位）"}},
        .recalculate = RecalculateDrawingForce,
        .introduction =
            "圆筒件拉深时，拉深力由筒壁传力区的强度决定：F = π·d·t·σb·Kp，d 为本次拉深后的"
            "直径（按筒壁中线），t 为板厚，σb 为抗拉强度，Kp 为与拉深系数 d/D 有关的修正系数"
            "（圆筒件约 0.5～1.0，查冲模设计手册）。为防止凸缘起皱，压边圈以单位压边力 q 压住"
            "凹模圆角以外的毛坯，压边力 FQ = (π/4)·(D² - (d + 2·r凹)²)·q（q 对低碳钢约 "
            "2～3 MPa）；毛坯已全部进入凹模圆角（D ≤ d + 2·r凹）时 FQ = 0。单动压力机用气垫"
            "压边时，行程中此处压力机须施加的总压力 F总 = F + FQ；它不是压力机的公称压力，"
            "选压力机时还须乘以大于 1 的系数。结果中的 m = d/D 是本次拉深系数，小于 0.3 时"
            "一次拉深拉不成。长度以 mm、应力和压力以 MPa 计，"
            "力按 N 计算、以 kN 显示，全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

std::vector<CalculatorRecord> PressForceCalculatorsRecords()
{
    return {
        {.calculator = &BlankingForceCalculator(),
         .menu = {.group = "press-planning", .order = 10},
         .family = {"blanking-force", "冲裁力", "blanking forces"},
         .screen = {.diagram = "diagram_blanking_force.svg",
                    .resultsGap = 500,
                    .helpNote =
                        "n 是件数，须为整数；工件向上顶出、不经凹模刃口推下时取 0。K卸、K推、K顶 的"
                        "默认值和常见范围取自冲裁模设计的“卸料力、推件力、顶件力系数”表"
                        "（https://m.qiqiwenku.com/rar/157288.html）。" +
                        SenseChecksHelpNote()},
         .asciiAliases = {{"τ", "tau"}, {"K卸", "K_strip"}, {"K推", "K_push"}, {"K顶", "K_eject"}}},
        {.calculator = &BendingForceCalculator(),
         .menu = {.group = "press-planning", .order = 30},
         .family = {"bending-force", "弯曲力", "bending forces"},
         .screen = {.diagram = "diagram_bending_force.svg",
                    .resultsGap = 1400,
                    .helpNote = SizeChecksHelpNote()},
         .asciiAliases = {{"σb", "sigma_b"}}},
        {.calculator = &DrawingForceCalculator(),
         .menu = {.group = "press-planning", .order = 40},
         .family = {"drawing-force", "拉深力与压边力",
                    "drawing forces with the blank-holder force"},
         .screen = {.diagram = "diagram_drawing_force.svg",
                    .resultsGap = 500,
                    .helpNote =
                        "板厚 t 不小于直径 d 的一半，或拉深系数 m = d/D 小于 0.3 时警告。"
                        "Kp 的范围 0.5～1.0 取自机械设计手册"
                        "（https://m.qbooks.qq.com/read/1029976655/49）。F总 是行程中此处压力机"
                        "须施加的力，不是压力机的公称压力，选压力机时还须乘以大于 1 的系数。" +
                        SenseChecksHelpNote()},
         .asciiAliases = {{"σb", "sigma_b"}, {"r凹", "r_die"}}},
    };
}

}  // namespace tavrisk
