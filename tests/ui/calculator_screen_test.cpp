// SPDX-License-Identifier: MIT
// The calculator-screen pattern, driven through the cup-without-flange screen with
// real key and mouse events: focus order, recalculation on leaving a field,
// selection of the next field, locked results, warnings.

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <memory>

#include "application_setup.h"
#include "application_shell.h"
#include "calculator_screen.h"
#include "dark_palette.h"
#include "input_field.h"
#include "screens/calculator_screens.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class CalculatorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnFirstFieldWithItsTextSelected();
    void leavingByTabRecalculatesThenSelectsTheNextField();
    void tabCycleSkipsTheResultField();
    void backtabSelectsTheNextFieldInNumberOrder();
    void leavingTheLastFieldSelectsNothing();
    void longTextIsSelectedWhole();
    void longPasteIsReadWhole();
    void clickIntoResultRecalculatesAndIsReadOnly();
    void unreadableTextWarnsOnceAndEmptiesTheResult();
    void warningComesBeforeTheNextFieldIsSelected();
    void windowDeactivationIsNotLeavingTheField();
    void pressOnExitThatRaisedAWarningDoesNotExit();
    void editThenClickExitRecalculatesFirst();
    void closeBoxAsksToExit();
    void fieldsAreNamedForAssistiveTools();
    void resultWritesAreToldToAssistiveTools();
    void commaLocaleShowsAndReadsItsDefaults();
    void qtsOwnTextsAreChinese();
    void resultIsReadableUnderADarkTheme();

private:
    void Open();
    QLineEdit* Field(const char* name) const { return screen_->findChild<QLineEdit*>(name); }
    QPushButton* Exit() const { return screen_->findChild<QPushButton*>("Command1"); }

    std::unique_ptr<CalculatorScreen> screen_;
    std::unique_ptr<QWidget> otherWindow_;
    std::unique_ptr<WarningCatcher> warnings_;
};

void CalculatorScreenTest::initTestCase()
{
    SetUpApplication();  // as the program does; the test runs under LC_ALL=C.UTF-8
}

void CalculatorScreenTest::init()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    warnings_ = std::make_unique<WarningCatcher>();
}

void CalculatorScreenTest::cleanup()
{
    screen_.reset();
    otherWindow_.reset();
    warnings_.reset();
}

void CalculatorScreenTest::Open()
{
    screen_ = std::make_unique<CalculatorScreen>(*ScreenLayoutOf("cup"));
    ShowWindow(screen_.get());
    QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
}

void CalculatorScreenTest::startsOnFirstFieldWithItsTextSelected()
{
    Open();
    QCOMPARE(FocusWidget(), Field("Text1"));
    QCOMPARE(Field("Text1")->selectedText(), QString("10"));
    QCOMPARE(Field("Text4")->text(), QString("21.5258"));
}

void CalculatorScreenTest::leavingByTabRecalculatesThenSelectsTheNextField()
{
    Open();
    QTest::keyClicks(Field("Text1"), "50");  // overtypes the selected "10"
    QCOMPARE(Field("Text1")->text(), QString("50"));
    QCOMPARE(Field("Text4")->text(), QString("21.5258"));  // nothing on a keystroke
    PressTab(Field("Text1"));
    QCOMPARE(FocusWidget(), Field("Text2"));
    QCOMPARE(Field("Text2")->selectedText(), QString("2"));
    QTest::keyClicks(Field("Text2"), "5");
    PressTab(Field("Text2"));
    QCOMPARE(Field("Text4")->text(), QString("63.6867"));  // d = 50, Rg = 5, H = 10
    QTest::keyClicks(Field("Text3"), "40");
    PressTab(Field("Text3"));
    QCOMPARE(Field("Text4")->text(), QString("100.2796"));
}

