// SPDX-License-Identifier: MIT
#pragma once
// Seeded random input texts for a calculator, the same on every run and every
// front end: mostly numbers of every magnitude and sign near the worked example,
// some zeros, extremes, full-width forms and texts that are no numbers at all.
// Some cases keep every input near its worked example (within ±40 %), so that
// calculators whose inputs must agree with each other (coefficients below 1, a cup
// narrower than its blank) are computed often enough, not only refused.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calculator.h"

namespace tavrisk::testing {

class RandomCases {
public:
    explicit RandomCases(std::uint64_t seed) : engine_(seed) {}

    std::vector<std::string> Next(const Calculator& calculator)
    {
        std::vector<std::string> texts;
        // A card of many inputs (a process card) would almost always meet one odd
        // text: half of its cases keep every input close to its worked example, a
        // whole number whole, so that the corpus also holds cards that go through.
        if (calculator.inputs.size() > kFewInputs && Uniform(0, 1) == 0) {
            for (const InputDefinition& input : calculator.inputs)
                texts.push_back(input.IsChoice()     ? Choice(input)
                                : Uniform(0, 19) > 0 ? Close(input.defaultText)
                                                     : Text(input.defaultText));
            return texts;
        }
        const bool nearExample = Uniform(0, 99) < 30;
        for (const InputDefinition& input : calculator.inputs)
            texts.push_back(input.IsChoice()                   ? Choice(input)
                            : nearExample && Uniform(0, 9) > 0 ? Near(input.defaultText)
                                                               : Text(input.defaultText));
        return texts;
    }

private:
    static constexpr std::size_t kFewInputs = 16;

    // A choice input: mostly one of its texts, now and then its ASCII form or a
    // text that names none (a number, a word).
    std::string Choice(const InputDefinition& input)
    {
        const InputChoice& choice = input.choices[static_cast<std::size_t>(
            Uniform(0, static_cast<int>(input.choices.size()) - 1))];
        switch (Uniform(0, 19)) {
        case 0:
            return "1";
        case 1:
            return "other";
        case 2:
        case 3:
            return choice.ascii.empty() ? choice.text : choice.ascii;
        default:
            return choice.text;
        }
    }

    // Within a tenth of the example; a whole number stays whole.
    std::string Close(const std::string& example)
    {
        const double value = std::strtod(example.c_str(), nullptr) *
                             std::uniform_real_distribution<double>(0.9, 1.1)(engine_);
        char buffer[64];
        if (example.find('.') == std::string::npos)
            std::snprintf(buffer, sizeof buffer, "%.0f", value);
        else
            std::snprintf(buffer, sizeof buffer, "%.*g", Uniform(2, 6), value);
        return buffer;
    }

    std::string Near(const std::string& example)
    {
        const double value = std::strtod(example.c_str(), nullptr) *
                             std::uniform_real_distribution<double>(0.6, 1.4)(engine_);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", Uniform(2, 6), value);
        return buffer;
    }

    std::string Text(const std::string& example)
    {
        static const char* const kOdd[] = {"",
                                           "abc",
                                           "1e39",
                                           "1e309",
                                           "-0",
                                           "0",
                                           "0.0",
                                           "1,5",
                                           "\xEF\xBC\x91\xEF\xBC\x90",
                                           "1e-50",
                                           "3.4028235e38",
                                           " 7 ",
                                           "--1",
                                           "1e",
                                           "\xE2\x88\x92"
                                           "1"};
        const int kind = Uniform(0, 99);
        if (kind < 6)
            return kOdd[Uniform(0, static_cast<int>(std::size(kOdd)) - 1)];
        if (kind < 12)
            return example;
        const double scale =
            std::pow(10.0, Uniform(-4, 4)) * std::uniform_real_distribution<double>(0, 10)(engine_);
        const double value = (kind < 20 ? -scale : scale);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", Uniform(1, 9), value);
        return buffer;
    }

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

    std::mt19937_64 engine_;
};

}  // namespace tavrisk::testing
