// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <algorithm>
#include <utility>

#include "calculator_record.h"

namespace tavrisk {

const std::vector<MenuGroupHeading>& MenuGroupHeadings()
{
    // The development calculators' buttons have stood alone since the program
    // began: their group has no caption.
    static const std::vector<MenuGroupHeading> headings{
        {"development", ""},
        {"press-planning", "冲压力与拉深工序"},
    };
    return headings;
}

const MainMenuCatalogue& MainMenuTexts()
{
    static const MainMenuCatalogue menu = [] {
        MainMenuCatalogue built{.groups = {}, .exitCaption = "退          出"};
        for (const MenuGroupHeading& heading : MenuGroupHeadings()) {
            MenuGroup group{.key = heading.key, .caption = heading.caption, .entries = {}};
            for (const CalculatorRecord* record : CalculatorRecords())
                if (record->menu.group == heading.key)
                    group.entries.push_back({record->calculator, record->menu.caption.empty()
                                                                     ? record->calculator->title
                                                                     : record->menu.caption});
            built.groups.push_back(std::move(group));
        }
        return built;
    }();
    return menu;
}

std::string_view MenuCaption(const Calculator& calculator)
{
    for (const MenuGroup& group : MainMenuTexts().groups)
        for (const MenuEntry& entry : group.entries)
            if (entry.calculator == &calculator)
                return entry.caption;
    return calculator.title;
}

const std::vector<CalculatorFamily>& CalculatorFamilies()
{
    static const std::vector<CalculatorFamily> families = [] {
        std::vector<CalculatorFamily> gathered;
        for (const CalculatorRecord* record : CalculatorRecords()) {
            const FamilyName& name = record->family;
            auto family =
                std::find_if(gathered.begin(), gathered.end(),
                             [&](const CalculatorFamily& f) { return f.key == name.key; });
            if (family == gathered.end())
                family = gathered.insert(gathered.end(), {.key = name.key,
                                                          .caption = name.caption,
                                                          .english = name.english,
                                                          .members = {}});
            family->members.push_back(record->calculator);
        }
        return gathered;
    }();
    return families;
}

namespace {

// "a, b and c" (`between` ", ", `last` " and "); one name alone as it is.
std::string Listed(std::string (*name)(const CalculatorFamily&), std::string_view between,
                   std::string_view last)
{
    const std::vector<CalculatorFamily>& families = CalculatorFamilies();
    std::string text;
    for (std::size_t i = 0; i < families.size(); ++i) {
        if (i > 0)
            text += i + 1 == families.size() ? last : between;
        text += name(families[i]);
    }
    return text;
}

}  // namespace

std::string FamiliesInChinese()
{
    return Listed([](const CalculatorFamily& family) { return family.caption; }, "、", "和");
}

std::string FamiliesInEnglish()
{
    return Listed([](const CalculatorFamily& family) { return family.english; }, ", ", " and ");
}

const ScreenTexts& ScreenTextsOf(const Calculator& calculator)
{
    return RecordOf(calculator).screen;
}

std::string SizeChecksHelpNote()
{
    return "结果的整数部分超过 12 位，或各结果按显示的位数均为零时，警告并指出是哪个结果，"
           "多半是输入的数量级或单位不对。出现警告时本例的全部结果留空。";
}

std::string SenseChecksHelpNote()
{
    return SizeChecksHelpNote() +
           "系数远在手册常见范围之外（大于上限的两倍或小于下限的一半）时照常计算，"
           "在计算过程和计算书中提示，不弹出警告。";
}

const FlangingCard& FlangingCoefficientCard()
{
    static const FlangingCard card{
        .title = "各种材料的一次翻边系数",
        .materialHeading = "材料名称",
        .coefficientHeading = "翻边系数",
        .k0Heading = "K0",
        .k0minHeading = "K0min",
        .rows = {{"白铁皮", "0.70", "0.65"},
                 {"软钢t=0.25～2mm", "0.72", "0.68"},
                 {"软钢t=2～4mm", "0.78", "0.75"},
                 {"黄铜H62 t=0.5～4mm", "0.68", "0.62"},
                 {"铝t=0.5～5mm", "0.70", "0.64"},
                 {"硬铝合金", "0.89", "0.80"},
                 {"钛合金 TAl(冷态)", "0.64～0.68", "0.55"},
                 {"钛合金 TAl(加热300～400度)", "0.40～0.50", "0.45"},
                 {"钛合金 TA5(冷态)", "0.85～0.90", "0.75"},
                 {"钛合金 TA5(加热500～600度)", "0.70～0.65", "0.55"}},
        .note = "注:1)在翻边壁上允许有不大的裂痕时,可以用K0min数值;2)K0为首次翻边系数。",
        .exitCaption = "退      出",
    };
    return card;
}

std::string_view ReferenceCardKey(ReferenceCard card)
{
    return card == ReferenceCard::Clearance ? "clearance" : "flanging";
}

const ClearanceCard& BlankingClearanceCard()
{
    // 表2-8 汽车拖拉机行业常用冲裁间隙值 Z, as printed in "国内模具制造企业常用的冲裁
    // 间隙数值表": https://m.wenke99.com/p-2162483.html (the same document at
    // https://www.renrendoc.com/p-61486584.html). Both pages give the table's text
    // column by column; each column is read from the top, so that the shorter
    // columns (21 thicknesses; 19 values for 08… and for 40、50, 6 for 65Mn) leave
    // their last cells empty, as the source table does. 16Mn's Zmax at 0.7 mm is
    // 0.090 there, where the other groups have 0.092: kept as printed.
    static const ClearanceCard card{
        .title = "表2-8 汽车拖拉机行业常用冲裁间隙值 Z",
        .thicknessHeading = "材料厚度",
        .materialGroups = {"08、10、35、09Mn、Q235", "16Mn", "40、50", "65Mn"},
        .zMinHeading = "Zmin",
        .zMaxHeading = "Zmax",
        .rows =
            {
                {"小于0.5", {}, "极小间隙"},
                {"0.5", {"0.040", "0.060", "0.040", "0.060", "0.040", "0.060", "0.040", "0.060"}},
                {"0.6", {"0.048", "0.072", "0.048", "0.072", "0.048", "0.072", "0.048", "0.072"}},
                {"0.7", {"0.064", "0.092", "0.064", "0.090", "0.064", "0.092", "0.064", "0.092"}},
                {"0.8", {"0.072", "0.104", "0.072", "0.104", "0.072", "0.104", "0.064", "0.092"}},
                {"0.9", {"0.090", "0.126", "0.090", "0.126", "0.090", "0.126", "0.090", "0.126"}},
                {"1.0", {"0.100", "0.140", "0.100", "0.140", "0.100", "0.140", "0.090", "0.126"}},
                {"1.2", {"0.126", "0.180", "0.132", "0.180", "0.132", "0.180", "", ""}},
                {"1.5", {"0.132", "0.240", "0.170", "0.240", "0.170", "0.230", "", ""}},
                {"1.75", {"0.220", "0.320", "0.220", "0.320", "0.220", "0.320", "", ""}},
                {"2.0", {"0.246", "0.360", "0.260", "0.380", "0.260", "0.380", "", ""}},
                {"2.1", {"0.260", "0.380", "0.280", "0.400", "0.280", "0.400", "", ""}},
                {"2.5", {"0.360", "0.500", "0.380", "0.540", "0.380", "0.540", "", ""}},
                {"2.75", {"0.400", "0.560", "0.420", "0.600", "0.420", "0.600", "", ""}},
                {"3.0", {"0.460", "0.640", "0.480", "0.660", "0.480", "0.660", "", ""}},
                {"3.5", {"0.540", "0.740", "0.580", "0.780", "0.580", "0.780", "", ""}},
                {"4.0", {"0.640", "0.880", "0.680", "0.920", "0.680", "0.920", "", ""}},
                {"4.5", {"0.720", "1.000", "0.680", "0.960", "0.780", "1.040", "", ""}},
                {"5.5", {"0.940", "1.280", "0.780", "1.100", "0.980", "1.320", "", ""}},
                {"6.0", {"1.080", "1.440", "0.840", "1.200", "1.140", "1.500", "", ""}},
                {"6.5", {"", "", "0.940", "1.300", "", "", "", ""}},
                {"8.0", {"", "", "1.200", "1.680", "", "", "", ""}},
            },
        .note = "注：Z 为凸模与凹模的双面间隙，板厚和间隙的单位为 mm。",
        .source =
            "出处：国内模具制造企业常用的冲裁间隙数值表，表2-8（"
            "https://m.wenke99.com/p-2162483.html ）",
        .fillCaption = "填入",
        .fillHint =
            "选中某种材料在某一板厚下的 Zmin 或 Zmax，按“填入”（或双击）把这一对间隙"
            "填入 Zmin 和 Zmax",
        .exitCaption = "退      出",
        .fills = {"Zmin", "Zmax"},
    };
    return card;
}

const SheetTexts& CalculationSheetTexts()
{
    static const SheetTexts texts{
        .button = "计算书",
        .buttonTip = "计算书：计算过程、复制、打印、另存为 PDF（Ctrl+P）",
        .openAction = "计算书…",
        .windowTitle = "计算书 - ",
        .titleSuffix = " 计算书",
        .date = "日期：",
        .introduction = "说明",
        .inputs = "输入",
        .working = "计算过程",
        .results = "结果",
        .symbolColumn = "符号",
        .valueColumn = "数值",
        .meaningColumn = "含义",
        .empty = "（空）",
        .warning = "警告：",
        .advice = "提示：",
        .note =
            "计算过程中的数值是计算实际保存的数值：写出的是能读回同一个二进制数的最短十进制数，"
            "单精度值按单精度写，双精度值按双精度写；结果框按规定的小数位数显示。",
        .copyText = "复制全文",
        .copyTextTip = "把整份计算书作为文本复制到剪贴板",
        .copyTsv = "复制数据",
        .copyTsvTip = "把输入和结果按“符号<Tab>数值”逐行复制，可粘贴到电子表格",
        .print = "打印…",
        .printTip = "打印计算书",
        .printDialogTitle = "打印计算书",
        .savePdf = "另存为 PDF…",
        .savePdfTip = "把计算书保存为 PDF 文件",
        .savePdfDialogTitle = "另存为 PDF",
        .pdfFilter = "PDF 文件 (*.pdf)",
        .unwritable = "无法写入文件",
        .close = "关闭",
    };
    return texts;
}

const WorkingStepTexts& WorkingTexts()
{
    static const WorkingStepTexts texts{
        .guard = "保护条件：",
        .check = "检查：",
        .failure = "无法完成：",
        .storedSingle = "，存为单精度：",
        .guardOutcome = "→ 不再计算，结果框清空；警告：",
        .checkPassed = "→ 无警告",
        .checkOutcome = "→ 结果保留；警告：",
        .failureOutcome = "→ 警告：",
        .noteOutcome = "→ 照常计算，结果保留；请注意：",
        .shown = "→ 显示 ",
    };
    return texts;
}

}  // namespace tavrisk
