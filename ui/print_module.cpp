// SPDX-License-Identifier: MIT
// libtavrisk_print.so: the system's print dialog and printer, loaded by
// sheet_printing.cpp the first time a calculation sheet is printed, so that Qt's
// printing support is not loaded before (the program starts without it).

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "sheet_printing.h"

extern "C" Q_DECL_EXPORT void TavriskPrintThroughDialog(const tavrisk::PrintJob* job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job->documentName);
    QPrintDialog dialog(&printer, job->parent);
    dialog.setWindowTitle(job->dialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const tavrisk::PageRange pages{printer.fromPage(), printer.toPage()};
    const bool toPdf =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    job->print(&printer, pages, toPdf ? printer.outputFileName() : QString());
}
