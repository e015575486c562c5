#pragma once

namespace tavrisk {

// The main menu asks for "宋体" (SimSun). Where it is missing, Noto Serif CJK SC
// and then Noto Sans CJK SC stand in; every other window uses the application
// font, which must show Chinese.
void InstallChineseFonts();

}  // namespace tavrisk
