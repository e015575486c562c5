// SPDX-License-Identifier: MIT
// Form6: hole to pierce before flanging, and the largest flange height.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& PreHoleFlangingScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        PreHoleFlangingCalculator(), {
                                         .objectName = "Form6",
                                         .clientSize = {8115, 4485},
                                         .fieldLeft = 700,
                                         .inputs = {{"Label1_0", 100},
                                                    {"Label1_1", 400},
                                                    {"Label1_2", 700},
                                                    {"Label1_3", 1000},
                                                    {"Label1_4", 1300}},
                                         .results = {{"Label1_5", 2800}, {"Label1_6", 3100}},
                                         .exitButton = {100, 3990, 1620, 400},
                                         .tableButton = QRect{100, 3500, 1620, 400},
                                         .diagramGeometry = {1800, 105, 6225, 4290},
                                     });
    return screen;
}

}  // namespace tavrisk
