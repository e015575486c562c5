// SPDX-License-Identifier: MIT
#pragma once
// Working steps that several calculators share: forming R/T and reading K from the
// neutral-layer table. For the calculators' own files only.

#include <optional>
#include <string>

#include "calculator.h"
#include "neutral_layer.h"

namespace tavrisk {

// The failure that stopped a calculation, or none.
template <typename T>
std::optional<ArithmeticFailure> FailureOf(const Checked<T>& value)
{
    if (value)
        return std::nullopt;
    return value.failure();
}

// Explains forming `ratio` = `radius` / T. When it was not formed, explains the
// failing step, reports `failure` and returns false.
bool ExplainRatio(Recalculation& run, const std::string& ratio, const std::string& radius,
                  float radiusValue, float thickness, const RatioSteps& steps,
                  std::optional<ArithmeticFailure> failure);

// Explains how `coefficient` ("K", "K1") was read from the table for `ratio`
// ("R/T", "R1/T") and, where given, the result field it is written to.
void ExplainCoefficient(Recalculation& run, const std::string& coefficient,
                        const std::string& ratio, float ratioValue,
                        const NeutralLayerLookup& lookup,
                        std::optional<std::size_t> result = std::nullopt);

// The guard of a ratio below the table: "R/T < 0.1" with its value.
WorkingStep BelowTableGuard(Recalculation& run, const std::string& ratio, float ratioValue);

}  // namespace tavrisk

namespace tavrisk {

// A value of a double-precision calculator, formed as its step says: on success the
// step is explained with the value and the value is returned; on failure the step
// is the one that could not be done, the run warns why and nothing is returned.
std::optional<double> FormValue(Recalculation& run, WorkingStep step, const Checked<double>& value);

// Guards of the double-precision calculators, tested in reading order: an input
// that must be greater than zero, or may not be negative, for the formulas to mean
// anything. On the first that fails the run warns with `message` and false comes back.
bool RequirePositive(Recalculation& run, const std::string& symbol, double value,
                     const std::string& message);
bool RequireNotNegative(Recalculation& run, const std::string& symbol, double value,
                        const std::string& message);

}  // namespace tavrisk
