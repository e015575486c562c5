// SPDX-License-Identifier: MIT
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
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "checked.h"
#include "field_text.h"

namespace tavrisk {

// One of the fixed texts a choice input offers: "U形", with "U" to type where only
// ASCII can be typed (a shell script, a spreadsheet without Chinese input). A text
// that is ASCII already needs no second form.
struct InputChoice {
    std::string text;
    std::string ascii{};
    // A choice that names rows of a table by material (the smallest bend radius's
    // "15、20、Q235"): the grades whose material choice selects it, and whether it
    // is the one a material no other choice names selects ("表中无此材料").
    std::vector<std::string> grades{};
    bool otherGrades = false;
};

struct InputDefinition {
    std::string symbol;       // "L1", "σs": how a field is named in messages and files
    std::string caption;      // "L1 =", blanks included: the label beside the field
    std::string defaultText;  // the worked example, written with a full stop
    std::string meaning;      // what the value is and in which unit it is usually given
    std::string unit{};       // "mm", "MPa", "kN" where the value has one; empty: a pure number
    // Read only where the calculation needs it: an empty field is then no error
    // (a limiting coefficient of a draw the cup does not need). The calculation
    // finds it as NaN and warns only if it reaches it.
    bool mayStayEmpty = false;
    // Where not empty, the input is a choice among these texts rather than a number
    // (a part's shape, the first operation compound or separate): defaultText is one
    // of them, the calculation gets the index of the one chosen (InputValues::Choice)
    // and the working and the sheet show its text. A choice is always made: it never
    // stays empty.
    std::vector<InputChoice> choices{};
    // The ASCII name of an input whose symbol is not ASCII, where the calculator
    // gives it with the input ("shape" for 形状); else InputAsciiAlias's table.
    std::string asciiAlias{};

