// SPDX-License-Identifier: MIT
// Multi-stage drawing: how many draws take a blank of diameter D down to a cup of
// diameter d, and each draw's coefficient, diameter and height. Double precision
// throughout; lengths on the mid-line of the wall and the mid-surface of the
// bottom, as on the cup screens.
//
// The limiting drawing coefficients m1 … m5 depend on the material and on the
// relative thickness 100·t/D; they are inputs, read by the engineer from the
// handbook, with the worked example as defaults.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"

namespace tavrisk {
namespace {

constexpr std::size_t kMaxDraws = 5;
// D·m1·…·mi is a product of up to six factors and carries their rounding: a cup
// exactly at a draw's limit (D = 100, m1 = 0.55, d = 55) must count as reached, or
// the plan has one die too many. 1e-9 of d is far below any digit shown and far
// above that rounding.
constexpr double kReachTolerance = 1e-9;
// The limiting coefficients the inputs' meanings quote: the first draw about 0.5～0.6,
// the later ones 0.73～0.85 (the general ranges at
// https://aq8.net/1820196057405657308.html and the limiting-coefficient table by
// relative thickness in https://360docs.net/doc/d013247039.html, m1 0.48～0.63,
// m2…m5 0.73～0.88 over its columns). A coefficient is below 1, so only a value
// below the range is worth a note.
// The lowest limiting coefficients any of those pages quotes: the first draw
// 0.48～0.50, the later ones 0.73～0.80 ("对于第一次拉伸时,拉伸系数为0.48~0.50,以后各次
// 拉伸的系数为0.73~0.80之间", http://25820.com/all/15_6105788.html; later draws
// 0.73～0.82 at https://aq8.net/1820196057405657308.html). A draw below them is
// noted, not refused: an annealed or very ductile sheet may go a little further.
constexpr double LowestFirstDrawCoefficient = 0.48;
constexpr double LowestLaterDrawCoefficient = 0.73;
// The columns of the handbook table of limiting coefficients by the relative
// thickness 100·t/D run from 0.08 to 2 (0.15～0.08 … 2～1.5); outside them the
// table gives no coefficient for m1 … m5.
constexpr HandbookRange RelativeThicknessColumns{0.08, 2.0};
constexpr std::size_t kRelativeThicknessResult = 0;
constexpr std::size_t kDrawCountResult = 1;
// The results of draw i (0-based) follow the two above, three per draw.
constexpr std::size_t CoefficientResult(std::size_t draw) { return 2 + 3 * draw; }
constexpr std::size_t DiameterResult(std::size_t draw) { return 3 + 3 * draw; }
constexpr std::size_t HeightResult(std::size_t draw) { return 4 + 3 * draw; }

std::string Numbered(const char* symbol, std::size_t draw, const char* suffix = "")
{
    return symbol + std::to_string(draw + 1) + suffix;
}

// A coefficient given must lie between 0 and 1; one left empty (NaN) is checked
// only where its draw is needed.
// A positive double and its bits, which order as the doubles do (memcpy, as
// Emscripten's library has no std::bit_cast).
std::uint64_t BitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
double DoubleOf(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// y·y·…·y (n factors), left to right.
double Power(double y, std::size_t n)
{
    double product = y;
    for (std::size_t i = 1; i < n; ++i)
        product *= y;
    return product;
}

// The n-th root of x > 0 by bisection over the doubles themselves: the double whose
// n-th power, multiplied out, comes nearest x. Only multiplications and
// comparisons, so the desktop, the command line and the Web page (whose libraries'
// pow differ in the last bit) hold the very same k and print the same working.
double NthRoot(double x, std::size_t n)
{
    if (n == 1)
        return x;
    std::uint64_t low = BitsOf(std::min(x, 1.0));
    std::uint64_t high = BitsOf(std::max(x, 1.0));
    // Invariant: Power(low) ≤ x ≤ Power(high); positive doubles order as their bits.
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (Power(DoubleOf(middle), n) <= x)
            low = middle;
        else
            high = middle;
    }
    const double below = DoubleOf(low), above = DoubleOf(high);
    return x - Power(below, n) <= Power(above, n) - x ? below : above;
}

bool RequireCoefficient(Recalculation& run, std::size_t draw, double m)
{
    if (std::isnan(m) || (m > 0.0 && m < 1.0))
        return true;
    const std::string symbol = Numbered("m", draw);
    run.Guard({.title = symbol + " 不在 0 与 1 之间",
               .formula = "0 < " + symbol + " < 1 不成立",
               .substituted = run.Substitute(symbol + " = {}", m)},
              "拉深系数 " + symbol + " 必须大于 0 且小于 1");
    return false;
}

// The radius r is on the mid-surface: its inside radius r - t/2 must not be
// negative, or the corner lies inside the wall.
bool RequireCornerOutsideWall(Recalculation& run, double r, double t)
{
    if (!(r < t / 2.0))
        return true;
    run.Guard({.title = "圆角半径小于板厚的一半",
               .explanation = "r 按料厚中面计，内圆角半径 r - t/2 为负",
               .formula = "r < t/2",
               .substituted = run.Substitute("{} < {}/2", r, t)},
              "圆角半径 r = " + run.MessageNumber(r) +
                  " 小于板厚的一半 t/2 = " + run.MessageNumber(t / 2.0) +
                  "：r 按料厚中面计，内圆角半径 r - t/2 将为负数，请检查 r 与 t");
    return false;
}

// `shown`: the value as its result field shows it, as the note quotes it.
void NoteOutsideTableColumns(Recalculation& run, double relative, const std::string& shown)
{
    const HandbookRange& columns = RelativeThicknessColumns;
    if (relative >= columns.low && relative <= columns.high)
        return;
    run.Note({.title = "相对厚度在极限拉深系数表的各栏之外",
              .explanation = "手册的极限拉深系数表按 100t/D 从 0.08 到 2 分栏",
              .formula = relative < columns.low ? "100t/D < " + run.Number(columns.low)
                                                : "100t/D > " + run.Number(columns.high),
              .substituted = run.Substitute("100t/D = {}", relative)},
             "100t/D = " + shown + "，在极限拉深系数表的各栏 " + RangeText(columns) +
                 " 之外：表中查不到 m1…m5，请复核 t 与 D 及所取的拉深系数");
}

// A limiting coefficient below the lowest a handbook quotes for its draw.
void NoteBelowLowestCoefficient(Recalculation& run, std::size_t draw, double m)
{
    const double lowest = draw == 0 ? LowestFirstDrawCoefficient : LowestLaterDrawCoefficient;
    if (!(m < lowest))
        return;
    const std::string symbol = Numbered("m", draw);
    const std::string which = draw == 0 ? "首次拉深" : "以后各次拉深";
    run.Note({.title = symbol + " 小于手册所给" + which + "的最小极限拉深系数",
              .explanation = "首次拉深 0.48～0.50，以后各次 0.73～0.80",
              .formula = symbol + " < " + run.Number(lowest),
              .substituted = run.Substitute(symbol + " = {}", m)},
             symbol + " = " + run.MessageNumber(m) + "，小于手册所给" + which +
                 "的最小极限拉深系数 " + run.MessageNumber(lowest) + "：这一次很可能拉裂，请复核");
}

// Each redraw reduces less than the draw before: its limiting coefficient is not
// smaller than the one before it.
void NoteBelowDrawBefore(Recalculation& run, std::size_t draw, double before, double m)
{
    if (!(m < before))
        return;
    const std::string symbol = Numbered("m", draw), previous = Numbered("m", draw - 1);
    run.Note({.title = symbol + " 小于上一次的 " + previous,
              .explanation = "材料每拉深一次就硬化一些，以后各次的拉深系数逐次增大",
              .formula = symbol + " < " + previous,
              .substituted = run.Substitute("{} < {}", m, before)},
             symbol + " = " + run.MessageNumber(m) + " 小于 " + previous + " = " +
                 run.MessageNumber(before) + "：以后各次的拉深系数不应小于上一次的，请复核");
}

void RecalculateDrawingStages(Recalculation& run, const InputValues& in)
{
    const double blank = in.Double(0), d = in.Double(1), r = in.Double(2), t = in.Double(3);
    double limits[kMaxDraws];
    for (std::size_t i = 0; i < kMaxDraws; ++i)
        limits[i] = in.Double(4 + i);

    if (!RequirePositive(run, "D", blank, "毛坯直径 D 必须大于零") ||
        !RequirePositive(run, "d", d, "拉深件直径 d 必须大于零") ||
        !RequireNotNegative(run, "r", r, "圆角半径 r 不能为负数") ||
        !RequirePositive(run, "t", t, "板厚 t 必须大于零"))
        return;
    for (std::size_t i = 0; i < kMaxDraws; ++i)
        if (!RequireCoefficient(run, i, limits[i]))
            return;
    if (d >= blank) {
        run.Guard({.title = "拉深件直径不小于毛坯直径",
                   .formula = "d ≥ D",
                   .substituted = run.Substitute("{} ≥ {}", d, blank)},
                  "拉深件直径 d 不小于毛坯直径 D，无须拉深");
        return;
    }
    if (2.0 * r > d) {
        run.Guard({.title = "圆角半径大于拉深件直径的一半",
                   .formula = "r > d/2",
                   .substituted = run.Substitute("{} > {}/2", r, d)},
                  "圆角半径 r 不能大于拉深件直径 d 的一半");
        return;
    }
    if (!RequireWallThinnerThanHalf(run, t, d, "拉深件直径"))
        return;
    if (!RequireCornerOutsideWall(run, r, t))
        return;

    const std::optional<double> relativeThickness = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "毛坯的相对厚度 100t/D",
                               .explanation = "按它和材料从手册中查取各次的极限拉深系数",
                               .formula = "100t/D = 100·t / D",
                               .substituted = run.Substitute("100·{} / {}", t, blank),
                               .result = kRelativeThicknessResult};
        },
        Checked<double>(100.0) * t / blank);
    if (!relativeThickness)
        return;
    run.Write(kRelativeThicknessResult, *relativeThickness);
    if (run.Stopped())
        return;
    NoteOutsideTableColumns(run, *relativeThickness, run.Shown(kRelativeThicknessResult));

    // The smallest diameter each draw could reach at its limiting coefficient.
    std::size_t draws = 0;
    Checked<double> reach = blank;
    for (std::size_t i = 0; i < kMaxDraws && draws == 0; ++i) {
        const std::string symbol = Numbered("m", i);
        if (std::isnan(limits[i])) {
            run.Guard({.title = "第 " + std::to_string(i + 1) + " 次拉深的极限拉深系数未输入",
                       .formula = symbol + " 未输入"},
                      symbol + " 未输入数值");
            return;
        }
        NoteBelowLowestCoefficient(run, i, limits[i]);
        if (i > 0)
            NoteBelowDrawBefore(run, i, limits[i - 1], limits[i]);
        const std::optional<double> reached = FormValue(
            run,
            [&] {
                return WorkingStep{
                    .title = "按极限拉深系数第 " + std::to_string(i + 1) + " 次拉深可达的直径",
                    .formula = i == 0 ? "D·m1" : "D·m1·…·" + symbol,
                    .substituted = run.Substitute("{}·{}", *reach, limits[i])};
            },
            reach * limits[i]);
        if (!reached)
            return;
        reach = *reached;
        const double reachLimit = d * (1.0 + kReachTolerance);
        const bool reachesCup = *reached <= reachLimit;
        run.Explain([&] {
            return WorkingStep{
                .kind = WorkingStepKind::Check,
                .title = "第 " + std::to_string(i + 1) + " 次拉深是否已达到 d",
                .explanation =
                    "比较时容许 d 的 10⁻⁹ 倍：远小于显示的末位，又大于连乘的舍入误差，"
                    "正好达到 d 的一次拉深不会多算一道",
                .formula = (i == 0 ? std::string("D·m1") : "D·m1·…·" + symbol) + " ≤ d·(1 + 10⁻⁹)",
                .substituted = run.Substitute("{} ≤ {}", *reached, reachLimit),
                .value = reachesCup ? "成立" : "不成立"};
        });
        if (reachesCup)
            draws = i + 1;
    }
    if (draws == 0) {
        run.Check({.title = "五次拉深仍达不到拉深件直径",
                   .formula = "D·m1·…·m5 > d",
                   .substituted = run.Substitute("{} > {}", *reach, d)},
                  true,
                  "按所给的极限拉深系数五次拉深仍达不到直径 d：请考虑在工序间增加中间退火，"
                  "或复核所取的拉深系数");
        return;
    }
    run.Explain([&] {
        return WorkingStep{.title = "拉深次数 n",
                           .explanation = "D·m1·…·mi 不大于 d 的最小 i",
                           .formula = "n",
                           .value = std::to_string(draws),
                           .result = kDrawCountResult};
    });
    run.Write(kDrawCountResult, static_cast<double>(draws));

    // The limiting coefficients overshoot d; each draw is made equally gentler.
    const std::optional<double> ratio = FormValue(
        run,
        [&] {
            return WorkingStep{.title = "要求的总拉深系数与按极限系数所得之比",
                               .formula = "d / (D·m1·…·mn)",
                               .substituted = run.Substitute("{} / {}", d, *reach)};
        },
        Checked<double>(d) / *reach);
    if (!ratio)
        return;
    const std::optional<double> k = FormValue(
        run,
        [&] {
            return WorkingStep{
                .title = "各次拉深系数的放大倍数 k",
                .explanation = "把余量平均分到每一次拉深，使 m1'·…·mn' = d/D",
                .formula = "k = (d / (D·m1·…·mn))^(1/n)",
                .substituted = run.Substitute("{}^(1/{})", *ratio, static_cast<double>(draws))};
        },
        FiniteDouble(NthRoot(*ratio, draws)));
    if (!k)
        return;

    double diameter = blank;
    for (std::size_t i = 0; i < draws; ++i) {
        const std::string m = Numbered("m", i), used = Numbered("m", i, "'"), di = Numbered("d", i),
                          hi = Numbered("h", i);
        const std::optional<double> coefficient = FormValue(
            run,
            [&] {
                return WorkingStep{
                    .title = "第 " + std::to_string(i + 1) + " 次拉深所用的拉深系数 " + used,
                    .formula = used + " = k·" + m,
                    .substituted = run.Substitute("{}·{}", *k, limits[i]),
                    .result = CoefficientResult(i)};
            },
            Checked<double>(*k) * limits[i]);
        if (!coefficient)
            return;
        run.Write(CoefficientResult(i), *coefficient);
        if (run.Stopped())
            return;

        const bool last = i + 1 == draws;
        const auto diameterStep = [&] {
            WorkingStep step{
                .title = "第 " + std::to_string(i + 1) + " 次拉深后的直径 " + di,
                .formula = last ? di + " = d"
                                : di + " = " + (i == 0 ? "D" : Numbered("d", i - 1)) + "·" + used,
                .substituted = last ? run.Substitute("{}", d)
                                    : run.Substitute("{}·{}", diameter, *coefficient),
                .result = DiameterResult(i)};
            if (last)
                step.explanation = "最后一次拉深正好达到拉深件直径";
            return step;
        };
        const std::optional<double> formed =
            FormValue(run, diameterStep, last ? Checked<double>(d) : diameter * *coefficient);
        if (!formed)
            return;
        diameter = *formed;
        run.Write(DiameterResult(i), diameter);
        if (run.Stopped())
            return;

        const std::optional<double> height = FormValue(
            run,
            [&] {
                return WorkingStep{
                    .title = "第 " + std::to_string(i + 1) + " 次拉深后的高度 " + hi,
                    .explanation = "直径 " + di + "、圆角半径 r 的圆筒与毛坯面积相等时的高度",
                    .formula =
                        hi + " = (D² - " + di + "² + 1.72·r·" + di + " + 0.56·r²) / (4·" + di + ")",
                    .substituted = run.Substitute("({}² - {}² + 1.72·{}·{} + 0.56·{}²) / (4·{})",
                                                  blank, diameter, r, diameter, r, diameter),
                    .result = HeightResult(i)};
            },
            (Checked<double>(blank) * blank - Checked<double>(diameter) * diameter +
             Checked<double>(1.72) * r * diameter + Checked<double>(0.56) * r * r) /
                (Checked<double>(4.0) * diameter));
        if (!height)
            return;
        run.Write(HeightResult(i), *height);
        if (run.Stopped())
            return;
        if (*height < r) {
            run.Guard({.title = "第 " + std::to_string(i + 1) + " 次拉深后的高度小于圆角半径",
                       .explanation = "毛坯只够拉出筒底的圆角，拉不出筒壁",
                       .formula = hi + " < r",
                       .substituted = run.Substitute("{} < {}", *height, r)},
                      hi + " 小于圆角半径 r，毛坯拉不出筒壁：请检查 D、d 与 r");
            return;
        }
    }
}

