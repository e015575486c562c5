// SPDX-License-Identifier: MIT
// Any texts in the inputs of one calculator: Recalculate gives each result a
// plain decimal of its pattern or leaves it empty, and an empty result always
// comes with a warning that says why. Compiled once per calculator,
// TAVRISK_FUZZ_CALCULATOR giving its id ("l-bend").
//
// The fuzz input is the input texts, one per line; inputs without a line keep the
// worked example's text, so that short inputs explore one input at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculator.h"
#include "calculator_record.h"
#include "fuzz_checks.h"
#include "working_text.h"

#ifndef TAVRISK_FUZZ_CALCULATOR
#error "TAVRISK_FUZZ_CALCULATOR selects the calculator by its id, \"l-bend\""
#endif

namespace {

using namespace tavrisk;
using namespace tavrisk::fuzzing;

const Calculator& TheCalculator()
{
    static const Calculator* const calculator = [] {
        const Calculator* found = FindCalculator(TAVRISK_FUZZ_CALCULATOR);
        if (!found) {
            std::fprintf(stderr, "no calculator has the id %s\n", TAVRISK_FUZZ_CALCULATOR);
            std::abort();
        }
        return found;
    }();
    return *calculator;
}

std::string Describe(const std::vector<std::string>& inputs, const NamedFormat& format)
{
    std::string text = TheCalculator().id + ", " + format.name + ", inputs [";
    for (std::size_t i = 0; i < inputs.size(); ++i)
        text += (i ? " | " : "") + inputs[i];
    return text + "]";
}

RecalculationOutcome CheckRun(const std::vector<std::string>& inputs, const NamedFormat& format)
{
    const RecalculationOutcome outcome = RunRecalculate(TheCalculator(), inputs, format.format);
    const std::size_t results = TheCalculator().results.size();
    TAVRISK_FUZZ_CHECK(outcome.resultTexts.size() == results, Describe(inputs, format));
    for (std::size_t i = 0; i < results; ++i) {
        const std::string& text = outcome.resultTexts[i];
        const std::string where =
            Describe(inputs, format) + ": result " + std::to_string(i) + " \"" + text + "\"";
        if (text.empty()) {
            TAVRISK_FUZZ_CHECK(
                outcome.warning.has_value() || TheCalculator().results[i].writtenWhereItApplies,
                where + " empty without a warning");
            continue;
        }
        // A name (a press's model from the shop's list) is any text: here, without
        // a list, the word that says so.
        if (TheCalculator().results[i].pattern == ResultPattern::Name) {
            TAVRISK_FUZZ_CHECK(IsValidUtf8(text), where);
            continue;
        }
        if (TheCalculator().results[i].pattern == ResultPattern::Verdict) {
            const std::vector<std::string>& words = VerdictWordsOf(TheCalculator(), i);
            TAVRISK_FUZZ_CHECK(std::find(words.begin(), words.end(), text) != words.end(), where);
            continue;
        }
        TAVRISK_FUZZ_CHECK(IsPlainDecimal(text, format.format.decimalSeparator,
                                          MaxDecimals(TheCalculator().results[i].pattern)),
                           where);
    }
    if (outcome.warning)
        TAVRISK_FUZZ_CHECK(!outcome.warning->empty() && IsValidUtf8(*outcome.warning),
                           Describe(inputs, format));

    // The same run without its working, as the screens run it: the same results
    // and warning. With it: a working that says where the warning came from, its
    // numbers finite, and the sheet text valid UTF-8.
    const RecalculationOutcome skipped =
        RunRecalculate(TheCalculator(), inputs, format.format, WorkingRecord::Skip);
    TAVRISK_FUZZ_CHECK(
        skipped.resultTexts == outcome.resultTexts && skipped.warning == outcome.warning,
        Describe(inputs, format) + ": the working changed a result");
    TAVRISK_FUZZ_CHECK(!outcome.working.empty(), Describe(inputs, format));
    std::string lastMessage;
    for (const WorkingStep& step : outcome.working) {
        for (const std::string* number : {&step.substituted, &step.value, &step.stored})
            TAVRISK_FUZZ_CHECK(number->find("inf") == std::string::npos &&
                                   number->find("nan") == std::string::npos,
                               Describe(inputs, format) + ": " + *number);
        // A note is advice beside the results, never the warning.
        if (!step.message.empty() && step.kind != WorkingStepKind::Note)
            lastMessage = step.message;
    }
    TAVRISK_FUZZ_CHECK(lastMessage == outcome.warning.value_or(""), Describe(inputs, format));
    // The sheet and its tab-separated copy quote what was typed: UTF-8 whatever
    // the bytes, and no character that turns the text around it.
    for (const std::string& sheet :
         {CalculationSheetText(TheCalculator(), inputs, outcome, "2026-12-13 14:30", format.format),
          InputsAndResultsTsv(TheCalculator(), inputs, outcome, format.format)}) {
        TAVRISK_FUZZ_CHECK(IsValidUtf8(sheet), Describe(inputs, format));
        for (const char* turning : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
                                    "\u2067", "\u2068", "\u2069"})
            TAVRISK_FUZZ_CHECK(sheet.find(turning) == std::string::npos,
                               Describe(inputs, format) + ": a direction-changing character");
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> inputs;
    std::size_t start = 0;
    for (const InputDefinition& input : TheCalculator().inputs) {
        if (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            inputs.push_back(text.substr(start, end - start));
            start = end + 1;
        } else {
            inputs.push_back(input.defaultText);
        }
    }

    const RecalculationOutcome fullStop = CheckRun(inputs, FullStopFormat());
    CheckRun(inputs, SwedishFormat());

    // The same numbers written with commas give the same results in a comma locale.
    std::vector<std::string> withCommas(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!WithCommas(inputs[i], withCommas[i]))
            return 0;
    const RecalculationOutcome comma = CheckRun(withCommas, CommaFormat());
    std::vector<std::string> expected = fullStop.resultTexts;
    for (std::string& result : expected)
        for (char& c : result)
            if (c == '.')
                c = ',';
    TAVRISK_FUZZ_CHECK(
        comma.resultTexts == expected && comma.warning.has_value() == fullStop.warning.has_value(),
        Describe(withCommas, CommaFormat()) + " differs from the full-stop results");
    return 0;
}
