// SPDX-License-Identifier: MIT
// Form7: flange made in a drawn cup: flange height, depth to draw first, hole.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& DrawnFlangeScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(DrawnFlangeCalculator(),
                     {
                         .objectName = "Form7",
                         .clientSize = {7815, 4440},
                         .inputs = {{"Label1_0", 100},
                                    {"Label1_1", 400},
                                    {"Label1_2", 700},
                                    {"Label1_3", 1000},
                                    {"Label1_4", 1300}},
                         .results = {{"Label1_5", 2400}, {"Label1_6", 2700}, {"Label1_7", 3000}},
                         .exitButton = {100, 3970, 1545, 400},
                         .tableButton = QRect{100, 3470, 1545, 400},
                         .diagramGeometry = {1750, 100, 5985, 4275},
                     });
    return screen;
}

}  // namespace tavrisk
