// SPDX-License-Identifier: MIT
// Fills the package's texts that name the program's calculations (the desktop entry,
// the manual page, the AppStream metainfo) from the engine's catalogue, so that they name every
// family of calculators the menu has:
//
//   tavrisk_packaging_texts TEMPLATE OUTPUT
//
// @FAMILIES@ becomes the families in English as a sentence lists them
// ("developed lengths of bends, … and stages of multi-stage drawing"), @Families@ the
// same with a capital, @FAMILIES_ZH@ in Chinese ("弯曲展开长度、…和多次拉深工序"),
// @FAMILY_ITEMS@ an AppStream list item per family in both languages,
// @CALCULATOR_LIST@ a manual page's list of the calculators with their inputs and
// results, @ASCII_NAMES@ the ASCII names of the inputs that have one. A template
// that holds none of them is refused: it would name no family.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"

namespace {

int ReplaceAll(std::string& text, const std::string& key, const std::string& value)
{
    int count = 0;
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
        ++count;
    }
    return count;
}

// Text for XML: the catalogue's names hold no markup, but a name is never trusted
// to stay so.
std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The AppStream list items of every family, in English and in Chinese.
std::string FamilyItems()
{
    std::string items;
    for (const tavrisk::CalculatorFamily& family : tavrisk::CalculatorFamilies()) {
        std::string english = family.english;
        english[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(english[0])));
        items += "      <li>" + XmlEscaped(english) + "</li>\n";
        items += "      <li xml:lang=\"zh-CN\">" + XmlEscaped(family.caption) + "</li>\n";
    }
    items.pop_back();  // the template's line break follows
    return items;
}

// Text for a manual page: a backslash written out, and a line that would start
// with a control character kept as text.
std::string Roff(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else
            escaped += c;
    }
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\''))
        escaped.insert(0, "\\&");
    return escaped;
}

template <typename Field>
std::string Symbols(const std::vector<Field>& fields)
{
    std::string list;
    for (const Field& field : fields)
        list += (list.empty() ? "" : ", ") + field.symbol;
    return list;
}

// A tagged paragraph per calculator, in menu order: its id, title and family, its
// inputs and its results by symbol.
std::string CalculatorList()
{
    std::string list;
    for (const tavrisk::Calculator* calculator : tavrisk::Calculators()) {
        std::string family;
        for (const tavrisk::CalculatorFamily& candidate : tavrisk::CalculatorFamilies())
            for (const tavrisk::Calculator* member : candidate.members)
                if (member == calculator)
                    family = candidate.english;
        list += list.empty() ? ".TP 20\n" : ".TP\n";
        list += ".B " + calculator->id + "\n";
        list += Roff(calculator->title) + (family.empty() ? "" : " \\(em " + Roff(family)) + ".\n";
        list += Roff("Inputs " + Symbols(calculator->inputs) + "; results " +
                     Symbols(calculator->results) + ".") +
                "\n";
    }
    list.pop_back();  // the template's line break follows
    return list;
}

// "tau (τ), sigma_b (σb), … and r_die (r凹).", one name a line, each once.
std::string AsciiNames()
{
    std::vector<std::pair<std::string, std::string>> names;
    for (const tavrisk::Calculator* calculator : tavrisk::Calculators())
        for (const tavrisk::InputDefinition& input : calculator->inputs) {
            const std::string alias(tavrisk::InputAsciiAlias(input.symbol));
            bool known = alias.empty();
            for (const auto& [name, symbol] : names)
                known = known || name == alias;
            if (!known)
                names.emplace_back(alias, input.symbol);
        }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0 && i + 1 == names.size())
            text += "and\n";
        text += ".BR " + Roff(names[i].first) + " \" (" + Roff(names[i].second) +
                (i + 1 == names.size() ? ").\"" : "),\"") + (i + 1 == names.size() ? "" : "\n");
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavrisk_packaging_texts TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tavrisk_packaging_texts: cannot read %s\n", argv[1]);
        return 2;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const std::string english = tavrisk::FamiliesInEnglish();
    std::string capitalised = english;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    int replaced = 0;
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"@FAMILIES@", english},
                                     {"@Families@", capitalised},
                                     {"@FAMILIES_ZH@", tavrisk::FamiliesInChinese()},
                                     {"@FAMILY_ITEMS@", FamilyItems()},
                                     {"@CALCULATOR_LIST@", CalculatorList()},
                                     {"@ASCII_NAMES@", AsciiNames()}})
        replaced += ReplaceAll(text, key, value);
    if (replaced == 0) {
        std::fprintf(stderr, "tavrisk_packaging_texts: %s names no family (@FAMILIES@ ...)\n",
                     argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tavrisk_packaging_texts: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
