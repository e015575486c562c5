// SPDX-License-Identifier: MIT
#include "calculator_screens.h"

namespace tavrisk {

std::array<const ScreenDefinition*, 7> MenuCalculatorScreens()
{
    return {&LBendScreen(),         &UBendScreen(),           &CupWithoutFlangeScreen(),
            &CupWithFlangeScreen(), &PreHoleFlangingScreen(), &DrawnFlangeScreen(),
            &SpringbackScreen()};
}

}  // namespace tavrisk
