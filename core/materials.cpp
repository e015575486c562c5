// SPDX-License-Identifier: MIT
#include "materials.h"

#include "engine_json.h"
#include "json_text.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Kind = MaterialValueKind;

// The shear strength of blanking from the tensile strength: τ ≈ 0.8·σb, a rule of
// thumb the press shops use where no measured shear strength is at hand.
constexpr const char* ShearRuleSource =
    "http://pharmst.cn/ask/detail/j2111b3a2g.html（“抗拉强度乘以0.8得到…抗剪切强度”）";

// A whole number of the table as "400"; the table's values are all exact.
std::string Number(double value) { return WorkingNumber(value); }

// τ from σb, the kind kept: 0.8·σb formed as σb·4/5, exact for the whole numbers
// the sources give.
MaterialValue DerivedShear(const MaterialValue& tensile)
{
    MaterialValue shear{tensile.kind, tensile.low * 4.0 / 5.0, tensile.high * 4.0 / 5.0, {}};
    switch (tensile.kind) {
    case Kind::Range:
        shear.text = Number(shear.low) + "～" + Number(shear.high);
        break;
    case Kind::Minimum:
        shear.text = "≥" + Number(shear.low);
        break;
    case Kind::Typical:
        shear.text = Number(shear.low);
        break;
    }
    shear.source = ShearRuleSource;
    shear.derived = true;
    return shear;
}

// The table as data: a value, or none (text null), in the order of MaterialProperties.
struct ValueData {
    Kind kind = Kind::Typical;
    double low = 0.0, high = 0.0;
    const char* text = nullptr;
    const char* source = nullptr;  // where it differs from the row's
};
constexpr ValueData Range(double low, double high, const char* text, const char* source = nullptr)
{
    return {Kind::Range, low, high, text, source};
}
constexpr ValueData Minimum(double low, const char* text)
{
    return {Kind::Minimum, low, low, text};
}
constexpr ValueData Typical(double value, const char* text)
{
    return {Kind::Typical, value, value, text};
}
constexpr ValueData None{};

struct RowData {
    const char *name, *grade, *standard, *condition, *source;
    ValueData values[std::size(MaterialProperties)];  // σb, σs, τ, E, δ
};

// Copper strip, GB/T 2059-2008 铜及铜合金带材的力学性能 (抗拉强度 Rm, 断后伸长率
// A11.3), as printed in 机械工程师设计手册; thickness ≥ 0.2 mm.
#define TAVRISK_COPPER_SOURCE                                   \
    "GB/T 2059-2008 铜及铜合金带材的力学性能表：" \
    "http://dev.inkcad.com/WebSource/Book/机械工程师设计手册/Gallery/NEW03/GBT2059-3.htm"
#define TAVRISK_AA_NOTE "Aluminum Association 典型值（无标准版次）"

