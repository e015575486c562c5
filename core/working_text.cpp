// SPDX-License-Identifier: MIT
#include "working_text.h"

#include <charconv>
#include <cmath>

// Without floating-point to_chars (libc++ as Emscripten ships it), {fmt} gives
// the same shortest round-trip digits, which are then laid out as to_chars would
// (see number_text.cpp for the same choice on the reading side).
#if !defined(__cpp_lib_to_chars)
#define TAVRISK_WORKING_TEXT_FMT 1
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/format.h>
#endif

#include "catalogue.h"
#include "number_text.h"

namespace tavrisk {
namespace {

#if TAVRISK_WORKING_TEXT_FMT
// The shortest digits that read back as `value`, in fixed or scientific notation
// exactly as std::to_chars writes them ("0.41", "1.5e-07", "3e+38").
template <typename T>
std::string ShortestChars(T value, bool fixed)
{
    std::string text = fmt::format("{}", value);
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    int exponent = 0;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string::npos) {
        exponent = std::stoi(text.substr(e + 1));
        text.resize(e);
    }
    std::string digits = text;
    int point = static_cast<int>(text.size());  // digits before the decimal point
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        digits = text.substr(0, dot) + text.substr(dot + 1);
        point = static_cast<int>(dot);
    }
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos)
        return sign + "0";
    digits.erase(0, lead);
    point -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
    point += exponent;
    const int count = static_cast<int>(digits.size());
    if (fixed) {
        if (point <= 0)
            return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
        // An integer longer than its shortest digits: to_chars writes its exact
        // digits (2898550784, not 2898550800), as the value is held.
        if (point >= count)
            return sign + fmt::format("{:.0f}", std::fabs(static_cast<double>(value)));
        return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    }
    const int power = point - 1;
    const int magnitude = power < 0 ? -power : power;
    return sign + digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : std::string()) + "e" +
           (power < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}
#endif

template <typename T>
std::string Shortest(T value, const NumberFormat& format)
{
    if (std::isnan(value))
        return "nan";  // never held: every step checks its value before going on
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const T magnitude = std::fabs(value);
    const bool fixed = magnitude == 0 || (magnitude >= T(1e-4) && magnitude < T(1e15));
#if TAVRISK_WORKING_TEXT_FMT
    return LocalizeDefaultText(ShortestChars(value, fixed), format);
#else
    char buffer[128];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    if (ec != std::errc{})
        return {};
    return LocalizeDefaultText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)),
                               format);
#endif
}

// A typed text on one line: tabs and line breaks become blanks.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            c = ' ';
    }
    return line;
}

}  // namespace

std::string WorkingNumber(float value, const NumberFormat& format)
{
    return Shortest(value, format);
}
std::string WorkingNumber(double value, const NumberFormat& format)
{
    return Shortest(value, format);
}

std::string WorkingFigure(double value, const NumberFormat& format)
{
    if (value == 0.0)
        return "0";
    if (!std::isfinite(value))
        return Shortest(value, format);
    constexpr int kSignificantDigits = 15;
#if TAVRISK_WORKING_TEXT_FMT
    const std::string rounded = fmt::format("{:.{}e}", value, kSignificantDigits - 1);
#else
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::scientific, kSignificantDigits - 1);
    if (ec != std::errc{})
        return Shortest(value, format);
    const std::string rounded(buffer, static_cast<std::size_t>(end - buffer));
#endif
    const ParsedNumber<double> back = ParseDecimalDouble(rounded);
    if (back.status != NumberTextStatus::Ok || back.value == 0.0)
        return Shortest(value, format);  // rounding a subnormal to 15 digits may leave none
    return Shortest(back.value, format);
}

WorkingStepLayout LayOutWorkingStep(const WorkingStep& step)
{
    const WorkingStepTexts& words = WorkingTexts();
    WorkingStepLayout layout;
    layout.warns = !step.message.empty();
    switch (step.kind) {
    case WorkingStepKind::Guard:
        layout.heading = words.guard;
        break;
    case WorkingStepKind::Check:
        layout.heading = words.check;
        break;
    case WorkingStepKind::Failure:
        layout.heading = words.failure;
        break;
    case WorkingStepKind::Note:
        layout.heading = CalculationSheetTexts().advice;
        break;
    case WorkingStepKind::Reading:
    case WorkingStepKind::Step:
        break;
    }
    layout.heading += step.title;

    const auto line = [&](WorkingLineKind kind, std::string content) {
        if (!content.empty())
            layout.lines.push_back({kind, std::move(content)});
    };
    line(WorkingLineKind::Explanation, step.explanation);

    std::string equation = step.formula;
    const auto append = [&](std::string_view separator, const std::string& part) {
        if (part.empty())
            return;
        if (!equation.empty())
            equation += separator;
        equation += part;
    };
    switch (step.kind) {
    case WorkingStepKind::Guard:
    case WorkingStepKind::Check:
    case WorkingStepKind::Note:
        append("：", step.substituted);
        append("，", step.value);
        break;
    case WorkingStepKind::Failure:
        append(" = ", step.substituted);
        break;
    case WorkingStepKind::Reading:
    case WorkingStepKind::Step:
        append(" = ", step.substituted);
        append(" = ", step.value);
        if (!step.stored.empty())
            equation += words.storedSingle + step.stored;
        break;
    }
    line(WorkingLineKind::Equation, std::move(equation));

    switch (step.kind) {
    case WorkingStepKind::Guard:
        line(WorkingLineKind::Outcome, words.guardOutcome + step.message);
        break;
    case WorkingStepKind::Check:
        line(WorkingLineKind::Outcome,
             step.message.empty() ? words.checkPassed : words.checkOutcome + step.message);
        break;
    case WorkingStepKind::Failure:
        line(WorkingLineKind::Outcome, words.failureOutcome + step.message);
        break;
    case WorkingStepKind::Note:
        line(WorkingLineKind::Outcome, words.noteOutcome + step.message);
        break;
    case WorkingStepKind::Reading:
    case WorkingStepKind::Step:
        break;
    }
    if (!step.shown.empty())
        line(WorkingLineKind::Outcome, words.shown + step.shown);
    return layout;
}

