// SPDX-License-Identifier: MIT
// Every calculator screen and the coefficient card, opened from the main menu and
// driven with real key and mouse events: defaults, guard and check warnings in
// their order, and the card shared by both flanging screens.

#include <algorithm>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <map>
#include <string>

#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "catalogue.h"
#include "choice_field.h"
#include "help_window.h"
#include "input_field.h"
#include "main_menu.h"
#include "screens/calculator_screens.h"
#include "shell_fixture.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class ScreensTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenLooksAsDefined_data();
    void screenLooksAsDefined();
    void tabbingThroughTheDefaultsChangesNothing_data();
    void tabbingThroughTheDefaultsChangesNothing();
    void lBendGuardEmptiesBothResultsBeforeWarning();
    void uBendShowsOneWarningTheRightOne_data();
    void uBendShowsOneWarningTheRightOne();
    void springbackWarnsAfterBothResultsAreWritten();
    void springbackZeroThicknessNeverShowsInfinity();
    void preHoleGuardAndCheck();
    void drawnFlangeCheckComesAfterTheResults();
    void everyFieldSaysWhatItMeans_data();
    void everyFieldSaysWhatItMeans();
    void cardIsSharedAndClosesWithItsScreen();
    void cardButtonBringsTheCardBack_data();
    void cardButtonBringsTheCardBack();
    void cardCellsAreLockedAndInTabOrder();
    void cardTextsAreExact();
    void cardCoefficientsUseTheLocalesSeparator_data();
    void cardCoefficientsUseTheLocalesSeparator();
    void menuPresentsEveryCalculatorOfTheCatalogue();
    void everyCalculatorHasALayoutAndEveryLayoutACalculator();
    void layoutsLeaveTheCataloguesGapAboveTheResults_data();
    void layoutsLeaveTheCataloguesGapAboveTheResults();
    void newScreensOpenWithTheirWorkedExamples_data();
    void newScreensOpenWithTheirWorkedExamples();
    void drawingStagesShowsTheDrawsAsAGrid();
    void drawingStagesLeavesTheDrawsNotNeededEmpty();
    void pressScreensShowEachFieldsUnit_data();
    void pressScreensShowEachFieldsUnit();
    void pressDiagramsDrawWhatTheySay();
    void clearanceCardShowsItsSourceAndFillsTheScreen();
    void clearanceCardWorksFromTheKeyboardAndBelongsToItsScreen();
    void dieClearanceWorksBothSidesFromTheTable();

private:
    QLineEdit* Field(CalculatorScreen* screen, int number) const
    {
        return screen->findChild<QLineEdit*>(QString("Text%1").arg(number));
    }
    // Overtypes input `number` (1-based) and leaves it with Tab, starting from
    // Text1: every field before it is left unchanged on the way.
    void Enter(CalculatorScreen* screen, int number, const QString& text);
    int CardCount() const;
};

void ScreensTest::initTestCase() { PrepareApplication(); }

void ScreensTest::init() { QVERIFY(StartShell()); }

void ScreensTest::cleanup() { StopShell(); }

void ScreensTest::Enter(CalculatorScreen* screen, int number, const QString& text)
{
    for (int k = 1; k < number; ++k) {
        QCOMPARE(FocusWidget(), Field(screen, k));
        PressTab(FocusWidget());
        QTRY_COMPARE(FocusWidget(), Field(screen, k + 1));
    }
    QCOMPARE(Field(screen, number)->selectedText(), Field(screen, number)->text());
    QTest::keyClicks(Field(screen, number), text);
    PressTab(Field(screen, number));
}

int ScreensTest::CardCount() const
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String("Form9");
    return count;
}

void ScreensTest::screenLooksAsDefined_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("exitCaption");
    QTest::newRow("Form2") << MenuIndex("l-bend") << "L型打弯展开计算" << QSize(421, 238)
                           << QStringList{"L1 =", "L2 =", "T  =", "R  =", "a  =", "K  =", "L  ="}
                           << "退     出";
    QTest::newRow("Form3") << MenuIndex("u-bend") << "U型打弯展开计算" << QSize(527, 304)
                           << QStringList{"L1 =", "L2 =", "L3 =", "T  =", "R1 =", "R2 =",
                                          "a1 =", "a2 =", "K1 =", "K2 =", "L  ="}
                           << "退    出";
    QTest::newRow("Form5") << MenuIndex("flanged-cup") << "圆筒型带凸缘引伸展开计算"
                           << QSize(486, 292)
                           << QStringList{"D1 =", "D2 =", "R1 =", "R2 =", "H  =", "D  ="}
                           << "退     出";
    QTest::newRow("Form6") << MenuIndex("pre-hole-flanging") << "预孔翻边展开计算"
                           << QSize(541, 299) << QStringList{"D   =", "H   =", "R   =", "T   =",
                                                             "Kmin=", "d0  =", "Hmax="}
                           << "退     出";
    QTest::newRow("Form7") << MenuIndex("drawn-flange") << "引伸翻边展开计算" << QSize(521, 296)
                           << QStringList{"H  =", "R  =", "T  =", "D  =",
                                          "K0 =", "h  =", "h1 =", "d0 ="}
                           << "退     出";
    QTest::newRow("Form8") << MenuIndex("springback") << "弯曲回弹展开计算" << QSize(496, 288)
                           << QStringList{"R  =", "a  =", "t  =", "E  =", "σs=", "Rp =", "ap ="}
                           << "退     出";
}

void ScreensTest::screenLooksAsDefined()
{
    QFETCH(int, menu);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, labels);
    QFETCH(QString, exitCaption);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), caption);
    QCOMPARE(screen->size(), size);
    QCOMPARE(screen->findChild<QPushButton*>("Command1")->text(), exitCaption);
    for (int i = 0; i < labels.size(); ++i) {
        QLineEdit* field = Field(screen, i + 1);
        QVERIFY(field);
        auto* label =
            qobject_cast<QLabel*>(field->parentWidget()->findChildren<QLabel*>().value(i));
        QVERIFY(label);
        QCOMPARE(label->text(), labels[i]);
        QCOMPARE(label->buddy(), field);
        QCOMPARE(field->accessibleName(), labels[i].remove('=').trimmed());
        QCOMPARE(field->size(), QSize(67, 18));
        const bool isResult = i >= screen->inputCount();
        QCOMPARE(field->isReadOnly(), isResult);
        QCOMPARE(bool(field->focusPolicy() & Qt::TabFocus), !isResult);
    }
}

void ScreensTest::tabbingThroughTheDefaultsChangesNothing_data()
{
    QTest::addColumn<int>("menu");
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k)
        QTest::addRow("%s",
                      qPrintable(MenuCalculatorScreens()[static_cast<std::size_t>(k)]->objectName))
            << k;
}

