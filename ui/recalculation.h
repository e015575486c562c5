// SPDX-License-Identifier: MIT
#pragma once
// A screen's Recalculate with the texts of its fields: the engine's run of the
// screen's calculator, in the user's locale. The screen applies the outcome: it
// sets every result field, then shows the warning.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "screen_definition.h"

namespace tavrisk {

struct ScreenOutcome {
    QStringList resultTexts;  // one per result field; empty where nothing was written
    std::optional<QString> warning;
};

ScreenOutcome RunRecalculate(const ScreenDefinition& screen, const QStringList& inputTexts,
                             const QLocale& locale = QLocale());

}  // namespace tavrisk
