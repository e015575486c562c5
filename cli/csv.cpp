// SPDX-License-Identifier: MIT
#include "csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "field_text.h"

namespace tavrisk::cli {
namespace {

constexpr std::size_t kReadSize = 65536;

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool FieldsAreUtf8(const CsvFields& fields)
{
    // Numbers are ASCII: check that first, byte by byte, before decoding.
    if (IsAscii(fields.Text()))
        return true;
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return IsValidUtf8(field); });
}

}  // namespace

ReplayableSource::~ReplayableSource()
{
    if (spool_)
        std::fclose(spool_);
}

std::size_t ReplayableSource::Read(char* buffer, std::size_t capacity)
{
    if (spool_ && position_ < spoolEnd_) {
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(capacity, spoolEnd_ - position_));
        if (fseeko(spool_, static_cast<off_t>(position_ - spoolStart_), SEEK_SET) != 0 ||
            std::fread(buffer, 1, wanted, spool_) != wanted)
            throw std::system_error(errno ? errno : EIO, std::generic_category(),
                                    "cannot read back the temporary copy of the input");
        position_ += wanted;
        return wanted;
    }
    if (spool_ && !marked_) {  // read back to its end and not needed any more
        std::fclose(spool_);
        spool_ = nullptr;
    }
    const std::size_t count = source_.Read(buffer, capacity);
    if (marked_ && count > 0 && !spoolFailed_) {
        if (!spool_) {
            spool_ = std::tmpfile();
            spoolStart_ = spoolEnd_ = position_;
        }
        if (!spool_ || fseeko(spool_, 0, SEEK_END) != 0 ||
            std::fwrite(buffer, 1, count, spool_) != count) {
            spoolFailed_ = true;  // the stretch cannot be read again
        } else {
            spoolEnd_ += count;
        }
    }
    position_ += count;
    return count;
}

void ReplayableSource::Mark()
{
    if (!spool_)
        spoolFailed_ = false;
    mark_ = position_;
    marked_ = true;
}

bool ReplayableSource::Replay()
{
    if (!marked_ || spoolFailed_)
        return false;
    marked_ = false;
    position_ = mark_;
    return true;
}

CsvReader::CsvReader(ByteSource& source, char separator, std::size_t longestRecord)
    : source_(source),
      separator_(separator),
      longestRecord_(std::max<std::size_t>(longestRecord, 1)),
      buffer_(kReadSize)
{
    for (const char c : {separator, '"', '\n', '\r'})
        stops_[static_cast<unsigned char>(c)] = true;
}

void CsvReader::Start()
{
    started_ = true;
    while (end_ < 3 && !endOfInput_)
        Refill();
    if (end_ >= 3 && std::memcmp(buffer_.data(), kByteOrderMark, 3) == 0) {
        begin_ = scan_ = 3;
        byteOrderMark_ = true;
    }
}

void CsvReader::Refill()
{
    // Keep the record being read, drop what is done with.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        scan_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);  // a long record; Next bounds it
    const std::size_t count = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (count == 0)
        endOfInput_ = true;
    end_ += count;
}

void CsvReader::Reset(CsvRecord& record)
{
    record.fields.clear();
    record.problem = CsvProblem::None;
    record.blank = false;
    state_ = State::FieldStart;
    fieldQuoted_ = false;
    lines_ = 0;
    endedByLineEnd_ = false;
}

bool CsvReader::Next(CsvRecord& record, bool lastIfTooLong)
{
    if (stopped_)
        return false;
    if (!started_)
        Start();
    if (skipLine_)
        SkipRestOfLine();
    Reset(record);
    keeping_ = true;
    begin_ = scan_;
    for (;;) {
        // A record is too long when reading it means looking past its first
        // longestRecord_ bytes, however the input arrived.
        const std::size_t stop = std::min(end_, begin_ + longestRecord_);
        if (scan_ < stop) {
            if (Scan(record, buffer_.data(), scan_, stop))
                return Finish(record);
            continue;
        }
        if (scan_ == end_) {
            if (!endOfInput_) {
                Refill();
                continue;
            }
            if (scan_ == begin_)
                return false;  // nothing is left
            if (state_ == State::Quoted && !lineMode_)
                return RecoverFirstLine(record);  // the quote never closed
            EndAtEndOfInput(record);
            return Finish(record);
        }
        // More bytes follow the first longestRecord_ of the record.
        if (lastIfTooLong) {
            record.fields.clear();
            record.problem = CsvProblem::TooLong;
            record.line = line_;
            record.lastLine = line_ + lines_;
            stopped_ = true;
            return true;
        }
        return SkipLongRecord(record);
    }
}

