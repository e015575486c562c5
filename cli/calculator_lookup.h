// SPDX-License-Identifier: MIT
#pragma once
// Finding calculators and their inputs by the names a user writes, and saying
// plainly what was meant when a name is not found.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "calculator.h"
#include "calculator_record.h"

namespace tavrisk::cli {

// The index of the input with exactly this symbol ("σs", "Kmin", "K0") or its
// ASCII alias ("sigma_s").
std::optional<std::size_t> FindInput(const Calculator& calculator, std::string_view symbol);

// An input the calculator replaced, named by its old symbol or ASCII name ("k压",
// "k_press"), with the inputs its text now goes to; null for any other name.
const RetiredInput* FindRetiredInput(const Calculator& calculator, std::string_view name);
// The indices of the inputs a retired input's text goes to.
std::vector<std::size_t> RetiredInputTargets(const Calculator& calculator,
                                             const RetiredInput& retired);

// `unknown calculator "x"; the calculators are l-bend, u-bend, …`
std::string UnknownCalculatorMessage(std::string_view id);

// `l-bend has no input "t"; its inputs are L1, L2, T, R, a`, or, for a result's
// symbol, that it is a result and not an input; for a slip of the keyboard, the
// input it most likely meant ("did you mean τ (tau)?").
std::string UnknownInputMessage(const Calculator& calculator, std::string_view symbol);
// The input whose symbol or ASCII alias `name` misses by a slip: the same but for
// letter case, or (both at least three characters long) one character added,
// dropped, changed or two swapped ("tua" for tau, "sigmab" for sigma_b). A name
// further off ("qty" beside q) is no slip.
std::optional<std::size_t> NearInput(const Calculator& calculator, std::string_view name);
// "did you mean τ (tau)?" for such a slip; empty otherwise.
std::string DidYouMean(const Calculator& calculator, std::string_view name);
// Whether `name` misses `target` by such a slip.
bool IsNearMiss(std::string_view name, std::string_view target);
// `l-bend takes no material: it has none of the inputs σb, τ, σs, E`
std::string TakesNoMaterialMessage(const Calculator& calculator);

// "L1, L2, T, R, a"; an input with an ASCII alias as "τ (tau)"
std::string InputSymbols(const Calculator& calculator);

// An input's symbol, and its ASCII alias where it has one: "τ (tau)".
std::string InputNames(const InputDefinition& input);

}  // namespace tavrisk::cli
