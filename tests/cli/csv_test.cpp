// SPDX-License-Identifier: MIT
// The streaming CSV reader and writer: RFC 4180 as spreadsheets write it, and
// every malformed record still handed out, with its line, so that a batch keeps
// one row per input row.

#include "csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "byte_streams.h"

namespace tavrisk::cli {
namespace {

struct Expected {
    std::vector<std::string> fields;
    std::size_t line;
    CsvProblem problem = CsvProblem::None;
    bool blank = false;
};

// `readAgain`: the text is read as a regular file is, and read again where it lies;
// otherwise as a pipe, and what may be read again is copied to a temporary file.
std::vector<CsvRecord> ReadAll(std::string_view text, char separator, std::size_t piece,
                               std::size_t longest = CsvReader::kDefaultLongestRecord,
                               bool* byteOrderMark = nullptr, bool readAgain = false,
                               std::uint64_t longestKept = CsvReader::kDefaultLongestKept)
{
    StringSource source(text, piece, readAgain);
    CsvReader reader(source, separator, longest, longestKept);
    std::vector<CsvRecord> records;
    for (CsvRecord record; reader.Next(record);)
        records.push_back(record);
    if (byteOrderMark)
        *byteOrderMark = reader.StartedWithByteOrderMark();
    return records;
}

std::string Show(const std::string& text)
{
    std::string shown;
    for (const char c : text)
        shown += c == '\n'   ? std::string("\\n")
                 : c == '\r' ? std::string("\\r")
                             : std::string(1, c);
    return shown;
}

TEST(CsvReader, RecordsAsRfc4180WritesThem)
{
    struct Case {
        const char* name;
        std::string text;
        char separator;
        std::vector<Expected> records;
        std::size_t longest = CsvReader::kDefaultLongestRecord;
    };
    const std::vector<Case> cases = {
        {"plain", "L1,T\n12,0.5\n", ',', {{{"L1", "T"}, 1}, {{"12", "0.5"}, 2}}},
        {"no line end after the last record",
         "L1,T\n12,0.5",
         ',',
         {{{"L1", "T"}, 1}, {{"12", "0.5"}, 2}}},
        {"CRLF", "L1,T\r\n12,0.5\r\n", ',', {{{"L1", "T"}, 1}, {{"12", "0.5"}, 2}}},
        {"empty fields", ",a,\n", ',', {{{"", "a", ""}, 1}}},
        {"separator in quotes", "\"1,5\",2\n", ',', {{{"1,5", "2"}, 1}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", ',', {{{"say \"hi\"", "\""}, 1}}},
        {"an empty quoted field is no blank line", "\"\"\n", ',', {{{""}, 1}}},
        {"line breaks in quotes count as lines",
         "\"a\nb\",c\r\nd,\"e\r\nf\"\ng,h\n",
         ',',
         {{{"a\nb", "c"}, 1}, {{"d", "e\r\nf"}, 3}, {{"g", "h"}, 5}}},
        {"a lone CR is text", "a\rb,c\n", ',', {{{"a\rb", "c"}, 1}}},
        {"semicolons, decimal commas",
         "T;R\n0,5;1,25\n",
         ';',
         {{{"T", "R"}, 1}, {{"0,5", "1,25"}, 2}}},
        {"blank lines",
         "a\n\n\r\nb\n",
         ',',
         {{{"a"}, 1},
          {{""}, 2, CsvProblem::None, true},
          {{""}, 3, CsvProblem::None, true},
          {{"b"}, 4}}},
        {"UTF-8 symbols", "σs,E\n400,211000\n", ',', {{{"σs", "E"}, 1}, {{"400", "211000"}, 2}}},
        {"a quote inside an unquoted field",
         "1,a\"b\n2,3\n",
         ',',
         {{{"1", "a\"b"}, 1, CsvProblem::QuoteInsideField}, {{"2", "3"}, 2}}},
        {"text after a closing quote",
         "\"1\"x,2\n3,4\n",
         ',',
         {{{"1x", "2"}, 1, CsvProblem::TextAfterClosingQuote}, {{"3", "4"}, 2}}},
        // Without its closing quote the line breaks were line ends: each line is a record.
        {"an unclosed quote",
         "1,\"2\n3,4\r\n5,6",
         ',',
         {{{"1", "2"}, 1, CsvProblem::UnclosedQuote}, {{"3", "4"}, 2}, {{"5", "6"}, 3}}},
        {"an unclosed quote on the last line",
         "1,2\n3,\"4",
         ',',
         {{{"1", "2"}, 1}, {{"3", "4"}, 2, CsvProblem::UnclosedQuote}}},
        {"bytes that are not UTF-8",
         "1,\xFF\xFE\n2,3\n",
         ',',
         {{{"1", "\xFF\xFE"}, 1, CsvProblem::InvalidUtf8}, {{"2", "3"}, 2}}},
        {"a line over the limit is dropped, not the next",
         "1,2\n0123456789,0123456789\n5,6\n",
         ',',
         {{{"1", "2"}, 1}, {{}, 2, CsvProblem::TooLong}, {{"5", "6"}, 3}},
         16},
        {"an open quote cannot swallow the file",
         "\"a\nb\nc\nd\ne\nf\ng\nh\n",
         ',',
         {{{"a"}, 1, CsvProblem::UnclosedQuote},
          {{"b"}, 2},
          {{"c"}, 3},
          {{"d"}, 4},
          {{"e"}, 5},
          {{"f"}, 6},
          {{"g"}, 7},
          {{"h"}, 8}},
         6},
        // A record over several lines that turns out broken was opened by a stray
        // quote: its lines are records of their own again.
        {"a stray quote closed by a quoted field lines later",
         "T,R\n\"0.5,0.5\n1,1\n2,2\n\"3\",3\n4,4\n",
         ',',
         {{{"T", "R"}, 1},
          {{"0.5,0.5"}, 2, CsvProblem::UnclosedQuote},
          {{"1", "1"}, 3},
          {{"2", "2"}, 4},
          {{"3", "3"}, 5},
          {{"4", "4"}, 6}}},
        {"a stray quote and a quote inside a field later",
         "a,\"b\r\nc,d\r\ne\"f,g\r\nh,i\r\n",
         ',',
         {{{"a", "b"}, 1, CsvProblem::UnclosedQuote},
          {{"c", "d"}, 2},
          {{"e\"f", "g"}, 3, CsvProblem::QuoteInsideField},
          {{"h", "i"}, 4}}},
        // The limit applies to a record: a long quoted field is one record however
        // many lines it spans, and what follows it is read as before.
        {"a quoted field over the limit is one record",
         "a,b\n\"note\n1,1\n1,1\n1,1\n1,1\n\"\"end\",2\n3,4\n",
         ',',
         {{{"a", "b"}, 1}, {{}, 2, CsvProblem::TooLong}, {{"3", "4"}, 8}},
         16},
        {"a stray quote over the limit, never closed",
         "a\n\"x\n1\n2\n3\n4\n5\n",
         ',',
         {{{"a"}, 1},
          {{"x"}, 2, CsvProblem::UnclosedQuote},
          {{"1"}, 3},
          {{"2"}, 4},
          {{"3"}, 5},
          {{"4"}, 6},
          {{"5"}, 7}},
         6},
        {"a stray quote over the limit, closed by a quoted field",
         "a\n\"x\n1\n2\n3\n4\n\"5\"6\n7\n",
         ',',
         {{{"a"}, 1},
          {{"x"}, 2, CsvProblem::UnclosedQuote},
          {{"1"}, 3},
          {{"2"}, 4},
          {{"3"}, 5},
          {{"4"}, 6},
          {{"56"}, 7, CsvProblem::TextAfterClosingQuote},
          {{"7"}, 8}},
         6},
        {"a stray quote on a line over the limit",
         "a\n0123456789\"x\n1\n2\"3\n4\n",
         ',',
         {{{"a"}, 1},
          {{}, 2, CsvProblem::TooLong},
          {{"1"}, 3},
          {{"2\"3"}, 4, CsvProblem::QuoteInsideField},
          {{"4"}, 5}},
         8},
        {"empty input", "", ',', {}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", ',', {}},
    };
    // Pieces of one byte put a read boundary everywhere: inside quotes, between a
    // CR and its LF, between a doubled quote's halves.
    for (const Case& c : cases) {
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{65536}})
            for (const bool readAgain : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece) +
                             (readAgain ? ", read again from the file" : ", copied"));
                const std::vector<CsvRecord> records =
                    ReadAll(c.text, c.separator, piece, c.longest, nullptr, readAgain);
                ASSERT_EQ(records.size(), c.records.size()) << Show(c.text);
                for (std::size_t i = 0; i < records.size(); ++i) {
                    EXPECT_EQ(records[i].fields, c.records[i].fields) << "record " << i;
                    EXPECT_EQ(records[i].line, c.records[i].line) << "record " << i;
                    EXPECT_EQ(records[i].problem, c.records[i].problem) << "record " << i;
                    EXPECT_EQ(records[i].blank, c.records[i].blank) << "record " << i;
                }
            }
    }
}

