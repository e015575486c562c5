// SPDX-License-Identifier: MIT
#include "chained_operation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "field_text.h"
#include "utf8_text.h"

namespace tavrisk {
namespace {

bool IsAsciiWordByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// `text` with every standing occurrence of the symbol `from` (not part of a longer
// name: no letter, digit or underscore and no further character of a symbol right
// beside it) written as `to`.
std::string RenamedSymbol(const std::string& text, const std::string& from, const std::string& to)
{
    std::string renamed;
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        const std::size_t end = at + from.size();
        const bool before = at > 0 && IsAsciiWordByte(text[at - 1]);
        const bool after =
            end < text.size() && (IsAsciiWordByte(text[end]) || text.compare(end, 3, "件") == 0 ||
                                  text.compare(end, 3, "凹") == 0);
        if (before || after || at < done)
            continue;
        renamed += text.substr(done, at - done) + to;
        done = end;
    }
    return renamed + text.substr(done);
}

std::optional<std::size_t> FindInput(const Calculator& calculator, std::string_view symbol)
{
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == symbol)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> FindResult(const Calculator& calculator, std::string_view symbol)
{
    for (std::size_t i = 0; i < calculator.results.size(); ++i)
        if (calculator.results[i].symbol == symbol)
            return i;
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : "; ") + fault;
    return text;
}

// The columns a caption's text takes in the captions' monospaced alignment: a
// Chinese character two, any other one.
std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = DecodeUtf8At(text, at);
        columns += c.value != NotUtf8 && c.value >= 0x2E80 ? 2 : 1;
        at += c.length;
    }
    return columns;
}

}  // namespace

std::size_t InputIndexOf(const Calculator& calculator, std::string_view symbol)
{
    if (const std::optional<std::size_t> index = FindInput(calculator, symbol))
        return *index;
    throw std::logic_error(calculator.id + " has no input " + std::string(symbol));
}

std::size_t ResultIndexOf(const Calculator& calculator, std::string_view symbol)
{
    if (const std::optional<std::size_t> index = FindResult(calculator, symbol))
        return *index;
    throw std::logic_error(calculator.id + " has no result " + std::string(symbol));
}

std::vector<std::string> BindingFaults(const Calculator& chain, const OperationBinding& binding)
{
    std::vector<std::string> faults;
    if (binding.calculator == nullptr)
        return {"“" + binding.title + "” names no calculator"};
    const Calculator& single = *binding.calculator;
    const std::string where = "“" + binding.title + "” (" + single.id + "): ";
    std::vector<int> fed(single.inputs.size(), 0);
    for (const FedInput& input : binding.inputs) {
        if (const std::optional<std::size_t> index = FindInput(single, input.input))
            ++fed[*index];
        else
            faults.push_back(where + single.id + " has no input " + input.input);
        const OperationSource& from = input.from;
        if (from.from == OperationSource::From::Input && !FindInput(chain, from.name))
            faults.push_back(where + chain.id + " has no input " + from.name);
        if (from.from == OperationSource::From::Result && !FindResult(chain, from.name))
            faults.push_back(where + chain.id + " has no result " + from.name);
    }
    for (std::size_t i = 0; i < fed.size(); ++i)
        if (fed[i] != 1)
            faults.push_back(where + "input " + single.inputs[i].symbol +
                             (fed[i] == 0 ? " is not fed" : " is fed twice"));
    for (const CarriedResult& carried : binding.results) {
        if (!FindResult(single, carried.result))
            faults.push_back(where + single.id + " has no result " + carried.result);
        if (!FindResult(chain, carried.into))
            faults.push_back(where + chain.id + " has no result " + carried.into);
    }
    return faults;
}

BoundOperation::BoundOperation(const Calculator& chain, OperationBinding binding)
    : binding_(std::move(binding)), chain_(&chain)
{
    if (const std::vector<std::string> faults = BindingFaults(chain, binding_); !faults.empty())
        throw std::logic_error(Joined(faults));
    const Calculator& single = *binding_.calculator;
    std::size_t formed = 0;
    for (const FedInput& input : binding_.inputs) {
        Fed fed{.input = InputIndexOf(single, input.input), .from = input.from.from};
        switch (input.from.from) {
        case OperationSource::From::Input:
            fed.source = InputIndexOf(chain, input.from.name);
            break;
        case OperationSource::From::Result:
            fed.source = ResultIndexOf(chain, input.from.name);
            break;
        case OperationSource::From::Formed:
            fed.source = formed++;
            break;
        }
        fed_.push_back(fed);
    }
    for (const CarriedResult& carried : binding_.results)
        carried_.push_back(
            {ResultIndexOf(single, carried.result), ResultIndexOf(chain, carried.into)});
}

