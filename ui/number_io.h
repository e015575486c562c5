// SPDX-License-Identifier: MIT
#pragma once
// Field texts to numbers and numbers to result texts, in the user's locale: the
// engine's ReadInput and FormatResult with the locale's decimal separator and
// minus sign.

#include <QLocale>
#include <QString>

#include "field_text.h"

namespace tavrisk {

// The decimal separator and minus sign of a locale, as the engine takes them.
NumberFormat NumberFormatOf(const QLocale& locale = QLocale());

// Reads a number as typed (see the engine's ReadInput): blanks around it ignored,
// full-width forms read as their ASCII twins, the locale's separator.
InputValue ReadInput(const QString& text, Precision precision, const QLocale& locale = QLocale());

// The text of a result field: fixed notation, the locale's decimal separator.
QString FormatResult(double value, ResultPattern pattern, const QLocale& locale = QLocale());

// Default texts are written with a full stop; a comma locale shows them with its
// comma so that the screen reads its own defaults.
QString LocalizeDefaultText(const QString& fullStopText, const QLocale& locale = QLocale());

}  // namespace tavrisk
