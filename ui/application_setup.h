// SPDX-License-Identifier: MIT
#pragma once

namespace tavrisk {

// What the program sets up once its QApplication exists, before any window: its
// name and icon, the fonts that show Chinese, Qt's own texts in Chinese. The
// tests set up the same way.
void SetUpApplication();

}  // namespace tavrisk
