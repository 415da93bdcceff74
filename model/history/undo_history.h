#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/grid/program.h"
#include "model/history/commit_observer.h"

namespace crossword {

// The states the crossword went through since it was opened or created, for
// undo and redo. A state is what a commit left: the scratch copy's bytes and
// the definitions held in memory (also those of cells that no longer start
// a word, which come back when the word does). Attach it with
// Program::Commits = &history; every commit then adds a state, and the
// commits of a group add one.
class UndoHistory : public CommitObserver {
 public:
  static constexpr std::size_t DefaultLevels = 200;

  // Keeps at most `levels` changes (the oldest go first); levels >= 1.
  explicit UndoHistory(Program& program, std::size_t levels = DefaultLevels);

  // A different crossword is in the scratch copy (opened or new): the
  // history starts again from it, with Modified as it is now. Its
  // definitions are those the scratch copy holds.
  void Restart();
  // Nothing to undo or redo, until the next Restart or commit.
  void Clear();
  // Restart, when the scratch copy no longer holds the current state (a
  // different crossword was brought in) or Modified was cleared (the same
  // one opened again). True when it restarted. A dialog that was cancelled
  // leaves both as they were, and the history with them.
  bool RestartIfReplaced();

  bool CanUndo() const;
  bool CanRedo() const;
  // Puts the previous (next) state back into the scratch copy and the model
  // and redraws; Modified becomes what it was in that state, true whenever
  // the user's file no longer holds it. False, with nothing done, when there
  // is none, or when the scratch copy cannot be written (told to the user).
  bool Undo();
  bool Redo();

  // The user's file now holds the current state (a save): every other state
  // then differs from the file.
  void FileWritten();

  // Typing: the next commit belongs to `step` (any number but NoStep). When
  // the current state is the last one and was added by the same step, with
  // no undo, redo, save, other commit or restart since, that commit replaces
  // it instead of adding a state, so that the letters of one typed word are
  // one change to undo.
  static constexpr int NoStep = -1;
  void ContinueStep(int step) { pendingStep_ = step; }

  // Told after every undo, redo, new state and restart (menus follow it).
  std::function<void()> Changed;

  void Committed() override;
  void BeginGroup() override;
  void EndGroup() override;

  // For tests: how many states are kept, and which one is current (0 the
  // oldest).
  std::size_t StateCount() const { return states_.size(); }
  std::size_t CurrentState() const { return current_; }

 private:
  struct Definition {
    int col;
    int row;
    int dir;
    std::string text;
  };
  struct State {
    std::string scratch;
    std::vector<Definition> definitions;
    bool modified;
  };

  State Capture(bool modified) const;
  // False when the state equals the current one and nothing was added.
  bool Push(State state);
  bool MoveTo(std::size_t index);
  void Tell();

  Program& program_;
  std::size_t levels_;
  std::deque<State> states_;
  std::size_t current_ = 0;
  int groupDepth_ = 0;
  bool groupCommitted_ = false;
  int pendingStep_ = NoStep;
  // The step that added the current state, while it may still grow.
  int lastStep_ = NoStep;
};

}  // namespace crossword
