// SPDX-License-Identifier: MIT
// Form13: multi-stage drawing. The inputs and the two overall results stand in the
// usual column; the five draws follow as a table under the diagram, one row per
// draw (its coefficient, diameter and height) under the catalogue's column
// headings. The rows of draws a cup does not need stay empty.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

constexpr int kFieldLeft = 900;
// The diagram stands right of the column and its units; the table fills the width
// under it, its row labels level with the diagram's left edge.
constexpr int kDiagramLeft = 2450;
constexpr int kGridLeft = kDiagramLeft + 800;
constexpr int kColumnPitch = 1500;
constexpr int kGridCaptionTop = 4250;
constexpr int kFirstDrawTop = 4550;
constexpr int kRowPitch = 300;
constexpr int kDraws = 5;

std::vector<FieldPlacement> Results()
{
    std::vector<FieldPlacement> results{{"Label1_9", 3300}, {"Label1_10", 3600}};
    // Row by row, as the engine lists them: mi', di, hi of each draw.
    for (int draw = 0; draw < kDraws; ++draw) {
        const int top = kFirstDrawTop + kRowPitch * draw;
        results.push_back({QStringLiteral("Label1_%1").arg(11 + draw), top, kGridLeft});
        results.push_back({QString(), top, kGridLeft + kColumnPitch});
        results.push_back({QString(), top, kGridLeft + 2 * kColumnPitch});
    }
    return results;
}

}  // namespace

const ScreenDefinition& DrawingStagesScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        DrawingStagesCalculator(),
        {
            .objectName = "Form13",
            .clientSize = {kDiagramLeft + 6000 + 100,
                           kFirstDrawTop + (kDraws - 1) * kRowPitch + 270 + 130},
            .fieldLeft = kFieldLeft,
            .inputs = {{"Label1_0", 100},
                       {"Label1_1", 400},
                       {"Label1_2", 700},
                       {"Label1_3", 1000},
                       {"Label1_4", 1300},
                       {"Label1_5", 1600},
                       {"Label1_6", 1900},
                       {"Label1_7", 2200},
                       {"Label1_8", 2500}},
            .results = Results(),
            .captions = {{"Label2_0", {kGridLeft, kGridCaptionTop, kColumnPitch - 50, 270}},
                         {"Label2_1",
                          {kGridLeft + kColumnPitch, kGridCaptionTop, kColumnPitch - 50, 270}},
                         {"Label2_2",
                          {kGridLeft + 2 * kColumnPitch, kGridCaptionTop, kColumnPitch - 50, 270}}},
            .exitButton = {100, kFirstDrawTop + (kDraws - 1) * kRowPitch + 270 - 400, 1600, 400},
            .diagramGeometry = {kDiagramLeft, 100, 6000, 4020},
        });
    return screen;
}

}  // namespace tavrisk
