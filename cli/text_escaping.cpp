// SPDX-License-Identifier: MIT
#include "text_escaping.h"

#include <cstdint>

#include "field_text.h"

namespace tavrisk::cli {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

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
        const Utf8CodePoint c = DecodeUtf8At(text, offset);
        if (c.value == NotUtf8 || IsControl(c.value)) {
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

}  // namespace tavrisk::cli
