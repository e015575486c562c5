// SPDX-License-Identifier: MIT
#pragma once
// The shell: owns every window, creates each on first use, and moves the user
// between the main menu and the calculator screens. Screens are never destroyed
// while the program runs, so what the user typed is still there on return.

#include <QObject>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "calculator.h"
#include "catalogue.h"
#include "help_window.h"
#include "main_menu.h"

class QAction;

namespace tavrisk {

class CalculatorScreen;
class CardWindow;
class ShopDataWindow;
struct ScreenDefinition;

class ApplicationShell : public QObject {
    Q_OBJECT

public:
    ApplicationShell();
    ~ApplicationShell() override;

    // Shows the main menu; nothing else is created at start-up.
    void Start();

    MainMenu* mainMenu() const { return menu_.get(); }
    // The screen behind menu button `index`, or null while it has not been opened.
    CalculatorScreen* screen(int index) const;
    // A reference card's window, or null while it has not been opened.
    CardWindow* card(ReferenceCard card) const;
    CardWindow* coefficientCard() const { return card(ReferenceCard::Flanging); }
    CardWindow* clearanceCard() const { return card(ReferenceCard::Clearance); }
    // The help window, or null while it has not been opened.
    HelpWindow* helpWindow() const { return help_.get(); }
    // The shop's own tables, or null while they have not been opened.
    ShopDataWindow* shopDataWindow() const { return shopData_.get(); }
    // 车间数据 in the main menu's context menu.
    QAction* shopDataAction() const { return shopDataAction_; }

signals:
    // The main menu was closed: every window is gone and the event loop is told to end.
    void ended();

private:
    void OpenCalculator(int index);
    void ReturnToMenu(CalculatorScreen* screen);
    // The card of `screen`'s card button, beside it; the card serves that screen
    // until it closes, which it does with the screen.
    void ShowCard(CalculatorScreen* screen);
    // The values chosen on a card, each into the input of the symbol the card's
    // record names, on the screen the card serves; a hidden screen takes nothing.
    void FillFromCard(ReferenceCard card, const QStringList& values);
    void ShowHelp(HelpWindow::Section section);
    void ShowShopData();
    // The calculator whose screen, or sheet, `window` is; null for any other window.
    const Calculator* CalculatorOfWindow(const QWidget* window) const;
    void EndProgram();

    std::unique_ptr<MainMenu> menu_;
    std::vector<std::unique_ptr<CalculatorScreen>> screens_;  // in menu order, one per calculator
    struct OpenedCard {
        std::unique_ptr<CardWindow> window;
        QPointer<CalculatorScreen> screen;  // the screen it serves: it opened it last
    };
    std::map<ReferenceCard, OpenedCard> cards_;  // each created on first use
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<ShopDataWindow> shopData_;
    // F1 on every window; the main menu's context menu offers both.
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* shopDataAction_ = nullptr;
};

// Makes a window visible, restored if minimised, and active: the first time centred on its screen
// by its frame (or beside `beside`, where the screen has room), title bar on the screen, every time
// after where it was left.
// A window that follows another (a sheet beside its screen) goes, where neither
// side has room, against the edge where it covers least of it (`coverLeast`).
void ShowWindow(QWidget* window, const QWidget* beside = nullptr, bool coverLeast = false);

}  // namespace tavrisk
