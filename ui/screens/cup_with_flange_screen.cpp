// Form5: blank diameter of a cylindrical cup drawn with a flange.

#include "calculator_screens.h"
#include "drawing.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
{
    const float d1 = in.Single(0), d2 = in.Single(1), r1 = in.Single(2), r2 = in.Single(3),
                h = in.Single(4);
    run.Write(0, FlangedCupBlankDiameter(d1, d2, r1, r2, h));
}

}  // namespace

const ScreenDefinition& CupWithFlangeScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form5",
        .caption = "圆筒型带凸缘引伸展开计算",
        .clientSize = {7290, 4380},
        .inputs = {{"Label1_0", "D1 =", "22", 100},
                   {"Label1_1", "D2 =", "14", 400},
                   {"Label1_2", "R1 =", "2", 700},
                   {"Label1_3", "R2 =", "2", 1000},
                   {"Label1_4", "H  =", "12", 1300}},
        .results = {{"Label1_5", "D  =", "32.5527", 3400}},
        .exitButton = {"退     出", {100, 3870, 1545, 400}},
        .diagramGeometry = {1750, 120, 5430, 4155},
        .diagramResource = ":/diagrams/diagram_cup_with_flange.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
