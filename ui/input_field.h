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
    explicit InputField(QWidget* parent = nullptr);

    // Selects the whole text, now if the field has the focus, otherwise as soon
    // as the keyboard brings the focus here.
    void SelectWholeText();
    bool HasPendingSelection() const { return pendingSelection_.has_value(); }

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

class ResultField : public QLineEdit {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);
};

// A focus change that only reflects the window becoming inactive.
bool IsWindowDeactivation(Qt::FocusReason reason);

}  // namespace tavrisk