std::vector<ResultDefinition> StageResults()
{
    // The worked example: D = 100 drawn to d = 30 in four draws.
    static constexpr const char* kExample[kMaxDraws][3] = {{"0.559", "55.886", "32.075"},
                                                           {"0.793", "44.2932", "46.6872"},
                                                           {"0.813", "36.0054", "61.7577"},
                                                           {"0.833", "30.0", "77.1653"},
                                                           {"", "", ""}};
    std::vector<ResultDefinition> results{
        {"100t/D", "100t/D =", "0.8", ResultPattern::UpToThreeDecimals,
         "毛坯的相对厚度 100·t/D，查极限拉深系数时用（无单位）"},
        {"n", "n =", "4", ResultPattern::WholeNumber, "所需的拉深次数（次）"}};
    for (std::size_t i = 0; i < kMaxDraws; ++i) {
        const std::string draw = "第 " + std::to_string(i + 1) + " 次拉深";
        const std::string m = Numbered("m", i, "'"), di = Numbered("d", i), hi = Numbered("h", i);
        // A draw after the n-th does not exist: its fields stay empty.
        const bool onlyIfDrawn = i > 0;
        results.push_back({m, m + " =", kExample[i][0], ResultPattern::UpToThreeDecimals,
                           draw + "实际所用的拉深系数，不小于极限拉深系数（无单位）", onlyIfDrawn});
        results.push_back({di, di + " =", kExample[i][1], ResultPattern::UpToFourDecimals,
                           draw + "后的圆筒直径，按筒壁中线计（mm）", onlyIfDrawn, "mm"});
        results.push_back({hi, hi + " =", kExample[i][2], ResultPattern::UpToFourDecimals,
                           draw + "后的高度，自筒底中面至上缘（mm）", onlyIfDrawn, "mm"});
    }
    return results;
}

