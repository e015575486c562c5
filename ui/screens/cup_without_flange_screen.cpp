// SPDX-License-Identifier: MIT
// Form4: blank diameter of a cylindrical cup drawn without a flange.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& CupWithoutFlangeScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        CupCalculator(), {
                             .objectName = "Form4",
                             .clientSize = {6465, 3435},
                             .inputs = {{"Label1_0", 100}, {"Label1_1", 400}, {"Label1_2", 700}},
                             .results = {{"Label1_3", 2500}},
                             .exitButton = {100, 2960, 1520, 400},
                             .diagramGeometry = {1755, 105, 4620, 3255},
                         });
    return screen;
}

}  // namespace tavrisk
