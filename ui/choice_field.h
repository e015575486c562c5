// SPDX-License-Identifier: MIT
#pragma once
// ChoiceField: the drop-down of a calculator screen's choice input (a part's
// shape, the first operation), a field among the fields. Not editable: the
// arrows and typing the start of a text choose, the mouse opens the list. Like an
// InputField it counts as left when the focus moves to another control, not when
// the window loses activation (its own list opening is such a loss); the screen
// then recalculates exactly as for a field left. Choosing alone does not: the
// results follow once the user moves on, as after typing in a field.

#include <QComboBox>

namespace tavrisk {

class ChoiceField : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceField(QWidget* parent = nullptr);

    // Runs what leaving the field runs, without a focus change: for a window that
    // closes while the field still holds a choice not yet taken in.
    void Leave();

signals:
    void left(Qt::FocusReason reason);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // The wheel over a drop-down that does not have the focus scrolls nothing and
    // chooses nothing: a choice changes only where the user is working.
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace tavrisk
