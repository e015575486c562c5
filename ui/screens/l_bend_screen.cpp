// SPDX-License-Identifier: MIT
// Form2: developed length of a strip bent once (L bend).

#include "calculator_screens.h"

namespace tavrisk {

const ScreenDefinition& LBendScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(LBendCalculator(), {
                                            .objectName = "Form2",
                                            .clientSize = {6315, 3570},
                                            .labelLeft = 150,
                                            .fieldLeft = 700,
                                            .inputs = {{"Label1_0", 100},
                                                       {"Label2", 400},
                                                       {"Label3", 700},
                                                       {"Label4", 1000},
                                                       {"Label5", 1300}},
                                            .results = {{"Label6", 2300}, {"Label7", 2600}},
                                            .exitButton = {100, 3000, 1650, 500},
                                            .diagramObjectName = "Picture1",
                                            .diagramGeometry = {1850, 100, 4400, 3400},
                                        });
    return screen;
}

}  // namespace tavrisk
