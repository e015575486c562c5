#include "application_shell.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "coefficient_card.h"
#include "screens/calculator_screens.h"

namespace tavrisk {

void ShowWindow(QWidget* window)
{
    constexpr const char* kShownBefore = "tavriskShownBefore";
    if (!window->property(kShownBefore).toBool()) {
        window->setProperty(kShownBefore, true);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            window->move(available.center() - window->rect().center());
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}

ApplicationShell::ApplicationShell() : menu_(std::make_unique<MainMenu>())
{
    connect(menu_.get(), &MainMenu::calculatorRequested, this, &ApplicationShell::OpenCalculator);
    connect(menu_.get(), &MainMenu::closed, this, &ApplicationShell::EndProgram);
}

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::Start() { ShowWindow(menu_.get()); }

CalculatorScreen* ApplicationShell::screen(int index) const { return screens_[index].get(); }

void ApplicationShell::OpenCalculator(int index)
{
    const ScreenDefinition* definition = MenuCalculatorScreens()[index];
    menu_->hide();
    auto& screen = screens_[index];
    if (!screen) {
        screen = std::make_unique<CalculatorScreen>(*definition);
        CalculatorScreen* created = screen.get();
        connect(created, &CalculatorScreen::exitRequested, this,
                [this, created] { ReturnToMenu(created); });
        connect(created, &CalculatorScreen::coefficientCardRequested, this,
                &ApplicationShell::ShowCoefficientCard);
    }
    ShowWindow(screen.get());
}

void ApplicationShell::ReturnToMenu(CalculatorScreen* screen)
{
    screen->hide();
    // The menu's focus is still on the button that opened the screen.
    ShowWindow(menu_.get());
}

void ApplicationShell::ShowCoefficientCard()
{
    // Modeless and without owner: the flanging screen stays usable beside it, and
    // it stays open when that screen is left. Never a second copy.
    if (!card_)
        card_ = std::make_unique<CoefficientCard>();
    ShowWindow(card_.get());
}

void ApplicationShell::EndProgram()
{
    for (auto& screen : screens_) {
        if (!screen)
            continue;
        screen->hide();
        if (CalculationSheet* sheet = screen->calculationSheet())
            sheet->hide();
    }
    if (card_)
        card_->hide();
    emit ended();
    QCoreApplication::quit();
}

}  // namespace tavrisk
