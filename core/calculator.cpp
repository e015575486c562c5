// SPDX-License-Identifier: MIT
#include "calculator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "calculator_record.h"
#include "input_checks.h"
#include "working_text.h"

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

std::string ArithmeticFailureMessage(ArithmeticFailure failure, std::string_view what)
{
    const std::string general = ArithmeticFailureMessage(failure);
    // "无法计算：…" becomes "无法计算冲裁力 F：…".
    const std::string_view head = "无法计算";
    return std::string(head) + std::string(what) + general.substr(head.size());
}

std::string_view InputAsciiAlias(std::string_view symbol)
{
    // One name each, the Greek letter spelled out and the Chinese index said in
    // English, so that a shell script or a spreadsheet without Chinese input can
    // name every input; each calculator's record names those of its inputs.
    for (const CalculatorRecord* record : CalculatorRecords())
        for (const AsciiAlias& alias : record->asciiAliases)
            if (alias.symbol == symbol)
                return alias.alias;
    return {};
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
                             const std::vector<std::string>& inputTexts, const NumberFormat& format,
                             WorkingRecord record, RunData data)
    : calculator_(calculator),
      inputTexts_(inputTexts),
      format_(format),
      record_(record),
      data_(data)
{
    outcome_.resultTexts.resize(calculator.results.size());
}

