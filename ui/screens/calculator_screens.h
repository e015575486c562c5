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
const ScreenDefinition& BlankingForceScreen();     // Form10
const ScreenDefinition& BendingForceScreen();      // Form11
const ScreenDefinition& DrawingForceScreen();      // Form12
const ScreenDefinition& DrawingStagesScreen();     // Form13

// The screen of every calculator, in menu order (that of Calculators()).
const std::array<const ScreenDefinition*, CalculatorCount>& MenuCalculatorScreens();

}  // namespace tavrisk
