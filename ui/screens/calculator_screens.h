#pragma once
// The definitions of the calculator screens, in the order of the main menu.

#include <vector>

#include "screen_definition.h"

namespace tavrisk {

const ScreenDefinition& CupWithoutFlangeScreen();  // Form4

// The screens behind the menu buttons Command1 ... Command7; an entry is null
// while its screen is not available.
std::vector<const ScreenDefinition*> MenuCalculatorScreens();

}  // namespace tavrisk
