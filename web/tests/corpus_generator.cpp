// SPDX-License-Identifier: MIT
// Writes a seeded random corpus of Recalculate cases with the native engine's
// outcome documents (engine_json.h), one JSON line per case:
//
//   {"id":"l-bend","decimalSeparator":",","minusSign":"-","inputs":[...],
//    "document":"{\"format\":\"tavrisk-1\",\"calculator\":\"l-bend\",…}"}
//
// The document is carried as a string, so that the test compares its bytes. Every
// `--sheet-every`-th case also carries "madeAt" and "sheetDocument": the document
// with its working and the calculation sheet's texts, compared as well.
//
// The Web test runs the WebAssembly module on the same inputs and compares the
// texts byte for byte. The inputs mix plausible numbers around each worked
// example (so that most cases compute, and the formulas' warnings occur), number
// texts at the edges of the ranges, and text that is no number at all.
//
// usage: tavrisk_web_corpus [--seed N] [--cases N] [--sheet-every N]   (cases per calculator)

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "engine_json.h"
#include "json_text.h"
#include "utf8_encoding.h"

namespace {

using tavrisk::Calculator;
using tavrisk::NumberFormat;

using tavrisk::testing::Utf8;

class CaseMaker {
public:
    explicit CaseMaker(std::uint64_t seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    // A number as a user would type it in this format: around the worked example,
    // with a varying count of decimals, now and then an exponent, full-width
    // digits, blanks or the locale's own minus sign.
    std::string Plausible(const std::string& example, const NumberFormat& format)
    {
        const double base = std::strtod(example.c_str(), nullptr);
        double value;
        switch (Below(4)) {
        case 0:
            value = base * std::exp(std::uniform_real_distribution<double>(-3.5, 3.5)(random_));
            break;
        case 1:
            value = base * std::uniform_real_distribution<double>(0.5, 1.5)(random_);
            break;
        case 2:
            value = Below(1000);
            break;
        default:
            value = std::uniform_real_distribution<double>(0.0, 400.0)(random_);
            break;
        }
        if (Chance(4))
            value = -value;
        char buffer[64];
        if (Chance(8))
            std::snprintf(buffer, sizeof buffer, "%.*e", Below(8), value);
        else
            std::snprintf(buffer, sizeof buffer, "%.*f", Below(8), value);
        std::string plain = buffer;
        if (Chance(5) && plain[0] != '-')
            plain.insert(0, "+");
        return Dress(plain, format);
    }

    // A number within 7 % of the worked example: a calculator with many inputs
    // that must all fit together (five drawing coefficients below 1, a cup that
    // five draws reach) computes only near its example.
    std::string Near(const std::string& example, const NumberFormat& format)
    {
        const double value = std::strtod(example.c_str(), nullptr) *
                             std::uniform_real_distribution<double>(0.93, 1.07)(random_);
        // A whole-number example (a count of parts) stays whole.
        const bool whole = example.find('.') == std::string::npos;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", whole ? 0 : 1 + Below(5), value);
        return Dress(buffer, format);
    }

    // Values at the edges: beyond float or double, below the smallest
    // subnormal, zeros of either sign, long digit strings.
    std::string Extreme(const NumberFormat& format)
    {
        static const char* const kTexts[] = {
            "0",
            "-0",
            "0.0",
            "1e38",
            "3.4028234e38",
            "3.4028236e38",
            "-3.5e38",
            "1e39",
            "1.4e-45",
            "7e-46",
            "1e-46",
            "-1e-50",
            "1e-300",
            "1e-400",
            "1e308",
            "1.8e308",
            "1e400",
            "123456789012345678901234567890",
            "0.000000000000000000000000000000000000000000001",
            "0.1",
            "0.05",
            "0.0625",
            "1.0625",
            "2.5",
            "6.5",
            "99999999",
            "1e-7",
            "5e-324",
            "4.9406564584124654e-324",
            "2.4703282292062328e-324",
            "1e0",
            "1E+2",
            "1e-0",
        };
        std::string text = kTexts[Below(static_cast<int>(std::size(kTexts)))];
        if (Chance(20))
            text = "-" + text;
        return Dress(text, format);
    }

    // Text that is mostly no number: characters a keyboard, an input method or
    // a paste can bring, markup and quotes included.
    std::string Junk(const NumberFormat& format)
    {
        static const char32_t kAlphabet[] = {
            '0',    '1',    '5',    '9',    '.',    ',',    'e',     'E',    '+',    '-',
            ' ',    '\t',   '\n',   0,      'x',    'a',    '<',     '>',    '&',    '"',
            '\'',   '\\',   '/',    '=',    0x3000, 0xFF10, 0xFF15,  0xFF0E, 0xFF0C, 0xFF0D,
            0xFF45, 0x2212, 0x00B2, 0x2460, 0x4E2D, 0x6570, 0x1F600, 0x202E, 0x200B, 0xFEFF,
            0x00A0, 0x066B, 0x00B7, 0xFFFD, 0x7F,   0x1B,
        };
        if (Chance(10))
            return "<img src=x onerror=alert(1)>";
        const int length = Chance(15) ? 40 + Below(60) : Below(8);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += Utf8(kAlphabet[Below(static_cast<int>(std::size(kAlphabet)))]);
        if (Chance(30))
            text = Plausible("10", format) + text;
        return text;
    }

private:
    std::string Dress(std::string plain, const NumberFormat& format)
    {
        std::string text;
        const bool fullWidth = Chance(5);
        for (const char c : plain) {
            if (c == '.')
                text += fullWidth && format.decimalSeparator == "." ? Utf8(0xFF0E)
                                                                    : format.decimalSeparator;
            else if (c == '-')
                text += Chance(50) ? format.minusSign : "-";
            else if (fullWidth && c >= '0' && c <= '9')
                text += Utf8(0xFF10 + static_cast<char32_t>(c - '0'));
            else
                text += c;
        }
        if (Chance(5))
            text = (Chance(50) ? " " : Utf8(0x3000)) + text + (Chance(50) ? "  " : "");
        return text;
    }

    std::mt19937_64 random_;
};

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 20261213;
    long cases = 100000;
    long sheetEvery = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--cases") == 0)
            cases = std::strtol(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--sheet-every") == 0)
            sheetEvery = std::strtol(argv[i + 1], nullptr, 10);
    }

