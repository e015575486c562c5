// SPDX-License-Identifier: MIT
// A batch from CSV text to CSV text, without the program around it: the header
// names inputs in any order, every input row gives exactly one output row, and a
// row that cannot be computed or read says why and the batch goes on.

#include "batch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "calculator_lookup.h"
#include "working_text.h"

namespace tavrisk::cli {
namespace {

struct BatchRun {
    std::string output;
    BatchSummary summary;
    std::vector<std::string> reported;
    std::string headerError;
    std::vector<std::string> notices;  // the reader's, on the whole file
    std::vector<std::string> carried;  // the columns of the list's own, named once
};

BatchRun RunOnText(const std::string& calculatorId, std::string_view input,
                   bool decimalComma = false, std::size_t piece = 65536, bool explain = false)
{
    BatchSettings settings;
    settings.explain = explain;
    settings.calculator = FindCalculator(calculatorId);
    settings.format = decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
    settings.separator = decimalComma ? ';' : ',';
    StringSource source(input, piece);
    CsvReader reader(source, settings.separator);
    StringSink sink;
    BatchRun run;
    reader.OnNotice([&](const std::string& notice) { run.notices.push_back(notice); });
    {
        BufferedOutput out(sink, 16);
        try {
            run.summary = RunBatch(
                settings, reader, out,
                [&](const std::string& message) { run.reported.push_back(message); },
                [&](const std::string& notice) { run.carried.push_back(notice); });
        } catch (const BatchHeaderError& error) {
            run.headerError = error.what();
        }
        out.Flush();
    }
    run.output = sink.text;
    return run;
}

TEST(Batch, RowsInOrderWithTheirResults)
{
    struct Case {
        const char* name;
        const char* calculator;
        std::string input;
        bool decimalComma;
        std::string output;
        std::size_t warned;
    };
    const std::vector<Case> cases = {
        {"the defaults where no column is given", "l-bend", "T\n0.5\n", false,
         "T,K,L,warning\n0.5,0.41,21.1074,\n", 0},
        {"columns in any order", "l-bend", "a,R,T,L1\n90,0.5,0.5,12\n", false,
         "a,R,T,L1,K,L,warning\n90,0.5,0.5,12,0.41,23.1074,\n", 0},
        {"blanks around header names", "l-bend", " T ,\tL1\n0.5,12\n", false,
         "T,L1,K,L,warning\n0.5,12,0.41,23.1074,\n", 0},
        {"a guard warning empties the results", "l-bend", "R,T\n0.04,0.5\n0.5,0.5\n", false,
         "R,T,K,L,warning\n0.04,0.5,,,\"R/t<0.1,请用其它方法计算展开件的长度\"\n"
         "0.5,0.5,0.41,21.1074,\n",
         1},
        {"a check warning keeps the results", "drawn-flange", "K0\n0.85\n", false,
         "K0,h,h1,d0,warning\n0.85,2.7843,9.2157,17.0,"
         "\"D-d0<2R,计算结果是不正确的，请重新确定参数\"\n",
         1},
        {"unreadable texts are the screen's warnings", "springback", "σs,t\nabc,0.8\n400,\n", false,
         "σs,t,Rp,ap,warning\nabc,0.8,,,σs 的输入“abc”不是有效的数字\n400,,,,t 未输入数值\n", 2},
        {"quoted fields as read, quotes in warnings doubled", "l-bend", "L1,T\n\"12\",\"a\"\"b\"\n",
         false, "L1,T,K,L,warning\n12,\"a\"\"b\",,,\"T 的输入“a\"\"b”不是有效的数字\"\n", 1},
        // An input is a number: a line break in its cell means stray quotes, and each
        // line is read as its own row. A column of the list's own may span lines.
        {"no input cell spans lines", "l-bend", "L1,T\n\"1\n2\",0.5\n", false,
         "L1,T,K,L,warning\n1,,,,第 2 行：引号没有闭合\n"
         "\"2\"\"\",0.5,,,第 3 "
         "行：字段中间有引号（含引号的字段应整个用引号括起，其中的引号写两次）\n",
         2},
        {"a column of the list's own is carried in its place", "l-bend",
         "part,T,name\nA-1,0.5,\"two\nlines\"\n,1,\n", false,
         "part,T,name,K,L,warning\nA-1,0.5,two<U+000A>lines,0.41,21.1074,\n,1,,0.37,21.3666,\n", 0},
        {"notes follow a row's results", "blanking-force", "τ\n36\n", false,
         "τ,F,F卸,F推,F顶,F总a,F总b,F总c,warning\n36,7.488,0.337,2.059,0.449,9.547,9.884,8.274,"
         "提示：τ = 36，低于 50 MPa：是否按 kgf/mm² 输入了？1 kgf/mm² = 9.80665 MPa，请换算为 "
         "MPa\n",
         0},
        {"a byte-order mark is kept, CRLF becomes LF", "l-bend", "\xEF\xBB\xBFT,R\r\n0.5,0.5\r\n",
         false, "\xEF\xBB\xBFT,R,K,L,warning\n0.5,0.5,0.41,21.1074,\n", 0},
        {"decimal commas, semicolons", "l-bend", "T;R;L1\n0,5;0,5;12\n1,0;0,04;1\n", true,
         "T;R;L1;K;L;warning\n0,5;0,5;12;0,41;23,1074;\n"
         "1,0;0,04;1;;;R/t<0.1,请用其它方法计算展开件的长度\n",
         1},
        {"a full stop is no decimal sign in a comma file", "l-bend", "T\n0.5\n", true,
         "T;K;L;warning\n0.5;;;T 的输入“0.5”不是有效的数字\n", 1},
        {"a malformed row in the middle", "l-bend", "T,R\n0.5,0.5\n0.5\n0.5,0.5,9\n0.5,0.5\n",
         false,
         "T,R,K,L,warning\n0.5,0.5,0.41,21.1074,\n0.5,,,,第 3 行有 1 个字段，表头有 2 个\n"
         "0.5,0.5,,,第 4 行有 3 个字段，表头有 2 个，多出的是 “9”\n0.5,0.5,0.41,21.1074,\n",
         2},
        {"broken quoting, each line its own row", "l-bend", "T,R\n0.5,\"0.5\n0.5,0.5\n", false,
         "T,R,K,L,warning\n0.5,0.5,,,第 2 行：引号没有闭合\n0.5,0.5,0.41,21.1074,\n", 1},
        {"a stray quote does not swallow the lines up to the next quote", "l-bend",
         "T,R\n\"0.5,0.5\n1,1\n2,2\n\"3\",3\n4,4\n", false,
         "T,R,K,L,warning\n\"0.5,0.5\",,,,第 2 行：引号没有闭合\n1,1,0.41,22.2148,\n"
         "2,2,0.41,24.4296,\n3,3,0.41,26.6445,\n4,4,0.41,28.8593,\n",
         1},
        {"cells a spreadsheet would run are written as text", "l-bend",
         "T,R\n=cmd|' /C calc'!A0,-0.5\n@SUM(A1),+1\n\"\t1\",\"\x1B[31m\"\n-0.5,\"\r-x\"\n", false,
         "T,R,K,L,warning\n'=cmd|' /C calc'!A0,-0.5,,,T 的输入“=cmd|' /C calc'!A0”不是有效的数字\n"
         "'@SUM(A1),+1,,,T 的输入“@SUM(A1)”不是有效的数字\n"
         "\t1,<U+001B>[31m,,,R 的输入“<U+001B>[31m”不是有效的数字\n"
         "-0.5,'<U+000D>-x,,,R 的输入“-x”不是有效的数字\n",
         4},
        {"a stray quote", "l-bend", "T,R\n0\"5,0.5\n", false,
         "T,R,K,L,warning\n"
         "\"0\"\"5\",0.5,,,第 2 "
         "行：字段中间有引号（含引号的字段应整个用引号括起，其中的引号写两次）\n",
         1},
        {"bytes that are not UTF-8 are not written", "l-bend", "T,R\n\xFF,0.5\n", false,
         "T,R,K,L,warning\n,0.5,,,第 2 行不是有效的 UTF-8 文本\n", 1},
        {"blank lines at the end are no rows", "l-bend", "T\n0.5\n\n\r\n\n", false,
         "T,K,L,warning\n0.5,0.41,21.1074,\n", 0},
        {"a blank line in the middle is a row", "l-bend", "T,R\n0.5,0.5\n\n0.5,0.5\n", false,
         "T,R,K,L,warning\n0.5,0.5,0.41,21.1074,\n,,,,第 3 行是空行\n0.5,0.5,0.41,21.1074,\n", 1},
        {"in one column a blank line is an empty field", "l-bend", "T\n\n\n0.5\n", false,
         "T,K,L,warning\n,,,T 未输入数值\n,,,T 未输入数值\n0.5,0.41,21.1074,\n", 2},
        {"a header alone", "cup", "d,H\n", false, "d,H,D,warning\n", 0},
        // As a Chinese spreadsheet saves "CSV (逗号分隔)": GBK, written back as UTF-8
        // with the mark that spreadsheet needs to read it.
        {"a GBK file", "springback", "\xA6\xD2s,t\n400,0.8\n\xCB\xB5,1\n", false,
         "\xEF\xBB\xBFσs,t,Rp,ap,warning\n400,0.8,8.4588,35.9626,\n说,1,,,σs "
         "的输入“说”不是有效的数字\n",
         1},
        {"a GBK header that is UTF-8 by chance", "blanking-force", "K\xD0\xB6\n0.05\n", false,
         "\xEF\xBB\xBFK卸,F,F卸,F推,F顶,F总a,F总b,F总c,warning\n"
         "0.05,74.88,3.744,20.592,4.493,95.472,99.216,83.117,\n",
         0},
        {"a header without a line end", "cup", "d,H", false, "d,H,D,warning\n", 0},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{65536}}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const BatchRun run = RunOnText(c.calculator, c.input, c.decimalComma, piece);
            EXPECT_EQ(run.headerError, "");
            EXPECT_EQ(run.output, c.output);
            EXPECT_EQ(run.summary.warned, c.warned);
        }
    }
}

