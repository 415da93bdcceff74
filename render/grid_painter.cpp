/*
 * Draws a crossword grid with QPainter for screen and paper, taking position, sizes, fonts and
 * colours from a GridStyle. PaintGridCells paints the background and frame, then walks the layout
 * text row by row and hands the cells to PaintCell; numbers are a separate pass that the caller
 * makes afterwards, so that they land on top of the cells. Nothing is kept between calls. The
 * style's lineWidth picks between two ways of drawing: 0 gives device-thin pen lines, a positive
 * width gives filled bars centred on the coordinates.
 */
#include "grid_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "model/base/rounding.h"

namespace render {
namespace {

// Filled rectangle covering both corner points.
void FillBetween(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour) {
  // A QRect built from two points includes both, so the width is x2 - x1 + 1: from 10 to 14 fills
  // 5 units.
  painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
}

// Lines of a given width are filled bars kept this share of the width
// inside their edges: edges that lie on a raster's pixel borders, give or
// take the rounding of a PDF's numbers, then never darken the pixel beside.
constexpr double EdgeInset = 1.0 / 32;

// Outline drawn on both corner points; `width` 0 is the device's thinnest.
void OutlineBetween(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour, double width) {
  if (width <= 0) {
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
    return;
  }
  // For width 1 this is 0.5 - 0.03125 = 0.46875, so a line at 5 covers 4.53125 to 5.46875. The
  // bars also reach past their ends by this much, which closes the corners.
  const double half = width / 2 - width * EdgeInset;
  const auto bar = [&](double left, double top, double right, double bottom) {
    painter.fillRect(QRectF(QPointF(left - half, top - half), QPointF(right + half, bottom + half)), colour);
  };
  bar(x1, y1, x2, y1);
  bar(x1, y2, x2, y2);
  bar(x1, y1, x1, y2);
  bar(x2, y1, x2, y2);
}

void PaintCentredLetter(QPainter& painter, const GridStyle& style, int x, int y, char letter) {
  // The cast keeps bytes above 127 from being sign-extended, so they become the characters 128 to
  // 255.
  const QString text(QChar(static_cast<unsigned char>(letter)));
  const QFontMetricsF metrics(style.letterFont, painter.device());
  double halfWidth = metrics.horizontalAdvance(text) / 2;
  double halfHeight = metrics.height() / 2;
  if (style.roundLetterHalves) {
    halfWidth = crossword::RoundHalfEven(halfWidth);
    halfHeight = crossword::RoundHalfEven(halfHeight);
  }
  const double textX = x + style.cellSize / 2.0 - halfWidth;
  const double middle = style.letterMiddle > 0 ? style.letterMiddle : style.cellSize / 2.0;
  // textY is the top of the letter's line box; drawText wants the baseline, hence the ascent added
  // below.
  const double textY = y + middle - halfHeight;
  // Measured in this font, drawn in it: a thumbnail's painter comes with the widget's own.
  painter.setFont(style.letterFont);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(textX, textY + metrics.ascent()), text);
}

}  // namespace

void PaintGridBackground(QPainter& painter, const GridStyle& style, int cols, int rows) {
  const int right = style.left + style.cellSize * cols;
  const int bottom = style.top + style.cellSize * rows;
  if (style.fillBackground) {
    FillBetween(painter, style.left - 2, style.top - 2, right + 2, bottom + 2, Qt::white);
  }
  const int out = style.frameOffset;
  OutlineBetween(painter, style.left - out, style.top - out, right + out, bottom + out, style.frameColour,
                 style.lineWidth);
}

void PaintCell(QPainter& painter, const GridStyle& style, int x, int y, char shown, bool black) {
  const int size = style.cellSize;
  OutlineBetween(painter, x, y, x + size, y + size, Qt::black, style.lineWidth);
  // With letters hidden, a white cell falls through to the black tests, fails them and keeps just
  // its outline.
  if (shown != '*' && shown != '.' && style.showLetters) {
    PaintCentredLetter(painter, style, x, y, shown);
  } else if (black && style.solidBlackCells) {
    const double half = style.lineWidth / 2 - style.lineWidth * EdgeInset;
    painter.fillRect(QRectF(QPointF(x - half, y - half), QPointF(x + size + half, y + size + half)), Qt::black);
  } else if (black) {
    FillBetween(painter, x + 2, y + 2, x + size - 2, y + size - 2, Qt::black);
  }
}

QFont MiniatureLetterFont(int cellSize) {
  QFont font("Arial");
  // Integer arithmetic: a cell of 20 gives 14 pixels; a cell of 6 would give 4 and is raised to 5.
  font.setPixelSize(std::max(5, cellSize * 7 / 10));
  return font;
}

bool PaintGridCells(QPainter& painter, const crossword::Program& program, const GridStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(style.letterFont);
  PaintGridBackground(painter, style, program.GridCols, program.GridRows);

  bool valid = true;
  for (int r = 1; r <= program.GridRows && valid; ++r) {
    // Rows follow the header lines, two characters a cell: its content, then its answer slot.
    // Index 4 is thus column 3, and a line that ends after a content reads as '.' for the answer.
    const std::string& line = program.LayoutLines[r + crossword::HeaderLineCount];
    for (std::size_t j = 0; j < line.size(); j += 2) {
      const char content = line[j];
      const char answer = j + 1 < line.size() ? line[j + 1] : '.';
      const char shown = style.showAnswers ? answer : content;
      if (style.showAnswers && content != '*' && answer == '*') {
        // Ends both loops, but the restore below still runs; cells painted so far stay.
        valid = false;
        break;
      }
      const int c = 1 + static_cast<int>(j / 2);
      PaintCell(painter, style, style.left + (c - 1) * style.cellSize, style.top + (r - 1) * style.cellSize,
                shown, content == '*');
    }
  }
  painter.restore();
  return valid;
}

void PaintCellNumber(QPainter& painter, const GridStyle& style, int col, int row, int number) {
  painter.save();
  painter.setFont(style.numberFont);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(style.numberFont, painter.device());
  const double x = style.left + (col - 1) * style.cellSize + style.numberOffsetX;
  const double y = style.top + (row - 1) * style.cellSize + style.numberOffsetY;
  painter.drawText(QPointF(x, y + metrics.ascent()), QString::number(number));
  painter.restore();
}

void PaintCellNumbers(QPainter& painter, const crossword::Program& program, const GridStyle& style) {
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      if (program.CellNumbers(c, r) > 0) {
        PaintCellNumber(painter, style, c, r, program.CellNumbers(c, r));
      }
    }
  }
}

}  // namespace render
