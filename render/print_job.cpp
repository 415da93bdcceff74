/*
 * Sends a crossword to the default printer, or to a PDF file when there is none, and reports the
 * result. PrintCrossword records where the output went in a PrintOutcome; TellPrintOutcome reads
 * it and picks the message, taking a filled pdfFile as the sign of the PDF route, so no other
 * route may set it.
 */
#include "print_job.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "pdf_file.h"
#include "print_page.h"
#include "print_texts.h"

namespace render {

namespace texts = print_texts;

PrintOutcome PrintCrossword(crossword::Program& program, const QDate& date) {
  PrintOutcome outcome;
  const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  if (printerInfo.isNull()) {
    outcome.pdfFile = PdfBesideCrossword(program);
    outcome.printed = WritePdfFile(program, outcome.pdfFile, date, PageChoice::Solution);
    return outcome;
  }
  outcome.printerName = printerInfo.printerName();
  QPrinter printer(printerInfo, QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(QFileInfo(QString::fromStdString(program.CurrentFile)).fileName());
  // Drawing can succeed while the printer reports an error, so both are asked.
  outcome.printed =
      PrintPages(program, printer, date, PageChoice::Solution) && printer.printerState() != QPrinter::Error;
  return outcome;
}

void TellPrintOutcome(crossword::Program& program, const PrintOutcome& outcome) {
  if (!outcome.pdfFile.isEmpty()) {
    const char* before = outcome.printed ? texts::PdfWritten : texts::PdfFailed;
    program.Messages.Tell(before + outcome.pdfFile.toStdString());
  } else if (!outcome.printed) {
    program.Messages.Tell(texts::PrinterFailed + outcome.printerName.toStdString() + texts::PrinterFailedEnd);
  }
}

}  // namespace render
