#include "calculator_screen.h"

#include <QCloseEvent>
#include <algorithm>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include "calculation_sheet.h"
#include "diagram_view.h"
#include "input_field.h"
#include "number_io.h"
#include "recalculation.h"
#include "twips.h"
#include "warning.h"

namespace tavrisk {
namespace {

constexpr int kLabelWidth = 500;
constexpr int kFieldWidth = 1000;
constexpr int kFieldHeight = 270;

QPushButton* MakeButton(const ButtonDefinition& button, const QString& objectName,
                        QWidget* parent)
{
    auto* widget = new QPushButton(button.caption, parent);
    widget->setObjectName(objectName);
    widget->setAccessibleName(button.caption);
    widget->setGeometry(TwipsRect(button.geometry.x(), button.geometry.y(),
                                  button.geometry.width(), button.geometry.height()));
    widget->setAutoDefault(false);
    widget->setDefault(false);
    return widget;
}

}  // namespace

CalculatorScreen::CalculatorScreen(const ScreenDefinition& definition, QWidget* parent)
    : QWidget(parent), definition_(definition)
{
    setObjectName(definition.objectName);
    setWindowTitle(definition.caption);
    resize(TwipsSize(definition.clientSize.width(), definition.clientSize.height()));

    int fieldNumber = 1;
    for (const FieldDefinition& field : definition.inputs) {
        auto* input = new InputField(this);
        input->setObjectName(QStringLiteral("Text%1").arg(fieldNumber++));
        BuildField(field, input);
        const int index = static_cast<int>(inputs_.size());
        connect(input, &InputField::left, this,
                [this, index](Qt::FocusReason reason) { OnInputLeft(index, reason); });
        input->installEventFilter(this);
        inputs_.push_back(input);
    }
    for (const FieldDefinition& field : definition.results) {
        auto* result = new ResultField(this);
        result->setObjectName(QStringLiteral("Text%1").arg(fieldNumber++));
        BuildField(field, result);
        result->installEventFilter(this);
        results_.push_back(result);
    }

    if (definition.tableButton) {
        // Reached by mouse only; it does nothing when it loses the focus.
        tableButton_ = MakeButton(*definition.tableButton, QStringLiteral("Command2"), this);
        tableButton_->setFocusPolicy(Qt::ClickFocus);
        tableButton_->installEventFilter(this);
        connect(tableButton_, &QPushButton::clicked, this,
                &CalculatorScreen::coefficientCardRequested);
    }
    exitButton_ = MakeButton(definition.exitButton, QStringLiteral("Command1"), this);
    exitButton_->installEventFilter(this);
    connect(exitButton_, &QPushButton::clicked, this, &CalculatorScreen::exitRequested);

    auto* diagram = new DiagramView(definition.diagramResource, this);
    diagram->setObjectName(definition.diagramObjectName);
    const QRect& d = definition.diagramGeometry;
    diagram->setGeometry(TwipsRect(d.x(), d.y(), d.width(), d.height()));

    // The tab cycle: the inputs in number order, then the exit button.
    QWidget* previous = nullptr;
    for (InputField* input : inputs_) {
        if (previous)
            setTabOrder(previous, input);
        previous = input;
    }
    setTabOrder(previous, exitButton_);
    BuildSheetAccess();

    // Initialize: the worked example in Text1 is ready to be overtyped.
    inputs_.front()->setFocus(Qt::OtherFocusReason);
    inputs_.front()->SelectWholeText();
}

void CalculatorScreen::BuildField(const FieldDefinition& field, QWidget* box)
{
    auto* label = new QLabel(field.caption, this);
    label->setObjectName(field.labelObjectName);
    // A label may use the gap up to its field and the height of its field: a font
    // that shows Chinese is taller than 200 twips (the p of "Rp" would lose its
    // tail) and "Kmin=" is wider than 500. A clipped caption helps nobody.
    const int labelWidth = std::max(kLabelWidth, definition_.fieldLeft - definition_.labelLeft);
    label->setGeometry(TwipsRect(definition_.labelLeft, field.top, labelWidth, kFieldHeight));
    label->setBuddy(box);

    auto* lineEdit = static_cast<QLineEdit*>(box);
    lineEdit->setText(LocalizeDefaultText(field.defaultText));
    lineEdit->setCursorPosition(0);
    lineEdit->setAccessibleName(field.symbol);
    box->setGeometry(TwipsRect(definition_.fieldLeft, field.top, kFieldWidth, kFieldHeight));
}

CalculatorScreen::~CalculatorScreen() = default;

bool CalculatorScreen::Recalculate()
{
    const QStringList texts = InputTexts();
    const ScreenOutcome outcome = RunRecalculate(definition_, texts);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i]->setText(outcome.resultTexts[static_cast<qsizetype>(i)]);
        results_[i]->setCursorPosition(0);
    }
    recalculatedTexts_ = texts;
    emit recalculated();
    if (!outcome.warning)
        return false;
    ShowWarning(*outcome.warning, this);
    return true;
}

void CalculatorScreen::OnInputLeft(int index, Qt::FocusReason reason)
{
    // Recalculate runs to its end, warning box included, before the next field
    // is selected.
    const bool warned = Recalculate();
    if (warned && reason == Qt::MouseFocusReason)
        pressRaisedWarning_ = true;
    if (index + 1 < inputCount())
        input(index + 1)->SelectWholeText();
}

void CalculatorScreen::closeEvent(QCloseEvent* event)
{
    // The close box does what the exit button does: the screen is hidden, never
    // destroyed, and the menu comes back.
    event->ignore();
    emit exitRequested();
}

bool CalculatorScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The focus has already moved for this press (and any warning been shown).
        const bool swallow = pressRaisedWarning_ &&
                             (watched == exitButton_ || watched == tableButton_ ||
                              watched == sheetButton_);
        pressRaisedWarning_ = false;
        if (swallow)
            return true;
    } else if (event->type() == QEvent::FocusOut && watched == exitButton_) {
        if (!IsWindowDeactivation(static_cast<QFocusEvent*>(event)->reason()))
            inputs_.front()->SelectWholeText();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrisk
