#pragma once

#include <QColor>
#include <QFont>

#include "model/grid/program.h"

class QPainter;

namespace render {

// How one device draws the grid: position and cell size in the painter's
// units, and the fonts of letters and numbers.
struct GridStyle {
  int left = 0;
  int top = 0;
  int cellSize = 0;
  QFont letterFont;
  QFont numberFont;
  // The solver shows the player's letters (answer slots), the editor the
  // crossword's own letters.
  bool showAnswers = false;
  // The window fills the grid white and frames it in dark red; the page is
  // white already and frames the grid in black, closer on screen.
  bool fillBackground = true;
  QColor frameColour{128, 0, 0};
  int frameOffset = 3;
  // Where a number sits from its cell's upper left corner.
  int numberOffsetX = 2;
  int numberOffsetY = 0;
  // Screen drawings centre letters on whole units; paper keeps exact halves.
  bool roundLetterHalves = true;
  // Where letters are centred down the cell, from its top; 0 for the middle.
  double letterMiddle = 0;
  // A puzzle to hand out shows the black cells and numbers only.
  bool showLetters = true;
  // Width of the outlines and the frame in the painter's units; 0 is the
  // thinnest line of the device (window pixels).
  double lineWidth = 0;
  // Pages fill a black cell over its whole square, outlines included, so
  // that neighbouring black cells meet with no seam at any scale; the
  // window insets it by 2 pixels inside its outline.
  bool solidBlackCells = false;
};

// The one drawing of a grid, for the window, the preview page, the printer,
// the thumbnails and the bitmap: white background, dark red frame, cell
// outlines, letters centred in their cells, black cells inset by two units.
// Returns false, having stopped there, at a white cell whose answer slot
// holds "*" (a damaged solver file), when showing answers.
bool PaintGridCells(QPainter& painter, const crossword::Program& program, const GridStyle& style);

// White background two units around the grid of cols x rows cells (when
// filled) and the frame frameOffset units outside it.
void PaintGridBackground(QPainter& painter, const GridStyle& style, int cols, int rows);

// One cell with its upper left corner at (x, y): the outline, then `shown`
// centred when it is a letter, or the black square when `black`.
void PaintCell(QPainter& painter, const GridStyle& style, int x, int y, char shown, bool black);

// Letters of a miniature grid (previews of files and grid models): small
// enough to stay clear of the cell's lines at every cell size.
QFont MiniatureLetterFont(int cellSize);

// The number of a start cell, in its upper left corner.
void PaintCellNumber(QPainter& painter, const GridStyle& style, int col, int row, int number);

// Every number of CellNumbers, as the last rebuild assigned them.
void PaintCellNumbers(QPainter& painter, const crossword::Program& program, const GridStyle& style);

}  // namespace render
