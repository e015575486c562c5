// Recalculate as texts in, texts and warnings out, for every calculator screen.

#include <QLocale>
#include <QTest>

#include "recalculation.h"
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

class RecalculationTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsReproduceTheInitialResults_data();
    void defaultsReproduceTheInitialResults();
    void unreadableInputEmptiesResultsAndNamesTheField_data();
    void unreadableInputEmptiesResultsAndNamesTheField();
    void cupWithoutFlange();
};

void RecalculationTest::defaultsReproduceTheInitialResults_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QLocale>("locale");
    for (const ScreenDefinition* screen : MenuCalculatorScreens()) {
        for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China),
                                      QLocale(QLocale::German, QLocale::Germany)}) {
            QTest::addRow("%s %s", qPrintable(screen->objectName), qPrintable(locale.name()))
                << screen->objectName << locale;
        }
    }
}

void RecalculationTest::defaultsReproduceTheInitialResults()
{
    QFETCH(QString, form);
    QFETCH(QLocale, locale);
    for (const ScreenDefinition* screen : MenuCalculatorScreens()) {
        if (screen->objectName != form)
            continue;
        const RecalculationOutcome outcome =
            RunRecalculate(*screen, DefaultInputs(*screen, locale), locale);
        QCOMPARE(outcome.resultTexts, DefaultResults(*screen, locale));
        QVERIFY(!outcome.warning);
    }
}

void RecalculationTest::unreadableInputEmptiesResultsAndNamesTheField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << 0 << "abc" << "d 的输入“abc”不是有效的数字";
    QTest::newRow("empty") << 1 << "" << "Rg 未输入数值";
    QTest::newRow("blanks") << 1 << "  " << "Rg 未输入数值";
    QTest::newRow("too large") << 2 << "1e40" << "H 的数值超出范围";
    QTest::newRow("inf") << 2 << "inf" << "H 的输入“inf”不是有效的数字";
    QTest::newRow("long paste") << 0 << QString(100, QChar('x'))
                                << "d 的输入“" + QString(40, QChar('x')) + "…”不是有效的数字";
}

void RecalculationTest::unreadableInputEmptiesResultsAndNamesTheField()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const ScreenDefinition& screen = CupWithoutFlangeScreen();
    const QLocale locale = QLocale::c();
    const RecalculationOutcome outcome =
        RunRecalculate(screen, WithInput(DefaultInputs(screen, locale), field, text), locale);
    QCOMPARE(outcome.resultTexts, QStringList{""});
    QVERIFY(outcome.warning);
    QCOMPARE(*outcome.warning, message);
}

void RecalculationTest::cupWithoutFlange()
{
    const ScreenDefinition& screen = CupWithoutFlangeScreen();
    const QLocale c = QLocale::c();
    auto run = [&](QStringList inputs) { return RunRecalculate(screen, inputs, c); };

    QCOMPARE(run({"4", "0", "3"}).resultTexts, QStringList{"8.0"});
    QCOMPARE(run({"50", "5", "40"}).resultTexts, QStringList{"100.2796"});
    QCOMPARE(run({"0", "0", "7"}).resultTexts, QStringList{"0.0"});

    // Only the first unreadable field is reported.
    QCOMPARE(*run({"x", "", "y"}).warning, QString("d 的输入“x”不是有效的数字"));

    const RecalculationOutcome negative = run({"0", "2", "10"});
    QCOMPARE(negative.resultTexts, QStringList{""});
    QCOMPARE(*negative.warning, QString("无法计算：负数不能开平方，请检查输入的参数"));

    const RecalculationOutcome tooLarge = run({"3e38", "0", "3e38"});
    QCOMPARE(tooLarge.resultTexts, QStringList{""});
    QCOMPARE(*tooLarge.warning, QString("无法计算：结果超出数值范围，请检查输入的参数"));
}

QTEST_GUILESS_MAIN(RecalculationTest)
#include "recalculation_test.moc"
