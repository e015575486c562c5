// SPDX-License-Identifier: MIT
#include "csv_text.h"

#include "utf8_text.h"

namespace tavrisk {
namespace {

// The end of the line that starts at `from`: the position of its LF (or CR of
// CRLF), or the text's end.
std::size_t LineEnd(std::string_view text, std::size_t from)
{
    const std::size_t lf = text.find('\n', from);
    if (lf == std::string_view::npos)
        return text.size();
    return lf > from && text[lf - 1] == '\r' ? lf - 1 : lf;
}

// Past the line end at `end` (LF or CRLF), or the text's end.
std::size_t NextLine(std::string_view text, std::size_t end)
{
    if (end < text.size() && text[end] == '\r')
        ++end;
    return end < text.size() ? end + 1 : end;
}

// Reads one record from `pos`; `lineMode` ends a quoted field at the line end (a
// record read again as its first line alone). Returns the position after it.
std::size_t ReadRecord(std::string_view text, std::size_t pos, bool lineMode, CsvTextRecord& record,
                       std::size_t& lines)
{
    record.fields.assign(1, std::string());
    lines = 0;
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote } state = State::FieldStart;
    const auto note = [&record](CsvTextProblem problem) {
        if (record.problem == CsvTextProblem::None) {
            record.problem = problem;
            record.problemField = record.fields.size() - 1;
        }
    };
    while (pos < text.size()) {
        const char c = text[pos];
        const bool lineEnd =
            c == '\n' || (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n');
        if (state == State::Quoted) {
            if (c == '"') {
                if (pos + 1 < text.size() && text[pos + 1] == '"') {
                    record.fields.back() += '"';
                    pos += 2;
                    continue;
                }
                state = State::AfterQuote;
            } else if (lineEnd && lineMode) {
                note(CsvTextProblem::UnclosedQuote);
                return pos;
            } else {
                if (c == '\n')
                    ++lines;
                record.fields.back() += c;
            }
            ++pos;
            continue;
        }
        if (lineEnd)
            return pos;
        if (c == ',') {
            record.fields.emplace_back();
            state = State::FieldStart;
        } else if (c == '"' && state == State::FieldStart) {
            state = State::Quoted;
        } else {
            if (c == '"')
                note(state == State::AfterQuote ? CsvTextProblem::TextAfterClosingQuote
                                                : CsvTextProblem::QuoteInsideField);
            else if (state == State::AfterQuote)
                note(CsvTextProblem::TextAfterClosingQuote);
            record.fields.back() += c;
            if (state == State::FieldStart)
                state = State::Unquoted;
        }
        ++pos;
    }
    if (state == State::Quoted)
        note(CsvTextProblem::UnclosedQuote);
    return pos;
}

bool NeedsQuotes(std::string_view field)
{
    if (field.find_first_of(",\"\r\n") != std::string_view::npos)
        return true;
    return !field.empty() && (field.front() == ' ' || field.back() == ' ' ||
                              field.front() == '\t' || field.back() == '\t');
}

}  // namespace

std::string_view CsvTextProblemText(CsvTextProblem problem)
{
    switch (problem) {
    case CsvTextProblem::None:
        break;
    case CsvTextProblem::QuoteInsideField:
        return "字段中间有引号（含引号的字段须整个用引号括起，内部引号写两次）";
    case CsvTextProblem::TextAfterClosingQuote:
        return "右引号后还有文字（字段内的引号须写两次）";
    case CsvTextProblem::UnclosedQuote:
        return "引号未闭合";
    case CsvTextProblem::InvalidUtf8:
        return "不是 UTF-8 文字（请以 UTF-8 编码保存）";
    }
    return "";
}

std::vector<CsvTextRecord> ReadCsvText(std::string_view text)
{
    std::vector<CsvTextRecord> records;
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t line = 1;
    while (pos < text.size()) {
        const std::size_t end = LineEnd(text, pos);
        if (end == pos) {  // a blank line
            pos = NextLine(text, end);
            ++line;
            continue;
        }
        CsvTextRecord record;
        std::size_t lines = 0;
        std::size_t after = ReadRecord(text, pos, false, record, lines);
        if (record.problem == CsvTextProblem::UnclosedQuote ||
            (lines > 0 && record.problem != CsvTextProblem::None)) {
            // Broken over several lines: most likely a stray quote. The record is
            // its first line, and the next line is read as a record of its own.
            record = CsvTextRecord{};
            after = ReadRecord(text, pos, true, record, lines);
            if (record.problem == CsvTextProblem::None)
                record.problem = CsvTextProblem::UnclosedQuote;
            after = LineEnd(text, pos);
            lines = 0;
        }
        record.line = line;
        record.lastLine = line + lines;
        record.verbatim = std::string(text.substr(pos, after - pos));
        if (record.problem == CsvTextProblem::None && !IsValidUtf8(record.verbatim)) {
            record.problem = CsvTextProblem::InvalidUtf8;
            for (std::size_t i = 0; i < record.fields.size(); ++i)
                if (!IsValidUtf8(record.fields[i])) {
                    record.problemField = i;
                    break;
                }
        }
        line = record.lastLine + 1;
        pos = NextLine(text, after);
        records.push_back(std::move(record));
    }
    return records;
}

std::string CsvTextField(std::string_view field)
{
    if (!NeedsQuotes(field))
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvTextLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvTextField(fields[i]);
    }
    return line;
}

}  // namespace tavrisk
