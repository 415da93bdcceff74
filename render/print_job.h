#pragma once

#include <QDate>
#include <QString>

#include "grid_geometry.h"
#include "model/grid/program.h"
#include "print_page.h"

namespace render {

struct PrintOutcome {
  bool printed = false;
  QString printerName;
};

// The name of the default printer; empty when none is installed.
QString DefaultPrinterName();

// Prints the sheets of `choice` at once, without a dialog, on A4 on the
// default printer; not printed when there is none. The page is the same
// whatever the window's size. The crossword is not touched whatever happens.
PrintOutcome PrintCrossword(crossword::Program& program, const QDate& date, PageChoice choice);

// Tells the user that the printer refused the document; silent after a
// normal printout.
void TellPrintOutcome(crossword::Program& program, const PrintOutcome& outcome);

}  // namespace render
