// SPDX-License-Identifier: MIT
#include "calculator_screen.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

#include "calculation_sheet.h"
#include "calculator.h"
#include "choice_field.h"
#include "command_button.h"
#include "diagram_view.h"
#include "input_field.h"
#include "number_io.h"
#include "screen_run.h"
#include "shop_data_store.h"
#include "twips.h"
#include "warning.h"

namespace tavrisk {
namespace {

// A result that changed is told to assistive tools (AT-SPI, so Orca) as a value
// change with the new text, as the Web edition's live region says it. QLineEdit's
// setText tells them of the text removed and inserted, not of a new value.
void TellAssistiveTools(QWidget* field, const QString& now)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent value(field, now);
    QAccessible::updateAccessibility(&value);
}

constexpr int kLabelWidth = 500;
constexpr int kFieldWidth = 1000;
constexpr int kFieldHeight = 270;
// A unit label beside its field: "MPa" is the widest.
constexpr int kUnitGap = 45;
constexpr int kUnitWidth = 450;

QPushButton* MakeButton(const ButtonDefinition& button, const QString& objectName, QWidget* parent)
{
    auto* widget = new CommandButton(button.caption, parent);
    widget->setObjectName(objectName);
    widget->setAccessibleName(button.caption);
    widget->setGeometry(TwipsRect(button.geometry.x(), button.geometry.y(), button.geometry.width(),
                                  button.geometry.height()));
    return widget;
}

}  // namespace

QKeySequence CardShortcut() { return QKeySequence(Qt::CTRL | Qt::Key_T); }

