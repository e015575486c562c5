// SPDX-License-Identifier: MIT
// What the user types is data, never markup: texts that Qt's rich-text detection
// would take for HTML, typed into L1 on the L-bend screen and left with Tab,
// through the real window. The warning box must come at once, load nothing and
// quote exactly what was typed.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "application_shell.h"
#include "calculator_screen.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {

constexpr int kLBend = 0;  // Command1

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A text read as HTML blocks the event loop inside the box's label (reading
// /dev/stdin waits for ever, /dev/zero never ends); the watchdog turns that into a
// failure with a message instead of a hung test.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what)
        : thread_([this, limit, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return disarmed_; })) {
                  std::fprintf(stderr, "FAIL: %s did not come within %lld s\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            disarmed_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool disarmed_ = false;
    std::thread thread_;
};

long StatusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                .trimmed()
                .split(' ')
                .value(0)
                .toLong();
    }
    return -1;
}

}  // namespace

class WarningTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedTextIsQuotedAsPlainText_data();
    void typedTextIsQuotedAsPlainText();

private:
    std::unique_ptr<ApplicationShell> shell_;
    std::unique_ptr<WarningCatcher> warnings_;
    QString pngPath_;
    int stdinWriter_ = -1;
};

void WarningTextTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    InstallChineseFonts();
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    // A picture large enough to make the box tall if it were ever shown in it, at
    // a path short enough to be quoted whole.
    pngPath_ = QStringLiteral("/tmp/tvk%1.png").arg(getpid());
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(pngPath_));

    // Standard input that never ends and never sends anything: reading it blocks.
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    QVERIFY(dup2(pipeEnds[0], STDIN_FILENO) >= 0);
    close(pipeEnds[0]);
    stdinWriter_ = pipeEnds[1];

    // Reading /dev/zero would take all the memory of a shared machine; with a
    // ceiling on the address space it fails quickly instead. The sanitizers
    // reserve terabytes of address space of their own, so not under them.
    if (!kAddressSanitizer) {
        const long virtualKb = StatusKilobytes("VmSize:");
        QVERIFY(virtualKb > 0);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(virtualKb + 1024L * 1024L) * 1024u;
        QCOMPARE(setrlimit(RLIMIT_AS, &limit), 0);
    }

    warnings_ = std::make_unique<WarningCatcher>();
    shell_ = std::make_unique<ApplicationShell>();
    shell_->Start();
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QTest::mouseClick(shell_->mainMenu()->calculatorButton(kLBend), Qt::LeftButton);
    QVERIFY(shell_->screen(kLBend));
    QVERIFY(QTest::qWaitForWindowActive(shell_->screen(kLBend)));
}

void WarningTextTest::cleanupTestCase()
{
    shell_.reset();
    warnings_.reset();
    QFile::remove(pngPath_);
    if (stdinWriter_ >= 0)
        close(stdinWriter_);
}

void WarningTextTest::typedTextIsQuotedAsPlainText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("markup and an open comment") << "<b>big</b><!--";
    QTest::newRow("an entity") << "&lt;5";
    QTest::newRow("a picture") << "<img src=file://" + pngPath_ + ">";
    QTest::newRow("standard input") << "<img src=file:///dev/stdin>";
    QTest::newRow("an endless file") << "<img src=file:///dev/zero>";  // last: the worst
}

void WarningTextTest::typedTextIsQuotedAsPlainText()
{
    QFETCH(QString, typed);
    CalculatorScreen* screen = shell_->screen(kLBend);
    auto* l1 = screen->findChild<QLineEdit*>("Text1");
    auto* l = screen->findChild<QLineEdit*>("Text7");
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // After an earlier row L1 still holds that row's text and the results are
    // empty: the click leaves L2 and warns about that text once more.
    if (l->text().isEmpty())
        warnings_->expect();
    QTest::mouseClick(l1, Qt::LeftButton);
    QTRY_COMPARE(FocusWidget(), l1);
    TypeInto(l1, typed);
    QCOMPARE(l1->text(), typed);

    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    int labelHeight = -1;
    qint64 openedAfter = -1;
    QElapsedTimer clock;
    warnings_->clear();
    warnings_->setAtOpen([&] {
        openedAfter = clock.elapsed();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* label = box ? box->findChild<QLabel*>("qt_msgbox_label") : nullptr;
        if (!label)
            return;
        format = label->textFormat();
        shown = label->text();
        labelHeight = label->sizeHint().height();
    });
    // The catcher outlives this row; it must not write into it after a failure.
    const auto forget = qScopeGuard([this] { warnings_->setAtOpen({}); });
    const long residentBefore = StatusKilobytes("VmRSS:");
    {
        Watchdog watchdog(std::chrono::seconds(20),
                          "the warning box for \"" + typed.toStdString() + "\"");
        clock.start();
        warnings_->expect();
        PressTab(l1);
        QTRY_COMPARE_WITH_TIMEOUT(warnings_->count(), 1, 10000);
    }
    QVERIFY2(openedAfter >= 0 && openedAfter < 2000, qPrintable(QString::number(openedAfter)));
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.contains(QStringLiteral("“") + typed + QStringLiteral("”")), qPrintable(shown));
    QCOMPARE(shown, warnings_->last());
    // One line of text: nothing was loaded into the box.
    QVERIFY2(labelHeight > 0 && labelHeight < 100, qPrintable(QString::number(labelHeight)));
    const long grownKb = StatusKilobytes("VmRSS:") - residentBefore;
    QVERIFY2(grownKb < 64 * 1024, qPrintable(QString("grew by %1 kB").arg(grownKb)));
    QCOMPARE(l->text(), QString());   // the results are emptied
    QTRY_COMPARE(l1->text(), typed);  // and what was typed stays
}

QTEST_MAIN(WarningTextTest)
#include "warning_text_test.moc"
