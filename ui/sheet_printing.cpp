// SPDX-License-Identifier: MIT
#include "sheet_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace tavrisk {
namespace {

constexpr char kModuleFile[] = "libtavrisk_print.so";

QStringList& ExtraFolders()
{
    static QStringList folders;
    return folders;
}

// The folders the module is looked for in: beside the program (the build tree),
// then where the package installs it, relative to the program's folder.
QStringList ModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders = ExtraFolders();
    folders << programFolder
            << QDir(programFolder).filePath(QStringLiteral(TAVRISK_PRINT_MODULE_FROM_PROGRAM));
    return folders;
}

PrintThroughDialogEntry LoadEntry(QString* failure)
{
    static PrintThroughDialogEntry entry = nullptr;
    if (entry)
        return entry;
    QStringList reasons;
    for (const QString& folder : ModuleFolders()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kModuleFile));
        if (!QDir(folder).exists(QString::fromLatin1(kModuleFile)))
            continue;
        // The library stays loaded for the rest of the run (the dialog's classes stay
        // in use): a QLibrary unloads only when asked to, not when it is destroyed.
        QLibrary library(path);
        entry =
            reinterpret_cast<PrintThroughDialogEntry>(library.resolve(kPrintThroughDialogSymbol));
        if (entry)
            return entry;
        reasons << library.errorString();
    }
    *failure =
        QStringLiteral("无法载入打印模块 %1：%2")
            .arg(QString::fromLatin1(kModuleFile),
                 reasons.isEmpty()
                     ? QStringLiteral("文件不在 %1").arg(ModuleFolders().join(QStringLiteral("、")))
                     : reasons.join(QStringLiteral("；")));
    return nullptr;
}

}  // namespace

bool PrintThroughDialog(const PrintJob& job, QString* failure)
{
    const PrintThroughDialogEntry entry = LoadEntry(failure);
    if (!entry)
        return false;
    entry(&job);
    return true;
}

void AddPrintModuleFolder(const QString& folder) { ExtraFolders().append(folder); }

}  // namespace tavrisk
