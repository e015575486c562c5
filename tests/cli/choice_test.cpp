// SPDX-License-Identifier: MIT
// A choice input on the command line and in a batch, through the units the
// program runs (the test calculator stands in no menu, so the program itself
// cannot be asked for it): the input named by its symbol or ASCII name, its text
// given as itself or its ASCII form, `list` showing the choices, and a text that
// names none as that case's warning, the batch going on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch.h"
#include "calculator_lookup.h"
#include "case_output.h"
#include "choice_calculator.h"

namespace tavrisk::cli {
namespace {

using tavrisk::testing::ChoiceStripCalculator;

std::string RunBatchOn(std::string_view csv, std::size_t& warned, std::string& headerError)
{
    BatchSettings settings;
    settings.calculator = &ChoiceStripCalculator();
    StringSource source(csv);
    CsvReader reader(source, settings.separator);
    StringSink sink;
    {
        BufferedOutput out(sink);
        try {
            warned = RunBatch(settings, reader, out, [](const std::string&) {}).warned;
        } catch (const BatchHeaderError& error) {
            headerError = error.what();
        }
        out.Flush();
    }
    return sink.text;
}

TEST(ChoiceOnTheCommandLine, TheInputByItsSymbolOrItsAsciiName)
{
    const Calculator& calculator = ChoiceStripCalculator();
    EXPECT_EQ(FindInput(calculator, "形状"), 1u);
    EXPECT_EQ(FindInput(calculator, "shape"), 1u);
    EXPECT_EQ(FindInput(calculator, "Shape"), std::nullopt);  // names are exact
    EXPECT_EQ(InputNames(calculator.inputs[1]), "形状 (shape)");
    EXPECT_EQ(UnknownInputMessage(calculator, "form"),
              "choice-strip has no input \"form\"; its inputs are L1, 形状 (shape), L2");
}

TEST(ChoiceOnTheCommandLine, ListShowsTheChoicesUnderTheMeaning)
{
    // Lined up as a terminal draws it: a Chinese character takes two columns.
    const std::string text = CalculatorListText(ChoiceStripCalculator(), {});
    EXPECT_EQ(text,
              "choice-strip  测试：折弯板条\n"
              "  input   L1           = 10   第一边长\n"
              "  input   形状 (shape) = L形  板条弯成的形状\n"
              "                              可选：L形（L）、U形（U）、straight\n"
              "  input   L2           = 20   第二边长\n"
              "  result  L                   展开长度\n"
              "  result  i                   所选形状的序号\n");
}

TEST(ChoiceOnTheCommandLine, OneCasePrintsTheResultsOrTheWarning)
{
    const Calculator& calculator = ChoiceStripCalculator();
    EXPECT_EQ(OneCaseText(calculator, RunRecalculate(calculator, {"10", "u", "20"})),
              "L = 50.0\ni = 1\n");
    EXPECT_EQ(OneCaseText(calculator, RunRecalculate(calculator, {"10", "V形", "20"})),
              "L =\ni =\n警告：形状 的输入“V形”不是可选的值，可选：L形（L）、U形（U）、straight\n");
}

TEST(ChoiceInABatch, ACellNamesAChoiceByItselfOrItsAsciiForm)
{
    std::size_t warned = 0;
    std::string headerError;
    const std::string output = RunBatchOn(
        "L1,shape,L2\n"
        "10,u,20\n"
        "10,U形,20\n"
        "10,ｓｔｒａｉｇｈｔ,20\n"
        "10,abc,20\n"
        "10,,20\n"
        "1,L,2\n",
        warned, headerError);
    EXPECT_EQ(headerError, "");
    EXPECT_EQ(output,
              "L1,形状,L2,L,i,warning\n"
              "10,u,20,50.0,1,\n"
              "10,U形,20,50.0,1,\n"
              "10,ｓｔｒａｉｇｈｔ,20,10.0,2,\n"
              "10,abc,20,,,形状 的输入“abc”不是可选的值，可选：L形（L）、U形（U）、straight\n"
              "10,,20,,,形状 未选择，可选：L形（L）、U形（U）、straight\n"
              "1,L,2,3.0,0,\n");
    EXPECT_EQ(warned, 2u);
}

TEST(ChoiceInABatch, AColumnNamedByTheSymbolAndTheDefaultWhereThereIsNone)
{
    std::size_t warned = 0;
    std::string headerError;
    EXPECT_EQ(RunBatchOn("形状\nU\n", warned, headerError), "形状,L,i,warning\nU,50.0,1,\n");
    EXPECT_EQ(RunBatchOn("L2\n5\n", warned, headerError), "L2,L,i,warning\n5,15.0,0,\n");
    EXPECT_EQ(warned, 0u);
}

}  // namespace
}  // namespace tavrisk::cli
