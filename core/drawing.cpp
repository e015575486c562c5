// SPDX-License-Identifier: MIT
#include "drawing.h"

namespace tavrisk {
namespace {

Checked<float> BlankFromRadicand(double radicand, std::optional<double>& root)
{
    const Checked<double> checkedRoot = SquareRoot(radicand);
    if (!checkedRoot)
        return checkedRoot.failure();
    root = *checkedRoot;
    return StoreSingle(*checkedRoot);
}

}  // namespace

Checked<float> CupBlankDiameter(float diameter, float cornerRadius, float height,
                                CupBlankSteps* steps)
{
    CupBlankSteps unused;
    CupBlankSteps& s = steps ? *steps : unused;
    const double d = diameter;
    const double rg = cornerRadius;
    const double h = height;
    s.radicand = d * d - d * BlankCornerCoefficient * rg - rg * BlankCornerSquareCoefficient * rg +
                 d * 4 * h;
    return BlankFromRadicand(s.radicand, s.root);
}

Checked<float> FlangedCupBlankDiameter(float flangeDiameter, float cupDiameter,
                                       float flangeRadius, float bottomRadius, float height,
                                       FlangedCupBlankSteps* steps)
{
    FlangedCupBlankSteps unused;
    FlangedCupBlankSteps& s = steps ? *steps : unused;
    const double d1 = flangeDiameter;
    const double d2 = cupDiameter;
    const double r1 = flangeRadius;
    const double r2 = bottomRadius;
    const double h = height;
    s.s1 = d1 * d1;
    s.s2 = s.s1 - (r2 + r1) * (d2 * BlankCornerCoefficient);
    // Bottom corner squared minus flange corner squared: the order is the engineering.
    s.s3 = s.s2 - (r2 * r2 - r1 * r1) * BlankCornerSquareCoefficient;
    s.radicand = s.s3 + (d2 * 4) * h;
    return BlankFromRadicand(s.radicand, s.root);
}

}  // namespace tavrisk
