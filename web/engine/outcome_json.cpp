// SPDX-License-Identifier: MIT
#include "outcome_json.h"

#include "working_text.h"

namespace tavrisk::web {
namespace {

void AppendMember(std::string& json, std::string_view name, std::string_view value,
                  bool first = false)
{
    if (!first)
        json += ',';
    json += JsonString(name);
    json += ':';
    json += JsonString(value);
}

}  // namespace

std::string OutcomeJson(const RecalculationOutcome& outcome, bool withWorking)
{
    std::string json = "{\"results\":[";
    for (std::size_t i = 0; i < outcome.resultTexts.size(); ++i) {
        if (i > 0)
            json += ',';
        json += JsonString(outcome.resultTexts[i]);
    }
    json += "],\"warning\":";
    json += outcome.warning ? JsonString(*outcome.warning) : std::string("null");
    if (withWorking) {
        json += ",\"working\":[";
        for (std::size_t i = 0; i < outcome.working.size(); ++i) {
            const WorkingStep& step = outcome.working[i];
            json += i > 0 ? ",{" : "{";
            AppendMember(json, "kind", WorkingStepKindName(step.kind), true);
            AppendMember(json, "text", WorkingStepText(step, ""));
            json += ",\"warns\":";
            json += step.message.empty() ? "false" : "true";
            json += '}';
        }
        json += ']';
        AppendMember(json, "workingText", WorkingText(outcome));
    }
    json += '}';
    return json;
}

std::string SheetJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                      const RecalculationOutcome& outcome, const NumberFormat& format,
                      std::string_view madeAt)
{
    std::string json = OutcomeJson(outcome, true);
    json.pop_back();  // the closing brace: the sheet's texts go on in the same object
    json += ",\"inputs\":[";
    const std::vector<std::string> shown = SheetInputTexts(calculator, inputTexts, format);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0)
            json += ',';
        json += JsonString(shown[i]);
    }
    json += ']';
    AppendMember(json, "sheetText",
                 CalculationSheetText(calculator, inputTexts, outcome, madeAt, format));
    AppendMember(json, "tsv", InputsAndResultsTsv(calculator, inputTexts, outcome, format));
    json += '}';
    return json;
}

std::string CalculatorsJson()
{
    std::string json = "[";
    bool firstCalculator = true;
    for (const Calculator* calculator : Calculators()) {
        if (!firstCalculator)
            json += ',';
        firstCalculator = false;
        json += '{';
        AppendMember(json, "id", calculator->id, true);
        AppendMember(json, "title", calculator->title);
        AppendMember(json, "precision",
                     calculator->precision == Precision::Single ? "single" : "double");
        AppendMember(json, "introduction", calculator->introduction);
        json += ",\"inputs\":[";
        for (std::size_t i = 0; i < calculator->inputs.size(); ++i) {
            const InputDefinition& input = calculator->inputs[i];
            json += i > 0 ? ",{" : "{";
            AppendMember(json, "symbol", input.symbol, true);
            AppendMember(json, "caption", input.caption);
            AppendMember(json, "defaultText", input.defaultText);
            AppendMember(json, "meaning", input.meaning);
            json += '}';
        }
        json += "],\"results\":[";
        for (std::size_t i = 0; i < calculator->results.size(); ++i) {
            const ResultDefinition& result = calculator->results[i];
            json += i > 0 ? ",{" : "{";
            AppendMember(json, "symbol", result.symbol, true);
            AppendMember(json, "caption", result.caption);
            AppendMember(json, "defaultText", result.defaultText);
            AppendMember(json, "meaning", result.meaning);
            json += ",\"maxDecimals\":";
            json += std::to_string(MaxDecimals(result.pattern));
            json += '}';
        }
        json += "]}";
    }
    json += ']';
    return json;
}

}  // namespace tavrisk::web
