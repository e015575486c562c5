// SPDX-License-Identifier: MIT
#include "case_output.h"

#include <algorithm>

#include "calculator_lookup.h"
#include "catalogue.h"
#include "engine_json.h"
#include "text_escaping.h"
#include "utf8_text.h"
#include "working_text.h"

namespace tavrisk::cli {
namespace {

// The columns a text takes in a terminal: a Chinese character (a choice's text,
// a symbol such as K卸) takes two, as terminals draw them; every other one.
std::size_t Width(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = DecodeUtf8At(text, at);
        at += c.length;
        const char32_t v = c.value;
        const bool wide =
            v != NotUtf8 && ((v >= 0x1100 && v <= 0x115F) || (v >= 0x2E80 && v <= 0xA4CF) ||
                             (v >= 0xAC00 && v <= 0xD7A3) || (v >= 0xF900 && v <= 0xFAFF) ||
                             (v >= 0xFE30 && v <= 0xFE4F) || (v >= 0xFF00 && v <= 0xFF60) ||
                             (v >= 0xFFE0 && v <= 0xFFE6));
        width += wide ? 2 : 1;
    }
    return width;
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

std::string CalculatorListText(const Calculator& calculator, const NumberFormat& format)
{
    std::string text = calculator.id + "  " + calculator.title + '\n';
    std::size_t symbolWidth = 0, defaultWidth = 0;
    for (const InputDefinition& input : calculator.inputs) {
        symbolWidth = std::max(symbolWidth, Width(InputNames(input)));
        defaultWidth = std::max(defaultWidth, Width(input.defaultText));
    }
    for (const ResultDefinition& result : calculator.results)
        symbolWidth = std::max(symbolWidth, Width(result.symbol));
    // Where the meanings start: "  input   " (10), the names, " = ", the defaults.
    const std::size_t meaningColumn = 10 + symbolWidth + 3 + defaultWidth + 2;
    for (const InputDefinition& input : calculator.inputs) {
        text += "  input   ";
        AppendPadded(text, InputNames(input), symbolWidth);
        text += " = ";
        AppendPadded(
            text,
            input.IsChoice() ? input.defaultText : LocalizeDefaultText(input.defaultText, format),
            defaultWidth + 2);
        text += input.meaning + '\n';
        // A choice input: the texts it takes, each with its ASCII form, under its meaning.
        if (input.IsChoice()) {
            text.append(meaningColumn, ' ');
            text += "可选：" + ChoiceList(input) + '\n';
        }
    }
    for (const ResultDefinition& result : calculator.results) {
        text += "  result  ";
        AppendPadded(text, result.symbol, symbolWidth + 3 + defaultWidth + 2);
        text += result.meaning + '\n';
    }
    return text;
}

std::string ListText(const NumberFormat& format)
{
    std::string text;
    for (const Calculator* calculator : Calculators()) {
        if (!text.empty())
            text += '\n';
        text += CalculatorListText(*calculator, format);
    }
    return text;
}

std::string ListJson(const NumberFormat& format) { return CatalogueJson(format) + '\n'; }

}  // namespace tavrisk::cli
