// SPDX-License-Identifier: MIT
#pragma once
// Finding calculators and their inputs by the names a user writes, and saying
// plainly what was meant when a name is not found.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calculator.h"

namespace tavrisk::cli {

// The index of the input with exactly this symbol ("σs", "Kmin", "K0") or its
// ASCII alias ("sigma_s").
std::optional<std::size_t> FindInput(const Calculator& calculator, std::string_view symbol);

// `unknown calculator "x"; the calculators are l-bend, u-bend, …`
std::string UnknownCalculatorMessage(std::string_view id);

// `l-bend has no input "t"; its inputs are L1, L2, T, R, a`, or, for a result's
// symbol, that it is a result and not an input.
std::string UnknownInputMessage(const Calculator& calculator, std::string_view symbol);

// "L1, L2, T, R, a"; an input with an ASCII alias as "τ (tau)"
std::string InputSymbols(const Calculator& calculator);

// An input's symbol, and its ASCII alias where it has one: "τ (tau)".
std::string InputNames(const InputDefinition& input);

}  // namespace tavrisk::cli
