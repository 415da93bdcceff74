/*
 * Turns key events into letters and cursor moves for the crossword grid, and tints the cursor's
 * word and cell on the drawn image. The key functions report what they did not recognise by
 * returning 0 or false. All the state lies in the GridCursor and Program passed in.
 */
#include "grid_cursor_keys.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace frame {
namespace {

using crossword::CellPosition;

// Multiplied into the white cells.
const QColor WordTint(255, 250, 170);
// Where the cell also lies in the word, both tints multiply: white's blue goes from 255 to 170,
// then to 170 * 90 / 255 = 60.
const QColor CellTint(255, 205, 90);

// Cells count from 1: with GridLeft 40 and CellSize 30, column 3 starts at 40 + 2 * 30 = 100.
QRect CellRect(const crossword::Program& program, CellPosition cell) {
  return {program.GridLeft + (cell.col - 1) * program.CellSize,
          program.GridTop + (cell.row - 1) * program.CellSize, program.CellSize, program.CellSize};
}

}  // namespace

char GridLetter(const QString& text) {
  if (text.size() != 1) {
    return 0;
  }
  // Form D puts the base letter first and its accent after it, so at(0) is the bare letter.
  const QString plain = text.normalized(QString::NormalizationForm_D);
  const QChar first = plain.at(0).toUpper();
  return first >= QLatin1Char('A') && first <= QLatin1Char('Z') ? static_cast<char>(first.unicode()) : 0;
}

bool MoveGridCursor(crossword::GridCursor& cursor, const crossword::Program& program, const QKeyEvent& event) {
  // Shift and the keypad flag pass, so Shift+Left moves like Left.
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
    return false;
  }
  switch (event.key()) {
    case Qt::Key_Left:
      cursor.Move(program, -1, 0);
      return true;
    case Qt::Key_Right:
      cursor.Move(program, 1, 0);
      return true;
    case Qt::Key_Up:
      cursor.Move(program, 0, -1);
      return true;
    case Qt::Key_Down:
      cursor.Move(program, 0, 1);
      return true;
    case Qt::Key_Tab:
      cursor.NextWord(program, event.modifiers().testFlag(Qt::ShiftModifier));
      return true;
    case Qt::Key_Backtab:
      cursor.NextWord(program, true);
      return true;
    default:
      return false;
  }
}

void PaintGridCursor(const crossword::GridCursor& cursor, const crossword::Program& program, QImage& image) {
  if (!cursor.HasCell() || program.CellSize <= 0) {
    return;
  }
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  // The inset of one pixel leaves the cell's border untinted.
  for (CellPosition cell : cursor.Word(program)) {
    painter.fillRect(CellRect(program, cell).adjusted(1, 1, -1, -1), WordTint);
  }
  painter.fillRect(CellRect(program, cursor.Cell()).adjusted(1, 1, -1, -1), CellTint);
}

}  // namespace frame
