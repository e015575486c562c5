// SPDX-License-Identifier: MIT
#include "csv.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "field_text.h"
#include "text_escaping.h"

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

// Each field from GBK to UTF-8; false when one is not GBK text.
bool ConvertFields(iconv_t converter, const CsvFields& gbk, CsvFields& utf8)
{
    utf8.clear();
    std::string out;
    for (const std::string_view field : gbk) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        out.resize(field.size() * 2 + 4);  // two GBK bytes make at most three UTF-8 ones
        char* in = const_cast<char*>(field.data());
        std::size_t inLeft = field.size();
        char* next = out.data();
        std::size_t outLeft = out.size();
        if (iconv(converter, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(converter, nullptr, nullptr, &next, &outLeft) == static_cast<std::size_t>(-1))
            return false;
        utf8.Append(out.data(), static_cast<std::size_t>(next - out.data()));
        utf8.EndField();
    }
    return true;
}

}  // namespace

bool FieldsFromGbk(const CsvFields& gbk, CsvFields& utf8)
{
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    const bool converted = ConvertFields(converter, gbk, utf8);
    iconv_close(converter);
    return converted;
}

ReplayableSource::~ReplayableSource() { Release(); }

void ReplayableSource::Release()
{
    if (spool_ >= 0)
        close(spool_);
    spool_ = -1;
    spoolSize_ = 0;
    tail_.clear();
    tail_.shrink_to_fit();
    failed_ = false;
}

std::size_t ReplayableSource::Read(char* buffer, std::size_t capacity)
{
    if (position_ < read_) {  // reading again
        std::size_t count = 0;
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(capacity, read_ - position_));
        if (source_.CanReadAgain()) {
            count = source_.ReadAgain(position_, buffer, wanted);
        } else if (position_ < storeStart_ + spoolSize_) {
            const auto inSpool = static_cast<std::size_t>(
                std::min<std::uint64_t>(wanted, storeStart_ + spoolSize_ - position_));
            const ssize_t got =
                pread(spool_, buffer, inSpool, static_cast<off_t>(position_ - storeStart_));
            count = got > 0 ? static_cast<std::size_t>(got) : 0;
        } else {
            const auto offset = static_cast<std::size_t>(position_ - storeStart_ - spoolSize_);
            count = std::min(wanted, tail_.size() - std::min(offset, tail_.size()));
            std::memcpy(buffer, tail_.data() + offset, count);
        }
        if (count == 0)
            throw std::system_error(errno ? errno : EIO, std::generic_category(),
                                    "cannot read the input again");
        position_ += count;
        return count;
    }
    if (!keeping_ && (spool_ >= 0 || !tail_.empty()))
        Release();  // read again to its end and not needed any more
    const std::size_t count = source_.Read(buffer, capacity);
    if (keeping_ && !source_.CanReadAgain())
        Append(std::string_view(buffer, count));
    position_ += count;
    read_ += count;
    return count;
}

void ReplayableSource::Keep(std::uint64_t from, std::string_view alreadyRead)
{
    mark_ = from;
    keeping_ = true;
    if (source_.CanReadAgain())
        return;
    const std::uint64_t storeEnd = storeStart_ + spoolSize_ + tail_.size();
    if ((spool_ >= 0 || !tail_.empty()) && storeStart_ <= from && from <= storeEnd) {
        // Reading again what is kept: the store goes on from its end, and what is
        // before `from` will not be read again.
        if (from > storeStart_)
            MoveStoreTo(from);
        if (from + alreadyRead.size() > storeEnd)
            Append(alreadyRead.substr(static_cast<std::size_t>(storeEnd - from)));
        return;
    }
    Release();
    storeStart_ = from;
    Append(alreadyRead);
}

