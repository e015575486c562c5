// SPDX-License-Identifier: MIT
#pragma once

namespace tavrisk {

// The main menu asks for "宋体" (SimSun), and so does the application font that
// every other window uses. Where SimSun is missing, Noto Serif CJK SC and then
// Noto Sans CJK SC stand in, so that Chinese always shows.
void InstallChineseFonts();

}  // namespace tavrisk
