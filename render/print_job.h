#pragma once

#include <QDate>
#include <QString>

#include "grid_geometry.h"
#include "model/program.h"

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

// Prints the program's page at once, without a dialog, on A4 on the default
// printer, or into FallbackPdfFile (written safely) when none is installed.
// The page is the same whatever the window's size. The crossword is not
// touched whatever happens.
PrintOutcome PrintCrossword(crossword::Program& program, const QDate& date);

// Kept while the main windows still hand over their size, which no longer
// changes the page.
inline PrintOutcome PrintCrossword(crossword::Program& program, const WindowMetrics&, const QDate& date) {
  return PrintCrossword(program, date);
}

// Tells the user where a PDF went, or that printing failed; silent after a
// normal printout.
void TellPrintOutcome(crossword::Program& program, const PrintOutcome& outcome);

}  // namespace render
