// SPDX-License-Identifier: MIT
#include "main_menu.h"

#include <QCloseEvent>
#include <QFont>
#include <QPushButton>

#include "command_button.h"
#include "twips.h"

namespace tavrisk {
namespace {

const std::array<QString, 8> kCaptions{
    QStringLiteral("L型打弯展开计算"),          QStringLiteral("U型打弯展开计算"),
    QStringLiteral("圆筒型无凸缘引伸展开计算"), QStringLiteral("圆筒型带凸缘引伸展开计算"),
    QStringLiteral("预孔翻边展开计算"),         QStringLiteral("引伸翻边展开计算"),
    QStringLiteral("弯曲回弹展开计算"),         QStringLiteral("退          出"),
};

QFont SongTi(double points)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

MainMenu::MainMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavrisk"));
    setFont(SongTi(10.5));
    resize(TwipsSize(2580, 4860));

    QPushButton* previous = nullptr;
    for (int k = 0; k < 8; ++k) {
        auto* button = new CommandButton(kCaptions[k], this);
        button->setObjectName(QStringLiteral("Command%1").arg(k + 1));
        button->setAccessibleName(kCaptions[k]);
        button->setFont(SongTi(9));
        button->setGeometry(TwipsRect(100, 100 + 600 * k, 2400, 500));
        button->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
        if (k < kCalculatorCount) {
            calculatorButtons_[k] = button;
            connect(button, &QPushButton::clicked, this,
                    [this, k] { emit calculatorRequested(k); });
        } else {
            exitButton_ = button;
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        }
    }
    calculatorButtons_[0]->setFocus(Qt::OtherFocusReason);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

}  // namespace tavrisk
