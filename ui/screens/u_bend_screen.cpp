// Form3: developed length of a channel bent twice (U bend).

#include "bending.h"
#include "calculator_screens.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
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

}  // namespace

const ScreenDefinition& UBendScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form3",
        .caption = "U型打弯展开计算",
        .clientSize = {7905, 4560},
        .inputs = {{"Label1_0", "L1 =", "10", 100},
                   {"Label1_1", "L2 =", "10", 400},
                   {"Label1_2", "L3 =", "10", 700},
                   {"Label1_3", "T  =", "0.5", 1000},
                   {"Label1_4", "R1 =", "0.5", 1300},
                   {"Label1_5", "R2 =", "0.5", 1600},
                   {"Label1_6", "a1 =", "90", 1900},
                   {"Label1_7", "a2 =", "90", 2200}},
        .results = {{"Label1_8", "K1 =", "0.41", 3000, ResultPattern::UpToThreeDecimals},
                    {"Label1_9", "K2 =", "0.41", 3300, ResultPattern::UpToThreeDecimals},
                    {"Label1_10", "L  =", "32.2148", 3600}},
        .exitButton = {"退    出", {100, 4060, 1550, 400}},
        .diagramGeometry = {1755, 105, 6045, 4365},
        .diagramResource = ":/diagrams/diagram_u_bend.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
