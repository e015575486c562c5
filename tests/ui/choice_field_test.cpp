// SPDX-License-Identifier: MIT
// A choice input on a real screen, built by the pattern from the tests' own
// calculator: a drop-down placed and labelled as a field, in the Tab cycle as any
// field, chosen with the arrows or by typing the start of a text, recalculating
// when it is left (Tab, a click elsewhere, the close box) and not when its list
// opens or a choice is made; the sheet shows the text chosen.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "application_setup.h"
#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "choice_calculator.h"
#include "choice_field.h"
#include "input_field.h"
#include "twips.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {

const ScreenDefinition& ChoiceStripScreen()
{
    static const ScreenDefinition screen = DefineScreen(
        ChoiceStripCalculator(), {
                                     .objectName = "FormChoice",
                                     .clientSize = {6315, 3000},
                                     .labelLeft = 150,
                                     .fieldLeft = 900,
                                     .inputs = {{"Label1", 100}, {"Label2", 400}, {"Label3", 700}},
                                     // Set apart under the 计算书 button: a calculator
                                     // outside the catalogue has no gap above its results.
                                     .results = {{"Label4", 1500, 950}, {"Label5", 1800, 950}},
                                     .exitButton = {100, 2300, 1650, 500},
                                     .diagramGeometry = {2500, 100, 3700, 2700},
                                 });
    return screen;
}

}  // namespace

class ChoiceFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
    void init();
    void cleanup();

    void placedAndNamedAsAField();
    void tabGoesThroughItAsThroughAnyField();
    void arrowsChooseAndLeavingRecalculates();
    void typingTheStartOfATextChoosesIt();
    void itsListOpeningAndClosingIsNoLeave();
    void closeBoxTakesInAChoiceNotYetLeft();
    void theSheetShowsTheChosenText();

private:
    QLineEdit* Field(const char* name) const { return screen_->findChild<QLineEdit*>(name); }
    ChoiceField* Shape() const { return screen_->findChild<ChoiceField*>("Text2"); }
    QPushButton* Exit() const { return screen_->findChild<QPushButton*>("Command1"); }
    QString Length() const { return Field("Text4")->text(); }

    std::unique_ptr<CalculatorScreen> screen_;
    std::unique_ptr<WarningCatcher> warnings_;
};

void ChoiceFieldTest::init()
{
    warnings_ = std::make_unique<WarningCatcher>();
    screen_ = std::make_unique<CalculatorScreen>(ChoiceStripScreen());
    ShowWindow(screen_.get());
    QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
}

void ChoiceFieldTest::cleanup()
{
    screen_.reset();
    QCOMPARE(warnings_->count(), 0);
    warnings_.reset();
}

void ChoiceFieldTest::placedAndNamedAsAField()
{
    ChoiceField* shape = Shape();
    QVERIFY(shape);
    QCOMPARE(screen_->choice(1), shape);
    QCOMPARE(screen_->input(1), nullptr);
    QCOMPARE(screen_->inputControl(1), shape);
    QVERIFY(!shape->isEditable());
    // Where a field stands, at least as wide as a field and the unit a choice does
    // not have (45 + 450 twips), and wide enough for its longest text.
    const QRect field = TwipsRect(900, 400, 1000 + 45 + 450, 270);
    QCOMPARE(shape->geometry().topLeft(), field.topLeft());
    QCOMPARE(shape->geometry().height(), field.height());
    QVERIFY(shape->geometry().width() >= field.width());
    QVERIFY(shape->geometry().width() >=
            shape->fontMetrics().horizontalAdvance(QStringLiteral("straight")));
    QCOMPARE(shape->geometry().left(), Field("Text1")->geometry().left());
    QCOMPARE(shape->geometry().height(), Field("Text1")->geometry().height());
    QCOMPARE(shape->count(), 3);
    QCOMPARE(shape->itemText(0), QString("L形"));
    QCOMPARE(shape->itemText(1), QString("U形"));
    QCOMPARE(shape->itemText(2), QString("straight"));
    QCOMPARE(shape->currentText(), QString("L形"));
    QCOMPARE(screen_->inputText(1), QString("L形"));
    QCOMPARE(shape->accessibleName(), QString("形状"));
    QCOMPARE(shape->toolTip(), QString("形状：板条弯成的形状"));
    auto* label = screen_->findChild<QLabel*>("Label2");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("形状 ="));
    QCOMPARE(label->buddy(), shape);
    QCOMPARE(Length(), QString("30.0"));
}

