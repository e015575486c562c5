// SPDX-License-Identifier: MIT
#pragma once
// A calculator screen: the engine's calculator plus what the desktop adds, the
// layout in twips (label and field positions, buttons, diagram) and the designer
// names of its controls. The widgets and the focus behaviour that every screen
// shares live in CalculatorScreen.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "calculator.h"

namespace tavrisk {

// Where a field stands and what its label is called; the rest comes from the
// calculator. A field set apart from the column (a result table, results set under
// the diagram) stands at a left of its own, its label as far before it as in the
// column. In a result table (a row of results under column headings) the first
// field of a row carries the row's caption in place of its own, the others have no
// label.
struct FieldPlacement {
    QString labelObjectName;  // "Label1_0" for Label1(0), "Label2" ...; empty: no label
    int top;                  // twips
    int left = -1;            // twips; -1: the layout's fieldLeft
    int width = 0;            // twips; 0: a field's usual width (a choice with long texts: more)
};

// Where a result table's column heading stands; its text comes from the catalogue.
struct CaptionPlacement {
    QString objectName;
    QRect geometry;  // twips
};

// A fixed caption that belongs to no single field: a result table's column heading.
struct CaptionDefinition {
    QString objectName;
    QString text;
    QRect geometry;  // twips
};

struct ButtonDefinition {
    QString caption;
    QRect geometry;  // twips: left, top, width, height
};

// The desktop's part of a screen, as each screen's definition writes it; the
// texts come from the calculator and the catalogue's screen texts.
struct ScreenLayout {
    QString objectName;                        // "Form2", …: the designer name of the window
    QSize clientSize;                          // twips
    int labelLeft = 100;                       // twips; a label stands at the top of its field
    int fieldLeft = 600;                       // twips; fields are 1000 × 270
    std::vector<FieldPlacement> inputs;        // Text1 ... TextN
    std::vector<FieldPlacement> results;       // TextN+1 ...
    std::vector<CaptionPlacement> captions{};  // column headings of the result table
    // Where the captions of the catalogue's input groups stand, one per group.
    std::vector<CaptionPlacement> groupCaptions{};
    QRect exitButton;                      // Command1, twips: left, top, width, height
    std::optional<QRect> tableButton{};    // Command2, opens the coefficient card
    QString diagramObjectName = "Image1";  // or "Picture1"
    QRect diagramGeometry;                 // twips
};

struct FieldDefinition {
    QString labelObjectName;
    QString symbol;       // "L1", "σs": the field's accessible name
    QString caption;      // "L1 =", blanks included
    QString defaultText;  // written with a full stop
    QString meaning;      // what the value is and its usual unit
    int top;              // twips
    int left;             // twips
    QString labelText;    // what its label shows: the caption or a row label; empty: no label
    ResultPattern pattern = ResultPattern::UpToFourDecimals;  // results only
    // The unit shown beside the field ("mm", "MPa", "kN"); empty where the value is a
    // pure number, and in a result table, whose column heading carries it.
    QString unit{};
    // A choice input's texts, in order: the screen shows a drop-down of them in
    // place of a field. Empty for every other field.
    QStringList choices{};
    int width = 0;  // twips; 0: a field's usual width
};

// A whole screen: the layout joined with its calculator's fields.
struct ScreenDefinition {
    const Calculator* calculator;
    QString objectName;
    QString caption;
    QSize clientSize;
    int labelLeft;
    int fieldLeft;
    Precision precision;
    std::vector<FieldDefinition> inputs;
    std::vector<FieldDefinition> results;
    std::vector<CaptionDefinition> captions;
    ButtonDefinition exitButton;
    std::optional<ButtonDefinition> tableButton;
    QString diagramObjectName;
    QRect diagramGeometry;
    QString diagramResource;
};

// Joins a layout with its calculator; the layout places every field the
// calculator has, in the same order, and leaves the gap above the results that the
// calculator's record gives (ScreenTexts::resultsGap). A layout that does not
// stops the program with ResultsGapDisagreement's message.
ScreenDefinition DefineScreen(const Calculator& calculator, const ScreenLayout& layout);

// Where `layout` does not leave the record's gap, `gap` twips, above its results:
// its first result, in the column of the fields, stands exactly that far below the
// lowest row of inputs (the field, 270 twips, and the 30 under it; the lowest, not
// the last input's, where the inputs stand in several columns); set apart (under the
// diagram), at least that far. Says what disagrees, naming the window and
// `calculatorId`; empty where the layout agrees.
QString ResultsGapDisagreement(const ScreenLayout& layout, const std::string& calculatorId,
                               int gap);

}  // namespace tavrisk
