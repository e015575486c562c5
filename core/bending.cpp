// SPDX-License-Identifier: MIT
#include "bending.h"

namespace tavrisk {
namespace {

Checked<float> RelativeRadius(float radius, float thickness)
{
    const Checked<double> quotient = Divide(radius, thickness);
    if (!quotient)
        return quotient.failure();
    return StoreSingle(*quotient);
}

// Arc length of the neutral layer: (K·T + R)·(a·π)/180.
double NeutralArc(float coefficient, float thickness, float radius, float angle)
{
    return (double(thickness) * coefficient + radius) * (double(angle) * BendPi) / 180.0;
}

}  // namespace

Checked<LBendResult> LBendDevelopment(float l1, float l2, float thickness, float radius,
                                      float angle)
{
    const Checked<float> ratio = RelativeRadius(radius, thickness);
    if (!ratio)
        return ratio.failure();
    const NeutralLayerLookup k = NeutralLayerCoefficient(*ratio);
    if (k.regime == NeutralLayerRegime::BelowTable)
        return LBendResult{k.regime, 0.0f, 0.0};
    const double length =
        NeutralArc(k.coefficient, thickness, radius, angle) + (double(l2) + l1);
    return LBendResult{k.regime, k.coefficient, length};
}

Checked<UBendResult> UBendDevelopment(float l1, float l2, float l3, float thickness,
                                      float radius1, float radius2, float angle1,
                                      float angle2)
{
    const Checked<float> ratio1 = RelativeRadius(radius1, thickness);
    if (!ratio1)
        return ratio1.failure();
    const Checked<float> ratio2 = RelativeRadius(radius2, thickness);
    if (!ratio2)
        return ratio2.failure();

    const NeutralLayerLookup k1 = NeutralLayerCoefficient(*ratio1);
    const NeutralLayerLookup k2 = NeutralLayerCoefficient(*ratio2);
    if (k1.regime == NeutralLayerRegime::BelowTable || k2.regime == NeutralLayerRegime::BelowTable)
        return UBendResult{k1.regime, k2.regime, 0.0f, 0.0f, 0.0f};

    const double arc1 = NeutralArc(k1.coefficient, thickness, radius1, angle1);
    const double arc2 = NeutralArc(k2.coefficient, thickness, radius2, angle2);
    const double length = arc1 + ((double(l2) + l1) + l3) + arc2;
    return UBendResult{k1.regime, k2.regime, k1.coefficient, k2.coefficient,
                       StoreSingle(length)};
}

Checked<SpringbackResult> BendSpringback(double radius, double angle, double thickness,
                                         double modulus, double yieldStress)
{
    // Change of curvature on release.
    const Checked<double> stressTerm = FiniteDouble(yieldStress * 3);
    if (!stressTerm)
        return stressTerm.failure();
    const Checked<double> stiffnessTerm = FiniteDouble(modulus * thickness);
    if (!stiffnessTerm)
        return stiffnessTerm.failure();
    const Checked<double> curvatureChange = Divide(*stressTerm, *stiffnessTerm);
    if (!curvatureChange)
        return curvatureChange.failure();

    const Checked<double> curvature = Divide(1, radius);
    if (!curvature)
        return curvature.failure();
    const Checked<double> loadedCurvature = FiniteDouble(*curvatureChange + *curvature);
    if (!loadedCurvature)
        return loadedCurvature.failure();
    const Checked<double> punchRadius = Divide(1, *loadedCurvature);
    if (!punchRadius)
        return punchRadius.failure();

    const Checked<double> arc = FiniteDouble(radius * angle);
    if (!arc)
        return arc.failure();
    const Checked<double> punchAngle = Divide(*arc, *punchRadius);
    if (!punchAngle)
        return punchAngle.failure();
    return SpringbackResult{*punchRadius, *punchAngle};
}

}  // namespace tavrisk
