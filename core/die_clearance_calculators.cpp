// SPDX-License-Identifier: MIT
// The cutting edges of a blanking die: the die's and the punch's sizes from the
// part's limits, its tolerance, the wear allowance and the clearance, for a punch
// and a die made separately (分开加工), and the check that their own tolerances fit
// inside the clearance band. Double precision throughout, lengths in mm.
//
// The rules, as the die-design texts give them:
// - blanking: the part takes the die's size, so the die is the reference and is
//   made towards the part's smallest limit, D凹 = D − x·ΔD (+δ凹); the punch is the
//   die less the smallest clearance, D凸 = D凹 − Zmin (−δ凸);
// - piercing: the hole takes the punch's size, so the punch is the reference and
//   is made towards the hole's largest limit, d凸 = d + x·Δd (−δ凸); the die is the
//   punch plus the smallest clearance, d凹 = d凸 + Zmin (+δ凹);
// - made separately only when δ凸 + δ凹 ≤ Zmax − Zmin; otherwise the punch and
//   die are made to fit each other (配作): the reference part to its size, the
//   other to the reference's actual size with the clearance Zmin～Zmax.
// - the wear coefficient x by the part's tolerance grade: IT10 and finer 1,
//   IT11～IT13 0.75, IT14 and coarser 0.5.
// Sources: https://paituo.cc/wenda/1138139.html (x by grade, the tolerance
// condition, δ凸 ≈ 0.4·(Zmax − Zmin) and δ凹 ≈ 0.6·(Zmax − Zmin));
// http://www.qq94.com/fjx/1hf0w3_4.html (分开加工 and its condition; 配作: the
// reference part first, blanking the die and piercing the punch, the other to its
// actual size with the clearance).
// Every value from the handbook (x, Zmin, Zmax, δ凸, δ凹) is an input.

#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"

