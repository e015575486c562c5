// SPDX-License-Identifier: MIT
#pragma once
// The shell: owns every window, creates each on first use, and moves the user
// between the main menu and the calculator screens. Screens are never destroyed
// while the program runs, so what the user typed is still there on return.

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "calculator.h"
#include "help_window.h"
#include "main_menu.h"

class QAction;

namespace tavrisk {

class CalculatorScreen;
class CoefficientCard;
class ClearanceCardWindow;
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
    // The coefficient card, or null while it has not been opened.
    CoefficientCard* coefficientCard() const { return card_.get(); }
    // The clearance card, or null while it has not been opened.
    ClearanceCardWindow* clearanceCard() const { return clearanceCard_.get(); }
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
    void ShowCoefficientCard(const QWidget* flangingScreen);
    void ShowClearanceCard(CalculatorScreen* screen);
    // Zmin and Zmax chosen on the clearance card, into the screen that opened it.
    void FillClearances(const QString& zMin, const QString& zMax);
    void ShowHelp(HelpWindow::Section section);
    void ShowShopData();
    // The calculator whose screen, or sheet, `window` is; null for any other window.
    const Calculator* CalculatorOfWindow(const QWidget* window) const;
    void EndProgram();

    std::unique_ptr<MainMenu> menu_;
    std::vector<std::unique_ptr<CalculatorScreen>> screens_;  // in menu order, one per calculator
    std::unique_ptr<CoefficientCard> card_;
    std::unique_ptr<ClearanceCardWindow> clearanceCard_;
    QPointer<CalculatorScreen> clearanceScreen_;  // the screen the clearance card fills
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
