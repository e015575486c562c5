// Any text typed into an input field: ReadInput either refuses it or gives a
// finite number of the field's precision, and that number shown as a result is a
// plain decimal that reads back as (almost) the same number.

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "fuzz_checks.h"
#include "number_io.h"

namespace {

using namespace tavrisk;
using namespace tavrisk::fuzzing;

QString Describe(const QString& text, Precision precision, const QLocale& locale)
{
    return QStringLiteral("text \"%1\" (%2 precision, locale %3)")
        .arg(text, precision == Precision::Single ? QStringLiteral("single")
                                                  : QStringLiteral("double"),
             locale.name());
}

double StepOf(double value, Precision precision)
{
    const double magnitude = std::fabs(value);
    if (precision == Precision::Single) {
        const float f = static_cast<float>(magnitude);
        return double(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
    }
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

void CheckShown(const InputValue& input, const QString& text, Precision precision,
                const QLocale& locale, ResultPattern pattern)
{
    const int decimals = MaxDecimals(pattern);
    const QString shown = FormatResult(input.value, pattern, locale);
    TAVRISK_FUZZ_CHECK(IsPlainDecimal(shown, Separator(locale), decimals),
                       Describe(text, precision, locale) + QStringLiteral(" shown as \"%1\"").arg(shown));

    // A result copied into an input field reads back as the number it shows.
    const InputValue back = ReadInput(shown, precision, locale);
    TAVRISK_FUZZ_CHECK(back.status == NumberTextStatus::Ok,
                       Describe(text, precision, locale) + QStringLiteral(" shown as \"%1\" is not readable").arg(shown));
    const double shownRounding = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    TAVRISK_FUZZ_CHECK(std::fabs(back.value - input.value) <=
                           shownRounding + StepOf(input.value, precision),
                       Describe(text, precision, locale) +
                           QStringLiteral(" shown as \"%1\" reads back as %2")
                               .arg(shown)
                               .arg(back.value, 0, 'g', 17));
}

InputValue CheckReading(const QString& text, Precision precision, const QLocale& locale)
{
    const InputValue input = ReadInput(text, precision, locale);
    if (input.status != NumberTextStatus::Ok)
        return input;
    TAVRISK_FUZZ_CHECK(std::isfinite(input.value), Describe(text, precision, locale));
    if (precision == Precision::Single)
        TAVRISK_FUZZ_CHECK(double(static_cast<float>(input.value)) == input.value,
                           Describe(text, precision, locale) + QStringLiteral(" is not a float"));

    // Only plain decimals are read: no "inf", "nan", hexadecimal or grouping.
    const QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
    for (const QChar c : plain) {
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('+') || c == QLatin1Char('-') ||
                             c == QLatin1Char('e') || c == QLatin1Char('E') ||
                             c == Separator(locale);
        TAVRISK_FUZZ_CHECK(allowed, Describe(text, precision, locale) +
                                        QStringLiteral(" was read although it holds '%1'").arg(c));
    }

    CheckShown(input, text, precision, locale, ResultPattern::UpToThreeDecimals);
    CheckShown(input, text, precision, locale, ResultPattern::UpToFourDecimals);
    return input;
}

bool SameReading(const InputValue& a, const InputValue& b)
{
    if (a.status != b.status)
        return false;
    return a.status != NumberTextStatus::Ok ||
           (a.value == b.value && std::signbit(a.value) == std::signbit(b.value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 512)  // a field holds a number, not a page
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(size));
    for (const Precision precision : {Precision::Single, Precision::Double}) {
        const InputValue c = CheckReading(text, precision, FullStopLocale());
        const InputValue zh = CheckReading(text, precision, ChineseLocale());
        CheckReading(text, precision, CommaLocale());
        TAVRISK_FUZZ_CHECK(SameReading(c, zh),
                           Describe(text, precision, ChineseLocale()) +
                               QStringLiteral(" reads differently from the C locale"));

        // The same number written with a comma reads the same in a comma locale.
        const QString plain = text.normalized(QString::NormalizationForm_KC);
        if (!plain.contains(QLatin1Char(','))) {
            QString withComma = plain;
            withComma.replace(QLatin1Char('.'), QLatin1Char(','));
            const InputValue de = ReadInput(withComma, precision, CommaLocale());
            TAVRISK_FUZZ_CHECK(SameReading(c, de),
                               Describe(withComma, precision, CommaLocale()) +
                                   QStringLiteral(" reads differently from \"%1\" in the C locale")
                                       .arg(plain));
        }
    }
    return 0;
}
