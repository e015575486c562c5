// SPDX-License-Identifier: MIT
#pragma once
// Texts that came from outside (arguments, file contents) written back out safely:
// in a message on the terminal (JSON strings: the engine's json_text.h). Nothing a user typed can
// move the cursor, change the terminal's colours or break the JSON.

#include <string>
#include <string_view>

namespace tavrisk::cli {

// "text" in double quotes for a message: quotes and backslashes escaped, control
// characters and bytes that are not UTF-8 as \xNN, invisible and direction-changing
// characters as \u{200E}, and a long text cut to its first 60 characters with "…".
std::string Quoted(std::string_view text);

}  // namespace tavrisk::cli
