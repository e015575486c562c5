// SPDX-License-Identifier: MIT
#pragma once
// The built-in rows of the material table, as their sources print them; the
// shear rule fills in τ where the handbook's table does not list the grade.

#include <vector>

#include "materials.h"

namespace tavrisk {

// The shear strength from the tensile strength, τ ≈ 0.8·σb: the rule and where
// it is stated.
extern const char* const ShearRuleSource;

std::vector<MaterialRow> BuiltInMaterialRows();

}  // namespace tavrisk
