// SPDX-License-Identifier: MIT
#include "text_escaping.h"

#include <cstdint>

namespace tavrisk::cli {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
constexpr char kHex[] = "0123456789ABCDEF";

struct CodePoint {
    char32_t value;  // kNotUtf8 for a byte that does not start a valid sequence
    std::size_t length;
};

CodePoint DecodeAt(std::string_view text, std::size_t offset)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0, smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    else
        return {kNotUtf8, 1};
    if (offset + length > text.size())
        return {kNotUtf8, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(offset + i) & 0xC0u) != 0x80u)
            return {kNotUtf8, 1};
        value = (value << 6) | (byte(offset + i) & 0x3Fu);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {kNotUtf8, 1};
    return {value, length};
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Characters that show nothing or turn the text around them.
bool IsInvisible(char32_t c)
{
    return c == 0xAD || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

void AppendHexByte(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

void AppendHex4(std::string& out, char32_t c)
{
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
}

}  // namespace

std::string Quoted(std::string_view text)
{
    constexpr std::size_t kLongest = 60;
    std::string out = "\"";
    std::size_t shown = 0;
    for (std::size_t offset = 0; offset < text.size(); ++shown) {
        if (shown == kLongest) {
            out += "…";
            break;
        }
        const CodePoint c = DecodeAt(text, offset);
        if (c.value == kNotUtf8 || IsControl(c.value)) {
            AppendHexByte(out, static_cast<unsigned char>(text[offset]));
        } else if (IsInvisible(c.value)) {
            out += "\\u{";
            AppendHex4(out, c.value);
            out += '}';
        } else {
            if (c.value == '"' || c.value == '\\')
                out += '\\';
            out.append(text, offset, c.length);
        }
        offset += c.length;
    }
    out += '"';
    return out;
}

void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    for (std::size_t offset = 0; offset < text.size();) {
        const CodePoint c = DecodeAt(text, offset);
        switch (c.value) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        case kNotUtf8:
            json += "\\uFFFD";
            break;
        default:
            // Below U+0020 JSON needs an escape; the other control characters
            // would reach a terminal; U+2028 and U+2029 end a line in JavaScript,
            // where the JSON may be pasted.
            if (IsControl(c.value) || c.value == 0x2028 || c.value == 0x2029) {
                json += "\\u";
                AppendHex4(json, c.value);
            } else {
                json.append(text, offset, c.length);
            }
        }
        offset += c.length;
    }
    json += '"';
}

}  // namespace tavrisk::cli
