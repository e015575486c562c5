// SPDX-License-Identifier: MIT
// The calculation sheet with the real windows on the offscreen platform: opened by
// its button and by Ctrl+P (real key events), always that of the inputs on screen,
// copied to the clipboard, saved as PDF (read back with poppler-utils) and printed
// through the dialogs a user sees.

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <memory>
#include <utility>

#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "catalogue.h"
#include "input_field.h"
#include "main_menu.h"
#include "screen_run.h"
#include "screens/calculator_screens.h"
#include "shell_fixture.h"
#include "ui_test_support.h"
#include "working_text.h"

using namespace tavrisk;
using namespace tavrisk::testing;

namespace {

// Runs a poppler tool; its standard output, or a null string when it is missing
// or fails.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Calls `act` on the first modal dialog of type T that opens within the next few
// seconds; remembers whether one did.
template <typename T>
class DialogWatcher {
public:
    explicit DialogWatcher(std::function<void(T*)> act) : act_(std::move(act))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
                dialog && dialog->isVisible() && !seen_) {
                seen_ = true;
                act_(dialog);
            }
        });
        timer_.start();
    }
    bool seen() const { return seen_; }

private:
    std::function<void(T*)> act_;
    QTimer timer_;
    bool seen_ = false;
};

}  // namespace

class CalculationSheetTest : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonStandsInFreeSpaceAndOpensTheSheet_data();
    void buttonStandsInFreeSpaceAndOpensTheSheet();
    void ctrlPOpensTheSheetOfAnEditNotYetLeft();
    void ctrlPShowsTheWarningOfThatEditFirst();
    void buttonClickLeavesTheFieldFirst();
    void contextMenuOfTheDiagramOpensTheSheet();
    void openSheetFollowsTheScreen();
    void actionsTakeInAnEditMadeWhileTheSheetWasOpen();
    void typedTextIsShownAsTextNeverAsMarkup();
    void directionChangingCharactersAreQuotedAsTheWarningQuotesThem();
    void copyPutsTheExactTextsOnTheClipboard();
    void pdfHoldsTheWorkingAsTextWithAnEmbeddedChineseFont();
    void pdfTextIsTheCharactersShown_data();
    void pdfTextIsTheCharactersShown();
    void pdfTextKeepsEveryCharacterOfTheSheet_data();
    void pdfTextKeepsEveryCharacterOfTheSheet();
    void sheetKeepsItsLayoutAfterCopyPrintAndSave();
    void pagesKeepHeadingsAndStepsWholeAndAreNumbered_data();
    void pagesKeepHeadingsAndStepsWholeAndAreNumbered();
    void pageBreaksKeepAHeadingWithWhatFollowsAndAStepWhole_data();
    void pageBreaksKeepAHeadingWithWhatFollowsAndAStepWhole();
    void pageBreaksKeepATableRowWholeAndRepeatTheHeadings();
    void noLineBreaksInsideANumber();
    void paperGetsTheDiagramOnWhiteAndTheWindowKeepsItsOwn();
    void saveDialogProposesTitleDateAndTimeAndWritesThere();
    void printOpensThePrintDialog();
    void printingToAFileWritesTheSheetAsPdf();
    void endingTheProgramClosesTheSheets();
    void eachActionRunsTheEngineOnce();

private:
    QLineEdit* Field(CalculatorScreen* screen, int number) const
    {
        return screen->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
    }
    CalculationSheet* WaitForSheet(CalculatorScreen* screen);
};

void CalculationSheetTest::initTestCase()
{
    PrepareApplication();
    AddPrintModuleFolder(QStringLiteral(TAVRISK_PRINT_MODULE_DIR));
}

void CalculationSheetTest::init() { QVERIFY(StartShell()); }

void CalculationSheetTest::cleanup() { StopShell(); }

CalculationSheet* CalculationSheetTest::WaitForSheet(CalculatorScreen* screen)
{
    CalculationSheet* sheet = screen->calculationSheet();
    if (!sheet || !QTest::qWaitForWindowExposed(sheet))
        return nullptr;
    return sheet;
}

void CalculationSheetTest::buttonStandsInFreeSpaceAndOpensTheSheet_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("title");
    // Every calculator of the catalogue, under its own title.
    for (std::size_t i = 0; i < Calculators().size(); ++i)
        QTest::addRow("%s", Calculators()[i]->id.c_str())
            << static_cast<int>(i) << QString::fromStdString(Calculators()[i]->title);
}

void CalculationSheetTest::buttonStandsInFreeSpaceAndOpensTheSheet()
{
    QFETCH(int, menu);
    QFETCH(QString, title);
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    QPushButton* button = screen->sheetButton();
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("计算书"));
    // Inside the window (or the area a screen larger than its display scrolls),
    // over no other control, and outside the tab cycle.
    QWidget* area = button->parentWidget();
    QVERIFY(area->rect().contains(button->geometry()));
    for (QWidget* other : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isVisible())
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
    }
    QCOMPARE(button->focusPolicy(), Qt::ClickFocus);

    QTest::mouseClick(button, Qt::LeftButton);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QCOMPARE(sheet->windowTitle(), QStringLiteral("计算书 - ") + title);
    QVERIFY(sheet->isActiveWindow() || QTest::qWaitForWindowActive(sheet));
    QVERIFY(screen->isVisible());  // not modal, the screen stays
    const QString shown = sheet->document()->toPlainText() + PageFoot(1, 1);
    QVERIFY(shown.contains(title + QStringLiteral(" 计算书")));
    QVERIFY(shown.contains(QStringLiteral("计算过程")));
    for (int i = 0; i < screen->resultCount(); ++i)
        QVERIFY2(shown.contains(screen->result(i)->text()), qPrintable(screen->result(i)->text()));
    QCOMPARE(warnings_->count(), 0);

    // Opening again gives the same window.
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(screen->calculationSheet(), sheet);
}

