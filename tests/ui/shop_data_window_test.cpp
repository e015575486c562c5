// SPDX-License-Identifier: MIT
// The shop's own tables on the desktop: reached from the main menu's context
// menu, a material and a press typed into the window with real keys are written
// to the user's data folder at once, and the built tavrisk-calc lists them from
// the same folder; a line that cannot be used is shown as such and stays in the
// file; the screens' material choice offers the shop's rows after the built-in
// ones and fills the fields from them. The data folder is the test's own
// (XDG_DATA_HOME), never the user's.

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "calculator_screen.h"
#include "command_line.h"
#include "input_field.h"
#include "shell_fixture.h"
#include "shop_data_store.h"
#include "shop_data_window.h"
#include "ui_test_support.h"

using namespace tavrisk;
using namespace tavrisk::testing;

class ShopDataWindowTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { StopShell(); }

    void typedRowsAreListedByTheCommandLine();
    void theMaterialChoiceOffersTheShopsRows();
    void aFileWithTheWrongHeaderIsShownAndNotWritten();

private:
    QString Folder() const { return data_.path() + QStringLiteral("/tavrisk"); }
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;
    ShopDataWindow* OpenFromMenu();
    // Types `cells` into the row added last, one cell after another with Tab.
    static void TypeRow(QTableWidget* table, const QStringList& cells);
    // tavrisk-calc's standard output; its exit status in `status`.
    static QString Calc(const QStringList& arguments, int& status);

    QTemporaryDir data_;
};

void ShopDataWindowTest::initTestCase()
{
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    SetApplicationIdentity();
    PrepareApplication();
    // The desktop's data folder is the one tavrisk-calc reads: $XDG_DATA_HOME/tavrisk.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), Folder());
}

void ShopDataWindowTest::init()
{
    QDir(Folder()).removeRecursively();
    ShopDataStore::Instance().Reload();
    QVERIFY(StartShell());
}

void ShopDataWindowTest::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(Folder());
    QFile file(Folder() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ShopDataWindowTest::ReadFile(const QString& name) const
{
    QFile file(Folder() + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ShopDataWindow* ShopDataWindowTest::OpenFromMenu()
{
    // Right-click on the menu, as a user does; its first entry, with the keyboard.
    QStringList offered;
    QTimer::singleShot(50, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (const QAction* action : popup->actions())
            offered << action->text();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QPushButton* button = shell_->mainMenu()->calculatorButton(0);
    const QPoint at = button->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
    QCoreApplication::sendEvent(button, &rightClick);
    if (offered.value(0) != QStringLiteral("车间数据…"))
        return nullptr;
    ShopDataWindow* window = shell_->shopDataWindow();
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void ShopDataWindowTest::TypeRow(QTableWidget* table, const QStringList& cells)
{
    // The keys go where the focus is: the table's editor, which the first key opens.
    Q_UNUSED(table);
    for (const QString& cell : cells) {
        // A key a character: the editor opens with the first and takes the rest.
        // The Chinese ones come as an input method's keys do, with their text.
        for (const QChar c : cell) {
            if (c.unicode() < 0x80)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                    QString(c), Qt::NoModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

QString ShopDataWindowTest::Calc(const QStringList& arguments, int& status)
{
    QProcess process;
    process.start(QStringLiteral(TAVRISK_CALC), arguments);
    process.waitForFinished(20000);
    status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void ShopDataWindowTest::typedRowsAreListedByTheCommandLine()
{
    const QByteArray broken = "名称,牌号,标准,状态,σb,σs,τ,E,δ,来源\n坏值,08,,,三百,,,,,证书 2\n";
    WriteFile(QStringLiteral("materials.csv"), broken);
    ShopDataWindow* window = OpenFromMenu();
    QVERIFY(window);
    QTableWidget* materials = window->table(ShopFile::Materials);
    // The line that cannot be used is there, marked, its problem named.
    QCOMPARE(materials->rowCount(), 1);
    QCOMPARE(materials->item(0, 0)->text(), QStringLiteral("坏值"));
    QVERIFY(materials->item(0, 4)->background().color() != QColor(Qt::white));
    QVERIFY(materials->item(0, 4)->toolTip().contains(QStringLiteral("无法使用")));
    QVERIFY(window->problems(ShopFile::Materials)
                ->toPlainText()
                .contains(QStringLiteral("materials.csv 第 2 行“σb”列：“三百”不是正数")));

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("AddRow")), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), materials);
    QCOMPARE(materials->currentRow(), 1);
    TypeRow(materials, {QStringLiteral("08F-A"), QStringLiteral("08F"), QStringLiteral("GB/T 5213"),
                        QStringLiteral("冷轧"), QStringLiteral("275～410"), QStringLiteral("≥195"),
                        QString(), QString(), QString(), QStringLiteral("证书 A-17")});
    QTRY_COMPARE(ReadFile(QStringLiteral("materials.csv")),
                 broken + "08F-A,08F,GB/T 5213,冷轧,275～410,≥195,,,,证书 A-17\n");
    QCOMPARE(materials->item(1, 0)->text(), QStringLiteral("08F-A"));
    QCOMPARE(materials->item(1, 0)->background().style(), Qt::NoBrush);  // usable

    // The presses' tab, by a click on it.
    QTabBar* bar = window->tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(window->currentFile(), ShopFile::Presses);
    QTableWidget* presses = window->table(ShopFile::Presses);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("AddRow")), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), presses);
    TypeRow(presses, {QStringLiteral("J23-63"), QStringLiteral("630"), QStringLiteral("5"),
                      QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("60"),
                      QStringLiteral("710×480"), QStringLiteral("二号线")});
    QTRY_COMPARE(ReadFile(QStringLiteral("presses.csv")),
                 QByteArray("型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,"
                            "工作台尺寸,备注\nJ23-63,630,5,100,250,60,710×480,二号线\n"));

    // The command line reads the same folder.
    int status = -1;
    const QString listed = Calc({QStringLiteral("materials")}, status);
    QCOMPARE(status, 1);  // the line that cannot be used is still there, and said
    QVERIFY2(listed.contains(QStringLiteral("\n08F-A（车间）  08F  GB/T 5213  冷轧\n")),
             qPrintable(listed.right(400)));
    QVERIFY(listed.contains(QStringLiteral("第 2 行（无法使用）：坏值,08")));
    const QString json = Calc({QStringLiteral("presses"), QStringLiteral("--json")}, status);
    QCOMPARE(status, 0);
    QVERIFY2(json.contains(QStringLiteral("\"model\":\"J23-63\",\"nominalForce\":630,"
                                          "\"nominalForceStroke\":5,\"slideStroke\":100")),
             qPrintable(json));

    // Deleting the broken line is the user's choice, asked first: Return (the
    // default, 否) keeps it, 是 deletes it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(materials->viewport(), Qt::LeftButton, {},
                      materials->visualItemRect(materials->item(0, 0)).center());
    QCOMPARE(materials->currentRow(), 0);
    warnings_.reset();  // the question is answered here, not by the warnings' catcher
    for (const bool yes : {false, true}) {
        QString asked;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text();
            if (yes)
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("DeleteRow")),
                          Qt::LeftButton);
        QVERIFY2(asked.contains(QStringLiteral("删除第 2 行？")), qPrintable(asked));
        QCOMPARE(ReadFile(QStringLiteral("materials.csv")).contains("坏值"), !yes);
    }
    QCOMPARE(materials->rowCount(), 1);
    QCOMPARE(materials->item(0, 0)->text(), QStringLiteral("08F-A"));
}

