// SPDX-License-Identifier: MIT
#include "bending.h"

namespace tavrisk {
namespace {

// Arc length of the neutral layer: (K·T + R)·(a·π)/180.
double NeutralArc(float coefficient, float thickness, float radius, float angle)
{
    return (double(thickness) * coefficient + radius) * (double(angle) * BendPi) / 180.0;
}

bool BelowTable(const NeutralLayerLookup& k) { return k.regime == NeutralLayerRegime::BelowTable; }

}  // namespace

Checked<LBendResult> LBendDevelopment(float l1, float l2, float thickness, float radius,
                                      float angle, LBendSteps* steps)
{
    LBendSteps unused;
    LBendSteps& s = steps ? *steps : unused;
    return RelativeRadius(radius, thickness, &s.ratio).transform([&](float ratio) {
        const NeutralLayerLookup k = Noted(NeutralLayerCoefficient(ratio), s.lookup);
        if (BelowTable(k))
            return LBendResult{k.regime, 0.0f, 0.0};
        // L = (T·K + R)·(a·π)/180 + (L2 + L1), kept in double.
        const double arc = Noted(NeutralArc(k.coefficient, thickness, radius, angle), s.arc);
        const double legs = Noted(double(l2) + l1, s.legs);
        return LBendResult{k.regime, k.coefficient, arc + legs};
    });
}

Checked<UBendResult> UBendDevelopment(float l1, float l2, float l3, float thickness, float radius1,
                                      float radius2, float angle1, float angle2, UBendSteps* steps)
{
    UBendSteps unused;
    UBendSteps& s = steps ? *steps : unused;
    const Checked<float> ratio1 = RelativeRadius(radius1, thickness, &s.ratio1);
    const Checked<float> ratio2 = RelativeRadius(radius2, thickness, &s.ratio2);
    return Combined(
        [&](float firstRatio, float secondRatio) {
            const NeutralLayerLookup k1 = Noted(NeutralLayerCoefficient(firstRatio), s.lookup1);
            const NeutralLayerLookup k2 = Noted(NeutralLayerCoefficient(secondRatio), s.lookup2);
            if (BelowTable(k1) || BelowTable(k2))
                return UBendResult{k1.regime, k2.regime, 0.0f, 0.0f, 0.0f};
            // L = arc1 + ((L2 + L1) + L3) + arc2, stored as single.
            const double arc1 =
                Noted(NeutralArc(k1.coefficient, thickness, radius1, angle1), s.arc1);
            const double arc2 =
                Noted(NeutralArc(k2.coefficient, thickness, radius2, angle2), s.arc2);
            const double legs = Noted((double(l2) + l1) + l3, s.legs);
            const double length = Noted(arc1 + legs + arc2, s.length);
            return UBendResult{k1.regime, k2.regime, k1.coefficient, k2.coefficient,
                               StoreSingle(length)};
        },
        ratio1, ratio2);
}

Checked<SpringbackResult> BendSpringback(double radius, double angle, double thickness,
                                         double modulus, double yieldStress, SpringbackSteps* steps)
{
    SpringbackSteps unused;
    SpringbackSteps& s = steps ? *steps : unused;
    const Checked<double> ratio = RelativeRadius(radius, thickness).noted(s.ratio);

    // Change of curvature on release: c = (σs·3)/(E·t).
    const Checked<double> stressTerm = (Checked(yieldStress) * 3).noted(s.stressTerm);
    const Checked<double> stiffnessTerm = (Checked(modulus) * thickness).noted(s.stiffnessTerm);
    const Checked<double> curvatureChange = (stressTerm / stiffnessTerm).noted(s.curvatureChange);

    // Curvature under load: 1/Rp = c + 1/R.
    const Checked<double> curvature = (1 / Checked(radius)).noted(s.curvature);
    const Checked<double> loadedCurvature = (curvatureChange + curvature).noted(s.loadedCurvature);
    const Checked<double> punchRadius = (1 / loadedCurvature).noted(s.punchRadius);

    // The bent arc keeps its length: ap = (R·a)/Rp. The arc is formed once Rp is
    // there, so that a failure of Rp comes before one of R·a.
    const Checked<double> punchAngle =
        punchRadius.and_then([&](double rp) { return (Checked(radius) * angle).noted(s.arc) / rp; })
            .noted(s.punchAngle);

    return Combined(
        [](double k, double rp, double ap) {
            return SpringbackResult{rp, ap, k < SpringbackRatioLimit};
        },
        ratio, punchRadius, punchAngle);
}

}  // namespace tavrisk
