// SPDX-License-Identifier: MIT
#include "materials.h"

#include "materials_table.h"
#include "utf8_text.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using Kind = MaterialValueKind;

// A whole number of the table as "400"; the table's values are all exact.
std::string Number(double value) { return WorkingNumber(value); }

// How an input is filled, by its symbol. The forces (blanking τ; bending and
// drawing σb) must not be underestimated: a range gives its upper end, a maximum
// itself. Springback grows with σs/E and is computed with what the sheet
// typically is: only a typical value is filled.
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

std::string_view KindWord(Kind kind)
{
    switch (kind) {
    case Kind::Range:
        return "范围";
    case Kind::Minimum:
        return "最小值";
    case Kind::Typical:
        return "典型值";
    case Kind::Maximum:
        return "最大值";
    }
    return "典型值";
}

// A field the material leaves to the user: why, said once for the warning, the
// status line and the working.
void LeaveToUser(MaterialFill& fill, const std::string& symbol, const std::string& material,
                 const std::string& why)
{
    fill.why = material + " 在材料表中" + why;
    fill.waiting = symbol + "：" + fill.why + "，请输入 " + symbol;
}

MaterialFill Fill(std::size_t input, std::string_view symbol, Take take, const MaterialRow& row)
{
    const MaterialValue* value = row.Find(symbol);
    MaterialFill fill{input, std::nullopt, {}};
    const std::string name(symbol);
    if (!value) {
        LeaveToUser(fill, name, row.name, "没有此值");
        fill.reason = name + "：来源未给出此值，此栏清空，请按材料证书输入";
        return fill;
    }
    const std::string given = name + " " + MaterialValueText(*value);
    const std::string only = "只有" + std::string(KindWord(value->kind)) + " " + value->text;
    if (take == Take::UpperEnd) {
        switch (value->kind) {
        case Kind::Range:
            fill.text = Number(value->high);
            fill.reason = given + "：取上限 " + *fill.text + "，冲压力不可低估";
            break;
        case Kind::Maximum:
            fill.text = Number(value->high);
            fill.reason = given + "：取最大值 " + *fill.text + "，冲压力不可低估";
            break;
        case Kind::Typical:
            fill.text = Number(value->low);
            fill.reason = given + "：来源只给出典型值，取 " + *fill.text;
            break;
        case Kind::Minimum:
            LeaveToUser(fill, name, row.name, only + "，冲压力不能按下限计算");
            fill.reason = given +
                          "：来源只给出最小值，按下限算的力会偏小，此栏清空，"
                          "请按材料证书输入";
            break;
        }
    } else if (value->kind == Kind::Typical) {
        fill.text = Number(value->low);
        fill.reason = given + "：取典型值 " + *fill.text;
    } else {
        LeaveToUser(fill, name, row.name, only + "，回弹须按典型值计算");
        fill.reason = given +
                      "：来源未给出典型值，回弹按此计算没有依据，此栏清空，"
                      "请按材料证书输入";
    }
    return fill;
}

bool IsBlankCharacter(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Whether a text is empty or blanks only, ASCII and the ideographic space alike.
bool Blank(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Utf8CodePoint c = DecodeUtf8At(text, i);
        if (!IsBlankCharacter(c.value))
            return false;
        i += c.length;
    }
    return true;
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
        .derivedRule = "τ ≈ 0.8·σb（由抗拉强度估算抗剪强度）",
        .derivedRuleSource = ShearRuleSource,
    };
    return texts;
}

const std::string& MaterialHelpText()
{
    static const std::string text =
        "冲裁力、弯曲力、拉深力、弯曲回弹和两张工艺卡的窗口有“材料”选择。选定材料后，"
        "σb、τ、σs、E 按下表填入：冲压力（τ、σb）取来源所给范围的上限或最大值，力不可低估；"
        "来源只给典型值时取典型值。τ 取冲压手册“常用材料抗剪强度”表的值，表中没有的牌号才由 "
        "σb 按 τ≈0.8·σb 推得，并注明“由 σb 推得”。回弹（σs、E）只填典型值。"
        "表中没有可用值的栏（没有此值，或冲压力只有最小值）被清空，状态栏写明哪一栏待填、为什么"
        "；"
        "空着时计算给出提示而不给结果，请按材料证书输入。"
        "填入的数值仍可改写，改写后选择旁显示“已修改”，计算书写明所用材料、取值、理由和来源。"
        "表中每个数值都照来源原样记下（范围、最小值、最大值或典型值），没有来源的数值不列。"
        "牌号不分大小写和全角半角（q235、Ｑ２３５ 与 Q235 相同）；括号中为来源所列的等同旧牌号"
        "（如 DC01 即 ST12）。弯曲件工艺卡的“材料类别”（最小弯曲半径表的一行）按牌号选定："
        "Q235 即“15,20,Q235”一行；表中没有的牌号选“表中无此材料”，不检查最小弯曲半径。";
    return text;
}

const std::vector<MaterialRow>& MaterialTable()
{
    static const std::vector<MaterialRow> table = BuiltInMaterialRows();
    return table;
}

