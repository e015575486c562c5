// SPDX-License-Identifier: MIT
// The cutting-edge sizes of a blanking die through their texts, as every front end
// runs them: the blank and the hole worked apart with their own checks, the
// clearance read from 表2-8 and 表2-9 by thickness and group, every guard and
// note, and the two tables held cell by cell against their source's text.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calculator.h"
#include "catalogue.h"
#include "clearance_tables.h"
#include "engine_json.h"
#include "materials.h"
#include "test_support.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

std::size_t InputIndex(const std::string& symbol)
{
    const Calculator& calculator = DieClearanceCalculator();
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == symbol)
            return i;
    ADD_FAILURE() << "no input " << symbol;
    return 0;
}

RecalculationOutcome RunCase(const Texts& overrides, WorkingRecord record = WorkingRecord::Keep,
                             const NumberFormat& format = {})
{
    const Calculator& calculator = DieClearanceCalculator();
    std::vector<std::string> texts = DefaultInputTexts(calculator, format);
    for (const auto& [symbol, text] : overrides)
        texts[InputIndex(symbol)] = text;
    return RunRecalculate(calculator, texts, format, record);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The washer of the handbook: blank Ø40 −0.34, hole Ø10 +0.2, t 1.0, Q235.
const std::vector<std::string> kWasher{"39.83", "39.73", "不满足", "10.1", "10.2", "满足"};

struct ClearanceCase {
    std::string name;
    Texts inputs;
    std::vector<std::string> shown;  // D凹, D凸, 校核1, d凸, d凹, 校核2
    std::vector<std::string> notes;  // a part of each note, in order
};

class DieClearanceWorked : public ::testing::TestWithParam<ClearanceCase> {};

TEST_P(DieClearanceWorked, GivesTheseTextsAndNotesWithoutAWarning)
{
    const ClearanceCase& c = GetParam();
    for (const WorkingRecord record : {WorkingRecord::Keep, WorkingRecord::Skip}) {
        const RecalculationOutcome outcome = RunCase(c.inputs, record);
        EXPECT_FALSE(outcome.warning) << *outcome.warning;
        EXPECT_EQ(outcome.resultTexts, c.shown);
        ASSERT_EQ(outcome.notes.size(), c.notes.size()) << ::testing::PrintToString(outcome.notes);
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            EXPECT_TRUE(Contains(outcome.notes[i], c.notes[i])) << outcome.notes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DieClearanceWorked,
    ::testing::Values(
        // Ø40: 0.02 + 0.03 > 0.140 − 0.100; Ø10: 0.02 + 0.02 fills the band exactly.
        ClearanceCase{"worked example", {}, {"39.83", "39.73", "满足", "10.1", "10.2", "满足"}, {}},
        ClearanceCase{"washer",
                      {{"δ凹1", "0.03"}},
                      kWasher,
                      {"落料：δ凸1 + δ凹1（0.02 + 0.03）大于 Zmax - Zmin（0.14 - 0.1），凸模与凹模"
                       "不宜分开加工，应配作：以凹模为基准件，凸模按基准件的实际尺寸配制，保证双面"
                       "间隙 Zmin～Zmax（0.1～0.14 mm）"}},
        ClearanceCase{"washer with the table's values typed",
                      {{"δ凹1", "0.03"}, {"Zmin", "0.1"}, {"Zmax", "0.140"}},
                      kWasher,
                      {"落料："}},
        ClearanceCase{
            "blank only", {{"d", ""}, {"Δd", ""}}, {"39.83", "39.73", "满足", "", "", ""}, {}},
        ClearanceCase{
            "hole only", {{"D", ""}, {"ΔD", ""}}, {"", "", "", "10.1", "10.2", "满足"}, {}},
        ClearanceCase{
            "each side its own wear and tolerances",
            {{"x1", "1"}, {"ΔD", "0.1"}, {"δ凹1", "0.02"}, {"x2", "0.75"}, {"Δd", "0.04"}},
            {"39.9", "39.8", "满足", "10.03", "10.13", "满足"},
            {}},
        // 表2-9, 紫铜、黄铜、软钢 at 1.0 mm: 0.050～0.070, a band of 0.02.
        ClearanceCase{
            "copper from the instrument trades' table",
            {{"材料组", "copper"}, {"δ凹1", "0.03"}},
            {"39.83", "39.78", "不满足", "10.1", "10.15", "不满足"},
            {"落料：", "冲孔：δ凸2 + δ凹2（0.02 + 0.02）大于 Zmax - Zmin（0.07 - 0.05）"}},
        ClearanceCase{
            "between two rows the thicker one",
            {{"t", "1.1"}, {"δ凹1", "0.03"}},
            {"39.83", "39.704", "满足", "10.1", "10.226", "满足"},
            {"t = 1.1 mm 在表2-8的 1.0 mm 与 1.2 mm 两行之间；出处未说明如何取值，按较厚的 "
             "1.2 mm 一行取 Zmin～Zmax = 0.126～0.180"}},
        ClearanceCase{"a clearance typed over the table",
                      {{"Zmin", "0.12"}},
                      {"39.83", "39.71", "不满足", "10.1", "10.22", "不满足"},
                      {"已修改：Zmin = 0.12（表中 0.1），按输入的数值计算；表2-8，t = 1.0 mm 一行，"
                       "08、10、35、09Mn、Q235 列",
                       "落料：", "冲孔："}},
        ClearanceCase{"Zmin above the table's Zmax",
                      {{"Zmin", "5"}, {"Zmax", "6"}},
                      {"39.83", "34.83", "满足", "10.1", "15.1", "满足"},
                      {"已修改：Zmin = 5（表中 0.1），Zmax = 6（表中 0.14）",
                       "Zmin = 5 大于表2-8，t = 1.0 mm 一行，08、10、35、09Mn、Q235 列的最大间隙 "
                       "0.140：请检查板厚、材料组和 Zmin"}},
        ClearanceCase{"a thickness beyond the table, the clearance typed",
                      {{"t", "12"}, {"Zmin", "1.5"}, {"Zmax", "2"}},
                      {"39.83", "38.33", "满足", "10.1", "11.6", "满足"},
                      {"t = 12 mm 厚于表2-8的最厚一行 8.0 mm，Zmin、Zmax 按输入的数值计算"}},
        ClearanceCase{"a size in µm",
                      {{"D", "40000"}, {"ΔD", "340"}, {"d", ""}, {"Δd", ""}, {"δ凹1", "0.02"}},
                      {"39830.0", "39829.9", "满足", "", "", ""},
                      {"D = 40000 mm，大于 2000 mm：请检查尺寸的单位（应以 mm 计）"}}),
    testing::CaseName());

struct GuardCase {
    std::string name;
    Texts inputs;
    std::string warning;
};

class DieClearanceGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(DieClearanceGuard, WarnsAndShowsNothing)
{
    const GuardCase& c = GetParam();
    const RecalculationOutcome outcome = RunCase(c.inputs);
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(*outcome.warning, c.warning);
    EXPECT_TRUE(outcome.notes.empty()) << outcome.notes.front();
    for (const std::string& text : outcome.resultTexts)
        EXPECT_EQ(text, "");
    EXPECT_EQ(outcome.working.back().message, c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DieClearanceGuard,
    ::testing::Values(
        GuardCase{"no size at all",
                  {{"D", ""}, {"ΔD", ""}, {"d", ""}, {"Δd", ""}},
                  "D 和 d 都未输入：至少输入落料件尺寸 D 或冲孔尺寸 d"},
        GuardCase{"D zero", {{"D", "0"}}, "落料件尺寸 D 必须大于零"},
        GuardCase{"part tolerance missing",
                  {{"ΔD", ""}},
                  "落料件公差 ΔD 未输入：输入了 D 时须同时输入 ΔD"},
        GuardCase{"part tolerance negative", {{"ΔD", "-0.1"}}, "落料件公差 ΔD 不能为负数"},
        GuardCase{"d negative", {{"d", "-10"}}, "冲孔尺寸 d 必须大于零"},
        GuardCase{
            "hole tolerance missing", {{"Δd", ""}}, "冲孔公差 Δd 未输入：输入了 d 时须同时输入 Δd"},
        GuardCase{"x1 below the range", {{"x1", "0.4"}}, "磨损系数 x1 必须在 0.5～1 之间"},
        GuardCase{"x2 above the range", {{"x2", "1.01"}}, "磨损系数 x2 必须在 0.5～1 之间"},
        GuardCase{"punch tolerance negative", {{"δ凸2", "-0.02"}}, "凸模制造公差 δ凸2 不能为负数"},
        GuardCase{"die tolerance negative", {{"δ凹1", "-0.02"}}, "凹模制造公差 δ凹1 不能为负数"},
        GuardCase{"thickness zero", {{"t", "0"}}, "板厚 t 必须大于零"},
        GuardCase{"Zmin negative", {{"Zmin", "-0.1"}}, "最小间隙 Zmin 不能为负数"},
        GuardCase{"no clearance",
                  {{"Zmin", "0"}},
                  "最小间隙 Zmin = 0：凸模与凹模之间没有间隙，无法冲裁；请按材料和板厚输入间隙"},
        GuardCase{"Zmax below Zmin", {{"Zmax", "0.09"}}, "最大间隙 Zmax 不能小于最小间隙 Zmin"},
        GuardCase{"blank smaller than its hole",
                  {{"D", "10"}, {"d", "40"}},
                  "落料件尺寸 D = 10 不大于冲孔尺寸 d = 40 加最小间隙 Zmin（0.1）：孔在落料件之内，"
                  "请检查 D 与 d 是否填反"},
        GuardCase{"thinner than the table, no clearance typed",
                  {{"t", "0.3"}},
                  "Zmin 未输入，且t = 0.3 mm 薄于表2-8有数值的最薄一行 0.5 mm（出处在“小于0.5”一行"
                  "只写“极小间隙”）：请输入 Zmin 和 Zmax（凸模与凹模的双面间隙）"},
        GuardCase{"a cell the source leaves empty",
                  {{"材料组", "65Mn"}, {"t", "2"}, {"Zmin", "0.3"}},
                  "Zmax 未输入，且表2-8在 t = 2.0 mm 一行的65Mn列没有数值（出处此格为空）：请输入 "
                  "Zmin 和 Zmax（凸模与凹模的双面间隙）"},
        GuardCase{"punch size zero",
                  {{"D", "0.25"}, {"ΔD", "0.3"}, {"d", ""}, {"Δd", ""}, {"Zmin", "0.1"}},
                  "落料凸模尺寸 D凸 = 0，不大于零：请检查 D、ΔD、x1 与 Zmin"},
        GuardCase{"a size beyond the field",
                  {{"D", "1e13"}},
                  "D凹 = 9999999999999.83，整数部分超过 12 位，结果框无法完整显示：请检查输入的数值"
                  "及其单位"}),
    testing::CaseName());

TEST(DieClearance, TheWorkingNamesTheTableRowAndColumnAndEachSide)
{
    const std::string working = WorkingText(RunCase({{"δ凹1", "0.03"}}));
    for (const char* part :
         {"表2-8，t = 1.0 mm 一行，08、10、35、09Mn、Q235 列", "0.100～0.140",
          "D凹 = D - x1·ΔD = 40 - 0.5·0.34 = 39.83", "D凸 = D凹 - Zmin = 39.83 - 0.1",
          "d凸 = d + x2·Δd = 10 + 0.5·0.2 = 10.1", "d凹 = d凸 + Zmin = 10.1 + 0.1",
          "δ凸1 + δ凹1 ≤ Zmax - Zmin", "δ凸2 + δ凹2 ≤ Zmax - Zmin", "显示 校核1 = 不满足",
          "显示 校核2 = 满足", "落料凸模与凹模配作"})
        EXPECT_TRUE(Contains(working, part)) << part << "\n" << working;
}

// An empty Zmin shows what it stands for, in the run's number format, even where
// a guard stops the run; a typed one has nothing to show.
TEST(DieClearance, EmptyClearancesShowTheTablesPair)
{
    const std::size_t zMin = InputIndex("Zmin"), zMax = InputIndex("Zmax");
    RecalculationOutcome outcome = RunCase({{"D", "0"}});
    ASSERT_GT(outcome.inputHints.size(), zMax);
    EXPECT_EQ(outcome.inputHints[zMin], "0.100");
    EXPECT_EQ(outcome.inputHints[zMax], "0.140");
    EXPECT_EQ(outcome.inputHints[InputIndex("D")], "");
    NumberFormat comma;
    comma.decimalSeparator = ',';
    outcome = RunCase({{"材料组", "软铝"}, {"t", "0,2"}}, WorkingRecord::Skip, comma);
    ASSERT_GT(outcome.inputHints.size(), zMax);
    EXPECT_EQ(outcome.inputHints[zMin], "0,008");
    EXPECT_EQ(outcome.inputHints[zMax], "0,012");
    outcome = RunCase({{"t", "12"}});
    EXPECT_TRUE(outcome.inputHints.empty() || outcome.inputHints[zMin].empty());
    const std::vector<std::string> defaults = DefaultInputTexts(DieClearanceCalculator());
    const std::string json = OutcomeJson(DieClearanceCalculator(), defaults,
                                         RunRecalculate(DieClearanceCalculator(), defaults));
    EXPECT_TRUE(Contains(json, R"("inputHints":{"Zmin":"0.100","Zmax":"0.140"})")) << json;
}

TEST(DieClearance, TheGroupIsChosenByItsHeadingOrItsAsciiName)
{
    const InputDefinition& group = DieClearanceCalculator().inputs[InputIndex("材料组")];
    ASSERT_EQ(group.choices.size(), 8u);
    EXPECT_EQ(MatchChoice(group, "q235"), 0u);
    EXPECT_EQ(MatchChoice(group, "16Mn"), 1u);
    EXPECT_EQ(MatchChoice(group, "软铝"), 4u);
    EXPECT_EQ(MatchChoice(group, "紫铜、黄铜、软钢(C0.08~0.2)"), 5u);
    EXPECT_EQ(MatchChoice(group, "HARD-STEEL"), 7u);
    EXPECT_FALSE(MatchChoice(group, "Q345"));
}

TEST(DieClearance, TheVerdictsAreTextInTheSheetAndTheJson)
{
    const Calculator& calculator = DieClearanceCalculator();
    std::vector<std::string> inputs = DefaultInputTexts(calculator);
    inputs[InputIndex("δ凹1")] = "0.03";
    const RecalculationOutcome outcome = RunRecalculate(calculator, inputs);
    const std::string tsv = InputsAndResultsTsv(calculator, inputs, outcome);
    EXPECT_TRUE(Contains(tsv, "校核1\t不满足")) << tsv;
    EXPECT_TRUE(Contains(tsv, "校核2\t满足")) << tsv;
    const std::string catalogue = CatalogueJson();
    EXPECT_TRUE(Contains(catalogue, R"("symbol":"校核2","caption":"校核2=","default":"满足")"));
    EXPECT_TRUE(Contains(catalogue, R"("cardButton":"间隙表","card":"clearance")"));
}

// A material fills the group whose heading names its grade, and nothing where
// none does; the group's text is never localized as a number would be.
TEST(DieClearance, AMaterialChoosesTheGroupThatNamesIt)
{
    const Calculator& calculator = DieClearanceCalculator();
    EXPECT_TRUE(TakesMaterial(calculator));
    const std::size_t group = InputIndex("材料组");
    struct Named {
        const char* material;
        const char* group;  // "" where no heading names it
    };
    for (const Named& c :
         {Named{"Q235", "08、10、35、09Mn、Q235"}, Named{"65Mn", "65Mn"},
          Named{"10", "08、10、35、09Mn、Q235"}, Named{"H62-M", ""}, Named{"304", ""}}) {
        const MaterialRow* row = FindMaterial(c.material);
        ASSERT_TRUE(row) << c.material;
        const std::vector<MaterialFill> fills = MaterialFills(calculator, *row);
        if (*c.group == '\0') {
            EXPECT_TRUE(fills.empty()) << c.material;
            continue;
        }
        ASSERT_EQ(fills.size(), 1u) << c.material;
        EXPECT_EQ(fills[0].input, group);
        EXPECT_EQ(fills[0].text, std::string(c.group));
        NumberFormat comma;
        comma.decimalSeparator = ',';
        std::vector<std::string> texts = DefaultInputTexts(calculator, comma);
        texts[group] = "软铝";
        ApplyMaterial(calculator, *row, texts, comma);
        EXPECT_EQ(texts[group], c.group);
        EXPECT_EQ(MaterialStatusText(calculator, *row, texts, comma), "已填入 材料组");
        texts[group] = "16Mn";
        EXPECT_EQ(MaterialStatusText(calculator, *row, texts, comma), "已修改：材料组");
    }
}

// ReadClearance at a row, between two rows and beyond the table, for both tables.
struct ReadingCase {
    std::string name;
    const ClearanceCard* card;
    std::size_t group;
    double t;
    ClearanceRowMatch match;
    std::string row, zMin, zMax;
};

class ClearanceRows : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ClearanceRows, ReadTheRowTheRuleGives)
{
    const ReadingCase& c = GetParam();
    const ClearanceReading reading = ReadClearance(*c.card, c.group, c.t);
    EXPECT_EQ(reading.match, c.match);
    EXPECT_EQ(reading.row ? reading.row->thickness : "", c.row);
    EXPECT_EQ(reading.zMinText, c.zMin);
    EXPECT_EQ(reading.zMaxText, c.zMax);
}

const ClearanceCard* const kCars = &BlankingClearanceCard();
const ClearanceCard* const kInstruments = &InstrumentClearanceCard();

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearanceRows,
    ::testing::Values(
        ReadingCase{"cars_at_1", kCars, 0, 1.0, ClearanceRowMatch::Exact, "1.0", "0.100", "0.140"},
        ReadingCase{"cars_at_first_row", kCars, 0, 0.5, ClearanceRowMatch::Exact, "0.5", "0.040",
                    "0.060"},
        ReadingCase{"cars_between", kCars, 0, 1.1, ClearanceRowMatch::NextThicker, "1.2", "0.126",
                    "0.180"},
        ReadingCase{"cars_just_above_a_row", kCars, 2, 1.75 + 1e-6, ClearanceRowMatch::NextThicker,
                    "2.0", "0.260", "0.380"},
        ReadingCase{"cars_below", kCars, 0, 0.3, ClearanceRowMatch::Below, "", "", ""},
        ReadingCase{"cars_last_row", kCars, 1, 8.0, ClearanceRowMatch::Exact, "8.0", "1.200",
                    "1.680"},
        ReadingCase{"cars_beyond", kCars, 1, 8.5, ClearanceRowMatch::Above, "", "", ""},
        ReadingCase{"cars_empty_cell", kCars, 0, 6.5, ClearanceRowMatch::EmptyCell, "6.5", "", ""},
        ReadingCase{"cars_65Mn_ends_at_1", kCars, 3, 1.2, ClearanceRowMatch::EmptyCell, "1.2", "",
                    ""},
        ReadingCase{"instruments_first_row", kInstruments, 0, 0.2, ClearanceRowMatch::Exact, "0.2",
                    "0.008", "0.012"},
        ReadingCase{"instruments_between", kInstruments, 1, 0.25, ClearanceRowMatch::NextThicker,
                    "0.3", "0.015", "0.021"},
        ReadingCase{"instruments_last_row", kInstruments, 0, 10.0, ClearanceRowMatch::Exact, "10.0",
                    "0.900", "1.100"},
        ReadingCase{"instruments_below", kInstruments, 0, 0.1, ClearanceRowMatch::Below, "", "",
                    ""},
        ReadingCase{"instruments_beyond", kInstruments, 0, 10.5, ClearanceRowMatch::Above, "", "",
                    ""},
        ReadingCase{"instruments_unread_cell", kInstruments, 1, 8.0, ClearanceRowMatch::EmptyCell,
                    "8.0", "0.800", ""},
        ReadingCase{"instruments_hard_steel", kInstruments, 3, 0.2, ClearanceRowMatch::EmptyCell,
                    "0.2", "0.014", ""}),
    [](const ::testing::TestParamInfo<ReadingCase>& param) { return param.param.name; });

// The source's text as its copies give it, flattened column by column: the
// thicknesses, then every figure of the table, column after column, each five
// characters. Every cell of the card, read column by column from the top and
// skipping the empty ones, must give back exactly this text, so that no figure is
// mistyped, lost or moved to another column.
std::string ColumnsAsTheSourceRunsThem(const ClearanceCard& card)
{
    std::string text;
    const std::size_t columns = card.materialGroups.size() * 2;
    for (std::size_t c = 0; c < columns; ++c)
        for (const ClearanceCardRow& row : card.rows)
            if (c < row.clearances.size())
                text += row.clearances[c];
    return text;
}

std::string Thicknesses(const ClearanceCard& card)
{
    std::string text;
    for (const ClearanceCardRow& row : card.rows)
        if (row.acrossGroups.empty())
            text += row.thickness;
    return text;
}

// https://www.renrendoc.com/p-61486584.html (the same text at
// https://m.wenke99.com/p-2162483.html), 表2-8 after its headings.
constexpr const char* kCarsThicknesses =
    "0.50.60.70.80.91.01.21.51.752.02.12.52.753.03.54.04.55.56.06.58.0";
constexpr const char* kCarsFigures =
    "0.0400.0480.0640.0720.0900.1000.1260.1320.2200.2460.2600.3600.4000.4600.5400.6400.7200.9401."
    "080"
    "0.0600.0720.0920.1040.1260.1400.1800.2400.3200.3600.3800.5000.5600.6400.7400.8801.0001.2801."
    "440"
    "0.0400.0480.0640.0720.0900.1000.1320.1700.2200.2600.2800.3800.4200.4800.5800.6800.6800.7800."
    "840"
    "0.9401.2000.0600.0720.0900.1040.1260.1400.1800.2400.3200.3800.4000.5400.6000.6600.7800.9200."
    "960"
    "1.1001.2001.3001.6800.0400.0480.0640.0720.0900.1000.1320.1700.2200.2600.2800.3800.4200.4800."
    "580"
    "0.6800.7800.9801.1400.0600.0720.0920.1040.1260.1400.1800.2300.3200.3800.4000.5400.6000.6600."
    "780"
    "0.9201.0401.3201.5000.0400.0480.0640.0640.0900.0900.0600.0720.0920.0920.1260.126";

// 表2-9: the thicknesses and the first three columns as the renrendoc copy gives
// them to 10.0 mm; the next three and 硬钢's first figures as the wenke99 copy
// gives them, to 7.0 mm, where both copies break off.
constexpr const char* kInstrumentThicknesses =
    "0.20.30.40.50.60.70.80.91.01.21.51.82.02.22.52.83.03.54.04.55.06.07.08.09.010.0";
constexpr const char* kInstrumentFigures =
    "0.0080.0120.0160.0200.0240.0280.0320.0360.0400.0500.0750.0900.1000.1320.1500.1680.1800.2450."
    "2800.3150.3500.4800.5600.7200.8700.900"
    "0.0120.0180.0240.0300.0360.0420.0480.0540.0600.0840.1050.1260.1400.1760.2000.2240.2400.3150."
    "3600.4050.4500.6000.7000.8800.9901.100"
    "0.0100.0150.0200.0250.0300.0350.0400.0450.0500.0720.0900.1080.1200.1540.1750.1960.2100.2800."
    "3200.3600.4000.5400.6300.8000.9001.000"
    "0.0140.0210.0280.0350.0420.0490.0560.0630.0700.0960.1200.1440.1600.1980.2250.2520.2700.3500."
    "4000.4500.500"
    "0.6600.770"
    "0.0120.0180.0240.0300.0360.0420.0480.0540.0600.0840.1050.1260.1400.1760.2000.2240.2400.3150."
    "3600.4050.4500.6000.700"
    "0.0160.0240.0320.0400.0480.0560.0640.0720.0800.1080.1350.1620.1800.2200.2500.2800.3000.3850."
    "4400.4900.5500.7200.840"
    "0.0140.0210.0280.0350.0420.0490.0560.0630.070";

TEST(ClearanceTables, EveryCellIsTheSourcesFigureInItsColumn)
{
    EXPECT_EQ(Thicknesses(BlankingClearanceCard()), kCarsThicknesses);
    EXPECT_EQ(ColumnsAsTheSourceRunsThem(BlankingClearanceCard()), kCarsFigures);
    EXPECT_EQ(Thicknesses(InstrumentClearanceCard()), kInstrumentThicknesses);
    EXPECT_EQ(ColumnsAsTheSourceRunsThem(InstrumentClearanceCard()), kInstrumentFigures);
    // Empty cells only at the foot of a column, as a copy that breaks off leaves them.
    for (const ClearanceCard* card : ClearanceCards())
        for (std::size_t c = 0; c < card->materialGroups.size() * 2; ++c) {
            bool ended = false;
            for (const ClearanceCardRow& row : card->rows) {
                if (row.clearances.empty())
                    continue;
                ASSERT_EQ(row.clearances.size(), card->materialGroups.size() * 2) << row.thickness;
                if (row.clearances[c].empty())
                    ended = true;
                else
                    EXPECT_FALSE(ended)
                        << card->title << " column " << c << " at " << row.thickness;
            }
        }
}

// Where a group has both figures, Zmin is below Zmax and neither falls as the
// sheet gets thicker: a figure in the wrong row would show as a step back.
TEST(ClearanceTables, PairsAreOrderedAndGrowWithThickness)
{
    for (const ClearanceCard* card : ClearanceCards()) {
        EXPECT_EQ(card->fills, (std::vector<std::string>{"Zmin", "Zmax"}));
        std::vector<double> last(card->materialGroups.size() * 2, 0.0);
        for (const ClearanceCardRow& row : card->rows)
            for (std::size_t c = 0; c < row.clearances.size(); ++c) {
                if (row.clearances[c].empty())
                    continue;
                const double value = std::stod(row.clearances[c]);
                EXPECT_GE(value, last[c]) << card->title << " " << row.thickness << " column " << c;
                last[c] = value;
                if (c % 2 == 0 && !row.clearances[c + 1].empty()) {
                    EXPECT_LT(value, std::stod(row.clearances[c + 1])) << row.thickness;
                }
            }
    }
    EXPECT_NE(InstrumentClearanceCard().source.find("https://www.renrendoc.com/p-61486584.html"),
              std::string::npos);
    const std::string json = CatalogueJson();
    EXPECT_TRUE(Contains(json, R"("title":"表2-9 电器仪表行业常用冲裁间隙值 Z")"))
        << "表2-9 in the JSON";
}

// 填入 writes one value of the chosen group into each input the card names: every
// name is an input of every screen whose card this is.
TEST(ClearanceTables, FillsNameInputsOfTheScreensThatOpenThem)
{
    int screens = 0;
    for (const Calculator* calculator : Calculators()) {
        if (ScreenTextsOf(*calculator).cardButton.empty() ||
            ScreenTextsOf(*calculator).card != ReferenceCard::Clearance)
            continue;
        ++screens;
        for (const ClearanceCard* card : ClearanceCards())
            for (const std::string& symbol : card->fills) {
                const auto& inputs = calculator->inputs;
                EXPECT_TRUE(std::any_of(
                    inputs.begin(), inputs.end(),
                    [&](const InputDefinition& input) { return input.symbol == symbol; }))
                    << calculator->id << " has no input " << symbol;
            }
    }
    EXPECT_GE(screens, 1);
}

}  // namespace
}  // namespace tavrisk
