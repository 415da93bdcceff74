/*
 * Draws placed words letter by letter straight onto the canvas image, without a redraw of the
 * grid, and switches the busy pointer. Positions come from the program's cell size and grid
 * origin.
 */
#include "extraction_host.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "model/base/rounding.h"
#include "platform/persistent_canvas.h"
#include "platform/screen_pointer.h"
#include "render/grid_geometry.h"

namespace editor {

void WindowExtractionHost::SetBusy(bool busy) {
  platform::SetScreenPointer(program_, busy ? platform::PointerHourglass : platform::PointerDefault);
}

void WindowExtractionHost::ShowPlacedWord(int col, int row, int dir, std::string_view word) {
  const int size = program_.CellSize;
  // Half the side of the white square behind a letter: half the number
  // font's size, which the window holds after a redraw, plus two.
  const int clearHalf = crossword::RoundHalfEven(render::NumberPoints / 2) + 2;
  QFont font(QString::fromStdString(program_.GridFontName));
  // A cell size of 35 gives 20 points and one of 70 gives 40; small cells stop at the least letter
  // size.
  font.setPointSizeF(std::max(size / 35.0 * 20, render::EditorMinLetterPoints));

  QPainter painter(&canvas_.Image());
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  QRect touched;
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int c = dir == crossword::Across ? col + static_cast<int>(k) : col;
    const int r = dir == crossword::Across ? row : row + static_cast<int>(k);
    // The centre of the cell, with columns counted from 1: GridLeft 10, size 30 and column 3 give
    // 10 + 60 + 15 = 85.
    const int x = crossword::RoundHalfEven(program_.GridLeft + (c - 1) * size + size / 2.0);
    const int y = crossword::RoundHalfEven(program_.GridTop + (r - 1) * size + size / 2.0);
    const QRect square(QPoint(x - clearHalf, y - clearHalf), QPoint(x + clearHalf, y + clearHalf));
    painter.fillRect(square, Qt::white);
    // Read as unsigned, so an accented Latin-1 letter keeps its code instead of turning negative.
    const QString letter(QChar(static_cast<unsigned char>(word[k])));
    const int w = crossword::RoundHalfEven(metrics.horizontalAdvance(letter) / 2);
    const int h = crossword::RoundHalfEven(metrics.height() / 2);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x - w, y - h + metrics.ascent()), letter);
    touched |= QRect(x - size / 2, y - size / 2, size, size);
  }
  // Painting on the image ends before the canvas repaints, and only the cells of this word are
  // repainted.
  painter.end();
  canvas_.repaint(touched);
}

}  // namespace editor
