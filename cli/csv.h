// SPDX-License-Identifier: MIT
#pragma once
// CSV as RFC 4180 writes it, streamed: the reader hands out one record at a time
// and the writer takes one field at a time, so that memory stays the same however
// long the file is.
//
// The reader never gives up on a file. A record that breaks the format is still
// handed out, with its fields as far as they could be read and what is wrong with
// it, and reading goes on after it: a batch keeps one output row per input row.
// A record that spans lines (a quoted field with line breaks) and turns out broken
// was most likely opened by a stray quote: its first line becomes the record and
// the lines after it are read again as records of their own, so that no line is
// swallowed. Once a record is known to be broken, reading it stops at the next line
// end, so that no line is read more than a few times. A record longer than the
// reader's limit is one record without fields, and reading goes on after its end.
//
// A file that is not UTF-8 but GBK (as a Chinese spreadsheet program saves "CSV
// (逗号分隔)") is read as GBK: the first record that is not ASCII decides, and its
// fields are handed out as UTF-8.
//
// The reader keeps its state between reads: however the bytes arrive, every byte
// is looked at a bounded number of times (BytesLookedAt counts them).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_streams.h"

namespace tavrisk::cli {

// The byte-order mark a spreadsheet writes before UTF-8 text, and reads back.
inline constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

enum class CsvProblem {
    None,
    QuoteInsideField,       // a"b: only a field that starts with a quote may hold one
    TextAfterClosingQuote,  // "a"b: a quote inside a quoted field is written twice
    UnclosedQuote,          // "a… on its line, the quote never closed: the record is that line
    InvalidUtf8,            // the record's bytes are not UTF-8 text
    InvalidGbk,             // in a file read as GBK, the record's bytes are not GBK text
    TooLong,                // a record longer than the reader's limit: its fields are dropped
};

// The fields of a record in one buffer: their bytes one after another and where
// each ends, so that reading a record allocates nothing once the buffers have grown.
class CsvFields {
public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    std::string_view back() const { return (*this)[size() - 1]; }

    class Iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const CsvFields* fields, std::size_t i) : fields_(fields), i_(i) {}
        std::string_view operator*() const { return (*fields_)[i_]; }
        Iterator& operator++()
        {
            ++i_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const Iterator& other) const { return i_ == other.i_; }

    private:
        const CsvFields* fields_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;
    using value_type = std::string_view;
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

    // All the fields' bytes, one after another.
    std::string_view Text() const { return text_; }

    void clear()
    {
        text_.clear();
        ends_.clear();
    }
    void Append(const char* bytes, std::size_t count) { text_.append(bytes, count); }
    void Append(char c) { text_.push_back(c); }
    void RemoveLastByte() { text_.pop_back(); }
    std::size_t OpenFieldSize() const { return text_.size() - (ends_.empty() ? 0 : ends_.back()); }
    char LastByte() const { return text_.back(); }
    void EndField() { ends_.push_back(text_.size()); }

    friend bool operator==(const CsvFields& a, const CsvFields& b)
    {
        return a.text_ == b.text_ && a.ends_ == b.ends_;
    }
    friend bool operator==(const CsvFields& a, const std::vector<std::string>& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

private:
    std::string text_;
    std::vector<std::size_t> ends_;
};

struct CsvRecord {
    CsvFields fields;
    std::size_t line = 0;      // where the record starts, counting from 1
    std::size_t lastLine = 0;  // where it ends
    bool blank = false;        // an empty line: one empty field, and nothing written at all
    CsvProblem problem = CsvProblem::None;
    // The record's bytes as they are in the file (up to the limit), kept for a header
    // only: what it most likely is when it cannot be used is seen in them.
    std::string bytes;
};

// The fields of a GBK text as UTF-8, or false when a field is not GBK.
bool FieldsFromGbk(const CsvFields& gbk, CsvFields& utf8);

// The input as the reader sees it: the source's bytes, with the means to read a
// stretch of them again after it has gone past. A source that can be read again (a
// regular file) is; otherwise what is kept is copied to a temporary file in $TMPDIR
// (/tmp without it), and the bytes that could not be written stay in memory.
class ReplayableSource {
public:
    explicit ReplayableSource(ByteSource& source) : source_(source) {}
    ~ReplayableSource();
    ReplayableSource(const ReplayableSource&) = delete;
    ReplayableSource& operator=(const ReplayableSource&) = delete;

