// SPDX-License-Identifier: MIT
#pragma once
// The working of a calculation as text: the numbers as the calculation holds them,
// the steps one after another, and the calculation sheet around them (title, time,
// inputs, working, results, warning), for copying, for files and for the command
// line. What a user typed stays text: it is written as typed, never interpreted.

#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"

namespace tavrisk {

// The kind of a step as a word for machine-readable output: "reading", "step",
// "guard", "check" or "failure".
std::string_view WorkingStepKindName(WorkingStepKind kind);

// A value as the calculation holds it: the shortest decimal that reads back as
// exactly this float or double (std::to_chars), so that every digit written
// identifies the binary number the calculation used, and no more digits are
// written than that takes. A single-precision value is written as a float (0.41f
// is "0.41", not 0.4099999964…), a double as a double. Fixed notation from 0.0001
// to below 10^15, scientific ("1.5e-07", "3e+38") outside; the decimal separator
// of the format.
std::string WorkingNumber(float value, const NumberFormat& format = {});
std::string WorkingNumber(double value, const NumberFormat& format = {});
// A double formed by the calculation as a checking colleague writes it: rounded to
// 15 significant digits, the most that every decimal keeps through a double, then
// written as WorkingNumber writes it. The 16th and 17th digits a subtraction or a
// product leaves (0.14 - 0.1 = 0.04000000000000001) are the binary grid, not the
// engineering: 0.04. A zero is written without a sign.
std::string WorkingFigure(double value, const NumberFormat& format = {});

// A step laid out for reading: its heading (the title after the mark of its kind)
// and the lines below it. Every front end lays out these parts as its medium
// does (the text indents the lines, the sheets set an outcome that warns in
// red); none takes a rendered step apart again.
enum class WorkingLineKind {
    Explanation,  // a sentence more: table rows, the inputs read
    Equation,     // formula = substituted values = value, or the test and its values
    Outcome,      // what the step did: "→ 显示 K = 0.41", "→ 警告：…"
};
struct WorkingLine {
    WorkingLineKind kind;
    std::string text;
};
struct WorkingStepLayout {
    std::string heading;
    std::vector<WorkingLine> lines;
    bool warns = false;  // the step warns: its outcome lines carry the warning
};
WorkingStepLayout LayOutWorkingStep(const WorkingStep& step);
// "explanation", "equation" or "outcome", for machine-readable output.
std::string_view WorkingLineKindName(WorkingLineKind kind);

// One step as text, its lines indented by `indent`, without a trailing newline.
std::string WorkingStepText(const WorkingStep& step, std::string_view indent = "   ");

// The parts of a calculation sheet in the order every sheet shows them (the
// plain text, the desktop's window and paper, the Web page). A medium that has
// no place for a part (the plain text has no picture) leaves it out.
enum class SheetSection {
    Title,
    MadeAt,
    Operations,  // a process card's table of operations; other sheets have none
    Introduction,
    Diagram,
    Inputs,
    Working,
    Results,
    Warning,
    Notes,       // advice beside the results: "提示：…"
    NumberNote,  // how the working writes its numbers
};
const std::vector<SheetSection>& CalculationSheetSections();
// "title", "madeAt", …: the section's name in the catalogue's JSON.
std::string_view SheetSectionName(SheetSection section);

// Every step of a run, numbered from 1, one line break after each.
std::string WorkingText(const RecalculationOutcome& outcome);

// The typed texts as every calculation sheet shows them (the desktop's, the Web
// edition's, the plain text and the tab-separated copy), one per input of the
// calculator, each through QuoteTypedText: a number as typed, any other text with
// its invisible characters and stray bytes written out as the warning quotes them.
std::vector<std::string> SheetInputTexts(const Calculator& calculator,
                                         const std::vector<std::string>& inputTexts,
                                         const NumberFormat& format = {});

// The whole calculation sheet as plain text: title, the time it was made
// (`madeAt`, e.g. "2026-12-13 14:30"), introduction, inputs (symbol, the text as
// SheetInputTexts shows it, meaning), working, results and the warning if any.
std::string CalculationSheetText(const Calculator& calculator,
                                 const std::vector<std::string>& inputTexts,
                                 const RecalculationOutcome& outcome, std::string_view madeAt,
                                 const NumberFormat& format = {});

// The inputs and the results as rows "symbol<TAB>value", for pasting into the cells
// of a spreadsheet: the texts as the sheet shows them (SheetInputTexts for the
// inputs), tabs and line breaks inside a text turned into blanks, and a text
// that a spreadsheet would take for a formula (=, +, -, @ in front, and not a
// number the calculation read) quoted with a leading '.
std::string InputsAndResultsTsv(const Calculator& calculator,
                                const std::vector<std::string>& inputTexts,
                                const RecalculationOutcome& outcome,
                                const NumberFormat& format = {});

// A sheet table's cell with the results' texts put in for their symbols in braces;
// `anyShown` says whether any named result was not empty. `empty` stands for an
// empty result.
std::string FillSheetCell(const Calculator& calculator, const RecalculationOutcome& outcome,
                          std::string_view cell, bool& anyShown);
// The rows of the calculator's sheet table (catalogue), filled, the heading row
// first; rows whose named results are all empty left out. None without a table.
std::vector<std::vector<std::string>> SheetTableRows(const Calculator& calculator,
                                                     const RecalculationOutcome& outcome);

// A name for the saved sheet: the title, date and time, e.g.
// "L型打弯展开计算_2026-12-13_1430.pdf" for the stamp "2026-12-13 14:30".
std::string SheetFileName(const Calculator& calculator, std::string_view madeAt,
                          std::string_view extension);

}  // namespace tavrisk
