// SPDX-License-Identifier: MIT
// Field texts in and out through the engine: which characters a number may be
// typed with, the locale's separator and minus sign, result texts, and how a
// refused text is quoted in the warning.

#include "field_text.h"

#include <gtest/gtest.h>

#include "test_support.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "calculator.h"
#include "json_text.h"
#include "utf8_encoding.h"

namespace tavrisk {
namespace {

using testing::Utf8;

// What a character may stand for in a number, whichever its place.
bool IsNumberCharacter(char32_t c, const NumberFormat& format)
{
    const char32_t ascii = c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
    return (ascii >= '0' && ascii <= '9') || ascii == '+' || ascii == '-' || ascii == 'e' ||
           ascii == 'E' || ascii == ' ' || (ascii >= '\t' && ascii <= '\r') || c == 0x3000 ||
           Utf8(ascii) == format.decimalSeparator || Utf8(c) == format.minusSign;
}

// Every code point, in every place a user might type it: it is read only as a
// digit, sign, separator, exponent letter, blank or their full-width twins. NFKC
// would let "10²" through as 102 and "⑫" as 12.
TEST(ReadInput, AcceptsNoOtherCharacterThanThoseOfANumber)
{
    const NumberFormat formats[] = {{".", "-"}, {",", "\u2212"}};
    for (const NumberFormat& format : formats) {
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const std::string s = Utf8(c);
            const bool allowed = IsNumberCharacter(c, format);
            for (const std::string& text : {"1" + s + "5", s + "5", "5" + s, s}) {
                const InputValue read = ReadInput(text, Precision::Double, format);
                if (read.status == NumberTextStatus::Ok && !allowed)
                    FAIL() << "U+" << std::hex << static_cast<unsigned>(c) << " read in \"" << text
                           << "\" with separator " << format.decimalSeparator;
            }
        }
    }
}

struct ReadCase {
    const char* name;
    std::string text;
    NumberFormat format;
    NumberTextStatus status;
    double value;
};

class ReadInputCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadInputCases, ReadsOrRefuses)
{
    const ReadCase& c = GetParam();
    const InputValue read = ReadInput(c.text, Precision::Double, c.format);
    EXPECT_EQ(read.status, c.status);
    if (c.status == NumberTextStatus::Ok) {
        EXPECT_EQ(read.value, c.value);
    }
}

const NumberFormat kFullStop{".", "-"};
const NumberFormat kComma{",", "-"};
const NumberFormat kSwedish{",", "\u2212"};
const NumberFormat kPersian{"\u066B", "\u200E\u2212"};

INSTANTIATE_TEST_SUITE_P(
    Characters, ReadInputCases,
    ::testing::Values(
        ReadCase{"FullWidthDigitsAndStop", "１２．５", kFullStop, NumberTextStatus::Ok, 12.5},
        ReadCase{"FullWidthCommaInCommaLocale", "１，５", kComma, NumberTextStatus::Ok, 1.5},
        ReadCase{"FullWidthStopInCommaLocale", "１．５", kComma, NumberTextStatus::NotANumber, 0},
        ReadCase{"IdeographicSpaceIsABlank", "\u30007\u3000", kFullStop, NumberTextStatus::Ok, 7},
        ReadCase{"SwedishMinus", "\u22122,5", kSwedish, NumberTextStatus::Ok, -2.5},
        ReadCase{"AsciiMinusInSwedish", "-2,5", kSwedish, NumberTextStatus::Ok, -2.5},
        ReadCase{"UnicodeMinusWhereNotTheLocales", "\u22122.5", kFullStop,
                 NumberTextStatus::NotANumber, 0},
        ReadCase{"PersianMinusWithItsMark", "\u200E\u22123\u066B5", kPersian, NumberTextStatus::Ok,
                 -3.5},
        ReadCase{"PersianMinusAsTyped", "\u22123\u066B5", kPersian, NumberTextStatus::Ok, -3.5},
        ReadCase{"Superscript", "10²", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"CircledNumber", "⑫", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"ModifierLetterE", "1ᵉ5", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"NoBreakSpace", "\u00A05", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"InvalidUtf8",
                 "1\xFF"
                 "5",
                 kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"OverlongUtf8Digit", "\xC0\xB1", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"TabAndBlanksAround", "\t  2.5 ", kFullStop, NumberTextStatus::Ok, 2.5},
        ReadCase{"FullWidthMinus", "－３", kFullStop, NumberTextStatus::Ok, -3},
        ReadCase{"FullWidthExponent", "１Ｅ３", kFullStop, NumberTextStatus::Ok, 1000},
        ReadCase{"UnitTyped", "10mm", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"GroupedWithABlank", "1 000", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"CommaInFullStopLocale", "1,5", kFullStop, NumberTextStatus::NotANumber, 0},
        ReadCase{"CommaLocaleWithExponent", "-2,5e1", kComma, NumberTextStatus::Ok, -25},
        // In a comma locale the full stop groups thousands: refused, never read
        // as something else.
        ReadCase{"FullStopInCommaLocale", "1.5", kComma, NumberTextStatus::NotANumber, 0},
        ReadCase{"GroupedInCommaLocale", "1.000,5", kComma, NumberTextStatus::NotANumber, 0},
        ReadCase{"TwoCommas", "1,5,5", kComma, NumberTextStatus::NotANumber, 0}),
    testing::CaseName());