    std::size_t Read(char* buffer, std::size_t capacity);
    // The position of the next byte Read hands out, counted from the input's start.
    std::uint64_t Position() const { return position_; }
    // Keeps every byte from `from` on, until Forget or Replay; `alreadyRead` are the
    // bytes from `from` to Position(), which Read has handed out already.
    void Keep(std::uint64_t from, std::string_view alreadyRead);
    // False once the temporary copy could not be written: nothing more should be
    // read before Replay, and Failure says why.
    bool Keeping() const { return !failed_; }
    const std::string& Failure() const { return failure_; }
    // The bytes kept are not needed any more.
    void Forget();
    // The next reads give the bytes kept again, from `from` on.
    void Replay();
    // The most the temporary copy ever held, in bytes.
    std::uint64_t LargestCopy() const { return largestCopy_; }

private:
    void Append(std::string_view bytes);
    void MoveStoreTo(std::uint64_t from);
    void Release();

    ByteSource& source_;
    std::uint64_t position_ = 0;  // the next byte handed out
    std::uint64_t read_ = 0;      // the bytes read from the source
    std::uint64_t mark_ = 0;
    bool keeping_ = false;
    // What is kept, [storeStart_, storeStart_ + spoolSize_ + tail_.size()): first in
    // the temporary file, then in memory.
    int spool_ = -1;
    std::uint64_t storeStart_ = 0;
    std::uint64_t spoolSize_ = 0;
    std::string tail_;
    bool failed_ = false;
    std::string failure_;
    std::uint64_t largestCopy_ = 0;
};

class CsvReader {
public:
    // A record may span lines (a quoted field with line breaks), but it never holds
    // more than this many bytes.
    static constexpr std::size_t kDefaultLongestRecord = std::size_t{1} << 20;
    // A record over several lines is read again line by line when it turns out
    // broken, which means keeping what follows its first line. One still open after
    // this many bytes is taken for a stray quote there and then, so that what is kept
    // stays bounded.
    static constexpr std::uint64_t kDefaultLongestKept = std::uint64_t{16} << 20;