TEST(Batch, MalformedRowsAreReportedWithTheirLinesAndTheBatchGoesOn)
{
    // Lines 2–3 would be one quoted input cell over two lines: stray quotes, each
    // line its own row.
    const BatchRun run = RunOnText("cup", "d,H\n\"1\n0\",10\n10,10,\n10\n10,10\n1\"0,10\n10,10\n");
    EXPECT_EQ(run.summary.rows, 7u);
    EXPECT_EQ(run.summary.malformed, 5u);
    EXPECT_EQ(run.reported,
              (std::vector<std::string>{
                  "第 2 行：引号没有闭合",
                  "第 3 行：字段中间有引号（含引号的字段应整个用引号括起，其中的引号写两次）",
                  "第 4 行有 3 个字段，表头有 2 个，多出的是 “”", "第 5 行有 1 个字段，表头有 2 个",
                  "第 7 行：字段中间有引号（含引号的字段应整个用引号括起，其中的引号写两次）"}));
    // The last row is computed like any other.
    EXPECT_TRUE(run.output.ends_with("\n10,10,21.5258,\n")) << run.output;
}

// A parts list's own columns go through in place; a heading that misses an input's
// name by a slip is a mistake, not the list's own, and stops the batch.
TEST(Batch, AListsOwnColumnsAreCarriedAndSlipsAreRefused)
{
    const BatchRun list =
        RunOnText("cup-process", "part,name,qty,d,H,r,t\nA-1,\"Cup, small\",100,30,60,3,0.8\n");
    EXPECT_TRUE(list.output.starts_with("part,name,qty,d,H,r,t,D,L,")) << list.output;
    EXPECT_NE(list.output.find("\nA-1,\"Cup, small\",100,30,60,3,0.8,92.413,290.324,"),
              std::string::npos)
        << list.output;
    EXPECT_EQ(list.carried, (std::vector<std::string>{"列 part 不是 cup-process 的输入，原样输出",
                                                      "列 name 不是 cup-process 的输入，原样输出",
                                                      "列 qty 不是 cup-process 的输入，原样输出"}));
    // A heading a spreadsheet would run is written as text.
    EXPECT_TRUE(RunOnText("cup", "=cmd,d\n1,10\n").output.starts_with("'=cmd,d,D,warning\n"));
    for (const auto& [calculator, header, message] :
         std::vector<std::tuple<const char*, std::string, std::string>>{
             {"cup-process", "tua", "unknown column \"tua\": did you mean τ (tau)?"},
             {"cup-process", "d,TAU", "unknown column \"TAU\": did you mean τ (tau)?"},
             {"bending-force", "sigmab", "unknown column \"sigmab\": did you mean σb (sigma_b)?"},
             {"blanking-force", "K_stirp",
              "unknown column \"K_stirp\": did you mean K卸 (K_strip)?"},
             {"blanking-force", "L,materal", "unknown column \"materal\": did you mean material?"},
             {"cup-process", "F冲,d", "unknown column \"F冲\": it is a result of cup-process"},
         }) {
        const BatchRun run = RunOnText(calculator, header + "\n1\n");
        EXPECT_TRUE(run.headerError.starts_with(message)) << run.headerError;
        EXPECT_EQ(run.output, "");
        EXPECT_TRUE(run.carried.empty());
    }
}

