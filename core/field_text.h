// SPDX-License-Identifier: MIT
#pragma once
// The texts of fields, in and out, for every front end: what a user typed becomes
// a number (ReadInput), a number becomes the text of a result field (FormatResult),
// and an unreadable text is quoted in a warning so that the user sees what is wrong.
//
// Texts are UTF-8. The locale enters only as a NumberFormat (its decimal separator
// and minus sign), so this needs no locale library.

#include <string>
#include <string_view>

#include "number_text.h"
#include "utf8_text.h"

namespace tavrisk {

enum class Precision { Single, Double };

// "0.0##" shows one to three decimals, "0.0###" one to four; a whole number (a
// count, such as the number of draws) is shown without a decimal separator. A
// verdict is no number: the calculation writes its word as it is ("满足", "用"). A
// name is a text the run takes from the user's data (a press's model from the
// shop's press list), or a word saying why there is none.
enum class ResultPattern { UpToThreeDecimals, UpToFourDecimals, WholeNumber, Verdict, Name };

constexpr int MaxDecimals(ResultPattern pattern)
{
    switch (pattern) {
    case ResultPattern::UpToThreeDecimals:
        return 3;
    case ResultPattern::UpToFourDecimals:
        return 4;
    case ResultPattern::WholeNumber:
    case ResultPattern::Verdict:
    case ResultPattern::Name:
        break;
    }
    return 0;
}

// The two signs of a number that depend on the user's locale, in UTF-8.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string minusSign = "-";  // the locale's own; the ASCII one is always read too
};

struct InputValue {
    NumberTextStatus status;
    double value;  // exactly the single-precision value when read in single precision
};

// Reads a number as typed. Blanks around it are ignored (the ideographic space
// U+3000 is a blank). The full-width forms U+FF01–U+FF5E that a Chinese input
// method types count as their ASCII twins, and the locale's own minus sign (U+2212
// in some locales) as '-'. Every other non-ASCII character is refused: "10²" or
// "⑫" are not numbers, rather than 102 and 12. Grouping separators, "inf", "nan"
// and hexadecimal are refused; so is a value beyond the range of the precision.
InputValue ReadInput(std::string_view text, Precision precision, const NumberFormat& format = {});

// The text of a result field: fixed notation from the exact binary value, no
// exponent, no grouping, the locale's decimal separator, never "-0.0".
std::string FormatResult(double value, ResultPattern pattern, const NumberFormat& format = {});

// Default texts are written with a full stop; a comma locale shows them with its
// comma, so that a screen reads its own defaults.
std::string LocalizeDefaultText(std::string_view fullStopText, const NumberFormat& format = {});

// A typed text as a warning quotes it: trimmed, invisible and direction-changing
// characters written out as "<U+202E>", bytes that are not UTF-8 as "<0xFF>", and a
// long text cut on character boundaries to a window around the first character
// that cannot belong to a number.
std::string QuoteForMessage(std::string_view text, const NumberFormat& format = {});

// A typed text as the calculation sheet records it, whole and on one line. A text
// that reads as a number stays exactly as typed (tabs or line breaks around it
// become blanks); in any other, invisible and direction-changing characters (tabs
// and line breaks too) and bytes that are not UTF-8 are written out as
// QuoteForMessage writes them ("<U+202E>", "<0xFF>"), so that the sheet shows
// what the warning beside it quotes, and its text is UTF-8.
std::string QuoteTypedText(std::string_view text, const NumberFormat& format = {});

}  // namespace tavrisk

namespace tavrisk {

// A text as a cell of a file that a spreadsheet opens (the batch's CSV, the
// calculation sheet's tab-separated copy), shown and never run. A number that
// ReadInput reads stays exactly as written ("-0.5" stays "-0.5"). Any other text
// that starts with '=', '+', '-', '@', a tab or a carriage return, which a
// spreadsheet takes for a formula, gets a "'" in front; characters a user cannot
// see (control characters, direction marks) are written out as a warning writes
// them ("<U+001B>"), and bytes that are not UTF-8 as "<0xFF>".
std::string SpreadsheetCellText(std::string_view text, const NumberFormat& format = {});

// Whether SpreadsheetCellText gives the text back unchanged without reading it:
// printable ASCII that does not start like a formula. Most cells are; this spares
// them the rest.
inline bool IsPlainCellText(std::string_view text)
{
    if (!text.empty()) {
        const char first = text.front();
        if (first == '=' || first == '+' || first == '-' || first == '@')
            return false;
    }
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

}  // namespace tavrisk
