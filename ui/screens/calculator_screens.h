// SPDX-License-Identifier: MIT
#pragma once
// The calculator screens' layouts, found by the calculator's id. Each layout is a
// file of its own in ui/screens/ (<name>_screen.cpp defining <Name>Screen());
// the registry of them is generated from those files.

#include <string_view>
#include <vector>

#include "screen_definition.h"

namespace tavrisk {

// Every layout of ui/screens/, in the order of their file names.
const std::vector<const ScreenDefinition*>& ScreenLayouts();

// The layout of the calculator with this id, or nullptr where it has none.
const ScreenDefinition* ScreenLayoutOf(std::string_view calculatorId);

// The screen of every calculator of the catalogue, in menu order (that of
// Calculators()). A calculator without a layout stops the program, naming its id.
const std::vector<const ScreenDefinition*>& MenuCalculatorScreens();

}  // namespace tavrisk
