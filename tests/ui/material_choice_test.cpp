// SPDX-License-Identifier: MIT
// The material choice on the real screens: every screen whose calculator has σb,
// τ, σs or E has one; choosing each row of the table by the keyboard fills those
// fields with the table's values (a force the upper end of a range, a maximum or a
// typical value, springback a typical value only) and empties those the row has
// no usable value for, saying which and why; an emptied field left empty warns,
// a value typed into it wins; an overtyped field shows "已修改", and the sheet
// names the material and its source.

#include <QAbstractItemView>
#include <QApplication>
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
    void switchingMaterialEmptiesWhatTheNewOneLeavesToTheUser();
};

namespace {

// What the table says a field gets, read from the table itself: the forces (τ,
// σb) the upper end of a range, a maximum or the typical value, springback (σs,
// E) the typical value; an empty field where the source gives only a minimum or
// no value.
QString Expected(const MaterialRow& row, const std::string& symbol)
{
    const MaterialValue* value = row.Find(symbol);
    if (!value || value->kind == MaterialValueKind::Minimum)
        return {};
    const bool force = symbol == "τ" || symbol == "σb";
    if (value->kind == MaterialValueKind::Typical)
        return QString::number(value->low);
    return force ? QString::number(value->high) : QString();
}

int MenuOf(const char* id)
{
    for (int menu = 0; menu < static_cast<int>(Calculators().size()); ++menu)
        if (Calculators()[static_cast<std::size_t>(menu)]->id == id)
            return menu;
    return -1;
}

InputField* FieldOf(CalculatorScreen* screen, const char* symbol)
{
    for (int i = 0; i < screen->inputCount(); ++i)
        if (screen->definition().calculator->inputs[static_cast<std::size_t>(i)].symbol == symbol)
            return screen->input(i);
    return nullptr;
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
                before << screen->inputText(i);
            QTest::keyClick(choice, Qt::Key_Down);
            QTRY_COMPARE(choice->currentText(), QString::fromStdString(MaterialChoiceText(row)));
            QCOMPARE(screen->material(), &row);
            bool emptied = false;
            for (int i = 0; i < screen->inputCount(); ++i) {
                const std::string& symbol = calculator.inputs[static_cast<std::size_t>(i)].symbol;
                QString expected = Takes(symbol) ? Expected(row, symbol) : before[i];
                emptied = emptied || (Takes(symbol) && expected.isEmpty());
                // A choice of table rows by material follows the material too.
                for (const MaterialFill& fill : MaterialFills(calculator, row))
                    if (fill.input == static_cast<std::size_t>(i) && fill.text &&
                        calculator.inputs[fill.input].IsChoice())
                        expected = QString::fromStdString(*fill.text);
                QVERIFY2(screen->inputText(i) == expected,
                         qPrintable(QString::fromStdString(row.name + " " + symbol) + ": " +
                                    screen->inputText(i)));
            }
            // A field left to the user is said, and no result stands beside it.
            const QString status = screen->materialStatus()->accessibleName();
            QVERIFY2(status.startsWith(QStringLiteral("需自填：")) == emptied, qPrintable(status));
            QVERIFY(!status.contains(QStringLiteral("已修改")));
            if (emptied)
                for (int r = 0; r < static_cast<int>(calculator.results.size()); ++r)
                    QVERIFY2(screen->result(r)->text().isEmpty(), row.name.c_str());
        }
        QCOMPARE(warnings_->count(), 0);
        QTest::mouseClick(screen->findChild<QWidget*>("Command1"), Qt::LeftButton);
    }
    QVERIFY(screensWithChoice >= 4);
}

