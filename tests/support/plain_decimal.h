// SPDX-License-Identifier: MIT
#pragma once
// The shape every result text must have, shared by the fuzz targets and the soak
// test: -?[0-9]+<separator>[0-9]{1,maxDecimals}, so no exponent, no grouping, no
// "inf" or "nan", and never a negative zero ("-0.0").

#include <QChar>
#include <QString>

namespace tavrisk::testing {

inline bool IsPlainDecimal(const QString& text, QChar separator, int maxDecimals)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (negative)
        ++i;
    const qsizetype integerStart = i;
    bool nonZero = false;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        nonZero |= text[i++] != QLatin1Char('0');
    if (i == integerStart || i == text.size() || text[i] != separator)
        return false;
    const qsizetype decimalsStart = ++i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        nonZero |= text[i++] != QLatin1Char('0');
    const qsizetype decimals = i - decimalsStart;
    if (i != text.size() || decimals < 1 || decimals > maxDecimals)
        return false;
    return !negative || nonZero;
}

}  // namespace tavrisk::testing
