#pragma once
// What every fuzz target asserts about the texts the program shows, and how it
// stops: a violated promise aborts with the reason, so that libFuzzer (or the
// corpus replay in the normal test run) reports the input that broke it.

#include <QLocale>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "plain_decimal.h"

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

using testing::IsPlainDecimal;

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