void MaterialChoiceTest::anOvertypedFieldShowsModifiedAndTheSheetNamesTheSource()
{
    CalculatorScreen* screen = Open(MenuOf("blanking-force"));
    QVERIFY(screen);
    QComboBox* choice = screen->materialChoice();
    QVERIFY(choice);
    FocusChoice(choice);
    const int q235 = choice->findText(QStringLiteral("Q235"));
    QVERIFY(q235 > 0);
    for (int i = 0; i < q235; ++i)
        QTest::keyClick(choice, Qt::Key_Down);
    QTRY_COMPARE(choice->currentText(), QStringLiteral("Q235"));
    InputField* tau = screen->input(2);
    QCOMPARE(tau->accessibleName(), QStringLiteral("τ"));
    QCOMPARE(tau->text(), QStringLiteral("380"));  // the handbook's 310～380, its upper end
    QCOMPARE(screen->result(0)->text(), QStringLiteral("79.04"));  // 1.3·160·1·380 N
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
    for (const char* part : {"材料 Q235", "GB/T 700-1988", "lh-gg.com", "取上限 380",
                             "已修改：按输入的“360”计算", "常用材料抗剪强度", "doczj.com"})
        QVERIFY2(sheet.contains(QString::fromUtf8(part)), part);
    QCOMPARE(warnings_->count(), 0);
}

// Q235 then 65Mn: σb and τ are not kept from Q235 under 65Mn's name. The fields
// 65Mn has no usable value for are emptied and said; left empty, the field warns
// with the engine's text; typed, the value is computed with.
void MaterialChoiceTest::switchingMaterialEmptiesWhatTheNewOneLeavesToTheUser()
{
    CalculatorScreen* screen = Open(MenuOf("cup-process"));
    QVERIFY(screen);
    QComboBox* choice = screen->materialChoice();
    QVERIFY(choice);
    InputField* sigmaB = FieldOf(screen, "σb");
    InputField* tau = FieldOf(screen, "τ");
    QVERIFY(sigmaB && tau);

    FocusChoice(choice);
    const int q235 = choice->findText(QStringLiteral("Q235"));
    for (int i = 0; i < q235; ++i)
        QTest::keyClick(choice, Qt::Key_Down);
    QTRY_COMPARE(choice->currentText(), QStringLiteral("Q235"));
    QCOMPARE(sigmaB->text(), QStringLiteral("500"));
    QCOMPARE(tau->text(), QStringLiteral("380"));
    QVERIFY(!screen->result(0)->text().isEmpty());

    const int mn65 = choice->findText(QStringLiteral("65Mn"));
    QVERIFY(mn65 > q235);
    for (int i = q235; i < mn65; ++i)
        QTest::keyClick(choice, Qt::Key_Down);
    QTRY_COMPARE(choice->currentText(), QStringLiteral("65Mn"));
    QCOMPARE(sigmaB->text(), QString());
    QCOMPARE(tau->text(), QString());
    for (int r = 0; r < static_cast<int>(screen->definition().calculator->results.size()); ++r)
        QCOMPARE(screen->result(r)->text(), QString());
    QCOMPARE(screen->materialStatus()->accessibleName(),
             QStringLiteral("需自填：σb（65Mn 在材料表中只有最小值 ≥735，冲压力不能按下限计算）、"
                            "τ（65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算）"));
    QCOMPARE(warnings_->count(), 0);

    // σb typed; τ entered and left empty: τ's warning, from the engine.
    QTest::mouseClick(sigmaB, Qt::LeftButton);
    QTest::keyClicks(sigmaB, QStringLiteral("800"));
    QTest::mouseClick(tau, Qt::LeftButton);
    QCOMPARE(warnings_->count(), 0);  // σb left with a value: τ is the next to wait
    warnings_->expect();
    PressTab(tau);
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(),
             QStringLiteral("τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ"));
    QCOMPARE(screen->result(0)->text(), QString());
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // τ typed: computed with both typed values, and the status says so.
    QTest::mouseClick(tau, Qt::LeftButton);
    QTRY_COMPARE(FocusWidget(), static_cast<QWidget*>(tau));
    QTest::keyClicks(tau, QStringLiteral("600"));
    PressTab(tau);
    QTRY_VERIFY(!screen->result(0)->text().isEmpty());
    QCOMPARE(screen->materialStatus()->accessibleName(), QStringLiteral("按输入：σb、τ"));
    QCOMPARE(warnings_->count(), 1);
}

QTEST_MAIN(MaterialChoiceTest)
#include "material_choice_test.moc"
