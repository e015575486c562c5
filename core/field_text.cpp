// SPDX-License-Identifier: MIT
#include "field_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrisk {
namespace {

constexpr char32_t kInvalidByte = NotUtf8;

// One code point of a UTF-8 text, or one byte that does not start a valid one.
struct Utf8Unit {
    char32_t codePoint;  // kInvalidByte for a stray byte
    std::size_t offset;
    std::size_t length;
};

Utf8Unit DecodeAt(std::string_view text, std::size_t offset)
{
    const Utf8CodePoint c = DecodeUtf8At(text, offset);
    return {c.value == NotUtf8 ? kInvalidByte : c.value, offset, c.length};
}

std::vector<Utf8Unit> Decode(std::string_view text)
{
    std::vector<Utf8Unit> units;
    for (std::size_t offset = 0; offset < text.size();) {
        units.push_back(DecodeAt(text, offset));
        offset += units.back().length;
    }
    return units;
}

bool IsAsciiBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsBlank(char32_t c) { return IsAsciiBlank(c) || c == 0x3000; }

}  // namespace

bool IsInvisibleCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C ||
           c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
           (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

namespace {

// The full-width forms typed by a Chinese input method stand for their ASCII twins.
char32_t AsciiTwin(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFEE0;
    if (c == 0x3000)
        return ' ';
    return c;
}

// Marks that some locales put around their minus sign to keep it on the left.
bool IsDirectionMark(char32_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; }

// The locale's minus sign as written, and without its direction marks: a user
// types the bare sign.
std::vector<std::string> MinusSpellings(const NumberFormat& format)
{
    std::vector<std::string> spellings;
    if (format.minusSign.empty() || format.minusSign == "-")
        return spellings;
    spellings.push_back(format.minusSign);
    std::string bare;
    for (const Utf8Unit& unit : Decode(format.minusSign))
        if (unit.codePoint == kInvalidByte || !IsDirectionMark(unit.codePoint))
            bare.append(format.minusSign, unit.offset, unit.length);
    if (!bare.empty() && bare != format.minusSign && bare != "-")
        spellings.push_back(bare);
    return spellings;
}

bool StartsWith(std::string_view text, std::size_t offset, std::string_view prefix)
{
    return !prefix.empty() && text.substr(offset, prefix.size()) == prefix;
}

// The text as plain ASCII with '.' as the decimal separator, or nothing when it
// holds a character that cannot belong to a number in this locale.
std::optional<std::string> ToPlainNumberText(std::string_view text, const NumberFormat& format)
{
    const bool fullStopSeparator = format.decimalSeparator == ".";
    const std::vector<std::string> minusSpellings = MinusSpellings(format);
    const auto separatorLead = format.decimalSeparator.empty()
                                   ? 0u
                                   : static_cast<unsigned char>(format.decimalSeparator[0]);
    bool asciiMinus = false;
    for (const std::string& spelling : minusSpellings)
        asciiMinus = asciiMinus || static_cast<unsigned char>(spelling[0]) < 0x80;
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // A run of ASCII taken as it is: refused at the first character that
        // cannot belong to a number, so that refusing costs no more than looking.
        std::size_t run = offset;
        for (; run < text.size() && !asciiMinus; ++run) {
            const auto byte = static_cast<unsigned char>(text[run]);
            if (byte >= 0x80 || (!fullStopSeparator && byte == separatorLead))
                break;
            const bool numberCharacter = (byte >= '0' && byte <= '9') || byte == '+' ||
                                         byte == '-' || byte == 'e' || byte == 'E' ||
                                         (byte == '.' && fullStopSeparator) || IsAsciiBlank(byte);
            if (!numberCharacter)
                return std::nullopt;
        }
        if (run > offset) {
            plain.append(text, offset, run - offset);
            offset = run;
            continue;
        }
        if (!fullStopSeparator && StartsWith(text, offset, format.decimalSeparator)) {
            plain += '.';
            offset += format.decimalSeparator.size();
            continue;
        }
        bool minus = false;
        for (const std::string& spelling : minusSpellings) {
            if (StartsWith(text, offset, spelling)) {
                plain += '-';
                offset += spelling.size();
                minus = true;
                break;
            }
        }
        if (minus)
            continue;
        const Utf8Unit unit = DecodeAt(text, offset);
        offset += unit.length;
        const char32_t c = AsciiTwin(unit.codePoint);
        if (c >= 0x80)
            return std::nullopt;
        if (!fullStopSeparator) {
            // In a comma locale the full stop groups thousands: refuse it rather
            // than read a number nobody meant.
            if (c == '.')
                return std::nullopt;
            if (format.decimalSeparator.size() == 1 &&
                c == static_cast<unsigned char>(format.decimalSeparator[0])) {
                plain += '.';  // the full-width twin of the separator
                continue;
            }
        }
        plain += static_cast<char>(c);
    }
    std::size_t first = 0, last = plain.size();
    while (first < last && IsAsciiBlank(static_cast<unsigned char>(plain[first])))
        ++first;
    while (last > first && IsAsciiBlank(static_cast<unsigned char>(plain[last - 1])))
        --last;
    return plain.substr(first, last - first);
}

// The code points of a format's decimal separator and minus sign, decoded once.
class FormatSigns {
public:
    explicit FormatSigns(const NumberFormat& format)
    {
        for (const std::string* sign : {&format.decimalSeparator, &format.minusSign})
            for (const Utf8Unit& unit : Decode(*sign))
                if (count_ < codePoints_.size())
                    codePoints_[count_++] = unit.codePoint;
    }
    // Could this character be part of a number as a user types it here?
    bool Belongs(char32_t c) const
    {
        const char32_t a = AsciiTwin(c);
        if ((a >= '0' && a <= '9') || a == '+' || a == '-' || a == '.' || a == ',' || a == 'e' ||
            a == 'E' || IsBlank(a))
            return true;
        for (std::size_t i = 0; i < count_; ++i)
            if (codePoints_[i] == c)
                return true;
        return false;
    }

private:
    std::array<char32_t, 16> codePoints_{};
    std::size_t count_ = 0;
};

std::string WriteOut(std::string_view text, const Utf8Unit& unit)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (unit.codePoint == kInvalidByte) {
        const auto byte = static_cast<unsigned char>(text[unit.offset]);
        return std::string("<0x") + kHex[byte >> 4] + kHex[byte & 0xF] + '>';
    }
    if (!IsInvisibleCharacter(unit.codePoint))
        return std::string(text.substr(unit.offset, unit.length));
    std::string hex;
    for (char32_t c = unit.codePoint; c != 0 || hex.size() < 4; c >>= 4)
        hex.insert(hex.begin(), kHex[c & 0xF]);
    return "<U+" + hex + ">";
}

}  // namespace

