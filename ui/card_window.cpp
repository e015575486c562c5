// SPDX-License-Identifier: MIT
#include "card_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "command_button.h"
#include "twips.h"
#include "window_placement.h"

namespace tavrisk {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A value as the user's locale writes it ("0,70" under a comma locale), so that a
// screen reads what the card shows or fills in; ranges keep their full-width tilde.
QString Localized(const std::string& fullStopText)
{
    return Text(fullStopText).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

struct GridCell {
    int row = 0;
    int column = 0;
    QString text;
    bool heading = false;
    int rowSpan = 1;
    int columnSpan = 1;
};

// A card as the window lays it out: the names tests and automation tools find its
// parts by, its table, its notes and its buttons.
struct CardGrid {
    QString objectName{};
    QString exitObjectName{};
    QString title{};
    int headingRows = 0;
    int firstValueColumn = 0;  // the columns before it are headings of their rows
    Qt::Alignment rowHeadingAlignment = Qt::AlignCenter;
    std::vector<int> columnWidths{};  // twips
    std::vector<GridCell> cells{};
    QString notes{};
    QString fillCaption{};
    QString fillHint{};
    QStringList fills{};
    QString exitCaption{};
};

// Marks a heading cell that stands among the values.
constexpr int kHeadingRole = Qt::UserRole + 1;

CardGrid FlangingGrid()
{
    const FlangingCard& card = FlangingCoefficientCard();
    CardGrid grid{.objectName = QStringLiteral("Form9"),
                  .exitObjectName = QStringLiteral("Command1_35"),
                  .title = Text(card.title),
                  .headingRows = 2,
                  .firstValueColumn = 1,
                  .rowHeadingAlignment = Qt::AlignLeft | Qt::AlignVCenter,
                  .columnWidths = {2550, 1800, 1800},
                  .notes = Text(card.note),
                  .exitCaption = Text(card.exitCaption)};
    grid.cells = {{0, 0, Text(card.materialHeading), true, 2, 1},
                  {0, 1, Text(card.coefficientHeading), true, 1, 2},
                  {1, 1, Text(card.k0Heading), true},
                  {1, 2, Text(card.k0minHeading), true}};
    int row = grid.headingRows;
    for (const FlangingCardRow& source : card.rows) {
        grid.cells.push_back({row, 0, Text(source.material), true});
        grid.cells.push_back({row, 1, Localized(source.k0)});
        grid.cells.push_back({row, 2, Localized(source.k0min)});
        ++row;
    }
    return grid;
}

// Both clearance tables on one card, one under the other: 表2-8, then 表2-9 under
// its own title row and headings. Their columns line up (a thickness, then a
// Zmin and a Zmax per group).
CardGrid ClearanceGrid()
{
    const ClearanceCard& first = BlankingClearanceCard();
    QStringList titles;
    QString notes;
    for (const ClearanceCard* card : ClearanceCards()) {
        titles.append(Text(card->title));
        notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) + Text(card->note) +
                 QLatin1Char('\n') + Text(card->source);
    }
    CardGrid grid{.objectName = QStringLiteral("Form15"),
                  .exitObjectName = QStringLiteral("Command1"),
                  .title = titles.join(QStringLiteral("；")),
                  .headingRows = 2,
                  .firstValueColumn = 1,
                  .notes = notes,
                  .fillCaption = Text(first.fillCaption),
                  .fillHint = Text(first.fillHint),
                  .exitCaption = Text(first.exitCaption)};
    for (const std::string& symbol : first.fills)
        grid.fills.append(Text(symbol));
    const int perGroup = static_cast<int>(first.fills.size());
    const int groups = static_cast<int>(first.materialGroups.size());
    grid.columnWidths.assign(static_cast<std::size_t>(1 + perGroup * groups), 780);
    grid.columnWidths.front() = 1000;
    int row = 0;
    for (const ClearanceCard* card : ClearanceCards()) {
        if (row > 0)  // the later table's title, across the card
            grid.cells.push_back({row++, 0, Text(card->title), true, 1, 1 + perGroup * groups});
        grid.cells.push_back({row, 0, Text(card->thicknessHeading), true, 2, 1});
        for (int g = 0; g < groups && g < static_cast<int>(card->materialGroups.size()); ++g) {
            const int column = 1 + perGroup * g;
            grid.cells.push_back({row, column,
                                  Text(card->materialGroups[static_cast<std::size_t>(g)]), true, 1,
                                  perGroup});
            grid.cells.push_back({row + 1, column, Text(card->zMinHeading), true});
            grid.cells.push_back({row + 1, column + 1, Text(card->zMaxHeading), true});
        }
        row += 2;
        for (const ClearanceCardRow& source : card->rows) {
            grid.cells.push_back({row, 0, Localized(source.thickness), true});
            if (!source.acrossGroups.empty()) {
                grid.cells.push_back(
                    {row, 1, Text(source.acrossGroups), false, 1, perGroup * groups});
            } else {
                for (std::size_t c = 0; c < source.clearances.size(); ++c)
                    grid.cells.push_back(
                        {row, 1 + static_cast<int>(c), Localized(source.clearances[c])});
            }
            ++row;
        }
    }
    return grid;
}

CardGrid GridOf(ReferenceCard card)
{
    return card == ReferenceCard::Clearance ? ClearanceGrid() : FlangingGrid();
}

}  // namespace

