// SPDX-License-Identifier: MIT
#include "flanging.h"

namespace tavrisk {

Checked<PreHoleFlangingResult> PreHoleFlanging(float flangeDiameter, float height, float radius,
                                               float thickness, float minCoefficient)
{
    const Checked<double> quotient = Divide(radius, thickness);
    if (!quotient)
        return quotient.failure();
    const Checked<float> ratio = StoreSingle(*quotient);
    if (!ratio)
        return ratio.failure();

    const NeutralLayerLookup k = NeutralLayerCoefficient(*ratio);
    if (k.regime == NeutralLayerRegime::BelowTable)
        return PreHoleFlangingResult{k.regime, 0.0f, 0.0f, 0.0f, false};

    const double pi = PreHoleFlangingPi;
    const double d = flangeDiameter;
    const double h = height;
    const double r = radius;
    const double t = thickness;
    const double kmin = minCoefficient;
    const double bendExcess = 3 - pi * k.coefficient;

    const Checked<float> hole = StoreSingle(d - 2 * h + (4 - pi) * r + bendExcess * t);
    if (!hole)
        return PreHoleFlangingResult{k.regime, k.coefficient, hole, hole, false};
    const Checked<float> maxHeight =
        StoreSingle(d / 2 - d * kmin / 2 + (2 - pi / 2) * r + bendExcess * t / 2);
    const bool exceeds = maxHeight.ok() && height > *maxHeight;
    return PreHoleFlangingResult{k.regime, k.coefficient, hole, maxHeight, exceeds};
}

DrawnFlangeResult DrawnFlange(float height, float radius, float thickness, float diameter,
                              float coefficient)
{
    const double r = radius;
    const double t = thickness;
    const double d = diameter;
    const double k0 = coefficient;

    const Checked<float> flangeHeight =
        StoreSingle((t * 0.5 + r) * DrawnFlangeArcExcess / 2 + (1 - k0) * d / 2);
    if (!flangeHeight)
        return {flangeHeight, flangeHeight, flangeHeight, false};
    const Checked<float> drawDepth = StoreSingle((double(height) - *flangeHeight) + r);
    if (!drawDepth)
        return {flangeHeight, drawDepth, drawDepth, false};
    const Checked<float> hole = StoreSingle(k0 * d);
    if (!hole)
        return {flangeHeight, drawDepth, hole, false};

    // Compared as stored: 2·R against (1 − K0)·D, each rounded to single first.
    const float twiceRadius = RoundToSingle(2 * r);
    const float ringWidth = RoundToSingle((1 - k0) * d);
    return {flangeHeight, drawDepth, hole, twiceRadius > ringWidth};
}

}  // namespace tavrisk