    CsvReader(ByteSource& source, char separator, std::size_t longestRecord = kDefaultLongestRecord,
              std::uint64_t longestKept = kDefaultLongestKept);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Where the reader says what it decided about the whole input (read as GBK, a
    // stray quote taken where the rest could not be kept), once each; for standard
    // error.
    void OnNotice(std::function<void(const std::string&)> notice) { notice_ = std::move(notice); }

    // The next record, or false at the end of the input. Line ends are LF or CRLF;
    // a byte-order mark before the first record is skipped. With `lastIfTooLong`
    // (for a header, without which nothing after it can be understood) a record
    // over the limit is handed out as TooLong at the limit and ends the reading.
    // The header's bytes are kept in `record.bytes` too.
    bool Next(CsvRecord& record, bool lastIfTooLong = false);
    // The columns whose quoted fields may not span lines (a batch's inputs: a number
    // or a name). A line break inside one means stray quotes opened the record: it is
    // read again line by line, as a broken one is. Columns beyond the list may.
    void SingleLineColumns(std::vector<bool> columns) { singleLine_ = std::move(columns); }
    bool StartedWithByteOrderMark() const { return byteOrderMark_; }
    bool ReadsGbk() const { return encoding_ == Encoding::Gbk; }
    // Whether the first line after the header that is not ASCII, among the bytes
    // read already (the first 64 KiB or so of a file), is GBK and not UTF-8: the
    // file will be read as GBK when that line comes. Said before the output starts,
    // so that it can begin with the byte-order mark a GBK file's spreadsheet needs.
    bool GbkAhead() const;
    // The bytes read already that no record has been handed out of yet.
    std::string_view Ahead() const
    {
        return std::string_view(buffer_.data() + scan_, end_ - scan_);
    }
    // Reads the rest of the input as GBK (a header that is UTF-8 by chance, as "K卸"
    // in GBK is, but names inputs only as GBK).
    void ReadAsGbk();
    // The work done so far: the bytes the parser went through, the same ones again
    // counted each time.
    std::uint64_t BytesLookedAt() const { return lookedAt_; }
    std::uint64_t LargestCopy() const { return source_.LargestCopy(); }

private:
    enum class State {
        FieldStart,
        Unquoted,
        Quoted,
        QuoteInQuoted,   // a quote inside a quoted field: doubled, or the closing one?
        AfterQuote,      // after the closing quote
        CarriageReturn,  // a CR outside quotes: a line end if LF or the input's end follows
    };
    enum class Encoding { Undecided, Utf8, Gbk };
    void Start();
    void Refill();
    void Reset(CsvRecord& record);
    // Runs the record's state over data[pos, end); true when the record ended there,
    // or turned out broken after its first line (it is read again from there).
    bool Scan(CsvRecord& record, const char* data, std::size_t& pos, std::size_t end);
    bool ScanBytes(CsvRecord& record, const char* data, std::size_t& pos, std::size_t end);
    // Notes a problem that breaks the record's quoting: true when the record is over
    // several lines already, and reading it on is of no use.
    bool Broken(CsvRecord& record, CsvProblem problem)
    {
        Note(record, problem);
        return lines_ > 0 && !lineMode_;
    }
    void DecodeText(CsvRecord& record);
    void Notify(const std::string& message)
    {
        if (notice_)
            notice_(message);
    }
    void EndLine(CsvRecord& record);
    void EndAtEndOfInput(CsvRecord& record);
    // Hands out the record that ended at scan_.
    bool Finish(CsvRecord& record);
    void Note(CsvRecord& record, CsvProblem problem)
    {
        if (record.problem == CsvProblem::None)
            record.problem = problem;
    }
    bool Structural(const CsvRecord& record) const
    {
        return record.problem == CsvProblem::QuoteInsideField ||
               record.problem == CsvProblem::TextAfterClosingQuote;
    }
    // The record is its first line alone; reading goes on with the next line.
    bool RecoverFirstLine(CsvRecord& record);
    // Reads on past the limit to the record's end, keeping nothing of it.
    bool SkipLongRecord(CsvRecord& record);
    // Scan for such a record, `looked` bytes into it: `cut` when it is over several
    // lines and longer than what is kept to read it again.
    bool ScanLong(CsvRecord& record, const char* data, std::size_t& pos, std::size_t end,
                  std::uint64_t& looked, bool& cut);

    ReplayableSource source_;
    const char separator_;
    const std::size_t longestRecord_;
    const std::uint64_t longestKept_;
    std::function<void(const std::string&)> notice_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // the first byte of the record being read
    std::size_t scan_ = 0;   // the next byte to look at
    std::size_t end_ = 0;    // the end of the bytes read
    bool endOfInput_ = false;
    bool started_ = false;
    bool stopped_ = false;
    bool byteOrderMark_ = false;
    bool keepBytes_ = false;  // the record is a header: its bytes are kept
    std::size_t line_ = 1;
    std::uint64_t lookedAt_ = 0;
    Encoding encoding_ = Encoding::Undecided;
    void* gbk_ = nullptr;  // the converter from GBK, opened when first needed
    CsvFields converted_;

    // The state of the record being read, kept between reads.
    State state_ = State::FieldStart;
    State beforeCarriageReturn_ = State::Unquoted;
    bool fieldQuoted_ = false;
    bool lineMode_ = false;          // a quoted field ends at the line end: reading a line again
    bool keeping_ = true;            // fields are kept (not while skipping a long record)
    std::size_t lines_ = 0;          // line ends passed inside the record
    std::array<bool, 256> stops_{};  // the bytes that end a run of an unquoted field
    bool endedByLineEnd_ = false;
    std::vector<bool> singleLine_;  // see SingleLineColumns
    bool InSingleLineField(const CsvRecord& record) const
    {
        const std::size_t column = record.fields.size();
        return column < singleLine_.size() && singleLine_[column];
    }
};

class CsvWriter {
public:
    CsvWriter(BufferedOutput& out, char separator) : out_(out), separator_(separator)
    {
        for (const char c : {separator, '"', '\n', '\r'})
            special_[static_cast<unsigned char>(c)] = true;
    }

    // Quoted when it holds the separator, a quote or a line break, or starts with a
    // byte-order mark (the quotes in it doubled); as it is otherwise.
    void Field(std::string_view text);
    // Ends a record with LF.
    void EndRecord();

private:
    BufferedOutput& out_;
    const char separator_;
    std::size_t fieldsInRecord_ = 0;
    bool lastFieldEmpty_ = false;
    std::array<bool, 256> special_{};  // the bytes that make a field quoted
};

}  // namespace tavrisk::cli
