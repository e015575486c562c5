#include "recalculation.h"

namespace tavrisk {

QString FieldSymbol(const QString& caption)
{
    QString symbol = caption;
    symbol.remove(QLatin1Char('='));
    return symbol.trimmed();
}

namespace {

QString ArithmeticFailureMessage(ArithmeticFailure failure)
{
    switch (failure) {
    case ArithmeticFailure::DivisionByZero:
        return QStringLiteral("无法计算：除数为零，请检查输入的参数");
    case ArithmeticFailure::NegativeSquareRoot:
        return QStringLiteral("无法计算：负数不能开平方，请检查输入的参数");
    case ArithmeticFailure::OutOfRange:
        break;
    }
    return QStringLiteral("无法计算：结果超出数值范围，请检查输入的参数");
}

template <typename T>
bool WriteChecked(Recalculation& run, int resultIndex, const Checked<T>& value)
{
    if (!value) {
        run.Fail(value.failure());
        return false;
    }
    run.Write(resultIndex, *value);
    return true;
}

// A pasted page of text would make the warning box as large as the screen.
QString QuotedForMessage(const QString& text)
{
    constexpr int kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    return text.left(kLongest) + QStringLiteral("…");
}

QString UnreadableInputMessage(const QString& symbol, const QString& text, NumberTextStatus status)
{
    switch (status) {
    case NumberTextStatus::Empty:
        return QStringLiteral("%1 未输入数值").arg(symbol);
    case NumberTextStatus::OutOfRange:
        return QStringLiteral("%1 的数值超出范围").arg(symbol);
    case NumberTextStatus::NotANumber:
    case NumberTextStatus::Ok:
        break;
    }
    if (text.trimmed().isEmpty())
        return QStringLiteral("%1 未输入数值").arg(symbol);
    return QStringLiteral("%1 的输入“%2”不是有效的数字").arg(symbol, QuotedForMessage(text));
}

}  // namespace

Recalculation::Recalculation(const ScreenDefinition& screen, const QStringList& inputTexts,
                             const QLocale& locale)
    : screen_(screen), inputTexts_(inputTexts), locale_(locale)
{
    for (std::size_t i = 0; i < screen.results.size(); ++i)
        outcome_.resultTexts.append(QString());
}

std::optional<InputValues> Recalculation::ReadInputs()
{
    std::vector<double> values;
    for (qsizetype i = 0; i < inputTexts_.size(); ++i) {
        const InputValue input = ReadInput(inputTexts_[i], screen_.precision, locale_);
        if (input.status != NumberTextStatus::Ok) {
            const QString symbol = FieldSymbol(screen_.inputs[static_cast<std::size_t>(i)].caption);
            Warn(UnreadableInputMessage(symbol, inputTexts_[i], input.status));
            return std::nullopt;
        }
        values.push_back(input.value);
    }
    return InputValues(std::move(values));
}

void Recalculation::Write(int resultIndex, double value)
{
    const ResultPattern pattern = screen_.results[static_cast<std::size_t>(resultIndex)].pattern;
    outcome_.resultTexts[resultIndex] = FormatResult(value, pattern, locale_);
}

bool Recalculation::Write(int resultIndex, const Checked<float>& value)
{
    return WriteChecked(*this, resultIndex, value);
}

bool Recalculation::Write(int resultIndex, const Checked<double>& value)
{
    return WriteChecked(*this, resultIndex, value);
}

void Recalculation::Warn(const QString& message)
{
    if (!outcome_.warning)  // one warning per run: the first condition found
        outcome_.warning = message;
}

void Recalculation::Fail(ArithmeticFailure failure) { Warn(ArithmeticFailureMessage(failure)); }

RecalculationOutcome RunRecalculate(const ScreenDefinition& screen, const QStringList& inputTexts,
                                    const QLocale& locale)
{
    Recalculation run(screen, inputTexts, locale);
    if (const std::optional<InputValues> inputs = run.ReadInputs())
        screen.recalculate(run, *inputs);
    return run.Outcome();
}

}  // namespace tavrisk
