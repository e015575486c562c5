// SPDX-License-Identifier: MIT
// The material table: every built-in number held against the source's own words
// kept beside it, the shear rule used only where the handbook's table has no τ,
// names found as users write them, and a material's fields that the table cannot
// fill emptied and said instead of computed from a worked example's figure.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculator.h"
#include "engine_json.h"
#include "materials.h"
#include "materials_table.h"
#include "test_support.h"

namespace tavrisk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of a text, in order: "A11.3 ≥30" → 11.3, 30.
std::vector<std::string> Numbers(const std::string& text)
{
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() &&
               (IsDigit(text[end]) ||
                (text[end] == '.' && end + 1 < text.size() && IsDigit(text[end + 1]))))
            ++end;
        numbers.push_back(text.substr(i, end - i));
        i = end;
    }
    return numbers;
}

// Whether `number` stands in `quote` as a number of its own, not inside a longer
// one ("30" is not found in "300" nor in "3.30").
bool StandsIn(const std::string& quote, const std::string& number)
{
    for (std::size_t at = quote.find(number); at != std::string::npos;
         at = quote.find(number, at + 1)) {
        const bool before = at > 0 && (IsDigit(quote[at - 1]) || quote[at - 1] == '.');
        const std::size_t after = at + number.size();
        const bool behind =
            after < quote.size() &&
            (IsDigit(quote[after]) ||
             (quote[after] == '.' && after + 1 < quote.size() && IsDigit(quote[after + 1])));
        if (!before && !behind)
            return true;
    }
    return false;
}

TEST(MaterialTable, EveryNumberStandsInTheSourcesWordsKeptBesideIt)
{
    for (const MaterialRow& row : MaterialTable()) {
        for (const MaterialProperty& property : row.properties) {
            const MaterialValue& value = property.value;
            const std::string where = row.name + " " + property.symbol + " " + value.text;
            if (value.derived) {
                EXPECT_TRUE(value.quote.empty()) << where;
                continue;
            }
            ASSERT_FALSE(value.quote.empty()) << where << ": no words of its source";
            // The value's own numbers: the last two of a range, the last one else
            // (a label such as "A11.3" or "δ10" stands before them).
            const std::vector<std::string> numbers = Numbers(value.text);
            const std::size_t count = value.kind == MaterialValueKind::Range ? 2 : 1;
            ASSERT_GE(numbers.size(), count) << where;
            const double scale = value.text.find("GPa") != std::string::npos ? 1000.0 : 1.0;
            const std::string low = numbers[numbers.size() - count];
            const std::string high = numbers.back();
            EXPECT_EQ(std::stod(low) * scale, value.low) << where;
            EXPECT_EQ(std::stod(high) * scale, value.high) << where;
            EXPECT_TRUE(StandsIn(value.quote, low)) << where << " not in “" << value.quote << "”";
            EXPECT_TRUE(StandsIn(value.quote, high)) << where << " not in “" << value.quote << "”";
            EXPECT_LE(value.low, value.high) << where;
        }
    }
}

TEST(MaterialTable, EveryRowAndValueNamesItsSource)
{
    for (const MaterialRow& row : MaterialTable()) {
        EXPECT_FALSE(row.source.empty()) << row.name;
        EXPECT_FALSE(row.condition.empty()) << row.name;
        EXPECT_FALSE(row.standard.empty()) << row.name;
        for (const MaterialProperty& property : row.properties)
            EXPECT_NE(property.value.text, "") << row.name << " " << property.symbol;
    }
}

// τ is the handbook table's where it lists the grade; only the others derive it,
// as 0.8·σb of the row's own σb, kind kept, the rule named.
TEST(MaterialTable, ShearIsDerivedOnlyWhereTheHandbookHasNone)
{
    const std::set<std::string> fromHandbook = {
        "Q195", "Q215", "Q235",  "Q275",  "05F",     "08F",        "08F-Z",  "08",
        "08-Z", "10F",  "10F-Z", "15F",   "15",      "15-Z",       "20F",    "20",
        "20-Z", "25",   "30",    "35",    "45",      "1Cr18Ni9Ti", "T1-M",   "T1-Y",
        "T2-M", "T2-Y", "H62-M", "H68-M", "1070A-O", "3A21-O",     "5A02-O", "2A12-O"};
    std::set<std::string> seen;
    for (const MaterialRow& row : MaterialTable()) {
        const MaterialValue* shear = row.Find("τ");
        if (fromHandbook.contains(row.name)) {
            seen.insert(row.name);
            ASSERT_NE(shear, nullptr) << row.name;
            EXPECT_FALSE(shear->derived) << row.name;
            continue;
        }
        if (!shear || !shear->derived)
            continue;
        const MaterialValue* tensile = row.Find("σb");
        ASSERT_NE(tensile, nullptr) << row.name;
        EXPECT_EQ(shear->kind, tensile->kind) << row.name;
        EXPECT_DOUBLE_EQ(shear->low, tensile->low * 0.8) << row.name;
        EXPECT_DOUBLE_EQ(shear->high, tensile->high * 0.8) << row.name;
        EXPECT_EQ(shear->source, ShearRuleSource) << row.name;
    }
    EXPECT_EQ(seen, fromHandbook);
}

