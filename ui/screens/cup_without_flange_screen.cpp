// Form4: blank diameter of a cylindrical cup drawn without a flange.

#include "calculator_screens.h"
#include "drawing.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
{
    const float d = in.Single(0), rg = in.Single(1), h = in.Single(2);
    run.Write(0, CupBlankDiameter(d, rg, h));
}

}  // namespace

const ScreenDefinition& CupWithoutFlangeScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form4",
        .caption = "圆筒型无凸缘引伸展开",
        .clientSize = {6465, 3435},
        .inputs = {{"Label1_0", "d  =", "10", 100},
                   {"Label1_1", "Rg =", "2", 400},
                   {"Label1_2", "H  =", "10", 700}},
        .results = {{"Label1_3", "D  =", "21.5258", 2500}},
        .exitButton = {"退     出", {100, 2960, 1520, 400}},
        .diagramGeometry = {1755, 105, 4620, 3255},
        .diagramResource = ":/diagrams/diagram_cup_without_flange.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
