// SPDX-License-Identifier: MIT
#pragma once
// Form15: the card of blanking clearances Z by material group and thickness, as
// its source prints them, with the source named under the table. The user reads a
// clearance here; choosing a cell of a material group and pressing 填入 (or
// double-clicking it) hands that group's Zmin and Zmax to the screen that opened
// the card.

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace tavrisk {

class ClearanceCardWindow : public QWidget {
    Q_OBJECT

public:
    explicit ClearanceCardWindow(QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

signals:
    // Zmin and Zmax of the chosen row and group, with the user's decimal separator.
    void fillRequested(const QString& zMin, const QString& zMax);

private:
    // The chosen pair, or empty texts where the current cell holds none.
    std::pair<QString, QString> ChosenPair() const;
    void Fill();

    QTableWidget* table_ = nullptr;
    QPushButton* fill_ = nullptr;
};

}  // namespace tavrisk
