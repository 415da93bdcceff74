/*
 * Sends the crossword's sheets to the system's default printer and reports the result.
 * PrintCrossword sets up the printer, leaves the drawing to PrintPages and returns a PrintOutcome,
 * which TellPrintOutcome turns into a message when printing failed.
 */
#include "print_job.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "print_texts.h"

namespace render {

namespace texts = print_texts;

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName(); }

PrintOutcome PrintCrossword(crossword::Program& program, const QDate& date, PageChoice choice) {
  PrintOutcome outcome;
  const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  if (printerInfo.isNull()) {
    // The outcome still says not printed, with an empty printer name.
    return outcome;
  }
  outcome.printerName = printerInfo.printerName();
  QPrinter printer(printerInfo, QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(QFileInfo(QString::fromStdString(program.CurrentFile)).fileName());
  // A completed drawing is not enough: the printer's state is read after it to catch an error
  // there.
  outcome.printed = PrintPages(program, printer, date, choice) && printer.printerState() != QPrinter::Error;
  return outcome;
}

void TellPrintOutcome(crossword::Program& program, const PrintOutcome& outcome) {
  if (!outcome.printed) {
    program.Messages.Tell(texts::PrinterFailed + outcome.printerName.toStdString() + texts::PrinterFailedEnd);
  }
}

}  // namespace render