TEST(CsvReader, SkipsAByteOrderMarkOnlyAtTheStart)
{
    bool byteOrderMark = false;
    const auto records = ReadAll("\xEF\xBB\xBFL1,T\n1,\xEF\xBB\xBF\n", ',', 1,
                                 CsvReader::kDefaultLongestRecord, &byteOrderMark);
    EXPECT_TRUE(byteOrderMark);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"L1", "T"}));
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"1", "\xEF\xBB\xBF"}));

    ReadAll("L1,T\n", ',', 1, CsvReader::kDefaultLongestRecord, &byteOrderMark);
    EXPECT_FALSE(byteOrderMark);
}

TEST(CsvReader, ALongFileNeedsNoMoreThanItsLongestRecord)
{
    // 200,000 records through a reader whose records may hold 64 bytes: the
    // buffer never has to keep more than one record.
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += std::to_string(i) + ",\"" + std::to_string(i % 7) + "\"\n";
    StringSource source(text, 4096);
    CsvReader reader(source, ',', 64);
    CsvRecord record;
    std::size_t count = 0;
    while (reader.Next(record)) {
        ASSERT_EQ(record.problem, CsvProblem::None) << "line " << record.line;
        ASSERT_EQ(record.line, count + 1);
        ++count;
    }
    EXPECT_EQ(count, 200000u);
}