void CalculationSheetTest::ctrlPOpensTheSheetOfAnEditNotYetLeft()
{
    CalculatorScreen* screen = Open("l-bend");
    QVERIFY(screen);
    QTest::mouseClick(Field(screen, 4), Qt::LeftButton);
    QCOMPARE(FocusWidget(), Field(screen, 4));
    TypeInto(Field(screen, 4), QStringLiteral("2.5"));
    QCOMPARE(Field(screen, 6)->text(), QStringLiteral("0.41"));  // not left yet

    QTest::keyClick(Field(screen, 4), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    // The screen took the edit in, as leaving the field would, and so did the sheet.
    QCOMPARE(Field(screen, 6)->text(), QStringLiteral("0.48"));
    QCOMPARE(Field(screen, 7)->text(), QStringLiteral("24.304"));
    QCOMPARE(sheet->Tsv(),
             QStringLiteral("L1\t10\nL2\t10\nT\t0.5\nR\t2.5\na\t90\nK\t0.48\nL\t24.304\n"));
    QVERIFY(sheet->Text().contains(QStringLiteral("R/T = R / T = 2.5 / 0.5 = 5，存为单精度：5")));
    QCOMPARE(warnings_->count(), 0);
}

void CalculationSheetTest::ctrlPShowsTheWarningOfThatEditFirst()
{
    CalculatorScreen* screen = Open("springback");
    QVERIFY(screen);
    QCOMPARE(FocusWidget(), Field(screen, 1));
    bool sheetOpenAtWarning = true;
    warnings_->setAtOpen([&] {
        sheetOpenAtWarning = screen->calculationSheet() && screen->calculationSheet()->isVisible();
    });
    TypeInto(Field(screen, 1), QStringLiteral("2"));
    warnings_->expect();
    QTest::keyClick(Field(screen, 1), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QCOMPARE(warnings_->texts(),
             QStringList{QStringLiteral("R/t<5,曲率半径回弹量不大,角度回弹请查有关手册")});
    QVERIFY(!sheetOpenAtWarning);  // the warning came before the sheet
    QCOMPARE(Field(screen, 6)->text(), QStringLiteral("1.972"));
    const QString text = sheet->Text();
    QVERIFY(text.contains(QStringLiteral("k < 5：2.5 < 5，成立")));
    QVERIFY(
        text.endsWith(QStringLiteral("\n警告：R/t<5,曲率半径回弹量不大,角度回弹请查有关手册\n")));
}

void CalculationSheetTest::buttonClickLeavesTheFieldFirst()
{
    CalculatorScreen* screen = Open("cup");
    QVERIFY(screen);
    TypeInto(Field(screen, 1), QStringLiteral("50"));
    QTest::mouseClick(screen->sheetButton(), Qt::LeftButton);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QCOMPARE(Field(screen, 4)->text(), QStringLiteral("65.7705"));
    QCOMPARE(sheet->Tsv(), QStringLiteral("d\t50\nRg\t2\nH\t10\nD\t65.7705\n"));

    // A click whose leaving raised a warning does not open the sheet as well.
    sheet->close();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::mouseClick(Field(screen, 2), Qt::LeftButton);
    QCOMPARE(FocusWidget(), Field(screen, 2));
    TypeInto(Field(screen, 2), QStringLiteral("abc"));
    warnings_->expect();
    QTest::mouseClick(screen->sheetButton(), Qt::LeftButton);
    QCOMPARE(warnings_->texts(), QStringList{QStringLiteral("Rg 的输入“abc”不是有效的数字")});
    QVERIFY(!sheet->isVisible());
}

void CalculationSheetTest::contextMenuOfTheDiagramOpensTheSheet()
{
    CalculatorScreen* screen = Open("springback");
    QVERIFY(screen);
    QWidget* diagram = screen->findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(diagram);
    QStringList entries;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            entries.append(action->text());
        const QList<QAction*> actions = menu->actions();
        menu->setActiveAction(actions.value(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = diagram->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, diagram->mapToGlobal(at));
    QApplication::sendEvent(diagram, &event);
    QCOMPARE(entries.value(0), QStringLiteral("计算书…"));
    QVERIFY(WaitForSheet(screen));
}

void CalculationSheetTest::openSheetFollowsTheScreen()
{
    CalculatorScreen* screen = Open("drawn-flange");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QVERIFY(sheet->Text().contains(QStringLiteral("d0 = 15.0")));
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::mouseClick(Field(screen, 5), Qt::LeftButton);
    TypeInto(Field(screen, 5), QStringLiteral("0.85"));
    warnings_->expect();
    PressTab(Field(screen, 5));
    QCOMPARE(warnings_->last(), QStringLiteral("D-d0<2R,计算结果是不正确的，请重新确定参数"));
    QVERIFY(sheet->isVisible());
    QVERIFY(sheet->Text().contains(QStringLiteral("d0 = 17.0")));
    QVERIFY(sheet->document()->toPlainText().contains(QStringLiteral("4 > 2.9999995，成立")));
}

void CalculationSheetTest::actionsTakeInAnEditMadeWhileTheSheetWasOpen()
{
    CalculatorScreen* screen = Open("l-bend");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    // Back on the screen, an edit; then straight to the sheet's copy button: the
    // field lost the focus only to another window, which is no leaving.
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    TypeInto(Field(screen, 1), QStringLiteral("12"));
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QCOMPARE(Field(screen, 7)->text(), QStringLiteral("21.1074"));
    QTest::mouseClick(sheet->findChild<QWidget*>(QStringLiteral("CopyTsvButton")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("L1\t12\nL2\t10\nT\t0.5\nR\t0.5\na\t90\nK\t0.41\nL\t23.1074\n"));
    QCOMPARE(Field(screen, 7)->text(), QStringLiteral("23.1074"));
}

void CalculationSheetTest::typedTextIsShownAsTextNeverAsMarkup()
{
    CalculatorScreen* screen = Open("flanged-cup");
    QVERIFY(screen);
    const QString typed = QStringLiteral("<b>9</b>&amp;<img src=x>%1");
    TypeInto(Field(screen, 1), typed);
    warnings_->expect();  // the edit is taken in first, with its warning
    QTest::keyClick(Field(screen, 1), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QCOMPARE(warnings_->count(), 1);
    const QString shown = sheet->document()->toPlainText() + PageFoot(1, 1);
    QVERIFY2(shown.contains(typed), qPrintable(shown));
    QVERIFY(
        shown.contains(QStringLiteral("D1 的输入“") + typed + QStringLiteral("”不是有效的数字")));
    QVERIFY(sheet->document()->toHtml().count(QStringLiteral("<img")) == 1);  // the diagram only
}

// Overtypes a field with characters no key of QTest types, as an input method
// (or a paste) commits them.
static void CommitInto(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

// "1", RIGHT-TO-LEFT OVERRIDE, "05" would show as "150" if written raw. The
// sheet's table, its copied text and its copied data quote it as the warning does,
// while a number typed beside it stays exactly as typed.
void CalculationSheetTest::directionChangingCharactersAreQuotedAsTheWarningQuotesThem()
{
    CalculatorScreen* screen = Open("l-bend");
    QVERIFY(screen);
    QTest::mouseClick(Field(screen, 2), Qt::LeftButton);
    CommitInto(Field(screen, 2), QStringLiteral("\uFF11\uFF10"));  // full-width 10, read fine
    PressTab(Field(screen, 2));
    QTest::mouseClick(Field(screen, 1), Qt::LeftButton);
    CommitInto(Field(screen, 1), QStringLiteral("1\u202E05"));
    warnings_->expect();  // the edit is taken in first, with its warning
    QTest::keyClick(Field(screen, 1), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QCOMPARE(warnings_->count(), 1);
    QCOMPARE(warnings_->last(), QStringLiteral("L1 的输入“1<U+202E>05”不是有效的数字"));

    const QString quoted = QStringLiteral("1<U+202E>05");
    const QString shown = sheet->document()->toPlainText() + PageFoot(1, 1);
    QVERIFY2(!shown.contains(QChar(0x202E)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("L1\n") + quoted) ||
                 shown.contains(QStringLiteral("L1\t") + quoted),
             qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("\uFF11\uFF10")), qPrintable(shown));

    QTest::mouseClick(sheet->findChild<QWidget*>(QStringLiteral("CopyTextButton")), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(!copied.contains(QChar(0x202E)));
    QVERIFY2(copied.contains(QStringLiteral("\nL1 = ") + quoted + QStringLiteral("\t")),
             qPrintable(copied));
    QVERIFY(copied.contains(QStringLiteral("\nL2 = \uFF11\uFF10\t")));
    QTest::mouseClick(sheet->findChild<QWidget*>(QStringLiteral("CopyTsvButton")), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("L1\t") + quoted + QStringLiteral("\nL2\t\uFF11\uFF10\n")));
}

void CalculationSheetTest::copyPutsTheExactTextsOnTheClipboard()
{
    CalculatorScreen* screen = Open("pre-hole-flanging");
    QVERIFY(screen);
    QTest::keyClick(Field(screen, 1), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);

    QTest::mouseClick(sheet->findChild<QWidget*>(QStringLiteral("CopyTsvButton")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("D\t3.45\nH\t1\nR\t0.2\nT\t0.4\nKmin\t0.65\nd0\t2.357\nHmax\t1.057\n"));

    QTest::mouseClick(sheet->findChild<QWidget*>(QStringLiteral("CopyTextButton")), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    const std::vector<std::string> texts{"3.45", "1", "0.2", "0.4", "0.65"};
    const std::string expected = CalculationSheetText(
        PreHoleFlangingCalculator(), texts, RunRecalculate(PreHoleFlangingCalculator(), texts),
        sheet->MadeAt().toStdString());
    QCOMPARE(copied, QString::fromStdString(expected));
    QVERIFY(
        QRegularExpression(
            QStringLiteral("^预孔翻边展开计算 计算书\n日期：\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\n"))
            .match(copied)
            .hasMatch());
    QVERIFY(copied.contains(QStringLiteral(
        "\nd0 = 2.357\t翻边前在平板上冲出的预孔直径（长度，与其它长度同一单位，如 mm）\n")));
}

void CalculationSheetTest::pdfHoldsTheWorkingAsTextWithAnEmbeddedChineseFont()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed (scripts/install-deps.sh installs it)");
    CalculatorScreen* screen = Open("l-bend");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    const QString path = directory.filePath(sheet->DefaultPdfFileName());
    QVERIFY(sheet->SavePdf(path));

    // Real text, in reading order: the results and the working, numbers included.
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                             .simplified()
                             .remove(QLatin1Char(' '));
    for (const QString& expected :
         {QStringLiteral("L型打弯展开计算计算书"),
          QStringLiteral("R/T=R/T=0.5/0.5=1，存为单精度：1"),
          QStringLiteral("(0.5·0.41+0.5)·(90·3.1415926)/180=1.1074113886911974"),
          QStringLiteral(
              "=(1.5·0.41-1·0.41+1·0.44-1·0.44)/(1.5-1)=0.4099999964237213，存为单精度：0.41"),
          QStringLiteral("→显示K=0.41"), QStringLiteral("→显示L=21.1074"),
          QStringLiteral("中性层系数，中性层位于R+K·T处（无单位）")})
        QVERIFY2(text.contains(expected),
                 qPrintable(expected + QStringLiteral(" not in: ") + text));

    // The Chinese font is embedded.
    const QStringList fonts = Poppler(QStringLiteral("pdffonts"), {path})
                                  .split(QLatin1Char('\n'))
                                  .filter(QStringLiteral("CJK"));
    QVERIFY2(!fonts.isEmpty(), "no CJK font in the PDF");
    for (const QString& font : fonts)
        QVERIFY2(font.split(QLatin1Char(' '), Qt::SkipEmptyParts).at(4) == QStringLiteral("yes"),
                 qPrintable(font));

    // And it renders: a page image, white paper with the diagram drawn on it in
    // coloured lines, not as a black block (half a page of toner).
    const QString image = directory.filePath(QStringLiteral("page"));
    Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), path, image});
    const QImage page(image + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QCOMPARE(page.pixelColor(2, 2), QColor(Qt::white));
    int dark = 0;
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            dark += pixel.lightness() < 40;
            coloured += pixel.hsvSaturation() > 100 && pixel.value() > 60;
        }
    const QString counts = QStringLiteral("%1 dark and %2 coloured pixels of %3")
                               .arg(dark)
                               .arg(coloured)
                               .arg(page.width() * page.height());
    QVERIFY2(dark < page.width() * page.height() / 100, qPrintable(counts));
    QVERIFY2(coloured > 100, qPrintable(QStringLiteral("no diagram on the page: ") + counts));
}

void CalculationSheetTest::pdfTextIsTheCharactersShown_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("blanking-force")
        << MenuIndex("blanking-force")
        << QStringList{"冲裁力计算计算书", "日期", "冲裁力", "板厚", "抗剪强度", "总冲压力"};
    QTest::newRow("drawing-stages")
        << MenuIndex("drawing-stages")
        << QStringList{"多次拉深工序计算计算书", "日期", "毛坯直径", "高度", "长度", "工序"};
    QTest::newRow("cup") << MenuIndex("cup") << QStringList{"毛坯", "日期", "高", "第1页/共1页"};
}

void CalculationSheetTest::pdfTextIsTheCharactersShown()
{
    // Noto CJK draws a Kangxi radical and its ideograph (⽇ and 日) with one glyph,
    // and Qt's writer names the lowest code point of a glyph in the PDF's text map:
    // the page showed 日期 while its text said ⽇期. Searched and copied, the saved
    // sheet must give the characters shown.
    QFETCH(int, menu);
    QFETCH(QStringList, words);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed (scripts/install-deps.sh installs it)");
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(sheet->SavePdf(path));
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                             .simplified()
                             .remove(QLatin1Char(' '));
    QVERIFY(!text.isEmpty());
    for (const QString& word : words)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in: ") + text));
    // Every ideograph of the PDF's text is one the sheet shows, none a radical.
    const QString shown = sheet->document()->toPlainText() + PageFoot(1, 1);
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        QVERIFY2(code < 0x2E80 || code > 0x2FDF, qPrintable(character));
        if (code >= 0x3400 && code <= 0x9FFF)
            QVERIFY2(shown.contains(character), qPrintable(character));
    }
}

void CalculationSheetTest::pdfTextKeepsEveryCharacterOfTheSheet_data()
{
    QTest::addColumn<int>("menu");
    for (int k = 0; k < static_cast<int>(Calculators().size()); ++k)
        QTest::addRow("%s", MenuCalculatorScreens()
                                .at(static_cast<std::size_t>(k))
                                ->objectName.toUtf8()
                                .constData())
            << k;
}

void CalculationSheetTest::pdfTextKeepsEveryCharacterOfTheSheet()
{
    // The faces draw more characters than the radicals with a glyph shared by
    // several code points (～ U+FF5E and 〜 U+301C among them), and the PDF's text
    // map named the lowest: a search for "0.5～0.6" found nothing. Every character
    // of a saved sheet's text is one the sheet shows, and every character the sheet
    // shows is in its text.
    QFETCH(int, menu);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed (scripts/install-deps.sh installs it)");
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(sheet->SavePdf(path));
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    const QString shown = sheet->document()->toPlainText() + PageFoot(1, 1);
    QSet<char32_t> inText;
    for (const char32_t code : text.toUcs4())
        inText.insert(code);
    QSet<char32_t> inSheet;
    for (const char32_t code : shown.toUcs4())
        inSheet.insert(code);
    for (const char32_t code : std::as_const(inText))
        if (!QChar::isSpace(code) && code != 0x0C)
            QVERIFY2(inSheet.contains(code),
                     qPrintable(QStringLiteral("U+%1 (%2) is in the PDF's text, not on the sheet")
                                    .arg(QString::number(code, 16).toUpper(),
                                         QString::fromUcs4(&code, 1))));
    for (const char32_t code : std::as_const(inSheet))
        if (!QChar::isSpace(code) && QChar::isPrint(code) && code != 0xFFFC)  // not the diagram
            QVERIFY2(inText.contains(code),
                     qPrintable(QStringLiteral("U+%1 (%2) is on the sheet, not in the PDF's text")
                                    .arg(QString::number(code, 16).toUpper(),
                                         QString::fromUcs4(&code, 1))));
    // A range as the sheet writes it is found as written.
    static const QRegularExpression range(QStringLiteral("[0-9.]+～[0-9.]+"));
    const QString compact = QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
    for (auto it = range.globalMatch(shown); it.hasNext();) {
        const QString written = it.next().captured();
        QVERIFY2(compact.contains(written), qPrintable(written));
    }
}

// Copying, printing or saving builds the sheet anew: on screen it keeps the width of
// its window, and the process card's operations table its one-line cells, whether
// the dialog was answered or cancelled.
void CalculationSheetTest::sheetKeepsItsLayoutAfterCopyPrintAndSave()
{
    const int card = MenuIndex("cup-process");
    CalculatorScreen* screen = Open(card);
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    auto* view = sheet->findChild<QTextBrowser*>(QStringLiteral("SheetView"));
    QTest::qWait(50);
    const qreal width = sheet->document()->textWidth();
    QCOMPARE(width, qreal(view->viewport()->width()));
    const QSizeF size = sheet->document()->size();
    for (const char* button : {"CopyTextButton", "CopyTsvButton", "PrintButton", "SavePdfButton"}) {
        DialogWatcher<QPrintDialog> print([](QPrintDialog* dialog) { dialog->reject(); });
        DialogWatcher<QFileDialog> save([](QFileDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(sheet->findChild<QWidget*>(QString::fromUtf8(button)), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(sheet->document()->textWidth(), width);
        QCOMPARE(sheet->document()->size(), size);
    }
    QCOMPARE(warnings_->count(), 0);
}

void CalculationSheetTest::pagesKeepHeadingsAndStepsWholeAndAreNumbered_data()
{
    // The sheets that run over several pages.
    QTest::addColumn<int>("menu");
    QTest::newRow("blanking-force") << MenuIndex("blanking-force");
    QTest::newRow("drawing-stages") << MenuIndex("drawing-stages");
    QTest::newRow("u-bend") << MenuIndex("u-bend");
    QTest::newRow("die-clearance") << MenuIndex("die-clearance");
    QTest::newRow("cup-process") << MenuIndex("cup-process");
}

void CalculationSheetTest::pagesKeepHeadingsAndStepsWholeAndAreNumbered()
{
    QFETCH(int, menu);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed (scripts/install-deps.sh installs it)");
    CalculatorScreen* screen = Open(menu);
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(sheet->SavePdf(path));
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const int pages =
        pagesLine.match(Poppler(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

    // Each page's text without blanks; every page ends with its number and the count.
    const auto compact = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    QStringList pageTexts;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        const QString text = compact(Poppler(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                              number, path, QStringLiteral("-")}));
        const QString foot = compact(PageFoot(page, pages));
        QCOMPARE(foot, QStringLiteral("第%1页/共%2页").arg(page).arg(pages));
        QVERIFY2(text.endsWith(foot), qPrintable(text.right(40)));
        pageTexts << text.chopped(foot.size());
    }

    // No heading stands alone at the foot of a page.
    const SheetTexts& texts = CalculationSheetTexts();
    for (const std::string& heading : {texts.inputs, texts.working, texts.results})
        for (int page = 0; page < pages; ++page)
            QVERIFY2(!pageTexts[page].endsWith(QString::fromStdString(heading)),
                     qPrintable(QStringLiteral("page %1 ends with ").arg(page + 1) +
                                QString::fromStdString(heading)));
    // The diagram no longer pushes the inputs off the first page.
    QVERIFY(pageTexts[0].contains(QString::fromStdString(texts.inputs)));

    // Each step of the working lies wholly on one page: its first line and its last
    // are found, in order, on the same page.
    const Calculator& calculator = *screen->definition().calculator;
    const RecalculationOutcome outcome =
        RunRecalculate(calculator, DefaultInputTexts(calculator), NumberFormat{});
    QVERIFY(outcome.working.size() > 5);
    int page = 0;
    qsizetype at = 0;
    const auto find = [&](const QString& line) {
        for (; page < pages; ++page, at = 0) {
            const qsizetype found = pageTexts[page].indexOf(line, at);
            if (found >= 0) {
                at = found + line.size();
                return page;
            }
        }
        return -1;
    };
    int split = 0;
    for (const WorkingStep& step : outcome.working) {
        const QStringList lines =
            QString::fromStdString(WorkingStepText(step, "")).split(QLatin1Char('\n'));
        const int start = find(compact(lines.front()));
        QVERIFY2(start >= 0, qPrintable(lines.front()));
        const int end = find(compact(lines.back()));
        QVERIFY2(end >= 0, qPrintable(lines.back()));
        split += start != end;
        if (start != end)
            qWarning("step split over pages %d and %d: %s", start + 1, end + 1,
                     qPrintable(lines.front()));
    }
    QCOMPARE(split, 0);
}

void CalculationSheetTest::pageBreaksKeepAHeadingWithWhatFollowsAndAStepWhole_data()
{
    // A page of lines, then the part that ends up at its foot: a heading and its
    // text, or a step of five lines.
    QTest::addColumn<QString>("part");
    QTest::newRow("heading") << QStringLiteral("<h3>结果</h3><p>其后的内容</p>");
    QTest::newRow("step") << QStringLiteral("<ol><li>第一行<br>二<br>三<br>四<br>五</li></ol>");
}

void CalculationSheetTest::pageBreaksKeepAHeadingWithWhatFollowsAndAStepWhole()
{
    QFETCH(QString, part);
    const QString marker =
        part.startsWith(QStringLiteral("<h3>")) ? QStringLiteral("结果") : QStringLiteral("第一行");
    const QString last = part.startsWith(QStringLiteral("<h3>")) ? QStringLiteral("其后的内容")
                                                                 : QStringLiteral("五");
    // The pages on which the part starts and ends, in a document of `lines` lines
    // before it, with or without the page breaks.
    const auto pages = [&](int lines, bool kept) {
        QTextDocument document;
        document.setDefaultFont(SheetFont());
        document.setPageSize(QSizeF(300, 200));
        document.setHtml(QStringLiteral("<p>行</p>").repeated(lines) + part);
        if (kept)
            KeepTogetherOnPages(&document);
        document.pageCount();  // laid out
        // The page of the line that holds `text`, by the top of that line.
        const auto pageOf = [&document](const QString& text) {
            const QTextCursor found = document.find(text);
            if (found.isNull() || !found.block().layout())
                return -1;
            const QTextLayout* layout = found.block().layout();
            const QTextLine line =
                layout->lineForTextPosition(found.position() - found.block().position());
            return static_cast<int>((layout->position().y() + line.y()) / 200);
        };
        return std::pair(pageOf(marker), pageOf(last));
    };
    int parted = 0;
    for (int lines = 1; lines < 30; ++lines) {
        const auto [start, end] = pages(lines, false);
        if (start == end)
            continue;
        ++parted;  // the layout alone would part them here
        const auto [keptStart, keptEnd] = pages(lines, true);
        QCOMPARE(keptStart, keptEnd);
        QCOMPARE(keptStart, end);
    }
    QVERIFY(parted > 0);
}

void CalculationSheetTest::pageBreaksKeepATableRowWholeAndRepeatTheHeadings()
{
    // A table of inputs whose second row has a meaning of several lines, after
    // `lines` lines of text: wherever the layout alone would part that row over
    // two pages, the kept document has it whole on the next page, and the
    // table's headings stand above it there. Printed, no text is lost.
    const QString meaning = QStringLiteral("第二行的说明，很长，要占好几行才能写完。").repeated(3) +
                            QStringLiteral("说明完");
    const QString table =
        QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
            "<thead><tr><th>符号</th><th>数值</th><th>含义</th></tr></thead>"
            "<tr><td>K1</td><td>1.0</td><td>第一行</td></tr>"
            "<tr><td>K2</td><td>1.0</td><td>%1</td></tr>"
            "<tr><td>K3</td><td>2.0</td><td>末行</td></tr></table>")
            .arg(meaning);
    constexpr qreal kPage = 200;
    const auto document = [&](int lines, bool kept) {
        auto made = std::make_unique<QTextDocument>();
        made->setDefaultFont(SheetFont());
        made->setPageSize(QSizeF(300, kPage));
        made->setHtml(QStringLiteral("<p>行</p>").repeated(lines) + table);
        if (kept)
            KeepTogetherOnPages(made.get());
        made->pageCount();
        return made;
    };
    const auto pageOf = [](QTextDocument& made, const QString& text) {
        const QTextCursor found = made.find(text);
        if (found.isNull() || !found.block().layout())
            return -1;
        const QTextLayout* layout = found.block().layout();
        const QTextLine line =
            layout->lineForTextPosition(found.position() - found.block().position());
        const QRectF block = made.documentLayout()->blockBoundingRect(found.block());
        return static_cast<int>((block.top() + line.y()) / kPage);
    };
    int parted = 0;
    for (int lines = 1; lines < 30; ++lines) {
        const auto plain = document(lines, false);
        if (pageOf(*plain, QStringLiteral("K2")) == pageOf(*plain, QStringLiteral("说明完")))
            continue;
        ++parted;  // the layout alone would part the row here
        const auto kept = document(lines, true);
        const int page = pageOf(*kept, QStringLiteral("K2"));
        QCOMPARE(pageOf(*kept, QStringLiteral("说明完")), page);
        QCOMPARE(pageOf(*kept, QStringLiteral("1.0")), pageOf(*plain, QStringLiteral("1.0")));

        // On paper: every cell's text is there, and the headings once more on the
        // row's page.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            continue;
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("rows.pdf"));
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QSizeF(300, kPage) * 25.4 / 96, QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF());
            writer.setResolution(96);
            const auto printed = document(lines, false);
            printed->documentLayout()->setPaintDevice(&writer);
            printed->setPageSize(QSizeF(writer.width(), writer.height()));
            KeepTogetherOnPages(printed.get());
            QPainter painter(&writer);
            for (int number = 0; number < printed->pageCount(); ++number) {
                if (number > 0)
                    writer.newPage();
                const QRectF view(0, number * qreal(writer.height()), writer.width(),
                                  writer.height());
                painter.save();
                painter.translate(0, -view.top());
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = view;
                printed->documentLayout()->draw(&painter, context);
                painter.restore();
            }
        }
        // Compatibility forms (a Kangxi radical for 一) folded, as a reader's copy does.
        const auto compact = [](QString text) {
            return text.normalized(QString::NormalizationForm_KC)
                .remove(QRegularExpression(QStringLiteral("\\s")));
        };
        const QString all =
            compact(Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        for (const QString& text :
             {QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"),
              QStringLiteral("第一行"), QStringLiteral("说明完"), QStringLiteral("末行")})
            QVERIFY2(all.contains(text),
                     qPrintable(QStringLiteral("%1 lines: %2 lost").arg(lines).arg(text)));
        QVERIFY2(all.count(QStringLiteral("含义")) >= 2,
                 qPrintable(QStringLiteral("%1 lines: the headings not repeated").arg(lines)));
    }
    QVERIFY(parted > 0);
}

void CalculationSheetTest::noLineBreaksInsideANumber()
{
    // Qt's line breaker lets "0.06" break after its point where the number follows
    // a Chinese mark ("、0.06"); the texts are written so that no number of an
    // introduction or a meaning can be parted over two lines, on screen or paper.
    for (const Calculator* calculator : Calculators()) {
        std::vector<std::string> texts{calculator->introduction};
        for (const InputDefinition& input : calculator->inputs)
            texts.push_back(input.meaning);
        for (const ResultDefinition& result : calculator->results)
            texts.push_back(result.meaning);
        for (const std::string& text : texts) {
            const QString shown = QString::fromStdString(text);
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
            for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < shown.size();
                 at = breaks.toNextBoundary()) {
                const QChar before = shown.at(at - 1);
                const QChar after = shown.at(at);
                QVERIFY2(!((before.isDigit() || before == QLatin1Char('.')) && after.isDigit()),
                         qPrintable(QStringLiteral("%1: \"%2|%3\"")
                                        .arg(QString::fromStdString(calculator->id),
                                             shown.mid(std::max<qsizetype>(0, at - 8), 8),
                                             shown.mid(at, 8))));
            }
        }
    }
}

namespace {

// The relative luminance of a colour (0 black, 1 white): yellow, lime and cyan lie
// at 0.79 and over and do not read on white.
double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

void CalculationSheetTest::paperGetsTheDiagramOnWhiteAndTheWindowKeepsItsOwn()
{
    // Every diagram has its paper variant: the same drawing, other colours only, and
    // none of them a light one that would not read on white. (The rule that makes
    // them is tested on its own cases as diagrams_for_paper.)
    const QDir diagrams(QStringLiteral(":/diagrams"));
    const QStringList files = diagrams.entryList({QStringLiteral("diagram_*.svg")});
    QVERIFY(files.size() >= 7);
    static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}"));
    const auto text = [](const QString& resource) {
        QFile file(resource);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    for (const QString& name : files) {
        const QString screen = text(diagrams.filePath(name));
        const QString paper = text(DiagramForPaper(diagrams.filePath(name)));
        QVERIFY2(!screen.isEmpty() && !paper.isEmpty(), qPrintable(name));
        // The black background (the rectangle at the origin) turns white; white
        // lines and letters may turn black.
        static const QRegularExpression blackBackground(
            QStringLiteral("<rect x=\"0\" y=\"0\"[^>]*fill=\"#000000\""));
        QVERIFY2(screen.contains(blackBackground), qPrintable(name));
        QVERIFY2(!paper.contains(blackBackground), qPrintable(name));
        QCOMPARE(QString(paper).replace(hex, QStringLiteral("#")),
                 QString(screen).replace(hex, QStringLiteral("#")));
        for (QRegularExpressionMatchIterator it = hex.globalMatch(paper); it.hasNext();) {
            const QString colour = it.next().captured().toLower();
            if (colour == QStringLiteral("#ffffff"))
                continue;  // the background
            QVERIFY2(RelativeLuminance(QColor::fromString(colour)) < 0.3,
                     qPrintable(name + colour));
        }
    }
    // The PDF written, the window shows the screen's diagram still: black.
    CalculatorScreen* screen = Open("l-bend");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    QVERIFY(sheet->SavePdf(directory.filePath(QStringLiteral("sheet.pdf"))));
    const QImage shown =
        sheet->document()
            ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("tavrisk-sheet:diagram")))
            .value<QImage>();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::black));
}

