/*
 * Draws the open crossword on the window's image and stores the cell size and grid corner it used
 * in the program, where the typing overlay reads them back to find its cells. The geometry comes
 * first because the fonts and the cell positions are taken from it; the numbers come last, over
 * cells already painted.
 */
#include "redraw_grid.h"

#include <QPainter>

#include "grid_painter.h"
#include "model/grid/word_slots.h"

namespace render {

QString GridCaption(const crossword::Program& program) {
  const QString name = program.Kind == crossword::ProgramKind::Editor ? "Quadrivo" : "Dipanero";
  return QString("%1 - Cruciverba %2x%3  %4")
      .arg(name)
      .arg(program.GridCols)
      .arg(program.GridRows)
      .arg(QString::fromStdString(program.CurrentFile));
}

void UseScreenResolution(QImage& image) {
  // An inch is 0.0254 metres, so 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
  const int dotsPerMeter = qRound(96 / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

bool RedrawGrid(crossword::Program& program, QImage& image, const WindowMetrics& window) {
  image.fill(WindowBackground());
  program.GridLeft = 6;
  program.GridTop = 6;
  if (program.GridFontName.empty()) {
    program.GridFontName = "Arial";
  }
  const GridGeometry geometry = WindowGridGeometry(window, program.GridCols, program.GridRows, program.Kind);
  program.CellSize = geometry.cellSize;
  program.GridLeft = geometry.gridLeft;
  program.GridTop = geometry.gridTop;

  GridStyle style;
  style.left = geometry.gridLeft;
  style.top = geometry.gridTop;
  style.cellSize = geometry.cellSize;
  style.letterFont = QFont(QString::fromStdString(program.GridFontName));
  style.letterFont.setBold(program.WindowFontBold);
  style.letterFont.setItalic(program.WindowFontItalic);
  style.letterFont.setPointSizeF(geometry.letterPoints);
  style.numberFont = style.letterFont;
  style.numberFont.setPointSizeF(NumberPoints);
  style.showAnswers = program.Kind == crossword::ProgramKind::Solver;

  QPainter painter(&image);
  crossword::RefillCellLetters(program);
  // Leaving here skips BuildSlots, so a grid that could not be drawn gets neither a new numbering
  // nor its numbers.
  if (!PaintGridCells(painter, program, style)) {
    return false;
  }
  crossword::BuildSlots(
      program, [&](int col, int row, int number) { PaintCellNumber(painter, style, col, row, number); });
  return true;
}

}  // namespace render
