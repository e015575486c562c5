// SPDX-License-Identifier: MIT
// Form5: blank diameter of a cylindrical cup drawn with a flange.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& CupWithFlangeScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(FlangedCupCalculator(), {
                                                 .objectName = "Form5",
                                                 .clientSize = {7290, 4380},
                                                 .inputs = {{"Label1_0", 100},
                                                            {"Label1_1", 400},
                                                            {"Label1_2", 700},
                                                            {"Label1_3", 1000},
                                                            {"Label1_4", 1300}},
                                                 .results = {{"Label1_5", 3400}},
                                                 .exitButton = {100, 3870, 1545, 400},
                                                 .diagramGeometry = {1750, 120, 5430, 4155},
                                             });
    return screen;
}

}  // namespace tavrisk
