// SPDX-License-Identifier: MIT
#include "drawing.h"

namespace tavrisk {
namespace {

Checked<float> BlankFromRadicand(double radicand)
{
    const Checked<double> root = SquareRoot(radicand);
    if (!root)
        return root.failure();
    return StoreSingle(*root);
}

}  // namespace

Checked<float> CupBlankDiameter(float diameter, float cornerRadius, float height)
{
    const double d = diameter;
    const double rg = cornerRadius;
    const double h = height;
    const double q = d * d - d * 1.72 * rg - rg * 0.56 * rg + d * 4 * h;
    return BlankFromRadicand(q);
}

Checked<float> FlangedCupBlankDiameter(float flangeDiameter, float cupDiameter,
                                       float flangeRadius, float bottomRadius, float height)
{
    const double d1 = flangeDiameter;
    const double d2 = cupDiameter;
    const double r1 = flangeRadius;
    const double r2 = bottomRadius;
    const double h = height;
    const double s1 = d1 * d1;
    const double s2 = s1 - (r2 + r1) * (d2 * 1.72);
    // Bottom corner squared minus flange corner squared: the order is the engineering.
    const double s3 = s2 - (r2 * r2 - r1 * r1) * 0.56;
    const double q = s3 + (d2 * 4) * h;
    return BlankFromRadicand(q);
}

}  // namespace tavrisk
