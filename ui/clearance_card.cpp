// SPDX-License-Identifier: MIT
#include "clearance_card.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "catalogue.h"
#include "command_button.h"
#include "twips.h"

namespace tavrisk {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A clearance as the user's locale writes it, so that the screen reads what the
// card fills in.
QString Localized(const std::string& fullStopText)
{
    return Text(fullStopText).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

constexpr int kHeadingRows = 2;  // the material groups, then Zmin and Zmax under each
constexpr int kGroupColumns = 2;

}  // namespace

ClearanceCardWindow::ClearanceCardWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form15"));
    // Every text and value of the card is the engine's catalogue, shared with the
    // command line's list and the Web page.
    const ClearanceCard& card = BlankingClearanceCard();
    setWindowTitle(Text(card.title));
    resize(TwipsSize(9600, 9600));

    const int groups = static_cast<int>(card.materialGroups.size());
    const int columns = 1 + kGroupColumns * groups;
    const int rows = kHeadingRows + static_cast<int>(card.rows.size());
    table_ = new QTableWidget(rows, columns, this);
    table_->setObjectName(QStringLiteral("Table1"));
    table_->setAccessibleName(Text(card.title));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(true);
    table_->setGeometry(TwipsRect(50, 50, 9500, 8000));

    const auto put = [this](int row, int column, const QString& text, bool heading) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        if (heading) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        table_->setItem(row, column, item);
    };
    put(0, 0, Text(card.thicknessHeading), true);
    table_->setSpan(0, 0, kHeadingRows, 1);
    for (int g = 0; g < groups; ++g) {
        const int column = 1 + kGroupColumns * g;
        put(0, column, Text(card.materialGroups[static_cast<std::size_t>(g)]), true);
        table_->setSpan(0, column, 1, kGroupColumns);
        put(1, column, Text(card.zMinHeading), true);
        put(1, column + 1, Text(card.zMaxHeading), true);
    }
    for (int r = 0; r < static_cast<int>(card.rows.size()); ++r) {
        const ClearanceCardRow& source = card.rows[static_cast<std::size_t>(r)];
        const int row = kHeadingRows + r;
        put(row, 0, Localized(source.thickness), true);
        if (!source.acrossGroups.empty()) {
            put(row, 1, Text(source.acrossGroups), false);
            table_->setSpan(row, 1, 1, columns - 1);
            continue;
        }
        for (int c = 0; c < static_cast<int>(source.clearances.size()); ++c)
            put(row, 1 + c, Localized(source.clearances[static_cast<std::size_t>(c)]), false);
    }
    table_->setColumnWidth(0, Px(1000));
    for (int c = 1; c < columns; ++c)
        table_->setColumnWidth(c, Px(1020));
    // Rows as high as a line of text, the heading of the first group wrapped.
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->resizeRowToContents(0);

    auto* note = new QLabel(Text(card.note) + QLatin1Char('\n') + Text(card.source), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setGeometry(TwipsRect(50, 8130, 9500, 700));

    fill_ = new CommandButton(Text(card.fillCaption), this);
    fill_->setObjectName(QStringLiteral("Command2"));
    fill_->setAccessibleName(fill_->text());
    fill_->setToolTip(Text(card.fillHint));
    fill_->setGeometry(TwipsRect(5400, 9000, 2000, 400));
    fill_->setEnabled(false);
    connect(fill_, &QPushButton::clicked, this, &ClearanceCardWindow::Fill);
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this] { fill_->setEnabled(!ChosenPair().first.isEmpty()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, &ClearanceCardWindow::Fill);

    // The exit button hides the card, as its close box does.
    auto* exit = new CommandButton(Text(card.exitCaption), this);
    exit->setObjectName(QStringLiteral("Command1"));
    exit->setAccessibleName(exit->text());
    exit->setGeometry(TwipsRect(7500, 9000, 2000, 400));
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(table_, fill_);
    setTabOrder(fill_, exit);
    table_->setFocus(Qt::OtherFocusReason);
}

std::pair<QString, QString> ClearanceCardWindow::ChosenPair() const
{
    const int row = table_->currentRow();
    const int column = table_->currentColumn();
    if (row < kHeadingRows || column < 1)
        return {};
    const int first = 1 + (column - 1) / kGroupColumns * kGroupColumns;
    const QTableWidgetItem* zMin = table_->item(row, first);
    const QTableWidgetItem* zMax = table_->item(row, first + 1);
    // The row across every group ("极小间隙") has no pair; nor has an empty cell.
    if (!zMin || !zMax || table_->columnSpan(row, first) != 1 || zMin->text().isEmpty() ||
        zMax->text().isEmpty())
        return {};
    return {zMin->text(), zMax->text()};
}

void ClearanceCardWindow::Fill()
{
    const auto [zMin, zMax] = ChosenPair();
    if (!zMin.isEmpty())
        emit fillRequested(zMin, zMax);
}

}  // namespace tavrisk