CalculatorScreen::CalculatorScreen(const ScreenDefinition& definition, QWidget* parent)
    : QWidget(parent), definition_(definition)
{
    setObjectName(definition.objectName);
    setWindowTitle(definition.caption);
    resize(TwipsSize(definition.clientSize.width(), definition.clientSize.height()));

    int fieldNumber = 1;
    for (const FieldDefinition& field : definition.inputs) {
        const int index = static_cast<int>(inputs_.size());
        const QString name = QStringLiteral("Text%1").arg(fieldNumber++);
        if (!field.choices.isEmpty()) {
            ChoiceField* choice = BuildChoice(field);
            choice->setObjectName(name);
            connect(choice, &ChoiceField::left, this,
                    [this, index](Qt::FocusReason reason) { OnInputLeft(index, reason); });
            choice->installEventFilter(this);
            inputs_.push_back(nullptr);
            choices_.push_back(choice);
            continue;
        }
        auto* input = new InputField(this);
        input->setObjectName(name);
        BuildField(field, input);
        connect(input, &InputField::left, this,
                [this, index](Qt::FocusReason reason) { OnInputLeft(index, reason); });
        input->installEventFilter(this);
        inputs_.push_back(input);
        choices_.push_back(nullptr);
    }
    for (const FieldDefinition& field : definition.results) {
        auto* result = new ResultField(this);
        result->setObjectName(QStringLiteral("Text%1").arg(fieldNumber++));
        BuildField(field, result);
        result->installEventFilter(this);
        results_.push_back(result);
    }

    if (definition.tableButton) {
        // Outside the Tab cycle; from the keyboard its shortcut opens the card, the
        // focus staying where it is. It does nothing when it loses the focus.
        tableButton_ = MakeButton(*definition.tableButton, QStringLiteral("Command2"), this);
        tableButton_->setFocusPolicy(Qt::ClickFocus);
        tableButton_->installEventFilter(this);
        connect(tableButton_, &QPushButton::clicked, this, &CalculatorScreen::cardRequested);
        auto* shortcut = new QShortcut(CardShortcut(), this);
        connect(shortcut, &QShortcut::activated, this, &CalculatorScreen::cardRequested);
        tableButton_->setToolTip(tableButton_->text() + QStringLiteral("（") +
                                 CardShortcut().toString(QKeySequence::NativeText) +
                                 QStringLiteral("）"));
    }
    exitButton_ = MakeButton(definition.exitButton, QStringLiteral("Command1"), this);
    exitButton_->installEventFilter(this);
    connect(exitButton_, &QPushButton::clicked, this, &CalculatorScreen::exitRequested);

    for (const CaptionDefinition& heading : definition.captions) {
        auto* caption = new QLabel(heading.text, this);
        caption->setObjectName(heading.objectName);
        caption->setTextFormat(Qt::PlainText);
        const QRect& g = heading.geometry;
        caption->setGeometry(TwipsRect(g.x(), g.y(), g.width(), g.height()));
        // A heading given two lines' height wraps into them.
        caption->setWordWrap(g.height() >= 2 * 270);
    }

    auto* diagram = new DiagramView(definition.diagramResource, this);
    diagram->setObjectName(definition.diagramObjectName);
    const QRect& d = definition.diagramGeometry;
    diagram->setGeometry(TwipsRect(d.x(), d.y(), d.width(), d.height()));

    // The focus chain: inputs, results, exit button, card button. Only the inputs
    // and the exit button are tab stops, so Tab cycles through those; but a result
    // field or the card button that the user clicked into keeps its place, and Tab
    // from there goes on to the next tab stop after it (Shift+Tab to the one
    // before), not back to the start.
    QList<QWidget*> chain;
    for (int i = 0; i < inputCount(); ++i)
        chain.append(inputControl(i));
    chain.append(QList<QWidget*>(results_.begin(), results_.end()));
    chain.append(exitButton_);
    if (tableButton_)
        chain.append(tableButton_);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    BuildSheetAccess();
    BuildMaterialChoice();
    // A calculator that chooses presses shows them from the shop's list: at once
    // where the store has one (the worked example's texts say 未设压力机表), and
    // again whenever the list changes.
    if (definition.calculator->readsPressList) {
        connect(&ShopDataStore::Instance(), &ShopDataStore::changed, this,
                &CalculatorScreen::ShowPressesAnew);
        const std::shared_ptr<const ShopPresses> presses = ShopDataStore::Instance().presses();
        if (presses && !presses->presses.empty())
            ShowPressesAnew();
    }
    // A worked example with a field left empty on purpose (the clearance, read
    // from its table) shows from the start what that field stands for.
    for (const InputDefinition& input : definition.calculator->inputs)
        if (input.mayStayEmpty && input.defaultText.empty()) {
            ShowInputHints(ShownOutcome(RunNow(WorkingRecord::Skip).outcome).inputHints);
            break;
        }

    // Initialize: the worked example in Text1 is ready to be overtyped.
    inputControl(0)->setFocus(Qt::OtherFocusReason);
    SelectInput(0);
}

QWidget* CalculatorScreen::inputControl(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    return inputs_[i] ? static_cast<QWidget*>(inputs_[i]) : choices_[i];
}

QString CalculatorScreen::inputText(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    return inputs_[i] ? inputs_[i]->text() : choices_[i]->currentText();
}

void CalculatorScreen::SelectInput(int index)
{
    if (InputField* field = input(index))
        field->SelectWholeText();
}

ChoiceField* CalculatorScreen::BuildChoice(const FieldDefinition& field)
{
    auto* choice = new ChoiceField(this);
    choice->addItems(field.choices);
    choice->setCurrentIndex(
        std::max(0, static_cast<int>(field.choices.indexOf(field.defaultText))));
    BuildLabel(field, choice);
    choice->setAccessibleName(field.symbol);
    const QString meaning = field.symbol + QStringLiteral("：") + field.meaning;
    choice->setToolTip(meaning);
    choice->setAccessibleDescription(meaning);
    // Where a field would stand, at least as wide as a field and the unit it does
    // not have ("10,Q195,Q215" whole) or the width its layout gives, and as wide as
    // its longest text needs (落料拉深复合), so that the choice made reads whole;
    // the list opens as wide as its longest text.
    const QRect box = TwipsRect(field.left, field.top,
                                field.width > 0 ? field.width : kFieldWidth + kUnitGap + kUnitWidth,
                                kFieldHeight);
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A width the layout gives is kept: the layout has placed what stands beside.
    const int wide =
        field.width > 0 ? box.width() : std::max(box.width(), choice->sizeHint().width());
    choice->setGeometry(box.x(), box.y(), wide, box.height());
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return choice;
}

