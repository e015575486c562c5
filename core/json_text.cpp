// SPDX-License-Identifier: MIT
#include "json_text.h"

#include "field_text.h"

namespace tavrisk {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendUnicodeEscape(std::string& json, char32_t c)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    json += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        json += kHex[(c >> shift) & 0xF];
}

}  // namespace

void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    for (std::size_t offset = 0; offset < text.size();) {
        // A run of printable ASCII, the bulk of any text, goes in at once.
        std::size_t plain = offset;
        while (plain < text.size()) {
            const auto byte = static_cast<unsigned char>(text[plain]);
            if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\')
                break;
            ++plain;
        }
        if (plain > offset) {
            json.append(text, offset, plain - offset);
            offset = plain;
            continue;
        }
        const Utf8CodePoint c = DecodeUtf8At(text, offset);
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
        case NotUtf8:
            json += "\\uFFFD";
            break;
        default:
            if (IsControl(c.value) || c.value == 0x2028 || c.value == 0x2029)
                AppendUnicodeEscape(json, c.value);
            else
                json.append(text, offset, c.length);
        }
        offset += c.length;
    }
    json += '"';
}

std::string JsonString(std::string_view text)
{
    std::string json;
    json.reserve(text.size() + 2);
    AppendJsonString(json, text);
    return json;
}

}  // namespace tavrisk
