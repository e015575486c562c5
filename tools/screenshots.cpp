// SPDX-License-Identifier: MIT
// tavrisk_screenshots [--dark] OUTDIR [SHEETDIR]: opens each window of the program
// on the current platform (use QT_QPA_PLATFORM=offscreen, and QT_SCALE_FACTOR=2 for
// high DPI) and saves what it shows as OUTDIR/<Form>.png; the calculation sheet of
// each screen (its worked example) as SHEETDIR/<Form>.png, its top, and
// SHEETDIR/<Form>_working.png, scrolled to the working (SHEETDIR defaults to
// OUTDIR/sheet). With --dark the windows are shown under a dark desktop theme
// (Fusion style, dark palette).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "application_setup.h"
#include "application_shell.h"
#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "dark_palette.h"
#include "main_menu.h"

namespace {

void Save(QWidget* window, const QString& directory, const QString& name = {})
{
    QApplication::processEvents();
    const QString path = directory + "/" + (name.isEmpty() ? window->objectName() : name) + ".png";
    if (!window->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavrisk::SetUpApplication();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.removeAll(QStringLiteral("--dark")) > 0)
        tavrisk::testing::UseDarkTheme();
    const QString directory = arguments.value(0, QStringLiteral("."));
    QDir().mkpath(directory);
    const QString sheets = arguments.value(1, directory + QStringLiteral("/sheet"));
    QDir().mkpath(sheets);

    tavrisk::ApplicationShell shell;
    shell.Start();
    Save(shell.mainMenu(), directory);
    for (int k = 0; k < shell.mainMenu()->calculatorCount(); ++k) {
        QPushButton* button = shell.mainMenu()->calculatorButton(k);
        if (!button->isEnabled())
            continue;
        button->click();
        Save(shell.screen(k), directory);
        tavrisk::CalculatorScreen* screen = shell.screen(k);
        // F1 on the first press-planning screen: the help at its calculation.
        if (screen->objectName() == QStringLiteral("Form10")) {
            QApplication::processEvents();
            for (QAction* action : screen->actions())
                if (action->shortcut() == QKeySequence(Qt::Key_F1))
                    action->trigger();
            if (QWidget* help = shell.helpWindow()) {
                Save(help, directory, QStringLiteral("Help_Form10"));
                help->close();
            }
        }
        screen->OpenCalculationSheet();
        tavrisk::CalculationSheet* sheet = screen->calculationSheet();
        Save(sheet, sheets, screen->objectName());
        sheet->findChild<QTextBrowser*>()->scrollToAnchor(QStringLiteral("working"));
        Save(sheet, sheets, screen->objectName() + QStringLiteral("_working"));
        sheet->close();
        // The flanging screens open the coefficient card, the clearance screen its
        // card of clearances.
        if (auto* cardButton = shell.screen(k)->findChild<QPushButton*>("Command2")) {
            const bool flangingCardShown = shell.coefficientCard() != nullptr;
            cardButton->click();
            if (shell.clearanceCard() && shell.clearanceCard()->isVisible())
                Save(shell.clearanceCard(), directory);
            else if (!flangingCardShown && shell.coefficientCard())
                Save(shell.coefficientCard(), directory);
        }
        shell.screen(k)->close();
    }
    return 0;
}