Utf8CodePoint DecodeUtf8At(std::string_view text, std::size_t offset)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // shorter forms of the same code point are invalid
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return {NotUtf8, 1};
    }
    if (offset + length > text.size())
        return {NotUtf8, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0u) != 0x80u)
            return {NotUtf8, 1};
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {NotUtf8, 1};
    return {value, length};
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8Unit unit = DecodeAt(text, offset);
        if (unit.codePoint == kInvalidByte)
            return false;
        offset += unit.length;
    }
    return true;
}

namespace {

InputValue ParsePlain(std::string_view plain, Precision precision)
{
    if (precision == Precision::Single) {
        const ParsedNumber<float> parsed = ParseDecimalSingle(plain);
        return {parsed.status, parsed.value};
    }
    const ParsedNumber<double> parsed = ParseDecimalDouble(plain);
    return {parsed.status, parsed.value};
}

// The text as ReadInput reads it, in `buffer`, when it is short ASCII and the
// format's signs are ASCII: what nearly every text is. Nothing is allocated.
// False where the general reading must decide.
bool ReadShortAscii(std::string_view text, const NumberFormat& format, Precision precision,
                    InputValue& value)
{
    constexpr std::size_t kLongest = 64;
    const std::string& minus = format.minusSign;
    if (text.size() > kLongest || format.decimalSeparator.size() != 1 ||
        static_cast<unsigned char>(format.decimalSeparator[0]) >= 0x80 ||
        !(minus.empty() || (minus.size() == 1 && minus[0] == '-')))
        return false;
    const char separator = format.decimalSeparator[0];
    char buffer[kLongest];
    const char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        if (separator != '.') {  // read from a copy with '.' for the separator
            if (c == '.') {      // in a comma locale the full stop groups thousands
                value = {NumberTextStatus::NotANumber, 0.0};
                return true;
            }
            buffer[i] = c == separator ? '.' : c;
            bytes = buffer;
        }
    }
    std::size_t first = 0, last = text.size();
    while (first < last && IsAsciiBlank(static_cast<unsigned char>(bytes[first])))
        ++first;
    while (last > first && IsAsciiBlank(static_cast<unsigned char>(bytes[last - 1])))
        --last;
    value = ParsePlain(std::string_view(bytes + first, last - first), precision);
    return true;
}

}  // namespace

