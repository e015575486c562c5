#include "number_io.h"

namespace tavrisk {

InputValue ReadInput(const QString& text, Precision precision, const QLocale& locale)
{
    QString normalized = text.normalized(QString::NormalizationForm_KC).trimmed();
    const QString separator = locale.decimalPoint();
    if (separator != QLatin1String(".")) {
        // In a comma locale the full stop groups thousands: refuse it rather
        // than read a number nobody meant.
        if (normalized.contains(QLatin1Char('.')))
            return {NumberTextStatus::NotANumber, 0.0};
        normalized.replace(separator, QLatin1String("."));
    }
    const QByteArray ascii = normalized.toUtf8();
    const std::string_view view(ascii.constData(), static_cast<std::size_t>(ascii.size()));
    if (precision == Precision::Single) {
        const ParsedNumber<float> parsed = ParseDecimalSingle(view);
        return {parsed.status, parsed.value};
    }
    const ParsedNumber<double> parsed = ParseDecimalDouble(view);
    return {parsed.status, parsed.value};
}

QString FormatResult(double value, ResultPattern pattern, const QLocale& locale)
{
    QString text = QString::fromStdString(FormatFixed(value, MaxDecimals(pattern)));
    const QString separator = locale.decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString LocalizeDefaultText(const QString& fullStopText, const QLocale& locale)
{
    QString text = fullStopText;
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

}  // namespace tavrisk