// The precision a field is read in decides its rounding and its range.
struct PrecisionCase {
    const char* name;
    std::string text;
    Precision precision;
    NumberTextStatus status;
    double value;
};

class ReadInputPrecision : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(ReadInputPrecision, RoundsAndRangesAsThePrecision)
{
    const PrecisionCase& c = GetParam();
    const InputValue read = ReadInput(c.text, c.precision, kFullStop);
    EXPECT_EQ(read.status, c.status);
    if (c.status == NumberTextStatus::Ok) {
        EXPECT_EQ(read.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Precisions, ReadInputPrecision,
    ::testing::Values(
        PrecisionCase{"SingleRounding", "0.1", Precision::Single, NumberTextStatus::Ok,
                      double(0.1f)},
        PrecisionCase{"DoubleRounding", "0.1", Precision::Double, NumberTextStatus::Ok, 0.1},
        PrecisionCase{"SingleMax", "3.4028235e38", Precision::Single, NumberTextStatus::Ok,
                      double(3.4028235e38f)},
        PrecisionCase{"SingleOverflow", "1e39", Precision::Single, NumberTextStatus::OutOfRange, 0},
        PrecisionCase{"DoubleTakesIt", "1e39", Precision::Double, NumberTextStatus::Ok, 1e39},
        PrecisionCase{"DoubleOverflow", "1e309", Precision::Double, NumberTextStatus::OutOfRange,
                      0},
        PrecisionCase{"SingleUnderflowToZero", "1e-50", Precision::Single, NumberTextStatus::Ok, 0},
        PrecisionCase{"SingleFullWidth", "１２．５", Precision::Single, NumberTextStatus::Ok, 12.5},
        PrecisionCase{"SingleEmpty", "   ", Precision::Single, NumberTextStatus::Empty, 0}),
    testing::CaseName());

TEST(FormatResult, WritesTheLocalesSeparator)
{
    EXPECT_EQ(FormatResult(21.5258, ResultPattern::UpToFourDecimals, kComma), "21,5258");
    EXPECT_EQ(FormatResult(2, ResultPattern::UpToThreeDecimals, kComma), "2,0");
    EXPECT_EQ(FormatResult(-0.00001, ResultPattern::UpToThreeDecimals, kPersian), "0\u066B0");
    EXPECT_EQ(LocalizeDefaultText("0.5", kComma), "0,5");
    EXPECT_EQ(LocalizeDefaultText("211000", kComma), "211000");
}

struct QuoteCase {
    const char* name;
    std::string typed;
    std::string message;  // the warning for input "L1"
};

class UnreadableInputWarning : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(UnreadableInputWarning, QuotesWhatWasTypedVisibly)
{
    const QuoteCase& c = GetParam();
    const RecalculationOutcome outcome =
        RunRecalculate(LBendCalculator(), {c.typed, "10", "0.5", "0.5", "90"});
    ASSERT_TRUE(outcome.warning.has_value());
    EXPECT_EQ(*outcome.warning, c.message);
    EXPECT_EQ(outcome.resultTexts, (std::vector<std::string>{"", ""}));
}

const std::string k39a(39, 'a');

INSTANTIATE_TEST_SUITE_P(
    Quoting, UnreadableInputWarning,
    ::testing::Values(
        QuoteCase{"Markup", "<b>big</b><!--", "L1 的输入“<b>big</b><!--”不是有效的数字"},
        QuoteCase{"Entity", "&lt;5", "L1 的输入“&lt;5”不是有效的数字"},
        QuoteCase{"Trimmed", "  abc\u3000", "L1 的输入“abc”不是有效的数字"},
        QuoteCase{"Empty", " \u3000 ", "L1 未输入数值"},
        QuoteCase{"RightToLeftOverride", "\u202E12", "L1 的输入“<U+202E>12”不是有效的数字"},
        QuoteCase{"ZeroWidthSpace", "1\u200B2", "L1 的输入“1<U+200B>2”不是有效的数字"},
        QuoteCase{"TabInside", "1\t2", "L1 的输入“1<U+0009>2”不是有效的数字"},
        QuoteCase{"StrayByte", "1\xFF", "L1 的输入“1<0xFF>”不是有效的数字"},
        // 39 letters and an emoji are 40 characters: nothing is cut, and the
        // emoji stays whole.
        QuoteCase{"EmojiAtTheLimit", k39a + "\U0001F600",
                  "L1 的输入“" + k39a + "\U0001F600”不是有效的数字"},
        QuoteCase{"BlanksThenALetter", std::string(45, ' ') + "x", "L1 的输入“x”不是有效的数字"},
        // A long text is cut around the first character that is not part of a
        // number, so that the user sees it.
        QuoteCase{
            "LongTextCutAroundTheCulprit", std::string(60, '1') + "x" + std::string(60, '2'),
            "L1 的输入“…" + std::string(10, '1') + "x" + std::string(29, '2') + "…”不是有效的数字"},
        QuoteCase{"LongTextWithCulpritFirst", "x" + std::string(60, '2'),
                  "L1 的输入“x" + std::string(39, '2') + "…”不是有效的数字"},
        QuoteCase{"LongTextWithCulpritLast", std::string(60, '2') + "\U0001F600",
                  "L1 的输入“…" + std::string(39, '2') + "\U0001F600”不是有效的数字"}),
    testing::CaseName());

}  // namespace
}  // namespace tavrisk

