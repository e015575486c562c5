// SPDX-License-Identifier: MIT
// Where the windows appear, on a screen set up for the run (offscreen platform
// with a configuration file: one 1024 × 768 screen, or 640 × 480 at scale 2,
// where most windows are larger than the screen). Positions are those of the
// window frames, as the user sees them.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <algorithm>

#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "catalogue.h"
#include "input_field.h"
#include "main_menu.h"
#include "screens/calculator_screens.h"
#include "shell_fixture.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The title bar, at the top of the frame, starts on the available area: along
// each direction a frame that fits lies inside the area, one that does not
// starts at the area's edge.
QString TitleBarProblem(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect area = Available();
    auto placed = [](int start, int length, int areaStart, int areaLength) {
        return length <= areaLength ? start >= areaStart && start + length <= areaStart + areaLength
                                    : start == areaStart;
    };
    if (!placed(frame.left(), frame.width(), area.left(), area.width()) ||
        !placed(frame.top(), frame.height(), area.top(), area.height()))
        return QStringLiteral("%1: frame %2,%3 %4x%5 on the area %6,%7 %8x%9")
            .arg(window->objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height());
    return {};
}

// Centred by its frame (to the pixel); a frame taller or wider than the area is
// centred along the other direction only.
QString CentringProblem(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect area = Available();
    const bool centredX =
        frame.width() > area.width() ||
        std::abs((frame.left() - area.left()) - (area.right() - frame.right())) <= 1;
    const bool centredY =
        frame.height() > area.height() ||
        std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 1;
    if (!centredX || !centredY)
        return QStringLiteral("%1: frame %2,%3 %4x%5 is not centred")
            .arg(window->objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height());
    return {};
}

}  // namespace

class WindowPlacementTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowIsCentredByItsFrameWithItsTitleBarOnScreen();
    void everyScreenFitsItsDisplayOrScrolls();
    void everySheetLiesWithinTheDisplay();
    void cardStandsBesideTheFlangingScreen_data();
    void cardStandsBesideTheFlangingScreen();
    void sheetStandsBesideItsScreenAndGoesWithIt_data();
    void sheetStandsBesideItsScreenAndGoesWithIt();

private:
};

void WindowPlacementTest::initTestCase()
{
    PrepareApplication(Locale::FromEnvironment);
    const QString expected = qEnvironmentVariable("TAVRISK_EXPECTED_SCREEN");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), expected);
}

void WindowPlacementTest::init() { QVERIFY(StartShell()); }

void WindowPlacementTest::cleanup() { StopShell(); }

void WindowPlacementTest::everyWindowIsCentredByItsFrameWithItsTitleBarOnScreen()
{
    QList<QWidget*> windows{shell_->mainMenu()};
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k) {
        CalculatorScreen* screen = Open(k);
        QVERIFY(screen);
        windows.append(screen);
        QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    }
    for (const QWidget* window : windows) {
        QVERIFY(window->frameGeometry() != window->geometry());  // the frame is seen
        const QString titleBar = TitleBarProblem(window);
        QVERIFY2(titleBar.isEmpty(), qPrintable(titleBar));
        const QString centring = CentringProblem(window);
        QVERIFY2(centring.isEmpty(), qPrintable(centring));
    }
}

