// SPDX-License-Identifier: MIT
// A screen's Recalculate as the desktop wires it: the screen's calculator, the
// field texts as a QStringList, the QLocale's number format, and the failure
// policy as the screen applies it.

#include <QLocale>
#include <QTest>

#include "number_io.h"
#include "screen_run.h"
#include "screens/calculator_screens.h"

using namespace tavrisk;

namespace {

QStringList DefaultInputs(const ScreenDefinition& screen, const QLocale& locale)
{
    QStringList texts;
    for (const FieldDefinition& field : screen.inputs)
        texts.append(LocalizeDefaultText(field.defaultText, locale));
    return texts;
}

QStringList DefaultResults(const ScreenDefinition& screen, const QLocale& locale)
{
    QStringList texts;
    for (const FieldDefinition& field : screen.results)
        texts.append(LocalizeDefaultText(field.defaultText, locale));
    return texts;
}

QStringList WithInput(QStringList texts, int index, const QString& text)
{
    texts[index] = text;
    return texts;
}

}  // namespace

class ScreenRunTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsReproduceTheInitialResults_data();
    void defaultsReproduceTheInitialResults();
    void unreadableInputEmptiesResultsAndNamesTheField_data();
    void unreadableInputEmptiesResultsAndNamesTheField();
    void localeReachesTheEngine_data();
    void localeReachesTheEngine();
    void failurePolicyAsTheScreenSeesIt_data();
    void failurePolicyAsTheScreenSeesIt();
};

void ScreenRunTest::defaultsReproduceTheInitialResults_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QLocale>("locale");
    for (const ScreenDefinition* screen : MenuCalculatorScreens()) {
        for (const QLocale& locale :
             {QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::German, QLocale::Germany),
              QLocale(QLocale::Swedish, QLocale::Sweden)}) {
            QTest::addRow("%s %s", qPrintable(screen->objectName), qPrintable(locale.name()))
                << screen->objectName << locale;
        }
    }
}

void ScreenRunTest::defaultsReproduceTheInitialResults()
{
    QFETCH(QString, form);
    QFETCH(QLocale, locale);
    for (const ScreenDefinition* screen : MenuCalculatorScreens()) {
        if (screen->objectName != form)
            continue;
        const ScreenOutcome outcome = RunScreen(*screen, DefaultInputs(*screen, locale), locale);
        QCOMPARE(outcome.resultTexts, DefaultResults(*screen, locale));
        QVERIFY(!outcome.warning);
    }
}

void ScreenRunTest::unreadableInputEmptiesResultsAndNamesTheField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << 0 << "abc"
                             << "d 的输入“abc”不是有效的数字";
    QTest::newRow("empty") << 1 << ""
                           << "Rg 未输入数值";
    QTest::newRow("blanks") << 1 << "  "
                            << "Rg 未输入数值";
    QTest::newRow("too large") << 2 << "1e40"
                               << "H 的数值超出范围";
    QTest::newRow("inf") << 2 << "inf"
                         << "H 的输入“inf”不是有效的数字";
    QTest::newRow("long paste") << 0 << QString(100, QChar('x'))
                                << "d 的输入“" + QString(40, QChar('x')) + "…”不是有效的数字";
}

void ScreenRunTest::unreadableInputEmptiesResultsAndNamesTheField()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const ScreenDefinition& screen = *ScreenLayoutOf("cup");
    const QLocale locale = QLocale::c();
    const ScreenOutcome outcome =
        RunScreen(screen, WithInput(DefaultInputs(screen, locale), field, text), locale);
    QCOMPARE(outcome.resultTexts, QStringList{""});
    QVERIFY(outcome.warning);
    QCOMPARE(*outcome.warning, message);
}

namespace {

const ScreenDefinition& ScreenNamed(const QString& form)
{
    for (const ScreenDefinition* screen : MenuCalculatorScreens()) {
        if (screen->objectName == form)
            return *screen;
    }
    qFatal("no screen %s", qPrintable(form));
}

}  // namespace

// The texts of the screen's fields reach the engine as typed, read with the
// separator and minus sign of the QLocale, and the results come back in it.
// (The worked examples themselves are the engine's: tests/core/calculator_test.cpp.)
void ScreenRunTest::localeReachesTheEngine_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("warning");
    QTest::newRow("zh_CN full-width")
        << "Form4" << QLocale(QLocale::Chinese, QLocale::China) << QStringList{"１０", "２", "１０"}
        << QStringList{"21.5258"} << "";
    QTest::newRow("de_DE comma") << "Form4" << QLocale(QLocale::German, QLocale::Germany)
                                 << QStringList{"10,5", "2", "10"} << QStringList{"22,1786"} << "";
    QTest::newRow("sv_SE minus U+2212")
        << "Form8" << QLocale(QLocale::Swedish, QLocale::Sweden)
        << QStringList{"\u22121", "33,8", "0,8", "211000", "400"}
        << QStringList{"-1,0072", "33,5597"}  // written with the ASCII minus
        << "R/t<5,曲率半径回弹量不大,角度回弹请查有关手册";
    QTest::newRow("de_DE full stop refused")
        << "Form4" << QLocale(QLocale::German, QLocale::Germany) << QStringList{"10.5", "2", "10"}
        << QStringList{""} << "d 的输入“10.5”不是有效的数字";
}

void ScreenRunTest::localeReachesTheEngine()
{
    QFETCH(QString, form);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QString, warning);
    const ScreenOutcome outcome = RunScreen(ScreenNamed(form), inputs, locale);
    QCOMPARE(outcome.resultTexts, results);
    QCOMPARE(outcome.warning.value_or(QString()), warning);
}

// The failure policy as the screen applies it: one text per result field, those
// written before an arithmetic failure kept, the rest empty, and one warning.
void ScreenRunTest::failurePolicyAsTheScreenSeesIt_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("warning");
    const QString outOfRange = "无法计算：结果超出数值范围，请检查输入的参数";
    QTest::newRow("first unreadable input only")
        << "Form4" << QStringList{"x", "", "y"} << QStringList{""} << "d 的输入“x”不是有效的数字";
    QTest::newRow("negative root") << "Form4" << QStringList{"0", "2", "10"} << QStringList{""}
                                   << "无法计算：负数不能开平方，请检查输入的参数";
    // A failure after some results were written empties those too.
    QTest::newRow("U length too large, every result emptied")
        << "Form3" << QStringList{"3e38", "3e38", "3e38", "0.5", "5", "5", "90", "90"}
        << QStringList{"", "", ""} << outOfRange;
    QTest::newRow("drawn h1 too large, every result emptied")
        << "Form7" << QStringList{"-3.4e38", "0", "0", "2e38", "-1"} << QStringList{"", "", ""}
        << outOfRange;
}

void ScreenRunTest::failurePolicyAsTheScreenSeesIt()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QString, warning);
    const ScreenOutcome outcome = RunScreen(ScreenNamed(form), inputs, QLocale::c());
    QCOMPARE(outcome.resultTexts, results);
    QCOMPARE(outcome.warning.value_or(QString()), warning);
}

QTEST_GUILESS_MAIN(ScreenRunTest)
#include "screen_run_test.moc"
