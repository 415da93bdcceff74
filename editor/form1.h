#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <array>

#include "model/grid_editing.h"
#include "model/grid_view.h"
#include "model/program.h"
#include "platform/run_program.h"
#include "render/grid_geometry.h"

namespace dialogs {
class FontDialog;
}  // namespace dialogs

namespace platform {
class HelpViewer;
class HintStrip;
class PersistentCanvas;
class SSCommand;
class SSPanel;
}  // namespace platform

namespace editor {

using platform::StartOptions;

// The editor's main window: menus, toolbar strip with hover help, the grid
// drawn on a persistent image, and the grid editing tools.
class Form1 : public QMainWindow, public crossword::GridView {
  Q_OBJECT
 public:
  Form1(crossword::Program& program, StartOptions options);
  ~Form1() override;

  // Program directory, scratch file, vocabulary, window over the whole
  // screen, toolbar, logo. Ends the program when LESSICO.DAT is missing.
  void StartUp();
  // Run whenever the window becomes active, and by dialogs handing control
  // back: the command-line file on the first call, then RefreshCommandState.
  void Activate();
  // Commands shown for an open crossword, then the committed state reloaded
  // from the scratch file and drawn.
  void RefreshCommandState();
  // Asks whether to save a changed crossword; only Cancel means no.
  void AskSaveIfModified();

  void Save();
  void SaveAs();
  void New();
  void Open();
  void Help();
  void About();
  // Deletes the scratch file, asks about unsaved changes, ends the program.
  void Exit();

  void RedrawGrid() override;

  // The page as it will be printed, on the window: editing tools hidden,
  // Command3D15 "Chiudi" shown, Edit and Utilita' menus disabled, ToolMode -1.
  void ShowPreview();
  // Back to the grid; ToolMode stays -1 until another command sets it.
  void ClosePreview();
  bool PreviewShown() const;
  // The page on the default printer, or into a PDF beside the crossword.
  void PrintCrossword();
  // MenuSaveWMF: the window's image (the page while previewed) as a BMP.
  void ExportGridBitmap();
  // MenuFont: the font dialog, kept between openings; then a redraw.
  void ChooseFont();

  void RunSizeChange(crossword::SizeChange change);
  void SelectBlackTool();
  void SelectWhiteTool();
  void SelectWordMode();
  // Command3D1: fills the grid from the vocabulary, asking first.
  void ExtractWords();
  // Command3D13 and MenuParole: ToolMode 20, then the words table.
  void ShowWordsTable();
  // Mouse on the client area, in client pixels.
  void GridMouseDown(Qt::MouseButton button, int x, int y);
  void GridMouseMove(int x, int y);

  // Enables and shows the window again when a dialog shown beside it closes,
  // then refreshes it from the scratch file.
  void HandBack();
  // The open or new-crossword dialog while it is shown, else null.
  QWidget* OpenDialog() const { return openDialog_; }

  platform::PersistentCanvas* Canvas() const { return canvas_; }
  QString StatusText() const;
  QLabel* HintLabel() const;
  platform::SSCommand* Button(int index) const { return commands_[index]; }
  QAction* Action(const QString& name) const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // New and Open: the logo and a preview go, the window is disabled and a
  // changed crossword may be saved first.
  void PrepareForAnotherCrossword();
  // Shows the open or new-crossword window beside this one.
  void ShowBeside(QWidget* dialog);
  void BuildMenus();
  void BuildToolbar();
  void OnCanvasResized();
  void ShowHoverHelp(int index);
  void PlaceLogo();
  void SetPointer(int shape);
  render::WindowMetrics Metrics() const;
  void EditWordAt(int col, int row, int dir);
  bool HasCrossword() const { return !program_.CurrentFile.empty(); }

  crossword::Program& program_;
  StartOptions options_;
  QString CommandLineFile;
  bool exited_ = false;

  platform::PersistentCanvas* canvas_ = nullptr;
  platform::HintStrip* strip_ = nullptr;
  QLabel* Picture1 = nullptr;
  // Command3D1 .. Command3D15 at their own numbers; index 0 unused.
  std::array<platform::SSCommand*, 16> commands_{};
  QMenu* MenuEdit = nullptr;
  QMenu* MenuUtiliti = nullptr;
  QAction* Meno3 = nullptr;
  platform::HelpViewer* helpViewer_ = nullptr;
  dialogs::FontDialog* fontDialog_ = nullptr;
  // Proposed by the next bitmap export; empty until the first.
  std::string LastBitmapName;
  QPointer<QWidget> openDialog_;
};

}  // namespace editor
