// SPDX-License-Identifier: MIT
// One measurement of the program's windows, each in a process of its own so that
// a "first opening" really is the first. Run on the offscreen platform by
// tavrisk_bench; prints one line per figure.
//
//   tavrisk_screen_probe open FORM       the menu is up; time from the button
//                                        click to FORM's first paint:
//                                          "ms=1.234 size=WxH"
//   tavrisk_screen_probe open card:FORM  the same for the reference card that the
//                                        screen FORM's card button opens, with FORM
//                                        up: "ms=1.234 size=WxH window=Form9"
//   tavrisk_screen_probe open FORM BEFORE  the same after the screen BEFORE was
//                                        opened and left: the screens' fonts are
//                                        loaded already
//   tavrisk_screen_probe empty W H FORM  the same preparation; time to create and
//                                        show an empty W × H window until painted:
//                                          "ms=0.456"
//   tavrisk_screen_probe forms           every window the first openings are timed
//                                        for, one a line: each calculator screen,
//                                        then "card:FORM" for each reference card of
//                                        the catalogue, FORM the first screen with it
//   tavrisk_screen_probe tabs COUNT      on every calculator screen, COUNT Tabs
//                                        from the focused field, taking turns with
//                                        the same on a window of plain line edits
//                                        at the same places: per screen
//                                          "tab Form2 warnings=0 screen 12.3 ... plain 4.5 ..."
//                                        (microseconds: median p25 p75 min max)

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "application_setup.h"
#include "application_shell.h"
#include "calculator_screen.h"
#include "catalogue.h"
#include "input_field.h"
#include "main_menu.h"
#include "screens/calculator_screens.h"
#include "twips.h"
#include "ui_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes the first paint of the top-level window with a given object name. The
// paint of the window and all its children, and the flush, happen within the
// processing of one event, so once processEvents() returns after the note, the
// window is on the screen.
// An empty name watches for the first paint of a top-level window that was not
// there when it was armed.
class PaintWatch : public QObject {
public:
    void Arm(const QString& windowName)
    {
        target_ = windowName;
        painted_ = false;
        before_.clear();
        if (target_.isEmpty())
            for (QWidget* window : QApplication::topLevelWidgets())
                before_.insert(window);
    }
    bool painted() const { return painted_; }
    QString paintedName() const { return paintedName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() &&
            (target_.isEmpty() ? !before_.contains(static_cast<QWidget*>(watched))
                               : watched->objectName() == target_)) {
            painted_ = true;
            paintedName_ = watched->objectName();
        }
        return false;
    }

private:
    QString target_;
    QSet<QWidget*> before_;
    bool painted_ = false;
    QString paintedName_;
};

PaintWatch* g_watch = nullptr;

void WaitForPaint(const QString& windowName, const std::function<void()>& show)
{
    g_watch->Arm(windowName);
    show();
    QElapsedTimer guard;
    guard.start();
    while (!g_watch->painted()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (guard.elapsed() > 20000) {
            std::fprintf(stderr, "%s was never painted\n", qPrintable(windowName));
            std::exit(2);
        }
    }
}

// The part that is timed, kept out of line so that a profiler can be told to
// count it alone: valgrind --tool=callgrind --toggle-collect='*MeasuredPaint*'.
__attribute__((noinline)) void MeasuredPaint(const QString& windowName,
                                             const std::function<void()>& show)
{
    WaitForPaint(windowName, show);
}

// "card:Form6": the reference card that the screen Form6 opens.
const QString kCard = QStringLiteral("card:");

int MenuIndex(const QString& form)
{
    const auto screens = tavrisk::MenuCalculatorScreens();
    for (std::size_t k = 0; k < screens.size(); ++k) {
        if (screens[k]->objectName == form)
            return static_cast<int>(k);
    }
    return -1;
}

