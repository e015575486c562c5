// SPDX-License-Identifier: MIT
#include "case_output.h"

#include <algorithm>

#include "json_text.h"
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

void AppendMember(std::string& json, std::string_view key, std::string_view value)
{
    AppendJsonString(json, key);
    json += ':';
    AppendJsonString(json, value);
}

void AppendWorkingJson(std::string& json, const Calculator& calculator,
                       const RecalculationOutcome& outcome)
{
    json += "\"working\":[";
    for (std::size_t i = 0; i < outcome.working.size(); ++i) {
        const WorkingStep& step = outcome.working[i];
        json += i > 0 ? ",{" : "{";
        AppendMember(json, "kind", WorkingStepKindName(step.kind));
        const std::pair<const char*, const std::string*> fields[] = {
            {"title", &step.title},     {"explanation", &step.explanation},
            {"formula", &step.formula}, {"substituted", &step.substituted},
            {"value", &step.value},     {"stored", &step.stored},
            {"message", &step.message},
        };
        for (const auto& [key, value] : fields) {
            json += ',';
            AppendMember(json, key, *value);
        }
        json += ",\"result\":";
        if (step.result && *step.result < calculator.results.size())
            AppendJsonString(json, calculator.results[*step.result].symbol);
        else
            json += "null";
        json += ',';
        AppendMember(json, "shown", step.shown);
        json += ',';
        AppendMember(json, "text", WorkingStepText(step));
        json += '}';
    }
    json += ']';
}

}  // namespace

std::string WorkingSection(const RecalculationOutcome& outcome)
{
    return "\n计算过程\n" + WorkingText(outcome);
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
        text += "警告：" + *outcome.warning + '\n';
    return text;
}

std::string OneCaseJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome, bool withWorking)
{
    std::string json = "{";
    AppendMember(json, "calculator", calculator.id);
    json += ",\"inputs\":{";
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        json += i > 0 ? "," : "";
        AppendMember(json, calculator.inputs[i].symbol, inputTexts[i]);
    }
    json += "},\"results\":{";
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        json += i > 0 ? "," : "";
        AppendMember(json, calculator.results[i].symbol, outcome.resultTexts[i]);
    }
    json += "},\"warning\":";
    if (outcome.warning)
        AppendJsonString(json, *outcome.warning);
    else
        json += "null";
    if (withWorking) {
        json += ',';
        AppendWorkingJson(json, calculator, outcome);
    }
    json += "}\n";
    return json;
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
            symbolWidth = std::max(symbolWidth, Width(input.symbol));
            defaultWidth = std::max(defaultWidth, Width(input.defaultText));
        }
        for (const ResultDefinition& result : calculator->results)
            symbolWidth = std::max(symbolWidth, Width(result.symbol));
        for (const InputDefinition& input : calculator->inputs) {
            text += "  input   ";
            AppendPadded(text, input.symbol, symbolWidth);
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

std::string ListJson(const NumberFormat& format)
{
    std::string json = "[";
    for (const Calculator* calculator : Calculators()) {
        json += json.size() > 1 ? "," : "";
        json += '{';
        AppendMember(json, "id", calculator->id);
        json += ',';
        AppendMember(json, "title", calculator->title);
        json += ',';
        AppendMember(json, "precision",
                     calculator->precision == Precision::Single ? "single" : "double");
        json += ",\"inputs\":[";
        for (std::size_t i = 0; i < calculator->inputs.size(); ++i) {
            const InputDefinition& input = calculator->inputs[i];
            json += i > 0 ? ",{" : "{";
            AppendMember(json, "symbol", input.symbol);
            json += ',';
            AppendMember(json, "default", LocalizeDefaultText(input.defaultText, format));
            json += ',';
            AppendMember(json, "meaning", input.meaning);
            json += '}';
        }
        json += "],\"results\":[";
        for (std::size_t i = 0; i < calculator->results.size(); ++i) {
            const ResultDefinition& result = calculator->results[i];
            json += i > 0 ? ",{" : "{";
            AppendMember(json, "symbol", result.symbol);
            json += ",\"decimals\":" + std::to_string(MaxDecimals(result.pattern)) + ',';
            AppendMember(json, "meaning", result.meaning);
            json += '}';
        }
        json += "]}";
    }
    json += "]\n";
    return json;
}

}  // namespace tavrisk::cli
