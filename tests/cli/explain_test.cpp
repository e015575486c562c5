// SPDX-License-Identifier: MIT
// tavrisk-calc --explain prints the engine's working byte for byte: for every
// calculator its worked example, the cases that stop at a guard, warn after a
// check or cannot read a text, and cases of the seeded corpus, each run by the
// built program as one case and compared with RunRecalculate and WorkingText.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calculator.h"
#include "case_corpus.h"
#include "child_process.h"
#include "working_text.h"

namespace tavrisk {
namespace {

constexpr std::size_t kCorpusCasesPerCalculator = 40;  // each one a process

struct Printed {
    std::string output;
    int exitStatus = -1;
};

Printed RunProgram(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::vector<std::string> argv = {TAVRISK_CALC_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = testing::StartChild(argv, STDIN_FILENO, pipeEnds[1]);
    close(pipeEnds[1]);
    Printed printed;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        printed.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    printed.exitStatus = testing::WaitForChild(pid).exitStatus;
    return printed;
}

// What one case with --explain should print: the results as without it, then a
// blank line, the heading and the engine's working.
std::string Expected(const Calculator& calculator, const RecalculationOutcome& outcome)
{
    std::string text;
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        text += calculator.results[i].symbol + " =";
        if (!outcome.resultTexts[i].empty())
            text += " " + outcome.resultTexts[i];
        text += "\n";
    }
    if (outcome.warning)
        text += "警告：" + *outcome.warning + "\n";
    for (const std::string& note : outcome.notes)
        text += "提示：" + note + "\n";
    return text + "\n计算过程\n" + WorkingText(outcome);
}

// Runs one case through the program and the engine and compares them.
void ExpectSameWorking(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                       bool decimalComma)
{
    const NumberFormat format = decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
    std::vector<std::string> arguments = {"--explain"};
    if (decimalComma)
        arguments.push_back("--decimal-comma");
    arguments.push_back(calculator.id);
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        arguments.push_back(calculator.inputs[i].symbol + "=" + inputTexts[i]);

    const RecalculationOutcome outcome = RunRecalculate(calculator, inputTexts, format);
    ASSERT_FALSE(outcome.working.empty());
    const Printed printed = RunProgram(arguments);
    EXPECT_EQ(printed.exitStatus, outcome.warning ? 1 : 0);
    EXPECT_EQ(printed.output, Expected(calculator, outcome));
}

TEST(Explain, OneCasePrintsTheEnginesWorking)
{
    struct Case {
        const char* calculator;
        std::vector<std::pair<std::string, std::string>> given;  // symbol, text
        bool decimalComma;
        const char* mustContain;  // what the comparison stands on
    };
    const std::vector<Case> cases = {
        {"l-bend", {{"L1", "12"}, {"T", "0.5"}}, false, "→ 显示 L = 23.1074"},
        {"l-bend", {{"R", "0.04"}}, false, "保护条件：R/T 低于中性层系数表\n   表从 R/t = 0.1 起"},
        {"drawn-flange", {{"K0", "0.85"}}, false, "检查："},
        {"springback", {{"t", "abc"}}, false, "无法完成：读入输入值"},
        {"cup", {{"d", "3e38"}, {"H", "3e38"}}, false, "无法完成：毛坯直径 D"},
        {"l-bend", {{"T", "0,8"}}, true, "T = 0,8"},
        {"pre-hole-flanging", {}, false, "→ 显示 Hmax = 1.057"},
        {"u-bend", {}, false, "→ 显示 L = 32.2148"},
        {"cup", {}, false, "→ 显示 D = 21.5258"},
        {"flanged-cup", {}, false, "→ 显示 D = 32.5527"},
    };
    for (const Case& c : cases) {
        const Calculator& calculator = *FindCalculator(c.calculator);
        const NumberFormat format = c.decimalComma ? NumberFormat{",", "-"} : NumberFormat{};
        std::vector<std::string> texts = DefaultInputTexts(calculator, format);
        for (const auto& [symbol, text] : c.given) {
            const auto input = std::find_if(
                calculator.inputs.begin(), calculator.inputs.end(),
                [&](const InputDefinition& definition) { return definition.symbol == symbol; });
            ASSERT_NE(input, calculator.inputs.end()) << symbol;
            texts[static_cast<std::size_t>(input - calculator.inputs.begin())] = text;
        }
        SCOPED_TRACE(calculator.id +
                     (c.given.empty() ? "" : " " + c.given[0].first + "=" + c.given[0].second));
        ExpectSameWorking(calculator, texts, c.decimalComma);
        const std::string working = WorkingText(RunRecalculate(calculator, texts, format));
        EXPECT_NE(working.find(c.mustContain), std::string::npos) << working;
    }
}

TEST(Explain, OneCaseOfTheCorpusPrintsTheEnginesWorking)
{
    for (const Calculator* calculator : Calculators()) {
        std::mt19937_64 random(testing::CorpusSeed(*calculator));
        for (const testing::CorpusLayout& layout :
             {testing::kCorpusLayouts[0], testing::kCorpusLayouts[2]}) {
            const testing::CorpusFile cases = testing::GenerateCorpusFile(
                *calculator, layout, kCorpusCasesPerCalculator / 2, random);
            for (const std::vector<std::string>& texts : cases.rows) {
                SCOPED_TRACE(calculator->id + ", " + layout.name);
                ExpectSameWorking(*calculator, texts, layout.decimalComma);
            }
        }
    }
}

}  // namespace
}  // namespace tavrisk
