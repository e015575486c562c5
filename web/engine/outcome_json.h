// SPDX-License-Identifier: MIT
#pragma once
// The engine's answers as JSON text, the one form in which the Web page receives
// them. The same writer serves the WebAssembly module and the native program that
// produces the reference outcomes for the tests, so both sides of a comparison
// spell their texts through identical code.

#include <string>
#include <string_view>

#include "calculator.h"

namespace tavrisk::web {

// A JSON string literal: quotes, backslashes and control characters escaped,
// everything else (UTF-8 included) passed through byte for byte.
std::string JsonString(std::string_view text);

// {"results":["0.41","21.1074"],"warning":null} — a result not written is "".
std::string OutcomeJson(const RecalculationOutcome& outcome);

// Every calculator in menu order: id, title, precision, and each input and result
// with its symbol, caption, default text (full stop), meaning and, for results,
// the number of decimals its pattern shows at most.
std::string CalculatorsJson();

}  // namespace tavrisk::web