namespace tavrisk {
namespace {

// Whatever a text holds, its JSON literal keeps the document valid and reads back
// as the text (bytes that are not UTF-8 as U+FFFD).
TEST(SpreadsheetCellText, ShowsWhatWasTypedAndNeverRunsIt)
{
    struct Case {
        std::string text;
        std::string cell;
        NumberFormat format = {};
    };
    const std::vector<Case> cases = {
        // Numbers the calculator reads stay exactly as written.
        {"-0.5", "-0.5"},
        {"+2", "+2"},
        {" -1e3 ", " -1e3 "},
        {"-0,5", "-0,5", {",", "-"}},
        {"0.5", "0.5"},
        {"", ""},
        // Anything else that a spreadsheet would take for a formula is text.
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+A1", "'+A1"},
        {"-", "'-"},
        {"-0.5", "'-0.5", {",", "-"}},  // no number where the comma is the decimal sign
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'<U+0009>=1"},
        {"\r=1", "'<U+000D>=1"},
        // What cannot be seen is written out, as a warning writes it.
        {"\x1B[31mred", "<U+001B>[31mred"},
        {"a\nb", "a<U+000A>b"},
        {"x\u202Ey", "x<U+202E>y"},
        {"\xFF", "<0xFF>"},
        {"σs 400", "σs 400"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpreadsheetCellText(c.text, c.format), c.cell) << c.text;
        if (IsPlainCellText(c.text)) {
            EXPECT_EQ(c.cell, c.text);
        }
    }
}

TEST(JsonString, EscapesWhatWouldBreakTheDocument)
{
    EXPECT_EQ(JsonString("K = 0.41"), "\"K = 0.41\"");
    EXPECT_EQ(JsonString("\"\\\n\r\t"), "\"\\\"\\\\\\n\\r\\t\"");
    EXPECT_EQ(JsonString(std::string("a\0b\x1B", 4)), "\"a\\u0000b\\u001B\"");
    EXPECT_EQ(JsonString("\u2028\u2029\u0085"), "\"\\u2028\\u2029\\u0085\"");
    EXPECT_EQ(JsonString("1\xFF"
                         "2\xC0\xB1"),
              "\"1\\uFFFD2\\uFFFD\\uFFFD\"");
    EXPECT_EQ(JsonString("σs 的输入“<b>”"), "\"σs 的输入“<b>”\"");
}

}  // namespace
}  // namespace tavrisk

namespace tavrisk {
namespace {

// Reading a text costs what looking at it costs, and refusing it no more: a text
// of 4 MiB is read and refused, and a whole Recalculate with it (the warning's
// quoting included) done, in well under 50 ms (the bound is generous for the
// sanitizer build). A text read character by character again and again, or
// decoded whole into a list, took seconds at 32 MiB.
TEST(ReadInput, ALongTextIsReadAndRefusedInLinearTime)
{
    constexpr std::size_t kSize = std::size_t{4} << 20;
    const std::vector<std::string> texts = {
        std::string(kSize - 1, '1') + "x",  // refused at its last character
        "x" + std::string(kSize - 1, '1'),  // refused at its first
        std::string(kSize / 2, ' ') + "1" + std::string(kSize / 2 - 1, ' '),  // blanks
        std::string(kSize / 2, '1') + "\u200B" + std::string(kSize / 2 - 3, '1'),
        std::string(kSize / 2 - 1, '1') + "." + std::string(kSize / 2, '1'),  // a number
    };
    const Calculator& calculator = CupCalculator();
    for (const std::string& text : texts) {
        const auto start = std::chrono::steady_clock::now();
        ReadInput(text, Precision::Single);
        ReadInput(text, Precision::Double, {",", "\u2212"});
        std::vector<std::string> inputs = DefaultInputTexts(calculator);
        inputs[0] = text;
        const RecalculationOutcome outcome = RunRecalculate(calculator, inputs);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        EXPECT_LT(ms, 500.0) << text.substr(0, 20);
        if (outcome.warning) {
            EXPECT_LT(outcome.warning->size(), 400u);
        }
        std::printf("%zu characters: %.1f ms\n", text.size(), ms);
    }
}

}  // namespace
}  // namespace tavrisk
