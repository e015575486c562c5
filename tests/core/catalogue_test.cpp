// SPDX-License-Identifier: MIT
// A calculator is its record (calculator_record.h), and nothing names it a second
// time: Calculators(), the menu and the families are read from the records. These
// tests name what a new calculator's record, or the files around it, lack: its menu
// place, its family, its screen facts, the ASCII names of its inputs, the words of
// its verdicts, its diagram in assets/ and its fuzz seed corpus. The desktop's
// layouts are held to the records in the desktop's tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator.h"
#include "calculator_record.h"
#include "catalogue.h"

namespace tavrisk {
namespace {

TEST(CatalogueCoverage, CalculatorsAreTheMenuInOrderEachOnce)
{
    std::vector<const Calculator*> inMenu;
    for (const MenuGroup& group : MainMenuTexts().groups)
        for (const MenuEntry& entry : group.entries)
            inMenu.push_back(entry.calculator);
    EXPECT_EQ(Calculators(), inMenu);
    std::set<std::string> ids;
    for (const Calculator* calculator : Calculators()) {
        EXPECT_TRUE(ids.insert(calculator->id).second) << calculator->id << " is listed twice";
        EXPECT_EQ(FindCalculator(calculator->id), calculator) << calculator->id;
    }
}

// fuzz/corpus/recalculate_<id with underscores>/ gives a calculator its fuzz target.
TEST(CatalogueCoverage, EveryCalculatorHasAFuzzTargetAndEveryTargetACalculator)
{
    const std::filesystem::path corpora = std::filesystem::path(TAVRISK_SOURCE_DIR) / "fuzz/corpus";
    std::set<std::string> targets;
    for (const auto& entry : std::filesystem::directory_iterator(corpora)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("recalculate_", 0) == 0)
            targets.insert(name.substr(std::string("recalculate_").size()));
    }
    for (const Calculator* calculator : Calculators()) {
        std::string target = calculator->id;
        std::replace(target.begin(), target.end(), '-', '_');
        EXPECT_EQ(targets.erase(target), 1u)
            << calculator->id << " has no fuzz target: add a seed corpus fuzz/corpus/recalculate_"
            << target << "/";
    }
    for (const std::string& orphan : targets)
        ADD_FAILURE() << "fuzz/corpus/recalculate_" << orphan << "/ names no calculator";
}

// The drawing every front end shows beside a calculator is named once, in the
// catalogue, and is a file of assets/.
TEST(CatalogueCoverage, EveryCalculatorNamesADiagramOfTheAssets)
{
    const std::filesystem::path assets = std::filesystem::path(TAVRISK_SOURCE_DIR) / "assets";
    for (const Calculator* calculator : Calculators()) {
        const std::string& diagram = ScreenTextsOf(*calculator).diagram;
        EXPECT_FALSE(diagram.empty()) << calculator->id << " names no diagram";
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / diagram))
            << calculator->id << ": assets/" << diagram << " is missing";
    }
}

// The gap above the results, which the Web page lays out and the desktop's layout
// is held to, is the catalogue's for every calculator.
TEST(CatalogueCoverage, EveryCalculatorGivesTheGapAboveItsResults)
{
    for (const Calculator* calculator : Calculators())
        EXPECT_GT(ScreenTextsOf(*calculator).resultsGap, 0)
            << calculator->id
            << " gives no gap above its results: add .resultsGap (twips) to the screen of its "
               "record";
}

// The program's descriptions (--help, the desktop entry, the manual page) name the
// families; a calculator outside every family would be named nowhere there.
TEST(CatalogueCoverage, EveryCalculatorIsInOneFamilyAndEveryFamilyIsNamed)
{
    std::map<const Calculator*, int> families;
    for (const CalculatorFamily& family : CalculatorFamilies()) {
        EXPECT_FALSE(family.members.empty()) << family.key;
        for (const Calculator* member : family.members)
            ++families[member];
        EXPECT_NE(FamiliesInChinese().find(family.caption), std::string::npos) << family.key;
        EXPECT_NE(FamiliesInEnglish().find(family.english), std::string::npos) << family.key;
    }
    for (const Calculator* calculator : Calculators())
        EXPECT_EQ(families[calculator], 1)
            << calculator->id << " must be in exactly one family: name it in its record's .family";
    EXPECT_EQ(families.size(), Calculators().size()) << "a family names a calculator of no menu";
    // As a sentence lists them: the last after "和", " and ".
    const CalculatorFamily& last = CalculatorFamilies().back();
    EXPECT_TRUE(FamiliesInChinese().ends_with("和" + last.caption)) << FamiliesInChinese();
    EXPECT_TRUE(FamiliesInEnglish().ends_with(" and " + last.english)) << FamiliesInEnglish();
}

