// SPDX-License-Identifier: MIT
// Choice inputs: an input whose value is one of a few fixed texts (a part's shape,
// the first operation compound or separate) rather than a number. A text names a
// choice by itself or by its ASCII form, so that a batch cell or an argument can be
// typed without a Chinese input method.

#include <string>

#include "calculator.h"
#include "utf8_text.h"

namespace tavrisk {
namespace {

bool IsBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x3000;
}

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text as choices are compared: blanks around it dropped, full-width forms as
// their ASCII twins, ASCII letters in lower case. A byte that is not UTF-8 stays
// what it is, and so matches no choice.
std::string Folded(std::string_view text)
{
    std::string folded;
    std::size_t kept = 0;  // the length up to its last character that is no blank
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = DecodeUtf8At(text, at);
        if (c.value == NotUtf8) {
            folded += text[at];
            kept = folded.size();
            at += 1;
            continue;
        }
        at += c.length;
        if (IsBlank(c.value)) {
            if (!folded.empty())  // blanks before the text are dropped at once
                AppendUtf8(folded, c.value);
            continue;
        }
        char32_t twin = c.value;
        if (twin >= 0xFF01 && twin <= 0xFF5E)
            twin -= 0xFF01 - 0x21;
        if (twin >= 'A' && twin <= 'Z')
            twin += 'a' - 'A';
        AppendUtf8(folded, twin);
        kept = folded.size();
    }
    folded.resize(kept);  // and those after it
    return folded;
}

}  // namespace

std::string_view InputAsciiAlias(const InputDefinition& input)
{
    return input.asciiAlias.empty() ? InputAsciiAlias(input.symbol)
                                    : std::string_view(input.asciiAlias);
}

std::optional<std::size_t> MatchChoice(const InputDefinition& input, std::string_view text)
{
    // The text as shown, exactly: what the drop-downs always give.
    for (std::size_t i = 0; i < input.choices.size(); ++i)
        if (input.choices[i].text == text)
            return i;
    const std::string typed = Folded(text);
    if (typed.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < input.choices.size(); ++i) {
        const InputChoice& choice = input.choices[i];
        if (Folded(choice.text) == typed ||
            (!choice.ascii.empty() && Folded(choice.ascii) == typed))
            return i;
    }
    return std::nullopt;
}

std::string ChoiceList(const InputDefinition& input)
{
    std::string list;
    for (const InputChoice& choice : input.choices) {
        if (!list.empty())
            list += "、";
        list += choice.text;
        if (!choice.ascii.empty())
            list += "（" + choice.ascii + "）";
    }
    return list;
}

std::string UnknownChoiceMessage(const InputDefinition& input, std::string_view text,
                                 const NumberFormat& format)
{
    const std::string quoted = QuoteForMessage(text, format);
    if (quoted.empty())
        return input.symbol + " 未选择，可选：" + ChoiceList(input);
    return input.symbol + " 的输入“" + quoted + "”不是可选的值，可选：" + ChoiceList(input);
}

std::string SheetInputText(const InputDefinition& input, std::string_view text,
                           const NumberFormat& format)
{
    if (const std::optional<std::size_t> chosen = MatchChoice(input, text))
        return input.choices[*chosen].text;
    return QuoteTypedText(text, format);
}

}  // namespace tavrisk
