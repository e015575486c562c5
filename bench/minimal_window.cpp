// SPDX-License-Identifier: MIT
// The start-up baseline: the least any window of Tavrisk must do. One window of
// the main menu's size (172 × 324 px) holding one button with a Chinese caption
// in the menu's font, "宋体" 9 pt through the same substitution the program
// installs. Run it with the window observer preloaded, as the program is.

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QWidget>

#include "fonts.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavrisk::InstallChineseFonts();

    QWidget window;
    window.setObjectName(QStringLiteral("MinimalWindow"));
    window.setWindowTitle(QStringLiteral("Tavrisk"));
    window.resize(172, 324);
    auto* button = new QPushButton(QStringLiteral("L型打弯展开计算"), &window);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    button->setFont(font);
    button->setGeometry(7, 7, 160, 33);
    window.show();
    return QApplication::exec();
}