std::string_view WorkingLineKindName(WorkingLineKind kind)
{
    switch (kind) {
    case WorkingLineKind::Explanation:
        return "explanation";
    case WorkingLineKind::Equation:
        return "equation";
    case WorkingLineKind::Outcome:
        return "outcome";
    }
    return "equation";
}

std::string WorkingStepText(const WorkingStep& step, std::string_view indent)
{
    const WorkingStepLayout layout = LayOutWorkingStep(step);
    std::string text = layout.heading;
    for (const WorkingLine& line : layout.lines)
        text += "\n" + std::string(indent) + line.text;
    return text;
}

const std::vector<SheetSection>& CalculationSheetSections()
{
    // The diagram before the inputs it names: on paper it stands high on the
    // first page, where it always fits, and a long table of inputs runs on below it.
    static const std::vector<SheetSection> sections{
        SheetSection::Title,        SheetSection::MadeAt,     SheetSection::Operations,
        SheetSection::Introduction, SheetSection::Diagram,    SheetSection::Inputs,
        SheetSection::Working,      SheetSection::Results,    SheetSection::Warning,
        SheetSection::Notes,        SheetSection::NumberNote,
    };
    return sections;
}

std::string_view SheetSectionName(SheetSection section)
{
    switch (section) {
    case SheetSection::Title:
        return "title";
    case SheetSection::MadeAt:
        return "madeAt";
    case SheetSection::Operations:
        return "operations";
    case SheetSection::Introduction:
        return "introduction";
    case SheetSection::Diagram:
        return "diagram";
    case SheetSection::Inputs:
        return "inputs";
    case SheetSection::Working:
        return "working";
    case SheetSection::Results:
        return "results";
    case SheetSection::Warning:
        return "warning";
    case SheetSection::Notes:
        return "notes";
    case SheetSection::NumberNote:
        return "numberNote";
    }
    return "title";
}

std::string WorkingText(const RecalculationOutcome& outcome)
{
    std::string text;
    for (std::size_t i = 0; i < outcome.working.size(); ++i)
        text += std::to_string(i + 1) + ". " + WorkingStepText(outcome.working[i]) + "\n";
    return text;
}

std::vector<std::string> SheetInputTexts(const Calculator& calculator,
                                         const std::vector<std::string>& inputTexts,
                                         const NumberFormat& format)
{
    std::vector<std::string> shown;
    shown.reserve(calculator.inputs.size());
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        shown.push_back(i < inputTexts.size()
                            ? SheetInputText(calculator.inputs[i], inputTexts[i], format)
                            : std::string());
    return shown;
}

std::string FillSheetCell(const Calculator& calculator, const RecalculationOutcome& outcome,
                          std::string_view cell, bool& anyShown)
{
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const std::size_t close = cell[i] == '{' ? cell.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += cell[i];
            continue;
        }
        const std::string_view symbol = cell.substr(i + 1, close - i - 1);
        for (std::size_t r = 0; r < calculator.results.size(); ++r)
            if (calculator.results[r].symbol == symbol && r < outcome.resultTexts.size()) {
                const std::string& shown = outcome.resultTexts[r];
                anyShown = anyShown || !shown.empty();
                text += shown.empty() ? CalculationSheetTexts().empty : shown;
            }
        i = close;
    }
    return text;
}

std::vector<std::vector<std::string>> SheetTableRows(const Calculator& calculator,
                                                     const RecalculationOutcome& outcome)
{
    const std::optional<SheetTable>& table = ScreenTextsOf(calculator).sheetTable;
    if (!table)
        return {};
    std::vector<std::vector<std::string>> rows{table->columnHeadings};
    for (const std::vector<std::string>& row : table->rows) {
        bool anyShown = false;
        std::vector<std::string> filled;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The first cell names the operation; the others show its results.
            bool shown = false;
            filled.push_back(FillSheetCell(calculator, outcome, row[c], shown));
            anyShown = anyShown || (c > 0 && shown);
        }
        if (anyShown)
            rows.push_back(std::move(filled));
    }
    return rows;
}

