// SPDX-License-Identifier: MIT
#include "choice_field.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QWheelEvent>

#include "input_field.h"

namespace tavrisk {

ChoiceField::ChoiceField(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // A tab stop like every input; a click gives it the focus too.
    setFocusPolicy(Qt::StrongFocus);
}

void ChoiceField::Leave() { emit left(Qt::OtherFocusReason); }

void ChoiceField::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Its own list, once open, takes the focus as a popup and then gives it to
    // its view (reason Other): the user is still choosing here.
    const bool ownList = view()->isVisible();
    if (!ownList && !IsWindowDeactivation(event->reason()))
        emit left(event->reason());
}

void ChoiceField::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace tavrisk
