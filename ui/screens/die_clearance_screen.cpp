// SPDX-License-Identifier: MIT
// Form16: blanking clearance and cutting-edge sizes. The nine inputs stand in the
// usual column and the five results under them; the clearance card's button and
// the exit button close the column. The diagram stands at the right.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

constexpr int kRowPitch = 300;
constexpr int kResultTop = 3300;  // 530 twips under the last input: room for 计算书
constexpr int kTableButtonTop = kResultTop + 5 * kRowPitch + 150;
constexpr int kExitTop = kTableButtonTop + 500;

}  // namespace

const ScreenDefinition& DieClearanceScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        DieClearanceCalculator(), {
                                      .objectName = "Form16",
                                      .clientSize = {2250 + 6000 + 100, kExitTop + 400 + 130},
                                      .fieldLeft = 700,
                                      .inputs = {{"Label1_0", 100},
                                                 {"Label1_1", 100 + kRowPitch},
                                                 {"Label1_2", 100 + 2 * kRowPitch},
                                                 {"Label1_3", 100 + 3 * kRowPitch},
                                                 {"Label1_4", 100 + 4 * kRowPitch},
                                                 {"Label1_5", 100 + 5 * kRowPitch},
                                                 {"Label1_6", 100 + 6 * kRowPitch},
                                                 {"Label1_7", 100 + 7 * kRowPitch},
                                                 {"Label1_8", 100 + 8 * kRowPitch}},
                                      .results = {{"Label1_9", kResultTop},
                                                  {"Label1_10", kResultTop + kRowPitch},
                                                  {"Label1_11", kResultTop + 2 * kRowPitch},
                                                  {"Label1_12", kResultTop + 3 * kRowPitch},
                                                  {"Label1_13", kResultTop + 4 * kRowPitch}},
                                      .exitButton = {100, kExitTop, 1600, 400},
                                      .tableButton = QRect{100, kTableButtonTop, 1600, 400},
                                      .diagramGeometry = {2250, 100, 6000, 5775},
                                  });
    return screen;
}

}  // namespace tavrisk
