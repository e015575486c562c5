// SPDX-License-Identifier: MIT
#include "screen_definition.h"

#include <QtGlobal>

namespace tavrisk {
namespace {

// A field of the engine's calculator (an input or a result), placed on the screen.
template <typename EngineField>
FieldDefinition Field(const EngineField& field, const FieldPlacement& placement, int fieldLeft)
{
    const QString caption = QString::fromStdString(field.caption);
    QString labelText;
    if (!placement.labelObjectName.isEmpty())
        labelText = placement.rowLabel.isEmpty() ? caption : placement.rowLabel;
    return {placement.labelObjectName,
            QString::fromStdString(field.symbol),
            caption,
            QString::fromStdString(field.defaultText),
            QString::fromStdString(field.meaning),
            placement.top,
            placement.left < 0 ? fieldLeft : placement.left,
            labelText};
}

}  // namespace

ScreenDefinition DefineScreen(const Calculator& calculator, const ScreenLayout& layout)
{
    if (layout.inputs.size() != calculator.inputs.size() ||
        layout.results.size() != calculator.results.size())
        qFatal("The layout of %s does not place every field of %s", qPrintable(layout.objectName),
               calculator.id.c_str());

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
        .captions = layout.captions,
        .exitButton = layout.exitButton,
        .tableButton = layout.tableButton,
        .diagramObjectName = layout.diagramObjectName,
        .diagramGeometry = layout.diagramGeometry,
        .diagramResource = layout.diagramResource,
    };
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        screen.inputs.push_back(Field(calculator.inputs[i], layout.inputs[i], layout.fieldLeft));
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        screen.results.push_back(Field(calculator.results[i], layout.results[i], layout.fieldLeft));
        screen.results.back().pattern = calculator.results[i].pattern;
    }
    return screen;
}

}  // namespace tavrisk
