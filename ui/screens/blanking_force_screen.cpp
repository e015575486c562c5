// SPDX-License-Identifier: MIT
// Form10: blanking and piercing force, with the stripping, pushing and ejecting
// forces and the three totals. The inputs stand in the usual column; the results,
// seven of them, stand under the diagram in two columns, the forces of the die
// beside the press totals, so that the window is no taller than its inputs need.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

constexpr int kDiagramLeft = 2250;
constexpr int kResultTop = 4050;
constexpr int kRowPitch = 300;
constexpr int kForcesLeft = kDiagramLeft + 600;  // F, F卸, F推, F顶
constexpr int kTotalsLeft = kForcesLeft + 2400;  // F总a, F总b, F总c
constexpr int kBottom = kResultTop + 3 * kRowPitch + 270;

}  // namespace

const ScreenDefinition& BlankingForceScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(BlankingForceCalculator(),
                     {
                         .objectName = "Form10",
                         .clientSize = {kDiagramLeft + 6000 + 100, kBottom + 130},
                         .fieldLeft = 700,
                         .inputs = {{"Label1_0", 100},
                                    {"Label1_1", 400},
                                    {"Label1_2", 700},
                                    {"Label1_3", 1000},
                                    {"Label1_4", 1300},
                                    {"Label1_5", 1600},
                                    {"Label1_6", 1900},
                                    {"Label1_7", 2200}},
                         .results = {{"Label1_8", kResultTop, kForcesLeft},
                                     {"Label1_9", kResultTop + kRowPitch, kForcesLeft},
                                     {"Label1_10", kResultTop + 2 * kRowPitch, kForcesLeft},
                                     {"Label1_11", kResultTop + 3 * kRowPitch, kForcesLeft},
                                     {"Label1_12", kResultTop, kTotalsLeft},
                                     {"Label1_13", kResultTop + kRowPitch, kTotalsLeft},
                                     {"Label1_14", kResultTop + 2 * kRowPitch, kTotalsLeft}},
                         .exitButton = {100, kBottom - 400, 1600, 400},
                         .diagramGeometry = {kDiagramLeft, 100, 6000, 3780},
                     });
    return screen;
}

}  // namespace tavrisk
