// SPDX-License-Identifier: MIT
// Tavrisk: sheet-metal press-work design calculator.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "application_setup.h"
#include "application_shell.h"
#include "command_line.h"
#include "display_check.h"

int main(int argc, char* argv[])
{
    // --help and --version need no display.
    if (const std::optional<int> status = tavrisk::AnswerInformationOptions(argc, argv))
        return *status;
    // Without a display Qt would abort; say what is needed instead.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (tavrisk::DisplayMissing(tavrisk::RequestedPlatform(argc, argv, environment), environment)) {
        std::fprintf(stderr, "%s\n", tavrisk::kNoDisplayMessage);
        return 1;
    }

    QApplication app(argc, argv);
    if (const std::optional<int> status = tavrisk::RefuseUnknownArguments(app))
        return *status;
    tavrisk::SetUpApplication();

    tavrisk::ApplicationShell shell;
    shell.Start();
    return QApplication::exec();
}
