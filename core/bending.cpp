// SPDX-License-Identifier: MIT
#include "bending.h"

namespace tavrisk {
namespace {

Checked<float> RelativeRadius(float radius, float thickness, RatioSteps& steps)
{
    const Checked<double> quotient = Divide(radius, thickness);
    if (!quotient)
        return quotient.failure();
    steps.quotient = *quotient;
    const Checked<float> ratio = StoreSingle(*quotient);
    if (ratio)
        steps.ratio = *ratio;
    return ratio;
}

// Records a checked step's value when it has one.
template <typename T>
const Checked<T>& Noted(const Checked<T>& value, std::optional<T>& note)
{
    if (value)
        note = *value;
    return value;
}

// Arc length of the neutral layer: (K·T + R)·(a·π)/180.
double NeutralArc(float coefficient, float thickness, float radius, float angle)
{
    return (double(thickness) * coefficient + radius) * (double(angle) * BendPi) / 180.0;
}

}  // namespace

Checked<LBendResult> LBendDevelopment(float l1, float l2, float thickness, float radius,
                                      float angle, LBendSteps* steps)
{
    LBendSteps unused;
    LBendSteps& s = steps ? *steps : unused;
    const Checked<float> ratio = RelativeRadius(radius, thickness, s.ratio);
    if (!ratio)
        return ratio.failure();
    const NeutralLayerLookup k = NeutralLayerCoefficient(*ratio);
    s.lookup = k;
    if (k.regime == NeutralLayerRegime::BelowTable)
        return LBendResult{k.regime, 0.0f, 0.0};
    const double arc = NeutralArc(k.coefficient, thickness, radius, angle);
    const double legs = double(l2) + l1;
    s.arc = arc;
    s.legs = legs;
    const double length = arc + legs;
    return LBendResult{k.regime, k.coefficient, length};
}

Checked<UBendResult> UBendDevelopment(float l1, float l2, float l3, float thickness,
                                      float radius1, float radius2, float angle1,
                                      float angle2, UBendSteps* steps)
{
    UBendSteps unused;
    UBendSteps& s = steps ? *steps : unused;
    const Checked<float> ratio1 = RelativeRadius(radius1, thickness, s.ratio1);
    if (!ratio1)
        return ratio1.failure();
    const Checked<float> ratio2 = RelativeRadius(radius2, thickness, s.ratio2);
    if (!ratio2)
        return ratio2.failure();

    const NeutralLayerLookup k1 = NeutralLayerCoefficient(*ratio1);
    const NeutralLayerLookup k2 = NeutralLayerCoefficient(*ratio2);
    s.lookup1 = k1;
    s.lookup2 = k2;
    if (k1.regime == NeutralLayerRegime::BelowTable || k2.regime == NeutralLayerRegime::BelowTable)
        return UBendResult{k1.regime, k2.regime, 0.0f, 0.0f, 0.0f};

    const double arc1 = NeutralArc(k1.coefficient, thickness, radius1, angle1);
    const double arc2 = NeutralArc(k2.coefficient, thickness, radius2, angle2);
    const double legs = (double(l2) + l1) + l3;
    const double length = arc1 + legs + arc2;
    s.arc1 = arc1;
    s.arc2 = arc2;
    s.legs = legs;
    s.length = length;
    return UBendResult{k1.regime, k2.regime, k1.coefficient, k2.coefficient,
                       StoreSingle(length)};
}

Checked<SpringbackResult> BendSpringback(double radius, double angle, double thickness,
                                         double modulus, double yieldStress,
                                         SpringbackSteps* steps)
{
    SpringbackSteps unused;
    SpringbackSteps& s = steps ? *steps : unused;
    // Change of curvature on release.
    const Checked<double> stressTerm = Noted(FiniteDouble(yieldStress * 3), s.stressTerm);
    if (!stressTerm)
        return stressTerm.failure();
    const Checked<double> stiffnessTerm = Noted(FiniteDouble(modulus * thickness), s.stiffnessTerm);
    if (!stiffnessTerm)
        return stiffnessTerm.failure();
    const Checked<double> curvatureChange =
        Noted(Divide(*stressTerm, *stiffnessTerm), s.curvatureChange);
    if (!curvatureChange)
        return curvatureChange.failure();

    const Checked<double> curvature = Noted(Divide(1, radius), s.curvature);
    if (!curvature)
        return curvature.failure();
    const Checked<double> loadedCurvature =
        Noted(FiniteDouble(*curvatureChange + *curvature), s.loadedCurvature);
    if (!loadedCurvature)
        return loadedCurvature.failure();
    const Checked<double> punchRadius = Noted(Divide(1, *loadedCurvature), s.punchRadius);
    if (!punchRadius)
        return punchRadius.failure();

    const Checked<double> arc = Noted(FiniteDouble(radius * angle), s.arc);
    if (!arc)
        return arc.failure();
    const Checked<double> punchAngle = Noted(Divide(*arc, *punchRadius), s.punchAngle);
    if (!punchAngle)
        return punchAngle.failure();
    return SpringbackResult{*punchRadius, *punchAngle};
}

}  // namespace tavrisk