void ShopDataWindowTest::theMaterialChoiceOffersTheShopsRows()
{
    WriteFile(QStringLiteral("materials.csv"),
              "名称,牌号,标准,状态,σb,σs,τ,E,δ,来源\n厂料-1,08,,,350,,310,,,证书 9\n");
    ShopDataStore::Instance().Reload();
    int menu = -1;
    for (int i = 0; i < static_cast<int>(Calculators().size()); ++i)
        if (Calculators()[static_cast<std::size_t>(i)]->id == "blanking-force")
            menu = i;
    QVERIFY(menu >= 0);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    QComboBox* choice = screen->materialChoice();
    QVERIFY(choice);
    const int shopRow = static_cast<int>(MaterialTable().size()) + 1;
    QCOMPARE(choice->count(), shopRow + 1);
    QCOMPARE(choice->itemText(shopRow), QStringLiteral("厂料-1（车间）"));
    // Chosen with the keyboard: the last entry.
    QTest::mouseClick(choice, Qt::LeftButton);
    QTRY_VERIFY(choice->view()->isVisible());
    QTest::keyClick(choice->view(), Qt::Key_End);
    QTest::keyClick(choice->view(), Qt::Key_Return);
    QTRY_VERIFY(screen->material());
    QVERIFY(screen->material()->shop);
    int tau = -1;
    for (int i = 0; i < static_cast<int>(screen->definition().inputs.size()); ++i)
        if (screen->definition().inputs[static_cast<std::size_t>(i)].symbol == QStringLiteral("τ"))
            tau = i;
    QVERIFY(tau >= 0);
    QCOMPARE(screen->input(tau)->text(), QStringLiteral("310"));

    // A change in the window reaches the choice; the chosen row stays chosen.
    WriteFile(QStringLiteral("materials.csv"),
              "名称,牌号,标准,状态,σb,σs,τ,E,δ,来源\n厂料-1,08,,,350,,310,,,证书 9\n"
              "厂料-2,10,,,400,,,,,证书 10\n");
    ShopDataStore::Instance().Reload();
    QCOMPARE(choice->count(), shopRow + 2);
    QCOMPARE(choice->itemText(shopRow + 1), QStringLiteral("厂料-2（车间）"));
    QCOMPARE(choice->currentIndex(), shopRow);
    QCOMPARE(screen->material()->name, std::string("厂料-1"));
}

void ShopDataWindowTest::aFileWithTheWrongHeaderIsShownAndNotWritten()
{
    const QByteArray other = "型号,公称力\nJ23-63,630\n";
    WriteFile(QStringLiteral("presses.csv"), other);
    ShopDataWindow* window = OpenFromMenu();
    QVERIFY(window);
    QTabBar* bar = window->tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTableWidget* presses = window->table(ShopFile::Presses);
    QCOMPARE(presses->rowCount(), 1);
    QVERIFY(!(presses->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("AddRow"))->isEnabled());
    QVERIFY(window->problems(ShopFile::Presses)
                ->toPlainText()
                .contains(QStringLiteral("第 1 行：表头第 2 列应为“公称压力”")));
    QCOMPARE(ReadFile(QStringLiteral("presses.csv")), other);
}

QTEST_MAIN(ShopDataWindowTest)
#include "shop_data_window_test.moc"
