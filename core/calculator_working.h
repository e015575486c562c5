// SPDX-License-Identifier: MIT
#pragma once
// Working steps that several calculators share: forming R/T and reading K from the
// neutral-layer table. For the calculators' own files only.

#include <optional>
#include <string>
#include <string_view>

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
// The step is made (`makeStep()`) only where the working is kept, so that a run
// for the screen or a batch row builds no text it never shows.
template <typename MakeStep>
std::optional<double> FormValue(Recalculation& run, MakeStep&& makeStep,
                                const Checked<double>& value)
{
    if (!value) {
        // The step is made even without the working: its title names the value in
        // the warning. A failure is rare, the cost is nothing.
        run.FailForming(value.failure(), makeStep());
        return std::nullopt;
    }
    if (run.Explaining()) {
        WorkingStep step = makeStep();
        step.value = run.Number(*value);
        run.Explain(std::move(step));
    }
    return *value;
}

// Guards of the double-precision calculators, tested in reading order: an input
// that must be greater than zero, or may not be negative, for the formulas to mean
// anything. On the first that fails the run warns with `message` and false comes back.
bool RequirePositive(Recalculation& run, std::string_view symbol, double value,
                     std::string_view message);
bool RequireNotNegative(Recalculation& run, std::string_view symbol, double value,
                        std::string_view message);
// A drawn cup's wall: the thickness t below half the mid-line diameter d, or the
// cup has no inside worth the name (its inner diameter d − t not above t).
// `diameter` names d in the messages: "直径", "拉深件直径".
bool RequireWallThinnerThanHalf(Recalculation& run, double t, double d,
                                const std::string& diameter);
// A count: a whole number, not negative.
bool RequireWholeNumber(Recalculation& run, std::string_view symbol, double value,
                        std::string_view message);

// The range a handbook gives for a coefficient, as the input's meaning quotes it.
struct HandbookRange {
    double low;
    double high;
};
// The range as the meaning writes it: "0.02～0.06".
std::string RangeText(const HandbookRange& range);
// A value far outside its handbook range (above twice the top or below half the
// bottom) is computed as given, but noted: a slip of a decimal point or a value
// from the wrong table. Nothing is said within that band.
void NoteFarOutsideRange(Recalculation& run, std::string_view symbol, double value,
                         const HandbookRange& range);

}  // namespace tavrisk