void CalculationSheetTest::saveDialogProposesTitleDateAndTimeAndWritesThere()
{
    CalculatorScreen* screen = Open("cup");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("毛坯"));  // ".pdf" is added
    QString proposed;
    DialogWatcher<QFileDialog> watcher([&](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
    });
    QTest::mouseClick(sheet->findChild<QWidget*>(QStringLiteral("SavePdfButton")), Qt::LeftButton);
    QVERIFY(watcher.seen());
    QVERIFY2(QRegularExpression(
                 QStringLiteral("/圆筒型无凸缘引伸展开_\\d{4}-\\d\\d-\\d\\d_\\d{4}\\.pdf$"))
                 .match(proposed)
                 .hasMatch(),
             qPrintable(proposed));
    QVERIFY(QFileInfo(path + QStringLiteral(".pdf")).size() > 1000);
    QCOMPARE(warnings_->count(), 0);

    // A place that cannot be written is said so, with the path quoted.
    const QString nowhere = directory.filePath(QStringLiteral("no/such/folder/x.pdf"));
    DialogWatcher<QFileDialog> again([&](QFileDialog* dialog) {
        dialog->selectFile(nowhere);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
    });
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    warnings_->expect();
    QTest::keyClick(sheet, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(again.seen());
    QTRY_COMPARE(warnings_->count(), 1);
    QVERIFY(warnings_->last().startsWith(QStringLiteral("无法写入文件“")));
}

