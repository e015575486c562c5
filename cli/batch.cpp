// SPDX-License-Identifier: MIT
#include "batch.h"

#include <algorithm>
#include <optional>

#include "arguments.h"
#include "calculator_lookup.h"
#include "catalogue.h"
#include "field_text.h"
#include "materials.h"
#include "shop_data.h"
#include "text_escaping.h"
#include "working_text.h"

namespace tavrisk::cli {
namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The column that names a row's material, and the index that stands for it among
// the inputs of the columns.
constexpr std::string_view kMaterialColumnName = "material";
constexpr std::size_t kMaterialColumn = static_cast<std::size_t>(-1);
// A column of the parts list's own (a part number, a name, a quantity): carried
// through to the output as read, in its place, and read by no calculation.
constexpr std::size_t kCarriedColumn = static_cast<std::size_t>(-2);
// A column naming an input the calculator replaced ("k压"): its cell goes to the
// inputs that replaced it, unless the row names them in columns of their own.
constexpr std::size_t kRetiredColumn = static_cast<std::size_t>(-3);

std::string HeaderProblem(CsvProblem problem)
{
    switch (problem) {
    case CsvProblem::QuoteInsideField:
        return "a quote inside a name that does not start with one";
    case CsvProblem::TextAfterClosingQuote:
        return "text after a closing quote";
    case CsvProblem::UnclosedQuote:
        return "a quote that is never closed";
    case CsvProblem::InvalidUtf8:
        return "it is neither UTF-8 nor GBK text";
    case CsvProblem::InvalidGbk:
        return "it is not GBK text";
    case CsvProblem::TooLong:
        return "it is longer than " + std::to_string(CsvReader::kDefaultLongestRecord) +
               " bytes; reading stopped there";
    case CsvProblem::None:
        break;
    }
    return {};
}

// Why a header name is no input, without naming it again.
std::string UnknownColumnReason(const Calculator& calculator, std::string_view name)
{
    for (const ResultDefinition& result : calculator.results)
        if (result.symbol == name)
            return "it is a result of " + calculator.id + ", not an input; its inputs are " +
                   InputSymbols(calculator);
    return calculator.id + " has no input of that name; its inputs are " + InputSymbols(calculator);
}

constexpr std::string_view kFullWidthSpace = "\u3000";

// A header name quoted for a message, with a full-width space shown as what it is:
// in a terminal it looks like two plain ones.
std::string QuotedName(std::string_view name)
{
    std::string quoted = Quoted(name);
    for (std::size_t at; (at = quoted.find(kFullWidthSpace)) != std::string::npos;)
        quoted.replace(at, kFullWidthSpace.size(), "\\u{3000}");
    return quoted;
}

// The name without the blanks around it, full-width spaces included.
std::string_view TrimAllBlanks(std::string_view text)
{
    for (std::string_view before; before != text;) {
        before = text;
        text = TrimBlanks(text);
        while (text.starts_with(kFullWidthSpace))
            text.remove_prefix(kFullWidthSpace.size());
        while (text.ends_with(kFullWidthSpace))
            text.remove_suffix(kFullWidthSpace.size());
    }
    return text;
}

std::string LineLabel(std::size_t line) { return "第 " + std::to_string(line) + " 行"; }

// "第 7 行", or "第 7–12 行" for a record over several lines.
std::string LinesLabel(const CsvRecord& record)
{
    if (record.lastLine <= record.line)
        return LineLabel(record.line);
    return "第 " + std::to_string(record.line) + "–" + std::to_string(record.lastLine) + " 行";
}

// The cells beyond the header's columns, quoted as a warning quotes a text, so that
// what the user wrote stays visible: "“1”、“2”".
std::string ExtraCells(const CsvRecord& record, std::size_t columnCount)
{
    constexpr std::size_t kShown = 5;
    std::string cells;
    for (std::size_t i = columnCount; i < record.fields.size(); ++i) {
        if (i > columnCount)
            cells += "、";
        if (i == columnCount + kShown) {
            cells += "…";
            break;
        }
        cells += "“" + QuoteForMessage(record.fields[i]) + "”";
    }
    return cells;
}

// The warning; without one, the row's notes, each after "提示：" as the one case
// prints them (the results stand beside them, and the row counts as computed).
std::string WarningCell(const RecalculationOutcome& outcome)
{
    if (outcome.warning)
        return *outcome.warning;
    std::string cell;
    for (const std::string& note : outcome.notes)
        cell += (cell.empty() ? "" : "；") + CalculationSheetTexts().advice + note;
    return cell;
}

// A row's material that the table does not have, in the language of the other
// warnings of the output's warning column.
std::string UnknownMaterialWarning(std::string_view name)
{
    return "材料表中没有“" + QuoteForMessage(name) + "”；可选的材料：" + MaterialNames();
}

// A carried column's heading for standard error: as written where it is plain,
// quoted otherwise.
std::string CarriedName(std::string_view name)
{
    const bool plain = !name.empty() && IsPlainCellText(name) && IsValidUtf8(name) &&
                       std::none_of(name.begin(), name.end(), [](char c) {
                           return static_cast<unsigned char>(c) <= ' ' || c == '"';
                       });
    return plain ? std::string(name) : QuotedName(name);
}

// Writes rows in the output's column order: the input columns as read, the
// results, the warning, and the working where it is asked for.
class RowWriter {
public:
    RowWriter(BufferedOutput& out, char separator, std::size_t columnCount, bool explain,
              const NumberFormat& format)
        : writer_(out, separator), columnCount_(columnCount), explain_(explain), format_(format)
    {
    }

