// SPDX-License-Identifier: MIT
#pragma once
// What tavrisk-calc prints for one case and for list, as text for people and as
// JSON for programs.

#include <string>
#include <vector>

#include "calculator.h"
#include "materials.h"

namespace tavrisk::cli {

// One result a line ("K = 0.41"; "K =" where the run wrote none), then the warning
// as "警告：<text>" when there is one.
std::string OneCaseText(const Calculator& calculator, const RecalculationOutcome& outcome);

// With --explain, after that text: a blank line, the heading "计算过程" and the
// working exactly as WorkingText renders it (the calculation sheet's words).
std::string WorkingSection(const RecalculationOutcome& outcome);

// The case as the engine's outcome document (engine_json.h, docs/json.md) on one
// line: {"format":"tavrisk-1","calculator":"l-bend","inputs":{"L1":"10",…},
// "results":{"K":"0.41",…},"warning":null}. With `withWorking` the document adds
// "working" (each step with all its fields) and "workingText"; with a material,
// "material" names it.
std::string OneCaseJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome, bool withWorking = false,
                        const MaterialRow* material = nullptr);

// Every calculator: id, title, inputs with their defaults and meanings, results.
std::string ListText(const NumberFormat& format);
// One calculator as ListText lists it; a choice input adds a line "可选：L形（L）、…"
// under its meaning.
std::string CalculatorListText(const Calculator& calculator, const NumberFormat& format);
// The engine's catalogue document (engine_json.h), defaults in `format`, on one line.
std::string ListJson(const NumberFormat& format);

}  // namespace tavrisk::cli
