/*
 * Attaches an undo history to the program through its Commits pointer and keeps two menu actions
 * in step with it. The Changed callback and SetActions both end in FollowHistory, so actions
 * handed over late still start with the right enabled state.
 */
#include "undo_commands.h"

#include <QAction>

namespace editor {

UndoCommands::UndoCommands(crossword::Program& program, QObject* parent)
    : QObject(parent), program_(program), history_(program) {
  program_.Commits = &history_;
  history_.Changed = [this] { FollowHistory(); };
}

UndoCommands::~UndoCommands() {
  // Another history attached meanwhile is left in place.
  if (program_.Commits == &history_) {
    program_.Commits = nullptr;
  }
}

void UndoCommands::SetActions(QAction* undo, QAction* redo) {
  undo_ = undo;
  redo_ = redo;
  FollowHistory();
}

void UndoCommands::Undo() { history_.Undo(); }
void UndoCommands::Redo() { history_.Redo(); }

void UndoCommands::CrosswordMayHaveChanged() {
  if (program_.CurrentFile.empty()) {
    history_.Clear();
  } else {
    history_.RestartIfReplaced();
  }
}

void UndoCommands::FileWritten() { history_.FileWritten(); }

void UndoCommands::FollowHistory() {
  if (undo_ != nullptr) {
    undo_->setEnabled(history_.CanUndo());
  }
  if (redo_ != nullptr) {
    redo_->setEnabled(history_.CanRedo());
  }
}

}  // namespace editor
