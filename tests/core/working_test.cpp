// SPDX-License-Identifier: MIT
// The working of every calculator as the texts a user reads: one case per branch
// (on a table row, between rows, beyond the table, each guard and each check, the
// arithmetic failures, an unreadable input), each step compared whole.

#include "working_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculator.h"

namespace tavrisk {
namespace {

struct WorkingCase {
    const char* name;
    const char* calculator;
    std::vector<std::pair<std::size_t, const char*>> inputs;  // changed from the defaults
    std::vector<std::string> steps;
};

std::vector<std::string> InputTexts(const WorkingCase& c)
{
    std::vector<std::string> texts = DefaultInputTexts(*FindCalculator(c.calculator));
    for (const auto& [index, text] : c.inputs)
        texts.at(index) = text;
    return texts;
}

RecalculationOutcome RunCase(const WorkingCase& c)
{
    return RunRecalculate(*FindCalculator(c.calculator), InputTexts(c));
}

const std::vector<WorkingCase>& Cases()
{
    static const std::vector<WorkingCase> cases{
        {"L bend, R/T on a table row (defaults)",
         "l-bend",
         {},
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，T = 0.5，R = 0.5，a = 90",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 0.5 / 0.5 = 1，存为单精度：1",
             "中性层系数 K（查中性层系数表）\n"
             "   R/T = 1 正好在表的第 8 行（R/t = 1，K = 0.41）上；按该行与第 9 行（R/t = 1.5，K = "
             "0.44）之间的直线计算，在该行上得出该行的 K；r = R/T，Ri、Ki 为表中第 i 行的 R/t 与 "
             "K\n"
             "   K = (R9·K8 - r·K8 + r·K9 - R8·K9) / (R9 - R8) = (1.5·0.41 - 1·0.41 + 1·0.44 - "
             "1·0.44) / (1.5 - 1) = 0.4099999964237213，存为单精度：0.41\n"
             "   → 显示 K = 0.41",
             "弯曲部分的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长 = (T·K + R)·(a·π)/180 = (0.5·0.41 + 0.5)·(90·3.1415926)/180 = "
             "1.1074113886911974",
             "两直边之和\n"
             "   L2 + L1 = 10 + 10 = 20",
             "展开长度 L\n"
             "   按双精度保留，不再存为单精度\n"
             "   L = (T·K + R)·(a·π)/180 + (L2 + L1) = 1.1074113886911974 + 20 = "
             "21.107411388691197\n"
             "   → 显示 L = 21.1074",
         }},
        {"L bend, R/T between table rows",
         "l-bend",
         {
             {2, "1"},
             {3, "2.5"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，T = 1，R = 2.5，a = 90",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 2.5 / 1 = 2.5，存为单精度：2.5",
             "中性层系数 K（查中性层系数表）\n"
             "   R/T = 2.5 位于表的第 10 行（R/t = 2，K = 0.45）与第 11 行（R/t = 3，K = "
             "0.46）之间，按两行之间的直线插值；r = R/T，Ri、Ki 为表中第 i 行的 R/t 与 K\n"
             "   K = (R11·K10 - r·K10 + r·K11 - R10·K11) / (R11 - R10) = (3·0.45 - 2.5·0.45 + "
             "2.5·0.46 - 2·0.46) / (3 - 2) = 0.45499999821186066，存为单精度：0.45499998\n"
             "   → 显示 K = 0.455",
             "弯曲部分的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长 = (T·K + R)·(a·π)/180 = (1·0.45499998 + 2.5)·(90·3.1415926)/180 = "
             "4.641703040284508",
             "两直边之和\n"
             "   L2 + L1 = 10 + 10 = 20",
             "展开长度 L\n"
             "   按双精度保留，不再存为单精度\n"
             "   L = (T·K + R)·(a·π)/180 + (L2 + L1) = 4.641703040284508 + 20 = "
             "24.641703040284508\n"
             "   → 显示 L = 24.6417",
         }},
        {"L bend, R/T beyond the table",
         "l-bend",
         {
             {3, "5"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，T = 0.5，R = 5，a = 90",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 5 / 0.5 = 10，存为单精度：10",
             "中性层系数 K（查中性层系数表）\n"
             "   R/T = 10 不小于表的最后一行 R/t = 6.5：中性层在板厚中间，取表外的系数\n"
             "   K = 0.5\n"
             "   → 显示 K = 0.5",
             "弯曲部分的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长 = (T·K + R)·(a·π)/180 = (0.5·0.5 + 5)·(90·3.1415926)/180 = 8.246680575",
             "两直边之和\n"
             "   L2 + L1 = 10 + 10 = 20",
             "展开长度 L\n"
             "   按双精度保留，不再存为单精度\n"
             "   L = (T·K + R)·(a·π)/180 + (L2 + L1) = 8.246680575 + 20 = 28.246680575\n"
             "   → 显示 L = 28.2467",
         }},
        {"L bend guard, R/T below the table",
         "l-bend",
         {
             {3, "0.04"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，T = 0.5，R = 0.04，a = 90",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 0.04 / 0.5 = 0.07999999821186066，存为单精度：0.08",
             "保护条件：R/T 低于中性层系数表\n"
             "   表从 R/t = 0.1 起；更紧的弯曲不能用表中的 K 计算\n"
             "   R/T < 0.1：0.08 < 0.1，成立\n"
             "   → 不再计算，结果框清空；警告：R/t<0.1,请用其它方法计算展开件的长度",
         }},
        {"L bend, T = 0",
         "l-bend",
         {
             {2, "0"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，T = 0，R = 0.5，a = 90",
             "无法完成：相对弯曲半径 R/T\n"
             "   R/T = R / T = 0.5 / 0\n"
             "   → 警告：无法计算：除数为零，请检查输入的参数",
         }},
        {"U bend, both ratios below the table",
         "u-bend",
         {
             {4, "0.04"},
             {5, "0.04"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，L3 = 10，T = 0.5，R1 = 0.04，R2 = 0.04，a1 = 90，a2 = 90",
             "相对弯曲半径 R1/T\n"
             "   R1/T = R1 / T = 0.04 / 0.5 = 0.07999999821186066，存为单精度：0.08",
             "相对弯曲半径 R2/T\n"
             "   R2/T = R2 / T = 0.04 / 0.5 = 0.07999999821186066，存为单精度：0.08",
             "中性层系数 K1（查中性层系数表）\n"
             "   R1/T = 0.08 小于表的第 1 行 R/t = 0.1：不在表内，查不到 K1",
             "中性层系数 K2（查中性层系数表）\n"
             "   R2/T = 0.08 小于表的第 1 行 R/t = 0.1：不在表内，查不到 K2",
             "保护条件：R1/T 与 R2/T 都低于中性层系数表\n"
             "   表从 R/t = 0.1 起；更紧的弯曲不能用表中的 K 计算\n"
             "   R1/T < 0.1 且 R2/T < 0.1：0.08 < 0.1，0.08 < 0.1，成立\n"
             "   → 不再计算，结果框清空；警告：R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度",
         }},
        {"U bend, first ratio below the table",
         "u-bend",
         {
             {4, "0.04"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，L3 = 10，T = 0.5，R1 = 0.04，R2 = 0.5，a1 = 90，a2 = 90",
             "相对弯曲半径 R1/T\n"
             "   R1/T = R1 / T = 0.04 / 0.5 = 0.07999999821186066，存为单精度：0.08",
             "相对弯曲半径 R2/T\n"
             "   R2/T = R2 / T = 0.5 / 0.5 = 1，存为单精度：1",
             "中性层系数 K1（查中性层系数表）\n"
             "   R1/T = 0.08 小于表的第 1 行 R/t = 0.1：不在表内，查不到 K1",
             "中性层系数 K2（查中性层系数表）\n"
             "   R2/T = 1 正好在表的第 8 行（R/t = 1，K = 0.41）上；按该行与第 9 行（R/t = 1.5，K "
             "= 0.44）之间的直线计算，在该行上得出该行的 K2；r = R2/T，Ri、Ki 为表中第 i 行的 R/t "
             "与 K\n"
             "   K2 = (R9·K8 - r·K8 + r·K9 - R8·K9) / (R9 - R8) = (1.5·0.41 - 1·0.41 + 1·0.44 - "
             "1·0.44) / (1.5 - 1) = 0.4099999964237213，存为单精度：0.41",
             "保护条件：R1/T 低于中性层系数表\n"
             "   表从 R/t = 0.1 起；更紧的弯曲不能用表中的 K 计算\n"
             "   R1/T < 0.1：0.08 < 0.1，成立\n"
             "   → 不再计算，结果框清空；警告：R1/t<0.1,请用其它方法计算展开件的长度",
         }},
        {"U bend, second ratio below the table",
         "u-bend",
         {
             {5, "0.04"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，L3 = 10，T = 0.5，R1 = 0.5，R2 = 0.04，a1 = 90，a2 = 90",
             "相对弯曲半径 R1/T\n"
             "   R1/T = R1 / T = 0.5 / 0.5 = 1，存为单精度：1",
             "相对弯曲半径 R2/T\n"
             "   R2/T = R2 / T = 0.04 / 0.5 = 0.07999999821186066，存为单精度：0.08",
             "中性层系数 K1（查中性层系数表）\n"
             "   R1/T = 1 正好在表的第 8 行（R/t = 1，K = 0.41）上；按该行与第 9 行（R/t = 1.5，K "
             "= 0.44）之间的直线计算，在该行上得出该行的 K1；r = R1/T，Ri、Ki 为表中第 i 行的 R/t "
             "与 K\n"
             "   K1 = (R9·K8 - r·K8 + r·K9 - R8·K9) / (R9 - R8) = (1.5·0.41 - 1·0.41 + 1·0.44 - "
             "1·0.44) / (1.5 - 1) = 0.4099999964237213，存为单精度：0.41",
             "中性层系数 K2（查中性层系数表）\n"
             "   R2/T = 0.08 小于表的第 1 行 R/t = 0.1：不在表内，查不到 K2",
             "保护条件：R2/T 低于中性层系数表\n"
             "   表从 R/t = 0.1 起；更紧的弯曲不能用表中的 K 计算\n"
             "   R2/T < 0.1：0.08 < 0.1，成立\n"
             "   → 不再计算，结果框清空；警告：R2/t<0.1,请用其它方法计算展开件的长度",
         }},
        {"U bend, one bend beyond the table",
         "u-bend",
         {
             {5, "5"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 10，L2 = 10，L3 = 10，T = 0.5，R1 = 0.5，R2 = 5，a1 = 90，a2 = 90",
             "相对弯曲半径 R1/T\n"
             "   R1/T = R1 / T = 0.5 / 0.5 = 1，存为单精度：1",
             "相对弯曲半径 R2/T\n"
             "   R2/T = R2 / T = 5 / 0.5 = 10，存为单精度：10",
             "中性层系数 K1（查中性层系数表）\n"
             "   R1/T = 1 正好在表的第 8 行（R/t = 1，K = 0.41）上；按该行与第 9 行（R/t = 1.5，K "
             "= 0.44）之间的直线计算，在该行上得出该行的 K1；r = R1/T，Ri、Ki 为表中第 i 行的 R/t "
             "与 K\n"
             "   K1 = (R9·K8 - r·K8 + r·K9 - R8·K9) / (R9 - R8) = (1.5·0.41 - 1·0.41 + 1·0.44 - "
             "1·0.44) / (1.5 - 1) = 0.4099999964237213，存为单精度：0.41\n"
             "   → 显示 K1 = 0.41",
             "中性层系数 K2（查中性层系数表）\n"
             "   R2/T = 10 不小于表的最后一行 R/t = 6.5：中性层在板厚中间，取表外的系数\n"
             "   K2 = 0.5\n"
             "   → 显示 K2 = 0.5",
             "第一弯的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长1 = (T·K1 + R1)·(a1·π)/180 = (0.5·0.41 + 0.5)·(90·3.1415926)/180 = "
             "1.1074113886911974",
             "第二弯的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长2 = (T·K2 + R2)·(a2·π)/180 = (0.5·0.5 + 5)·(90·3.1415926)/180 = 8.246680575",
             "三段直边之和\n"
             "   (L2 + L1) + L3 = (10 + 10) + 10 = 30",
             "展开长度 L\n"
             "   L = 弧长1 + ((L2 + L1) + L3) + 弧长2 = 1.1074113886911974 + 30 + 8.246680575 = "
             "39.3540919636912，存为单精度：39.35409\n"
             "   → 显示 L = 39.3541",
         }},
        {"U bend, length beyond the single range",
         "u-bend",
         {
             {0, "3e38"},
             {1, "3e38"},
             {2, "3e38"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   L1 = 3e+38，L2 = 3e+38，L3 = 3e+38，T = 0.5，R1 = 0.5，R2 = 0.5，a1 = 90，a2 = 90",
             "相对弯曲半径 R1/T\n"
             "   R1/T = R1 / T = 0.5 / 0.5 = 1，存为单精度：1",
             "相对弯曲半径 R2/T\n"
             "   R2/T = R2 / T = 0.5 / 0.5 = 1，存为单精度：1",
             "中性层系数 K1（查中性层系数表）\n"
             "   R1/T = 1 正好在表的第 8 行（R/t = 1，K = 0.41）上；按该行与第 9 行（R/t = 1.5，K "
             "= 0.44）之间的直线计算，在该行上得出该行的 K1；r = R1/T，Ri、Ki 为表中第 i 行的 R/t "
             "与 K\n"
             "   K1 = (R9·K8 - r·K8 + r·K9 - R8·K9) / (R9 - R8) = (1.5·0.41 - 1·0.41 + 1·0.44 - "
             "1·0.44) / (1.5 - 1) = 0.4099999964237213，存为单精度：0.41\n"
             "   → 显示 K1 = 0.41",
             "中性层系数 K2（查中性层系数表）\n"
             "   R2/T = 1 正好在表的第 8 行（R/t = 1，K = 0.41）上；按该行与第 9 行（R/t = 1.5，K "
             "= 0.44）之间的直线计算，在该行上得出该行的 K2；r = R2/T，Ri、Ki 为表中第 i 行的 R/t "
             "与 K\n"
             "   K2 = (R9·K8 - r·K8 + r·K9 - R8·K9) / (R9 - R8) = (1.5·0.41 - 1·0.41 + 1·0.44 - "
             "1·0.44) / (1.5 - 1) = 0.4099999964237213，存为单精度：0.41\n"
             "   → 显示 K2 = 0.41",
             "第一弯的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长1 = (T·K1 + R1)·(a1·π)/180 = (0.5·0.41 + 0.5)·(90·3.1415926)/180 = "
             "1.1074113886911974",
             "第二弯的展开长度：中性层的弧长\n"
             "   中性层在半径 R + K·T 处，a 以度计，π 取 3.1415926\n"
             "   弧长2 = (T·K2 + R2)·(a2·π)/180 = (0.5·0.41 + 0.5)·(90·3.1415926)/180 = "
             "1.1074113886911974",
             "三段直边之和\n"
             "   (L2 + L1) + L3 = (3e+38 + 3e+38) + 3e+38 = 9.000000016493267e+38",
             "无法完成：展开长度 L\n"
             "   超出单精度浮点数的范围，不能存为单精度\n"
             "   L = 弧长1 + ((L2 + L1) + L3) + 弧长2 = 1.1074113886911974 + 9.000000016493267e+38 "
             "+ 1.1074113886911974\n"
             "   → 警告：无法计算：结果超出数值范围，请检查输入的参数",
         }},
        {"cup without flange (defaults)",
         "cup",
         {},
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   d = 10，Rg = 2，H = 10",
             "根号下的量 q：毛坯面积等于中间层面积\n"
             "   按双精度从左到右计算\n"
             "   q = d·d - d·1.72·Rg - Rg·0.56·Rg + d·4·H = 10·10 - 10·1.72·2 - 2·0.56·2 + 10·4·10 "
             "= 463.36",
             "毛坯直径 D\n"
             "   面积为 π·D²/4 的圆形毛坯\n"
             "   D = √q = √463.36 = 21.525798475317938，存为单精度：21.525799\n"
             "   → 显示 D = 21.5258",
         }},
        {"cup, negative radicand",
         "cup",
         {
             {0, "0"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   d = 0，Rg = 2，H = 10",
             "根号下的量 q：毛坯面积等于中间层面积\n"
             "   按双精度从左到右计算\n"
             "   q = d·d - d·1.72·Rg - Rg·0.56·Rg + d·4·H = 0·0 - 0·1.72·2 - 2·0.56·2 + 0·4·10 = "
             "-2.24",
             "无法完成：毛坯直径 D\n"
             "   q 为负数，没有平方根\n"
             "   D = √q = √(-2.24)\n"
             "   → 警告：无法计算：负数不能开平方，请检查输入的参数",
         }},
        {"cup with flange (defaults)",
         "flanged-cup",
         {},
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   D1 = 22，D2 = 14，R1 = 2，R2 = 2，H = 12",
             "凸缘外径的平方\n"
             "   s1 = D1·D1 = 22·22 = 484",
             "减去两处圆角的修正\n"
             "   s2 = s1 - (R2 + R1)·(D2·1.72) = 484 - (2 + 2)·(14·1.72) = 387.68",
             "减去圆角半径平方之差的修正\n"
             "   筒底圆角半径的平方减去凸缘圆角半径的平方\n"
             "   s3 = s2 - (R2·R2 - R1·R1)·0.56 = 387.68 - (2·2 - 2·2)·0.56 = 387.68",
             "加上筒壁：根号下的量 q\n"
             "   q = s3 + (D2·4)·H = 387.68 + (14·4)·12 = 1059.68",
             "毛坯直径 D\n"
             "   面积为 π·D²/4 的圆形毛坯\n"
             "   D = √q = √1059.68 = 32.55272646031358，存为单精度：32.552727\n"
             "   → 显示 D = 32.5527",
         }},
        {"pre-hole flanging (defaults)",
         "pre-hole-flanging",
         {},
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   D = 3.45，H = 1，R = 0.2，T = 0.4，Kmin = 0.65",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 0.2 / 0.4 = 0.5，存为单精度：0.5",
             "中性层系数 K（查中性层系数表）\n"
             "   R/T = 0.5 正好在表的第 6 行（R/t = 0.5，K = 0.37）上；按该行与第 7 行（R/t = "
             "0.8，K = 0.4）之间的直线计算，在该行上得出该行的 K；r = R/T，Ri、Ki 为表中第 i 行的 "
             "R/t 与 K\n"
             "   K = (R7·K6 - r·K6 + r·K7 - R6·K7) / (R7 - R6) = (0.8·0.37 - 0.5·0.37 + 0.5·0.4 - "
             "0.5·0.4) / (0.8 - 0.5) = 0.3700000047683716，存为单精度：0.37",
             "弯曲部分的修正 3 - π·K\n"
             "   π 取单精度常数 3.1415925\n"
             "   3 - π·K = 3 - 3.1415925·0.37 = 1.8376107590599418",
             "预孔直径 d0\n"
             "   d0 = D - 2·H + (4 - π)·R + (3 - π·K)·T = 3.45 - 2·1 + (4 - 3.1415925)·0.2 + "
             "1.8376107590599418·0.4 = 2.356725864300161，存为单精度：2.356726\n"
             "   → 显示 d0 = 2.357",
             "最大翻边高度 Hmax：d0 = Kmin·D 时的 H\n"
             "   Hmax = D/2 - D·Kmin/2 + (2 - π/2)·R + (3 - π·K)·T/2 = 3.45/2 - 3.45·0.65/2 + (2 - "
             "3.1415925/2)·0.2 + 1.8376107590599418·0.4/2 = "
             "1.0571129577800784，存为单精度：1.0571129\n"
             "   → 显示 Hmax = 1.057",
             "检查：翻边高度不超过材料允许的最大高度\n"
             "   H 大于 Hmax 时，预孔须小于 Kmin·D，孔边拉伸超过材料的极限\n"
             "   H > Hmax：1 > 1.0571129，不成立\n"
             "   → 无警告",
         }},
        {"pre-hole flanging, H > Hmax",
         "pre-hole-flanging",
         {
             {1, "1.7"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   D = 3.45，H = 1.7，R = 0.2，T = 0.4，Kmin = 0.65",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 0.2 / 0.4 = 0.5，存为单精度：0.5",
             "中性层系数 K（查中性层系数表）\n"
             "   R/T = 0.5 正好在表的第 6 行（R/t = 0.5，K = 0.37）上；按该行与第 7 行（R/t = "
             "0.8，K = 0.4）之间的直线计算，在该行上得出该行的 K；r = R/T，Ri、Ki 为表中第 i 行的 "
             "R/t 与 K\n"
             "   K = (R7·K6 - r·K6 + r·K7 - R6·K7) / (R7 - R6) = (0.8·0.37 - 0.5·0.37 + 0.5·0.4 - "
             "0.5·0.4) / (0.8 - 0.5) = 0.3700000047683716，存为单精度：0.37",
             "弯曲部分的修正 3 - π·K\n"
             "   π 取单精度常数 3.1415925\n"
             "   3 - π·K = 3 - 3.1415925·0.37 = 1.8376107590599418",
             "预孔直径 d0\n"
             "   d0 = D - 2·H + (4 - π)·R + (3 - π·K)·T = 3.45 - 2·1.7 + (4 - 3.1415925)·0.2 + "
             "1.8376107590599418·0.4 = 0.9567257689327294，存为单精度：0.9567258\n"
             "   → 显示 d0 = 0.957",
             "最大翻边高度 Hmax：d0 = Kmin·D 时的 H\n"
             "   Hmax = D/2 - D·Kmin/2 + (2 - π/2)·R + (3 - π·K)·T/2 = 3.45/2 - 3.45·0.65/2 + (2 - "
             "3.1415925/2)·0.2 + 1.8376107590599418·0.4/2 = "
             "1.0571129577800784，存为单精度：1.0571129\n"
             "   → 显示 Hmax = 1.057",
             "检查：翻边高度不超过材料允许的最大高度\n"
             "   H 大于 Hmax 时，预孔须小于 Kmin·D，孔边拉伸超过材料的极限\n"
             "   H > Hmax：1.7 > 1.0571129，成立\n"
             "   → 结果保留；警告：H>Hmax,翻边可能出现破裂",
         }},
        {"pre-hole flanging guard",
         "pre-hole-flanging",
         {
             {2, "0.02"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   D = 3.45，H = 1，R = 0.02，T = 0.4，Kmin = 0.65",
             "相对弯曲半径 R/T\n"
             "   R/T = R / T = 0.02 / 0.4 = 0.04999999813735488，存为单精度：0.049999997",
             "保护条件：R/T 低于中性层系数表\n"
             "   表从 R/t = 0.1 起；更紧的弯曲不能用表中的 K 计算\n"
             "   R/T < 0.1：0.049999997 < 0.1，成立\n"
             "   → 不再计算，结果框清空；警告：R/t<0.1,请用其它方法计算翻边预孔直径",
         }},
        {"drawn flange (defaults)",
         "drawn-flange",
         {},
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   H = 10，R = 2，T = 0.5，D = 20，K0 = 0.75",
             "翻边高度 h\n"
             "   (1 - K0)·D/2 即 (D - d0)/2；1.1415926/2 即 π/2 - 1\n"
             "   h = ((T·0.5 + R)·1.1415926)/2 + ((1 - K0)·D)/2 = ((0.5·0.5 + 2)·1.1415926)/2 + "
             "((1 - 0.75)·20)/2 = 3.784291675，存为单精度：3.7842917\n"
             "   → 显示 h = 3.7843",
             "先拉深的深度 h1\n"
             "   h1 = (H - h) + R = (10 - 3.7842917) + 2 = "
             "8.215708255767822，存为单精度：8.215708\n"
             "   → 显示 h1 = 8.2157",
             "预冲孔直径 d0\n"
             "   d0 = K0·D = 0.75·20 = 15，存为单精度：15\n"
             "   → 显示 d0 = 15.0",
             "检查：孔边到圆角的平环宽度不小于圆角半径\n"
             "   即 D - d0 ≥ 2R；两边各自先存为单精度再比较\n"
             "   2·R > (1 - K0)·D：2·2 > (1 - 0.75)·20，即 4 > 5，不成立\n"
             "   → 无警告",
         }},
        {"drawn flange, D - d0 < 2R",
         "drawn-flange",
         {
             {4, "0.85"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   H = 10，R = 2，T = 0.5，D = 20，K0 = 0.85",
             "翻边高度 h\n"
             "   (1 - K0)·D/2 即 (D - d0)/2；1.1415926/2 即 π/2 - 1\n"
             "   h = ((T·0.5 + R)·1.1415926)/2 + ((1 - K0)·D)/2 = ((0.5·0.5 + 2)·1.1415926)/2 + "
             "((1 - 0.85)·20)/2 = 2.784291436581421，存为单精度：2.7842915\n"
             "   → 显示 h = 2.7843",
             "先拉深的深度 h1\n"
             "   h1 = (H - h) + R = (10 - 2.7842915) + 2 = "
             "9.215708494186401，存为单精度：9.215709\n"
             "   → 显示 h1 = 9.2157",
             "预冲孔直径 d0\n"
             "   d0 = K0·D = 0.85·20 = 17.000000476837158，存为单精度：17\n"
             "   → 显示 d0 = 17.0",
             "检查：孔边到圆角的平环宽度不小于圆角半径\n"
             "   即 D - d0 ≥ 2R；两边各自先存为单精度再比较\n"
             "   2·R > (1 - K0)·D：2·2 > (1 - 0.85)·20，即 4 > 2.9999995，成立\n"
             "   → 结果保留；警告：D-d0<2R,计算结果是不正确的，请重新确定参数",
         }},
        // 2·R beyond the single range: the comparison cannot be made on stored
        // values, and fails as a step that cannot store its value does.
        {"drawn flange, 2R beyond single precision",
         "drawn-flange",
         {
             {1, "1.81e38"},
         },
         {
             "读入输入值，按单精度（32 位）存储\n"
             "   H = 10，R = 1.81e+38，T = 0.5，D = 20，K0 = 0.75",
             "翻边高度 h\n"
             "   (1 - K0)·D/2 即 (D - d0)/2；1.1415926/2 即 π/2 - 1\n"
             "   h = ((T·0.5 + R)·1.1415926)/2 + ((1 - K0)·D)/2 = ((0.5·0.5 + "
             "1.81e+38)·1.1415926)/2 "
             "+ ((1 - 0.75)·20)/2 = 1.0331413041215114e+38，存为单精度：1.0331413e+38\n"
             "   → 显示 h = 103314132390888805772094029655682580480.0",
             "先拉深的深度 h1\n"
             "   h1 = (H - h) + R = (10 - 1.0331413e+38) + 1.81e+38 = 7.768586780559306e+37，"
             "存为单精度：7.768587e+37\n"
             "   → 显示 h1 = 77685867805593060922836577400960057344.0",
             "预冲孔直径 d0\n"
             "   d0 = K0·D = 0.75·20 = 15，存为单精度：15\n"
             "   → 显示 d0 = 15.0",
             "无法完成：孔边到圆角的平环宽度不小于圆角半径\n"
             "   即 D - d0 ≥ 2R；2·R 或 (1 - K0)·D 超出单精度浮点数的范围，不能存为单精度再比较\n"
             "   2·R > (1 - K0)·D = 2·1.81e+38 > (1 - 0.75)·20\n"
             "   → 警告：无法计算：结果超出数值范围，请检查输入的参数",
         }},
        {"springback (defaults)",
         "springback",
         {},
         {
             "读入输入值，按双精度（64 位）存储\n"
             "   R = 9，a = 33.8，t = 0.8，E = 211000，σs = 400",
             "相对弯曲半径 k\n"
             "   k = R / t = 9 / 0.8 = 11.25",
             "卸载时曲率的变化 c\n"
             "   回弹使曲率减小 3·σs/(E·t)\n"
             "   c = (σs·3)/(E·t) = (400·3)/(211000·0.8) = 1200 / 168800 = 0.00710900473933649",
             "加载时的曲率 1/Rp\n"
             "   零件的曲率 1/R 加上回弹的曲率变化\n"
             "   1/Rp = c + 1/R = 0.00710900473933649 + 1/9 = 0.00710900473933649 + "
             "0.111111111111111 = 0.118220115850448",
             "凸模圆角半径 Rp\n"
             "   Rp = 1 / (c + 1/R) = 1 / 0.118220115850448 = 8.45879732739421\n"
             "   → 显示 Rp = 8.4588",
             "凸模角度 ap\n"
             "   弯曲部分的弧长在回弹前后不变：Rp·ap = R·a\n"
             "   ap = (R·a) / Rp = (9·33.8) / 8.45879732739421 = 304.2 / 8.45879732739421 = "
             "35.9625592417062\n"
             "   → 显示 ap = 35.9626",
             "检查：R/t 小于 5 时角度回弹应查手册\n"
             "   k < 5：11.25 < 5，不成立\n"
             "   → 无警告",
         }},
        {"springback, R/t < 5",
         "springback",
         {
             {0, "2"},
         },
         {
             "读入输入值，按双精度（64 位）存储\n"
             "   R = 2，a = 33.8，t = 0.8，E = 211000，σs = 400",
             "相对弯曲半径 k\n"
             "   k = R / t = 2 / 0.8 = 2.5",
             "卸载时曲率的变化 c\n"
             "   回弹使曲率减小 3·σs/(E·t)\n"
             "   c = (σs·3)/(E·t) = (400·3)/(211000·0.8) = 1200 / 168800 = 0.00710900473933649",
             "加载时的曲率 1/Rp\n"
             "   零件的曲率 1/R 加上回弹的曲率变化\n"
             "   1/Rp = c + 1/R = 0.00710900473933649 + 1/2 = 0.00710900473933649 + 0.5 = "
             "0.507109004739337",
             "凸模圆角半径 Rp\n"
             "   Rp = 1 / (c + 1/R) = 1 / 0.507109004739337 = 1.97196261682243\n"
             "   → 显示 Rp = 1.972",
             "凸模角度 ap\n"
             "   弯曲部分的弧长在回弹前后不变：Rp·ap = R·a\n"
             "   ap = (R·a) / Rp = (2·33.8) / 1.97196261682243 = 67.6 / 1.97196261682243 = "
             "34.2805687203791\n"
             "   → 显示 ap = 34.2806",
             "检查：R/t 小于 5 时角度回弹应查手册\n"
             "   k < 5：2.5 < 5，成立\n"
             "   → 结果保留；警告：R/t<5,曲率半径回弹量不大,角度回弹请查有关手册",
         }},
        {"springback, R = 0",
         "springback",
         {
             {0, "0"},
         },
         {
             "读入输入值，按双精度（64 位）存储\n"
             "   R = 0，a = 33.8，t = 0.8，E = 211000，σs = 400",
             "相对弯曲半径 k\n"
             "   k = R / t = 0 / 0.8 = 0",
             "卸载时曲率的变化 c\n"
             "   回弹使曲率减小 3·σs/(E·t)\n"
             "   c = (σs·3)/(E·t) = (400·3)/(211000·0.8) = 1200 / 168800 = 0.00710900473933649",
             "无法完成：加载时的曲率 1/Rp\n"
             "   零件的曲率 1/R 加上回弹的曲率变化\n"
             "   1/Rp = c + 1/R = 0.00710900473933649 + 1/0\n"
             "   → 警告：无法计算：除数为零，请检查输入的参数",
         }},
        {"springback, t = 0",
         "springback",
         {
             {2, "0"},
         },
         {
             "读入输入值，按双精度（64 位）存储\n"
             "   R = 9，a = 33.8，t = 0，E = 211000，σs = 400",
             "无法完成：相对弯曲半径 k\n"
             "   k = R / t = 9 / 0\n"
             "   → 警告：无法计算：除数为零，请检查输入的参数",
         }},
        {"unreadable input",
         "l-bend",
         {
             {2, "abc"},
         },
         {
             "无法完成：读入输入值\n"
             "   L1 = 10，L2 = 10\n"
             "   → 警告：T 的输入“abc”不是有效的数字",
         }},
    };
    return cases;
}

TEST(Working, EveryStepAsTheUserReadsIt)
{
    for (const WorkingCase& c : Cases()) {
        const RecalculationOutcome outcome = RunCase(c);
        std::vector<std::string> steps;
        for (const WorkingStep& step : outcome.working)
            steps.push_back(WorkingStepText(step));
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

TEST(Working, NamesEveryResultShownAndTheWarningGiven)
{
    for (const WorkingCase& c : Cases()) {
        const Calculator& calculator = *FindCalculator(c.calculator);
        const RecalculationOutcome outcome = RunCase(c);
        // Each result written is named by exactly one step, with the text shown.
        for (std::size_t i = 0; i < calculator.results.size(); ++i) {
            int naming = 0;
            for (const WorkingStep& step : outcome.working)
                naming +=
                    step.shown == calculator.results[i].symbol + " = " + outcome.resultTexts[i];
            EXPECT_EQ(naming, outcome.resultTexts[i].empty() ? 0 : 1) << c.name << ", result " << i;
        }
        // The warning shown is the message of the step that stopped or checked.
        std::string message;
        for (const WorkingStep& step : outcome.working)
            if (!step.message.empty())
                message = step.message;
        EXPECT_EQ(message, outcome.warning.value_or("")) << c.name;
    }
}

TEST(Working, SkippedWithoutChangingResultsOrWarning)
{
    for (const WorkingCase& c : Cases()) {
        const RecalculationOutcome kept = RunCase(c);
        const RecalculationOutcome skipped =
            RunRecalculate(*FindCalculator(c.calculator), InputTexts(c), {}, WorkingRecord::Skip);
        EXPECT_EQ(skipped.resultTexts, kept.resultTexts) << c.name;
        EXPECT_EQ(skipped.warning, kept.warning) << c.name;
        EXPECT_TRUE(skipped.working.empty()) << c.name;
    }
}

TEST(Working, StepsAreNumberedInTheOrderComputed)
{
    const RecalculationOutcome outcome =
        RunRecalculate(LBendCalculator(), {"10", "10", "0.5", "0.04", "90"});
    EXPECT_EQ(WorkingText(outcome),
              "1. 读入输入值，按单精度（32 位）存储\n"
              "   L1 = 10，L2 = 10，T = 0.5，R = 0.04，a = 90\n"
              "2. 相对弯曲半径 R/T\n"
              "   R/T = R / T = 0.04 / 0.5 = 0.07999999821186066，存为单精度：0.08\n"
              "3. 保护条件：R/T 低于中性层系数表\n"
              "   表从 R/t = 0.1 起；更紧的弯曲不能用表中的 K 计算\n"
              "   R/T < 0.1：0.08 < 0.1，成立\n"
              "   → 不再计算，结果框清空；警告：R/t<0.1,请用其它方法计算展开件的长度\n");
}

TEST(Working, NumbersInACommaLocale)
{
    const NumberFormat comma{",", "-"};
    const RecalculationOutcome outcome =
        RunRecalculate(LBendCalculator(), {"10", "10", "0,5", "0,3", "90"}, comma);
    ASSERT_GE(outcome.working.size(), 3u);
    EXPECT_EQ(outcome.working[0].explanation, "L1 = 10，L2 = 10，T = 0,5，R = 0,3，a = 90");
    EXPECT_EQ(outcome.working[1].substituted, "0,3 / 0,5");
    EXPECT_EQ(outcome.working[1].stored, "0,6");
    EXPECT_EQ(outcome.resultTexts, (std::vector<std::string>{"0,38", "20,7697"}));
}

struct NumberCase {
    double value;
    bool single;
    const char* text;
};

TEST(WorkingNumber, ShortestTextThatReadsBackAsTheValueHeld)
{
    const NumberCase cases[] = {
        {0.41, true, "0.41"},                          // the float 0.41f, as a float
        {double(0.41f), false, "0.4099999964237213"},  // the same value held in double
        {0.41, false, "0.41"},
        {3.1415925, true, "3.1415925"},  // the flanging π, one step below the float π
        {3.14159265358979, true, "3.1415927"},
        {-2.24, false, "-2.24"},
        {0.0001, false, "0.0001"},
        {0.00001, false, "1e-05"},
        {123456789012345.0, false, "123456789012345"},
        {1e15, false, "1e+15"},
        {3e38, true, "3e+38"},
        {-0.0, true, "-0"},
        {211000, false, "211000"},
    };
    for (const NumberCase& c : cases) {
        const std::string text =
            c.single ? WorkingNumber(static_cast<float>(c.value)) : WorkingNumber(c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
    EXPECT_EQ(WorkingNumber(0.5f, NumberFormat{",", "-"}), "0,5");
}

TEST(CalculationSheetText, TitleTimeInputsWorkingResultsAndWarning)
{
    const Calculator& calculator = PreHoleFlangingCalculator();
    const std::vector<std::string> texts{"3.45", "1.7", "0.2", "0.4", "0.65"};
    const RecalculationOutcome outcome = RunRecalculate(calculator, texts);
    const std::string sheet = CalculationSheetText(calculator, texts, outcome, "2026-12-13 14:30");
    const std::string expectedStart = "预孔翻边展开计算 计算书\n日期：2026-12-13 14:30\n\n说明\n" +
                                      calculator.introduction + "\n\n输入\n";
    EXPECT_EQ(sheet.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd =
        "\n计算过程\n" + WorkingText(outcome) +
        "\n结果\n"
        "d0 = 0.957\t翻边前在平板上冲出的预孔直径（长度，与其它长度同一单位，如 mm）\n"
        "Hmax = 1.057\t最大翻边高度，即 d0 等于 Kmin·D 时的高度（长度，与其它长度同一单位，如 "
        "mm）\n"
        "\n警告：H>Hmax,翻边可能出现破裂\n";
    ASSERT_GE(sheet.size(), expectedEnd.size());
    EXPECT_EQ(sheet.substr(sheet.size() - expectedEnd.size()), expectedEnd);
    EXPECT_NE(
        sheet.find(
            "\nH = 1.7\t翻边高度，自板料上表面至翻边下缘（长度，与其它长度同一单位，如 mm）\n"),
        std::string::npos);
}

TEST(CalculationSheetText, TypedTextStaysOnItsLineAndEmptyResultsSayNothingWasShown)
{
    const Calculator& calculator = CupCalculator();
    const std::vector<std::string> texts{"1\t0\n<b>", "2", "10"};
    const RecalculationOutcome outcome = RunRecalculate(calculator, texts);
    const std::string sheet = CalculationSheetText(calculator, texts, outcome, "2026-12-13 14:30");
    EXPECT_NE(sheet.find("\nd = 1<U+0009>0<U+000A><b>\t"), std::string::npos);
    EXPECT_NE(sheet.find("\nD = （空）\t"), std::string::npos);
    EXPECT_NE(sheet.find("\n警告：d 的输入“1"), std::string::npos);
}

// Every sheet shows a typed text through SheetInputTexts: a number the calculator
// reads exactly as typed, any other text quoted as its warning quotes it, so that
// neither a direction-changing character nor a stray byte reaches the sheet raw.
TEST(SheetInputTexts, NumbersAsTypedOtherTextsQuotedAsTheWarningDoes)
{
    struct Case {
        const char* name;
        std::string typed;
        std::string shown;
        NumberFormat format{};
    };
    const std::vector<Case> cases{
        {"number", "3.45", "3.45"},
        {"blanks around a number stay", " 12\u3000", " 12\u3000"},
        {"full-width digits", "\uFF11\uFF12", "\uFF11\uFF12"},
        {"comma locale", "1,5", "1,5", NumberFormat{",", "-"}},
        {"locale minus with its direction mark", "\u200E-5", "\u200E-5",
         NumberFormat{".", "\u200E-"}},
        {"out of range is still a number as typed", "1e999", "1e999"},
        {"right-to-left override", "1\u202E05", "1<U+202E>05"},
        {"isolates", "\u20662\u2069", "<U+2066>2<U+2069>"},
        {"zero-width space", "1\u200B2", "1<U+200B>2"},
        {"direction mark outside a number", "\u200Eabc", "<U+200E>abc"},
        {"stray bytes", "-0\n\xD3\xD3", "-0<U+000A><0xD3><0xD3>"},
        {"tabs and line breaks inside a text", "1\t0\n<b>", "1<U+0009>0<U+000A><b>"},
        {"tabs and line breaks around a number", "\t12\n", " 12 "},
        {"markup stays text", "<b>&lt;", "<b>&lt;"},
        {"control character", std::string("1\x01", 2), "1<U+0001>"},
    };
    const Calculator& calculator = LBendCalculator();
    for (const Case& c : cases) {
        const std::vector<std::string> texts{c.typed, "10", "0.5", "0.5", "90"};
        const std::vector<std::string> shown = SheetInputTexts(calculator, texts, c.format);
        ASSERT_EQ(shown.size(), calculator.inputs.size()) << c.name;
        EXPECT_EQ(shown[0], c.shown) << c.name;
        EXPECT_EQ(shown[1], "10") << c.name;
    }
    // Inputs without a text show nothing.
    EXPECT_EQ(SheetInputTexts(calculator, {"1"}), (std::vector<std::string>{"1", "", "", "", ""}));
}

// The plain-text sheet and the tab-separated copy carry the quoted text, the same
// as the warning beside it, and stay UTF-8 whatever bytes were typed.
TEST(CalculationSheetText, InputsQuotedLikeTheWarningInSheetAndCopy)
{
    std::string strayBytes;
    for (int i = 0; i < 40; ++i)
        strayBytes += "<0xD3>";
    struct Case {
        std::string typed;
        std::string shown;  // in the sheet, and in the warning where it is not cut
        std::string cell;   // in the tab-separated copy
    };
    const std::vector<Case> cases{
        {"1\u202E05", "1<U+202E>05", "1<U+202E>05"},
        // What the fuzzer found: "-0", a line feed, forty bytes that are not UTF-8.
        {"-0\n" + std::string(40, '\xD3'), "-0<U+000A>" + strayBytes, "'-0<U+000A>" + strayBytes},
        // Still marked as text for a spreadsheet.
        {"=1\u202E+1", "=1<U+202E>+1", "'=1<U+202E>+1"},
    };
    const Calculator& calculator = LBendCalculator();
    for (const Case& c : cases) {
        const std::vector<std::string> texts{c.typed, "10", "0.5", "0.5", "90"};
        const RecalculationOutcome outcome = RunRecalculate(calculator, texts);
        const std::string sheet =
            CalculationSheetText(calculator, texts, outcome, "2026-12-13 14:30");
        const std::string tsv = InputsAndResultsTsv(calculator, texts, outcome);
        EXPECT_NE(sheet.find("\nL1 = " + c.shown + "\t"), std::string::npos) << c.shown;
        EXPECT_EQ(tsv.substr(0, tsv.find('\n')), "L1\t" + c.cell);
        EXPECT_TRUE(IsValidUtf8(sheet)) << c.shown;
        EXPECT_TRUE(IsValidUtf8(tsv)) << c.shown;
        EXPECT_EQ(sheet.find("\u202E"), std::string::npos) << c.shown;
        ASSERT_TRUE(outcome.warning.has_value()) << c.shown;
        if (c.shown.size() < 40) {  // a long text is cut in the warning
            EXPECT_NE(outcome.warning->find("“" + c.shown + "”"), std::string::npos)
                << *outcome.warning;
        }
    }
}

TEST(InputsAndResultsTsv, RowsOfSymbolAndTextThatASpreadsheetTakesAsData)
{
    const Calculator& calculator = CupCalculator();
    const std::vector<std::vector<std::string>> inputs{
        {"10", "2", "10"},
        {"-1", "+2", "=1+1"},  // numbers stay numbers, a formula becomes text
        {"@SUM(A1)", " 1\t2 ", "-"},
        {"\x1B[2J", "1", "1"},  // the batch's cells follow the same rule
    };
    const std::vector<std::string> expected{
        "d\t10\nRg\t2\nH\t10\nD\t21.5258\n",
        "d\t-1\nRg\t+2\nH\t'=1+1\nD\t\n",
        "d\t'@SUM(A1)\nRg\t1<U+0009>2\nH\t'-\nD\t\n",
        "d\t<U+001B>[2J\nRg\t1\nH\t1\nD\t\n",
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const RecalculationOutcome outcome = RunRecalculate(calculator, inputs[i]);
        EXPECT_EQ(InputsAndResultsTsv(calculator, inputs[i], outcome), expected[i]) << i;
    }
}

TEST(SheetFileName, TitleDateAndTime)
{
    EXPECT_EQ(SheetFileName(LBendCalculator(), "2026-12-13 14:30", "pdf"),
              "L型打弯展开计算_2026-12-13_1430.pdf");
}

TEST(Introduction, EveryCalculatorExplainsItsFormulas)
{
    for (const Calculator* calculator : Calculators())
        EXPECT_GT(calculator->introduction.size(), 100u) << calculator->id;
}

}  // namespace
}  // namespace tavrisk
