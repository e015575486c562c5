// SPDX-License-Identifier: MIT
#include "text_escaping.h"

#include <cstdint>

#include "field_text.h"

namespace tavrisk::cli {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendHexByte(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// At least four hex digits, more beyond U+FFFF.
void AppendCodePointHex(std::string& out, char32_t c)
{
    int shift = 12;
    while (shift < 28 && (c >> (shift + 4)) != 0)
        shift += 4;
    for (; shift >= 0; shift -= 4)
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
        const Utf8CodePoint c = DecodeUtf8At(text, offset);
        if (c.value == NotUtf8 || (c.value < 0x80 && IsControl(c.value))) {
            AppendHexByte(out, static_cast<unsigned char>(text[offset]));
        } else if (IsInvisibleCharacter(c.value)) {
            out += "\\u{";
            AppendCodePointHex(out, c.value);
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

}  // namespace tavrisk::cli
