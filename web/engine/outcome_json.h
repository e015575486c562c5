// SPDX-License-Identifier: MIT
#pragma once
// The engine's answers as JSON text, the one form in which the Web page receives
// them. The same writer serves the WebAssembly module and the native program that
// produces the reference outcomes for the tests, so both sides of a comparison
// spell their texts through identical code.

#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "json_text.h"

namespace tavrisk::web {

// JSON string literals as every front end writes them.
using tavrisk::JsonString;

// {"results":["0.41","21.1074"],"warning":null} — a result not written is "".
// With the working, the object also carries "working" (each step's kind, its
// text as WorkingStepText writes it without indent, and whether it warns) and
// "workingText" (WorkingText, the numbered steps as the sheet's text has them).
std::string OutcomeJson(const RecalculationOutcome& outcome, bool withWorking = false);

// A calculation sheet: the outcome with its working, plus "inputs" (the typed
// texts as the sheet shows them, SheetInputTexts), "sheetText"
// (CalculationSheetText for the stamp `madeAt`) and "tsv" (InputsAndResultsTsv),
// the exact texts the page copies.
std::string SheetJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                      const RecalculationOutcome& outcome, const NumberFormat& format,
                      std::string_view madeAt);

// Every calculator in menu order: id, title, precision, introduction, and each input and result
// with its symbol, caption, default text (full stop), meaning and, for results,
// the number of decimals its pattern shows at most.
std::string CalculatorsJson();

}  // namespace tavrisk::web
