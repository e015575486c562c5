// SPDX-License-Identifier: MIT
// Form10: blanking and piercing force, with the stripping, pushing and ejecting
// forces and the three totals.

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& BlankingForceScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        BlankingForceCalculator(), {
                                       .objectName = "Form10",
                                       .clientSize = {7950, 5760},
                                       .fieldLeft = 700,
                                       .inputs = {{"Label1_0", 100},
                                                  {"Label1_1", 400},
                                                  {"Label1_2", 700},
                                                  {"Label1_3", 1000},
                                                  {"Label1_4", 1300},
                                                  {"Label1_5", 1600},
                                                  {"Label1_6", 1900},
                                                  {"Label1_7", 2200}},
                                       .results = {{"Label1_8", 3000},
                                                   {"Label1_9", 3300},
                                                   {"Label1_10", 3600},
                                                   {"Label1_11", 3900},
                                                   {"Label1_12", 4200},
                                                   {"Label1_13", 4500},
                                                   {"Label1_14", 4800}},
                                       .exitButton = {100, 5250, 1600, 400},
                                       .diagramGeometry = {1850, 100, 6000, 3780},
                                       .diagramResource = ":/diagrams/diagram_blanking_force.svg",
                                   });
    return screen;
}

}  // namespace tavrisk