void ScreensTest::tabbingThroughTheDefaultsChangesNothing()
{
    QFETCH(int, menu);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    QStringList before;
    for (int i = 0; i < screen->resultCount(); ++i)
        before << screen->result(i)->text();
    // Once round the whole cycle: every input, the exit button, back to Text1.
    for (int k = 0; k <= screen->inputCount(); ++k)
        PressTab(FocusWidget());
    // Text1 again: a field with its text selected, or a choice (a part's shape).
    QCOMPARE(FocusWidget(), screen->inputControl(0));
    if (QLineEdit* first = Field(screen, 1))
        QCOMPARE(first->selectedText(), first->text());
    QStringList after;
    for (int i = 0; i < screen->resultCount(); ++i)
        after << screen->result(i)->text();
    QCOMPARE(after, before);
    QCOMPARE(warnings_->count(), 0);
}

void ScreensTest::lBendGuardEmptiesBothResultsBeforeWarning()
{
    CalculatorScreen* screen = Open("l-bend");
    QStringList resultsAtWarning;
    bool nextSelectedAtWarning = true;
    warnings_->setAtOpen([&] {
        resultsAtWarning = {Field(screen, 6)->text(), Field(screen, 7)->text()};
        auto* next = static_cast<InputField*>(Field(screen, 5));
        nextSelectedAtWarning = next->hasSelectedText() || next->HasPendingSelection();
    });
    warnings_->expect();
    Enter(screen, 4, "0.04");
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("R/t<0.1,请用其它方法计算展开件的长度"));
    QCOMPARE(resultsAtWarning, (QStringList{"", ""}));
    QVERIFY(!nextSelectedAtWarning);
    // Only after OK is the next field selected.
    QTRY_COMPARE(FocusWidget(), Field(screen, 5));
    QCOMPARE(Field(screen, 5)->selectedText(), QString("90"));
    QCOMPARE(Field(screen, 4)->text(), QString("0.04"));

    // Correcting R and leaving it fills both results again.
    warnings_->expect();
    PressTab(Field(screen, 5), Qt::ShiftModifier);
    QTRY_COMPARE(warnings_->count(), 2);  // the guard holds while R is still 0.04
    QTRY_COMPARE(FocusWidget(), Field(screen, 4));
    TypeInto(Field(screen, 4), "0.05");
    PressTab(Field(screen, 4));
    QCOMPARE(Field(screen, 6)->text(), QString("0.23"));
    QCOMPARE(Field(screen, 7)->text(), QString("20.2592"));
    QCOMPARE(warnings_->count(), 2);
}

void ScreensTest::uBendShowsOneWarningTheRightOne_data()
{
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("message");
    QTest::newRow("both") << "0.04"
                          << "0.04"
                          << "R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度";
    QTest::newRow("first") << "0.04"
                           << "0.5"
                           << "R1/t<0.1,请用其它方法计算展开件的长度";
    QTest::newRow("second") << "0.5"
                            << "0.04"
                            << "R2/t<0.1,请用其它方法计算展开件的长度";
}

void ScreensTest::uBendShowsOneWarningTheRightOne()
{
    QFETCH(QString, r1);
    QFETCH(QString, r2);
    QFETCH(QString, message);
    CalculatorScreen* screen = Open("u-bend");
    // A low R2 warns about itself on each of the three leaves before R1 is typed.
    const int boxesBefore = r2 == QLatin1String("0.04") ? 3 : 0;
    warnings_->expect(boxesBefore);
    Enter(screen, 6, r2);  // R2 first (leaving it may warn about R2 alone)
    QTRY_COMPARE(FocusWidget(), Field(screen, 7));
    PressTab(Field(screen, 7), Qt::ShiftModifier);
    QTRY_COMPARE(FocusWidget(), Field(screen, 6));
    PressTab(Field(screen, 6), Qt::ShiftModifier);
    QTRY_COMPARE(FocusWidget(), Field(screen, 5));
    TypeInto(Field(screen, 5), r1);
    QCoreApplication::processEvents();
    QCOMPARE(warnings_->count(), boxesBefore);
    warnings_->clear();
    warnings_->expect();
    PressTab(Field(screen, 5));  // one leave, one recalculation, one warning
    QTRY_COMPARE(warnings_->count(), 1);
    // Back on R2 with the box's closing handled: no second box came.
    QTRY_COMPARE(FocusWidget(), Field(screen, 6));
    QCoreApplication::processEvents();
    QCOMPARE(warnings_->texts(), QStringList{message});
    for (int number : {9, 10, 11})
        QCOMPARE(Field(screen, number)->text(), QString());
}

void ScreensTest::springbackWarnsAfterBothResultsAreWritten()
{
    CalculatorScreen* screen = Open("springback");
    QStringList resultsAtWarning;
    warnings_->setAtOpen([&] {
        resultsAtWarning = {Field(screen, 6)->text(), Field(screen, 7)->text()};
    });
    warnings_->expect();
    Enter(screen, 1, "2");
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("R/t<5,曲率半径回弹量不大,角度回弹请查有关手册"));
    QCOMPARE(resultsAtWarning, (QStringList{"1.972", "34.2806"}));
    QTRY_COMPARE(FocusWidget(), Field(screen, 2));
    QCOMPARE(Field(screen, 2)->selectedText(), QString("33.8"));

    // With R still 2 every field left warns again; leaving the last input
    // recalculates but selects nothing.
    for (int number = 2; number <= 5; ++number) {
        QTRY_COMPARE(FocusWidget(), Field(screen, number));
        warnings_->expect();
        PressTab(Field(screen, number));
        QTRY_COMPARE(warnings_->count(), number);
    }
    QTRY_COMPARE(FocusWidget(), screen->findChild<QPushButton*>("Command1"));
    auto* first = static_cast<InputField*>(Field(screen, 1));
    QVERIFY(!first->hasSelectedText() && !first->HasPendingSelection());
}

void ScreensTest::springbackZeroThicknessNeverShowsInfinity()
{
    CalculatorScreen* screen = Open("springback");
    warnings_->expect();
    Enter(screen, 3, "0");
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("无法计算：除数为零，请检查输入的参数"));
    QCOMPARE(Field(screen, 6)->text(), QString());
    QCOMPARE(Field(screen, 7)->text(), QString());
}

