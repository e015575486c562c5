// SPDX-License-Identifier: MIT
// A long random session with the real windows: typing all kinds of texts, Tab and
// Shift+Tab, clicks on fields and buttons, closing windows, answering every
// warning. After every step the program must still keep its promises:
//  - every window exists once at most, and one of the menu and the screens is up;
//  - a result field is empty or a plain decimal of its pattern, and when no input
//    of the screen has been typed into since its last Recalculate, the results are
//    exactly what Recalculate makes of the inputs on screen;
//  - results change only through a Recalculate, which warns when RunRecalculate
//    warns, with the same message;
//  - no text changes unless the step typed into it, and overtyping leaves exactly
//    what was typed.
//
// Reproducible: TAVRISK_SOAK_SEED (default 20240611) and TAVRISK_SOAK_STEPS
// (default 5000) give the same session again; TAVRISK_SOAK_SECONDS (default 240)
// bounds its wall time; TAVRISK_SOAK_LOCALE (default zh_CN) is the user's locale;
// TAVRISK_SOAK_LOG names a file for the list of steps of a passing session.
// A failure prints the seed, the step and the steps before it, and writes the
// whole list of steps to a file.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "application_shell.h"
#include "calculator_record.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "choice_field.h"
#include "input_field.h"
#include "main_menu.h"
#include "number_io.h"
#include "plain_decimal.h"
#include "screen_run.h"
#include "screens/calculator_screens.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {

const int kScreens = static_cast<int>(Calculators().size());

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomUseKeepsEveryPromise();

private:
    // ---- the session -------------------------------------------------------
    quint32 Random(quint32 below) { return static_cast<quint32>(random_() % below); }
    template <typename T>
    const T& Pick(const QList<T>& items)
    {
        return items[static_cast<qsizetype>(Random(static_cast<quint32>(items.size())))];
    }
    QString RandomText();
    bool Step();
    bool TypeIntoFocus();
    bool EditFocus();
    bool PressTabOnFocus(bool backwards);
    bool ClickField(bool result);
    bool ClickButton();
    bool PressSpaceOnButton();
    bool CloseAWindow();
    bool TypeThenClose();
    void MarkTyped(QLineEdit* field);
    bool SwitchWindow();
    bool ClickCardCell();
    void Settle();
    bool Activate(QWidget* window);

    // ---- what the program shows ---------------------------------------------
    QList<QWidget*> Windows() const;  // every window created so far
    QStringList CardTexts() const;    // the flanging card's cells, row by row
    QWidget* MainWindow() const;      // the visible one of the menu and the screens
    CalculatorScreen* ScreenOf(QWidget* widget, int* index = nullptr) const;
    QString Name(QWidget* widget) const;
    void WatchNewScreens();
    void OnRecalculated(int screen);

    // ---- the promises --------------------------------------------------------
    QString CheckPromises();
    void Log(const QString& what) { stepLog_ += what; }
    QString Replay(int failedStep, const QString& why) const;

    std::unique_ptr<ApplicationShell> shell_;
    std::unique_ptr<WarningCatcher> warnings_;
    std::mt19937_64 random_;
    quint64 seed_ = 0;
    int step_ = 0;
    QStringList steps_;
    QString stepLog_;

    // Per screen: typed into since its last Recalculate.
    std::vector<bool> dirty_ = std::vector<bool>(kScreens);
    std::vector<bool> watched_ = std::vector<bool>(kScreens);
    std::vector<int> recalculations_ = std::vector<int>(kScreens);  // in the current step
    QStringList expectedWarnings_;                                  // in the current step
    QString recalculationError_;

    // What the session covered, reported at its end.
    int warningsAnswered_ = 0;
    int recalculationsRun_ = 0;
    int recalculationsWithoutWarning_ = 0;
    int comparisonsWithScreen_ = 0;

    // The screen closed in this step: closing leaves the field being edited, so
    // its results must belong to its inputs afterwards.
    int closedScreen_ = -1;

    // The field overtyped in this step and what it must hold now.
    QLineEdit* typedField_ = nullptr;
    std::optional<QString> typedText_;
};

void SoakTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    InstallChineseFonts();
    const QString locale = qEnvironmentVariable("TAVRISK_SOAK_LOCALE", QStringLiteral("zh_CN"));
    QLocale::setDefault(QLocale(locale));
    warnings_ = std::make_unique<WarningCatcher>(WarningCatcher::AnswerAll);
    shell_ = std::make_unique<ApplicationShell>();
    shell_->Start();
    QVERIFY(QTest::qWaitForWindowActive(shell_->mainMenu()));
}

// ---- texts a user might type -------------------------------------------------

QString SoakTest::RandomText()
{
    static const QList<QString> extremes{"1e38",
                                         "3.4028235e38",
                                         "3.5e38",
                                         "-3.5e38",
                                         "1e-45",
                                         "1e-46",
                                         "1e400",
                                         "-1e400",
                                         "1e-400",
                                         "1e308",
                                         "1.7976931348623157e308",
                                         "9e307",
                                         "2e-308",
                                         "4.9e-324",
                                         "1e39",
                                         "0.00005",
                                         "0.00015",
                                         "99999999999",
                                         "123456789.123456789"};
    static const QList<QString> junk{
        "",     " ",   "abc",   "1..2",    "--1",     "1e",    "e5",    "0x10", "inf",
        "-inf", "nan", "NaN",   "1,234.5", "1.234,5", "1 000", "١٢",    "½",    "12a",
        "+",    ".",   "-.",    ",",       "e",       "1e+",   "1e5.5", "Ⅻ",    "１ｅ５",
        "−5",   "∞",   "0,0,0", "12 ",     " 7.25 ",  "\t3"};
    static const QList<QString> wide{"１２．５", "－０", "３４５",     "０．７５", "－１２",
                                     "２２",     "１４", "１．５ｅ１", "６．５"};
    static const QList<QString> zeros{"0", "-0", "-0.0", "0.0", "-0e5", "+0", "0,0", "-0,0", ".0"};

    // Mostly the locale's own decimal separator, sometimes the other one.
    const QChar localSeparator = QLocale().decimalPoint().at(0);
    const QChar otherSeparator =
        localSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const QChar separator = Random(12) == 0 ? otherSeparator : localSeparator;
    switch (Random(14)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {  // a plain number, as the screens expect
        QString text = QString::number(Random(3) == 0 ? Random(5000) : Random(60) + 1);
        if (Random(2))
            text += separator + QString::number(Random(1000));
        if (Random(12) == 0)
            text.prepend(QLatin1Char('-'));
        return text;
    }
    case 6:
    case 7: {  // a coefficient or a thickness
        return QStringLiteral("0") + separator + QString::number(Random(100));
    }
    case 8:
        return Pick(extremes);
    case 9:
        return Pick(junk);
    case 10:
        return Pick(wide);
    case 11:
        return Pick(zeros);
    case 12: {  // random printable characters
        QString text;
        const QString alphabet = QStringLiteral("0123456789.,-+eE xＥ．，１");
        for (quint32 i = 0, n = Random(8) + 1; i < n; ++i)
            text += alphabet[static_cast<qsizetype>(Random(static_cast<quint32>(alphabet.size())))];
        return text;
    }
    default: {  // a long number, pasted from somewhere
        QString text;
        for (quint32 i = 0, n = Random(50) + 20; i < n; ++i)
            text += QChar(u'0' + Random(10));
        text.insert(static_cast<qsizetype>(Random(10)) + 1, separator);
        return text;
    }
    }
}

namespace {

// Types as a keyboard does. Characters beyond ASCII arrive as an input method's
// commit, as they would from a Chinese input method; locked fields must refuse
// those as they refuse keys.
void TypeText(QLineEdit* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(field, &commit);
        }
    }
}

}  // namespace

// ---- the steps -----------------------------------------------------------------