std::vector<InputDefinition> StageInputs()
{
    std::vector<InputDefinition> inputs{
        {"D", "D  =", "100", "毛坯直径，可由圆筒型无凸缘引伸展开计算求得（mm）", "mm"},
        {"d", "d  =", "30", "拉深件（最后一次拉深后）的直径，按筒壁中线计（mm）", "mm"},
        {"r", "r  =", "3", "筒底与筒壁之间的圆角半径，按料厚中面计，各次拉深相同（mm）", "mm"},
        {"t", "t  =", "0.8", "板厚，用于毛坯的相对厚度 100t/D，据以查取拉深系数（mm）", "mm"}};
    static constexpr const char* kDefaults[kMaxDraws] = {"0.55", "0.78", "0.80", "0.82", "0.85"};
    for (std::size_t i = 0; i < kMaxDraws; ++i) {
        const std::string m = Numbered("m", i);
        inputs.push_back(
            {.symbol = m,
             .caption = m + " =",
             .defaultText = kDefaults[i],
             .meaning = "第 " + std::to_string(i + 1) +
                        " 次拉深的极限拉深系数，按材料和相对厚度查冲模设计手册" +
                        (i == 0 ? "（首次拉深一般约 0.5～0.6）" : "（以后各次一般约 0.73～0.85）") +
                        "；用不到的次数可以不填（无单位）",
             .mayStayEmpty = true});
    }
    return inputs;
}

}  // namespace

