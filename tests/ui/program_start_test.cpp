// SPDX-License-Identifier: MIT
// The built program started as a user starts it, in sessions with and without a
// display: without one it must say in one line what it needs and end with status
// 1, not abort inside Qt.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue.h"

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void withoutDisplaySaysWhatItNeeds_data();
    void withoutDisplaySaysWhatItNeeds();
    void withAPlatformOfItsOwnItStarts_data();
    void withAPlatformOfItsOwnItStarts();
    void loadsSvgAndPrintingOnlyWhenAWindowNeedsThem();
    void answersHelpAndVersionWithoutADisplay_data();
    void answersHelpAndVersionWithoutADisplay();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();

private:
    // A session with nothing of the caller's: no display variables unless given.
    QProcessEnvironment Session(const QStringList& variables) const;

    QTemporaryDir runtime_;
};

QProcessEnvironment ProgramStartTest::Session(const QStringList& variables) const
{
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", runtime_.path());
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf('=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

void ProgramStartTest::withoutDisplaySaysWhatItNeeds_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::newRow("no display variables") << QStringList{};
    QTest::newRow("X11 asked for, no DISPLAY") << QStringList{"QT_QPA_PLATFORM=xcb"};
    QTest::newRow("DISPLAY without a server") << QStringList{"DISPLAY=:987"};
    QTest::newRow("Wayland display without its socket")
        << QStringList{"WAYLAND_DISPLAY=wayland-987"};
    QTest::newRow("Wayland asked for, no socket")
        << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_SESSION_TYPE=wayland"};
    QTest::newRow("a Wayland session without a compositor")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"};
}

void ProgramStartTest::withoutDisplaySaysWhatItNeeds()
{
    QFETCH(QStringList, variables);
    QVERIFY(runtime_.isValid());
    QProcess program;
    program.setProcessEnvironment(Session(variables));
    program.start(TAVRISK_PROGRAM, {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // not SIGABRT
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(QStringLiteral("需要图形界面")), qPrintable(said));
    QVERIFY2(said.contains("needs a graphical session"), qPrintable(said));
    QVERIFY2(said.contains("tavrisk-calc"), qPrintable(said));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

void ProgramStartTest::withAPlatformOfItsOwnItStarts_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("QT_QPA_PLATFORM=offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
    QTest::newRow("-platform offscreen") << QStringList{} << QStringList{"-platform", "offscreen"};
}

void ProgramStartTest::withAPlatformOfItsOwnItStarts()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QProcess program;
    program.setProcessEnvironment(Session(variables));
    program.start(TAVRISK_PROGRAM, arguments);
    QVERIFY(program.waitForStarted(10000));
    // Still running: the main menu is up and waits for the user.
    QVERIFY2(!program.waitForFinished(1500), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished(5000);
}

// The menu shows no diagram and prints nothing: the program starts without Qt's SVG
// library and its printing support. A screen reads its diagram through the SVG
// image plugin, which brings the SVG library in; printing stays unloaded until a
// sheet is printed. Seen from inside the process by the preloaded window observer,
// at the menu's first paint and at the first paint of the screen its first button
// opens.
void ProgramStartTest::loadsSvgAndPrintingOnlyWhenAWindowNeedsThem()
{
    QProcess program;
    program.setProcessEnvironment(
        // The sanitizer build's runtime must come first among the libraries; the
        // preloaded observer comes before it, which is harmless for what it reads.
        Session({"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" TAVRISK_WINDOW_OBSERVER,
                 "TAVRISK_OBSERVE=libraries", "ASAN_OPTIONS=verify_asan_link_order=0"}));
    program.start(TAVRISK_PROGRAM, {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList menu = lines[0].split(' ');
    const QStringList screen = lines[1].split(' ');
    // "libQt6Svg.so.6.4.2": a library by its name, whatever its version.
    const auto has = [](const QStringList& mapped, const char* library) {
        return !mapped.filter(QRegularExpression(QStringLiteral("^%1\\.so\\.6").arg(library)))
                    .isEmpty();
    };
    QCOMPARE(menu.value(1), QStringLiteral("Form1"));
    QVERIFY2(has(menu, "libQt6Widgets"), qPrintable(lines[0]));
    QVERIFY2(!has(menu, "libQt6Svg"), qPrintable(lines[0]));
    QVERIFY2(!has(menu, "libQt6PrintSupport"), qPrintable(lines[0]));
    QVERIFY2(screen.value(1) != QStringLiteral("Form1"), qPrintable(lines[1]));  // a screen
    QVERIFY2(has(screen, "libQt6Svg"), qPrintable(lines[1]));
    QVERIFY2(!has(screen, "libQt6PrintSupport"), qPrintable(lines[1]));
}

void ProgramStartTest::answersHelpAndVersionWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");  // a line of what it prints
    QTest::newRow("--help") << "--help"
                            << "Usage: ";
    QTest::newRow("-h") << "-h"
                        << "Usage: ";
    QTest::newRow("--version") << "--version"
                               << "Tavrisk " TAVRISK_VERSION "\n";
    QTest::newRow("-v") << "-v"
                        << "Tavrisk " TAVRISK_VERSION "\n";
}

void ProgramStartTest::answersHelpAndVersionWithoutADisplay()
{
    // No display variables at all: had it tried to open a window it would have
    // said it needs a graphical session and ended with status 1.
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcess program;
    program.setProcessEnvironment(Session({}));
    program.start(TAVRISK_PROGRAM, {option});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(said.contains(expected), qPrintable(said));
    if (option.startsWith("-h") || option == "--help") {
        for (const char* text : {"--version", "--help", "F1", "tavrisk-calc", "冲压"})
            QVERIFY2(said.contains(QString::fromUtf8(text)), text);
        // Every family of calculations of the catalogue, in Chinese and in English,
        // whichever lines they are wrapped over; no line wider than a terminal.
        QString joined = said;
        joined.replace(QStringLiteral("、\n"), QStringLiteral("、")).replace('\n', ' ');
        for (const tavrisk::CalculatorFamily& family : tavrisk::CalculatorFamilies()) {
            QVERIFY2(joined.contains(QString::fromStdString(family.caption)), qPrintable(said));
            QVERIFY2(joined.contains(QString::fromStdString(family.english)), qPrintable(said));
        }
        for (const QString& line : said.split('\n')) {
            if (line.startsWith(QStringLiteral("Usage:")))
                continue;  // it holds the program's path
            int columns = 0;
            for (const QChar c : line)
                columns += c.unicode() >= 0x1100 ? 2 : 1;
            QVERIFY2(columns <= 80, qPrintable(line));
        }
    } else {
        QCOMPARE(said, expected);
    }
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

void ProgramStartTest::refusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"};
    QTest::newRow("a file name") << QStringList{"parts.txt"};
}

void ProgramStartTest::refusesWhatItDoesNotKnow()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    program.setProcessEnvironment(Session({"QT_QPA_PLATFORM=offscreen"}));
    program.start(TAVRISK_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(said.contains(arguments.first().remove('-')), qPrintable(said));
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
