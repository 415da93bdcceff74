/*
 * Turns clicks and key presses on the canvas into changes of single cells, each committed as soon
 * as it is made. The event filter hands keys to Key, which tries cursor movement first, then
 * erasing, Enter and letters. What ties commits together is step_: it grows when a click, a
 * movement key, Select or the word dialog places the cursor, and stays the same while letters are
 * typed, so that a run of them is undone as one change.
 */
#include "grid_letters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "frame/grid_cursor_keys.h"
#include "model/base/capacity.h"
#include "model/grid/word_entry.h"
#include "model/history/commit.h"

namespace editor {

using crossword::CellPosition;

GridLetters::GridLetters(crossword::Program& program, QWidget& canvas, crossword::UndoHistory& history,
                         Hooks hooks, QObject* parent)
    : QObject(parent), program_(program), canvas_(canvas), history_(history), hooks_(std::move(hooks)) {
  canvas_.setFocusPolicy(Qt::ClickFocus);
  canvas_.installEventFilter(this);
}

bool GridLetters::Click(CellPosition cell) {
  if (!Active()) {
    return false;
  }
  canvas_.setFocus();
  if (!cursor_.Click(program_, cell)) {
    return false;
  }
  Moved();
  return true;
}

void GridLetters::Select(CellPosition cell, int dir) {
  canvas_.setFocus();
  cursor_.Select(program_, cell, dir);
  Moved();
}

bool GridLetters::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &canvas_ && event->type() == QEvent::KeyPress) {
    return Key(static_cast<const QKeyEvent&>(*event));
  }
  return QObject::eventFilter(watched, event);
}

bool GridLetters::Key(const QKeyEvent& event) {
  if (!Active() || !cursor_.HasCell()) {
    return false;
  }
  if (frame::MoveGridCursor(cursor_, program_, event)) {
    Moved();
    return true;
  }
  // Shift and the keypad flag can accompany plain typing; with another modifier, such as Ctrl, the
  // key is left to the canvas.
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
    return false;
  }
  switch (event.key()) {
    case Qt::Key_Backspace:
      Erase(true);
      return true;
    case Qt::Key_Delete:
      Erase(false);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const std::vector<CellPosition> word = cursor_.Word(program_);
      if (!word.empty() && hooks_.editWord) {
        const int dir = cursor_.Dir();
        hooks_.editWord(word.front().col, word.front().row, dir);
        // The dialog may have changed the grid, so the cursor is checked against it again before
        // the redraw.
        cursor_.Validate(program_);
        Moved();
      }
      return true;
    }
    default:
      if (const char letter = frame::GridLetter(event.text()); letter != 0) {
        SetLetter(letter);
        cursor_.Advance(program_);
        Commit();
        return true;
      }
      return false;
  }
}

void GridLetters::SetLetter(char letter) {
  const CellPosition cell = cursor_.Cell();
  // One letter fills one cell, so the direction passed here makes no difference.
  crossword::WriteWordIntoGrid(program_, cell.col, cell.row, crossword::Across, std::string(1, letter));
}

// Backspace in a filled cell clears it and then goes back; in an empty cell it goes back first and
// clears the cell it reaches. Where there is no cell to go back to, nothing is committed.
void GridLetters::Erase(bool goBack) {
  // The cell's content character in its grid line (1-based lines, header first).
  const CellPosition cell = cursor_.Cell();
  // Cell contents take every other character of the line: column 3 is at index 4.
  const bool empty = program_.LayoutLines[cell.row + crossword::HeaderLineCount][2 * cell.col - 2] == '.';
  if (goBack && empty) {
    if (!cursor_.Retreat(program_)) {
      return;
    }
    SetLetter('.');
  } else {
    SetLetter('.');
    if (goBack) {
      cursor_.Retreat(program_);
    }
  }
  Commit();
}

void GridLetters::Commit() {
  program_.Modified = true;
  history_.ContinueStep(step_);
  crossword::ReloadThroughScratch(program_);
}

void GridLetters::Moved() {
  ++step_;
  if (hooks_.redraw) {
    hooks_.redraw();
  }
}

void GridLetters::PaintOverlay(QImage& image) {
  if (!Active()) {
    return;
  }
  cursor_.Validate(program_);
  frame::PaintGridCursor(cursor_, program_, image);
}

}  // namespace editor
