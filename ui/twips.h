// SPDX-License-Identifier: MIT
#pragma once
// Window and control geometry is written in twips (1/1440 inch); at 96 dots per
// inch 15 twips make one pixel. Qt's own high-DPI scaling takes it from there.

#include <QRect>
#include <QSize>
#include <cmath>

namespace tavrisk {

inline int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

inline QSize TwipsSize(int width, int height) { return {Px(width), Px(height)}; }

}  // namespace tavrisk
