// SPDX-License-Identifier: MIT
#include "drawing.h"

namespace tavrisk {

Checked<float> CupBlankDiameter(float diameter, float cornerRadius, float height,
                                CupBlankSteps* steps)
{
    CupBlankSteps unused;
    CupBlankSteps& s = steps ? *steps : unused;
    const double d = diameter;
    const double rg = cornerRadius;
    const double h = height;
    const double q = Noted(d * d - d * BlankCornerCoefficient * rg -
                               rg * BlankCornerSquareCoefficient * rg + d * 4 * h,
                           s.radicand);
    // D = √q, stored as single.
    return SquareRoot(q).noted(s.root).and_then(StoreSingle);
}

Checked<float> FlangedCupBlankDiameter(float flangeDiameter, float cupDiameter, float flangeRadius,
                                       float bottomRadius, float height,
                                       FlangedCupBlankSteps* steps)
{
    FlangedCupBlankSteps unused;
    FlangedCupBlankSteps& s = steps ? *steps : unused;
    const double d1 = flangeDiameter;
    const double d2 = cupDiameter;
    const double r1 = flangeRadius;
    const double r2 = bottomRadius;
    const double h = height;
    const double s1 = Noted(d1 * d1, s.s1);
    const double s2 = Noted(s1 - (r2 + r1) * (d2 * BlankCornerCoefficient), s.s2);
    // Bottom corner squared minus flange corner squared: the order is the engineering.
    const double s3 = Noted(s2 - (r2 * r2 - r1 * r1) * BlankCornerSquareCoefficient, s.s3);
    const double q = Noted(s3 + (d2 * 4) * h, s.radicand);
    // D = √q, stored as single.
    return SquareRoot(q).noted(s.root).and_then(StoreSingle);
}

}  // namespace tavrisk