void ScreensTest::preHoleGuardAndCheck()
{
    CalculatorScreen* screen = Open("pre-hole-flanging");
    warnings_->expect();
    Enter(screen, 3, "0.02");  // R/T = 0.05: refused
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("R/t<0.1,请用其它方法计算翻边预孔直径"));
    QCOMPARE(Field(screen, 6)->text(), QString());
    QCOMPARE(Field(screen, 7)->text(), QString());

    // Back to R = 0.2, then a height above Hmax: results first, then the warning.
    QTRY_COMPARE(FocusWidget(), Field(screen, 4));
    warnings_->expect();
    QTest::mouseClick(Field(screen, 3), Qt::LeftButton);
    QTRY_COMPARE(warnings_->count(), 2);  // leaving T with R still 0.02
    QTRY_COMPARE(FocusWidget(), Field(screen, 3));
    TypeInto(Field(screen, 3), "0.2");
    QTest::mouseClick(Field(screen, 2), Qt::LeftButton);
    QCOMPARE(Field(screen, 6)->text(), QString("2.357"));
    QStringList resultsAtWarning;
    warnings_->setAtOpen([&] {
        resultsAtWarning = {Field(screen, 6)->text(), Field(screen, 7)->text()};
    });
    TypeInto(Field(screen, 2), "1.7");
    warnings_->expect();
    PressTab(Field(screen, 2));
    QTRY_COMPARE(warnings_->count(), 3);
    QCOMPARE(warnings_->last(), QString("H>Hmax,翻边可能出现破裂"));
    QCOMPARE(resultsAtWarning, (QStringList{"0.957", "1.057"}));
    QCOMPARE(Field(screen, 6)->text(), QString("0.957"));
}

void ScreensTest::drawnFlangeCheckComesAfterTheResults()
{
    CalculatorScreen* screen = Open("drawn-flange");
    QStringList resultsAtWarning;
    warnings_->setAtOpen([&] {
        resultsAtWarning = {Field(screen, 6)->text(), Field(screen, 7)->text(),
                            Field(screen, 8)->text()};
    });
    warnings_->expect();
    Enter(screen, 5, "0.85");
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("D-d0<2R,计算结果是不正确的，请重新确定参数"));
    QCOMPARE(resultsAtWarning, (QStringList{"2.7843", "9.2157", "17.0"}));
}

void ScreensTest::everyFieldSaysWhatItMeans_data()
{
    tabbingThroughTheDefaultsChangesNothing_data();
}

void ScreensTest::everyFieldSaysWhatItMeans()
{
    // Every input and result field tells what its symbol stands for and in which
    // unit, as tooltip and to screen readers; the label only names the symbol.
    QFETCH(int, menu);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    const int fields = screen->inputCount() + screen->resultCount();
    for (int number = 1; number <= fields; ++number) {
        // A field, or the drop-down of a choice input (the card's 首工序, the clearance's material
        // group).
        QWidget* field = screen->findChild<QWidget*>(QString("Text%1").arg(number));
        QVERIFY(field);
        const QString meaning = field->toolTip();
        QVERIFY2(meaning.startsWith(field->accessibleName() + "："), qPrintable(meaning));
        QVERIFY2(meaning.size() > field->accessibleName().size() + 3, qPrintable(meaning));
        // Every meaning ends with its unit, or （无单位）.
        QVERIFY2(meaning.endsWith("）"), qPrintable(meaning));
        QCOMPARE(field->accessibleDescription(), meaning);
    }
    QVERIFY(!Field(screen, fields + 1));
    const std::map<std::pair<int, int>, QString> exact{
        {{MenuIndex("l-bend"), 5}, "a：弯曲角度（度）"},
        {{MenuIndex("l-bend"), 3}, "T：板厚（长度，与其它长度同一单位，如 mm）"},
        {{MenuIndex("springback"), 4}, "E：弹性模量（与 σs 同一单位，如 MPa）"},
        {{MenuIndex("springback"), 5}, "σs：屈服强度（与 E 同一单位，如 MPa）"},
    };
    for (const auto& [where, meaning] : exact) {
        if (where.first == menu)
            QCOMPARE(Field(screen, where.second)->toolTip(), meaning);
    }

    // Hovering shows it, over a field as over a choice.
    QWidget* first = screen->inputControl(0);
    QHelpEvent hover(QEvent::ToolTip, first->rect().center(),
                     first->mapToGlobal(first->rect().center()));
    QCoreApplication::sendEvent(first, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), first->toolTip());
    QToolTip::hideText();
}

void ScreensTest::cardIsSharedAndClosesWithItsScreen()
{
    CalculatorScreen* preHole = Open("pre-hole-flanging");
    auto* kmin = preHole->findChild<QPushButton*>("Command2");
    QCOMPARE(kmin->text(), QString("Kmin"));
    QVERIFY(!(kmin->focusPolicy() & Qt::TabFocus));
    QTest::mouseClick(kmin, Qt::LeftButton);
    CardWindow* card = shell_->coefficientCard();
    QVERIFY(card);
    QVERIFY(QTest::qWaitForWindowActive(card));
    QTest::mouseClick(kmin, Qt::LeftButton);
    QCOMPARE(shell_->coefficientCard(), card);
    QCOMPARE(CardCount(), 1);
    QVERIFY(preHole->isVisible());  // the flanging screen stays, usable beside the card

    // The flanging screen still takes input and recalculates with the card open.
    preHole->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preHole));
    QTest::mouseClick(Field(preHole, 2), Qt::LeftButton);
    TypeInto(Field(preHole, 2), "0.5");
    PressTab(Field(preHole, 2));
    QCOMPARE(Field(preHole, 6)->text(), QString("3.357"));
    QCOMPARE(FocusWidget(), Field(preHole, 3));

    // The card belongs to its screen: leaving the flanging screen closes it.
    QTest::mouseClick(preHole->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!preHole->isVisible());
    QVERIFY(shell_->mainMenu()->isVisible());
    QVERIFY(!card->isVisible());

    // The drawn-flange screen's "K0" shows the same card; its close box hides it.
    CalculatorScreen* drawn = Open("drawn-flange");
    QTest::mouseClick(drawn->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(card));
    card->close();
    QVERIFY(!card->isVisible());
    QTest::mouseClick(drawn->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(shell_->coefficientCard(), card);
    QVERIFY(card->isVisible());
    QCOMPARE(CardCount(), 1);
    QTest::mouseClick(card->findChild<QPushButton*>("Command1_35"), Qt::LeftButton);
    QVERIFY(!card->isVisible());
}

void ScreensTest::cardButtonBringsTheCardBack_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("behind the screen") << "behind";
    QTest::newRow("closed") << "closed";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("maximised, then minimised") << "maximised";
}

void ScreensTest::cardButtonBringsTheCardBack()
{
    // Whatever became of the card, "Kmin" brings it back visible, restored and
    // active.
    QFETCH(QString, state);
    CalculatorScreen* preHole = Open("pre-hole-flanging");
    auto* kmin = preHole->findChild<QPushButton*>("Command2");
    QTest::mouseClick(kmin, Qt::LeftButton);
    CardWindow* card = shell_->coefficientCard();
    QVERIFY(QTest::qWaitForWindowActive(card));
    if (state == "closed")
        card->close();
    if (state == "maximised")
        card->showMaximized();
    if (state == "minimised" || state == "maximised")
        card->setWindowState(card->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(card->isMinimized() == (state == "minimised" || state == "maximised"));
    preHole->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preHole));

    QTest::mouseClick(kmin, Qt::LeftButton);
    QVERIFY(card->isVisible());
    QTRY_VERIFY(!card->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(card));
    QCOMPARE(card->isMaximized(), state == "maximised");
    QCOMPARE(CardCount(), 1);
}

