// The engine and tavrisk-calc batch give the same texts, byte for byte: for every
// calculator a seeded corpus of 10,000 cases (plain numbers of every magnitude,
// negative ones, zeros, the range limits, and junk) goes through RunRecalculate
// directly and, as a CSV file, through the built program. The CSV files vary what
// a batch file may vary: the columns named and their order, decimal commas and
// semicolons, CRLF line ends, a byte-order mark.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calculator.h"
#include "child_process.h"

namespace tavrisk {
namespace {

constexpr std::size_t kRowsPerFile = 2500;  // four files: 10,000 cases a calculator

struct FileLayout {
    const char* name;
    bool decimalComma;
    bool everyColumn;  // otherwise a random choice of at least two
    bool shuffled;
    bool crlf;
    bool byteOrderMark;
};

constexpr FileLayout kLayouts[] = {
    {"every column in order", false, true, false, false, false},
    {"some columns shuffled", false, false, true, false, false},
    {"a spreadsheet's file in a comma locale", true, true, true, true, true},
    {"some columns, decimal commas", true, false, true, false, false},
};

const std::vector<std::string> kJunk = {
    "", " ", "abc", "1.2.3", "1,5", "--1", "+-1", "1e", "e5", ".", "-", "+", "inf", "nan",
    "-inf", "0x1A", "1 000", "1_000", "１２．５", "－３", "\u3000 7 \u3000", "12abc", "a\"b",
    "x,y", "p;q", "line\nbreak", "\t4\t", "σ", "10²", "٣", "\"quoted\"", "  8  ", "1e-3",
    "1E+2", ".5", "5.", "+.5e1", "0.5.", "１e２", "\u200B5"};

const std::vector<std::string> kExtremes = {
    "1e38", "3.4e38", "3.4028235e38", "3.5e38", "1e39", "-1e39", "1e308", "1.8e308", "1e309",
    "1e-38", "1e-45", "1e-46", "-1e-50", "4.9e-324", "1e-400",
    "123456789012345678901234567890", "0.000000000000000000000000000001"};

std::string Fixed(double value, int decimals)
{
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// One input text: mostly numbers near the worked example, then every other kind.
std::string InputText(std::mt19937_64& random, const InputSpec& input, bool decimalComma)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double example = std::atof(input.defaultText.c_str());
    const unsigned kind = random() % 100;
    std::string text;
    if (kind < 55) {
        text = Fixed(example * (0.3 + 1.7 * unit(random)), int(random() % 6));
    } else if (kind < 67) {
        const double magnitude = std::pow(10.0, -9 + 18 * unit(random));
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", int(1 + random() % 9),
                      random() % 4 == 0 ? -magnitude : magnitude);
        text = buffer;
    } else if (kind < 71) {
        static const char* const zeros[] = {"0", "-0", "0.0", "-0.000", "+0", "0e5", "00"};
        text = zeros[random() % std::size(zeros)];
    } else if (kind < 76) {
        text = "-" + Fixed(example * (0.1 + unit(random)), int(random() % 4));
    } else if (kind < 80) {
        text = kExtremes[random() % kExtremes.size()];
    } else if (kind < 90) {
        return kJunk[random() % kJunk.size()];  // as it is, in either file
    } else {
        text = input.defaultText;
    }
    if (decimalComma)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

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
            return "output line " + std::to_string(line) + "\n  engine:       " +
                   (moreE ? el : "(none)") + "\n  tavrisk-calc: " + (moreA ? al : "(none)");
    }
}

class CorpusTest : public ::testing::TestWithParam<const Calculator*> {};

TEST_P(CorpusTest, EngineAndBatchGiveTheSameTexts)
{
    const Calculator& calculator = *GetParam();
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tavrisk-corpus-" + calculator.id + "-" +
                                                  std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::mt19937_64 random(0x7A5 + std::hash<std::string>{}(calculator.id) % 1000);

    for (const FileLayout& layout : kLayouts) {
        SCOPED_TRACE(calculator.id + ", " + layout.name);
        const NumberFormat format = layout.decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
        const char separator = layout.decimalComma ? ';' : ',';

        std::vector<std::size_t> columns(calculator.inputs.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] = i;
        if (layout.shuffled)
            std::shuffle(columns.begin(), columns.end(), random);
        if (!layout.everyColumn)
            columns.resize(2 + random() % (columns.size() - 1));

        std::string input = layout.byteOrderMark ? "\xEF\xBB\xBF" : "";
        std::string expected = input;
        std::vector<std::string> header, outputHeader;
        for (const std::size_t column : columns)
            header.push_back(calculator.inputs[column].symbol);
        outputHeader = header;
        for (const ResultSpec& result : calculator.results)
            outputHeader.push_back(result.symbol);
        outputHeader.push_back("warning");
        input += JoinRow(header, separator, layout.crlf ? "\r\n" : "\n");
        expected += JoinRow(outputHeader, separator, "\n");

        std::size_t warned = 0;
        for (std::size_t row = 0; row < kRowsPerFile; ++row) {
            std::vector<std::string> texts = DefaultInputTexts(calculator, format);
            std::vector<std::string> fields;
            for (const std::size_t column : columns) {
                texts[column] = InputText(random, calculator.inputs[column], layout.decimalComma);
                fields.push_back(texts[column]);
            }
            const RecalculationOutcome outcome = RunRecalculate(calculator, texts, format);
            input += JoinRow(fields, separator, layout.crlf ? "\r\n" : "\n");
            fields.insert(fields.end(), outcome.resultTexts.begin(), outcome.resultTexts.end());
            fields.push_back(outcome.warning.value_or(""));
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
        EXPECT_EQ(outcome.exitStatus, warned > 0 ? 2 : 0);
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
                         [](const ::testing::TestParamInfo<const Calculator*>& info) {
                             std::string name = info.param->id;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace tavrisk
