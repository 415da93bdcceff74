#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRect>
#include <QTableWidget>

#include <vector>

#include "model/grid/program.h"

namespace platform {
class PersistentCanvas;
class SSCommand;
}  // namespace platform

namespace editor {

// The full-screen table of every word with its number, letters and
// definition, beside a miniature of the grid in which the selected word is
// outlined in yellow. A word or definition changed in the boxes below the
// table is stored into the model when its box is left; closing the window
// by any way sets Modified and commits when anything was stored. There is
// no way to discard what was stored.
class TravoBro : public QDialog {
  Q_OBJECT
 public:
  explicit TravoBro(crossword::Program& program, QWidget* parent = nullptr);
  ~TravoBro() override;

  // Closing by OK, Esc or Annulla: the box being edited is left first; a
  // refused word keeps the window open with the focus in its box.
  void done(int result) override;

  // Leaving the word box: checks length and letters (a refusal keeps the
  // focus there and stores nothing), then stores a changed word into
  // SlotWords and the grid lines. False when the word was refused.
  bool LeaveWordBox();
  // Leaving the definition box: stores a changed definition.
  void LeaveDefinitionBox();

  // "Suggerisci tutte ...": the first suggestion for every complete word
  // without a definition, shown for review; the accepted ones are stored
  // and committed at once, as one change for undo (what the boxes held is
  // committed first, as a change of its own). Nothing when none is accepted.
  void SuggestAll();

  // The yellow outline of the selected word in the miniature; empty when
  // nothing is selected.
  QRect Highlight() const { return Highlight_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The controls follow the window's size (the window manager's frame may
  // take some of the screen once shown).
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TableKey {
    int col;
    int row;
    int dir;
  };

  void LayOut();
  void BuildRows();
  void AddRow(int col, int row, int dir);
  // Draws the miniature anew and selects the current row again.
  void Activate();
  void SelectRow(int row);
  void OnCurrentCellChanged(int row);
  void OutlineHighlight(const QColor& colour);
  bool WordBoxHoldsAWord(bool tell);
  void SetColumnWidths();
  // The suggestions for the selected row's word, in ListSuggerimenti.
  void ShowSuggestions();
  // A click on a suggestion: into the definition box, and stored as if typed.
  void TakeSuggestion(QListWidgetItem* item);

  crossword::Program& program_;
  std::vector<TableKey> TableKeys;
  bool TableReady = false;
  int MiniCell = 0;
  int MiniLeft = 0;
  int MiniTop = 0;
  QRect Highlight_;
  // The row whose word and definition the boxes hold, -1 for none.
  int editingRow_ = -1;
  int wordLength_ = 0;
  bool changed_ = false;
  bool closing_ = false;
  bool activated_ = false;

  platform::PersistentCanvas* Picture1 = nullptr;
  QTableWidget* Gitter1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text2 = nullptr;
  platform::SSCommand* Command3D1 = nullptr;
  platform::SSCommand* Command3D2 = nullptr;
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QFrame* Shape3 = nullptr;
  QFrame* Shape4 = nullptr;
  QListWidget* ListSuggestions = nullptr;
  platform::SSCommand* CommandSuggestAll = nullptr;
};

}  // namespace editor
