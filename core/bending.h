// SPDX-License-Identifier: MIT
#pragma once
// Bending: the developed (flat) length of L and U bends, and the springback of a bend.

#include <optional>

#include "checked.h"
#include "neutral_layer.h"

namespace tavrisk {

// π as the bend developments write it: eight digits, not full precision.
inline constexpr double BendPi = 3.1415926;

struct LBendSteps {
    RatioSteps ratio;
    NeutralLayerLookup lookup{NeutralLayerRegime::BelowTable, 0.0f};
    std::optional<double> arc;   // (T·K + R)·(a·π)/180
    std::optional<double> legs;  // L2 + L1
};

struct LBendResult {
    NeutralLayerRegime regime;
    float coefficient;  // K, for InTable and BeyondTable
    double length;      // L = L1 + L2 + (π·a/180)·(R + K·T), not rounded to single
};

// A strip bent once: legs L1 and L2 (straight lengths), thickness T, inner radius
// R, bend angle a in degrees. Fails only when R/T cannot be formed.
// `steps`, where given, receives every intermediate value as it is formed.
Checked<LBendResult> LBendDevelopment(float l1, float l2, float thickness, float radius,
                                      float angle, LBendSteps* steps = nullptr);

struct UBendResult {
    NeutralLayerRegime regime1;
    NeutralLayerRegime regime2;
    float coefficient1;     // K1 of the first (left) bend
    float coefficient2;     // K2 of the second (right) bend
    Checked<float> length;  // rounded to single; fails only beyond the single range
};

struct UBendSteps {
    RatioSteps ratio1;
    RatioSteps ratio2;
    NeutralLayerLookup lookup1{NeutralLayerRegime::BelowTable, 0.0f};
    NeutralLayerLookup lookup2{NeutralLayerRegime::BelowTable, 0.0f};
    std::optional<double> arc1;
    std::optional<double> arc2;
    std::optional<double> legs;    // (L2 + L1) + L3
    std::optional<double> length;  // arc1 + legs + arc2, before it is rounded to single
};

// A channel bent twice: legs L1 and L3, base L2, thickness T, radii R1, R2 and
// angles a1, a2 in degrees. When either ratio is BelowTable the coefficients and
// the length are not computed.
Checked<UBendResult> UBendDevelopment(float l1, float l2, float l3, float thickness, float radius1,
                                      float radius2, float angle1, float angle2,
                                      UBendSteps* steps = nullptr);

// Below this R/t the radius hardly springs back and the angle's springback is
// taken from a handbook instead.
inline constexpr double SpringbackRatioLimit = 5.0;

struct SpringbackSteps {
    std::optional<double> ratio;            // k = R/t
    std::optional<double> stressTerm;       // σs·3
    std::optional<double> stiffnessTerm;    // E·t
    std::optional<double> curvatureChange;  // c = (σs·3)/(E·t)
    std::optional<double> curvature;        // 1/R
    std::optional<double> loadedCurvature;  // c + 1/R = 1/Rp
    std::optional<double> punchRadius;      // Rp
    std::optional<double> arc;              // R·a
    std::optional<double> punchAngle;       // ap
};

struct SpringbackResult {
    double punchRadius;  // Rp
    double punchAngle;   // ap
    // R/t < SpringbackRatioLimit: the radius hardly springs back, and the angle's
    // springback is to be taken from a handbook. Advice; the results stand.
    bool radiusSpringsBackLittle;
};

// The punch radius and angle that give the radius R and angle a after release:
// 1/Rp = 1/R + 3·σs/(E·t), and the bent arc keeps its length, Rp·ap = R·a.
// R/t, formed first and kept in double, decides the advice; when it cannot be
// formed the calculation fails with it.
Checked<SpringbackResult> BendSpringback(double radius, double angle, double thickness,
                                         double modulus, double yieldStress,
                                         SpringbackSteps* steps = nullptr);

}  // namespace tavrisk
