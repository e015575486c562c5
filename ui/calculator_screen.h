// SPDX-License-Identifier: MIT
#pragma once
// CalculatorScreen: the pattern every calculator screen follows. A column of
// labelled InputFields and ResultFields, an exit button, optionally a button for
// the coefficient card, the 计算书 button, and the diagram. Leaving an input (for
// real) runs the screen's Recalculate and then selects the next input's text, so
// that the user can overtype it.
//
// Leaving a field, in one place. The rule is simple (a result on screen belongs
// to the inputs on screen; Recalculate, warning box included, runs to its end
// before the next field is selected), but the events that carry it out pass
// through several hands:
//
//   InputField::focusOutEvent      decides whether a focus-out is a leave, keeps
//                                  the field's selection for later, emits left()
//   ChoiceField::focusOutEvent     the same for a choice input's drop-down: the
//                                  list it opens takes the focus as a popup, so
//                                  opening it is no leave, and choosing is not either
//   CalculatorScreen::OnInputLeft  Recalculate (results, recalculated(), then the
//                                  modal warning via ShowWarning), then selects
//                                  the next input's whole text
//   pressRaisedWarning_ + eventFilter  a click that left a field with a warning
//                                  does not also press the button it landed on
//   ShowWarning                    activates the screen again after the box; the
//                                  field's kept selection comes back with focus
//   closeEvent / LeaveEditedInput  the close box leaves the edited field first
//   SheetContentNow                the sheet takes in an edit not yet left
//
// In order, for each way of leaving:
//
// - Tab or Shift+Tab. Qt moves the focus (reason Tab/Backtab); the field's
//   focusOutEvent emits left(); OnInputLeft runs Recalculate. A warning box
//   opens inside that call and the event loop runs in it until OK; when it
//   returns the screen is active again and the next input's text is selected
//   (now, or as soon as the keyboard brings the focus there). When the focus
//   leaves the exit button, the first input's text is selected the same way,
//   for Tab wrapping round to it (the exit button's focus-out in eventFilter).
// - A click on another control. Qt gives the focus to the clicked control (reason
//   Mouse) before the press itself is delivered, so the leave, Recalculate and
//   any warning all happen first. If a warning was shown, OnInputLeft sets
//   pressRaisedWarning_, and eventFilter swallows that same press when it lands
//   on the exit, card or 计算书 button: the user answered a warning and did not
//   mean to leave the screen or open a window over it. The next press on any
//   filtered control clears the flag. A click into a text field is not
//   swallowed; it only places the cursor.
// - Closing the window (close box, Alt+F4). closeEvent is refused and turned into
//   the exit button's action: LeaveEditedInput moves the focus quietly to the
//   exit button (signals blocked, so that this focus-out is not a second leave),
//   then InputField::Leave emits left() once; OnInputLeft recalculates and warns
//   while the screen is still up; then exitRequested hides the screen. hideEvent
//   and showEvent keep the focus where the user left it for the next showing.
// - Opening the calculation sheet. By the 计算书 button: a click, handled as
//   above (the button takes the focus, so the click leaves the field, and a
//   warning swallows the press). By Ctrl+P or the context menu: the focus stays
//   in the field, so nothing leaves it; OpenCalculationSheet builds the sheet
//   from SheetContentNow: one run of the engine, with its working, whose results
//   (and warning) the screen shows first when the input texts differ from those
//   of the last Recalculate. The sheet does the same before it copies, prints or
//   saves, so it never shows a working of other inputs than those on screen, and
//   each of these actions costs one run.
//
// Why a focus-out caused by the window losing activation is not a leave
// (IsWindowDeactivation: reasons ActiveWindow and Popup): the user did not move
// to another control. The warning box itself deactivates the screen; if that
// counted as a leave, it would run Recalculate again and open a second box from
// inside the first, without end. The same holds for switching to another window
// (the coefficient card, the sheet, another program) and for a context menu: the
// field is left only when the user comes back and moves on from it.

#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "screen_definition.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tavrisk {

struct ScreenOutcome;

class CalculationSheet;
class ChoiceField;
class InputField;
class ResultField;
struct SheetContent;
struct MaterialRow;
struct ShopMaterials;

// The key that opens a screen's reference card, as its card button does: Ctrl+T (table).
QKeySequence CardShortcut();

