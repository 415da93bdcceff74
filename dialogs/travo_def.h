#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>

#include <array>

#include "model/base/capacity.h"
#include "model/grid/program.h"

namespace platform {
class SSCheck;
class SSCommand;
}  // namespace platform

namespace dialogs {

class SearchProgress;
class WordListModel;

// Makes `box` refuse, as it is typed or pasted, any character that a
// Windows-1252 definition cannot hold.
void LimitToWindows1252(QLineEdit* box);

// Which program the dialog serves: the editor edits the word and its
// definition; the solver takes the player's answer, shows the definition
// without letting it change, and offers the player's letters to the search.
enum class WordDialogVariant { Editor, Solver };

// The modal dialog for the word of slot (EditCol, EditRow, EditDir): its
// definition, its letters, and a vocabulary search masked by letters the
// user hides. In the editor OK stores the definition and, when it changed,
// the word into the model (Definitions, SlotWords); in the solver it stores
// the typed answer into AnswerWords. Nothing else: the caller writes the
// word into the grid and commits.
class TravoDef : public QDialog {
  Q_OBJECT
 public:
  // Reads the slot named by EditCol, EditRow and EditDir, whose word is at
  // most MaxWordLength long. `grid` is the widget whose pixels GridLeft,
  // GridTop and CellSize count: the dialog opens at the lower right corner
  // of the start cell, kept on the screen.
  TravoDef(crossword::Program& program, WordDialogVariant variant, QWidget* grid, QWidget* parent = nullptr);
  ~TravoDef() override;

  // The word as the dialog found it.
  const QString& WordOnEntry() const { return WordOnEntry_; }

  // "&OK": checks the word, stores, closes; a refused word leaves it open.
  void Accept();
  // "&Cerca": the words of the slot's length that keep every letter whose
  // box is ticked, in vocabulary order, into Combo1.
  void Search();
  // "&Suggerisci": definitions for the word in the word box, best first,
  // each with its source, in the list under the boxes (editor only).
  void Suggest();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildHeading(const QFont& big);
  void BuildWordAndDefinitionBoxes(const QFont& big);
  void BuildButtons();
  void BuildLetterBoxes();
  void BuildSearch();
  void BuildSuggestions();
  void ConnectControls();
  // A click on a suggestion puts it into the definition box, nothing more.
  void TakeSuggestion(QListWidgetItem* item);
  void PlaceNextToCell(QWidget* grid);
  // Letter boxes and ticks from `letters` ("." or blank for an empty cell).
  void ShowLetters(const QString& letters);
  void ToggleLetter(int i);
  void ShowHelp();

  crossword::Program& program_;
  WordDialogVariant variant_;
  int col_;
  int row_;
  int dir_;
  // The slot's length, L.
  int length_;
  QString WordOnEntry_;
  QString definitionOnEntry_;

  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Text2 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Text1 = nullptr;
  platform::SSCommand* Command3D1 = nullptr;
  platform::SSCommand* Command3D2 = nullptr;
  platform::SSCommand* Command3D3 = nullptr;
  platform::SSCommand* Command3D4 = nullptr;
  std::array<QLabel*, crossword::MaxWordLength> Label2{};
  std::array<platform::SSCheck*, crossword::MaxWordLength> Check3D1{};
  QComboBox* Combo1 = nullptr;
  WordListModel* words_ = nullptr;
  QLabel* Label5 = nullptr;
  SearchProgress* Picture1 = nullptr;
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QFrame* Shape3 = nullptr;
  platform::SSCommand* CommandSuggest = nullptr;
  QListWidget* ListSuggestions = nullptr;
};

}  // namespace dialogs