void ReplayableSource::MoveStoreTo(std::uint64_t from)
{
    // Copied into a new store, so that records broken one inside another's lines
    // never keep more than the last of them: what is kept stays bounded.
    const int spool = spool_;
    const std::uint64_t oldStart = storeStart_;
    const std::uint64_t spoolEnd = storeStart_ + spoolSize_;
    const std::string tail = std::move(tail_);
    spool_ = -1;
    spoolSize_ = 0;
    tail_.clear();
    failed_ = false;
    storeStart_ = from;
    std::vector<char> chunk(kReadSize);
    for (std::uint64_t at = from; at < spoolEnd;) {
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(kReadSize, spoolEnd - at));
        const ssize_t got = pread(spool, chunk.data(), wanted, static_cast<off_t>(at - oldStart));
        if (got <= 0) {
            close(spool);
            throw std::system_error(got < 0 ? errno : EIO, std::generic_category(),
                                    "cannot read the temporary copy of the input");
        }
        Append(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
        at += static_cast<std::uint64_t>(got);
    }
    if (spool >= 0)
        close(spool);
    const std::uint64_t inTail = from > spoolEnd ? from - spoolEnd : 0;
    if (inTail < tail.size())
        Append(std::string_view(tail).substr(static_cast<std::size_t>(inTail)));
}

void ReplayableSource::Append(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (!failed_ && spool_ < 0) {
        const char* const directory = std::getenv("TMPDIR");
        const std::string folder = directory && *directory ? directory : "/tmp";
        std::string name = folder + "/tavrisk-calc-XXXXXX";
        spool_ = mkostemp(name.data(), O_CLOEXEC);
        if (spool_ < 0) {
            failed_ = true;
            failure_ =
                "cannot create a temporary file in " + Quoted(folder) + ": " + std::strerror(errno);
        } else {
            unlink(name.c_str());
        }
    }
    if (!failed_ && tail_.empty()) {
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        auto offset = static_cast<off_t>(spoolSize_);
        while (left > 0) {
            const ssize_t written = pwrite(spool_, data, left, offset);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                failed_ = true;
                failure_ = std::string("cannot write the temporary copy of the input: ") +
                           std::strerror(written < 0 ? errno : ENOSPC);
                break;
            }
            data += written, left -= static_cast<std::size_t>(written);
            offset += written;
        }
        if (!failed_) {
            spoolSize_ += bytes.size();
            largestCopy_ = std::max(largestCopy_, spoolSize_);
            return;
        }
    }
    // What the file does not take is kept in memory: the reader reads it again at
    // once rather than read on.
    tail_.append(bytes);
}

void ReplayableSource::Forget()
{
    keeping_ = false;
    if (position_ >= storeStart_ + spoolSize_ + tail_.size())
        Release();
}

void ReplayableSource::Replay()
{
    keeping_ = false;
    position_ = mark_;
}

CsvReader::CsvReader(ByteSource& source, char separator, std::size_t longestRecord,
                     std::uint64_t longestKept)
    : source_(source),
      separator_(separator),
      longestRecord_(std::max<std::size_t>(longestRecord, 1)),
      longestKept_(std::max<std::uint64_t>(longestKept, longestRecord_ + std::uint64_t{1})),
      buffer_(kReadSize)
{
    for (const char c : {separator, '"', '\n', '\r'})
        stops_[static_cast<unsigned char>(c)] = true;
}

CsvReader::~CsvReader()
{
    if (gbk_)
        iconv_close(static_cast<iconv_t>(gbk_));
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
    Reset(record);
    record.bytes.clear();
    keepBytes_ = lastIfTooLong;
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
            record.bytes.assign(buffer_.data() + begin_, longestRecord_);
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
    const std::size_t from = pos;
    const bool ended = ScanBytes(record, data, pos, end);
    lookedAt_ += pos - from;
    return ended;
}