// The program as main() sets it up, with the menu on the screen; for the card,
// the flanging screen it is opened from is up too. With `openedBefore`, that
// screen was opened and left first. Then every event that start-up left pending
// is handled (deferred deletions included), so that none of it falls into the
// measure.
void Prepare(tavrisk::ApplicationShell& shell, const QString& form,
             const QString& openedBefore = QString())
{
    WaitForPaint(QStringLiteral("Form1"), [&] { shell.Start(); });
    if (!openedBefore.isEmpty()) {
        const int before = MenuIndex(openedBefore);
        WaitForPaint(openedBefore, [&] { shell.mainMenu()->calculatorButton(before)->click(); });
        WaitForPaint(QStringLiteral("Form1"), [&] { shell.screen(before)->close(); });
    }
    if (form.startsWith(kCard)) {
        const QString screen = form.mid(kCard.size());
        const int index = MenuIndex(screen);
        WaitForPaint(screen, [&] { shell.mainMenu()->calculatorButton(index)->click(); });
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QWidget* TopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

int OpenFirstTime(const QString& form, const QString& openedBefore)
{
    tavrisk::ApplicationShell shell;
    Prepare(shell, form, openedBefore);
    const bool card = form.startsWith(kCard);
    const int index = MenuIndex(card ? form.mid(kCard.size()) : form);
    if (index < 0) {
        std::fprintf(stderr, "no such window: %s\n", qPrintable(form));
        return 2;
    }
    QPushButton* button = nullptr;
    if (card) {
        // The screen's button with the caption the catalogue gives its card button.
        const QString caption = QString::fromStdString(
            tavrisk::ScreenTextsOf(*tavrisk::Calculators()[static_cast<std::size_t>(index)])
                .cardButton);
        for (QPushButton* candidate : shell.screen(index)->findChildren<QPushButton*>())
            if (candidate->text() == caption)
                button = candidate;
    } else {
        button = shell.mainMenu()->calculatorButton(index);
    }
    if (!button) {
        std::fprintf(stderr, "no button opens %s\n", qPrintable(form));
        return 2;
    }
    const auto start = Clock::now();
    MeasuredPaint(card ? QString() : form, [&] { button->click(); });
    const auto end = Clock::now();
    const QWidget* window = TopLevel(g_watch->paintedName());
    std::printf("ms=%.4f size=%dx%d window=%s\n", MillisecondsBetween(start, end), window->width(),
                window->height(), qPrintable(window->objectName()));
    return 0;
}

int OpenEmpty(int width, int height, const QString& form)
{
    tavrisk::ApplicationShell shell;
    Prepare(shell, form);
    const bool card = form.startsWith(kCard);
    std::unique_ptr<QWidget> empty;
    const auto start = Clock::now();
    MeasuredPaint(QStringLiteral("EmptyWindow"), [&] {
        // A screen replaces the menu; the card opens beside its screen.
        if (!card)
            shell.mainMenu()->hide();
        empty = std::make_unique<QWidget>();
        empty->setObjectName(QStringLiteral("EmptyWindow"));
        empty->resize(width, height);
        tavrisk::ShowWindow(empty.get());
    });
    const auto end = Clock::now();
    std::printf("ms=%.4f\n", MillisecondsBetween(start, end));
    return 0;
}

struct Spread {
    double median, p25, p75, min, max;
};

Spread Summarize(std::vector<double> samples)
{
    if (samples.empty())
        return {0, 0, 0, 0, 0};
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.25), at(0.75), samples.front(), samples.back()};
}

// Tabs from the focused widget of `window`, timing the key click (the focus change
// and everything it sets off) when it leaves a field that counts. The repaint it
// asks for happens after each click, outside the measure.
std::vector<double> TimeTabs(QWidget* window, int count,
                             const std::function<bool(QWidget*)>& counts)
{
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (!from || from->window() != window) {
            std::fprintf(stderr, "%s lost the focus\n", qPrintable(window->objectName()));
            std::exit(2);
        }
        const auto start = Clock::now();
        QTest::keyClick(from, Qt::Key_Tab);
        const auto end = Clock::now();
        if (counts(from))
            samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        QCoreApplication::processEvents();
    }
    return samples;
}

void PrintSpread(const char* what, const Spread& s)
{
    std::printf(" %s %.3f %.3f %.3f %.3f %.3f", what, s.median, s.p25, s.p75, s.min, s.max);
}

// Brings a window to the front and waits until it has the keyboard focus.
void Activate(QWidget* window)
{
    tavrisk::ShowWindow(window);
    QElapsedTimer guard;
    guard.start();
    while (QApplication::activeWindow() != window || !QApplication::focusWidget() ||
           QApplication::focusWidget()->window() != window) {
        QCoreApplication::processEvents();
        if (guard.elapsed() > 20000) {
            std::fprintf(stderr, "%s never got the focus\n", qPrintable(window->objectName()));
            std::exit(2);
        }
    }
}