    void Header(const std::vector<std::string>& columns, const Calculator& calculator)
    {
        for (const std::string& column : columns)
            writer_.Field(column);
        for (const ResultDefinition& result : calculator.results)
            writer_.Field(result.symbol);
        writer_.Field("warning");
        if (explain_)
            writer_.Field("working");
        writer_.EndRecord();
    }

    void Computed(const CsvRecord& record, const RecalculationOutcome& outcome)
    {
        for (std::size_t column = 0; column < columnCount_; ++column)
            InputCell(record.fields[column]);
        for (const std::string& result : outcome.resultTexts)
            writer_.Field(result);
        writer_.Field(WarningCell(outcome));
        if (explain_)
            writer_.Field(WorkingText(outcome));
        writer_.EndRecord();
    }

    // The fields as far as they were read (none that is not UTF-8), no results.
    void NotComputed(const CsvRecord& record, std::size_t resultCount, std::string_view warning)
    {
        for (std::size_t column = 0; column < columnCount_; ++column) {
            const bool readable =
                column < record.fields.size() && IsValidUtf8(record.fields[column]);
            InputCell(readable ? record.fields[column] : std::string_view());
        }
        for (std::size_t i = 0; i < resultCount; ++i)
            writer_.Field({});
        writer_.Field(warning);
        if (explain_)
            writer_.Field({});
        writer_.EndRecord();
    }

private:
    // An input column as read, in a form a spreadsheet shows and never runs.
    void InputCell(std::string_view text)
    {
        if (IsPlainCellText(text))
            writer_.Field(text);
        else
            writer_.Field(SpreadsheetCellText(text, format_));
    }

    CsvWriter writer_;
    std::size_t columnCount_;
    bool explain_;
    const NumberFormat& format_;
};

}  // namespace

namespace {

// A name as a header cell holds it, its quotes taken off: "\"R\"" is R.
std::string Unquoted(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"'))
        return std::string(text);
    const std::string_view inner = text.substr(1, text.size() - 2);
    std::string name;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        name += inner[i];
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"')
            ++i;  // a doubled quote
    }
    return name;
}

bool AllInputs(const Calculator& calculator, std::string_view text, char separator)
{
    std::size_t named = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (!FindInput(calculator, Unquoted(text.substr(start, end - start))))
            return false;
        ++named;
        if (end == text.size())
            return named > 1;
        start = end + 1;
    }
}

