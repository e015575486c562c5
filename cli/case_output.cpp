// SPDX-License-Identifier: MIT
#include "case_output.h"

#include <algorithm>

#include "calculator_lookup.h"
#include "catalogue.h"
#include "engine_json.h"
#include "text_escaping.h"
#include "working_text.h"

namespace tavrisk::cli {
namespace {

// Symbols and numbers are narrow characters, so counting code points lines them up.
std::size_t Width(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width)
{
    out += text;
    out.append(width > Width(text) ? width - Width(text) : 0, ' ');
}

}  // namespace

std::string WorkingSection(const RecalculationOutcome& outcome)
{
    return "\n" + CalculationSheetTexts().working + "\n" + WorkingText(outcome);
}

std::string OneCaseText(const Calculator& calculator, const RecalculationOutcome& outcome)
{
    std::string text;
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        text += calculator.results[i].symbol + " =";
        if (!outcome.resultTexts[i].empty())
            text += ' ' + outcome.resultTexts[i];
        text += '\n';
    }
    if (outcome.warning)
        text += CalculationSheetTexts().warning + *outcome.warning + '\n';
    for (const std::string& note : outcome.notes)
        text += CalculationSheetTexts().advice + note + '\n';
    return text;
}

std::string OneCaseJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome, bool withWorking,
                        const MaterialRow* material)
{
    OutcomeJsonParts parts;
    parts.working = withWorking;
    parts.material = material;
    return OutcomeJson(calculator, inputTexts, outcome, {}, parts) + '\n';
}

std::string ListText(const NumberFormat& format)
{
    std::string text;
    for (const Calculator* calculator : Calculators()) {
        if (!text.empty())
            text += '\n';
        text += calculator->id + "  " + calculator->title + '\n';

        std::size_t symbolWidth = 0, defaultWidth = 0;
        for (const InputDefinition& input : calculator->inputs) {
            symbolWidth = std::max(symbolWidth, Width(InputNames(input)));
            defaultWidth = std::max(defaultWidth, Width(input.defaultText));
        }
        for (const ResultDefinition& result : calculator->results)
            symbolWidth = std::max(symbolWidth, Width(result.symbol));
        for (const InputDefinition& input : calculator->inputs) {
            text += "  input   ";
            AppendPadded(text, InputNames(input), symbolWidth);
            text += " = ";
            AppendPadded(text, LocalizeDefaultText(input.defaultText, format), defaultWidth + 2);
            text += input.meaning + '\n';
        }
        for (const ResultDefinition& result : calculator->results) {
            text += "  result  ";
            AppendPadded(text, result.symbol, symbolWidth + 3 + defaultWidth + 2);
            text += result.meaning + '\n';
        }
    }
    return text;
}

std::string ListJson(const NumberFormat& format) { return CatalogueJson(format) + '\n'; }

}  // namespace tavrisk::cli