InputValue ReadInput(std::string_view text, Precision precision, const NumberFormat& format)
{
    if (InputValue value{}; ReadShortAscii(text, format, precision, value))
        return value;
    const std::optional<std::string> plain = ToPlainNumberText(text, format);
    if (!plain)
        return {NumberTextStatus::NotANumber, 0.0};
    return ParsePlain(*plain, precision);
}

std::string FormatResult(double value, ResultPattern pattern, const NumberFormat& format)
{
    std::string text = FormatFixed(value, MaxDecimals(pattern));
    if (pattern == ResultPattern::WholeNumber && text.ends_with(".0"))
        text.resize(text.size() - 2);           // a count has no decimals to show
    if (format.decimalSeparator.size() == 1) {  // in place: no second text
        for (char& c : text)
            if (c == '.')
                c = format.decimalSeparator[0];
        return text;
    }
    return LocalizeDefaultText(text, format);
}

std::string LocalizeDefaultText(std::string_view fullStopText, const NumberFormat& format)
{
    std::string text;
    text.reserve(fullStopText.size());
    for (const char c : fullStopText) {
        if (c == '.')
            text += format.decimalSeparator;
        else
            text += c;
    }
    return text;
}

std::string QuoteForMessage(std::string_view text, const NumberFormat& format)
{
    // A pasted page of text would make the warning box as large as the screen.
    constexpr std::size_t kLongest = 40;
    constexpr std::size_t kContextBefore = 10;

    // One pass over the text, stopped as soon as the window is known, and nothing
    // kept but a window of character offsets: a text of megabytes is quoted as
    // fast as the first character that cannot belong to a number is found.
    const auto blank = [](const Utf8Unit& u) {
        return u.codePoint != kInvalidByte && IsBlank(u.codePoint);
    };
    std::size_t begin = 0;  // after the leading blanks
    while (begin < text.size()) {
        const Utf8Unit unit = DecodeAt(text, begin);
        if (!blank(unit))
            break;
        begin += unit.length;
    }
    // Where the trailing blanks start, found from the end: ASCII blanks and the
    // ideographic space E3 80 80 are whole characters wherever they stand (no
    // UTF-8 sequence can take them in), so reading backwards agrees with reading
    // forwards.
    std::size_t trimmedEnd = text.size();
    while (trimmedEnd > begin) {
        if (IsAsciiBlank(static_cast<unsigned char>(text[trimmedEnd - 1])))
            --trimmedEnd;
        else if (trimmedEnd - begin >= 3 && text.substr(trimmedEnd - 3, 3) == "\xE3\x80\x80")
            trimmedEnd -= 3;
        else
            break;
    }
    // Characters from `begin` to `trimmedEnd`: their count, the offsets of the
    // last kLongest + 1 (a ring), and the first that cannot belong to a number.
    // Once the culprit and kLongest characters from the window's first are seen,
    // the rest cannot change the quote but for the "…" after it.
    std::array<std::size_t, kLongest + 1> recent{};
    std::size_t count = 0;
    std::size_t culprit = 0;
    bool culpritFound = false;
    std::size_t windowStart = begin;  // offset of character culprit - kContextBefore
    const FormatSigns signs(format);
    for (std::size_t offset = begin; offset < trimmedEnd;) {
        const Utf8Unit unit = DecodeAt(text, offset);
        recent[count % recent.size()] = offset;
        if (!culpritFound && (unit.codePoint == kInvalidByte || !signs.Belongs(unit.codePoint))) {
            culpritFound = true;
            culprit = count;
            windowStart = recent[(count - std::min(count, kContextBefore)) % recent.size()];
        }
        offset += unit.length;
        ++count;
        if (culpritFound &&
            count > (culprit > kContextBefore ? culprit - kContextBefore : 0) + kLongest)
            break;  // more characters follow the window: it is cut after
    }
    // The characters counted, or fewer than there are when the loop stopped early:
    // either way more than the window's first + kLongest exactly when the window
    // is cut after.
    const std::size_t trimmedCount = count;

    std::size_t start = begin, end = trimmedEnd;
    bool cutBefore = false, cutAfter = false;
    if (trimmedCount > kLongest) {
        std::size_t first = culpritFound && culprit > kContextBefore ? culprit - kContextBefore : 0;
        if (!culpritFound || culprit <= kContextBefore)
            windowStart = begin;
        if (first + kLongest > trimmedCount) {
            // The window ends at the end: find where its first character starts by
            // walking forward from a known offset no later than it.
            const std::size_t wanted = trimmedCount - kLongest;
            std::size_t index = first, offset = windowStart;
            if (wanted < first) {
                index = 0;
                offset = begin;
                // Offsets of the last kLongest + 1 characters read are in the ring;
                // the window's first is among them when the text ends in blanks
                // no longer than that, else walk from the start.
                if (count - wanted <= recent.size()) {
                    index = wanted;
                    offset = recent[wanted % recent.size()];
                }
            }
            while (index < wanted) {
                offset += DecodeAt(text, offset).length;
                ++index;
            }
            first = wanted;
            windowStart = offset;
        }
        start = windowStart;
        cutBefore = first > 0;
        // kLongest characters from the window's start.
        end = start;
        for (std::size_t i = 0; i < kLongest; ++i)
            end += DecodeAt(text, end).length;
        cutAfter = first + kLongest < trimmedCount;
    }

    std::string quoted;
    if (cutBefore)
        quoted += "…";
    for (std::size_t offset = start; offset < end;) {
        const Utf8Unit unit = DecodeAt(text, offset);
        quoted += WriteOut(text, unit);
        offset += unit.length;
    }
    if (cutAfter)
        quoted += "…";
    return quoted;
}

