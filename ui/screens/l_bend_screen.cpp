// Form2: developed length of a strip bent once (L bend).

#include "bending.h"
#include "calculator_screens.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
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

}  // namespace

const ScreenDefinition& LBendScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form2",
        .caption = "L型打弯展开计算",
        .clientSize = {6315, 3570},
        .labelLeft = 150,
        .fieldLeft = 700,
        .inputs = {{"Label1_0", "L1 =", "10", 100},
                   {"Label2", "L2 =", "10", 400},
                   {"Label3", "T  =", "0.5", 700},
                   {"Label4", "R  =", "0.5", 1000},
                   {"Label5", "a  =", "90", 1300}},
        .results = {{"Label6", "K  =", "0.41", 2300, ResultPattern::UpToThreeDecimals},
                    {"Label7", "L  =", "21.1074", 2600}},
        .exitButton = {"退     出", {100, 3000, 1650, 500}},
        .diagramObjectName = "Picture1",
        .diagramGeometry = {1850, 100, 4400, 3400},
        .diagramResource = ":/diagrams/diagram_l_bend.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
