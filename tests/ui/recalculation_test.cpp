// SPDX-License-Identifier: MIT
// Recalculate as texts in, texts and warnings out, for every calculator screen.

#include <QLocale>
#include <QTest>

#include "number_io.h"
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
    void workedExamplesAndWarnings_data();
    void workedExamplesAndWarnings();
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
        const ScreenOutcome outcome =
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
    const ScreenOutcome outcome =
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

    const ScreenOutcome negative = run({"0", "2", "10"});
    QCOMPARE(negative.resultTexts, QStringList{""});
    QCOMPARE(*negative.warning, QString("无法计算：负数不能开平方，请检查输入的参数"));

    const ScreenOutcome tooLarge = run({"3e38", "0", "3e38"});
    QCOMPARE(tooLarge.resultTexts, QStringList{""});
    QCOMPARE(*tooLarge.warning, QString("无法计算：结果超出数值范围，请检查输入的参数"));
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

const QString kBendGuard = "R/t<0.1,请用其它方法计算展开件的长度";
const QString kDivisionByZero = "无法计算：除数为零，请检查输入的参数";

}  // namespace

void RecalculationTest::workedExamplesAndWarnings_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("warning");

    // L bend: L1, L2, T, R, a → K, L.
    QTest::newRow("L ratio 0.08") << "Form2" << QStringList{"10", "10", "0.5", "0.04", "90"}
                                  << QStringList{"", ""} << kBendGuard;
    QTest::newRow("L R = 0") << "Form2" << QStringList{"10", "10", "0.5", "0", "90"}
                             << QStringList{"", ""} << kBendGuard;
    QTest::newRow("L ratio exactly 0.1") << "Form2" << QStringList{"10", "10", "0.5", "0.05", "90"}
                                         << QStringList{"0.23", "20.2592"} << "";
    QTest::newRow("L ratio 2.5") << "Form2" << QStringList{"10", "10", "1", "2.5", "90"}
                                 << QStringList{"0.455", "24.6417"} << "";
    QTest::newRow("L ratio 6.5") << "Form2" << QStringList{"10", "10", "0.5", "3.25", "90"}
                                 << QStringList{"0.5", "25.4978"} << "";
    QTest::newRow("L ratio 10") << "Form2" << QStringList{"10", "10", "0.5", "5", "90"}
                                << QStringList{"0.5", "28.2467"} << "";
    QTest::newRow("L a = 0") << "Form2" << QStringList{"10", "10", "0.5", "0.5", "0"}
                             << QStringList{"0.41", "20.0"} << "";
    QTest::newRow("L a = 180") << "Form2" << QStringList{"10", "10", "0.5", "0.5", "180"}
                               << QStringList{"0.41", "22.2148"} << "";
    QTest::newRow("L T = 0") << "Form2" << QStringList{"10", "10", "0", "0.5", "90"}
                             << QStringList{"", ""} << kDivisionByZero;

    // U bend: L1, L2, L3, T, R1, R2, a1, a2 → K1, K2, L.
    const QStringList u{"10", "10", "10", "0.5", "0.5", "0.5", "90", "90"};
    auto U = [&u](int index, const QString& text, int index2 = -1, const QString& text2 = {}) {
        QStringList inputs = WithInput(u, index, text);
        return index2 < 0 ? inputs : WithInput(inputs, index2, text2);
    };
    QTest::newRow("U both low") << "Form3" << U(4, "0.04", 5, "0.04") << QStringList{"", "", ""}
                                << "R1/t<0.1和R2/t<0.1,请用其它方法计算展开件的长度";
    QTest::newRow("U first low") << "Form3" << U(4, "0.04") << QStringList{"", "", ""}
                                 << "R1/t<0.1,请用其它方法计算展开件的长度";
    QTest::newRow("U second low") << "Form3" << U(5, "0.04") << QStringList{"", "", ""}
                                  << "R2/t<0.1,请用其它方法计算展开件的长度";
    QTest::newRow("U second beyond") << "Form3" << U(5, "5")
                                     << QStringList{"0.41", "0.5", "39.3541"} << "";
    QTest::newRow("U first beyond") << "Form3" << U(4, "5")
                                    << QStringList{"0.5", "0.41", "39.3541"} << "";
    QTest::newRow("U both beyond") << "Form3" << U(4, "5", 5, "5")
                                   << QStringList{"0.5", "0.5", "46.4934"} << "";
    QTest::newRow("U first 6.5") << "Form3" << U(4, "3.25") << QStringList{"0.5", "0.41", "36.6052"}
                                 << "";
    QTest::newRow("U first 0.1") << "Form3" << U(4, "0.05") << QStringList{"0.23", "0.41", "31.3666"}
                                 << "";
    QTest::newRow("U no bends") << "Form3" << U(6, "0", 7, "0") << QStringList{"0.41", "0.41", "30.0"}
                                << "";
    QTest::newRow("U length too large")
        << "Form3" << QStringList{"3e38", "3e38", "3e38", "0.5", "5", "5", "90", "90"}
        << QStringList{"0.5", "0.5", ""} << "无法计算：结果超出数值范围，请检查输入的参数";

    // Springback: R, a, t, E, σs → Rp, ap.
    const QString springbackAdvice = "R/t<5,曲率半径回弹量不大,角度回弹请查有关手册";
    QTest::newRow("springback R/t 2.5") << "Form8" << QStringList{"2", "33.8", "0.8", "211000", "400"}
                                        << QStringList{"1.972", "34.2806"} << springbackAdvice;
    QTest::newRow("springback R/t exactly 5")
        << "Form8" << QStringList{"4", "33.8", "0.8", "211000", "400"}
        << QStringList{"3.8894", "34.7611"} << "";
    QTest::newRow("springback no yield") << "Form8" << QStringList{"9", "90", "0.8", "211000", "0"}
                                         << QStringList{"9.0", "90.0"} << "";
    QTest::newRow("springback mild steel") << "Form8" << QStringList{"100", "90", "1", "206000", "235"}
                                           << QStringList{"74.5027", "120.801"} << "";
    QTest::newRow("springback negative R") << "Form8" << QStringList{"-1", "33.8", "0.8", "211000", "400"}
                                           << QStringList{"-1.0072", "33.5597"} << springbackAdvice;
    QTest::newRow("springback t = 0") << "Form8" << QStringList{"9", "33.8", "0", "211000", "400"}
                                      << QStringList{"", ""} << kDivisionByZero;
    QTest::newRow("springback R = 0") << "Form8" << QStringList{"0", "33.8", "0.8", "211000", "400"}
                                      << QStringList{"", ""} << kDivisionByZero;
    QTest::newRow("springback double range") << "Form8" << QStringList{"9", "33.8", "0.8", "211000", "1e39"}
                                             << QStringList{"0.0", "5406398104265402475480062012701016064.0"} << "";

    // Cup with flange: D1, D2, R1, R2, H → D.
    QTest::newRow("flanged larger bottom radius") << "Form5" << QStringList{"22", "14", "1", "3", "12"}
                                                  << QStringList{"32.4838"} << "";
    QTest::newRow("flanged larger flange radius") << "Form5" << QStringList{"22", "14", "3", "1", "12"}
                                                  << QStringList{"32.6215"} << "";
    QTest::newRow("flanged whole") << "Form5" << QStringList{"14", "14", "0", "0", "0"}
                                   << QStringList{"14.0"} << "";
    QTest::newRow("flanged narrow flange") << "Form5" << QStringList{"10", "14", "2", "2", "0"}
                                           << QStringList{"1.9183"} << "";
    QTest::newRow("flanged negative radicand") << "Form5" << QStringList{"1", "14", "2", "2", "0"}
                                               << QStringList{""}
                                               << "无法计算：负数不能开平方，请检查输入的参数";

    // Pre-hole flanging: D, H, R, T, Kmin → d0, Hmax.
    QTest::newRow("pre-hole between points") << "Form6" << QStringList{"3.45", "1", "0.3", "0.4", "0.65"}
                                             << QStringList{"2.411", "1.084"} << "";
    QTest::newRow("pre-hole too high") << "Form6" << QStringList{"3.45", "1.7", "0.2", "0.4", "0.65"}
                                       << QStringList{"0.957", "1.057"} << "H>Hmax,翻边可能出现破裂";
    QTest::newRow("pre-hole ratio 0.1") << "Form6" << QStringList{"3.45", "1", "0.1", "1", "0.65"}
                                        << QStringList{"3.813", "1.785"} << "";
    QTest::newRow("pre-hole ratio 0.05") << "Form6" << QStringList{"3.45", "1", "0.02", "0.4", "0.65"}
                                         << QStringList{"", ""}
                                         << "R/t<0.1,请用其它方法计算翻边预孔直径";
    QTest::newRow("pre-hole ratio 6.5") << "Form6" << QStringList{"50", "10", "3.25", "0.5", "0.65"}
                                        << QStringList{"33.504", "10.502"} << "";
    QTest::newRow("pre-hole ratio 8") << "Form6" << QStringList{"50", "10", "4", "0.5", "0.65"}
                                      << QStringList{"34.148", "10.824"} << "";
    QTest::newRow("pre-hole T = 0") << "Form6" << QStringList{"3.45", "1", "0.2", "0", "0.65"}
                                    << QStringList{"", ""} << kDivisionByZero;

    // Drawn flange: H, R, T, D, K0 → h, h1, d0.
    const QString narrowRing = "D-d0<2R,计算结果是不正确的，请重新确定参数";
    QTest::newRow("drawn narrow ring") << "Form7" << QStringList{"10", "2", "0.5", "20", "0.85"}
                                       << QStringList{"2.7843", "9.2157", "17.0"} << narrowRing;
    QTest::newRow("drawn ring exactly 2R") << "Form7" << QStringList{"10", "2", "0.5", "16", "0.75"}
                                           << QStringList{"3.2843", "8.7157", "12.0"} << "";
    QTest::newRow("drawn K0 = 0.8") << "Form7" << QStringList{"10", "2", "0.5", "20", "0.8"}
                                    << QStringList{"3.2843", "8.7157", "16.0"} << narrowRing;
    QTest::newRow("drawn K0 = 1") << "Form7" << QStringList{"10", "2", "0.5", "20", "1"}
                                  << QStringList{"1.2843", "10.7157", "20.0"} << narrowRing;
    QTest::newRow("drawn zero T and D") << "Form7" << QStringList{"10", "2", "0", "0", "0.75"}
                                        << QStringList{"1.1416", "10.8584", "0.0"} << narrowRing;
    QTest::newRow("drawn h1 too large") << "Form7" << QStringList{"-3.4e38", "0", "0", "2e38", "-1"}
                                        << QStringList{"199999993605713849301312521538346418176.0", "", ""}
                                        << "无法计算：结果超出数值范围，请检查输入的参数";
}

void RecalculationTest::workedExamplesAndWarnings()
{
    QFETCH(QString, form);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QString, warning);
    const ScreenOutcome outcome = RunRecalculate(ScreenNamed(form), inputs, QLocale::c());
    QCOMPARE(outcome.resultTexts, results);
    QCOMPARE(outcome.warning.value_or(QString()), warning);
}

QTEST_GUILESS_MAIN(RecalculationTest)
#include "recalculation_test.moc"
