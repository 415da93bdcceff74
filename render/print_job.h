#pragma once

#include <QDate>
#include <QString>

#include "grid_geometry.h"
#include "model/program.h"

class QPrinter;

namespace render {

struct PrintOutcome {
  bool printed = false;
  // Set when no printer is installed and the page went to this PDF file.
  QString pdfFile;
  QString printerName;
};

// Where the page goes when no printer is installed: beside the crossword,
// with its name and the extension ".pdf" (a bare name is relative to the
// current directory, the program directory).
QString FallbackPdfFile(const crossword::Program& program);

// A4 portrait into a PDF file, with the margins a desk printer keeps.
void SetUpPdfPrinter(QPrinter& printer, const QString& file);

// Prints the page at once, without a dialog, on the default printer, or on
// A4 into FallbackPdfFile when none is installed. The crossword is not
// touched whatever happens.
PrintOutcome PrintCrossword(crossword::Program& program, const WindowMetrics& window, const QDate& date);

// Tells the user where a PDF went, or that printing failed; silent after a
// normal printout.
void TellPrintOutcome(crossword::Program& program, const PrintOutcome& outcome);

}  // namespace render
