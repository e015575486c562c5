// SPDX-License-Identifier: MIT
// Choice inputs: a text names one of an input's fixed texts by itself or by its
// ASCII form (either case, full-width or not), the calculation gets the index in
// the same pass that reads the numbers, any other text is the case's warning
// naming the choices, and the working, the sheet and the JSON show the texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calculator.h"
#include "choice_calculator.h"
#include "engine_json.h"
#include "random_cases.h"
#include "working_text.h"

namespace tavrisk {
namespace {

using testing::ChoiceStripCalculator;

RecalculationOutcome RunStrip(const std::string& l1, const std::string& shape,
                              const std::string& l2 = "20",
                              WorkingRecord record = WorkingRecord::Keep)
{
    return RunRecalculate(ChoiceStripCalculator(), {l1, shape, l2}, {}, record);
}

TEST(ChoiceInput, TheWorkedExampleIsItsDefaultChoice)
{
    const std::vector<std::string> texts = DefaultInputTexts(ChoiceStripCalculator());
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "L形", "20"}));
    const RecalculationOutcome outcome = RunRecalculate(ChoiceStripCalculator(), texts);
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(outcome.resultTexts, (std::vector<std::string>{"30.0", "0"}));
    // A comma locale changes the numbers' texts, never a choice's.
    const NumberFormat comma{",", "-"};
    EXPECT_EQ(DefaultInputTexts(ChoiceStripCalculator(), comma)[1], "L形");
}

