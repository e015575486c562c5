// SPDX-License-Identifier: MIT
#include "calculator_lookup.h"

#include <algorithm>
#include <vector>

#include "text_escaping.h"

namespace tavrisk::cli {

std::optional<std::size_t> FindInput(const Calculator& calculator, std::string_view symbol)
{
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == symbol ||
            (!symbol.empty() && InputAsciiAlias(calculator.inputs[i]) == symbol))
            return i;
    return std::nullopt;
}

const RetiredInput* FindRetiredInput(const Calculator& calculator, std::string_view name)
{
    if (name.empty())
        return nullptr;
    for (const RetiredInput& retired : RecordOf(calculator).retiredInputs)
        if (retired.symbol == name || retired.ascii == name)
            return &retired;
    return nullptr;
}

std::vector<std::size_t> RetiredInputTargets(const Calculator& calculator,
                                             const RetiredInput& retired)
{
    std::vector<std::size_t> targets;
    for (const std::string& symbol : retired.into)
        if (const std::optional<std::size_t> input = FindInput(calculator, symbol))
            targets.push_back(*input);
    return targets;
}

std::string InputSymbols(const Calculator& calculator)
{
    std::string list;
    for (const InputDefinition& input : calculator.inputs) {
        if (!list.empty())
            list += ", ";
        list += InputNames(input);
    }
    return list;
}

std::string InputNames(const InputDefinition& input)
{
    const std::string_view alias = InputAsciiAlias(input);
    return alias.empty() ? input.symbol : input.symbol + " (" + std::string(alias) + ")";
}

std::string UnknownCalculatorMessage(std::string_view id)
{
    std::string message = "unknown calculator " + Quoted(id) + "; the calculators are ";
    bool first = true;
    for (const Calculator* calculator : Calculators()) {
        message += first ? "" : ", ";
        message += calculator->id;
        first = false;
    }
    return message + " (tavrisk-calc list describes them)";
}

std::string UnknownInputMessage(const Calculator& calculator, std::string_view symbol)
{
    for (const ResultDefinition& result : calculator.results) {
        if (result.symbol == symbol)
            return Quoted(symbol) + " is a result of " + calculator.id +
                   ", not an input; its inputs are " + InputSymbols(calculator);
    }
    if (const std::string guess = DidYouMean(calculator, symbol); !guess.empty())
        return calculator.id + " has no input " + Quoted(symbol) + ": " + guess +
               " Its inputs are " + InputSymbols(calculator);
    return calculator.id + " has no input " + Quoted(symbol) + "; its inputs are " +
           InputSymbols(calculator);
}

namespace {

// The code points of a UTF-8 text, ASCII letters in lower case (a text that is not
// UTF-8 is taken byte by byte: it misses every symbol anyway).
std::vector<char32_t> FoldedCodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t point = lead;
        if (length > 1 && i + length <= text.size()) {
            point = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += length;
        } else {
            ++i;
        }
        if (point >= 'A' && point <= 'Z')
            point += 'a' - 'A';
        points.push_back(point);
    }
    return points;
}

// Edits between two texts: insertions, deletions, substitutions and swaps of two
// neighbours (the optimal string alignment distance).
std::size_t EditDistance(const std::vector<char32_t>& a, const std::vector<char32_t>& b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

bool IsNearMiss(std::string_view name, std::string_view target)
{
    // Symbols and aliases are short: a longer text is nobody's slip for one.
    constexpr std::size_t kLongest = 40;
    if (target.empty() || name.empty() || name.size() > kLongest)
        return false;
    const std::vector<char32_t> a = FoldedCodePoints(name), b = FoldedCodePoints(target);
    const std::size_t distance = EditDistance(a, b);
    if (distance == 0)
        return true;  // only the case differs
    return distance == 1 && a.size() >= 3 && b.size() >= 3;
}

std::optional<std::size_t> NearInput(const Calculator& calculator, std::string_view name)
{
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (IsNearMiss(name, calculator.inputs[i].symbol) ||
            IsNearMiss(name, InputAsciiAlias(calculator.inputs[i].symbol)))
            return i;
    return std::nullopt;
}

std::string DidYouMean(const Calculator& calculator, std::string_view name)
{
    const std::optional<std::size_t> input = NearInput(calculator, name);
    return input ? "did you mean " + InputNames(calculator.inputs[*input]) + "?" : std::string();
}

std::string TakesNoMaterialMessage(const Calculator& calculator)
{
    return calculator.id + " takes no material: it has none of the inputs σb, τ, σs, E";
}

}  // namespace tavrisk::cli
