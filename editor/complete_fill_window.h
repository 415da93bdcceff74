#pragma once

#include <QDialog>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "model/fill/complete_fill.h"
#include "model/fill/free_fill.h"
#include "model/fill/theme_placement.h"
#include "model/grid/program.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace platform {
class PersistentCanvas;
}

namespace editor {

// The command "Riempimento completo": asks first, with the choice of the
// quality ("veloce", "buona", "migliore"), fills on a worker thread
// behind a progress window whose Annulla stops it at any moment, shows the
// best fill so far on the grid, then commits the fill through the scratch
// file (Modified set, definitions of changed words emptied) or says why
// there is none and leaves the crossword as it was; a fill ends with its
// average score and weakest words. Returns when done. A new seed every run.
// The question is the dialog of CompleteFillChoice, with the quality and
// whether the fill may add black cells (half-turn symmetric when
// `symmetric`); then the added black cells are shown on the grid and kept
// only when the user accepts them, as one change.
void RunCompleteFill(crossword::Program& program, platform::PersistentCanvas& canvas, QWidget* parent,
                     bool symmetric = false);

struct CompleteFillSettings {
  std::uint64_t seed = 1;
  std::chrono::steady_clock::duration timeLimit = std::chrono::seconds(30);
  crossword::FillQuality quality = crossword::FillQuality::Good;
  // Ask before filling with the message of the complete fill; false when
  // the caller has asked already.
  bool ask = true;
  // Black cells added where the words need them, at most blackShare of all
  // cells.
  bool addBlacks = false;
  double blackShare = crossword::DefaultBlackShare;
  bool symmetric = false;
  // "Parole a tema": the list as the setter typed it (UTF-8); checked and
  // placed before the fill, the words that fit nowhere named and left out
  // when the user agrees.
  std::string themeList;
  // The words the worker places; filled from themeList.
  std::vector<crossword::ThemeWord> themeWords;
};

void RunCompleteFill(crossword::Program& program, platform::PersistentCanvas& canvas, QWidget* parent,
                     const CompleteFillSettings& settings);

// What the worker found.
struct CompleteFillOutcome {
  std::vector<crossword::FillConflict> conflicts;  // when not empty, no search was made
  crossword::FillResult result;
  crossword::FreeFillResult freeResult;  // with addBlacks, instead of result
  crossword::ThemePlacement placement;    // with theme words
};

// The progress window. The index of the program's level is built on the
// worker the first time and kept for later runs at the same level.
class CompleteFillWindow : public QDialog {
  Q_OBJECT
 public:
  CompleteFillWindow(crossword::Program& program, platform::PersistentCanvas& canvas,
                     const CompleteFillSettings& settings, QWidget* parent);
  ~CompleteFillWindow() override;

  // Starts the worker and shows the window modally until the worker ends.
  CompleteFillOutcome Run();

  QPushButton* CancelButton() const { return cancel_; }
  QString ProgressText() const;

 protected:
  void reject() override;

 private:
  void Poll();
  void ShowBest(const crossword::FillRows& rows);

  crossword::Program& program_;
  platform::PersistentCanvas& canvas_;
  const CompleteFillSettings settings_;
  const crossword::FillRows rows_;
  QLabel* label_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  QTimer* timer_;

  std::thread worker_;
  std::atomic<bool> cancelRequested_ = false;
  std::atomic<bool> finished_ = false;
  std::mutex mutex_;
  std::optional<crossword::FillProgress> latest_;  // guarded by mutex_
  CompleteFillOutcome outcome_;                    // written by the worker before finished_
  crossword::FillRows shown_;
};

}  // namespace editor