// A screen the display can hold opens whole, within the display, frame included (the
// process card among them on a 1024×768 display); a larger one (a high scale on a
// small display) opens as large as the display allows and scrolls: Tab reaches
// every input and the exit button, each scrolled into view.
void WindowPlacementTest::everyScreenFitsItsDisplayOrScrolls()
{
    const QRect area = Available();
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k) {
        CalculatorScreen* screen = Open(k);
        QVERIFY(screen);
        const QString name = screen->objectName();
        const QRect frame = screen->frameGeometry();
        const QMargins margins(screen->geometry().left() - frame.left(),
                               screen->geometry().top() - frame.top(),
                               frame.right() - screen->geometry().right(),
                               frame.bottom() - screen->geometry().bottom());
        auto* scroll = screen->findChild<QScrollArea*>("ScrollArea");
        const QSize whole = scroll ? scroll->widget()->size() : screen->size();
        const bool fits = area.size().shrunkBy(margins).width() >= whole.width() &&
                          area.size().shrunkBy(margins).height() >= whole.height();
        QVERIFY2(area.contains(frame), qPrintable(name));
        QCOMPARE(scroll != nullptr, !fits);
        const bool card = name == "Form14" || name == "Form17";
        if (card && area.width() >= 1024 && qFuzzyCompare(screen->devicePixelRatioF(), 1.0))
            QVERIFY2(fits, "the process card fits a 1024×768 display");
        if (card && area.width() < 900)
            QVERIFY2(scroll, "the process card scrolls on a display narrower than itself");
        if (scroll) {
            QList<QWidget*> stops;
            for (int i = 0; i < screen->inputCount(); ++i)
                stops.append(screen->inputControl(i));  // a field or a drop-down
            stops.append(screen->findChild<QPushButton*>("Command1"));
            QCOMPARE(FocusWidget(), stops.front());
            for (QWidget* expected : stops) {
                QCOMPARE(FocusWidget(), expected);
                const QRect shown(expected->mapTo(scroll->viewport(), QPoint(0, 0)),
                                  expected->size());
                QVERIFY2(scroll->viewport()->rect().contains(shown),
                         qPrintable(name + " " + expected->objectName() + " out of view"));
                PressTab(expected);
            }
            QCOMPARE(FocusWidget(), stops.front());
        }
        QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    }
}

// A sheet is made no larger than the display: its title bar and its tool bar are on
// it (the process card's sheet on a 1024×768 display stood with its title bar above
// the display's top).
void WindowPlacementTest::everySheetLiesWithinTheDisplay()
{
    const QRect area = Available();
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k) {
        CalculatorScreen* screen = Open(k);
        QVERIFY(screen);
        screen->OpenCalculationSheet();
        CalculationSheet* sheet = screen->calculationSheet();
        QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
        const QString titleBar = TitleBarProblem(sheet);
        QVERIFY2(titleBar.isEmpty(), qPrintable(titleBar));
        QVERIFY2(area.contains(sheet->frameGeometry()), qPrintable(screen->objectName()));
        QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    }
}

void WindowPlacementTest::cardStandsBesideTheFlangingScreen_data()
{
    // Which screen opens its card, and where it stands. The card goes right of
    // it where there is room, else left, else against the edge of the display
    // where it covers least of the screen; the screen's fields stay in view on a
    // display of 1024 pixels and more (the screen moves aside if it must).
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("screenAt");
    for (const char* form : {"Form6", "Form16"}) {
        for (const char* at : {"left edge", "right edge", "centred"})
            QTest::addRow("%s, screen at the %s", form, at) << QString(form) << QString(at);
    }
}

