#pragma once

#include <chrono>
#include <functional>

#include "frame/main_frame.h"

namespace solver {

class GridTyping;
class SolveClock;
using platform::StartOptions;

// The solver's main window. On top of the shared frame it adds: answer
// entry on the numbered cells through the answer dialog, the check against
// the solving clock, the reset of the answers, and its help text.
class Form1 : public frame::MainFrame {
  Q_OBJECT
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // `clock` tells the time for the solving clock; tests pass their own.
  Form1(crossword::Program& program, StartOptions options, Clock clock = &std::chrono::steady_clock::now);

  void Help();
  // "Pausa": the clock held (or let go again) and the grid closed to input.
  void HoldClock(bool held);
  void CheckSolution();
  void ResetAnswers();
  // "Controlla parola", "Controlla lettera", "Rivela lettera" on the word
  // and cell being typed into.
  void CheckWord();
  void CheckLetter();
  void RevealLetter();
  // The answer dialog for the word starting at (col, row) in dir, then the
  // commit of what it gives back.
  void EnterAnswer(int col, int row, int dir);
  // Double click: the answer dialog of the word under the pointer, or of the
  // word being typed into.
  void GridDoubleClick(int x, int y);
  // The grid and, over it, the word being typed into and the marks.
  void RedrawGrid() override;

  GridTyping& Typing() const { return *typing_; }
  SolveClock& TimeShown() const { return *solveClock_; }

  // The mouse on the client area, in client pixels.
  void GridMouseMove(int x, int y) override;
  void GridMouseDown(Qt::MouseButton button, int x, int y) override;

  // Shows the answer dialog for (EditCol, EditRow, EditDir); tests replace it.
  std::function<void()> ShowAnswerDialog;

 protected:
  void OnCommandLineFileOpened() override;
  void OnImported() override;
  void OnHandBack() override;
  void OnPreviewClosed() override;
  void OnSaved() override;
  void OnFileWritten() override;
  // The time played and the reveals go into the file with the answers.
  void BeforeSave() override;
  // A damaged file ends the program.
  void OnGridNotDrawn() override;
  bool AsksToSaveAtExit() const override { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildCommands();
  // Another crossword or a reset: marks, revealed letters and the selection go.
  void StartNewGame();
  // An opened file that kept its game: the clock goes on from the time
  // played, and its revealed letters are counted and marked again.
  void TakeUpSavedGame();

  Clock clock_;
  GridTyping* typing_ = nullptr;
  SolveClock* solveClock_ = nullptr;
  std::chrono::steady_clock::time_point gameStart_{};
};

}  // namespace solver
