// SPDX-License-Identifier: MIT
#pragma once
// What every fuzz target asserts about the texts the program shows, and how it
// stops: a violated promise aborts with the reason, so that libFuzzer (or the
// corpus replay in the normal test run) reports the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "field_text.h"
#include "plain_decimal.h"

namespace tavrisk::fuzzing {

[[noreturn]] inline void Violated(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "\nPROMISE BROKEN: %s\n  %s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

#define TAVRISK_FUZZ_CHECK(condition, detail)                   \
    do {                                                        \
        if (!(condition))                                       \
            ::tavrisk::fuzzing::Violated(#condition, (detail)); \
    } while (false)

using testing::IsPlainDecimal;

// The number formats a user of the program is likely to meet: a full stop (C,
// Chinese), a comma (German), and a comma with the locale's own minus sign U+2212
// (Swedish).
struct NamedFormat {
    const char* name;
    NumberFormat format;
};

inline const NamedFormat& FullStopFormat()
{
    static const NamedFormat format{"full stop", {".", "-"}};
    return format;
}
inline const NamedFormat& CommaFormat()
{
    static const NamedFormat format{"comma", {",", "-"}};
    return format;
}
inline const NamedFormat& SwedishFormat()
{
    static const NamedFormat format{"comma, U+2212 minus", {",", "\u2212"}};
    return format;
}

// The text with its full stops (ASCII or full-width) written as commas, or nothing
// when it already holds a comma.
inline bool WithCommas(const std::string& text, std::string& out)
{
    static const std::string fullWidthStop = "\uFF0E", fullWidthComma = "\uFF0C";
    if (text.find(',') != std::string::npos || text.find(fullWidthComma) != std::string::npos)
        return false;
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, fullWidthStop.size(), fullWidthStop) == 0) {
            out += ',';
            i += fullWidthStop.size();
        } else {
            out += text[i] == '.' ? ',' : text[i];
            ++i;
        }
    }
    return true;
}

}  // namespace tavrisk::fuzzing
