// SPDX-License-Identifier: MIT
#pragma once
// Form1, the main menu: one button per calculation and the exit button, built
// from the engine's menu catalogue. The first group stands in one column with the
// exit button under it; each further group stands in a column of its own to the
// right, under its caption.

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace tavrisk {

class MainMenu : public QWidget {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);

    // The button of the calculator at `index` in menu order (Calculators()).
    QPushButton* calculatorButton(int index) const
    {
        return calculatorButtons_[static_cast<std::size_t>(index)];
    }
    int calculatorCount() const { return static_cast<int>(calculatorButtons_.size()); }
    QPushButton* exitButton() const { return exitButton_; }
    // The caption above the menu group `group` (from 1; the first group has none).
    QLabel* groupCaption(int group) const;

signals:
    void calculatorRequested(int index);  // in menu order: 0 for Command1, 7 for Command9 ...
    void closed();                        // Command8 or the close box: the program ends

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QPushButton*> calculatorButtons_;
    std::vector<QLabel*> groupCaptions_;  // one per group after the first
    QPushButton* exitButton_ = nullptr;
};

}  // namespace tavrisk