bool SoakTest::TypeIntoFocus()
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field)
        return false;
    QString text = RandomText();
    bool overtype = Random(4) != 0;
    if (CalculatorScreen* screen = ScreenOf(field)) {
        // After a warning the user often puts right what was refused; and values
        // near the worked example are the kind that get computed, not refused.
        const bool refused =
            ReadInput(field->text(), screen->definition().precision).status != NumberTextStatus::Ok;
        const bool nearExample = refused ? Random(3) != 0 : Random(3) == 0;
        for (int i = 0; i < screen->inputCount() && nearExample; ++i) {
            if (screen->input(i) != field)
                continue;
            const double example =
                screen->definition().inputs[static_cast<std::size_t>(i)].defaultText.toDouble();
            const double scale = Random(4) == 0 ? 1.0 : (Random(16) + 5) / 10.0;
            text = LocalizeDefaultText(QString::number(example * scale, 'g', 6));
            overtype = true;
        }
    }
    Log(QStringLiteral("%1 \"%2\" into %3").arg(overtype ? "overtype" : "type", text, Name(field)));
    if (overtype) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClick(field, Qt::Key_Home);
        for (quint32 i = 0, n = Random(static_cast<quint32>(field->text().size()) + 1); i < n; ++i)
            QTest::keyClick(field, Qt::Key_Right);
    }
    TypeText(field, text);
    MarkTyped(field);
    if (overtype && !field->isReadOnly())
        typedText_ = text;
    return true;
}

// An input typed into holds an edit until it is left; its screen's results may
// not match its inputs until then.
void SoakTest::MarkTyped(QLineEdit* field)
{
    typedField_ = field;
    int screen = -1;
    if (ScreenOf(field, &screen) && !field->isReadOnly())
        dirty_[screen] = true;
}

bool SoakTest::EditFocus()
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field)
        return false;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const QList<Key> keys{
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    };
    const Key& key = Pick(keys);
    Log(QStringLiteral("%1 in %2").arg(key.name, Name(field)));
    QTest::keyClick(field, key.key, key.modifiers);
    MarkTyped(field);
    return true;
}

bool SoakTest::PressTabOnFocus(bool backwards)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    Log(QStringLiteral("%1 from %2").arg(backwards ? "Shift+Tab" : "Tab", Name(focus)));
    PressTab(focus, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return true;
}

bool SoakTest::ClickField(bool result)
{
    auto* screen = qobject_cast<CalculatorScreen*>(MainWindow());
    if (!screen)
        return false;
    const int count = result ? screen->resultCount() : screen->inputCount();
    const int index = static_cast<int>(Random(static_cast<quint32>(count)));
    if (!result && !screen->input(index))
        return true;  // a choice (a part's shape): no text to click into
    QLineEdit* field = result ? static_cast<QLineEdit*>(screen->result(index))
                              : static_cast<QLineEdit*>(screen->input(index));
    const QPoint at(static_cast<int>(Random(static_cast<quint32>(field->width()))),
                    static_cast<int>(Random(static_cast<quint32>(field->height()))));
    Log(QStringLiteral("click %1 at %2,%3").arg(Name(field)).arg(at.x()).arg(at.y()));
    if (!Activate(screen))
        return true;
    QTest::mouseClick(field, Qt::LeftButton, {}, at);
    return true;
}

bool SoakTest::ClickButton()
{
    QList<QPushButton*> buttons;
    QWidget* window = MainWindow();
    if (CardWindow* card = shell_->coefficientCard(); card && card->isVisible() && Random(3) == 0)
        window = card;
    if (window == shell_->mainMenu()) {
        for (int k = 0; k < kScreens; ++k)  // never Command8: it ends the program
            buttons.append(shell_->mainMenu()->calculatorButton(k));
    } else {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            buttons.append(button);
    }
    if (buttons.isEmpty())
        return false;
    QPushButton* button = Pick(buttons);
    Log(QStringLiteral("click %1").arg(Name(button)));
    if (!Activate(window))
        return true;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

bool SoakTest::PressSpaceOnButton()
{
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || button == shell_->mainMenu()->exitButton())
        return false;
    Log(QStringLiteral("Space on %1").arg(Name(button)));
    QTest::keyClick(button, Qt::Key_Space);
    return true;
}

bool SoakTest::CloseAWindow()
{
    QList<QWidget*> closable;
    if (ScreenOf(MainWindow()))
        closable.append(MainWindow());
    if (CardWindow* card = shell_->coefficientCard(); card && card->isVisible())
        closable.append(card);
    if (closable.isEmpty())
        return false;
    QWidget* window = Pick(closable);
    Log(QStringLiteral("close %1").arg(window->objectName()));
    ScreenOf(window, &closedScreen_);
    window->close();
    return true;
}