TEST(CsvReader, ARecordOverTheLimitNamesItsLines)
{
    const auto records = ReadAll("a\n\"note\n1\n2\n3\nend\"\n4\n", ',', 3, 8);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].problem, CsvProblem::TooLong);
    EXPECT_EQ(records[1].line, 2u);
    EXPECT_EQ(records[1].lastLine, 6u);
    EXPECT_EQ(records[2].line, 7u);
}

// Zeros for ever, as /dev/zero gives them.
class EndlessSource : public ByteSource {
public:
    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        std::fill(buffer, buffer + capacity, '\0');
        read += capacity;
        return capacity;
    }
    std::size_t read = 0;
};

TEST(CsvReader, AHeaderOverTheLimitEndsTheReadingAtTheLimit)
{
    EndlessSource source;
    CsvReader reader(source, ',', 4096);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record, true));
    EXPECT_EQ(record.problem, CsvProblem::TooLong);
    EXPECT_FALSE(reader.Next(record));
    EXPECT_LT(source.read, std::size_t{1} << 20);
}

TEST(CsvReader, ReadingIsLinearHoweverTheBytesArrive)
{
    // A 1 MB line in pieces of 64 bytes costs what it costs in one piece: the
    // record is not parsed again from its start at each arrival (that took seconds).
    std::string text = "a,b\n";
    for (int i = 0; i < 3; ++i)
        text += std::string(1000000, 'x') + "," + std::string(1000, 'y') + "\n";
    const auto time = [&](std::size_t piece) {
        const auto start = std::chrono::steady_clock::now();
        const auto records = ReadAll(text, ',', piece, 2000000);
        EXPECT_EQ(records.size(), 4u);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double whole = time(65536);
    const double pieces = time(64);
    EXPECT_LT(pieces, 0.5 + 20 * whole)
        << "in 64 KiB pieces " << whole << " s, in 64 bytes " << pieces << " s";
}

TEST(CsvReader, TheSameRecordsHoweverTheBytesArriveWhateverTheText)
{
    // Random texts full of quotes and line ends, with limits small enough that
    // records go over them and are read again line by line, and over what may be
    // kept for that: the records do not depend on the pieces the bytes come in nor
    // on whether they are copied or read again from the file, their lines only
    // grow, and every line of the text starts a record or lies inside one.
    std::mt19937 random(20261213);
    const std::vector<std::string> pieces = {"\"", ",", "\n", "\r\n", "a", "1", "\"\"", "\r"};
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (auto n = random() % 40; n > 0; --n)
            text += pieces[random() % pieces.size()];
        const std::size_t longest = 2 + random() % 14;
        const std::uint64_t longestKept = longest + 1 + random() % 30;
        const auto whole = ReadAll(text, ',', 65536, longest, nullptr, false, longestKept);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
            const auto split =
                ReadAll(text, ',', piece, longest, nullptr, piece == 4096, longestKept);
            ASSERT_EQ(split.size(), whole.size()) << Show(text) << " limit " << longest;
            for (std::size_t r = 0; r < whole.size(); ++r) {
                ASSERT_EQ(split[r].fields, whole[r].fields) << Show(text);
                ASSERT_EQ(split[r].line, whole[r].line) << Show(text);
                ASSERT_EQ(split[r].lastLine, whole[r].lastLine) << Show(text);
                ASSERT_EQ(split[r].problem, whole[r].problem) << Show(text);
            }
        }
        std::size_t next = 1;
        for (const CsvRecord& record : whole) {
            ASSERT_EQ(record.line, next) << Show(text) << " limit " << longest;
            ASSERT_GE(record.lastLine, record.line);
            next = record.lastLine + 1;
        }
    }
}

