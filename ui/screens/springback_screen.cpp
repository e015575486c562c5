// SPDX-License-Identifier: MIT
// Form8: punch radius and angle that compensate the springback of a bend. The
// only screen that works in double precision throughout.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& SpringbackScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        SpringbackCalculator(), {
                                    .objectName = "Form8",
                                    .clientSize = {7440, 4320},
                                    .inputs = {{"Label1_0", 100},
                                               {"Label1_1", 400},
                                               {"Label1_2", 700},
                                               {"Label1_3", 1000},
                                               {"Label1_4", 1300}},
                                    .results = {{"Label1_5", 3000}, {"Label1_6", 3300}},
                                    .exitButton = {100, 3840, 1545, 400},
                                    .diagramGeometry = {1750, 100, 5610, 4140},
                                });
    return screen;
}

}  // namespace tavrisk
