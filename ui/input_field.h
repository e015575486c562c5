// SPDX-License-Identifier: MIT
#pragma once
// InputField: the editable one-line box of a calculator screen, and ResultField,
// its locked pale-cyan sibling that only Recalculate writes.
//
// QLineEdit selects everything when Tab brings the focus in and deselects when the
// focus leaves. The calculator screens have selection rules of their own (the
// handler of the field just left selects the next field), so an InputField keeps
// the selection that the screen gives it, shows it only while it has the focus,
// and adds none of its own.

#include <QLineEdit>
#include <optional>

namespace tavrisk {

class InputField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kLongestText = 1 << 22;  // 4,194,304 characters

    explicit InputField(QWidget* parent = nullptr);

    // Selects the whole text, now if the field has the focus, otherwise as soon
    // as the keyboard brings the focus here.
    void SelectWholeText();
    bool HasPendingSelection() const { return pendingSelection_.has_value(); }
    // Runs what leaving the field runs, without a focus change: for a window that
    // closes while the field still holds its edit.
    void Leave();

signals:
    // The focus moved to another control: not a window losing activation, such
    // as a warning box opening or the user switching windows.
    void left(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Selection {
        int start;
        int length;
    };
    std::optional<Selection> pendingSelection_;
};

// A locked one-line box: its text can be selected and copied, never changed.
// QLineEdit's read-only mode stops the keyboard but, in Qt 6.4, still takes the
// text an input method commits (a Chinese IME, say); a locked box refuses it too.
class LockedField : public QLineEdit {
    Q_OBJECT

public:
    explicit LockedField(const QString& text = {}, QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// The result of a calculation: locked, pale cyan, reached by mouse only.
class ResultField : public LockedField {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);
};

// A focus change that only reflects the window becoming inactive.
bool IsWindowDeactivation(Qt::FocusReason reason);

}  // namespace tavrisk