// Overtypes an input and closes its screen without leaving the field first (the
// close box, Alt+F4), sometimes while the user is in the card.
bool SoakTest::TypeThenClose()
{
    auto* screen = qobject_cast<CalculatorScreen*>(MainWindow());
    if (!screen)
        return false;
    if (!Activate(screen))
        return true;
    auto* field = qobject_cast<InputField*>(QApplication::focusWidget());
    if (!field || ScreenOf(field) != screen) {
        field = screen->input(static_cast<int>(Random(static_cast<quint32>(screen->inputCount()))));
        if (!field)
            return true;  // a choice: nothing to type into
        Log(QStringLiteral("click %1; ").arg(Name(field)));
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        if (QApplication::focusWidget() != field)
            return true;  // a warning intervened; the click did not reach the field
        Settle();
    }
    TypeIntoFocus();
    if (CardWindow* card = shell_->coefficientCard(); card && card->isVisible() && Random(3) == 0) {
        Log(QStringLiteral("; switch to Form9"));
        Activate(card);
    }
    Log(QStringLiteral("; close %1").arg(screen->objectName()));
    ScreenOf(screen, &closedScreen_);
    screen->close();
    return true;
}

bool SoakTest::SwitchWindow()
{
    CardWindow* card = shell_->coefficientCard();
    if (!card || !card->isVisible())
        return false;
    QWidget* other = QApplication::activeWindow() == card ? MainWindow() : card;
    Log(QStringLiteral("switch to %1").arg(other->objectName()));
    Activate(other);
    return true;
}

bool SoakTest::ClickCardCell()
{
    CardWindow* card = shell_->coefficientCard();
    if (!card || !card->isVisible())
        return false;
    QTableWidget* table = card->table();
    const int row = static_cast<int>(Random(static_cast<quint32>(table->rowCount())));
    const int column = static_cast<int>(Random(static_cast<quint32>(table->columnCount())));
    Log(QStringLiteral("click cell %1,%2 of %3").arg(row).arg(column).arg(card->objectName()));
    if (!Activate(card))
        return true;
    table->scrollTo(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, column)).center());
    return true;
}

bool SoakTest::Step()
{
    // The weights of the actions; one that does not apply now is drawn again.
    enum Action {
        Type,
        Edit,
        Tab,
        Backtab,
        Input,
        Result,
        Button,
        Space,
        Close,
        TypeClose,
        Switch,
        Cell
    };
    static const QList<std::pair<Action, int>> weights{
        {Type, 30},   {Edit, 8},  {Tab, 14},  {Backtab, 6},   {Input, 12}, {Result, 4},
        {Button, 12}, {Space, 3}, {Close, 4}, {TypeClose, 3}, {Switch, 3}, {Cell, 2}};
    int total = 0;
    for (const auto& [action, weight] : weights)
        total += weight;
    for (int attempt = 0; attempt < 50; ++attempt) {
        int draw = static_cast<int>(Random(static_cast<quint32>(total)));
        Action chosen = Type;
        for (const auto& [action, weight] : weights) {
            if (draw < weight) {
                chosen = action;
                break;
            }
            draw -= weight;
        }
        switch (chosen) {
        case Type:
            if (TypeIntoFocus())
                return true;
            break;
        case Edit:
            if (EditFocus())
                return true;
            break;
        case Tab:
            if (PressTabOnFocus(false))
                return true;
            break;
        case Backtab:
            if (PressTabOnFocus(true))
                return true;
            break;
        case Input:
            if (ClickField(false))
                return true;
            break;
        case Result:
            if (ClickField(true))
                return true;
            break;
        case Button:
            if (ClickButton())
                return true;
            break;
        case Space:
            if (PressSpaceOnButton())
                return true;
            break;
        case Close:
            if (CloseAWindow())
                return true;
            break;
        case TypeClose:
            if (TypeThenClose())
                return true;
            break;
        case Switch:
            if (SwitchWindow())
                return true;
            break;
        case Cell:
            if (ClickCardCell())
                return true;
            break;
        }
    }
    return false;
}

