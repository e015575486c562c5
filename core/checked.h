// SPDX-License-Identifier: MIT
#pragma once
// Results of the press-work calculations and the arithmetic that guards them.
//
// Every calculation works on stored single- or double-precision values, evaluates
// in double in the order the engineering formula is written, and rounds where the
// result is stored. A zero divisor, the square root of a negative number or a value
// that leaves the range of its precision is reported as an ArithmeticFailure; no
// calculation ever hands inf or nan to the screen.
//
// A Checked value carries the first failure through the rest of a calculation, so
// that a calculation reads like its formula:
//   (Checked(σs) * 3) / (Checked(E) * t)       arithmetic in double, each step checked
//   SquareRoot(q).and_then(StoreSingle)         a step that may fail, then the next
//   punchRadius.transform(...)                  a step that cannot fail
// and `noted` records a value, where there is one, for the working.

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tavrisk {

enum class ArithmeticFailure {
    DivisionByZero,
    NegativeSquareRoot,
    OutOfRange,
};

template <typename T>
class Checked;

template <typename T>
inline constexpr bool IsChecked = false;
template <typename T>
inline constexpr bool IsChecked<Checked<T>> = true;

// A value or the reason it could not be computed.
template <typename T>
class Checked {
public:
    using value_type = T;

    Checked(T value) : state_(std::move(value)) {}           // NOLINT(google-explicit-constructor)
    Checked(ArithmeticFailure failure) : state_(failure) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    ArithmeticFailure failure() const { return std::get<ArithmeticFailure>(state_); }

    // The next step of a calculation, one that may fail itself: `step` is given the
    // value and returns a Checked; a failure so far is carried past it untouched.
    template <typename Step>
    auto and_then(Step&& step) const
    {
        using Next = std::remove_cvref_t<std::invoke_result_t<Step, const T&>>;
        static_assert(IsChecked<Next>, "and_then takes a step that returns a Checked value");
        if (!ok())
            return Next(failure());
        return std::invoke(std::forward<Step>(step), **this);
    }

    // The next step of a calculation, one that cannot fail: `step` is given the
    // value and returns the next value; a failure so far is carried past it.
    template <typename Step>
    auto transform(Step&& step) const
    {
        using Next = Checked<std::remove_cvref_t<std::invoke_result_t<Step, const T&>>>;
        if (!ok())
            return Next(failure());
        return Next(std::invoke(std::forward<Step>(step), **this));
    }

    // Records the value, where there is one, in a step of the working, and passes
    // this on unchanged. After a failure the note keeps what it held.
    Checked noted(std::optional<T>& note) const
    {
        if (ok())
            note = **this;
        return *this;
    }

private:
    std::variant<T, ArithmeticFailure> state_;
};

// Records a value that cannot fail in a step of the working and passes it on.
template <typename T, typename Note>
T Noted(T value, Note& note)
{
    note = value;
    return value;
}

// Applies `combine` to the values when every one of them is there; otherwise gives
// the first failure, in the order the values are passed.
template <typename Combine, typename... Ts>
auto Combined(Combine&& combine, const Checked<Ts>&... values)
{
    using Result = Checked<std::remove_cvref_t<std::invoke_result_t<Combine, const Ts&...>>>;
    std::optional<ArithmeticFailure> first;
    const auto keepFirst = [&first](const auto& value) {
        if (!first && !value)
            first = value.failure();
    };
    (keepFirst(values), ...);
    if (first)
        return Result(*first);
    return Result(std::invoke(std::forward<Combine>(combine), *values...));
}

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

// Stores a value formed in double in the precision T of a calculation: float
// rounds it (StoreSingle), double keeps it (FiniteDouble).
template <typename T>
Checked<T> Stored(double value)
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>,
                  "values are stored in single or double precision");
    if constexpr (std::is_same_v<T, float>)
        return StoreSingle(value);
    else
        return FiniteDouble(value);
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

// ---- Arithmetic on checked doubles ----------------------------------------
//
// +, −, · and / between a Checked<double> and a checked or plain number (double,
// float or int, each exactly a double) work in double precision, exactly as the
// plain operator would. The result carries the left operand's failure, else the
// right one's, else the operation's own: a sum or product beyond the double range
// is OutOfRange, a zero divisor is DivisionByZero, whatever the dividend. Both
// operands are formed before the operator sees them, as for any C++ operator; a
// step that must not be formed after an earlier failure goes in an and_then.

template <typename T>
concept CheckedOperand = std::same_as<T, Checked<double>> || std::same_as<T, double> ||
    std::same_as<T, float> || std::same_as<T, int>;

template <typename L, typename R>
concept CheckedOperands = CheckedOperand<L> && CheckedOperand<R> &&
    (std::same_as<L, Checked<double>> || std::same_as<R, Checked<double>>);

namespace checked_detail {

inline const Checked<double>& AsChecked(const Checked<double>& value) { return value; }
inline Checked<double> AsChecked(double value) { return value; }

template <typename Operation>
Checked<double> Apply(const Checked<double>& left, const Checked<double>& right,
                      Operation operation)
{
    if (!left)
        return left;
    if (!right)
        return right;
    return operation(*left, *right);
}

}  // namespace checked_detail

template <typename L, typename R>
requires CheckedOperands<L, R> Checked<double>
operator+(const L& left, const R& right)
{
    return checked_detail::Apply(checked_detail::AsChecked(left), checked_detail::AsChecked(right),
                                 [](double a, double b) { return FiniteDouble(a + b); });
}

template <typename L, typename R>
requires CheckedOperands<L, R> Checked<double>
operator-(const L& left, const R& right)
{
    return checked_detail::Apply(checked_detail::AsChecked(left), checked_detail::AsChecked(right),
                                 [](double a, double b) { return FiniteDouble(a - b); });
}

template <typename L, typename R>
requires CheckedOperands<L, R> Checked<double>
operator*(const L& left, const R& right)
{
    return checked_detail::Apply(checked_detail::AsChecked(left), checked_detail::AsChecked(right),
                                 [](double a, double b) { return FiniteDouble(a * b); });
}

template <typename L, typename R>
requires CheckedOperands<L, R> Checked<double>
operator/(const L& left, const R& right)
{
    return checked_detail::Apply(checked_detail::AsChecked(left), checked_detail::AsChecked(right),
                                 Divide);
}

}  // namespace tavrisk
