// SPDX-License-Identifier: MIT
#pragma once
// The command line: --help and --version are answered before anything needs a
// display, so they work in a terminal without a graphical session.

#include <optional>

class QCoreApplication;

namespace tavrisk {

// The program's name and version (from the CMake project) for Qt.
void SetApplicationIdentity();

// Answers --help or --version on standard output and returns the exit status;
// returns nothing when the program is to start. Options Qt itself handles
// (-platform, -style ...) pass through untouched.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// With the GUI application created (Qt has taken its own options), refuses
// what is left that the program does not know; returns the exit status then.
std::optional<int> RefuseUnknownArguments(const QCoreApplication& application);

}  // namespace tavrisk
