// SPDX-License-Identifier: MIT
#pragma once
// Plain decimal number texts, in and out, independent of any toolkit.
//
// The reading side accepts exactly: optional sign, digits with at most one '.',
// at least one digit, and an optional exponent (E or e, optional sign, digits).
// The text is converted with correct rounding to the requested precision. A value
// too large for the precision is refused; one too small to represent becomes a
// zero of the same sign, as the nearest representable number.

#include <string>
#include <string_view>

namespace tavrisk {

enum class NumberTextStatus {
    Ok,
    Empty,
    NotANumber,
    OutOfRange,
};

template <typename T>
struct ParsedNumber {
    NumberTextStatus status;
    T value;
};

// `text` must already be trimmed and use '.' as its decimal separator.
ParsedNumber<float> ParseDecimalSingle(std::string_view text);
ParsedNumber<double> ParseDecimalDouble(std::string_view text);

// Fixed notation from the exact binary value, rounded to `maxDecimals` decimals
// (half to even on exact ties), trailing zeros removed but one decimal kept,
// '.' as separator, and never "-0.0".
std::string FormatFixed(double value, int maxDecimals);

}  // namespace tavrisk
