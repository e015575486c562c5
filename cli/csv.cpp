// SPDX-License-Identifier: MIT
#include "csv.h"

#include <algorithm>
#include <cstring>

#include "field_text.h"

namespace tavrisk::cli {
namespace {

constexpr std::size_t kReadSize = 65536;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view text)
{
    // Numbers are ASCII: check that first, byte by byte, before decoding.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || IsValidUtf8(text);
}

}  // namespace

CsvReader::CsvReader(ByteSource& source, char separator, std::size_t longestRecord)
    : source_(source),
      separator_(separator),
      longestRecord_(std::max<std::size_t>(longestRecord, 1)),
      buffer_(kReadSize)
{
}

void CsvReader::Start()
{
    started_ = true;
    while (end_ < 3 && !endOfInput_)
        Refill();
    if (end_ >= 3 && std::memcmp(buffer_.data(), kByteOrderMark, 3) == 0) {
        begin_ = 3;
        byteOrderMark_ = true;
    }
}

void CsvReader::Refill()
{
    // Keep the record being read, drop what is done with.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);  // a long record; Next bounds it
    const std::size_t count = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (count == 0)
        endOfInput_ = true;
    end_ += count;
}

bool CsvReader::Next(CsvRecord& record)
{
    if (!started_)
        Start();
    for (;;) {
        if (begin_ == end_) {
            if (endOfInput_)
                return false;
            Refill();
            continue;
        }
        switch (TryParse(record, false)) {
        case Parse::Complete:
            return true;
        case Parse::NeedMore:
            Refill();
            continue;
        case Parse::Unclosed:
            // The quote was never closed, so the line breaks after it were meant as
            // line ends: the first line is the record, and reading goes on after it.
            TryParse(record, true);
            return true;
        case Parse::TooLong:
            if (lineBreakInQuotes_)
                TryParse(record, true);  // most likely an unclosed quote, as above
            else
                SkipTooLongLine(record);
            return true;
        }
    }
}

CsvReader::Parse CsvReader::TryParse(CsvRecord& record, bool endAtFirstLine)
{
    record.fields.clear();
    record.problem = CsvProblem::None;
    record.blank = false;
    lineBreakInQuotes_ = false;
    const auto note = [&record](CsvProblem problem) {
        if (record.problem == CsvProblem::None)
            record.problem = problem;
    };
    const char* const data = buffer_.data();
    // A record is too long when reading it means looking past its first
    // longestRecord_ bytes, however the input arrived.
    const std::size_t stop = std::min(end_, begin_ + longestRecord_);
    enum class At { Byte, EndOfInput, NeedMore, TooLong };
    const auto at = [&](std::size_t offset) {
        if (offset < stop)
            return At::Byte;
        if (offset - begin_ >= longestRecord_)
            return At::TooLong;
        return endOfInput_ ? At::EndOfInput : At::NeedMore;
    };
    const auto stopped = [](At where) {
        return where == At::TooLong ? Parse::TooLong : Parse::NeedMore;
    };

    std::size_t pos = begin_;
    std::size_t lines = 0;  // line ends passed, the record's own included
    for (;;) {              // one field a turn
        std::string& field = record.fields.emplace_back();
        const bool quoted = at(pos) == At::Byte && data[pos] == '"';
        if (quoted) {
            ++pos;
            bool closed = false;
            while (!closed) {
                if (const At where = at(pos); where != At::Byte) {
                    if (where != At::EndOfInput)
                        return stopped(where);
                    if (!endAtFirstLine)
                        return Parse::Unclosed;
                    break;
                }
                const char c = data[pos];
                if (c == '"') {
                    const At next = at(pos + 1);
                    if (next == At::NeedMore || next == At::TooLong)
                        return stopped(next);  // a doubled quote or the closing one?
                    closed = next == At::EndOfInput || data[pos + 1] != '"';
                    if (!closed)
                        field += '"';
                    pos += closed ? 1 : 2;
                    continue;
                }
                if (c == '\n') {
                    if (endAtFirstLine)
                        break;
                    lineBreakInQuotes_ = true;
                    ++lines;
                }
                field += c;
                ++pos;
            }
            if (!closed) {
                // Unclosed: the record ends with the line it started on.
                note(CsvProblem::UnclosedQuote);
                if (at(pos) == At::Byte) {  // at the line break
                    if (!field.empty() && field.back() == '\r')
                        field.pop_back();
                    ++pos;
                    ++lines;
                }
                return Finish(record, pos, lines);
            }
        }

        // Up to the separator or the line end: the whole field, or what follows a
        // closing quote (which should be nothing).
        for (;;) {
            if (const At where = at(pos); where != At::Byte) {
                if (where != At::EndOfInput)
                    return stopped(where);
                // The last line has no line end.
                record.blank = record.fields.size() == 1 && field.empty() && !quoted;
                return Finish(record, pos, lines);
            }
            const char c = data[pos];
            if (c == separator_) {
                ++pos;
                break;
            }
            std::size_t lineEnd = 0;  // length of LF, CRLF, or a CR that ends the input
            if (c == '\n') {
                lineEnd = 1;
            } else if (c == '\r') {
                const At next = at(pos + 1);
                if (next == At::NeedMore || next == At::TooLong)
                    return stopped(next);
                if (next == At::EndOfInput)
                    lineEnd = 1;
                else if (data[pos + 1] == '\n')
                    lineEnd = 2;
            }
            if (lineEnd > 0) {
                record.blank = record.fields.size() == 1 && field.empty() && !quoted;
                return Finish(record, pos + lineEnd, lines + 1);
            }
            if (quoted)
                note(CsvProblem::TextAfterClosingQuote);
            else if (c == '"')
                note(CsvProblem::QuoteInsideField);
            field += c;
            ++pos;
        }
    }
}

