// SPDX-License-Identifier: MIT
#pragma once
// Printing through the system's print dialog. Qt's printing support is a library
// of its own that the program needs only when a sheet is printed, so the dialog
// and the printer live in a small module (libtavrisk_print.so, print_module.cpp)
// loaded the first time a sheet is printed; saving a PDF needs neither (Qt's PDF
// writer is part of Qt's graphics library).

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace tavrisk {

// The pages the user chose, numbered from 1; 0 in both: every page.
struct PageRange {
    int first = 0;
    int last = 0;
};

struct PrintJob {
    QWidget* parent = nullptr;
    QString documentName;  // the print queue's name of the job
    QString dialogTitle;
    // Paints the pages on the printer the user chose; `pdfFile` is the file when
    // the user printed to a PDF file, else empty.
    std::function<void(QPagedPaintDevice* printer, const PageRange& pages, const QString& pdfFile)>
        print;
};

// The module's one entry: shows the dialog and, when the user accepts it, prints.
using PrintThroughDialogEntry = void (*)(const PrintJob* job);
inline constexpr char kPrintThroughDialogSymbol[] = "TavriskPrintThroughDialog";

// Loads the module (once) and runs its dialog; false, with the reason in
// `failure`, when the module cannot be loaded.
bool PrintThroughDialog(const PrintJob& job, QString* failure);

// A folder searched for the module before the program's own places (the tests,
// which run from a folder of their own in the build tree).
void AddPrintModuleFolder(const QString& folder);

}  // namespace tavrisk
