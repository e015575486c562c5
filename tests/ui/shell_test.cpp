// SPDX-License-Identifier: MIT
// The shell: start-up on the main menu, moving between the menu and a calculator
// screen, screens kept alive with their texts, and the end of the program.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "application_shell.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "catalogue.h"
#include "input_field.h"
#include "main_menu.h"
#include "shell_fixture.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {
constexpr int kCupWithoutFlange = 2;  // Command3
}

class ShellTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnTheMenuAlone();
    void menuLayout();
    void opensAScreenAndComesBack();
    void screenIsShownAgainAsItWasLeft();
    void closeBoxOfAScreenReturnsToTheMenu();
    void closingAScreenLeavesTheEditedFieldFirst_data();
    void closingAScreenLeavesTheEditedFieldFirst();
    void endingTheMenuEndsTheProgram();  // last: it ends the event loop

private:
    QPushButton* MenuButton(int number) const
    {
        return shell_->mainMenu()->findChild<QPushButton*>(QString("Command%1").arg(number));
    }
    // In the menu's focus order: Command1, Command2 ... by their numbers, the
    // first column with 退出 (Command8) under it, then the further columns.
    QList<QPushButton*> EnabledButtons() const
    {
        QList<QPushButton*> buttons;
        for (int k = 1; k <= static_cast<int>(Calculators().size()) + 1; ++k)
            if (MenuButton(k)->isEnabled())
                buttons.append(MenuButton(k));
        return buttons;
    }
    QLineEdit* Field(int index, const char* name) const
    {
        return shell_->screen(index)->findChild<QLineEdit*>(name);
    }
};

void ShellTest::initTestCase()
{
    PrepareApplication(Locale::FromEnvironment);
    QVERIFY(StartShell());
}

void ShellTest::startsOnTheMenuAlone()
{
    // Every calculation leads to a working screen.
    QCOMPARE(EnabledButtons().size(), static_cast<int>(Calculators().size()) + 1);
    QCOMPARE(FocusWidget(), MenuButton(1));
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k)
        QVERIFY(shell_->screen(k) == nullptr);
    int visible = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        visible += window->isVisible();
    QCOMPARE(visible, 1);
}

void ShellTest::menuLayout()
{
    MainMenu* menu = shell_->mainMenu();
    QCOMPARE(menu->windowTitle(), QString("Tavrisk"));
    // The first column as it always was; the press-planning group to its right.
    QCOMPARE(menu->size(), QSize(345, 324));
    QCOMPARE(MenuButton(3)->text(), QString("圆筒型无凸缘引伸展开计算"));
    QCOMPARE(MenuButton(8)->text(), QString("退          出"));
    // Every button and group caption where the catalogue's groups put them: the
    // first group down the first column with 退出 under it, each further group in a
    // column of its own under its caption; the buttons numbered in that order.
    const MainMenuCatalogue& texts = MainMenuTexts();
    const auto at = [](int column, int row) {
        return QRect(qRound((100 + 2600 * column) / 15.0), qRound((100 + 600 * row) / 15.0), 160,
                     33);
    };
    int number = 1;
    for (std::size_t g = 0; g < texts.groups.size(); ++g) {
        const int column = static_cast<int>(g);
        int row = 0;
        QLabel* caption = nullptr;
        if (g > 0) {
            caption = menu->findChild<QLabel*>(QStringLiteral("Label%1").arg(column));
            QVERIFY(caption);
            QCOMPARE(caption->text(), QString::fromStdString(texts.groups[g].caption));
            QCOMPARE(caption->font().pointSizeF(), 9.0);
            ++row;
        }
        for (const MenuEntry& entry : texts.groups[g].entries) {
            QPushButton* button = MenuButton(number++);
            QVERIFY2(button, qPrintable(QString::number(number - 1)));
            QCOMPARE(button->text(), QString::fromStdString(entry.caption));
            QCOMPARE(button->geometry(), at(column, row++));
            QCOMPARE(button->font().pointSizeF(), 9.0);
            if (caption)
                QVERIFY(caption->geometry().bottom() < button->geometry().top());
        }
        if (g == 0) {
            QPushButton* exit = MenuButton(number++);
            QCOMPARE(exit->text(), QString::fromStdString(texts.exitCaption));
            QCOMPARE(exit->geometry(), at(column, row));
            QCOMPARE(exit->font().pointSizeF(), 9.0);
        }
    }
    QCOMPARE(number - 1, static_cast<int>(Calculators().size()) + 1);
    QVERIFY(!MenuButton(number));
    QLabel* caption = menu->findChild<QLabel*>("Label1");
    QVERIFY(caption);
    QCOMPARE(caption->text(), QString("冲压力与拉深工序"));
    QCOMPARE(MenuButton(9)->text(), QString("冲裁力计算"));
    QCOMPARE(MenuButton(10)->text(), QString("冲裁间隙与刃口尺寸"));
    QCOMPARE(MenuButton(13)->text(), QString("多次拉深工序计算"));
    // Tab walks the first column top to bottom, 退出 included, as it always has,
    // then the second group, and wraps around; Shift+Tab walks back.
    const QList<QPushButton*> enabled = EnabledButtons();
    const int count = static_cast<int>(enabled.size());
    QCOMPARE(count, static_cast<int>(Calculators().size()) + 1);
    QCOMPARE(FocusWidget(), MenuButton(1));
    for (int k = 1; k <= count; ++k) {
        PressTab(FocusWidget());
        QCOMPARE(FocusWidget()->objectName(), QStringLiteral("Command%1").arg(k % count + 1));
    }
    for (int k = count - 1; k >= 0; --k) {
        PressTab(FocusWidget(), Qt::ShiftModifier);
        QCOMPARE(FocusWidget(), enabled[k]);
    }
}

