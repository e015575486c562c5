// SPDX-License-Identifier: MIT
// The help: F1 on every window, the main menu's context menu (help and About),
// and what the help says. Real key events, a real context menu answered by the
// keyboard.

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "help_window.h"
#include "main_menu.h"
#include "shell_fixture.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class HelpTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void f1OpensTheHelpOnEveryWindow_data();
    void f1OpensTheHelpOnEveryWindow();
    void menuContextMenuOffersHelpAndAbout_data();
    void menuContextMenuOffersHelpAndAbout();
    void f1OnASheetOpensTheHelpAtItsCalculation();
    void helpSaysWhatEachCalculationDoes();
    void helpEndsWithTheProgram();

private:
    bool ShowsCalculation(HelpWindow* help, const CalculatorScreen& screen);
    int MenuIndex(const CalculatorScreen& screen) const;
};

void HelpTest::initTestCase() { PrepareApplication(Locale::FromEnvironment); }

void HelpTest::init() { QVERIFY(StartShell()); }

void HelpTest::cleanup() { StopShell(); }

void HelpTest::f1OpensTheHelpOnEveryWindow_data()
{
    // Every window: the menu, each calculator's screen by its place in the menu,
    // and the two cards (-1: the menu, -2: the flanging card, -3: the clearance card).
    QTest::addColumn<int>("screen");
    QTest::addRow("menu") << -1;
    for (std::size_t i = 0; i < Calculators().size(); ++i)
        QTest::addRow("%s", Calculators()[i]->id.c_str()) << static_cast<int>(i);
    QTest::addRow("flanging card") << -2;
    QTest::addRow("clearance card") << -3;
}

void HelpTest::f1OpensTheHelpOnEveryWindow()
{
    QFETCH(int, screen);
    QWidget* window = shell_->mainMenu();
    const auto indexOf = [](std::string_view id) {
        for (std::size_t i = 0; i < Calculators().size(); ++i)
            if (Calculators()[i]->id == id)
                return static_cast<int>(i);
        return -1;
    };
    const auto openCard = [&](std::string_view id) {
        const int index = indexOf(id);
        QTest::mouseClick(shell_->mainMenu()->calculatorButton(index), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(shell_->screen(index)));
        QTest::mouseClick(shell_->screen(index)->findChild<QPushButton*>("Command2"),
                          Qt::LeftButton);
    };
    if (screen >= 0) {
        QTest::mouseClick(shell_->mainMenu()->calculatorButton(screen), Qt::LeftButton);
        window = shell_->screen(screen);
    } else if (screen == -2) {
        openCard("pre-hole-flanging");
        window = shell_->coefficientCard();
    } else if (screen == -3) {
        openCard("die-clearance");
        window = shell_->clearanceCard();
    }
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = FocusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_F1);
    HelpWindow* help = shell_->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // On a calculator's screen at that calculation's paragraph, elsewhere from the top.
    if (screen < 0)
        QCOMPARE(help->text()->verticalScrollBar()->value(), 0);
    else
        QVERIFY2(ShowsCalculation(help, *static_cast<CalculatorScreen*>(window)),
                 qPrintable(window->windowTitle()));
    QVERIFY(window->isVisible());  // the window stays as it was
    QCOMPARE(warnings_->count(), 0);

    // Escape closes it; the window behind takes the keyboard again.
    QTest::keyClick(FocusWidget(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(FocusWidget(), focus);
}

// Whether the help shows the paragraph on the screen's calculation at the top of
// its view (or in view, the text scrolled to its end).
bool HelpTest::ShowsCalculation(HelpWindow* help, const CalculatorScreen& screen)
{
    const QString caption =
        shell_->mainMenu()->calculatorButton(MenuIndex(screen))->text() + QStringLiteral("：");
    QTextBrowser* browser = help->text();
    const QTextCursor found = browser->document()->find(caption);
    if (found.isNull())
        return false;
    QScrollBar* scroll = browser->verticalScrollBar();
    const int top = browser->cursorRect(found).top();  // in the viewport
    const bool inView = top >= 0 && top < browser->viewport()->height();
    return inView && scroll->value() > 0 && (top < 40 || scroll->value() == scroll->maximum());
}

int HelpTest::MenuIndex(const CalculatorScreen& screen) const
{
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k)
        if (shell_->screen(k) == &screen)
            return k;
    return -1;
}