// RFC 4180 quoting, written here again rather than taken from the program.
std::string CsvRow(const std::vector<std::string>& fields, char separator)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        if (i > 0)
            row += separator;
        if (field.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) {
            row += field;
            continue;
        }
        row += '"';
        for (const char c : field)
            row += c == '"' ? std::string("\"\"") : std::string(1, c);
        row += '"';
    }
    return row + '\n';
}

TEST(Batch, ExplainAddsTheWorkingOfEachRowAsALastColumn)
{
    // Every row of the input, computed or not, gives one row with the engine's
    // working for those inputs; a malformed row has none.
    struct Row {
        std::vector<std::string> fields;  // as the file holds them, one per column
        std::string malformedOutput;      // the row out where it breaks the format
    };
    struct Case {
        const char* name;
        const char* calculator;
        std::vector<std::string> header;
        std::vector<Row> rows;
        bool decimalComma;
    };
    const std::vector<Case> cases = {
        {"results, a guard, an unreadable text, a broken row",
         "l-bend",
         {"T", "R"},
         {{{"0.5", "0.5"}, ""},
          {{"0.5", "0.04"}, ""},
          {{"0.5", "a\"b"}, ""},
          {{"0.5"}, "0.5,,,,第 5 行有 1 个字段，表头有 2 个,\n"},
          {{"1", "2"}, ""}},
         false},
        {"a check that keeps the results",
         "drawn-flange",
         {"K0", "D"},
         {{{"0.85", "20"}, ""}},
         false},
        {"decimal commas in the working too",
         "springback",
         {"σs", "t"},
         {{{"400", "0,8"}, ""}, {{"400", "0.8"}, ""}},
         true},
    };
    for (const Case& c : cases) {
        const Calculator& calculator = *FindCalculator(c.calculator);
        const NumberFormat format = c.decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
        const char separator = c.decimalComma ? ';' : ',';
        std::string input = CsvRow(c.header, separator);
        std::vector<std::string> outputHeader = c.header;
        for (const ResultDefinition& result : calculator.results)
            outputHeader.push_back(result.symbol);
        outputHeader.push_back("warning");
        outputHeader.push_back("working");
        std::string expected = CsvRow(outputHeader, separator);
        std::size_t warned = 0;
        for (const Row& row : c.rows) {
            input += CsvRow(row.fields, separator);
            if (!row.malformedOutput.empty()) {
                expected += row.malformedOutput;
                ++warned;
                continue;
            }
            std::vector<std::string> texts = DefaultInputTexts(calculator, format);
            for (std::size_t column = 0; column < c.header.size(); ++column)
                texts[*FindInput(calculator, c.header[column])] = row.fields[column];
            const RecalculationOutcome outcome = RunRecalculate(calculator, texts, format);
            ASSERT_FALSE(outcome.working.empty());
            std::vector<std::string> fields = row.fields;
            fields.insert(fields.end(), outcome.resultTexts.begin(), outcome.resultTexts.end());
            fields.push_back(outcome.warning.value_or(""));
            fields.push_back(WorkingText(outcome));
            expected += CsvRow(fields, separator);
            warned += outcome.warning ? 1 : 0;
        }
        for (const std::size_t piece : {std::size_t{1}, std::size_t{65536}}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const BatchRun run = RunOnText(c.calculator, input, c.decimalComma, piece, true);
            EXPECT_EQ(run.headerError, "");
            EXPECT_EQ(run.output, expected);
            EXPECT_EQ(run.summary.rows, c.rows.size());
            EXPECT_EQ(run.summary.warned, warned);
        }
    }

    // What the comparison stands on: the guard row says which guard stopped it.
    const BatchRun run = RunOnText("l-bend", "R\n0.04\n", false, 65536, true);
    EXPECT_NE(run.output.find("保护条件：R/T 低于中性层系数表"), std::string::npos) << run.output;
    EXPECT_NE(
        run.output.find("→ 不再计算，结果框清空；警告：R/t<0.1,请用其它方法计算展开件的长度\n\"\n"),
        std::string::npos)
        << run.output;
}

