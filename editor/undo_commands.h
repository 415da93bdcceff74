#pragma once

#include <QObject>

#include "model/grid/program.h"
#include "model/history/undo_history.h"

class QAction;

namespace editor {

// "Annulla" and "Ripeti" of the editor: the undo history of the crossword,
// attached to the program for as long as this object lives, and the two
// menu actions, enabled only while there is something to undo or redo.
class UndoCommands : public QObject {
  Q_OBJECT
 public:
  UndoCommands(crossword::Program& program, QObject* parent);
  ~UndoCommands() override;

  // The actions that follow the history; either may be null.
  void SetActions(QAction* undo, QAction* redo);

  void Undo();
  void Redo();
  // The scratch copy may hold a crossword just opened or created: if so,
  // the history starts again from it. No crossword open: no history.
  void CrosswordMayHaveChanged();
  // The user's file was just written.
  void FileWritten();

  crossword::UndoHistory& History() { return history_; }

 private:
  void FollowHistory();

  crossword::Program& program_;
  crossword::UndoHistory history_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace editor
