// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "catalogue.h"

namespace tavrisk {
namespace {

void Describe(QCommandLineParser& parser)
{
    parser.addHelpOption();
    parser.addVersionOption();
}

// `text` in lines of at most `columns` terminal columns (a Chinese character takes
// two), broken after a blank, which goes, or after "、".
QString Wrapped(const QString& text, int columns)
{
    QString wrapped;
    QString line;
    int width = 0;
    int lastBreak = -1;  // in `line`: where it may end, after a blank or "、"
    for (const QChar c : text) {
        line += c;
        width += c.unicode() >= 0x1100 ? 2 : 1;
        if (c == QLatin1Char(' ') || c == QChar(0x3001))
            lastBreak = static_cast<int>(line.size());
        if (width > columns && lastBreak > 0) {
            wrapped += line.left(lastBreak).trimmed() + QLatin1Char('\n');
            line = line.mid(lastBreak);
            width = 0;
            for (const QChar kept : line)
                width += kept.unicode() >= 0x1100 ? 2 : 1;
            lastBreak = -1;
        }
    }
    return wrapped + line;
}

// What --help says the program is: the families of calculations from the catalogue.
QString Description()
{
    constexpr int kColumns = 79;
    return Wrapped(QStringLiteral("Tavrisk 冲压工艺展开计算器：%1。")
                       .arg(QString::fromStdString(FamiliesInChinese())),
                   kColumns) +
           QLatin1Char('\n') +
           Wrapped(QStringLiteral("Sheet-metal press-work design calculator: %1.")
                       .arg(QString::fromStdString(FamiliesInEnglish())),
                   kColumns) +
           QStringLiteral(
               "\n\n"
               "需要图形界面会话（X11 或 Wayland）；在任一窗口按 F1 查看帮助。\n"
               "Needs a graphical session (X11 or Wayland); press F1 in any window "
               "for help.\n"
               "命令行计算器 tavrisk-calc 无需图形界面。\n"
               "The command-line calculator tavrisk-calc works without one.");
}

void Print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

void SetApplicationIdentity()
{
    // The name names the user's data folder (QStandardPaths::AppDataLocation,
    // $XDG_DATA_HOME/tavrisk on Linux), the one tavrisk-calc reads the shop's
    // tables from: lower case, as the command line and the package spell it. The
    // program calls itself Tavrisk wherever it shows its name.
    QCoreApplication::setApplicationName(QStringLiteral("tavrisk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRISK_VERSION));
}

std::optional<int> AnswerInformationOptions(int argc, char** argv)
{
    // A core application (no display) so that the parser knows the program's
    // name, gone again before the GUI one is made.
    QCoreApplication probe(argc, argv);
    SetApplicationIdentity();
    QCommandLineParser parser;
    Describe(parser);
    parser.parse(QCoreApplication::arguments());  // Qt's own options are not errors here
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Only here: a start that shows no help builds no catalogue for it.
        parser.setApplicationDescription(Description());
        Print(parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(QStringLiteral("Tavrisk %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(const QCoreApplication& application)
{
    QCommandLineParser parser;
    Describe(parser);
    if (!parser.parse(application.arguments())) {
        std::fprintf(stderr, "tavrisk: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tavrisk: %s\n",
                     qPrintable(QStringLiteral("unexpected argument '%1'; see tavrisk --help")
                                    .arg(parser.positionalArguments().constFirst())));
        return 1;
    }
    return std::nullopt;
}

}  // namespace tavrisk