void HelpTest::f1OnASheetOpensTheHelpAtItsCalculation()
{
    // The sheet of 冲裁力计算, and then the menu again: the top.
    QTest::mouseClick(shell_->mainMenu()->calculatorButton(7), Qt::LeftButton);
    CalculatorScreen* screen = shell_->screen(7);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(FocusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(screen->calculationSheet());
    QVERIFY(QTest::qWaitForWindowActive(screen->calculationSheet()));
    QTest::keyClick(screen->calculationSheet(), Qt::Key_F1);
    HelpWindow* help = shell_->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QVERIFY(ShowsCalculation(help, *screen));
    QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QTest::keyClick(FocusWidget(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->text()->verticalScrollBar()->value(), 0);
    QCOMPARE(warnings_->count(), 0);
}

void HelpTest::menuContextMenuOffersHelpAndAbout_data()
{
    QTest::addColumn<int>("downs");  // presses of Down in the context menu
    QTest::addColumn<bool>("atAbout");
    QTest::newRow("帮助") << 2 << false;
    QTest::newRow("关于 Tavrisk") << 3 << true;
}

void HelpTest::menuContextMenuOffersHelpAndAbout()
{
    QFETCH(int, downs);
    QFETCH(bool, atAbout);
    MainMenu* menu = shell_->mainMenu();
    QList<QRect> buttonsBefore;
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        buttonsBefore << button->geometry();

    // Right-click on a button: the menu window's context menu opens; the user
    // picks an entry with the keyboard.
    QStringList offered;
    QTimer::singleShot(50, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (const QAction* action : popup->actions())
            offered << action->text();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QPushButton* button = menu->calculatorButton(2);
    const QPoint at = button->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
    QCoreApplication::sendEvent(button, &rightClick);

    QCOMPARE(offered, (QStringList{"车间数据…", "帮助", "关于 Tavrisk"}));
    HelpWindow* help = shell_->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QScrollBar* scroll = help->text()->verticalScrollBar();
    QTRY_COMPARE(scroll->value() > 0, atAbout);
    // What the window shows: About is in view when asked for.
    QTextBrowser* browser = help->text();
    const int first = browser->cursorForPosition(QPoint(5, 5)).position();
    const int last =
        browser->cursorForPosition(QPoint(5, browser->viewport()->height() - 5)).position();
    const QString visible = browser->toPlainText().mid(first, last - first);
    QCOMPARE(visible.contains("\n关于 Tavrisk\n"), atAbout);  // the heading of About
    QList<QRect> buttonsAfter;
    for (QPushButton* b : menu->findChildren<QPushButton*>())
        buttonsAfter << b->geometry();
    QCOMPARE(buttonsAfter, buttonsBefore);
    QCOMPARE(menu->findChildren<QPushButton*>().size(), static_cast<int>(Calculators().size()) + 1);
}

void HelpTest::helpSaysWhatEachCalculationDoes()
{
    QTest::keyClick(FocusWidget(), Qt::Key_F1);
    HelpWindow* help = shell_->helpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    const QString text = help->text()->toPlainText();
    for (QPushButton* button : shell_->mainMenu()->findChildren<QPushButton*>()) {
        if (button != shell_->mainMenu()->exitButton())
            QVERIFY2(text.contains(button->text()), qPrintable(button->text()));
    }
    for (const char* warning :
         {"R/t<0.1,请用其它方法计算展开件的长度", "R/t<0.1,请用其它方法计算翻边预孔直径",
          "H>Hmax,翻边可能出现破裂", "D-d0<2R,计算结果是不正确的，请重新确定参数",
          "R/t<5,曲率半径回弹量不大,角度回弹请查有关手册", "F1", "MIT", "The Tavrisk developers",
          "版本 " TAVRISK_VERSION})
        QVERIFY2(text.contains(QString::fromUtf8(warning)), warning);
    // What Tab does not reach, as the screens have it.
    QVERIFY(text.contains("冲裁间隙窗口的“间隙表”按钮以及“计算书”按钮不在 Tab 顺序中，用鼠标点击"));
    // Units: none on the first seven screens, shown beside the fields of the others.
    QVERIFY(text.contains("前七项计算（第一列）的数值不带单位"));
    QVERIFY(text.contains("在每个输入框和结果框右侧标出单位：长度 mm，应力和压力 MPa，力 kN"));
    // The checks of what was typed against real materials, with their bounds.
    QVERIFY(text.contains("σb、σs 或 τ 低于 50 MPa（可能按 kgf/mm² 输入）"));
    QVERIFY(text.contains("τ 大于 σb、压力机系数小于 1 时警告，该例不计算"));
    // Fixed text: nothing to load, nothing to follow.
    QVERIFY(!HelpHtml().contains("<img", Qt::CaseInsensitive));
    QVERIFY(!help->text()->openLinks());
}

void HelpTest::helpEndsWithTheProgram()
{
    QTest::keyClick(FocusWidget(), Qt::Key_F1);
    HelpWindow* help = shell_->helpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QSignalSpy ended(shell_.get(), &ApplicationShell::ended);
    shell_->mainMenu()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QTest::mouseClick(shell_->mainMenu()->exitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!help->isVisible());
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