void CsvReader::EndAtEndOfInput(CsvRecord& record)
{
    switch (state_) {
    case State::CarriageReturn:  // a CR that ends the input ends the line
        EndLine(record);
        return;
    case State::Quoted:  // only when reading one line again
        Note(record, CsvProblem::UnclosedQuote);
        break;
    case State::FieldStart:
    case State::Unquoted:
    case State::QuoteInQuoted:
    case State::AfterQuote:
        break;
    }
    // The last line has no line end.
    if (keeping_)
        record.fields.EndField();
    record.blank = keeping_ && record.fields.size() == 1 && record.fields[0].empty() &&
                   !fieldQuoted_ && state_ != State::FieldStart;
}

void CsvReader::EndLine(CsvRecord& record)
{
    if (keeping_)
        record.fields.EndField();
    endedByLineEnd_ = true;
    record.blank =
        keeping_ && record.fields.size() == 1 && record.fields[0].empty() && !fieldQuoted_;
}

bool CsvReader::Scan(CsvRecord& record, const char* data, std::size_t& pos, std::size_t end)
{
    CsvFields& fields = record.fields;
    const char separator = separator_;
    while (pos < end) {
        switch (state_) {
        case State::FieldStart:
            fieldQuoted_ = data[pos] == '"';
            if (fieldQuoted_) {
                ++pos;
                state_ = State::Quoted;
            } else {
                state_ = State::Unquoted;
            }
            continue;
        case State::Unquoted: {
            const std::size_t from = pos;
            while (pos < end && !stops_[static_cast<unsigned char>(data[pos])])
                ++pos;
            if (keeping_)
                fields.Append(data + from, pos - from);
            if (pos == end)
                return false;
            const char c = data[pos++];
            if (c == separator) {
                if (keeping_)
                    fields.EndField();
                state_ = State::FieldStart;
            } else if (c == '\n') {
                EndLine(record);
                return true;
            } else if (c == '\r') {
                beforeCarriageReturn_ = State::Unquoted;
                state_ = State::CarriageReturn;
            } else {
                Note(record, CsvProblem::QuoteInsideField);
                if (keeping_)
                    fields.Append(c);
            }
            continue;
        }
        case State::Quoted: {
            const std::size_t from = pos;
            while (pos < end && data[pos] != '"' && data[pos] != '\n')
                ++pos;
            if (keeping_)
                fields.Append(data + from, pos - from);
            if (pos == end)
                return false;
            if (data[pos] == '"') {
                ++pos;
                state_ = State::QuoteInQuoted;
                continue;
            }
            ++pos;  // a line break
            if (lineMode_) {
                // Read again as one line: the quote was never closed, and the line
                // break ends the record.
                Note(record, CsvProblem::UnclosedQuote);
                if (fields.OpenFieldSize() > 0 && fields.LastByte() == '\r')
                    fields.RemoveLastByte();
                EndLine(record);
                record.blank = false;
                return true;
            }
            ++lines_;
            if (keeping_)
                fields.Append('\n');
            continue;
        }
        case State::QuoteInQuoted:
            if (data[pos] == '"') {
                if (keeping_)
                    fields.Append('"');
                ++pos;
                state_ = State::Quoted;
            } else {
                state_ = State::AfterQuote;
            }
            continue;
        case State::AfterQuote: {
            const char c = data[pos++];
            if (c == separator) {
                if (keeping_)
                    fields.EndField();
                state_ = State::FieldStart;
            } else if (c == '\n') {
                EndLine(record);
                return true;
            } else if (c == '\r') {
                beforeCarriageReturn_ = State::AfterQuote;
                state_ = State::CarriageReturn;
            } else {
                Note(record, CsvProblem::TextAfterClosingQuote);
                if (keeping_)
                    fields.Append(c);
            }
            continue;
        }
        case State::CarriageReturn:
            if (data[pos] == '\n') {
                ++pos;
                EndLine(record);
                return true;
            }
            // A lone CR is text.
            if (beforeCarriageReturn_ == State::AfterQuote)
                Note(record, CsvProblem::TextAfterClosingQuote);
            if (keeping_)
                fields.Append('\r');
            state_ = beforeCarriageReturn_;
            continue;
        }
    }
    return false;
}

