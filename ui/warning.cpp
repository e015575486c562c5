#include "warning.h"

#include <QMessageBox>

namespace tavrisk {

void ShowWarning(const QString& message, QWidget* over)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrisk"), message, QMessageBox::Ok,
                    over);
    box.setObjectName(QStringLiteral("TavriskWarning"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Give the keyboard back to the window the warning was about.
    if (over && over->isVisible())
        over->activateWindow();
}

}  // namespace tavrisk