    bool IsChoice() const { return !choices.empty(); }
    // A factor the press's nominal force must exceed the operation's force by
    // (k压 and its kind): below 1 the press chosen would be smaller than its work.
    bool pressFactor = false;
};

struct ResultDefinition {
    std::string symbol;
    std::string caption;
    std::string defaultText;  // the worked example's result, as the screen first shows it
    ResultPattern pattern;
    std::string meaning;
    // Written only where it applies, so it may stay empty without a warning: the
    // fields of the draws after the last one a cup needs.
    bool writtenWhereItApplies = false;
    std::string unit{};  // as for an input
};

class Recalculation;
struct Press;

// What a run reads beside its input texts: data the user keeps once for every
// calculation, which each front end holds in its own way (the desktop's shop-data
// store, the Web page's storage, the command line's --shop-data folder) and hands
// to every run alike. A calculator that needs none of it never looks.
struct RunData {
    // The shop's presses, in the list's order; null where the front end has no
    // list. Must outlive the run.
    const std::vector<Press>* presses = nullptr;
};

// Whether a run records its working. The desktop screens recalculate on every
// field left and show only results; the sheet, the command line's explanation and
// the Web page ask for the working.
enum class WorkingRecord { Keep, Skip };

// The inputs of one Recalculate, read from their texts in the calculator's
// precision (all of them before anything is computed). A single-precision value is
// held exactly, so Single() gives back the float that was read.
class InputValues {
public:
    // Held in place: a run allocates nothing for its inputs.
    static constexpr std::size_t kMostInputs = 32;
    InputValues() = default;
    explicit InputValues(const std::vector<double>& values)
    {
        for (const double value : values)
            Add(value);
    }
    void Add(double value)
    {
        if (count_ == kMostInputs)
            throw std::length_error("a calculator has more inputs than InputValues holds");
        values_[count_++] = value;
    }
    float Single(std::size_t index) const { return static_cast<float>(Double(index)); }
    double Double(std::size_t index) const
    {
        if (index >= count_)
            throw std::out_of_range("no such input");
        return values_[index];
    }
    // A choice input: the index of the text chosen, in the order of its choices.
    std::size_t Choice(std::size_t index) const { return static_cast<std::size_t>(Double(index)); }

private:
    std::array<double, kMostInputs> values_{};
    std::size_t count_ = 0;
};

struct Calculator {
    std::string id;     // "l-bend": stable, used on the command line and in files
    std::string title;  // the screen's caption
    Precision precision = Precision::Single;
    std::vector<InputDefinition> inputs;    // in reading order
    std::vector<ResultDefinition> results;  // in writing order
    void (*recalculate)(Recalculation&, const InputValues&);
    // What the calculation does and why, in engineering terms, for the calculation
    // sheet and the help.
    std::string introduction;
    // The press-planning calculators refuse a result longer than its field
    // (LargestShownResult) and a case whose every result rounds to zero.
    bool checksShownSize = false;
    // Chooses presses from the shop's press list (RunData::presses): a front end
    // hands it to this calculator's runs and runs it again when the list changes.
    bool readsPressList = false;
};

// One step of the working: what a run computed, in the order it computed it.
enum class WorkingStepKind {
    Reading,  // the inputs as read, in the calculator's precision
    Step,     // a value formed from earlier ones
    Guard,    // a condition under which the formulas do not apply: the run stops
    Check,    // a condition tested after the results are written
    Failure,  // an arithmetic step that cannot be done: the run stops
    Note,     // a value far outside its handbook range: computed, and said once
};

struct WorkingStep {
    WorkingStepKind kind = WorkingStepKind::Step;
    std::string title{};        // what is formed or tested, in engineering terms
    std::string explanation{};  // a sentence more where it helps: table rows, the inputs read
    std::string formula{};      // in symbols: "R/T = R / T", "H > Hmax"
    std::string substituted{};  // the same with the values the run used: "0.5 / 0.5"
    std::string value{};        // what it gives, as held; for a test "成立" or "不成立"
    std::string stored{};       // the single-precision value it is stored as, where it is rounded
    std::string message{};      // the warning of a guard, check or failure that holds
    std::optional<std::size_t> result{};  // the result field this value is written to
    std::string shown{};                  // that field's text, "K = 0.41", once written
};

struct RecalculationOutcome {
    std::vector<std::string> resultTexts;  // one per result; empty where nothing was written
    std::optional<std::string> warning;
    std::vector<WorkingStep> working;  // how the results were reached, step by step
    // Advice that is no warning: the results stand beside it (an input far
    // outside the range its handbook gives). Kept with or without the working.
    std::vector<std::string> notes;
    // What an input left empty stands for in this run, by input (empty where
    // nothing): the clearance table's Zmin for the thickness and material given.
    // The screens show it greyed in the empty field; a guard does not clear it.
    std::vector<std::string> inputHints{};
};

// One run of a calculator's Recalculate. The calculator's steps call Write, Warn
// and Fail; the first warning of a run is the one shown.
class Recalculation {
public:
    Recalculation(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                  const NumberFormat& format, WorkingRecord record = WorkingRecord::Keep,
                  RunData data = {});

    // Reads every input in order, all before any computing. On the first text that
    // cannot be read the run fails with a warning naming that input.
    std::optional<InputValues> ReadInputs();

    // Writes a result in its pattern.
    void Write(std::size_t resultIndex, double value);
    // Writes a checked value; on failure reports it and returns false.
    bool Write(std::size_t resultIndex, const Checked<float>& value);
    bool Write(std::size_t resultIndex, const Checked<double>& value);
    // Writes a verdict (a result of the pattern Verdict) as its text.
    void WriteVerdict(std::size_t resultIndex, std::string_view text);
    // Writes a result's text as given: a word ("用", "不用"), or a figure that another
    // calculator run on this run's behalf showed, carried on unchanged.
    void WriteText(std::size_t resultIndex, std::string text);

    // The first warning of a run is the one shown. A guard or a failure empties
    // every result of the run, whatever was written before it; a check is advice:
    // the results written so far stand and the message follows them.
    void Warn(std::string message);
    void Fail(ArithmeticFailure failure);