void CalculatorScreenTest::tabCycleSkipsTheResultField()
{
    Open();
    const QList<QWidget*> expected{Field("Text2"), Field("Text3"), Exit(), Field("Text1"),
                                   Field("Text2"), Field("Text3"), Exit(), Field("Text1")};
    for (QWidget* next : expected) {
        PressTab(FocusWidget());
        QCOMPARE(FocusWidget(), next);
    }
    // Back at Text1 through the exit button: its text is selected for overtyping.
    QCOMPARE(Field("Text1")->selectedText(), QString("10"));
}

void CalculatorScreenTest::backtabSelectsTheNextFieldInNumberOrder()
{
    Open();
    PressTab(Field("Text1"));
    QTest::keyClicks(Field("Text2"), "3");  // typed over: no selection left in Text2
    PressTab(Field("Text2"));
    QCOMPARE(FocusWidget(), Field("Text3"));
    // Leaving Text3 backwards: the focus goes to Text2, but the selection is always
    // for the next field in number order, and Text3 is the last one. Backtab itself
    // selects nothing either.
    PressTab(Field("Text3"), Qt::ShiftModifier);
    QCOMPARE(FocusWidget(), Field("Text2"));
    QVERIFY(!Field("Text2")->hasSelectedText());
    // Leaving Text2 backwards selects Text3 (shown when the keyboard gets there).
    PressTab(Field("Text2"), Qt::ShiftModifier);
    QCOMPARE(FocusWidget(), Field("Text1"));
    PressTab(Field("Text1"));
    PressTab(Field("Text2"));
    QCOMPARE(Field("Text3")->selectedText(), QString("10"));
}

void CalculatorScreenTest::leavingTheLastFieldSelectsNothing()
{
    Open();
    PressTab(Field("Text1"));
    PressTab(Field("Text2"));
    TypeInto(Field("Text3"), "12");
    auto selectionState = [this] {
        QList<bool> state;
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            auto* field = static_cast<InputField*>(Field(name));
            state << field->hasSelectedText() << field->HasPendingSelection();
        }
        return state;
    };
    const QList<bool> before = selectionState();
    PressTab(Field("Text3"));
    QCOMPARE(FocusWidget(), Exit());
    QCOMPARE(Field("Text4")->text(), QString("23.3101"));
    QCOMPARE(selectionState(), before);
}

void CalculatorScreenTest::longTextIsSelectedWhole()
{
    Open();
    // Overtyping a long number must replace all of it, not its first ten characters.
    PressTab(Field("Text1"));
    TypeInto(Field("Text2"), "2.000000000000001");
    PressTab(Field("Text2"), Qt::ShiftModifier);
    PressTab(Field("Text1"));
    QCOMPARE(Field("Text2")->selectedText(), QString("2.000000000000001"));
    QTest::keyClicks(Field("Text2"), "3");
    QCOMPARE(Field("Text2")->text(), QString("3"));
}

