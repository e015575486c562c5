// SPDX-License-Identifier: MIT
#include "calculator_record.h"

#include <algorithm>
#include <stdexcept>

namespace tavrisk {

const std::vector<const CalculatorRecord*>& CalculatorRecords()
{
    static const std::vector<CalculatorRecord> records = RegisteredRecords();
    static const std::vector<const CalculatorRecord*> inMenuOrder = [] {
        // A group the catalogue does not have sorts last: the coverage tests name it.
        const auto groupPosition = [](const CalculatorRecord* record) {
            const std::vector<MenuGroupHeading>& groups = MenuGroupHeadings();
            std::size_t position = 0;
            while (position < groups.size() && groups[position].key != record->menu.group)
                ++position;
            return position;
        };
        std::vector<const CalculatorRecord*> ordered;
        for (const CalculatorRecord& record : records)
            ordered.push_back(&record);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const CalculatorRecord* a, const CalculatorRecord* b) {
                             const std::size_t groupA = groupPosition(a), groupB = groupPosition(b);
                             return groupA != groupB ? groupA < groupB
                                                     : a->menu.order < b->menu.order;
                         });
        return ordered;
    }();
    return inMenuOrder;
}

const CalculatorRecord& RecordOf(const Calculator& calculator)
{
    for (const CalculatorRecord* record : CalculatorRecords())
        if (record->calculator == &calculator)
            return *record;
    // A calculator outside the menu (one a test defines for itself) has nothing
    // but its definition: no screen facts, aliases or verdicts of a record.
    static const CalculatorRecord unlisted{};
    return unlisted;
}

const std::vector<std::string>& VerdictWordsOf(const Calculator& calculator,
                                               std::size_t resultIndex)
{
    static const std::vector<std::string> none;
    if (resultIndex >= calculator.results.size() ||
        calculator.results[resultIndex].pattern != ResultPattern::Verdict)
        return none;
    for (const VerdictWords& verdict : RecordOf(calculator).verdicts)
        if (verdict.result == calculator.results[resultIndex].symbol)
            return verdict.words;
    return none;
}

}  // namespace tavrisk
