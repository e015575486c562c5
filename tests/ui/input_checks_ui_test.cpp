// SPDX-License-Identifier: MIT
// The input checks on the desktop, as a user meets them: a slip that warns (a
// corner radius inside the wall) in the warning box with the results emptied,
// and one that is noted (a shear strength in kgf/mm²) beside results that stand,
// in the calculation sheet.

#include <QLineEdit>
#include <QTest>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "shell_fixture.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {

// The main menu's buttons, as the catalogue orders them.
constexpr int kBlankingForce = 7;
constexpr int kDrawingStages = 11;

}  // namespace

class InputChecksUiTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() { QVERIFY(StartShell()); }
    void cleanup() { StopShell(); }

    void aCornerInsideTheWallWarnsAndEmptiesTheResults();
    void aStrengthInKgfIsNotedInTheSheetBesideItsResults();

private:
    static QLineEdit* Field(CalculatorScreen* screen, int number)
    {
        return screen->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
    }
};

void InputChecksUiTest::aCornerInsideTheWallWarnsAndEmptiesTheResults()
{
    CalculatorScreen* screen = Open(kDrawingStages);
    QVERIFY(screen);
    // D, d, r: the third field is the corner radius on the mid-surface.
    QTest::mouseClick(Field(screen, 3), Qt::LeftButton);
    QCOMPARE(FocusWidget(), Field(screen, 3));
    TypeInto(Field(screen, 3), QStringLiteral("0.3"));
    warnings_->expect();
    PressTab(Field(screen, 3));
    QCOMPARE(warnings_->texts(), QStringList{QStringLiteral(
                                     "圆角半径 r = 0.3 小于板厚的一半 t/2 = 0.4：r 按料厚中面计，"
                                     "内圆角半径 r - t/2 将为负数，请检查 r 与 t")});
    // The results are empty; the typed text stays as typed.
    const int firstResult = screen->inputCount() + 1;
    QCOMPARE(Field(screen, firstResult)->text(), QString());
    QCOMPARE(Field(screen, 3)->text(), QStringLiteral("0.3"));
}

void InputChecksUiTest::aStrengthInKgfIsNotedInTheSheetBesideItsResults()
{
    CalculatorScreen* screen = Open(kBlankingForce);
    QVERIFY(screen);
    // L, t, τ: 36 kgf/mm² typed as MPa.
    QTest::mouseClick(Field(screen, 3), Qt::LeftButton);
    TypeInto(Field(screen, 3), QStringLiteral("36"));
    PressTab(Field(screen, 3));
    QCOMPARE(warnings_->count(), 0);  // a note is no warning box
    const int firstResult = screen->inputCount() + 1;
    QCOMPARE(Field(screen, firstResult)->text(), QStringLiteral("7.488"));
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = screen->calculationSheet();
    QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    QVERIFY2(sheet->Text().contains(QStringLiteral(
                 "提示：τ = 36，低于 50 MPa：是否按 kgf/mm² 输入了？1 kgf/mm² = 9.80665 MPa，"
                 "请换算为 MPa\n")),
             qPrintable(sheet->Text()));
    QCOMPARE(warnings_->count(), 0);
}

QTEST_MAIN(InputChecksUiTest)
#include "input_checks_ui_test.moc"