void ShellTest::opensAScreenAndComesBack()
{
    QTest::mouseClick(MenuButton(3), Qt::LeftButton);
    CalculatorScreen* screen = shell_->screen(kCupWithoutFlange);
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QVERIFY(!shell_->mainMenu()->isVisible());
    QCOMPARE(FocusWidget(), Field(kCupWithoutFlange, "Text1"));
    QCOMPARE(Field(kCupWithoutFlange, "Text1")->selectedText(), QString("10"));

    QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QCOMPARE(FocusWidget(), MenuButton(3));
}

void ShellTest::screenIsShownAgainAsItWasLeft()
{
    QTest::keyClick(MenuButton(3), Qt::Key_Space);  // the keyboard opens it too
    CalculatorScreen* screen = shell_->screen(kCupWithoutFlange);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QPushButton* exit = screen->findChild<QPushButton*>("Command1");
    QCOMPARE(FocusWidget(), exit);  // where the user left it
    PressTab(exit);
    const QPoint placed = screen->pos();
    TypeInto(FocusWidget(), "50");
    PressTab(FocusWidget());
    TypeInto(FocusWidget(), "5");
    PressTab(FocusWidget());
    TypeInto(FocusWidget(), "40");
    PressTab(FocusWidget());
    QCOMPARE(FocusWidget(), exit);
    QTest::keyClick(exit, Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));

    QTest::mouseClick(MenuButton(3), Qt::LeftButton);
    QCOMPARE(shell_->screen(kCupWithoutFlange), screen);  // the same window, not a new one
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QCOMPARE(screen->pos(), placed);
    QCOMPARE(Field(kCupWithoutFlange, "Text1")->text(), QString("50"));
    QCOMPARE(Field(kCupWithoutFlange, "Text3")->text(), QString("40"));
    QCOMPARE(Field(kCupWithoutFlange, "Text4")->text(), QString("100.2796"));
    QCOMPARE(FocusWidget(), exit);
}

void ShellTest::closeBoxOfAScreenReturnsToTheMenu()
{
    CalculatorScreen* screen = shell_->screen(kCupWithoutFlange);
    QVERIFY(screen->isVisible());
    screen->close();
    QVERIFY(!screen->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QCOMPARE(shell_->screen(kCupWithoutFlange), screen);  // hidden, not destroyed
    QCOMPARE(FocusWidget(), MenuButton(3));
}

void ShellTest::closingAScreenLeavesTheEditedFieldFirst_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cardActive");  // the user works in the card when closing
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("warning");
    QTest::newRow("L bend, a number")
        << 0 << "5100" << false << QStringList{"0.41", "5111.1074"} << "";
    QTest::newRow("L bend, not a number")
        << 0 << "abc" << false << QStringList{"", ""} << "L1 的输入“abc”不是有效的数字";
    QTest::newRow("pre-hole, card active")
        << 4 << "3.45" << true << QStringList{"2.357", "1.057"} << "";
    QTest::newRow("pre-hole, card active, empty")
        << 4 << "" << true << QStringList{"", ""} << "D 未输入数值";
}

void ShellTest::closingAScreenLeavesTheEditedFieldFirst()
{
    // Close box or Alt+F4 while an input holds an edit it has not left: the close
    // must do what the exit button does, leaving the field included.
    QFETCH(int, menu);
    QFETCH(QString, typed);
    QFETCH(bool, cardActive);
    QFETCH(QStringList, results);
    QFETCH(QString, warning);
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QTest::mouseClick(MenuButton(menu + 1), Qt::LeftButton);
    CalculatorScreen* screen = shell_->screen(menu);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QLineEdit* first = Field(menu, "Text1");
    QTest::mouseClick(first, Qt::LeftButton);
    // A value computed first, so that stale results would show.
    TypeInto(first, "5");
    PressTab(first);
    const QStringList computedFor5{screen->result(0)->text(), screen->result(1)->text()};
    QVERIFY(!computedFor5.contains(QString()));
    PressTab(FocusWidget(), Qt::ShiftModifier);
    QTRY_COMPARE(FocusWidget(), first);
    if (cardActive) {
        QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(shell_->coefficientCard()));
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QTest::mouseClick(first, Qt::LeftButton);
    }
    TypeInto(first, typed);
    if (cardActive) {  // the user turns to the card, then closes the screen
        shell_->coefficientCard()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shell_->coefficientCard()));
        QCOMPARE(screen->focusWidget(), first);
    }
    warnings_->clear();
    warnings_->expect(warning.isEmpty() ? 0 : 1);
    screen->close();  // what the window manager's close box and Alt+F4 do
    QTRY_VERIFY(!screen->isVisible());
    QCOMPARE(warnings_->texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE((QStringList{screen->result(0)->text(), screen->result(1)->text()}), results);
    if (cardActive)
        shell_->coefficientCard()->close();

    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QTest::mouseClick(MenuButton(menu + 1), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QCOMPARE(first->text(), typed);
    QCOMPARE((QStringList{screen->result(0)->text(), screen->result(1)->text()}), results);
    QCOMPARE(FocusWidget(), screen->findChild<QPushButton*>("Command1"));
    QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
}

void ShellTest::endingTheMenuEndsTheProgram()
{
    // A screen has been opened and hidden, its coefficient card with it (every
    // window has been created): Command8 must end everything all the same.
    QTest::mouseClick(MenuButton(5), Qt::LeftButton);
    CalculatorScreen* preHole = shell_->screen(4);
    QVERIFY(QTest::qWaitForWindowActive(preHole));
    QTest::mouseClick(preHole->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QTest::mouseClick(preHole->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QVERIFY(!shell_->coefficientCard()->isVisible());
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, [this] { QTest::mouseClick(MenuButton(8), Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
