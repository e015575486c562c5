// SPDX-License-Identifier: MIT
// 表2-9 of the clearance source, and reading either table by thickness and group.

#include "clearance_tables.h"

#include <cmath>
#include <optional>

#include "number_text.h"

namespace tavrisk {

const ClearanceCard& InstrumentClearanceCard()
{
    // 表2-9 电器仪表行业常用冲裁间隙值 Z, from the same document as 表2-8:
    // https://www.renrendoc.com/p-61486584.html and https://m.wenke99.com/p-2162483.html .
    // Both copies give the table's text flattened, column by column, without the
    // cell borders; the alignment below is this program's reconstruction: each
    // column is read from the top, one value a row, 26 rows (0.2 … 10.0 mm as the
    // renrendoc copy lists them; the wenke99 copy lists the rows only to 7.0 mm and
    // each column only to that row). The copies break off inside the table:
    // 软铝 Zmin and Zmax and 紫铜… Zmin are read to 10.0 mm (renrendoc), 紫铜… Zmax and
    // both 杜拉铝… columns to 7.0 mm (wenke99), 硬钢 Zmin to 1.0 mm and 硬钢 Zmax not
    // at all. Those cells are left empty here, never filled from the pattern of the
    // others. The headings' "～" is reconstructed too: the copies print "(C0.080.2)".
    static const ClearanceCard card{
        .title = "表2-9 电器仪表行业常用冲裁间隙值 Z",
        .thicknessHeading = "材料厚度",
        .materialGroups = {"软铝", "紫铜、黄铜、软钢（C0.08～0.2）",
                           "杜拉铝、中等硬钢（C0.3～0.4）", "硬钢（C0.5～0.6）"},
        .zMinHeading = "Zmin",
        .zMaxHeading = "Zmax",
        .rows =
            {
                {"0.2", {"0.008", "0.012", "0.010", "0.014", "0.012", "0.016", "0.014", ""}},
                {"0.3", {"0.012", "0.018", "0.015", "0.021", "0.018", "0.024", "0.021", ""}},
                {"0.4", {"0.016", "0.024", "0.020", "0.028", "0.024", "0.032", "0.028", ""}},
                {"0.5", {"0.020", "0.030", "0.025", "0.035", "0.030", "0.040", "0.035", ""}},
                {"0.6", {"0.024", "0.036", "0.030", "0.042", "0.036", "0.048", "0.042", ""}},
                {"0.7", {"0.028", "0.042", "0.035", "0.049", "0.042", "0.056", "0.049", ""}},
                {"0.8", {"0.032", "0.048", "0.040", "0.056", "0.048", "0.064", "0.056", ""}},
                {"0.9", {"0.036", "0.054", "0.045", "0.063", "0.054", "0.072", "0.063", ""}},
                {"1.0", {"0.040", "0.060", "0.050", "0.070", "0.060", "0.080", "0.070", ""}},
                {"1.2", {"0.050", "0.084", "0.072", "0.096", "0.084", "0.108", "", ""}},
                {"1.5", {"0.075", "0.105", "0.090", "0.120", "0.105", "0.135", "", ""}},
                {"1.8", {"0.090", "0.126", "0.108", "0.144", "0.126", "0.162", "", ""}},
                {"2.0", {"0.100", "0.140", "0.120", "0.160", "0.140", "0.180", "", ""}},
                {"2.2", {"0.132", "0.176", "0.154", "0.198", "0.176", "0.220", "", ""}},
                {"2.5", {"0.150", "0.200", "0.175", "0.225", "0.200", "0.250", "", ""}},
                {"2.8", {"0.168", "0.224", "0.196", "0.252", "0.224", "0.280", "", ""}},
                {"3.0", {"0.180", "0.240", "0.210", "0.270", "0.240", "0.300", "", ""}},
                {"3.5", {"0.245", "0.315", "0.280", "0.350", "0.315", "0.385", "", ""}},
                {"4.0", {"0.280", "0.360", "0.320", "0.400", "0.360", "0.440", "", ""}},
                {"4.5", {"0.315", "0.405", "0.360", "0.450", "0.405", "0.490", "", ""}},
                {"5.0", {"0.350", "0.450", "0.400", "0.500", "0.450", "0.550", "", ""}},
                {"6.0", {"0.480", "0.600", "0.540", "0.660", "0.600", "0.720", "", ""}},
                {"7.0", {"0.560", "0.700", "0.630", "0.770", "0.700", "0.840", "", ""}},
                {"8.0", {"0.720", "0.880", "0.800", "", "", "", "", ""}},
                {"9.0", {"0.870", "0.990", "0.900", "", "", "", "", ""}},
                {"10.0", {"0.900", "1.100", "1.000", "", "", "", "", ""}},
            },
        .note =
            "注：Z 为凸模与凹模的双面间隙，板厚和间隙的单位为 mm。空格为出处的网上副本"
            "残缺、本程序未能读到的数值，请查原表。",
        .source =
            "出处：国内模具制造企业常用的冲裁间隙数值表，表2-9（"
            "https://www.renrendoc.com/p-61486584.html ）",
        .fillCaption = "填入",
        .fillHint =
            "选中某种材料在某一板厚下的 Zmin 或 Zmax，按“填入”（或双击）把这一对间隙"
            "填入 Zmin 和 Zmax",
        .exitCaption = "退      出",
        .fills = {"Zmin", "Zmax"},
        .emptyCell = "此格在出处的网上副本中残缺，本程序未收录",
    };
    return card;
}

const std::vector<const ClearanceCard*>& ClearanceCards()
{
    static const std::vector<const ClearanceCard*> cards{&BlankingClearanceCard(),
                                                         &InstrumentClearanceCard()};
    return cards;
}

const std::vector<ClearanceColumn>& ClearanceColumns()
{
    static const std::vector<ClearanceColumn> columns = [] {
        std::vector<ClearanceColumn> all;
        for (const ClearanceCard* card : ClearanceCards())
            for (std::size_t g = 0; g < card->materialGroups.size(); ++g)
                all.push_back({card, g});
        return all;
    }();
    return columns;
}

std::string ClearanceTableName(const ClearanceCard& card)
{
    const std::size_t blank = card.title.find(' ');
    return blank == std::string::npos ? card.title : card.title.substr(0, blank);
}

namespace {

// A cell's text as a number, whatever the process's locale; none for a text that
// is no number (the source's "小于0.5").
std::optional<double> CellNumber(const std::string& text)
{
    const ParsedNumber<double> parsed = ParseDecimalDouble(text);
    if (parsed.status != NumberTextStatus::Ok)
        return std::nullopt;
    return parsed.value;
}

std::optional<double> RowThickness(const ClearanceCardRow& row)
{
    return CellNumber(row.thickness);
}

constexpr double kSameThickness = 1e-9;

}  // namespace

ClearanceReading ReadClearance(const ClearanceCard& card, std::size_t group, double t)
{
    ClearanceReading reading;
    const ClearanceCardRow* thinner = nullptr;
    const ClearanceCardRow* found = nullptr;
    for (const ClearanceCardRow& row : card.rows) {
        const std::optional<double> thickness = RowThickness(row);
        if (!thickness || row.clearances.size() < 2 * group + 2)
            continue;
        if (reading.firstThickness.empty())
            reading.firstThickness = row.thickness;
        reading.lastThickness = row.thickness;
        if (found)
            continue;
        if (*thickness >= t - kSameThickness) {
            found = &row;
            reading.match = std::fabs(*thickness - t) <= kSameThickness
                                ? ClearanceRowMatch::Exact
                                : ClearanceRowMatch::NextThicker;
        } else {
            thinner = &row;
        }
    }
    if (!found) {
        reading.match = ClearanceRowMatch::Above;
        return reading;
    }
    if (!thinner && reading.match == ClearanceRowMatch::NextThicker) {
        reading.match = ClearanceRowMatch::Below;
        return reading;
    }
    reading.row = found;
    reading.thinner = reading.match == ClearanceRowMatch::NextThicker ? thinner : nullptr;
    reading.zMinText = found->clearances[2 * group];
    reading.zMaxText = found->clearances[2 * group + 1];
    if (reading.zMinText.empty() || reading.zMaxText.empty()) {
        reading.match = ClearanceRowMatch::EmptyCell;
        return reading;
    }
    reading.zMin = CellNumber(reading.zMinText).value_or(0.0);
    reading.zMax = CellNumber(reading.zMaxText).value_or(0.0);
    return reading;
}

}  // namespace tavrisk
