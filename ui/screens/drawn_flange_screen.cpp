// Form7: flange made in a drawn cup: flange height, depth to draw first, hole.

#include "calculator_screens.h"
#include "flanging.h"
#include "recalculation.h"

namespace tavrisk {
namespace {

void Recalculate(Recalculation& run, const InputValues& in)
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

const ScreenDefinition& DrawnFlangeScreen()
{
    static const ScreenDefinition screen{
        .objectName = "Form7",
        .caption = "引伸翻边展开计算",
        .clientSize = {7815, 4440},
        .inputs = {{"Label1_0", "H  =", "10", 100},
                   {"Label1_1", "R  =", "2", 400},
                   {"Label1_2", "T  =", "0.5", 700},
                   {"Label1_3", "D  =", "20", 1000},
                   {"Label1_4", "K0 =", "0.75", 1300}},
        .results = {{"Label1_5", "h  =", "3.7843", 2400},
                    {"Label1_6", "h1 =", "8.2157", 2700},
                    {"Label1_7", "d0 =", "15.0", 3000}},
        .exitButton = {"退     出", {100, 3970, 1545, 400}},
        .tableButton = ButtonDefinition{"K0", {100, 3470, 1545, 400}},
        .diagramGeometry = {1750, 100, 5985, 4275},
        .diagramResource = ":/diagrams/diagram_drawn_flange.svg",
        .recalculate = Recalculate,
    };
    return screen;
}

}  // namespace tavrisk
