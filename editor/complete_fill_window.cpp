/*
 * Runs a complete fill from the question to the stored result. RunCompleteFill passes the settings
 * to a modal window whose worker thread searches while a timer on the GUI thread shows the best
 * fill so far. The threads share the latest progress under a mutex, the cancel and finished flags,
 * and the outcome, which is read after the join. The search works on a copy of the grid's rows,
 * where '*' is a black cell and '.' an empty one; the model changes only once the window has gone.
 * A run without a fill ends in a message, an offer to add black cells or, when cancelled, silence.
 */
#include "complete_fill_window.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <random>

#include "complete_fill_choice.h"
#include "complete_fill_texts.h"
#include "dialogs/dialog_placement.h"
#include "extraction_host.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/fill_index.h"
#include "model/history/commit.h"
#include "platform/keyboard_hand_back.h"

namespace editor {
namespace {

namespace texts = complete_fill_texts;
using namespace crossword;

// The index of the last level filled at, kept while the program runs, so
// only the first fill at a level pays for reading the vocabulary and the
// editor's start-up pays nothing.
class IndexCache {
 public:
  // The lock is held while the index is built, so a second caller waits for it instead of building
  // another. A caller still using the old index keeps it alive after the cache has moved on to
  // another key.
  std::shared_ptr<const FillIndex> For(const Program& program) {
    Key key{program.VocabFile, program.VocabularyLevel, program.VocabCount, program.VocabTierEnds};
    std::lock_guard lock(mutex_);
    if (!index_ || !(key_ == key)) {
      // Dropped before the new one is built, so the cache does not hold two at once. If the build
      // throws, index_ stays empty and the next call builds again, whatever key_ says.
      index_.reset();
      index_ = std::make_shared<const FillIndex>(BuildFillIndex(program));
      key_ = key;
    }
    return index_;
  }

