// SPDX-License-Identifier: MIT
// Form16: blanking clearance and cutting-edge sizes. The inputs stand in three
// columns under the catalogue's group captions: the blank (落料), the hole (冲孔)
// and the clearance (间隙: t, the material group, whose texts are long, Zmin and
// Zmax). Under the blank's column its results and check, under the hole's its
// own; the card's button and the exit button close the first column. The diagram
// stands at the right.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

// A field's label stands 800 twips before it.
constexpr int kColumnLeft[] = {900, 3300, 5700};
constexpr int kRowPitch = 300;
constexpr int kCaptionTop = 100;
constexpr int kFirstRow = 400;
constexpr int kCaptionHeight = 270;
constexpr int kGroupWidth = 2800;  // "紫铜、黄铜、软钢（C0.08～0.2）" nearly whole
constexpr int kResultsGap = 500;
constexpr int kResultTop = kFirstRow + 4 * kRowPitch + kRowPitch + kResultsGap;
constexpr int kTableButtonTop = kResultTop + 3 * kRowPitch + 150;
constexpr int kExitTop = kTableButtonTop + 500;
static_assert(kExitTop + 400 < 100 + 5775, "the buttons stand beside the drawing");
constexpr int kDiagramLeft = kColumnLeft[2] + kGroupWidth + 200;
// The drawing at its own size, and the screen as high as it.
constexpr int kDiagramWidth = 6000;
constexpr int kDiagramHeight = 5775;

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
    inputs.push_back(Input(10, 2, 0));               // t
    inputs.push_back(Input(11, 2, 1, kGroupWidth));  // 材料组
    inputs.push_back(Input(12, 2, 2));               // Zmin
    inputs.push_back(Input(13, 2, 3));               // Zmax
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

CaptionPlacement Group(int index, int column)
{
    return {QStringLiteral("Label3_%1").arg(index),
            {kColumnLeft[column] - 800, kCaptionTop, 2300, kCaptionHeight}};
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
            .groupCaptions = {Group(0, 0), Group(1, 1), Group(2, 2)},
            .exitButton = {100, kExitTop, 1600, 400},
            .tableButton = QRect{100, kTableButtonTop, 1600, 400},
            .diagramGeometry = {kDiagramLeft, 100, kDiagramWidth, kDiagramHeight},
        });
    return screen;
}

}  // namespace tavrisk
