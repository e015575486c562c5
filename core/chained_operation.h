// SPDX-License-Identifier: MIT
#pragma once
// A calculator that runs single calculators on its behalf (the process card of a
// drawn cup) names each of them, and each input it passes and each result it reads,
// by symbol: a reordered or renamed input or result of a single calculator can
// never feed the card another figure unnoticed. A binding is resolved once, before
// its first run; a symbol that names nothing stops it there (std::logic_error
// naming the symbol), and the tests resolve every binding. For the calculators'
// own files and their tests.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator.h"

namespace tavrisk {

// Where an operation takes the text of one of its single calculator's inputs: an
// input of the chained calculator (as typed), one of its results (as shown), or a
// text the chained calculator forms itself ("H + Δh"), handed to the run.
struct OperationSource {
    enum class From { Input, Result, Formed };
    From from = From::Input;
    std::string name;
};
inline OperationSource CardInput(std::string name)
{
    return {OperationSource::From::Input, std::move(name)};
}
inline OperationSource CardResult(std::string name)
{
    return {OperationSource::From::Result, std::move(name)};
}
inline OperationSource FormedText(std::string name)
{
    return {OperationSource::From::Formed, std::move(name)};
}

struct FedInput {
    std::string input;  // the single calculator's input
    OperationSource from;
};

// A result of the single calculator and the chained calculator's result it is
// shown in; its working step is shown as that result's.
struct CarriedResult {
    std::string result;
    std::string into;
};

struct OperationBinding {
    std::string title;  // the working's heading of the operation
    const Calculator* calculator = nullptr;
    std::vector<FedInput> inputs;        // every input of the single calculator, once
    std::vector<CarriedResult> results;  // the results the chained calculator shows
};

// What is wrong with a binding against the chained calculator `chain`: one text
// per symbol that names nothing (or an input fed twice, or not at all); empty
// where the binding holds.
std::vector<std::string> BindingFaults(const Calculator& chain, const OperationBinding& binding);

// The index of an input or a result by its symbol; std::logic_error where the
// calculator has none of that symbol.
std::size_t InputIndexOf(const Calculator& calculator, std::string_view symbol);
std::size_t ResultIndexOf(const Calculator& calculator, std::string_view symbol);

// A binding resolved to the indices it names.
class BoundOperation {
public:
    // Throws std::logic_error with the binding's faults.
    BoundOperation(const Calculator& chain, OperationBinding binding);

    const OperationBinding& Binding() const { return binding_; }

    // Runs the single calculator on the texts its binding names (`formed`: the
    // formed texts, in the order the binding names them). Its working joins the
    // chained run's, the steps that formed a carried result shown as the chained
    // calculator's; so do its notes. Nothing is written. With `checkIsAdvice`, a
    // check the single calculator warns of after its results joins the working as
    // a note: the chained calculator keeps the figures and says it beside them.
    RecalculationOutcome Run(Recalculation& run, std::span<const std::string> formed = {},
                             bool checkIsAdvice = false) const;

    // The text the single calculator showed for the chained result `into`.
    const std::string& Text(const RecalculationOutcome& outcome, std::string_view into) const;
    // Writes that text to `into`; CarryAll writes every carried result, in the
    // binding's order.
    void Carry(Recalculation& run, const RecalculationOutcome& outcome,
               std::string_view into) const;
    void CarryAll(Recalculation& run, const RecalculationOutcome& outcome) const;

private:
    struct Carried {
        std::size_t from;
        std::size_t to;
    };
    const Carried& CarriedInto(std::string_view into) const;

    OperationBinding binding_;
    const Calculator* chain_;
    struct Fed {
        std::size_t input;  // the single calculator's
        OperationSource::From from;
        std::size_t source = 0;  // the chained calculator's input or result, or the formed text
    };
    std::vector<Fed> fed_;
    std::vector<Carried> carried_;
};

// An input of a chained calculator that is an input of one of its single
// calculators: caption, meaning, unit, default and whether it may stay empty as that
// calculator defines it. std::logic_error where the single has no such input.
struct Adoption {
    // The chained calculator's own symbol where it renames the input ("n件" for the
    // blanking's n); the caption follows it.
    std::string symbol{};
    // With a new symbol: what the input is in the chain, before the single's
    // meaning ("落料时的 n：").
    std::string role{};
    // The chained calculator's worked example where its part differs from the
    // single's (a size, a material); a handbook coefficient keeps the single's.
    std::string example{};
};
InputDefinition AdoptedInput(const Calculator& single, std::string_view symbol,
                             const Adoption& adoption = {});

// The process card's operations, every binding it resolves (for its tests).
std::vector<OperationBinding> CupProcessBindings();
// The same for the process card of a bent part.
std::vector<OperationBinding> BendProcessBindings();

}  // namespace tavrisk
