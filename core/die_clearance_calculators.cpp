// SPDX-License-Identifier: MIT
// The cutting edges of a blanking die: the die's and the punch's sizes from the
// part's limits, its tolerance, the wear allowance and the clearance, for a punch
// and a die made separately (分开加工), and the check that their own tolerances fit
// inside the clearance band. The blank (落料) and the hole (冲孔) are worked apart,
// each with its own wear coefficient and tolerances and its own check, as the
// handbook works a part: a washer's outline and hole differ in size and grade. A
// part with only an outline or only a hole leaves the other size empty. Double
// precision throughout, lengths in mm.
//
// The rules, as the die-design texts give them:
// - blanking: the part takes the die's size, so the die is the reference and is
//   made towards the part's smallest limit, D凹 = D − x1·ΔD (+δ凹1); the punch is the
//   die less the smallest clearance, D凸 = D凹 − Zmin (−δ凸1);
// - piercing: the hole takes the punch's size, so the punch is the reference and
//   is made towards the hole's largest limit, d凸 = d + x2·Δd (−δ凸2); the die is the
//   punch plus the smallest clearance, d凹 = d凸 + Zmin (+δ凹2);
// - made separately only when δ凸 + δ凹 ≤ Zmax − Zmin, on each side with its own
//   tolerances; otherwise the punch and die are made to fit each other (配作): the
//   reference part to its size, the other to the reference's actual size with the
//   clearance Zmin～Zmax.
// - the wear coefficient x by the part's tolerance grade: IT10 and finer 1,
//   IT11～IT13 0.75, IT14 and coarser 0.5.
// Sources: https://paituo.cc/wenda/1138139.html (x by grade, the tolerance
// condition, δ凸 ≈ 0.4·(Zmax − Zmin) and δ凹 ≈ 0.6·(Zmax − Zmin));
// http://www.qq94.com/fjx/1hf0w3_4.html (分开加工 and its condition; 配作: the
// reference part first, blanking the die and piercing the punch, the other to its
// actual size with the clearance).
// The clearance Zmin, Zmax (both sides together) is read from 表2-8 or 表2-9 by the
// sheet's thickness t and the material group (core/clearance_tables.cpp), where
// the field is left empty; a value typed there wins and is marked as modified.
// Every other value from the handbook (x, δ凸, δ凹) is an input.

#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "calculator.h"
#include "calculator_record.h"
#include "calculator_working.h"
#include "clearance_tables.h"

