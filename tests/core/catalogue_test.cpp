// SPDX-License-Identifier: MIT
// The catalogue's menu is the one list of calculators: Calculators() reads it, and
// every place that covers each calculator (the fuzz targets, each from its seed
// corpus) covers exactly its calculators. The desktop's layouts are held to it in
// the desktop's tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "calculator.h"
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
            << " gives no gap above its results: add .resultsGap (twips) to its screen in "
               "core/catalogue.cpp";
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
            << calculator->id
            << " must be in exactly one family of CalculatorFamilies() (core/catalogue.cpp)";
    EXPECT_EQ(families.size(), Calculators().size()) << "a family names a calculator of no menu";
    // As a sentence lists them: the last after "和", " and ".
    const CalculatorFamily& last = CalculatorFamilies().back();
    EXPECT_TRUE(FamiliesInChinese().ends_with("和" + last.caption)) << FamiliesInChinese();
    EXPECT_TRUE(FamiliesInEnglish().ends_with(" and " + last.english)) << FamiliesInEnglish();
}

}  // namespace
}  // namespace tavrisk
