// SPDX-License-Identifier: MIT
#include "recalculation.h"

#include "number_io.h"

namespace tavrisk {

ScreenOutcome RunRecalculate(const ScreenDefinition& screen, const QStringList& inputTexts,
                             const QLocale& locale)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(inputTexts.size()));
    for (const QString& text : inputTexts)
        texts.push_back(text.toStdString());
    // The screen shows results and warnings only; its sheet asks for the working.
    const RecalculationOutcome outcome =
        RunRecalculate(*screen.calculator, texts, NumberFormatOf(locale), WorkingRecord::Skip);

    ScreenOutcome shown;
    for (const std::string& text : outcome.resultTexts)
        shown.resultTexts.append(QString::fromStdString(text));
    if (outcome.warning)
        shown.warning = QString::fromStdString(*outcome.warning);
    return shown;
}

}  // namespace tavrisk
