// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace tavrisk {

// A modal message box over the whole application: the message, one OK button, no
// icon. Returns when the user presses OK or closes the box.
void ShowWarning(const QString& message, QWidget* over = nullptr);

}  // namespace tavrisk
