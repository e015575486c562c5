// SPDX-License-Identifier: MIT
// Form13: multi-stage drawing. The inputs and the two overall results stand in the
// usual column; the five draws follow as a table, one row per draw (its
// coefficient, diameter and height) under the catalogue's column headings. The
// rows of draws a cup does not need stay empty.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

constexpr int kFieldLeft = 900;
constexpr int kColumnPitch = 1100;
constexpr int kGridCaptionTop = 4000;
constexpr int kFirstDrawTop = 4300;
constexpr int kRowPitch = 300;
constexpr int kDraws = 5;

std::vector<FieldPlacement> Results()
{
    std::vector<FieldPlacement> results{{"Label1_9", 3300}, {"Label1_10", 3600}};
    // Row by row, as the engine lists them: mi', di, hi of each draw.
    for (int draw = 0; draw < kDraws; ++draw) {
        const int top = kFirstDrawTop + kRowPitch * draw;
        results.push_back({QStringLiteral("Label1_%1").arg(11 + draw), top, kFieldLeft});
        results.push_back({QString(), top, kFieldLeft + kColumnPitch});
        results.push_back({QString(), top, kFieldLeft + 2 * kColumnPitch});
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
            .clientSize = {10350, 6450},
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
            .captions = {{"Label2_0", {kFieldLeft, kGridCaptionTop, 1000, 270}},
                         {"Label2_1", {kFieldLeft + kColumnPitch, kGridCaptionTop, 1000, 270}},
                         {"Label2_2", {kFieldLeft + 2 * kColumnPitch, kGridCaptionTop, 1000, 270}}},
            .exitButton = {100, 5950, 1600, 400},
            .diagramGeometry = {4250, 100, 6000, 4020},
            .diagramResource = ":/diagrams/diagram_drawing_stages.svg",
        });
    return screen;
}

}  // namespace tavrisk
