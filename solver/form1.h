#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <functional>

#include "model/grid_view.h"
#include "model/program.h"
#include "platform/run_program.h"
#include "render/grid_geometry.h"

namespace dialogs {
class FontDialog;
}  // namespace dialogs

namespace platform {
class HintStrip;
class PersistentCanvas;
class SSCommand;
}  // namespace platform

namespace solver {

using platform::StartOptions;

// The solver's main window: open a crossword, enter answers in the numbered
// cells, check them against the clock, reset, save the player's letters.
class Form1 : public QMainWindow, public crossword::GridView {
  Q_OBJECT
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // `clock` tells the time for the solving clock; tests pass their own.
  Form1(crossword::Program& program, StartOptions options, Clock clock = &std::chrono::steady_clock::now);
  ~Form1() override;

  void StartUp();
  // The command-line file on the first call, then the refresh from the
  // scratch file; run on every activation and when a dialog hands back.
  void Activate();
  void Refresh();
  void AskSaveIfModified();

  void Open();
  void Save();
  void SaveAs();
  void Help();
  void About();
  void Exit();
  void CheckSolution();
  void ResetAnswers();

  // The page with the player's letters in place of the grid; Chiudi ends it.
  void ShowPreview();
  void ClosePreview();
  bool PreviewShown() const;
  void PrintCrossword();
  void ChooseFont();

  // Draws the player's letters; a damaged file ends the program.
  void RedrawGrid() override;

  // The mouse on the client area, in client pixels.
  void GridMouseMove(int x, int y);
  void EnterAnswer(Qt::MouseButton button, int x, int y);

  // Shows the answer dialog for (EditCol, EditRow, EditDir); tests replace it.
  std::function<void()> ShowAnswerDialog;

  platform::PersistentCanvas* Canvas() const { return canvas_; }
  platform::SSCommand* Button(int number) const { return commands_[number]; }
  QAction* Action(const QString& name) const;
  QString StatusText() const;
  QLabel* HintLabel() const;
  QWidget* OpenDialog() const { return openDialog_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolbar();
  void BuildMenus();
  void ShowHoverHelp(int number);
  void HandBack();
  render::WindowMetrics Metrics() const;
  void SetPointer(int shape);
  bool HasCrossword() const { return !program_.CurrentFile.empty(); }

  crossword::Program& program_;
  StartOptions options_;
  Clock clock_;
  QString CommandLineFile;
  bool exited_ = false;

  platform::PersistentCanvas* canvas_ = nullptr;
  platform::HintStrip* strip_ = nullptr;
  QLabel* Picture1 = nullptr;
  std::array<platform::SSCommand*, 16> commands_{};
  QMenu* MenuUtil = nullptr;
  QAction* Meno3 = nullptr;
  QPointer<QWidget> openDialog_;
  dialogs::FontDialog* fontDialog_ = nullptr;
};

}  // namespace solver