void CalculatorScreen::BuildLabel(const FieldDefinition& field, QWidget* box)
{
    if (!field.labelText.isEmpty()) {
        auto* label = new QLabel(field.labelText, this);
        label->setObjectName(field.labelObjectName);
        label->setTextFormat(Qt::PlainText);  // a caption is text, never markup
        // A label may use the gap up to its field and the height of its field: a
        // font that shows Chinese is taller than 200 twips (the p of "Rp" would lose
        // its tail) and "Kmin=" is wider than 500. A clipped caption helps nobody.
        // A field placed apart (a row of a result table) has its label at the same
        // distance before it as the column's fields.
        const int labelWidth = std::max(kLabelWidth, definition_.fieldLeft - definition_.labelLeft);
        const int labelLeft = definition_.labelLeft + field.left - definition_.fieldLeft;
        label->setGeometry(TwipsRect(labelLeft, field.top, labelWidth, kFieldHeight));
        label->setBuddy(box);
    }
}

void CalculatorScreen::BuildField(const FieldDefinition& field, QWidget* box)
{
    BuildLabel(field, box);

    auto* lineEdit = static_cast<QLineEdit*>(box);
    lineEdit->setText(LocalizeDefaultText(field.defaultText));
    lineEdit->setCursorPosition(0);
    lineEdit->setAccessibleName(field.symbol);
    // The label gives the symbol; the tooltip, and screen readers, what it means.
    const QString meaning = field.symbol + QStringLiteral("：") + field.meaning;
    lineEdit->setToolTip(meaning);
    lineEdit->setAccessibleDescription(meaning);
    box->setGeometry(TwipsRect(field.left, field.top, field.width > 0 ? field.width : kFieldWidth,
                               kFieldHeight));

    // The unit right beside the field, as an engineer writes it after the value.
    if (!field.unit.isEmpty()) {
        auto* unit = new QLabel(field.unit, this);
        unit->setObjectName(
            box->objectName().replace(QStringLiteral("Text"), QStringLiteral("Unit")));
        unit->setTextFormat(Qt::PlainText);
        unit->setGeometry(
            TwipsRect(field.left + kFieldWidth + kUnitGap, field.top, kUnitWidth, kFieldHeight));
        unit->setAccessibleName(field.symbol + QStringLiteral(" ") + field.unit);
    }
}

CalculatorScreen::~CalculatorScreen() = default;

bool CalculatorScreen::Recalculate()
{
    // While the sheet is shown the run keeps its working, and the sheet follows
    // from that same run: one run of the engine per field left.
    const bool sheetShown = sheet_ && sheet_->isVisible();
    SheetContent content = RunNow(sheetShown ? WorkingRecord::Keep : WorkingRecord::Skip);
    return ShowOutcome(content, sheetShown);
}

void CalculatorScreen::ShowPressesAnew()
{
    // The texts of the last run, as the results on screen belong to them; a
    // warning they give was shown when they were entered, and stays unsaid.
    const bool sheetShown = sheet_ && sheet_->isVisible();
    SheetContent content = RunNow(sheetShown ? WorkingRecord::Keep : WorkingRecord::Skip);
    if (content.outcome.warning)
        return;
    WriteResults(ShownOutcome(content.outcome));
    if (sheetShown)
        sheet_->FollowScreen(content);
}

