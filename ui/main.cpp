// Tavrisk: sheet-metal press-work design calculator.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "application_shell.h"
#include "display_check.h"
#include "fonts.h"

int main(int argc, char* argv[])
{
    // Without a display Qt would abort; say what is needed instead.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (tavrisk::DisplayMissing(tavrisk::RequestedPlatform(argc, argv, environment), environment)) {
        std::fprintf(stderr, "%s\n", tavrisk::kNoDisplayMessage);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrisk"));
    // Every window carries the program's icon; on Wayland the desktop takes the
    // icon from the desktop entry this names (packaging/tavrisk.desktop).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavrisk.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrisk"));
    // Windows are hidden and shown, never closed, while the program runs; only
    // closing the main menu ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    tavrisk::InstallChineseFonts();

    tavrisk::ApplicationShell shell;
    shell.Start();
    return QApplication::exec();
}
