// The flanging calculators: pre-hole flanging and the flange made in a drawn cup.

#include "calculator.h"
#include "flanging.h"

namespace tavrisk {
namespace {

void RecalculatePreHoleFlanging(Recalculation& run, const InputValues& in)
{
    const float d = in.Single(0), h = in.Single(1), r = in.Single(2), t = in.Single(3),
                kmin = in.Single(4);
    const Checked<PreHoleFlangingResult> flange = PreHoleFlanging(d, h, r, t, kmin);
    if (!flange)
        return run.Fail(flange.failure());
    if (flange->regime == NeutralLayerRegime::BelowTable)
        return run.Warn("R/t<0.1,请用其它方法计算翻边预孔直径");
    if (!run.Write(0, flange->holeDiameter))
        return;
    if (!run.Write(1, flange->maxHeight))
        return;
    if (flange->heightExceedsMax)
        run.Warn("H>Hmax,翻边可能出现破裂");
}

void RecalculateDrawnFlange(Recalculation& run, const InputValues& in)
{
    const float h = in.Single(0), r = in.Single(1), t = in.Single(2), d = in.Single(3),
                k0 = in.Single(4);
    const DrawnFlangeResult flange = DrawnFlange(h, r, t, d, k0);
    if (!run.Write(0, flange.flangeHeight))
        return;
    if (!run.Write(1, flange.drawDepth))
        return;
    if (!run.Write(2, flange.holeDiameter))
        return;
    if (flange.ringTooNarrow)
        run.Warn("D-d0<2R,计算结果是不正确的，请重新确定参数");
}


}  // namespace

const Calculator& PreHoleFlangingCalculator()
{
    static const Calculator calculator{
        .id = "pre-hole-flanging",
        .title = "预孔翻边展开计算",
        .inputs = {{"D", "D   =", "3.45", "翻边直径，按翻边壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"H", "H   =", "1", "翻边高度，自板料上表面至翻边下缘（长度，与其它长度同一单位，如 mm）"},
                   {"R", "R   =", "0.2", "板料与翻边之间的圆角内半径（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T   =", "0.4", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"Kmin", "Kmin=", "0.65", "材料的极限翻边系数，即材料能承受的最小 d0/D（无单位，见系数表）"}},
        .results = {{"d0", "d0  =", "2.357", ResultPattern::UpToThreeDecimals, "翻边前在平板上冲出的预孔直径（长度，与其它长度同一单位，如 mm）"},
                    {"Hmax", "Hmax=", "1.057", ResultPattern::UpToThreeDecimals, "最大翻边高度，即 d0 等于 Kmin·D 时的高度（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculatePreHoleFlanging,
    };
    return calculator;
}

const Calculator& DrawnFlangeCalculator()
{
    static const Calculator calculator{
        .id = "drawn-flange",
        .title = "引伸翻边展开计算",
        .inputs = {{"H", "H  =", "10", "总高度，自顶部凸缘上表面至筒壁下缘（长度，与其它长度同一单位，如 mm）"},
                   {"R", "R  =", "2", "筒底与筒壁之间的圆角内半径（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T  =", "0.5", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"D", "D  =", "20", "翻边直径，按筒壁中线计（长度，与其它长度同一单位，如 mm）"},
                   {"K0", "K0 =", "0.75", "翻边系数，即 d0/D（无单位，见系数表）"}},
        .results = {{"h", "h  =", "3.7843", ResultPattern::UpToFourDecimals, "翻边形成的高度，自筒底圆角中心高度至下缘（长度，与其它长度同一单位，如 mm）"},
                    {"h1", "h1 =", "8.2157", ResultPattern::UpToFourDecimals, "先拉深的圆筒深度，自顶部凸缘下表面至筒底下表面（长度，与其它长度同一单位，如 mm）"},
                    {"d0", "d0 =", "15.0", ResultPattern::UpToFourDecimals, "在筒底冲出的预孔直径（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateDrawnFlange,
    };
    return calculator;
}

}  // namespace tavrisk
