// SPDX-License-Identifier: MIT
#pragma once
// The command line of tavrisk-calc: words in, what to do out, and nothing done
// yet. The program, the tests and the fuzz target share this parser.
//
//   tavrisk-calc [--json] [--decimal-comma] [--explain] [--material NAME] CALCULATOR
//                [SYMBOL=VALUE]...
//   tavrisk-calc [--decimal-comma] [--explain] batch CALCULATOR FILE|-
//   tavrisk-calc [--json] [--decimal-comma] list
//   tavrisk-calc [--json] [--shop-data DIR] materials | presses
//   tavrisk-calc --help | --version
//
// Options may stand anywhere before "--"; after it every word is positional.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator.h"
#include "materials.h"

namespace tavrisk::cli {

enum class Command { Help, Version, List, Materials, Presses, OneCase, Batch };

struct Invocation {
    Command command = Command::Help;
    bool json = false;
    bool decimalComma = false;
    bool explain = false;                    // OneCase and Batch: the working as well
    const Calculator* calculator = nullptr;  // OneCase and Batch
    std::vector<std::string> inputTexts;     // OneCase: one per input, the default where not given
    // OneCase: the material whose values fill σb, τ, σs, E where they are not given.
    const MaterialRow* material = nullptr;
    std::string batchFile;  // Batch: a path, or "-" for standard input
    // The folder of the shop's own tables (--shop-data); empty: the user's data folder.
    std::string shopData;
    // OneCase: what the words given mean beyond their values, for standard error
    // (an input the calculator replaced, and what its value was given to).
    std::vector<std::string> notices;

    // How numbers are read and written: "0.5", or "0,5" with --decimal-comma.
    NumberFormat Format() const;
    // Whether the runs keep their working: only where it is printed, since a run
    // that records none is faster.
    WorkingRecord Working() const { return explain ? WorkingRecord::Keep : WorkingRecord::Skip; }
    // How batch fields are separated: ',', or ';' where the comma is the decimal sign.
    char Separator() const { return decimalComma ? ';' : ','; }
};

struct UsageError {
    std::string message;  // one line, without the program's name
};

// `unknown material "x"; the materials are Q235, …`: for the option and a batch's column.
std::string UnknownMaterialMessage(std::string_view name);

// Finds a material by name for --material: the built-in table, then the shop's
// rows in the folder given (empty: the user's data folder). Without one, only the
// built-in table is searched.
using MaterialLookup =
    std::function<const MaterialRow*(std::string_view name, const std::string& shopData)>;

// `arguments` without the program name (argv[1] onwards).
std::variant<Invocation, UsageError> ParseArguments(const std::vector<std::string_view>& arguments,
                                                    const MaterialLookup& lookup = {});

}  // namespace tavrisk::cli
