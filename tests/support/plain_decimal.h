// SPDX-License-Identifier: MIT
#pragma once
// The shape every result text must have, shared by the fuzz targets and the soak
// test: -?[0-9]+<separator>[0-9]{1,maxDecimals}, so no exponent, no grouping, no
// "inf" or "nan", and never a negative zero ("-0.0"). A whole number (maxDecimals
// 0, a count) is -?[0-9]+ without a separator, and never "-0".

#include <string_view>

namespace tavrisk::testing {

inline bool IsPlainDecimal(std::string_view text, std::string_view separator, int maxDecimals)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    const std::size_t integerStart = i;
    bool nonZero = false;
    while (isDigit(i))
        nonZero |= text[i++] != '0';
    if (i == integerStart)
        return false;
    if (maxDecimals == 0)
        return i == text.size() && (!negative || nonZero);
    if (text.substr(i, separator.size()) != separator)
        return false;
    i += separator.size();
    const std::size_t decimalsStart = i;
    while (isDigit(i))
        nonZero |= text[i++] != '0';
    const std::size_t decimals = i - decimalsStart;
    if (i != text.size() || decimals < 1 || decimals > static_cast<std::size_t>(maxDecimals))
        return false;
    return !negative || nonZero;
}

}  // namespace tavrisk::testing

#ifdef QT_CORE_LIB
#include <QString>

namespace tavrisk::testing {

inline bool IsPlainDecimal(const QString& text, QChar separator, int maxDecimals)
{
    return IsPlainDecimal(text.toStdString(), QString(separator).toStdString(), maxDecimals);
}

}  // namespace tavrisk::testing
#endif
