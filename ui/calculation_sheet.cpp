// SPDX-License-Identifier: MIT
#include "calculation_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>

#include "catalogue.h"
#include "diagram_view.h"
#include "pdf_text_map.h"
#include "sheet_printing.h"
#include "warning.h"
#include "window_placement.h"
#include "working_text.h"

namespace tavrisk {
namespace {

const QUrl kDiagramUrl(QStringLiteral("tavrisk-sheet:diagram"));

// Engine text, and above all what the user typed, is data: escaped, never markup.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// A fixed text of the sheet, from the engine's catalogue.
QString Fixed(std::string SheetTexts::*text)
{
    return QString::fromStdString(CalculationSheetTexts().*text);
}

// The diagram as the screen shows it or, `forPaper`, drawn on white, at three
// times its natural size so that it stays sharp on paper and on high-DPI
// screens; its natural size in pixels.
QImage RenderDiagram(const QString& resource, QSize* natural, bool forPaper = false)
{
    constexpr qreal kScale = 3;
    return RenderSvg(forPaper ? DiagramForPaper(resource) : resource, kScale,
                     forPaper ? Qt::white : Qt::black, natural);
}

QString StepHtml(const WorkingStep& step)
{
    // The step's heading in bold, its lines below; an outcome that warns in red.
    const WorkingStepLayout layout = LayOutWorkingStep(step);
    QString html = QStringLiteral("<b>%1</b>").arg(Escaped(layout.heading));
    for (const WorkingLine& line : layout.lines) {
        QString text = Escaped(line.text);
        if (line.kind == WorkingLineKind::Outcome && layout.warns)
            text = QStringLiteral("<span style=\"color:#b00000;\">%1</span>").arg(text);
        html += QStringLiteral("<br>") + text;
    }
    return html;
}

QString RowsHtml(const std::vector<std::tuple<std::string, std::string, std::string>>& rows)
{
    QString html = QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                       "width=\"100%\"><thead><tr><th width=\"12%\">%1</th>"
                       "<th width=\"22%\">%2</th><th>%3</th></tr></thead>")
                       .arg(Fixed(&SheetTexts::symbolColumn).toHtmlEscaped(),
                            Fixed(&SheetTexts::valueColumn).toHtmlEscaped(),
                            Fixed(&SheetTexts::meaningColumn).toHtmlEscaped());
    for (const auto& [symbol, value, meaning] : rows)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(Escaped(symbol), Escaped(value), Escaped(meaning));
    return html + QStringLiteral("</table>");
}

}  // namespace

namespace {

// Where a block's lines stand in the document, from the first line's top to the
// last line's foot.
struct Span {
    qreal top = 0;
    qreal bottom = 0;
};

// The lines of a table row, all its cells together.
template <typename LinesOf>
Span RowLines(QTextTable* table, int row, const LinesOf& linesOf)
{
    Span span{std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::lowest()};
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        for (auto block = cell.begin(); !block.atEnd(); ++block) {
            if (!block.currentBlock().isValid())
                continue;
            const Span lines = linesOf(block.currentBlock());
            span.top = std::min(span.top, lines.top);
            span.bottom = std::max(span.bottom, lines.bottom);
        }
    }
    return span;
}

// Moves the rows from `row` on into a table of their own that starts a page,
// under a copy of the headings: the first table then closes with its border
// at the last whole row, as a reader of a printed table expects.
void ContinueTableOnNextPage(QTextTable* table, int row)
{
    const int headings = std::max(1, table->format().headerRowCount());
    const int rows = table->rows();
    const int columns = table->columns();
    QTextTableFormat format = table->format();
    format.setHeaderRowCount(headings);
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor after(table->lastCursorPosition());
    after.movePosition(QTextCursor::NextBlock);
    after.beginEditBlock();
    QTextTable* rest = after.insertTable(headings + rows - row, columns, format);
    const auto copy = [&](int from, int to) {
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell source = table->cellAt(from, column);
            QTextCursor selection = source.firstCursorPosition();
            selection.setPosition(source.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextTableCell target = rest->cellAt(to, column);
            target.setFormat(source.format());
            QTextCursor into = target.firstCursorPosition();
            into.setBlockFormat(source.firstCursorPosition().blockFormat());
            into.insertFragment(selection.selection());
        }
    };
    for (int heading = 0; heading < headings; ++heading)
        copy(heading, heading);
    for (int moved = row; moved < rows; ++moved)
        copy(moved, headings + moved - row);
    table->removeRows(row, rows - row);
    after.endEditBlock();
}

}  // namespace

