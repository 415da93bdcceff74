#pragma once

#include <QString>

#include <string>

#include "frame/main_frame.h"
#include "model/grid/grid_editing.h"

namespace platform {
class HelpViewer;
}  // namespace platform

namespace editor {

class GridLetters;
class UndoCommands;
using platform::StartOptions;

// The editor's main window. On top of the shared frame it adds: New (from a
// grid model), the grid editing tools (size, black and white cells, word
// mode with the word dialog), the automatic extraction, the words table,
// the bitmap export and the help document.
class Form1 : public frame::MainFrame {
  Q_OBJECT
 public:
  Form1(crossword::Program& program, StartOptions options);

  void New();
  void Help();

  void RunSizeChange(crossword::SizeChange change);
  void SelectBlackTool();
  void SelectWhiteTool();
  void SelectWordMode();
  // "Annulla" and "Ripeti": the previous or next committed state of the
  // crossword, back to the one it was opened or created with.
  void Undo();
  void Redo();
  // "Simmetria" checked: the cell tools also change the half-turn cell.
  bool SymmetryOn() const;
  // Command3D1: fills the grid from the vocabulary, asking first.
  void ExtractWords();
  // Command3D13 and MenuParole: ToolMode WordsTable, then the words table.
  void ShowWordsTable();
  // MenuSaveWMF: the window's image (the page while previewed) as a BMP.
  void ExportGridBitmap();

  // Mouse on the client area, in client pixels.
  void GridMouseDown(Qt::MouseButton button, int x, int y) override;
  void GridMouseMove(int x, int y) override;
  // The grid, then the typing cursor over it.
  void RedrawGrid() override;
  GridLetters& Letters() const { return *letters_; }

 protected:
  bool AsksToSaveAtExit() const override { return true; }
  bool KeepsToolPointer() const override { return true; }
  void OnCommandLineFileOpened() override;
  void OnHandBack() override;
  void OnFileWritten() override;

 private:
  void BuildCommands();
  void EditWordAt(int col, int row, int dir);
  crossword::Symmetry Symmetry() const;

  platform::HelpViewer* helpViewer_ = nullptr;
  UndoCommands* undo_ = nullptr;
  GridLetters* letters_ = nullptr;
  // Proposed by the next bitmap export; empty until the first.
  std::string lastBitmapName_;
};

}  // namespace editor
