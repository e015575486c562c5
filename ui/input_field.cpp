// SPDX-License-Identifier: MIT
#include "input_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QPalette>

namespace tavrisk {

bool IsWindowDeactivation(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

InputField::InputField(QWidget* parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit keeps 32767 characters unless told otherwise and silently cuts a
    // longer paste: 32,766 blanks and "12.5" would be read as 1. No number is
    // anywhere near this long, so nothing typed or pasted is cut into another one.
    setMaxLength(kLongestText);
}

void InputField::SelectWholeText()
{
    if (hasFocus()) {
        pendingSelection_.reset();
        selectAll();
    } else {
        pendingSelection_ = Selection{0, static_cast<int>(text().size())};
    }
}

void InputField::Leave() { emit left(Qt::OtherFocusReason); }

void InputField::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::MouseFocusReason) {
        // The click places the cursor; a selection made for the keyboard is gone.
        pendingSelection_.reset();
        QLineEdit::focusInEvent(event);
        return;
    }
    // Any other reason: let QLineEdit start its cursor, but not select on its own.
    QFocusEvent neutral(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&neutral);
    if (pendingSelection_) {
        const int length = static_cast<int>(text().size());
        const int start = std::min(pendingSelection_->start, length);
        setSelection(start, std::min(pendingSelection_->length, length - start));
        pendingSelection_.reset();
    }
}

void InputField::focusOutEvent(QFocusEvent* event)
{
    if (IsWindowDeactivation(event->reason())) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Keep the selection, hidden until the field has the focus again.
    if (hasSelectedText())
        pendingSelection_ =
            Selection{static_cast<int>(selectionStart()), static_cast<int>(selectedText().size())};
    QLineEdit::focusOutEvent(event);  // deselects
    emit left(event->reason());
}

LockedField::LockedField(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setReadOnly(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QVariant LockedField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void LockedField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

ResultField::ResultField(QWidget* parent) : LockedField({}, parent)
{
    // Only Recalculate writes it; reached by mouse only, never by Tab.
    setFocusPolicy(Qt::ClickFocus);
    // The pale cyan is fixed, so the text colour must be too: under a dark desktop
    // theme the palette's light text would stand on the cyan unreadably.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Base, QColor(192, 255, 255));
    tinted.setColor(QPalette::Text, Qt::black);
    setPalette(tinted);
}

}  // namespace tavrisk