std::string CalculationSheetText(const Calculator& calculator,
                                 const std::vector<std::string>& inputTexts,
                                 const RecalculationOutcome& outcome, std::string_view madeAt,
                                 const NumberFormat& format)
{
    // The headings and labels are the catalogue's, as every front end's sheet shows
    // them, and the parts come in the order every sheet has. The plain text has no
    // picture, and it leaves the printed page's note on number writing out.
    const SheetTexts& sheet = CalculationSheetTexts();
    std::string text;
    for (const SheetSection section : CalculationSheetSections()) {
        switch (section) {
        case SheetSection::Title:
            text += calculator.title + sheet.titleSuffix + "\n";
            break;
        case SheetSection::MadeAt:
            text += sheet.date + std::string(madeAt) + "\n";
            break;
        case SheetSection::Operations:
            // A process card opens with its operations, one row each.
            if (const std::optional<SheetTable>& table = ScreenTextsOf(calculator).sheetTable) {
                text += "\n" + table->heading + "\n";
                for (const std::vector<std::string>& row : SheetTableRows(calculator, outcome)) {
                    for (std::size_t c = 0; c < row.size(); ++c)
                        text += (c == 0 ? "" : "\t") + row[c];
                    text += "\n";
                }
                bool shown = false;
                const std::string closing =
                    FillSheetCell(calculator, outcome, table->closing, shown);
                if (shown)
                    text += closing + "\n";
            }
            break;
        case SheetSection::Introduction:
            if (!calculator.introduction.empty())
                text += "\n" + sheet.introduction + "\n" + calculator.introduction + "\n";
            break;
        case SheetSection::Inputs: {
            text += "\n" + sheet.inputs + "\n";
            const std::vector<std::string> typed = SheetInputTexts(calculator, inputTexts, format);
            for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
                const InputDefinition& input = calculator.inputs[i];
                text += input.symbol + " = " + typed[i] + "\t" + input.meaning + "\n";
            }
            break;
        }
        case SheetSection::Working:
            text += "\n" + sheet.working + "\n" + WorkingText(outcome);
            break;
        case SheetSection::Results:
            text += "\n" + sheet.results + "\n";
            for (std::size_t i = 0; i < calculator.results.size(); ++i) {
                const ResultDefinition& result = calculator.results[i];
                const std::string shown =
                    i < outcome.resultTexts.size() ? outcome.resultTexts[i] : std::string();
                text += result.symbol + " = " + (shown.empty() ? sheet.empty : shown) + "\t" +
                        result.meaning + "\n";
            }
            break;
        case SheetSection::Warning:
            if (outcome.warning)
                text += "\n" + sheet.warning + *outcome.warning + "\n";
            break;
        case SheetSection::Notes:
            for (const std::string& note : outcome.notes)
                text += "\n" + sheet.advice + note + "\n";
            break;
        case SheetSection::Diagram:
        case SheetSection::NumberNote:
            break;
        }
    }
    return text;
}

std::string InputsAndResultsTsv(const Calculator& calculator,
                                const std::vector<std::string>& inputTexts,
                                const RecalculationOutcome& outcome, const NumberFormat& format)
{
    const auto cell = [&](std::string_view shown) {
        std::string value = OneLine(shown);
        const std::size_t first = value.find_first_not_of(' ');
        value = first == std::string::npos ? std::string() : value.substr(first);
        value.erase(value.find_last_not_of(' ') + 1);
        return SpreadsheetCellText(value, format);
    };
    std::string tsv;
    const std::vector<std::string> typed = SheetInputTexts(calculator, inputTexts, format);
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        tsv += calculator.inputs[i].symbol + "\t" + cell(typed[i]) + "\n";
    for (std::size_t i = 0; i < calculator.results.size(); ++i)
        tsv += calculator.results[i].symbol + "\t" +
               cell(i < outcome.resultTexts.size() ? outcome.resultTexts[i] : std::string_view()) +
               "\n";
    return tsv;
}

std::string SheetFileName(const Calculator& calculator, std::string_view madeAt,
                          std::string_view extension)
{
    // "2026-12-13 14:30" → "2026-12-13_1430"; anything but digits and '-' is left out.
    std::string stamp;
    for (const char c : madeAt) {
        if (c == ' ')
            stamp += '_';
        else if ((c >= '0' && c <= '9') || c == '-')
            stamp += c;
    }
    return calculator.title + "_" + stamp + "." + std::string(extension);
}

std::string_view WorkingStepKindName(WorkingStepKind kind)
{
    switch (kind) {
    case WorkingStepKind::Reading:
        return "reading";
    case WorkingStepKind::Step:
        return "step";
    case WorkingStepKind::Guard:
        return "guard";
    case WorkingStepKind::Check:
        return "check";
    case WorkingStepKind::Failure:
        return "failure";
    case WorkingStepKind::Note:
        return "note";
    }
    return "step";
}

}  // namespace tavrisk
