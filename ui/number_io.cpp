// SPDX-License-Identifier: MIT
#include "number_io.h"

namespace tavrisk {

NumberFormat NumberFormatOf(const QLocale& locale)
{
    return {locale.decimalPoint().toStdString(), locale.negativeSign().toStdString()};
}

InputValue ReadInput(const QString& text, Precision precision, const QLocale& locale)
{
    return ReadInput(text.toStdString(), precision, NumberFormatOf(locale));
}

QString FormatResult(double value, ResultPattern pattern, const QLocale& locale)
{
    return QString::fromStdString(FormatResult(value, pattern, NumberFormatOf(locale)));
}

QString LocalizeDefaultText(const QString& fullStopText, const QLocale& locale)
{
    return QString::fromStdString(
        LocalizeDefaultText(fullStopText.toStdString(), NumberFormatOf(locale)));
}

}  // namespace tavrisk
