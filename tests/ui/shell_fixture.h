// SPDX-License-Identifier: MIT
#pragma once
// The fixture that the UI tests of the whole program share: the program's own
// windows (ApplicationShell) started afresh, with a WarningCatcher answering the
// warning boxes, and screens opened from the main menu by a click, as a user
// opens them. A test class derives from it beside QObject and calls it from its
// initTestCase/init/cleanup slots.

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <memory>
#include <string_view>

#include "application_shell.h"
#include "calculator.h"
#include "calculator_screen.h"
#include "fonts.h"
#include "main_menu.h"
#include "ui_test_support.h"

namespace tavrisk::testing {

class ShellFixture {
protected:
    enum class Locale { Chinese, FromEnvironment };

    // Once per test program: what the program sets up at its start. The tests
    // run under LC_ALL=C.UTF-8, so the program's own Chinese locale is set here
    // unless a test reads the environment's on purpose.
    static void PrepareApplication(Locale locale = Locale::Chinese)
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InstallChineseFonts();
        if (locale == Locale::Chinese)
            QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }

    // A fresh program with its main menu active; false when the menu never got
    // active (the caller QVERIFYs it).
    [[nodiscard]] bool StartShell()
    {
        warnings_ = std::make_unique<WarningCatcher>();
        shell_ = std::make_unique<ApplicationShell>();
        shell_->Start();
        return QTest::qWaitForWindowActive(shell_->mainMenu());
    }

    void StopShell()
    {
        shell_.reset();
        warnings_.reset();
    }

    // The menu button of the calculator `id`, by the engine's catalogue (the order
    // of Calculators()); the test fails at once on an id the engine lacks.
    static int MenuIndex(std::string_view id)
    {
        for (std::size_t i = 0; i < Calculators().size(); ++i)
            if (Calculators()[i]->id == id)
                return static_cast<int>(i);
        qFatal("no calculator \"%.*s\" in the catalogue", static_cast<int>(id.size()), id.data());
    }

    CalculatorScreen* Open(std::string_view id) { return Open(MenuIndex(id)); }

    // Clicks menu button `menuIndex`; its screen once active, else null.
    CalculatorScreen* Open(int menuIndex)
    {
        QTest::mouseClick(shell_->mainMenu()->calculatorButton(menuIndex), Qt::LeftButton);
        CalculatorScreen* screen = shell_->screen(menuIndex);
        return screen && QTest::qWaitForWindowActive(screen) ? screen : nullptr;
    }

    std::unique_ptr<ApplicationShell> shell_;
    std::unique_ptr<WarningCatcher> warnings_;
};

}  // namespace tavrisk::testing
