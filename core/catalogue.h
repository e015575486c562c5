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
#include "materials.h"  // the material table, a part of the catalogue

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

// The menu built from the groups below and the calculators' records (each names
// its group, its order in it and, where it differs from the title, its caption).
const MainMenuCatalogue& MainMenuTexts();

// The menu's groups, in order: their keys and captions, without their buttons.
struct MenuGroupHeading {
    std::string key;
    std::string caption;
};
const std::vector<MenuGroupHeading>& MenuGroupHeadings();

// The menu caption of a calculator (every calculator is in the menu).
std::string_view MenuCaption(const Calculator& calculator);

// The families of calculations the program's descriptions name (tavrisk --help, the
// desktop entry, the manual page; built from here, so a new calculator is named
// there once its record names its family), in menu order of their first members.
// Every calculator is in one; the English names serve those descriptions' English
// lines.
struct CalculatorFamily {
    std::string key;      // "bends", "blanking-force": stable
    std::string caption;  // "弯曲展开长度"
    std::string english;  // "developed lengths of bends"
    std::vector<const Calculator*> members;
};

const std::vector<CalculatorFamily>& CalculatorFamilies();

// Every family in one phrase, as a sentence lists them: "弯曲展开长度、…和多次拉深工序",
// "developed lengths of bends, … and stages of multi-stage drawing".
std::string FamiliesInChinese();
std::string FamiliesInEnglish();

// What a calculator's screen shows besides its fields, alike in every front end
// that has screens.
struct ResultTable {
    std::size_t firstResult = 0;              // the results before it stand in the usual column
    std::vector<std::string> columnHeadings;  // one per result of a row: "系数 mi'" ...
    std::vector<std::string> rowCaptions;     // one per row: "第1次" ...
};

// The reference cards a screen's card button opens.
enum class ReferenceCard { Flanging, Clearance };

// Besides its texts, the one figure of a screen's layout that every front end with
// screens lays out alike: the free space above the results, `resultsGap` twips (15
// make a pixel), in the calculator's record. On the desktop the first result stands
// that far below the lowest row of inputs (a row is the field, 270 twips, and the
// 30 under it; on a screen whose inputs stand in several columns the lowest row
// need not be the last input's), in the column of the fields; results set apart
// (under the diagram) stand at least that far below. A layout that disagrees stops
// the program at its start, naming the window and the figures. The Web page, which
// stacks the fields in one column, leaves the gap between its inputs and results.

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
    // Its blanks spread it over the button (the U bend's narrower button has one fewer).
    std::string exitCaption = "退     出";
    std::string diagram{};     // the drawing's file in assets/, "diagram_l_bend.svg"
    int resultsGap = 0;        // twips; see above
    std::string cardButton{};  // the button that opens the screen's card; empty: none
    std::optional<ResultTable> resultTable{};  // results laid out as rows under headings
    std::string helpNote{};  // what the screen adds to the introduction in a help text:
                             // its messages and its buttons beyond the common ones
    ReferenceCard card = ReferenceCard::Flanging;  // the card its card button opens
    std::vector<InputGroup> inputGroups{};   // captions over groups of inputs; none: one column
    std::optional<SheetTable> sheetTable{};  // the sheet's opening table; none: no table
    // The inputs the card's fill (填入) writes, in the order of the values it fills:
    // "Zmin", "Zmax"; none for a card that fills nothing.
    std::vector<std::string> cardFills{};
};

// A calculator's screen texts, from its record.
const ScreenTexts& ScreenTextsOf(const Calculator& calculator);

// What the help says of the press-planning screens' sense checks, for the help
// notes of the screens that make them: the size of a result, and (with it) a
// coefficient far outside its handbook range.
std::string SizeChecksHelpNote();
std::string SenseChecksHelpNote();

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

// The card's stable key, as the JSON documents name it: "flanging", "clearance".
std::string_view ReferenceCardKey(ReferenceCard card);

// The reference card of blanking clearances Z (both sides together) by material
// group and thickness, one row per row of its source table, each value as printed
// there (full stop, three decimals); a cell the source leaves empty is "".
struct ClearanceCardRow {
    std::string thickness;                // "0.5", or the source's "小于0.5"
    std::vector<std::string> clearances;  // Zmin, Zmax of each material group in turn
    std::string acrossGroups{};           // a text standing across every group: "极小间隙"
};

struct ClearanceCard {
    std::string title;
    std::string thicknessHeading;
    std::vector<std::string> materialGroups;  // the column groups, in order
    std::string zMinHeading;
    std::string zMaxHeading;
    std::vector<ClearanceCardRow> rows;
    std::string note;         // the unit, and that Z counts both sides
    std::string source;       // where the table is printed
    std::string fillCaption;  // the button that fills the chosen pair into Zmin and Zmax
    std::string fillHint;     // its tooltip: how a pair is chosen
    std::string exitCaption;
    // The symbols of the inputs 填入 writes, in the order of a group's values (its Zmin,
    // then its Zmax): the screen that opened the card takes each value into its input
    // of that symbol.
    std::vector<std::string> fills;
    // What an empty cell means, for the messages of a lookup that meets one.
    std::string emptyCell = "出处此格为空";
};

const ClearanceCard& BlankingClearanceCard();
// 表2-9, the electrical and instrument trades' clearances, from the same source
// (core/clearance_tables.cpp); and both tables in the order the card shows them.
const ClearanceCard& InstrumentClearanceCard();
const std::vector<const ClearanceCard*>& ClearanceCards();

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

// The fixed words of a working step, around what the calculation wrote: the mark
// before a step's title by its kind, and the outcome lines ("→ …") after it.
struct WorkingStepTexts {
    std::string guard;           // before a guard's title
    std::string check;           // before a check's title
    std::string failure;         // before the title of a step that could not be done
    std::string storedSingle;    // before the single-precision value a step is stored as
    std::string guardOutcome;    // a guard that holds, before its warning
    std::string checkPassed;     // a check that does not hold
    std::string checkOutcome;    // a check that holds, before its warning
    std::string failureOutcome;  // before a failure's warning
    std::string noteOutcome;     // before a note's message
    std::string shown;           // before the text a result field shows
};

const WorkingStepTexts& WorkingTexts();

}  // namespace tavrisk
