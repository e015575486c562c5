// SPDX-License-Identifier: MIT
#pragma once
// What each field of a calculator screen stands for, in words, with its usual
// unit: shown as the field's tooltip and given to screen readers as its
// accessible description. The labels carry only the symbols.

#include <QString>

namespace tavrisk {

// The meaning of field `index` (0 for Text1, inputs first, then results) on the
// screen named `screen` ("Form2" ... "Form8"); empty when there is none.
QString FieldMeaning(const QString& screen, int index);

}  // namespace tavrisk
