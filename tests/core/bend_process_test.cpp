// SPDX-License-Identifier: MIT
// The process card of a bent part: each operation's figures are what the single
// calculator shows for the card's own texts, on seeded random L and U parts; the
// guards of the single calculators and the card's own warn with their operation's
// prefix and show nothing; the smallest bend radius is the handbook table's, read
// against the page's own text, and checked at, below and above each cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bend_process.h"
#include "calculator.h"
#include "chained_operation.h"
#include "materials.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

std::vector<std::string> CardTexts(const Texts& overrides)
{
    const Calculator& card = BendProcessCalculator();
    std::vector<std::string> texts = DefaultInputTexts(card);
    for (const auto& [symbol, text] : overrides) {
        bool found = false;
        for (std::size_t i = 0; i < card.inputs.size(); ++i)
            if (card.inputs[i].symbol == symbol) {
                texts[i] = text;
                found = true;
            }
        EXPECT_TRUE(found) << symbol;
    }
    return texts;
}

Texts ByResult(const Calculator& calculator, const RecalculationOutcome& outcome)
{
    Texts shown;
    for (std::size_t i = 0; i < calculator.results.size(); ++i)
        shown[calculator.results[i].symbol] = outcome.resultTexts[i];
    return shown;
}

// A single calculator on the texts given by symbol; `warning` receives its warning.
Texts Single(const Calculator& calculator, const Texts& inputs, const NumberFormat& format,
             std::optional<std::string>* warning = nullptr)
{
    std::vector<std::string> texts;
    for (const InputDefinition& input : calculator.inputs)
        texts.push_back(inputs.at(input.symbol));
    const RecalculationOutcome outcome = RunRecalculate(calculator, texts, format);
    if (warning)
        *warning = outcome.warning;
    else
        EXPECT_FALSE(outcome.warning) << calculator.id << ": " << *outcome.warning;
    return ByResult(calculator, outcome);
}

double Read(const std::string& text, const NumberFormat& format)
{
    return ReadInput(text, Precision::Double, format).value;
}

class PartMaker {
public:
    explicit PartMaker(std::uint64_t seed) : engine_(seed) {}

    // A bracket a process engineer could draw: hundredths of a millimetre, the
    // handbook values near their usual ones, the bend radius from a tenth of the
    // thickness (some below the table's smallest radius) to ten thicknesses.
    Texts Next(const NumberFormat& format)
    {
        const double t = Hundredths(0.3, 4), strength = Hundredths(250, 600);
        Texts part{{"形状", Uniform(0, 1) == 0 ? "L形" : "U形"},
                   {"L1", Text(Hundredths(3, 120), format)},
                   {"L2", Text(Hundredths(3, 200), format)},
                   {"L3", Text(Hundredths(3, 120), format)},
                   {"T", Text(t, format)},
                   {"R1", Text(Hundredths(0.12 * t, 10 * t), format)},
                   {"R2", Text(Hundredths(0.12 * t, 10 * t), format)},
                   {"a1", Text(Hundredths(30, 150), format)},
                   {"a2", Text(Hundredths(30, 150), format)},
                   {"b", Text(Hundredths(5, 300), format)},
                   {"τ", Text(Hundredths(0.6 * strength, 0.9 * strength), format)},
                   {"σb", Text(strength, format)},
                   {"σs", Text(Hundredths(0.4 * strength, 0.9 * strength), format)},
                   {"E", Text(Hundredths(68000, 212000), format)},
                   {"K", Text(Hundredths(1.1, 1.3), format)},
                   {"K卸", Text(Hundredths(0.02, 0.08), format)},
                   {"K推", Text(Hundredths(0.03, 0.1), format)},
                   {"K顶", Text(Hundredths(0.03, 0.14), format)},
                   {"n件", std::to_string(Uniform(0, 8))},
                   {"K弯", Text(Hundredths(1.1, 1.5), format)},
                   {"k冲", Text(Hundredths(1.1, 2), format)},
                   {"k弯", Text(Hundredths(1.1, 2), format)}};
        const std::vector<MinimumRadiusRow>& table = MinimumRadiusTable();
        const int row = Uniform(0, static_cast<int>(table.size()));
        part["材料类别"] =
            row == static_cast<int>(table.size()) ? "表中无此材料" : table[row].material;
        part["状态"] = Uniform(0, 1) == 0 ? "退火" : "冷作硬化";
        part["纤维方向"] = Uniform(0, 1) == 0 ? "垂直" : "平行";
        // An L part leaves the second bend's fields empty, or keeps stale texts in
        // them: either way they are not read.
        if (part["形状"] == "L形" && Uniform(0, 1) == 0)
            part["L3"] = part["R2"] = part["a2"] = "";
        return part;
    }

private:
    double Hundredths(double low, double high)
    {
        return std::round(std::uniform_real_distribution<double>(low, high)(engine_) * 100) / 100;
    }
    static std::string Text(double value, const NumberFormat& format)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        std::string text = buffer;
        text.replace(text.find('.'), 1, format.decimalSeparator);
        return text;
    }
    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    std::mt19937_64 engine_;
};

