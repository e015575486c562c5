// SPDX-License-Identifier: MIT
// The keyboard on every window, with real key events: where Tab and Shift+Tab go
// from the controls that are reached by mouse only (result fields, card buttons).

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "application_shell.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "input_field.h"
#include "main_menu.h"
#include "shell_fixture.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class KeyboardTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabFromAResultGoesOnFromItsPlace_data();
    void tabFromAResultGoesOnFromItsPlace();
    void tabFromTheCardButtonGoesOnFromItsPlace_data();
    void tabFromTheCardButtonGoesOnFromItsPlace();
    void enterAndReturnPressTheFocusedButton_data();
    void enterAndReturnPressTheFocusedButton();

private:
    void ScreenRows();
};

void KeyboardTest::initTestCase() { PrepareApplication(); }

void KeyboardTest::init() { QVERIFY(StartShell()); }

void KeyboardTest::cleanup() { StopShell(); }

void KeyboardTest::ScreenRows()
{
    QTest::addColumn<int>("menu");
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k)
        QTest::addRow("Command%d", k + 1) << k;
}

void KeyboardTest::tabFromAResultGoesOnFromItsPlace_data() { ScreenRows(); }

void KeyboardTest::tabFromAResultGoesOnFromItsPlace()
{
    // Results stand between the last input and the exit button: Tab from one goes
    // to the exit button, Shift+Tab to the last input.
    QFETCH(int, menu);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    auto* exit = screen->findChild<QPushButton*>("Command1");
    QWidget* lastInput = screen->input(screen->inputCount() - 1);
    for (int i = 0; i < screen->resultCount(); ++i) {
        ResultField* result = screen->result(i);
        QTest::mouseClick(result, Qt::LeftButton);
        QCOMPARE(FocusWidget(), result);
        PressTab(result);
        QVERIFY2(FocusWidget() == exit, qPrintable(result->objectName()));
        QTest::mouseClick(result, Qt::LeftButton);
        PressTab(result, Qt::ShiftModifier);
        QVERIFY2(FocusWidget() == lastInput, qPrintable(result->objectName()));
    }
    QCOMPARE(warnings_->count(), 0);
}

void KeyboardTest::tabFromTheCardButtonGoesOnFromItsPlace_data()
{
    QTest::addColumn<int>("menu");
    QTest::newRow("Form6 Kmin") << 4;
    QTest::newRow("Form7 K0") << 5;
}

void KeyboardTest::tabFromTheCardButtonGoesOnFromItsPlace()
{
    // The card button comes after the exit button: Tab from it goes round to
    // Text1, Shift+Tab back to the exit button.
    QFETCH(int, menu);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    auto* cardButton = screen->findChild<QPushButton*>("Command2");
    auto* exit = screen->findChild<QPushButton*>("Command1");
    for (bool backwards : {false, true}) {
        QTest::mouseClick(cardButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(shell_->coefficientCard()));
        screen->activateWindow();  // back to the screen, where the button has the focus
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QCOMPARE(FocusWidget(), cardButton);
        PressTab(cardButton, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(FocusWidget(), backwards ? static_cast<QWidget*>(exit) : screen->input(0));
    }
}

void KeyboardTest::enterAndReturnPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");  // window.button
    QTest::addColumn<int>("key");
    const QList<std::pair<const char*, int>> keys{{"Return", Qt::Key_Return},
                                                  {"Enter", Qt::Key_Enter}};
    for (const auto& [name, key] : keys) {
        for (int k = 1; k <= 12; ++k)
            QTest::addRow("%s on Form1.Command%d", name, k)
                << QString("Form1.Command%1").arg(k) << key;
        for (int k : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13})
            QTest::addRow("%s on Form%d.Command1", name, k)
                << QString("Form%1.Command1").arg(k) << key;
        QTest::addRow("%s on Form6.Command2", name) << QString("Form6.Command2") << key;
        QTest::addRow("%s on Form7.Command2", name) << QString("Form7.Command2") << key;
        QTest::addRow("%s on Form9.Command1_35", name) << QString("Form9.Command1_35") << key;
    }
}

void KeyboardTest::enterAndReturnPressTheFocusedButton()
{
    // The focus comes to the button as the user brings it there: Tab on the menu
    // and through a screen's inputs and the card's cells; the card buttons, which
    // Tab does not visit, keep the focus from the click that opened the card.
    QFETCH(QString, button);
    QFETCH(int, key);
    const QString window = button.section('.', 0, 0);
    const QString name = button.section('.', 1);
    const int form = window.mid(4).toInt();
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QSignalSpy ended(shell_.get(), &ApplicationShell::ended);

    QWidget* expectedVisible = nullptr;
    QWidget* expectedHidden = nullptr;
    if (form == 1) {
        // The focus order is that of the numbers: Command1 ... Command7, Command8
        // (退出), Command9 ... Command12; button k opens the calculator at its
        // place in the menu.
        const int k = name.mid(7).toInt();
        const int calculator = k <= 7 ? k - 1 : k - 2;
        const int tabs = k - 1;
        for (int i = 0; i < tabs; ++i)
            PressTab(FocusWidget());
        QCOMPARE(FocusWidget()->objectName(), name);
        QTest::keyClick(FocusWidget(), Qt::Key(key), modifiers);
        if (k == 8) {
            QCOMPARE(ended.count(), 1);
            return;
        }
        expectedVisible = shell_->screen(calculator);
        expectedHidden = shell_->mainMenu();
    } else if (form != 9) {
        CalculatorScreen* screen = Open(form <= 8 ? form - 2 : form - 3);
        QVERIFY(screen);
        auto* target = screen->findChild<QPushButton*>(name);
        if (name == "Command1") {
            for (int i = 0; i < screen->inputCount(); ++i)
                PressTab(FocusWidget());
            expectedVisible = shell_->mainMenu();
            expectedHidden = screen;
        } else {
            QTest::mouseClick(target, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(shell_->coefficientCard()));
            shell_->coefficientCard()->close();
            screen->activateWindow();  // what the window manager does next
            QVERIFY(QTest::qWaitForWindowActive(screen));
            expectedVisible = shell_->coefficientCard();
        }
        QCOMPARE(FocusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    } else {
        CalculatorScreen* screen = Open(4);
        QVERIFY(screen);
        QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        CardWindow* card = shell_->coefficientCard();
        QVERIFY(QTest::qWaitForWindowActive(card));
        PressTab(FocusWidget());  // from the table to the exit button
        QCOMPARE(FocusWidget()->objectName(), name);
        QTest::keyClick(FocusWidget(), Qt::Key(key), modifiers);
        expectedHidden = card;
    }
    if (expectedVisible)
        QVERIFY(expectedVisible->isVisible());
    if (expectedHidden)
        QVERIFY(!expectedHidden->isVisible());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(warnings_->count(), 0);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
