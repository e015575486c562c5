// SPDX-License-Identifier: MIT
#pragma once
// A seeded corpus of cases for every calculator, the same on every machine: the
// texts a batch file may hold (plain numbers of every magnitude, negative ones,
// zeros, the range limits, junk a spreadsheet lets through) and the layouts a
// batch file may have (the columns named and their order, decimal commas with
// semicolons, CRLF line ends, a byte-order mark). The batch test compares the
// engine with tavrisk-calc on it; any other front end can be held to the same.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calculator.h"

namespace tavrisk::testing {

struct CorpusLayout {
    const char* name;
    bool decimalComma;
    bool everyColumn;  // otherwise a random choice of at least two
    bool shuffled;
    bool crlf;
    bool byteOrderMark;
};

inline constexpr CorpusLayout kCorpusLayouts[] = {
    {"every column in order", false, true, false, false, false},
    {"some columns shuffled", false, false, true, false, false},
    {"a spreadsheet's file in a comma locale", true, true, true, true, true},
    {"some columns, decimal commas", true, false, true, false, false},
};

inline const std::vector<std::string>& CorpusJunk()
{
    static const std::vector<std::string> junk = {
        "",      " ",     "abc",        "1.2.3", "1,5",         "--1",   "+-1",
        "1e",    "e5",    ".",          "-",     "+",           "inf",   "nan",
        "-inf",  "0x1A",  "1 000",      "1_000", "１２．５",    "－３",  "\u3000 7 \u3000",
        "12abc", "a\"b",  "x,y",        "p;q",   "line\nbreak", "\t4\t", "σ",
        "10²",   "٣",     "\"quoted\"", "  8  ", "1e-3",        "1E+2",  ".5",
        "5.",    "+.5e1", "0.5.",       "１e２", "\u200B5"};
    return junk;
}

inline const std::vector<std::string>& CorpusExtremes()
{
    static const std::vector<std::string> extremes = {"1e38",
                                                      "3.4e38",
                                                      "3.4028235e38",
                                                      "3.5e38",
                                                      "1e39",
                                                      "-1e39",
                                                      "1e308",
                                                      "1.8e308",
                                                      "1e309",
                                                      "1e-38",
                                                      "1e-45",
                                                      "1e-46",
                                                      "-1e-50",
                                                      "4.9e-324",
                                                      "1e-400",
                                                      "123456789012345678901234567890",
                                                      "0.000000000000000000000000000001"};
    return extremes;
}

inline std::string CorpusFixed(double value, int decimals)
{
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// One input text: mostly numbers near the worked example, then every other kind.
inline std::string CorpusInputText(std::mt19937_64& random, const InputDefinition& input,
                                   bool decimalComma)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double example = std::atof(input.defaultText.c_str());
    const auto kind = static_cast<unsigned>(random() % 100);
    // A choice (the first operation): mostly one of its texts or their ASCII
    // forms, sometimes any other text, which names none.
    if (input.IsChoice()) {
        if (kind >= 85)
            return CorpusJunk()[random() % CorpusJunk().size()];
        const InputChoice& choice = input.choices[random() % input.choices.size()];
        return random() % 2 == 0 || choice.ascii.empty() ? choice.text : choice.ascii;
    }
    std::string text;
    if (kind < 55) {
        text = CorpusFixed(example * (0.3 + 1.7 * unit(random)), int(random() % 6));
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
        text = "-" + CorpusFixed(example * (0.1 + unit(random)), int(random() % 4));
    } else if (kind < 80) {
        text = CorpusExtremes()[random() % CorpusExtremes().size()];
    } else if (kind < 90) {
        return CorpusJunk()[random() % CorpusJunk().size()];  // as it is, in either file
    } else {
        text = input.defaultText;
    }
    if (decimalComma)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// One batch file of cases: the inputs its header names, in its order, and for
// every row the texts of all inputs (the defaults where the header names none).
struct CorpusFile {
    std::vector<std::size_t> columns;
    std::vector<std::vector<std::string>> rows;
};

inline CorpusFile GenerateCorpusFile(const Calculator& calculator, const CorpusLayout& layout,
                                     std::size_t rowCount, std::mt19937_64& random)
{
    const NumberFormat format = layout.decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
    CorpusFile file;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        file.columns.push_back(i);
    if (layout.shuffled)
        std::shuffle(file.columns.begin(), file.columns.end(), random);
    if (!layout.everyColumn)
        file.columns.resize(2 + random() % (file.columns.size() - 1));
    std::uniform_real_distribution<double> nearby(0.6, 1.4);
    for (std::size_t row = 0; row < rowCount; ++row) {
        std::vector<std::string> texts = DefaultInputTexts(calculator, format);
        // Some rows keep every input near its worked example, so that calculators
        // whose inputs must agree (coefficients below 1, a cup narrower than its
        // blank) are computed often enough, not only refused.
        // A card of many inputs (a process card) would meet an odd text in almost
        // every row: more of its rows stay near, and nearer.
        // (the clearance's fourteen count as many).
        const bool manyInputs = calculator.inputs.size() > 12;
        const bool nearExample = random() % 10 < (manyInputs ? 6u : 3u);
        for (const std::size_t column : file.columns) {
            const InputDefinition& input = calculator.inputs[column];
            // A choice (a material group, the first operation, a part's shape) is one of its texts
            // near the example, else at times a text that is none of them; a field
            // the example leaves empty (a clearance read from its table) is mostly
            // left so.
            if (input.IsChoice()) {
                texts[column] = nearExample ? input.choices[random() % input.choices.size()].text
                                            : CorpusInputText(random, input, layout.decimalComma);
                continue;
            }
            if (input.defaultText.empty() && random() % 4 > 0) {
                texts[column] = "";
                continue;
            }
            if (nearExample && random() % (manyInputs ? 40 : 10) > 0) {
                // A whole-number example (a count of parts) stays whole here.
                const bool whole = input.defaultText.find('.') == std::string::npos;
                const double factor =
                    manyInputs ? 1.0 + (nearby(random) - 1.0) / 4 : nearby(random);
                std::string text = CorpusFixed(std::atof(input.defaultText.c_str()) * factor,
                                               whole ? 0 : int(1 + random() % 4));
                if (layout.decimalComma)
                    std::replace(text.begin(), text.end(), '.', ',');
                texts[column] = text;
            } else {
                texts[column] = CorpusInputText(random, input, layout.decimalComma);
            }
        }
        file.rows.push_back(std::move(texts));
    }
    return file;
}

// The seed of a calculator's corpus: fixed, so that a failure can be replayed.
inline std::uint64_t CorpusSeed(const Calculator& calculator)
{
    const auto& all = Calculators();
    const auto index = std::find(all.begin(), all.end(), &calculator) - all.begin();
    return 0x7A5 + static_cast<std::uint64_t>(index);
}

}  // namespace tavrisk::testing
