// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QApplication>
#include <QFont>

namespace tavrisk {

void InstallChineseFonts()
{
    const QStringList fallbacks{QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), fallbacks);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), fallbacks);

    // The default font of a Chinese desktop, 宋体 9 pt, serves every window. It is
    // also the menu's face, so the first calculator screen finds it loaded.
    QFont applicationFont(QStringLiteral("宋体"), 9);
    QApplication::setFont(applicationFont);
}

}  // namespace tavrisk