class CalculatorScreen : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorScreen(const ScreenDefinition& definition, QWidget* parent = nullptr);
    ~CalculatorScreen() override;

    const ScreenDefinition& definition() const { return definition_; }
    // The field of input `index`; null where the input is a choice (choice()).
    InputField* input(int index) const { return inputs_[static_cast<std::size_t>(index)]; }
    // The drop-down of a choice input; null where the input is a number's field.
    ChoiceField* choice(int index) const { return choices_[static_cast<std::size_t>(index)]; }
    // The control of input `index`, a field or a drop-down, and its text.
    QWidget* inputControl(int index) const;
    QString inputText(int index) const;
    ResultField* result(int index) const { return results_[static_cast<std::size_t>(index)]; }
    int inputCount() const { return static_cast<int>(inputs_.size()); }
    int resultCount() const { return static_cast<int>(results_.size()); }

    // Reads the inputs, writes every result field, then shows the warning if any.
    // Returns whether a warning was shown.
    bool Recalculate();

    // The calculation sheet of the inputs on screen, in a window of its own: an
    // input edited and not yet left is taken in first, as leaving it would
    // (Recalculate, warning included). The 计算书 button, Ctrl+P and the context
    // menu open it.
    void OpenCalculationSheet();
    CalculationSheet* calculationSheet() const { return sheet_.get(); }
    QPushButton* sheetButton() const { return sheetButton_; }
    // Runs Recalculate when an input text differs from the texts of the last one.
    // Returns whether it ran.
    bool ApplyUnleftEdit();

    // The material choice of a screen whose calculator has σb, τ, σs or E (null on
    // the others): choosing a row of the catalogue's material table fills those
    // fields and recalculates; the status beside it says "已修改" once a filled
    // field is overtyped, or which fields the source left to the user.
    QComboBox* materialChoice() const { return materialChoice_; }
    QLabel* materialStatus() const { return materialStatus_; }
    const MaterialRow* material() const { return material_; }

signals:
    void exitRequested();
    // The card button (or its shortcut) asks for the screen's reference card.
    void cardRequested();
    // Recalculate has written the result fields (its warning, if any, follows).
    void recalculated();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInputLeft(int index, Qt::FocusReason reason);
    // The label of a field or a drop-down, beside it and its buddy.
    void BuildLabel(const FieldDefinition& field, QWidget* box);
    // Greys into each empty input field what it stands for in the last run.
    void ShowInputHints(const QStringList& hints);
    // Builds the drop-down of a choice input, placed and labelled as a field.
    ChoiceField* BuildChoice(const FieldDefinition& field);
    // Selects input `index`'s whole text for overtyping (a drop-down has none).
    void SelectInput(int index);
    // Runs the leave handling of the input that holds the screen's focus, if any.
    void LeaveEditedInput();
    // `index` counts the fields in number order from 0 (Text1), results after inputs.
    void BuildField(const FieldDefinition& field, QWidget* box);
    void BuildSheetAccess();
    void BuildMaterialChoice();
    void OnMaterialChosen(int index);
    void UpdateMaterialStatus();
    // The shop's rows after the built-in ones, marked, from the shop's table as
    // it reads now; the chosen row stays chosen while the table has it.
    void FillShopMaterialChoices();
    // Recalculate on leaving input `index`. With a material chosen, a field the
    // material leaves to the user warns when it is itself left empty; while
    // another such field waits, the results stay empty without a box (the status
    // line says which field waits). Returns whether a warning was shown.
    bool RecalculateLeaving(int index);
    // The run's results shown; a material's waiting warning is shown only if
    // `warnFor` is that field (its own warning), else kept off the screen.
    bool ShowMaterialOutcome(const SheetContent& content, bool followingSheet, int warnFor);
    QStringList InputTexts() const;
    // One run of the engine on the input texts on screen.
    SheetContent RunNow(WorkingRecord record) const;
    // Writes a run's results into the fields, then (with `followingSheet`) hands it
    // to the shown sheet, then shows its warning. Returns whether it warned.
    bool ShowOutcome(const SheetContent& content, bool followingSheet);
    // Writes every result field of an outcome.
    void WriteResults(const ScreenOutcome& outcome);
    // The shop's press list changed: the presses shown anew, without a warning.
    void ShowPressesAnew();
    // The sheet's content for the inputs on screen, from one run; an edit not yet
    // left is shown from the same run, as leaving the field would show it.
    SheetContent SheetContentNow();

    const ScreenDefinition& definition_;
    std::vector<InputField*> inputs_;    // one per input; null for a choice
    std::vector<ChoiceField*> choices_;  // one per input; null for a number's field
    std::vector<ResultField*> results_;
    QPushButton* exitButton_ = nullptr;
    QPushButton* tableButton_ = nullptr;
    QPushButton* sheetButton_ = nullptr;
    std::unique_ptr<CalculationSheet> sheet_;
    QComboBox* materialChoice_ = nullptr;
    QLabel* materialStatus_ = nullptr;
    const MaterialRow* material_ = nullptr;
    // The shop's rows the choice lists, and those the chosen row is one of: kept
    // alive while chosen, whatever the table reads later.
    std::shared_ptr<const ShopMaterials> shopMaterials_;
    std::shared_ptr<const ShopMaterials> chosenShop_;
    QStringList recalculatedTexts_;  // the input texts of the last Recalculate
    // Set when the mouse press that moved the focus away from an input led to a
    // warning: that press must not also act on the button it landed on.
    bool pressRaisedWarning_ = false;
    QPointer<QWidget> focusAtHide_;
};

}  // namespace tavrisk