std::string MaterialKey(std::string_view name)
{
    std::string key;
    for (std::size_t i = 0; i < name.size();) {
        const Utf8CodePoint read = DecodeUtf8At(name, i);
        const std::string_view bytes = name.substr(i, read.length);
        i += read.length;
        char32_t c = read.value;
        if (IsBlankCharacter(c))
            continue;
        if (c >= U'\uFF01' && c <= U'\uFF5E')  // full-width forms of ASCII
            c = c - U'\uFF01' + U'!';
        if (c < 0x80)
            key += static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
        else
            key += bytes;  // kept as written, a stray byte included
    }
    return key;
}

const MaterialRow* FindMaterial(std::string_view name, const std::vector<MaterialRow>& rows)
{
    const std::string key = MaterialKey(name);
    if (key.empty())
        return nullptr;
    for (const MaterialRow& row : rows) {
        if (MaterialKey(row.name) == key)
            return &row;
        for (const std::string& alias : row.aliases)
            if (MaterialKey(alias) == key)
                return &row;
    }
    return nullptr;
}

const MaterialRow* FindMaterial(std::string_view name)
{
    return FindMaterial(name, MaterialTable());
}

std::string MaterialChoiceText(const MaterialRow& row)
{
    std::string text = row.name;
    for (std::size_t i = 0; i < row.aliases.size(); ++i)
        text += (i == 0 ? "（" : "、") + row.aliases[i];
    return row.aliases.empty() ? text : text + "）";
}

std::string MaterialNames()
{
    std::string names;
    for (const MaterialRow& row : MaterialTable()) {
        names += (names.empty() ? "" : ", ") + row.name;
        for (std::size_t i = 0; i < row.aliases.size(); ++i)
            names += (i == 0 ? " (" : ", ") + row.aliases[i];
        if (!row.aliases.empty())
            names += ')';
    }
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
    case Kind::Maximum:
        return "maximum";
    }
    return "typical";
}

std::string MaterialValueText(const MaterialValue& value)
{
    std::string text = value.text + "（" + std::string(KindWord(value.kind));
    if (value.derived)
        text += "，由 σb 按 τ≈0.8·σb 推得";
    return text + "）";
}

namespace {

// The clearance tables' material group (材料组), a choice whose texts are the
// tables' column headings: "08、10、35、09Mn、Q235", "紫铜、黄铜、软钢（C0.08～0.2）".
constexpr std::string_view kGroupSymbol = "材料组";

// The grades a heading names: its items between "、", a bracket after the last
// one dropped ("软钢（C0.08～0.2）" is 软钢).
std::vector<std::string> HeadingGrades(const std::string& heading)
{
    std::vector<std::string> grades;
    std::size_t start = 0;
    while (start <= heading.size()) {
        std::size_t end = heading.find("、", start);
        if (end == std::string::npos)
            end = heading.size();
        std::string item = heading.substr(start, end - start);
        for (const char* bracket : {"（", "("})
            if (const std::size_t open = item.find(bracket); open != std::string::npos)
                item.resize(open);
        if (!item.empty())
            grades.push_back(item);
        start = end + std::string_view("、").size();
    }
    return grades;
}

// The group whose heading names the material's grade, as a fill; none where no
// heading names it (the group then stays as chosen).
std::optional<MaterialFill> GroupFill(std::size_t index, const InputDefinition& input,
                                      const MaterialRow& material)
{
    const std::string key = MaterialKey(material.grade);
    for (const InputChoice& choice : input.choices)
        for (const std::string& grade : HeadingGrades(choice.text))
            if (!key.empty() && MaterialKey(grade) == key)
                return MaterialFill{.input = index,
                                    .text = choice.text,
                                    .reason = std::string(kGroupSymbol) + " 取“" + choice.text +
                                              "”：间隙表的这一列列出 " + material.grade};
    return std::nullopt;
}

// A choice of table rows by material: the row whose grades name the material's
// grade (or its name), else the choice for materials the table has no row for.
std::optional<MaterialFill> ChoiceFill(std::size_t index, const InputDefinition& input,
                                       const MaterialRow& material)
{
    const InputChoice* other = nullptr;
    for (const InputChoice& choice : input.choices) {
        if (choice.otherGrades)
            other = &choice;
        for (const std::string& grade : choice.grades)
            if (MaterialKey(grade) == MaterialKey(material.grade) ||
                MaterialKey(grade) == MaterialKey(material.name))
                return MaterialFill{
                    index, choice.text,
                    input.symbol + "：" + material.name + " 即表中“" + choice.text + "”一行"};
    }
    if (!other)
        return std::nullopt;
    return MaterialFill{
        index, other->text,
        input.symbol + "：表中没有 " + material.name + " 这一牌号，取“" + other->text + "”"};
}

}  // namespace

