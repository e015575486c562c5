// SPDX-License-Identifier: MIT
// Form11: free bending force of a V and of a U part.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& BendingForceScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        BendingForceCalculator(), {
                                      .objectName = "Form11",
                                      .clientSize = {8350, 4560},
                                      .fieldLeft = 700,
                                      .inputs = {{"Label1_0", 100},
                                                 {"Label1_1", 400},
                                                 {"Label1_2", 700},
                                                 {"Label1_3", 1000},
                                                 {"Label1_4", 1300}},
                                      .results = {{"Label1_5", 3000}, {"Label1_6", 3300}},
                                      .exitButton = {100, 3900, 1600, 400},
                                      .diagramGeometry = {2250, 100, 6000, 4350},
                                  });
    return screen;
}

}  // namespace tavrisk
