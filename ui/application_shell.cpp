// SPDX-License-Identifier: MIT
#include "application_shell.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "card_window.h"
#include "catalogue.h"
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
        connect(created, &CalculatorScreen::cardRequested, this,
                [this, created] { ShowCard(created); });
        created->addAction(helpAction_);
        ScrollWhereLargerThanDisplay(created, menu_.get());
    }
    ShowWindow(screen.get());
}

void ApplicationShell::ReturnToMenu(CalculatorScreen* screen)
{
    // The sheet and the card follow their screen: they go with it.
    if (CalculationSheet* sheet = screen->calculationSheet())
        sheet->hide();
    for (auto& [kind, card] : cards_)
        if (card.window && card.screen == screen)
            card.window->hide();
    screen->hide();
    // The menu's focus is still on the button that opened the screen.
    ShowWindow(menu_.get());
}

CardWindow* ApplicationShell::card(ReferenceCard card) const
{
    const auto opened = cards_.find(card);
    return opened == cards_.end() ? nullptr : opened->second.window.get();
}

namespace {

// The part of a screen its user works in: every control but the diagram, in
// global coordinates.
QRect WorkingArea(CalculatorScreen* screen)
{
    QRect area;
    QWidget* controls = ControlsOf(screen);
    for (const QWidget* child : controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->objectName() != screen->definition().diagramObjectName && !child->isHidden())
            area |= QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
    // Where the controls scroll, only the part in view can be kept in view.
    return area.intersected(QRect(screen->mapToGlobal(QPoint(0, 0)), screen->size()));
}

// A card placed against the display's edge, over its screen where neither side
// has room, may still cover the screen's fields (a narrow display). The screens keep
// their fields at the left and their diagram at the right: the card then goes
// against the right edge, over the diagram, and the screen moves left as far as its
// display allows, so that its fields and the card are both in view.
void KeepFieldsInView(QWidget* card, CalculatorScreen* screen)
{
    if (!card->frameGeometry().intersects(WorkingArea(screen)) || !screen->screen())
        return;
    const QRect available = screen->screen()->availableGeometry();
    const QRect cardFrame = card->frameGeometry();
    if (cardFrame.width() <= available.width())
        card->move(card->pos() + QPoint(available.right() - cardFrame.right(), 0));
    const int overlap = WorkingArea(screen).right() + 1 - card->frameGeometry().left();
    const int shift = std::min(overlap, screen->frameGeometry().left() - available.left());
    if (shift > 0)
        screen->move(screen->pos() - QPoint(shift, 0));
}

}  // namespace

void ApplicationShell::ShowCard(CalculatorScreen* screen)
{
    // Modeless and without owner: the screen stays usable beside it. Never a second
    // copy; a card shared by several screens serves the one that opened it last.
    const ReferenceCard kind = ScreenTextsOf(*screen->definition().calculator).card;
    OpenedCard& card = cards_[kind];
    if (!card.window) {
        card.window = std::make_unique<CardWindow>(kind);
        card.window->addAction(helpAction_);
        connect(card.window.get(), &CardWindow::fillRequested, this,
                [this, kind](const QStringList& values) { FillFromCard(kind, values); });
        // Closed, the card hands the keyboard back to the screen it served.
        connect(card.window.get(), &CardWindow::closed, this, [this, kind] {
            if (CalculatorScreen* served = cards_[kind].screen; served && served->isVisible()) {
                served->raise();
                served->activateWindow();
            }
        });
    }
    card.screen = screen;
    CardWindow* window = card.window.get();
    if (window->isVisible()) {
        ShowWindow(window);  // restored if minimised, and raised
        return;
    }
    // Each opening beside its screen, against the display's edge where there is no
    // room beside it, so that the screen's fields and the card are both in view.
    window->setProperty("tavriskShownBefore", true);  // ShowWindow restores it from now on
    PlaceAndShowFirstTime(window, screen, WithoutRoom::CoverLeast);
    KeepFieldsInView(window, screen);
    window->raise();
    window->activateWindow();
}

void ApplicationShell::FillFromCard(ReferenceCard kind, const QStringList& values)
{
    const OpenedCard& card = cards_[kind];
    CalculatorScreen* screen = card.screen;
    if (!screen || !screen->isVisible() || !card.window)
        return;
    const QStringList& symbols = card.window->fills();
    const std::vector<FieldDefinition>& inputs = screen->definition().inputs;
    for (int i = 0; i < static_cast<int>(inputs.size()); ++i) {
        const qsizetype which = symbols.indexOf(inputs[static_cast<std::size_t>(i)].symbol);
        if (which >= 0 && which < values.size())
            screen->input(i)->setText(values[which]);
    }
    // The results belong to the inputs on screen: the filled values are computed at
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
    for (auto& [kind, card] : cards_)
        if (card.window)
            card.window->hide();
    if (help_)
        help_->hide();
    if (shopData_)
        shopData_->hide();
    emit ended();
    QCoreApplication::quit();
}

}  // namespace tavrisk
