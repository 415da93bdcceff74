#include "complete_fill_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

#include "complete_fill_texts.h"
#include "dialogs/dialog_placement.h"
#include "extraction_host.h"
#include "model/history/commit.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/fill_index.h"

namespace editor {
namespace {

namespace texts = complete_fill_texts;
using namespace crossword;

// The index of the last level filled at, kept while the program runs, so
// only the first fill at a level pays for reading the vocabulary and the
// editor's start-up pays nothing.
class IndexCache {
 public:
  std::shared_ptr<const FillIndex> For(const Program& program) {
    Key key{program.VocabFile, program.VocabularyLevel, program.VocabCount, program.VocabTierEnds};
    std::lock_guard lock(mutex_);
    if (!index_ || !(key_ == key)) {
      index_.reset();
      index_ = std::make_shared<const FillIndex>(BuildFillIndex(program));
      key_ = key;
    }
    return index_;
  }

 private:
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

}  // namespace

CompleteFillQuestion::CompleteFillQuestion(QWidget* parent) : QDialog(parent), quality_(new QComboBox(this)) {
  setObjectName("CompleteFillQuestion");
  setWindowTitle(texts::Title);
  setModal(true);
  auto* text = new QLabel(texts::Confirm, this);
  text->setWordWrap(true);
  text->setMinimumWidth(420);
  for (const char* name : texts::QualityNames) {
    quality_->addItem(name);
  }
  quality_->setObjectName("FillQuality");
  quality_->setCurrentIndex(static_cast<int>(FillQuality::Good));
  auto* label = new QLabel(texts::Quality, this);
  label->setBuddy(quality_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(texts::Ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(texts::Dismiss, QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  auto* choice = new QHBoxLayout;
  choice->addWidget(label);
  choice->addWidget(quality_);
  choice->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(choice);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

FillQuality CompleteFillQuestion::Quality() const { return static_cast<FillQuality>(quality_->currentIndex()); }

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
  connect(cancel_, &QPushButton::clicked, this, &CompleteFillWindow::reject);
  connect(timer_, &QTimer::timeout, this, &CompleteFillWindow::Poll);
}

CompleteFillWindow::~CompleteFillWindow() {
  cancelRequested_ = true;
  if (worker_.joinable()) {
    worker_.join();
  }
}

CompleteFillOutcome CompleteFillWindow::Run() {
  worker_ = std::thread([this] {
    const std::shared_ptr<const FillIndex> index = SharedIndexCache().For(program_);
    CompleteFillOutcome outcome;
    outcome.conflicts = FindFillConflicts(*index, rows_);
    if (outcome.conflicts.empty()) {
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
    progress.swap(latest_);
  }
  if (progress && !cancelRequested_) {
    bar_->setRange(0, std::max(1, progress->slotCount));
    bar_->setValue(progress->bestFilled);
    label_->setText(QString(texts::Progress)
                        .arg(progress->slotsFilled)
                        .arg(progress->slotCount)
                        .arg(progress->bestFilled));
    ShowBest(progress->best);
  }
  if (finished_) {
    QDialog::accept();
  }
}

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

void RunCompleteFill(Program& program, platform::PersistentCanvas& canvas, QWidget* parent) {
  if (program.GridCols <= 0 || program.GridRows <= 0) {
    return;
  }
  CompleteFillQuestion question(parent);
  question.adjustSize();
  dialogs::CentreOnScreen(question);
  if (question.exec() != QDialog::Accepted) {
    return;
  }
  CompleteFillSettings settings;
  settings.seed = std::random_device{}();
  settings.quality = question.Quality();
  settings.asked = true;
  RunCompleteFill(program, canvas, parent, settings);
}

void RunCompleteFill(Program& program, platform::PersistentCanvas& canvas, QWidget* parent,
                     const CompleteFillSettings& settings) {
  if (program.GridCols <= 0 || program.GridRows <= 0) {
    return;
  }
  const MessageBox confirmation{texts::Confirm, texts::Title, MessageIcon::None, MessageButtons::OkCancel};
  if (!settings.asked && program.Messages.Show(confirmation) == MessageAnswer::Cancel) {
    return;
  }
  CompleteFillOutcome outcome;
  {
    CompleteFillWindow window(program, canvas, settings, parent);
    outcome = window.Run();
  }
  const FillResult& result = outcome.result;
  if (outcome.conflicts.empty() && result.outcome == FillOutcome::Filled) {
    ApplyFill(program, result.rows);
    program.ToolMode = crossword::ToolMode::None;
    program.Modified = true;
    ReloadThroughScratch(program);
    const QString seconds = QString::number(std::chrono::duration<double>(result.elapsed).count(), 'f', 1)
                                .replace('.', ',');
    const std::string done =
        QString(texts::Done).arg(seconds, QString::fromStdString(FillScoreSummary(program, result))).toStdString();
    program.Messages.Show({done, texts::DoneTitle, MessageIcon::None, MessageButtons::Ok});
    return;
  }
  // The grid may show a partial fill: draw the crossword as it still is.
  program.View->RedrawGrid();
  std::string text;
  if (!outcome.conflicts.empty()) {
    text = texts::Conflicts;
    for (const auto& conflict : outcome.conflicts) {
      text += "\r" + DescribeFillConflict(program, conflict);
    }
  } else if (result.outcome == FillOutcome::Impossible) {
    text = texts::Impossible + DescribeFillSlots(program, result.hardest) + texts::Unchanged;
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