CardWindow::CardWindow(ReferenceCard card, QWidget* parent) : QWidget(parent), card_(card)
{
    const CardGrid grid = GridOf(card);
    setObjectName(grid.objectName);
    setWindowTitle(grid.title);
    fills_ = grid.fills;
    headingRows_ = grid.headingRows;
    firstValueColumn_ = grid.firstValueColumn;

    int rows = 0;
    for (const GridCell& cell : grid.cells)
        rows = std::max(rows, cell.row + cell.rowSpan);
    const int columns = static_cast<int>(grid.columnWidths.size());
    table_ = new QTableWidget(rows, columns, this);
    table_->setObjectName(QStringLiteral("Table1"));
    table_->setAccessibleName(grid.title);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys move from cell to cell; Tab leaves the table for the buttons.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(true);
    for (const GridCell& cell : grid.cells) {
        auto* item = new QTableWidgetItem(cell.text);
        const bool rowHeading = cell.row >= grid.headingRows && cell.column < grid.firstValueColumn;
        item->setTextAlignment(rowHeading ? grid.rowHeadingAlignment : Qt::AlignCenter);
        if (cell.heading && cell.column >= grid.firstValueColumn) {
            // A heading among the values (a later table's): bold, and no value to fill.
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setData(kHeadingRole, true);
        } else if (cell.heading && cell.row < grid.headingRows) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        table_->setItem(cell.row, cell.column, item);
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            table_->setSpan(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    for (int c = 0; c < columns; ++c)
        table_->setColumnWidth(c, Px(grid.columnWidths[static_cast<std::size_t>(c)]));
    // Rows as high as a line of text; a heading that does not fit its columns wraps.
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    for (int r = 0; r < grid.headingRows; ++r)
        table_->resizeRowToContents(r);
    // A later table's headings wrap as the first table's do.
    for (const GridCell& cell : grid.cells)
        if (cell.heading && cell.row >= grid.headingRows && cell.column >= grid.firstValueColumn)
            table_->resizeRowToContents(cell.row);
    table_->installEventFilter(this);

    auto* notes = new QLabel(grid.notes, this);
    notes->setObjectName(QStringLiteral("Label1"));
    notes->setTextFormat(Qt::PlainText);
    notes->setWordWrap(true);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (!fills_.isEmpty()) {
        fill_ = new CommandButton(grid.fillCaption, this);
        fill_->setObjectName(QStringLiteral("Command2"));
        fill_->setAccessibleName(fill_->text());
        fill_->setToolTip(grid.fillHint);
        fill_->setMinimumSize(TwipsSize(2000, 400));
        fill_->setEnabled(false);
        connect(fill_, &QPushButton::clicked, this, &CardWindow::Fill);
        connect(table_, &QTableWidget::currentCellChanged, this,
                [this] { fill_->setEnabled(!ChosenValues().isEmpty()); });
        connect(table_, &QTableWidget::cellDoubleClicked, this, &CardWindow::Fill);
        buttons->addWidget(fill_);
    }
    // The exit button hides the card, as its close box and Escape do.
    auto* exit = new CommandButton(grid.exitCaption, this);
    exit->setObjectName(grid.exitObjectName);
    exit->setAccessibleName(exit->text());
    exit->setMinimumSize(TwipsSize(2000, 400));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(exit);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(50), Px(50), Px(50), Px(50));
    layout->addWidget(table_, 1);
    layout->addWidget(notes);
    layout->addLayout(buttons);

    // As large as the whole table, within the screen: where the screen is smaller,
    // the table scrolls inside the window and the notes and buttons stay in view.
    int tableWidth = 2 * table_->frameWidth();
    for (int c = 0; c < columns; ++c)
        tableWidth += table_->columnWidth(c);
    int tableHeight = 2 * table_->frameWidth();
    for (int r = 0; r < rows; ++r)
        tableHeight += table_->rowHeight(r);
    table_->setMinimumSize(tableWidth, tableHeight);
    notes->setMaximumWidth(tableWidth);
    const int width = layout->totalSizeHint().width();
    QSize size(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                  : layout->totalSizeHint().height());
    table_->setMinimumSize(Px(1500), Px(1500));
    resize(size);
    FitWithinDisplay(this);

    setTabOrder(table_, fill_ ? static_cast<QWidget*>(fill_) : exit);
    if (fill_)
        setTabOrder(fill_, exit);
    table_->setFocus(Qt::OtherFocusReason);
}

QStringList CardWindow::ChosenValues() const
{
    const int row = table_->currentRow();
    const int column = table_->currentColumn();
    const int perGroup = static_cast<int>(fills_.size());
    if (perGroup == 0 || row < headingRows_ || column < firstValueColumn_)
        return {};
    const int first = firstValueColumn_ + (column - firstValueColumn_) / perGroup * perGroup;
    QStringList values;
    for (int c = first; c < first + perGroup; ++c) {
        const QTableWidgetItem* item = table_->item(row, c);
        // A text across every group ("极小间隙") is no group's value, nor is an
        // empty cell: such a group fills nothing.
        if (!item || item->text().isEmpty() || table_->columnSpan(row, c) != 1 ||
            item->data(kHeadingRole).toBool())
            return {};
        values.append(item->text());
    }
    return values;
}

bool CardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Fill();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CardWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void CardWindow::Fill()
{
    const QStringList values = ChosenValues();
    if (!values.isEmpty())
        emit fillRequested(values);
}

}  // namespace tavrisk