// Clicking into another window activates it first, as the window manager does.
bool SoakTest::Activate(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return true;
    Log(QStringLiteral(" [activate %1]").arg(window->objectName()));
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window, 2000))
        return true;
    Log(QStringLiteral(" [%1 never became active]").arg(window->objectName()));
    return false;
}

// Lets the events of the step run out. When the active window went away, the
// window manager hands the keyboard to the window left on top.
void SoakTest::Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible()) {
        if (QWidget* main = MainWindow())
            Activate(main);
    }
}

// ---- what the program shows -------------------------------------------------------

QList<QWidget*> SoakTest::Windows() const
{
    QList<QWidget*> windows{shell_->mainMenu()};
    for (int k = 0; k < kScreens; ++k) {
        if (shell_->screen(k))
            windows.append(shell_->screen(k));
    }
    if (shell_->coefficientCard())
        windows.append(shell_->coefficientCard());
    return windows;
}

QStringList SoakTest::CardTexts() const
{
    QStringList texts;
    if (const CardWindow* card = shell_->coefficientCard()) {
        const QTableWidget* table = card->table();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    }
    return texts;
}

QWidget* SoakTest::MainWindow() const
{
    for (QWidget* window : Windows()) {
        if (window->isVisible() && window != shell_->coefficientCard())
            return window;
    }
    return nullptr;
}

CalculatorScreen* SoakTest::ScreenOf(QWidget* widget, int* index) const
{
    if (!widget)
        return nullptr;
    for (int k = 0; k < kScreens; ++k) {
        if (shell_->screen(k) && shell_->screen(k) == widget->window()) {
            if (index)
                *index = k;
            return shell_->screen(k);
        }
    }
    return nullptr;
}

