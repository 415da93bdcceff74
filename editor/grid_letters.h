#pragma once

#include <QObject>

#include <functional>

#include "model/grid/grid_cursor.h"
#include "model/grid/program.h"
#include "model/history/undo_history.h"

class QImage;
class QKeyEvent;
class QWidget;

namespace editor {

// Typing the crossword's letters straight into the editor's grid. A click on
// a white cell puts the cursor there with its word (a second click turns to
// the other word); a letter goes into the cell and the cursor moves on along
// the word, Backspace clears and goes back, Delete clears, the arrows, Tab
// and Shift+Tab move, Enter opens the word dialog of the current word (for
// its definition). Every letter is committed through the scratch copy; the
// letters typed into one word, one after the other, are one change to undo.
// Keys reach `canvas`, which takes the focus on a click.
class GridLetters : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    // Whether typing is possible now (a crossword open, no cell tool, no
    // preview).
    std::function<bool()> active;
    // The word dialog for the word starting at (col, row) in dir.
    std::function<void(int col, int row, int dir)> editWord;
    // Redraws the grid; the window then calls PaintOverlay.
    std::function<void()> redraw;
  };
  GridLetters(crossword::Program& program, QWidget& canvas, crossword::UndoHistory& history, Hooks hooks,
              QObject* parent);

  // A click on `cell`; false for a black cell or while typing is off.
  bool Click(crossword::CellPosition cell);
  // The cursor on `cell` with its word in `dir` (after the word dialog).
  void Select(crossword::CellPosition cell, int dir);
  // One key; false for keys that are not the grid's.
  bool Key(const QKeyEvent& event);
  // The cursor's word and cell over the grid just drawn; nothing while
  // typing is off.
  void PaintOverlay(QImage& image);
  const crossword::GridCursor& Cursor() const { return cursor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Active() const { return hooks_.active && hooks_.active(); }
  void SetLetter(char letter);
  void Erase(bool goBack);
  void Commit();
  // The cursor went elsewhere: the next letter starts another change.
  void Moved();

  crossword::Program& program_;
  QWidget& canvas_;
  crossword::UndoHistory& history_;
  Hooks hooks_;
  crossword::GridCursor cursor_;
  // Names the change the letters typed since the cursor last moved belong to.
  int step_ = 0;
};

}  // namespace editor