    // The working. Explain adds a step. Guard adds a guard that holds and warns;
    // Check adds a check, and warns when it holds; Fail adds the step that could
    // not be done and warns why.
    void Explain(WorkingStep&& step);
    void Explain(const WorkingStep& step) { Explain(WorkingStep(step)); }
    // The same, the step made only when the working is kept: a run without it
    // builds none of the step's texts. run.Explain([&] { return WorkingStep{...}; })
    template <typename MakeStep>
    requires std::is_invocable_r_v<WorkingStep, MakeStep>
    void Explain(MakeStep&& makeStep)
    {
        if (Explaining())
            Explain(std::forward<MakeStep>(makeStep)());
    }
    void Guard(WorkingStep&& step, std::string_view message);
    void Check(WorkingStep&& step, bool holds, std::string_view message);
    // The same, the step made only when the working is kept.
    template <typename MakeStep>
    requires std::is_invocable_r_v<WorkingStep, MakeStep>
    void Check(MakeStep&& makeStep, bool holds, std::string_view message)
    {
        if (Explaining())
            Check(std::forward<MakeStep>(makeStep)(), holds, message);
        else if (holds)
            Warn(std::string(message));
    }
    void Fail(ArithmeticFailure failure, WorkingStep&& failingStep);
    // The same, the message naming what could not be formed (the step's title):
    // "无法计算冲裁力 F：结果超出数值范围…".
    void FailForming(ArithmeticFailure failure, WorkingStep&& failingStep);
    // A note: the step is explained (where the working is kept) and its message
    // joins the outcome's notes; no warning, the results stand.
    void Note(WorkingStep&& step, std::string message);
    // A note of a calculator run on this run's behalf, whose step is already in the
    // working: it joins the outcome's notes once.
    void AdoptNote(const std::string& message);
    // What input `index` stands for when it is left empty (RecalculationOutcome::inputHints).
    void HintInput(std::size_t index, std::string text);

    // What a run on this run's behalf needs: the texts as typed, the number format
    // and whether the working is kept.
    std::string_view InputText(std::size_t index) const
    {
        return index < inputTexts_.size() ? std::string_view(inputTexts_[index])
                                          : std::string_view();
    }
    const NumberFormat& Format() const { return format_; }
    // A result's text as this run wrote it so far, for the step that reads it on.
    const std::string& Shown(std::size_t resultIndex) const
    {
        return outcome_.resultTexts.at(resultIndex);
    }
    WorkingRecord Record() const { return record_; }
    // The data beside the input texts the front end gave this run.
    const RunData& Data() const { return data_; }

    // Whether the working is kept; when it is not, the texts below are empty and
    // the steps are dropped.
    bool Explaining() const { return record_ == WorkingRecord::Keep; }
    // Whether a guard or a failure has stopped the run: nothing more is computed.
    bool Stopped() const { return emptyResults_; }
    // A value as the run holds it (see WorkingNumber), in the run's number format.
    std::string Number(float value) const;
    std::string Number(double value) const;
    // A value for a message, in the run's number format, with or without the working.
    std::string MessageNumber(double value) const;
    // The pattern with each "{}" replaced by the next value as held; a negative
    // value is put in brackets, so that "a - b" with b = -2 reads "a - (-2)".
    template <typename... Values>
    std::string Substitute(std::string_view pattern, Values... values) const;

    // The outcome, once the calculation is done: the results emptied where a guard
    // or a failure stopped the run, and the sense checks of the double-precision
    // calculators made on what was written.
    RecalculationOutcome TakeOutcome();

private:
    // Reads a choice input into `values`, its text into the reading step; on a text
    // that names no choice, warns and returns false.
    bool ReadChoice(std::size_t index, std::string_view text, WorkingStep& reading,
                    InputValues& values);
    // The step that formed a result, the last one naming it, learns the text shown.
    void MarkShown(std::size_t resultIndex);
    // A failing step and its message; the run stops and its results are emptied.
    void FailWith(std::string message, WorkingStep&& failingStep);
    void CheckShownSize(std::size_t resultIndex, double value, const std::string& text);

    std::string Operand(float value) const;
    std::string Operand(double value) const;
    std::string Operand(std::string_view text) const { return std::string(text); }