// The header's first line as the file holds it, without its line end.
std::string_view FirstLine(const CsvRecord& header)
{
    std::string_view line = header.bytes.empty() ? header.fields.Text() : header.bytes;
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// UTF-16 text: a byte-order mark, or the zero bytes of its ASCII characters all on
// even or all on odd offsets (zeros everywhere, as /dev/zero gives, are no text).
bool LooksLikeUtf16(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return true;
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        zeros[i % 2] += bytes[i] == '\0';
    const std::size_t odd = bytes.size() / 2, even = bytes.size() - odd;
    return (zeros[0] == 0 && zeros[1] > 0 && zeros[1] * 4 >= odd) ||
           (zeros[1] == 0 && zeros[0] > 0 && zeros[0] * 4 >= even);
}

// A byte no text holds (zeros are UTF-16's, or a read of /dev/zero).
bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte != 0 && byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

// Lines ended by a carriage return alone: a CR with more after it than LF, in what
// is otherwise text (bytes at random hold CRs too).
bool HasCarriageReturnLineEnds(std::string_view bytes)
{
    const std::size_t cr = bytes.find('\r');
    if (cr == std::string_view::npos || cr + 1 >= bytes.size() ||
        bytes.find_first_not_of("\r\n") == std::string_view::npos)
        return false;
    bool alone = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0' || IsControlByte(bytes[i]))
            return false;
        alone = alone || (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] != '\n');
    }
    CsvFields before, converted;
    before.Append(bytes.data(), cr);
    before.EndField();
    return alone && (IsValidUtf8(bytes.substr(0, cr)) || FieldsFromGbk(before, converted));
}

// The rows after the header end with a carriage return alone: CRs with text after
// them and not one LF among the bytes read.
bool DataLinesEndWithCarriageReturn(std::string_view ahead)
{
    const std::size_t cr = ahead.find('\r');
    if (cr == std::string_view::npos || ahead.find('\n') != std::string_view::npos)
        return false;
    return ahead.find_first_not_of('\r', cr) != std::string_view::npos;
}

// What a header that cannot be used most likely means, when it is one of the
// usual mix-ups, with what to do about it; nothing otherwise.
std::string HeaderHint(const Calculator& calculator, const CsvRecord& header, char separator)
{
    const std::string_view bytes = header.bytes.empty() ? header.fields.Text() : header.bytes;
    if (bytes.starts_with("PK\x03\x04") || bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return "the file is a spreadsheet file (a workbook such as .xlsx or .xls), not CSV: "
               "open it in the spreadsheet program and save it as \"CSV UTF-8\"";
    if (LooksLikeUtf16(bytes))
        return "the file looks like UTF-16 text, and only UTF-8 is read: save it as "
               "\"CSV UTF-8\" or convert it, e.g. iconv -f UTF-16 -t UTF-8 in.csv > out.csv";
    if (const auto control = std::find_if(bytes.begin(), bytes.end(), IsControlByte);
        control != bytes.end())
        return "the file is not text: its first line holds control bytes such as \\x" +
               std::string{"0123456789ABCDEF"[*control >> 4], "0123456789ABCDEF"[*control & 0xF]} +
               "; a CSV file is text, as a spreadsheet program saves it with \"CSV UTF-8\"";
    std::string_view line = FirstLine(header);
    while (line.starts_with(' '))
        line.remove_prefix(1);
    while (line.ends_with(' '))
        line.remove_suffix(1);
    if (line.starts_with("sep=") && line.size() <= 5) {
        const std::string_view noted = line.substr(4);
        std::string hint = "the first line " + Quoted(line) +
                           (noted == "\t" ? " (sep= and a tab)" : "") +
                           " is a spreadsheet's note on the separator, not a header: delete "
                           "that line";
        if (noted == ";" && separator == ',')
            hint += ", and read the file with --decimal-comma (';' between fields)";
        else if (noted == "," && separator == ';')
            hint += ", and read the file without --decimal-comma (',' between fields)";
        else if (noted == "\t")
            hint +=
                "; fields separated by tabs are not read: save the file as CSV (',' "
                "between fields)";
        return hint;
    }
    if (HasCarriageReturnLineEnds(bytes))
        return "the lines end with a carriage return alone (CR, as in old Mac files), "
               "and LF or CRLF line ends are read: convert the file, e.g. "
               "tr '\\r' '\\n' < in.csv > out.csv";
    if (header.fields.size() == 1) {
        const std::string_view first = header.fields[0];
        const std::string_view shown = IsValidUtf8(line) ? line : first;
        const char other = separator == ',' ? ';' : ',';
        if (AllInputs(calculator, first, other))
            return other == ';' ? "the header " + Quoted(shown) +
                                      " is separated by ';': a file with ';' between fields "
                                      "(and decimal commas) is read with --decimal-comma"
                                : "the header " + Quoted(shown) +
                                      " is separated by ',': with --decimal-comma fields are "
                                      "separated by ';'; read this file without it";
    }
    return {};
}

}  // namespace

