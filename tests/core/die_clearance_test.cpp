// SPDX-License-Identifier: MIT
// The cutting-edge sizes of a blanking die through their texts, as every front end
// runs them: worked cases (the tolerances inside the clearance band and outside it),
// every guard, and the clearance card the screen opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calculator.h"
#include "catalogue.h"
#include "engine_json.h"
#include "test_support.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

RecalculationOutcome RunCase(const Texts& overrides, WorkingRecord record = WorkingRecord::Keep)
{
    const Calculator& calculator = DieClearanceCalculator();
    std::vector<std::string> texts = DefaultInputTexts(calculator);
    for (const auto& [symbol, text] : overrides) {
        bool found = false;
        for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
            if (calculator.inputs[i].symbol == symbol) {
                texts[i] = text;
                found = true;
            }
        EXPECT_TRUE(found) << symbol;
    }
    return RunRecalculate(calculator, texts, {}, record);
}

struct ClearanceCase {
    std::string name;
    Texts inputs;
    std::vector<std::string> shown;  // D凹, D凸, d凸, d凹, 校核
    bool noted;                      // the note that the punch and die be made to fit
};

class DieClearanceWorked : public ::testing::TestWithParam<ClearanceCase> {};

TEST_P(DieClearanceWorked, GivesTheseTextsWithoutAWarning)
{
    const ClearanceCase& c = GetParam();
    for (const WorkingRecord record : {WorkingRecord::Keep, WorkingRecord::Skip}) {
        const RecalculationOutcome outcome = RunCase(c.inputs, record);
        EXPECT_FALSE(outcome.warning) << *outcome.warning;
        EXPECT_EQ(outcome.resultTexts, c.shown);
        ASSERT_EQ(outcome.notes.size(), c.noted ? 1u : 0u);
        if (c.noted) {
            EXPECT_NE(outcome.notes[0].find("应配作"), std::string::npos) << outcome.notes[0];
            EXPECT_NE(outcome.notes[0].find("Zmin～Zmax（0.1～0.14 mm）"), std::string::npos)
                << outcome.notes[0];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DieClearanceWorked,
    ::testing::Values(
        ClearanceCase{"worked example", {}, {"39.83", "39.73", "10.1", "10.2", "满足"}, false},
        // 0.1 + 0.2 against 0.3 - 0 holds only within the slack: in binary
        // fractions the sum is 0.30000000000000004.
        ClearanceCase{"tolerances fill the band exactly",
                      {{"δ凸", "0.1"}, {"δ凹", "0.2"}, {"Zmin", "0"}, {"Zmax", "0.3"}},
                      {"39.83", "39.83", "10.1", "10.1", "满足"},
                      false},
        ClearanceCase{"tolerances wider than the band",
                      {{"δ凸", "0.03"}, {"δ凹", "0.02"}},
                      {"39.83", "39.73", "10.1", "10.2", "不满足"},
                      true},
        ClearanceCase{"fine grade wears the full tolerance",
                      {{"x", "1"}, {"ΔD", "0.1"}, {"Δd", "0.05"}},
                      {"39.9", "39.8", "10.05", "10.15", "满足"},
                      false},
        ClearanceCase{"grade IT11 to IT13",
                      {{"x", "0.75"}, {"Zmin", "0.246"}, {"Zmax", "0.360"}},
                      {"39.745", "39.499", "10.15", "10.396", "满足"},
                      false},
        ClearanceCase{"no clearance band and no tolerances",
                      {{"Zmin", "0"}, {"Zmax", "0"}, {"δ凸", "0"}, {"δ凹", "0"}},
                      {"39.83", "39.83", "10.1", "10.1", "满足"},
                      false}),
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
    EXPECT_TRUE(outcome.notes.empty());
    for (const std::string& text : outcome.resultTexts)
        EXPECT_EQ(text, "");
    EXPECT_EQ(outcome.working.back().message, c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DieClearanceGuard,
    ::testing::Values(
        GuardCase{"D zero", {{"D", "0"}}, "落料件尺寸 D 必须大于零"},
        GuardCase{"part tolerance negative", {{"ΔD", "-0.1"}}, "落料件公差 ΔD 不能为负数"},
        GuardCase{"d negative", {{"d", "-10"}}, "冲孔尺寸 d 必须大于零"},
        GuardCase{"hole tolerance negative", {{"Δd", "-0.2"}}, "冲孔公差 Δd 不能为负数"},
        GuardCase{"x below the range", {{"x", "0.4"}}, "磨损系数 x 必须在 0.5～1 之间"},
        GuardCase{"x above the range", {{"x", "1.01"}}, "磨损系数 x 必须在 0.5～1 之间"},
        GuardCase{"Zmin negative", {{"Zmin", "-0.1"}}, "最小间隙 Zmin 不能为负数"},
        GuardCase{"Zmax below Zmin", {{"Zmax", "0.09"}}, "最大间隙 Zmax 不能小于最小间隙 Zmin"},
        GuardCase{"punch tolerance negative", {{"δ凸", "-0.02"}}, "凸模制造公差 δ凸 不能为负数"},
        GuardCase{"die tolerance negative", {{"δ凹", "-0.02"}}, "凹模制造公差 δ凹 不能为负数"},
        GuardCase{"punch size zero",
                  {{"D", "0.25"}, {"ΔD", "0.3"}, {"Zmin", "0.1"}},
                  "落料凸模尺寸 D凸 = 0，不大于零：请检查 D、ΔD、x 与 Zmin"},
        GuardCase{"punch size negative",
                  {{"D", "0.1"}, {"ΔD", "0.2"}, {"Zmax", "1"}, {"Zmin", "0.5"}},
                  "落料凸模尺寸 D凸 = -0.5，不大于零：请检查 D、ΔD、x 与 Zmin"},
        GuardCase{"a size beyond the field",
                  {{"D", "1e13"}},
                  "D凹 = 9999999999999.83，整数部分超过 12 位，结果框无法完整显示：请检查输入的数值"
                  "及其单位"}),
    testing::CaseName());

TEST(DieClearance, TheWorkingExplainsEachSizeAndTheCheck)
{
    const std::string working = WorkingText(RunCase({{"δ凸", "0.03"}}));
    for (const char* part :
         {"D凹 = D - x·ΔD = 40 - 0.5·0.34 = 39.83", "D凸 = D凹 - Zmin = 39.83 - 0.1",
          "d凸 = d + x·Δd = 10 + 0.5·0.2 = 10.1", "d凹 = d凸 + Zmin = 10.1 + 0.1",
          "δ凸 + δ凹 ≤ Zmax - Zmin", "显示 校核 = 不满足", "凸模与凹模配作"})
        EXPECT_NE(working.find(part), std::string::npos) << part << "\n" << working;
}

TEST(DieClearance, TheVerdictIsTextInTheSheetAndTheJson)
{
    const Calculator& calculator = DieClearanceCalculator();
    const std::vector<std::string> inputs = DefaultInputTexts(calculator);
    const RecalculationOutcome outcome = RunRecalculate(calculator, inputs);
    EXPECT_NE(InputsAndResultsTsv(calculator, inputs, outcome).find("校核\t满足"),
              std::string::npos);
    const std::string catalogue = CatalogueJson();
    EXPECT_NE(catalogue.find(R"("symbol":"校核","caption":"校核=","default":"满足")"),
              std::string::npos);
    EXPECT_NE(catalogue.find(R"("decimals":null)"), std::string::npos);
    EXPECT_NE(catalogue.find(R"("cardButton":"间隙表","card":"clearance")"), std::string::npos);
}

// The card's table is its source's: every row has a thickness and either a text
// across the groups or a Zmin and a Zmax for each group, Zmin not above Zmax, and
// each column grows with the thickness.
TEST(ClearanceCard, RowsAsTheSourcePrintsThemAndTheSourceNamed)
{
    const ClearanceCard& card = BlankingClearanceCard();
    ASSERT_EQ(card.materialGroups.size(), 4u);
    EXPECT_EQ(card.rows.size(), 22u);
    EXPECT_EQ(card.rows.front().acrossGroups, "极小间隙");
    EXPECT_NE(card.source.find("https://m.wenke99.com/p-2162483.html"), std::string::npos);
    std::vector<double> last(8, 0.0);
    for (std::size_t r = 1; r < card.rows.size(); ++r) {
        const ClearanceCardRow& row = card.rows[r];
        ASSERT_EQ(row.clearances.size(), 8u) << row.thickness;
        for (std::size_t g = 0; g < 4; ++g) {
            const std::string& zMin = row.clearances[2 * g];
            const std::string& zMax = row.clearances[2 * g + 1];
            EXPECT_EQ(zMin.empty(), zMax.empty()) << row.thickness;
            if (zMin.empty())
                continue;
            EXPECT_LE(std::stod(zMin), std::stod(zMax)) << row.thickness << " group " << g;
            EXPECT_GE(std::stod(zMin), last[2 * g]) << row.thickness << " group " << g;
            last[2 * g] = std::stod(zMin);
        }
    }
    // The worked example's clearance: Q235 at 1.0 mm.
    EXPECT_EQ(card.rows[6].thickness, "1.0");
    EXPECT_EQ(card.rows[6].clearances[0], "0.100");
    EXPECT_EQ(card.rows[6].clearances[1], "0.140");
    const std::string json = CatalogueJson();
    EXPECT_NE(json.find(R"("clearanceCard":{"title":"表2-8 汽车拖拉机行业常用冲裁间隙值 Z")"),
              std::string::npos);
    EXPECT_NE(json.find(R"({"thickness":"8.0","clearances":["","","1.200","1.680","","","",""])"),
              std::string::npos);
}

// 填入 writes one value of the chosen group into each input the card names: every
// name is an input of every screen whose card this is, and a group holds exactly one
// value per name, so that no value is dropped or written twice.
TEST(ClearanceCard, FillsNameInputsOfTheScreensThatOpenIt)
{
    const ClearanceCard& card = BlankingClearanceCard();
    ASSERT_FALSE(card.fills.empty());
    EXPECT_EQ(card.fills, (std::vector<std::string>{"Zmin", "Zmax"}));
    for (const ClearanceCardRow& row : card.rows) {
        if (row.acrossGroups.empty()) {
            EXPECT_EQ(row.clearances.size(), card.fills.size() * card.materialGroups.size())
                << row.thickness;
        }
    }
    int screens = 0;
    for (const Calculator* calculator : Calculators()) {
        if (ScreenTextsOf(*calculator).cardButton.empty() ||
            ScreenTextsOf(*calculator).card != ReferenceCard::Clearance)
            continue;
        ++screens;
        for (const std::string& symbol : card.fills) {
            const auto& inputs = calculator->inputs;
            EXPECT_TRUE(
                std::any_of(inputs.begin(), inputs.end(),
                            [&](const InputDefinition& input) { return input.symbol == symbol; }))
                << calculator->id << " has no input " << symbol;
        }
    }
    EXPECT_GE(screens, 1);
    EXPECT_NE(CatalogueJson().find(R"("exit":"退      出","fills":["Zmin","Zmax"]})"),
              std::string::npos);
}

}  // namespace
}  // namespace tavrisk
