#pragma once

#include <QDate>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <functional>

#include "grid_geometry.h"
#include "model/grid/program.h"

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

namespace render {

// What the sheets carry. Solution is the page of the program's own
// printout: the crossword's letters in the editor, the player's letters in
// the solver.
enum class PageChoice {
  Puzzle,             // black cells, numbers and the lists, no letter
  Solution,           // the same page with the letters
  PuzzleAndSolution,  // the puzzle page, then a sheet with a smaller solved grid
};

// The page is laid out in units of its own, this many across the printable
// width and as many down as the paper's proportions give, so a unit is as
// long across as down. The layout's fixed distances (margins, offsets) were
// made for a drawing this wide.
inline constexpr double PaperUnitsAcross = 1024;

// The printable area of a sheet in page units.
struct PaperSpace {
  double width = PaperUnitsAcross;
  double height = 0;
  // Length of one unit on paper, in points (1/72 inch).
  double pointsPerUnit = 0;
};

// The printable area given in points.
PaperSpace PaperSpaceOf(QSizeF printablePoints);
// The printable area of a printer or PDF device, from its size and resolution.
PaperSpace PaperSpaceOf(const QPaintDevice& device);
// A4 portrait less the margins of the PDF files and the preview.
PaperSpace A4PaperSpace();
// The margins of the PDF files, kept by desk printers too.
inline constexpr double PdfMarginMillimetres = 5;

// What a page drawing needs beyond the crossword. The painter draws in page
// units.
struct PageSetup {
  PaperSpace paper;
  // Point sizes are multiplied by this, so that a scaled painter still
  // writes them at their size on paper.
  double pointScale = 1;
  // On a sheet the grid is drawn on a square lattice fixed to the sheet's
  // corner: each line one step wide, edges on the steps. `latticeStep` is a
  // step across and down in page units, `latticeCentre` the centre of one
  // of its squares. Empty (the preview): the device's thinnest lines.
  QSizeF latticeStep;
  QPointF latticeCentre;
  // Style of the grid letters, numbers and lists; the font is GridFontName.
  bool bold = false;
  bool italic = false;
  QDate date;
  // Starts the next sheet; false when the device refused. Without it
  // (the preview) what runs past the bottom is not continued.
  std::function<bool()> newPage;
};

struct PageGeometry {
  int cellSize = 0;
  int gridLeft = 0;
  int gridTop = 0;
  int listMargin = 0;
  double rightLimit = 0;
};

// Grid and list placement of a cols x rows crossword on the page, in page
// units: the grid centred in the upper half, 50 units clear of its edges.
PageGeometry ComputePageGeometry(const PaperSpace& paper, int cols, int rows);

// The sheets of `choice`, in page units: the grid with the numbers of the
// last rebuild (and the letters of the program's kind unless a puzzle), the
// numbered lists "ORIZZONTALI:" and "VERTICALI:" running on to further
// sheets, the date line and the credit line; for PuzzleAndSolution then a
// sheet with the solved grid. Refills CellLetters; the numbering is not
// recomputed. Returns false when a further sheet could not be started (the
// drawing stops there).
bool PaintPages(QPainter& painter, crossword::Program& program, const PageSetup& setup, PageChoice choice);

// The print preview on the window's image: light grey window, the white A4
// sheets with their dark red border, each as high as the client area below
// the toolbar, one under the other, and on them the printout in proportion,
// moved up by `scroll` pixels (0: the first sheet just under the toolbar).
// Writes CellSize, GridLeft and GridTop of the grid on the page, in window
// pixels. Returns the largest scroll that still shows a sheet's bottom
// edge at the window's bottom: 0 for a printout of one sheet.
int PaintPreviewPage(crossword::Program& program, QImage& image, const WindowMetrics& window, const QDate& date,
                     int scroll = 0);

// Draws the sheets of `choice` on a printer or PDF device that is already
// set up (name or output, paper), whatever its size or resolution: one
// uniform scale from page units to the device. Leaves CellSize, GridLeft
// and GridTop alone. Returns false when the device could not start, take a
// sheet or finish the document.
bool PrintPages(crossword::Program& program, QPagedPaintDevice& device, const QDate& date, PageChoice choice);

}  // namespace render
