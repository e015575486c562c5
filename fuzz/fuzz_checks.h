#pragma once
// What every fuzz target asserts about the texts the program shows, and how it
// stops: a violated promise aborts with the reason, so that libFuzzer (or the
// corpus replay in the normal test run) reports the input that broke it.

#include <QLocale>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace tavrisk::fuzzing {

[[noreturn]] inline void Violated(const char* what, const QString& detail)
{
    std::fprintf(stderr, "\nPROMISE BROKEN: %s\n  %s\n", what, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

#define TAVRISK_FUZZ_CHECK(condition, detail)                        \
    do {                                                             \
        if (!(condition))                                            \
            ::tavrisk::fuzzing::Violated(#condition, (detail));      \
    } while (false)

// -?[0-9]+<separator>[0-9]{1,maxDecimals}: no exponent, no grouping, no "inf"
// or "nan", and never a negative zero ("-0.0").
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

inline QChar Separator(const QLocale& locale) { return locale.decimalPoint().at(0); }

// The locales a user of the program is likely to run it in: the C locale and
// Chinese write a full stop, German a comma.
inline const QLocale& FullStopLocale()
{
    static const QLocale locale = QLocale::c();
    return locale;
}
inline const QLocale& ChineseLocale()
{
    static const QLocale locale(QLocale::Chinese, QLocale::China);
    return locale;
}
inline const QLocale& CommaLocale()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

}  // namespace tavrisk::fuzzing
