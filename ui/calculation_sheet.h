// SPDX-License-Identifier: MIT
#pragma once
// The calculation sheet (计算书) of a calculator screen: a window of its own that
// shows how each figure was reached, from the engine's own record of the run:
// title, date and time, the inputs with their meanings, the diagram, the working
// step by step, the results and the warning. It copies itself as text or as
// spreadsheet rows, prints, and saves as PDF with real text and embedded fonts.
//
// The sheet is always that of the inputs on screen: every time it is built (on
// opening, after each Recalculate of its screen while it is shown, and before it
// is copied, printed or saved) it asks its screen for the content as of now, and
// the screen first applies an edit the user has not left yet. Each of these costs
// one run of the engine: the screen's run after a field is left is the one the
// sheet follows, and the run for the sheet is the one that applies the edit.

#include <QDateTime>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "calculator.h"

class QPrinter;
class QTextBrowser;
class QTextDocument;

namespace tavrisk {

struct SheetContent {
    const Calculator* calculator = nullptr;
    std::vector<std::string> inputTexts;  // as on screen
    RecalculationOutcome outcome;         // of those texts
    QString diagramResource;              // the screen's SVG
    NumberFormat format;
};

class CalculationSheet : public QWidget {
    Q_OBJECT

public:
    using Source = std::function<SheetContent()>;
    explicit CalculationSheet(Source source, QWidget* parent = nullptr);

    // Builds the sheet anew from its screen, stamped with the time now.
    void Refresh();
    // After a Recalculate of its screen, with that run (its working kept): builds
    // the sheet anew when it is shown and the inputs differ from those it shows
    // (the same inputs give the same sheet).
    void FollowScreen(SheetContent content);

    QTextDocument* document() const;
    QString MadeAt() const;  // "2026-12-13 14:30"
    QString Text() const;    // the whole sheet as plain text
    QString Tsv() const;     // inputs and results, "symbol<TAB>value" per row
    QString DefaultPdfFileName() const;

    // Writes the sheet as it is to `path` as PDF: A4, its text as text, its fonts
    // embedded, its diagram drawn on white. Returns false when the file could not
    // be written.
    bool SavePdf(const QString& path);

public slots:
    void CopyText();
    void CopyTsv();
    void Print();      // through the system's print dialog
    void SaveAsPdf();  // asks where, then SavePdf

private:
    void Build(SheetContent content);
    QString Html() const;
    void PrintOn(QPrinter* printer);  // on paper, the diagram drawn on white
    // The text layer of the PDF written at `path` made the characters shown.
    void MendPdfText(const QString& path) const;

    Source source_;
    SheetContent content_;
    QDateTime madeAt_;
    QImage diagram_;       // rendered once, at three times its natural size
    QSize diagramSize_;    // natural, in pixels
    QImage paperDiagram_;  // the same, drawn on white for paper
    QTextBrowser* view_ = nullptr;
    QString printedText_;  // what paper has beside the document: the page numbers
};

// The font of the sheet, on screen and on paper. Latin letters and digits come
// from DejaVu Serif and Chinese from Noto Serif CJK SC: Qt's PDF writer (6.4)
// loses the text of digits set in Noto CJK, so a PDF in that face alone would show
// the numbers but not let them be found, copied or read back.
QFont SheetFont();

// Page breaks in a document laid out on pages (its page size set): a heading is
// never the last thing on its page, it goes over with what follows it; an item of
// a list (a step of the working) is never split, it starts a page when it would
// not fit at the foot of one.
void KeepTogetherOnPages(QTextDocument* paper);

// The foot of a printed page: "第 1 页 / 共 4 页".
QString PageFoot(int number, int pages);

// The resource of a diagram (":/diagrams/diagram_l_bend.svg") as paper gets it: the
// same drawing with the colours of assets/diagram_print_colours.txt (the black
// background white, dark lines for white and yellow ones), made by the build
// (cmake/DiagramsForPaper.cmake) as the Web edition's print variants are.
QString DiagramForPaper(const QString& diagramResource);

}  // namespace tavrisk
