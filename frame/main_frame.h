#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "frame/command_table.h"
#include "model/grid/grid_view.h"
#include "model/grid/program.h"
#include "platform/run_program.h"
#include "render/grid_geometry.h"

class QAction;

namespace dialogs {
class FontDialog;
}  // namespace dialogs

namespace platform {
class HintStrip;
class PersistentCanvas;
class SSCommand;
}  // namespace platform

namespace frame {

class PreviewScroller;
using platform::StartOptions;

// What tells one program's main window from the other's, apart from its
// commands.
struct FrameTexts {
  const char* designCaption;
  const char* panelCaption;
  const char* idleStatus;
  const char* logoFile;
  const char* aboutTitle;
  const char* aboutText;
  const char* aboutPicture;
  // "NUOVOSCH.TVG": the name of a crossword not saved yet.
  const char* newCrosswordFile;
};

// The main window both programs share: the grid drawn on a persistent image
// under the toolbar strip with its hover help, menus, toolbar and enabled
// state built from each program's command table, the open / save / save-as flow through the
// scratch copy, activation and hand-back, the print preview, printing, the
// font dialog, about, exit and the screen pointer. A program derives from it
// and adds its commands and what its grid does under the mouse.
class MainFrame : public QMainWindow, public crossword::GridView {
  Q_OBJECT
 public:
  MainFrame(crossword::Program& program, StartOptions options, const FrameTexts& texts);
  ~MainFrame() override;

  // Start-up of the program, the window over the available screen area, the
  // logo unless a file was named on the command line.
  void StartUp();
  // Run whenever the window becomes active, and by dialogs handing control
  // back: the command-line file on the first call, then the refresh.
  void Activate();
  // Commands shown for an open crossword, then the committed state reloaded
  // from the scratch file and drawn.
  void RefreshCommandState();
  enum class SaveOutcome { Written, Cancelled, Failed };

  // Asks whether to save a changed crossword. False only when the user chose
  // to save and the crossword could not be written.
  bool AskSaveIfModified();

  SaveOutcome Save();
  // The save dialog; Written only when the file was written.
  SaveOutcome SaveAs();
  void Open();
  void About();
  // Asks about unsaved changes where the program does, deletes the scratch
  // copy and ends the program; a save that fails keeps it running.
  void Exit();

  void RedrawGrid() override;

  // The page as it will be printed, on the window; the button of the
  // command shown only in the preview ("Chiudi") ends it. Commands hidden in
  // the preview and menus disabled in it are out of reach meanwhile.
  void ShowPreview();
  void ClosePreview();
  bool PreviewShown() const;
  // The page on the default printer, or into a PDF file the user names
  // (dialogs::PrintCrossword).
  void PrintCrossword();
  // MenuFont: the font dialog, kept between openings; then a redraw.
  void ChooseFont();

  // Enables and shows the window again when a dialog shown beside it closes,
  // then refreshes it from the scratch file.
  void HandBack();
  // The open or new-crossword dialog while it is shown, else null.
  QWidget* OpenDialog() const { return openDialog_; }

  platform::PersistentCanvas* Canvas() const { return canvas_; }
  // Command3D<number>; null when the window has no such button.
  platform::SSCommand* Button(int number) const;
  // Every toolbar button, in table order.
  std::vector<platform::SSCommand*> Buttons() const;
  QAction* Action(const QString& name) const;
  QMenu* Menu(const char* name) const;
  // The rows the window was built from, in table order.
  CommandTable Commands() const;
  QString StatusText() const;
  QLabel* HintLabel() const;

 protected:
  // Builds the menu bar from `menus` and the menus' items and the toolbar
  // from `commands` (Command3D<number> for each row with a button), and
  // connects what each runs. Called once, by the program's constructor.
  void InstallCommands(const std::vector<frame::TopMenu>& menus, CommandTable commands);
  // The rows both programs share: the File menu from "&Apri ..." to
  // "&Esci" with the buttons at `buttons`, and the preview's "Chiudi",
  // toolbar only.
  CommandTable FileCommands(const SharedButtons& buttons);
  // MenuFont in `menu`: the font dialog, after `before`.
  Command FontCommand(const char* menu, std::function<void()> before = {});

