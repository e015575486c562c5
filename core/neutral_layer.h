// SPDX-License-Identifier: MIT
#pragma once
// The neutral layer of a bend: a strip of thickness t bent around the inner radius R
// keeps its length along the layer at radius R + K·t. K depends on the relative
// radius R/t alone and is read from a fixed table of fourteen points.

#include <array>
#include <cstddef>
#include <optional>

namespace tavrisk {

struct NeutralLayerPoint {
    float ratio;        // R/t
    float coefficient;  // K
};

// Every entry is the single-precision number nearest to the decimal written here,
// and every comparison uses those single-precision values.
inline constexpr std::array<NeutralLayerPoint, 14> NeutralLayerTable{{
    {0.1f, 0.23f},
    {0.2f, 0.29f},
    {0.25f, 0.31f},
    {0.3f, 0.32f},
    {0.4f, 0.35f},
    {0.5f, 0.37f},
    {0.8f, 0.40f},
    {1.0f, 0.41f},
    {1.5f, 0.44f},
    {2.0f, 0.45f},
    {3.0f, 0.46f},
    {4.0f, 0.47f},
    {5.0f, 0.48f},
    {6.5f, 0.50f},
}};

inline constexpr float NeutralLayerLowerLimit = 0.1f;
inline constexpr float NeutralLayerUpperLimit = 6.5f;
inline constexpr float NeutralLayerBeyondTableCoefficient = 0.5f;

enum class NeutralLayerRegime {
    BelowTable,   // R/t < 0.1: the table does not apply, the caller refuses to compute
    InTable,      // 0.1 <= R/t < 6.5: K interpolated between neighbouring points
    BeyondTable,  // R/t >= 6.5: K = 0.5, the layer sits at mid-thickness
};

struct NeutralLayerLookup {
    NeutralLayerRegime regime;
    float coefficient;  // K; meaningless for BelowTable
    // InTable: the rows the straight line runs through (0-based indices into the
    // table; the ratio lies on `lowRow` or between it and `highRow`) and the line's
    // value in double precision, before it is rounded to single.
    std::size_t lowRow = 0;
    std::size_t highRow = 0;
    double interpolated = 0.0;
};

NeutralLayerLookup NeutralLayerCoefficient(float ratio);

// The relative radius R/T as a caller forms it: the quotient in double, then
// stored as single. A value is present once its step is done, so that after a
// failure the working still shows the steps before it.
struct RatioSteps {
    std::optional<double> quotient;
    std::optional<float> ratio;
};

}  // namespace tavrisk
