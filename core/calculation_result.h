// SPDX-License-Identifier: MIT
#pragma once
// Results of the press-work calculations and the arithmetic that guards them.
//
// Every calculation works on stored single- or double-precision values, evaluates
// in double in the order the engineering formula is written, and rounds where the
// result is stored. A zero divisor, the square root of a negative number or a value
// that leaves the range of its precision is reported as an ArithmeticFailure; no
// calculation ever hands inf or nan to the screen.

#include <cmath>
#include <limits>
#include <utility>
#include <variant>

namespace tavrisk {

enum class ArithmeticFailure {
    DivisionByZero,
    NegativeSquareRoot,
    OutOfRange,
};

// A value or the reason it could not be computed.
template <typename T>
class Checked {
public:
    Checked(T value) : state_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    Checked(ArithmeticFailure failure) : state_(failure) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    ArithmeticFailure failure() const { return std::get<ArithmeticFailure>(state_); }

private:
    std::variant<T, ArithmeticFailure> state_;
};

// Doubles of this magnitude or more round beyond the largest float (halfway
// between FLT_MAX and the next power of two rounds to even, which is infinity).
inline constexpr double SingleOverflowThreshold = 0x1.ffffffp127;

// Rounds to the nearest float, giving an infinity where the value leaves the
// single range, without the undefined out-of-range conversion.
inline float RoundToSingle(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value >= SingleOverflowThreshold)
        return std::numeric_limits<float>::infinity();
    if (value <= -SingleOverflowThreshold)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// Rounds a double-precision value to the single precision it is stored in.
inline Checked<float> StoreSingle(double value)
{
    const float stored = RoundToSingle(value);
    if (!std::isfinite(stored))
        return ArithmeticFailure::OutOfRange;
    return stored;
}

inline Checked<double> FiniteDouble(double value)
{
    if (!std::isfinite(value))
        return ArithmeticFailure::OutOfRange;
    return value;
}

inline Checked<double> Divide(double dividend, double divisor)
{
    if (divisor == 0.0)
        return ArithmeticFailure::DivisionByZero;
    return FiniteDouble(dividend / divisor);
}

inline Checked<double> SquareRoot(double radicand)
{
    if (std::isnan(radicand) || std::isinf(radicand))
        return ArithmeticFailure::OutOfRange;
    if (radicand < 0.0)
        return ArithmeticFailure::NegativeSquareRoot;
    return std::sqrt(radicand);
}

}  // namespace tavrisk
