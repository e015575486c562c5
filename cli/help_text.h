// SPDX-License-Identifier: MIT
#pragma once

namespace tavrisk::cli {

// What --help prints: the forms of the command line, the options, the CSV rules
// and the exit statuses (the man page says the same at more length).
const char* HelpText();

}  // namespace tavrisk::cli
