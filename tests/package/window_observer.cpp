// SPDX-License-Identifier: MIT
// A small shared library preloaded (LD_PRELOAD) into a Qt Widgets program, the
// installed /usr/bin/tavrisk included, to see from outside what it shows. It
// hooks into the QApplication constructor and watches for the first paint of a
// top-level window, then, once that paint is on the screen:
//
//   TAVRISK_OBSERVE=report (default)  prints one line about the window and lets
//                                     the program run on:
//     window Form1 title=Tavrisk size=172x324 icon=yes buttons=L型打弯展开计算|...
//   TAVRISK_OBSERVE=startup           prints the time since TAVRISK_LAUNCH_NS (a
//                                     CLOCK_MONOTONIC stamp the launcher took just
//                                     before exec) and the peak resident set, and
//                                     ends the process at once:
//     painted Form1 ms=123.456 hwm_kb=45678
//   TAVRISK_OBSERVE=libraries         prints the Qt libraries mapped into the process
//                                     at that paint, clicks the window's Command1
//                                     (the menu's first calculator), prints them again
//                                     at the first paint of the window that opens,
//                                     and ends the process:
//     libraries Form1 libQt6Core.so.6 libQt6DBus.so.6 ...
//     libraries Form2 libQt6Core.so.6 ... libQt6Svg.so.6 ...
//
// Nothing in the program is changed; the program does not know it is watched.

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

namespace {

double MillisecondsSinceLaunch()
{
    const char* launch = std::getenv("TAVRISK_LAUNCH_NS");
    if (!launch)
        return -1.0;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    return static_cast<double>(nowNs - std::atoll(launch)) / 1e6;
}

// The peak resident set so far, from /proc/self/status.
long PeakResidentKb()
{
    long kb = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
                break;
        }
        std::fclose(status);
    }
    return kb;
}

// The file names of the Qt libraries mapped into the process, from /proc/self/maps.
void ReportLibraries(QWidget* window)
{
    std::set<std::string> names;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, 6, "libQt6") == 0)
            names.insert(line.substr(slash + 1));
    }
    std::string text = "libraries " + window->objectName().toStdString();
    for (const std::string& name : names)
        text += " " + name;
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void Report(QWidget* window)
{
    QStringList captions;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions.append(button->text());
    // The icon must be there and must render: an SVG icon needs Qt's SVG icon engine.
    const QIcon icon = window->windowIcon();
    const bool iconShows = !icon.isNull() && !icon.pixmap(32, 32).isNull();
    const QByteArray line = QStringLiteral("window %1 title=%2 size=%3x%4 icon=%5 buttons=%6\n")
                                .arg(window->objectName(), window->windowTitle())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(iconShows ? QStringLiteral("yes") : QStringLiteral("no"),
                                     captions.join(QLatin1Char('|')))
                                .toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fflush(stdout);
}

class FirstPaintObserver : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            auto* window = static_cast<QWidget*>(watched);
            // The whole window (children included) is painted and flushed within
            // this event's delivery; the zero timer fires right after it.
            if (!seen_) {
                seen_ = true;
                QTimer::singleShot(0, this, [this, window] { Finish(window); });
            } else if (opening_ && window != first_) {
                opening_ = false;
                QTimer::singleShot(0, this, [window] {
                    ReportLibraries(window);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    void Finish(QWidget* window)
    {
        const char* mode = std::getenv("TAVRISK_OBSERVE");
        if (mode && std::strcmp(mode, "libraries") == 0) {
            ReportLibraries(window);
            auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
            if (!button)
                std::_Exit(1);
            first_ = window;
            opening_ = true;
            button->click();
            return;
        }
        if (mode && std::strcmp(mode, "startup") == 0) {
            const double ms = MillisecondsSinceLaunch();
            std::printf("painted %s ms=%.3f hwm_kb=%ld\n", qPrintable(window->objectName()), ms,
                        PeakResidentKb());
            std::fflush(stdout);
            std::_Exit(0);
        }
        Report(window);
    }

    bool seen_ = false;
    bool opening_ = false;  // waiting for the window the click opens
    QWidget* first_ = nullptr;
};

void InstallObserver()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintObserver(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallObserver)
