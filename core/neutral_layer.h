// SPDX-License-Identifier: MIT
#pragma once
// The neutral layer of a bend: a strip of thickness t bent around the inner radius R
// keeps its length along the layer at radius R + K·t. K depends on the relative
// radius R/t alone and is read from a fixed table of fourteen points.

#include <array>
#include <cstddef>
#include <optional>

#include "checked.h"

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

// The relative radius R/t of a bend: the one number the neutral layer (and so
// every bend development and the pre-hole flanging) and the springback advice
// depend on. One rule for every calculation: the quotient of the stored radius and
// thickness is formed in double, then stored in the precision T the calculation
// holds its values in, which its arguments give:
//   float:  the bending and flanging calculations read K from the table, whose
//           ratios are single-precision, so R/T is stored as single;
//   double: the springback works in double throughout and keeps the quotient.
// Fails when the thickness is zero or the quotient leaves the range of T.
//
// The steps as they are formed: a value is present once its step is done, so that
// after a failure the working still shows the steps before it.
template <typename T>
struct RelativeRadiusSteps {
    std::optional<double> quotient;  // R/t in double
    std::optional<T> ratio;          // stored in T
};
using RatioSteps = RelativeRadiusSteps<float>;

template <typename T>
Checked<T> RelativeRadius(T radius, T thickness, RelativeRadiusSteps<T>* steps = nullptr)
{
    RelativeRadiusSteps<T> unused;
    RelativeRadiusSteps<T>& s = steps ? *steps : unused;
    return Divide(radius, thickness).noted(s.quotient).and_then(Stored<T>).noted(s.ratio);
}

}  // namespace tavrisk
