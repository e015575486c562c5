// SPDX-License-Identifier: MIT
// Form17: the process card of a bent part. The inputs stand in three columns under
// the catalogue's group captions (零件; 材料; 冲裁, 弯曲 and 压力机), the diagram to
// their right. Under them four rows of results: the blank and its blanking
// forces; the rest of them and P0; the bending force, P1 and the smallest radius;
// the punches, and Pmax last, where the eye ends.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

// The three input columns: a field's label stands 900 twips before it ("材料类别="
// whole); a choice is as wide as a field and its unit.
constexpr int kLabelLeft = 100;
constexpr int kColumnLeft[] = {1000, 3500, 6000};
constexpr int kRowPitch = 300;
constexpr int kFirstRow = 400;
constexpr int kDiagramLeft = 8300;
constexpr int kDiagramWidth = 6000;
// The results: four rows of five labelled fields (label, field and unit), 1000
// twips under the lowest row of inputs (the tenth).
constexpr int kResultsTop = kFirstRow + 10 * kRowPitch + 1000;
constexpr int kResultPitch = 2500;
constexpr int kResultRows = 4;
constexpr int kExitTop = kResultsTop + kResultRows * kRowPitch + 200;

FieldPlacement Input(int index, int column, int row)
{
    return {QStringLiteral("Label1_%1").arg(index), kFirstRow + row * kRowPitch,
            kColumnLeft[column]};
}

std::vector<FieldPlacement> Inputs()
{
    std::vector<FieldPlacement> inputs;
    // 零件: 形状, L1, L2, L3, T, R1, R2, a1, a2, b.
    for (int i = 0; i < 10; ++i)
        inputs.push_back(Input(i, 0, i));
    // 材料: τ, σb, σs, E, and the smallest radius's row, state and grain.
    for (int i = 0; i < 7; ++i)
        inputs.push_back(Input(10 + i, 1, i));
    // 冲裁: K, K卸, K推, K顶, n件; 弯曲 (after a caption row): K弯; 压力机 (after
    // another): k冲, k弯.
    for (int i = 0; i < 5; ++i)
        inputs.push_back(Input(17 + i, 2, i));
    inputs.push_back(Input(22, 2, 6));
    inputs.push_back(Input(23, 2, 8));
    inputs.push_back(Input(24, 2, 9));
    return inputs;
}

std::vector<FieldPlacement> Results()
{
    // Where each result stands, in the calculator's order: row, column.
    static constexpr int kAt[][2] = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},  // Lz, Lp, F冲, F卸, F推
        {1, 0}, {1, 1}, {1, 2}, {1, 3},          // F顶, F总a, F总b, F总c
        {2, 0}, {1, 4}, {2, 1},                  // F弯, P0, P1
        {3, 4},                                  // Pmax, last
        {3, 0}, {3, 1}, {3, 2}, {3, 3},          // Rp1, ap1, Rp2, ap2
        {2, 2},                                  // Rmin
    };
    std::vector<FieldPlacement> results;
    int label = 25;
    for (const auto& [row, column] : kAt)
        results.push_back({QStringLiteral("Label1_%1").arg(label++), kResultsTop + row * kRowPitch,
                           kColumnLeft[0] + column * kResultPitch});
    return results;
}

CaptionPlacement Group(int index, int column, int row)
{
    return {QStringLiteral("Label3_%1").arg(index),
            {kColumnLeft[column] - 700, kFirstRow + row * kRowPitch - kRowPitch, 2300, 270}};
}

}  // namespace

const ScreenDefinition& BendProcessScreen()
{
    static const ScreenDefinition screen =
        DefineScreen(BendProcessCalculator(),
                     {
                         .objectName = "Form17",
                         .clientSize = {kDiagramLeft + kDiagramWidth + 100, kExitTop + 400 + 150},
                         .labelLeft = kLabelLeft,
                         .fieldLeft = kColumnLeft[0],
                         .inputs = Inputs(),
                         .results = Results(),
                         .groupCaptions = {Group(0, 0, 0), Group(1, 1, 0), Group(2, 2, 0),
                                           Group(3, 2, 6), Group(4, 2, 8)},
                         .exitButton = {100, kExitTop, 1600, 400},
                         .diagramGeometry = {kDiagramLeft, 100, kDiagramWidth, 4020},
                     });
    return screen;
}

}  // namespace tavrisk