std::variant<std::vector<std::size_t>, std::string> BindHeader(const Calculator& calculator,
                                                               const CsvRecord& header,
                                                               char separator)
{
    if (std::string hint = HeaderHint(calculator, header, separator); !hint.empty())
        return hint;
    if (header.problem != CsvProblem::None)
        return "the header row is malformed: " + HeaderProblem(header.problem);
    if (header.blank)
        return "the header row is empty; it names the inputs, e.g. " + InputSymbols(calculator);

    std::vector<std::size_t> inputOfColumn;
    bool namesAnInput = false;
    for (std::size_t column = 0; column < header.fields.size(); ++column) {
        const std::string_view name = TrimBlanks(header.fields[column]);
        if (name.empty())
            return "column " + std::to_string(column + 1) + " of the header has no name";
        std::optional<std::size_t> input = FindInput(calculator, name);
        if (const RetiredInput* retired = input ? nullptr : FindRetiredInput(calculator, name)) {
            for (std::size_t before = 0; before < column; ++before)
                if (inputOfColumn[before] == kRetiredColumn &&
                    FindRetiredInput(calculator, TrimBlanks(header.fields[before])) == retired)
                    return "column " + QuotedName(name) + " appears twice in the header";
            inputOfColumn.push_back(kRetiredColumn);
            namesAnInput = true;
            continue;
        }
        if (!input && name == kMaterialColumnName) {
            if (!TakesMaterial(calculator))
                return "column " + QuotedName(name) + ": " + TakesNoMaterialMessage(calculator);
            input = kMaterialColumn;
        }
        if (!input) {
            const std::string_view bare = TrimAllBlanks(name);
            if (bare != name && FindInput(calculator, bare))
                return "unknown column " + QuotedName(name) +
                       ": a full-width space (\\u{3000}) is part of the name; without it the "
                       "column names the input " +
                       std::string(bare) + ": delete the space";
            // A result's name, or a slip in an input's: a mistake, not the list's own.
            bool result = false;
            for (const ResultDefinition& definition : calculator.results)
                result = result || definition.symbol == name;
            if (result)
                return "unknown column " + QuotedName(name) + ": " +
                       UnknownColumnReason(calculator, name);
            if (const std::string guess = DidYouMean(calculator, name); !guess.empty())
                return "unknown column " + QuotedName(name) + ": " + guess;
            if (TakesMaterial(calculator) && IsNearMiss(name, kMaterialColumnName))
                return "unknown column " + QuotedName(name) + ": did you mean material?";
            inputOfColumn.push_back(kCarriedColumn);
            continue;
        }
        if (std::find(inputOfColumn.begin(), inputOfColumn.end(), *input) != inputOfColumn.end())
            return "column " + QuotedName(name) + " appears twice in the header";
        inputOfColumn.push_back(*input);
        namesAnInput = true;
    }
    // Not one column the calculator reads: the file is for another calculator, or
    // its header is not split as it was meant to be. Said of the first column.
    if (!namesAnInput) {
        const std::string_view name = TrimBlanks(header.fields[0]);
        return "unknown column " + QuotedName(name) + ": " + UnknownColumnReason(calculator, name);
    }
    return inputOfColumn;
}

bool IsCarriedColumn(std::size_t inputOfColumn) { return inputOfColumn == kCarriedColumn; }

