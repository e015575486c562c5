// The bending calculators: L bend, U bend and springback.

#include "bending.h"
#include "calculator.h"

namespace tavrisk {
namespace {


void RecalculateLBend(Recalculation& run, const InputValues& in)
{
    const float l1 = in.Single(0), l2 = in.Single(1), t = in.Single(2), r = in.Single(3),
                a = in.Single(4);
    const Checked<LBendResult> bend = LBendDevelopment(l1, l2, t, r, a);
    if (!bend)
        return run.Fail(bend.failure());
    if (bend->regime == NeutralLayerRegime::BelowTable)
        return run.Warn("R/t<0.1,请用其它方法计算展开件的长度");
    run.Write(0, bend->coefficient);
    run.Write(1, bend->length);
}

void RecalculateUBend(Recalculation& run, const InputValues& in)
{
    const float l1 = in.Single(0), l2 = in.Single(1), l3 = in.Single(2), t = in.Single(3),
                r1 = in.Single(4), r2 = in.Single(5), a1 = in.Single(6), a2 = in.Single(7);
    const Checked<UBendResult> bend = UBendDevelopment(l1, l2, l3, t, r1, r2, a1, a2);
    if (!bend)
        return run.Fail(bend.failure());

    // At most one warning, the first case that holds.
    const bool firstBelow = bend->regime1 == NeutralLayerRegime::BelowTable;
    const bool secondBelow = bend->regime2 == NeutralLayerRegime::BelowTable;
    if (firstBelow && secondBelow)
        return run.Warn("R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度");
    if (firstBelow)
        return run.Warn("R1/t<0.1,请用其它方法计算展开件的长度");
    if (secondBelow)
        return run.Warn("R2/t<0.1,请用其它方法计算展开件的长度");

    run.Write(0, bend->coefficient1);
    run.Write(1, bend->coefficient2);
    run.Write(2, bend->length);
}

// The only calculator that works in double precision throughout.
void RecalculateSpringback(Recalculation& run, const InputValues& in)
{
    const double r = in.Double(0), a = in.Double(1), t = in.Double(2), e = in.Double(3),
                 sigma = in.Double(4);
    const Checked<double> ratio = Divide(r, t);
    if (!ratio)
        return run.Fail(ratio.failure());
    const Checked<SpringbackResult> punch = BendSpringback(r, a, t, e, sigma);
    if (!punch)
        return run.Fail(punch.failure());
    run.Write(0, punch->punchRadius);
    run.Write(1, punch->punchAngle);
    // Advice, not a refusal: the results stay shown behind it.
    if (*ratio < SpringbackRatioLimit)
        run.Warn("R/t<5,曲率半径回弹量不大,角度回弹请查有关手册");
}

}  // namespace

const Calculator& LBendCalculator()
{
    static const Calculator calculator{
        .id = "l-bend",
        .title = "L型打弯展开计算",
        .inputs = {{"L1", "L1 =", "10", "竖直边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"L2", "L2 =", "10", "另一边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T  =", "0.5", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"R", "R  =", "0.5", "弯曲内半径（长度，与其它长度同一单位，如 mm）"},
                   {"a", "a  =", "90", "弯曲角度（度）"}},
        .results = {{"K", "K  =", "0.41", ResultPattern::UpToThreeDecimals, "中性层系数，中性层位于 R + K·T 处（无单位）"},
                    {"L", "L  =", "21.1074", ResultPattern::UpToFourDecimals, "展开长度（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateLBend,
    };
    return calculator;
}

const Calculator& UBendCalculator()
{
    static const Calculator calculator{
        .id = "u-bend",
        .title = "U型打弯展开计算",
        .inputs = {{"L1", "L1 =", "10", "第一边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"L2", "L2 =", "10", "两弯之间底边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"L3", "L3 =", "10", "第二边的直线段长度（长度，与其它长度同一单位，如 mm）"},
                   {"T", "T  =", "0.5", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"R1", "R1 =", "0.5", "第一弯的内半径（长度，与其它长度同一单位，如 mm）"},
                   {"R2", "R2 =", "0.5", "第二弯的内半径（长度，与其它长度同一单位，如 mm）"},
                   {"a1", "a1 =", "90", "第一弯的弯曲角度（度）"},
                   {"a2", "a2 =", "90", "第二弯的弯曲角度（度）"}},
        .results = {{"K1", "K1 =", "0.41", ResultPattern::UpToThreeDecimals, "第一弯的中性层系数（无单位）"},
                    {"K2", "K2 =", "0.41", ResultPattern::UpToThreeDecimals, "第二弯的中性层系数（无单位）"},
                    {"L", "L  =", "32.2148", ResultPattern::UpToFourDecimals, "展开长度（长度，与其它长度同一单位，如 mm）"}},
        .recalculate = RecalculateUBend,
    };
    return calculator;
}

const Calculator& SpringbackCalculator()
{
    static const Calculator calculator{
        .id = "springback",
        .title = "弯曲回弹展开计算",
        .precision = Precision::Double,
        .inputs = {{"R", "R  =", "9", "成品的弯曲半径（回弹后）（长度，与其它长度同一单位，如 mm）"},
                   {"a", "a  =", "33.8", "成品的弯曲角度（度）"},
                   {"t", "t  =", "0.8", "板厚（长度，与其它长度同一单位，如 mm）"},
                   {"E", "E  =", "211000", "弹性模量（与 σs 同一单位，如 MPa）"},
                   {"σs", "σs=", "400", "屈服强度（与 E 同一单位，如 MPa）"}},
        .results = {{"Rp", "Rp =", "8.4588", ResultPattern::UpToFourDecimals, "凸模圆角半径，即受载时的弯曲半径（长度，与其它长度同一单位，如 mm）"},
                    {"ap", "ap =", "35.9626", ResultPattern::UpToFourDecimals, "凸模角度，即受载时的弯曲角度（度）"}},
        .recalculate = RecalculateSpringback,
    };
    return calculator;
}

}  // namespace tavrisk
