// SPDX-License-Identifier: MIT
// The built-in material table. Every value is written as its source prints it,
// and beside it stands the source's own line it is read from (`quote`): a test
// holds every number of the table against those lines. Where a source's table
// reached us flattened (its cells run together in one line), the quote is the
// row re-aligned under the table's column headings, and the comment above it
// says so and shows the flattened text.

#include "materials_table.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "working_text.h"

namespace tavrisk {

const char* const ShearRuleSource =
    "http://pharmst.cn/ask/detail/j2111b3a2g.html（“抗拉强度乘以0.8得到…抗剪切强度”）";

namespace {

using Kind = MaterialValueKind;

// ---- Sources -----------------------------------------------------------------

// The handbook's table of shear strengths (常用材料抗剪强度), in a document copy
// whose cells run together: "普通碳素钢Q195 未退火260~320 Q215 270~340 …". Each
// quote below is the grade with its state and τ as the copy prints them. The copy
// heads T1, T2, T3 "纯铝"; they are the copper grades (the aluminium rows stand
// before them under 铝, 铝锰合金, 铝镁合金).
#define TAVRISK_SHEAR_TABLE                                                  \
    "冲压手册 常用材料抗剪强度表（抗剪强度 τ，MPa）：" \
    "https://www.doczj.com/doc/0c14754554.html"
// The same handbook table in English, with σb, δ, σs and E beside τ; its brass
// rows are not in the Chinese copy. Only τ is taken from it (its yield column is
// garbled in the H62 rows: 380 MPa for a soft brass of σb 300).
#define TAVRISK_SHEAR_TABLE_EN                                \
    "Table of Mechanical Properties of Non-Ferrous Metals：" \
    "https://www.metalcraftmachining.com/resources/metal-mechanical-properties.html"

// GB 700-1988 碳素结构钢力学性能 as quoted on a forum page, thickness ≤16 mm.
#define TAVRISK_GB700_SOURCE \
    "GB 700-1988《碳素结构钢》力学性能表（厚度 ≤16 mm）：https://bbcad.com/thread-6572-2-1.html"

// GB/T 13237-1991 表5-25, 优质碳素结构钢冷轧薄钢板和钢带的牌号及力学性能. Found only
// as a flattened text copy on a document site that gives no page address:
//   "拉延级别牌号ZS和PZSP抗拉强度/MPa伸长率δ10(%)≥08F275~365275~38034323008、
//    08Al、275~390275~4lO32302810FlO295~410295~43030292815F315~450315~450292827
//    15335~450335~47027262520355~490355~50026252425390~540242330440~590222l35
//    490~635201940510~6501845530~68516505"
// Re-aligned under its headings: 牌号 | σb Z | σb S和P | δ10 Z | δ10 S | δ10 P. The
// copy prints "4lO" for 410, "lO" for 10 and "2l" for 21 (letters for digits);
// "08、08Al、10F" share one row, the "10F" of it wrapped to the next line. From 25
// on the copy gives one σb (S和P; no Z grade) and the δ10 of S and P. The 15F row
// reads 315~450 in both columns; not verifiable, it is left out.
#define TAVRISK_GB13237_SOURCE                                                                               \
    "GB/T 13237-1991 表5-25 优质碳素结构钢冷轧薄钢板和钢带的力学性能（文档网站的" \
    "扁平文本副本，无页面地址）"

// EN 10130 cold-rolled steel for forming, skin-passed, transverse test pieces.
#define TAVRISK_EN10130_2006_SOURCE                                                  \
    "EN 10130:2006 力学性能（Tata Steel，含 DIN 1623-1 旧牌号对照）：" \
    "https://www.tatasteeleurope.com/en/products-and-services/automotive/cold-rolled/forming"
#define TAVRISK_EN10130_DC06_SOURCE \
    "EN 10130:2006 DC06（Tata Steel）：https://www.tatasteeleurope.com/ts/node/5486"
#define TAVRISK_EN10130_1999_SOURCE                                                    \
    "EN 10130:1999 Table 9（Tata Steel 样本，含 DIN 1623-1 旧牌号对照）：" \
    "https://ro.scribd.com/document/93314079/Cold-Rolled-Forming"

#define TAVRISK_JIS3141_SOURCE                               \
    "JIS G 3141:1996 冷轧钢板力学性能表（Melewar " \
    "冷轧钢板样本的规格页）：https://melewar-mig.com/coldrolling/%73pec.htm"

// Copper strip, GB/T 2059-2008 铜及铜合金带材的力学性能 (抗拉强度 Rm, 断后伸长率
// A11.3), as printed in 机械工程师设计手册; thickness ≥ 0.2 mm.
#define TAVRISK_COPPER_SOURCE                                   \
    "GB/T 2059-2008 铜及铜合金带材的力学性能表：" \
    "http://dev.inkcad.com/WebSource/Book/机械工程师设计手册/Gallery/NEW03/GBT2059-3.htm"
#define TAVRISK_AA_NOTE "Aluminum Association 典型值（无标准版次）"

// ---- The table as data -------------------------------------------------------

// The source's words kept beside a value for the test that holds the numbers
// against them; the Web edition, whose file size counts, is built without them.
#ifdef TAVRISK_WITHOUT_SOURCE_QUOTES
struct Quote {
    static constexpr const char* text = nullptr;
    constexpr Quote() = default;
    constexpr Quote(const char*) {}  // NOLINT: written as a plain literal in the table
};
#define TAVRISK_QUOTE_MEMBER [[no_unique_address]] Quote
#else
struct Quote {
    const char* text = nullptr;
    constexpr Quote() = default;
    constexpr Quote(const char* quote) : text(quote) {}  // NOLINT: a plain literal in the table
};
#define TAVRISK_QUOTE_MEMBER Quote
#endif

// The sources a value may name instead of its row's.
enum class ValueSource : unsigned char { Row, ShearTable, ShearTableEn, Q235Modulus };

const char* ValueSourceText(ValueSource source)
{
    switch (source) {
    case ValueSource::Row:
        break;
    case ValueSource::ShearTable:
        return TAVRISK_SHEAR_TABLE;
    case ValueSource::ShearTableEn:
        return TAVRISK_SHEAR_TABLE_EN;
    case ValueSource::Q235Modulus:
        return "https://czqahb.com/article/2053071178890600947.html（Q235 机械性能）";
    }
    return nullptr;
}

// A value as its source writes it; its numbers are read from the text (the last
// two of a range, the last one else; "GPa" in MPa), so that they are stated once.
struct ValueData {
    const char* text = nullptr;  // null: the source gives no value
    Kind kind = Kind::Typical;
    ValueSource source = ValueSource::Row;
    TAVRISK_QUOTE_MEMBER quote{};  // where it differs from the row's
};
constexpr ValueData Range(const char* text, ValueSource source = ValueSource::Row, Quote quote = {})
{
    return {text, Kind::Range, source, quote};
}
constexpr ValueData Minimum(const char* text) { return {text, Kind::Minimum}; }
constexpr ValueData Maximum(const char* text) { return {text, Kind::Maximum}; }
constexpr ValueData Typical(const char* text, ValueSource source = ValueSource::Row,
                            Quote quote = {})
{
    return {text, Kind::Typical, source, quote};
}
// τ as the handbook's table prints it, a range or one figure.
constexpr ValueData Shear(const char* text, Quote quote)
{
    return Range(text, ValueSource::ShearTable, quote);
}
constexpr ValueData ShearFigure(const char* text, Quote quote)
{
    return Typical(text, ValueSource::ShearTable, quote);
}
constexpr ValueData None{};

struct RowData {
    const char *name, *grade, *standard, *condition, *source;
    TAVRISK_QUOTE_MEMBER quote;  // the source's line for the values without their own
    ValueData values[std::size(MaterialProperties)];  // σb, σs, τ, E, δ
    const char* alias = nullptr;                      // another name a source gives as equivalent
};

// The rows of GB/T 13237: the S·P row (the grades most sheet is ordered in) under
// the grade's name, the Z row (最深拉延级) with "-Z"; τ from the handbook's table,
// annealed, as the sheet is delivered.
#define TAVRISK_CR_CONDITION_SP \
    "冷轧薄钢板，退火后平整交货，厚度 ≤4 mm；拉延级别 S、P（δ10 为 P 级）"
#define TAVRISK_CR_CONDITION_Z "冷轧薄钢板，退火后平整交货，厚度 ≤4 mm；拉延级别 Z（最深拉延级）"
// clang-format off
#define TAVRISK_CR_ROW(name, grade, condition, quote, sigmaB, delta, shear) \
    {name, grade, "GB/T 13237-1991", condition, TAVRISK_GB13237_SOURCE, quote, \
     {sigmaB, None, shear, None, delta}}
// clang-format on
// Grades of the handbook's shear table that no sheet standard at hand lists:
// τ alone.
// clang-format off
#define TAVRISK_SHEAR_ONLY(name, grade, condition, shear, ...) \
    {name, grade, "（手册抗剪强度表）", condition, TAVRISK_SHEAR_TABLE, nullptr, \
     {None, None, shear, None, None}, {__VA_ARGS__}}
// clang-format on

constexpr RowData TableData[] = {
    // ---- Carbon structural steel, hot-rolled (the handbook's τ: 未退火) ----
    {"Q195",
     "Q195",
     "GB 700-1988",
     "热轧，厚度 ≤16 mm（σs 一栏为括号值，仅供参考，不列）",
     TAVRISK_GB700_SOURCE,
     "Q195 - (195) (185) 315-430 33 32 - -",
     {Range("315～430"), None, Shear("260～320", "Q195 未退火260~320"), None, Minimum("δ5 ≥33")}},
    {"Q215",
     "Q215",
     "GB 700-1988",
     "热轧，厚度 ≤16 mm（A、B 级）",
     TAVRISK_GB700_SOURCE,
     "Q215 A 215 205 335-450 31 30 - -",
     {Range("335～450"), Minimum("≥215"), Shear("270～340", "Q215 270~340"), None,
      Minimum("δ5 ≥31")}},
    {"Q235",
     "Q235",
     "GB/T 700-1988",
     "热轧，厚度（直径）≤16 mm（A～D 级）",
     "GB/T 700-1988 碳素结构钢力学性能表：http://lh-gg.com/shownews.asp?id=4019",
     "厚度(直径)/mm≤16 … 235 … 375~500 | 26",
     {Range("375～500"), Minimum("≥235"), Shear("310～380", "Q235 310~380"),
      Range("200～210 GPa", ValueSource::Q235Modulus, "弹性模量 E/GPa 200～210"),
      Minimum("δ5 ≥26")}},
    {"Q275",
     "Q275",
     "GB 700-1988",
     "热轧，厚度 ≤16 mm",
     TAVRISK_GB700_SOURCE,
     "Q275 - 275 265 490-630 20 19 - -",
     {Range("490～630"), Minimum("≥275"), Shear("400～500", "Q275 400~500"), None,
      Minimum("δ5 ≥20")}},

    // ---- Quality carbon steel sheet, cold-rolled (the handbook's τ: 已退火) ----
    TAVRISK_SHEAR_ONLY("05F", "05F", "退火（手册表：已退火）",
                       Shear("210～300", "优质碳素结构钢05F 已退火210~300")),
    TAVRISK_CR_ROW("08F", "08F", TAVRISK_CR_CONDITION_SP, "08F | 275~365 | 275~380 | 34 | 32 | 30",
                   Range("275～380"), Minimum("δ10 ≥30"), Shear("220～310", "08F 220~310")),
    TAVRISK_CR_ROW("08F-Z", "08F", TAVRISK_CR_CONDITION_Z, "08F | 275~365 | 275~380 | 34 | 32 | 30",
                   Range("275～365"), Minimum("δ10 ≥34"), Shear("220～310", "08F 220~310")),
    TAVRISK_CR_ROW("08", "08", TAVRISK_CR_CONDITION_SP,
                   "08、08Al、10F | 275~390 | 275~410 | 32 | 30 | 28", Range("275～410"),
                   Minimum("δ10 ≥28"), Shear("260～360", "08 260~360")),
    TAVRISK_CR_ROW("08-Z", "08", TAVRISK_CR_CONDITION_Z,
                   "08、08Al、10F | 275~390 | 275~410 | 32 | 30 | 28", Range("275～390"),
                   Minimum("δ10 ≥32"), Shear("260～360", "08 260~360")),
    // 08Al is not in the handbook's shear table: τ by the rule.
    TAVRISK_CR_ROW("08Al", "08Al", TAVRISK_CR_CONDITION_SP,
                   "08、08Al、10F | 275~390 | 275~410 | 32 | 30 | 28", Range("275～410"),
                   Minimum("δ10 ≥28"), None),
    TAVRISK_CR_ROW("08Al-Z", "08Al", TAVRISK_CR_CONDITION_Z,
                   "08、08Al、10F | 275~390 | 275~410 | 32 | 30 | 28", Range("275～390"),
                   Minimum("δ10 ≥32"), None),
    TAVRISK_CR_ROW("10F", "10F", TAVRISK_CR_CONDITION_SP,
                   "08、08Al、10F | 275~390 | 275~410 | 32 | 30 | 28", Range("275～410"),
                   Minimum("δ10 ≥28"), Shear("220～340", "10F 220~340")),
    TAVRISK_CR_ROW("10F-Z", "10F", TAVRISK_CR_CONDITION_Z,
                   "08、08Al、10F | 275~390 | 275~410 | 32 | 30 | 28", Range("275～390"),
                   Minimum("δ10 ≥32"), Shear("220～340", "10F 220~340")),
    // Plain 10 is not in the handbook's shear table either.
    TAVRISK_CR_ROW("10", "10", TAVRISK_CR_CONDITION_SP, "10 | 295~410 | 295~430 | 30 | 29 | 28",
                   Range("295～430"), Minimum("δ10 ≥28"), None),
    TAVRISK_CR_ROW("10-Z", "10", TAVRISK_CR_CONDITION_Z, "10 | 295~410 | 295~430 | 30 | 29 | 28",
                   Range("295～410"), Minimum("δ10 ≥30"), None),
    TAVRISK_SHEAR_ONLY("15F", "15F", "退火（手册表：已退火）", Shear("250～370", "15F 250~370")),
    TAVRISK_CR_ROW("15", "15", TAVRISK_CR_CONDITION_SP, "15 | 335~450 | 335~470 | 27 | 26 | 25",
                   Range("335～470"), Minimum("δ10 ≥25"), Shear("270～380", "15 270~380")),
    TAVRISK_CR_ROW("15-Z", "15", TAVRISK_CR_CONDITION_Z, "15 | 335~450 | 335~470 | 27 | 26 | 25",
                   Range("335～450"), Minimum("δ10 ≥27"), Shear("270～380", "15 270~380")),
    TAVRISK_SHEAR_ONLY("20F", "20F", "退火（手册表：已退火）", Shear("280～390", "20F 280~390")),
    TAVRISK_CR_ROW("20", "20", TAVRISK_CR_CONDITION_SP, "20 | 355~490 | 355~500 | 26 | 25 | 24",
                   Range("355～500"), Minimum("δ10 ≥24"), Shear("280～400", "20 280~400")),
    TAVRISK_CR_ROW("20-Z", "20", TAVRISK_CR_CONDITION_Z, "20 | 355~490 | 355~500 | 26 | 25 | 24",
                   Range("355～490"), Minimum("δ10 ≥26"), Shear("280～400", "20 280~400")),
    TAVRISK_CR_ROW("25", "25", TAVRISK_CR_CONDITION_SP, "25 | — | 390~540 | — | 24 | 23",
                   Range("390～540"), Minimum("δ10 ≥23"), Shear("320～440", "25 320~440")),
    TAVRISK_CR_ROW("30", "30", TAVRISK_CR_CONDITION_SP, "30 | — | 440~590 | — | 22 | 21",
                   Range("440～590"), Minimum("δ10 ≥21"), Shear("360～480", "30 360~480")),
    TAVRISK_CR_ROW("35", "35", TAVRISK_CR_CONDITION_SP, "35 | — | 490~635 | — | 20 | 19",
                   Range("490～635"), Minimum("δ10 ≥19"), Shear("400～520", "35 400~520")),
    // The copy gives 45 one δ10, the S and P columns not told apart.
    TAVRISK_CR_ROW("45", "45", "冷轧薄钢板，退火后平整交货，厚度 ≤4 mm；拉延级别 S、P",
                   "45 | — | 530~685 | — | 16", Range("530～685"), Minimum("δ10 ≥16"),
                   Shear("440～560", "45 440~560")),

    // Spring steel of the quality carbon steels: the standard's values are for a
    // normalized test bar, not for sheet. The handbook's τ 600 is for 65Mn
    // annealed, another condition: not taken here.
    {"65Mn",
     "65Mn",
     "GB/T 699-2015",
     "正火，试样毛坯 25 mm（棒材标准的试样值，不是板材值）",
     "GB/T 699-2015 65Mn 力学性能：http://en.wire-supplier.com/product/65Mn-GB-T-699-2015.html",
     "d=25(sample size)normalizing≥735≥430≥9≥30",
     {Minimum("≥735"), Minimum("≥430"), None, None, Minimum("δ ≥9")}},

    // ---- Cold-rolled steel for forming, EN 10130 (σs a maximum, ReL) ----
    {"DC01",
     "DC01",
     "EN 10130:2006",
     "冷轧，平整，横向试样；σs 为屈服强度上限（厚度 ≤0.7 mm 时加大，δ 减小，见来源注）",
     TAVRISK_EN10130_2006_SOURCE,
     "DC01 | 280 | 270 - 410 | 28",
     {Range("270～410"), Maximum("≤280"), None, None, Minimum("A80 ≥28")},
     {"ST12"}},
    {"DC03",
     "DC03",
     "EN 10130:2006",
     "冷轧，平整，横向试样；σs 为屈服强度上限（厚度 ≤0.7 mm 时加大，δ 减小，见来源注）",
     TAVRISK_EN10130_2006_SOURCE,
     "DC03 | 240 | 270 - 370 | 34",
     {Range("270～370"), Maximum("≤240"), None, None, Minimum("A80 ≥34")},
     {"ST13"}},
    {"DC04",
     "DC04",
     "EN 10130:2006",
     "冷轧，平整，横向试样；σs 为屈服强度上限（厚度 ≤0.7 mm 时加大，δ 减小，见来源注）",
     TAVRISK_EN10130_2006_SOURCE,
     "DC04 | 210 | 270 - 350 | 38",
     {Range("270～350"), Maximum("≤210"), None, None, Minimum("A80 ≥38")},
     {"ST14"}},
    // DC05's 2006 values are not at hand: the 1999 edition's, from a copy whose
    // table is flattened: "Grade ReL (N/mm2) Max DC01 DC03 DC04 DC05 DC06 280 240
    // 210 180 180 Rm (N/mm2) Min-max 270-410 270-370 270-350 270-330 270-350 A80
    // (%) Min 28 34 38 40 38", re-aligned by grade.
    {"DC05",
     "DC05",
     "EN 10130:1999",
     "冷轧，平整，横向试样；σs 为屈服强度上限（厚度 ≤0.7 mm 时加大，δ 减小，见来源注）",
     TAVRISK_EN10130_1999_SOURCE,
     "DC05 | ReL max 180 | Rm 270-330 | A80 min 40",
     {Range("270～330"), Maximum("≤180"), None, None, Minimum("A80 ≥40")}},
    {"DC06",
     "DC06",
     "EN 10130:2006",
     "冷轧，平整，横向试样；σs 为屈服强度上限（厚度 ≤0.7 mm 时加大，δ 减小，见来源注）",
     TAVRISK_EN10130_DC06_SOURCE,
     "Max. yield strength Re 1,2,6 N/mm2 170 | Tensile strength Rm N/mm 270 - 330 | Elongation 3 % "
     "41",
     {Range("270～330"), Maximum("≤170"), None, None, Minimum("A80 ≥41")}},

    // ---- JIS G 3141 cold-reduced sheet: a minimum tensile strength only ----
    {"SPCC",
     "SPCC",
     "JIS G 3141:1996",
     "冷轧；抗拉试验值只在需方要求时适用（标准中为括号值）；δ 为厚度 1.0～1.6 mm 一档",
     TAVRISK_JIS3141_SOURCE,
     "SPCC (270 Min.) (32 Min.) (34 Min.) (36 Min.) (37 Min.) (38 Min.) (39 Min.)",
     {Minimum("≥270"), None, None, None, Minimum("≥37")}},
    {"SPCD",
     "SPCD",
     "JIS G 3141:1996",
     "冷轧，拉深级；δ 为厚度 1.0～1.6 mm 一档",
     TAVRISK_JIS3141_SOURCE,
     "SPCD 270 Min. 34 Min. 36 Min. 38 Min. 39 Min. 40 Min. 41 Min.",
     {Minimum("≥270"), None, None, None, Minimum("≥39")}},
    {"SPCE",
     "SPCE",
     "JIS G 3141:1996",
     "冷轧，深拉深级；δ 为厚度 1.0～1.6 mm 一档",
     "JIS G 3141:1996 Mechanical "
     "Properties：https://pdfcoffee.com/download/jis-g3141-pdf-pdf-free.html",
     "SPCE 270 Min. 36 Min. 38 Min. 40 Min. 41 Min. 42 Min. 43 Min.",
     {Minimum("≥270"), None, None, None, Minimum("≥41")}},

    // ---- Stainless steel ----
    {"1Cr18Ni9Ti",
     "1Cr18Ni9Ti",
     "（页面未注标准）",
     "固溶处理（手册抗剪表：经热处理退软）",
     "1Cr18Ni9Ti 力学性能：http://musicexecdevelopment.com/5411659",
     "抗拉强度σb(MN/m2) ≥550 屈服强度σs(MN/m2) ≥200 伸长率δ5(%)〉=40",
     {Minimum("≥550"), Minimum("≥200"), Shear("430～550", "1Cr18Ni9Ti 经热处理退软430~550"), None,
      Minimum("δ5 ≥40")}},
    // Austenitic stainless steel: typical mill values in the annealed condition.
    {"304",
     "304",
     "ASTM A240（化学成分；性能为厂家典型值，非标准保证值）",
     "退火态（页面为 304 圆棒的典型性能）",
     "https://jawaymetal.com/stainless-steel/bar/SS-304-ROUND-BAR.html（Typical Properties in "
     "the Annealed Condition）",
     "Tensile Strength, MPa | 600 | Proof Strength, (Offset 0.2 %), MPa | 310 | Elongation "
     "(Percent in 50mm) | 60",
     {Typical("600"), Typical("310"), None, None, Typical("60")}},

    // ---- Copper: GB/T 2059 strip; τ of the handbook's soft and hard rows ----
    TAVRISK_SHEAR_ONLY("T1-M", "T1", "软（M）", ShearFigure("160", "T1,T2,T3 软的160 硬的240")),
    TAVRISK_SHEAR_ONLY("T1-Y", "T1", "硬（Y）", ShearFigure("240", "T1,T2,T3 软的160 硬的240")),
    {"T2-M",
     "T2",
     "GB/T 2059-2008",
     "带材，M（软），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "T2、T3 TU1、TU2 TP1、TP2 | M | ≥0.2 | ≥195 | ≥30",
     {Minimum("≥195"), None, ShearFigure("160", "T1,T2,T3 软的160 硬的240"), None,
      Minimum("A11.3 ≥30")},
     {"T3-M"}},
    {"T2-Y4",
     "T2",
     "GB/T 2059-2008",
     "带材，Y4（1/4 硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "Y4 | 215~275 | ≥25",
     {Range("215～275"), None, None, None, Minimum("A11.3 ≥25")},
     {"T3-Y4"}},
    {"T2-Y2",
     "T2",
     "GB/T 2059-2008",
     "带材，Y2（半硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "Y2 | 245~345 | ≥8",
     {Range("245～345"), None, None, None, Minimum("A11.3 ≥8")},
     {"T3-Y2"}},
    {"T2-Y",
     "T2",
     "GB/T 2059-2008",
     "带材，Y（硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "Y | 295~380 | ≥3",
     {Range("295～380"), None, ShearFigure("240", "T1,T2,T3 软的160 硬的240"), None,
      Minimum("A11.3 ≥3")},
     {"T3-Y"}},
    // Brass: τ of the soft rows from the English copy of the handbook's table.
    {"H62-M",
     "H62",
     "GB/T 2059-2008",
     "带材，M（软），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "H63、H62 | M | ≥0.2 | ≥290 | ≥35",
     {Minimum("≥290"), None,
      Typical("260", ValueSource::ShearTableEn, "Brass H62 Soft 260 300 35 380 100000"), None,
      Minimum("A11.3 ≥35")}},
    {"H62-Y2",
     "H62",
     "GB/T 2059-2008",
     "带材，Y2（半硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "Y2 | 350~470 | ≥20",
     {Range("350～470"), None, None, None, Minimum("A11.3 ≥20")}},
    {"H62-Y",
     "H62",
     "GB/T 2059-2008",
     "带材，Y（硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "Y | 410~630 | ≥10",
     {Range("410～630"), None, None, None, Minimum("A11.3 ≥10")}},
    {"H62-T",
     "H62",
     "GB/T 2059-2008",
     "带材，T（特硬），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "T | ≥585 | ≥2.5",
     {Minimum("≥585"), None, None, None, Minimum("A11.3 ≥2.5")}},
    {"H68-M",
     "H68",
     "GB/T 2059-2008",
     "带材，M（软），厚度 ≥0.2 mm",
     TAVRISK_COPPER_SOURCE,
     "H70 H68 H65 | M | ≥0.2 | ≥290 | ≥40",
     {Minimum("≥290"), None,
      Typical("240", ValueSource::ShearTableEn, "Brass H68 Soft 240 300 40 100 110000"), None,
      Minimum("A11.3 ≥40")}},

    // ---- Aluminium ----
    // The handbook's row names 1070A and 1050A together (old L2, L3); 5A02 and 2A12
    // with their old names LF2 and LY12, taken as aliases.
    TAVRISK_SHEAR_ONLY("1070A-O", "1070A、1050A", "退火（手册表：已退火）",
                       ShearFigure("80", "铝1070A(L2),1050A (L3)已退火80"), "1050A-O"),
    // Aluminium-manganese sheet; the page does not name the standard's edition.
    {"3A21-O",
     "3A21",
     "GB/T 3880（页面未注版本）",
     "板、带材，O 状态，厚度 >0.80～4.50 mm",
     "3A21 铝板、带材的力学性能（表2）：http://m.zglbw.net/detail.php?ID=100651",
     "O O >0.20~0.80 100~150 - 19 | >0.80~4.50 23",
     {Range("100～150"), None, Shear("70～100", "铝锰合金3A21(LF21)已退火70~100"), None,
      Minimum("A50mm ≥23")},
     {"LF21-O"}},
    {"3003-O",
     "3003",
     "ASTM B209M-10",
     "板，O 状态；δ 为厚度 1.21～6.30 mm 一档",
     "Atlas Aluminium 3003 数据表（力学性能一节）："
     "https://www.scribd.com/document/379398318/Atlas-Aluminium-Datasheet-3003-Rev-Oct-2013",
     "3003-O 95 - 130 35 18 20 23 25 23",
     {Range("95～130"), Minimum("Rp0.2 ≥35"), None, None, Minimum("≥25")}},
    TAVRISK_SHEAR_ONLY("5A02-O", "5A02", "退火（手册表：已退火）",
                       Shear("130～160", "5A02(LF2)已退火130~160"), "LF2-O"),
    {"5052-O",
     "5052",
     "GB/T 3880 式的供货表（页面未注标准版次）",
     "O、H111，厚度 >0.5～1.5 mm",
     "5052 铝板力学性能表：http://shluhanjs.com/content/?78.html",
     "0、H111 | >0.5~1.5 | 170~215 | 65 | 14",
     {Range("170～215"), Minimum("Rp0.2 ≥65"), None, None, Minimum("A50mm ≥14")}},
    // Aluminum Association typical values (not for design), as quoted by MatWeb
    // and a supplier's data sheet.
    {"5052-H32",
     "5052",
     TAVRISK_AA_NOTE,
     "H32；伸长率为 1.6 mm 厚试样",
     "MatWeb Aluminum 5052-H32（AA; Typical）："
     "http://asm.matweb.com/search/SpecificMaterial.asp?bassnum=ma5052h32",
     "Tensile Strength, Ultimate 228 MPa | Tensile Strength, Yield 193 MPa | Elongation at Break "
     "12 % | Modulus of Elasticity 70.3 GPa | Shear Strength 138 MPa",
     {Typical("228"), Typical("193"), Typical("138"), Typical("70.3 GPa"), Typical("12")}},
    TAVRISK_SHEAR_ONLY("2A12-O", "2A12", "退火（手册表：已退火）",
                       Shear("105～150", "2A12(L Y12)已退火105~150"), "LY12-O"),
    {"6061-T6",
     "6061",
     TAVRISK_AA_NOTE,
     "T6；伸长率为 1.6 mm 厚试样",
     "6061-T6 数据表（AA: Typical）："
     "https://www.glemco.com/capabilities/material-expertise/aluminum-6061-t6/",
     "Ultimate Tensile Strength 310 MPa | Tensile Yield Strength 276 MPa | Elongation 12 % | "
     "Modulus of Elasticity 68.9 GPa | Shear Strength 207 MPa",
     {Typical("310"), Typical("276"), Typical("207"), Typical("68.9 GPa"), Typical("12")}},
};

#undef TAVRISK_CR_ROW
#undef TAVRISK_SHEAR_ONLY

// A whole number of the table as "400"; the table's values are all exact.
std::string Number(double value) { return WorkingNumber(value); }

// τ from σb, the kind kept: 0.8·σb formed as σb·4/5, exact for the whole numbers
// the sources give.
MaterialValue DerivedShear(const MaterialValue& tensile)
{
    MaterialValue shear{tensile.kind, tensile.low * 4.0 / 5.0, tensile.high * 4.0 / 5.0, {}};
    switch (tensile.kind) {
    case Kind::Range:
        shear.text = Number(shear.low) + "～" + Number(shear.high);
        break;
    case Kind::Minimum:
        shear.text = "≥" + Number(shear.low);
        break;
    case Kind::Maximum:
        shear.text = "≤" + Number(shear.high);
        break;
    case Kind::Typical:
        shear.text = Number(shear.low);
        break;
    }
    shear.source = ShearRuleSource;
    shear.derived = true;
    return shear;
}

// A value of `kind` from its source's text: "275～380", "δ10 ≥30", "70.3 GPa".
// A number is read as its digits over a power of ten, both exact, so that the
// one division gives the double nearest to the number written ("GPa" scaled to
// MPa before it).
MaterialValue ReadValue(Kind kind, std::string_view text)
{
    const double scale = text.find("GPa") != std::string_view::npos ? 1000.0 : 1.0;
    std::vector<double> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        double digits = 0.0, divisor = 1.0;
        bool fraction = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                digits = digits * 10.0 + (c - '0');
                if (fraction)
                    divisor *= 10.0;
            } else if (c == '.' && !fraction && i + 1 < text.size() && text[i + 1] >= '0' &&
                       text[i + 1] <= '9') {
                fraction = true;
            } else {
                break;
            }
        }
        numbers.push_back(digits * scale / divisor);
    }
    const std::size_t count = kind == Kind::Range ? 2 : 1;
    MaterialValue value{kind, 0.0, 0.0, std::string(text)};
    if (numbers.size() >= count) {
        value.low = numbers[numbers.size() - count];
        value.high = numbers.back();
    }
    return value;
}

}  // namespace

MaterialValue ShearFromTensile(const MaterialValue& tensile) { return DerivedShear(tensile); }

std::vector<MaterialRow> BuiltInMaterialRows()
{
    std::vector<MaterialRow> rows;
    for (const RowData& data : TableData) {
        MaterialRow row{data.name, data.grade, data.standard, data.condition, data.source, {}};
        if (data.alias)
            row.aliases.emplace_back(data.alias);
        for (std::size_t i = 0; i < std::size(MaterialProperties); ++i) {
            const ValueData& value = data.values[i];
            if (value.text) {
                MaterialValue filled = ReadValue(value.kind, value.text);
                const char* source = ValueSourceText(value.source);
                filled.source = source ? source : "";
                const char* quote = value.quote.text ? value.quote.text : data.quote.text;
                filled.quote = quote ? quote : "";
                row.properties.push_back({std::string(MaterialProperties[i]), filled});
            } else if (MaterialProperties[i] == "τ" && row.Find("σb")) {
                row.properties.push_back({"τ", DerivedShear(*row.Find("σb"))});
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tavrisk