bool CsvReader::Finish(CsvRecord& record)
{
    // A record over several lines that turns out broken: most likely a stray quote
    // opened it. Each of its lines is read again as a record of its own.
    if (!lineMode_ && keeping_ && lines_ > 0 && Structural(record))
        return RecoverFirstLine(record);
    record.line = line_;
    record.lastLine = line_ + lines_;
    line_ += lines_ + (endedByLineEnd_ ? 1 : 0);
    if (!keeping_) {
        record.fields.clear();
        record.problem = CsvProblem::TooLong;
        record.blank = false;
    } else if (record.problem == CsvProblem::None && !FieldsAreUtf8(record.fields)) {
        record.problem = CsvProblem::InvalidUtf8;
    }
    begin_ = scan_;
    return true;
}

bool CsvReader::RecoverFirstLine(CsvRecord& record)
{
    // The record's bytes are all still in the buffer, from begin_.
    Reset(record);
    keeping_ = true;
    lineMode_ = true;
    scan_ = begin_;
    if (!Scan(record, buffer_.data(), scan_, end_))
        EndAtEndOfInput(record);  // the first line is the input's last
    const bool handedOut = Finish(record);
    lineMode_ = false;
    return handedOut;
}

bool CsvReader::SkipLongRecord(CsvRecord& record)
{
    // The record's first longestRecord_ bytes stay in the buffer, in case it has to
    // be read again line by line; what follows is looked at once, in a scratch
    // buffer, and kept aside by the source only for that case.
    keeping_ = false;
    record.fields.clear();
    const std::size_t kept = end_;
    source_.Mark();
    std::vector<char> scratch;
    std::size_t pos = 0, count = 0;
    bool ended = Scan(record, buffer_.data(), scan_, end_);
    bool atEnd = false;
    while (!ended) {
        if (scratch.empty())
            scratch.resize(kReadSize);
        count = source_.Read(scratch.data(), scratch.size());
        pos = 0;
        if (count == 0) {
            atEnd = true;
            break;
        }
        ended = Scan(record, scratch.data(), pos, count);
    }
    const bool broken = atEnd ? state_ == State::Quoted : lines_ > 0 && Structural(record);
    if (broken && source_.Replay()) {
        // Read the stretch again from the record's second line on.
        end_ = kept;
        endOfInput_ = false;
        // The first line counts against the limit as any record does, however
        // much of what follows it happens to be in the buffer.
        const std::size_t searched = std::min(end_ - begin_, longestRecord_);
        if (std::memchr(buffer_.data() + begin_, '\n', searched))
            return RecoverFirstLine(record);
        // Its first line alone is over the limit: that line is the record, and
        // reading goes on after its end.
        record.fields.clear();
        record.problem = CsvProblem::TooLong;
        record.blank = false;
        record.line = record.lastLine = line_++;
        scan_ = begin_;
        skipLine_ = true;
        return true;
    }
    source_.Forget();
    if (atEnd) {
        endOfInput_ = true;
        EndAtEndOfInput(record);
        begin_ = scan_ = end_ = 0;
    } else if (!scratch.empty()) {
        // Reading goes on after the record's end, with what the scratch holds.
        std::memcpy(buffer_.data(), scratch.data() + pos, count - pos);
        scan_ = 0;
        end_ = count - pos;
    }
    const bool handedOut = Finish(record);
    begin_ = scan_;
    return handedOut;
}

void CsvReader::SkipRestOfLine()
{
    skipLine_ = false;
    for (;;) {
        const char* const data = buffer_.data();
        const void* lineEnd = std::memchr(data + scan_, '\n', end_ - scan_);
        if (lineEnd) {
            begin_ = scan_ = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - data) + 1;
            return;
        }
        begin_ = scan_ = end_;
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
    bool needsQuotes = text.starts_with(kByteOrderMark);
    for (std::size_t i = 0; i < text.size() && !needsQuotes; ++i)
        needsQuotes = special_[static_cast<unsigned char>(text[i])];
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