void ScreensTest::cardCellsAreLockedAndInTabOrder()
{
    Open("pre-hole-flanging");
    QTest::mouseClick(
        shell_->screen(MenuIndex("pre-hole-flanging"))->findChild<QPushButton*>("Command2"),
        Qt::LeftButton);
    CardWindow* card = shell_->coefficientCard();
    QVERIFY(QTest::qWaitForWindowActive(card));
    QTableWidget* table = card->table();
    QCOMPARE(FocusWidget(), table);

    // The arrows go from cell to cell; Tab leaves the table for 退出 and comes back.
    table->setCurrentCell(2, 0);
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentItem()->text(), QString("0.72"));
    PressTab(table);
    QCOMPARE(FocusWidget()->objectName(), QString("Command1_35"));
    PressTab(FocusWidget());
    QCOMPARE(FocusWidget(), table);
    QVERIFY(!card->findChild<QPushButton*>("Command2"));  // the flanging card fills nothing

    // Typing changes no cell; Ctrl+C copies the current one.
    table->setCurrentCell(11, 1);
    QTest::keyClicks(table, "0.5");
    QTest::keyClick(table, Qt::Key_Backspace);
    QTest::keyClick(table, Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString("０．８");
    QCoreApplication::sendEvent(table, &commit);
    QCOMPARE(table->item(11, 1)->text(), QString("0.70～0.65"));
    QVERIFY(!table->isPersistentEditorOpen(table->item(11, 1)));
    table->setCurrentCell(11, 1);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.70～0.65"));
    // Escape closes the card, as its close box does.
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!card->isVisible());
    QVERIFY(shell_->screen(MenuIndex("pre-hole-flanging"))->isVisible());
}

void ScreensTest::cardTextsAreExact()
{
    CardWindow card(ReferenceCard::Flanging);
    QTableWidget* table = card.table();
    auto text = [table](int row, int column) { return table->item(row, column)->text(); };
    QCOMPARE(card.objectName(), QString("Form9"));
    QCOMPARE(card.windowTitle(), QString("各种材料的一次翻边系数"));
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(text(0, 0), QString("材料名称"));
    QCOMPARE(text(0, 1), QString("翻边系数"));
    QCOMPARE(table->columnSpan(0, 1), 2);
    QCOMPARE(text(1, 2), QString("K0min"));
    QCOMPARE(text(3, 0), QString("软钢t=0.25～2mm"));
    QCOMPARE(text(5, 0), QString("黄铜H62 t=0.5～4mm"));
    QCOMPARE(text(8, 0), QString("钛合金 TAl(冷态)"));
    QCOMPARE(text(11, 0), QString("钛合金 TA5(加热500～600度)"));
    QCOMPARE(text(9, 1), QString("0.40～0.50"));
    QCOMPARE(text(7, 2), QString("0.80"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    auto* note = card.findChild<QLabel*>("Label1");
    QCOMPARE(note->text(),
             QString("注:1)在翻边壁上允许有不大的裂痕时,可以用K0min数值;2)K0为首次翻边系数。"));
    QVERIFY(note->wordWrap());
    QCOMPARE(card.findChild<QPushButton*>("Command1_35")->text(), QString("退      出"));
    // The whole table in view, no cell cut: neither scroll bar is needed.
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    QVERIFY(!table->verticalScrollBar()->isVisible());
    const QFontMetrics metrics(table->font());
    for (int r = 2; r < table->rowCount(); ++r)
        QVERIFY2(metrics.horizontalAdvance(text(r, 0)) < table->columnWidth(0),
                 qPrintable(text(r, 0)));
}

void ScreensTest::cardCoefficientsUseTheLocalesSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("coefficients");  // K0 of rows 1 and 7, K0min of row 6
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"0.70", "0.64～0.68", "0.80"};
    QTest::newRow("en_US") << "en_US" << QStringList{"0.70", "0.64～0.68", "0.80"};
    QTest::newRow("de_DE") << "de_DE" << QStringList{"0,70", "0,64～0,68", "0,80"};
    QTest::newRow("fr_FR") << "fr_FR" << QStringList{"0,70", "0,64～0,68", "0,80"};
}

void ScreensTest::cardCoefficientsUseTheLocalesSeparator()
{
    // The user types a coefficient from the card into a flanging screen, which
    // reads numbers in the user's locale: the card writes them the same way.
    QFETCH(QString, locale);
    QFETCH(QStringList, coefficients);
    QLocale::setDefault(QLocale(locale));
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); });
    CardWindow card(ReferenceCard::Flanging);
    auto text = [&card](int row, int column) { return card.table()->item(row, column)->text(); };
    QCOMPARE((QStringList{text(2, 1), text(8, 1), text(7, 2)}), coefficients);
    QCOMPARE(text(3, 0), QString("软钢t=0.25～2mm"));  // a material's name stays as printed
}

// The menu shows every calculator the engine has, in the catalogue's order and
// with its captions, and each button opens that calculator's screen.
// The layouts of ui/screens/ and the catalogue's calculators pair up one to one,
// by id: a calculator without a layout, or a layout of no calculator, is named.
void ScreensTest::everyCalculatorHasALayoutAndEveryLayoutACalculator()
{
    for (const Calculator* calculator : Calculators()) {
        const ScreenDefinition* layout = ScreenLayoutOf(calculator->id);
        QVERIFY2(layout, qPrintable(QStringLiteral("no screen layout for the calculator ") +
                                    QString::fromStdString(calculator->id)));
        QCOMPARE(layout->calculator, calculator);
    }
    QSet<QString> objectNames;
    for (const ScreenDefinition* layout : ScreenLayouts()) {
        QVERIFY2(FindCalculator(layout->calculator->id) == layout->calculator,
                 qPrintable(layout->objectName + " is the layout of " +
                            QString::fromStdString(layout->calculator->id) +
                            ", which is not in the catalogue"));
        QVERIFY2(!objectNames.contains(layout->objectName), qPrintable(layout->objectName));
        objectNames.insert(layout->objectName);
    }
    QCOMPARE(ScreenLayouts().size(), Calculators().size());
}

void ScreensTest::layoutsLeaveTheCataloguesGapAboveTheResults_data()
{
    // A layout of two inputs and two results, its first result at `resultTop`
    // and `resultLeft`, against the catalogue's gap.
    QTest::addColumn<int>("resultTop");
    QTest::addColumn<int>("resultLeft");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("disagreement");
    QTest::newRow("in the column, as the catalogue") << 1100 << -1 << 400 << QString();
    QTest::newRow("the column's left written out") << 1100 << 700 << 400 << QString();
    QTest::newRow("in the column, wider") << 1200 << -1 << 400
                                          << "The layout of FormX leaves 500 twips between its "
                                             "lowest row of inputs (top 400) and its first "
                                             "result (top 1200); the screen of some-id in its "
                                             "record (.resultsGap in its "
                                             "core/*_calculator*.cpp) says 400.";
    QTest::newRow("in the column, narrower") << 1000 << -1 << 400 << "leaves 300 twips";
    QTest::newRow("apart, lower") << 2000 << 3000 << 400 << QString();
    QTest::newRow("apart, just as low") << 1100 << 3000 << 400 << QString();
    QTest::newRow("apart, too high")
        << 1000 << 3000 << 400
        << "(top 1000, set apart at left 3000); the screen of some-id in its record "
           "(.resultsGap in its core/*_calculator*.cpp) says at least 400.";
}