const Calculator& DrawingStagesCalculator()
{
    static const Calculator calculator{
        .id = "drawing-stages",
        .title = "多次拉深工序计算",
        .precision = Precision::Double,
        .inputs = StageInputs(),
        .results = StageResults(),
        .recalculate = RecalculateDrawingStages,
        .introduction =
            "每次拉深能把直径缩小的程度受材料限制：第 i 次拉深后的直径与拉深前直径之比 mi "
            "（拉深系数）不能小于手册给出的极限拉深系数，它随材料和毛坯的相对厚度 100·t/D 而定"
            "（首次一般约 0.5～0.6，以后各次约 0.73～0.85）。按极限系数依次拉深，"
            "D·m1·…·mi 第一次不大于拉深件直径 d 时的 i 就是拉深次数 n。按极限系数会比 d "
            "拉得更小，所以把余量平均分到各次：k = (d / (D·m1·…·mn))^(1/n)，mi' = k·mi，"
            "使 m1'·…·mn' = d/D，每次都比极限略为缓和。各次直径 di = D·m1'·…·mi'，最后一次 "
            "dn = d；各次高度按毛坯面积不变求得：hi = (D² - di² + 1.72·r·di + 0.56·r²) / (4·di)，"
            "即圆筒型无凸缘引伸展开的毛坯公式对高度的解，最后一次的高度就是给出毛坯直径 D 的"
            "那个高度。用不到的 mi 可以不填。比较 D·m1·…·mi 与 d 时容许 d 的 10⁻⁹ 倍，正好达到 d "
            "的一次拉深不会多算一道。五次拉深仍达不到 d "
            "时，需要在工序间增加中间退火，或复核所取的拉深系数。"
            "长度按板厚中线计（mm），全部按双精度计算。",
        .checksShownSize = true,
    };
    return calculator;
}

