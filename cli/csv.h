// SPDX-License-Identifier: MIT
#pragma once
// CSV as RFC 4180 writes it, streamed: the reader hands out one record at a time
// and the writer takes one field at a time, so that memory stays the same however
// long the file is.
//
// The reader never gives up on a file. A record that breaks the format is still
// handed out, with its fields as far as they could be read and what is wrong with
// it, and reading goes on after it: a batch keeps one output row per input row.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "byte_streams.h"

namespace tavrisk::cli {

enum class CsvProblem {
    None,
    QuoteInsideField,       // a"b: only a field that starts with a quote may hold one
    TextAfterClosingQuote,  // "a"b: a quote inside a quoted field is written twice
    UnclosedQuote,          // "a… to the end of the input: the record ends with its first line
    InvalidUtf8,            // the record's bytes are not UTF-8 text
    TooLong,                // one line longer than the reader's limit: its fields are dropped
};

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;  // where the record starts, counting from 1
    bool blank = false;    // an empty line: one empty field, and nothing written at all
    CsvProblem problem = CsvProblem::None;
};

class CsvReader {
public:
    // A record may span lines (a quoted field with line breaks), but it never holds
    // more than this many bytes: an unclosed quote cannot swallow the rest of a file.
    static constexpr std::size_t kDefaultLongestRecord = std::size_t{1} << 20;

    CsvReader(ByteSource& source, char separator,
              std::size_t longestRecord = kDefaultLongestRecord);

    // The next record, or false at the end of the input. Line ends are LF or CRLF;
    // a byte-order mark before the first record is skipped.
    bool Next(CsvRecord& record);
    bool StartedWithByteOrderMark() const { return byteOrderMark_; }

private:
    enum class Parse {
        Complete,
        NeedMore,  // the record goes on past the bytes read so far
        Unclosed,  // the input ended inside a quoted field
        TooLong,   // the record goes on past the longest a record may be
    };

    void Start();
    void Refill();
    Parse TryParse(CsvRecord& record, bool endAtFirstLine);
    // Ends a record that runs up to `end` and passes `lines` line ends.
    Parse Finish(CsvRecord& record, std::size_t end, std::size_t lines);
    void SkipTooLongLine(CsvRecord& record);

    ByteSource& source_;
    const char separator_;
    const std::size_t longestRecord_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // the first byte of the record being read
    std::size_t end_ = 0;    // the end of the bytes read
    bool endOfInput_ = false;
    bool started_ = false;
    bool byteOrderMark_ = false;
    bool lineBreakInQuotes_ = false;  // seen by the last TryParse
    std::size_t line_ = 1;
};

class CsvWriter {
public:
    CsvWriter(BufferedOutput& out, char separator) : out_(out), separator_(separator) {}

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
};

}  // namespace tavrisk::cli
