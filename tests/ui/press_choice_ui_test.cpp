// SPDX-License-Identifier: MIT
// The cup's process card choosing its presses on the desktop: a press list written
// by the test into the user's data folder (the test's own XDG_DATA_HOME), the card
// opened from the main menu showing each operation's press at once; the first
// operation chosen with the arrow keys and a factor overtyped, each left with a
// real Tab; the list replaced by one too small and then removed, the presses
// following without a warning box; and the sheet giving the chosen press's
// shut-height range.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "choice_field.h"
#include "command_line.h"
#include "input_field.h"
#include "shell_fixture.h"
#include "shop_data_store.h"
#include "test_presses.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class PressChoiceUiTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { StopShell(); }

    void theCardShowsEachOperationsPressFromTheList();
    void choosingAndOvertypingChooseAnew();
    void theListChangingChangesThePresses();

private:
    QString Folder() const { return data_.path() + QStringLiteral("/tavrisk"); }
    void WritePresses(std::string_view csv) const;
    static QString Shown(CalculatorScreen* screen, std::string_view symbol);
    static int InputIndex(std::string_view symbol);

    QTemporaryDir data_;
};

void PressChoiceUiTest::initTestCase()
{
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    SetApplicationIdentity();
    PrepareApplication();
}

void PressChoiceUiTest::init()
{
    WritePresses(kTestPressesCsv);
    ShopDataStore::Instance().Reload();
    QVERIFY(StartShell());
}

void PressChoiceUiTest::WritePresses(std::string_view csv) const
{
    QDir().mkpath(Folder());
    QFile file(Folder() + QStringLiteral("/presses.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(csv.data(), static_cast<qint64>(csv.size()));
}

QString PressChoiceUiTest::Shown(CalculatorScreen* screen, std::string_view symbol)
{
    const std::vector<ResultDefinition>& results = CupProcessCalculator().results;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].symbol == symbol)
            return screen->result(static_cast<int>(i))->text();
    qFatal("no result %.*s", static_cast<int>(symbol.size()), symbol.data());
}

int PressChoiceUiTest::InputIndex(std::string_view symbol)
{
    const std::vector<InputDefinition>& inputs = CupProcessCalculator().inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].symbol == symbol)
            return static_cast<int>(i);
    qFatal("no input %.*s", static_cast<int>(symbol.size()), symbol.data());
}

void PressChoiceUiTest::theCardShowsEachOperationsPressFromTheList()
{
    CalculatorScreen* screen = Open("cup-process");
    QVERIFY(screen);
    // The worked example with the list: the compound first operation on the
    // 400 kN press, the later draws each on the smallest that gives force and stroke.
    QCOMPARE(Shown(screen, "工序0"), QStringLiteral("落料拉深"));
    QCOMPARE(Shown(screen, "P0"), QStringLiteral("267.568"));
    QCOMPARE(Shown(screen, "压力机0"), QStringLiteral("J23-40"));
    QCOMPARE(Shown(screen, "P1"), QString());
    QCOMPARE(Shown(screen, "压力机1"), QString());
    QCOMPARE(Shown(screen, "S1"), QStringLiteral("71.695"));
    QCOMPARE(Shown(screen, "压力机2"), QStringLiteral("J23-16"));
    QCOMPARE(Shown(screen, "压力机3"), QStringLiteral("J23-40"));
    QCOMPARE(warnings_->count(), 0);
    // Looked at: the card as a user sees it, where a folder is given for it.
    if (const QString shots = qEnvironmentVariable("TAVRISK_TEST_SHOTS"); !shots.isEmpty())
        screen->grab().save(shots + QStringLiteral("/Form14-presses.png"));

    // Every field of the card stands inside the window, none over another.
    QList<QWidget*> fields;
    for (int i = 0; i < screen->inputCount(); ++i)
        fields << screen->inputControl(i);
    for (int i = 0; i < screen->resultCount(); ++i)
        fields << screen->result(i);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QVERIFY2(fields[i]->parentWidget()->rect().contains(fields[i]->geometry()),
                 qPrintable(fields[i]->objectName()));
        for (qsizetype j = i + 1; j < fields.size(); ++j)
            QVERIFY2(!fields[i]->geometry().intersects(fields[j]->geometry()),
                     qPrintable(fields[i]->objectName() + " " + fields[j]->objectName()));
    }

    // The sheet: the operations with their presses, and the chosen press's row.
    QTest::keyClick(screen->inputControl(0), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(screen->calculationSheet() && screen->calculationSheet()->isVisible());
    const QString sheet = screen->calculationSheet()->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY2(sheet.contains(QStringLiteral("闭合高度 220～300 mm")), qPrintable(sheet.left(2000)));
    QVERIFY(sheet.contains(QStringLiteral("Fg ≥ 267.568 kN 且 Sg ≥ 71.695 mm")));
    screen->calculationSheet()->close();
}

