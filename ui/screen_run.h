// SPDX-License-Identifier: MIT
#pragma once
// A screen's Recalculate with the texts of its fields: the engine's run of the
// screen's calculator, in the user's locale. The screen applies the outcome: it
// sets every result field, then shows the warning.
//
// Every run the desktop makes goes through RunScreenCalculator, which counts
// them: one user action (leaving a field, opening the sheet, copying, printing or
// saving it) costs one run, and the tests hold the program to that.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "screen_definition.h"

namespace tavrisk {

struct ScreenOutcome {
    QStringList resultTexts;  // one per result field; empty where nothing was written
    std::optional<QString> warning;
    QStringList inputHints;  // what an empty input stands for, by input; may be shorter
};

ScreenOutcome RunScreen(const ScreenDefinition& screen, const QStringList& inputTexts,
                        const QLocale& locale = QLocale());

// One run of the engine for the desktop, counted.
RecalculationOutcome RunScreenCalculator(const Calculator& calculator,
                                         const std::vector<std::string>& inputTexts,
                                         const NumberFormat& format, WorkingRecord record);
// The results and warning of a run, as the screen shows them.
ScreenOutcome ShownOutcome(const RecalculationOutcome& outcome);
// How many runs RunScreenCalculator has made since the program started.
std::uint64_t DesktopEngineRuns();

}  // namespace tavrisk
