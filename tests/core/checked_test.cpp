// SPDX-License-Identifier: MIT
// The checked arithmetic the calculations are written in: every operation gives
// exactly the double the plain operation gives, carries the first failure of its
// operands, and turns a zero divisor, a negative radicand and a value beyond the
// range into a failure instead of inf or nan.

#include "checked.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

#include "test_support.h"

namespace tavrisk {
namespace {

constexpr ArithmeticFailure DivisionByZero = ArithmeticFailure::DivisionByZero;
constexpr ArithmeticFailure NegativeRoot = ArithmeticFailure::NegativeSquareRoot;
constexpr ArithmeticFailure OutOfRange = ArithmeticFailure::OutOfRange;
constexpr double Max = std::numeric_limits<double>::max();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double SmallestSubnormal = std::numeric_limits<double>::denorm_min();

// The value as the shortest decimal that reads back as exactly this double (so
// -0 and 0 differ), or the failure by name.
std::string Describe(const Checked<double>& value)
{
    if (!value) {
        switch (value.failure()) {
        case ArithmeticFailure::DivisionByZero:
            return "DivisionByZero";
        case ArithmeticFailure::NegativeSquareRoot:
            return "NegativeSquareRoot";
        case ArithmeticFailure::OutOfRange:
            return "OutOfRange";
        }
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value).ptr;
    return std::string(buffer, end);
}

// ---- One operation, one table -----------------------------------------------

using Operation = Checked<double> (*)(const Checked<double>&, const Checked<double>&);

Checked<double> Sum(const Checked<double>& a, const Checked<double>& b) { return a + b; }
Checked<double> Difference(const Checked<double>& a, const Checked<double>& b) { return a - b; }
Checked<double> Product(const Checked<double>& a, const Checked<double>& b) { return a * b; }
Checked<double> Quotient(const Checked<double>& a, const Checked<double>& b) { return a / b; }
// The steps that take one value; the right operand is not used.
Checked<double> Root(const Checked<double>& a, const Checked<double>&)
{
    return a.and_then(SquareRoot);
}
Checked<double> Single(const Checked<double>& a, const Checked<double>&)
{
    return a.and_then(StoreSingle).transform([](float stored) { return double(stored); });
}
Checked<double> Finite(const Checked<double>& a, const Checked<double>&)
{
    return a.and_then(FiniteDouble);
}

struct Row {
    const char* name;
    Operation operation;
    Checked<double> left;
    Checked<double> right;
    Checked<double> expected;
};

class CheckedOperations : public ::testing::TestWithParam<Row> {};

TEST_P(CheckedOperations, GiveThePlainDoubleOrTheFirstFailure)
{
    const Row& c = GetParam();
    EXPECT_EQ(Describe(c.operation(c.left, c.right)), Describe(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    PassValues, CheckedOperations,
    ::testing::Values(
        // Rounded once in double, like the plain operator: no wider intermediate.
        Row{"sum", Sum, 0.1, 0.2, 0.30000000000000004},
        Row{"difference", Difference, 1.5, 2.25, -0.75},
        Row{"product", Product, 0.1, 3.0, 0.30000000000000004},
        Row{"quotient", Quotient, 1.0, 3.0, 0.3333333333333333},
        Row{"quotient by negative zero dividend", Quotient, -0.0, 4.0, -0.0},
        Row{"square root", Root, 2.25, 0.0, 1.5},
        Row{"square root of negative zero", Root, -0.0, 0.0, -0.0},
        Row{"stored as single", Single, 0.1, 0.0, 0.100000001490116119384765625},
        Row{"stored just below the single overflow", Single,
            std::nextafter(SingleOverflowThreshold, 0.0), 0.0,
            double(std::numeric_limits<float>::max())},
        // Too small for a float rounds to zero, keeping its sign: not a failure.
        Row{"stored too small for single", Single, -1e-50, 0.0, -0.0},
        Row{"finite", Finite, Max, 0.0, Max}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    CarryFirstFailure, CheckedOperations,
    ::testing::Values(
        Row{"sum left failure first", Sum, DivisionByZero, NegativeRoot, DivisionByZero},
        Row{"sum right failure", Sum, 1.0, OutOfRange, OutOfRange},
        Row{"difference left failure first", Difference, NegativeRoot, OutOfRange, NegativeRoot},
        Row{"difference right failure", Difference, 1.0, DivisionByZero, DivisionByZero},
        Row{"product left failure first", Product, OutOfRange, DivisionByZero, OutOfRange},
        Row{"product right failure", Product, 1.0, NegativeRoot, NegativeRoot},
        Row{"quotient left failure first", Quotient, NegativeRoot, DivisionByZero, NegativeRoot},
        Row{"quotient right failure", Quotient, 1.0, OutOfRange, OutOfRange},
        // The failure of an operand comes before the division's own.
        Row{"quotient failed dividend over zero", Quotient, NegativeRoot, 0.0, NegativeRoot},
        Row{"square root of a failure", Root, DivisionByZero, 0.0, DivisionByZero},
        Row{"single of a failure", Single, NegativeRoot, 0.0, NegativeRoot},
        Row{"finite of a failure", Finite, DivisionByZero, 0.0, DivisionByZero}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    ZeroDivisor, CheckedOperations,
    ::testing::Values(Row{"one over zero", Quotient, 1.0, 0.0, DivisionByZero},
                      Row{"one over negative zero", Quotient, 1.0, -0.0, DivisionByZero},
                      Row{"zero over zero", Quotient, 0.0, 0.0, DivisionByZero},
                      // A divisor that is tiny but not zero overflows instead.
                      Row{"one over the smallest subnormal", Quotient, 1.0, SmallestSubnormal,
                          OutOfRange}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    BeyondTheRange, CheckedOperations,
    ::testing::Values(Row{"sum overflows", Sum, Max, Max, OutOfRange},
                      Row{"difference overflows", Difference, -Max, Max, OutOfRange},
                      Row{"product overflows", Product, Max, 2.0, OutOfRange},
                      Row{"quotient overflows", Quotient, Max, 0.5, OutOfRange},
                      Row{"infinite operand", Sum, Infinity, 1.0, OutOfRange},
                      Row{"nan operand", Product, NaN, 0.0, OutOfRange},
                      Row{"square root of negative", Root, -1.0, 0.0, NegativeRoot},
                      Row{"square root of infinity", Root, Infinity, 0.0, OutOfRange},
                      Row{"square root of nan", Root, NaN, 0.0, OutOfRange},
                      Row{"stored at the single overflow", Single, SingleOverflowThreshold, 0.0,
                          OutOfRange},
                      Row{"stored below minus the single range", Single, -3.5e38, 0.0, OutOfRange},
                      Row{"finite of infinity", Finite, -Infinity, 0.0, OutOfRange}),
    testing::CaseName());

// ---- Written as formulas ---------------------------------------------------

TEST(CheckedArithmetic, PlainNumbersOnEitherSide)
{
    EXPECT_EQ(Describe(1 / Checked(4.0)), "0.25");
    EXPECT_EQ(Describe(Checked(1.5) * 2), "3");
    EXPECT_EQ(Describe(2.5f - Checked(0.5)), "2");
    EXPECT_EQ(Describe(Checked(0.1) + 0.2f), "0.3000000029802322");
    EXPECT_EQ(Describe(1 / Checked<double>(DivisionByZero)), "DivisionByZero");
    EXPECT_EQ(Describe(Checked<double>(NegativeRoot) / 0), "NegativeSquareRoot");
}

TEST(CheckedArithmetic, EvaluatesLeftToRightAsWritten)
{
    // A reordered sum gives 0.6; a reassociated product would not overflow.
    EXPECT_EQ(Describe(Checked(0.1) + 0.2 + 0.3), "0.6000000000000001");
    EXPECT_EQ(Describe(Checked(Max) * 10 / 10), "OutOfRange");
    EXPECT_EQ(Describe(Checked(Max) * (Checked(10.0) / 10)), Describe(Max));
}

// ---- Steps ---------------------------------------------------------------

TEST(CheckedSteps, AndThenRunsTheStepOnlyOnAValue)
{
    int calls = 0;
    const auto half = [&calls](double value) {
        ++calls;
        return Divide(value, 2);
    };
    EXPECT_EQ(Describe(Checked(3.0).and_then(half)), "1.5");
    EXPECT_EQ(Describe(Checked<double>(NegativeRoot).and_then(half)), "NegativeSquareRoot");
    EXPECT_EQ(calls, 1);
    // The step's own failure, and a step to another type.
    EXPECT_EQ(Describe(Checked(-4.0).and_then(SquareRoot)), "NegativeSquareRoot");
    const Checked<float> stored = Checked(1e39).and_then(StoreSingle);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.failure(), OutOfRange);
}

TEST(CheckedSteps, TransformCarriesTheFailurePastAStepThatCannotFail)
{
    int calls = 0;
    const auto negate = [&calls](double value) {
        ++calls;
        return -value;
    };
    EXPECT_EQ(Describe(Checked(2.0).transform(negate)), "-2");
    EXPECT_EQ(Describe(Checked<double>(DivisionByZero).transform(negate)), "DivisionByZero");
    EXPECT_EQ(calls, 1);
    const Checked<bool> positive = Checked(2.0).transform([](double value) { return value > 0; });
    ASSERT_TRUE(positive.ok());
    EXPECT_TRUE(*positive);
}

TEST(CheckedSteps, NotedRecordsOnlyAValueAndPassesItOn)
{
    std::optional<double> note;
    EXPECT_EQ(Describe(Checked(0.5).noted(note)), "0.5");
    EXPECT_EQ(note, 0.5);
    // A failure leaves the note as it was: the working shows the steps before it.
    EXPECT_EQ(Describe(Checked<double>(OutOfRange).noted(note)), "OutOfRange");
    EXPECT_EQ(note, 0.5);

    double plain = 0.0;
    EXPECT_EQ(Noted(2.5, plain), 2.5);
    EXPECT_EQ(plain, 2.5);
}

TEST(CheckedSteps, CombinedGivesTheFirstFailureInArgumentOrder)
{
    const auto sum = [](double a, float b, double c) { return a + b + c; };
    const Checked<double> one = 1.0;
    const Checked<float> two = 2.0f;
    const Checked<double> four = 4.0;
    EXPECT_EQ(Describe(Combined(sum, one, two, four)), "7");
    const Checked<float> failedFloat = OutOfRange;
    const Checked<double> failedFirst = NegativeRoot;
    const Checked<double> failedLast = DivisionByZero;
    EXPECT_EQ(Describe(Combined(sum, one, failedFloat, failedLast)), "OutOfRange");
    EXPECT_EQ(Describe(Combined(sum, failedFirst, failedFloat, four)), "NegativeSquareRoot");
    EXPECT_EQ(Describe(Combined(sum, one, two, failedLast)), "DivisionByZero");
}

}  // namespace
}  // namespace tavrisk