std::optional<InputValues> Recalculation::ReadInputs()
{
    const bool single = calculator_.precision == Precision::Single;
    // Without the working, the step is never filled: nothing is built for it.
    WorkingStep reading{.kind = WorkingStepKind::Reading};
    if (Explaining())
        reading.title =
            single ? "读入输入值，按单精度（32 位）存储" : "读入输入值，按双精度（64 位）存储";
    InputValues values;
    for (std::size_t i = 0; i < calculator_.inputs.size(); ++i) {
        const std::string_view text = i < inputTexts_.size() ? inputTexts_[i] : std::string_view();
        if (calculator_.inputs[i].IsChoice()) {
            if (!ReadChoice(i, text, reading, values))
                return std::nullopt;
            continue;
        }
        const InputValue input = ReadInput(text, calculator_.precision, format_);
        if (input.status == NumberTextStatus::Empty && calculator_.inputs[i].mayStayEmpty) {
            if (Explaining()) {
                if (!reading.explanation.empty())
                    reading.explanation += "，";
                reading.explanation += calculator_.inputs[i].symbol + " 未输入（只在用到时才需要）";
            }
            values.Add(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        if (input.status != NumberTextStatus::Ok) {
            std::string message =
                UnreadableInputMessage(calculator_.inputs[i].symbol, text, input.status, format_);
            if (Explaining()) {
                reading.kind = WorkingStepKind::Failure;
                reading.title = "读入输入值";
                reading.message = message;
                Explain(std::move(reading));
            }
            Warn(std::move(message));
            return std::nullopt;
        }
        if (Explaining()) {
            if (!reading.explanation.empty())
                reading.explanation += "，";
            reading.explanation +=
                calculator_.inputs[i].symbol + " = " +
                (single ? Number(static_cast<float>(input.value)) : Number(input.value));
        }
        values.Add(input.value);
    }
    if (Explaining())
        Explain(std::move(reading));
    return values;
}

bool Recalculation::ReadChoice(std::size_t index, std::string_view text, WorkingStep& reading,
                               InputValues& values)
{
    const InputDefinition& input = calculator_.inputs[index];
    const std::optional<std::size_t> chosen = MatchChoice(input, text);
    if (!chosen) {
        std::string message = UnknownChoiceMessage(input, text, format_);
        if (Explaining()) {
            reading.kind = WorkingStepKind::Failure;
            reading.title = "读入输入值";
            reading.message = message;
            Explain(std::move(reading));
        }
        Warn(std::move(message));
        return false;
    }
    if (Explaining()) {
        if (!reading.explanation.empty())
            reading.explanation += "，";
        reading.explanation += input.symbol + " = " + input.choices[*chosen].text;
    }
    values.Add(static_cast<double>(*chosen));
    return true;
}

void Recalculation::Write(std::size_t resultIndex, double value)
{
    std::string& text = outcome_.resultTexts.at(resultIndex);
    text = FormatResult(value, calculator_.results.at(resultIndex).pattern, format_);
    if (calculator_.checksShownSize) {
        CheckShownSize(resultIndex, value, text);
        if (emptyResults_)  // refused: the working shows no text for it
            return;
    }
    MarkShown(resultIndex);
}

void Recalculation::WriteVerdict(std::size_t resultIndex, std::string_view text)
{
    if (emptyResults_)
        return;
    WriteText(resultIndex, std::string(text));
}

void Recalculation::WriteText(std::size_t resultIndex, std::string text)
{
    outcome_.resultTexts.at(resultIndex) = std::move(text);
    MarkShown(resultIndex);
}

void Recalculation::MarkShown(std::size_t resultIndex)
{
    if (!Explaining())
        return;
    // The step that formed this value says where it went.
    for (auto step = outcome_.working.rbegin(); step != outcome_.working.rend(); ++step) {
        if (step->result == resultIndex) {
            step->shown =
                calculator_.results[resultIndex].symbol + " = " + outcome_.resultTexts[resultIndex];
            break;
        }
    }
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

namespace {

bool ShownAsZero(const std::string& text)
{
    for (const char c : text)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

}  // namespace

// A result too long for its field, or one that only rounding made zero, means an
// input of the wrong magnitude (a unit slip, a mistyped exponent): said, not shown.
void Recalculation::CheckShownSize(std::size_t resultIndex, double value, const std::string& text)
{
    if (emptyResults_)
        return;
    const std::string& symbol = calculator_.results[resultIndex].symbol;
    if (std::fabs(value) >= LargestShownResult) {
        std::string message = symbol + " = " + MessageNumber(value) +
                              "，整数部分超过 12 位，结果框无法完整显示：请检查输入的数值及其单位";
        Guard({.title = symbol + " 超出结果框能显示的位数",
               .formula = "|" + symbol + "| ≥ 10¹²",
               .substituted = Substitute("|{}| ≥ {}", value, LargestShownResult)},
              message);
        return;
    }
    if (!ShownAsZero(text))
        anyShownNonZero_ = true;
    else if (value != 0.0 && !firstRoundedAway_) {
        firstRoundedAway_ = resultIndex;
        firstRoundedAwayValue_ = value;
    }
}

RecalculationOutcome Recalculation::TakeOutcome()
{
    if (!outcome_.warning && !anyShownNonZero_ && firstRoundedAway_) {
        const std::string& symbol = calculator_.results[*firstRoundedAway_].symbol;
        Guard({.title = "各结果按显示的位数均为零",
               .explanation = "非零的结果小于结果框显示的最小位数",
               .formula = symbol + " ≠ 0，显示为零",
               .substituted = Substitute("{}", firstRoundedAwayValue_)},
              symbol + " = " + MessageNumber(firstRoundedAwayValue_) +
                  "，各结果按显示的位数均为零：请检查输入的数值及其单位");
    }
    if (emptyResults_)
        for (std::string& text : outcome_.resultTexts)
            text.clear();
    return std::move(outcome_);
}

void Recalculation::Warn(std::string message)
{
    if (!outcome_.warning)  // one warning per run: the first condition found
        outcome_.warning = std::move(message);
}

void Recalculation::Fail(ArithmeticFailure failure)
{
    emptyResults_ = true;
    Warn(ArithmeticFailureMessage(failure));
}

void Recalculation::Explain(WorkingStep&& step)
{
    if (Explaining())
        outcome_.working.push_back(std::move(step));
}

void Recalculation::Guard(WorkingStep&& step, std::string_view message)
{
    emptyResults_ = true;
    if (!Explaining())
        return Warn(std::string(message));
    step.kind = WorkingStepKind::Guard;
    step.value = "成立";
    step.message = message;
    Explain(std::move(step));
    Warn(std::string(message));
}

void Recalculation::Check(WorkingStep&& step, bool holds, std::string_view message)
{
    if (!Explaining()) {
        if (holds)
            Warn(std::string(message));
        return;
    }
    step.kind = WorkingStepKind::Check;
    step.value = holds ? "成立" : "不成立";
    if (holds)
        step.message = message;
    Explain(std::move(step));
    if (holds)
        Warn(std::string(message));
}

void Recalculation::Fail(ArithmeticFailure failure, WorkingStep&& failingStep)
{
    FailWith(ArithmeticFailureMessage(failure), std::move(failingStep));
}

void Recalculation::FailForming(ArithmeticFailure failure, WorkingStep&& failingStep)
{
    // The title up to its first colon names the value: "推件力 F推：把…推出" → "推件力 F推".
    const std::string_view title = failingStep.title;
    FailWith(ArithmeticFailureMessage(failure, title.substr(0, title.find("："))),
             std::move(failingStep));
}

void Recalculation::FailWith(std::string message, WorkingStep&& failingStep)
{
    emptyResults_ = true;
    if (Explaining()) {
        failingStep.kind = WorkingStepKind::Failure;
        failingStep.message = message;
        Explain(std::move(failingStep));
    }
    Warn(std::move(message));
}

void Recalculation::Note(WorkingStep&& step, std::string message)
{
    if (Explaining()) {
        step.kind = WorkingStepKind::Note;
        step.message = message;
        Explain(std::move(step));
    }
    outcome_.notes.push_back(std::move(message));
}

void Recalculation::AdoptNote(const std::string& message)
{
    for (const std::string& note : outcome_.notes)
        if (note == message)
            return;
    outcome_.notes.push_back(message);
}

void Recalculation::HintInput(std::size_t index, std::string text)
{
    if (outcome_.inputHints.size() <= index)
        outcome_.inputHints.resize(calculator_.inputs.size() > index ? calculator_.inputs.size()
                                                                     : index + 1);
    outcome_.inputHints[index] = std::move(text);
}

std::string Recalculation::Number(float value) const
{
    return Explaining() ? WorkingNumber(value, format_) : std::string();
}

std::string Recalculation::Number(double value) const
{
    return Explaining() ? MessageNumber(value) : std::string();
}

std::string Recalculation::MessageNumber(double value) const
{
    // A single-precision calculator's working shows each double exactly, beside the
    // float it is stored as: that rounding is what it explains. A double-precision
    // calculator's values are written as a colleague checks them, without the
    // binary grid's last digits.
    return calculator_.precision == Precision::Double ? WorkingFigure(value, format_)
                                                      : WorkingNumber(value, format_);
}

std::string Recalculation::Operand(float value) const
{
    if (!Explaining())
        return {};
    return std::signbit(value) ? "(" + Number(value) + ")" : Number(value);
}

std::string Recalculation::Operand(double value) const
{
    if (!Explaining())
        return {};
    return value < 0.0 ? "(" + Number(value) + ")" : Number(value);
}

RecalculationOutcome RunRecalculate(const Calculator& calculator,
                                    const std::vector<std::string>& inputTexts,
                                    const NumberFormat& format, WorkingRecord record, RunData data)
{
    Recalculation run(calculator, inputTexts, format, record, data);
    if (const std::optional<InputValues> inputs = run.ReadInputs()) {
        CheckInputMagnitudes(run, calculator, *inputs);
        if (!run.Stopped())
            calculator.recalculate(run, *inputs);
    }
    return run.TakeOutcome();
}

const std::vector<const Calculator*>& Calculators()
{
    static const std::vector<const Calculator*> all = [] {
        std::vector<const Calculator*> calculators;
        for (const CalculatorRecord* record : CalculatorRecords())
            calculators.push_back(record->calculator);
        return calculators;
    }();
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
    for (const InputDefinition& input : calculator.inputs)
        texts.push_back(input.IsChoice() ? input.defaultText
                                         : LocalizeDefaultText(input.defaultText, format));
    return texts;
}

}  // namespace tavrisk
