// SPDX-License-Identifier: MIT
#include "flanging.h"

namespace tavrisk {

Checked<PreHoleFlangingResult> PreHoleFlanging(float flangeDiameter, float height, float radius,
                                               float thickness, float minCoefficient,
                                               PreHoleFlangingSteps* steps)
{
    PreHoleFlangingSteps unused;
    PreHoleFlangingSteps& s = steps ? *steps : unused;
    const Checked<double> quotient = Divide(radius, thickness);
    if (!quotient)
        return quotient.failure();
    s.ratio.quotient = *quotient;
    const Checked<float> ratio = StoreSingle(*quotient);
    if (!ratio)
        return ratio.failure();
    s.ratio.ratio = *ratio;

    const NeutralLayerLookup k = NeutralLayerCoefficient(*ratio);
    s.lookup = k;
    if (k.regime == NeutralLayerRegime::BelowTable)
        return PreHoleFlangingResult{k.regime, 0.0f, 0.0f, 0.0f, false};

    const double pi = PreHoleFlangingPi;
    const double d = flangeDiameter;
    const double h = height;
    const double r = radius;
    const double t = thickness;
    const double kmin = minCoefficient;
    const double bendExcess = 3 - pi * k.coefficient;
    s.bendExcess = bendExcess;

    s.hole = d - 2 * h + (4 - pi) * r + bendExcess * t;
    const Checked<float> hole = StoreSingle(*s.hole);
    if (!hole)
        return PreHoleFlangingResult{k.regime, k.coefficient, hole, hole, false};
    s.maxHeight = d / 2 - d * kmin / 2 + (2 - pi / 2) * r + bendExcess * t / 2;
    const Checked<float> maxHeight = StoreSingle(*s.maxHeight);
    const bool exceeds = maxHeight.ok() && height > *maxHeight;
    return PreHoleFlangingResult{k.regime, k.coefficient, hole, maxHeight, exceeds};
}

DrawnFlangeResult DrawnFlange(float height, float radius, float thickness, float diameter,
                              float coefficient, DrawnFlangeSteps* steps)
{
    DrawnFlangeSteps unused;
    DrawnFlangeSteps& s = steps ? *steps : unused;
    const double r = radius;
    const double t = thickness;
    const double d = diameter;
    const double k0 = coefficient;

    s.flangeHeight = (t * 0.5 + r) * DrawnFlangeArcExcess / 2 + (1 - k0) * d / 2;
    const Checked<float> flangeHeight = StoreSingle(*s.flangeHeight);
    if (!flangeHeight)
        return {flangeHeight, flangeHeight, flangeHeight, false};
    s.drawDepth = (double(height) - *flangeHeight) + r;
    const Checked<float> drawDepth = StoreSingle(*s.drawDepth);
    if (!drawDepth)
        return {flangeHeight, drawDepth, drawDepth, false};
    s.holeDiameter = k0 * d;
    const Checked<float> hole = StoreSingle(*s.holeDiameter);
    if (!hole)
        return {flangeHeight, drawDepth, hole, false};

    // Compared as stored: 2·R against (1 − K0)·D, each rounded to single first.
    const float twiceRadius = RoundToSingle(2 * r);
    const float ringWidth = RoundToSingle((1 - k0) * d);
    s.twiceRadius = twiceRadius;
    s.ringWidth = ringWidth;
    return {flangeHeight, drawDepth, hole, twiceRadius > ringWidth};
}

}  // namespace tavrisk
