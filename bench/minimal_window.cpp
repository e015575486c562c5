// SPDX-License-Identifier: MIT
// The start-up baselines: the least any window of Tavrisk must do. Run them with
// the window observer preloaded, as the program is.
//
//   tavrisk_minimal_window
//       one window of the first menu column's size (172 × 324 px) holding one
//       button with a Chinese caption in the menu's font, "宋体" 9 pt through the
//       same substitution the program installs
//   tavrisk_minimal_window --menu CAPTION... [--column HEADING CAPTION...]...
//       a bare window with the main menu's own captions, as the benchmark driver
//       reads them from the engine's catalogue: plain buttons and a plain label on
//       the menu's grid, in its fonts, and nothing of the program. Set against the
//       program, it leaves the program's own work apart from Qt's drawing of the
//       same captions.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "fonts.h"

namespace {

QFont SongTi(double points)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    return font;
}

// The menu's grid in pixels (its twips / 15): buttons 160 × 33 at a pitch of 40,
// columns 173 apart, the first 7 from the left and the top.
QRect Cell(int column, int row) { return QRect(7 + 173 * column, 7 + 40 * row, 160, 33); }

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavrisk::InstallChineseFonts();

    QWidget window;
    window.setObjectName(QStringLiteral("MinimalWindow"));
    window.setWindowTitle(QStringLiteral("Tavrisk"));
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) != QLatin1String("--menu")) {
        window.resize(172, 324);
        auto* button = new QPushButton(QStringLiteral("L型打弯展开计算"), &window);
        button->setFont(SongTi(9));
        button->setGeometry(Cell(0, 0));
        window.show();
        return QApplication::exec();
    }

    window.setFont(SongTi(10.5));
    int column = 0, row = 0, rows = 0;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--column") && i + 1 < args.size()) {
            ++column;
            auto* heading = new QLabel(args[++i], &window);
            heading->setTextFormat(Qt::PlainText);
            heading->setFont(SongTi(9));
            heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            heading->setGeometry(Cell(column, 0).adjusted(0, 0, 0, -6));
            row = 1;
            continue;
        }
        auto* button = new QPushButton(args[i], &window);
        button->setFont(SongTi(9));
        button->setGeometry(Cell(column, row++));
        rows = std::max(rows, row);
    }
    window.resize(Cell(column, 0).right() + 1 + 5, Cell(0, rows - 1).bottom() + 1 + 4);
    window.show();
    return QApplication::exec();
}
