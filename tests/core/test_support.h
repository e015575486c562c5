// SPDX-License-Identifier: MIT
#pragma once
// What a result field would show: the tests compare displayed texts, because the
// program promises exactness to the last shown decimal and no further.

#include <string>

#include "number_text.h"

namespace tavrisk::testing {

inline std::string Shown3(double value) { return FormatFixed(value, 3); }  // "0.0##"
inline std::string Shown4(double value) { return FormatFixed(value, 4); }  // "0.0###"

}  // namespace tavrisk::testing

#include <cctype>

#include <gtest/gtest.h>

namespace tavrisk::testing {

// Test names from the `name` of each row ("R/t 2.5" → "R_t_2_5"), so that a case
// reads in the output and `ctest -R` can pick it.
inline std::string Identifier(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (word)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "unnamed" : name;
}

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return Identifier(info.param.name);
    }
};

}  // namespace tavrisk::testing
