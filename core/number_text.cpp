// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

// A standard library without floating-point from_chars/to_chars (libc++ as
// Emscripten ships it) gets the two libraries those came from: fast_float reads
// with the same correct rounding, {fmt} writes the same exact fixed notation.
// __cpp_lib_to_chars is defined only where both directions exist for floats.
#if !defined(__cpp_lib_to_chars)
#define TAVRISK_NUMBER_TEXT_LIBRARIES 1
#include <fast_float/fast_float.h>
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/format.h>
#endif

namespace tavrisk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct DecimalShape {
    bool valid = false;
    bool negative = false;
    bool allZero = true;        // no non-zero digit in the mantissa
    long long magnitude = 0;    // decimal exponent of the leading non-zero digit, exponent included
    std::size_t bodyStart = 0;  // first character after the sign
};

// Checks the grammar and works out the order of magnitude, which tells an
// overflow from an underflow when the conversion reports a value out of range.
DecimalShape Inspect(std::string_view s)
{
    DecimalShape shape;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        shape.negative = s[i] == '-';
        ++i;
    }
    shape.bodyStart = i;

    long long digitsBeforePoint = 0;
    long long firstNonZero = -1;  // position among all mantissa digits
    long long digitCount = 0;
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            if (c != '0' && firstNonZero < 0)
                firstNonZero = digitCount;
            ++digitCount;
            if (!seenPoint)
                ++digitsBeforePoint;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digitCount == 0)
        return shape;

    long long exponent = 0;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E')
            return shape;
        ++i;
        bool exponentNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exponentNegative = s[i] == '-';
            ++i;
        }
        if (i == s.size())
            return shape;
        for (; i < s.size(); ++i) {
            if (!IsDigit(s[i]))
                return shape;
            // Saturate: any exponent this large is out of every range anyway.
            if (exponent < 1'000'000'000LL)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    shape.valid = true;
    if (firstNonZero >= 0) {
        shape.allZero = false;
        shape.magnitude = digitsBeforePoint - 1 - firstNonZero + exponent;
    }
    return shape;
}

template <typename T>
ParsedNumber<T> Parse(std::string_view text)
{
    if (text.empty())
        return {NumberTextStatus::Empty, T{}};
    const DecimalShape shape = Inspect(text);
    if (!shape.valid)
        return {NumberTextStatus::NotANumber, T{}};

    const T signedZero = shape.negative ? -T{} : T{};
    if (shape.allZero)
        return {NumberTextStatus::Ok, signedZero};

    // from_chars takes no '+' and parses the '-' itself.
    const char* first = text.data() + (shape.negative ? shape.bodyStart - 1 : shape.bodyStart);
    const char* last = text.data() + text.size();
    T value{};
#if TAVRISK_NUMBER_TEXT_LIBRARIES
    // fast_float reports no range error: an overflow comes back as an infinity
    // (refused below) and an underflow as a zero, which the grammar check has
    // already told apart from a text of zeros.
    auto [ptr, ec] = fast_float::from_chars(first, last, value, fast_float::chars_format::general);
    if (ec == std::errc{} && value == T{})
        ec = std::errc::result_out_of_range;
#else
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
#endif
    if (ec == std::errc::result_out_of_range) {
        if (shape.magnitude < 0)
            return {NumberTextStatus::Ok, signedZero};
        return {NumberTextStatus::OutOfRange, T{}};
    }
    if (ec != std::errc{} || ptr != last)
        return {NumberTextStatus::NotANumber, T{}};
    if (!std::isfinite(value))
        return {NumberTextStatus::OutOfRange, T{}};
    return {NumberTextStatus::Ok, value};
}

}  // namespace

ParsedNumber<float> ParseDecimalSingle(std::string_view text) { return Parse<float>(text); }
ParsedNumber<double> ParseDecimalDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatFixed(double value, int maxDecimals)
{
    if (!std::isfinite(value))
        return {};  // never shown: the calculations refuse such values before this
#if TAVRISK_NUMBER_TEXT_LIBRARIES
    std::string text = fmt::format("{:.{}f}", value, maxDecimals);
#else
    // The largest double has 309 integer digits.
    std::vector<char> buffer(330 + static_cast<std::size_t>(maxDecimals));
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, maxDecimals);
    if (ec != std::errc{})
        return {};
    std::string text(buffer.data(), end);
#endif

    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        text += ".0";
    } else {
        std::size_t keep = text.size();
        while (keep > point + 2 && text[keep - 1] == '0')
            --keep;
        text.resize(keep);
    }
    if (text == "-0.0")
        text = "0.0";
    return text;
}

}  // namespace tavrisk
