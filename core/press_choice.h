// SPDX-License-Identifier: MIT
#pragma once
// Which press of the shop's list an operation goes on. A calculator that knows an
// operation's required nominal force (its total times the operation's factor) and,
// for a draw, the slide stroke it needs, asks for the press here: the rule, the
// texts shown where no press fits or no list is kept, and the working's sentences
// are written once, for every calculator that chooses a press.
//
// The rule: of the presses whose nominal force is at least the force required and
// whose slide stroke is at least the stroke required (where one is), the one of
// the smallest nominal force; where two have the same, the one the list names
// first. The list is the shop's (shop_data.h); a run finds it in RunData.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "shop_data.h"

namespace tavrisk {

// What an operation asks of its press.
struct PressNeed {
    double force = 0.0;              // nominal force required, kN
    std::optional<double> stroke{};  // slide stroke required, mm; none: not checked
};

enum class PressChoiceKind {
    Chosen,    // `press` is the one
    NoneFits,  // the list has presses, none strong enough or with the stroke
    NoList,    // no press list (or not one usable row in it)
};

struct PressChoice {
    PressChoiceKind kind = PressChoiceKind::NoList;
    const Press* press = nullptr;    // the press chosen, into the list given; null unless Chosen
    const Press* largest = nullptr;  // the list's strongest press (the first of equals); null
                                     // without a list
    // The result's text: the press's model, kNoPressFits or kNoPressList.
    std::string Text() const;
};

// The result texts where no press is named.
inline constexpr std::string_view kNoPressFits = "无合适压力机";
inline constexpr std::string_view kNoPressList = "未设压力机表";

// The rule in words, for the help and the calculators' introductions.
std::string_view PressChoiceRule();

// The press for one operation. `presses` null or empty: NoList.
PressChoice ChoosePress(const std::vector<Press>* presses, const PressNeed& need);

// One operation of a calculator as the choice explains it.
struct PressOperation {
    std::string name;            // the operation: "落料拉深", "第 2 次拉深"
    std::string forceSymbol;     // the result the force was written to: "P0"
    std::string strokeSymbol{};  // the stroke's result: "S1"; empty where it is not checked
    PressNeed need{};
};

// Chooses the press for `operation` from the run's press list (run.Data().presses),
// explains the choice in the working (the rule with its values; the chosen press's
// row with its nominal force, stroke and shut-height range, for the die designer;
// where none fits, what was needed and what the list's strongest press gives, also
// as a note), and writes the result's text to `result`.
PressChoice WritePressChoice(Recalculation& run, const PressOperation& operation,
                             std::size_t result);

}  // namespace tavrisk
