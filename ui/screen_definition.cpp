// SPDX-License-Identifier: MIT
#include "screen_definition.h"

#include <algorithm>

#include <QtGlobal>

#include "catalogue.h"

namespace tavrisk {
namespace {

// A field of the engine's calculator (an input or a result), placed on the screen;
// its label shows its caption, or `rowCaption` in a result table.
template <typename EngineField>
FieldDefinition Field(const EngineField& field, const FieldPlacement& placement, int fieldLeft,
                      const std::string* rowCaption = nullptr)
{
    const QString caption = QString::fromStdString(field.caption);
    QString labelText;
    if (!placement.labelObjectName.isEmpty())
        labelText = rowCaption ? QString::fromStdString(*rowCaption) : caption;
    QStringList choices;
    if constexpr (requires { field.choices; })
        for (const InputChoice& choice : field.choices)
            choices.append(QString::fromStdString(choice.text));
    return {.labelObjectName = placement.labelObjectName,
            .symbol = QString::fromStdString(field.symbol),
            .caption = caption,
            .defaultText = QString::fromStdString(field.defaultText),
            .meaning = QString::fromStdString(field.meaning),
            .top = placement.top,
            .left = placement.left < 0 ? fieldLeft : placement.left,
            .labelText = labelText,
            .unit = QString::fromStdString(field.unit),
            .choices = choices,
            .width = placement.width};
}

// A column heading of a result table with the unit of its column, as tables
// write it: "直径 di（mm）".
QString HeadingWithUnit(const std::string& heading, const std::string& unit)
{
    QString text = QString::fromStdString(heading);
    if (!unit.empty())
        text += QStringLiteral("（%1）").arg(QString::fromStdString(unit));
    return text;
}

// An input's row: its field, 270 twips, and the 30 under it.
constexpr int kInputRow = 300;

}  // namespace

QString ResultsGapDisagreement(const ScreenLayout& layout, const std::string& calculatorId, int gap)
{
    if (layout.inputs.empty() || layout.results.empty())
        return {};
    // The lowest row of inputs: on a screen whose inputs stand in several columns
    // the last input need not be the lowest.
    int lastInput = layout.inputs.front().top;
    for (const FieldPlacement& input : layout.inputs)
        lastInput = std::max(lastInput, input.top);
    const FieldPlacement& first = layout.results.front();
    const int left = first.left < 0 ? layout.fieldLeft : first.left;
    const int leaves = first.top - lastInput - kInputRow;
    const bool inColumn = left == layout.fieldLeft;
    if (inColumn ? leaves == gap : leaves >= gap)
        return {};
    return QStringLiteral(
               "The layout of %1 leaves %2 twips between its lowest row of inputs "
               "(top %3) and its first result (top %4%5); the screen of %6 in its "
               "record (.resultsGap in its core/*_calculator*.cpp) says %7%8.")
        .arg(layout.objectName)
        .arg(leaves)
        .arg(lastInput)
        .arg(first.top)
        .arg(inColumn ? QString() : QStringLiteral(", set apart at left %1").arg(left))
        .arg(QString::fromStdString(calculatorId))
        .arg(inColumn ? QString() : QStringLiteral("at least "))
        .arg(gap);
}

ScreenDefinition DefineScreen(const Calculator& calculator, const ScreenLayout& layout)
{
    if (layout.inputs.size() != calculator.inputs.size() ||
        layout.results.size() != calculator.results.size())
        qFatal("The layout of %s does not place every field of %s", qPrintable(layout.objectName),
               calculator.id.c_str());
    const ScreenTexts& texts = ScreenTextsOf(calculator);
    const std::optional<ResultTable>& table = texts.resultTable;
    if (layout.captions.size() != (table ? table->columnHeadings.size() : 0) ||
        layout.tableButton.has_value() != !texts.cardButton.empty() ||
        layout.groupCaptions.size() != texts.inputGroups.size())
        qFatal("The layout of %s does not match the screen texts of %s",
               qPrintable(layout.objectName), calculator.id.c_str());
    if (const QString gap = ResultsGapDisagreement(layout, calculator.id, texts.resultsGap);
        !gap.isEmpty())
        qFatal("%s", qPrintable(gap));

    ScreenDefinition screen{
        .calculator = &calculator,
        .objectName = layout.objectName,
        .caption = QString::fromStdString(calculator.title),
        .clientSize = layout.clientSize,
        .labelLeft = layout.labelLeft,
        .fieldLeft = layout.fieldLeft,
        .precision = calculator.precision,
        .inputs = {},
        .results = {},
        .captions = {},
        .exitButton = {QString::fromStdString(texts.exitCaption), layout.exitButton},
        .tableButton = {},
        .diagramObjectName = layout.diagramObjectName,
        .diagramGeometry = layout.diagramGeometry,
        .diagramResource = QStringLiteral(":/diagrams/") + QString::fromStdString(texts.diagram),
    };
    if (layout.tableButton)
        screen.tableButton =
            ButtonDefinition{QString::fromStdString(texts.cardButton), *layout.tableButton};
    for (std::size_t i = 0; i < layout.captions.size(); ++i)
        screen.captions.push_back({layout.captions[i].objectName,
                                   HeadingWithUnit(table->columnHeadings[i],
                                                   calculator.results[table->firstResult + i].unit),
                                   layout.captions[i].geometry});
    for (std::size_t i = 0; i < layout.groupCaptions.size(); ++i)
        screen.captions.push_back({layout.groupCaptions[i].objectName,
                                   QString::fromStdString(texts.inputGroups[i].caption),
                                   layout.groupCaptions[i].geometry});
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        screen.inputs.push_back(Field(calculator.inputs[i], layout.inputs[i], layout.fieldLeft));
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        // In a result table, the first field of each row is labelled with the row.
        const std::string* rowCaption = nullptr;
        if (table && i >= table->firstResult) {
            const std::size_t columns = table->columnHeadings.size();
            const std::size_t row = (i - table->firstResult) / columns;
            if (row < table->rowCaptions.size())
                rowCaption = &table->rowCaptions[row];
        }
        screen.results.push_back(
            Field(calculator.results[i], layout.results[i], layout.fieldLeft, rowCaption));
        screen.results.back().pattern = calculator.results[i].pattern;
        if (table && i >= table->firstResult)
            screen.results.back().unit.clear();  // in the column heading
    }
    return screen;
}

}  // namespace tavrisk