std::string MalformedRowMessage(const CsvRecord& record, std::size_t columnCount)
{
    // Most rows are fine: say nothing without building a text.
    const bool wrongCount =
        record.fields.size() != columnCount || (record.blank && columnCount != 1);
    if (record.problem == CsvProblem::None && !wrongCount)
        return {};
    const std::string line = LinesLabel(record);
    switch (record.problem) {
    case CsvProblem::QuoteInsideField:
        return line + "：字段中间有引号（含引号的字段应整个用引号括起，其中的引号写两次）";
    case CsvProblem::TextAfterClosingQuote:
        return line + "：引号后还有文字（引号内的引号应写两次）";
    case CsvProblem::UnclosedQuote:
        return line + "：引号没有闭合";
    case CsvProblem::InvalidUtf8:
        return line + "不是有效的 UTF-8 文本";
    case CsvProblem::InvalidGbk:
        return line + "不是有效的 GBK 文本（文件按 GBK 读入）";
    case CsvProblem::TooLong:
        return line + "太长，未读入";
    case CsvProblem::None:
        break;
    }
    if (record.blank)
        return line + "是空行";
    std::string message = line + "有 " + std::to_string(record.fields.size()) + " 个字段，表头有 " +
                          std::to_string(columnCount) + " 个";
    if (record.fields.size() > columnCount)
        message += "，多出的是 " + ExtraCells(record, columnCount);
    return message;
}

