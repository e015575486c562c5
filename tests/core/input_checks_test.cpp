// SPDX-License-Identifier: MIT
// The slips a checking colleague catches: a strength in kgf/mm², a holder pressure
// in kgf/cm², a modulus in GPa, τ above σb, a press below its work, a corner inside
// the wall, drawing coefficients below any handbook's, a relative thickness off the
// table. Each a warning (nothing shown) or a note (results kept), naming the field
// by the symbol of the screen it stands on.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calculator.h"
#include "materials.h"

namespace tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

RecalculationOutcome RunCase(const Calculator& calculator, const Texts& overrides,
                             WorkingRecord record = WorkingRecord::Keep)
{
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

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

struct SlipCase {
    std::string name;
    const Calculator& calculator;
    Texts inputs;
    std::string warning;             // the warning's start; empty: none
    std::vector<std::string> notes;  // each note's start, in order
};

class InputSlip : public ::testing::TestWithParam<SlipCase> {};

TEST_P(InputSlip, WarnsOrNotesNamingTheField)
{
    const SlipCase& c = GetParam();
    for (const WorkingRecord record : {WorkingRecord::Keep, WorkingRecord::Skip}) {
        const RecalculationOutcome outcome = RunCase(c.calculator, c.inputs, record);
        if (c.warning.empty()) {
            EXPECT_FALSE(outcome.warning) << *outcome.warning;
            EXPECT_FALSE(outcome.resultTexts[0].empty());
        } else {
            ASSERT_TRUE(outcome.warning);
            EXPECT_TRUE(StartsWith(*outcome.warning, c.warning)) << *outcome.warning;
            for (const std::string& text : outcome.resultTexts)
                EXPECT_TRUE(text.empty()) << text;
        }
        ASSERT_EQ(outcome.notes.size(), c.notes.size());
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            EXPECT_TRUE(StartsWith(outcome.notes[i], c.notes[i])) << outcome.notes[i];
    }
}

// The rows of a colleague's check, on the calculators that have the inputs.
INSTANTIATE_TEST_SUITE_P(
    Slips, InputSlip,
    ::testing::Values(
        SlipCase{"KgfStrengthsOnTheCard",
                 CupProcessCalculator(),
                 {{"σb", "30"}, {"τ", "25"}},
                 "",
                 {"σb = 30，低于 50 MPa：是否按 kgf/mm² 输入了？",
                  "τ = 25，低于 50 MPa：是否按 kgf/mm² 输入了？"}},
        SlipCase{"KgfShearStrength", BlankingForceCalculator(), {{"τ", "36"}}, "", {"τ = 36，"}},
        SlipCase{"KgfTensileStrength", BendingForceCalculator(), {{"σb", "40"}}, "", {"σb = 40，"}},
        SlipCase{"KgfYieldStress", SpringbackCalculator(), {{"σs", "40"}}, "", {"σs = 40，"}},
        SlipCase{"ModulusInGigapascals",
                 SpringbackCalculator(),
                 {{"E", "211"}},
                 "",
                 {"E = 211，低于 1000 MPa：是否按 GPa 输入了？"}},
        SlipCase{"HolderPressureInKgfPerSquareCentimetre",
                 DrawingForceCalculator(),
                 {{"q", "25"}},
                 "",
                 {"q = 25，高于 10 MPa：是否按 kgf/cm² 输入了？"}},
        SlipCase{"HolderPressureInKgfOnTheCardOnce",
                 CupProcessCalculator(),
                 {{"q", "25"}},
                 "",
                 {"q = 25，"}},
        SlipCase{"ShearAboveTensile",
                 CupProcessCalculator(),
                 {{"σb", "300"}, {"τ", "600"}},
                 "抗剪强度 τ = 600 大于抗拉强度 σb = 300",
                 {}},
        SlipCase{"PressBelowItsWork",
                 CupProcessCalculator(),
                 {{"k拉", "0.5"}},
                 "压力机系数 k拉 = 0.5 小于 1",
                 {}},
        SlipCase{"CornerInsideTheWallOnTheCard",
                 CupProcessCalculator(),
                 {{"r", "1"}, {"t", "3"}},
                 "圆角半径 r = 1 小于板厚的一半 t/2 = 1.5",
                 {}},
        SlipCase{"NoCornerOnTheCard",
                 CupProcessCalculator(),
                 {{"r", "0"}},
                 "圆角半径 r = 0 小于板厚的一半",
                 {}},
        SlipCase{"CornerInsideTheWall",
                 DrawingStagesCalculator(),
                 {{"r", "0.3"}},
                 "圆角半径 r = 0.3 小于板厚的一半 t/2 = 0.4",
                 {}},
        SlipCase{"FirstDrawBelowEveryHandbook",
                 DrawingStagesCalculator(),
                 {{"m1", "0.26"}},
                 "",
                 {"m1 = 0.26，小于手册所给首次拉深的最小极限拉深系数 0.48"}},
        SlipCase{"FirstDrawBelowEveryHandbookOnTheCard",
                 CupProcessCalculator(),
                 {{"m1", "0.26"}},
                 "",
                 {"m1 = 0.26，"}},
        SlipCase{"RedrawBelowTheFirst",
                 DrawingStagesCalculator(),
                 {{"m2", "0.5"}},
                 "",
                 {"m2 = 0.5，小于手册所给以后各次拉深的最小极限拉深系数 0.73",
                  "m2 = 0.5 小于 m1 = 0.55"}},
        SlipCase{"RedrawBelowTheOneBefore",
                 DrawingStagesCalculator(),
                 {{"m3", "0.76"}},
                 "",
                 {"m3 = 0.76 小于 m2 = 0.78"}},
        SlipCase{"RedrawBelowTheFirstOnTheCard",
                 CupProcessCalculator(),
                 {{"m2", "0.5"}},
                 "",
                 {"m2 = 0.5，", "m2 = 0.5 小于 m1 = 0.55"}},
        SlipCase{"ThinnerThanTheTable",
                 DrawingStagesCalculator(),
                 {{"t", "0.01"}},
                 "",
                 {"100t/D = 0.01，在极限拉深系数表的各栏 0.08～2 之外"}},
        SlipCase{"ThickerThanTheTableOnTheCard",
                 CupProcessCalculator(),
                 {{"t", "5"}},
                 "",
                 {"100t/D = 5.41，在极限拉深系数表的各栏 0.08～2 之外",
                  "r凹2 = 9.022，小于板厚的两倍 2t = 10", "r凹3 = 7.218，", "r凹4 = 5.774，"}},
        SlipCase{"DieRadiusBelowTwiceTheThickness",
                 CupProcessCalculator(),
                 {{"k凹", "0.3"}},
                 "",
                 {"r凹2 = 1.353，", "r凹3 = 0.406，",
                  "r凹4 = 0.122，小于板厚的两倍 2t = 1.6：凹模圆角过小，拉深时易拉裂（手册要求 r凹 "
                  "≥ 2t）"}},
        SlipCase{"HolderWithoutPressure",
                 CupProcessCalculator(),
                 {{"q", "0"}},
                 "第 1 次拉深要用压边圈，而单位压边力 q = 0",
                 {}},
        SlipCase{"TheCardsOwnSymbolInANote",
                 CupProcessCalculator(),
                 {{"K1", "5"}},
                 "",
                 {"K1 = 5，远在手册常见范围 0.5～1 之外"}},
        SlipCase{"TheCardsOwnSymbolInAWarning",
                 CupProcessCalculator(),
                 {{"K2", "0"}},
                 "第 2 次拉深：修正系数 K2 必须大于零",
                 {}},
        SlipCase{"ARadiusBeyondSinglePrecision",
                 CupProcessCalculator(),
                 {{"r", "1e39"}},
                 "圆角半径 r 不能大于拉深件直径 d 的一半",
                 {}},
        SlipCase{"AHeightBeyondSinglePrecision",
                 CupProcessCalculator(),
                 {{"Δh", "1e308"}},
                 "H + Δh 的数值超出范围",
                 {}}),
    [](const ::testing::TestParamInfo<SlipCase>& row) { return row.param.name; });

// What a real part has is said nothing about: the worked examples, the edges of the
// bands, a draw without holder pressure on the drawing-force screen (q = 0 there
// means no holder), a coefficient of a draw the cup does not need.
TEST(InputSlips, RealPartsPassWithoutAWord)
{
    struct Quiet {
        const Calculator& calculator;
        Texts inputs;
    };
    for (const Quiet& c :
         {Quiet{BlankingForceCalculator(), {{"τ", "50"}}},
          Quiet{DrawingForceCalculator(), {{"q", "10"}}},
          Quiet{DrawingForceCalculator(), {{"q", "0"}}},
          Quiet{SpringbackCalculator(), {{"E", "1000"}}},
          Quiet{CupProcessCalculator(), {{"τ", "300"}, {"σb", "300"}}},
          Quiet{CupProcessCalculator(), {{"k冲", "1"}, {"k拉", "1"}, {"k行", "1"}}},
          Quiet{DrawingStagesCalculator(), {{"r", "0.4"}}},
          Quiet{DrawingStagesCalculator(), {{"m1", "0.48"}, {"m2", "0.73"}, {"m3", "0.73"}}},
          Quiet{DrawingStagesCalculator(), {{"m5", "0.1"}}},  // the cup needs four draws
          Quiet{DrawingStagesCalculator(), {{"t", "2"}}}}) {
        const RecalculationOutcome outcome = RunCase(c.calculator, c.inputs);
        EXPECT_FALSE(outcome.warning) << c.calculator.id << " " << *outcome.warning;
        EXPECT_TRUE(outcome.notes.empty()) << c.calculator.id << " " << outcome.notes[0];
    }
    for (const Calculator* calculator : Calculators()) {
        const RecalculationOutcome outcome =
            RunRecalculate(*calculator, DefaultInputTexts(*calculator));
        EXPECT_FALSE(outcome.warning) << calculator->id;
        EXPECT_TRUE(outcome.notes.empty()) << calculator->id << " " << outcome.notes[0];
    }
}

// No material of the table is refused as τ above σb or noted as kgf/mm².
TEST(InputSlips, EveryMaterialOfTheTablePasses)
{
    for (const Calculator* calculator : Calculators()) {
        if (!TakesMaterial(*calculator))
            continue;
        for (const MaterialRow& material : MaterialTable()) {
            std::vector<std::string> texts = DefaultInputTexts(*calculator);
            ApplyMaterial(*calculator, material, texts);
            const RecalculationOutcome outcome = RunRecalculate(*calculator, texts);
            if (outcome.warning) {
                EXPECT_EQ(outcome.warning->find("大于抗拉强度"), std::string::npos)
                    << calculator->id << " " << material.name;
            }
            for (const std::string& note : outcome.notes)
                EXPECT_EQ(note.find("kgf"), std::string::npos)
                    << calculator->id << " " << material.name << " " << note;
        }
    }
}

// The press-factor check belongs to a property of the input, not to its name.
TEST(InputSlips, EveryPressFactorIsChecked)
{
    std::size_t factors = 0;
    for (const Calculator* calculator : Calculators())
        for (const InputDefinition& input : calculator->inputs) {
            if (!input.pressFactor)
                continue;
            ++factors;
            const RecalculationOutcome outcome = RunCase(*calculator, {{input.symbol, "0.9"}});
            ASSERT_TRUE(outcome.warning) << input.symbol;
            EXPECT_TRUE(
                StartsWith(*outcome.warning, "压力机系数 " + input.symbol + " = 0.9 小于 1"))
                << *outcome.warning;
        }
    EXPECT_GE(factors, 1u);
}

}  // namespace
}  // namespace tavrisk
