// SPDX-License-Identifier: MIT
#include "neutral_layer.h"

namespace tavrisk {

NeutralLayerLookup NeutralLayerCoefficient(float ratio)
{
    if (ratio < NeutralLayerLowerLimit)
        return {NeutralLayerRegime::BelowTable, 0.0f};
    if (!(ratio < NeutralLayerUpperLimit))
        return {NeutralLayerRegime::BeyondTable, NeutralLayerBeyondTableCoefficient};

    // Scan all thirteen intervals; exactly one holds the ratio, as the ratios
    // of the table strictly increase.
    std::size_t highRow = 1;
    for (std::size_t i = 1; i < NeutralLayerTable.size(); ++i) {
        const float distanceToLow = NeutralLayerTable[i - 1].ratio - ratio;
        const float distanceToHigh = NeutralLayerTable[i].ratio - ratio;
        if (distanceToLow <= 0.0f && distanceToHigh > 0.0f)
            highRow = i;
    }
    const NeutralLayerPoint low = NeutralLayerTable[highRow - 1];
    const NeutralLayerPoint high = NeutralLayerTable[highRow];

    // The straight line through both points, evaluated in double left to right
    // and rounded once to single precision.
    const double r = ratio;
    const double numerator = double(high.ratio) * low.coefficient - r * low.coefficient +
                             r * high.coefficient - double(low.ratio) * high.coefficient;
    const double k = numerator / (double(high.ratio) - double(low.ratio));
    return {NeutralLayerRegime::InTable, static_cast<float>(k), highRow - 1, highRow, k};
}

}  // namespace tavrisk