BatchSummary RunBatch(const BatchSettings& settings, CsvReader& reader, BufferedOutput& out,
                      const std::function<void(const std::string&)>& reportMalformed,
                      const std::function<void(const std::string&)>& reportNotice)
{
    const Calculator& calculator = *settings.calculator;
    CsvRecord record;
    if (!reader.Next(record, true))
        throw BatchHeaderError("the file is empty; its first row names the inputs, e.g. " +
                               InputSymbols(calculator));
    auto bound = BindHeader(calculator, record, settings.separator);
    if (std::holds_alternative<std::string>(bound) && !reader.ReadsGbk() &&
        record.problem == CsvProblem::None && !IsAscii(record.fields.Text())) {
        // GBK bytes that happen to be UTF-8 too ("K卸" is "Kж"): a header that names
        // inputs only when read as GBK means a GBK file.
        CsvRecord asGbk = record;
        if (FieldsFromGbk(record.fields, asGbk.fields)) {
            // Read as GBK, every column must name an input: a column carried as the
            // list's own would be a guess at an encoding from text no one checks.
            auto again = BindHeader(calculator, asGbk, settings.separator);
            const auto* columns = std::get_if<std::vector<std::size_t>>(&again);
            if (columns &&
                std::find(columns->begin(), columns->end(), kCarriedColumn) == columns->end()) {
                reader.ReadAsGbk();
                bound = std::move(again);
            }
        }
    }
    if (const std::string* error = std::get_if<std::string>(&bound))
        throw BatchHeaderError(*error);
    // A header saved with LF and rows with a carriage return alone (a file put
    // together from two sources): the rows would be one row.
    if (DataLinesEndWithCarriageReturn(reader.Ahead()))
        throw BatchHeaderError(
            "the header's line ends with LF, but the lines after it end with a carriage "
            "return alone (CR, as in old Mac files), and LF or CRLF line ends are read: "
            "convert the file, e.g. tr '\\r' '\\n' < in.csv > out.csv");
    const std::vector<std::size_t> inputOfColumn =
        std::move(std::get<std::vector<std::size_t>>(bound));
    std::vector<std::string> columnNames;
    std::optional<std::size_t> materialColumn;
    // Each former input's column and the inputs it sets now.
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> retiredColumns;
    // A cell the calculation reads is a number or a material's name, never text
    // over several lines: a record that would hold a line break there was opened by
    // stray quotes, and the reader reads it again line by line.
    std::vector<bool> singleLine;
    for (std::size_t column = 0; column < inputOfColumn.size(); ++column) {
        const std::size_t input = inputOfColumn[column];
        if (input == kMaterialColumn)
            materialColumn = column;
        if (input == kRetiredColumn) {
            const RetiredInput& retired =
                *FindRetiredInput(calculator, TrimBlanks(record.fields[column]));
            retiredColumns.emplace_back(column, RetiredInputTargets(calculator, retired));
            columnNames.push_back(retired.symbol);
            singleLine.push_back(true);
            if (reportNotice)
                reportNotice(retired.note);
            continue;
        }
        singleLine.push_back(input != kCarriedColumn);
        if (input == kCarriedColumn) {
            const std::string_view name = record.fields[column];
            columnNames.push_back(IsPlainCellText(name)
                                      ? std::string(name)
                                      : SpreadsheetCellText(name, settings.format));
            if (reportNotice)
                reportNotice("列 " + CarriedName(TrimBlanks(name)) + " 不是 " + calculator.id +
                             " 的输入，原样输出");
            continue;
        }
        columnNames.push_back(input == kMaterialColumn ? std::string(kMaterialColumnName)
                                                       : calculator.inputs[input].symbol);
    }
    reader.SingleLineColumns(std::move(singleLine));
    const std::vector<std::string> defaultTexts = DefaultInputTexts(calculator, settings.format);

    // Keep the byte-order mark of a spreadsheet's file for the spreadsheet that
    // opens the output; a GBK file came from a spreadsheet that reads UTF-8 only
    // with the mark.
    if (reader.StartedWithByteOrderMark() || reader.ReadsGbk() || reader.GbkAhead())
        out.Append(kByteOrderMark);
    RowWriter rows(out, settings.separator, inputOfColumn.size(), settings.explain,
                   settings.format);
    rows.Header(columnNames, calculator);

    // The columns the header does not name keep the default for every row.
    std::vector<std::string> inputTexts = DefaultInputTexts(calculator, settings.format);
    BatchSummary summary;
    const auto writeRow = [&](const CsvRecord& row) {
        ++summary.rows;
        const std::string malformed = MalformedRowMessage(row, inputOfColumn.size());
        if (!malformed.empty()) {
            rows.NotComputed(row, calculator.results.size(), malformed);
            ++summary.warned, ++summary.malformed;
            if (reportMalformed)
                reportMalformed(malformed);
            return;
        }
        // A row's material fills its inputs first; a cell that is not empty wins.
        const MaterialRow* material = nullptr;
        if (materialColumn) {
            const std::string_view name = TrimBlanks(row.fields[*materialColumn]);
            if (!name.empty() && !(material = FindMaterialWithShop(name, settings.shopMaterials))) {
                rows.NotComputed(row, calculator.results.size(), UnknownMaterialWarning(name));
                ++summary.warned;
                return;
            }
            inputTexts = defaultTexts;
            if (material)
                ApplyMaterial(calculator, *material, inputTexts, settings.format);
        }
        // A former input's value first: an input given in its own column wins.
        for (const auto& [column, targets] : retiredColumns)
            for (const std::size_t input : targets)
                inputTexts[input].assign(row.fields[column]);
        for (std::size_t column = 0; column < inputOfColumn.size(); ++column) {
            const std::size_t input = inputOfColumn[column];
            if (input == kMaterialColumn || input == kCarriedColumn || input == kRetiredColumn ||
                (material && row.fields[column].empty()))
                continue;
            inputTexts[input].assign(row.fields[column]);
        }
        const RecalculationOutcome outcome = RunRecalculateWithMaterial(
            calculator, material, inputTexts, settings.format,
            settings.explain ? WorkingRecord::Keep : WorkingRecord::Skip, settings.data);
        rows.Computed(row, outcome);
        if (outcome.warning)
            ++summary.warned;
    };

    // Blank lines are held back: at the end of the file they are no rows (editors
    // add them), before another row they are rows of their own.
    CsvRecord heldBlank;
    std::size_t heldBlankLines = 0;
    while (reader.Next(record)) {
        if (record.blank && record.problem == CsvProblem::None) {
            if (heldBlankLines++ == 0)
                heldBlank = record;
            continue;
        }
        for (; heldBlankLines > 0; --heldBlankLines, ++heldBlank.line)
            writeRow(heldBlank);
        writeRow(record);
    }
    return summary;
}

}  // namespace tavrisk::cli