void ScreensTest::layoutsLeaveTheCataloguesGapAboveTheResults()
{
    // Every screen as the desktop defines it leaves its catalogue's gap (a layout
    // that did not would have stopped the program before this test).
    for (const ScreenDefinition* screen : ScreenLayouts()) {
        const FieldDefinition& first = screen->results.front();
        int lowestInput = 0;
        for (const FieldDefinition& input : screen->inputs)
            lowestInput = std::max(lowestInput, input.top);
        const int leaves = first.top - lowestInput - 300;
        const int gap = ScreenTextsOf(*screen->calculator).resultsGap;
        QVERIFY2(first.left == screen->fieldLeft ? leaves == gap : leaves >= gap,
                 qPrintable(screen->objectName));
    }

    QFETCH(int, resultTop);
    QFETCH(int, resultLeft);
    QFETCH(int, gap);
    QFETCH(QString, disagreement);
    const ScreenLayout layout{
        .objectName = "FormX",
        .clientSize = {5000, 3000},
        .fieldLeft = 700,
        .inputs = {{"Label1", 100}, {"Label2", 400}},
        .results = {{"Label3", resultTop, resultLeft}, {"Label4", resultTop + 300, resultLeft}},
        .exitButton = {100, 2500, 1600, 400},
        .diagramGeometry = {1800, 100, 3000, 2000}};
    const QString said = ResultsGapDisagreement(layout, "some-id", gap);
    if (disagreement.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(disagreement), qPrintable(said));
}

void ScreensTest::menuPresentsEveryCalculatorOfTheCatalogue()
{
    MainMenu* menu = shell_->mainMenu();
    std::vector<const MenuEntry*> entries;
    for (const MenuGroup& group : MainMenuTexts().groups)
        for (const MenuEntry& entry : group.entries)
            entries.push_back(&entry);
    QCOMPARE(entries.size(), Calculators().size());
    QCOMPARE(menu->calculatorCount(), static_cast<int>(Calculators().size()));
    QCOMPARE(menu->findChildren<QPushButton*>().size(), static_cast<int>(Calculators().size()) + 1);
    QCOMPARE(menu->exitButton()->text(), QString::fromStdString(MainMenuTexts().exitCaption));
    for (std::size_t i = 0; i < Calculators().size(); ++i) {
        const Calculator* calculator = Calculators()[i];
        QCOMPARE(entries[i]->calculator, calculator);
        QPushButton* button = menu->calculatorButton(static_cast<int>(i));
        QCOMPARE(button->text(), QString::fromStdString(entries[i]->caption));
        QVERIFY(button->isVisible());
        QVERIFY(menu->rect().contains(button->geometry()));
        QTest::mouseClick(button, Qt::LeftButton);
        CalculatorScreen* screen = shell_->screen(static_cast<int>(i));
        QVERIFY(screen);
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QCOMPARE(screen->definition().calculator, calculator);
        QCOMPARE(screen->windowTitle(), QString::fromStdString(calculator->title));
        QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }
    for (std::size_t g = 1; g < MainMenuTexts().groups.size(); ++g)
        QCOMPARE(menu->groupCaption(static_cast<int>(g))->text(),
                 QString::fromStdString(MainMenuTexts().groups[g].caption));
}

void ScreensTest::newScreensOpenWithTheirWorkedExamples_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("form");
    // Every calculator of the menu's further groups (the press planning), each
    // under the window name of its layout.
    for (std::size_t g = 1; g < MainMenuTexts().groups.size(); ++g)
        for (const MenuEntry& entry : MainMenuTexts().groups[g].entries)
            QTest::addRow("%s", entry.calculator->id.c_str())
                << MenuIndex(entry.calculator->id)
                << ScreenLayoutOf(entry.calculator->id)->objectName;
}

void ScreensTest::newScreensOpenWithTheirWorkedExamples()
{
    QFETCH(int, menu);
    QFETCH(QString, form);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), form);
    const Calculator& calculator = *screen->definition().calculator;
    QCOMPARE(screen->inputCount(), static_cast<int>(calculator.inputs.size()));
    QCOMPARE(screen->resultCount(), static_cast<int>(calculator.results.size()));
    // The worked example, as the engine gives it; the first input ready to overtype.
    for (int i = 0; i < screen->resultCount(); ++i)
        QCOMPARE(
            screen->result(i)->text(),
            QString::fromStdString(calculator.results[static_cast<std::size_t>(i)].defaultText));
    QCOMPARE(FocusWidget(), screen->inputControl(0));
    if (screen->input(0))
        QCOMPARE(screen->input(0)->selectedText(), screen->input(0)->text());
    // Every field inside the window, beside its label, clear of the diagram, which
    // stands to the right at its natural size.
    QWidget* diagram = screen->findChild<QWidget*>("Image1");
    QVERIFY(diagram);
    QCOMPARE(diagram->size(), QSvgRenderer(screen->definition().diagramResource).defaultSize());
    // A screen larger than its display scrolls: its controls stand in the
    // scrolled area, laid out as on any other screen.
    const QWidget* area = diagram->parentWidget();
    QVERIFY(area->rect().contains(diagram->geometry()));
    QList<QWidget*> controls;
    for (QLineEdit* field : screen->findChildren<QLineEdit*>())
        controls.append(field);
    for (int i = 0; i < screen->inputCount(); ++i)
        if (!screen->input(i))
            controls.append(screen->inputControl(i));
    for (QLabel* label : screen->findChildren<QLabel*>())
        controls.append(label);
    for (QPushButton* button : screen->findChildren<QPushButton*>())
        controls.append(button);
    for (QWidget* control : controls) {
        QVERIFY2(area->rect().contains(control->geometry()), qPrintable(control->objectName()));
        QVERIFY2(!control->geometry().intersects(diagram->geometry()),
                 qPrintable(control->objectName()));
        // A label shows its whole text: on one line, or a heading given two lines'
        // height (the process card's draws) wrapped into them.
        if (auto* label = qobject_cast<QLabel*>(control))
            QVERIFY2(label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                       : label->sizeHint().width() <= label->width(),
                     qPrintable(label->text()));
    }
    // No large empty area under the diagram: what the window has below it stands
    // there (the results of Form10, the draws of Form13).
    const QRect below(diagram->x(), diagram->geometry().bottom() + 1, diagram->width(),
                      area->height() - diagram->geometry().bottom() - 1);
    if (below.height() > 40) {
        int used = 0;
        for (QWidget* control : controls)
            used += control->geometry().intersects(below);
        QVERIFY2(used >= 4,
                 qPrintable(QStringLiteral("%1 px empty under the diagram").arg(below.height())));
    }
    for (int i = 0; i < screen->resultCount(); ++i) {
        const QString symbol = screen->result(i)->accessibleName();
        QCOMPARE(symbol,
                 QString::fromStdString(calculator.results[static_cast<std::size_t>(i)].symbol));
        QVERIFY(screen->result(i)->toolTip().startsWith(symbol + QStringLiteral("：")));
    }
    // The common parts of the pattern: the sheet button, F1 and Ctrl+P.
    QVERIFY(screen->sheetButton()->isVisible());
    QTest::keyClick(FocusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(screen->calculationSheet());
    QTRY_VERIFY(screen->calculationSheet()->isVisible());
    QCOMPARE(warnings_->count(), 0);
}