void PressChoiceUiTest::choosingAndOvertypingChooseAnew()
{
    CalculatorScreen* screen = Open("cup-process");
    QVERIFY(screen);
    // 首工序 by the arrow key, left with Tab: blanked on its own, the blank takes
    // k冲 and no stroke, the first draw its own press.
    ChoiceField* first = screen->choice(InputIndex("首工序"));
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(first->currentText(), QStringLiteral("单独落料"));
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_COMPARE(Shown(screen, "工序0"), QStringLiteral("落料"));
    QCOMPARE(Shown(screen, "P0"), QStringLiteral("129.531"));
    QCOMPARE(Shown(screen, "压力机0"), QStringLiteral("J23-16"));
    QCOMPARE(Shown(screen, "P1"), QStringLiteral("88.218"));
    QCOMPARE(Shown(screen, "压力机1"), QStringLiteral("J23-16"));

    // The Tab went on to k冲; on to k拉, overtyped: 3·88.218… asks for 250 kN.
    InputField* drawing = screen->input(InputIndex("k拉"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(drawing));
    drawing->selectAll();
    QTest::keyClicks(drawing, QStringLiteral("3"));
    QTest::keyClick(drawing, Qt::Key_Tab);
    QTRY_COMPARE(Shown(screen, "P1"), QStringLiteral("147.03"));
    QCOMPARE(Shown(screen, "压力机1"), QStringLiteral("J23-16"));
    QCOMPARE(Shown(screen, "P2"), QStringLiteral("96.312"));
    QCOMPARE(Shown(screen, "压力机2"), QStringLiteral("J23-16"));
    QCOMPARE(warnings_->count(), 0);
}

void PressChoiceUiTest::theListChangingChangesThePresses()
{
    CalculatorScreen* screen = Open("cup-process");
    QVERIFY(screen);
    QCOMPARE(Shown(screen, "压力机0"), QStringLiteral("J23-40"));
    // A list whose largest press is 250 kN: the compound operation finds none.
    WritePresses(
        "型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n"
        "J23-6.3,63,3,50,170,40,315×200,\n"
        "J23-25,250,6,130,250,70,560×360,\n");
    ShopDataStore::Instance().Reload();
    QTRY_COMPARE(Shown(screen, "压力机0"), QStringLiteral("无合适压力机"));
    QCOMPARE(Shown(screen, "压力机2"), QStringLiteral("J23-25"));
    QCOMPARE(Shown(screen, "P0"), QStringLiteral("267.568"));
    // No list: the forces stand, the presses say there is none.
    QFile::remove(Folder() + QStringLiteral("/presses.csv"));
    ShopDataStore::Instance().Reload();
    QTRY_COMPARE(Shown(screen, "压力机0"), QStringLiteral("未设压力机表"));
    QCOMPARE(Shown(screen, "S4"), QStringLiteral("162.5"));
    QCOMPARE(warnings_->count(), 0);
}

QTEST_MAIN(PressChoiceUiTest)
#include "press_choice_ui_test.moc"