std::string QuoteTypedText(std::string_view text, const NumberFormat& format)
{
    const bool number =
        ReadInput(text, Precision::Double, format).status != NumberTextStatus::NotANumber;
    std::string quoted;
    quoted.reserve(text.size());
    for (const Utf8Unit& unit : Decode(text)) {
        if (number && unit.codePoint != kInvalidByte)
            // Blanks around a number may be tabs or line breaks: the line stays one.
            quoted += IsAsciiBlank(unit.codePoint)
                          ? std::string(" ")
                          : std::string(text.substr(unit.offset, unit.length));
        else
            quoted += WriteOut(text, unit);
    }
    return quoted;
}

}  // namespace tavrisk

namespace tavrisk {

std::string SpreadsheetCellText(std::string_view text, const NumberFormat& format)
{
    if (IsPlainCellText(text) ||
        ReadInput(text, Precision::Double, format).status == NumberTextStatus::Ok)
        return std::string(text);
    std::string cell;
    cell.reserve(text.size() + 1);
    if (!text.empty()) {
        const char first = text.front();
        if (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
            first == '\r')
            cell += '\'';
    }
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8Unit unit = DecodeAt(text, offset);
        cell += WriteOut(text, unit);
        offset += unit.length;
    }
    return cell;
}

}  // namespace tavrisk
