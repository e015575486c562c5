// Form8: punch radius and angle that compensate the springback of a bend. The
// only screen that works in double precision throughout.

#include "bending.h"
#include "calculator_screens.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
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
    // Advice, not a refusal: the results stay on screen behind it.
    if (*ratio < SpringbackRatioLimit)
        run.Warn("R/t<5,曲率半径回弹量不大,角度回弹请查有关手册");
}

}  // namespace

const ScreenDefinition& SpringbackScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form8",
        .caption = "弯曲回弹展开计算",
        .clientSize = {7440, 4320},
        .precision = Precision::Double,
        .inputs = {{"Label1_0", "R  =", "9", 100},
                   {"Label1_1", "a  =", "33.8", 400},
                   {"Label1_2", "t  =", "0.8", 700},
                   {"Label1_3", "E  =", "211000", 1000},
                   {"Label1_4", "σs=", "400", 1300}},
        .results = {{"Label1_5", "Rp =", "8.4588", 3000}, {"Label1_6", "ap =", "35.9626", 3300}},
        .exitButton = {"退     出", {100, 3840, 1545, 400}},
        .diagramGeometry = {1750, 100, 5610, 4140},
        .diagramResource = ":/diagrams/diagram_springback.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