void WindowPlacementTest::cardStandsBesideTheFlangingScreen()
{
    QFETCH(QString, form);
    QFETCH(QString, screenAt);
    int index = 0;
    while (MenuCalculatorScreens().at(static_cast<std::size_t>(index))->objectName != form)
        ++index;
    CalculatorScreen* screen = Open(index);
    QVERIFY(screen);
    const QRect area = Available();
    if (screenAt == "left edge")
        screen->move(area.left(), screen->frameGeometry().top());
    else if (screenAt == "right edge")
        screen->move(area.right() + 1 - screen->frameGeometry().width(),
                     screen->frameGeometry().top());
    const QRect before = screen->frameGeometry();
    QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    CardWindow* card =
        ScreenTextsOf(*screen->definition().calculator).card == ReferenceCard::Clearance
            ? shell_->clearanceCard()
            : shell_->coefficientCard();
    QVERIFY(QTest::qWaitForWindowActive(card));
    const QRect beside = screen->frameGeometry();
    const QRect frame = card->frameGeometry();
    const QString titleBar = TitleBarProblem(card);
    QVERIFY2(titleBar.isEmpty(), qPrintable(titleBar));
    QVERIFY(area.contains(frame) || frame.width() > area.width() || frame.height() > area.height());

    const bool roomRight = before.right() + frame.width() <= area.right();
    const bool roomLeft = before.left() - frame.width() >= area.left();
    if (roomRight || roomLeft) {
        QCOMPARE(beside, before);  // the screen stays where it was
        QCOMPARE(frame.top(), beside.top());
        QCOMPARE(roomRight ? frame.left() : frame.right() + 1,
                 roomRight ? beside.right() + 1 : beside.left());
    } else {
        QVERIFY(frame.left() == area.left() || frame.right() == area.right());
    }
    // Every control of the screen but its diagram stays in view beside the card.
    if (area.width() >= 1024) {
        QRect fields;
        for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->objectName() != screen->definition().diagramObjectName)
                fields |= child->geometry();
        fields.translate(screen->mapToGlobal(QPoint(0, 0)));
        QVERIFY2(!fields.intersects(frame), qPrintable(QStringLiteral("%1 covered").arg(form)));
        QVERIFY(area.contains(fields));
    }

    // Closed and shown again, it stands beside its screen wherever that is now.
    QTest::keyClick(card, Qt::Key_Escape);
    QVERIFY(!card->isVisible());
    screen->move(screen->pos() + QPoint(0, 20));
    QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(card));
    if (roomRight || roomLeft)
        QCOMPARE(card->frameGeometry().top(), screen->frameGeometry().top());
}

void WindowPlacementTest::sheetStandsBesideItsScreenAndGoesWithIt_data()
{
    QTest::addColumn<QString>("screenAt");
    QTest::newRow("screen at the left edge") << "left edge";
    QTest::newRow("screen centred") << "centred";
}

void WindowPlacementTest::sheetStandsBesideItsScreenAndGoesWithIt()
{
    // The sheet follows the inputs of its screen: it opens beside the screen where
    // there is room; where there is none, against the edge where it covers least
    // of it, and on a screen of 1280 pixels or more never over the inputs.
    QFETCH(QString, screenAt);
    CalculatorScreen* screen = Open("blanking-force");
    QVERIFY(screen);
    const QRect area = Available();
    if (screenAt == "left edge")
        screen->move(area.left(), screen->frameGeometry().top());
    QTest::keyClick(FocusWidget(), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = screen->calculationSheet();
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    const QRect beside = screen->frameGeometry();
    const QRect frame = sheet->frameGeometry();
    const QString titleBar = TitleBarProblem(sheet);
    QVERIFY2(titleBar.isEmpty(), qPrintable(titleBar));
    const bool roomRight = beside.right() + frame.width() <= area.right();
    const bool roomLeft = beside.left() - frame.width() >= area.left();
    if (roomRight || roomLeft) {
        QCOMPARE(frame.top(), std::min(beside.top(), area.bottom() + 1 - frame.height()));
        QCOMPARE(roomRight ? frame.left() : frame.right() + 1,
                 roomRight ? beside.right() + 1 : beside.left());
    } else {
        QVERIFY2(CentringProblem(sheet).isEmpty() == false || frame.width() >= area.width(),
                 "centred over its screen");
    }
    if (screenAt == "left edge" && area.width() >= 1280)
        QVERIFY(roomRight);
    if (area.width() >= 1280 && area.height() >= frame.height()) {
        // The inputs and their units stay in view.
        for (int i = 0; i < screen->inputCount(); ++i) {
            QList<QWidget*> controls{screen->inputControl(i)};
            if (auto* unit = screen->findChild<QLabel*>(QStringLiteral("Unit%1").arg(i + 1)))
                controls.append(unit);
            for (const QWidget* control : controls) {
                const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
                QVERIFY2(!frame.intersects(global), qPrintable(control->objectName()));
            }
        }
    }

    // Leaving the screen closes its sheet; opened again, it comes back where it was.
    QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(!sheet->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
    QVERIFY(Open("blanking-force") == screen);
    QVERIFY(!sheet->isVisible());
    QTest::keyClick(FocusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QCOMPARE(sheet->frameGeometry(), frame);
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
