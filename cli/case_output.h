// SPDX-License-Identifier: MIT
#pragma once
// What tavrisk-calc prints for one case and for list, as text for people and as
// JSON for programs.

#include <string>
#include <vector>

#include "calculator.h"

namespace tavrisk::cli {

// One result a line ("K = 0.41"; "K =" where the run wrote none), then the warning
// as "警告：<text>" when there is one.
std::string OneCaseText(const Calculator& calculator, const RecalculationOutcome& outcome);

// With --explain, after that text: a blank line, the heading "计算过程" and the
// working exactly as WorkingText renders it (the calculation sheet's words).
std::string WorkingSection(const RecalculationOutcome& outcome);

// {"calculator":"l-bend","inputs":{"L1":"10",…},"results":{"K":"0.41",…},"warning":null}
// Every value is a string exactly as shown ("" for an empty result), on one line.
// With `withWorking` a last member "working" holds the steps in order, each an
// object of the step's fields:
//   {"kind":"step","title":…,"explanation":…,"formula":…,"substituted":…,"value":…,
//    "stored":…,"message":…,"result":"K","shown":"K = 0.41","text":…}
// kind is reading, step, guard, check or failure; a field the step lacks is "";
// result is the symbol of the result the value is written to, or null; text is
// the step as the calculation sheet words it (WorkingStepText, lines joined by \n).
std::string OneCaseJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome, bool withWorking = false);

// Every calculator: id, title, inputs with their defaults and meanings, results.
std::string ListText(const NumberFormat& format);
std::string ListJson(const NumberFormat& format);

}  // namespace tavrisk::cli
