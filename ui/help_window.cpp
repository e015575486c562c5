// SPDX-License-Identifier: MIT
#include "help_window.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "command_button.h"

namespace tavrisk {

QString HelpHtml()
{
    // Written once, here; the only value put in is the program's own version.
    static const char* const kHelp = R"(
<h2>Tavrisk 冲压工艺展开计算器</h2>
<p>Tavrisk 计算钣金冲压工艺设计中的尺寸：弯曲件的展开长度、引伸件的毛坯直径、翻边的预孔直径和弯曲回弹。
在主菜单中选择一种计算，在左侧的输入框中改写示例数值；每离开一个输入框（按 Tab 键或用鼠标点击别处），
结果即重新计算。浅青色的结果框只能选择和复制，不能改写。数值不带单位：同一窗口中的长度用同一单位（如 mm），角度用度。
将鼠标停在输入框或结果框上，可看到该符号的含义。</p>

<h3>各项计算</h3>
<p><b>L型打弯展开计算</b>：由板厚 T、内半径 R 和弯曲角度 a 计算一次弯曲件的展开长度
L = L1 + L2 + π·a/180·(R + K·T)，中性层系数 K 按 R/T 由系数表插值得出（R/T 大于 6.5 时 K = 0.5）。
R/T 小于 0.1 时清空结果并提示“R/t&lt;0.1,请用其它方法计算展开件的长度”。</p>
<p><b>U型打弯展开计算</b>：两次弯曲的槽形件，分别求出两个弯的系数 K1、K2 和展开长度
L = L1 + L2 + L3 + π·a1/180·(R1 + K1·T) + π·a2/180·(R2 + K2·T)。
R1/T 或 R2/T 小于 0.1 时清空结果，并提示是哪一个弯（或两个弯）需用其它方法计算。</p>
<p><b>圆筒型无凸缘引伸展开计算</b>：无凸缘圆筒形引伸件的毛坯直径
D = √(d² − 1.72·d·Rg − 0.56·Rg² + 4·d·H)。</p>
<p><b>圆筒型带凸缘引伸展开计算</b>：带凸缘圆筒形引伸件的毛坯直径
D = √(D1² − 1.72·D2·(R1 + R2) − 0.56·(R2² − R1²) + 4·D2·H)。</p>
<p><b>预孔翻边展开计算</b>：平板上翻边前应冲的预孔直径 d0，以及材料允许的最大翻边高度 Hmax。
R/T 小于 0.1 时清空结果并提示“R/t&lt;0.1,请用其它方法计算翻边预孔直径”；
翻边高度 H 大于 Hmax 时先显示结果，再提示“H&gt;Hmax,翻边可能出现破裂”。
按“Kmin”按钮打开各种材料的一次翻边系数表。</p>
<p><b>引伸翻边展开计算</b>：在引伸件底部翻边时的翻边高度 h、先拉深的深度 h1 和预孔直径 d0。
D − d0 小于 2R 时先显示结果，再提示“D-d0&lt;2R,计算结果是不正确的，请重新确定参数”。
按“K0”按钮打开翻边系数表。</p>
<p><b>弯曲回弹展开计算</b>：为使卸载后的零件得到所要的弯曲半径 R 和角度 a，凸模应有的圆角半径 Rp 和角度 ap
（1/Rp = 1/R + 3·σs/(E·t)，ap = a·R/Rp）。R/t 小于 5 时先显示结果，再提示
“R/t&lt;5,曲率半径回弹量不大,角度回弹请查有关手册”。</p>

<h3>输入有误时</h3>
<p>输入框为空、不是数字或数值超出范围时，该窗口的结果框被清空，提示框指出是哪个符号的输入有误。
计算中出现除数为零、负数开平方或结果超出数值范围时，也以提示框说明原因。输入的内容不会被改动，改正后离开输入框即重新计算。</p>

<h3>键盘</h3>
<p>Tab 和 Shift+Tab 在输入框和按钮之间移动；空格键、回车键按下当前按钮；在任一窗口按 F1 打开本帮助；
在主菜单上按鼠标右键也可打开帮助和“关于”。</p>

<h3><a name="about"></a>关于 Tavrisk</h3>
<p>Tavrisk 版本 %1<br>
版权所有 © The Tavrisk developers<br>
本程序以 MIT 许可证发布：可以自由使用、复制、修改和分发，但不提供任何担保。</p>
)";
    return QString::fromUtf8(kHelp).arg(QStringLiteral(TAVRISK_VERSION));
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TavriskHelp"));
    setWindowTitle(QStringLiteral("Tavrisk 帮助"));
    resize(560, 480);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    // Fixed text: no links are followed, nothing is loaded.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    text_->setHtml(HelpHtml());

    auto* close = new CommandButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("CloseHelp"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void HelpWindow::ShowSection(Section section)
{
    if (section == Section::About)
        text_->scrollToAnchor(QStringLiteral("about"));
    else
        text_->verticalScrollBar()->setValue(0);
}

}  // namespace tavrisk
