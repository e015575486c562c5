// SPDX-License-Identifier: MIT
#pragma once
// Blank diameters of drawn cylindrical cups, from the equality of the blank's area
// and the area of the cup's middle surface.

#include "calculation_result.h"

namespace tavrisk {

// Cup without flange: diameter d and bottom corner radius Rg on the middle surface,
// height H. D = √(d² − 1.72·d·Rg − 0.56·Rg² + 4·d·H), rounded to single.
Checked<float> CupBlankDiameter(float diameter, float cornerRadius, float height);

// Cup with flange: flange diameter D1, cup diameter D2, flange corner radius R1,
// bottom corner radius R2, height H.
// D = √(D1² − 1.72·D2·(R1 + R2) − 0.56·(R2² − R1²) + 4·D2·H), rounded to single.
Checked<float> FlangedCupBlankDiameter(float flangeDiameter, float cupDiameter,
                                       float flangeRadius, float bottomRadius, float height);

}  // namespace tavrisk
