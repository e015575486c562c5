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