void CalculatorScreenTest::longPasteIsReadWhole()
{
    Open();
    TypeInto(Field("Text1"), "12.5");
    PressTab(Field("Text1"));
    const QString resultFor12_5 = Field("Text4")->text();
    PressTab(Field("Text2"), Qt::ShiftModifier);
    QCOMPARE(FocusWidget(), Field("Text1"));
    TypeInto(Field("Text1"), "10");
    PressTab(Field("Text1"));
    QCOMPARE(Field("Text4")->text(), QString("21.5258"));
    PressTab(Field("Text2"), Qt::ShiftModifier);

    // Pasted from somewhere: blanks beyond QLineEdit's usual limit, then the number.
    const QString pasted = QString(32766, QLatin1Char(' ')) + QStringLiteral("12.5");
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Field("Text1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field("Text1"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Field("Text1")->text(), pasted);
    PressTab(Field("Text1"));
    QCOMPARE(warnings_->count(), 0);
    QCOMPARE(Field("Text4")->text(), resultFor12_5);
}

void CalculatorScreenTest::clickIntoResultRecalculatesAndIsReadOnly()
{
    Open();
    QTest::keyClicks(Field("Text1"), "4");
    TypeInto(Field("Text1"), "4");
    QLineEdit* result = Field("Text4");
    QTest::mouseClick(result, Qt::LeftButton, {}, result->rect().center());
    QCOMPARE(FocusWidget(), result);
    QCOMPARE(result->text(), QString("12.6491"));  // d = 4, Rg = 2, H = 10
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(result->selectedText(), QString("12.6491"));
    QTest::keyClicks(result, "77");
    QTest::keyClick(result, Qt::Key_Backspace);
    QCOMPARE(result->text(), QString("12.6491"));
    // Nor does text committed by an input method (a Chinese IME) get in.
    QInputMethodEvent commit;
    commit.setCommitString("９９");
    QCoreApplication::sendEvent(result, &commit);
    QCOMPARE(result->text(), QString("12.6491"));
    // Tab never lands on it.
    QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
}

void CalculatorScreenTest::unreadableTextWarnsOnceAndEmptiesTheResult()
{
    Open();
    TypeInto(Field("Text1"), "abc");
    warnings_->expect();
    PressTab(Field("Text1"));
    QTRY_COMPARE(warnings_->count(), 1);
    // The screen active again and the events of the box's closing handled: the
    // box's own focus change warns no more (a second box would fail the test).
    QTRY_VERIFY(screen_->isActiveWindow());
    QCoreApplication::processEvents();
    QCOMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("d 的输入“abc”不是有效的数字"));
    QCOMPARE(warnings_->titles().last(), QString("Tavrisk"));
    QCOMPARE(Field("Text4")->text(), QString(""));
    QCOMPARE(Field("Text1")->text(), QString("abc"));  // nothing the user typed is lost
    QTRY_COMPARE(FocusWidget(), Field("Text2"));
    QCOMPARE(Field("Text2")->selectedText(), QString("2"));

    // Every field left while Text1 is wrong says so again.
    warnings_->expect();
    PressTab(Field("Text2"), Qt::ShiftModifier);
    QTRY_COMPARE(warnings_->count(), 2);
    QTRY_COMPARE(FocusWidget(), Field("Text1"));

    // Correcting the text and leaving the field fills the result again.
    TypeInto(Field("Text1"), "10");
    PressTab(Field("Text1"));
    QTRY_COMPARE(FocusWidget(), Field("Text2"));
    QCoreApplication::processEvents();
    QCOMPARE(warnings_->count(), 2);
    QCOMPARE(Field("Text4")->text(), QString("21.5258"));
}

void CalculatorScreenTest::warningComesBeforeTheNextFieldIsSelected()
{
    Open();
    bool nextSelectedWhileWarning = true;
    QString resultWhileWarning = "unset";
    warnings_->setAtOpen([&] {
        auto* next = static_cast<InputField*>(Field("Text3"));
        nextSelectedWhileWarning = next->hasSelectedText() || next->HasPendingSelection();
        resultWhileWarning = Field("Text4")->text();
    });
    PressTab(Field("Text1"));
    TypeInto(Field("Text2"), "-");
    warnings_->expect();
    PressTab(Field("Text2"));
    QTRY_COMPARE(warnings_->count(), 1);
    QVERIFY(!nextSelectedWhileWarning);
    QCOMPARE(resultWhileWarning, QString(""));  // emptied before the box opened
    QTRY_COMPARE(FocusWidget(), Field("Text3"));
    QCOMPARE(Field("Text3")->selectedText(), QString("10"));
}

void CalculatorScreenTest::windowDeactivationIsNotLeavingTheField()
{
    Open();
    TypeInto(Field("Text1"), "not a number");
    otherWindow_ = std::make_unique<QWidget>();
    otherWindow_->resize(100, 100);
    ShowWindow(otherWindow_.get());
    QVERIFY(QTest::qWaitForWindowActive(otherWindow_.get()));
    ShowWindow(screen_.get());
    QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
    QTRY_COMPARE(FocusWidget(), Field("Text1"));
    QCoreApplication::processEvents();
    QCOMPARE(warnings_->count(), 0);
    QCOMPARE(Field("Text4")->text(), QString("21.5258"));
}