namespace tavrisk {
namespace {

// The check's verdict: punch and die can be made separately, or must be matched.
constexpr const char* kSeparately = "满足";
constexpr const char* kTogether = "不满足";

enum Result : std::size_t { kDieBlank, kPunchBlank, kPunchHole, kDieHole, kVerdict };

// δ凸 + δ凹 against Zmax − Zmin is compared within this much (mm), so that the
// tolerances written as the handbook gives them (0.02 + 0.02 against
// 0.140 − 0.100) are not refused for the last bit of a binary fraction.
constexpr double kToleranceSlack = 1e-9;

constexpr HandbookRange WearRange{0.5, 1.0};

void RecalculateDieClearance(Recalculation& run, const InputValues& in)
{
    const double part = in.Double(0), partTolerance = in.Double(1), hole = in.Double(2),
                 holeTolerance = in.Double(3), x = in.Double(4), zMin = in.Double(5),
                 zMax = in.Double(6), punchTolerance = in.Double(7), dieTolerance = in.Double(8);
    if (!RequirePositive(run, "D", part, "落料件尺寸 D 必须大于零") ||
        !RequireNotNegative(run, "ΔD", partTolerance, "落料件公差 ΔD 不能为负数") ||
        !RequirePositive(run, "d", hole, "冲孔尺寸 d 必须大于零") ||
        !RequireNotNegative(run, "Δd", holeTolerance, "冲孔公差 Δd 不能为负数"))
        return;
    if (!(x >= WearRange.low && x <= WearRange.high)) {
        run.Guard({.title = "磨损系数不在 0.5～1 之间",
                   .formula = "x < 0.5 或 x > 1",
                   .substituted = run.Substitute("{}", x)},
                  "磨损系数 x 必须在 0.5～1 之间");
        return;
    }
    if (!RequireNotNegative(run, "Zmin", zMin, "最小间隙 Zmin 不能为负数"))
        return;
    if (zMax < zMin) {
        run.Guard({.title = "最大间隙小于最小间隙",
                   .formula = "Zmax < Zmin",
                   .substituted = run.Substitute("{} < {}", zMax, zMin)},
                  "最大间隙 Zmax 不能小于最小间隙 Zmin");
        return;
    }
    if (!RequireNotNegative(run, "δ凸", punchTolerance, "凸模制造公差 δ凸 不能为负数") ||
        !RequireNotNegative(run, "δ凹", dieTolerance, "凹模制造公差 δ凹 不能为负数"))
        return;

    // Blanking: the die first, then the punch from it.
    const std::optional<double> dieBlank = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "落料凹模尺寸 D凹：以凹模为基准，公差 +δ凹",
                               .explanation = "凹模磨损后变大，故按工件的最小极限尺寸一侧制造",
                               .formula = "D凹 = D - x·ΔD",
                               .substituted = run.Substitute("{} - {}·{}", part, x, partTolerance),
                               .result = kDieBlank};
        },
        Checked<double>(part) - Checked<double>(x) * partTolerance);
    if (!dieBlank)
        return;
    run.Write(kDieBlank, *dieBlank);
    if (run.Stopped())
        return;
    const std::optional<double> punchBlank = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "落料凸模尺寸 D凸：凹模尺寸减最小间隙，公差 -δ凸",
                               .formula = "D凸 = D凹 - Zmin",
                               .substituted = run.Substitute("{} - {}", *dieBlank, zMin),
                               .result = kPunchBlank};
        },
        Checked<double>(*dieBlank) - zMin);
    if (!punchBlank)
        return;
    if (*punchBlank <= 0.0) {
        run.Guard({.title = "落料凸模尺寸不大于零",
                   .formula = "D凸 ≤ 0",
                   .substituted = run.Substitute("{} ≤ 0", *punchBlank)},
                  "落料凸模尺寸 D凸 = " + run.MessageNumber(*punchBlank) +
                      "，不大于零：请检查 D、ΔD、x 与 Zmin");
        return;
    }
    run.Write(kPunchBlank, *punchBlank);
    if (run.Stopped())
        return;

    // Piercing: the punch first, then the die from it.
    const std::optional<double> punchHole = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "冲孔凸模尺寸 d凸：以凸模为基准，公差 -δ凸",
                               .explanation = "凸模磨损后变小，故按孔的最大极限尺寸一侧制造",
                               .formula = "d凸 = d + x·Δd",
                               .substituted = run.Substitute("{} + {}·{}", hole, x, holeTolerance),
                               .result = kPunchHole};
        },
        Checked<double>(hole) + Checked<double>(x) * holeTolerance);
    if (!punchHole)
        return;
    run.Write(kPunchHole, *punchHole);
    if (run.Stopped())
        return;
    const std::optional<double> dieHole = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "冲孔凹模尺寸 d凹：凸模尺寸加最小间隙，公差 +δ凹",
                               .formula = "d凹 = d凸 + Zmin",
                               .substituted = run.Substitute("{} + {}", *punchHole, zMin),
                               .result = kDieHole};
        },
        Checked<double>(*punchHole) + zMin);
    if (!dieHole)
        return;
    run.Write(kDieHole, *dieHole);
    if (run.Stopped())
        return;

    // Whether the two tolerances fit inside the clearance band.
    const std::optional<double> tolerances = FormValue(
        run,
        [&] {
            return WorkingStep{
                .title = "凸模与凹模的制造公差之和",
                .formula = "δ凸 + δ凹",
                .substituted = run.Substitute("{} + {}", punchTolerance, dieTolerance)};
        },
        Checked<double>(punchTolerance) + dieTolerance);
    if (!tolerances)
        return;
    const std::optional<double> band = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "间隙的变动范围",
                               .formula = "Zmax - Zmin",
                               .substituted = run.Substitute("{} - {}", zMax, zMin)};
        },
        Checked<double>(zMax) - zMin);
    if (!band)
        return;
    const bool separately = *tolerances <= *band + kToleranceSlack;
    const char* verdict = separately ? kSeparately : kTogether;
    run.Explain([&] {
        return WorkingStep{.kind = WorkingStepKind::Check,
                           .title = "校核：凸模与凹模能否分开加工",
                           .explanation = "比较时容许 10⁻⁹ mm",
                           .formula = "δ凸 + δ凹 ≤ Zmax - Zmin",
                           .substituted = run.Substitute("{} ≤ {}", *tolerances, *band),
                           .value = separately ? "成立" : "不成立",
                           .result = kVerdict};
    });
    run.WriteVerdict(kVerdict, verdict);
    if (separately)
        return;
    run.Note({.title = "凸模与凹模配作",
              .explanation = "落料时先按 D凹 做凹模，冲孔时先按 d凸 做凸模；另一件按基准件的"
                             "实际尺寸配制"},
             "δ凸 + δ凹（" + run.MessageNumber(punchTolerance) + " + " +
                 run.MessageNumber(dieTolerance) + "）大于 Zmax - Zmin（" +
                 run.MessageNumber(zMax) + " - " + run.MessageNumber(zMin) +
                 "），凸模与凹模不宜分开加工，应配作：落料以凹模、冲孔以凸模为基准件，另一件按"
                 "基准件的实际尺寸配制，保证双面间隙 Zmin～Zmax（" +
                 run.MessageNumber(zMin) + "～" + run.MessageNumber(zMax) + " mm）");
}

}  // namespace