const MinimumRadiusRow* RowNamed(const std::string& name)
{
    for (const MinimumRadiusRow& row : MinimumRadiusTable())
        if (row.material == name)
            return &row;
    return nullptr;
}

// Every operation of the card against its single calculator run on the card's own
// texts, and the card's own formulas against them.
TEST(BendProcessChain, EachOperationIsWhatItsSingleCalculatorShows)
{
    const Calculator& card = BendProcessCalculator();
    PartMaker parts(20261214);
    int checked = 0, uParts = 0, radiusWarnings = 0, unchecked = 0;
    for (int run = 0; run < 400; ++run) {
        const NumberFormat format = run % 4 == 3 ? NumberFormat{",", "-"} : NumberFormat{};
        const Texts in = parts.Next(format);
        const RecalculationOutcome outcome = RunRecalculate(card, CardTexts(in), format);
        const Texts shown = ByResult(card, outcome);
        const bool u = in.at("形状") == "U形";
        SCOPED_TRACE("run " + std::to_string(run) + ": " + in.at("形状") + ", T = " + in.at("T") +
                     ", R1 = " + in.at("R1"));
        const auto value = [&](const std::string& symbol) {
            return Read(shown.at(symbol), format);
        };

        // 1. The flat length.
        std::optional<std::string> flatWarning;
        const Texts flat = u ? Single(UBendCalculator(),
                                      {{"L1", in.at("L1")},
                                       {"L2", in.at("L2")},
                                       {"L3", in.at("L3")},
                                       {"T", in.at("T")},
                                       {"R1", in.at("R1")},
                                       {"R2", in.at("R2")},
                                       {"a1", in.at("a1")},
                                       {"a2", in.at("a2")}},
                                      format, &flatWarning)
                             : Single(LBendCalculator(),
                                      {{"L1", in.at("L1")},
                                       {"L2", in.at("L2")},
                                       {"T", in.at("T")},
                                       {"R", in.at("R1")},
                                       {"a", in.at("a1")}},
                                      format, &flatWarning);
        if (flatWarning) {
            // The single's guard, with the operation's prefix, and nothing shown.
            ASSERT_TRUE(outcome.warning);
            EXPECT_EQ(outcome.warning->rfind("落料：", 0), 0u) << *outcome.warning;
            for (const auto& [symbol, text] : shown)
                EXPECT_EQ(text, "") << symbol;
            continue;
        }
        ++checked;
        uParts += u ? 1 : 0;
        EXPECT_EQ(shown.at("Lz"), flat.at("L"));
        const double perimeter = 2 * (value("Lz") + Read(in.at("b"), format));
        EXPECT_EQ(shown.at("Lp"),
                  FormatResult(perimeter, ResultPattern::UpToThreeDecimals, format));

        // 1. Blanking the blank.
        const Texts blanking = Single(BlankingForceCalculator(),
                                      {{"L", shown.at("Lp")},
                                       {"t", in.at("T")},
                                       {"τ", in.at("τ")},
                                       {"K", in.at("K")},
                                       {"K卸", in.at("K卸")},
                                       {"K推", in.at("K推")},
                                       {"K顶", in.at("K顶")},
                                       {"n", in.at("n件")}},
                                      format);
        EXPECT_EQ(shown.at("F冲"), blanking.at("F"));
        for (const char* symbol : {"F卸", "F推", "F顶", "F总a", "F总b", "F总c"})
            EXPECT_EQ(shown.at(symbol), blanking.at(symbol)) << symbol;

        // 2. The bending force: FV for an L part, FU for a U part.
        const Texts force = Single(BendingForceCalculator(),
                                   {{"b", in.at("b")},
                                    {"t", in.at("T")},
                                    {"r", in.at("R1")},
                                    {"σb", in.at("σb")},
                                    {"K", in.at("K弯")}},
                                   format);
        EXPECT_EQ(shown.at("F弯"), force.at(u ? "FU" : "FV"));

        // 3. The presses.
        const double p0 =
            Read(in.at("k冲"), format) * std::max({value("F总a"), value("F总b"), value("F总c")});
        const double p1 = Read(in.at("k弯"), format) * value("F弯");
        EXPECT_EQ(shown.at("P0"), FormatResult(p0, ResultPattern::UpToThreeDecimals, format));
        EXPECT_EQ(shown.at("P1"), FormatResult(p1, ResultPattern::UpToThreeDecimals, format));
        EXPECT_EQ(shown.at("Pmax"),
                  FormatResult(std::max(p0, p1), ResultPattern::UpToThreeDecimals, format));

        // 4. The punches, the angle passed as typed.
        std::optional<std::string> advice;
        for (int bend = 1; bend <= 2; ++bend) {
            const std::string n = std::to_string(bend);
            if (bend == 2 && !u) {
                EXPECT_EQ(shown.at("Rp2"), "");
                EXPECT_EQ(shown.at("ap2"), "");
                continue;
            }
            const Texts punch = Single(SpringbackCalculator(),
                                       {{"R", in.at("R" + n)},
                                        {"a", in.at("a" + n)},
                                        {"t", in.at("T")},
                                        {"E", in.at("E")},
                                        {"σs", in.at("σs")}},
                                       format, &advice);
            EXPECT_EQ(shown.at("Rp" + n), punch.at("Rp"));
            EXPECT_EQ(shown.at("ap" + n), punch.at("ap"));
            // Its advice on R/t below 5 is a note of the card, named by the card's symbols.
            if (advice) {
                EXPECT_NE(std::find(outcome.notes.begin(), outcome.notes.end(),
                                    "弯曲：R" + n + "/T<5,曲率半径回弹量不大,角度回弹请查有关手册"),
                          outcome.notes.end());
            }
        }

        // 5. The smallest radius.
        const MinimumRadiusRow* row = RowNamed(in.at("材料类别"));
        const int cell = (in.at("状态") == "退火" ? 0 : 2) + (in.at("纤维方向") == "垂直" ? 0 : 1);
        if (!row || !row->cells[cell]) {
            ++unchecked;
            EXPECT_EQ(shown.at("Rmin"), "");
            EXPECT_FALSE(outcome.warning);
            continue;
        }
        const double rmin = *row->cells[cell] * Read(in.at("T"), format);
        EXPECT_EQ(shown.at("Rmin"), FormatResult(rmin, ResultPattern::UpToFourDecimals, format));
        const bool below = Read(in.at("R1"), format) < rmin - 1e-9 ||
                           (u && Read(in.at("R2"), format) < rmin - 1e-9);
        EXPECT_EQ(outcome.warning.has_value(), below);
        radiusWarnings += below ? 1 : 0;
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(uParts, 100);
    EXPECT_GT(radiusWarnings, 10);
    EXPECT_GT(unchecked, 10);
}

// The table against the page's text kept beside it: every number of the row, in
// order, and no cell that the text does not show.
TEST(BendProcessMinimumRadius, EveryCellIsTheSourcePagesNumber)
{
    ASSERT_EQ(MinimumRadiusTable().size(), 12u);
    for (const MinimumRadiusRow& row : MinimumRadiusTable()) {
        SCOPED_TRACE(row.quote);
        std::vector<std::string> cells;
        std::stringstream quote(row.quote);
        for (std::string cell; std::getline(quote, cell, '|');) {
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        // The name as the page writes it, "15,20,Q235," for the choice "15,20,Q235".
        const std::string& name = row.material;
        EXPECT_TRUE(cells[0] == name || cells[0] == name + ",") << cells[0];
        std::vector<double> numbers;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            std::string number = cells[i];
            if (const std::size_t delta = number.find("δ"); delta != std::string::npos)
                number.erase(delta);
            numbers.push_back(std::stod(number));
        }
        std::vector<double> given;
        for (const std::optional<double>& cell : row.cells)
            if (cell)
                given.push_back(*cell);
        EXPECT_EQ(given, numbers);
        // Only the first cells (annealed) are ever missing: merged on the page.
        if (numbers.size() == 2) {
            EXPECT_FALSE(row.cells[0]);
            EXPECT_FALSE(row.cells[1]);
        }
    }
}

// At each cell's radius no warning, a hundredth below it the warning, above it none;
// both bends of a U part are checked.
TEST(BendProcessMinimumRadius, RadiusAtBelowAndAboveEachCell)
{
    const Calculator& card = BendProcessCalculator();
    const char* states[] = {"退火", "退火", "冷作硬化", "冷作硬化"};
    const char* grains[] = {"垂直", "平行", "垂直", "平行"};
    int cases = 0;
    for (const MinimumRadiusRow& row : MinimumRadiusTable())
        for (int cell = 0; cell < 4; ++cell) {
            if (!row.cells[cell] || *row.cells[cell] == 0)
                continue;
            for (const char* t : {"3", "1.5", "0.7"}) {
                const double rmin = *row.cells[cell] * std::stod(t);
                char at[32], lower[32], higher[32];
                std::snprintf(at, sizeof at, "%.10g", rmin);
                std::snprintf(lower, sizeof lower, "%.10g", rmin - 0.01);
                std::snprintf(higher, sizeof higher, "%.10g", rmin + 0.01);
                for (const char* bend : {"R1", "R2"}) {
                    SCOPED_TRACE(row.material + " " + states[cell] + " " + grains[cell] +
                                 " T = " + t + " " + bend);
                    const auto run = [&](const char* radius) {
                        Texts texts{{"材料类别", row.material},
                                    {"状态", states[cell]},
                                    {"纤维方向", grains[cell]},
                                    {"T", t},
                                    {"R1", "20"},
                                    {"R2", "20"}};
                        texts[bend] = radius;
                        return RunRecalculate(card, CardTexts(texts));
                    };
                    const RecalculationOutcome equal = run(at), below = run(lower),
                                               above = run(higher);
                    EXPECT_FALSE(equal.warning) << *equal.warning;
                    EXPECT_FALSE(above.warning) << *above.warning;
                    ASSERT_TRUE(below.warning);
                    // Below R/T = 0.1 the flat length refuses the bend before the check.
                    if ((rmin - 0.01) / std::stod(t) < 0.1) {
                        EXPECT_EQ(below.warning->rfind("落料：", 0), 0u) << *below.warning;
                        continue;
                    }
                    EXPECT_NE(below.warning->find(std::string(bend) + " = "), std::string::npos);
                    EXPECT_NE(below.warning->find(row.material), std::string::npos);
                    EXPECT_NE(below.warning->find("Rmin"), std::string::npos);
                    // A check after the results: they stand.
                    EXPECT_FALSE(below.resultTexts.front().empty());
                    EXPECT_FALSE(below.resultTexts[ResultIndexOf(card, "Pmax")].empty());
                    ++cases;
                }
            }
        }
    EXPECT_GT(cases, 200);
    // A cell of zero: any radius not negative passes (and R = 0 is below the
    // neutral-layer table, refused by the flat length before).
    const RecalculationOutcome zero =
        RunRecalculate(card, CardTexts({{"材料类别", "10,Q195,Q215"}, {"R1", "0.1"}}));
    EXPECT_FALSE(zero.warning);
}

// The material without a row, and a cell the page does not show, check nothing and
// say so in the working.
TEST(BendProcessMinimumRadius, NoRowOrNoCellChecksNothing)
{
    const Calculator& card = BendProcessCalculator();
    for (const Texts& texts : {Texts{{"材料类别", "表中无此材料"}, {"R1", "0.2"}},
                               Texts{{"材料类别", "铝"}, {"状态", "退火"}, {"R1", "0.2"}}}) {
        const RecalculationOutcome outcome = RunRecalculate(card, CardTexts(texts));
        EXPECT_FALSE(outcome.warning);
        EXPECT_EQ(ByResult(card, outcome).at("Rmin"), "");
        bool said = false;
        for (const WorkingStep& step : outcome.working)
            said = said || step.title == "最小弯曲半径：不查";
        EXPECT_TRUE(said);
    }
}

// A material chosen fills the table's row that names its grade, and the row for
// materials without one where none does; its working says which.
TEST(BendProcessMinimumRadius, TheMaterialChoosesItsRow)
{
    const Calculator& card = BendProcessCalculator();
    const std::size_t row = InputIndexOf(card, "材料类别");
    struct Case {
        const char* material;
        const char* chosen;
    };
    for (const Case& c :
         {Case{"Q235", "15,20,Q235"}, Case{"Q195", "10,Q195,Q215"}, Case{"Q275", "35,40,Q275"},
          Case{"DC01", "表中无此材料"}, Case{"H62-M", "表中无此材料"}}) {
        const MaterialRow* material = FindMaterial(c.material);
        ASSERT_TRUE(material) << c.material;
        std::vector<std::string> texts = DefaultInputTexts(card);
        texts[row] = "硬铝";
        ApplyMaterial(card, *material, texts);
        EXPECT_EQ(texts[row], c.chosen) << c.material;
        const RecalculationOutcome outcome = RunRecalculateWithMaterial(card, material, texts);
        EXPECT_NE(outcome.working.front().explanation.find(std::string("材料类别：")),
                  std::string::npos);
    }
}

struct GuardCase {
    std::string name;
    Texts inputs;
    std::string warning;
};

class BendProcessGuards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(BendProcessGuards, WarnWithTheirOperationsMessageAndShowNothing)
{
    const GuardCase& c = GetParam();
    const Calculator& card = BendProcessCalculator();
    const RecalculationOutcome outcome = RunRecalculate(card, CardTexts(c.inputs));
    ASSERT_TRUE(outcome.warning);
    EXPECT_EQ(*outcome.warning, c.warning);
    for (std::size_t i = 0; i < card.results.size(); ++i)
        EXPECT_EQ(outcome.resultTexts[i], "") << card.results[i].symbol;
    const RecalculationOutcome quick =
        RunRecalculate(card, CardTexts(c.inputs), {}, WorkingRecord::Skip);
    EXPECT_EQ(quick.warning, outcome.warning);
    EXPECT_EQ(quick.resultTexts, outcome.resultTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BendProcessGuards,
    ::testing::Values(
        GuardCase{"width_zero", {{"b", "0"}}, "零件宽度 b 必须大于零"},
        GuardCase{"blank_factor_zero", {{"k冲", "0"}}, "压力机系数 k冲 必须大于零"},
        GuardCase{"bend_factor_negative", {{"k弯", "-1"}}, "压力机系数 k弯 必须大于零"},
        GuardCase{"u_without_L3", {{"L3", ""}}, "U形件有两处弯曲，请输入第二边的直线段长度 L3"},
        GuardCase{"l_radius_below_table",
                  {{"形状", "L形"}, {"R1", "0.05"}},
                  "落料：R1/t<0.1,请用其它方法计算展开件的长度"},
        GuardCase{"u_second_below_table",
                  {{"R2", "0.05"}},
                  "落料：R2/t<0.1,请用其它方法计算展开件的长度"},
        GuardCase{"shear_zero", {{"τ", "0"}}, "落料：材料的抗剪强度 τ 必须大于零"},
        GuardCase{"parts_fraction",
                  {{"n件", "2.5"}},
                  "落料：卡在凹模刃口内的件数 n件 必须是不小于零的整数"},
        GuardCase{"strength_zero", {{"σb", "0"}}, "弯曲：材料的抗拉强度 σb 必须大于零"},
        GuardCase{"safety_zero", {{"K弯", "0"}}, "弯曲：安全系数 K弯 必须大于零"}),
    [](const ::testing::TestParamInfo<GuardCase>& param) { return param.param.name; });

// The bindings name only symbols that are there.
TEST(BendProcessBindings, EveryBindingHolds)
{
    for (const OperationBinding& binding : BendProcessBindings())
        EXPECT_EQ(BindingFaults(BendProcessCalculator(), binding), std::vector<std::string>{})
            << binding.title;
}

// The worked example's results are what the card computes for its defaults.
TEST(BendProcessExample, DefaultsAreTheCardsOwnResults)
{
    const Calculator& card = BendProcessCalculator();
    const RecalculationOutcome outcome = RunRecalculate(card, DefaultInputTexts(card));
    EXPECT_FALSE(outcome.warning);
    for (std::size_t i = 0; i < card.results.size(); ++i)
        EXPECT_EQ(outcome.resultTexts[i], card.results[i].defaultText) << card.results[i].symbol;
    // The L example of the help: the same part with one bend.
    const RecalculationOutcome l = RunRecalculate(card, CardTexts({{"形状", "L形"}}));
    EXPECT_FALSE(l.warning);
    const Texts shown = ByResult(card, l);
    EXPECT_EQ(shown.at("Rp2"), "");
    // As the help and the README quote it.
    for (const auto& [symbol, text] : Texts{{"Lz", "58.608"},
                                            {"Lp", "157.216"},
                                            {"F弯", "1.04"},
                                            {"P0", "126.259"},
                                            {"P1", "1.352"},
                                            {"Rp1", "4.8956"},
                                            {"ap1", "91.9194"}})
        EXPECT_EQ(shown.at(symbol), text) << symbol;
}

}  // namespace
}  // namespace tavrisk