TEST(Batch, HeadersThatCannotBeUsedStopTheBatchBeforeAnyOutput)
{
    struct Case {
        std::string input;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"", "the file is empty; its first row names the inputs, e.g. L1, L2, T, R, a"},
        {"\xEF\xBB\xBF", "the file is empty"},
        {"\n0.5\n", "the header row is empty"},
        {"L1,t\n1,2\n", "unknown column \"t\": did you mean T?"},
        {"x,y\n1,2\n",
         "unknown column \"x\": l-bend has no input of that name; its inputs are L1, L2, T, R, "
         "a"},
        {"L1,material\nQ235,1\n", "column \"material\": l-bend takes no material"},
        {"T,K,L,warning\n", "unknown column \"K\": it is a result of l-bend, not an input"},
        {"T,R,T\n", "column \"T\" appears twice in the header"},
        {"T, T\n", "column \"T\" appears twice in the header"},
        {"T,,R\n", "column 2 of the header has no name"},
        {"T,\"R\n", "the header row is malformed: a quote that is never closed"},
        {"T,\xFF\n", "the header row is malformed: it is neither UTF-8 nor GBK text"},
        // The usual mix-ups say what they most likely are and what to do.
        {"T;R\n0,5;0,5\n",
         "the header \"T;R\" is separated by ';': a file with ';' between fields (and decimal "
         "commas) is read with --decimal-comma"},
        {"sep=;\nT;R\n",
         "the first line \"sep=;\" is a spreadsheet's note on the separator, not a header: "
         "delete that line, and read the file with --decimal-comma"},
        {"sep=,\nT,R\n", "the first line \"sep=,\" is a spreadsheet's note on the separator"},
        {"T,R\r0.5,0.5\r", "the lines end with a carriage return alone (CR, as in old Mac files)"},
        {std::string("\xFF\xFET\0,\0R\0\n\0", 11), "the file looks like UTF-16 text"},
        {std::string("T\0,\0R\0\n\0", 9), "the file looks like UTF-16 text"},
        {"L1 T\n", "unknown column \"L1 T\": l-bend has no input of that name"},
        {"\"L1\";\"R\"\n",
         "the header \"\\\"L1\\\";\\\"R\\\"\" is separated by ';': a file with ';' between "
         "fields"},
        {"sep=\t\nT\tR\n",
         "the first line \"sep=\\x09\" (sep= and a tab) is a spreadsheet's note on the separator, "
         "not a header: delete that line; fields separated by tabs are not read"},
        {"T\u3000,R\n",
         "unknown column \"T\\u{3000}\": a full-width space (\\u{3000}) is part of the name; "
         "without it the column names the input T: delete the space"},
        {"L1\u3000T\n", "unknown column \"L1\\u{3000}T\": l-bend has no input of that name"},
        {std::string("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0", 14),
         "the file is a spreadsheet file (a workbook such as .xlsx or .xls), not CSV: open it in "
         "the spreadsheet program and save it as \"CSV UTF-8\""},
        // A carriage return over the whole limit is still seen; zeros are no UTF-16.
        {"T,R\r" +
             [] {
                 std::string rows;
                 for (int i = 0; i < 150000; ++i)
                     rows += "0.5,0.5\r";
                 return rows;
             }(),
         "the lines end with a carriage return alone"},
        {std::string(4, '\0') + "\n", "unknown column \"\\x00\\x00\\x00\\x00\""},
    };
    for (const Case& c : cases) {
        const BatchRun run = RunOnText("l-bend", c.input);
        EXPECT_NE(run.headerError.find(c.message), std::string::npos)
            << "got: " << run.headerError << "\nwanted: " << c.message;
        EXPECT_EQ(run.output, "");
    }

    // Bytes at random hold carriage returns and zeros: they are neither lines ended
    // by CR nor UTF-16 (mostly they are no text at all).
    std::mt19937 random(20261213);
    for (int i = 0; i < 20; ++i) {
        std::string bytes(4096, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        const std::string error = RunOnText("l-bend", bytes).headerError;
        EXPECT_EQ(error.find("carriage return"), std::string::npos) << error;
        EXPECT_EQ(error.find("UTF-16"), std::string::npos) << error;
        EXPECT_NE(error, "");
    }

    // An unknown column is named once in its message.
    const std::string unknown = RunOnText("l-bend", "L1,t\n").headerError;
    EXPECT_EQ(unknown.find("\"t\""), unknown.rfind("\"t\"")) << unknown;
    // A comma file read with --decimal-comma.
    const std::string comma = RunOnText("l-bend", "T,R\n0.5,0.5\n", true).headerError;
    EXPECT_NE(comma.find("is separated by ',': with --decimal-comma fields are separated by ';'; "
                         "read this file without it"),
              std::string::npos)
        << comma;
}

}  // namespace
}  // namespace tavrisk::cli
