/*
 * Turns clicks and keys on the canvas into answer letters in the program, and draws the cursor and
 * marks over the finished grid. Clicks come in through Click; keys arrive through an event filter
 * and go to Key, which moves the cursor, types, erases or asks for the answer dialog. A changed
 * letter ends in Commit and a mere move in Moved, and both bring the clue strip up to date. Player
 * actions first test Active, so nothing changes during a hold or without an open crossword.
 */
#include "grid_typing.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "frame/grid_cursor_keys.h"
#include "grid_typing_texts.h"
#include "model/base/windows1252.h"
#include "model/history/commit.h"
#include "model/solving/solving.h"

namespace solver {
namespace {

namespace texts = grid_typing_texts;
using crossword::CellPosition;

const QColor WrongMark(220, 0, 0);
const QColor RevealedMark(128, 0, 0);

// Columns and rows count from 1, hence the -1: with GridLeft 10 and CellSize 20, column 3 starts
// at 10 + 2 * 20 = 50.
QRect CellRect(const crossword::Program& program, CellPosition cell) {
  return {program.GridLeft + (cell.col - 1) * program.CellSize,
          program.GridTop + (cell.row - 1) * program.CellSize, program.CellSize, program.CellSize};
}

}  // namespace

char TypedLetter(const QString& text) { return frame::GridLetter(text); }

GridTyping::GridTyping(crossword::Program& program, QWidget& canvas, Hooks hooks, QObject* parent)
    : QObject(parent), program_(program), canvas_(canvas), hooks_(std::move(hooks)) {
  canvas_.setFocusPolicy(Qt::ClickFocus);
  // The filter sees a key before the canvas does. QWidget would otherwise use Tab and Shift+Tab to
  // move the focus, and they would not reach the grid.
  canvas_.installEventFilter(this);
}

bool GridTyping::Click(CellPosition cell, int pointedDir) {
  if (!Active()) {
    return false;
  }
  canvas_.setFocus();
  // Over a start cell the pointer names a direction, and the first click takes that word. When
  // that very word is already current, the click falls through to the cursor's own Click, which
  // can turn to the other word.
  const bool current = cursor_.HasCell() && cursor_.Cell() == cell && cursor_.Dir() == pointedDir;
  if (pointedDir != 0 && !current) {
    cursor_.Select(program_, cell, pointedDir);
  } else if (!cursor_.Click(program_, cell)) {
    return false;
  }
  Moved();
  return true;
}

void GridTyping::SelectWord(int col, int row, int dir) {
  cursor_.Select(program_, {col, row}, dir);
  Moved();
}

bool GridTyping::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &canvas_ && event->type() == QEvent::KeyPress) {
    return Key(static_cast<QKeyEvent&>(*event));
  }
  return QObject::eventFilter(watched, event);
}

bool GridTyping::Key(QKeyEvent& event) {
  if (!Active()) {
    return false;
  }
  // Shift and the keypad flag are dropped so that capitals, Shift+Tab and the keypad's Enter still
  // count. Ctrl, Alt and the like leave the key to others, such as the menu's Ctrl+K.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::NoModifier) {
    return false;
  }
  if (frame::MoveGridCursor(cursor_, program_, event)) {
    Moved();
    return true;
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
      if (!word.empty() && hooks_.enterAnswer) {
        hooks_.enterAnswer(word.front().col, word.front().row, cursor_.Dir());
      }
      return true;
    }
    default:
      if (const char letter = TypedLetter(event.text()); letter != 0) {
        TypeLetter(letter);
        return true;
      }
      return false;
  }
}

void GridTyping::TypeLetter(char letter) {
  if (!cursor_.HasCell()) {
    return;
  }
  const CellPosition cell = cursor_.Cell();
  crossword::SetAnswerLetter(program_, cell, letter);
  cursor_.Advance(program_);
  Commit();
}