void ChoiceFieldTest::tabGoesThroughItAsThroughAnyField()
{
    QCOMPARE(FocusWidget(), Field("Text1"));
    const QList<QWidget*> forward{Shape(), Field("Text3"), Exit(), Field("Text1"), Shape()};
    for (QWidget* next : forward) {
        PressTab(FocusWidget());
        QCOMPARE(FocusWidget(), next);
    }
    const QList<QWidget*> backward{Field("Text1"), Exit(), Field("Text3"), Shape()};
    for (QWidget* next : backward) {
        PressTab(FocusWidget(), Qt::ShiftModifier);
        QCOMPARE(FocusWidget(), next);
    }
    // Passing through chose nothing.
    QCOMPARE(Shape()->currentText(), QString("L形"));
    QCOMPARE(Length(), QString("30.0"));
}

void ChoiceFieldTest::arrowsChooseAndLeavingRecalculates()
{
    QSignalSpy runs(screen_.get(), &CalculatorScreen::recalculated);
    PressTab(Field("Text1"));
    QCOMPARE(runs.count(), 1);  // Text1 left
    QCOMPARE(FocusWidget(), Shape());
    QTest::keyClick(Shape(), Qt::Key_Down);
    QCOMPARE(Shape()->currentText(), QString("U形"));
    QTest::keyClick(Shape(), Qt::Key_Down);
    QCOMPARE(Shape()->currentText(), QString("straight"));
    QTest::keyClick(Shape(), Qt::Key_Up);
    QCOMPARE(Shape()->currentText(), QString("U形"));
    // Choosing alone recalculates nothing: the results wait for the leave.
    QCOMPARE(runs.count(), 1);
    QCOMPARE(Length(), QString("30.0"));
    PressTab(Shape());
    QCOMPARE(runs.count(), 2);
    QCOMPARE(Length(), QString("50.0"));
    QCOMPARE(Field("Text5")->text(), QString("1"));
    // The next field's text is selected for overtyping, as after any field.
    QCOMPARE(FocusWidget(), Field("Text3"));
    QCOMPARE(Field("Text3")->selectedText(), QString("20"));
    // Coming back by Shift+Tab and leaving by a click runs it again, once.
    PressTab(Field("Text3"), Qt::ShiftModifier);
    QCOMPARE(runs.count(), 3);
    QTest::keyClick(Shape(), Qt::Key_Up);
    QTest::mouseClick(Field("Text1"), Qt::LeftButton);
    QCOMPARE(FocusWidget(), Field("Text1"));
    QCOMPARE(runs.count(), 4);
    QCOMPARE(Length(), QString("30.0"));
    QCOMPARE(Field("Text5")->text(), QString("0"));
}

void ChoiceFieldTest::typingTheStartOfATextChoosesIt()
{
    PressTab(Field("Text1"));
    QTest::keyClicks(Shape(), "st");
    QCOMPARE(Shape()->currentText(), QString("straight"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search, not "stu"
    QTest::keyClicks(Shape(), "u");
    QCOMPARE(Shape()->currentText(), QString("U形"));
    PressTab(Shape());
    QCOMPARE(Length(), QString("50.0"));
}

void ChoiceFieldTest::itsListOpeningAndClosingIsNoLeave()
{
    QSignalSpy runs(screen_.get(), &CalculatorScreen::recalculated);
    PressTab(Field("Text1"));
    QCOMPARE(runs.count(), 1);
    // Alt+Down opens the list: the list takes the focus as a popup.
    QTest::keyClick(Shape(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = Shape()->view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QTRY_COMPARE(FocusWidget(), static_cast<QWidget*>(Shape()));
    QCOMPARE(Shape()->currentText(), QString("straight"));
    QCOMPARE(runs.count(), 1);  // neither the list nor the choice left the field
    QCOMPARE(Length(), QString("30.0"));
    PressTab(Shape());
    QCOMPARE(runs.count(), 2);
    QCOMPARE(Length(), QString("10.0"));
}

void ChoiceFieldTest::closeBoxTakesInAChoiceNotYetLeft()
{
    QSignalSpy exits(screen_.get(), &CalculatorScreen::exitRequested);
    QSignalSpy runs(screen_.get(), &CalculatorScreen::recalculated);
    PressTab(Field("Text1"));
    QTest::keyClick(Shape(), Qt::Key_Down);
    screen_->close();  // what the window manager's close box does
    QCOMPARE(runs.count(), 2);
    QCOMPARE(Length(), QString("50.0"));
    QCOMPARE(exits.count(), 1);
}

void ChoiceFieldTest::theSheetShowsTheChosenText()
{
    PressTab(Field("Text1"));
    QTest::keyClick(Shape(), Qt::Key_Down);
    // Ctrl+P with the choice not yet left: the sheet takes it in first.
    QTest::keyClick(Shape(), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = screen_->calculationSheet();
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(Length(), QString("50.0"));
    const QString text = sheet->Text();
    QVERIFY2(text.contains(QStringLiteral("形状 = U形")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("U形")), qPrintable(text));
    QVERIFY2(sheet->Tsv().contains(QStringLiteral("形状\tU形\n")), qPrintable(sheet->Tsv()));
    sheet->close();
}

QTEST_MAIN(ChoiceFieldTest)
#include "choice_field_test.moc"
