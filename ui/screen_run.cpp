// SPDX-License-Identifier: MIT
#include "screen_run.h"

#include <atomic>

#include "number_io.h"
#include "shop_data_store.h"

namespace tavrisk {
namespace {

std::atomic<std::uint64_t> runs{0};

}  // namespace

RecalculationOutcome RunScreenCalculator(const Calculator& calculator,
                                         const std::vector<std::string>& inputTexts,
                                         const NumberFormat& format, WorkingRecord record)
{
    runs.fetch_add(1, std::memory_order_relaxed);
    // A calculator that chooses presses reads the shop's list as the store holds
    // it now, kept alive for the run.
    std::shared_ptr<const ShopPresses> presses;
    RunData data;
    if (calculator.readsPressList) {
        presses = ShopDataStore::Instance().presses();
        if (presses)
            data.presses = &presses->presses;
    }
    return RunRecalculate(calculator, inputTexts, format, record, data);
}

std::uint64_t DesktopEngineRuns() { return runs.load(std::memory_order_relaxed); }

ScreenOutcome ShownOutcome(const RecalculationOutcome& outcome)
{
    ScreenOutcome shown;
    for (const std::string& text : outcome.resultTexts)
        shown.resultTexts.append(QString::fromStdString(text));
    if (outcome.warning)
        shown.warning = QString::fromStdString(*outcome.warning);
    for (const std::string& hint : outcome.inputHints)
        shown.inputHints.append(QString::fromStdString(hint));
    return shown;
}

ScreenOutcome RunScreen(const ScreenDefinition& screen, const QStringList& inputTexts,
                        const QLocale& locale)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(inputTexts.size()));
    for (const QString& text : inputTexts)
        texts.push_back(text.toStdString());
    // The screen shows results and warnings only; its sheet asks for the working.
    return ShownOutcome(RunScreenCalculator(*screen.calculator, texts, NumberFormatOf(locale),
                                            WorkingRecord::Skip));
}

}  // namespace tavrisk
