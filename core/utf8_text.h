// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 text as every front end reads it: one code point at a time, with a stray
// byte never stopping the reader, and the one rule for the characters a user cannot
// see (or that turn the text around them), which every message, sheet and file
// writes out by their code point instead of raw.

#include <cstddef>
#include <string_view>

namespace tavrisk {

// Whether a text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

// One code point of a UTF-8 text, decoded at a byte offset. A byte that does not
// start a valid sequence (overlong, surrogate, beyond U+10FFFF, cut short) comes
// back as NotUtf8 with length 1, so a reader always moves on.
inline constexpr char32_t NotUtf8 = 0xFFFFFFFF;
struct Utf8CodePoint {
    char32_t value;  // NotUtf8 for a stray byte
    std::size_t length;
};
Utf8CodePoint DecodeUtf8At(std::string_view text, std::size_t offset);

// Characters a user cannot see, or that turn the text around them: control
// characters, blanks other than the plain space, zero-width and direction marks,
// variation selectors, tags. Written out as "<U+202E>" wherever a typed text is
// shown, so that what was typed is what is seen.
bool IsInvisibleCharacter(char32_t c);

}  // namespace tavrisk