void CalculationSheetTest::printOpensThePrintDialog()
{
    CalculatorScreen* screen = Open("u-bend");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QString title;
    DialogWatcher<QPrintDialog> watcher([&](QPrintDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    QTest::keyClick(sheet, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(watcher.seen());
    QCOMPARE(title, QStringLiteral("打印计算书"));
    QVERIFY(sheet->isVisible());
}

// The print dialog's "print to file": the printer the module's dialog set up
// writes the sheet as PDF, every page numbered, its text layer mended as a saved
// sheet's is.
void CalculationSheetTest::printingToAFileWritesTheSheetAsPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed (scripts/install-deps.sh installs it)");
    CalculatorScreen* screen = Open("blanking-force");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("printed.pdf"));
    DialogWatcher<QPrintDialog> watcher([&](QPrintDialog* dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(path);
        dialog->done(QDialog::Accepted);  // as 打印 does, with the printer as set here
    });
    QTest::keyClick(sheet, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(watcher.seen());
    QTRY_VERIFY(QFileInfo(path).size() > 0);
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                             .simplified()
                             .remove(QLatin1Char(' '));
    for (const QString& word :
         {QStringLiteral("冲裁力计算计算书"), QStringLiteral("日期"), QStringLiteral("第1页/共")})
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in: ") + text));
    QCOMPARE(warnings_->count(), 0);
}

void CalculationSheetTest::endingTheProgramClosesTheSheets()
{
    CalculatorScreen* screen = Open("springback");
    QVERIFY(screen);
    screen->OpenCalculationSheet();
    QVERIFY(WaitForSheet(screen));
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!screen->calculationSheet()->isVisible());  // it goes with its screen
    shell_->mainMenu()->close();
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// Each user action costs one run of the engine for the inputs on screen: opening
// the sheet, leaving a field while it is shown, and copying or printing, with or
// without an edit not yet left (that edit's results come from the same run).
void CalculationSheetTest::eachActionRunsTheEngineOnce()
{
    CalculatorScreen* screen = Open("l-bend");
    QVERIFY(screen);
    std::uint64_t before = DesktopEngineRuns();
    const auto runsSince = [&before] {
        const std::uint64_t now = DesktopEngineRuns();
        const std::uint64_t made = now - before;
        before = now;
        return made;
    };

    // Opening: unedited, then (closed again) with an edit not left.
    QTest::keyClick(Field(screen, 1), Qt::Key_P, Qt::ControlModifier);
    CalculationSheet* sheet = WaitForSheet(screen);
    QVERIFY(sheet);
    QCOMPARE(runsSince(), 1u);
    sheet->close();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    runsSince();
    TypeInto(Field(screen, 1), QStringLiteral("11"));
    QTest::keyClick(Field(screen, 1), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(WaitForSheet(screen));
    QCOMPARE(runsSince(), 1u);
    QCOMPARE(Field(screen, 7)->text(), QStringLiteral("22.1074"));
    QVERIFY(sheet->Tsv().startsWith(QStringLiteral("L1\t11\n")));

    // Leaving a field while the sheet is shown: the sheet follows the screen's run.
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    TypeInto(Field(screen, 1), QStringLiteral("12"));
    runsSince();
    PressTab(Field(screen, 1));
    QCOMPARE(runsSince(), 1u);
    QCOMPARE(Field(screen, 7)->text(), QStringLiteral("23.1074"));
    QVERIFY(sheet->Tsv().startsWith(QStringLiteral("L1\t12\n")));

    // The sheet's actions, unedited and with an edit not left.
    struct Action {
        const char* button;
        const char* typed;  // into L1 first, not left; null: no edit
        const char* result;
    };
    const Action actions[] = {
        {"CopyTextButton", nullptr, "23.1074"}, {"CopyTsvButton", nullptr, "23.1074"},
        {"CopyTextButton", "13", "24.1074"},    {"CopyTsvButton", "14", "25.1074"},
        {"PrintButton", nullptr, "25.1074"},    {"PrintButton", "15", "26.1074"}};
    for (const Action& action : actions) {
        if (action.typed) {
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen));
            QTest::mouseClick(Field(screen, 1), Qt::LeftButton);
            TypeInto(Field(screen, 1), QString::fromUtf8(action.typed));
        }
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        runsSince();
        DialogWatcher<QPrintDialog> watcher([](QPrintDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(sheet->findChild<QWidget*>(QString::fromUtf8(action.button)),
                          Qt::LeftButton);
        QVERIFY2(runsSince() == 1u, action.button);
        QCOMPARE(Field(screen, 7)->text(), QString::fromUtf8(action.result));
        QVERIFY(sheet->Tsv().contains(QStringLiteral("L\t") + QString::fromUtf8(action.result)));
    }
    QCOMPARE(warnings_->count(), 0);
}

QTEST_MAIN(CalculationSheetTest)
#include "calculation_sheet_test.moc"