void CalculatorScreenTest::pressOnExitThatRaisedAWarningDoesNotExit()
{
    Open();
    QSignalSpy exits(screen_.get(), &CalculatorScreen::exitRequested);
    TypeInto(Field("Text1"), "");
    warnings_->expect();
    QTest::mouseClick(Exit(), Qt::LeftButton, {}, Exit()->rect().center());
    QTRY_COMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QString("d 未输入数值"));
    QCOMPARE(exits.count(), 0);
    QVERIFY(!Exit()->isDown());
    QTRY_COMPARE(FocusWidget(), Exit());
    // A second click, the focus already on the button, does exit.
    QTest::mouseClick(Exit(), Qt::LeftButton, {}, Exit()->rect().center());
    QCOMPARE(exits.count(), 1);
}

void CalculatorScreenTest::editThenClickExitRecalculatesFirst()
{
    Open();
    QSignalSpy exits(screen_.get(), &CalculatorScreen::exitRequested);
    TypeInto(Field("Text1"), "4");
    PressTab(Field("Text1"));
    TypeInto(Field("Text2"), "0");
    PressTab(Field("Text2"));
    TypeInto(Field("Text3"), "3");
    QTest::mouseClick(Exit(), Qt::LeftButton, {}, Exit()->rect().center());
    QCOMPARE(exits.count(), 1);
    QCOMPARE(Field("Text4")->text(), QString("8.0"));
}

void CalculatorScreenTest::closeBoxAsksToExit()
{
    Open();
    QSignalSpy exits(screen_.get(), &CalculatorScreen::exitRequested);
    screen_->close();  // what the window manager's close box does
    QCOMPARE(exits.count(), 1);
}

void CalculatorScreenTest::fieldsAreNamedForAssistiveTools()
{
    Open();
    const QStringList symbols{"d", "Rg", "H", "D"};
    for (int i = 0; i < symbols.size(); ++i) {
        QLineEdit* field = Field(qPrintable(QString("Text%1").arg(i + 1)));
        QCOMPARE(field->accessibleName(), symbols[i]);
        auto* label = screen_->findChild<QLabel*>(QString("Label1_%1").arg(i));
        QVERIFY(label);
        QCOMPARE(label->buddy(), field);
    }
    QCOMPARE(Exit()->text(), QString("退     出"));
    QCOMPARE(screen_->windowTitle(), QString("圆筒型无凸缘引伸展开"));
    QCOMPARE(screen_->size(), QSize(431, 229));
    QCOMPARE(Field("Text4")->palette().color(QPalette::Base), QColor(192, 255, 255));
    QCOMPARE(Field("Text4")->geometry(), QRect(40, 167, 67, 18));
}

namespace {

// What a screen reader's bridge (AT-SPI under Orca) is told about the result
// field: its text removed, inserted or updated, and its value with the new text.
struct Told {
    QAccessible::Event type;
    QString value;  // of a value change; empty for the text events
    bool operator==(const Told&) const = default;
};
QObject* watched = nullptr;
QList<Told>* told = nullptr;

void Note(QAccessibleEvent* event)
{
    if (event->object() != watched)
        return;
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        told->append({QAccessible::TextUpdated, QString()});
        break;
    case QAccessible::ValueChanged:
        told->append(
            {event->type(), static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
        break;
    default:
        break;
    }
}

}  // namespace

// Needs a platform whose accessibility is on: ctest runs it once more on a
// virtual X display with the accessibility bus up
// (calculator_screen_accessibility_test, tests/ui/with_accessibility_bus.sh); on
// the offscreen platform, which has none, it is skipped.
void CalculatorScreenTest::resultWritesAreToldToAssistiveTools()
{
    Open();
    // A loaded machine can be slow to bring the bridge up.
    QTRY_VERIFY_WITH_TIMEOUT(
        QAccessible::isActive() || QGuiApplication::platformName() == QStringLiteral("offscreen"),
        20000);
    if (!QAccessible::isActive())
        QSKIP("no accessibility on this platform: see calculator_screen_accessibility_test");
    QList<Told> events;
    watched = Field("Text4");
    told = &events;
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Note);
    const auto restore = qScopeGuard([&] {
        QAccessible::installUpdateHandler(before);
        watched = nullptr;
        told = nullptr;
    });

