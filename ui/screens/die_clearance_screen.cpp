// SPDX-License-Identifier: MIT
// Form16: blanking clearance and cutting-edge sizes. The blank's inputs (落料) and
// the hole's (冲孔) stand side by side under their captions, the clearance's (间隙)
// under both: t and the material group, whose texts are long, then Zmin and Zmax.
// Under the blank's column its results and check, under the hole's its own; the
// card's button and the exit button close the first column. The diagram stands at
// the right, narrow enough that the card fits beside the fields on a 1024-pixel
// display.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

// A field's label stands 800 twips before it.
constexpr int kColumnLeft[] = {900, 3300};
constexpr int kRowPitch = 300;
constexpr int kFirstRow = 400;
constexpr int kCaptionHeight = 270;
constexpr int kGroupWidth = 2800;  // "紫铜、黄铜、软钢（C0.08～0.2）" nearly whole
constexpr int kClearanceRow = 6;   // after the sides' five rows and a caption's
constexpr int kResultsGap = 500;
constexpr int kResultTop = kFirstRow + (kClearanceRow + 1) * kRowPitch + kRowPitch + kResultsGap;
constexpr int kTableButtonTop = kResultTop + 3 * kRowPitch + 150;
constexpr int kExitTop = kTableButtonTop + 500;
constexpr int kDiagramLeft = kColumnLeft[1] + kGroupWidth + 200;
// The drawing at its own size, and the screen as high as it.
constexpr int kDiagramWidth = 6000;
constexpr int kDiagramHeight = 5775;
static_assert(kExitTop + 400 < 100 + kDiagramHeight, "the buttons stand beside the drawing");

FieldPlacement Input(int index, int column, int row, int width = 0)
{
    return {QStringLiteral("Label1_%1").arg(index), kFirstRow + row * kRowPitch,
            kColumnLeft[column], width};
}

std::vector<FieldPlacement> Inputs()
{
    std::vector<FieldPlacement> inputs;
    for (int i = 0; i < 5; ++i)  // D, ΔD, x1, δ凸1, δ凹1
        inputs.push_back(Input(i, 0, i));
    for (int i = 0; i < 5; ++i)  // d, Δd, x2, δ凸2, δ凹2
        inputs.push_back(Input(5 + i, 1, i));
    // t and the group, then Zmin and Zmax: read left to right, as Tab goes.
    inputs.push_back(Input(10, 0, kClearanceRow));
    inputs.push_back(Input(11, 1, kClearanceRow, kGroupWidth));
    inputs.push_back(Input(12, 0, kClearanceRow + 1));
    inputs.push_back(Input(13, 1, kClearanceRow + 1));
    return inputs;
}

std::vector<FieldPlacement> Results()
{
    std::vector<FieldPlacement> results;
    for (int side = 0; side < 2; ++side)  // D凹, D凸, 校核1; d凸, d凹, 校核2
        for (int row = 0; row < 3; ++row)
            results.push_back({QStringLiteral("Label1_%1").arg(14 + side * 3 + row),
                               kResultTop + row * kRowPitch, kColumnLeft[side]});
    return results;
}

CaptionPlacement Group(int index, int column, int row)
{
    return {
        QStringLiteral("Label3_%1").arg(index),
        {kColumnLeft[column] - 800, kFirstRow + row * kRowPitch - kRowPitch, 2300, kCaptionHeight}};
}

}  // namespace

const ScreenDefinition& DieClearanceScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        DieClearanceCalculator(),
        {
            .objectName = "Form16",
            .clientSize = {kDiagramLeft + kDiagramWidth + 100, 100 + kDiagramHeight + 130},
            .fieldLeft = kColumnLeft[0],
            .inputs = Inputs(),
            .results = Results(),
            .groupCaptions = {Group(0, 0, 0), Group(1, 1, 0), Group(2, 0, kClearanceRow)},
            .exitButton = {100, kExitTop, 1600, 400},
            .tableButton = QRect{100, kTableButtonTop, 1600, 400},
            .diagramGeometry = {kDiagramLeft, 100, kDiagramWidth, kDiagramHeight},
        });
    return screen;
}

}  // namespace tavrisk
