// SPDX-License-Identifier: MIT
#pragma once
// Blank diameters of drawn cylindrical cups, from the equality of the blank's area
// and the area of the cup's middle surface.

#include <optional>

#include "checked.h"

namespace tavrisk {

// The constants of the blank formulas, the double-precision numbers nearest to
// these decimals.
inline constexpr double BlankCornerCoefficient = 1.72;
inline constexpr double BlankCornerSquareCoefficient = 0.56;

// The radicand q and its root in double, before the root is stored as single.
struct CupBlankSteps {
    double radicand = 0.0;
    std::optional<double> root;
};

struct FlangedCupBlankSteps {
    double s1 = 0.0;        // D1·D1
    double s2 = 0.0;        // s1 − (R2 + R1)·(D2·1.72)
    double s3 = 0.0;        // s2 − (R2·R2 − R1·R1)·0.56
    double radicand = 0.0;  // q = s3 + (D2·4)·H
    std::optional<double> root;
};

// Cup without flange: diameter d and bottom corner radius Rg on the middle surface,
// height H. D = √(d² − 1.72·d·Rg − 0.56·Rg² + 4·d·H), rounded to single.
// `steps`, where given, receives the intermediate values.
Checked<float> CupBlankDiameter(float diameter, float cornerRadius, float height,
                                CupBlankSteps* steps = nullptr);

// Cup with flange: flange diameter D1, cup diameter D2, flange corner radius R1,
// bottom corner radius R2, height H.
// D = √(D1² − 1.72·D2·(R1 + R2) − 0.56·(R2² − R1²) + 4·D2·H), rounded to single.
Checked<float> FlangedCupBlankDiameter(float flangeDiameter, float cupDiameter, float flangeRadius,
                                       float bottomRadius, float height,
                                       FlangedCupBlankSteps* steps = nullptr);

}  // namespace tavrisk