void CalculatorScreen::WriteResults(const ScreenOutcome& outcome)
{
    ShowInputHints(outcome.inputHints);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        // An unchanged result is not written again: nothing to tell anyone.
        ResultField* field = results_[i];
        const QString& now = outcome.resultTexts[static_cast<qsizetype>(i)];
        if (field->text() != now) {
            field->setText(now);
            TellAssistiveTools(field, now);
        }
        field->setCursorPosition(0);
    }
}

bool CalculatorScreen::ShowOutcome(const SheetContent& content, bool followingSheet)
{
    const ScreenOutcome outcome = ShownOutcome(content.outcome);
    WriteResults(outcome);
    recalculatedTexts_.clear();
    for (const std::string& text : content.inputTexts)
        recalculatedTexts_.append(QString::fromStdString(text));
    emit recalculated();
    if (followingSheet)
        sheet_->FollowScreen(content);
    if (!outcome.warning)
        return false;
    ShowWarning(*outcome.warning, this);
    return true;
}

void CalculatorScreen::ShowInputHints(const QStringList& hints)
{
    // What an empty field stands for in this run (the clearance table's Zmin),
    // greyed in the field; a typed text hides it.
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        if (InputField* field = inputs_[i]) {
            const QString hint = static_cast<qsizetype>(i) < hints.size()
                                     ? hints[static_cast<qsizetype>(i)]
                                     : QString();
            if (field->placeholderText() != hint)
                field->setPlaceholderText(hint);
        }
}

void CalculatorScreen::OnInputLeft(int index, Qt::FocusReason reason)
{
    // Recalculate runs to its end, warning box included, before the next field
    // is selected.
    const bool warned = RecalculateLeaving(index);
    if (warned && reason == Qt::MouseFocusReason)
        pressRaisedWarning_ = true;
    if (index + 1 < inputCount())
        SelectInput(index + 1);
}

void CalculatorScreen::closeEvent(QCloseEvent* event)
{
    // The close box (or Alt+F4) does what the exit button does: the field being
    // edited is left first (Recalculate, its warning if any), then the screen is
    // hidden, never destroyed, and the menu comes back. Without that, a typed value
    // whose field was never left would come back later beside results computed
    // from the value before it.
    event->ignore();
    if (!isVisible())
        return;
    LeaveEditedInput();
    emit exitRequested();
}

void CalculatorScreen::LeaveEditedInput()
{
    int edited = 0;
    while (edited < inputCount() && inputControl(edited) != focusWidget())
        ++edited;
    if (edited == inputCount())
        return;
    QWidget* field = inputControl(edited);
    // The focus goes to the exit button, where a click on it would put it, before
    // the handler runs: a warning box then gives the keyboard back to the button,
    // not to the field. The field itself is not active when the user works in the
    // card; either way it is left once, here.
    {
        const QSignalBlocker quiet(field);
        exitButton_->setFocus(Qt::OtherFocusReason);
    }
    if (InputField* text = input(edited))
        text->Leave();
    else
        choice(edited)->Leave();
}

void CalculatorScreen::hideEvent(QHideEvent* event)
{
    focusAtHide_ = focusWidget();
    QWidget::hideEvent(event);
}

void CalculatorScreen::showEvent(QShowEvent* event)
{
    // A warning shown just before the screen was hidden asks for the screen to be
    // activated again; that request can arrive while the screen is hidden, and Qt
    // then hands the focus to the first control it finds. The screen comes back
    // with the focus where the user left it. (Not active yet: no focus events.)
    if (focusAtHide_ && focusAtHide_ != focusWidget() && !isActiveWindow())
        focusAtHide_->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

bool CalculatorScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The focus has already moved for this press (and any warning been shown).
        const bool swallow =
            pressRaisedWarning_ &&
            (watched == exitButton_ || watched == tableButton_ || watched == sheetButton_);
        pressRaisedWarning_ = false;
        if (swallow)
            return true;
    } else if (event->type() == QEvent::FocusOut && watched == exitButton_) {
        if (!IsWindowDeactivation(static_cast<QFocusEvent*>(event)->reason()))
            SelectInput(0);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrisk
