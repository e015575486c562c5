// SPDX-License-Identifier: MIT
// The material choice on the real screens: every screen whose calculator has σb,
// τ, σs or E has one; choosing each row of the table by the keyboard fills those
// fields with the table's values (a force the upper end of a range or a typical
// value, springback a typical value only, the rest left as they were), an
// overtyped field shows "已修改", and the sheet names the material and its source.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "input_field.h"
#include "materials.h"
#include "shell_fixture.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class MaterialChoiceTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() { QVERIFY(StartShell()); }
    void cleanup() { StopShell(); }

    void everyRowFillsTheTablesValues();
    void anOvertypedFieldShowsModifiedAndTheSheetNamesTheSource();
};

namespace {

// What the table says a field gets, read from the table itself: the forces (τ,
// σb) the upper end of a range or the typical value, springback (σs, E) the
// typical value; nothing where the source gives only a minimum or no value.
std::optional<QString> Expected(const MaterialRow& row, const std::string& symbol)
{
    const MaterialValue* value = row.Find(symbol);
    if (!value || value->kind == MaterialValueKind::Minimum)
        return std::nullopt;
    const bool force = symbol == "τ" || symbol == "σb";
    if (value->kind == MaterialValueKind::Range)
        return force ? std::optional(QString::number(value->high)) : std::nullopt;
    return QString::number(value->low);
}

bool Takes(const std::string& symbol)
{
    return symbol == "τ" || symbol == "σb" || symbol == "σs" || symbol == "E";
}

// Opens the choice with a click, as a user does, and closes its list again: the
// choice then has the keyboard.
void FocusChoice(QComboBox* choice)
{
    QTest::mouseClick(choice, Qt::LeftButton);
    QTRY_VERIFY(choice->view()->isVisible());
    QTest::keyClick(choice->view(), Qt::Key_Escape);
    QTRY_VERIFY(!choice->view()->isVisible());
    QTRY_COMPARE(FocusWidget(), choice);
}

}  // namespace

void MaterialChoiceTest::everyRowFillsTheTablesValues()
{
    int screensWithChoice = 0;
    for (int menu = 0; menu < static_cast<int>(Calculators().size()); ++menu) {
        CalculatorScreen* screen = Open(menu);
        QVERIFY(screen);
        const Calculator& calculator = *screen->definition().calculator;
        bool takes = false;
        for (const InputDefinition& input : calculator.inputs)
            takes = takes || Takes(input.symbol);
        QCOMPARE(screen->materialChoice() != nullptr, takes);
        if (!takes) {
            QTest::mouseClick(screen->findChild<QWidget*>("Command1"), Qt::LeftButton);
            continue;
        }
        ++screensWithChoice;
        QComboBox* choice = screen->materialChoice();
        // Whole in the window, clear of the diagram and of every field.
        QVERIFY(choice->isVisible() && screen->rect().contains(choice->geometry()));
        const QWidget* diagram =
            screen->findChild<QWidget*>(screen->definition().diagramObjectName);
        for (const QWidget* part :
             {static_cast<QWidget*>(choice), static_cast<QWidget*>(screen->materialStatus())}) {
            QVERIFY(!part->geometry().intersects(diagram->geometry()));
            for (const QLineEdit* field : screen->findChildren<QLineEdit*>())
                QVERIFY(field == choice->lineEdit() ||
                        !part->geometry().intersects(field->geometry()));
        }
        QCOMPARE(choice->count(), static_cast<int>(MaterialTable().size()) + 1);
        FocusChoice(choice);
        for (const MaterialRow& row : MaterialTable()) {
            QStringList before;
            for (int i = 0; i < screen->inputCount(); ++i)
                before << screen->input(i)->text();
            QTest::keyClick(choice, Qt::Key_Down);
            QTRY_COMPARE(choice->currentText(), QString::fromStdString(row.name));
            QCOMPARE(screen->material(), &row);
            for (int i = 0; i < screen->inputCount(); ++i) {
                const std::string& symbol = calculator.inputs[static_cast<std::size_t>(i)].symbol;
                const std::optional<QString> expected =
                    Takes(symbol) ? Expected(row, symbol) : std::nullopt;
                QVERIFY2(screen->input(i)->text() == expected.value_or(before[i]),
                         qPrintable(QString::fromStdString(row.name + " " + symbol) + ": " +
                                    screen->input(i)->text()));
            }
            QVERIFY(!screen->materialStatus()->text().contains(QStringLiteral("已修改")));
        }
        QCOMPARE(warnings_->count(), 0);
        QTest::mouseClick(screen->findChild<QWidget*>("Command1"), Qt::LeftButton);
    }
    QVERIFY(screensWithChoice >= 4);
}

void MaterialChoiceTest::anOvertypedFieldShowsModifiedAndTheSheetNamesTheSource()
{
    int blanking = -1;
    for (int menu = 0; menu < static_cast<int>(Calculators().size()); ++menu)
        if (Calculators()[static_cast<std::size_t>(menu)]->id == "blanking-force")
            blanking = menu;
    CalculatorScreen* screen = Open(blanking);
    QVERIFY(screen);
    QComboBox* choice = screen->materialChoice();
    QVERIFY(choice);
    FocusChoice(choice);
    QTest::keyClick(choice, Qt::Key_Down);  // Q235, the table's first row
    QTRY_COMPARE(choice->currentText(), QStringLiteral("Q235"));
    InputField* tau = screen->input(2);
    QCOMPARE(tau->accessibleName(), QStringLiteral("τ"));
    QCOMPARE(tau->text(), QStringLiteral("400"));
    QCOMPARE(screen->result(0)->text(), QStringLiteral("83.2"));  // 1.3·160·1·400 N
    QVERIFY(!screen->materialStatus()->text().contains(QStringLiteral("已修改")));

    // Alt+M from a field reaches the choice, as the label's underlined M says; the
    // field is left on the way.
    auto* label = screen->findChild<QLabel*>(QStringLiteral("MaterialLabel"));
    QCOMPARE(label->text(), QStringLiteral("材料(&M)"));
    QCOMPARE(label->buddy(), static_cast<QWidget*>(choice));
    QVERIFY(label->width() >= label->sizeHint().width());
    QTest::mouseClick(screen->input(0), Qt::LeftButton);
    QTest::keyClick(screen->input(0), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(FocusWidget(), static_cast<QWidget*>(choice));

    // Overtyped and left: computed as typed, and the choice says so.
    QTest::mouseClick(tau, Qt::LeftButton);
    tau->selectAll();
    QTest::keyClicks(tau, QStringLiteral("360"));
    PressTab(tau);
    QTRY_COMPARE(screen->result(0)->text(), QStringLiteral("74.88"));
    QCOMPARE(screen->materialStatus()->text(), QStringLiteral("已修改：τ"));
    QVERIFY(screen->materialStatus()->toolTip().contains(QStringLiteral("lh-gg.com")));

    QTest::keyClick(FocusWidget(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(screen->calculationSheet() && screen->calculationSheet()->isVisible());
    const QString sheet = screen->calculationSheet()->document()->toPlainText();
    for (const char* part : {"材料 Q235", "GB/T 700-1988", "lh-gg.com", "取上限 400",
                             "已修改：按输入的“360”计算", "τ≈0.8·σb"})
        QVERIFY2(sheet.contains(QString::fromUtf8(part)), part);
    QCOMPARE(warnings_->count(), 0);
}

QTEST_MAIN(MaterialChoiceTest)
#include "material_choice_test.moc"
