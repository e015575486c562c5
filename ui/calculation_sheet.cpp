// SPDX-License-Identifier: MIT
#include "calculation_sheet.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "warning.h"
#include "working_text.h"

namespace tavrisk {
namespace {

const QUrl kDiagramUrl(QStringLiteral("tavrisk-sheet:diagram"));

// Engine text, and above all what the user typed, is data: escaped, never markup.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The diagram as the screen shows it, at three times its natural size so that it
// stays sharp on paper and on high-DPI screens; its natural size in pixels.
QImage RenderDiagram(const QString& resource, QSize* natural)
{
    QSvgRenderer renderer(resource);
    *natural = renderer.defaultSize();
    constexpr int kScale = 3;
    QImage image(*natural * kScale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QString StepHtml(const WorkingStep& step)
{
    // The same lines as the text of the sheet: the title, then the rest.
    const QStringList lines =
        QString::fromStdString(WorkingStepText(step, "")).split(QLatin1Char('\n'));
    const bool warns = !step.message.empty();
    QString html = QStringLiteral("<b>%1</b>").arg(lines.front().toHtmlEscaped());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const bool outcome = lines[i].startsWith(QStringLiteral("→"));
        QString line = lines[i].toHtmlEscaped();
        if (outcome && warns)
            line = QStringLiteral("<span style=\"color:#b00000;\">%1</span>").arg(line);
        html += QStringLiteral("<br>") + line;
    }
    return html;
}

QString RowsHtml(const std::vector<std::tuple<std::string, std::string, std::string>>& rows)
{
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
        "<tr><th width=\"12%\">符号</th><th width=\"22%\">数值</th><th>含义</th></tr>");
    for (const auto& [symbol, value, meaning] : rows)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(Escaped(symbol), Escaped(value), Escaped(meaning));
    return html + QStringLiteral("</table>");
}

}  // namespace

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
    action(QStringLiteral("复制全文"), QStringLiteral("CopyText"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           QStringLiteral("把整份计算书作为文本复制到剪贴板"), &CalculationSheet::CopyText);
    action(QStringLiteral("复制数据"), QStringLiteral("CopyTsv"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
           QStringLiteral("把输入和结果按“符号<Tab>数值”逐行复制，可粘贴到电子表格"),
           &CalculationSheet::CopyTsv);
    action(QStringLiteral("打印…"), QStringLiteral("Print"), QKeySequence::Print,
           QStringLiteral("打印计算书"), &CalculationSheet::Print);
    action(QStringLiteral("另存为 PDF…"), QStringLiteral("SavePdf"), QKeySequence::Save,
           QStringLiteral("把计算书保存为 PDF 文件"), &CalculationSheet::SaveAsPdf);
    tools->addSeparator();
    auto* closing = tools->addAction(QStringLiteral("关闭"));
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
}

void CalculationSheet::Refresh() { Build(source_()); }

void CalculationSheet::Build(SheetContent content)
{
    content_ = std::move(content);
    madeAt_ = QDateTime::currentDateTime();
    setWindowTitle(
        QStringLiteral("计算书 - %1").arg(QString::fromStdString(content_.calculator->title)));

    QTextDocument* document = view_->document();
    if (diagram_.isNull())  // the screen's diagram never changes
        diagram_ = RenderDiagram(content_.diagramResource, &diagramSize_);
    document->addResource(QTextDocument::ImageResource, kDiagramUrl, diagram_);
    // Rebuilt while the user reads it: keep the place.
    const int scrolled = isVisible() ? view_->verticalScrollBar()->value() : 0;
    view_->setHtml(Html());
    view_->document()->adjustSize();
    view_->verticalScrollBar()->setValue(scrolled);
}

void CalculationSheet::FollowScreen()
{
    if (!isVisible())
        return;
    SheetContent now = source_();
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
    html += QStringLiteral("<h2>%1 计算书</h2>").arg(Escaped(calculator.title));
    html += QStringLiteral("<p>日期：%1</p>").arg(MadeAt().toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(Escaped(calculator.introduction));

    // The typed texts as the engine quotes them for every sheet.
    const std::vector<std::string> typed =
        SheetInputTexts(calculator, content_.inputTexts, content_.format);
    std::vector<std::tuple<std::string, std::string, std::string>> inputs;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        inputs.emplace_back(calculator.inputs[i].symbol, typed[i], calculator.inputs[i].meaning);
    html += QStringLiteral("<h3>输入</h3>") + RowsHtml(inputs);
    html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                .arg(kDiagramUrl.toString())
                .arg(diagramSize_.width())
                .arg(diagramSize_.height());

    html += QStringLiteral("<h3><a name=\"working\"></a>计算过程</h3><ol>");
    for (const WorkingStep& step : outcome.working)
        html += QStringLiteral("<li>%1</li>").arg(StepHtml(step));
    html += QStringLiteral("</ol>");

    std::vector<std::tuple<std::string, std::string, std::string>> results;
    for (std::size_t i = 0; i < calculator.results.size(); ++i) {
        const std::string shown =
            i < outcome.resultTexts.size() ? outcome.resultTexts[i] : std::string();
        results.emplace_back(calculator.results[i].symbol, shown.empty() ? "（空）" : shown,
                             calculator.results[i].meaning);
    }
    html += QStringLiteral("<h3>结果</h3>") + RowsHtml(results);
    if (outcome.warning)
        html += QStringLiteral("<p style=\"color:#b00000;\"><b>警告：</b>%1</p>")
                    .arg(Escaped(*outcome.warning));
    html += QStringLiteral(
        "<p><small>"
        "计算过程中的数值是计算实际保存的数值：写出的是能读回同一个二进制数的最短十进制数，"
        "单精度值按单精度写，双精度值按双精度写；结果框按规定的小数位数显示。</small></p>");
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(windowTitle());
    printer.setCreator(QStringLiteral("Tavrisk"));
    QFile::remove(path);  // the dialog has asked before a file is replaced
    document()->print(&printer);
    return printer.printerState() != QPrinter::Error && QFileInfo(path).size() > 0;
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印计算书"));
    if (dialog.exec() == QDialog::Accepted)
        document()->print(&printer);
}

void CalculationSheet::SaveAsPdf()
{
    Refresh();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存为 PDF"),
                                                QDir(folder).filePath(DefaultPdfFileName()),
                                                QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!SavePdf(path))
        ShowWarning(QStringLiteral("无法写入文件“%1”").arg(QDir::toNativeSeparators(path)), this);
}

}  // namespace tavrisk
