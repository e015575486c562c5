// SPDX-License-Identifier: MIT
#include "field_meanings.h"

#include <array>
#include <cstring>

namespace tavrisk {
namespace {

struct Meaning {
    const char* screen;
    int index;
    const char* text;
};

// Lengths carry no unit on screen: any one unit serves, as long as every length
// of a screen is in it. Angles are in degrees; coefficients have no unit.
#define LENGTH "（长度，与其它长度同一单位，如 mm）"

constexpr std::array kMeanings{
    // L bend
    Meaning{"Form2", 0, "L1：竖直边的直线段长度" LENGTH},
    Meaning{"Form2", 1, "L2：另一边的直线段长度" LENGTH},
    Meaning{"Form2", 2, "T：板厚" LENGTH},
    Meaning{"Form2", 3, "R：弯曲内半径" LENGTH},
    Meaning{"Form2", 4, "a：弯曲角度（度）"},
    Meaning{"Form2", 5, "K：中性层系数，中性层位于 R + K·T 处（无单位）"},
    Meaning{"Form2", 6, "L：展开长度" LENGTH},
    // U bend
    Meaning{"Form3", 0, "L1：第一边的直线段长度" LENGTH},
    Meaning{"Form3", 1, "L2：两弯之间底边的直线段长度" LENGTH},
    Meaning{"Form3", 2, "L3：第二边的直线段长度" LENGTH},
    Meaning{"Form3", 3, "T：板厚" LENGTH},
    Meaning{"Form3", 4, "R1：第一弯的内半径" LENGTH},
    Meaning{"Form3", 5, "R2：第二弯的内半径" LENGTH},
    Meaning{"Form3", 6, "a1：第一弯的弯曲角度（度）"},
    Meaning{"Form3", 7, "a2：第二弯的弯曲角度（度）"},
    Meaning{"Form3", 8, "K1：第一弯的中性层系数（无单位）"},
    Meaning{"Form3", 9, "K2：第二弯的中性层系数（无单位）"},
    Meaning{"Form3", 10, "L：展开长度" LENGTH},
    // Cup without flange
    Meaning{"Form4", 0, "d：圆筒直径，按筒壁中线计" LENGTH},
    Meaning{"Form4", 1, "Rg：筒底与筒壁之间的圆角半径，按料厚中面计" LENGTH},
    Meaning{"Form4", 2, "H：高度，自筒底中面至筒壁上缘" LENGTH},
    Meaning{"Form4", 3, "D：毛坯直径" LENGTH},
    // Cup with flange
    Meaning{"Form5", 0, "D1：凸缘直径，至凸缘外缘" LENGTH},
    Meaning{"Form5", 1, "D2：圆筒直径，按筒壁中线计" LENGTH},
    Meaning{"Form5", 2, "R1：凸缘与筒壁之间的圆角半径，按料厚中面计" LENGTH},
    Meaning{"Form5", 3, "R2：筒壁与筒底之间的圆角半径，按料厚中面计" LENGTH},
    Meaning{"Form5", 4, "H：高度，自凸缘中面至筒底中面" LENGTH},
    Meaning{"Form5", 5, "D：毛坯直径" LENGTH},
    // Pre-hole flanging
    Meaning{"Form6", 0, "D：翻边直径，按翻边壁中线计" LENGTH},
    Meaning{"Form6", 1, "H：翻边高度，自板料上表面至翻边下缘" LENGTH},
    Meaning{"Form6", 2, "R：板料与翻边之间的圆角内半径" LENGTH},
    Meaning{"Form6", 3, "T：板厚" LENGTH},
    Meaning{"Form6", 4, "Kmin：材料的极限翻边系数，即材料能承受的最小 d0/D（无单位，见系数表）"},
    Meaning{"Form6", 5, "d0：翻边前在平板上冲出的预孔直径" LENGTH},
    Meaning{"Form6", 6, "Hmax：最大翻边高度，即 d0 等于 Kmin·D 时的高度" LENGTH},
    // Drawn flange
    Meaning{"Form7", 0, "H：总高度，自顶部凸缘上表面至筒壁下缘" LENGTH},
    Meaning{"Form7", 1, "R：筒底与筒壁之间的圆角内半径" LENGTH},
    Meaning{"Form7", 2, "T：板厚" LENGTH},
    Meaning{"Form7", 3, "D：翻边直径，按筒壁中线计" LENGTH},
    Meaning{"Form7", 4, "K0：翻边系数，即 d0/D（无单位，见系数表）"},
    Meaning{"Form7", 5, "h：翻边形成的高度，自筒底圆角中心高度至下缘" LENGTH},
    Meaning{"Form7", 6, "h1：先拉深的圆筒深度，自顶部凸缘下表面至筒底下表面" LENGTH},
    Meaning{"Form7", 7, "d0：在筒底冲出的预孔直径" LENGTH},
    // Springback
    Meaning{"Form8", 0, "R：成品的弯曲半径（回弹后）" LENGTH},
    Meaning{"Form8", 1, "a：成品的弯曲角度（度）"},
    Meaning{"Form8", 2, "t：板厚" LENGTH},
    Meaning{"Form8", 3, "E：弹性模量（与 σs 同一单位，如 MPa）"},
    Meaning{"Form8", 4, "σs：屈服强度（与 E 同一单位，如 MPa）"},
    Meaning{"Form8", 5, "Rp：凸模圆角半径，即受载时的弯曲半径" LENGTH},
    Meaning{"Form8", 6, "ap：凸模角度，即受载时的弯曲角度（度）"},
};

#undef LENGTH

}  // namespace

QString FieldMeaning(const QString& screen, int index)
{
    const QByteArray name = screen.toLatin1();
    for (const Meaning& meaning : kMeanings) {
        if (meaning.index == index && name == meaning.screen)
            return QString::fromUtf8(meaning.text);
    }
    return {};
}

}  // namespace tavrisk