// Every calculator has one record, and the records are the calculators.
TEST(CatalogueCoverage, EveryCalculatorIsOneRecord)
{
    std::vector<const Calculator*> recorded;
    for (const CalculatorRecord* record : CalculatorRecords()) {
        ASSERT_NE(record->calculator, nullptr);
        recorded.push_back(record->calculator);
        EXPECT_EQ(&RecordOf(*record->calculator), record) << record->calculator->id;
    }
    EXPECT_EQ(Calculators(), recorded);
    EXPECT_EQ(RegisteredRecords().size(), recorded.size());
}

// A record names a group of the menu and a place in it that no other takes; a
// caption of its own only where it differs from the title.
TEST(CatalogueCoverage, EveryRecordHasAPlaceInTheMenu)
{
    std::map<std::pair<std::string, int>, std::string> places;
    for (const CalculatorRecord* record : CalculatorRecords()) {
        const std::string& id = record->calculator->id;
        const std::vector<MenuGroupHeading>& groups = MenuGroupHeadings();
        EXPECT_TRUE(
            std::any_of(groups.begin(), groups.end(),
                        [&](const MenuGroupHeading& g) { return g.key == record->menu.group; }))
            << id << " names the menu group \"" << record->menu.group
            << "\", which MenuGroupHeadings() (core/catalogue.cpp) does not have";
        const auto [other, placed] = places.insert({{record->menu.group, record->menu.order}, id});
        EXPECT_TRUE(placed) << id << " takes the menu place " << record->menu.order << " of "
                            << other->second << " in " << record->menu.group;
        EXPECT_NE(record->menu.caption, record->calculator->title)
            << id << ": leave .menu.caption empty where it is the title";
        EXPECT_FALSE(MenuCaption(*record->calculator).empty()) << id;
    }
}

// A family is named alike by every record of it.
TEST(CatalogueCoverage, EveryRecordNamesItsFamilyWhole)
{
    std::map<std::string, std::pair<std::string, std::string>> names;
    for (const CalculatorRecord* record : CalculatorRecords()) {
        const FamilyName& family = record->family;
        const std::string& id = record->calculator->id;
        EXPECT_FALSE(family.key.empty() || family.caption.empty() || family.english.empty())
            << id << " names its family without its key, caption or English name";
        const auto [known, first] = names.insert({family.key, {family.caption, family.english}});
        EXPECT_EQ(known->second, std::make_pair(family.caption, family.english))
            << id << " names the family " << family.key << " otherwise than another record";
    }
}

