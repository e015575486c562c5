// SPDX-License-Identifier: MIT
#pragma once
// Reading the blanking clearance tables (表2-8 and 表2-9, catalogue.h) by the
// sheet's thickness and a column group: which row, which cells, and what the
// source leaves open.

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue.h"

namespace tavrisk {

// One material group of one table, in the order the die-clearance calculator's
// choice lists them: 表2-8's groups, then 表2-9's.
struct ClearanceColumn {
    const ClearanceCard* card;
    std::size_t group;  // into card->materialGroups
};
const std::vector<ClearanceColumn>& ClearanceColumns();

// The table's number ("表2-8") from its title.
std::string ClearanceTableName(const ClearanceCard& card);

enum class ClearanceRowMatch {
    Exact,        // t is a row's thickness
    NextThicker,  // t lies between two rows: the thicker one is read
    Below,        // t is thinner than the table's first row with figures
    Above,        // t is thicker than its last row
    EmptyCell,    // the row read has no figures for the group
};

struct ClearanceReading {
    ClearanceRowMatch match = ClearanceRowMatch::Above;
    const ClearanceCardRow* row = nullptr;      // the row read (none below or above)
    const ClearanceCardRow* thinner = nullptr;  // the row before t, where t lies between two
    std::string zMinText, zMaxText;             // the cells as printed ("0.100")
    double zMin = 0.0, zMax = 0.0;
    std::string firstThickness, lastThickness;  // the table's range of rows with figures
};

// The row for thickness t (mm) and the group's two cells. Rows are matched within
// 1e-9 mm. Between two rows the source says nothing of interpolating: the thicker
// row is read (the larger clearance), and the caller says so.
ClearanceReading ReadClearance(const ClearanceCard& card, std::size_t group, double t);

}  // namespace tavrisk
