// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tavrisk::cli {

// What --help prints: the forms of the command line, the options, the CSV rules
// and the exit statuses (the man page says the same at more length).
std::string HelpText();

}  // namespace tavrisk::cli