    // The formats a browser's locale gives: zh-CN and en (full stop), de-DE
    // (comma), sv-SE (comma and U+2212 as its minus sign).
    const std::vector<NumberFormat> formats{{".", "-"}, {",", "-"}, {",", "\xE2\x88\x92"}};

    std::ios::sync_with_stdio(false);
    CaseMaker maker(seed);
    std::string line;
    for (const Calculator* calculator : tavrisk::Calculators()) {
        for (long n = 0; n < cases; ++n) {
            const NumberFormat& format = formats[static_cast<std::size_t>(maker.Below(3))];
            const int kind = maker.Below(100);
            std::vector<std::string> texts;
            for (const auto& input : calculator->inputs) {
                if (input.IsChoice() && !maker.Chance(10)) {
                    // A choice (a part's shape): one of its texts, or its ASCII form.
                    const auto& choice = input.choices[static_cast<std::size_t>(
                        maker.Below(static_cast<int>(input.choices.size())))];
                    texts.push_back(maker.Chance(25) && !choice.ascii.empty() ? choice.ascii
                                                                              : choice.text);
                } else if (kind < 40 && !maker.Chance(5))
                    texts.push_back(maker.Near(input.defaultText, format));
                else if (kind < 70 || !maker.Chance(35))
                    texts.push_back(maker.Plausible(input.defaultText, format));
                else if (kind < 80)
                    texts.push_back(maker.Extreme(format));
                else
                    texts.push_back(maker.Junk(format));
            }
            const tavrisk::RecalculationOutcome outcome =
                tavrisk::RunRecalculate(*calculator, texts, format);

            line = "{\"id\":" + tavrisk::JsonString(calculator->id);
            line += ",\"decimalSeparator\":" + tavrisk::JsonString(format.decimalSeparator);
            line += ",\"minusSign\":" + tavrisk::JsonString(format.minusSign);
            line += ",\"inputs\":[";
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (i > 0)
                    line += ',';
                line += tavrisk::JsonString(texts[i]);
            }
            line += "],\"document\":" +
                    tavrisk::JsonString(tavrisk::OutcomeJson(*calculator, texts, outcome, format));
            if (sheetEvery > 0 && n % sheetEvery == 0) {
                // A fixed stamp: the sheet's text is compared whole.
                constexpr std::string_view kMadeAt = "2026-12-13 14:30";
                line += ",\"madeAt\":" + tavrisk::JsonString(kMadeAt);
                line += ",\"sheetDocument\":" + tavrisk::JsonString(tavrisk::OutcomeJson(
                                                    *calculator, texts, outcome, format,
                                                    tavrisk::OutcomeJsonParts{false, kMadeAt}));
            }
            line += "}\n";
            std::cout << line;
        }
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