std::string Repeated(std::string_view text, std::size_t times)
{
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct Reading {
    std::size_t records = 0;
    std::size_t lastLine = 0;
    std::uint64_t lookedAt = 0;
    std::uint64_t largestCopy = 0;
    std::vector<std::string> notices;
};

Reading ReadThrough(std::string_view text, bool readAgain, std::size_t longest,
                    std::uint64_t longestKept = CsvReader::kDefaultLongestKept)
{
    StringSource source(text, 65536, readAgain);
    CsvReader reader(source, ',', longest, longestKept);
    Reading reading;
    reader.OnNotice([&](const std::string& notice) { reading.notices.push_back(notice); });
    for (CsvRecord record; reader.Next(record);) {
        ++reading.records;
        EXPECT_EQ(record.line, reading.lastLine + 1) << "record " << reading.records;
        reading.lastLine = record.lastLine;
    }
    reading.lookedAt = reader.BytesLookedAt();
    reading.largestCopy = reader.LargestCopy();
    return reading;
}

TEST(CsvReader, TheWorkGrowsWithTheInputNotWithItsSquare)
{
    // Lines that break their record and then open a quote that would span the rest
    // of the file: each is known to be broken on its first line and read no
    // further, so that the bytes looked at stay a small multiple of the input
    // however long it is (they grew with its square, seconds for 100 KB).
    struct Case {
        const char* name;
        std::string lines;  // repeated to make the file
        std::size_t longest;
    };
    const std::vector<Case> cases = {
        {"a quote inside a field, then an opening quote", "1\",\"2\n", 1 << 20},
        {"text after a closing quote, then an opening quote", "\"1\"x,\"2\r\n", 1 << 20},
        {"one such line in 500", Repeated("12,0.5\n", 499) + "1\",\"2\n", 1 << 20},
        {"a stray quote closed 300 lines later, over the limit",
         "\"a\n" + Repeated("1,2\n", 300) + "\"b\"c\n", 256},
        {"a quote inside a field, then an opening quote, over the limit",
         "1\",\"" + std::string(300, 'x') + "\n", 256},
    };
    for (const Case& c : cases)
        for (const bool readAgain : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (readAgain ? ", read again" : ", copied"));
            for (const std::size_t size : {std::size_t{100000}, std::size_t{1000000}}) {
                const std::string text = "a,b\n" + Repeated(c.lines, size / c.lines.size() + 1);
                const Reading reading = ReadThrough(text, readAgain, c.longest);
                EXPECT_EQ(reading.lastLine,
                          static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
                EXPECT_LE(reading.lookedAt, 3 * text.size()) << text.size() << " bytes";
            }
        }
}

TEST(CsvReader, OnlyWhatMayBeReadAgainIsKeptAndNoMoreThanTheLimit)
{
    // Bytes that no record can go back to are not copied: a long line with no
    // quote open at its end (every line of a record over several lines counted).
    for (const std::string& line :
         {std::string(3 << 20, 'x'), "1\",\"" + std::string(3 << 20, 'x')}) {
        const Reading reading = ReadThrough("a\n" + line + "\n1\n", false, 1024);
        EXPECT_EQ(reading.records, 3u);
        EXPECT_EQ(reading.largestCopy, 0u);
    }

    // A quote that never closes, over 300,000 lines: what follows the first line is
    // kept up to the limit, and there the quote is taken for a stray one, so that
    // every line is still a record. A file is read again where it lies.
    const std::string text = "a\n\"x\n" + Repeated("1,2\n", 300000);
    for (const bool readAgain : {false, true}) {
        const Reading reading = ReadThrough(text, readAgain, 16 << 10, 256 << 10);
        EXPECT_EQ(reading.records, 300002u);
        EXPECT_LE(reading.largestCopy, readAgain ? 0u : (256u << 10) + 65536u);
        ASSERT_EQ(reading.notices.size(), 1u);
        EXPECT_EQ(reading.notices[0],
                  "the quote that opens a field on line 2 is still open after 262144 bytes: it "
                  "is taken for a stray one, and every line from there on is a row of its own");
    }

    // Stray quotes over the limit, each one on a line that the one before it makes
    // read again: no more is kept than for one of them.
    const std::string chained = "a\n" + Repeated("\"x\n" + Repeated("1,2\n", 25000), 20);
    const Reading reading = ReadThrough(chained, false, 16 << 10, 256 << 10);
    EXPECT_EQ(reading.records, 500021u);
    EXPECT_LE(reading.largestCopy, (256u << 10) + 2 * 65536u);
}

// TMPDIR for the time of a test.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const char* folder)
    {
        if (const char* before = std::getenv("TMPDIR"))
            before_ = before;
        setenv("TMPDIR", folder, 1);
    }
    ~TemporaryFolder()
    {
        if (before_)
            setenv("TMPDIR", before_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> before_;
};

TEST(CsvReader, ACopyThatCannotBeMadeIsSaidAndNoLineIsSwallowed)
{
    // A stray quote over the limit, with the temporary copy in $TMPDIR impossible:
    // the record ends with its line there and then, and every line is a record.
    const TemporaryFolder folder("/nonexistent/tavrisk");
    const std::string text = "a\n\"x\n" + Repeated("1,2\n", 100000) + "\"5\"6\n7\n";
    const Reading reading = ReadThrough(text, false, 64);
    EXPECT_EQ(reading.records, 100004u);
    ASSERT_EQ(reading.notices.size(), 1u);
    EXPECT_EQ(reading.notices[0],
              "cannot create a temporary file in \"/nonexistent/tavrisk\": No such file or "
              "directory; so the quote that opens a field on line 2 is taken for a stray one, "
              "and every line from there on is a row of its own");
    // Read again from the file, nothing needs a copy.
    EXPECT_TRUE(ReadThrough(text, true, 64).notices.empty());
}

TEST(CsvReader, AGbkFileIsReadAsGbkAndSaidOnce)
{
    // "σs,t", a row, "说明,1", then bytes that are no GBK: as a Chinese spreadsheet
    // saves "CSV (逗号分隔)".
    const std::string gbk = "\xA6\xD2s,t\n400,0.8\n\xCB\xB5\xC3\xF7,1\n\xFF,1\n";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{65536}}) {
        StringSource source(gbk, piece);
        CsvReader reader(source, ',');
        std::vector<std::string> notices;
        reader.OnNotice([&](const std::string& notice) { notices.push_back(notice); });
        std::vector<CsvRecord> records;
        for (CsvRecord record; reader.Next(record, records.empty());)
            records.push_back(record);
        ASSERT_EQ(records.size(), 4u);
        EXPECT_EQ(records[0].fields, (std::vector<std::string>{"σs", "t"}));
        EXPECT_EQ(records[0].bytes, "\xA6\xD2s,t\n");
        EXPECT_EQ(records[2].fields, (std::vector<std::string>{"说明", "1"}));
        EXPECT_EQ(records[2].problem, CsvProblem::None);
        EXPECT_EQ(records[3].problem, CsvProblem::InvalidGbk);
        EXPECT_TRUE(reader.ReadsGbk());
        EXPECT_EQ(notices, (std::vector<std::string>{
                               "the file is not UTF-8 text but GBK, as a Chinese spreadsheet "
                               "program saves \"CSV (逗号分隔)\": it is read as GBK (the output "
                               "is UTF-8)"}));
    }
    // UTF-8 decides the other way: GBK bytes after it are no text.
    const auto records = ReadAll("σs,t\n\xCB\xB5\xC3\xF7,1\n", ',', 65536);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"σs", "t"}));
    EXPECT_EQ(records[1].problem, CsvProblem::InvalidUtf8);
}

