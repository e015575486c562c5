// SPDX-License-Identifier: MIT
#include "press_choice.h"

#include <utility>

#include "field_text.h"

namespace tavrisk {
namespace {

// A press's model as the result and the working show it: the cell as the shop
// wrote it, invisible characters written out.
std::string ModelText(const Press& press) { return QuoteTypedText(press.model); }

// "第 3 行“J23-40”：公称压力 160 kN，…": the press's row as the die designer needs it.
std::string PressRow(const Recalculation& run, const Press& press)
{
    std::string row = "压力机表第 " + std::to_string(press.line) + " 行“" + ModelText(press) +
                      "”：公称压力 " + run.MessageNumber(press.nominalForce) + " kN";
    if (press.nominalForceStroke)
        row += "（公称压力行程 " + run.MessageNumber(*press.nominalForceStroke) + " mm）";
    row += "，滑块行程 " + run.MessageNumber(press.slideStroke) + " mm";
    if (const std::optional<double> lowest = press.MinShutHeight())
        row += "，闭合高度 " + run.MessageNumber(*lowest) + "～" +
               run.MessageNumber(*press.maxShutHeight) + " mm";
    else if (press.maxShutHeight)
        row += "，最大闭合高度 " + run.MessageNumber(*press.maxShutHeight) +
               " mm（表中未给闭合高度调节量）";
    else
        row += "，表中未给闭合高度";
    return row;
}

bool Fits(const Press& press, const PressNeed& need)
{
    return press.nominalForce >= need.force && (!need.stroke || press.slideStroke >= *need.stroke);
}

}  // namespace

std::string PressChoice::Text() const
{
    switch (kind) {
    case PressChoiceKind::Chosen:
        return ModelText(*press);
    case PressChoiceKind::NoneFits:
        return std::string(kNoPressFits);
    case PressChoiceKind::NoList:
        break;
    }
    return std::string(kNoPressList);
}

std::string_view PressChoiceRule()
{
    return "在车间的压力机表中，取公称压力不小于工序所需公称压力、滑块行程不小于所需行程"
           "（只在给出行程时校核）的压力机里公称压力最小的一台；公称压力相同时取表中在前的";
}

PressChoice ChoosePress(const std::vector<Press>* presses, const PressNeed& need)
{
    PressChoice choice;
    if (!presses || presses->empty())
        return choice;
    choice.kind = PressChoiceKind::NoneFits;
    for (const Press& press : *presses) {
        if (!choice.largest || press.nominalForce > choice.largest->nominalForce)
            choice.largest = &press;
        if (Fits(press, need) && (!choice.press || press.nominalForce < choice.press->nominalForce))
            choice.press = &press;
    }
    if (choice.press)
        choice.kind = PressChoiceKind::Chosen;
    return choice;
}

PressChoice WritePressChoice(Recalculation& run, const PressOperation& operation,
                             std::size_t result)
{
    const PressChoice choice = ChoosePress(run.Data().presses, operation.need);
    const bool stroke = operation.need.stroke.has_value() && !operation.strokeSymbol.empty();
    // What was needed, in values: "公称压力 ≥ 267.568 kN、滑块行程 ≥ 162.5 mm".
    const auto needed = [&] {
        std::string text = "公称压力 ≥ " + run.MessageNumber(operation.need.force) + " kN";
        if (stroke)
            text += "、滑块行程 ≥ " + run.MessageNumber(*operation.need.stroke) + " mm";
        return text;
    };
    std::string why;
    if (choice.kind == PressChoiceKind::NoneFits)
        why = operation.name + "：压力机表中没有" + needed() + "的压力机；表中公称压力最大的“" +
              ModelText(*choice.largest) + "”为 " +
              run.MessageNumber(choice.largest->nominalForce) + " kN，滑块行程 " +
              run.MessageNumber(choice.largest->slideStroke) + " mm";
    WorkingStep step;
    if (run.Explaining()) {
        std::string formula = "Fg ≥ " + operation.forceSymbol;
        std::string substituted = "Fg ≥ " + run.Number(operation.need.force) + " kN";
        if (stroke) {
            formula += " 且 Sg ≥ " + operation.strokeSymbol;
            substituted += " 且 Sg ≥ " + run.Number(*operation.need.stroke) + " mm";
        } else {
            formula += "（不校核行程）";
        }
        std::string explanation =
            std::string(PressChoiceRule()) + "（Fg 为压力机的公称压力，Sg 为滑块行程）";
        switch (choice.kind) {
        case PressChoiceKind::Chosen:
            explanation += "。选定 " + PressRow(run, *choice.press) +
                           "；模具的闭合高度应在压力机的闭合高度范围之内";
            break;
        case PressChoiceKind::NoneFits:
            explanation += "。" + why;
            break;
        case PressChoiceKind::NoList:
            explanation +=
                "。未设压力机表（车间数据中没有可用的压力机）："
                "只给出所需的公称压力和行程";
            break;
        }
        step = WorkingStep{.title = operation.name + "的压力机",
                           .explanation = std::move(explanation),
                           .formula = std::move(formula),
                           .substituted = std::move(substituted),
                           .value = choice.Text(),
                           .result = result};
    }
    if (choice.kind == PressChoiceKind::NoneFits)
        run.Note(std::move(step), why);
    else
        run.Explain(std::move(step));
    run.WriteText(result, choice.Text());
    return choice;
}

}  // namespace tavrisk
