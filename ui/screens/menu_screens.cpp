#include "calculator_screens.h"

namespace tavrisk {

std::vector<const ScreenDefinition*> MenuCalculatorScreens()
{
    return {
        nullptr,                    // Command1: L-bend
        nullptr,                    // Command2: U-bend
        &CupWithoutFlangeScreen(),  // Command3
        nullptr,                    // Command4: cup with flange
        nullptr,                    // Command5: pre-hole flanging
        nullptr,                    // Command6: drawn flange
        nullptr,                    // Command7: springback
    };
}

}  // namespace tavrisk