// The five draws stand in rows of three (mi', di, hi) under column headings, each
// row labelled; every field keeps its symbol, and the focus chain runs row by row.
void ScreensTest::drawingStagesShowsTheDrawsAsAGrid()
{
    CalculatorScreen* screen = Open("drawing-stages");
    QVERIFY(screen);
    const auto field = [screen](const QString& symbol) -> QLineEdit* {
        for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
            if (edit->accessibleName() == symbol)
                return edit;
        return nullptr;
    };
    QLineEdit* previous = nullptr;
    for (int draw = 1; draw <= 5; ++draw) {
        QLineEdit* m = field(QStringLiteral("m%1'").arg(draw));
        QLineEdit* d = field(QStringLiteral("d%1").arg(draw));
        QLineEdit* h = field(QStringLiteral("h%1").arg(draw));
        QVERIFY(m && d && h);
        QCOMPARE(d->y(), m->y());
        QCOMPARE(h->y(), m->y());
        QVERIFY(m->geometry().right() < d->x() && d->geometry().right() < h->x());
        if (previous) {
            QVERIFY(m->y() > previous->y());
            QCOMPARE(m->x(), field(QStringLiteral("m%1'").arg(draw - 1))->x());
        }
        QLabel* rowLabel = nullptr;
        for (QLabel* label : screen->findChildren<QLabel*>())
            if (label->buddy() == m)
                rowLabel = label;
        QVERIFY(rowLabel);
        QCOMPARE(rowLabel->text(), QStringLiteral("第%1次").arg(draw));
        QCOMPARE(rowLabel->y(), m->y());
        previous = h;
        QVERIFY(m->isReadOnly() && d->isReadOnly() && h->isReadOnly());
    }
    const QStringList headings{"系数 mi'", "直径 di（mm）", "高度 hi（mm）"};
    const QStringList columns{"m1'", "d1", "h1"};
    for (int c = 0; c < 3; ++c) {
        auto* heading = screen->findChild<QLabel*>(QStringLiteral("Label2_%1").arg(c));
        QVERIFY(heading);
        QCOMPARE(heading->text(), headings[c]);
        QCOMPARE(heading->x(), field(columns[c])->x());
        QVERIFY(heading->geometry().bottom() < field(columns[c])->y());
    }
    QCOMPARE(field("n")->text(), QStringLiteral("4"));
    QCOMPARE(field("d3")->text(), QStringLiteral("36.0054"));
    // The focus chain from the first result: 100t/D, n, then row by row (mi', di,
    // hi, next row), then the exit button.
    QPushButton* exit = screen->findChild<QPushButton*>("Command1");
    QStringList chain;
    for (QWidget* w = field("100t/D"); w && w != exit; w = w->nextInFocusChain())
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            chain << edit->accessibleName();
    QCOMPARE(chain, (QStringList{"100t/D", "n", "m1'", "d1", "h1", "m2'", "d2", "h2", "m3'", "d3",
                                 "h3", "m4'", "d4", "h4", "m5'", "d5", "h5"}));
    // A click into the grid keeps its place, and Tab goes on from there to the
    // next tab stop, the exit button.
    QTest::mouseClick(field("d2"), Qt::LeftButton);
    QCOMPARE(FocusWidget(), field("d2"));
    PressTab(FocusWidget());
    QCOMPARE(FocusWidget(), static_cast<QWidget*>(exit));
    QCOMPARE(warnings_->count(), 0);
}

// A cup drawn in fewer draws: the rows after the n-th stay empty, with no warning;
// a cup that needs the fifth draw fills it.
void ScreensTest::drawingStagesLeavesTheDrawsNotNeededEmpty()
{
    CalculatorScreen* screen = Open("drawing-stages");
    QVERIFY(screen);
    const int n = 1;                         // result index of n; the draws follow, three each
    Enter(screen, 2, QStringLiteral("60"));  // d = 60: D·m1 = 55 already reaches it
    QCOMPARE(screen->result(n)->text(), QStringLiteral("1"));
    for (int i = 2; i < 5; ++i)
        QVERIFY(!screen->result(i)->text().isEmpty());
    for (int i = 5; i < screen->resultCount(); ++i)
        QVERIFY2(screen->result(i)->text().isEmpty(),
                 qPrintable(screen->result(i)->accessibleName()));
    QCOMPARE(warnings_->count(), 0);

    // d = 25: five draws.
    screen->input(1)->setFocus(Qt::MouseFocusReason);
    TypeInto(screen->input(1), QStringLiteral("25"));
    PressTab(screen->input(1));
    QCOMPARE(screen->result(n)->text(), QStringLiteral("5"));
    for (int i = 2; i < screen->resultCount(); ++i)
        QVERIFY2(!screen->result(i)->text().isEmpty(),
                 qPrintable(screen->result(i)->accessibleName()));
    QCOMPARE(warnings_->count(), 0);
}

void ScreensTest::pressScreensShowEachFieldsUnit_data()
{
    // Per field in number order (inputs, then results), the unit the screen shows
    // beside it; "" for a coefficient or a count. The draws of Form13 carry theirs
    // in the column headings.
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("units");
    const QString kN = QStringLiteral("kN");
    QTest::newRow("Form10") << MenuIndex("blanking-force")
                            << QStringList{"mm", "mm", "MPa", "", "", "", "", "",
                                           kN,   kN,   kN,    kN, kN, kN, kN};
    QTest::newRow("Form16") << MenuIndex("die-clearance")
                            << QStringList{"mm", "mm", "",   "mm", "mm", "mm", "mm",
                                           "",   "mm", "mm", "mm", "",   "mm", "mm",
                                           "mm", "mm", "",   "mm", "mm", ""};
    QTest::newRow("Form11") << MenuIndex("bending-force")
                            << QStringList{"mm", "mm", "mm", "MPa", "", kN, kN};
    QTest::newRow("Form12") << MenuIndex("drawing-force")
                            << QStringList{"mm", "mm", "mm", "MPa", "", "mm", "MPa", kN, kN, kN};
    QTest::newRow("Form13") << MenuIndex("drawing-stages")
                            << QStringList{"mm", "mm", "mm", "mm", "", "", "", "", "", "", ""};
    // The first group's screens keep their look: no unit anywhere.
    for (const MenuEntry& entry : MainMenuTexts().groups.front().entries)
        QTest::addRow("%s", entry.calculator->id.c_str())
            << MenuIndex(entry.calculator->id) << QStringList{};
}