  // New and Open: the logo and a preview go, the window is disabled and a
  // changed crossword may be saved first. False, with the window as it was,
  // when that save failed.
  bool PrepareForAnotherCrossword();
  // Shows the open or new-crossword window above this one.
  void ShowBeside(QWidget* dialog);
  void SetPointer(int shape);
  render::WindowMetrics Metrics() const;
  bool HasCrossword() const { return !program_.CurrentFile.empty(); }
  void ShowHint(const QString& text, int x, int y);
  void HideHint();
  void SetStatus(const QString& text);
  platform::HintStrip& Strip() const { return *strip_; }
  // Where LESSICO.DAT, the grid models and the help are.
  QString DataFile(const QString& name) const;
  const StartOptions& Options() const { return options_; }

  // What each program adds.
  virtual void GridMouseDown(Qt::MouseButton button, int x, int y) = 0;
  virtual void GridMouseMove(int x, int y) = 0;
  // The command-line file was just opened into the scratch copy.
  virtual void OnCommandLineFileOpened() {}
  // A crossword was imported into the scratch copy.
  virtual void OnImported() {}
  virtual void OnHandBack() {}
  virtual void OnPreviewClosed() {}
  virtual void OnSaved() {}
  // Save and Save As are about to write the crossword.
  virtual void BeforeSave() {}
  // The user's file was just written by Save or Save As.
  virtual void OnFileWritten() {}
  // A grid the drawing could not finish (a solver's damaged file).
  virtual void OnGridNotDrawn() {}
  // The editor asks about a changed crossword at exit, the solver does not.
  virtual bool AsksToSaveAtExit() const = 0;
  // The pointer of a grid tool stays when the mouse crosses the strip.
  virtual bool KeepsToolPointer() const { return false; }

  crossword::Program& program_;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A row of the table with what was built from it.
  struct PlacedCommand {
    Command command;
    QAction* action = nullptr;
    platform::SSCommand* button = nullptr;
  };
  void AddCommand(Command command);
  void ShowHoverHelp(const PlacedCommand& placed);
  bool InMenuNeedingCrossword(const Command& command) const;
  void ShowPreviewCommands(bool preview);
  void ExportPdf();
  void OnCanvasResized();
  void PlaceLogo();
  void OpenCommandLineFile();
  using Importer = bool (*)(crossword::Program&, QWidget*);
  void Import(Importer import);

  StartOptions options_;
  const FrameTexts& texts_;
  QString CommandLineFile;
  bool exited_ = false;
  // Set while OnGridNotDrawn runs: a redraw from inside its message box
  // does not tell the same damage again.
  bool tellingNotDrawn_ = false;
  // The crosswords kept when the program was last ended from outside are
  // offered once, at the first activation (platform/unsaved_crosswords.h).
  void OfferUnsavedCrosswords();
  bool unsavedOffered_ = false;
  // The File menu's recent crosswords (frame/recent_files.cpp): its row, the
  // crossword shown put first at each activation, and opening one of them.
  Command RecentFilesCommand();
  void NoteRecentFile();
  void OpenRecentFile(const QString& file);

  platform::PersistentCanvas* canvas_ = nullptr;
  platform::HintStrip* strip_ = nullptr;
  // Picture1: the program's logo until a crossword is opened.
  QLabel* logo_ = nullptr;
  std::vector<std::pair<frame::TopMenu, QMenu*>> menus_;
  std::vector<PlacedCommand> commands_;
  // "Chiudi": shown exactly while the preview is.
  platform::SSCommand* previewCloser_ = nullptr;
  // The wheel and the keys of the preview, from its first showing.
  PreviewScroller* previewScroller_ = nullptr;
  dialogs::FontDialog* fontDialog_ = nullptr;
  QPointer<QWidget> openDialog_;
};

}  // namespace frame
