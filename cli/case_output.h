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

// {"calculator":"l-bend","inputs":{"L1":"10",…},"results":{"K":"0.41",…},"warning":null}
// Every value is a string exactly as shown ("" for an empty result), on one line.
std::string OneCaseJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome);

// Every calculator: id, title, inputs with their defaults and meanings, results.
std::string ListText(const NumberFormat& format);
std::string ListJson(const NumberFormat& format);

}  // namespace tavrisk::cli
