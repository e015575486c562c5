// SPDX-License-Identifier: MIT
#pragma once
// The reference cards a screen's card button opens, in one window built from the
// card's data in the engine's catalogue: a table of headings and values, the card's
// notes, and, for a card whose record names the inputs it fills, a 填入 button.
// Form9 is the card of first-flanging coefficients (read, then typed by the user),
// Form15 the card of blanking clearances (a group's Zmin and Zmax filled at once).
//
// Keyboard: the arrow keys move from cell to cell, Tab goes on to 填入 and 退出,
// Enter (or a double click) on a cell of a group fills that group's values, Ctrl+C
// copies the current cell, Escape closes the card as its close box does.

#include <QStringList>
#include <QWidget>

#include "catalogue.h"

class QPushButton;
class QTableWidget;

namespace tavrisk {

class CardWindow : public QWidget {
    Q_OBJECT

public:
    explicit CardWindow(ReferenceCard card, QWidget* parent = nullptr);

    ReferenceCard card() const { return card_; }
    QTableWidget* table() const { return table_; }
    // The symbols of the inputs 填入 writes, from the card's record in the engine;
    // empty for a card that fills nothing.
    const QStringList& fills() const { return fills_; }
    // The values 填入 would write now, one per symbol of fills(), with the user's
    // decimal separator; empty where the current cell holds no complete group.
    QStringList ChosenValues() const;

signals:
    void fillRequested(const QStringList& values);
    // The user closed the card (退出, Escape, the close box).
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Fill();

    ReferenceCard card_;
    QTableWidget* table_ = nullptr;
    QPushButton* fill_ = nullptr;
    QStringList fills_;
    int headingRows_ = 0;
    int firstValueColumn_ = 0;
};

}  // namespace tavrisk