// The same fields as the screen, as plain line edits at the same places, and a
// button: the focus changes of a Tab without the program's work.
std::unique_ptr<QWidget> PlainFields(const tavrisk::ScreenDefinition& definition, QSize size)
{
    auto plain = std::make_unique<QWidget>();
    plain->setObjectName(QStringLiteral("PlainFields"));
    plain->resize(size);
    QLineEdit* first = nullptr;
    for (const auto& field : definition.inputs) {
        auto* edit = new QLineEdit(field.defaultText, plain.get());
        edit->setGeometry(tavrisk::TwipsRect(definition.fieldLeft, field.top, 1000, 270));
        if (!first)
            first = edit;
    }
    for (const auto& field : definition.results) {
        auto* edit = new QLineEdit(field.defaultText, plain.get());
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setGeometry(tavrisk::TwipsRect(definition.fieldLeft, field.top, 1000, 270));
    }
    auto* button = new QPushButton(definition.exitButton.caption, plain.get());
    const QRect& b = definition.exitButton.geometry;
    button->setGeometry(tavrisk::TwipsRect(b.x(), b.y(), b.width(), b.height()));
    first->setFocus(Qt::OtherFocusReason);
    return plain;
}

int Tabs(int count)
{
    // Screen and plain window take turns, ten rounds each, so that whatever else
    // the machine does falls on both alike.
    constexpr int kRounds = 10;
    // Answers any warning box as a user would; the worked examples should raise none.
    tavrisk::testing::WarningCatcher warnings(tavrisk::testing::WarningCatcher::AnswerAll);
    tavrisk::ApplicationShell shell;
    Prepare(shell, QStringLiteral("Form1"));
    const auto definitions = tavrisk::MenuCalculatorScreens();
    for (std::size_t k = 0; k < definitions.size(); ++k) {
        const tavrisk::ScreenDefinition& definition = *definitions[k];
        WaitForPaint(definition.objectName,
                     [&] { shell.mainMenu()->calculatorButton(static_cast<int>(k))->click(); });
        tavrisk::CalculatorScreen* screen = shell.screen(static_cast<int>(k));
        const std::unique_ptr<QWidget> plain = PlainFields(definition, screen->size());
        WaitForPaint(plain->objectName(), [&] { tavrisk::ShowWindow(plain.get()); });

        const int warningsBefore = warnings.count();
        std::vector<double> onScreen, onPlain;
        for (int round = 0; round < kRounds; ++round) {
            Activate(screen);
            const auto s = TimeTabs(screen, count / kRounds, [](QWidget* from) {
                return qobject_cast<tavrisk::InputField*>(from) != nullptr;
            });
            onScreen.insert(onScreen.end(), s.begin(), s.end());
            Activate(plain.get());
            const auto p = TimeTabs(plain.get(), count / kRounds, [](QWidget* from) {
                return qobject_cast<QLineEdit*>(from) != nullptr;
            });
            onPlain.insert(onPlain.end(), p.begin(), p.end());
        }
        const int raised = warnings.count() - warningsBefore;
        plain->hide();
        screen->close();  // back to the menu
        QCoreApplication::processEvents();

        std::printf("tab %s warnings=%d n=%zu", qPrintable(definition.objectName), raised,
                    onScreen.size());
        PrintSpread("screen", Summarize(onScreen));
        PrintSpread("plain", Summarize(onPlain));
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The start-up of main() itself (name, icon, fonts, Qt's texts in Chinese), so
    // that the measures include what the program loads.
    tavrisk::SetUpApplication();
    PaintWatch watch;
    g_watch = &watch;
    app.installEventFilter(&watch);

    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("open") && (args.size() == 3 || args.size() == 4))
        return OpenFirstTime(args[2], args.value(3));
    if (mode == QLatin1String("empty") && args.size() == 5)
        return OpenEmpty(args[2].toInt(), args[3].toInt(), args[4]);
    if (mode == QLatin1String("tabs") && args.size() == 3)
        return Tabs(args[2].toInt());
    if (mode == QLatin1String("forms") && args.size() == 2) {
        // Every window the first openings are timed for: each calculator screen of
        // the catalogue in menu order, then each reference card, opened from the
        // first screen whose card button opens it.
        std::vector<tavrisk::ReferenceCard> cards;
        std::vector<QString> cardForms;
        for (const tavrisk::ScreenDefinition* screen : tavrisk::MenuCalculatorScreens()) {
            std::printf("%s\n", qPrintable(screen->objectName));
            const tavrisk::ScreenTexts& texts = tavrisk::ScreenTextsOf(*screen->calculator);
            if (!texts.cardButton.empty() &&
                std::find(cards.begin(), cards.end(), texts.card) == cards.end()) {
                cards.push_back(texts.card);
                cardForms.push_back(kCard + screen->objectName);
            }
        }
        for (const QString& card : cardForms)
            std::printf("%s\n", qPrintable(card));
        return 0;
    }
    std::fprintf(
        stderr,
        "usage: tavrisk_screen_probe open FORM [BEFORE] | empty W H FORM | tabs COUNT | forms\n");
    return 2;
}
