// SPDX-License-Identifier: MIT
#include "input_checks.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {
namespace {

// The weakest sheet metals the handbook's shear-strength table lists are soft
// aluminium (3A21 τ 70～100, 1070A τ 80 MPa; 常用材料抗剪强度,
// https://www.doczj.com/doc/0c14754554.html); a strength below 50 is far more often
// the old unit kgf/mm² (1 kgf/mm² = 9.80665 MPa) than a real metal. Only a note:
// an annealed pure aluminium's yield stress may be that low.
constexpr double LowestStrengthMegapascals = 50.0;
constexpr const char* MegapascalsPerKgfPerSquareMillimetre = "9.80665";
// Blank-holder pressures are a few MPa (低碳钢约 2～3 MPa, as the inputs quote);
// above 10 the value is more likely kgf/cm² (1 kgf/cm² = 0.0980665 MPa).
constexpr double HighestHolderPressureMegapascals = 10.0;
// A metal's modulus is tens of thousands of MPa (aluminium about 70 000, steel
// about 210 000); below 1000 it was typed in GPa.
constexpr double LowestModulusMegapascals = 1000.0;

void NoteUnitSlip(Recalculation& run, const std::string& symbol, double value,
                  const std::string& comparison, const std::string& question)
{
    run.Note({.title = symbol + " 的数值像是另一种单位",
              .explanation = question,
              .formula = symbol + " " + comparison,
              .substituted = run.Substitute(symbol + " = {}", value)},
             symbol + " = " + run.MessageNumber(value) + "，" + comparison + "：" + question);
}

}  // namespace

void CheckInputMagnitudes(Recalculation& run, const Calculator& calculator,
                          const InputValues& values)
{
    // A double too small to be held at full precision (4.9e-324): no measure of a
    // part, and a force formed from it would vanish in the division to kN, showing
    // zeros without a word. Refused as a value out of range, as a too large one is.
    if (calculator.precision == Precision::Double)
        for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
            const double value = values.Double(i);
            if (value == 0.0 || !(std::fabs(value) < std::numeric_limits<double>::min()))
                continue;
            const std::string& symbol = calculator.inputs[i].symbol;
            run.Guard({.title = symbol + " 小于双精度能完整存储的最小数",
                       .formula = "0 < |" + symbol + "| < 2.2e-308",
                       .substituted = run.Substitute(symbol + " = {}", value)},
                      UnreadableInputMessage(symbol, run.InputText(i), NumberTextStatus::OutOfRange,
                                             run.Format()));
            return;
        }

    // Notes first, for every input that has one; a value not above zero is left to
    // the calculator's own guards. One pass, comparing symbols without building
    // any text: a batch row of the process card runs this for every operation.
    using namespace std::string_view_literals;
    std::optional<std::size_t> shear, tensile;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        const std::string_view symbol = calculator.inputs[i].symbol;
        const double value = values.Double(i);
        const bool strength = symbol == "σb"sv || symbol == "σs"sv || symbol == "τ"sv;
        if (symbol == "τ"sv)
            shear = i;
        else if (symbol == "σb"sv)
            tensile = i;
        if (!(value > 0.0))
            continue;
        if (strength && value < LowestStrengthMegapascals)
            NoteUnitSlip(run, std::string(symbol), value, "低于 50 MPa",
                         std::string("是否按 kgf/mm² 输入了？1 kgf/mm² = ") +
                             MegapascalsPerKgfPerSquareMillimetre + " MPa，请换算为 MPa");
        else if (symbol == "q"sv && value > HighestHolderPressureMegapascals)
            NoteUnitSlip(run, std::string(symbol), value, "高于 10 MPa",
                         "是否按 kgf/cm² 输入了？1 kgf/cm² = 0.0980665 MPa，请换算为 MPa");
        else if (symbol == "E"sv && value < LowestModulusMegapascals)
            NoteUnitSlip(run, std::string(symbol), value, "低于 1000 MPa",
                         "是否按 GPa 输入了？1 GPa = 1000 MPa，请换算为 MPa");
    }

    // A metal shears at less than it breaks in tension: τ is about 0.8·σb
    // (http://www.wisetool.com/formular/formula.htm). Both typed: no metal has τ > σb.
    if (shear && tensile) {
        const double tau = values.Double(*shear), sigma = values.Double(*tensile);
        if (tau > 0.0 && sigma > 0.0 && tau > sigma) {
            run.Guard({.title = "抗剪强度大于抗拉强度",
                       .explanation = "金属的抗剪强度小于抗拉强度，一般 τ ≈ 0.8·σb",
                       .formula = "τ > σb",
                       .substituted = run.Substitute("{} > {}", tau, sigma)},
                      "抗剪强度 τ = " + run.MessageNumber(tau) +
                          " 大于抗拉强度 σb = " + run.MessageNumber(sigma) +
                          "：金属的 τ 不会大于 σb（一般 τ ≈ 0.8·σb），请检查这两个值");
            return;
        }
    }

    // The press's nominal force must exceed the force of the work; the design rule
    // asks for at least 1.3 times (所选压力机的公称压力应大于总冲压力的1.3倍).
    // Below 1 the press would be smaller than the force it must give.
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        if (!calculator.inputs[i].pressFactor)
            continue;
        const double factor = values.Double(i);
        if (!(factor > 0.0) || factor >= 1.0)
            continue;
        const std::string& symbol = calculator.inputs[i].symbol;
        run.Guard({.title = "压力机系数小于 1",
                   .explanation = "压力机的公称压力将小于工序须施加的力",
                   .formula = symbol + " < 1",
                   .substituted = run.Substitute(symbol + " = {}", factor)},
                  "压力机系数 " + symbol + " = " + run.MessageNumber(factor) +
                      " 小于 1：压力机的公称压力将小于它须施加的力，请取不小于 1 的值"
                      "（设计规范常取 1.3 以上）");
        return;
    }
}

std::string InputChecksHelpText()
{
    // The bounds written from the constants the checks use, so that the help
    // cannot drift from them.
    const auto bound = [](double value) { return std::to_string(static_cast<long>(value)); };
    return "输入的数量级也按实际材料检查：σb、σs 或 τ 低于 " + bound(LowestStrengthMegapascals) +
           " MPa（可能按 kgf/mm² 输入）、压边单位压力 q 高于 " +
           bound(HighestHolderPressureMegapascals) +
           " MPa（可能按 kgf/cm² 输入）、弹性模量 E 低于 " + bound(LowestModulusMegapascals) +
           " MPa（可能按 GPa 输入）时照常计算，在计算过程和计算书中提示。"
           "τ 大于 σb、压力机系数小于 1 时警告，该例不计算。";
}

}  // namespace tavrisk