bool CsvReader::ScanBytes(CsvRecord& record, const char* data, std::size_t& pos, std::size_t end)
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
                if (Broken(record, CsvProblem::QuoteInsideField))
                    return true;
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
            if (keeping_ && !lineMode_ && InSingleLineField(record)) {
                // Stray quotes: no cell read as an input spans lines. On the record's
                // first line it ends there, the quote unclosed; further on, the record
                // is read again from its first line, line by line.
                Note(record, CsvProblem::UnclosedQuote);
                if (lines_ > 0)
                    return true;
            }
            if (lineMode_ || Structural(record) || record.problem == CsvProblem::UnclosedQuote) {
                // Read again as one line, or broken already on its first line (and so
                // that line alone whatever follows): the quote was never closed, and
                // the line break ends the record.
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
                if (Broken(record, CsvProblem::TextAfterClosingQuote))
                    return true;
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
            if (beforeCarriageReturn_ == State::AfterQuote &&
                Broken(record, CsvProblem::TextAfterClosingQuote))
                return true;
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
    if (!lineMode_ && keeping_ && lines_ > 0 &&
        (Structural(record) || record.problem == CsvProblem::UnclosedQuote))
        return RecoverFirstLine(record);
    record.line = line_;
    record.lastLine = line_ + lines_;
    line_ += lines_ + (endedByLineEnd_ ? 1 : 0);
    if (!keeping_) {
        record.fields.clear();
        record.problem = CsvProblem::TooLong;
        record.blank = false;
    } else {
        if (keepBytes_)
            record.bytes.assign(buffer_.data() + begin_, scan_ - begin_);
        DecodeText(record);
    }
    begin_ = scan_;
    return true;
}

void CsvReader::DecodeText(CsvRecord& record)
{
    if (IsAscii(record.fields.Text()))
        return;
    if (encoding_ != Encoding::Gbk && FieldsAreUtf8(record.fields)) {
        if (encoding_ == Encoding::Undecided)
            encoding_ = Encoding::Utf8;
        return;
    }
    if (encoding_ != Encoding::Utf8) {
        if (!gbk_) {
            const iconv_t converter = iconv_open("UTF-8", "GBK");
            gbk_ = converter == reinterpret_cast<iconv_t>(-1) ? nullptr : converter;
        }
        if (gbk_ && ConvertFields(static_cast<iconv_t>(gbk_), record.fields, converted_)) {
            std::swap(record.fields, converted_);
            if (encoding_ == Encoding::Undecided)
                ReadAsGbk();
            return;
        }
    }
    if (record.problem == CsvProblem::None)
        record.problem =
            encoding_ == Encoding::Gbk ? CsvProblem::InvalidGbk : CsvProblem::InvalidUtf8;
}

bool CsvReader::GbkAhead() const
{
    if (encoding_ != Encoding::Undecided)
        return encoding_ == Encoding::Gbk;
    std::string_view ahead(buffer_.data() + scan_, end_ - scan_);
    // Whole lines only: the last may be cut in the middle of a character.
    if (!endOfInput_)
        ahead = ahead.substr(0, ahead.rfind('\n') + 1);
    while (!ahead.empty()) {
        const std::size_t lineEnd = std::min(ahead.find('\n'), ahead.size());
        const std::string_view line = ahead.substr(0, lineEnd);
        ahead.remove_prefix(std::min(lineEnd + 1, ahead.size()));
        if (IsAscii(line))
            continue;
        if (IsValidUtf8(line))
            return false;
        CsvFields gbk, utf8;
        gbk.Append(line.data(), line.size());
        gbk.EndField();
        return FieldsFromGbk(gbk, utf8);
    }
    return false;
}

void CsvReader::ReadAsGbk()
{
    if (encoding_ == Encoding::Gbk)
        return;
    encoding_ = Encoding::Gbk;
    Notify(
        "the file is not UTF-8 text but GBK, as a Chinese spreadsheet program saves "
        "\"CSV (逗号分隔)\": it is read as GBK (the output is UTF-8)");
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

bool CsvReader::ScanLong(CsvRecord& record, const char* data, std::size_t& pos, std::size_t end,
                         std::uint64_t& looked, bool& cut)
{
    // Where the record is cut depends only on its bytes, not on the pieces they
    // come in: at the first byte at least longestKept_ into it that follows a line
    // end inside it.
    while (pos < end) {
        std::size_t stop = end;
        if (looked < longestKept_) {
            stop = pos + static_cast<std::size_t>(
                             std::min<std::uint64_t>(end - pos, longestKept_ - looked));
        } else if (lines_ > 0) {
            cut = true;
            return false;
        } else if (const void* lineEnd = std::memchr(data + pos, '\n', end - pos)) {
            stop = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - data) + 1;
        }
        const std::size_t from = pos;
        const bool ended = Scan(record, data, pos, stop);
        looked += pos - from;
        if (ended)
            return true;
    }
    return false;
}