    const Calculator& calculator_;
    const std::vector<std::string>& inputTexts_;
    const NumberFormat& format_;
    WorkingRecord record_;
    RunData data_;
    RecalculationOutcome outcome_;
    bool emptyResults_ = false;
    // For the check that an input did not round every result away.
    bool anyShownNonZero_ = false;
    std::optional<std::size_t> firstRoundedAway_;
    double firstRoundedAwayValue_ = 0.0;
};

template <typename... Values>
std::string Recalculation::Substitute(std::string_view pattern, Values... values) const
{
    if (!Explaining())
        return {};
    const std::string operands[] = {Operand(values)..., std::string()};
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "{}") == 0 && next < sizeof...(Values)) {
            text += operands[next++];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Runs a calculator on its input texts (one per input, in order) and the data
// beside them.
RecalculationOutcome RunRecalculate(const Calculator& calculator,
                                    const std::vector<std::string>& inputTexts,
                                    const NumberFormat& format = {},
                                    WorkingRecord record = WorkingRecord::Keep, RunData data = {});

// The messages of a failed run, as every front end shows them.
std::string UnreadableInputMessage(std::string_view symbol, std::string_view text,
                                   NumberTextStatus status, const NumberFormat& format = {});
std::string ArithmeticFailureMessage(ArithmeticFailure failure);
// The same, naming what could not be formed ("冲裁力 F").
std::string ArithmeticFailureMessage(ArithmeticFailure failure, std::string_view what);

// The largest result the double-precision calculators show: its integer part has at
// most 12 digits, so that a field holds it whole and a typing slip of a few
// decades (1e300 for 300) is caught instead of shown as a 300-digit force.
inline constexpr double LargestShownResult = 1e12;

// The ASCII name that the command line and batch headers accept for an input whose
// symbol has a Greek or Chinese character ("tau" for τ, "K_strip" for K卸); empty
// for a symbol that is ASCII already.
std::string_view InputAsciiAlias(std::string_view symbol);
// The same for an input: the alias its definition gives, else the table's.
std::string_view InputAsciiAlias(const InputDefinition& input);

// The choice a text names: the text itself or its ASCII form, blanks around it
// ignored, and the ASCII letters and the full-width forms U+FF01–U+FF5E that a
// Chinese input method types (Ｕ形, ｆｉｒｓｔ) read as their ASCII twins, either
// case. Empty for a text that names none, and for an input that is no choice.
std::optional<std::size_t> MatchChoice(const InputDefinition& input, std::string_view text);
// The choices as messages and listings name them: "L形（L）、U形（U）".
std::string ChoiceList(const InputDefinition& input);
// A text that names none of an input's choices, as every front end says it:
// "形状 的输入“abc”不是可选的值，可选：L形（L）、U形（U）".
std::string UnknownChoiceMessage(const InputDefinition& input, std::string_view text,
                                 const NumberFormat& format = {});
// An input's text as the sheet shows it: a choice by its own text ("u" → "U形"),
// any other text as QuoteTypedText writes it.
std::string SheetInputText(const InputDefinition& input, std::string_view text,
                           const NumberFormat& format = {});

// Every calculator, in the main menu's order (its groups one after the other), from
// the calculators' records (calculator_record.h): no list of them is kept by hand.
const std::vector<const Calculator*>& Calculators();
const Calculator* FindCalculator(std::string_view id);

const Calculator& LBendCalculator();            // l-bend
const Calculator& UBendCalculator();            // u-bend
const Calculator& CupCalculator();              // cup
const Calculator& FlangedCupCalculator();       // flanged-cup
const Calculator& PreHoleFlangingCalculator();  // pre-hole-flanging
const Calculator& DrawnFlangeCalculator();      // drawn-flange
const Calculator& SpringbackCalculator();       // springback
const Calculator& BlankingForceCalculator();    // blanking-force
const Calculator& BendingForceCalculator();     // bending-force
const Calculator& DrawingForceCalculator();     // drawing-force
const Calculator& DrawingStagesCalculator();    // drawing-stages
const Calculator& DieClearanceCalculator();     // die-clearance
const Calculator& CupProcessCalculator();       // cup-process
const Calculator& BendProcessCalculator();      // bend-process

// The input texts of the worked example (each calculator's defaults), in a format.
std::vector<std::string> DefaultInputTexts(const Calculator& calculator,
                                           const NumberFormat& format = {});

}  // namespace tavrisk
