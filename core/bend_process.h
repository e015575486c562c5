// SPDX-License-Identifier: MIT
#pragma once
// The table of smallest bend radii the process card of a bent part checks its
// radii against (bend_process_calculator.cpp), for the card and its tests.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavrisk {

// One material row: the smallest inner bend radius as a multiple of the sheet's
// thickness, in the order annealed across the rolling direction, annealed along,
// work-hardened across, work-hardened along. A cell the source's text does not
// give is absent and checks nothing.
struct MinimumRadiusRow {
    std::string material;  // the choice's text, as the source names the row
    std::string ascii;     // the choice typed in ASCII
    std::array<std::optional<double>, 4> cells;
    std::string quote;  // the source's row as its page shows it, "15,20,Q235, | 0.1δ | …"
};

const std::vector<MinimumRadiusRow>& MinimumRadiusTable();
// Where the table is read from.
extern const char* const kMinimumRadiusSource;

}  // namespace tavrisk