constexpr RowData TableData[] = {
    // Carbon structural steel, GB/T 700-1988 table, thickness ≤ 16 mm.
    {"Q235",
     "Q235",
     "GB/T 700-1988",
     "热轧，厚度（直径）≤16 mm（A～D 级）",
     "GB/T 700-1988 碳素结构钢力学性能表：http://lh-gg.com/shownews.asp?id=4019",
     {Range(375, 500, "375～500"), Minimum(235, "≥235"), None,
      Range(200000, 210000, "200～210 GPa",
            "https://czqahb.com/article/2053071178890600947.html（Q235 机械性能：弹性模量 "
            "E/GPa 200～210）"),
      Minimum(26, "δ5 ≥26")}},
    // Spring steel of the quality carbon steels: the standard's values are for a
    // normalized test bar, not for sheet.
    {"65Mn",
     "65Mn",
     "GB/T 699-2015",
     "正火，试样毛坯 25 mm（棒材标准的试样值，不是板材值）",
     "GB/T 699-2015 65Mn 力学性能：http://en.wire-supplier.com/product/65Mn-GB-T-699-2015.html",
     {Minimum(735, "≥735"), Minimum(430, "≥430"), None, None, Minimum(9, "δ ≥9")}},
    // Austenitic stainless steel: typical mill values in the annealed condition.
    {"304",
     "304",
     "ASTM A240（化学成分；性能为厂家典型值，非标准保证值）",
     "退火态（页面为 304 圆棒的典型性能）",
     "https://jawaymetal.com/stainless-steel/bar/SS-304-ROUND-BAR.html（Typical Properties in "
     "the Annealed Condition）",
     {Typical(600, "600"), Typical(310, "310"), None, None, Typical(60, "60")}},
    {"T2-M",
     "T2",
     "GB/T 2059-2008",
     "带材，M（软），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Minimum(195, "≥195"), None, None, None, Minimum(30, "A11.3 ≥30")}},
    {"T2-Y4",
     "T2",
     "GB/T 2059-2008",
     "带材，Y4（1/4 硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Range(215, 275, "215～275"), None, None, None, Minimum(25, "A11.3 ≥25")}},
    {"T2-Y2",
     "T2",
     "GB/T 2059-2008",
     "带材，Y2（半硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Range(245, 345, "245～345"), None, None, None, Minimum(8, "A11.3 ≥8")}},
    {"T2-Y",
     "T2",
     "GB/T 2059-2008",
     "带材，Y（硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Range(295, 380, "295～380"), None, None, None, Minimum(3, "A11.3 ≥3")}},
    {"H62-M",
     "H62",
     "GB/T 2059-2008",
     "带材，M（软），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Minimum(290, "≥290"), None, None, None, Minimum(35, "A11.3 ≥35")}},
    {"H62-Y2",
     "H62",
     "GB/T 2059-2008",
     "带材，Y2（半硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Range(350, 470, "350～470"), None, None, None, Minimum(20, "A11.3 ≥20")}},
    {"H62-Y",
     "H62",
     "GB/T 2059-2008",
     "带材，Y（硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Range(410, 630, "410～630"), None, None, None, Minimum(10, "A11.3 ≥10")}},
    {"H62-T",
     "H62",
     "GB/T 2059-2008",
     "带材，T（特硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     {Minimum(585, "≥585"), None, None, None, Minimum(2.5, "A11.3 ≥2.5")}},
    // Aluminium-manganese sheet; the page does not name the standard's edition.
    {"3A21-O",
     "3A21",
     "GB/T 3880（页面未注版本）",
     "板、带材，O 状态，厚度 >0.80～4.50 mm",
     "3A21 铝板、带材的力学性能（表2）：http://m.zglbw.net/detail.php?ID=100651",
     {Range(100, 150, "100～150"), None, None, None, Minimum(23, "A50mm ≥23")}},
    // Aluminum Association typical values (not for design), as quoted by MatWeb
    // and a supplier's data sheet.
    {"5052-H32",
     "5052",
     TAVRISK_AA_NOTE,
     "H32；伸长率为 1.6 mm 厚试样",
     "MatWeb Aluminum 5052-H32（AA; Typical）："
     "http://asm.matweb.com/search/SpecificMaterial.asp?bassnum=ma5052h32",
     {Typical(228, "228"), Typical(193, "193"), Typical(138, "138"), Typical(70300, "70.3 GPa"),
      Typical(12, "12")}},
    {"6061-T6",
     "6061",
     TAVRISK_AA_NOTE,
     "T6；伸长率为 1.6 mm 厚试样",
     "6061-T6 数据表（AA: Typical）："
     "https://www.glemco.com/capabilities/material-expertise/aluminum-6061-t6/",
     {Typical(310, "310"), Typical(276, "276"), Typical(207, "207"), Typical(68900, "68.9 GPa"),
      Typical(12, "12")}},
};

#undef TAVRISK_COPPER_SOURCE
#undef TAVRISK_AA_NOTE

std::vector<MaterialRow> MakeTable()
{
    std::vector<MaterialRow> rows;
    for (const RowData& data : TableData) {
        MaterialRow row{data.name, data.grade, data.standard, data.condition, data.source, {}};
        for (std::size_t i = 0; i < std::size(MaterialProperties); ++i) {
            const ValueData& value = data.values[i];
            if (value.text)
                row.properties.push_back({std::string(MaterialProperties[i]),
                                          {value.kind, value.low, value.high, value.text,
                                           value.source ? value.source : ""}});
            else if (MaterialProperties[i] == "τ" && row.Find("σb"))
                row.properties.push_back({"τ", DerivedShear(*row.Find("σb"))});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// How an input is filled, by its symbol. The forces (blanking τ; bending and
// drawing σb) must not be underestimated: a range gives its upper end. Springback
// grows with σs/E and is computed with what the sheet typically is: only a typical
// value is filled.
enum class Take { UpperEnd, TypicalOnly };

struct FillRule {
    std::string_view symbol;
    Take take;
};

constexpr FillRule FillRules[] = {
    {"τ", Take::UpperEnd},
    {"σb", Take::UpperEnd},
    {"σs", Take::TypicalOnly},
    {"E", Take::TypicalOnly},
};

const FillRule* RuleFor(std::string_view symbol)
{
    for (const FillRule& rule : FillRules)
        if (rule.symbol == symbol)
            return &rule;
    return nullptr;
}

MaterialFill Fill(std::size_t input, std::string_view symbol, Take take, const MaterialValue* value)
{
    MaterialFill fill{input, std::nullopt, {}};
    const std::string name(symbol);
    if (!value) {
        fill.reason = name + "：来源未给出此值，此栏保留，请按材料证书填写";
        return fill;
    }
    const std::string given = name + " " + MaterialValueText(*value);
    if (take == Take::UpperEnd) {
        switch (value->kind) {
        case Kind::Range:
            fill.text = Number(value->high);
            fill.reason = given + "：取上限 " + *fill.text + "，冲压力不可低估";
            break;
        case Kind::Typical:
            fill.text = Number(value->low);
            fill.reason = given + "：来源只给出典型值，取 " + *fill.text;
            break;
        case Kind::Minimum:
            fill.reason = given +
                          "：来源只给出最小值，按下限算的力会偏小，此栏保留，"
                          "请按材料证书填写";
            break;
        }
    } else if (value->kind == Kind::Typical) {
        fill.text = Number(value->low);
        fill.reason = given + "：取典型值 " + *fill.text;
    } else {
        fill.reason = given +
                      "：来源未给出典型值，回弹按此计算没有依据，此栏保留，"
                      "请按材料证书填写";
    }
    return fill;
}

// A value's source: its own, or the row's.
void AppendValueJson(std::string& json, const MaterialValue& value, const std::string& rowSource)
{
    json += "{\"kind\":";
    AppendJsonString(json, MaterialValueKindName(value.kind));
    json += ",\"text\":";
    AppendJsonString(json, value.text);
    json += ",\"low\":" + Number(value.low) + ",\"high\":" + Number(value.high);
    json += ",\"derived\":";
    json += value.derived ? "true" : "false";
    json += ",\"source\":";
    AppendJsonString(json, value.source.empty() ? rowSource : value.source);
    json += '}';
}

}  // namespace

const MaterialValue* MaterialRow::Find(std::string_view symbol) const
{
    for (const MaterialProperty& property : properties)
        if (property.symbol == symbol)
            return &property.value;
    return nullptr;
}

const MaterialTexts& MaterialTableTexts()
{
    static const MaterialTexts texts{
        .choiceLabel = "材料",
        .noChoice = "（不选）",
        .modified = "已修改",
        .filled = "已填入 ",
        .leftToUser = "需自填：",
        .help =
            "冲裁力、弯曲力、拉深力和弯曲回弹的窗口有“材料”选择。选定材料后，σb、τ、σs、E "
            "按下表填入：冲压力（τ、σb）取来源所给范围的上限，力不可低估；来源只给典型值时取典型值"
            "；"
            "只给最小值时不填，请按材料证书填写。回弹（σs、E）只填典型值，来源只给范围或最小值时不"
            "填。"
            "填入的数值仍可改写，改写后选择旁显示“已修改”，计算书写明所用材料、取值、理由和来源。"
            "表中每个数值都照来源原样记下（范围、最小值或典型值），没有来源的数值不列；"
            "由抗拉强度按 τ≈0.8·σb 推得的抗剪强度注明“由 σb 推得”。",
        .derivedRule = "τ ≈ 0.8·σb（由抗拉强度估算抗剪强度）",
        .derivedRuleSource = ShearRuleSource,
    };
    return texts;
}

const std::vector<MaterialRow>& MaterialTable()
{
    static const std::vector<MaterialRow> table = MakeTable();
    return table;
}

const MaterialRow* FindMaterial(std::string_view name)
{
    for (const MaterialRow& row : MaterialTable())
        if (row.name == name)
            return &row;
    return nullptr;
}

std::string MaterialNames()
{
    std::string names;
    for (const MaterialRow& row : MaterialTable())
        names += (names.empty() ? "" : ", ") + row.name;
    return names;
}

std::string_view MaterialValueKindName(MaterialValueKind kind)
{
    switch (kind) {
    case Kind::Range:
        return "range";
    case Kind::Minimum:
        return "minimum";
    case Kind::Typical:
        return "typical";
    }
    return "typical";
}

std::string MaterialValueText(const MaterialValue& value)
{
    static constexpr std::string_view words[] = {"范围", "最小值", "典型值"};
    std::string text = value.text + "（" + std::string(words[static_cast<int>(value.kind)]);
    if (value.derived)
        text += "，由 σb 按 τ≈0.8·σb 推得";
    return text + "）";
}

std::vector<MaterialFill> MaterialFills(const Calculator& calculator, const MaterialRow& material)
{
    std::vector<MaterialFill> fills;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        const std::string& symbol = calculator.inputs[i].symbol;
        if (const FillRule* rule = RuleFor(symbol))
            fills.push_back(Fill(i, symbol, rule->take, material.Find(symbol)));
    }
    return fills;
}

bool TakesMaterial(const Calculator& calculator)
{
    for (const InputDefinition& input : calculator.inputs)
        if (RuleFor(input.symbol))
            return true;
    return false;
}

void ApplyMaterial(const Calculator& calculator, const MaterialRow& material,
                   std::vector<std::string>& inputTexts, const NumberFormat& format)
{
    for (const MaterialFill& fill : MaterialFills(calculator, material))
        if (fill.text && fill.input < inputTexts.size())
            inputTexts[fill.input] = LocalizeDefaultText(*fill.text, format);
}

WorkingStep MaterialWorkingStep(const Calculator& calculator, const MaterialRow& material,
                                const std::vector<std::string>& inputTexts,
                                const NumberFormat& format)
{
    std::string explanation =
        material.standard + "，" + material.condition + "；来源：" + material.source;
    for (const MaterialFill& fill : MaterialFills(calculator, material)) {
        explanation += "；" + fill.reason;
        if (!fill.text || fill.input >= inputTexts.size())
            continue;
        const std::string filled = LocalizeDefaultText(*fill.text, format);
        if (inputTexts[fill.input] != filled)
            explanation += "；" + MaterialTableTexts().modified + "：按输入的“" +
                           inputTexts[fill.input] + "”计算";
    }
    for (const MaterialFill& fill : MaterialFills(calculator, material)) {
        const MaterialValue* value = material.Find(calculator.inputs[fill.input].symbol);
        if (value && !value->source.empty())
            explanation +=
                "；" + calculator.inputs[fill.input].symbol + " 的来源：" + value->source;
    }
    return WorkingStep{.kind = WorkingStepKind::Reading,
                       .title = "材料 " + material.name + "（" + material.grade + "）",
                       .explanation = explanation};
}

RecalculationOutcome RunRecalculateWithMaterial(const Calculator& calculator,
                                                const MaterialRow* material,
                                                const std::vector<std::string>& inputTexts,
                                                const NumberFormat& format, WorkingRecord record)
{
    RecalculationOutcome outcome = RunRecalculate(calculator, inputTexts, format, record);
    if (material && record == WorkingRecord::Keep && TakesMaterial(calculator))
        outcome.working.insert(outcome.working.begin(),
                               MaterialWorkingStep(calculator, *material, inputTexts, format));
    return outcome;
}

MaterialValue ShearFromTensile(const MaterialValue& tensile) { return DerivedShear(tensile); }

std::string MaterialsJson(const std::vector<MaterialRow>& shopRows)
{
    std::string json = "{\"format\":";
    AppendJsonString(json, JsonFormatVersion);
    const MaterialTexts& texts = MaterialTableTexts();
    json += ",\"texts\":{";
    const std::pair<const char*, const std::string*> named[] = {
        {"choiceLabel", &texts.choiceLabel}, {"noChoice", &texts.noChoice},
        {"modified", &texts.modified},       {"filled", &texts.filled},
        {"leftToUser", &texts.leftToUser},
    };
    for (const auto& [key, text] : named) {
        if (json.back() != '{')
            json += ',';
        AppendJsonString(json, key);
        json += ':';
        AppendJsonString(json, *text);
    }
    json += "},\"derivedRule\":{\"rule\":";
    AppendJsonString(json, MaterialTableTexts().derivedRule);
    json += ",\"source\":";
    AppendJsonString(json, MaterialTableTexts().derivedRuleSource);
    json += "},\"materials\":[";
    bool firstRow = true;
    std::vector<const MaterialRow*> rows;
    for (const MaterialRow& row : MaterialTable())
        rows.push_back(&row);
    for (const MaterialRow& row : shopRows)
        rows.push_back(&row);
    for (const MaterialRow* listed : rows) {
        const MaterialRow& row = *listed;
        json += firstRow ? "{" : ",{";
        firstRow = false;
        const std::pair<const char*, const std::string*> members[] = {
            {"name", &row.name},           {"grade", &row.grade},   {"standard", &row.standard},
            {"condition", &row.condition}, {"source", &row.source},
        };
        bool first = true;
        for (const auto& [key, text] : members) {
            json += first ? "" : ",";
            first = false;
            AppendJsonString(json, key);
            json += ':';
            AppendJsonString(json, *text);
        }
        json += ",\"properties\":{";
        bool firstProperty = true;
        for (const MaterialProperty& property : row.properties) {
            json += firstProperty ? "" : ",";
            firstProperty = false;
            AppendJsonString(json, property.symbol);
            json += ':';
            AppendValueJson(json, property.value, row.source);
        }
        json += row.shop ? "},\"shop\":true}" : "}}";
    }
    return json + "]}";
}

std::string MaterialFillsJson(const Calculator& calculator, const MaterialRow& material,
                              const NumberFormat& format)
{
    std::string json = "[";
    for (const MaterialFill& fill : MaterialFills(calculator, material)) {
        if (json.size() > 1)
            json += ',';
        json += "{\"input\":" + std::to_string(fill.input) + ",\"symbol\":";
        AppendJsonString(json, calculator.inputs[fill.input].symbol);
        json += ",\"text\":";
        if (fill.text)
            AppendJsonString(json, LocalizeDefaultText(*fill.text, format));
        else
            json += "null";
        json += ",\"reason\":";
        AppendJsonString(json, fill.reason);
        json += '}';
    }
    return json + "]";
}

std::string MaterialsText()
{
    std::string text = "强度 σb、σs、τ、E 的单位为 MPa（注明 GPa 者除外），伸长率 δ 为 %\n\n";
    for (const MaterialRow& row : MaterialTable()) {
        text += row.name + "  " + row.grade + "  " + row.standard + "  " + row.condition + '\n';
        for (const MaterialProperty& property : row.properties) {
            text += "  " + property.symbol + " = " + MaterialValueText(property.value) + '\n';
            if (!property.value.source.empty())
                text += "      来源：" + property.value.source + '\n';
        }
        text += "  来源：" + row.source + "\n\n";
    }
    return text + "派生值的规则：" + MaterialTableTexts().derivedRule + "，来源：" +
           MaterialTableTexts().derivedRuleSource + '\n';
}

}  // namespace tavrisk