std::vector<MaterialFill> MaterialFills(const Calculator& calculator, const MaterialRow& material)
{
    std::vector<MaterialFill> fills;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        const InputDefinition& input = calculator.inputs[i];
        if (const FillRule* rule = RuleFor(input.symbol))
            fills.push_back(Fill(i, input.symbol, rule->take, material));
        else if (input.symbol == kGroupSymbol && input.IsChoice()) {
            if (std::optional<MaterialFill> group = GroupFill(i, input, material))
                fills.push_back(std::move(*group));
        } else if (input.IsChoice()) {
            if (std::optional<MaterialFill> fill = ChoiceFill(i, input, material))
                fills.push_back(std::move(*fill));
        }
    }
    return fills;
}

bool TakesMaterial(const Calculator& calculator)
{
    for (const InputDefinition& input : calculator.inputs)
        if (RuleFor(input.symbol) || (input.symbol == kGroupSymbol && input.IsChoice()))
            return true;
    return false;
}

std::string MaterialFillText(const Calculator& calculator, const MaterialFill& fill,
                             const NumberFormat& format)
{
    if (!fill.text)
        return {};
    const bool choice =
        fill.input < calculator.inputs.size() && calculator.inputs[fill.input].IsChoice();
    return choice ? *fill.text : LocalizeDefaultText(*fill.text, format);
}

void ApplyMaterial(const Calculator& calculator, const MaterialRow& material,
                   std::vector<std::string>& inputTexts, const NumberFormat& format)
{
    for (const MaterialFill& fill : MaterialFills(calculator, material))
        if (fill.input < inputTexts.size())
            inputTexts[fill.input] = MaterialFillText(calculator, fill, format);
}

std::optional<std::string> MaterialWaitingWarning(const Calculator& calculator,
                                                  const MaterialRow& material,
                                                  const std::vector<std::string>& inputTexts)
{
    for (const MaterialFill& fill : MaterialFills(calculator, material))
        if (!fill.text && fill.input < inputTexts.size() && Blank(inputTexts[fill.input]))
            return fill.waiting;
    return std::nullopt;
}

std::string MaterialStatusText(const Calculator& calculator, const MaterialRow& material,
                               const std::vector<std::string>& inputTexts,
                               const NumberFormat& format)
{
    const MaterialTexts& texts = MaterialTableTexts();
    std::string waiting, modified, filled, typed;
    const auto add = [](std::string& list, const std::string& item) {
        list += (list.empty() ? "" : "、") + item;
    };
    for (const MaterialFill& fill : MaterialFills(calculator, material)) {
        if (fill.input >= inputTexts.size())
            continue;
        const std::string& symbol = calculator.inputs[fill.input].symbol;
        const std::string& text = inputTexts[fill.input];
        if (!fill.text)
            add(Blank(text) ? waiting : typed,
                Blank(text) ? symbol + "（" + fill.why + "）" : symbol);
        else if (text != MaterialFillText(calculator, fill, format))
            add(modified, symbol);
        else
            add(filled, symbol);
    }
    if (!waiting.empty())
        return texts.leftToUser + waiting;
    if (!modified.empty())
        return texts.modified + "：" + modified;
    std::string status = filled.empty() ? "" : texts.filled + filled;
    if (!typed.empty())
        status += (status.empty() ? "" : "；") + std::string("按输入：") + typed;
    return status;
}

WorkingStep MaterialWorkingStep(const Calculator& calculator, const MaterialRow& material,
                                const std::vector<std::string>& inputTexts,
                                const NumberFormat& format)
{
    std::string explanation =
        material.standard + "，" + material.condition + "；来源：" + material.source;
    for (const MaterialFill& fill : MaterialFills(calculator, material)) {
        explanation += "；" + fill.reason;
        if (fill.input >= inputTexts.size())
            continue;
        if (!fill.text) {
            if (!Blank(inputTexts[fill.input]))
                explanation += "；按输入的“" + inputTexts[fill.input] + "”计算";
            continue;
        }
        const std::string filled = MaterialFillText(calculator, fill, format);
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
                                                const NumberFormat& format, WorkingRecord record,
                                                RunData data)
{
    RecalculationOutcome outcome;
    const std::optional<std::string> waiting =
        material && TakesMaterial(calculator)
            ? MaterialWaitingWarning(calculator, *material, inputTexts)
            : std::nullopt;
    if (waiting) {
        // A field the material leaves to the user is still empty: nothing is
        // computed, the field and why are said instead.
        outcome.resultTexts.assign(calculator.results.size(), std::string());
        outcome.warning = waiting;
    } else {
        outcome = RunRecalculate(calculator, inputTexts, format, record, data);
    }
    if (material && record == WorkingRecord::Keep && TakesMaterial(calculator))
        outcome.working.insert(outcome.working.begin(),
                               MaterialWorkingStep(calculator, *material, inputTexts, format));
    return outcome;
}

std::string MaterialsText()
{
    std::string text =
        "强度 σb、σs、τ、E 的单位为 MPa（注明 GPa 者除外），伸长率 δ 为 %；"
        "牌号不分大小写和全角半角，括号中为等同的旧牌号\n\n";
    for (const MaterialRow& row : MaterialTable()) {
        text += MaterialChoiceText(row) + "  " + row.grade + "  " + row.standard + "  " +
                row.condition + '\n';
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
