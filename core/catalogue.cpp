// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <utility>

namespace tavrisk {

const MainMenuCatalogue& MainMenuTexts()
{
    static const MainMenuCatalogue menu{
        .groups = {{.key = "development",
                    .caption = "",
                    .entries = {{&LBendCalculator(), "L型打弯展开计算"},
                                {&UBendCalculator(), "U型打弯展开计算"},
                                {&CupCalculator(), "圆筒型无凸缘引伸展开计算"},
                                {&FlangedCupCalculator(), "圆筒型带凸缘引伸展开计算"},
                                {&PreHoleFlangingCalculator(), "预孔翻边展开计算"},
                                {&DrawnFlangeCalculator(), "引伸翻边展开计算"},
                                {&SpringbackCalculator(), "弯曲回弹展开计算"}}},
                   {.key = "press-planning",
                    .caption = "冲压力与拉深工序",
                    .entries = {{&BlankingForceCalculator(), "冲裁力计算"},
                                {&DieClearanceCalculator(), "冲裁间隙与刃口尺寸"},
                                {&BendingForceCalculator(), "弯曲力计算"},
                                {&DrawingForceCalculator(), "拉深力与压边力计算"},
                                {&DrawingStagesCalculator(), "多次拉深工序计算"},
                                {&CupProcessCalculator(), "圆筒件拉深工艺卡"}}}},
        .exitCaption = "退          出",
    };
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
    static const std::vector<CalculatorFamily> families{
        {.key = "bends",
         .caption = "弯曲展开长度",
         .english = "developed lengths of bends",
         .members = {&LBendCalculator(), &UBendCalculator()}},
        {.key = "cups",
         .caption = "引伸毛坯直径",
         .english = "blank diameters of drawn cups",
         .members = {&CupCalculator(), &FlangedCupCalculator()}},
        {.key = "flanging",
         .caption = "翻边预孔直径",
         .english = "flanging pre-holes",
         .members = {&PreHoleFlangingCalculator(), &DrawnFlangeCalculator()}},
        {.key = "springback",
         .caption = "弯曲回弹",
         .english = "springback",
         .members = {&SpringbackCalculator()}},
        {.key = "blanking-force",
         .caption = "冲裁力",
         .english = "blanking forces",
         .members = {&BlankingForceCalculator()}},
        {.key = "die-clearance",
         .caption = "冲裁间隙与刃口尺寸",
         .english = "blanking clearances and cutting-edge sizes",
         .members = {&DieClearanceCalculator()}},
        {.key = "bending-force",
         .caption = "弯曲力",
         .english = "bending forces",
         .members = {&BendingForceCalculator()}},
        {.key = "drawing-force",
         .caption = "拉深力与压边力",
         .english = "drawing forces with the blank-holder force",
         .members = {&DrawingForceCalculator()}},
        {.key = "drawing-stages",
         .caption = "多次拉深工序",
         .english = "stages of multi-stage drawing",
         .members = {&DrawingStagesCalculator()}},
        {.key = "cup-process",
         .caption = "圆筒件拉深工艺卡",
         .english = "process cards of drawn cups",
         .members = {&CupProcessCalculator()}},
    };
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

// The process card's operations: the blanking, then each draw.
SheetTable CupProcessOperations()
{
    SheetTable table{.heading = "工序表",
                     .columnHeadings = {"工序", "尺寸 d × h（mm）", "拉深系数", "r凹（mm）", "压边",
                                        "F（kN）", "FQ（kN）", "总力（kN）", "压力机（kN）"},
                     .rows = {{"落料", "D = {D}", "", "", "", "{F冲}", "",
                               "a = {F总a} / b = {F总b} / c = {F总c}", "{P0}"}},
                     .closing =
                         "落料的总力 a、b、c 即冲裁力计算的 F总a（刚性卸料、下出件）、"
                         "F总b（弹性卸料、下出件）、F总c（弹性卸料、上出件）；"
                         "选压力机所按的公称压力 Pmax = {Pmax} kN"};
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        table.rows.push_back({"第" + n + "次拉深", "{d" + n + "} × {h" + n + "}", "{m" + n + "'}",
                              "{r凹" + n + "}", "{压边" + n + "}", "{F" + n + "}", "{FQ" + n + "}",
                              "{F总" + n + "}", "{P" + n + "}"});
    }
    return table;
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
    // The exit buttons' blanks are as the screens have always had them (the
    // U-bend's button is narrower).
    constexpr const char* kExit = "退     出";
    // What the help says of the press-planning screens' sense checks.
    const std::string sizeChecks =
        "结果的整数部分超过 12 位，或各结果按显示的位数均为零时，警告并指出是哪个结果，"
        "多半是输入的数量级或单位不对。出现警告时本例的全部结果留空。";
    const std::string senseChecks =
        sizeChecks +
        "系数远在手册常见范围之外（大于上限的两倍或小于下限的一半）时照常计算，"
        "在计算过程和计算书中提示，不弹出警告。";
    static const std::vector<std::pair<const Calculator*, ScreenTexts>> screens{
        {&LBendCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_l_bend.svg",
          .resultsGap = 700,
          .helpNote = "R/T 小于 0.1 时清空结果并提示“R/t<0.1,请用其它方法计算展开件的长度”。"}},
        {&UBendCalculator(),
         {.exitCaption = "退    出",
          .diagram = "diagram_u_bend.svg",
          .resultsGap = 500,
          .helpNote = "R1/T 或 R2/T 小于 0.1 "
                      "时清空结果，并提示是哪一个弯（或两个弯）需用其它方法计算。"}},
        {&CupCalculator(),
         {.exitCaption = kExit, .diagram = "diagram_cup_without_flange.svg", .resultsGap = 1500}},
        {&FlangedCupCalculator(),
         {.exitCaption = kExit, .diagram = "diagram_cup_with_flange.svg", .resultsGap = 1800}},
        {&PreHoleFlangingCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_pre_hole_flanging.svg",
          .resultsGap = 1200,
          .cardButton = "Kmin",
          .helpNote = "R/T 小于 0.1 时清空结果并提示“R/t<0.1,请用其它方法计算翻边预孔直径”；"
                      "翻边高度 H 大于 Hmax 时先显示结果，再提示“H>Hmax,翻边可能出现破裂”。"
                      "按“Kmin”按钮打开各种材料的一次翻边系数表。"}},
        {&DrawnFlangeCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_drawn_flange.svg",
          .resultsGap = 800,
          .cardButton = "K0",
          .helpNote = "D − d0 小于 2R "
                      "时先显示结果，再提示“D-d0<2R,计算结果是不正确的，请重新确定参数”。"
                      "按“K0”按钮打开翻边系数表。"}},
        {&SpringbackCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_springback.svg",
          .resultsGap = 1400,
          .helpNote = "R/t 小于 5 "
                      "时先显示结果，再提示“R/t<5,曲率半径回弹量不大,角度回弹请查有关手册”。"}},
        {&BlankingForceCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_blanking_force.svg",
          .resultsGap = 500,
          .helpNote = "n 是件数，须为整数；工件向上顶出、不经凹模刃口推下时取 0。K卸、K推、K顶 的"
                      "默认值和常见范围取自冲裁模设计的“卸料力、推件力、顶件力系数”表"
                      "（https://m.qiqiwenku.com/rar/157288.html）。" +
                      senseChecks}},
        {&DieClearanceCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_die_clearance.svg",
          .resultsGap = 500,
          .cardButton = "间隙表",
          .helpNote =
              "磨损系数 x 按工件的公差等级取：IT10 级以上 x = 1，IT11～IT13 级 x = 0.75，"
              "IT14 级及以下 x = 0.5；凸模与凹模分开加工须满足 δ凸 + δ凹 ≤ Zmax - Zmin，"
              "比较时容许 10⁻⁹ mm（https://paituo.cc/wenda/1138139.html ，"
              "http://www.qq94.com/fjx/1hf0w3_4.html ）。不满足时“校核”显示“不满足”，"
              "结果照常给出，计算过程和计算书提示凸模与凹模应配作及其间隙，不弹出警告。"
              "D 或 d 不大于零，ΔD、Δd、Zmin、δ凸、δ凹 为负数，Zmax 小于 Zmin，x 不在 "
              "0.5～1 之间，或落料凸模尺寸不大于零时警告。"
              "按“间隙表”按钮打开汽车拖拉机行业常用冲裁间隙值表（表2-8，"
              "https://m.wenke99.com/p-2162483.html ），选中一种材料在某一板厚下的间隙可填入 "
              "Zmin 和 Zmax。" +
              sizeChecks,
          .card = ReferenceCard::Clearance}},
        {&BendingForceCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_bending_force.svg",
          .resultsGap = 1400,
          .helpNote = sizeChecks}},
        {&DrawingForceCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_drawing_force.svg",
          .resultsGap = 500,
          .helpNote = "板厚 t 不小于直径 d 的一半，或拉深系数 m = d/D 小于 0.3 时警告。"
                      "Kp 的范围 0.5～1.0 取自机械设计手册"
                      "（https://m.qbooks.qq.com/read/1029976655/49）。F总 是行程中此处压力机"
                      "须施加的力，不是压力机的公称压力，选压力机时还须乘以大于 1 的系数。" +
                      senseChecks}},
        {&DrawingStagesCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_drawing_stages.svg",
          .resultsGap = 500,
          .resultTable = ResultTable{.firstResult = 2,
                                     .columnHeadings = {"系数 mi'", "直径 di", "高度 hi"},
                                     .rowCaptions = {"第1次", "第2次", "第3次", "第4次", "第5次"}},
          .helpNote =
              "五次拉深的结果排成表格，每行一次拉深：拉深系数 mi'、直径 di 和高度 hi；"
              "拉深次数 n 以后各行留空，用不到的 mi 也可以不填。D·m1·…·mi 与 d 比较时"
              "容许 d 的 10⁻⁹ 倍，正好达到 d 的一次拉深不会多算一道。五次拉深仍达不到 d "
              "时警告，只保留 100t/D；圆角半径 r 大于 d 的一半、板厚 t 不小于 d 的一半、"
              "某次拉深后的高度小于 r 时警告。m1 常见 0.5～0.6、以后各次 0.73～0.85 的范围取自"
              "https://aq8.net/1820196057405657308.html 和 "
              "https://360docs.net/doc/d013247039.html 的极限拉深系数表。" +
              senseChecks}},
        {&CupProcessCalculator(),
         {.exitCaption = kExit,
          .diagram = "diagram_cup_process.svg",
          .resultsGap = 1000,
          .resultTable =
              ResultTable{.firstResult = 13,
                          .columnHeadings = {"系数 mi'", "直径 di", "高度 hi", "r凹i", "压边",
                                             "拉深力 Fi", "压边力 FQi", "总压力 F总i", "压力机 Pi"},
                          .rowCaptions = {"第1次", "第2次", "第3次", "第4次", "第5次"}},
          .helpNote =
              "输入分为零件、材料、拉深、冲裁和压力机几组；结果上面是落料（D、L、冲裁力、P0）和"
              "拉深次数，下面的表格每行一次拉深，拉深次数 n 以后各行留空，最后是 Pmax。"
              "每道工序都由相应的单项计算按上一道工序显示的文本算出，单项计算的警告照样出现，"
              "此时工艺卡的结果留空（拉深工序给出警告时保留 D、L 和 100t/D）；d、H、t、c凹、k凹、"
              "k压 不大于零或 Δh 为负数时也警告。规则的来源：首次拉深用不用压边圈的界限见 "
              "https://cidian.kuaisou.com/拉伸系数表 ；以后各次的界限（100·t/d(i-1) > 1.5 且 "
              "mi' > 0.8 时不用）和“可用可不用”一档按用计，是教材《冲压工艺与模具设计》的做法，"
              "未找到可引用的公开来源。凹模圆角半径的规则（首次 0.8·√((D - d1)·t)，以后 0.6～0.8 "
              "倍）未找到可引用的公开来源，所以两个系数 c凹、k凹 都是输入。压力机系数 k压 的默认值 "
              "1.3 是落料常用的取值；拉深压力机手册常取 1.6～2.0 倍的工艺总力"
              "（https://www.peichencn.com/industrytrends/1025.html），所以 k压 也是输入。"
              "K卸、K推、K顶 的默认值取自 https://m.qiqiwenku.com/doc/750258.html 的钢板一行。" +
              sizeChecks,
          .inputGroups = {{"零件", 0}, {"材料", 5}, {"拉深", 7}, {"冲裁", 17}, {"压力机", 22}},
          .sheetTable = CupProcessOperations()}},
    };
    for (const auto& [owner, texts] : screens)
        if (owner == &calculator)
            return texts;
    static const ScreenTexts plain{.exitCaption = kExit};
    return plain;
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
