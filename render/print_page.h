#pragma once

#include <QDate>
#include <QImage>

#include <functional>

#include "grid_geometry.h"
#include "model/program.h"

class QPainter;
class QPrinter;

namespace render {

// The two drawings of the page differ only in these constants.
enum class PageTarget { Window, Paper };

// What a page drawing needs beyond the crossword, in the painter's units
// (window pixels, or the printer's user units).
struct PageSetup {
  PageTarget target = PageTarget::Window;
  // The page the sizes are taken from.
  double pageWidth = 0;
  double pageHeight = 0;
  // The area the grid is centred in.
  double targetWidth = 0;
  double targetHeight = 0;
  // Left edge of the page on the window; unused on paper.
  double pageLeft = 0;
  // Height of the main window's toolbar strip, in screen pixels on either target.
  int panelHeight = 0;
  // Point sizes are multiplied by this, so that a scaled painter still
  // writes them at their size on paper; 1 on the window.
  double pointScale = 1;
  // Style of the grid letters, numbers and lists; the font is GridFontName.
  bool bold = false;
  bool italic = false;
  QDate date;
  // Paper only: starts the next sheet for lists that run past the bottom;
  // false when the printer refused. Without it nothing is continued.
  std::function<bool()> newPage;
};

struct PageGeometry {
  int cellSize = 0;
  int gridLeft = 0;
  int gridTop = 0;
  int listMargin = 0;
  double rightLimit = 0;
};

// Grid and list placement of a cols x rows crossword on the page.
PageGeometry ComputePageGeometry(const PageSetup& setup, int cols, int rows);

// The page without its paper: the grid with the letters of the program's
// kind (content or answers), the numbers of the last rebuild, the numbered
// lists "ORIZZONTALI:" and "VERTICALI:", the date line and the credit line.
// Refills CellLetters; the numbering is not recomputed. Returns false when a
// further sheet could not be started (the drawing stops there).
bool PaintPageContent(QPainter& painter, crossword::Program& program, const PageSetup& setup);

// The print preview on the window's image: light grey window, the white
// page with its dark red border as high as the client area below the
// toolbar, and the page content. Writes CellSize, GridLeft and GridTop of
// the grid on the page.
void PaintPreviewPage(crossword::Program& program, QImage& image, const WindowMetrics& window,
                      const QDate& date);

// The printer's user units: the window's client width across, the client
// height scaled to the page's proportions down.
QSizeF PrinterUserSize(const WindowMetrics& window);

// Prints the page on a printer that is already set up (name or output file,
// paper), continuing the lists on further sheets. Leaves CellSize, GridLeft
// and GridTop alone. Returns false when the printer could not start, take a
// sheet or finish the document.
bool PrintPage(crossword::Program& program, QPrinter& printer, const WindowMetrics& window,
               const QDate& date);

}  // namespace render
