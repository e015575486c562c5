// SPDX-License-Identifier: MIT
#include "arguments.h"

#include <optional>
#include <utility>

#include "calculator_lookup.h"
#include "text_escaping.h"

namespace tavrisk::cli {
namespace {

using Words = std::vector<std::string_view>;

std::variant<Invocation, UsageError> OneCase(Invocation invocation, std::string_view id,
                                             const Words& assignments)
{
    invocation.command = Command::OneCase;
    invocation.calculator = FindCalculator(id);
    if (!invocation.calculator)
        return UsageError{UnknownCalculatorMessage(id)};
    const Calculator& calculator = *invocation.calculator;

    invocation.inputTexts = DefaultInputTexts(calculator, invocation.Format());
    if (invocation.material) {
        if (!TakesMaterial(calculator))
            return UsageError{TakesNoMaterialMessage(calculator)};
        ApplyMaterial(calculator, *invocation.material, invocation.inputTexts, invocation.Format());
    }
    std::vector<bool> given(calculator.inputs.size(), false);
    // A replaced input's value goes to the inputs that replaced it, unless they are
    // given themselves, wherever they stand among the words.
    std::vector<std::pair<const RetiredInput*, std::string_view>> retiredGiven;
    for (const std::string_view word : assignments) {
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return UsageError{"expected SYMBOL=VALUE, got " + Quoted(word)};
        const std::string_view symbol = word.substr(0, equals);
        const std::optional<std::size_t> input = FindInput(calculator, symbol);
        if (const RetiredInput* retired = input ? nullptr : FindRetiredInput(calculator, symbol)) {
            for (const auto& [earlier, text] : retiredGiven)
                if (earlier == retired)
                    return UsageError{"input " + Quoted(symbol) + " is given twice"};
            retiredGiven.emplace_back(retired, word.substr(equals + 1));
            continue;
        }
        if (!input)
            return UsageError{UnknownInputMessage(calculator, symbol)};
        if (given[*input])
            return UsageError{"input " + Quoted(symbol) + " is given twice"};
        given[*input] = true;
        invocation.inputTexts[*input] = std::string(word.substr(equals + 1));
    }
    for (const auto& [retired, text] : retiredGiven) {
        for (const std::size_t input : RetiredInputTargets(calculator, *retired))
            if (!given[input])
                invocation.inputTexts[input] = std::string(text);
        invocation.notices.push_back(retired->note);
    }
    return invocation;
}

std::variant<Invocation, UsageError> Batch(Invocation invocation, const Words& words)
{
    invocation.command = Command::Batch;
    if (invocation.json)
        return UsageError{"--json is for one case and for list; batch writes CSV"};
    if (invocation.material)
        return UsageError{
            "--material is for one case; a batch names each row's material in a "
            "column \"material\""};
    if (words.size() < 3)
        return UsageError{"batch needs a calculator and a CSV file (- for standard input)"};
    if (words.size() > 3)
        return UsageError{"unexpected argument " + Quoted(words[3]) + " after the batch file"};
    invocation.calculator = FindCalculator(words[1]);
    if (!invocation.calculator)
        return UsageError{UnknownCalculatorMessage(words[1])};
    if (words[2].empty())
        return UsageError{"the batch file name is empty (- reads standard input)"};
    invocation.batchFile = std::string(words[2]);
    return invocation;
}

}  // namespace

std::string UnknownMaterialMessage(std::string_view name)
{
    return "unknown material " + Quoted(name) + "; the materials are " + MaterialNames() +
           " (tavrisk-calc materials)";
}

NumberFormat Invocation::Format() const
{
    return decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
}

std::variant<Invocation, UsageError> ParseArguments(const Words& arguments,
                                                    const MaterialLookup& lookup)
{
    Invocation invocation;
    Words words;  // the positional ones
    bool optionsEnded = false;
    bool materialGiven = false;
    bool shopDataGiven = false;
    std::string_view materialName;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            words.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            invocation.command = Command::Help;
            return invocation;
        } else if (argument == "--version") {
            invocation.command = Command::Version;
            return invocation;
        } else if (argument == "--json") {
            invocation.json = true;
        } else if (argument == "--decimal-comma") {
            invocation.decimalComma = true;
        } else if (argument == "--explain") {
            invocation.explain = true;
        } else if (argument == "--material" || argument.starts_with("--material=")) {
            std::string_view name;
            if (argument != "--material")
                name = argument.substr(std::string_view("--material=").size());
            else if (i + 1 < arguments.size())
                name = arguments[++i];
            else
                return UsageError{"--material needs a material's name: " + MaterialNames()};
            if (materialGiven)
                return UsageError{"--material is given twice"};
            materialGiven = true;
            materialName = name;
        } else if (argument == "--shop-data" || argument.starts_with("--shop-data=")) {
            std::string_view folder;
            if (argument != "--shop-data")
                folder = argument.substr(std::string_view("--shop-data=").size());
            else if (i + 1 < arguments.size())
                folder = arguments[++i];
            else
                return UsageError{"--shop-data needs a folder"};
            if (shopDataGiven)
                return UsageError{"--shop-data is given twice"};
            if (folder.empty())
                return UsageError{"the --shop-data folder is empty"};
            shopDataGiven = true;
            invocation.shopData = std::string(folder);
        } else {
            return UsageError{"unknown option " + Quoted(argument)};
        }
    }

    // Resolved once every option is read: --shop-data may follow --material.
    if (materialGiven) {
        invocation.material =
            lookup ? lookup(materialName, invocation.shopData) : FindMaterial(materialName);
        if (!invocation.material)
            return UsageError{UnknownMaterialMessage(materialName)};
    }
    if (words.empty())
        return UsageError{"no calculator given: name one (tavrisk-calc list), or batch or list"};
    if (words[0] == "list") {
        if (words.size() > 1)
            return UsageError{"unexpected argument " + Quoted(words[1]) + " after list"};
        if (invocation.explain)
            return UsageError{"--explain is for one case and for batch; list has no working"};
        if (invocation.material)
            return UsageError{"--material is for one case; list has no inputs to fill"};
        invocation.command = Command::List;
        return invocation;
    }
    if (words[0] == "materials") {
        if (words.size() > 1)
            return UsageError{"unexpected argument " + Quoted(words[1]) + " after materials"};
        if (invocation.explain || invocation.decimalComma || invocation.material)
            return UsageError{"materials takes only --json and --shop-data"};
        invocation.command = Command::Materials;
        return invocation;
    }
    if (words[0] == "presses") {
        if (words.size() > 1)
            return UsageError{"unexpected argument " + Quoted(words[1]) + " after presses"};
        if (invocation.explain || invocation.decimalComma || invocation.material)
            return UsageError{"presses takes only --json and --shop-data"};
        invocation.command = Command::Presses;
        return invocation;
    }
    if (words[0] == "batch")
        return Batch(std::move(invocation), words);
    return OneCase(std::move(invocation), words[0], Words(words.begin() + 1, words.end()));
}

}  // namespace tavrisk::cli
