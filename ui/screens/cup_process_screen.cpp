// SPDX-License-Identifier: MIT
// Form14: the process card of a drawn cup. The inputs stand in three columns under
// the catalogue's group captions (零件 and 材料, 拉深, 冲裁 and 压力机), the diagram
// to their right. Under them the blank's operation (D, L, its blanking forces), the
// number of draws, and the first operation with its force P0 and press, then the
// draws as a table, one row per draw under the catalogue's column headings (its
// force, stroke and press last), and Pmax at the end, where the eye ends.

#include "calculator_screens.h"

namespace tavrisk {
namespace {

// The three input columns: a field's label stands 800 twips before it ("100t/D =" whole).
constexpr int kColumnLeft[] = {900, 3400, 5900};
constexpr int kRowPitch = 300;
constexpr int kFirstRow = 400;
constexpr int kCaptionHeight = 270;
constexpr int kDiagramLeft = 8200;
// The blank's results and the first operation: three rows of five labelled fields.
constexpr int kBlankTop = 4400;
constexpr int kBlankPitch = 2350;
constexpr int kBlankColumns = 5;
constexpr int kBlankResults = 14;
constexpr int kBlankRows = (kBlankResults + kBlankColumns - 1) / kBlankColumns;
// The draws' table: eleven columns within a 1024-pixel display, frame included;
// the headings take two lines.
constexpr int kGridLeft = 850;
constexpr int kGridPitch = 1300;
constexpr int kGridCaptionTop = kBlankTop + kBlankRows * kRowPitch + 150;
constexpr int kGridCaptionHeight = 2 * kCaptionHeight;
constexpr int kFirstDrawTop = kGridCaptionTop + kGridCaptionHeight + 30;
constexpr int kDraws = 5;
constexpr int kColumns = 11;
constexpr int kLargestTop = kFirstDrawTop + kDraws * kRowPitch + 150;

FieldPlacement Input(int index, int column, int row)
{
    return {QStringLiteral("Label1_%1").arg(index), kFirstRow + row * kRowPitch,
            kColumnLeft[column]};
}

std::vector<FieldPlacement> Inputs()
{
    std::vector<FieldPlacement> inputs;
    // 零件: d, H, r, t, Δh; 材料 (after a caption row): σb, τ.
    for (int i = 0; i < 5; ++i)
        inputs.push_back(Input(i, 0, i));
    inputs.push_back(Input(5, 0, 6));
    inputs.push_back(Input(6, 0, 7));
    // 拉深: m1 … m5, K1, K2, q, c凹, k凹.
    for (int i = 0; i < 10; ++i)
        inputs.push_back(Input(7 + i, 1, i));
    // 冲裁: K, K卸, K推, K顶, n件; 压力机 (after a caption row): 首工序, k冲, k拉, k行.
    for (int i = 0; i < 5; ++i)
        inputs.push_back(Input(17 + i, 2, i));
    for (int i = 0; i < 4; ++i)
        inputs.push_back(Input(22 + i, 2, 6 + i));
    return inputs;
}

std::vector<FieldPlacement> Results()
{
    std::vector<FieldPlacement> results;
    int label = 26;
    // D, L, 100t/D, n, F冲; F卸 … F总b; F总c, 工序0, P0, 压力机0.
    for (int i = 0; i < kBlankResults; ++i)
        results.push_back({QStringLiteral("Label1_%1").arg(label++),
                           kBlankTop + (i / kBlankColumns) * kRowPitch,
                           kColumnLeft[0] + (i % kBlankColumns) * kBlankPitch});
    const FieldPlacement largest{QStringLiteral("Label1_%1").arg(label++), kLargestTop,
                                 kGridLeft + 8 * kGridPitch};
    results.push_back(largest);
    for (int draw = 0; draw < kDraws; ++draw) {
        const int top = kFirstDrawTop + kRowPitch * draw;
        results.push_back({QStringLiteral("Label1_%1").arg(label++), top, kGridLeft});
        for (int column = 1; column < kColumns; ++column)
            results.push_back({QString(), top, kGridLeft + column * kGridPitch});
    }
    return results;
}

std::vector<CaptionPlacement> Headings()
{
    std::vector<CaptionPlacement> headings;
    for (int column = 0; column < kColumns; ++column)
        headings.push_back({QStringLiteral("Label2_%1").arg(column),
                            {kGridLeft + column * kGridPitch, kGridCaptionTop, kGridPitch - 15,
                             kGridCaptionHeight}});
    return headings;
}

CaptionPlacement Group(int index, int column, int row)
{
    return {
        QStringLiteral("Label3_%1").arg(index),
        {kColumnLeft[column] - 600, kFirstRow + row * kRowPitch - kRowPitch, 2300, kCaptionHeight}};
}

}  // namespace

const ScreenDefinition& CupProcessScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        CupProcessCalculator(),
        {
            .objectName = "Form14",
            .clientSize = {kGridLeft + kColumns * kGridPitch + 100, kLargestTop + 270 + 130},
            .fieldLeft = kColumnLeft[0],
            .inputs = Inputs(),
            .results = Results(),
            .captions = Headings(),
            .groupCaptions = {Group(0, 0, 0), Group(1, 0, 6), Group(2, 1, 0), Group(3, 2, 0),
                              Group(4, 2, 6)},
            .exitButton = {100, kLargestTop - 130, 1600, 400},
            .diagramGeometry = {kDiagramLeft, 100, 6000, 4020},
        });
    return screen;
}

}  // namespace tavrisk
