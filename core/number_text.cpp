// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <type_traits>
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

// The common case read directly: a plain decimal ("12", "-0.375") whose digits
// make an integer the type holds exactly, and a power of ten it holds exactly,
// so that one correctly rounded division gives the correctly rounded value.
// Anything else (an exponent, more digits) is left to the general reading.
template <typename T>
bool ParseShortDecimal(std::string_view text, ParsedNumber<T>& parsed)
{
    constexpr int kDigits = std::is_same_v<T, float> ? 7 : 15;  // below 2^24, 2^53
    constexpr T kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (mantissa != 0 || c != '0')
                ++digits;  // leading zeros do not count
            if (digits > kDigits)
                return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    const bool anyDigit = text.size() > (negative || text[0] == '+' ? 1u : 0u) + (point ? 1u : 0u);
    if (!anyDigit || decimals > 10)
        return false;
    const T magnitude = static_cast<T>(mantissa) / kPowers[decimals];
    parsed = {NumberTextStatus::Ok, negative ? -magnitude : magnitude};
    return true;
}

template <typename T>
ParsedNumber<T> Parse(std::string_view text)
{
    if (text.empty())
        return {NumberTextStatus::Empty, T{}};
    if (ParsedNumber<T> parsed{}; ParseShortDecimal(text, parsed))
        return parsed;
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

namespace {

#if defined(__SIZEOF_INT128__)
// The common case written directly: the value times 10^maxDecimals, rounded half
// to even, worked out exactly in 128-bit integers from the value's own bits (the
// value is m·2^e; for the sizes met here m·10^d·2^e fits). False where it does
// not fit; the general writing decides then.
__extension__ typedef unsigned __int128 Wide;

bool FormatFixedExactly(double value, int maxDecimals, std::string& text)
{
    if (maxDecimals < 0 || maxDecimals > 8)
        return false;
    // value = m·2^-shift from its bits (normal numbers; the rest go the general way).
    // memcpy rather than std::bit_cast, which the Web build's C++ library lacks.
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0)
        return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    if (shift < 1 || shift > 100)
        return false;
    constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,     10000,
                                         100000, 1000000, 10000000, 100000000};
    const Wide scaled = static_cast<Wide>(m) * kPowers[maxDecimals];  // below 2^80
    Wide n = scaled >> shift;
    const Wide rest = scaled - (n << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (n & 1) != 0))
        ++n;
    if (n > static_cast<Wide>(~std::uint64_t{0}))
        return false;
    auto digits = static_cast<std::uint64_t>(n);

    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    int written = 0;
    do {  // at least maxDecimals + 1 digits: "0.0412"
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
        ++written;
    } while (digits != 0 || written <= maxDecimals);
    // Trailing zeros go, but one decimal stays.
    int decimals = maxDecimals;
    const char* last = end;
    while (decimals > 1 && last[-1] == '0') {
        --last;
        --decimals;
    }
    // Laid out in place: the sign, the integer digits, the point, the decimals.
    char out[40];
    std::size_t size = 0;
    if (std::signbit(value) && n != 0)
        out[size++] = '-';
    const char* point = last - decimals;
    for (const char* q = p; q < point; ++q)
        out[size++] = *q;
    out[size++] = '.';
    if (decimals == 0)
        out[size++] = '0';
    for (const char* q = point; q < last; ++q)
        out[size++] = *q;
    text.assign(out, size);
    return true;
}
#endif

}  // namespace

std::string FormatFixed(double value, int maxDecimals)
{
    if (!std::isfinite(value))
        return {};  // never shown: the calculations refuse such values before this
#if defined(__SIZEOF_INT128__)
    if (std::string text; value == 0.0 || FormatFixedExactly(value, maxDecimals, text))
        return value == 0.0 ? std::string("0.0") : text;
#endif
#if TAVRISK_NUMBER_TEXT_LIBRARIES
    std::string text = fmt::format("{:.{}f}", value, maxDecimals);
#else
    // The largest double has 309 integer digits; on the stack, not allocated.
    constexpr int kMostDecimals = 20;
    std::array<char, 330 + kMostDecimals> buffer;
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                      std::min(maxDecimals, kMostDecimals));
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