TEST(MaterialTable, NamesAndAliasesAreOneKeyEach)
{
    std::set<std::string> keys;
    for (const MaterialRow& row : MaterialTable()) {
        EXPECT_TRUE(keys.insert(MaterialKey(row.name)).second) << row.name;
        for (const std::string& alias : row.aliases)
            EXPECT_TRUE(keys.insert(MaterialKey(alias)).second) << alias;
    }
}

struct LookupCase {
    const char* typed;
    const char* found;  // null: none
};

TEST(MaterialTable, FindsNamesAsUsersWriteThem)
{
    const LookupCase cases[] = {
        {"Q235", "Q235"},    {"q235", "Q235"},     {"Ｑ２３５", "Q235"},
        {" Q 235 ", "Q235"}, {"08al", "08Al"},     {"08AL-z", "08Al-Z"},
        {"ST12", "DC01"},    {"st 13", "DC03"},    {"ｓｔ１４", "DC04"},
        {"t3-m", "T2-M"},    {"ly12-o", "2A12-O"}, {"1cr18ni9ti", "1Cr18Ni9Ti"},
        {"Q23", nullptr},    {"", nullptr},        {"　", nullptr},
        {"Q235X", nullptr},
    };
    for (const LookupCase& c : cases) {
        const MaterialRow* row = FindMaterial(c.typed);
        if (!c.found)
            EXPECT_EQ(row, nullptr) << c.typed;
        else
            EXPECT_TRUE(row && row->name == c.found) << c.typed;
    }
}

TEST(MaterialTable, AShopsOwnRowsAreSearchedAlike)
{
    std::vector<MaterialRow> shop(1);
    shop[0].name = "SGCC-厂A";
    shop[0].aliases = {"镀锌板"};
    EXPECT_EQ(FindMaterial("sgcc-厂a", shop), &shop[0]);
    EXPECT_EQ(FindMaterial("ＳＧＣＣ－厂Ａ", shop), &shop[0]);
    EXPECT_EQ(FindMaterial("镀锌板", shop), &shop[0]);
    EXPECT_EQ(FindMaterial("Q235", shop), nullptr);
}

TEST(MaterialTable, TheChoiceAndTheListShowTheAliases)
{
    EXPECT_EQ(MaterialChoiceText(*FindMaterial("DC01")), "DC01（ST12）");
    EXPECT_EQ(MaterialChoiceText(*FindMaterial("Q235")), "Q235");
    EXPECT_NE(MaterialNames().find("DC04 (ST14)"), std::string::npos);
    EXPECT_NE(MaterialsText().find("DC03（ST13）"), std::string::npos);
    const std::string json = MaterialsJson();
    EXPECT_NE(json.find(R"("name":"DC01","aliases":["ST12"],"label":"DC01（ST12）")"),
              std::string::npos);
    EXPECT_NE(json.find(R"("quote":"08F 220~310")"), std::string::npos);
}

// ---- How a material fills a calculator's fields ------------------------------

struct FillCase {
    const char* name;
    const Calculator& (*calculator)();
    const char* material;
    const char* symbol;
    const char* text;     // null: emptied for the user
    const char* waiting;  // the warning while it stays empty
};

std::string InputText(const Calculator& calculator, const std::vector<std::string>& texts,
                      const std::string& symbol)
{
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == symbol)
            return texts[i];
    ADD_FAILURE() << "no input " << symbol;
    return {};
}

class MaterialFillCase : public ::testing::TestWithParam<FillCase> {};

TEST_P(MaterialFillCase, FillsTheUsableValueOrEmptiesTheFieldAndSaysWhy)
{
    const FillCase& c = GetParam();
    const Calculator& calculator = c.calculator();
    const MaterialRow* material = FindMaterial(c.material);
    ASSERT_NE(material, nullptr);
    std::vector<std::string> texts = DefaultInputTexts(calculator);
    ApplyMaterial(calculator, *material, texts);
    EXPECT_EQ(InputText(calculator, texts, c.symbol), c.text ? c.text : "");
    std::string waiting = "(no such input)";
    for (const MaterialFill& fill : MaterialFills(calculator, *material))
        if (calculator.inputs[fill.input].symbol == c.symbol)
            waiting = fill.waiting;
    EXPECT_EQ(waiting, c.waiting ? c.waiting : "");
    if (!c.waiting)
        return;
    // The run is the first waiting field's warning, every result empty; the
    // status names each field that waits, and why.
    const RecalculationOutcome outcome = RunRecalculateWithMaterial(calculator, material, texts);
    ASSERT_TRUE(outcome.warning.has_value());
    EXPECT_EQ(outcome.warning, MaterialWaitingWarning(calculator, *material, texts));
    EXPECT_EQ(outcome.resultTexts, std::vector<std::string>(calculator.results.size()));
    const std::string status = MaterialStatusText(calculator, *material, texts);
    EXPECT_EQ(status.rfind("需自填：", 0), 0u) << status;
    const std::string symbol = c.symbol;
    const std::string text = c.waiting;
    const std::string why = text.substr(symbol.size() + std::string("：").size(),
                                        text.rfind("，请输入") - symbol.size() - 3);
    EXPECT_NE(status.find(symbol + "（" + why + "）"), std::string::npos) << status;
}

