#include "model/history/commit_observer.h"

#include "model/grid/program.h"

namespace crossword {

void NotifyCommitted(Program& program) {
  if (program.Commits != nullptr) {
    program.Commits->Committed();
  }
}

// The observer is taken once, so a group always ends where it began.
CommitGroup::CommitGroup(Program& program) : observer_(program.Commits) {
  if (observer_ != nullptr) {
    observer_->BeginGroup();
  }
}

CommitGroup::~CommitGroup() {
  if (observer_ != nullptr) {
    observer_->EndGroup();
  }
}

}  // namespace crossword