TEST(ChoiceInput, ATextNamesItsChoiceByItselfOrItsAsciiForm)
{
    struct Case {
        const char* typed;
        std::size_t chosen;
        const char* length;
    };
    const Case cases[] = {
        {"L形", 0, "30.0"},
        {"U形", 1, "50.0"},
        {"straight", 2, "10.0"},
        {"L", 0, "30.0"},
        {"u", 1, "50.0"},     // the ASCII form in either case
        {"Ｕ", 1, "50.0"},    // full-width, as a Chinese input method types it
        {"ｕ形", 1, "50.0"},  // the text itself with a full-width letter
        {"u形", 1, "50.0"},
        {"  U形\t", 1, "50.0"},                    // blanks around it
        {"\xE3\x80\x80U\xE3\x80\x80", 1, "50.0"},  // ideographic spaces
        {"STRAIGHT", 2, "10.0"},
        {"ｓｔｒａｉｇｈｔ", 2, "10.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(MatchChoice(ChoiceStripCalculator().inputs[1], c.typed), c.chosen);
        for (const WorkingRecord record : {WorkingRecord::Keep, WorkingRecord::Skip}) {
            const RecalculationOutcome outcome = RunStrip("10", c.typed, "20", record);
            EXPECT_FALSE(outcome.warning);
            EXPECT_EQ(outcome.resultTexts[0], c.length);
            EXPECT_EQ(outcome.resultTexts[1], std::to_string(c.chosen));
        }
    }
}

TEST(ChoiceInput, AnyOtherTextIsTheCasesWarningNamingTheChoices)
{
    const std::string choices = "，可选：L形（L）、U形（U）、straight";
    struct Case {
        const char* typed;
        std::string warning;
    };
    const Case cases[] = {
        {"abc", "形状 的输入“abc”不是可选的值" + choices},
        {"L 形", "形状 的输入“L 形”不是可选的值" + choices},  // a blank inside is no blank around
        {"UU", "形状 的输入“UU”不是可选的值" + choices},
        {"0", "形状 的输入“0”不是可选的值" + choices},  // an index is no choice
        {"shape", "形状 的输入“shape”不是可选的值" + choices},
        {"U\xE2\x80\xAE", "形状 的输入“U<U+202E>”不是可选的值" + choices},
        {"\xFFU", "形状 的输入“<0xFF>U”不是可选的值" + choices},
        {"", "形状 未选择" + choices},
        {"  ", "形状 未选择" + choices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_FALSE(MatchChoice(ChoiceStripCalculator().inputs[1], c.typed));
        for (const WorkingRecord record : {WorkingRecord::Keep, WorkingRecord::Skip}) {
            const RecalculationOutcome outcome = RunStrip("10", c.typed, "20", record);
            EXPECT_EQ(outcome.warning, c.warning);
            EXPECT_EQ(outcome.resultTexts, (std::vector<std::string>{"", ""}));
        }
    }
    // The working's one step is the reading that failed, with the same message.
    const RecalculationOutcome outcome = RunStrip("10", "abc");
    ASSERT_EQ(outcome.working.size(), 1u);
    EXPECT_EQ(outcome.working[0].kind, WorkingStepKind::Failure);
    EXPECT_EQ(outcome.working[0].message, "形状 的输入“abc”不是可选的值" + choices);
}

TEST(ChoiceInput, ReadInTheSamePassAsTheNumbersInTheirOrder)
{
    // The first input that cannot be read is the one named, a choice or a number.
    EXPECT_EQ(RunStrip("x", "abc").warning, "L1 的输入“x”不是有效的数字");
    EXPECT_EQ(RunStrip("10", "abc", "y").warning,
              "形状 的输入“abc”不是可选的值，可选：L形（L）、U形（U）、straight");
    EXPECT_EQ(RunStrip("10", "U", "y").warning, "L2 的输入“y”不是有效的数字");
    // The reading step has the numbers and the choice as read, the choice by its text.
    const RecalculationOutcome outcome = RunStrip("12.5", "u", "3");
    ASSERT_FALSE(outcome.working.empty());
    EXPECT_EQ(outcome.working[0].kind, WorkingStepKind::Reading);
    EXPECT_EQ(outcome.working[0].explanation, "L1 = 12.5，形状 = U形，L2 = 3");
    EXPECT_EQ(outcome.resultTexts[0], "18.5");
}

TEST(ChoiceInput, TheSheetShowsTheChosenText)
{
    const Calculator& calculator = ChoiceStripCalculator();
    const std::vector<std::string> typed{"10", "ｕ", "20"};
    EXPECT_EQ(SheetInputTexts(calculator, typed), (std::vector<std::string>{"10", "U形", "20"}));
    // A text that names no choice is quoted as its warning quotes it.
    EXPECT_EQ(SheetInputTexts(calculator, {"10", "a\xE2\x80\xAE", "20"})[1], "a<U+202E>");
    const RecalculationOutcome outcome = RunRecalculate(calculator, typed);
    const std::string sheet = CalculationSheetText(calculator, typed, outcome, "2026-12-13 14:30");
    EXPECT_NE(sheet.find("U形"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("ｕ"), std::string::npos) << sheet;
    const std::string tsv = InputsAndResultsTsv(calculator, typed, outcome);
    EXPECT_NE(tsv.find("形状\tU形\n"), std::string::npos) << tsv;
}

TEST(ChoiceInput, TheJsonListsTheChoicesWithTheirAsciiForms)
{
    const std::string json = CalculatorJson(ChoiceStripCalculator(), NumberFormat{",", "-"});
    EXPECT_NE(
        json.find(R"({"symbol":"形状","ascii":"shape","caption":"形状 =","default":"L形",)"
                  R"("meaning":"板条弯成的形状","unit":"","choices":[{"text":"L形","ascii":"L"},)"
                  R"({"text":"U形","ascii":"U"},{"text":"straight","ascii":"straight"}]})"),
        std::string::npos)
        << json;
    // A number input has no "choices" member.
    EXPECT_NE(json.find(R"({"symbol":"L1","ascii":"L1","caption":"L1 =","default":"10",)"
                        R"("meaning":"第一边长","unit":"mm"})"),
              std::string::npos)
        << json;
    // The outcome's sheet inputs carry the chosen text; its inputs, the text as given.
    const std::vector<std::string> typed{"10", "u", "20"};
    const RecalculationOutcome outcome = RunRecalculate(ChoiceStripCalculator(), typed);
    OutcomeJsonParts parts;
    parts.sheetMadeAt = "2026-12-13 14:30";
    const std::string document = OutcomeJson(ChoiceStripCalculator(), typed, outcome, {}, parts);
    EXPECT_NE(document.find(R"("inputs":{"L1":"10","形状":"u","L2":"20"})"), std::string::npos);
    EXPECT_NE(document.find(R"("sheetInputs":["10","U形","20"])"), std::string::npos) << document;
}

TEST(ChoiceInput, RandomCasesOfferItsTextsAndOthers)
{
    // The corpus generator gives a choice input its texts, its ASCII forms and
    // texts that name none; each is read as the engine says.
    testing::RandomCases cases(20261213);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::vector<std::string> texts = cases.Next(ChoiceStripCalculator());
        seen.insert(texts[1]);
        const RecalculationOutcome outcome = RunRecalculate(ChoiceStripCalculator(), texts);
        const std::optional<std::size_t> chosen =
            MatchChoice(ChoiceStripCalculator().inputs[1], texts[1]);
        // L1, read before it, may be the one named.
        const bool aboutTheChoice = outcome.warning && outcome.warning->starts_with("形状");
        if (!chosen) {
            ASSERT_TRUE(outcome.warning);
            if (aboutTheChoice) {
                EXPECT_EQ(outcome.warning,
                          UnknownChoiceMessage(ChoiceStripCalculator().inputs[1], texts[1]));
            }
        } else {
            EXPECT_FALSE(aboutTheChoice) << *outcome.warning;
            if (!outcome.warning) {
                EXPECT_EQ(outcome.resultTexts[1], std::to_string(*chosen));
            }
        }
    }
    for (const char* text : {"L形", "U形", "straight", "L", "U", "1", "other"})
        EXPECT_TRUE(seen.contains(text)) << text;
}

// What every choice input must be for every front end to offer it: a default
// among its texts, an ASCII form for each text that is not ASCII, no two choices
// that a typed text could both name, and an ASCII name for a symbol that is not.
void ExpectWellFormedChoices(const Calculator& calculator)
{
    const auto ascii = [](std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        return true;
    };
    for (const InputDefinition& input : calculator.inputs) {
        if (!input.IsChoice())
            continue;
        SCOPED_TRACE(calculator.id + " " + input.symbol);
        EXPECT_FALSE(input.mayStayEmpty);
        EXPECT_EQ(
            MatchChoice(input, input.defaultText),
            std::optional<std::size_t>(
                std::find_if(input.choices.begin(), input.choices.end(),
                             [&](const InputChoice& c) { return c.text == input.defaultText; }) -
                input.choices.begin()));
        EXPECT_TRUE(ascii(input.symbol) || !InputAsciiAlias(input).empty());
        for (std::size_t i = 0; i < input.choices.size(); ++i) {
            const InputChoice& choice = input.choices[i];
            EXPECT_TRUE(ascii(choice.text) || (!choice.ascii.empty() && ascii(choice.ascii)))
                << choice.text;
            EXPECT_EQ(MatchChoice(input, choice.text), i) << choice.text;
            if (!choice.ascii.empty()) {
                EXPECT_EQ(MatchChoice(input, choice.ascii), i) << choice.ascii;
            }
        }
    }
}

TEST(ChoiceInput, EveryChoiceInputCanBeOfferedAndTyped)
{
    ExpectWellFormedChoices(ChoiceStripCalculator());
    for (const Calculator* calculator : Calculators())
        ExpectWellFormedChoices(*calculator);
}

}  // namespace
}  // namespace tavrisk
