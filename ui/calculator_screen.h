// SPDX-License-Identifier: MIT
#pragma once
// CalculatorScreen: the pattern every calculator screen follows. A column of
// labelled InputFields and ResultFields, an exit button, optionally a button for
// the coefficient card, and the diagram. Leaving an input (for real) runs the
// screen's Recalculate and then selects the next input's text, so that the user
// can overtype it.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "screen_definition.h"

class QPushButton;

namespace tavrisk {

class CalculationSheet;
class InputField;
class ResultField;
struct SheetContent;

class CalculatorScreen : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorScreen(const ScreenDefinition& definition, QWidget* parent = nullptr);
    ~CalculatorScreen() override;

    const ScreenDefinition& definition() const { return definition_; }
    InputField* input(int index) const { return inputs_[static_cast<std::size_t>(index)]; }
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

signals:
    void exitRequested();
    void coefficientCardRequested();
    // Recalculate has written the result fields (its warning, if any, follows).
    void recalculated();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInputLeft(int index, Qt::FocusReason reason);
    // Runs the leave handling of the input that holds the screen's focus, if any.
    void LeaveEditedInput();
    // `index` counts the fields in number order from 0 (Text1), results after inputs.
    void BuildField(const FieldDefinition& field, QWidget* box);
    void BuildSheetAccess();
    QStringList InputTexts() const;
    SheetContent SheetContentNow();

    const ScreenDefinition& definition_;
    std::vector<InputField*> inputs_;
    std::vector<ResultField*> results_;
    QPushButton* exitButton_ = nullptr;
    QPushButton* tableButton_ = nullptr;
    QPushButton* sheetButton_ = nullptr;
    std::unique_ptr<CalculationSheet> sheet_;
    QStringList recalculatedTexts_;  // the input texts of the last Recalculate
    // Set when the mouse press that moved the focus away from an input led to a
    // warning: that press must not also act on the button it landed on.
    bool pressRaisedWarning_ = false;
    QPointer<QWidget> focusAtHide_;
};

}  // namespace tavrisk