RecalculationOutcome BoundOperation::Run(Recalculation& run, std::span<const std::string> formed,
                                         bool checkIsAdvice) const
{
    const Calculator& single = *binding_.calculator;
    std::vector<std::string> texts(single.inputs.size());
    for (const Fed& fed : fed_) {
        switch (fed.from) {
        case OperationSource::From::Input:
            texts[fed.input] = run.InputText(fed.source);
            break;
        case OperationSource::From::Result:
            texts[fed.input] = run.Shown(fed.source);
            break;
        case OperationSource::From::Formed:
            if (fed.source >= formed.size())
                throw std::logic_error("“" + binding_.title + "” is run without its formed texts");
            texts[fed.input] = formed[fed.source];
            break;
        }
    }
    run.Explain([&] {
        std::string fed;
        for (std::size_t i = 0; i < single.inputs.size(); ++i)
            fed += (i == 0 ? "" : "，") + single.inputs[i].symbol + " = " +
                   (texts[i].empty() ? std::string("（空）") : texts[i]);
        return WorkingStep{.title = binding_.title,
                           .explanation = "按“" + single.title + "”计算，输入其中的文本：" + fed};
    });
    // A text the chained calculator read in its own precision may not fit the single
    // calculator's (1e39 for a single-precision input): said of the chained
    // calculator's own input, or of the text it formed, never of the single's.
    // A double-precision single reads what the chained calculator read already.
    for (std::size_t k = 0; single.precision == Precision::Single && k < fed_.size(); ++k) {
        const Fed& fed = fed_[k];
        if (fed.from == OperationSource::From::Result)
            continue;
        const InputValue value = ReadInput(texts[fed.input], single.precision, run.Format());
        if (value.status != NumberTextStatus::OutOfRange)
            continue;
        RecalculationOutcome refused;
        refused.resultTexts.resize(single.results.size());
        refused.warning = UnreadableInputMessage(binding_.inputs[k].from.name, texts[fed.input],
                                                 value.status, run.Format());
        return refused;
    }
    RecalculationOutcome part =
        RunRecalculate(single, texts, run.Format(), run.Record(), run.Data());
    // The single's symbols of the inputs the chained calculator names otherwise (Kp
    // is K1 on the card, Rg is r): its warning and notes name the chained
    // calculator's, the fields the user typed.
    for (std::size_t k = 0; k < fed_.size(); ++k) {
        if (fed_[k].from != OperationSource::From::Input)
            continue;
        const std::string& own = single.inputs[fed_[k].input].symbol;
        const std::string& chained = binding_.inputs[k].from.name;
        if (own == chained)
            continue;
        if (part.warning)
            *part.warning = RenamedSymbol(*part.warning, own, chained);
        for (std::string& note : part.notes)
            note = RenamedSymbol(note, own, chained);
    }
    if (run.Explaining()) {
        for (WorkingStep& step : part.working) {
            std::optional<std::size_t> to;
            if (step.result)
                for (const Carried& c : carried_)
                    if (c.from == *step.result)
                        to = c.to;
            step.result = to;
            if (to)
                step.shown.clear();  // said again when the chained calculator writes it
            if (checkIsAdvice && step.kind == WorkingStepKind::Check && !step.message.empty())
                step.kind = WorkingStepKind::Note;
            run.Explain(std::move(step));
        }
    }
    for (const std::string& note : part.notes)
        run.AdoptNote(note);
    return part;
}

const BoundOperation::Carried& BoundOperation::CarriedInto(std::string_view into) const
{
    for (std::size_t i = 0; i < binding_.results.size(); ++i)
        if (binding_.results[i].into == into)
            return carried_[i];
    throw std::logic_error("“" + binding_.title + "” carries nothing into " + std::string(into));
}

const std::string& BoundOperation::Text(const RecalculationOutcome& outcome,
                                        std::string_view into) const
{
    return outcome.resultTexts.at(CarriedInto(into).from);
}

void BoundOperation::Carry(Recalculation& run, const RecalculationOutcome& outcome,
                           std::string_view into) const
{
    const Carried& carried = CarriedInto(into);
    run.WriteText(carried.to, outcome.resultTexts.at(carried.from));
}

void BoundOperation::CarryAll(Recalculation& run, const RecalculationOutcome& outcome) const
{
    for (const Carried& carried : carried_)
        run.WriteText(carried.to, outcome.resultTexts.at(carried.from));
}

InputDefinition AdoptedInput(const Calculator& single, std::string_view symbol,
                             const Adoption& adoption)
{
    InputDefinition input = single.inputs[InputIndexOf(single, symbol)];
    if (!adoption.symbol.empty()) {
        // "n   =" for "n件": the new symbol before the same "=", the blanks after it
        // fewer by the columns it adds (one at least, where there was one).
        std::string tail = input.caption.substr(input.symbol.size());
        const std::size_t added = Columns(adoption.symbol) > Columns(input.symbol)
                                      ? Columns(adoption.symbol) - Columns(input.symbol)
                                      : 0;
        const std::size_t blanks = std::min(tail.find_first_not_of(' '), tail.size());
        const std::size_t kept = blanks > added ? blanks - added : std::min<std::size_t>(blanks, 1);
        input.caption = adoption.symbol + std::string(kept, ' ') + tail.substr(blanks);
        input.symbol = adoption.symbol;
        input.meaning = adoption.role + input.meaning;
    }
    if (!adoption.example.empty())
        input.defaultText = adoption.example;
    return input;
}

}  // namespace tavrisk
