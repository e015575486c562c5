// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace tavrisk {
namespace {

void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Tavrisk 冲压工艺展开计算器：弯曲展开长度、引伸毛坯直径、翻边预孔直径、弯曲回弹。\n"
        "Sheet-metal press-work design calculator: developed lengths of bends, blank\n"
        "diameters of drawn cups, flanging pre-holes, springback.\n"
        "\n"
        "需要图形界面会话（X11 或 Wayland）；在任一窗口按 F1 查看帮助。\n"
        "Needs a graphical session (X11 or Wayland); press F1 in any window for help.\n"
        "命令行计算器 tavrisk-calc 无需图形界面。\n"
        "The command-line calculator tavrisk-calc works without one."));
    parser.addHelpOption();
    parser.addVersionOption();
}

void Print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavrisk"));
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
        Print(parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                            QCoreApplication::applicationVersion()));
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
