// SPDX-License-Identifier: MIT
// Form12: drawing force, blank-holder force and the press force they add up to.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& DrawingForceScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(DrawingForceCalculator(), {
                                                   .objectName = "Form12",
                                                   .clientSize = {8350, 4620},
                                                   .fieldLeft = 700,
                                                   .inputs = {{"Label1_0", 100},
                                                              {"Label1_1", 400},
                                                              {"Label1_2", 700},
                                                              {"Label1_3", 1000},
                                                              {"Label1_4", 1300},
                                                              {"Label1_5", 1600},
                                                              {"Label1_6", 1900}},
                                                   .results = {{"Label1_7", 2700},
                                                               {"Label1_8", 3000},
                                                               {"Label1_9", 3300},
                                                               {"Label1_10", 3600}},
                                                   .exitButton = {100, 4100, 1600, 400},
                                                   .diagramGeometry = {2250, 100, 6000, 3930},
                                               });
    return screen;
}

}  // namespace tavrisk
