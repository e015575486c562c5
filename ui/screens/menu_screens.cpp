// SPDX-License-Identifier: MIT
#include "calculator_screens.h"

#include <QtGlobal>

namespace tavrisk {

const ScreenDefinition* ScreenLayoutOf(std::string_view calculatorId)
{
    for (const ScreenDefinition* layout : ScreenLayouts())
        if (layout->calculator->id == calculatorId)
            return layout;
    return nullptr;
}

const std::vector<const ScreenDefinition*>& MenuCalculatorScreens()
{
    static const std::vector<const ScreenDefinition*> screens = [] {
        std::vector<const ScreenDefinition*> inMenuOrder;
        for (const Calculator* calculator : Calculators()) {
            const ScreenDefinition* layout = ScreenLayoutOf(calculator->id);
            if (!layout)
                qFatal("The calculator %s has no screen layout in ui/screens/",
                       calculator->id.c_str());
            inMenuOrder.push_back(layout);
        }
        return inMenuOrder;
    }();
    return screens;
}

}  // namespace tavrisk