void KeepTogetherOnPages(QTextDocument* paper)
{
    // Page breaks a reader expects of a printed sheet, which the text layout does
    // not make by itself. Each break moves what follows down, so the layout is
    // looked at again after each one.
    const qreal pageHeight = paper->pageSize().height();
    const auto pageOf = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight); };
    const auto breakBefore = [](const QTextBlock& block) {
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(format);
    };
    QAbstractTextDocumentLayout* layout = paper->documentLayout();
    // Where a block's lines stand on the pages, from its first line's top to its
    // last line's foot. (The lines themselves: a line moved over a page break
    // leaves the block's bounding rectangle where it was.)
    const auto linesOf = [layout](const QTextBlock& block) {
        const QTextLayout* lines = block.layout();
        const QRectF rect = layout->blockBoundingRect(block);
        if (!lines || lines->lineCount() == 0)
            return Span{rect.top(), rect.bottom()};
        // The block's place (its frames' offsets included); its lines stand below it.
        const qreal origin = rect.top();
        const QTextLine last = lines->lineAt(lines->lineCount() - 1);
        return Span{origin + lines->lineAt(0).y(), origin + last.y() + last.height()};
    };
    for (int pass = 0; pass < paper->blockCount(); ++pass) {
        paper->pageCount();  // lays the whole document out
        // The top-level parts in order: blocks, and tables with the top of their
        // first row.
        struct Part {
            QTextBlock block;
            qreal top;
            qreal bottom;
        };
        std::vector<Part> parts;
        for (auto it = paper->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                const QRectF rect = layout->frameBoundingRect(child);
                qreal top = rect.top();
                if (auto* table = qobject_cast<QTextTable*>(child))
                    top = linesOf(table->cellAt(0, 0).firstCursorPosition().block()).top;
                parts.push_back({QTextBlock(), top, rect.bottom()});
            } else if (it.currentBlock().isValid()) {
                const Span span = linesOf(it.currentBlock());
                parts.push_back({it.currentBlock(), span.top, span.bottom});
            }
        }
        bool moved = false;
        // A table row whose cells' lines stand on two pages (a symbol and its value
        // at a page's foot, the rest of its meaning on the next) starts the table
        // anew on the next page, under its headings. A row taller than most of a
        // page is left to break where it must.
        for (auto it = paper->rootFrame()->begin(); !it.atEnd() && !moved; ++it) {
            auto* table = qobject_cast<QTextTable*>(it.currentFrame());
            if (!table)
                continue;
            const int firstBodyRow = std::max(1, table->format().headerRowCount());
            // The first body row after a break stays: moving it would gain nothing.
            const int firstMovable =
                table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore
                    ? firstBodyRow + 1
                    : firstBodyRow;
            for (int row = firstMovable; row < table->rows() && !moved; ++row) {
                const Span span = RowLines(table, row, linesOf);
                if (span.bottom <= span.top || pageOf(span.top) == pageOf(span.bottom - 1) ||
                    span.bottom - span.top >= pageHeight * 0.8)
                    continue;
                ContinueTableOnNextPage(table, row);
                moved = true;
            }
        }
        for (std::size_t i = 0; i < parts.size() && !moved; ++i) {
            const Part& part = parts[i];
            if (!part.block.isValid() ||
                part.block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const bool heading = part.block.blockFormat().headingLevel() > 0;
            if (heading && i + 1 < parts.size() && pageOf(parts[i + 1].top) != pageOf(part.top)) {
                breakBefore(part.block);
                moved = true;
            } else if (part.block.textList() && pageOf(part.bottom - 1) != pageOf(part.top) &&
                       part.block.layout()->boundingRect().height() < pageHeight * 0.8) {
                breakBefore(part.block);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

QString PageFoot(int number, int pages)
{
    return QStringLiteral("第 %1 页 / 共 %2 页").arg(number).arg(pages);
}

QString DiagramForPaper(const QString& diagramResource)
{
    return QStringLiteral(":/diagrams/paper/") + QFileInfo(diagramResource).fileName();
}

QFont SheetFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(10);
    return font;
}

CalculationSheet::CalculationSheet(Source source, QWidget* parent)
    : QWidget(parent), source_(std::move(source))
{
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("SheetView"));
    view_->setOpenLinks(false);
    view_->document()->setDefaultFont(SheetFont());

    // A tool bar, as in any document window: its buttons do not take the focus,
    // and each action has its key.
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("SheetTools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this, tools](const QString& caption, const QString& name,
                                      const QKeySequence& keys, const QString& tip,
                                      void (CalculationSheet::*slot)()) {
        auto* added = tools->addAction(caption);
        added->setObjectName(name);
        added->setShortcut(keys);
        added->setShortcutContext(Qt::WindowShortcut);
        added->setToolTip(tip + QStringLiteral("（") + keys.toString(QKeySequence::NativeText) +
                          QStringLiteral("）"));
        connect(added, &QAction::triggered, this, slot);
        addAction(added);  // the keys work wherever the focus is in the window
        tools->widgetForAction(added)->setObjectName(name + QStringLiteral("Button"));
    };
    action(Fixed(&SheetTexts::copyText), QStringLiteral("CopyText"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Fixed(&SheetTexts::copyTextTip),
           &CalculationSheet::CopyText);
    action(Fixed(&SheetTexts::copyTsv), QStringLiteral("CopyTsv"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), Fixed(&SheetTexts::copyTsvTip),
           &CalculationSheet::CopyTsv);
    action(Fixed(&SheetTexts::print), QStringLiteral("Print"), QKeySequence::Print,
           Fixed(&SheetTexts::printTip), &CalculationSheet::Print);
    action(Fixed(&SheetTexts::savePdf), QStringLiteral("SavePdf"), QKeySequence::Save,
           Fixed(&SheetTexts::savePdfTip), &CalculationSheet::SaveAsPdf);
    tools->addSeparator();
    auto* closing = tools->addAction(Fixed(&SheetTexts::close));
    closing->setObjectName(QStringLiteral("Close"));
    closing->setShortcut(Qt::Key_Escape);
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    tools->widgetForAction(closing)->setObjectName(QStringLiteral("CloseButton"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(tools);
    layout->addWidget(view_);
    resize(680, 760);
    FitWithinDisplay(this);
}

void CalculationSheet::Refresh() { Build(source_()); }

void CalculationSheet::Build(SheetContent content)
{
    content_ = std::move(content);
    madeAt_ = QDateTime::currentDateTime();
    setWindowTitle(Fixed(&SheetTexts::windowTitle) +
                   QString::fromStdString(content_.calculator->title));

    QTextDocument* document = view_->document();
    if (diagram_.isNull())  // the screen's diagram never changes
        diagram_ = RenderDiagram(content_.diagramResource, &diagramSize_);
    document->addResource(QTextDocument::ImageResource, kDiagramUrl, diagram_);
    // Rebuilt while the user reads it: keep the place.
    const int scrolled = isVisible() ? view_->verticalScrollBar()->value() : 0;
    // The view lays the document out at its own width, as it does on every resize;
    // a width of the document's own choosing (adjustSize) would leave the sheet
    // narrower than its window after each rebuild (copy, print, save).
    view_->setHtml(Html());
    view_->document()->documentLayout()->documentSize();  // laid out before scrolling back
    view_->verticalScrollBar()->setValue(scrolled);
}

void CalculationSheet::FollowScreen(SheetContent now)
{
    if (!isVisible())
        return;
    if (now.inputTexts == content_.inputTexts &&
        now.format.decimalSeparator == content_.format.decimalSeparator &&
        now.format.minusSign == content_.format.minusSign)
        return;
    Build(std::move(now));
}

QString CalculationSheet::Html() const
{
    const Calculator& calculator = *content_.calculator;
    const RecalculationOutcome& outcome = content_.outcome;
    QString html = QStringLiteral("<html><body>");
    const SheetTexts& texts = CalculationSheetTexts();
    for (const SheetSection section : CalculationSheetSections()) {
        switch (section) {
        case SheetSection::Title:
            html +=
                QStringLiteral("<h2>%1</h2>").arg(Escaped(calculator.title + texts.titleSuffix));
            break;
        case SheetSection::MadeAt:
            html +=
                QStringLiteral("<p>%1%2</p>").arg(Escaped(texts.date), MadeAt().toHtmlEscaped());
            break;
        case SheetSection::Operations:
            // A process card opens with its operations, one row each.
            if (const std::optional<SheetTable>& table = ScreenTextsOf(calculator).sheetTable) {
                html += QStringLiteral(
                            "<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
                            .arg(Escaped(table->heading));
                bool heading = true;
                for (const std::vector<std::string>& row : SheetTableRows(calculator, outcome)) {
                    // The heading row in <thead>: repeated atop each page the table runs onto.
                    html += heading ? QStringLiteral("<thead><tr>") : QStringLiteral("<tr>");
                    for (const std::string& cell : row)
                        html += (heading ? QStringLiteral("<th>%1</th>")
                                         : QStringLiteral("<td>%1</td>"))
                                    .arg(Escaped(cell));
                    html += heading ? QStringLiteral("</tr></thead>") : QStringLiteral("</tr>");
                    heading = false;
                }
                html += QStringLiteral("</table>");
                bool shown = false;
                const std::string closing =
                    FillSheetCell(calculator, outcome, table->closing, shown);
                if (shown)
                    html += QStringLiteral("<p>%1</p>").arg(Escaped(closing));
            }
            break;
        case SheetSection::Introduction:
            // Under the title without a heading of its own: the page keeps its
            // room for the working.
            html += QStringLiteral("<p>%1</p>").arg(Escaped(calculator.introduction));
            break;
        case SheetSection::Diagram:
            html += QStringLiteral(
                        "<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                        .arg(kDiagramUrl.toString())
                        .arg(diagramSize_.width())
                        .arg(diagramSize_.height());
            break;
        case SheetSection::Inputs: {
            // The typed texts as the engine quotes them for every sheet.
            const std::vector<std::string> typed =
                SheetInputTexts(calculator, content_.inputTexts, content_.format);
            std::vector<std::tuple<std::string, std::string, std::string>> inputs;
            for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
                inputs.emplace_back(calculator.inputs[i].symbol, typed[i],
                                    calculator.inputs[i].meaning);
            html += QStringLiteral("<h3>%1</h3>").arg(Escaped(texts.inputs)) + RowsHtml(inputs);
            break;
        }
        case SheetSection::Working:
            html += QStringLiteral("<h3><a name=\"working\"></a>%1</h3><ol>")
                        .arg(Escaped(texts.working));
            for (const WorkingStep& step : outcome.working)
                html += QStringLiteral("<li>%1</li>").arg(StepHtml(step));
            html += QStringLiteral("</ol>");
            break;
        case SheetSection::Results: {
            std::vector<std::tuple<std::string, std::string, std::string>> results;
            for (std::size_t i = 0; i < calculator.results.size(); ++i) {
                const std::string shown =
                    i < outcome.resultTexts.size() ? outcome.resultTexts[i] : std::string();
                results.emplace_back(calculator.results[i].symbol,
                                     shown.empty() ? texts.empty : shown,
                                     calculator.results[i].meaning);
            }
            html += QStringLiteral("<h3>%1</h3>").arg(Escaped(texts.results)) + RowsHtml(results);
            break;
        }
        case SheetSection::Warning:
            if (outcome.warning)
                html += QStringLiteral("<p style=\"color:#b00000;\"><b>%1</b>%2</p>")
                            .arg(Escaped(texts.warning), Escaped(*outcome.warning));
            break;
        case SheetSection::Notes:
            for (const std::string& note : outcome.notes)
                html +=
                    QStringLiteral("<p><b>%1</b>%2</p>").arg(Escaped(texts.advice), Escaped(note));
            break;
        case SheetSection::NumberNote:
            html += QStringLiteral("<p><small>%1</small></p>").arg(Escaped(texts.note));
            break;
        }
    }
    return html + QStringLiteral("</body></html>");
}

QTextDocument* CalculationSheet::document() const { return view_->document(); }

QString CalculationSheet::MadeAt() const
{
    return QLocale::c().toString(madeAt_, QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString CalculationSheet::Text() const
{
    return QString::fromStdString(CalculationSheetText(*content_.calculator, content_.inputTexts,
                                                       content_.outcome, MadeAt().toStdString(),
                                                       content_.format));
}

QString CalculationSheet::Tsv() const
{
    return QString::fromStdString(InputsAndResultsTsv(*content_.calculator, content_.inputTexts,
                                                      content_.outcome, content_.format));
}

QString CalculationSheet::DefaultPdfFileName() const
{
    return QString::fromStdString(
        SheetFileName(*content_.calculator, MadeAt().toStdString(), "pdf"));
}

bool CalculationSheet::SavePdf(const QString& path)
{
    QFile::remove(path);  // the dialog has asked before a file is replaced
    bool written = false;
    {
        // Qt's own PDF writer: saving needs no printing support loaded.
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(windowTitle());
        pdf.setCreator(QStringLiteral("Tavrisk"));
        written = PrintOn(&pdf, {});
    }  // the file is complete once the writer is gone
    if (written)
        MendPdfText(path);
    return written && QFileInfo(path).size() > 0;
}

void CalculationSheet::MendPdfText(const QString& path) const
{
    MendPdfTextMap(path, document()->toPlainText() + printedText_, SheetFont().families());
}

void CalculationSheet::CopyText()
{
    Refresh();
    QGuiApplication::clipboard()->setText(Text());
}

void CalculationSheet::CopyTsv()
{
    Refresh();
    QGuiApplication::clipboard()->setText(Tsv());
}

void CalculationSheet::Print()
{
    Refresh();
    PrintJob job;
    job.parent = this;
    job.documentName = windowTitle();
    job.dialogTitle = Fixed(&SheetTexts::printDialogTitle);
    job.print = [this](QPagedPaintDevice* device, const PageRange& pages, const QString& pdfFile) {
        // A PDF (printed to a file) gets its text layer put right.
        if (PrintOn(device, pages) && !pdfFile.isEmpty())
            MendPdfText(pdfFile);
    };
    QString failure;
    if (!PrintThroughDialog(job, &failure))
        ShowWarning(failure, this);
}

bool CalculationSheet::PrintOn(QPagedPaintDevice* printer, const PageRange& range)
{
    QTextDocument* document = view_->document();
    if (paperDiagram_.isNull()) {
        QSize natural;
        paperDiagram_ = RenderDiagram(content_.diagramResource, &natural, true);
    }
    // The paper copy of the sheet, laid out on the printer's pages. It has the
    // diagram drawn on white, not half a page of black toner; the window keeps the
    // screen's. (A clone asks the window's document for what it does not hold.)
    std::unique_ptr<QTextDocument> paper(document->clone(document));
    paper->setDefaultFont(document->defaultFont());
    paper->addResource(QTextDocument::ImageResource, kDiagramUrl, paperDiagram_);
    QPainter painter(printer);
    if (!painter.isActive())
        return false;
    paper->documentLayout()->setPaintDevice(printer);
    // 2 cm all round; the layout takes the frame's margins in the units of the
    // screen the document was made for and scales them to the printer.
    const qreal screenDpi = document->documentLayout()->paintDevice()
                                ? document->documentLayout()->paintDevice()->logicalDpiY()
                                : 96.0;
    const qreal margin = 2 / 2.54 * printer->logicalDpiY();
    QTextFrameFormat frame = paper->rootFrame()->frameFormat();
    frame.setMargin(2 / 2.54 * screenDpi);
    paper->rootFrame()->setFrameFormat(frame);
    const QSizeF page(printer->width(), printer->height());
    paper->setPageSize(page);
    KeepTogetherOnPages(paper.get());

    const int pages = paper->pageCount();
    const int first = std::max(1, range.first);
    const int last = range.last > 0 ? std::min(pages, range.last) : pages;
    const QFont footFont(paper->defaultFont(), printer);
    printedText_.clear();
    for (int number = first; number <= last; ++number) {
        if (number > first)
            printer->newPage();
        const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        paper->documentLayout()->draw(&painter, context);
        painter.restore();
        // The page's number and the count at its foot, in the bottom margin.
        const QString foot = PageFoot(number, pages);
        printedText_ += foot + QLatin1Char('\n');
        painter.setFont(footFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, page.height() - margin * 0.7, page.width(), margin * 0.5),
                         Qt::AlignHCenter | Qt::AlignTop, foot);
    }
    return painter.end();
}

void CalculationSheet::SaveAsPdf()
{
    Refresh();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, Fixed(&SheetTexts::savePdfDialogTitle),
                                                QDir(folder).filePath(DefaultPdfFileName()),
                                                Fixed(&SheetTexts::pdfFilter));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!SavePdf(path))
        ShowWarning(Fixed(&SheetTexts::unwritable) +
                        QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path)),
                    this);
}

}  // namespace tavrisk
