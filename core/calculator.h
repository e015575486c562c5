#pragma once
// What a calculator is, once for every front end (the desktop screens, the command
// line, the Web page): its id and title, its inputs and results as data, and its
// Recalculate from input texts to result texts plus at most one warning.
//
// Policy: a result shown always belongs to the inputs shown. A result not written
// by a run is empty. A text that is not a number, or an arithmetic failure, is
// reported in plain Chinese through the warning; the input texts are never touched.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_result.h"
#include "field_text.h"

namespace tavrisk {

struct InputSpec {
    std::string symbol;       // "L1", "σs": how a field is named in messages and files
    std::string caption;      // "L1 =", blanks included: the label beside the field
    std::string defaultText;  // the worked example, written with a full stop
    std::string meaning;      // what the value is and in which unit it is usually given
};

struct ResultSpec {
    std::string symbol;
    std::string caption;
    std::string defaultText;  // the worked example's result, as the screen first shows it
    ResultPattern pattern;
    std::string meaning;
};

class Recalculation;

// The inputs of one Recalculate, read from their texts in the calculator's
// precision (all of them before anything is computed). A single-precision value is
// held exactly, so Single() gives back the float that was read.
class InputValues {
public:
    explicit InputValues(std::vector<double> values) : values_(std::move(values)) {}
    float Single(std::size_t index) const { return static_cast<float>(values_.at(index)); }
    double Double(std::size_t index) const { return values_.at(index); }

private:
    std::vector<double> values_;
};

struct Calculator {
    std::string id;     // "l-bend": stable, used on the command line and in files
    std::string title;  // the screen's caption
    Precision precision = Precision::Single;
    std::vector<InputSpec> inputs;    // in reading order
    std::vector<ResultSpec> results;  // in writing order
    void (*recalculate)(Recalculation&, const InputValues&);
};

struct RecalculationOutcome {
    std::vector<std::string> resultTexts;  // one per result; empty where nothing was written
    std::optional<std::string> warning;
};

// One run of a calculator's Recalculate. The calculator's steps call Write, Warn
// and Fail; the first warning of a run is the one shown.
class Recalculation {
public:
    Recalculation(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                  const NumberFormat& format);

    // Reads every input in order, all before any computing. On the first text that
    // cannot be read the run fails with a warning naming that input.
    std::optional<InputValues> ReadInputs();

    // Writes a result in its pattern.
    void Write(std::size_t resultIndex, double value);
    // Writes a checked value; on failure reports it and returns false.
    bool Write(std::size_t resultIndex, const Checked<float>& value);
    bool Write(std::size_t resultIndex, const Checked<double>& value);

    // A guard (before any result is written) or a check (after): either way the
    // results written so far stand and the message follows them.
    void Warn(std::string message);
    void Fail(ArithmeticFailure failure);

    const RecalculationOutcome& Outcome() const { return outcome_; }
    RecalculationOutcome TakeOutcome() { return std::move(outcome_); }

private:
    const Calculator& calculator_;
    const std::vector<std::string>& inputTexts_;
    const NumberFormat& format_;
    RecalculationOutcome outcome_;
};

// Runs a calculator on its input texts (one per input, in order).
RecalculationOutcome RunRecalculate(const Calculator& calculator,
                                    const std::vector<std::string>& inputTexts,
                                    const NumberFormat& format = {});

// The messages of a failed run, as every front end shows them.
std::string UnreadableInputMessage(std::string_view symbol, std::string_view text,
                                   NumberTextStatus status, const NumberFormat& format = {});
std::string ArithmeticFailureMessage(ArithmeticFailure failure);

// The seven calculators, in the main menu's order.
inline constexpr std::size_t CalculatorCount = 7;
const std::array<const Calculator*, CalculatorCount>& Calculators();
const Calculator* FindCalculator(std::string_view id);

const Calculator& LBendCalculator();            // l-bend
const Calculator& UBendCalculator();            // u-bend
const Calculator& CupCalculator();              // cup
const Calculator& FlangedCupCalculator();       // flanged-cup
const Calculator& PreHoleFlangingCalculator();  // pre-hole-flanging
const Calculator& DrawnFlangeCalculator();      // drawn-flange
const Calculator& SpringbackCalculator();       // springback

// The input texts of the worked example (each calculator's defaults), in a format.
std::vector<std::string> DefaultInputTexts(const Calculator& calculator,
                                           const NumberFormat& format = {});

}  // namespace tavrisk
