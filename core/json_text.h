// SPDX-License-Identifier: MIT
#pragma once
// Texts as JSON string literals, for every front end that answers in JSON (the
// command line's --json, the Web page's module). Nothing a text holds can break
// the document: bytes that are not UTF-8 become U+FFFD.

#include <string>
#include <string_view>

namespace tavrisk {

// `text` as a JSON string literal, quotes included, appended to `json`: quotes,
// backslashes and control characters escaped, and U+2028 and U+2029, which end a
// line in JavaScript, where the JSON may be pasted.
void AppendJsonString(std::string& json, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace tavrisk
