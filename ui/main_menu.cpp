// SPDX-License-Identifier: MIT
#include "main_menu.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "catalogue.h"
#include "command_button.h"
#include "twips.h"

namespace tavrisk {
namespace {

// The grid of the menu, in twips: every button is 2400 × 500, one under the other
// at a pitch of 600; a column to the right starts 2600 further on. The first
// column is the menu as it has always been.
constexpr int kMargin = 100;
constexpr int kButtonWidth = 2400;
constexpr int kButtonHeight = 500;
constexpr int kRowPitch = 600;
constexpr int kColumnPitch = 2600;
constexpr int kRightMargin = 80;
constexpr int kBottomMargin = 60;

QFont SongTi(double points)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

int RowTop(int row) { return kMargin + kRowPitch * row; }
int ColumnLeft(int column) { return kMargin + kColumnPitch * column; }

}  // namespace

MainMenu::MainMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavrisk"));
    setFont(SongTi(10.5));

    const MainMenuCatalogue& menu = MainMenuTexts();
    const auto button = [this](const QString& caption, int number, int column, int row) {
        auto* made = new CommandButton(caption, this);
        made->setObjectName(QStringLiteral("Command%1").arg(number));
        made->setAccessibleName(caption);
        made->setFont(SongTi(9));
        made->setGeometry(TwipsRect(ColumnLeft(column), RowTop(row), kButtonWidth, kButtonHeight));
        made->setFocusPolicy(Qt::StrongFocus);
        return made;
    };

    // Object names: the first group's buttons, then the exit button under them, then
    // the further groups' buttons, numbered on (Command1 ... Command7, Command8 for
    // the exit, Command9 ...). The focus follows the numbers: down the first column
    // to the exit button, as the menu has always gone, then down the further
    // columns, and round to Command1.
    int number = 1;
    int rows = 0;
    for (std::size_t g = 0; g < menu.groups.size(); ++g) {
        const MenuGroup& group = menu.groups[g];
        const int column = static_cast<int>(g);
        int row = 0;
        if (g > 0) {
            auto* caption = new QLabel(QString::fromStdString(group.caption), this);
            caption->setObjectName(QStringLiteral("Label%1").arg(column));
            caption->setTextFormat(Qt::PlainText);
            caption->setFont(SongTi(9));
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            caption->setGeometry(
                TwipsRect(ColumnLeft(column), RowTop(row), kButtonWidth, kButtonHeight - 100));
            groupCaptions_.push_back(caption);
            ++row;
        }
        for (const MenuEntry& entry : group.entries) {
            const int index = static_cast<int>(calculatorButtons_.size());
            QPushButton* made =
                button(QString::fromStdString(entry.caption), number++, column, row++);
            calculatorButtons_.push_back(made);
            connect(made, &QPushButton::clicked, this,
                    [this, index] { emit calculatorRequested(index); });
        }
        if (g == 0) {
            exitButton_ = button(QString::fromStdString(menu.exitCaption), number++, column, row++);
            connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
        }
        rows = std::max(rows, row);
    }
    const int columns = static_cast<int>(menu.groups.size());
    resize(TwipsSize(ColumnLeft(columns - 1) + kButtonWidth + kRightMargin,
                     RowTop(rows - 1) + kButtonHeight + kBottomMargin));

    QList<QWidget*> chain;
    const std::size_t firstGroup = menu.groups.front().entries.size();
    for (std::size_t i = 0; i < firstGroup; ++i)
        chain.append(calculatorButtons_[i]);
    chain.append(exitButton_);
    for (std::size_t i = firstGroup; i < calculatorButtons_.size(); ++i)
        chain.append(calculatorButtons_[i]);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    calculatorButtons_.front()->setFocus(Qt::OtherFocusReason);
}

QLabel* MainMenu::groupCaption(int group) const
{
    return groupCaptions_.at(static_cast<std::size_t>(group - 1));
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

}  // namespace tavrisk