const FillCase kFillCases[] = {
    {"65Mn blanking: only a minimum", BlankingForceCalculator, "65Mn", "τ", nullptr,
     "τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ"},
    {"Q235 blanking: the handbook's upper end", BlankingForceCalculator, "Q235", "τ", "380",
     nullptr},
    {"08F cup card sigma_b", CupProcessCalculator, "08F", "σb", "380", nullptr},
    {"08F cup card tau", CupProcessCalculator, "08F", "τ", "310", nullptr},
    {"08F-Z cup card sigma_b", CupProcessCalculator, "08F-Z", "σb", "365", nullptr},
    {"DC01 blanking: derived from the range", BlankingForceCalculator, "st12", "τ", "328", nullptr},
    {"SPCC blanking: derived from a minimum", BlankingForceCalculator, "SPCC", "τ", nullptr,
     "τ：SPCC 在材料表中只有最小值 ≥216，冲压力不能按下限计算，请输入 τ"},
    {"H62-M bending: sigma_b only a minimum", BendingForceCalculator, "H62-M", "σb", nullptr,
     "σb：H62-M 在材料表中只有最小值 ≥290，冲压力不能按下限计算，请输入 σb"},
    {"H62-M blanking: the handbook's soft brass", BlankingForceCalculator, "H62-M", "τ", "260",
     nullptr},
    {"T2-M blanking: the handbook's soft copper", BlankingForceCalculator, "T2-M", "τ", "160",
     nullptr},
    {"1070A blanking: one figure", BlankingForceCalculator, "1070A-O", "τ", "80", nullptr},
    {"1070A bending: no sigma_b", BendingForceCalculator, "1070A-O", "σb", nullptr,
     "σb：1070A-O 在材料表中没有此值，请输入 σb"},
    {"Q235 springback: sigma_s only a minimum", SpringbackCalculator, "Q235", "σs", nullptr,
     "σs：Q235 在材料表中只有最小值 ≥235，回弹须按典型值计算，请输入 σs"},
    {"304 springback: typical sigma_s", SpringbackCalculator, "304", "σs", "310", nullptr},
    {"DC04 springback: a maximum is no typical value", SpringbackCalculator, "DC04", "σs", nullptr,
     "σs：DC04 在材料表中只有最大值 ≤210，回弹须按典型值计算，请输入 σs"},
    {"5052-H32 drawing", DrawingForceCalculator, "5052-H32", "σb", "228", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, MaterialFillCase, ::testing::ValuesIn(kFillCases),
                         testing::CaseName());

TEST(MaterialRun, AValueTypedIntoAnEmptiedFieldWins)
{
    const Calculator& calculator = BlankingForceCalculator();
    const MaterialRow& material = *FindMaterial("65Mn");
    std::vector<std::string> texts = DefaultInputTexts(calculator);
    ApplyMaterial(calculator, material, texts);
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == "τ")
            texts[i] = "600";
    EXPECT_EQ(MaterialWaitingWarning(calculator, material, texts), std::nullopt);
    const RecalculationOutcome outcome = RunRecalculateWithMaterial(calculator, &material, texts);
    EXPECT_EQ(outcome.warning, std::nullopt);
    EXPECT_FALSE(outcome.resultTexts.front().empty());
    EXPECT_EQ(MaterialStatusText(calculator, material, texts), "按输入：τ");
}

TEST(MaterialRun, BlanksCountAsEmpty)
{
    const Calculator& calculator = BlankingForceCalculator();
    const MaterialRow& material = *FindMaterial("65Mn");
    std::vector<std::string> texts = DefaultInputTexts(calculator);
    ApplyMaterial(calculator, material, texts);
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == "τ")
            texts[i] = " \u3000 ";
    EXPECT_TRUE(MaterialWaitingWarning(calculator, material, texts).has_value());
}

TEST(MaterialStatus, SaysFilledThenModified)
{
    const Calculator& calculator = CupProcessCalculator();
    const MaterialRow& material = *FindMaterial("08F");
    std::vector<std::string> texts = DefaultInputTexts(calculator);
    ApplyMaterial(calculator, material, texts);
    EXPECT_EQ(MaterialStatusText(calculator, material, texts), "已填入 σb、τ");
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == "σb")
            texts[i] = "400";
    EXPECT_EQ(MaterialStatusText(calculator, material, texts), "已修改：σb");
    EXPECT_NE(MaterialStateJson(calculator, material, texts).find(R"("warning":null)"),
              std::string::npos);
}

}  // namespace
}  // namespace tavrisk
