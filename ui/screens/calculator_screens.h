// SPDX-License-Identifier: MIT
#pragma once
// The definitions of the calculator screens.

#include <array>

#include "screen_definition.h"

namespace tavrisk {

const ScreenDefinition& LBendScreen();             // Form2
const ScreenDefinition& UBendScreen();             // Form3
const ScreenDefinition& CupWithoutFlangeScreen();  // Form4
const ScreenDefinition& CupWithFlangeScreen();     // Form5
const ScreenDefinition& PreHoleFlangingScreen();   // Form6
const ScreenDefinition& DrawnFlangeScreen();       // Form7
const ScreenDefinition& SpringbackScreen();        // Form8

// The screens behind the menu buttons Command1 ... Command7, in that order.
std::array<const ScreenDefinition*, 7> MenuCalculatorScreens();

}  // namespace tavrisk
