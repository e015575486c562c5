// SPDX-License-Identifier: MIT
// The desktop shows what the engine computes: for a seeded random corpus of
// inputs, the screens' Recalculate (texts through QString, the locale through
// QLocale) gives byte for byte the engine's result texts and warnings.

#include <QLocale>
#include <QTest>

#include "catalogue.h"
#include "number_io.h"
#include "random_cases.h"
#include "screen_run.h"
#include "screens/calculator_screens.h"

using namespace tavrisk;

class EngineParityTest : public QObject {
    Q_OBJECT

private slots:
    void menuScreensAreTheEnginesCalculatorsInOrder();
    void desktopGivesTheEnginesTexts_data();
    void desktopGivesTheEnginesTexts();
    void newCalculatorsAtLength_data();
    void newCalculatorsAtLength();

private:
    static void CompareCases(const ScreenDefinition& screen, const QLocale& locale, int count,
                             testing::RandomCases& cases);
};

void EngineParityTest::menuScreensAreTheEnginesCalculatorsInOrder()
{
    for (std::size_t i = 0; i < MenuCalculatorScreens().size(); ++i) {
        const ScreenDefinition* screen = MenuCalculatorScreens()[i];
        QVERIFY(screen != nullptr);
        QCOMPARE(screen->calculator, Calculators()[i]);
    }
}

void EngineParityTest::desktopGivesTheEnginesTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden);
}

void EngineParityTest::desktopGivesTheEnginesTexts()
{
    QFETCH(QLocale, locale);
    constexpr int kCasesPerCalculator = 10000;
    testing::RandomCases cases(20261213);
    for (const ScreenDefinition* screen : MenuCalculatorScreens())
        CompareCases(*screen, locale, kCasesPerCalculator, cases);
}

// The calculators of the menu's further groups (press planning) are the newest:
// many more cases, 100,000 per calculator in each locale (about 2.5 s of CPU per
// locale for the first four).
void EngineParityTest::newCalculatorsAtLength_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QLocale>("locale");
    const std::pair<const char*, QLocale> locales[] = {
        {"zh_CN", QLocale(QLocale::Chinese, QLocale::China)},
        {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
        {"sv_SE", QLocale(QLocale::Swedish, QLocale::Sweden)}};
    for (std::size_t g = 1; g < MainMenuTexts().groups.size(); ++g)
        for (const MenuEntry& entry : MainMenuTexts().groups[g].entries)
            for (const auto& [name, locale] : locales)
                QTest::addRow("%s %s", entry.calculator->id.c_str(), name)
                    << QString::fromStdString(entry.calculator->id) << locale;
}

void EngineParityTest::newCalculatorsAtLength()
{
    QFETCH(QString, id);
    QFETCH(QLocale, locale);
    constexpr int kCases = 100000;
    testing::RandomCases cases(20261214);
    for (const ScreenDefinition* screen : MenuCalculatorScreens())
        if (screen->calculator->id == id.toStdString())
            CompareCases(*screen, locale, kCases, cases);
}

void EngineParityTest::CompareCases(const ScreenDefinition& screenDefinition, const QLocale& locale,
                                    int count, testing::RandomCases& cases)
{
    const ScreenDefinition* screen = &screenDefinition;
    const NumberFormat format = NumberFormatOf(locale);
    {
        for (int n = 0; n < count; ++n) {
            const std::vector<std::string> texts = cases.Next(*screen->calculator);
            QStringList shownTexts;
            for (const std::string& text : texts)
                shownTexts.append(QString::fromStdString(text));

            const RecalculationOutcome engine = RunRecalculate(*screen->calculator, texts, format);
            const ScreenOutcome desktop = RunScreen(*screen, shownTexts, locale);
            for (std::size_t i = 0; i < engine.resultTexts.size(); ++i)
                QCOMPARE(desktop.resultTexts.at(static_cast<qsizetype>(i)).toStdString(),
                         engine.resultTexts[i]);
            QCOMPARE(desktop.warning.has_value(), engine.warning.has_value());
            if (engine.warning)
                QCOMPARE(desktop.warning->toStdString(), *engine.warning);
        }
    }
}

QTEST_GUILESS_MAIN(EngineParityTest)
#include "engine_parity_test.moc"
