// SPDX-License-Identifier: MIT
#pragma once
// A shop's press list for the tests: six open presses from 63 to 1,000 kN, each
// row as the shop's presses.csv holds it. The strokes grow slower than the forces,
// so that a deep draw with a small force needs a stronger press for its stroke.

#include <string_view>

namespace tavrisk::testing {

inline constexpr std::string_view kTestPressesCsv =
    "型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n"
    "J23-6.3,63,3,50,170,40,315×200,\n"
    "J23-10,100,4,60,180,50,360×240,\n"
    "J23-16,160,5,110,220,60,450×300,\n"
    "J23-25,250,6,130,250,70,560×360,\n"
    "J23-40,400,7,200,300,80,710×440,\n"
    "J31-100,1000,10,250,400,100,900×600,\n";

}  // namespace tavrisk::testing