QString SoakTest::Name(QWidget* widget) const
{
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

void SoakTest::WatchNewScreens()
{
    for (int k = 0; k < kScreens; ++k) {
        CalculatorScreen* screen = shell_->screen(k);
        if (!screen || watched_[k])
            continue;
        watched_[k] = true;
        // Connected after the screen's own handler: runs once its Recalculate is done.
        for (int i = 0; i < screen->inputCount(); ++i) {
            if (screen->input(i))
                connect(screen->input(i), &InputField::left, this,
                        [this, k] { OnRecalculated(k); });
            else
                connect(screen->choice(i), &ChoiceField::left, this,
                        [this, k] { OnRecalculated(k); });
        }
    }
}

namespace {

QStringList InputTexts(const CalculatorScreen* screen)
{
    QStringList texts;
    for (int i = 0; i < screen->inputCount(); ++i)
        texts.append(screen->inputText(i));
    return texts;
}

QStringList ResultTexts(const CalculatorScreen* screen)
{
    QStringList texts;
    for (int i = 0; i < screen->resultCount(); ++i)
        texts.append(screen->result(i)->text());
    return texts;
}

}  // namespace

void SoakTest::OnRecalculated(int k)
{
    const CalculatorScreen* screen = shell_->screen(k);
    const ScreenOutcome expected = RunScreen(screen->definition(), InputTexts(screen));
    ++recalculations_[k];
    ++recalculationsRun_;
    dirty_[k] = false;
    if (expected.warning)
        expectedWarnings_.append(*expected.warning);
    else
        ++recalculationsWithoutWarning_;
    if (ResultTexts(screen) != expected.resultTexts && recalculationError_.isEmpty()) {
        recalculationError_ =
            QStringLiteral("%1 after Recalculate shows [%2], inputs [%3] give [%4]")
                .arg(screen->objectName(), ResultTexts(screen).join(" | "),
                     InputTexts(screen).join(" | "), expected.resultTexts.join(" | "));
    }
}

// ---- the promises ----------------------------------------------------------------

QString SoakTest::CheckPromises()
{
    if (!recalculationError_.isEmpty())
        return recalculationError_;
    if (QWidget* modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal window is still open: %1").arg(modal->objectName());

    // One window of each kind, and one of the menu and the screens up.
    std::map<QString, int> instances;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMessageBox*>(window))
            ++instances[window->objectName()];
    }
    for (QWidget* window : Windows()) {
        if (instances[window->objectName()] != 1)
            return QStringLiteral("%1 windows named %2")
                .arg(instances[window->objectName()])
                .arg(window->objectName());
    }
    for (int n = 1; n <= 9; ++n) {
        if (instances[QStringLiteral("Form%1").arg(n)] > 1)
            return QStringLiteral("more than one Form%1").arg(n);
    }
    int mainWindows = 0;
    for (QWidget* window : Windows())
        mainWindows += window->isVisible() && window != shell_->coefficientCard();
    if (mainWindows != 1)
        return QStringLiteral("%1 of the menu and the screens are visible").arg(mainWindows);

    // Every warning that Recalculate had to give was shown, and no other.
    const QStringList shown = warnings_->texts();
    warningsAnswered_ += static_cast<int>(shown.size());
    if (shown != expectedWarnings_)
        return QStringLiteral("warnings shown [%1], expected [%2]")
            .arg(shown.join(" | "), expectedWarnings_.join(" | "));

    const QChar separator = QLocale().decimalPoint().at(0);
    for (int k = 0; k < kScreens; ++k) {
        const CalculatorScreen* screen = shell_->screen(k);
        if (!screen)
            continue;
        const QStringList results = ResultTexts(screen);
        for (int i = 0; i < results.size(); ++i) {
            const ResultPattern pattern = screen->definition().results[i].pattern;
            const std::vector<std::string>& words =
                VerdictWordsOf(*screen->definition().calculator, static_cast<std::size_t>(i));
            const bool verdict =
                pattern == ResultPattern::Verdict &&
                std::find(words.begin(), words.end(), results[i].toStdString()) != words.end();
            if (!results[i].isEmpty() && !verdict &&
                !IsPlainDecimal(results[i], separator, MaxDecimals(pattern)))
                return QStringLiteral("%1 result %2 shows \"%3\"")
                    .arg(screen->objectName())
                    .arg(i + 1)
                    .arg(results[i]);
        }
        if (dirty_[k])
            continue;
        const ScreenOutcome expected = RunScreen(screen->definition(), InputTexts(screen));
        ++comparisonsWithScreen_;
        if (results != expected.resultTexts)
            return QStringLiteral("%1 shows [%2], the inputs on screen [%3] give [%4]")
                .arg(screen->objectName(), results.join(" | "), InputTexts(screen).join(" | "),
                     expected.resultTexts.join(" | "));
    }
    if (typedField_ && typedText_ && typedField_->text() != *typedText_)
        return QStringLiteral("%1 holds \"%2\" after overtyping \"%3\"")
            .arg(Name(typedField_), typedField_->text(), *typedText_);
    return {};
}

QString SoakTest::Replay(int failedStep, const QString& why) const
{
    const QString file = QDir::temp().filePath(QStringLiteral("tavrisk_soak_%1.txt").arg(seed_));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Text))
        out.write(steps_.join(QLatin1Char('\n')).toUtf8() + '\n');
    QStringList last = steps_.mid(std::max<qsizetype>(0, steps_.size() - 40));
    return QStringLiteral(
               "%1\nat step %2 of the session with seed %3\n"
               "replay: QT_QPA_PLATFORM=offscreen TAVRISK_SOAK_SEED=%3 TAVRISK_SOAK_STEPS=%2 %4\n"
               "every step: %5\nthe last steps:\n  %6")
        .arg(why)
        .arg(failedStep)
        .arg(seed_)
        .arg(QCoreApplication::applicationFilePath(), file, last.join(QStringLiteral("\n  ")));
}

