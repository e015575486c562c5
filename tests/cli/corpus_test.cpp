// SPDX-License-Identifier: MIT
// The engine and tavrisk-calc batch give the same texts, byte for byte: for every
// calculator the seeded corpus of case_corpus.h, 10,000 cases in four batch-file
// layouts, goes through RunRecalculate directly and, as CSV files, through the
// built program.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calculator.h"
#include "case_corpus.h"
#include "child_process.h"

namespace tavrisk {
namespace {

constexpr std::size_t kRowsPerFile = 2500;  // four files: 10,000 cases a calculator

// RFC 4180 quoting, written here again rather than taken from the program.
std::string CsvField(const std::string& text, char separator)
{
    if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string JoinRow(const std::vector<std::string>& fields, char separator, const char* lineEnd)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row += (i ? std::string(1, separator) : std::string()) + CsvField(fields[i], separator);
    return row + lineEnd;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first line where two texts differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream e(expected), a(actual);
    std::string el, al;
    for (std::size_t line = 1;; ++line) {
        const bool moreE = static_cast<bool>(std::getline(e, el));
        const bool moreA = static_cast<bool>(std::getline(a, al));
        if (!moreE && !moreA)
            return "no line differs";
        if (el != al || moreE != moreA)
            return "output line " + std::to_string(line) +
                   "\n  engine:       " + (moreE ? el : "(none)") +
                   "\n  tavrisk-calc: " + (moreA ? al : "(none)");
    }
}

class CorpusTest : public ::testing::TestWithParam<const Calculator*> {};

TEST_P(CorpusTest, EngineAndBatchGiveTheSameTexts)
{
    const Calculator& calculator = *GetParam();
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("tavrisk-corpus-" + calculator.id + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::mt19937_64 random(testing::CorpusSeed(calculator));

    for (const testing::CorpusLayout& layout : testing::kCorpusLayouts) {
        SCOPED_TRACE(calculator.id + ", " + layout.name);
        const NumberFormat format = layout.decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
        const char separator = layout.decimalComma ? ';' : ',';
        const testing::CorpusFile cases =
            testing::GenerateCorpusFile(calculator, layout, kRowsPerFile, random);

        std::string input = layout.byteOrderMark ? "\xEF\xBB\xBF" : "";
        std::string expected = input;
        std::vector<std::string> header;
        for (const std::size_t column : cases.columns)
            header.push_back(calculator.inputs[column].symbol);
        std::vector<std::string> outputHeader = header;
        for (const ResultDefinition& result : calculator.results)
            outputHeader.push_back(result.symbol);
        outputHeader.push_back("warning");
        input += JoinRow(header, separator, layout.crlf ? "\r\n" : "\n");
        expected += JoinRow(outputHeader, separator, "\n");

        std::size_t warned = 0;
        for (std::vector<std::string> texts : cases.rows) {
            // An input cell is a number or a name and never spans lines: a batch
            // reads a record that would make one line by line. The texts with a
            // line break are typed here with a blank in its place.
            for (std::string& text : texts)
                std::replace(text.begin(), text.end(), '\n', ' ');
            std::vector<std::string> fields;
            for (const std::size_t column : cases.columns)
                fields.push_back(texts[column]);
            const RecalculationOutcome outcome = RunRecalculate(calculator, texts, format);
            input += JoinRow(fields, separator, layout.crlf ? "\r\n" : "\n");
            // The input columns come back as a spreadsheet may open them.
            for (std::string& field : fields)
                field = SpreadsheetCellText(field, format);
            fields.insert(fields.end(), outcome.resultTexts.begin(), outcome.resultTexts.end());
            // Without a warning, the row's notes stand in its warning column.
            std::string warning = outcome.warning.value_or("");
            if (!outcome.warning)
                for (const std::string& note : outcome.notes)
                    warning += (warning.empty() ? "" : "；") + std::string("提示：") + note;
            fields.push_back(warning);
            expected += JoinRow(fields, separator, "\n");
            warned += outcome.warning ? 1 : 0;
        }

        const std::filesystem::path inputPath = directory / "cases.csv";
        const std::filesystem::path outputPath = directory / "results.csv";
        std::ofstream(inputPath, std::ios::binary) << input;
        const int in = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(in, 0);
        ASSERT_GE(out, 0);
        std::vector<std::string> arguments = {TAVRISK_CALC_PATH, "batch", calculator.id, "-"};
        if (layout.decimalComma)
            arguments.insert(arguments.begin() + 1, "--decimal-comma");
        const testing::ChildOutcome outcome =
            testing::WaitForChild(testing::StartChild(arguments, in, out));
        close(in);
        close(out);

        const std::string actual = ReadFile(outputPath);
        EXPECT_EQ(outcome.exitStatus, warned > 0 ? 1 : 0);
        // Both kinds of row in good number, or the comparison proves little.
        EXPECT_GT(warned, kRowsPerFile / 20);
        EXPECT_LT(warned, kRowsPerFile * 19 / 20);
        std::printf("%s, %s: %zu of %zu rows with a warning\n", calculator.id.c_str(), layout.name,
                    warned, kRowsPerFile);
        EXPECT_TRUE(actual == expected) << FirstDifference(expected, actual);
    }
    std::filesystem::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CorpusTest, ::testing::ValuesIn(Calculators()),
                         [](const ::testing::TestParamInfo<const Calculator*>& row) {
                             std::string name = row.param->id;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace tavrisk
