#pragma once
// One run of a screen's Recalculate, free of widgets: the input texts go in, the
// result texts and at most one warning come out. The screen applies the outcome:
// it sets every result field, then shows the warning.
//
// Policy: a result on screen always belongs to the inputs on screen. A result not
// written by this run is emptied. A text that is not a number, or an arithmetic
// failure, is reported in plain Chinese through the warning.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calculation_result.h"
#include "number_io.h"
#include "screen_definition.h"

namespace tavrisk {

struct RecalculationOutcome {
    QStringList resultTexts;  // one per result field; empty where nothing was written
    std::optional<QString> warning;
};

class Recalculation {
public:
    Recalculation(const ScreenDefinition& screen, const QStringList& inputTexts,
                  const QLocale& locale = QLocale());

    // Reads every input in order, in the screen's precision, all before any
    // computing. On the first text that cannot be read the run fails with a
    // warning naming that field.
    std::optional<InputValues> ReadInputs();

    // Writes a result in its field's pattern.
    void Write(int resultIndex, double value);
    // Writes a checked value; on failure reports it and returns false.
    bool Write(int resultIndex, const Checked<float>& value);
    bool Write(int resultIndex, const Checked<double>& value);

    // A guard (before any result is written) or a check (after): either way the
    // results set so far stand and the message follows them.
    void Warn(const QString& message);
    void Fail(ArithmeticFailure failure);

    RecalculationOutcome Outcome() const { return outcome_; }

private:
    const ScreenDefinition& screen_;
    QStringList inputTexts_;
    QLocale locale_;
    RecalculationOutcome outcome_;
};

RecalculationOutcome RunRecalculate(const ScreenDefinition& screen, const QStringList& inputTexts,
                                    const QLocale& locale = QLocale());

}  // namespace tavrisk
