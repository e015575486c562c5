// SPDX-License-Identifier: MIT
#pragma once
// Flanging: turning the rim of a hole into a cylindrical collar.

#include <optional>

#include "checked.h"
#include "neutral_layer.h"

namespace tavrisk {

// π of the hole-flanging formulas: the single-precision number nearest to 3.1415925,
// one step below the single-precision π.
inline constexpr float PreHoleFlangingPi = 3.1415925f;

// The values of a pre-hole flanging as they are formed; d0 and Hmax in double,
// before they are stored as single.
struct PreHoleFlangingSteps {
    RatioSteps ratio;
    NeutralLayerLookup lookup{NeutralLayerRegime::BelowTable, 0.0f};
    std::optional<double> bendExcess;  // 3 − π·K
    std::optional<double> hole;        // D − 2·H + (4 − π)·R + (3 − π·K)·T
    std::optional<double> maxHeight;   // D/2 − D·Kmin/2 + (2 − π/2)·R + (3 − π·K)·T/2
};

struct PreHoleFlangingResult {
    NeutralLayerRegime regime;
    float coefficient;            // K from the neutral-layer table
    Checked<float> holeDiameter;  // d0
    Checked<float> maxHeight;     // Hmax, not computed when d0 failed
    bool heightExceedsMax;        // H > Hmax, on the single-precision Hmax
};

// Hole flanging of sheet thickness T: flange diameter D (middle lines), height H,
// inner bend radius R, minimum flanging coefficient Kmin. Along the neutral layer
// the flat ring inside the bend becomes the bend's arc plus the straight wall:
//   d0   = D − 2·H + (4 − π)·R + (3 − π·K)·T
//   Hmax = D/2 − D·Kmin/2 + (2 − π/2)·R + (3 − π·K)·T/2   (the H at which d0 = Kmin·D)
// When R/T is BelowTable nothing past the regime is computed.
Checked<PreHoleFlangingResult> PreHoleFlanging(float flangeDiameter, float height, float radius,
                                               float thickness, float minCoefficient,
                                               PreHoleFlangingSteps* steps = nullptr);

// π − 2 to seven decimals, as the drawn-flange formula writes it.
inline constexpr double DrawnFlangeArcExcess = 1.1415926;

// The values of a drawn flange in double, before each is stored as single, and the
// two sides of the ring check as compared.
struct DrawnFlangeSteps {
    std::optional<double> flangeHeight;  // ((T·0.5 + R)·1.1415926)/2 + ((1 − K0)·D)/2
    std::optional<double> drawDepth;     // (H − h) + R
    std::optional<double> holeDiameter;  // K0·D
    std::optional<float> twiceRadius;    // 2·R, as single, where it can be stored
    std::optional<float> ringWidth;      // (1 − K0)·D, as single, where it can be stored
};

struct DrawnFlangeResult {
    Checked<float> flangeHeight;  // h
    Checked<float> drawDepth;     // h1, from the single-precision h
    Checked<float> holeDiameter;  // d0
    Checked<bool> ringTooNarrow;  // 2·R > (1 − K0)·D, i.e. D − d0 < 2R, each side as single
};

// Flange made in a drawn cup of total height H, bottom corner radius R, thickness T,
// wall diameter D (middle lines) and flanging coefficient K0:
//   h  = (π/2 − 1)·(R + T/2) + (D − d0)/2
//   h1 = H − h + R
//   d0 = K0·D
DrawnFlangeResult DrawnFlange(float height, float radius, float thickness, float diameter,
                              float coefficient, DrawnFlangeSteps* steps = nullptr);

}  // namespace tavrisk
