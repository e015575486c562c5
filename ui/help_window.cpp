// SPDX-License-Identifier: MIT
#include "help_window.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "catalogue.h"
#include "command_button.h"
#include "input_checks.h"
#include "shop_data.h"

namespace tavrisk {

namespace {

// Each calculation as the menu groups it: its menu caption, then what the engine
// says it does and why, then what its screen adds.
QString CalculationsHtml()
{
    QString html = QStringLiteral("<h3>各项计算</h3>");
    for (const MenuGroup& group : MainMenuTexts().groups) {
        if (!group.caption.empty())
            html += QStringLiteral("<h4>%1</h4>")
                        .arg(QString::fromStdString(group.caption).toHtmlEscaped());
        for (const MenuEntry& entry : group.entries) {
            QString paragraph = QString::fromStdString(entry.calculator->introduction);
            const QString notes = QString::fromStdString(ScreenTextsOf(*entry.calculator).helpNote);
            if (!notes.isEmpty())
                paragraph += QStringLiteral("\n") + notes;
            // Each calculation has its place, named by its id: F1 on its screen
            // opens the help there.
            html += QStringLiteral("<p><a name=\"%1\"></a><b>%2</b>：%3</p>")
                        .arg(QString::fromStdString(entry.calculator->id).toHtmlEscaped(),
                             QString::fromStdString(entry.caption).toHtmlEscaped(),
                             paragraph.toHtmlEscaped().replace(QStringLiteral("\n"),
                                                               QStringLiteral("<br>")));
        }
    }
    return html;
}

// The material table with every value's kind and source, as the engine lists it.
QString MaterialsHtml()
{
    const auto lines = [](const std::string& text) {
        return QString::fromStdString(text).toHtmlEscaped().replace(QStringLiteral("\n"),
                                                                    QStringLiteral("<br>"));
    };
    return QStringLiteral(
               "<h3><a name=\"materials\"></a>材料表</h3><p>%1</p><p>%2</p>"
               "<h3><a name=\"shop-data\"></a>%3</h3><p>%4</p>")
        .arg(QString::fromStdString(MaterialHelpText()).toHtmlEscaped(), lines(MaterialsText()),
             QString::fromStdString(ShopTexts().title).toHtmlEscaped(),
             lines(ShopTexts().help + "\n在主菜单上单击右键，选“" + ShopTexts().title +
                   "…”打开车间数据窗口：可添加、删除行，双击或直接键入改写单元格，导入、导出 "
                   "CSV；每次修改立即写入文件。"));
}

}  // namespace

QString HelpHtml()
{
    // Written once, here, apart from the calculations, which come from the engine;
    // the only value put in is the program's own version.
    static const char* const kStart = R"(
<h2>Tavrisk 冲压工艺展开计算器</h2>
<p>Tavrisk 计算钣金冲压工艺设计中的尺寸和力：弯曲件的展开长度、引伸件的毛坯直径、翻边的预孔直径、弯曲回弹，
以及冲裁力、弯曲力、拉深力与压边力和多次拉深的工序。
在主菜单中选择一种计算，在左侧的输入框中改写示例数值；每离开一个输入框（按 Tab 键或用鼠标点击别处），
结果即重新计算。浅青色的结果框只能选择和复制，不能改写。前七项计算（第一列）的数值不带单位：同一窗口中的长度用同一单位（如 mm），角度用度。
冲压力与拉深工序的各项计算在每个输入框和结果框右侧标出单位：长度 mm，应力和压力 MPa，力 kN；系数和件数、次数没有单位；
多次拉深各次的直径和高度的单位写在列标题中。
将鼠标停在输入框或结果框上，可看到该符号的含义。按“计算书”按钮或 Ctrl+P 打开计算书：计算过程、复制、打印、另存为 PDF。</p>
)";
    static const char* const kEnd = R"(
<h3>输入有误时</h3>
<p>输入框为空、不是数字或数值超出范围时，该窗口的结果框被清空，提示框指出是哪个符号的输入有误。
计算中出现除数为零、负数开平方或结果超出数值范围时，也以提示框说明原因。输入的内容不会被改动，改正后离开输入框即重新计算。</p>
<p>%2</p>

<h3>键盘</h3>
<p>在计算窗口中，Tab 和 Shift+Tab 依次经过各输入框和“退出”按钮；
浅青色的结果框、翻边窗口的“Kmin”和“K0”按钮、冲裁间隙窗口的“间隙表”按钮以及“计算书”按钮不在 Tab 顺序中，用鼠标点击
（“Kmin”“K0”“间隙表”也可按 Ctrl+T 打开，计算书也可按 Ctrl+P 打开）。
在翻边系数表和间隙表中，方向键在单元格间移动，Tab 转到“填入”和“退出”按钮，Ctrl+C 复制当前单元格；
在间隙表中选中一种材料在某一板厚下的间隙后按回车键，即把这一对间隙填入 Zmin 和 Zmax。Esc 关闭表；离开计算窗口时表随之关闭。
在主菜单中，Tab 先自上而下经过第一列的按钮直到“退出”，再经过第二列。空格键、回车键按下当前按钮。
有“材料”选择的计算窗口中，Alt+M 转到材料选择，再用上下方向键选择材料。
在任一窗口按 F1 打开本帮助，在计算窗口或其计算书上按 F1 直接显示该项计算的说明；在主菜单上按鼠标右键也可打开帮助和“关于”。</p>

<h3><a name="about"></a>关于 Tavrisk</h3>
<p>Tavrisk 版本 %1<br>
版权所有 © The Tavrisk developers<br>
本程序以 MIT 许可证发布：可以自由使用、复制、修改和分发，但不提供任何担保。</p>
)";
    return QString::fromUtf8(kStart) + CalculationsHtml() + MaterialsHtml() +
           QString::fromUtf8(kEnd).arg(
               QStringLiteral(TAVRISK_VERSION),
               QString::fromStdString(InputChecksHelpText()).toHtmlEscaped());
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

void HelpWindow::ShowCalculation(const Calculator& calculator)
{
    text_->scrollToAnchor(QString::fromStdString(calculator.id));
}

}  // namespace tavrisk