 private:
  // A difference in one field is enough to rebuild. A further input to BuildFillIndex would have
  // to be added here, or a change of it would go unnoticed.
  struct Key {
    std::filesystem::path file;
    VocabLevel level = VocabLevel::Extended;
    std::array<int, MaxWordLength + 1> counts{};
    TierEndTable tiers{};
    bool operator==(const Key&) const = default;
  };
  std::mutex mutex_;
  Key key_;
  std::shared_ptr<const FillIndex> index_;
};

IndexCache& SharedIndexCache() {
  static IndexCache cache;
  return cache;
}

// "(8, 1)": column and row as a pair that cannot be read as "8,1", a decimal
// number in Italian.
std::string CellName(int col, int row) {
  return QString(texts::CellName).arg(col).arg(row).toStdString();
}

// A fill drawn on the grid, with the definitions of its theme words where
// it has a placement, kept as one change when the user answers OK to
// `question` (which may speak of its numbers: they are the fill's), else
// the crossword as it was.
void KeepIfAccepted(Program& program, const FillRows& rows, const ThemePlacement* placement,
                    const std::function<std::string()>& question) {
  // Both are copied before the fill touches them, since a refusal puts back just these two. Were
  // ApplyFill to change another member of the program, that one would need a copy as well.
  const auto lines = program.LayoutLines;
  const auto definitions = program.Definitions;
  ApplyFill(program, rows);
  program.View->RedrawGrid();
  if (placement != nullptr) {
    ApplyThemeDefinitions(program, *placement);
  }
  if (program.Messages.Show({question(), texts::Title, MessageIcon::None, MessageButtons::OkCancel}) ==
      MessageAnswer::Ok) {
    program.ToolMode = crossword::ToolMode::None;
    program.Modified = true;
    ReloadThroughScratch(program);
    return;
  }
  program.LayoutLines = lines;
  program.Definitions = definitions;
  program.View->RedrawGrid();
}

// The black cells a free fill added, with its scores.
std::string DescribeFreeFill(const Program& program, const FillRows& before, const FreeFillResult& result,
                             const std::string& themeReport) {
  std::string cells;
  int listed = 0;
  for (int r = 0; r < static_cast<int>(result.rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(result.rows[r].size()); ++c) {
      // The count comes last in the test, so it grows only for black cells the fill added. The
      // first 40 are named; with 43, listed ends at 43 and the list closes with ", ...", while
      // with exactly 40 it does not.
      if (result.rows[r][c] == '*' && before[r][c] != '*' && listed++ < 40) {
        cells += (cells.empty() ? "" : ", ") + CellName(c + 1, r + 1);
      }
    }
  }
  if (listed > 40) {
    cells += ", ...";
  }
  const QLocale italian(QLocale::Italian);
  return QString(texts::AddedBlacks)
             .arg(result.addedBlackCells)
             .arg(result.blackCells)
             .arg(result.cellCount)
             .arg(italian.toString(100.0 * result.BlackShare(), 'f', 1))
             .toStdString() +
         (cells.empty() ? std::string() : texts::AddedCells + cells) + "; " + FillScoreSummary(program, result.fill) +
         themeReport + texts::KeepQuestion;
}

// After a grid with no fill as it is: asks whether to fill it again adding
// black cells, and does so when told.
bool FilledWithBlackCells(Program& program, platform::PersistentCanvas& canvas, QWidget* parent,
                          const CompleteFillSettings& settings, const std::string& why) {
  // A copy of the caller's settings, so the theme list and time limit carry over. This question
  // stands in for the usual one, hence ask is off, and the black share is one suggested for this
  // grid, not the caller's.
  CompleteFillSettings free = settings;
  free.ask = false;
  free.addBlacks = true;
  free.blackShare = SuggestedBlackShare(GridFillRows(program));
  const std::string text =
      why + "\r" +
      QString(texts::OfferBlacks).arg(QLocale(QLocale::Italian).toString(100.0 * free.blackShare, 'f', 0)).toStdString();
  if (program.Messages.Show({text, texts::Title, MessageIcon::None, MessageButtons::OkCancel}) !=
      MessageAnswer::Ok) {
    return false;
  }
  // This goes back into the function that called here, but once at most: with addBlacks set,
  // neither of the branches that make this offer can be reached.
  RunCompleteFill(program, canvas, parent, free);
  return true;
}

std::string DescribeGridRuleBreak(const GridRuleBreak& rule) {
  const std::string cell = CellName(rule.col, rule.row);
  switch (rule.kind) {
    case GridRuleBreak::Kind::LongRun:
      return texts::LongRun + cell;
    case GridRuleBreak::Kind::LoneCell:
      return texts::LoneCell + cell;
    case GridRuleBreak::Kind::Disconnected:
      return texts::Disconnected + cell;
    case GridRuleBreak::Kind::BlackBlock:
      return texts::BlackBlock + cell;
    case GridRuleBreak::Kind::Asymmetric:
      return texts::Asymmetric + cell;
  }
  return {};
}

// A grid without an empty cell leaves the fill nothing to do: said, and
// nothing asked.
bool TellIfNothingToFill(Program& program) {
  // One empty cell is enough to go on. No rows at all would also count as nothing to fill, so the
  // callers test the grid's size first.
  for (const std::string& row : GridFillRows(program)) {
    if (row.find('.') != std::string::npos) {
      return false;
    }
  }
  program.Messages.Show({texts::NothingToFill, texts::Title, MessageIcon::None, MessageButtons::Ok});
  return true;
}

}  // namespace

CompleteFillWindow::CompleteFillWindow(Program& program, platform::PersistentCanvas& canvas,
                                       const CompleteFillSettings& settings, QWidget* parent)
    : QDialog(parent),
      program_(program),
      canvas_(canvas),
      settings_(settings),
      rows_(GridFillRows(program)),
      label_(new QLabel(texts::Preparing, this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(texts::Cancel, this)),
      timer_(new QTimer(this)) {
  setObjectName("CompleteFillWindow");
  setWindowTitle(texts::Title);
  setModal(true);
  label_->setMinimumWidth(360);
  bar_->setRange(0, 1);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  cancel_->setObjectName("CancelFill");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  // As large as its contents and no larger: a window manager then draws no
  // resize handle along its bottom.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cancel_, &QPushButton::clicked, this, &CompleteFillWindow::reject);
  platform::TakeKeyboardWhileShown(*this, cancel_);
  connect(timer_, &QTimer::timeout, this, &CompleteFillWindow::Poll);
}

// Destroying a std::thread that is still joinable ends the program, so a worker that Run did not
// join is waited for here. The flag goes up first, or the wait could last as long as the search.
CompleteFillWindow::~CompleteFillWindow() {
  cancelRequested_ = true;
  if (worker_.joinable()) {
    worker_.join();
  }
}

// Starts the search, shows the window until Poll sees it finished, then hands over the outcome.
// The flags are not reset, so a window serves for one run.
CompleteFillOutcome CompleteFillWindow::Run() {
  worker_ = std::thread([this] {
    // Fetched on the worker, so the window can show its opening text while the vocabulary is read.
    // With theme words, TakeThemeWords has already put the index into the cache.
    const std::shared_ptr<const FillIndex> index = SharedIndexCache().For(program_);
    CompleteFillOutcome outcome;
    // A conflict skips all three searches below and leaves the result at its defaults, which is
    // why RunCompleteFill looks at the conflicts before it acts on an outcome.
    outcome.conflicts =
        settings_.addBlacks ? FindFreeFillConflicts(*index, rows_) : FindFillConflicts(*index, rows_);
    if (outcome.conflicts.empty() && !settings_.themeWords.empty()) {
      ThemeFillOptions options;
      options.fill.seed = settings_.seed;
      options.fill.quality = settings_.quality;
      options.fill.timeLimit = settings_.timeLimit;
      // The search is given the very flag that reject and the destructor raise; the worker is
      // joined before the window goes, so the pointer stays good.
      options.fill.cancel = &cancelRequested_;
      // Called off the GUI thread, where widgets must not be touched, so it only leaves the
      // progress for Poll; a newer one replaces one not yet shown. The other two searches do the
      // same.
      options.fill.progress = [this](const FillProgress& progress) {
        std::lock_guard lock(mutex_);
        latest_ = progress;
      };
      options.freeBlacks = settings_.addBlacks;
      options.blackShare = settings_.blackShare;
      options.symmetric = settings_.symmetric;
      ThemeFillResult themed = ThemeFill(*index, rows_, settings_.themeWords, options);
      outcome.result = std::move(themed.fill);
      outcome.freeResult = std::move(themed.freeFill);
      outcome.result.outcome = themed.outcome;
      outcome.result.elapsed = themed.elapsed;
      if (settings_.addBlacks) {
        // Copied, not moved: the free fill's own rows are still read when RunCompleteFill draws
        // and describes it.
        outcome.result.rows = outcome.freeResult.rows;
      }
      outcome.placement = std::move(themed.placement);
    } else if (outcome.conflicts.empty() && settings_.addBlacks) {
      FreeFillOptions options;
      options.fill.seed = settings_.seed;
      options.fill.quality = settings_.quality;
      options.fill.timeLimit = settings_.timeLimit;
      options.fill.cancel = &cancelRequested_;
      options.blackShare = settings_.blackShare;
      options.symmetric = settings_.symmetric;
      options.fill.progress = [this](const FillProgress& progress) {
        std::lock_guard lock(mutex_);
        latest_ = progress;
      };
      outcome.freeResult = FreeFill(*index, rows_, options);
      outcome.result.outcome = outcome.freeResult.outcome;
      outcome.result.rows = outcome.freeResult.rows;
    } else if (outcome.conflicts.empty()) {
      FillOptions options;
      options.seed = settings_.seed;
      options.quality = settings_.quality;
      options.timeLimit = settings_.timeLimit;
      options.cancel = &cancelRequested_;
      options.progress = [this](const FillProgress& progress) {
        std::lock_guard lock(mutex_);
        latest_ = progress;
      };
      outcome.result = CompleteFill(*index, rows_, options);
    }
    // Stored before finished_ goes up, as that tells Poll to close the window. It needs no lock:
    // the GUI thread reads outcome_ only after the join in Run.
    outcome_ = std::move(outcome);
    finished_ = true;
  });
  timer_->start(50);
  adjustSize();
  dialogs::CentreOnScreen(*this);
  exec();
  timer_->stop();
  worker_.join();
  return std::move(outcome_);
}

QString CompleteFillWindow::ProgressText() const { return label_->text(); }

// Escape and the window's close button come here too. QDialog::reject is not called, so the window
// stays until Poll sees the worker end; a second call changes nothing more.
void CompleteFillWindow::reject() {
  // The window closes once the worker has stopped, so nothing runs on after.
  cancelRequested_ = true;
  label_->setText(texts::Stopping);
  cancel_->setEnabled(false);
}

void CompleteFillWindow::Poll() {
  std::optional<FillProgress> progress;
  {
    std::lock_guard lock(mutex_);
    // Takes the progress and leaves latest_ empty, so each one is shown once. The drawing comes
    // after the lock is released and does not hold up the worker.
    progress.swap(latest_);
  }
  // After a cancel, late progress is dropped, or it would write over the text that says the fill
  // is stopping.
  if (progress && !cancelRequested_) {
    // The range comes first, as QProgressBar ignores a value outside it. Its end is at least 1,
    // because 0 to 0 would turn it into a busy bar.
    bar_->setRange(0, std::max(1, progress->slotCount));
    bar_->setValue(progress->bestFilled);
    // One measure in the text, the bar and the grid: the best so far.
    label_->setText(QString(texts::Progress).arg(progress->bestFilled).arg(progress->slotCount));
    ShowBest(progress->best);
  }
  // Closed with accept even after a cancel: Run ignores the dialog's code, and the outcome itself
  // says how the search ended.
  if (finished_) {
    QDialog::accept();
  }
}

// Paints only: the model keeps its letters, so a redraw of the grid wipes what is shown here, and
// RunCompleteFill relies on that when no fill came out.
void CompleteFillWindow::ShowBest(const FillRows& rows) {
  if (rows == shown_ || program_.CellSize <= 0) {
    return;
  }
  shown_ = rows;
  // The committed grid first, so no letter of an earlier best stays behind;
  // then each run of white cells of a row, drawn as the extraction draws a word.
  if (program_.View != nullptr) {
    program_.View->RedrawGrid();
  }
  WindowExtractionHost host(program_, canvas_);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const std::string& row = rows[r];
    // The loop header has no step: a black cell moves on by one, a run jumps to its end. "AB.*CD"
    // gives "AB " at column 1 (c = 0, end = 3), skips the cell at c = 3, then gives "CD" at column
    // 5.
    for (int c = 0; c < static_cast<int>(row.size());) {
      if (row[c] == '*') {
        ++c;
        continue;
      }
      int end = c;
      std::string letters;
      while (end < static_cast<int>(row.size()) && row[end] != '*') {
        letters += row[end] == '.' ? ' ' : row[end];
        ++end;
      }
      host.ShowPlacedWord(c + 1, r + 1, Across, letters);
      c = end;
    }
  }
}

namespace {

// The setter's list checked and placed once before the fill: a bad list is
// said and nothing done; the words that fit nowhere are named, and the fill
// goes on with the others only when the user says so.
bool TakeThemeWords(Program& program, CompleteFillSettings& run) {
  std::vector<ThemeListError> errors;
  std::vector<ThemeWord> words = ReadThemeList(run.themeList, errors);
  const FillRows rows = GridFillRows(program);
  if (errors.empty()) {
    errors = CheckThemeAgainstGrid(words, rows);
  }
  if (!errors.empty()) {
    std::string text = texts::ThemeBad;
    for (const ThemeListError& error : errors) {
      text += "\r" + DescribeThemeListError(error);
    }
    program.Messages.Show({text + texts::Unchanged, texts::Title, MessageIcon::None, MessageButtons::Ok});
    return false;
  }
  const std::shared_ptr<const FillIndex> index = SharedIndexCache().For(program);
  // A trial with the seed and black-cell settings of the run to come. It decides only which words
  // go on; the placement stored in the end is the one ThemeFill returns.
  const ThemePlacement trial = PlaceTheme(*index, rows, words, {run.seed, run.addBlacks, run.symmetric});
  if (!trial.missed.empty()) {
    std::string text = texts::ThemeMissed;
    for (const ThemeMiss& miss : trial.missed) {
      text += "\r" + DescribeThemeMiss(miss);
    }
    if (trial.placed.empty()) {
      program.Messages.Show({text + texts::Unchanged, texts::Title, MessageIcon::None, MessageButtons::Ok});
      return false;
    }
    text += "\r" + QString(texts::ThemeOthers).arg(trial.placed.size()).toStdString();
    if (program.Messages.Show({text, texts::Title, MessageIcon::None, MessageButtons::OkCancel}) !=
        MessageAnswer::Ok) {
      return false;
    }
    // The missed words must leave the list, or the fill would be asked for them again.
    std::erase_if(words, [&](const ThemeWord& word) {
      return std::any_of(trial.missed.begin(), trial.missed.end(), [&](const ThemeMiss& m) { return m.word == word; });
    });
  }
  run.themeWords = std::move(words);
  return true;
}

// ". Parole a tema: 6 di 6 sistemate: VATICANO 11 verticale (15,1), ...".
std::string ThemeReport(const Program& program, const ThemePlacement& placement, const CompleteFillSettings& run) {
  std::vector<ThemeListError> errors;
  // Counted from the text again because run.themeWords has lost the words that did not fit: with 7
  // listed and 1 dropped, the 6 are measured against 7.
  const int listed = static_cast<int>(ReadThemeList(run.themeList, errors).size());
  std::string text = "; " + ThemeSummary(placement, listed);
  for (std::size_t k = 0; k < placement.placed.size(); ++k) {
    text += (k == 0 ? ": " : ", ") + placement.placed[k].word.word + " " +
            DescribeFillSlot(program, placement.placed[k].slot);
  }
  return text;
}

}  // namespace

void RunCompleteFill(Program& program, platform::PersistentCanvas& canvas, QWidget* parent, bool symmetric) {
  // Tested before the dialog opens, so nobody is asked about a fill with nothing to do. The other
  // overload tests again, as it can be called on its own.
  if (program.GridCols <= 0 || program.GridRows <= 0 || TellIfNothingToFill(program)) {
    return;
  }
  CompleteFillSettings settings;
  settings.seed = std::random_device{}();
  settings.symmetric = symmetric;
  CompleteFillChoice choice(parent);
  if (choice.exec() != QDialog::Accepted) {
    return;
  }
  settings.ask = false;
  settings.quality = choice.Quality();
  settings.addBlacks = choice.AddBlacks();
  settings.blackShare = choice.BlackShare();
  settings.themeList = choice.ThemeText().toStdString();
  RunCompleteFill(program, canvas, parent, settings);
}

void RunCompleteFill(Program& program, platform::PersistentCanvas& canvas, QWidget* parent,
                     const CompleteFillSettings& settings) {
  if (program.GridCols <= 0 || program.GridRows <= 0 || TellIfNothingToFill(program)) {
    return;
  }
  const MessageBox confirmation{settings.addBlacks ? texts::ConfirmFree : texts::Confirm, texts::Title,
                                MessageIcon::None, MessageButtons::OkCancel};
  if (settings.ask && program.Messages.Show(confirmation) == MessageAnswer::Cancel) {
    return;
  }
  // The copy gains the checked theme words while settings stays as given. The offers of black
  // cells below pass settings on, so the theme list is read and placed afresh under the new
  // choice.
  CompleteFillSettings run = settings;
  if (!settings.themeList.empty() && !TakeThemeWords(program, run)) {
    return;
  }
  // Declared outside the block to outlive the window, which is gone before the grid is changed or
  // a message shown.
  CompleteFillOutcome outcome;
  {
    CompleteFillWindow window(program, canvas, run, parent);
    outcome = window.Run();
  }
  const FillResult& result = outcome.result;
  // Said once the grid is the filled one, so the numbers are its own.
  const auto themeReport = [&] {
    return run.themeWords.empty() ? std::string() : ThemeReport(program, outcome.placement, run);
  };
  if (outcome.conflicts.empty() && result.outcome == FillOutcome::Filled && settings.addBlacks) {
    const FillRows before = GridFillRows(program);
    KeepIfAccepted(program, outcome.freeResult.rows, &outcome.placement,
                   [&] { return DescribeFreeFill(program, before, outcome.freeResult, themeReport()); });
    return;
  }
  if (outcome.conflicts.empty() && result.outcome == FillOutcome::Cancelled && result.complete) {
    KeepIfAccepted(program, result.rows, &outcome.placement, [&] {
      return QString(texts::CancelledWithFill)
                 .arg(QString::fromStdString(FillScoreSummary(program, result)))
          .toStdString();
    });
    return;
  }
  if (outcome.conflicts.empty() && result.outcome == FillOutcome::Filled) {
    ApplyFill(program, result.rows);
    ApplyThemeDefinitions(program, outcome.placement);
    program.ToolMode = crossword::ToolMode::None;
    program.Modified = true;
    ReloadThroughScratch(program);
    // QString::number writes a point in every locale, so 12.34 seconds becomes 12.3 and then 12,3.
    const QString seconds = QString::number(std::chrono::duration<double>(result.elapsed).count(), 'f', 1)
                                .replace('.', ',');
    const std::string done =
        QString(texts::Done)
            .arg(seconds, QString::fromStdString(FillScoreSummary(program, result) + themeReport()))
            .toStdString();
    program.Messages.Show({done, texts::DoneTitle, MessageIcon::None, MessageButtons::Ok});
    return;
  }
  // The grid may show a partial fill: draw the crossword as it still is.
  program.View->RedrawGrid();
  // The order of the tests below matters: conflicts first, as the result then holds only defaults;
  // a theme that timed out before the general timeouts; each case with added black cells before
  // its plain one.
  std::string text;
  if (!outcome.conflicts.empty()) {
    text = texts::Conflicts;
    bool tooLong = false;
    for (const auto& conflict : outcome.conflicts) {
      text += "\r" + DescribeFillConflict(program, conflict);
      tooLong = tooLong || conflict.kind == FillConflict::Kind::TooLong;
    }
    // Black cells can cut a run that is too long, so this conflict leads to the offer; where they
    // are already allowed it is only told.
    if (tooLong && !settings.addBlacks) {
      FilledWithBlackCells(program, canvas, parent, settings, text);
      return;
    }
  } else if (!run.themeWords.empty() && result.outcome == FillOutcome::TimedOut) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(settings.timeLimit).count();
    text = QString(texts::ThemeTimedOut).arg(seconds).toStdString() + texts::Unchanged;
  } else if (result.outcome == FillOutcome::Impossible && settings.addBlacks) {
    text = texts::NoLayout;
    for (const GridRuleBreak& rule : outcome.freeResult.breaks) {
      text += "\r" + DescribeGridRuleBreak(rule);
    }
    if (outcome.freeResult.overBudget) {
      text += "\r" + QString(texts::OverBudget)
                         .arg(QLocale(QLocale::Italian).toString(100.0 * settings.blackShare, 'f', 0))
                         .toStdString();
    }
  } else if (result.outcome == FillOutcome::TimedOut && settings.addBlacks) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(settings.timeLimit).count();
    text = QString(texts::FreeTimedOut)
               .arg(seconds)
               .arg(QLocale(QLocale::Italian).toString(100.0 * settings.blackShare, 'f', 0))
               .toStdString() +
           texts::Unchanged;
  } else if (result.outcome == FillOutcome::Impossible) {
    // The reason and the offer are one message, so the answer needs no handling here: after a
    // refusal the user has already read that the grid stays as it was.
    FilledWithBlackCells(program, canvas, parent, settings,
                         texts::Impossible + DescribeFillSlots(program, result.hardest) + texts::Unchanged);
    return;
  } else if (result.outcome == FillOutcome::TimedOut) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(settings.timeLimit).count();
    text = QString(texts::TimedOut)
               .arg(seconds)
               .arg(result.best.bestFilled)
               .arg(result.best.slotCount)
               .toStdString() +
           DescribeFillSlots(program, result.hardest) + texts::Unchanged;
  } else {
    return;  // Annulla: nothing to say
  }
  program.Messages.Show({text, texts::Title, MessageIcon::None, MessageButtons::Ok});
}

}  // namespace editor
