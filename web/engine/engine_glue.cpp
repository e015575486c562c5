// SPDX-License-Identifier: MIT
// The engine as the Web page calls it: plain C functions over UTF-8 texts
// that answer in JSON (outcome_json.h). The page copies the input texts into the
// module's memory with their lengths, so any text a user can type, a NUL
// included, arrives unchanged.
//
// An answer stays valid until the next call; the page copies it out at once.

#include <cstddef>
#include <string>
#include <vector>

#include <emscripten/emscripten.h>

#include "calculator.h"
#include "outcome_json.h"

namespace {

std::string& Answer()
{
    static std::string answer;
    return answer;
}

std::vector<std::string> InputTexts(const char* const* texts, const std::size_t* lengths,
                                    std::size_t count)
{
    std::vector<std::string> inputTexts;
    inputTexts.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        inputTexts.emplace_back(texts[i], lengths[i]);
    return inputTexts;
}

}  // namespace

extern "C" {

// Every calculator's id, title, inputs and results, in menu order.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_calculators()
{
    Answer() = tavrisk::web::CalculatorsJson();
    return Answer().c_str();
}

// One Recalculate: `count` input texts (UTF-8, `lengths` bytes each) of the
// calculator `id`, read and written with the given decimal separator and minus
// sign. Answers {"results":[...],"warning":...}, or null for an unknown id.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_recalculate(const char* id, const char* decimalSeparator,
                                                     const char* minusSign,
                                                     const char* const* texts,
                                                     const std::size_t* lengths, std::size_t count)
{
    const tavrisk::Calculator* calculator = tavrisk::FindCalculator(id);
    if (!calculator)
        return "null";
    const tavrisk::NumberFormat format{decimalSeparator, minusSign};
    Answer() = tavrisk::web::OutcomeJson(tavrisk::RunRecalculate(
        *calculator, InputTexts(texts, lengths, count), format, tavrisk::WorkingRecord::Skip));
    return Answer().c_str();
}

// The calculation sheet of the same inputs: the Recalculate above with its
// working, plus the sheet as text for the stamp `madeAt` ("2026-12-13 14:30") and
// the inputs and results as tab-separated rows (outcome_json.h, SheetJson).
EMSCRIPTEN_KEEPALIVE const char* tavrisk_calculation_sheet(
    const char* id, const char* decimalSeparator, const char* minusSign, const char* const* texts,
    const std::size_t* lengths, std::size_t count, const char* madeAt)
{
    const tavrisk::Calculator* calculator = tavrisk::FindCalculator(id);
    if (!calculator)
        return "null";
    const std::vector<std::string> inputTexts = InputTexts(texts, lengths, count);
    const tavrisk::NumberFormat format{decimalSeparator, minusSign};
    Answer() = tavrisk::web::SheetJson(*calculator, inputTexts,
                                       tavrisk::RunRecalculate(*calculator, inputTexts, format),
                                       format, madeAt);
    return Answer().c_str();
}

}  // extern "C"