std::vector<CalculatorRecord> DrawingStageCalculatorsRecords()
{
    return {
        {.calculator = &DrawingStagesCalculator(),
         .menu = {.group = "press-planning", .order = 50},
         .family = {"drawing-stages", "多次拉深工序", "stages of multi-stage drawing"},
         .screen =
             {.diagram = "diagram_drawing_stages.svg",
              .resultsGap = 500,
              .resultTable =
                  ResultTable{.firstResult = 2,
                              .columnHeadings = {"系数 mi'", "直径 di", "高度 hi"},
                              .rowCaptions = {"第1次", "第2次", "第3次", "第4次", "第5次"}},
              .helpNote =
                  "五次拉深的结果排成表格，每行一次拉深：拉深系数 mi'、直径 di 和高度 hi；"
                  "拉深次数 n 以后各行留空，用不到的 mi 也可以不填。D·m1·…·mi 与 d 比较时"
                  "容许 d 的 10⁻⁹ 倍，正好达到 d 的一次拉深不会多算一道。五次拉深仍达不到 d "
                  "时警告，只保留 100t/D；圆角半径 r 大于 d 的一半、板厚 t 不小于 d 的一半、"
                  "某次拉深后的高度小于 r 时警告。m1 常见 0.5～0.6、以后各次 0.73～0.85 的范围取自"
                  "https://aq8.net/1820196057405657308.html 和 "
                  "https://360docs.net/doc/d013247039.html 的极限拉深系数表。" +
                  SenseChecksHelpNote()}},
    };
}

}  // namespace tavrisk
