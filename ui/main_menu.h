// SPDX-License-Identifier: MIT
#pragma once
// Form1, the main menu: one button per calculation and the exit button.

#include <QWidget>
#include <array>

class QPushButton;

namespace tavrisk {

class MainMenu : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCalculatorCount = 7;

    explicit MainMenu(QWidget* parent = nullptr);

    QPushButton* calculatorButton(int index) const { return calculatorButtons_[index]; }
    QPushButton* exitButton() const { return exitButton_; }

signals:
    void calculatorRequested(int index);  // 0 for Command1 ... 6 for Command7
    void closed();                        // Command8 or the close box: the program ends

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QPushButton*, kCalculatorCount> calculatorButtons_{};
    QPushButton* exitButton_ = nullptr;
};

}  // namespace tavrisk
