// SPDX-License-Identifier: MIT
#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "command_line.h"
#include "fonts.h"

namespace tavrisk {
namespace {

// The program speaks Chinese whatever the system's locale, and so must the texts
// that Qt itself draws: the warning's button (确定), the line edits' context menu.
// They come from Qt's own catalogue (Debian package qt6-translations-l10n); where
// it is missing Qt keeps its English.
void InstallQtTranslation()
{
    static QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

}  // namespace

void SetUpApplication()
{
    SetApplicationIdentity();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavrisk"));
    // Every window carries the program's icon; on Wayland the desktop takes the
    // icon from the desktop entry this names (packaging/tavrisk.desktop.in).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavrisk.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrisk"));
    // Windows are hidden and shown, never closed, while the program runs; only
    // closing the main menu ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallChineseFonts();
    InstallQtTranslation();
}

}  // namespace tavrisk