// The screen facts fit the calculator: the result table covers its results, the
// input groups and the card's fill name its inputs, the sheet's table its results.
TEST(CatalogueCoverage, EveryScreenFitsItsCalculator)
{
    for (const Calculator* calculator : Calculators()) {
        const ScreenTexts& screen = ScreenTextsOf(*calculator);
        const std::string& id = calculator->id;
        const auto isInput = [&](const std::string& symbol) {
            return std::any_of(
                calculator->inputs.begin(), calculator->inputs.end(),
                [&](const InputDefinition& input) { return input.symbol == symbol; });
        };
        const auto isResult = [&](const std::string& symbol) {
            return std::any_of(calculator->results.begin(), calculator->results.end(),
                               [&](const ResultDefinition& r) { return r.symbol == symbol; });
        };
        EXPECT_FALSE(screen.exitCaption.empty()) << id;
        if (screen.resultTable) {
            const ResultTable& table = *screen.resultTable;
            EXPECT_EQ(table.firstResult + table.columnHeadings.size() * table.rowCaptions.size(),
                      calculator->results.size())
                << id << ": the result table's rows and columns do not hold its results";
        }
        std::size_t previous = 0;
        for (const InputGroup& group : screen.inputGroups) {
            EXPECT_LT(group.firstInput, calculator->inputs.size()) << id << ": " << group.caption;
            EXPECT_TRUE(group.firstInput == 0 || group.firstInput > previous)
                << id << ": the input groups are not in order at " << group.caption;
            previous = group.firstInput;
        }
        if (!screen.inputGroups.empty()) {
            EXPECT_EQ(screen.inputGroups.front().firstInput, 0u) << id;
        }
        for (const std::string& fill : screen.cardFills)
            EXPECT_TRUE(isInput(fill)) << id << ": the card fills " << fill << ", no input of it";
        EXPECT_TRUE(screen.cardFills.empty() || !screen.cardButton.empty())
            << id << " fills from a card it has no button for";
        if (screen.sheetTable) {
            std::vector<std::string> cells{screen.sheetTable->closing};
            for (const std::vector<std::string>& row : screen.sheetTable->rows)
                cells.insert(cells.end(), row.begin(), row.end());
            for (const std::string& cell : cells)
                for (std::size_t open = cell.find('{'); open != std::string::npos;
                     open = cell.find('{', open + 1)) {
                    const std::string symbol =
                        cell.substr(open + 1, cell.find('}', open) - open - 1);
                    EXPECT_TRUE(isResult(symbol))
                        << id << ": the sheet's table names " << symbol << ", no result of it";
                }
        }
    }
}

// Every input whose symbol is not ASCII has an ASCII name, one per symbol in every
// calculator, and no name stands for two symbols.
TEST(CatalogueCoverage, EveryInputHasAnAsciiName)
{
    const auto ascii = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    std::map<std::string, std::string> aliases, symbols;
    for (const CalculatorRecord* record : CalculatorRecords())
        for (const AsciiAlias& alias : record->asciiAliases) {
            const auto [bySymbol, newSymbol] = aliases.insert({alias.symbol, alias.alias});
            EXPECT_EQ(bySymbol->second, alias.alias)
                << record->calculator->id << " names " << alias.symbol << " otherwise";
            const auto [byAlias, newAlias] = symbols.insert({alias.alias, alias.symbol});
            EXPECT_EQ(byAlias->second, alias.symbol) << alias.alias << " names two symbols";
            EXPECT_TRUE(ascii(alias.alias) && !alias.alias.empty()) << alias.symbol;
        }
    for (const Calculator* calculator : Calculators())
        for (const InputDefinition& input : calculator->inputs) {
            if (ascii(input.symbol))
                continue;
            EXPECT_FALSE(InputAsciiAlias(input.symbol).empty())
                << calculator->id << ": the input " << input.symbol
                << " has no ASCII name: add it to the .asciiAliases of its record";
        }
}

// A verdict shows one of the words its record gives (the fuzz target and the soak
// test read them from there); the worked example's among them.
TEST(CatalogueCoverage, EveryVerdictHasItsWords)
{
    for (const CalculatorRecord* record : CalculatorRecords()) {
        const Calculator& calculator = *record->calculator;
        for (std::size_t i = 0; i < calculator.results.size(); ++i) {
            const ResultDefinition& result = calculator.results[i];
            if (result.pattern != ResultPattern::Verdict)
                continue;
            const std::vector<std::string>& words = VerdictWordsOf(calculator, i);
            EXPECT_GE(words.size(), 2u) << calculator.id << ": the verdict " << result.symbol
                                        << " has no words: add them to the .verdicts of its record";
            if (!result.defaultText.empty()) {
                EXPECT_NE(std::find(words.begin(), words.end(), result.defaultText), words.end())
                    << calculator.id << ": " << result.symbol;
            }
        }
        for (const VerdictWords& verdict : record->verdicts) {
            const auto result =
                std::find_if(calculator.results.begin(), calculator.results.end(),
                             [&](const ResultDefinition& r) { return r.symbol == verdict.result; });
            EXPECT_TRUE(result != calculator.results.end() &&
                        result->pattern == ResultPattern::Verdict)
                << calculator.id << " gives words to " << verdict.result << ", no verdict of it";
        }
    }
}

}  // namespace
}  // namespace tavrisk
