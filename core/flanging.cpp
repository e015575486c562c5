// SPDX-License-Identifier: MIT
#include "flanging.h"

namespace tavrisk {

Checked<PreHoleFlangingResult> PreHoleFlanging(float flangeDiameter, float height, float radius,
                                               float thickness, float minCoefficient,
                                               PreHoleFlangingSteps* steps)
{
    PreHoleFlangingSteps unused;
    PreHoleFlangingSteps& s = steps ? *steps : unused;
    return RelativeRadius(radius, thickness, &s.ratio).transform([&](float ratio) {
        const NeutralLayerLookup k = Noted(NeutralLayerCoefficient(ratio), s.lookup);
        if (k.regime == NeutralLayerRegime::BelowTable)
            return PreHoleFlangingResult{k.regime, 0.0f, 0.0f, 0.0f, false};

        const double pi = PreHoleFlangingPi;
        const double d = flangeDiameter;
        const double h = height;
        const double r = radius;
        const double t = thickness;
        const double kmin = minCoefficient;
        const double bendExcess = Noted(3 - pi * k.coefficient, s.bendExcess);
        // d0 = D − 2·H + (4 − π)·R + (3 − π·K)·T, stored as single.
        const Checked<float> hole =
            StoreSingle(Noted(d - 2 * h + (4 - pi) * r + bendExcess * t, s.hole));
        // Hmax = D/2 − D·Kmin/2 + (2 − π/2)·R + (3 − π·K)·T/2, stored as single;
        // not formed when d0 failed.
        const Checked<float> maxHeight = hole.and_then([&](float) {
            return StoreSingle(
                Noted(d / 2 - d * kmin / 2 + (2 - pi / 2) * r + bendExcess * t / 2, s.maxHeight));
        });
        const bool exceeds = maxHeight.ok() && height > *maxHeight;
        return PreHoleFlangingResult{k.regime, k.coefficient, hole, maxHeight, exceeds};
    });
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

    // h = ((T·0.5 + R)·1.1415926)/2 + ((1 − K0)·D)/2, stored as single.
    const Checked<float> flangeHeight = StoreSingle(
        Noted((t * 0.5 + r) * DrawnFlangeArcExcess / 2 + (1 - k0) * d / 2, s.flangeHeight));
    // h1 = (H − h) + R from the stored h; each result is formed only after the one
    // before it, and carries its failure.
    const Checked<float> drawDepth = flangeHeight.and_then(
        [&](float h) { return StoreSingle(Noted((double(height) - h) + r, s.drawDepth)); });
    // d0 = K0·D.
    const Checked<float> hole =
        drawDepth.and_then([&](float) { return StoreSingle(Noted(k0 * d, s.holeDiameter)); });
    if (!hole)
        return {flangeHeight, drawDepth, hole, false};

    // Compared as stored: 2·R against (1 − K0)·D, each rounded to single first. A
    // side beyond the single range (2·R for an R near its top) cannot be stored,
    // and the comparison fails with it as any other step would.
    const Checked<float> twiceRadius = StoreSingle(2 * r);
    const Checked<float> ringWidth = StoreSingle((1 - k0) * d);
    if (twiceRadius)
        s.twiceRadius = *twiceRadius;
    if (ringWidth)
        s.ringWidth = *ringWidth;
    const Checked<bool> tooNarrow = twiceRadius.and_then([&](float twice) {
        return ringWidth.and_then([&](float ring) { return Checked<bool>(twice > ring); });
    });
    return {flangeHeight, drawDepth, hole, tooNarrow};
}

}  // namespace tavrisk
