// Quadrivo's main window: the shared frame plus what only the editor has.
// Its commands: New from a grid model, the size changes, the black- and
// white-cell tools and the word mode on the grid, the automatic extraction,
// the words table, the bitmap export and the help document.
#include "form1.h"

#include <QAction>
#include <QKeySequence>

#include <random>

#include "complete_fill_window.h"
#include "dialogs/definition_archive_dialog.h"
#include "dialogs/travo_def.h"
#include "extraction_host.h"
#include "form1_texts.h"
#include "grid_letters.h"
#include "frame/main_frame_texts.h"
#include "model/grid/word_entry.h"
#include "model/history/commit.h"
#include "new_crossword_dialog.h"
#include "new_crossword_texts.h"
#include "platform/help_viewer.h"
#include "platform/persistent_canvas.h"
#include "platform/screen_pointer.h"
#include "platform/vocabulary_menu.h"
#include "platform/word_hover.h"
#include "render/bitmap_export.h"
#include "undo_commands.h"
#include "words_table.h"

namespace editor {
namespace {

namespace texts = form1_texts;
using crossword::SizeChange;

// The values are positional, so they must stay in the order in which FrameTexts declares its
// fields. IdleStatus is also the text GridMouseMove puts back when no tool or word mode has
// something to say.
constexpr frame::FrameTexts WindowTexts{texts::DesignCaption, texts::PanelDesignCaption, texts::IdleStatus,
                                        texts::LogoFile,      texts::AboutTitle,         texts::AboutText,
                                        ":/icons/about.png",  texts::NewCrosswordFile};

}  // namespace

// The order of construction matters. undo_ exists before the body runs because BuildCommands hands
// it the two undo actions and the typing helper takes its history. letters_ comes last, which is
// why RedrawGrid tests it for null.
Form1::Form1(crossword::Program& program, StartOptions options)
    : MainFrame(program, std::move(options), WindowTexts), undo_(new UndoCommands(program, this)) {
  BuildCommands();
  // Typing is off while a cell tool or the preview is on (ToolMode keeps
  // the last command's mode after the preview or the words table).
  letters_ = new GridLetters(
      program_, *Canvas(), undo_->History(),
      {[this] {
         // The cell tools are recognised by their pointer: SelectBlackTool sets PointerIcon and
         // SelectWhiteTool sets PointerCross. A new cell tool needs its own pointer excluded here,
         // or typing would stay on while it is active.
         const int pointer = program_.MousePointer;
         return HasCrossword() && !PreviewShown() && pointer != platform::PointerCross &&
                pointer != platform::PointerIcon;
       },
       [this](int col, int row, int dir) {
         // EditWordAt sets only the direction itself, so each caller has to store the cell in
         // EditCol and EditRow first, as GridMouseDown also does. The word dialog is given the
         // program but no cell of its own.
         program_.EditCol = col;
         program_.EditRow = row;
         EditWordAt(col, row, dir);
       },
       [this] { RedrawGrid(); }},
      this);
}

void Form1::RedrawGrid() {
  MainFrame::RedrawGrid();
  // A redraw that arrives before the constructor has created letters_ draws the grid alone. The
  // overlay goes straight onto the canvas image after the grid, so it becomes part of that image
  // until the next plain redraw; ExportGridBitmap depends on this.
  if (letters_ != nullptr) {
    letters_->PaintOverlay(Canvas()->Image());
  }
}

// Gathers all rows in one table, installs it, and only then looks up menus and actions by name. A
// row may have a menu entry, a button or both; the automatic extraction, for example, has a button
// and no menu. Where .click is given beside .run, the button acts differently from the menu item.
void Form1::BuildCommands() {
  using frame::InPreview;
  // These strings tie each row to its menu: the same names are given to InstallCommands below and
  // used to find the utilities menu afterwards.
  constexpr const char* EditMenu = "MenuEdit";
  constexpr const char* UtilitiesMenu = "MenuUtiliti";
  constexpr const char* HelpMenu = "MenuHelp";
  // The inner lambda holds its own copy of `change`, because it runs long after this call has
  // returned. The pointer reset makes a difference when the change is refused: RunSizeChange then
  // returns without touching the pointer, so the menu leaves the default one while the button
  // leaves a selected cell tool active.
  const auto fromMenu = [this](SizeChange change) {
    return [this, change] {
      SetPointer(platform::PointerDefault);
      RunSizeChange(change);
    };
  };
  const auto fromButton = [this](SizeChange change) { return [this, change] { RunSizeChange(change); }; };

  // The table starts with New so that it stands ahead of the shared file commands appended next.
  frame::CommandTable commands{
      {.menu = frame::FileMenu,
       .name = "MenuNuovo",
       .caption = "&Nuovo",
       .shortcuts = "Ctrl+U",
       .button = {9, 180, 375, "nuovo"},
       .strip = "Nuovo cruciverba ",
       .hint = " Nuovo cruciverba ",
       .run = [this] { New(); }},
  };
  for (frame::Command& command : FileCommands({.open = {10, 540, 375, "apri"},
                                               .save = {11, 900, 390, "salva"},
                                               .print = {2, 1440, 375, "stampa"},
                                               .preview = {14, 1800, 375, "anteprima"},
                                               .closePreview = {15, 2430, 1590}})) {
    commands.push_back(std::move(command));
  }
  // The editor's own rows, in the order of their menus (a button's place is
  // its own); the size changes from the menu reset the pointer first, their
  // buttons do not.
  const frame::Command editing[] = {
      {.menu = EditMenu, .name = "MenuAnnulla", .caption = "Annulla", .shortcuts = "Ctrl+Z", .run = [this] { Undo(); }},
      {.menu = EditMenu,
       .name = "MenuRipeti",
       .caption = "Ripeti",
       .shortcuts = "Ctrl+Y; Ctrl+Shift+Z",
       .run = [this] { Redo(); }},
      {.menu = EditMenu},
      {.menu = EditMenu,
       .name = "MenuAC",
       .caption = "Aggiungi &Colonna",
       .button = {3, 2430, 390, "aggiungi_colonna"},
       .strip = "Aggiunge colonna ",
       .hint = " Aggiunge colonna ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = fromMenu(SizeChange::AddColumn),
       .click = fromButton(SizeChange::AddColumn)},
      {.menu = EditMenu,
       .name = "MenuAR",
       .caption = "Aggiungi &Riga",
       .button = {5, 3240, 375, "aggiungi_riga"},
       .strip = "Aggiunge riga ",
       .hint = " Aggiunge riga ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = fromMenu(SizeChange::AddRow),
       .click = fromButton(SizeChange::AddRow)},
      {.menu = EditMenu,
       .name = "MenuTC",
       .caption = "Togli C&olonna",
       .button = {4, 2790, 375, "togli_colonna"},
       .strip = "Toglie colonna ",
       .hint = " Toglie colonna ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = fromMenu(SizeChange::RemoveColumn),
       .click = fromButton(SizeChange::RemoveColumn)},
      {.menu = EditMenu,
       .name = "MenuTR",
       .caption = "Togli R&iga",
       .button = {6, 3600, 390, "togli_riga"},
       .strip = "Toglie riga ",
       .hint = " Toglie riga ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = fromMenu(SizeChange::RemoveRow),
       .click = fromButton(SizeChange::RemoveRow)},
      {.menu = EditMenu,
       .name = "MenuCapovolgi",
       .caption = texts::MirrorGridItem,
       .button = {16, 6660, 375, "capovolgi"},
       .strip = texts::MirrorGridStrip,
       .hint = texts::MirrorGridHint,
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run =
           [this] {
             HideHint();
             crossword::MirrorGrid(program_);
           }},
      {.menu = EditMenu},
      {.menu = EditMenu,
       .name = "MenuCN",
       .caption = "Metti casella &Nera ",
       .shortcuts = "Ctrl+N",
       .button = {7, 4095, 390, "casella_nera"},
       .strip = "Mette casella nera ",
       .hint = " Mette casella nera ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = [this] { SelectBlackTool(); }},
      {.menu = EditMenu,
       .name = "MenuCB",
       .caption = "Metti casella &Bianca",
       .shortcuts = "Ctrl+B",
       .button = {8, 4455, 375, "casella_bianca"},
       .strip = "Mette casella bianca ",
       .hint = " Mette casella bianca ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = [this] { SelectWhiteTool(); }},
      {.menu = EditMenu, .name = "MenuSimmetria", .caption = "&Simmetria", .checkable = true},
      {.menu = EditMenu},
      {.button = {1, 5085, 375, "estrazione"},
       .strip = "Estrazione autom. parole ",
       .hint = " Estrazione autom. parole ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = [this] { ExtractWords(); }},
      {.menu = EditMenu,
       .name = "MenuDef",
       .caption = "&Edit parola/definizione",
       .shortcuts = "Ctrl+D",
       .button = {12, 6030, 375, "edit_parola"},
       .strip = "Edit parole/definizioni ",
       .hint = " Edit parole/definizioni ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = [this] { SelectWordMode(); }},
      {.menu = EditMenu,
       .name = "MenuParole",
       .caption = "&Tabella Parole/Definizioni ...",
       .shortcuts = "Ctrl+W",
       .button = {13, 5625, 375, "tabella"},
       .strip = "Tabella parole/definizioni ",
       .hint = " Tabella parole/definizioni ",
       .needsCrossword = true,
       .preview = InPreview::Hidden,
       .run = [this] { ShowWordsTable(); }},
      FontCommand(UtilitiesMenu, [this] { program_.ToolMode = crossword::ToolMode::None; }),
      {.menu = UtilitiesMenu},
      {.menu = UtilitiesMenu,
       .name = "MenuSaveWMF",
       .caption = "Salva schema su immagine &BMP ...",
       .run = [this] { ExportGridBitmap(); }},
      {.menu = UtilitiesMenu},
      {.menu = UtilitiesMenu,
       .name = "MenuRiempi",
       .caption = texts::CompleteFillItem,
       .shortcuts = "Ctrl+R",
       .run = [this] { RunCompleteFill(program_, *Canvas(), this, SymmetryOn()); }},
      {.menu = UtilitiesMenu, .name = "MenuArchivio", .caption = texts::ArchiveItem, .run = [this] { dialogs::ShowDefinitionArchive(program_, this); }},
      {.menu = HelpMenu, .name = "MenuAiuto", .caption = "&Aiuto", .shortcuts = "F1", .run = [this] { Help(); }},
      {.menu = HelpMenu},
      {.menu = HelpMenu,
       .name = "MenuInfo",
       .caption = "&Info su Quadrivo ...",
       .shortcuts = "F4",
       .run = [this] { About(); }},
  };
  // The rows of a const array can only be copied, not moved; the finished table is then moved into
  // InstallCommands and must not be used after that.
  commands.insert(commands.end(), std::begin(editing), std::end(editing));
  InstallCommands({{frame::FileMenu, "&File"},
                 {EditMenu, "&Edit", true, true},
                 {UtilitiesMenu, "&Utilita'", true, true},
                 {HelpMenu, "&Help"}},
                std::move(commands));
  // The utilities menu can be looked up only once InstallCommands has made it, so this call has to
  // stay below.
  platform::AddVocabularyMenu(*Menu(UtilitiesMenu), program_);
  // The names must match the two rows of the edit menu above, and the actions exist only after
  // InstallCommands.
  undo_->SetActions(Action("MenuAnnulla"), Action("MenuRipeti"));
}

void Form1::New() {
  // A false answer ends the command here, before the form for the new grid is created.
  if (!PrepareForAnotherCrossword()) {
    return;
  }
  ShowBeside(new FormNew(
      program_, DataFile(new_crossword_texts::TemplateFile), [this] { HandBack(); }, nullptr));
}

void Form1::Help() {
  HideHint();
  SetPointer(platform::PointerDefault);
  // The viewer is created at the first request and used again for later ones.
  if (helpViewer_ == nullptr) {
    helpViewer_ = new platform::HelpViewer(this);
  }
  // When the document can't be shown, the user gets a message and the method returns, so an open
  // preview is left as it is. The preview is closed only after the help has opened.
  if (!helpViewer_->ShowDocument(DataFile(texts::HelpFile), texts::HelpTitle)) {
    program_.Messages.Tell(texts::HelpMissing, crossword::MessageIcon::Question);
    return;
  }
  if (program_.ToolMode == crossword::ToolMode::Preview) {
    ClosePreview();
  }
}

void Form1::RunSizeChange(SizeChange change) {
  // The refusal is asked for before anything is touched: a result holds the message to show, an
  // empty one means the change may go ahead. Clearing the canvas first would leave it blank after
  // a refusal.
  if (const auto refusal = crossword::SizeChangeRefusal(program_, change)) {
    program_.Messages.Tell(*refusal);
    return;
  }
  SetPointer(platform::PointerHourglass);
  HideHint();
  Canvas()->Clear();
  crossword::ApplySizeChange(program_, change);
  // A successful change also drops a selected cell tool, since GridMouseDown recognises the tools
  // by pointer. ToolMode is not changed here.
  SetPointer(platform::PointerDefault);
}

void Form1::SelectBlackTool() {
  // This test has to come before ToolMode is overwritten below, or the preview could no longer be
  // recognised and the grid would not be redrawn.
  if (program_.ToolMode == crossword::ToolMode::Preview) {
    RedrawGrid();
  }
  program_.ToolMode = crossword::ToolMode::BlackCells;
  // The pointer is what makes the tool work: GridMouseDown and GridMouseMove look for PointerIcon,
  // not for ToolMode::BlackCells.
  SetPointer(platform::PointerIcon);
  SetStatus(texts::BlackToolStatus);
}

// Works like SelectBlackTool, with PointerCross as the mark that clicks and moves on the grid look
// for.
void Form1::SelectWhiteTool() {
  if (program_.ToolMode == crossword::ToolMode::Preview) {
    RedrawGrid();
  }
  program_.ToolMode = crossword::ToolMode::WhiteCells;
  SetPointer(platform::PointerCross);
  SetStatus(texts::WhiteToolStatus);
}

void Form1::SelectWordMode() {
  // Resetting the pointer ends a cell tool. Words mode alone does not make a click open the word
  // dialog: GridMouseDown also wants the left-right or up-down pointer, which gives the direction.
  SetPointer(platform::PointerDefault);
  RedrawGrid();
  program_.ToolMode = crossword::ToolMode::Words;
}

void Form1::Undo() {
  // The preview is left first, so that the undone change is seen on the grid.
  if (PreviewShown()) {
    ClosePreview();
  }
  HideHint();
  undo_->Undo();
}

void Form1::Redo() {
  if (PreviewShown()) {
    ClosePreview();
  }
  HideHint();
  undo_->Redo();
}

// The check mark of the menu item is the only place this class reads the setting from, so the name
// must match its row in BuildCommands.
bool Form1::SymmetryOn() const { return Action("MenuSimmetria")->isChecked(); }

// The cell tools take this enum, while the complete fill is given the plain bool of SymmetryOn.
crossword::Symmetry Form1::Symmetry() const {
  return SymmetryOn() ? crossword::Symmetry::HalfTurn : crossword::Symmetry::Off;
}

// These three hooks keep the undo side in step with the frame. The first two report only that the
// crossword may be another one; the third reports a written file.
void Form1::OnCommandLineFileOpened() { undo_->CrosswordMayHaveChanged(); }
void Form1::OnHandBack() { undo_->CrosswordMayHaveChanged(); }
void Form1::OnFileWritten() { undo_->FileWritten(); }

void Form1::GridMouseDown(Qt::MouseButton button, int x, int y) {
  // The pointer is read once, before any work, because the branches below switch to the hourglass
  // and still have to know which tool was active.
  const int pointer = program_.MousePointer;
  const bool wordDialog = program_.ToolMode == crossword::ToolMode::Words &&
                          (pointer == platform::PointerLeftRight || pointer == platform::PointerUpDown);
  if (pointer != platform::PointerCross && pointer != platform::PointerIcon && !wordDialog) {
    // No tool: the click puts the typing cursor on the cell.
    if (const auto cell = crossword::CellAtPoint(program_, x, y); cell && button == Qt::LeftButton) {
      letters_->Click(*cell);
    }
    return;
  }
  const auto cell = crossword::CellAtPoint(program_, x, y);
  // With a tool active, a click off the cells or with another button puts the tool down and
  // changes no cell. For example, a right click with the black tool restores the default pointer,
  // and the next left click on a cell just places the typing cursor.
  if (!cell || button != Qt::LeftButton) {
    SetPointer(platform::PointerDefault);
    return;
  }
  if (pointer == platform::PointerIcon) {
    SetPointer(platform::PointerHourglass);
    crossword::MakeCellBlack(program_, cell->col, cell->row, Symmetry());
    // Putting the tool's pointer back keeps the tool active, so several cells can be set one after
    // the other; the white tool does the same.
    SetPointer(platform::PointerIcon);
  } else if (pointer == platform::PointerCross) {
    SetPointer(platform::PointerHourglass);
    crossword::MakeCellWhite(program_, cell->col, cell->row, Symmetry());
    SetPointer(platform::PointerCross);
  } else {
    HideHint();
    program_.EditCol = cell->col;
    program_.EditRow = cell->row;
    // The pointer's shape decides the direction: left-right edits the across word through the
    // cell, up-down the down word.
    const int dir = pointer == platform::PointerLeftRight ? crossword::Across : crossword::Down;
    EditWordAt(cell->col, cell->row, dir);
    // Typing then goes on in that word.
    letters_->Select(*cell, dir);
  }
}

// The cell tools are tested first and by pointer, so their hints win whatever ToolMode says. Word
// hints need both Words mode and a crossword; otherwise the idle status returns and any hint is
// hidden.
void Form1::GridMouseMove(int x, int y) {
  if (program_.MousePointer == platform::PointerCross) {
    // The label is placed 12 below the mouse position, so at y = 100 it goes to 112 and does not
    // sit right under the pointer.
    ShowHint(texts::WhiteHoverLabel, x, y + 12);
    SetStatus(texts::WhiteHoverStatus);
    return;
  }
  if (program_.MousePointer == platform::PointerIcon) {
    ShowHint(texts::BlackHoverLabel, x, y + 12);
    SetStatus(texts::BlackHoverStatus);
    return;
  }
  if (program_.ToolMode != crossword::ToolMode::Words || !HasCrossword()) {
    SetStatus(texts::IdleStatus);
    HideHint();
    return;
  }
  platform::ShowWordUnderPointer(program_, Strip(), Canvas()->width(), x, y);
}

void Form1::ExtractWords() {
  WindowExtractionHost host(program_, *Canvas());
  // A new seed for each run lets the same grid come out with different words.
  crossword::SeededRandom random(std::random_device{}());
  // Its commits (one per start over) are one change for undo.
  crossword::CommitGroup group(program_);
  crossword::AutoExtractWords(program_, host, random);
}

void Form1::ShowWordsTable() {
  // Nothing here restores the earlier mode after the table closes, so word hints need the word
  // mode to be chosen again unless the mode is changed elsewhere.
  program_.ToolMode = crossword::ToolMode::WordsTable;
  HideHint();
  SetPointer(platform::PointerDefault);
  TravoBro table(program_, this);
  table.exec();
  activateWindow();
}

void Form1::ExportGridBitmap() {
  // The picture carries the grid, not the typing cursor.
  if (!PreviewShown()) {
    // The base version is called by name because this class's RedrawGrid would paint the typing
    // overlay into the very image that is exported. With the preview shown, the image is exported
    // as it stands, and the full redraw below is skipped too.
    MainFrame::RedrawGrid();
  }
  render::ExportGridBitmap(
      program_, Canvas()->Image(), lastBitmapName_,
      Options().workingDirectory.isEmpty() ? Options().programDirectory : Options().workingDirectory);
  if (!PreviewShown()) {
    RedrawGrid();
  }
}

// EditCol and EditRow must already name this cell. The dialog works on the program's own word and
// definition, so a change is found by comparing them with copies taken beforehand.
void Form1::EditWordAt(int col, int row, int dir) {
  program_.EditDir = dir;
  // A slot of exactly MaxWordLength is still accepted; one letter more brings the message for its
  // direction and no dialog.
  if (program_.SlotWords(col, row, dir).size() > crossword::MaxWordLength) {
    program_.Messages.Tell(dir == crossword::Across ? frame::main_frame_texts::AcrossTooLong
                                                    : frame::main_frame_texts::DownTooLong);
    return;
  }
  // Both values must be real copies: references into the program would follow the dialog's edits,
  // and the comparison below would never find a difference.
  const std::string definition = program_.Definitions(col, row, dir);
  const std::string word = program_.SlotWords(col, row, dir);
  {
    // The inner block destroys the dialog before the window is activated and the change is
    // written.
    dialogs::TravoDef dialog(program_, dialogs::WordDialogVariant::Editor, Canvas(), this);
    dialog.exec();
  }
  // Keyboard shortcuts need the window active again, window manager or not.
  activateWindow();
  // Either difference is enough. Closing the dialog with nothing altered leaves Modified and the
  // grid alone, while a new definition for an unchanged word still takes the whole path and writes
  // the same letters again.
  if (program_.SlotWords(col, row, dir) != word || program_.Definitions(col, row, dir) != definition) {
    program_.Modified = true;
    // The letters are written into the grid before the reload, so that the reload works from the
    // new word and not the old one.
    crossword::WriteWordIntoGrid(program_, col, row, dir, program_.SlotWords(col, row, dir));
    crossword::ReloadThroughScratch(program_);
  }
}

}  // namespace editor
