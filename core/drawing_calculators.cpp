// The drawing calculators: blank diameters of cups without and with a flange.

#include "calculator.h"
#include "drawing.h"

namespace tavrisk {
namespace {

void RecalculateCup(Recalculation& run, const InputValues& in)
{
    const float d = in.Single(0), rg = in.Single(1), h = in.Single(2);
    run.Write(0, CupBlankDiameter(d, rg, h));
}

void RecalculateFlangedCup(Recalculation& run, const InputValues& in)
{
    const float d1 = in.Single(0), d2 = in.Single(1), r1 = in.Single(2), r2 = in.Single(3),
                h = in.Single(4);
    run.Write(0, FlangedCupBlankDiameter(d1, d2, r1, r2, h));
}

}  // namespace

const Calculator& CupCalculator()
{
    static const Calculator calculator{
        .id = "cup",
        .title = "圆筒型无凸缘引伸展开",
        .inputs = {{"d", "d  =", "10", "圆筒直径，按筒壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"Rg", "Rg =", "2", "筒底与筒壁之间的圆角半径，按料厚中面计（长度，与其它长度同一单位，如 mm）"},
                   {"H", "H  =", "10", "高度，自筒底中面至筒壁上缘（长度，与其它长度同一单位，如 mm）"}},
        .results = {{"D", "D  =", "21.5258", ResultPattern::UpToFourDecimals, "毛坯直径（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateCup,
    };
    return calculator;
}

const Calculator& FlangedCupCalculator()
{
    static const Calculator calculator{
        .id = "flanged-cup",
        .title = "圆筒型带凸缘引伸展开计算",
        .inputs = {{"D1", "D1 =", "22", "凸缘直径，至凸缘外缘（长度，与其它长度同一单位，如 mm）"},
                   {"D2", "D2 =", "14", "圆筒直径，按筒壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"R1", "R1 =", "2", "凸缘与筒壁之间的圆角半径，按料厚中面计（长度，与其它长度同一单位，如 mm）"},
                   {"R2", "R2 =", "2", "筒壁与筒底之间的圆角半径，按料厚中面计（长度，与其它长度同一单位，如 mm）"},
                   {"H", "H  =", "12", "高度，自凸缘中面至筒底中面（长度，与其它长度同一单位，如 mm）"}},
        .results = {{"D", "D  =", "32.5527", ResultPattern::UpToFourDecimals, "毛坯直径（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateFlangedCup,
    };
    return calculator;
}

}  // namespace tavrisk