namespace tavrisk {
namespace {

// The check's verdict: punch and die can be made separately, or must be matched.
constexpr const char* kSeparately = "满足";
constexpr const char* kTogether = "不满足";

enum Input : std::size_t {
    kPart,
    kPartTolerance,
    kPartWear,
    kPartPunchTolerance,
    kPartDieTolerance,
    kHole,
    kHoleTolerance,
    kHoleWear,
    kHolePunchTolerance,
    kHoleDieTolerance,
    kThickness,
    kGroup,
    kZMin,
    kZMax,
};

enum Result : std::size_t {
    kDieBlank,
    kPunchBlank,
    kVerdictBlank,
    kPunchHole,
    kDieHole,
    kVerdictHole
};

// δ凸 + δ凹 against Zmax − Zmin is compared within this much (mm), so that the
// tolerances written as the handbook gives them (0.02 + 0.02 against
// 0.140 − 0.100) are not refused for the last bit of a binary fraction.
constexpr double kToleranceSlack = 1e-9;

constexpr HandbookRange WearRange{0.5, 1.0};

// A part's size above this (mm) is most likely typed in another unit (µm): said,
// not refused.
constexpr double kLargestLikelySize = 2000.0;

// One side of the part: the blank's outline or the hole.
struct Side {
    bool blank;  // 落料 (the die is the reference) or 冲孔 (the punch is)
    double size, tolerance, wear, punchTolerance, dieTolerance;
    const char *sizeSymbol, *toleranceSymbol, *wearSymbol, *punchSymbol, *dieSymbol, *verdict;
};

std::string Mm(const Recalculation& run, double value) { return run.MessageNumber(value); }

// The guards of one side's own inputs, in reading order.
bool SideInputsUsable(Recalculation& run, const Side& side)
{
    const std::string size = side.sizeSymbol, tolerance = side.toleranceSymbol;
    const std::string what = side.blank ? "落料件" : "冲孔";
    if (!RequirePositive(run, size, side.size,
                         side.blank ? "落料件尺寸 D 必须大于零" : "冲孔尺寸 d 必须大于零"))
        return false;
    if (std::isnan(side.tolerance)) {
        run.Guard(
            {.title = what + "公差 " + tolerance + " 未输入", .formula = tolerance + " 未输入"},
            what + "公差 " + tolerance + " 未输入：输入了 " + size + " 时须同时输入 " + tolerance);
        return false;
    }
    if (!RequireNotNegative(run, tolerance, side.tolerance,
                            what + "公差 " + tolerance + " 不能为负数"))
        return false;
    if (!(side.wear >= WearRange.low && side.wear <= WearRange.high)) {
        const std::string x = side.wearSymbol;
        run.Guard({.title = "磨损系数 " + x + " 不在 0.5～1 之间",
                   .formula = x + " < 0.5 或 " + x + " > 1",
                   .substituted = run.Substitute("{}", side.wear)},
                  "磨损系数 " + x + " 必须在 0.5～1 之间");
        return false;
    }
    return RequireNotNegative(run, side.punchSymbol, side.punchTolerance,
                              std::string("凸模制造公差 ") + side.punchSymbol + " 不能为负数") &&
           RequireNotNegative(run, side.dieSymbol, side.dieTolerance,
                              std::string("凹模制造公差 ") + side.dieSymbol + " 不能为负数");
}

// The reference part and the other one of a side, as the working and the notes say.
const char* Reference(const Side& side) { return side.blank ? "凹模" : "凸模"; }
const char* Other(const Side& side) { return side.blank ? "凸模" : "凹模"; }

// One side's two sizes and its check; false where a step could not be done.
bool WorkSide(Recalculation& run, const Side& side, double zMin, double zMax, double band)
{
    const std::string x = side.wearSymbol, punch = side.punchSymbol, die = side.dieSymbol;
    const Result referenceResult = side.blank ? kDieBlank : kPunchHole;
    const Result otherResult = side.blank ? kPunchBlank : kDieHole;
    const Result verdictResult = side.blank ? kVerdictBlank : kVerdictHole;
    const std::string referenceSymbol = side.blank ? "D凹" : "d凸";

    const std::optional<double> reference = FormValue(
        run,
        [&] {
            return side.blank
                       ? WorkingStep{.title = "落料凹模尺寸 D凹：以凹模为基准，公差 +" + die,
                                     .explanation =
                                         "凹模磨损后变大，故按工件的最小极限尺寸一侧制造",
                                     .formula = "D凹 = D - " + x + "·ΔD",
                                     .substituted = run.Substitute("{} - {}·{}", side.size,
                                                                   side.wear, side.tolerance),
                                     .result = referenceResult}
                       : WorkingStep{.title = "冲孔凸模尺寸 d凸：以凸模为基准，公差 -" + punch,
                                     .explanation = "凸模磨损后变小，故按孔的最大极限尺寸一侧制造",
                                     .formula = "d凸 = d + " + x + "·Δd",
                                     .substituted = run.Substitute("{} + {}·{}", side.size,
                                                                   side.wear, side.tolerance),
                                     .result = referenceResult};
        },
        side.blank ? Checked<double>(side.size) - Checked<double>(side.wear) * side.tolerance
                   : Checked<double>(side.size) + Checked<double>(side.wear) * side.tolerance);
    if (!reference)
        return false;
    run.Write(referenceResult, *reference);
    if (run.Stopped())
        return false;
    const std::optional<double> other = FormValue(
        run,
        [&] {
            return side.blank
                       ? WorkingStep{.title =
                                         "落料凸模尺寸 D凸：凹模尺寸减最小间隙，公差 -" + punch,
                                     .formula = "D凸 = D凹 - Zmin",
                                     .substituted = run.Substitute("{} - {}", *reference, zMin),
                                     .result = otherResult}
                       : WorkingStep{.title = "冲孔凹模尺寸 d凹：凸模尺寸加最小间隙，公差 +" + die,
                                     .formula = "d凹 = d凸 + Zmin",
                                     .substituted = run.Substitute("{} + {}", *reference, zMin),
                                     .result = otherResult};
        },
        side.blank ? Checked<double>(*reference) - zMin : Checked<double>(*reference) + zMin);
    if (!other)
        return false;
    if (side.blank && *other <= 0.0) {
        run.Guard({.title = "落料凸模尺寸不大于零",
                   .formula = "D凸 ≤ 0",
                   .substituted = run.Substitute("{} ≤ 0", *other)},
                  "落料凸模尺寸 D凸 = " + Mm(run, *other) + "，不大于零：请检查 D、ΔD、" + x +
                      " 与 Zmin");
        return false;
    }
    run.Write(otherResult, *other);
    if (run.Stopped())
        return false;

    // Whether this side's two tolerances fit inside the clearance band.
    const std::optional<double> tolerances = FormValue(
        run,
        [&] {
            return WorkingStep{
                .title = std::string(side.blank ? "落料" : "冲孔") + "凸模与凹模的制造公差之和",
                .formula = punch + " + " + die,
                .substituted = run.Substitute("{} + {}", side.punchTolerance, side.dieTolerance)};
        },
        Checked<double>(side.punchTolerance) + side.dieTolerance);
    if (!tolerances)
        return false;
    const bool separately = *tolerances <= band + kToleranceSlack;
    run.Explain([&] {
        return WorkingStep{.kind = WorkingStepKind::Check,
                           .title = std::string(side.verdict) + "：" +
                                    (side.blank ? "落料" : "冲孔") + "凸模与凹模能否分开加工",
                           .explanation = "比较时容许 10⁻⁹ mm",
                           .formula = punch + " + " + die + " ≤ Zmax - Zmin",
                           .substituted = run.Substitute("{} ≤ {}", *tolerances, band),
                           .value = separately ? "成立" : "不成立",
                           .result = verdictResult};
    });
    run.WriteVerdict(verdictResult, separately ? kSeparately : kTogether);
    if (separately)
        return true;
    run.Note({.title = std::string(side.blank ? "落料" : "冲孔") + "凸模与凹模配作",
              .explanation = std::string("先按 ") + referenceSymbol + " 做" + Reference(side) +
                             "，" + Other(side) + "按其实际尺寸配制"},
             std::string(side.blank ? "落料" : "冲孔") + "：" + punch + " + " + die + "（" +
                 Mm(run, side.punchTolerance) + " + " + Mm(run, side.dieTolerance) +
                 "）大于 Zmax - Zmin（" + Mm(run, zMax) + " - " + Mm(run, zMin) +
                 "），凸模与凹模不宜分开加工，应配作：以" + Reference(side) + "为基准件，" +
                 Other(side) + "按基准件的实际尺寸配制，保证双面间隙 Zmin～Zmax（" + Mm(run, zMin) +
                 "～" + Mm(run, zMax) + " mm）");
    return true;
}

// Where the table's pair was read, as the working names it:
// "表2-8，t = 1.0 mm 一行，08、10、35、09Mn、Q235 列".
std::string TablePlace(const ClearanceColumn& column, const ClearanceCardRow& row)
{
    return ClearanceTableName(*column.card) + "，t = " + row.thickness + " mm 一行，" +
           column.card->materialGroups[column.group] + " 列";
}

// Why the table gives no pair for t and the group.
std::string NoPairReason(const Recalculation& run, const ClearanceColumn& column,
                         const ClearanceReading& reading, double t)
{
    const ClearanceCard& card = *column.card;
    const std::string table = ClearanceTableName(card);
    const std::string thickness = "t = " + Mm(run, t) + " mm";
    switch (reading.match) {
    case ClearanceRowMatch::Below: {
        std::string reason =
            thickness + " 薄于" + table + "有数值的最薄一行 " + reading.firstThickness + " mm";
        if (!card.rows.empty() && !card.rows.front().acrossGroups.empty())
            reason += "（出处在“" + card.rows.front().thickness + "”一行只写“" +
                      card.rows.front().acrossGroups + "”）";
        return reason;
    }
    case ClearanceRowMatch::Above:
        return thickness + " 厚于" + table + "的最厚一行 " + reading.lastThickness + " mm";
    case ClearanceRowMatch::EmptyCell:
        return table + "在 t = " + reading.row->thickness + " mm 一行的" +
               card.materialGroups[column.group] + "列没有数值（" + card.emptyCell + "）";
    case ClearanceRowMatch::Exact:
    case ClearanceRowMatch::NextThicker:
        break;
    }
    return {};
}

bool HasPair(const ClearanceReading& reading)
{
    return reading.match == ClearanceRowMatch::Exact ||
           reading.match == ClearanceRowMatch::NextThicker;
}

// The same value within the last bits: a typed 0.1 is the table's "0.100".
bool SameValue(double a, double b) { return std::fabs(a - b) <= 1e-12; }

void RecalculateDieClearance(Recalculation& run, const InputValues& in)
{
    const Side blank{.blank = true,
                     .size = in.Double(kPart),
                     .tolerance = in.Double(kPartTolerance),
                     .wear = in.Double(kPartWear),
                     .punchTolerance = in.Double(kPartPunchTolerance),
                     .dieTolerance = in.Double(kPartDieTolerance),
                     .sizeSymbol = "D",
                     .toleranceSymbol = "ΔD",
                     .wearSymbol = "x1",
                     .punchSymbol = "δ凸1",
                     .dieSymbol = "δ凹1",
                     .verdict = "校核1"};
    const Side hole{.blank = false,
                    .size = in.Double(kHole),
                    .tolerance = in.Double(kHoleTolerance),
                    .wear = in.Double(kHoleWear),
                    .punchTolerance = in.Double(kHolePunchTolerance),
                    .dieTolerance = in.Double(kHoleDieTolerance),
                    .sizeSymbol = "d",
                    .toleranceSymbol = "Δd",
                    .wearSymbol = "x2",
                    .punchSymbol = "δ凸2",
                    .dieSymbol = "δ凹2",
                    .verdict = "校核2"};
    const double t = in.Double(kThickness);
    const ClearanceColumn& column = ClearanceColumns().at(in.Choice(kGroup));
    const double typedZMin = in.Double(kZMin), typedZMax = in.Double(kZMax);

    // The table's pair first, so that an empty Zmin shows what it stands for even
    // where a guard stops the run.
    ClearanceReading reading;
    if (t > 0.0) {
        reading = ReadClearance(*column.card, column.group, t);
        if (HasPair(reading)) {
            run.HintInput(kZMin, LocalizeDefaultText(reading.zMinText, run.Format()));
            run.HintInput(kZMax, LocalizeDefaultText(reading.zMaxText, run.Format()));
        }
    }

    const bool hasBlank = !std::isnan(blank.size), hasHole = !std::isnan(hole.size);
    if (!hasBlank && !hasHole) {
        run.Guard({.title = "落料件尺寸 D 和冲孔尺寸 d 都未输入", .formula = "D、d 未输入"},
                  "D 和 d 都未输入：至少输入落料件尺寸 D 或冲孔尺寸 d");
        return;
    }
    if ((hasBlank && !SideInputsUsable(run, blank)) || (hasHole && !SideInputsUsable(run, hole)))
        return;
    if (!RequirePositive(run, "t", t, "板厚 t 必须大于零"))
        return;

    // The clearance: as typed, else the table's pair for t and the group.
    const bool pair = HasPair(reading);
    const std::string noPair = pair ? std::string() : NoPairReason(run, column, reading, t);
    for (const auto& [typed, symbol] : {std::pair{typedZMin, "Zmin"}, std::pair{typedZMax, "Zmax"}})
        if (std::isnan(typed) && !pair) {
            run.Guard({.title = std::string(symbol) + " 未输入，间隙表中也没有",
                       .explanation = noPair,
                       .formula = std::string(symbol) + " 未输入"},
                      std::string(symbol) + " 未输入，且" + noPair +
                          "：请输入 Zmin 和 Zmax（凸模与凹模的双面间隙）");
            return;
        }
    const double zMin = std::isnan(typedZMin) ? reading.zMin : typedZMin;
    const double zMax = std::isnan(typedZMax) ? reading.zMax : typedZMax;
    if (!RequireNotNegative(run, "Zmin", zMin, "最小间隙 Zmin 不能为负数"))
        return;
    if (zMin == 0.0) {
        run.Guard({.title = "最小间隙为零",
                   .explanation = "凸模与凹模之间没有间隙，材料不能被剪断分离",
                   .formula = "Zmin = 0"},
                  "最小间隙 Zmin = 0：凸模与凹模之间没有间隙，无法冲裁；请按材料和板厚输入间隙");
        return;
    }
    if (zMax < zMin) {
        run.Guard({.title = "最大间隙小于最小间隙",
                   .formula = "Zmax < Zmin",
                   .substituted = run.Substitute("{} < {}", zMax, zMin)},
                  "最大间隙 Zmax 不能小于最小间隙 Zmin");
        return;
    }
    if (hasBlank && hasHole && !(blank.size > hole.size + zMin)) {
        run.Guard({.title = "落料件外形不大于孔",
                   .explanation = "孔在落料件之内，外形至少要比孔大一个最小间隙",
                   .formula = "D ≤ d + Zmin",
                   .substituted = run.Substitute("{} ≤ {} + {}", blank.size, hole.size, zMin)},
                  "落料件尺寸 D = " + Mm(run, blank.size) +
                      " 不大于冲孔尺寸 d = " + Mm(run, hole.size) + " 加最小间隙 Zmin（" +
                      Mm(run, zMin) + "）：孔在落料件之内，请检查 D 与 d 是否填反");
        return;
    }

    // What the table gave, and where the values used differ from it.
    if (pair) {
        run.Explain([&] {
            return WorkingStep{
                .title = "间隙表中的 Zmin、Zmax",
                .explanation = TablePlace(column, *reading.row) + "（" +
                               column.card->source.substr(column.card->source.find("http")),
                .formula = "Zmin～Zmax",
                .value = reading.zMinText + "～" + reading.zMaxText};
        });
        if (reading.match == ClearanceRowMatch::NextThicker)
            run.Note({.title = "板厚在间隙表的两行之间",
                      .explanation = "出处未说明两行之间如何取值，按较厚一行（间隙较大）取"},
                     "t = " + Mm(run, t) + " mm 在" + ClearanceTableName(*column.card) + "的 " +
                         reading.thinner->thickness + " mm 与 " + reading.row->thickness +
                         " mm 两行之间；出处未说明如何取值，按较厚的 " + reading.row->thickness +
                         " mm 一行取 Zmin～Zmax = " + reading.zMinText + "～" + reading.zMaxText);
        std::string modified;
        for (const auto& [typed, table, symbol] : {std::tuple{typedZMin, reading.zMin, "Zmin"},
                                                   std::tuple{typedZMax, reading.zMax, "Zmax"}})
            if (!std::isnan(typed) && !SameValue(typed, table))
                modified += std::string(modified.empty() ? "" : "，") + symbol + " = " +
                            Mm(run, typed) + "（表中 " + Mm(run, table) + "）";
        if (!modified.empty())
            run.Note(
                {.title = "间隙已修改", .explanation = "输入的间隙优先于表中的数值"},
                "已修改：" + modified + "，按输入的数值计算；" + TablePlace(column, *reading.row));
        if (!std::isnan(typedZMin) && typedZMin > reading.zMax &&
            !SameValue(typedZMin, reading.zMax))
            run.Note({.title = "最小间隙大于表中的最大间隙", .formula = "Zmin > Zmax表"},
                     "Zmin = " + Mm(run, typedZMin) + " 大于" + TablePlace(column, *reading.row) +
                         "的最大间隙 " + reading.zMaxText + "：请检查板厚、材料组和 Zmin");
    } else {
        run.Note({.title = "间隙表中没有这一板厚和材料组的数值", .explanation = noPair},
                 noPair + "，Zmin、Zmax 按输入的数值计算");
    }
    const double band = zMax - zMin;
    run.Explain([&] {
        return WorkingStep{.title = "间隙的变动范围",
                           .formula = "Zmax - Zmin",
                           .substituted = run.Substitute("{} - {}", zMax, zMin),
                           .value = run.Number(band)};
    });
    if (hasBlank && !WorkSide(run, blank, zMin, zMax, band))
        return;
    if (hasHole && !WorkSide(run, hole, zMin, zMax, band))
        return;
    // Said after the sizes, which a size beyond their fields stops.
    for (const Side* side : {&blank, &hole})
        if (!std::isnan(side->size) && side->size > kLargestLikelySize)
            run.Note({.title = std::string(side->sizeSymbol) + " 大于 2000 mm",
                      .formula = std::string(side->sizeSymbol) + " > 2000"},
                     std::string(side->sizeSymbol) + " = " + Mm(run, side->size) +
                         " mm，大于 2000 mm：请检查尺寸的单位（应以 mm 计）");
}

std::vector<InputChoice> GroupChoices()
{
    // The ASCII forms, for a batch cell or an argument typed without a Chinese
    // input method.
    static constexpr const char* kAscii[] = {"Q235",    "",       "40-50",     "",
                                             "soft-al", "copper", "duralumin", "hard-steel"};
    std::vector<InputChoice> choices;
    for (std::size_t i = 0; i < ClearanceColumns().size(); ++i) {
        const ClearanceColumn& column = ClearanceColumns()[i];
        choices.push_back(
            {column.card->materialGroups[column.group], i < std::size(kAscii) ? kAscii[i] : ""});
    }
    return choices;
}

constexpr const char* kWearMeaning =
    "的磨损系数，按其公差等级取：IT10 级以上 1，IT11～IT13 级 0.75，IT14 级及以下 0.5（无单位）";

}  // namespace

const Calculator& DieClearanceCalculator()
{
    static const Calculator calculator{
        .id = "die-clearance",
        .title = "冲裁间隙与刃口尺寸",
        .precision = Precision::Double,
        .inputs = {{.symbol = "D",
                    .caption = "D   =",
                    .defaultText = "40",
                    .meaning =
                        "落料件外形尺寸，取其最大极限尺寸；工件公差为 -ΔD；只冲孔时留空（mm）",
                    .unit = "mm",
                    .mayStayEmpty = true},
                   {.symbol = "ΔD",
                    .caption = "ΔD  =",
                    .defaultText = "0.34",
                    .meaning = "落料件外形尺寸的公差（mm）",
                    .unit = "mm",
                    .mayStayEmpty = true},
                   {"x1", "x1  =", "0.5", std::string("落料件") + kWearMeaning},
                   {"δ凸1", "δ凸1=", "0.02",
                    "落料凸模刃口的制造公差，凸模尺寸取负偏差 -δ凸1；常按 IT6 级，或取 0.4·(Zmax - "
                    "Zmin)（mm）",
                    "mm"},
                   {"δ凹1", "δ凹1=", "0.02",
                    "落料凹模刃口的制造公差，凹模尺寸取正偏差 +δ凹1；常按 IT7 级，或取 0.6·(Zmax - "
                    "Zmin)（mm）",
                    "mm"},
                   {.symbol = "d",
                    .caption = "d   =",
                    .defaultText = "10",
                    .meaning =
                        "冲孔的孔径尺寸，取其最小极限尺寸；工件公差为 +Δd；只落料时留空（mm）",
                    .unit = "mm",
                    .mayStayEmpty = true},
                   {.symbol = "Δd",
                    .caption = "Δd  =",
                    .defaultText = "0.2",
                    .meaning = "冲孔孔径尺寸的公差（mm）",
                    .unit = "mm",
                    .mayStayEmpty = true},
                   {"x2", "x2  =", "0.5", std::string("冲孔") + kWearMeaning},
                   {"δ凸2", "δ凸2=", "0.02",
                    "冲孔凸模刃口的制造公差，凸模尺寸取负偏差 -δ凸2；常按 IT6 级，或取 0.4·(Zmax - "
                    "Zmin)（mm）",
                    "mm"},
                   {"δ凹2", "δ凹2=", "0.02",
                    "冲孔凹模刃口的制造公差，凹模尺寸取正偏差 +δ凹2；常按 IT7 级，或取 0.6·(Zmax - "
                    "Zmin)（mm）",
                    "mm"},
                   {"t", "t   =", "1.0", "板厚，按它在间隙表中查 Zmin、Zmax（mm）", "mm"},
                   {.symbol = "材料组",
                    .caption = "材料组=",
                    .defaultText = "08、10、35、09Mn、Q235",
                    .meaning = "间隙表的材料组（表2-8 汽车拖拉机行业或表2-9 电器仪表行业的列）",
                    .choices = GroupChoices()},
                   {.symbol = "Zmin",
                    .caption = "Zmin=",
                    .defaultText = "",
                    .meaning = "最小合理间隙，凸模与凹模双面间隙之和；留空时按 t 和材料组查间隙表，"
                               "输入的数值优先（mm）",
                    .unit = "mm",
                    .mayStayEmpty = true},
                   {.symbol = "Zmax",
                    .caption = "Zmax=",
                    .defaultText = "",
                    .meaning = "最大合理间隙，凸模与凹模双面间隙之和；留空时按 t 和材料组查间隙表，"
                               "输入的数值优先（mm）",
                    .unit = "mm",
                    .mayStayEmpty = true}},
        .results = {{"D凹", "D凹 =", "39.83", ResultPattern::UpToThreeDecimals,
                     "落料凹模刃口尺寸，以凹模为基准，公差 +δ凹1（mm）", true, "mm"},
                    {"D凸", "D凸 =", "39.73", ResultPattern::UpToThreeDecimals,
                     "落料凸模刃口尺寸，凹模尺寸减 Zmin，公差 -δ凸1（mm）", true, "mm"},
                    {"校核1", "校核1=", "满足", ResultPattern::Verdict,
                     "落料凸模与凹模能否分开加工：δ凸1 + δ凹1 ≤ Zmax - Zmin 时满足；不满足时"
                     "凸模与凹模应配作（无单位）",
                     true},
                    {"d凸", "d凸 =", "10.1", ResultPattern::UpToThreeDecimals,
                     "冲孔凸模刃口尺寸，以凸模为基准，公差 -δ凸2（mm）", true, "mm"},
                    {"d凹", "d凹 =", "10.2", ResultPattern::UpToThreeDecimals,
                     "冲孔凹模刃口尺寸，凸模尺寸加 Zmin，公差 +δ凹2（mm）", true, "mm"},
                    {"校核2", "校核2=", "满足", ResultPattern::Verdict,
                     "冲孔凸模与凹模能否分开加工：δ凸2 + δ凹2 ≤ Zmax - Zmin 时满足；不满足时"
                     "凸模与凹模应配作（无单位）",
                     true}},
        .recalculate = RecalculateDieClearance,
        .introduction =
            "冲裁件的尺寸由刃口决定：落料件的外形等于凹模刃口尺寸，冲孔件的孔等于凸模刃口尺寸。"
            "刃口在使用中磨损，凹模越磨越大，凸模越磨越小，所以落料以凹模为基准，按工件的最小"
            "极限尺寸一侧制造：D凹 = D - x1·ΔD（公差 +δ凹1），凸模比凹模小一个最小间隙："
            "D凸 = D凹 - Zmin（公差 -δ凸1）；冲孔以凸模为基准，按孔的最大极限尺寸一侧制造："
            "d凸 = d + x2·Δd（公差 -δ凸2），凹模比凸模大一个最小间隙：d凹 = d凸 + Zmin"
            "（公差 +δ凹2）。落料和冲孔各有自己的磨损系数和制造公差：D 是落料件的最大极限尺寸"
            "（公差 -ΔD），d 是孔的最小极限尺寸（公差 +Δd）；只落料或只冲孔的零件把另一边的"
            "尺寸留空。x1、x2 是磨损系数（IT10 级以上 1，IT11～IT13 级 0.75，IT14 级及以下 0.5，"
            "https://paituo.cc/wenda/1138139.html ）。"
            "Zmin、Zmax 是双面间隙（凸模与凹模两侧间隙之和），留空时按板厚 t 和材料组查间隙表："
            "汽车拖拉机行业常用冲裁间隙值表2-8 或电器仪表行业常用冲裁间隙值表2-9"
            "（https://m.wenke99.com/p-2162483.html ，https://www.renrendoc.com/p-61486584.html "
            "）；"
            "t 在表的两行之间时出处未说明如何取值，按较厚一行取并提示；输入的数值优先，与表中"
            "不同时提示已修改。"
            "凸模与凹模分开加工时，两者的制造公差必须落在间隙的变动范围之内，落料和冲孔各自校核："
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
                  "落料（D、ΔD、x1、δ凸1、δ凹1）和冲孔（d、Δd、x2、δ凸2、δ凹2）分别计算、分别校核"
                  "（校核1、校核2）；只落料或只冲孔时把另一边的尺寸留空，那一边的结果也留空。"
                  "磨损系数按工件的公差等级取：IT10 级以上 1，IT11～IT13 级 0.75，"
                  "IT14 级及以下 0.5；凸模与凹模分开加工须满足 δ凸 + δ凹 ≤ Zmax - Zmin，"
                  "比较时容许 10⁻⁹ mm（https://paituo.cc/wenda/1138139.html ，"
                  "http://www.qq94.com/fjx/1hf0w3_4.html ）。不满足时该边的“校核”显示“不满足”，"
                  "结果照常给出，计算过程和计算书提示凸模与凹模应配作及其间隙，不弹出警告。"
                  "Zmin、Zmax 留空时按板厚 t 和材料组从表2-8 或表2-9 取（空框中以灰字显示表中的"
                  "数值），计算过程写明哪张表、哪一行、哪一列；t 在两行之间时按较厚一行取并提示；"
                  "t 超出表的范围或表中该格没有数值时提示，间隙须自行输入。输入的间隙优先，与表中"
                  "不同时提示“已修改”；Zmin 大于表中的 Zmax 时提示。"
                  "D 和 d 都未输入，D 或 d 不大于零，ΔD、Δd 未输入或为负数，δ 为负数，x1、x2 不在 "
                  "0.5～1 之间，t 不大于零，Zmin 为负数或为零（没有间隙，无法冲裁），Zmax 小于 "
                  "Zmin，D 不大于 d + Zmin（落料件外形不大于孔），或落料凸模尺寸不大于零时警告；"
                  "D 或 d 大于 2000 mm 时提示检查单位。"
                  "按“间隙表”按钮打开间隙表（表2-8 与表2-9，https://m.wenke99.com/p-2162483.html ，"
                  "https://www.renrendoc.com/p-61486584.html ），选中一种材料在某一板厚下的间隙"
                  "可填入 Zmin 和 Zmax。旧的批量文件中的 x、δ凸、δ凹 列同时用于落料和冲孔。" +
                  SizeChecksHelpNote(),
              .card = ReferenceCard::Clearance,
              .inputGroups = {{"落料", 0}, {"冲孔", 5}, {"间隙", 10}},
              .cardFills = {"Zmin", "Zmax"}},
         .asciiAliases = {{"材料组", "group"},
                          {"ΔD", "tol_D"},
                          {"Δd", "tol_d"},
                          {"δ凸1", "delta_punch1"},
                          {"δ凹1", "delta_die1"},
                          {"δ凸2", "delta_punch2"},
                          {"δ凹2", "delta_die2"}},
         .verdicts = {{"校核1", {kSeparately, kTogether}}, {"校核2", {kSeparately, kTogether}}},
         // The single x, δ凸 and δ凹 of before, when the blank and the hole shared them.
         .retiredInputs = {{.symbol = "x",
                            .ascii = "",
                            .into = {"x1", "x2"},
                            .note = "x 是旧的写法，已分为落料的 x1 和冲孔的 x2：所给的值用作两者"
                                    "（另行给出的除外）"},
                           {.symbol = "δ凸",
                            .ascii = "delta_punch",
                            .into = {"δ凸1", "δ凸2"},
                            .note = "δ凸（delta_punch）是旧的写法，已分为 δ凸1 和 δ凸2："
                                    "所给的值用作两者（另行给出的除外）"},
                           {.symbol = "δ凹",
                            .ascii = "delta_die",
                            .into = {"δ凹1", "δ凹2"},
                            .note = "δ凹（delta_die）是旧的写法，已分为 δ凹1 和 δ凹2："
                                    "所给的值用作两者（另行给出的除外）"}}},
    };
}

}  // namespace tavrisk
