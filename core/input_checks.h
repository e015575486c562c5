// SPDX-License-Identifier: MIT
#pragma once
// Checks of the inputs' magnitudes that hold for every calculator, by what an
// input is (its symbol, or a property of its definition) rather than by screen:
// a strength typed in the old unit kgf/mm², a blank-holder pressure in kgf/cm², a
// modulus in GPa, a shear strength above the tensile strength, a press factor
// below 1. Made once the inputs are read, before the calculation.

#include "calculator.h"

namespace tavrisk {

// Notes for values that look like another unit; warnings (the run stops) for a
// pair of values no metal has and for a press smaller than its work.
void CheckInputMagnitudes(Recalculation& run, const Calculator& calculator,
                          const InputValues& values);

// What these checks do, in a paragraph for the help.
std::string InputChecksHelpText();

}  // namespace tavrisk
