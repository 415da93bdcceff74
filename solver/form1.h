#pragma once

#include <chrono>
#include <functional>

#include "frame/main_frame.h"

namespace solver {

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
  void CheckSolution();
  void ResetAnswers();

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
  // A damaged file ends the program.
  void OnGridNotDrawn() override;
  bool AsksToSaveAtExit() const override { return false; }

 private:
  void BuildCommands();

  Clock clock_;
};

}  // namespace solver
