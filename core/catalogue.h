// SPDX-License-Identifier: MIT
#pragma once
// What every front end shows that is neither a calculator's own field nor layout:
// the main menu (its groups, their order and captions, the exit button), the
// flanging-coefficient card and the calculation sheet's fixed texts. The texts are
// the program's Chinese ones; each is reachable by a stable key, so that another
// language could later be added as data without touching a front end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"

namespace tavrisk {

struct MenuEntry {
    const Calculator* calculator;
    std::string caption;  // the menu button's caption, "L型打弯展开计算"
};

struct MenuGroup {
    std::string key;      // "development", "press-planning": stable
    std::string caption;  // shown above the group's buttons; empty for the first group,
                          // whose buttons have stood alone since the program began
    std::vector<MenuEntry> entries;
};

struct MainMenuCatalogue {
    std::vector<MenuGroup> groups;  // in menu order; together they hold every calculator
    std::string exitCaption;        // the menu's last button, which ends the program
};

const MainMenuCatalogue& MainMenuTexts();

// The menu caption of a calculator (every calculator is in the menu).
std::string_view MenuCaption(const Calculator& calculator);

// What a calculator's screen shows besides its fields, alike in every front end
// that has screens.
struct ResultTable {
    std::size_t firstResult = 0;              // the results before it stand in the usual column
    std::vector<std::string> columnHeadings;  // one per result of a row: "系数 mi'" ...
    std::vector<std::string> rowCaptions;     // one per row: "第1次" ...
};

// A caption over a screen's inputs from `firstInput` on, up to the next group's: "零件".
struct InputGroup {
    std::string caption;
    std::size_t firstInput = 0;
};

// A table the calculation sheet opens with (a process card's operations): a row
// per operation, each cell a text with the results it shows named in braces,
// "{d1} × {h1}". A row whose named results are all empty (a draw the part does
// not need) is left out; `closing` follows the table in the same way.
struct SheetTable {
    std::string heading;
    std::vector<std::string> columnHeadings;
    std::vector<std::vector<std::string>> rows;
    std::string closing;
};

struct ScreenTexts {
    std::string exitCaption;   // "退     出": its blanks spread it over the button
    std::string diagram{};     // the drawing's file in assets/, "diagram_l_bend.svg"
    std::string cardButton{};  // the button that opens the flanging card; empty: none
    std::optional<ResultTable> resultTable{};  // results laid out as rows under headings
    std::string helpNote{};  // what the screen adds to the introduction in a help text:
                             // its messages and its buttons beyond the common ones
    std::vector<InputGroup> inputGroups{};   // captions over groups of inputs; none: one column
    std::optional<SheetTable> sheetTable{};  // the sheet's opening table; none: no table
};

const ScreenTexts& ScreenTextsOf(const Calculator& calculator);

// The reference card of first-flanging coefficients (K0, K0min) for ten materials.
// Source: the program's flanging data sheet, as printed with the pre-hole and drawn
// flange calculations; ranges use the full-width tilde, "TAl" is the grade as
// printed there, and the last K0 range runs downwards as printed.
struct FlangingCardRow {
    std::string material;
    std::string k0;  // full stop; a front end shows it with the locale's separator
    std::string k0min;
};

struct FlangingCard {
    std::string title;
    std::string materialHeading;
    std::string coefficientHeading;
    std::string k0Heading;
    std::string k0minHeading;
    std::vector<FlangingCardRow> rows;
    std::string note;
    std::string exitCaption;
};

const FlangingCard& FlangingCoefficientCard();

// The fixed texts of a calculation sheet, in whatever medium it is shown.
struct SheetTexts {
    std::string button;        // the screens' button that opens the sheet
    std::string buttonTip;     // its tooltip (desktop)
    std::string openAction;    // the screens' context-menu entry that opens it (desktop)
    std::string windowTitle;   // before the calculator's title in the sheet window's title
    std::string titleSuffix;   // after the calculator's title: "L型打弯展开计算 计算书"
    std::string date;          // before the date and time
    std::string introduction;  // heading of the introduction
    std::string inputs;        // heading of the inputs
    std::string working;       // heading of the working
    std::string results;       // heading of the results
    std::string symbolColumn;  // the inputs' and results' table columns
    std::string valueColumn;
    std::string meaningColumn;
    std::string empty;     // an empty result
    std::string warning;   // before the warning
    std::string advice;    // before a note that is no warning: "提示："
    std::string note;      // how the working writes its numbers
    std::string copyText;  // tool bar: the whole sheet as text
    std::string copyTextTip;
    std::string copyTsv;  // tool bar: inputs and results as rows
    std::string copyTsvTip;
    std::string print;
    std::string printTip;
    std::string printDialogTitle;
    std::string savePdf;  // tool bar: save as PDF
    std::string savePdfTip;
    std::string savePdfDialogTitle;
    std::string pdfFilter;   // the file dialog's filter
    std::string unwritable;  // before the quoted path of a file that could not be written
    std::string close;
};

const SheetTexts& CalculationSheetTexts();

}  // namespace tavrisk
