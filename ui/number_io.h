#pragma once
// Field texts to numbers and numbers to result texts, in the user's locale.

#include <QLocale>
#include <QString>

#include "number_text.h"

namespace tavrisk {

enum class Precision { Single, Double };

// "0.0##" shows one to three decimals, "0.0###" one to four.
enum class ResultPattern { UpToThreeDecimals, UpToFourDecimals };

constexpr int MaxDecimals(ResultPattern pattern)
{
    return pattern == ResultPattern::UpToThreeDecimals ? 3 : 4;
}

struct InputValue {
    NumberTextStatus status;
    double value;  // exactly the single-precision value when read in single precision
};

// Reads a number as typed: blanks around it are ignored, full-width digits, full
// stop and minus from a Chinese input method count as their ASCII forms (NFKC),
// and the decimal separator is the locale's. Grouping separators, "inf", "nan" and
// hexadecimal are refused; so is a value beyond the range of the precision.
InputValue ReadInput(const QString& text, Precision precision, const QLocale& locale = QLocale());

// The text of a result field: fixed notation from the exact binary value, no
// exponent, no grouping, the locale's decimal separator, never "-0.0".
QString FormatResult(double value, ResultPattern pattern, const QLocale& locale = QLocale());

// Default texts are written with a full stop; a comma locale shows them with its
// comma so that the screen reads its own defaults.
QString LocalizeDefaultText(const QString& fullStopText, const QLocale& locale = QLocale());

}  // namespace tavrisk
