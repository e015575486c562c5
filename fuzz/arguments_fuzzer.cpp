// SPDX-License-Identifier: MIT
// Any command line: ParseArguments either says what to do, consistently, or gives
// a usage error that can be shown on a terminal as it is. What one case then
// prints, as text and as JSON, with and without its working, is printable UTF-8
// as well, and asking for the working changes no result and no warning.
//
// The fuzz input is the words of the command line, separated by NUL bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "arguments.h"
#include "case_output.h"
#include "cli_fuzz_checks.h"

namespace {

using namespace tavrisk;
using namespace tavrisk::cli;

std::string Describe(const std::vector<std::string_view>& words)
{
    std::string described;
    for (const std::string_view word : words)
        described += "[" + std::string(word) + "] ";
    return described;
}

void CheckOneCase(const Invocation& invocation, const std::string& words)
{
    const Calculator& calculator = *invocation.calculator;
    TAVRISK_FUZZ_CHECK(invocation.inputTexts.size() == calculator.inputs.size(), words);
    const RecalculationOutcome outcome = RunRecalculate(calculator, invocation.inputTexts,
                                                        invocation.Format(), invocation.Working());
    TAVRISK_FUZZ_CHECK(fuzzing::IsPrintableText(OneCaseText(calculator, outcome), "\n"), words);
    // Input texts are echoed in JSON: escaped, whatever they hold.
    const std::string json =
        OneCaseJson(calculator, invocation.inputTexts, outcome, invocation.explain);
    TAVRISK_FUZZ_CHECK(fuzzing::IsPrintableText(json, "\n") && json.ends_with("}\n") &&
                           json.find('\n') == json.size() - 1,
                       words + " gives JSON " + json);

    // The working is there exactly when asked for, and goes to a terminal as it is.
    TAVRISK_FUZZ_CHECK(outcome.working.empty() != invocation.explain, words);
    TAVRISK_FUZZ_CHECK(fuzzing::IsPrintableText(WorkingSection(outcome), "\n"), words);
    const RecalculationOutcome other =
        RunRecalculate(calculator, invocation.inputTexts, invocation.Format(),
                       invocation.explain ? WorkingRecord::Skip : WorkingRecord::Keep);
    TAVRISK_FUZZ_CHECK(other.resultTexts == outcome.resultTexts && other.warning == outcome.warning,
                       words + ": the results differ with and without the working");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string_view> words;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size() && words.size() < 32;) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string described = Describe(words);

    const auto parsed = ParseArguments(words);
    if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
        TAVRISK_FUZZ_CHECK(!error->message.empty(), described);
        TAVRISK_FUZZ_CHECK(fuzzing::IsPrintableText(error->message),
                           described + ": " + error->message);
        return 0;
    }
    const Invocation& invocation = std::get<Invocation>(parsed);
    switch (invocation.command) {
    case Command::OneCase:
        TAVRISK_FUZZ_CHECK(invocation.calculator != nullptr, described);
        CheckOneCase(invocation, described);
        break;
    case Command::Batch:
        TAVRISK_FUZZ_CHECK(
            invocation.calculator && !invocation.batchFile.empty() && !invocation.json, described);
        break;
    case Command::Help:
    case Command::Version:
    case Command::List:
    case Command::Materials:
    case Command::Presses:
        TAVRISK_FUZZ_CHECK(invocation.calculator == nullptr, described);
        break;
    }
    return 0;
}
