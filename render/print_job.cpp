#include "print_job.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "print_page.h"
#include "print_texts.h"

namespace render {

namespace texts = print_texts;

QString FallbackPdfFile(const crossword::Program& program) {
  const QFileInfo crossword(QString::fromStdString(program.CurrentFile));
  return QDir::toNativeSeparators(crossword.absoluteDir().filePath(crossword.completeBaseName() + ".pdf"));
}

void SetUpPdfPrinter(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

PrintOutcome PrintCrossword(crossword::Program& program, const WindowMetrics& window, const QDate& date) {
  PrintOutcome outcome;
  const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  QPrinter printer(QPrinter::HighResolution);
  if (printerInfo.isNull()) {
    outcome.pdfFile = FallbackPdfFile(program);
    SetUpPdfPrinter(printer, outcome.pdfFile);
  } else {
    outcome.printerName = printerInfo.printerName();
    printer.setPrinterName(outcome.printerName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
  }
  printer.setDocName(QFileInfo(QString::fromStdString(program.CurrentFile)).fileName());
  outcome.printed = PrintPage(program, printer, window, date);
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