const Calculator& DieClearanceCalculator()
{
    static const Calculator calculator{
        .id = "die-clearance",
        .title = "冲裁间隙与刃口尺寸",
        .precision = Precision::Double,
        .inputs =
            {{"D", "D   =", "40", "落料件外形尺寸，取其最大极限尺寸；工件公差为 -ΔD（mm）", "mm"},
             {"ΔD", "ΔD  =", "0.34", "落料件外形尺寸的公差（mm）", "mm"},
             {"d", "d   =", "10", "冲孔的孔径尺寸，取其最小极限尺寸；工件公差为 +Δd（mm）", "mm"},
             {"Δd", "Δd  =", "0.2", "冲孔孔径尺寸的公差（mm）", "mm"},
             {"x", "x   =", "0.5",
              "磨损系数，按工件的公差等级取：IT10 级以上 1，IT11～IT13 级 0.75，IT14 级及以下 "
              "0.5（无单位）"},
             {"Zmin", "Zmin=", "0.100",
              "最小合理间隙，凸模与凹模双面间隙之和，按材料和板厚查间隙表（mm）", "mm"},
             {"Zmax", "Zmax=", "0.140",
              "最大合理间隙，凸模与凹模双面间隙之和，按材料和板厚查间隙表（mm）", "mm"},
             {"δ凸", "δ凸 =", "0.02",
              "凸模刃口的制造公差，凸模尺寸取负偏差 -δ凸；常按 IT6 级，或取 0.4·(Zmax - "
              "Zmin)（mm）",
              "mm"},
             {"δ凹", "δ凹 =", "0.02",
              "凹模刃口的制造公差，凹模尺寸取正偏差 +δ凹；常按 IT7 级，或取 0.6·(Zmax - "
              "Zmin)（mm）",
              "mm"}},
        .results = {{"D凹", "D凹 =", "39.83", ResultPattern::UpToThreeDecimals,
                     "落料凹模刃口尺寸，以凹模为基准，公差 +δ凹（mm）", false, "mm"},
                    {"D凸", "D凸 =", "39.73", ResultPattern::UpToThreeDecimals,
                     "落料凸模刃口尺寸，凹模尺寸减 Zmin，公差 -δ凸（mm）", false, "mm"},
                    {"d凸", "d凸 =", "10.1", ResultPattern::UpToThreeDecimals,
                     "冲孔凸模刃口尺寸，以凸模为基准，公差 -δ凸（mm）", false, "mm"},
                    {"d凹", "d凹 =", "10.2", ResultPattern::UpToThreeDecimals,
                     "冲孔凹模刃口尺寸，凸模尺寸加 Zmin，公差 +δ凹（mm）", false, "mm"},
                    {"校核", "校核=", "满足", ResultPattern::Verdict,
                     "凸模与凹模能否分开加工：δ凸 + δ凹 ≤ Zmax - Zmin 时满足；不满足时"
                     "凸模与凹模应配作（无单位）"}},
        .recalculate = RecalculateDieClearance,
        .introduction =
            "冲裁件的尺寸由刃口决定：落料件的外形等于凹模刃口尺寸，冲孔件的孔等于凸模刃口尺寸。"
            "刃口在使用中磨损，凹模越磨越大，凸模越磨越小，所以落料以凹模为基准，按工件的最小"
            "极限尺寸一侧制造：D凹 = D - x·ΔD（公差 +δ凹），凸模比凹模小一个最小间隙："
            "D凸 = D凹 - Zmin（公差 -δ凸）；冲孔以凸模为基准，按孔的最大极限尺寸一侧制造："
            "d凸 = d + x·Δd（公差 -δ凸），凹模比凸模大一个最小间隙：d凹 = d凸 + Zmin"
            "（公差 +δ凹）。D 是落料件的最大极限尺寸（公差 -ΔD），d 是孔的最小极限尺寸"
            "（公差 +Δd），x 是磨损系数（IT10 级以上 1，IT11～IT13 级 0.75，IT14 级及以下 0.5，"
            "https://paituo.cc/wenda/1138139.html ），"
            "Zmin、Zmax 是双面间隙（凸模与凹模两侧间隙之和），按材料和板厚查间隙表（如汽车"
            "拖拉机行业常用冲裁间隙值表2-8，https://m.wenke99.com/p-2162483.html ）。"
            "凸模与凹模分开加工时，两者的制造公差必须落在间隙的变动范围之内："
            "δ凸 + δ凹 ≤ Zmax - Zmin；不满足时结果照常给出，并提示凸模与凹模应配作："
            "基准件按计算尺寸制造，另一件按基准件的实际尺寸配制，保证间隙 Zmin～Zmax。"
            "长度以 mm 计，全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

std::vector<CalculatorRecord> DieClearanceCalculatorsRecords()
{
    return {
        {.calculator = &DieClearanceCalculator(),
         .menu = {.group = "press-planning", .order = 20},
         .family = {"die-clearance", "冲裁间隙与刃口尺寸",
                    "blanking clearances and cutting-edge sizes"},
         .screen =
             {.diagram = "diagram_die_clearance.svg",
              .resultsGap = 500,
              .cardButton = "间隙表",
              .helpNote =
                  "磨损系数 x 按工件的公差等级取：IT10 级以上 x = 1，IT11～IT13 级 x = 0.75，"
                  "IT14 级及以下 x = 0.5；凸模与凹模分开加工须满足 δ凸 + δ凹 ≤ Zmax - Zmin，"
                  "比较时容许 10⁻⁹ mm（https://paituo.cc/wenda/1138139.html ，"
                  "http://www.qq94.com/fjx/1hf0w3_4.html ）。不满足时“校核”显示“不满足”，"
                  "结果照常给出，计算过程和计算书提示凸模与凹模应配作及其间隙，不弹出警告。"
                  "D 或 d 不大于零，ΔD、Δd、Zmin、δ凸、δ凹 为负数，Zmax 小于 Zmin，x 不在 "
                  "0.5～1 之间，或落料凸模尺寸不大于零时警告。"
                  "按“间隙表”按钮打开汽车拖拉机行业常用冲裁间隙值表（表2-8，"
                  "https://m.wenke99.com/p-2162483.html ），选中一种材料在某一板厚下的间隙可填入 "
                  "Zmin 和 Zmax。" +
                  SizeChecksHelpNote(),
              .card = ReferenceCard::Clearance,
              .cardFills = {"Zmin", "Zmax"}},
         .asciiAliases =
             {{"ΔD", "tol_D"}, {"Δd", "tol_d"}, {"δ凸", "delta_punch"}, {"δ凹", "delta_die"}},
         .verdicts = {{"校核", {kSeparately, kTogether}}}},
    };
}

}  // namespace tavrisk
