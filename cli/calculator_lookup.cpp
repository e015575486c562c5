// SPDX-License-Identifier: MIT
#include "calculator_lookup.h"

#include "text_escaping.h"

namespace tavrisk::cli {

std::optional<std::size_t> FindInput(const Calculator& calculator, std::string_view symbol)
{
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        if (calculator.inputs[i].symbol == symbol ||
            (!symbol.empty() && InputAsciiAlias(calculator.inputs[i]) == symbol))
            return i;
    return std::nullopt;
}

std::string InputSymbols(const Calculator& calculator)
{
    std::string list;
    for (const InputDefinition& input : calculator.inputs) {
        if (!list.empty())
            list += ", ";
        list += InputNames(input);
    }
    return list;
}

std::string InputNames(const InputDefinition& input)
{
    const std::string_view alias = InputAsciiAlias(input);
    return alias.empty() ? input.symbol : input.symbol + " (" + std::string(alias) + ")";
}

std::string UnknownCalculatorMessage(std::string_view id)
{
    std::string message = "unknown calculator " + Quoted(id) + "; the calculators are ";
    bool first = true;
    for (const Calculator* calculator : Calculators()) {
        message += first ? "" : ", ";
        message += calculator->id;
        first = false;
    }
    return message + " (tavrisk-calc list describes them)";
}

std::string UnknownInputMessage(const Calculator& calculator, std::string_view symbol)
{
    for (const ResultDefinition& result : calculator.results) {
        if (result.symbol == symbol)
            return Quoted(symbol) + " is a result of " + calculator.id +
                   ", not an input; its inputs are " + InputSymbols(calculator);
    }
    return calculator.id + " has no input " + Quoted(symbol) + "; its inputs are " +
           InputSymbols(calculator);
}

}  // namespace tavrisk::cli
