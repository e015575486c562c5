// SPDX-License-Identifier: MIT
#pragma once
// One record per calculator: all that is the calculator's, in the file that defines
// it. Its definition, its place in the menu, its family, what its screen shows
// besides its fields, the ASCII names of its inputs and the words its verdicts
// show. The records are found without a list: every core/<name>_calculator.cpp and
// core/<name>_calculators.cpp defines <Name>Calculator[s]Records() (bending_calculators.cpp:
// BendingCalculatorsRecords()), and the registry that gathers them is generated
// from the files themselves (core/CMakeLists.txt). Calculators(), the menu, the
// families, ScreenTextsOf and InputAsciiAlias are read from here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "catalogue.h"

namespace tavrisk {

// Where a calculator's button stands in the main menu.
struct MenuPlace {
    std::string group;  // the key of one of the catalogue's groups: "development", "press-planning"
    int order = 0;      // within the group the buttons stand by increasing order
    std::string caption{};  // the button's caption where it differs from the title
};

// A family of calculations as the program's descriptions name it (tavrisk --help,
// the desktop entry, the manual page). Calculators of one family name the same.
struct FamilyName {
    std::string key;      // "bends": stable
    std::string caption;  // "弯曲展开长度"
    std::string english;  // "developed lengths of bends"
};

// The ASCII name the command line and batch headers accept for an input whose
// symbol has a Greek or Chinese character ("tau" for τ). One symbol has one name
// in every calculator that has it; a calculator lists those it introduces.
struct AsciiAlias {
    std::string symbol;
    std::string alias;
};

// The words a result of the pattern Verdict shows ("满足", "不满足").
struct VerdictWords {
    std::string result;  // its symbol
    std::vector<std::string> words;
};

// An input a calculator had before it was split in several (x into x1 and x2): a
// batch file's column of that name still sets each of them, and says so.
struct FormerInput {
    std::string symbol;
    std::string alias;                 // its ASCII name then; empty for an ASCII symbol
    std::vector<std::string> symbols;  // the inputs it sets now
};

struct CalculatorRecord {
    const Calculator* calculator = nullptr;
    MenuPlace menu;
    FamilyName family;
    ScreenTexts screen;
    std::vector<AsciiAlias> asciiAliases{};
    std::vector<VerdictWords> verdicts{};
    std::vector<FormerInput> formerInputs{};
};

// Every record, in the main menu's order (the catalogue's groups one after the
// other, each by its records' order).
const std::vector<const CalculatorRecord*>& CalculatorRecords();

// The record of a calculator; an empty record for a calculator outside the
// registry (only tests define such calculators).
const CalculatorRecord& RecordOf(const Calculator& calculator);

// The words a result may show; empty for a result that is no verdict.
const std::vector<std::string>& VerdictWordsOf(const Calculator& calculator,
                                               std::size_t resultIndex);

// Every record of the engine as the generated registry gathers them, in the order
// of their files' names.
std::vector<CalculatorRecord> RegisteredRecords();

}  // namespace tavrisk
