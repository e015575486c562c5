// SPDX-License-Identifier: MIT
// Form3: developed length of a channel bent twice (U bend).

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& UBendScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(UBendCalculator(),
                     {
                         .objectName = "Form3",
                         .clientSize = {7905, 4560},
                         .inputs = {{"Label1_0", 100},
                                    {"Label1_1", 400},
                                    {"Label1_2", 700},
                                    {"Label1_3", 1000},
                                    {"Label1_4", 1300},
                                    {"Label1_5", 1600},
                                    {"Label1_6", 1900},
                                    {"Label1_7", 2200}},
                         .results = {{"Label1_8", 3000}, {"Label1_9", 3300}, {"Label1_10", 3600}},
                         .exitButton = {100, 4060, 1550, 400},
                         .diagramGeometry = {1755, 105, 6045, 4365},
                     });
    return screen;
}

}  // namespace tavrisk
