/*
 * Keeps undo and redo as whole snapshots rather than differences. Committed captures the scratch
 * copy and the definitions in memory and hands them to Push; inside a group it leaves a flag, and
 * EndGroup captures once. Undo and Redo shift current_ along the same list, and MoveTo writes the
 * chosen snapshot back. The first state, from Restart or from a commit before it, is the floor
 * that undo cannot pass.
 */
#include "model/history/undo_history.h"

#include <cassert>
#include <fstream>
#include <iterator>
#include <utility>

#include "model/files/atomic_file.h"
#include "model/files/write_failure.h"
#include "model/files/layout_file.h"

namespace crossword {
namespace {

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

UndoHistory::UndoHistory(Program& program, std::size_t levels) : program_(program), levels_(levels) {
  assert(levels_ >= 1);
}

UndoHistory::State UndoHistory::Capture(bool modified) const {
  State state{ReadWholeFile(program_.ScratchFile), {}, modified};
  for (int dir : {Across, Down}) {
    for (int row = 1; row <= MaxRows; ++row) {
      for (int col = 1; col <= MaxCols; ++col) {
        const std::string& text = program_.Definitions(col, row, dir);
        // Empty definitions are left out of the list, so MoveTo has to blank the whole table
        // before it puts a state's texts back.
        if (!text.empty()) {
          state.definitions.push_back({col, row, dir, text});
        }
      }
    }
  }
  return state;
}

void UndoHistory::Restart() {
  states_.clear();
  // A crossword just brought in has exactly the definitions of its file.
  State state{ReadWholeFile(program_.ScratchFile), {}, program_.Modified};
  states_.push_back(std::move(state));
  current_ = 0;
  groupDepth_ = 0;
  groupCommitted_ = false;
  lastStep_ = NoStep;
  Tell();
}

bool UndoHistory::RestartIfReplaced() {
  // The emptiness test comes first because states_[current_] needs a state. Equal bytes are not
  // enough: a state marked modified while Modified is now false means the same crossword was
  // opened afresh.
  if (!states_.empty() && states_[current_].scratch == ReadWholeFile(program_.ScratchFile) &&
      (program_.Modified || !states_[current_].modified)) {
    return false;
  }
  Restart();
  return true;
}

void UndoHistory::Clear() {
  lastStep_ = NoStep;
  states_.clear();
  current_ = 0;
  Tell();
}

bool UndoHistory::CanUndo() const { return !states_.empty() && current_ > 0; }
// Adding to current_ rather than subtracting from the unsigned size keeps this false for an empty
// list, where size() - 1 would wrap.
bool UndoHistory::CanRedo() const { return current_ + 1 < states_.size(); }

bool UndoHistory::Undo() { return CanUndo() && MoveTo(current_ - 1); }
bool UndoHistory::Redo() { return CanRedo() && MoveTo(current_ + 1); }

bool UndoHistory::MoveTo(std::size_t index) {
  assert(groupDepth_ == 0);
  const State& state = states_[index];
  std::error_code cause;
  // The write comes before any change to current_ or the model, so a failure leaves both on the
  // old state.
  if (!WriteFileAtomically(program_.ScratchFile, state.scratch, cause)) {
    program_.Messages.Tell(WriteErrorMessage(program_.ScratchFile, cause));
    return false;
  }
  current_ = index;
  lastStep_ = NoStep;
  program_.Definitions.Fill("");
  for (const Definition& definition : state.definitions) {
    program_.Definitions(definition.col, definition.row, definition.dir) = definition.text;
  }
  LoadCrossword(program_, program_.ScratchFile);
  program_.Modified = state.modified;
  if (program_.View != nullptr) {
    program_.View->RedrawGrid();
  }
  Tell();
  return true;
}

void UndoHistory::FileWritten() {
  // The file holds this state now: a letter more makes another.
  lastStep_ = NoStep;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    states_[i].modified = i == current_ ? program_.Modified : true;
  }
}

void UndoHistory::Committed() {
  // Taken even inside a group, so a step announced for a grouped commit cannot leak into a later
  // one.
  const int step = std::exchange(pendingStep_, NoStep);
  if (groupDepth_ > 0) {
    groupCommitted_ = true;
    return;
  }
  // Every commit of the editor is a change, whenever Modified is set.
  State state = Capture(true);
  // With step 7 announced before both commits, the first letter adds state 1 and the second
  // overwrites it, so one undo returns to state 0. current_ > 0 protects the starting state from
  // being overwritten, and the last test fails after an undo, when states to redo still follow.
  if (step != NoStep && step == lastStep_ && current_ > 0 && current_ + 1 == states_.size()) {
    states_[current_] = std::move(state);
    Tell();
    return;
  }
  lastStep_ = Push(std::move(state)) ? step : NoStep;
}

void UndoHistory::BeginGroup() { ++groupDepth_; }

void UndoHistory::EndGroup() {
  assert(groupDepth_ > 0);
  if (--groupDepth_ == 0 && groupCommitted_) {
    groupCommitted_ = false;
    Push(Capture(true));
    lastStep_ = NoStep;
  }
}

bool UndoHistory::Push(State state) {
  if (states_.empty()) {
    // Committed before any Restart: this state is where undo stops.
    state.modified = program_.Modified;
    states_.push_back(std::move(state));
    current_ = 0;
    Tell();
    return true;
  }
  // A commit that wrote the same file changed nothing the user can see.
  if (states_[current_].scratch == state.scratch) {
    return false;
  }
  // A new change after an undo drops the states that could have been redone.
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
  states_.push_back(std::move(state));
  // One state more than levels_ is kept, since 200 changes lie between 201 states.
  while (states_.size() > levels_ + 1) {
    states_.pop_front();
  }
  current_ = states_.size() - 1;
  Tell();
  return true;
}

void UndoHistory::Tell() {
  if (Changed) {
    Changed();
  }
}

}  // namespace crossword