    // A new result, the result emptied by a warning, the result back: each write
    // is told as a change of its text and of its value, with the new text.
    struct Step {
        const char* typed;
        QString result;
    };
    for (const Step& step : {Step{"50", "65.7705"}, Step{"abc", ""}, Step{"10", "21.5258"}}) {
        const int warnings = step.result.isEmpty() ? 1 : 0;
        events.clear();
        TypeInto(Field("Text1"), step.typed);
        warnings_->expect(warnings);
        PressTab(Field("Text1"));
        QCOMPARE(Field("Text4")->text(), step.result);
        QVERIFY2(events.contains(Told{QAccessible::TextUpdated, QString()}), step.typed);
        QVERIFY2(events.contains(Told{QAccessible::ValueChanged, step.result}), step.typed);
        warnings_->expect(warnings);  // leaving Text2 warns again while Text1 is wrong
        QTest::mouseClick(Field("Text1"), Qt::LeftButton);
        QTRY_COMPARE(FocusWidget(), Field("Text1"));
    }
    // A Recalculate that changes nothing tells nothing.
    events.clear();
    PressTab(Field("Text1"));
    QCOMPARE(events, QList<Told>{});
}

void CalculatorScreenTest::commaLocaleShowsAndReadsItsDefaults()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open();
    QCOMPARE(Field("Text4")->text(), QString("21,5258"));
    for (int i = 0; i < 4; ++i)  // once round the cycle, back to Text1
        PressTab(FocusWidget());
    QCOMPARE(FocusWidget(), Field("Text1"));
    QCoreApplication::processEvents();
    QCOMPARE(warnings_->count(), 0);
    QCOMPARE(Field("Text4")->text(), QString("21,5258"));
    TypeInto(Field("Text1"), "10,5");
    PressTab(Field("Text1"));
    QCOMPARE(Field("Text4")->text(), QString("22,1786"));
}

void CalculatorScreenTest::qtsOwnTextsAreChinese()
{
    // Whatever the system locale: the warning's button and the line edits'
    // context menu, which Qt draws, speak Chinese like the rest of the program.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open();
    QString button;
    warnings_->setAtOpen([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            button = box->button(QMessageBox::Ok)->text();
    });
    TypeInto(Field("Text1"), "abc");
    warnings_->expect();
    PressTab(Field("Text1"));
    QTRY_COMPARE(warnings_->count(), 1);
    warnings_->setAtOpen({});
    QCOMPARE(button, QString("确定"));

    std::unique_ptr<QMenu> menu(Field("Text2")->createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        actions << action->text();
    QVERIFY2(actions.join(' ').contains("复制"), qPrintable(actions.join(" | ")));
}

void CalculatorScreenTest::resultIsReadableUnderADarkTheme()
{
    // The result's pale cyan stays; its text must be dark on it, as drawn.
    const QPalette lightPalette = QApplication::palette();
    QStyle* lightStyle = QApplication::style();
    const QString lightStyleName = lightStyle->name();
    UseDarkTheme();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(lightStyleName);
        QApplication::setPalette(lightPalette);
    });
    Open();
    QLineEdit* result = Field("Text4");
    QCOMPARE(result->palette().color(QPalette::Base), QColor(192, 255, 255));
    // Inside the frame, where the text is drawn.
    const QImage drawn = result->grab().toImage();
    const QRect inside = drawn.rect().adjusted(3, 3, -3, -3);
    int cyan = 0, dark = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            cyan += pixel == QColor(192, 255, 255);
            dark += pixel.lightness() < 100;
        }
    }
    QVERIFY2(cyan > inside.width() * inside.height() / 2, qPrintable(QString::number(cyan)));
    QVERIFY2(dark > 20, qPrintable(QString("%1 dark pixels of text").arg(dark)));
}

QTEST_MAIN(CalculatorScreenTest)
#include "calculator_screen_test.moc"