std::string Written(const std::vector<std::vector<std::string>>& records, char separator)
{
    StringSink sink;
    {
        BufferedOutput out(sink, 7);  // small: flushes in the middle of fields
        CsvWriter writer(out, separator);
        for (const auto& record : records) {
            for (const std::string& field : record)
                writer.Field(field);
            writer.EndRecord();
        }
        out.Flush();
    }
    return sink.text;
}

TEST(CsvWriter, QuotesOnlyWhereNeeded)
{
    struct Case {
        std::vector<std::vector<std::string>> records;
        char separator;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{{"K", "L", "warning"}, {"0.41", "21.1074", ""}}, ',', "K,L,warning\n0.41,21.1074,\n"},
        {{{"R/t<0.1,请用其它方法计算展开件的长度"}},
         ',',
         "\"R/t<0.1,请用其它方法计算展开件的长度\"\n"},
        {{{"T 的输入“a\"b”不是有效的数字"}}, ',', "\"T 的输入“a\"\"b”不是有效的数字\"\n"},
        {{{"two\nlines", "cr\rhere"}}, ',', "\"two\nlines\",\"cr\rhere\"\n"},
        {{{"0,41", "21,1074", "a;b"}}, ';', "0,41;21,1074;\"a;b\"\n"},
        {{{"0,41"}}, ',', "\"0,41\"\n"},
        // One empty field written bare would read back as a blank line.
        {{{""}, {"", ""}}, ',', "\"\"\n,\n"},
        {{{" blanks kept "}}, ',', " blanks kept \n"},
        // Unquoted at the start of a file it would read back as a byte-order mark.
        {{{"\xEF\xBB\xBFx", "y"}}, ',', "\"\xEF\xBB\xBFx\",y\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.records, c.separator), c.text);
}

TEST(CsvWriter, WhatItWritesReadsBackTheSame)
{
    std::mt19937 random(20240601);
    const std::vector<std::string> pieces = {"0.5",  ",",  ";",    "\"",          "\n",
                                             "\r\n", "\r", " ",    "σs",          "警告：",
                                             "",     "x",  "\"\"", "\xEF\xBB\xBF"};
    for (const char separator : {',', ';'}) {
        std::vector<std::vector<std::string>> records;
        for (int r = 0; r < 300; ++r) {
            std::vector<std::string> record(1 + random() % 5);
            for (std::string& field : record)
                for (unsigned n = random() % 4; n > 0; --n)
                    field += pieces[random() % pieces.size()];
            records.push_back(record);
        }
        const std::string text = Written(records, separator);
        const auto read = ReadAll(text, separator, 5);
        ASSERT_EQ(read.size(), records.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].fields, records[i]) << "record " << i;
            EXPECT_EQ(read[i].problem, CsvProblem::None);
            EXPECT_FALSE(read[i].blank);
        }
    }
}

}  // namespace
}  // namespace tavrisk::cli
