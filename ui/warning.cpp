// SPDX-License-Identifier: MIT
#include "warning.h"

#include <QMessageBox>

namespace tavrisk {

void ShowWarning(const QString& message, QWidget* over)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrisk"), message, QMessageBox::Ok, over);
    box.setObjectName(QStringLiteral("TavriskWarning"));
    // A warning quotes what the user typed, and that is data, never markup: with
    // Qt's automatic detection "<img src=file:///dev/zero>" would be read as rich
    // text and the box would try to load the file before it ever appears.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Give the keyboard back to the window the warning was about.
    if (over && over->isVisible())
        over->activateWindow();
}

}  // namespace tavrisk
