// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets of tavrisk-calc assert besides what every target does:
// text that may go to a terminal or a file as it is.

#include <string_view>

#include "fuzz_checks.h"
#include "utf8_text.h"

namespace tavrisk::fuzzing {

// Text that can go to a terminal or into a file as it is: UTF-8, and no control
// character (C0, DEL or C1) but the line breaks and tabs that `allowed` names.
inline bool IsPrintableText(std::string_view text, std::string_view allowed = "")
{
    if (!IsValidUtf8(text))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 || byte == 0x7F) && allowed.find(text[i]) == std::string_view::npos)
            return false;
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

}  // namespace tavrisk::fuzzing
