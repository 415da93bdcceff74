#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "model/grid/grid_cursor.h"
#include "model/grid/program.h"
#include "model/solving/answer_marks.h"

class QImage;
class QKeyEvent;
class QWidget;

namespace solver {

// Typing the answers straight into the solver's grid. A click selects a
// white cell and its word (a second click on it switches direction); letters
// go into the answer slots and move on along the word, Backspace clears and
// goes back, the arrows move, Tab and Shift+Tab go to the next and previous
// word, Enter opens the answer dialog of the current word. Every letter is
// committed as the dialog's answers are. The current word is drawn
// highlighted over the grid, wrong letters found by a check are struck
// through in red until they change, revealed letters carry a small corner.
// Works only while answers may be entered (ToolMode Words).
class GridTyping : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    // Shows the current word's clue (the hint strip).
    std::function<void(const QString&)> showClue;
    // The answer dialog for the word starting at (col, row) in dir.
    std::function<void(int col, int row, int dir)> enterAnswer;
    // Redraws the grid; the window then calls PaintOverlay.
    std::function<void()> redraw;
  };

  // Keys reach `canvas`, which takes the focus on a click.
  GridTyping(crossword::Program& program, QWidget& canvas, Hooks hooks, QObject* parent);

  // A click on the cell; false for a black cell. `pointedDir` is the word
  // the pointer names over a start cell (0 elsewhere): the click takes it,
  // unless that word is already the current one, when the click turns to
  // the other word as a second click does.
  bool Click(crossword::CellPosition cell, int pointedDir = 0);
  // Makes (col, row, dir) the current word, at its start cell.
  void SelectWord(int col, int row, int dir);
  // One key of the player; false for keys that are not the grid's.
  bool Key(QKeyEvent& event);

  // "Controlla parola", "Controlla lettera": marks the wrong letters of the
  // current word or cell and tells how many in the strip; reveals nothing.
  void CheckWord();
  void CheckLetter();
  // "Rivela lettera": the crossword's letter in the current cell, committed.
  void RevealLetter();
  int RevealedCount() const { return marks_.RevealedCount(); }
  // What a save keeps of the reveals, and what an opened game takes up.
  crossword::AnswerMarks& Marks() { return marks_; }
  // While the player's pause holds the clock, nothing is typed, checked
  // or revealed.
  void Hold(bool held) { held_ = held; }

  // A new game (another crossword, or the answers reset): no marks, no
  // revealed letters, nothing selected.
  void NewGame();
  // The current word's clue back in the strip, when there is one.
  void ShowClue();

  // Draws the current word, the marks and the revealed corners over the
  // grid just drawn on `image`; nothing unless answers may be entered.
  void PaintOverlay(QImage& image);

  const crossword::GridCursor& Cursor() const { return cursor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TypeLetter(char letter);
  void Erase(bool goBack);
  void Commit();
  void Moved();
  bool Active() const {
    return program_.ToolMode == crossword::ToolMode::Words && !program_.CurrentFile.empty() && !held_;
  }

  crossword::Program& program_;
  QWidget& canvas_;
  Hooks hooks_;
  crossword::GridCursor cursor_;
  crossword::AnswerMarks marks_;
  bool held_ = false;
};

// The letter a typed text stands for: "a"-"z" and "A"-"Z" in capitals, an
// accented vowel as its plain capital; 0 for anything else.
char TypedLetter(const QString& text);

}  // namespace solver
