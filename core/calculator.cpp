#include "calculator.h"

namespace tavrisk {

std::string ArithmeticFailureMessage(ArithmeticFailure failure)
{
    switch (failure) {
    case ArithmeticFailure::DivisionByZero:
        return "无法计算：除数为零，请检查输入的参数";
    case ArithmeticFailure::NegativeSquareRoot:
        return "无法计算：负数不能开平方，请检查输入的参数";
    case ArithmeticFailure::OutOfRange:
        break;
    }
    return "无法计算：结果超出数值范围，请检查输入的参数";
}

std::string UnreadableInputMessage(std::string_view symbol, std::string_view text,
                                   NumberTextStatus status, const NumberFormat& format)
{
    const std::string name(symbol);
    switch (status) {
    case NumberTextStatus::Empty:
        return name + " 未输入数值";
    case NumberTextStatus::OutOfRange:
        return name + " 的数值超出范围";
    case NumberTextStatus::NotANumber:
    case NumberTextStatus::Ok:
        break;
    }
    const std::string quoted = QuoteForMessage(text, format);
    if (quoted.empty())
        return name + " 未输入数值";
    return name + " 的输入“" + quoted + "”不是有效的数字";
}

Recalculation::Recalculation(const Calculator& calculator,
                             const std::vector<std::string>& inputTexts, const NumberFormat& format)
    : calculator_(calculator), inputTexts_(inputTexts), format_(format)
{
    outcome_.resultTexts.resize(calculator.results.size());
}

std::optional<InputValues> Recalculation::ReadInputs()
{
    std::vector<double> values;
    values.reserve(calculator_.inputs.size());
    for (std::size_t i = 0; i < calculator_.inputs.size(); ++i) {
        const std::string_view text = i < inputTexts_.size() ? inputTexts_[i] : std::string_view();
        const InputValue input = ReadInput(text, calculator_.precision, format_);
        if (input.status != NumberTextStatus::Ok) {
            Warn(UnreadableInputMessage(calculator_.inputs[i].symbol, text, input.status, format_));
            return std::nullopt;
        }
        values.push_back(input.value);
    }
    return InputValues(std::move(values));
}

void Recalculation::Write(std::size_t resultIndex, double value)
{
    outcome_.resultTexts.at(resultIndex) =
        FormatResult(value, calculator_.results.at(resultIndex).pattern, format_);
}

namespace {

template <typename T>
bool WriteChecked(Recalculation& run, std::size_t resultIndex, const Checked<T>& value)
{
    if (!value) {
        run.Fail(value.failure());
        return false;
    }
    run.Write(resultIndex, static_cast<double>(*value));
    return true;
}

}  // namespace

bool Recalculation::Write(std::size_t resultIndex, const Checked<float>& value)
{
    return WriteChecked(*this, resultIndex, value);
}

bool Recalculation::Write(std::size_t resultIndex, const Checked<double>& value)
{
    return WriteChecked(*this, resultIndex, value);
}

void Recalculation::Warn(std::string message)
{
    if (!outcome_.warning)  // one warning per run: the first condition found
        outcome_.warning = std::move(message);
}

void Recalculation::Fail(ArithmeticFailure failure) { Warn(ArithmeticFailureMessage(failure)); }

RecalculationOutcome RunRecalculate(const Calculator& calculator,
                                    const std::vector<std::string>& inputTexts,
                                    const NumberFormat& format)
{
    Recalculation run(calculator, inputTexts, format);
    if (const std::optional<InputValues> inputs = run.ReadInputs())
        calculator.recalculate(run, *inputs);
    return run.TakeOutcome();
}

const std::array<const Calculator*, CalculatorCount>& Calculators()
{
    static const std::array<const Calculator*, CalculatorCount> all{
        &LBendCalculator(),           &UBendCalculator(),       &CupCalculator(),
        &FlangedCupCalculator(),      &PreHoleFlangingCalculator(), &DrawnFlangeCalculator(),
        &SpringbackCalculator()};
    return all;
}

const Calculator* FindCalculator(std::string_view id)
{
    for (const Calculator* calculator : Calculators())
        if (calculator->id == id)
            return calculator;
    return nullptr;
}

std::vector<std::string> DefaultInputTexts(const Calculator& calculator, const NumberFormat& format)
{
    std::vector<std::string> texts;
    texts.reserve(calculator.inputs.size());
    for (const InputSpec& input : calculator.inputs)
        texts.push_back(LocalizeDefaultText(input.defaultText, format));
    return texts;
}

}  // namespace tavrisk
