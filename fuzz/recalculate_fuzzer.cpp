// Any texts in the input fields of one calculator screen: Recalculate gives each
// result field a plain decimal of its pattern or leaves it empty, and an empty
// result always comes with a warning that says why. Compiled once per screen,
// TAVRISK_FUZZ_SCREEN naming the menu button (0 for Command1, Form2).
//
// The fuzz input is the field texts, one per line; fields without a line keep the
// screen's default text, so that short inputs explore one field at a time.

#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "calculator.h"
#include "fuzz_checks.h"
#include "number_io.h"
#include "recalculation.h"
#include "screens/calculator_screens.h"
#include "working_text.h"

#ifndef TAVRISK_FUZZ_SCREEN
#error "TAVRISK_FUZZ_SCREEN selects the screen: 0 (Form2) ... 6 (Form8)"
#endif

namespace {

using namespace tavrisk;
using namespace tavrisk::fuzzing;

const ScreenDefinition& Screen() { return *MenuCalculatorScreens()[TAVRISK_FUZZ_SCREEN]; }

QString Describe(const QStringList& inputs, const QLocale& locale)
{
    return QStringLiteral("%1, locale %2, inputs [%3]")
        .arg(Screen().objectName, locale.name(), inputs.join(QStringLiteral(" | ")));
}

ScreenOutcome CheckRun(const QStringList& inputs, const QLocale& locale)
{
    const ScreenOutcome outcome = RunRecalculate(Screen(), inputs, locale);
    const int results = static_cast<int>(Screen().results.size());
    TAVRISK_FUZZ_CHECK(outcome.resultTexts.size() == results, Describe(inputs, locale));
    for (int i = 0; i < results; ++i) {
        const QString& text = outcome.resultTexts[i];
        const QString where = Describe(inputs, locale) + QStringLiteral(": result %1 \"%2\"").arg(i).arg(text);
        if (text.isEmpty()) {
            TAVRISK_FUZZ_CHECK(outcome.warning.has_value(), where + QStringLiteral(" empty without a warning"));
            continue;
        }
        TAVRISK_FUZZ_CHECK(IsPlainDecimal(text, Separator(locale), MaxDecimals(Screen().results[i].pattern)), where);
    }
    if (outcome.warning)
        TAVRISK_FUZZ_CHECK(!outcome.warning->trimmed().isEmpty(), Describe(inputs, locale));

    // The same run with its working, as the calculation sheet asks for it: the same
    // results and warning, a working that says where each result and the warning
    // came from, its numbers finite, and the sheet text valid UTF-8.
    std::vector<std::string> texts;
    for (const QString& input : inputs)
        texts.push_back(input.toStdString());
    const RecalculationOutcome kept = RunRecalculate(*Screen().calculator, texts, NumberFormatOf(locale));
    for (int i = 0; i < results; ++i)
        TAVRISK_FUZZ_CHECK(QString::fromStdString(kept.resultTexts[static_cast<std::size_t>(i)]) ==
                               outcome.resultTexts[i],
                           Describe(inputs, locale) + QStringLiteral(": the working changed a result"));
    TAVRISK_FUZZ_CHECK(kept.warning.has_value() == outcome.warning.has_value(), Describe(inputs, locale));
    TAVRISK_FUZZ_CHECK(!kept.working.empty(), Describe(inputs, locale));
    std::string lastMessage;
    for (const WorkingStep& step : kept.working) {
        for (const std::string* number : {&step.substituted, &step.value, &step.stored})
            TAVRISK_FUZZ_CHECK(number->find("inf") == std::string::npos && number->find("nan") == std::string::npos,
                               Describe(inputs, locale) + QStringLiteral(": ") + QString::fromStdString(*number));
        if (!step.message.empty())
            lastMessage = step.message;
    }
    TAVRISK_FUZZ_CHECK(lastMessage == kept.warning.value_or(""), Describe(inputs, locale));
    TAVRISK_FUZZ_CHECK(IsValidUtf8(CalculationSheetText(*Screen().calculator, texts, kept, "2026-12-13 14:30")),
                       Describe(inputs, locale));
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                                static_cast<qsizetype>(size))
                                  .split(QLatin1Char('\n'));
    QStringList inputs;
    for (std::size_t i = 0; i < Screen().inputs.size(); ++i) {
        const qsizetype line = static_cast<qsizetype>(i);
        inputs.append(line < lines.size() ? lines[line] : Screen().inputs[i].defaultText);
    }

    const ScreenOutcome c = CheckRun(inputs, FullStopLocale());
    const ScreenOutcome zh = CheckRun(inputs, ChineseLocale());
    CheckRun(inputs, CommaLocale());
    TAVRISK_FUZZ_CHECK(zh.resultTexts == c.resultTexts && zh.warning == c.warning,
                       Describe(inputs, ChineseLocale()) + QStringLiteral(" differs from the C locale"));

    // The same numbers written with commas give the same results in a comma locale.
    QStringList withCommas;
    for (const QString& input : inputs) {
        const QString plain = input.normalized(QString::NormalizationForm_KC);
        if (plain.contains(QLatin1Char(',')))
            return 0;
        withCommas.append(QString(plain).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    const ScreenOutcome de = CheckRun(withCommas, CommaLocale());
    QStringList expected = c.resultTexts;
    expected.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
    TAVRISK_FUZZ_CHECK(de.resultTexts == expected && de.warning.has_value() == c.warning.has_value(),
                       Describe(withCommas, CommaLocale()) +
                           QStringLiteral(" differs from the C locale: [%1] vs [%2]")
                               .arg(de.resultTexts.join(QStringLiteral(" | ")),
                                    c.resultTexts.join(QStringLiteral(" | "))));
    return 0;
}
