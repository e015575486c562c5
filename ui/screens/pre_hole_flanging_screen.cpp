// Form6: hole to pierce before flanging, and the largest flange height.

#include "calculator_screens.h"
#include "flanging.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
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

}  // namespace

const ScreenDefinition& PreHoleFlangingScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form6",
        .caption = "预孔翻边展开计算",
        .clientSize = {8115, 4485},
        .fieldLeft = 700,
        .inputs = {{"Label1_0", "D   =", "3.45", 100},
                   {"Label1_1", "H   =", "1", 400},
                   {"Label1_2", "R   =", "0.2", 700},
                   {"Label1_3", "T   =", "0.4", 1000},
                   {"Label1_4", "Kmin=", "0.65", 1300}},
        .results = {{"Label1_5", "d0  =", "2.357", 2800, ResultPattern::UpToThreeDecimals},
                    {"Label1_6", "Hmax=", "1.057", 3100, ResultPattern::UpToThreeDecimals}},
        .exitButton = {"退     出", {100, 3990, 1620, 400}},
        .tableButton = ButtonDefinition{"Kmin", {100, 3500, 1620, 400}},
        .diagramGeometry = {1800, 105, 6225, 4290},
        .diagramResource = ":/diagrams/diagram_pre_hole_flanging.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
