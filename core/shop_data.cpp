// SPDX-License-Identifier: MIT
#include "shop_data.h"

#include <cctype>

#include "csv_text.h"
#include "field_text.h"

namespace tavrisk {
namespace {

const std::vector<std::string> MaterialColumns = {"名称", "牌号", "标准", "状态", "σb",
                                                  "σs",   "τ",    "E",    "δ",    "来源"};
const std::vector<std::string> PressColumns = {"型号",       "公称压力",     "公称压力行程",
                                               "滑块行程",   "最大闭合高度", "闭合高度调节量",
                                               "工作台尺寸", "备注"};

// The materials' columns: the row's texts, then the values in the order of
// MaterialProperties, then the source.
enum MaterialColumn { Name, Grade, Standard, Condition, FirstValue, Source = 9 };
enum PressColumn {
    Model,
    NominalForce,
    NominalForceStroke,
    SlideStroke,
    MaxShutHeight,
    ShutHeightAdjustment,
    BedSize,
    Remark
};

std::string Quote(std::string_view text) { return "“" + std::string(text) + "”"; }

// Blanks at either end (the ideographic space U+3000 among them) are no part of a cell.
std::string_view Trim(std::string_view text)
{
    for (;;) {
        if (text.starts_with(' ') || text.starts_with('\t'))
            text.remove_prefix(1);
        else if (text.ends_with(' ') || text.ends_with('\t'))
            text.remove_suffix(1);
        else if (text.starts_with("\u3000"))
            text.remove_prefix(3);
        else if (text.ends_with("\u3000"))
            text.remove_suffix(3);
        else
            return text;
    }
}

// A positive number as a user types it (full-width digits too), or none.
std::optional<double> PositiveNumber(std::string_view text)
{
    const InputValue read = ReadInput(text, Precision::Double);
    if (read.status != NumberTextStatus::Ok || !(read.value > 0.0))
        return std::nullopt;
    return read.value;
}

// Splits `text` at the first of `separators`, or answers false.
bool SplitAt(std::string_view text, std::initializer_list<std::string_view> separators,
             std::string_view& before, std::string_view& after)
{
    for (const std::string_view separator : separators) {
        const std::size_t at = text.find(separator);
        if (at != std::string_view::npos && at > 0) {
            before = Trim(text.substr(0, at));
            after = Trim(text.substr(at + separator.size()));
            return true;
        }
    }
    return false;
}

std::string ValueFormHint(std::string_view symbol)
{
    return symbol == "δ"   ? "写法如 ≥26、30、20～30 或 A11.3 ≥30（%）"
           : symbol == "E" ? "写法如 206000（MPa）或 200～210 GPa"
                           : "写法如 375～500（范围）、≥235（最小值）或 310（典型值），单位 MPa";
}

ShopProblem Problem(const ShopTable& table, std::size_t line, std::string column,
                    std::string message)
{
    return ShopProblem{table.name, line, std::move(column), std::move(message)};
}

// The problems of a record that are the same for every file: broken CSV, the
// wrong number of cells. True when the record's cells can be checked one by one.
bool CheckShape(const ShopTable& table, const ShopRecord& record, std::vector<ShopProblem>& out)
{
    const auto& columns = ShopFileColumns(table.file);
    if (record.verbatim) {
        out.push_back(Problem(table, record.line, "", record.csvProblem));
        return false;
    }
    if (record.fields.size() != columns.size()) {
        out.push_back(Problem(table, record.line, "",
                              "应有 " + std::to_string(columns.size()) + " 列，此行有 " +
                                  std::to_string(record.fields.size()) + " 列"));
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ImportShopRows(ShopTable& table, const ShopTable& imported)
{
    if (!table.writable)
        return table.fileProblems.empty() ? "" : table.fileProblems.front().Text();
    if (!imported.writable)
        return imported.fileProblems.front().Text() + "；没有导入";
    for (ShopRecord record : imported.records) {
        record.line = 0;
        table.records.push_back(std::move(record));
    }
    return std::nullopt;
}

std::string_view ShopFileName(ShopFile file)
{
    return file == ShopFile::Materials ? "materials.csv" : "presses.csv";
}

const std::vector<std::string>& ShopFileColumns(ShopFile file)
{
    return file == ShopFile::Materials ? MaterialColumns : PressColumns;
}

const ShopDataTexts& ShopTexts()
{
    static const ShopDataTexts texts{
        .title = "车间数据",
        .materialsTitle = "材料",
        .pressesTitle = "压力机",
        .shopMark = "（车间）",
        .unreadable = "无法使用",
        .help =
            "车间数据是本车间自己的材料和压力机，存放在用户数据文件夹（Linux 上为 "
            "$XDG_DATA_HOME/tavrisk，默认 ~/.local/share/tavrisk）的两个 UTF-8 CSV 文件中，"
            "桌面程序和命令行 tavrisk-calc 读同一文件夹；网页版保存在浏览器中，可导入、导出"
            "同样的文件。\n"
            "materials.csv 的表头：名称,牌号,标准,状态,σb,σs,τ,E,δ,来源。数值照来源原样填写："
            "375～500（范围）、≥235（最小值）、310（典型值），没有的留空；强度单位 MPa，E 可写 "
            "GPa；来源必填，材料证书编号也是来源。只给 σb 不给 τ 时，τ 按 τ≈0.8·σb 推得并注明。"
            "车间材料排在内置材料之后，标“（车间）”；与内置材料同名的行不用，并给出提示。\n"
            "presses.csv 的表头：型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,"
            "工作台尺寸,备注。公称压力单位 kN，其余 mm，工作台尺寸写成 800×500；型号、公称压力"
            "和滑块行程必填。\n"
            "有错的行注明文件、行号和列，显示为“无法使用”，仍保留在文件中；文件以临时文件改名的"
            "方式整体写入，读不全的文件（表头不对、读取出错）不会被覆盖。",
    };
    return texts;
}

std::string ShopProblem::Text() const
{
    std::string text = file;
    if (line > 0)
        text += " 第 " + std::to_string(line) + " 行";
    if (!column.empty())
        text += Quote(column) + "列";
    return text + "：" + message;
}

ShopTable ParseShopTable(ShopFile file, std::string_view text, std::string name)
{
    ShopTable table{file, std::move(name), {}, true, {}};
    std::vector<CsvTextRecord> records = ReadCsvText(text);
    if (records.empty())
        return table;  // an empty file is an empty table
    const auto& columns = ShopFileColumns(file);
    const CsvTextRecord& header = records.front();
    std::string headerProblem;
    if (header.problem != CsvTextProblem::None) {
        headerProblem = std::string(CsvTextProblemText(header.problem));
    } else {
        for (std::size_t i = 0; i < columns.size() && headerProblem.empty(); ++i) {
            if (i >= header.fields.size())
                headerProblem = "表头缺少第 " + std::to_string(i + 1) + " 列" + Quote(columns[i]);
            else if (Trim(header.fields[i]) != columns[i])
                headerProblem = "表头第 " + std::to_string(i + 1) + " 列应为" + Quote(columns[i]) +
                                "，文件中是" + Quote(header.fields[i]);
        }
        if (headerProblem.empty() && header.fields.size() > columns.size())
            headerProblem = "表头多出第 " + std::to_string(columns.size() + 1) + " 列" +
                            Quote(header.fields[columns.size()]);
    }
    if (!headerProblem.empty()) {
        // Not this file's columns: nothing in it can be read as rows, and writing
        // the table back would lose what the file holds.
        table.writable = false;
        std::string expected;
        for (const std::string& column : columns)
            expected += (expected.empty() ? "" : ",") + column;
        table.fileProblems.push_back(
            Problem(table, header.line, "",
                    headerProblem + "；表头应为 " + expected + "。此文件不会被改写"));
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        CsvTextRecord& read = records[i];
        ShopRecord record{std::move(read.fields), read.line, std::nullopt, {}};
        if (read.problem != CsvTextProblem::None) {
            record.verbatim = std::move(read.verbatim);
            record.csvProblem = std::string(CsvTextProblemText(read.problem));
            if (read.problemField < columns.size())
                record.csvProblem = Quote(columns[read.problemField]) + "列" + record.csvProblem;
        }
        table.records.push_back(std::move(record));
    }
    if (!table.writable)
        for (ShopRecord& record : table.records)  // shown as lines, not as this file's rows
            if (!record.verbatim) {
                record.verbatim = CsvTextLine(record.fields);
                record.csvProblem = "表头不对，此行未读";
            }
    return table;
}

std::string ShopTableText(const ShopTable& table)
{
    std::string text = CsvTextLine(ShopFileColumns(table.file)) + '\n';
    for (const ShopRecord& record : table.records)
        text += (record.verbatim ? *record.verbatim : CsvTextLine(record.fields)) + '\n';
    return text;
}

MaterialValueReading ReadMaterialValue(std::string_view symbol, std::string_view cell)
{
    std::string_view text = Trim(cell);
    const auto refuse = [&](std::string why) {
        return MaterialValueReading{std::nullopt, why + "；" + ValueFormHint(symbol)};
    };
    // A unit after the value: MPa for strengths (GPa for E), % for the elongation.
    double scale = 1.0;
    std::string_view body = text;
    const auto unit = [&](std::string_view suffix) {
        if (!body.ends_with(suffix))
            return false;
        body = Trim(body.substr(0, body.size() - suffix.size()));
        return true;
    };
    if (symbol == "δ") {
        unit("%");
    } else if (unit("GPa")) {
        if (symbol != "E")
            return refuse("GPa 只用于 E");
        scale = 1000.0;
    } else {
        unit("MPa");
    }
    // A label before the value, as the standards print it ("δ5 ≥26", "A11.3 ≥30"):
    // a word that starts with a letter, not with a digit or a sign.
    if (const std::size_t blank = body.find(' '); blank != std::string_view::npos) {
        const unsigned char first = static_cast<unsigned char>(body.front());
        const bool letter = (first < 0x80 && std::isalpha(first)) ||
                            (first >= 0x80 && !body.starts_with("≥") && !body.starts_with("≧") &&
                             !body.starts_with("≤") && !body.starts_with("≦") &&
                             !body.starts_with("\xEF\xBC") && !body.starts_with("\xEF\xBD"));
        if (letter)
            body = Trim(body.substr(blank + 1));
    }
    MaterialValue value;
    value.text = std::string(text);
    std::string_view low, high;
    if (body.starts_with("≥") || body.starts_with("≧") || body.starts_with(">=")) {
        const std::size_t sign = body.starts_with(">=") ? 2 : 3;
        const auto minimum = PositiveNumber(Trim(body.substr(sign)));
        if (!minimum)
            return refuse(Quote(text) + "中≥后面不是正数");
        value.kind = MaterialValueKind::Minimum;
        value.low = value.high = *minimum * scale;
    } else if (body.starts_with("≤") || body.starts_with("≦") || body.starts_with("<=")) {
        // An upper limit, as EN 10130 gives the yield strength of DC sheet.
        const std::size_t sign = body.starts_with("<=") ? 2 : 3;
        const auto maximum = PositiveNumber(Trim(body.substr(sign)));
        if (!maximum)
            return refuse(Quote(text) + "中≤后面不是正数");
        value.kind = MaterialValueKind::Maximum;
        value.low = value.high = *maximum * scale;
    } else if (SplitAt(body, {"～", "~", "〜", "—", "－"}, low, high)) {
        const auto from = PositiveNumber(low), to = PositiveNumber(high);
        if (!from || !to)
            return refuse(Quote(text) + "不是两个正数的范围");
        if (*from > *to)
            return refuse(Quote(text) + "的下限大于上限");
        value.kind = MaterialValueKind::Range;
        value.low = *from * scale;
        value.high = *to * scale;
    } else {
        const auto typical = PositiveNumber(body);
        if (!typical)
            return refuse(Quote(text) + "不是正数");
        value.kind = MaterialValueKind::Typical;
        value.low = value.high = *typical * scale;
    }
    return {value, {}};
}

ShopMaterials ReadShopMaterials(ShopTable table)
{
    ShopMaterials shop;
    shop.problems = table.fileProblems;
    shop.usable.assign(table.records.size(), false);
    std::vector<std::pair<std::string, std::size_t>> names;  // used names and their lines
    for (std::size_t r = 0; r < table.records.size() && table.writable; ++r) {
        const ShopRecord& record = table.records[r];
        const std::size_t before = shop.problems.size();
        if (!CheckShape(table, record, shop.problems))
            continue;
        const std::vector<std::string>& cells = record.fields;
        MaterialRow row{std::string(Trim(cells[Name])),
                        std::string(Trim(cells[Grade])),
                        std::string(Trim(cells[Standard])),
                        std::string(Trim(cells[Condition])),
                        std::string(Trim(cells[Source])),
                        {},
                        true};
        if (row.name.empty())
            shop.problems.push_back(
                Problem(table, record.line, MaterialColumns[Name], "名称必填：材料按名称选用"));
        if (row.source.empty())
            shop.problems.push_back(Problem(table, record.line, MaterialColumns[Source],
                                            "来源必填（标准、手册或材料证书编号）"));
        for (std::size_t i = 0; i < std::size(MaterialProperties); ++i) {
            const std::string_view symbol = MaterialProperties[i];
            const std::string& cell = cells[FirstValue + i];
            if (Trim(cell).empty())
                continue;
            MaterialValueReading reading = ReadMaterialValue(symbol, cell);
            if (!reading.value)
                shop.problems.push_back(
                    Problem(table, record.line, std::string(symbol), reading.problem));
            else
                row.properties.push_back({std::string(symbol), std::move(*reading.value)});
        }
        // As the built-in rows: a τ not given is formed from σb, and marked so.
        if (!row.Find("τ") && row.Find("σb")) {
            auto at = row.properties.begin();
            while (at != row.properties.end() && (at->symbol == "σb" || at->symbol == "σs"))
                ++at;
            row.properties.insert(at, {"τ", ShearFromTensile(*row.Find("σb"))});
        }
        if (shop.problems.size() > before)
            continue;
        if (const MaterialRow* builtIn = FindMaterial(row.name)) {
            shop.problems.push_back(Problem(
                table, record.line, MaterialColumns[Name],
                "与内置材料" + Quote(builtIn->name) + "同名，此行不用；请改名（如加上证书编号）"));
            continue;
        }
        bool clash = false;
        for (const auto& [name, line] : names)
            if (MaterialKey(name) == MaterialKey(row.name)) {
                shop.problems.push_back(
                    Problem(table, record.line, MaterialColumns[Name],
                            "与第 " + std::to_string(line) + " 行同名，此行不用"));
                clash = true;
                break;
            }
        if (clash)
            continue;
        names.emplace_back(row.name, record.line);
        shop.usable[r] = true;
        shop.rows.push_back(std::move(row));
    }
    shop.table = std::move(table);
    return shop;
}

std::optional<double> Press::MinShutHeight() const
{
    if (!maxShutHeight || !shutHeightAdjustment)
        return std::nullopt;
    return *maxShutHeight - *shutHeightAdjustment;
}

ShopPresses ReadShopPresses(ShopTable table)
{
    ShopPresses list;
    list.problems = table.fileProblems;
    list.usable.assign(table.records.size(), false);
    for (std::size_t r = 0; r < table.records.size() && table.writable; ++r) {
        const ShopRecord& record = table.records[r];
        const std::size_t before = list.problems.size();
        if (!CheckShape(table, record, list.problems))
            continue;
        Press press;
        press.line = record.line;
        for (const std::string& cell : record.fields)
            press.texts.emplace_back(Trim(cell));
        const std::vector<std::string>& cells = press.texts;
        press.model = cells[Model];
        if (press.model.empty())
            list.problems.push_back(Problem(table, record.line, PressColumns[Model], "型号必填"));
        const auto number = [&](int column, bool required,
                                const char* unit) -> std::optional<double> {
            const std::string& cell = cells[static_cast<std::size_t>(column)];
            if (cell.empty()) {
                if (required)
                    list.problems.push_back(Problem(table, record.line, PressColumns[column],
                                                    std::string("必填（") + unit + "）"));
                return std::nullopt;
            }
            const auto value = PositiveNumber(cell);
            if (!value)
                list.problems.push_back(Problem(table, record.line, PressColumns[column],
                                                Quote(cell) + "不是正数（" + unit + "）"));
            return value;
        };
        press.nominalForce = number(NominalForce, true, "kN").value_or(0.0);
        press.nominalForceStroke = number(NominalForceStroke, false, "mm");
        press.slideStroke = number(SlideStroke, true, "mm").value_or(0.0);
        press.maxShutHeight = number(MaxShutHeight, false, "mm");
        press.shutHeightAdjustment = number(ShutHeightAdjustment, false, "mm");
        if (const std::string& bed = cells[BedSize]; !bed.empty()) {
            std::string_view width, depth;
            std::optional<double> w, d;
            if (SplitAt(bed, {"×", "x", "X", "*", "＊", "Ｘ", "ｘ"}, width, depth)) {
                w = PositiveNumber(width);
                d = PositiveNumber(depth);
            }
            if (w && d)
                press.bed = std::make_pair(*w, *d);
            else
                list.problems.push_back(Problem(table, record.line, PressColumns[BedSize],
                                                Quote(bed) + "应写成 左右×前后（mm），如 800×500"));
        }
        if (press.nominalForceStroke && press.nominalForceStroke > press.slideStroke &&
            press.slideStroke > 0.0)
            list.problems.push_back(Problem(table, record.line, PressColumns[NominalForceStroke],
                                            "公称压力行程大于滑块行程"));
        if (press.shutHeightAdjustment && press.maxShutHeight &&
            *press.shutHeightAdjustment >= *press.maxShutHeight)
            list.problems.push_back(Problem(table, record.line, PressColumns[ShutHeightAdjustment],
                                            "闭合高度调节量不小于最大闭合高度"));
        if (list.problems.size() > before)
            continue;
        list.usable[r] = true;
        list.presses.push_back(std::move(press));
    }
    list.table = std::move(table);
    return list;
}

const MaterialRow* FindMaterialWithShop(std::string_view name, const std::vector<MaterialRow>* shop)
{
    if (const MaterialRow* row = FindMaterial(name))
        return row;
    // Found as the built-in rows are: without regard to case and width.
    return shop ? FindMaterial(name, *shop) : nullptr;
}

namespace {

// The rows that could not be read, each as the file has it with its line, and
// then what was wrong with them: kept in the file and shown, never dropped.
void AppendUnreadable(std::string& text, const ShopTable& table, const std::vector<bool>& usable,
                      const std::vector<ShopProblem>& problems)
{
    for (std::size_t r = 0; r < table.records.size(); ++r)
        if (!usable[r]) {
            const ShopRecord& record = table.records[r];
            text += "第 " + std::to_string(record.line) + " 行（" + ShopTexts().unreadable +
                    "）：" + (record.verbatim ? *record.verbatim : CsvTextLine(record.fields)) +
                    '\n';
        }
    for (const ShopProblem& problem : problems)
        text += "  ！" + problem.Text() + '\n';
}

}  // namespace

std::string ShopMaterialsText(const ShopMaterials& shop)
{
    std::string text = ShopTexts().title + "：" + shop.table.name + '\n';
    if (shop.table.records.empty() && shop.problems.empty())
        text += "  （没有车间材料）\n";
    for (const MaterialRow& row : shop.rows) {
        text += row.name + ShopTexts().shopMark + "  " + row.grade + "  " + row.standard + "  " +
                row.condition + '\n';
        for (const MaterialProperty& property : row.properties)
            text += "  " + property.symbol + " = " + MaterialValueText(property.value) + '\n';
        text += "  来源：" + row.source + "\n\n";
    }
    AppendUnreadable(text, shop.table, shop.usable, shop.problems);
    return text;
}

std::string ShopPressesText(const ShopPresses& list)
{
    std::string text = ShopTexts().title + " " + ShopTexts().pressesTitle + "：" + list.table.name +
                       "\n（公称压力 kN，其余 mm）\n";
    text += CsvTextLine(PressColumns) + '\n';
    for (const Press& press : list.presses)
        text += CsvTextLine(press.texts) + '\n';
    if (list.table.records.empty() && list.problems.empty())
        text += "（没有压力机）\n";
    AppendUnreadable(text, list.table, list.usable, list.problems);
    return text;
}

}  // namespace tavrisk
