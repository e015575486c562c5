// SPDX-License-Identifier: MIT
// The way from a calculator screen to its calculation sheet: a small 计算书 button
// in the free space between the inputs and the results, Ctrl+P, and the screen's
// context menu, all leading to OpenCalculationSheet.

#include <QAction>
#include <QPushButton>

#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "catalogue.h"
#include "input_field.h"
#include "materials.h"
#include "number_io.h"
#include "screen_run.h"
#include "twips.h"

namespace tavrisk {
namespace {

// The button stands in the column of the fields, just above the first result:
// every screen leaves at least 530 twips between its last input and its first
// result, so it covers nothing and moves nothing of the screen's layout. Where
// the results stand elsewhere, it stands under the last input.
constexpr int kSheetButtonHeight = 330;
constexpr int kSheetButtonGap = 100;
constexpr int kGapUnderInputs = 130;
constexpr int kFieldWidth = 1000;
constexpr int kFieldHeight = 270;

}  // namespace

void CalculatorScreen::BuildSheetAccess()
{
    const SheetTexts& texts = CalculationSheetTexts();
    sheetButton_ = new QPushButton(QString::fromStdString(texts.button), this);
    sheetButton_->setObjectName(QStringLiteral("SheetButton"));
    sheetButton_->setAccessibleName(QString::fromStdString(texts.button));
    sheetButton_->setToolTip(QString::fromStdString(texts.buttonTip));
    sheetButton_->setAutoDefault(false);
    // Like the card button: reached by mouse, outside the tab cycle. Taking the
    // focus on a click makes that click leave the input, with its Recalculate.
    sheetButton_->setFocusPolicy(Qt::ClickFocus);
    // Where the results stand apart from the column (under the diagram), the
    // button follows the last input instead.
    const FieldDefinition& firstResult = definition_.results.front();
    const int top = firstResult.left == definition_.fieldLeft
                        ? firstResult.top - kSheetButtonGap - kSheetButtonHeight
                        : definition_.inputs.back().top + kFieldHeight + kGapUnderInputs;
    sheetButton_->setGeometry(
        TwipsRect(definition_.fieldLeft, top, kFieldWidth, kSheetButtonHeight));
    sheetButton_->installEventFilter(this);
    connect(sheetButton_, &QPushButton::clicked, this, &CalculatorScreen::OpenCalculationSheet);

    // Ctrl+P anywhere on the screen, and the context menu of its background and
    // diagram (the fields keep their own menus).
    auto* open = new QAction(QString::fromStdString(texts.openAction), this);
    open->setShortcut(QKeySequence::Print);
    open->setShortcutContext(Qt::WindowShortcut);
    connect(open, &QAction::triggered, this, &CalculatorScreen::OpenCalculationSheet);
    addAction(open);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The results on screen are those of the default texts.
    recalculatedTexts_ = InputTexts();
}

QStringList CalculatorScreen::InputTexts() const
{
    QStringList texts;
    for (int i = 0; i < inputCount(); ++i)
        texts.append(inputText(i));
    return texts;
}

bool CalculatorScreen::ApplyUnleftEdit()
{
    if (InputTexts() == recalculatedTexts_)
        return false;
    Recalculate();
    return true;
}

SheetContent CalculatorScreen::RunNow(WorkingRecord record) const
{
    SheetContent content;
    content.calculator = definition_.calculator;
    content.format = NumberFormatOf();
    for (const QString& text : InputTexts())
        content.inputTexts.push_back(text.toStdString());
    // A field the chosen material leaves to the user and that is still empty is
    // the run's warning: nothing is computed without it.
    const std::optional<std::string> waiting =
        material_ ? MaterialWaitingWarning(*content.calculator, *material_, content.inputTexts)
                  : std::nullopt;
    if (waiting) {
        content.outcome.resultTexts.assign(content.calculator->results.size(), std::string());
        content.outcome.warning = waiting;
    } else {
        content.outcome =
            RunScreenCalculator(*content.calculator, content.inputTexts, content.format, record);
    }
    // The chosen material's values, why each was taken and their source, first.
    if (material_ && record == WorkingRecord::Keep)
        content.outcome.working.insert(content.outcome.working.begin(),
                                       MaterialWorkingStep(*content.calculator, *material_,
                                                           content.inputTexts, content.format));
    content.diagramResource = definition_.diagramResource;
    return content;
}

SheetContent CalculatorScreen::SheetContentNow()
{
    SheetContent content = RunNow(WorkingRecord::Keep);
    if (InputTexts() != recalculatedTexts_) {
        // The edit first, with its warning, then the sheet; the sheet builds itself
        // from what this returns, so it is not also told to follow.
        ShowOutcome(content, false);
    }
    return content;
}

void CalculatorScreen::OpenCalculationSheet()
{
    if (!sheet_) {
        // A window of its own, without owner, like every window of the program.
        sheet_ = std::make_unique<CalculationSheet>([this] { return SheetContentNow(); });
        sheet_->setObjectName(objectName() + QStringLiteral("Sheet"));
        // F1 there as here: the help at this calculation.
        for (QAction* action : actions())
            if (action->shortcut() == QKeySequence(Qt::Key_F1))
                sheet_->addAction(action);
    }
    sheet_->Refresh();
    // The first time beside the screen, whose fields it follows, not over them.
    ShowWindow(sheet_.get(), this, true);
}

}  // namespace tavrisk
