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

std::string WorkingStepText(const WorkingStep& step, std::string_view indent)
{
    std::string text;
    switch (step.kind) {
    case WorkingStepKind::Guard:
        text += "保护条件：";
        break;
    case WorkingStepKind::Check:
        text += "检查：";
        break;
    case WorkingStepKind::Failure:
        text += "无法完成：";
        break;
    case WorkingStepKind::Note:
        text += CalculationSheetTexts().advice;
        break;
    case WorkingStepKind::Reading:
    case WorkingStepKind::Step:
        break;
    }
    text += step.title;

    const auto line = [&](const std::string& content) {
        if (!content.empty())
            text += "\n" + std::string(indent) + content;
    };
    line(step.explanation);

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
            equation += "，存为单精度：" + step.stored;
        break;
    }
    line(equation);

    switch (step.kind) {
    case WorkingStepKind::Guard:
        line("→ 不再计算，结果框清空；警告：" + step.message);
        break;
    case WorkingStepKind::Check:
        line(step.message.empty() ? std::string("→ 无警告") : "→ 结果保留；警告：" + step.message);
        break;
    case WorkingStepKind::Failure:
        line("→ 警告：" + step.message);
        break;
    case WorkingStepKind::Note:
        line("→ 照常计算，结果保留；请注意：" + step.message);
        break;
    case WorkingStepKind::Reading:
    case WorkingStepKind::Step:
        break;
    }
    if (!step.shown.empty())
        line("→ 显示 " + step.shown);
    return text;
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
        shown.push_back(i < inputTexts.size() ? QuoteTypedText(inputTexts[i], format)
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
    // The headings and labels are the catalogue's, as every front end's sheet shows them.
    const SheetTexts& sheet = CalculationSheetTexts();
    std::string text = calculator.title + sheet.titleSuffix + "\n";
    text += sheet.date + std::string(madeAt) + "\n";
    // A process card opens with its operations, one row each.
    if (const std::optional<SheetTable>& table = ScreenTextsOf(calculator).sheetTable) {
        text += "\n" + table->heading + "\n";
        for (const std::vector<std::string>& row : SheetTableRows(calculator, outcome)) {
            for (std::size_t c = 0; c < row.size(); ++c)
                text += (c == 0 ? "" : "\t") + row[c];
            text += "\n";
        }
        bool shown = false;
        const std::string closing = FillSheetCell(calculator, outcome, table->closing, shown);
        if (shown)
            text += closing + "\n";
    }
    if (!calculator.introduction.empty())
        text += "\n" + sheet.introduction + "\n" + calculator.introduction + "\n";

    text += "\n" + sheet.inputs + "\n";
    const std::vector<std::string> typed = SheetInputTexts(calculator, inputTexts, format);
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        const InputDefinition& input = calculator.inputs[i];
        text += input.symbol + " = " + typed[i] + "\t" + input.meaning + "\n";
    }

    text += "\n" + sheet.working + "\n" + WorkingText(outcome);

    text += "\n" + sheet.results + "\n";
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        const ResultDefinition& result = calculator.results[i];
        const std::string shown =
            i < outcome.resultTexts.size() ? outcome.resultTexts[i] : std::string();
        text += result.symbol + " = " + (shown.empty() ? sheet.empty : shown) + "\t" +
                result.meaning + "\n";
    }
    if (outcome.warning)
        text += "\n" + sheet.warning + *outcome.warning + "\n";
    for (const std::string& note : outcome.notes)
        text += "\n" + sheet.advice + note + "\n";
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