// Backspace on a filled cell clears it and steps back; on an empty one it steps back first and
// clears there. With C, A and an empty third cell under the cursor, the first Backspace clears A
// and the second clears C. Canc clears in place.
void GridTyping::Erase(bool goBack) {
  if (!cursor_.HasCell()) {
    return;
  }
  if (goBack && crossword::AnswerLetter(program_, cursor_.Cell()) == '.') {
    // With no cell to go back to, no letter changed, so the crossword is neither marked as
    // modified nor reloaded.
    if (!cursor_.Retreat(program_)) {
      Moved();
      return;
    }
    crossword::SetAnswerLetter(program_, cursor_.Cell(), '.');
  } else {
    crossword::SetAnswerLetter(program_, cursor_.Cell(), '.');
    if (goBack) {
      cursor_.Retreat(program_);
    }
  }
  Commit();
}

// The shared end of typing, erasing and revealing. It runs after the cursor has moved, so the clue
// is that of the word it now stands in.
void GridTyping::Commit() {
  program_.Modified = true;
  crossword::ReloadThroughScratch(program_);
  ShowClue();
}

void GridTyping::Moved() {
  if (hooks_.redraw) {
    hooks_.redraw();
  }
  ShowClue();
}

void GridTyping::ShowClue() {
  const std::vector<CellPosition> word = cursor_.Word(program_);
  if (word.empty() || !hooks_.showClue) {
    return;
  }
  // Number and definition are stored under the word's first cell, wherever the cursor is. Number
  // 12 across with definition Felino gives " 12 oriz. - Felino ".
  const CellPosition start = word.front();
  const int dir = cursor_.Dir();
  const QString definition =
      QString::fromStdString(crossword::Utf8FromWindows1252(program_.Definitions(start.col, start.row, dir)));
  hooks_.showClue(" " + QString::number(program_.CellNumbers(start.col, start.row)) +
                  (dir == crossword::Across ? texts::AcrossClue : texts::DownClue) + definition + " ");
}

void GridTyping::CheckWord() {
  if (!Active()) {
    return;
  }
  const int wrong = marks_.CheckLetters(program_, cursor_.Word(program_));
  hooks_.redraw();
  if (hooks_.showClue && cursor_.HasCell()) {
    hooks_.showClue(wrong == 0   ? QString(texts::NothingWrong)
                    : wrong == 1 ? QString(texts::OneWrong)
                                 : QString::number(wrong) + texts::SomeWrong);
  }
}

void GridTyping::CheckLetter() {
  if (!Active() || !cursor_.HasCell()) {
    return;
  }
  // A single cell gives a count of 0 or 1, so the plural text is not needed here.
  const int wrong = marks_.CheckLetters(program_, {cursor_.Cell()});
  hooks_.redraw();
  if (hooks_.showClue) {
    hooks_.showClue(wrong == 0 ? texts::NothingWrong : texts::OneWrong);
  }
}

void GridTyping::RevealLetter() {
  if (!Active() || !cursor_.HasCell()) {
    return;
  }
  if (marks_.Reveal(program_, cursor_.Cell())) {
    Commit();
  }
}

void GridTyping::NewGame() {
  marks_.Clear();
  cursor_.Deselect();
}

void GridTyping::PaintOverlay(QImage& image) {
  if (!Active() || program_.CellSize <= 0) {
    return;
  }
  // Cursor and marks are checked against the present grid before drawing, since letters or cells
  // may have changed since the last paint.
  cursor_.Validate(program_);
  marks_.Forget(program_);
  frame::PaintGridCursor(cursor_, program_, image);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const int size = program_.CellSize;
  for (CellPosition cell : marks_.RevealedShown(program_)) {
    const QRect r = CellRect(program_, cell);
    // A quarter of the cell but at least 4 pixels: size 40 gives 10, size 12 gives 4 instead of 3.
    const int corner = std::max(4, size / 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RevealedMark);
    painter.drawPolygon(QPolygon({QPoint(r.right() - corner, r.top() + 1), QPoint(r.right(), r.top() + 1),
                                  QPoint(r.right(), r.top() + 1 + corner)}));
  }
  painter.setPen(QPen(WrongMark, std::max(2, size / 14), Qt::SolidLine, Qt::RoundCap));
  for (CellPosition cell : marks_.WrongShown(program_)) {
    const QRect r = CellRect(program_, cell).adjusted(size / 6, size / 6, -size / 6, -size / 6);
    painter.drawLine(r.bottomLeft(), r.topRight());
  }
}

}  // namespace solver