void ScreensTest::pressScreensShowEachFieldsUnit()
{
    QFETCH(int, menu);
    QFETCH(QStringList, units);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    QStringList shown;
    for (QLabel* label : screen->findChildren<QLabel*>())
        if (label->objectName().startsWith(QStringLiteral("Unit")))
            shown << label->objectName();
    int expected = 0;
    for (int i = 0; i < units.size(); ++i) {
        QWidget* field = i < screen->inputCount() && screen->choice(i)
                             ? static_cast<QWidget*>(screen->choice(i))
                             : Field(screen, i + 1);
        QVERIFY(field);
        auto* unit = screen->findChild<QLabel*>(QStringLiteral("Unit%1").arg(i + 1));
        if (units[i].isEmpty()) {
            QVERIFY2(!unit, qPrintable(field->accessibleName()));
            continue;
        }
        ++expected;
        QVERIFY2(unit && unit->isVisible(), qPrintable(field->accessibleName()));
        QCOMPARE(unit->text(), units[i]);
        // Right beside its field, on its line, wholly readable.
        QCOMPARE(unit->y(), field->y());
        QVERIFY(unit->x() > field->geometry().right());
        QVERIFY(unit->x() - field->geometry().right() <= 6);
        QVERIFY(unit->sizeHint().width() <= unit->width());
        QVERIFY(screen->rect().contains(unit->geometry()));
    }
    QCOMPARE(shown.size(), expected);
    // The tooltip and the screen reader say the same unit as the label does.
    for (int i = 0; i < units.size(); ++i)
        if (!units[i].isEmpty())
            QVERIFY(
                Field(screen, i + 1)->toolTip().contains(QStringLiteral("（%1）").arg(units[i])));
    QCOMPARE(warnings_->count(), 0);
}

void ScreensTest::pressDiagramsDrawWhatTheySay()
{
    // The multi-stage diagram draws the blank and the first draw to one scale, that
    // of the worked example: D/d1 = 100/55.886.
    QSvgRenderer stages(QStringLiteral(":/diagrams/diagram_drawing_stages.svg"));
    QVERIFY(stages.elementExists(QStringLiteral("blank")));
    QVERIFY(stages.elementExists(QStringLiteral("d1-middle")));
    const Calculator& calculator = DrawingStagesCalculator();
    const double ratio = std::stod(calculator.inputs[0].defaultText) /
                         std::stod(calculator.results[3].defaultText);  // D / d1
    QCOMPARE(calculator.results[3].symbol, std::string("d1"));
    const double drawn = stages.boundsOnElement(QStringLiteral("blank")).width() /
                         stages.boundsOnElement(QStringLiteral("d1-middle")).width();
    QVERIFY2(std::abs(drawn / ratio - 1) < 0.03,
             qPrintable(QStringLiteral("D/d1 drawn %1, worked example %2").arg(drawn).arg(ratio)));

    // The V-bent sheet of the bending-force diagram is hatched across both legs:
    // short strokes over the right leg as over the left, none along a leg.
    QFile file(QStringLiteral(":/diagrams/diagram_bending_force.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression hatch(QStringLiteral("id=\"v-sheet-hatch\" d=\"([^\"]*)\""));
    const QRegularExpressionMatch match = hatch.match(svg);
    QVERIFY(match.hasMatch());
    static const QRegularExpression stroke(
        QStringLiteral("M([-\\d.]+),([-\\d.]+) L([-\\d.]+),([-\\d.]+)"));
    int left = 0;
    int right = 0;
    for (auto it = stroke.globalMatch(match.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch line = it.next();
        const QLineF segment(line.captured(1).toDouble(), line.captured(2).toDouble(),
                             line.captured(3).toDouble(), line.captured(4).toDouble());
        QVERIFY2(segment.length() < 15, qPrintable(QString::number(segment.length())));
        (segment.center().x() < 95 ? left : right) += 1;
    }
    QVERIFY(left >= 10);
    QVERIFY2(right >= 10, qPrintable(QString::number(right)));
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"

// 间隙表 opens the table of clearances with its source; a pair chosen by a click
// and 填入 (or a double click) goes into Zmin and Zmax, and the screen recalculates.
void ScreensTest::clearanceCardShowsItsSourceAndFillsTheScreen()
{
    CalculatorScreen* screen = Open("die-clearance");
    auto* button = screen->findChild<QPushButton*>("Command2");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("间隙表"));
    QTest::mouseClick(button, Qt::LeftButton);
    CardWindow* card = shell_->clearanceCard();
    QVERIFY(card);
    QVERIFY(QTest::qWaitForWindowActive(card));
    QVERIFY(!shell_->coefficientCard());  // not the flanging card
    QCOMPARE(card->windowTitle(),
             QString("表2-8 汽车拖拉机行业常用冲裁间隙值 Z；表2-9 电器仪表行业常用冲裁间隙值 Z"));
    auto* note = card->findChild<QLabel*>("Label1");
    QVERIFY(note && note->text().contains("https://m.wenke99.com/p-2162483.html"));
    QVERIFY(note->text().contains("https://www.renrendoc.com/p-61486584.html"));
    QTableWidget* table = card->table();
    QCOMPARE(table->item(0, 1)->text(), QString("08、10、35、09Mn、Q235"));
    QCOMPARE(table->item(1, 2)->text(), QString("Zmax"));
    QCOMPARE(table->item(2, 1)->text(), QString("极小间隙"));
    QCOMPARE(table->columnSpan(2, 1), 8);
    // 16Mn at 2.0 mm: the row of 2.0 is the tenth of the source's rows.
    const int row = 2 + 10;
    QCOMPARE(table->item(row, 0)->text(), QString("2.0"));
    auto* fill = card->findChild<QPushButton*>("Command2");
    QVERIFY(fill && !fill->isEnabled());
    const QRect zMax16Mn = table->visualItemRect(table->item(row, 4));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, zMax16Mn.center());
    QVERIFY(fill->isEnabled());
    QTest::mouseClick(fill, Qt::LeftButton);
    QCOMPARE(Field(screen, 13)->text(), QString("0.260"));
    QCOMPARE(Field(screen, 14)->text(), QString("0.380"));
    QCOMPARE(Field(screen, 16)->text(), QString("39.57"));  // D凸 = 39.83 - 0.26
    QCOMPARE(Field(screen, 17)->text(), QString("满足"));
    // 表2-9 under 表2-8, under its own title and headings: 紫铜、黄铜、软钢 at 1.0 mm.
    const int instruments = 2 + 22;
    QCOMPARE(table->item(instruments, 0)->text(), QString("表2-9 电器仪表行业常用冲裁间隙值 Z"));
    QCOMPARE(table->item(instruments + 1, 3)->text(), QString("紫铜、黄铜、软钢（C0.08～0.2）"));
    const int copperRow = instruments + 3 + 8;
    QCOMPARE(table->item(copperRow, 0)->text(), QString("1.0"));
    table->scrollToItem(table->item(copperRow, 4));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(copperRow, 4)).center());
    QVERIFY(fill->isEnabled());
    QTest::mouseClick(fill, Qt::LeftButton);
    QCOMPARE(Field(screen, 13)->text(), QString("0.050"));
    QCOMPARE(Field(screen, 14)->text(), QString("0.070"));
    QCOMPARE(Field(screen, 16)->text(), QString("39.78"));
    // A heading among the values, and 硬钢's Zmax that the copies lack, fill nothing.
    for (const QTableWidgetItem* nothing :
         {table->item(instruments + 2, 4), table->item(instruments + 3, 7)}) {
        table->scrollToItem(nothing);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(nothing).center());
        QVERIFY(!fill->isEnabled());
    }
    table->scrollToTop();
    // A cell the source leaves empty, and the row across the groups, fill nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 8)).center());
    QVERIFY(!fill->isEnabled());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(2, 1)).center());
    QVERIFY(!fill->isEnabled());
    QCOMPARE(warnings_->count(), 0);
    QTest::mouseClick(card->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!card->isVisible());
    QVERIFY(screen->isVisible());
}

