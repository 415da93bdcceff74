#pragma once

namespace crossword {

struct Program;

// Told of every commit of the crossword, so that an undo history can keep
// the states the scratch copy went through. A command that commits several
// times (the extraction, a complete fill) brackets its commits in a group,
// so that they count as one change.
class CommitObserver {
 public:
  virtual ~CommitObserver() = default;
  // The scratch copy was just written and read back.
  virtual void Committed() = 0;
  // Groups nest; the commits inside the outermost one count once, at its end.
  virtual void BeginGroup() = 0;
  virtual void EndGroup() = 0;
};

// Tells Program::Commits, when one is set, that a commit has just ended.
void NotifyCommitted(Program& program);

// The commits made while an instance lives count as one change.
class CommitGroup {
 public:
  explicit CommitGroup(Program& program);
  ~CommitGroup();
  CommitGroup(const CommitGroup&) = delete;
  CommitGroup& operator=(const CommitGroup&) = delete;

 private:
  CommitObserver* observer_;
};

}  // namespace crossword