bool CsvReader::SkipLongRecord(CsvRecord& record)
{
    // The record's first longestRecord_ bytes stay in the buffer, in case it turns
    // out broken and its first line becomes the record; what follows is looked at
    // once, in a scratch buffer. Only a record that goes on past a line end can be
    // read again (from its second line on): the source keeps the bytes from there,
    // and no more than longestKept_ of the record.
    keeping_ = false;
    record.fields.clear();
    const std::size_t kept = end_;
    const auto* const firstLineEnd =
        static_cast<const char*>(std::memchr(buffer_.data() + begin_, '\n', end_ - begin_));
    std::uint64_t looked = scan_ - begin_;  // the record's bytes gone through
    bool cutLong = false;
    bool ended = ScanLong(record, buffer_.data(), scan_, end_, looked, cutLong);
    bool spansLines = false;  // read on past its first line end: the bytes after it are kept
    if (!ended && !cutLong && firstLineEnd) {
        source_.Keep(source_.Position(), {});
        spansLines = true;
    }
    enum class Cut {
        None,
        OverLongestKept,
        NotKept
    } cut = cutLong ? Cut::OverLongestKept : Cut::None;
    std::vector<char> scratch;
    std::size_t pos = 0, count = 0;
    bool atEnd = false;
    while (!ended && cut == Cut::None) {
        if (spansLines && !source_.Keeping()) {
            cut = Cut::NotKept;
            break;
        }
        if (scratch.empty())
            scratch.resize(kReadSize);
        count = source_.Read(scratch.data(), scratch.size());
        pos = 0;
        if (count == 0) {
            atEnd = true;
            break;
        }
        if (spansLines && !source_.Keeping()) {
            cut = Cut::NotKept;
            break;
        }
        if (!spansLines) {
            if (const void* lineEnd = std::memchr(scratch.data(), '\n', count)) {
                const auto afterLineEnd =
                    static_cast<std::size_t>(static_cast<const char*>(lineEnd) - scratch.data()) +
                    1;
                ended = ScanLong(record, scratch.data(), pos, afterLineEnd, looked, cutLong);
                if (ended)
                    break;
                source_.Keep(source_.Position() - (count - afterLineEnd),
                             std::string_view(scratch.data() + afterLineEnd, count - afterLineEnd));
                spansLines = true;
                if (!source_.Keeping()) {
                    cut = Cut::NotKept;
                    break;
                }
            }
        }
        ended = ScanLong(record, scratch.data(), pos, count, looked, cutLong);
        if (cutLong)
            cut = Cut::OverLongestKept;
    }

    // Over several lines and broken (or cut short): read again line by line.
    const bool broken = lines_ > 0 && (cut != Cut::None || (ended && Structural(record)) ||
                                       (atEnd && state_ == State::Quoted));
    if (broken) {
        const std::string opened = "the quote that opens a field on line " + std::to_string(line_);
        const std::string taken =
            "is taken for a stray one, and every line from there on is a row of its own";
        if (cut == Cut::NotKept)
            Notify(source_.Failure() + "; so " + opened + " " + taken);
        else if (cut == Cut::OverLongestKept)
            Notify(opened + " is still open after " + std::to_string(longestKept_) + " bytes: it " +
                   taken);
        // Read again from the record's second line on (all in the buffer when the
        // record ended there).
        if (spansLines)
            source_.Replay();
        endOfInput_ = false;
        record.fields.clear();
        record.problem = CsvProblem::TooLong;
        record.blank = false;
        record.line = record.lastLine = line_;
        if (firstLineEnd) {
            end_ = kept;
            const auto afterFirstLine = static_cast<std::size_t>(firstLineEnd - buffer_.data()) + 1;
            // The first line counts against the limit as any record does, however
            // much of what follows it happens to be in the buffer.
            if (afterFirstLine - begin_ <= longestRecord_)
                return RecoverFirstLine(record);
            begin_ = scan_ = afterFirstLine;
        } else {
            begin_ = scan_ = end_ = 0;
        }
        // Its first line alone is over the limit: that line is the record, and
        // reading goes on after its end.
        ++line_;
        return true;
    }
    if (spansLines)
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
