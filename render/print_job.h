#pragma once

#include <QDate>
#include <QString>

#include "grid_geometry.h"
#include "model/grid/program.h"

namespace render {

struct PrintOutcome {
  bool printed = false;
  // Set when no printer is installed and the page went to this PDF file.
  QString pdfFile;
  QString printerName;
};

// Prints the program's page at once, without a dialog, on A4 on the default
// printer, or when none is installed into the PDF file beside the crossword
// or in the documents folder (PdfBesideCrossword), written safely.
// The page is the same whatever the window's size. The crossword is not
// touched whatever happens.
PrintOutcome PrintCrossword(crossword::Program& program, const QDate& date);

// Tells the user where a PDF went, or that printing failed; silent after a
// normal printout.
void TellPrintOutcome(crossword::Program& program, const PrintOutcome& outcome);

}  // namespace render