// The card from the keyboard: Ctrl+T on its screen (said in the help and the button's
// tip), the arrows to a cell, Enter fills; Tab reaches 填入 and 退出; Escape closes.
// It closes with its screen, and fills no hidden screen.
void ScreensTest::clearanceCardWorksFromTheKeyboardAndBelongsToItsScreen()
{
    CalculatorScreen* screen = Open("die-clearance");
    QVERIFY(screen);
    QVERIFY(HelpHtml().contains("Ctrl+T"));
    QVERIFY(screen->findChild<QPushButton*>("Command2")->toolTip().contains("Ctrl+T"));
    QCOMPARE(FocusWidget(), Field(screen, 1));
    QTest::keyClick(FocusWidget(), Qt::Key_T, Qt::ControlModifier);
    CardWindow* card = shell_->clearanceCard();
    QVERIFY(card);
    QVERIFY(QTest::qWaitForWindowActive(card));
    QTableWidget* table = card->table();
    QCOMPARE(FocusWidget(), table);

    // 16Mn at 2.0 mm: right from the thickness, over the first group's pair.
    table->setCurrentCell(2 + 10, 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentColumn(), 3);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(Field(screen, 13)->text(), QString("0.260"));
    QCOMPARE(Field(screen, 14)->text(), QString("0.380"));
    QCOMPARE(Field(screen, 16)->text(), QString("39.57"));  // recalculated at once

    // Tab: 填入, 退出, the table again. Enter on 填入 fills the chosen pair.
    table->setCurrentCell(2 + 1, 2);  // the first group at 0.5 mm, its Zmax
    PressTab(table);
    QCOMPARE(FocusWidget()->objectName(), QString("Command2"));
    QTest::keyClick(FocusWidget(), Qt::Key_Return);
    QCOMPARE(Field(screen, 13)->text(), QString("0.040"));
    QCOMPARE(Field(screen, 14)->text(), QString("0.060"));
    PressTab(FocusWidget());
    QCOMPARE(FocusWidget()->objectName(), QString("Command1"));
    PressTab(FocusWidget());
    QCOMPARE(FocusWidget(), table);

    // Escape closes it; Ctrl+T brings it back.
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!card->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(FocusWidget(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(card));

    // Leaving the screen closes the card. Shown again over the menu by other means,
    // it changes nothing on the hidden screen and raises no warning there (D = 1,
    // ΔD = 0.1 with 8.0 mm of 16Mn would).
    Field(screen, 1)->setText("1");
    Field(screen, 2)->setText("0.1");
    QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(!card->isVisible());
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    const QModelIndex at8 = table->model()->index(2 + 21, 3);
    QCOMPARE(at8.data().toString(), QString("1.200"));
    table->scrollTo(at8);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(at8).center());
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(Field(screen, 13)->text(), QString("0.040"));
    QCOMPARE(Field(screen, 14)->text(), QString("0.060"));
    QCOMPARE(warnings_->count(), 0);
}

// The washer in one run: each side with its own tolerances and check, the
// clearance of 表2-8 greyed in the empty Zmin and Zmax; another material group
// from the drop-down reads its own column; no clearance is a warning that empties
// every result.
void ScreensTest::dieClearanceWorksBothSidesFromTheTable()
{
    CalculatorScreen* screen = Open("die-clearance");
    const auto shown = [&] {
        QStringList texts;
        for (int i = 15; i <= 20; ++i)
            texts.append(Field(screen, i)->text());
        return texts;
    };
    QCOMPARE(Field(screen, 13)->text(), QString());
    QCOMPARE(Field(screen, 13)->placeholderText(), QString("0.100"));
    QCOMPARE(Field(screen, 14)->placeholderText(), QString("0.140"));
    Enter(screen, 5, "0.03");  // δ凹1 of Ø40
    QCOMPARE(shown(), (QStringList{"39.83", "39.73", "不满足", "10.1", "10.2", "满足"}));
    QCOMPARE(warnings_->count(), 0);

    // 紫铜、黄铜、软钢 of 表2-9, five down the list: 0.050～0.070 at 1.0 mm.
    ChoiceField* group = screen->choice(11);
    QVERIFY(group);
    group->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(group, Qt::Key_Down);
    QCOMPARE(group->currentText(), QString("紫铜、黄铜、软钢（C0.08～0.2）"));
    PressTab(group);
    QCOMPARE(Field(screen, 13)->placeholderText(), QString("0.050"));
    QCOMPARE(Field(screen, 14)->placeholderText(), QString("0.070"));
    QCOMPARE(shown(), (QStringList{"39.83", "39.78", "不满足", "10.1", "10.15", "不满足"}));

    // Zmin = 0: no clearance, no cut.
    QCOMPARE(FocusWidget(), Field(screen, 13));
    warnings_->expect();
    QTest::keyClicks(Field(screen, 13), "0");
    PressTab(Field(screen, 13));
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(
        warnings_->last(),
        QString("最小间隙 Zmin = 0：凸模与凹模之间没有间隙，无法冲裁；请按材料和板厚输入间隙"));
    QCOMPARE(shown(), (QStringList{"", "", "", "", "", ""}));
}
