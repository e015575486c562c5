// SPDX-License-Identifier: MIT
#include "application_shell.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "catalogue.h"
#include "clearance_card.h"
#include "coefficient_card.h"
#include "input_field.h"
#include "screens/calculator_screens.h"
#include "shop_data_store.h"
#include "shop_data_window.h"
#include "window_placement.h"

namespace tavrisk {

void ShowWindow(QWidget* window, const QWidget* beside, bool coverLeast)
{
    constexpr const char* kShownBefore = "tavriskShownBefore";
    if (!window->property(kShownBefore).toBool()) {
        window->setProperty(kShownBefore, true);
        PlaceAndShowFirstTime(window, beside,
                              coverLeast ? WithoutRoom::CoverLeast : WithoutRoom::Centred);
    } else if (window->isMinimized()) {
        // Brought back whatever state the user left it in: restored from the task
        // bar, maximised again if it was maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

ApplicationShell::ApplicationShell()
    // The screens' layouts are made when the first screen opens, not before the
    // menu shows: the menu needs only the catalogue's captions.
    : menu_(std::make_unique<MainMenu>()), screens_(Calculators().size())
{
    connect(menu_.get(), &MainMenu::calculatorRequested, this, &ApplicationShell::OpenCalculator);
    connect(menu_.get(), &MainMenu::closed, this, &ApplicationShell::EndProgram);

    // One help action serves every window: added to each as it is created, its F1
    // works in whichever window is active.
    helpAction_ = new QAction(QStringLiteral("帮助"), this);
    helpAction_->setObjectName(QStringLiteral("HelpAction"));
    helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
    helpAction_->setShortcutContext(Qt::WindowShortcut);
    // F1 on a calculator's screen, or on its sheet, opens the help at that
    // calculation; elsewhere at the top.
    connect(helpAction_, &QAction::triggered, this, [this] {
        if (const Calculator* calculator = CalculatorOfWindow(QApplication::activeWindow())) {
            ShowHelp(HelpWindow::Section::Start);
            help_->ShowCalculation(*calculator);
        } else {
            ShowHelp(HelpWindow::Section::Start);
        }
    });
    aboutAction_ = new QAction(QStringLiteral("关于 Tavrisk"), this);
    aboutAction_->setObjectName(QStringLiteral("AboutAction"));
    connect(aboutAction_, &QAction::triggered, this,
            [this] { ShowHelp(HelpWindow::Section::About); });
    // The shop's own tables, beside help and about: the menu's buttons are the
    // calculators and stay as they are.
    shopDataAction_ =
        new QAction(QString::fromStdString(ShopTexts().title) + QStringLiteral("…"), this);
    shopDataAction_->setObjectName(QStringLiteral("ShopDataAction"));
    connect(shopDataAction_, &QAction::triggered, this, &ApplicationShell::ShowShopData);
    // The menu's right-click menu: its buttons stay as they are.
    menu_->addAction(shopDataAction_);
    menu_->addAction(helpAction_);
    menu_->addAction(aboutAction_);
    menu_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::Start() { ShowWindow(menu_.get()); }

CalculatorScreen* ApplicationShell::screen(int index) const
{
    return screens_.at(static_cast<std::size_t>(index)).get();
}

const Calculator* ApplicationShell::CalculatorOfWindow(const QWidget* window) const
{
    for (const auto& screen : screens_)
        if (screen && window && (screen.get() == window || screen->calculationSheet() == window))
            return screen->definition().calculator;
    return nullptr;
}

void ApplicationShell::OpenCalculator(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    const ScreenDefinition* definition = MenuCalculatorScreens().at(slot);
    menu_->hide();
    auto& screen = screens_.at(slot);
    if (!screen) {
        screen = std::make_unique<CalculatorScreen>(*definition);
        CalculatorScreen* created = screen.get();
        connect(created, &CalculatorScreen::exitRequested, this,
                [this, created] { ReturnToMenu(created); });
        connect(created, &CalculatorScreen::coefficientCardRequested, this, [this, created] {
            if (ScreenTextsOf(*created->definition().calculator).card == ReferenceCard::Clearance)
                ShowClearanceCard(created);
            else
                ShowCoefficientCard(created);
        });
        created->addAction(helpAction_);
    }
    ShowWindow(screen.get());
}

void ApplicationShell::ReturnToMenu(CalculatorScreen* screen)
{
    // The sheet follows its screen: it goes with it.
    if (CalculationSheet* sheet = screen->calculationSheet())
        sheet->hide();
    screen->hide();
    // The menu's focus is still on the button that opened the screen.
    ShowWindow(menu_.get());
}

void ApplicationShell::ShowCoefficientCard(const QWidget* flangingScreen)
{
    // Modeless and without owner: the flanging screen stays usable beside it, and
    // it stays open when that screen is left. Never a second copy.
    if (!card_) {
        card_ = std::make_unique<CoefficientCard>();
        card_->addAction(helpAction_);
    }
    // The first time beside the flanging screen that asks for it, so that both
    // can be read at once.
    ShowWindow(card_.get(), flangingScreen);
}

void ApplicationShell::ShowClearanceCard(CalculatorScreen* screen)
{
    // Modeless, like the flanging card; it fills the screen that opened it last.
    clearanceScreen_ = screen;
    if (!clearanceCard_) {
        clearanceCard_ = std::make_unique<ClearanceCardWindow>();
        clearanceCard_->addAction(helpAction_);
        connect(clearanceCard_.get(), &ClearanceCardWindow::fillRequested, this,
                &ApplicationShell::FillClearances);
    }
    ShowWindow(clearanceCard_.get(), screen);
}

void ApplicationShell::FillClearances(const QString& zMin, const QString& zMax)
{
    CalculatorScreen* screen = clearanceScreen_;
    if (!screen)
        return;
    const std::vector<FieldDefinition>& inputs = screen->definition().inputs;
    for (int i = 0; i < static_cast<int>(inputs.size()); ++i) {
        const QString& symbol = inputs[static_cast<std::size_t>(i)].symbol;
        if (symbol == QLatin1String("Zmin"))
            screen->input(i)->setText(zMin);
        else if (symbol == QLatin1String("Zmax"))
            screen->input(i)->setText(zMax);
    }
    // The results belong to the inputs on screen: the filled pair is computed at
    // once, a warning included.
    screen->Recalculate();
}

void ApplicationShell::ShowHelp(HelpWindow::Section section)
{
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        help_->addAction(helpAction_);
    }
    ShowWindow(help_.get());
    help_->ShowSection(section);
}

void ApplicationShell::ShowShopData()
{
    if (!shopData_) {
        shopData_ = std::make_unique<ShopDataWindow>();
        shopData_->addAction(helpAction_);
    } else if (!shopData_->isVisible()) {
        ShopDataStore::Instance().Reload();  // a spreadsheet may have changed the files
    }
    ShowWindow(shopData_.get(), menu_.get());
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
    if (clearanceCard_)
        clearanceCard_->hide();
    if (help_)
        help_->hide();
    if (shopData_)
        shopData_->hide();
    emit ended();
    QCoreApplication::quit();
}

}  // namespace tavrisk