CsvReader::Parse CsvReader::Finish(CsvRecord& record, std::size_t end, std::size_t lines)
{
    begin_ = end;
    record.line = line_;
    line_ += lines;
    if (record.problem == CsvProblem::None) {
        for (const std::string& field : record.fields) {
            if (!IsUtf8(field)) {
                record.problem = CsvProblem::InvalidUtf8;
                break;
            }
        }
    }
    return Parse::Complete;
}

void CsvReader::SkipTooLongLine(CsvRecord& record)
{
    record.fields.clear();
    record.problem = CsvProblem::TooLong;
    record.blank = false;
    record.line = line_;
    for (;;) {
        const char* const data = buffer_.data();
        const void* lineEnd = std::memchr(data + begin_, '\n', end_ - begin_);
        if (lineEnd) {
            begin_ = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - data) + 1;
            ++line_;
            return;
        }
        begin_ = end_;
        if (endOfInput_)
            return;
        Refill();
    }
}

void CsvWriter::Field(std::string_view text)
{
    if (fieldsInRecord_ > 0)
        out_.Append(separator_);
    ++fieldsInRecord_;
    lastFieldEmpty_ = text.empty();

    // A field that starts with U+FEFF is quoted too: at the start of a file it would
    // be taken for a byte-order mark and lost.
    const bool needsQuotes =
        text.starts_with(kByteOrderMark) || std::any_of(text.begin(), text.end(), [this](char c) {
            return c == separator_ || c == '"' || c == '\n' || c == '\r';
        });
    if (!needsQuotes) {
        out_.Append(text);
        return;
    }
    out_.Append('"');
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        out_.Append(text.substr(0, quote + 1));
        out_.Append('"');
        text.remove_prefix(quote + 1);
    }
    out_.Append(text);
    out_.Append('"');
}

void CsvWriter::EndRecord()
{
    // A record of one empty field written bare would read back as a blank line.
    if (fieldsInRecord_ == 1 && lastFieldEmpty_)
        out_.Append("\"\"");
    out_.Append('\n');
    fieldsInRecord_ = 0;
}

}  // namespace tavrisk::cli