void SoakTest::randomUseKeepsEveryPromise()
{
    seed_ = static_cast<quint64>(EnvironmentNumber("TAVRISK_SOAK_SEED", 20240611));
    const int steps = EnvironmentNumber("TAVRISK_SOAK_STEPS", 5000);
    const int seconds = EnvironmentNumber("TAVRISK_SOAK_SECONDS", 240);
    random_.seed(seed_);
    QElapsedTimer clock;
    clock.start();

    WatchNewScreens();
    for (step_ = 1; step_ <= steps; ++step_) {
        if (clock.elapsed() > seconds * 1000LL) {
            std::printf("soak: stopped at the time bound of %d s after %d of %d steps\n", seconds,
                        step_ - 1, steps);
            break;
        }
        // What no step may change: the input texts, and the card. The results,
        // unless Recalculate runs.
        std::map<QLineEdit*, QString> before;
        std::vector<QStringList> resultsBefore(kScreens);
        for (QWidget* window : Windows()) {
            if (CalculatorScreen* screen = ScreenOf(window)) {
                for (int i = 0; i < screen->inputCount(); ++i)
                    if (screen->input(i))
                        before[screen->input(i)] = screen->input(i)->text();
            }
        }
        for (int k = 0; k < kScreens; ++k) {
            if (shell_->screen(k))
                resultsBefore[k] = ResultTexts(shell_->screen(k));
        }
        std::vector<bool> existedBefore(kScreens);
        for (int k = 0; k < kScreens; ++k)
            existedBefore[k] = shell_->screen(k) != nullptr;
        const QStringList cardBefore = CardTexts();
        warnings_->clear();
        expectedWarnings_.clear();
        std::fill(recalculations_.begin(), recalculations_.end(), 0);
        typedField_ = nullptr;
        typedText_.reset();
        closedScreen_ = -1;
        stepLog_ = QStringLiteral("#%1 ").arg(step_);

        if (!Step())
            stepLog_ += QStringLiteral("nothing to do");
        Settle();
        steps_.append(stepLog_);

        WatchNewScreens();

        QString broken = CheckPromises();
        if (broken.isEmpty() && closedScreen_ >= 0 && dirty_[closedScreen_])
            broken = QStringLiteral(
                         "%1 was closed while an input held an edit, and was hidden "
                         "without leaving it: its results do not belong to its inputs")
                         .arg(shell_->screen(closedScreen_)->objectName());
        for (const auto& [field, text] : before) {
            if (broken.isEmpty() && field != typedField_ && field->text() != text)
                broken = QStringLiteral("%1 changed from \"%2\" to \"%3\" without being typed into")
                             .arg(Name(field), text, field->text());
            if (broken.isEmpty() && field == typedField_ && field->isReadOnly() &&
                field->text() != text)
                broken = QStringLiteral("read-only %1 changed from \"%2\" to \"%3\"")
                             .arg(Name(field), text, field->text());
        }
        if (broken.isEmpty() && !cardBefore.isEmpty() && CardTexts() != cardBefore)
            broken = QStringLiteral("a cell of Form9 changed");
        for (int k = 0; k < kScreens && broken.isEmpty(); ++k) {
            const CalculatorScreen* screen = shell_->screen(k);
            if (!screen)
                continue;
            if (!existedBefore[k]) {
                // A screen opened for the first time shows its worked example.
                for (int i = 0; i < screen->inputCount() && broken.isEmpty(); ++i) {
                    const QString expected =
                        LocalizeDefaultText(screen->definition().inputs[i].defaultText);
                    if (screen->inputText(i) != expected)
                        broken = QStringLiteral("new %1 shows \"%2\" in %3, not \"%4\"")
                                     .arg(screen->objectName(), screen->inputText(i),
                                          screen->inputControl(i)->objectName(), expected);
                }
            } else if (recalculations_[k] == 0 && ResultTexts(screen) != resultsBefore[k]) {
                broken =
                    QStringLiteral("%1 results changed from [%2] to [%3] without a Recalculate")
                        .arg(screen->objectName(), resultsBefore[k].join(" | "),
                             ResultTexts(screen).join(" | "));
            }
        }
        if (!broken.isEmpty())
            QFAIL(qPrintable(Replay(step_, broken)));
    }
    if (const QString log = qEnvironmentVariable("TAVRISK_SOAK_LOG"); !log.isEmpty()) {
        QFile out(log);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(steps_.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    std::printf(
        "soak: %d steps in %.1f s, seed %llu: %d recalculations (%d without a warning), "
        "%d warnings answered, %d comparisons of a screen with its inputs\n",
        std::min(step_ - 1, steps), static_cast<double>(clock.elapsed()) / 1000.0,
        static_cast<unsigned long long>(seed_), recalculationsRun_, recalculationsWithoutWarning_,
        warningsAnswered_, comparisonsWithScreen_);
    std::fflush(stdout);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
