// SPDX-License-Identifier: MIT
// Any text typed into an input field: ReadInput either refuses it or gives a
// finite number of the field's precision, read from a text that holds nothing but
// the characters of a number; that number shown as a result is a plain decimal
// that reads back as (almost) the same number; and a refusal quotes what was typed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "calculator.h"
#include "fuzz_checks.h"

namespace {

using namespace tavrisk;
using namespace tavrisk::fuzzing;

std::string Describe(const std::string& text, Precision precision, const NamedFormat& format)
{
    return "text \"" + text + "\" (" + (precision == Precision::Single ? "single" : "double") +
           " precision, " + format.name + ")";
}

double StepOf(double value, Precision precision)
{
    const double magnitude = std::fabs(value);
    if (precision == Precision::Single) {
        const float f = static_cast<float>(magnitude);
        return double(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
    }
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

void CheckShown(const InputValue& input, const std::string& text, Precision precision,
                const NamedFormat& format, ResultPattern pattern)
{
    const int decimals = MaxDecimals(pattern);
    const std::string shown = FormatResult(input.value, pattern, format.format);
    TAVRISK_FUZZ_CHECK(IsPlainDecimal(shown, format.format.decimalSeparator, decimals),
                       Describe(text, precision, format) + " shown as \"" + shown + "\"");

    // A result copied into an input field reads back as the number it shows.
    const InputValue back = ReadInput(shown, precision, format.format);
    TAVRISK_FUZZ_CHECK(
        back.status == NumberTextStatus::Ok,
        Describe(text, precision, format) + " shown as \"" + shown + "\" is not readable");
    const double shownRounding = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    TAVRISK_FUZZ_CHECK(
        std::fabs(back.value - input.value) <= shownRounding + StepOf(input.value, precision),
        Describe(text, precision, format) + " shown as \"" + shown + "\" reads back differently");
}

// The characters a number may be typed with, checked on the raw text: ASCII
// digits, signs, exponent letters, the locale's separator and minus sign, blanks,
// and the full-width twins a Chinese input method types.
bool MayBeTyped(std::string_view utf8Char, const NumberFormat& format)
{
    if (utf8Char == format.decimalSeparator || utf8Char == format.minusSign || utf8Char == "\u3000")
        return true;
    std::string ascii;
    if (utf8Char.size() == 1) {
        ascii = std::string(utf8Char);
    } else if (utf8Char.size() == 3 && static_cast<unsigned char>(utf8Char[0]) == 0xEF) {
        // U+FF01–U+FF5E are EF BC 81 … EF BD 9E.
        const unsigned c = ((static_cast<unsigned char>(utf8Char[1]) & 0x3Fu) << 6) |
                           (static_cast<unsigned char>(utf8Char[2]) & 0x3Fu);
        const unsigned codePoint = 0xF000u | c;
        if (codePoint < 0xFF01 || codePoint > 0xFF5E)
            return false;
        ascii = std::string(1, static_cast<char>(codePoint - 0xFEE0));
    } else {
        return false;
    }
    const char c = ascii[0];
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
           c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' ||
           ascii == format.decimalSeparator;
}

std::size_t Utf8Length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool HasInvisibleOrLong(const std::string& trimmed)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < trimmed.size();
         i += Utf8Length(static_cast<unsigned char>(trimmed[i]))) {
        ++characters;
        const auto c = static_cast<unsigned char>(trimmed[i]);
        if (c < 0x20 || c == 0x7F || c >= 0x80)  // anything beyond ASCII may be written out
            return true;
    }
    return characters > 40;
}

std::string TrimAscii(const std::string& text)
{
    const char* blanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

InputValue CheckReading(const std::string& text, Precision precision, const NamedFormat& format)
{
    const InputValue input = ReadInput(text, precision, format.format);
    if (input.status != NumberTextStatus::Ok) {
        // The warning quotes what was typed: literally, for a short visible text.
        const std::string message = UnreadableInputMessage("X", text, input.status, format.format);
        TAVRISK_FUZZ_CHECK(IsValidUtf8(message),
                           Describe(text, precision, format) + " gives a broken message");
        const std::string trimmed = TrimAscii(text);
        if (input.status == NumberTextStatus::NotANumber && !trimmed.empty() &&
            !HasInvisibleOrLong(trimmed))
            TAVRISK_FUZZ_CHECK(message == "X 的输入“" + trimmed + "”不是有效的数字",
                               Describe(text, precision, format) + " is quoted as: " + message);
        return input;
    }
    TAVRISK_FUZZ_CHECK(std::isfinite(input.value), Describe(text, precision, format));
    if (precision == Precision::Single)
        TAVRISK_FUZZ_CHECK(double(static_cast<float>(input.value)) == input.value,
                           Describe(text, precision, format) + " is not a float");

    // Only plain decimals are read, judged on the raw text, not on a normalised one.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(text[i]));
        const std::string_view character = std::string_view(text).substr(i, length);
        TAVRISK_FUZZ_CHECK(MayBeTyped(character, format.format),
                           Describe(text, precision, format) + " was read although it holds \"" +
                               std::string(character) + "\"");
        i += length;
    }

    CheckShown(input, text, precision, format, ResultPattern::UpToThreeDecimals);
    CheckShown(input, text, precision, format, ResultPattern::UpToFourDecimals);
    return input;
}

bool SameReading(const InputValue& a, const InputValue& b)
{
    if (a.status != b.status)
        return false;
    return a.status != NumberTextStatus::Ok ||
           (a.value == b.value && std::signbit(a.value) == std::signbit(b.value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 512)  // a field holds a number, not a page
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Precision precision : {Precision::Single, Precision::Double}) {
        const InputValue fullStop = CheckReading(text, precision, FullStopFormat());
        CheckReading(text, precision, CommaFormat());
        CheckReading(text, precision, SwedishFormat());

        // The same number written with a comma reads the same in a comma locale.
        std::string withComma;
        if (WithCommas(text, withComma)) {
            const InputValue comma = ReadInput(withComma, precision, CommaFormat().format);
            TAVRISK_FUZZ_CHECK(SameReading(fullStop, comma),
                               Describe(withComma, precision, CommaFormat()) +
                                   " reads differently from \"" + text + "\" with a full stop");
        }
    }
    return 0;
}
