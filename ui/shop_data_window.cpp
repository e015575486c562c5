// SPDX-License-Identifier: MIT
#include "shop_data_window.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shop_data_store.h"

namespace tavrisk {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A row that cannot be used: pale red, as a field with a wrong value would be.
const QColor kUnusable(255, 222, 222);

void Warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, Text(ShopTexts().title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

ShopDataWindow::ShopDataWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    const ShopDataTexts& texts = ShopTexts();
    setObjectName(QStringLiteral("ShopData"));
    setWindowTitle(Text(texts.title));
    resize(860, 460);

    auto* layout = new QVBoxLayout(this);
    folder_ = new QLabel(this);
    folder_->setObjectName(QStringLiteral("ShopDataFolder"));
    folder_->setTextFormat(Qt::PlainText);
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folder_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ShopDataTabs"));
    for (const ShopFile file : {ShopFile::Materials, ShopFile::Presses}) {
        auto* page = new QWidget(tabs_);
        auto* pageLayout = new QVBoxLayout(page);
        const auto& columns = ShopFileColumns(file);
        auto* table = new QTableWidget(0, static_cast<int>(columns.size()), page);
        table->setObjectName(file == ShopFile::Materials ? QStringLiteral("MaterialsTable")
                                                         : QStringLiteral("PressesTable"));
        QStringList headings;
        for (const std::string& column : columns)
            headings << Text(column);
        table->setHorizontalHeaderLabels(headings);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->horizontalHeader()->setDefaultSectionSize(file == ShopFile::Materials ? 76 : 96);
        table->horizontalHeader()->setStretchLastSection(true);
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
        connect(table, &QTableWidget::cellChanged, this,
                [this, file](int row, int column) { OnCellChanged(file, row, column); });
        pageLayout->addWidget(table, 3);
        auto* problems = new QPlainTextEdit(page);
        problems->setObjectName(file == ShopFile::Materials ? QStringLiteral("MaterialsProblems")
                                                            : QStringLiteral("PressesProblems"));
        problems->setReadOnly(true);
        problems->setTabChangesFocus(true);
        problems->setMaximumHeight(90);
        pageLayout->addWidget(problems, 1);
        tables_[Index(file)] = table;
        problems_[Index(file)] = problems;
        tabs_->addTab(
            page, Text(file == ShopFile::Materials ? texts.materialsTitle : texts.pressesTitle) +
                      QStringLiteral("（") + Text(ShopFileName(file)) + QStringLiteral("）"));
    }
    layout->addWidget(tabs_);

    auto* buttons = new QHBoxLayout;
    const std::pair<QString, QString> named[] = {
        {QStringLiteral("AddRow"), QStringLiteral("添加行")},
        {QStringLiteral("DeleteRow"), QStringLiteral("删除行")},
        {QStringLiteral("ImportCsv"), QStringLiteral("导入 CSV…")},
        {QStringLiteral("ExportCsv"), QStringLiteral("导出 CSV…")},
    };
    for (std::size_t i = 0; i < std::size(named); ++i) {
        editButtons_[i] = new QPushButton(named[i].second, this);
        editButtons_[i]->setObjectName(named[i].first);
        buttons->addWidget(editButtons_[i]);
    }
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("CloseShopData"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(editButtons_[0], &QPushButton::clicked, this, &ShopDataWindow::AddRow);
    connect(editButtons_[1], &QPushButton::clicked, this, &ShopDataWindow::DeleteRow);
    connect(editButtons_[2], &QPushButton::clicked, this, &ShopDataWindow::Import);
    connect(editButtons_[3], &QPushButton::clicked, this, &ShopDataWindow::Export);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    connect(tabs_, &QTabWidget::currentChanged, this, &ShopDataWindow::ShowAll);

    ShopDataStore& store = ShopDataStore::Instance();
    connect(&store, &ShopDataStore::changed, this, &ShopDataWindow::ShowAll);
    // Every time it opens, the files are read again: a spreadsheet may have
    // changed them in the meantime.
    store.Reload();
    ShowAll();
}

ShopFile ShopDataWindow::currentFile() const
{
    return tabs_->currentIndex() == 1 ? ShopFile::Presses : ShopFile::Materials;
}

ShopTable ShopDataWindow::Current(ShopFile file) const
{
    ShopDataStore& store = ShopDataStore::Instance();
    return file == ShopFile::Materials ? store.materials()->table : store.presses()->table;
}

void ShopDataWindow::ShowAll()
{
    Show(ShopFile::Materials);
    Show(ShopFile::Presses);
    const bool writable = Current(currentFile()).writable;
    for (std::size_t i = 0; i < 3; ++i)
        editButtons_[i]->setEnabled(writable);
    folder_->setText(QStringLiteral("文件夹：") + ShopDataStore::Instance().folder());
}

void ShopDataWindow::Show(ShopFile file)
{
    ShopDataStore& store = ShopDataStore::Instance();
    const ShopTable& table =
        file == ShopFile::Materials ? store.materials()->table : store.presses()->table;
    const std::vector<bool>& usable =
        file == ShopFile::Materials ? store.materials()->usable : store.presses()->usable;
    const std::vector<ShopProblem>& problems =
        file == ShopFile::Materials ? store.materials()->problems : store.presses()->problems;
    QTableWidget* view = tables_[Index(file)];
    const int columns = view->columnCount();
    showing_ = true;
    const int currentRow = view->currentRow(), currentColumn = view->currentColumn();
    const bool pending = pending_[Index(file)];
    view->setRowCount(static_cast<int>(table.records.size()) + (pending ? 1 : 0));
    QStringList lines;
    for (std::size_t r = 0; r < table.records.size(); ++r) {
        const ShopRecord& record = table.records[r];
        QString tip;
        for (const ShopProblem& problem : problems)
            if (problem.line == record.line)
                tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + Text(problem.Text());
        for (int c = 0; c < columns; ++c) {
            const auto index = static_cast<std::size_t>(c);
            QString cell = index < record.fields.size() ? Text(record.fields[index]) : QString();
            // The cells a row has beyond the header's stay in the file; the last
            // column shows them so that nothing is hidden.
            if (c == columns - 1)
                for (std::size_t extra = index + 1; extra < record.fields.size(); ++extra)
                    cell += QStringLiteral(" ｜") + Text(record.fields[extra]);
            auto* item = new QTableWidgetItem(cell);
            if (!usable[r]) {
                item->setBackground(kUnusable);
                item->setToolTip(Text(ShopTexts().unreadable) + QStringLiteral("：") + tip);
            }
            if (!table.writable ||
                (c == columns - 1 && record.fields.size() > static_cast<std::size_t>(columns)))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            view->setItem(static_cast<int>(r), c, item);
        }
        lines << (record.line > 0 ? QString::number(record.line) : QStringLiteral("新"));
    }
    if (pending) {
        for (int c = 0; c < columns; ++c)
            view->setItem(static_cast<int>(table.records.size()), c, new QTableWidgetItem);
        lines << QStringLiteral("新");
    }
    // The file's line numbers, so that a message's "第 3 行" is found at once.
    view->setVerticalHeaderLabels(lines);
    if (currentRow >= 0 && currentRow < view->rowCount())
        view->setCurrentCell(currentRow, currentColumn);
    QStringList texts;
    for (const ShopProblem& problem : problems)
        texts << Text(problem.Text());
    problems_[Index(file)]->setPlainText(texts.isEmpty() ? QStringLiteral("没有问题。")
                                                         : texts.join(QLatin1Char('\n')));
    showing_ = false;
}

void ShopDataWindow::Write(const ShopTable& table)
{
    ShopTable written = table;
    // A row emptied of every cell is no row: it goes.
    std::erase_if(written.records, [](const ShopRecord& record) {
        if (record.verbatim)
            return false;
        for (const std::string& field : record.fields)
            if (!field.empty())
                return false;
        return true;
    });
    pending_[Index(table.file)] = false;
    if (const auto problem = ShopDataStore::Instance().Write(written))
        Warn(this, *problem);
}

void ShopDataWindow::OnCellChanged(ShopFile file, int row, int column)
{
    if (showing_)
        return;
    ShopTable table = Current(file);
    if (!table.writable)
        return;
    const QString text = tables_[Index(file)]->item(row, column)->text();
    const auto r = static_cast<std::size_t>(row);
    if (r == table.records.size())  // the row added at the end
        table.records.push_back(
            ShopRecord{std::vector<std::string>(ShopFileColumns(file).size()), 0, {}, {}});
    if (r >= table.records.size())
        return;
    ShopRecord& record = table.records[r];
    // An edited line is written from its cells: a broken one as far as it was read.
    record.verbatim.reset();
    record.csvProblem.clear();
    if (record.fields.size() <= static_cast<std::size_t>(column))
        record.fields.resize(static_cast<std::size_t>(column) + 1);
    record.fields[static_cast<std::size_t>(column)] = text.toStdString();
    Write(table);
}

void ShopDataWindow::AddRow()
{
    const ShopFile file = currentFile();
    QTableWidget* view = tables_[Index(file)];
    if (!pending_[Index(file)]) {
        pending_[Index(file)] = true;
        Show(file);
    }
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentCell(view->rowCount() - 1, 0);
}

void ShopDataWindow::DeleteRow()
{
    const ShopFile file = currentFile();
    QTableWidget* view = tables_[Index(file)];
    const int row = view->currentRow();
    ShopTable table = Current(file);
    if (row < 0)
        return;
    if (static_cast<std::size_t>(row) >= table.records.size()) {  // the row not written yet
        pending_[Index(file)] = false;
        Show(file);
        return;
    }
    const ShopRecord& record = table.records[static_cast<std::size_t>(row)];
    QMessageBox ask(QMessageBox::Question, Text(ShopTexts().title),
                    QStringLiteral("删除第 %1 行？\n%2")
                        .arg(record.line)
                        .arg(Text(record.verbatim         ? *record.verbatim
                                  : record.fields.empty() ? std::string()
                                                          : record.fields[0])),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setTextFormat(Qt::PlainText);
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    table.records.erase(table.records.begin() + row);
    Write(table);
}

bool ShopDataWindow::ImportFrom(ShopFile file, const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        Warn(this, QStringLiteral("无法读取“%1”：%2").arg(path, in.errorString()));
        return false;
    }
    const QByteArray bytes = in.readAll();
    const ShopTable imported = ParseShopTable(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        path.toStdString());
    ShopTable table = Current(file);
    if (const auto refused = ImportShopRows(table, imported)) {
        Warn(this, Text(*refused));
        return false;
    }
    Write(table);
    return true;
}

bool ShopDataWindow::ExportTo(ShopFile file, const QString& path)
{
    if (const auto failed = WriteFileAtomically(path.toStdString(), ShopTableText(Current(file)))) {
        Warn(this, Text(*failed));
        return false;
    }
    return true;
}

void ShopDataWindow::Import()
{
    const ShopFile file = currentFile();
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("导入 ") + Text(ShopFileName(file)),
                                     QString(), QStringLiteral("CSV（*.csv）"));
    if (!path.isEmpty())
        ImportFrom(file, path);
}

void ShopDataWindow::Export()
{
    const ShopFile file = currentFile();
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("导出 ") + Text(ShopFileName(file)),
                                     Text(ShopFileName(file)), QStringLiteral("CSV（*.csv）"));
    if (!path.isEmpty())
        ExportTo(file, path);
}

}  // namespace tavrisk
