// SPDX-License-Identifier: MIT
#include "calculator_screens.h"

#include <QtGlobal>

namespace tavrisk {
namespace {

std::array<const ScreenDefinition*, CalculatorCount> ScreensInMenuOrder()
{
    const std::array<const ScreenDefinition*, CalculatorCount> screens{
        &LBendScreen(),         &UBendScreen(),           &CupWithoutFlangeScreen(),
        &CupWithFlangeScreen(), &PreHoleFlangingScreen(), &DrawnFlangeScreen(),
        &SpringbackScreen(),    &BlankingForceScreen(),   &BendingForceScreen(),
        &DrawingForceScreen(),  &DrawingStagesScreen()};
    // Menu button k opens screen k: the screens stand in the engine's order.
    for (std::size_t i = 0; i < CalculatorCount; ++i)
        if (screens[i]->calculator != Calculators()[i])
            qFatal("The screen %s is not that of %s", qPrintable(screens[i]->objectName),
                   Calculators()[i]->id.c_str());
    return screens;
}

}  // namespace

const std::array<const ScreenDefinition*, CalculatorCount>& MenuCalculatorScreens()
{
    static const std::array<const ScreenDefinition*, CalculatorCount> screens =
        ScreensInMenuOrder();
    return screens;
}

}  // namespace tavrisk
