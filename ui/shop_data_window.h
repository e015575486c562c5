// SPDX-License-Identifier: MIT
#pragma once
// The window of the shop's own tables (车间数据): its materials and its presses,
// one tab each, as the files hold them. A cell edited, a row added or deleted, a
// file imported: the file is written again at once (atomically, by the store), and
// read back, so that what the window shows is what the file says, with every line
// that cannot be used marked, its problem beside it, and kept.

#include <QWidget>
#include <array>

#include "shop_data.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tavrisk {

class ShopDataWindow : public QWidget {
    Q_OBJECT

public:
    explicit ShopDataWindow(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    QTableWidget* table(ShopFile file) const { return tables_[Index(file)]; }
    QPlainTextEdit* problems(ShopFile file) const { return problems_[Index(file)]; }
    // The file shown in the current tab.
    ShopFile currentFile() const;

    // What the buttons do after their file dialog, for a path already chosen.
    // Import adds the rows of a file with the same header after the table's own;
    // export writes the table as it stands in the file. False (after a warning
    // box) when it could not be done.
    bool ImportFrom(ShopFile file, const QString& path);
    bool ExportTo(ShopFile file, const QString& path);

private:
    static int Index(ShopFile file) { return file == ShopFile::Materials ? 0 : 1; }
    // The table and problems of `file` from the store, the current cell kept.
    void Show(ShopFile file);
    void ShowAll();
    // The table as the store holds it, with the window's changes yet to come.
    ShopTable Current(ShopFile file) const;
    void Write(const ShopTable& table);
    void OnCellChanged(ShopFile file, int row, int column);
    void AddRow();
    void DeleteRow();
    void Import();
    void Export();

    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, 2> tables_{};
    std::array<QPlainTextEdit*, 2> problems_{};
    QLabel* folder_ = nullptr;
    std::array<QPushButton*, 4>
        editButtons_{};  // add, delete, import: not on a file not read whole
    // A row added at the end that is not in the file yet: written with its first cell.
    std::array<bool, 2> pending_{};
    bool showing_ = false;
};

}  // namespace tavrisk
