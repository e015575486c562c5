// SPDX-License-Identifier: MIT
// The streaming CSV reader and writer: RFC 4180 as spreadsheets write it, and
// every malformed record still handed out, with its line, so that a batch keeps
// one row per input row.

#include "csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

std::vector<CsvRecord> ReadAll(std::string_view text, char separator, std::size_t piece,
                               std::size_t longest = CsvReader::kDefaultLongestRecord,
                               bool* byteOrderMark = nullptr)
{
    StringSource source(text, piece);
    CsvReader reader(source, separator, longest);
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
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{65536}}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const std::vector<CsvRecord> records = ReadAll(c.text, c.separator, piece, c.longest);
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
    // records go over them and are read again line by line: the records do not
    // depend on the pieces the bytes come in, their lines only grow, and every
    // line of the text starts a record or lies inside one.
    std::mt19937 random(20261213);
    const std::vector<std::string> pieces = {"\"", ",", "\n", "\r\n", "a", "1", "\"\"", "\r"};
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (auto n = random() % 40; n > 0; --n)
            text += pieces[random() % pieces.size()];
        const std::size_t longest = 2 + random() % 14;
        const auto whole = ReadAll(text, ',', 65536, longest);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}}) {
            const auto split = ReadAll(text, ',', piece, longest);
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
