// Quadrivo's main window: the shared frame plus what only the editor has.
// Its commands: New from a grid model, the size changes, the black- and
// white-cell tools and the word mode on the grid, the automatic extraction,
// the words table, the bitmap export and the help document.
#include "form1.h"

#include <QAction>
#include <QKeySequence>

#include <random>

#include "complete_fill_window.h"
#include "dialogs/travo_def.h"
#include "extraction_host.h"
#include "form1_texts.h"
#include "frame/main_frame_texts.h"
#include "model/history/commit.h"
#include "model/grid/word_entry.h"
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

constexpr frame::FrameTexts WindowTexts{texts::DesignCaption, texts::PanelDesignCaption, texts::IdleStatus,
                                        texts::LogoFile,      texts::AboutTitle,         texts::AboutText,
                                        ":/icons/about.png",  texts::NewCrosswordFile};

// Left to right; Command3D15 takes the place of the editing buttons during
// the print preview.
constexpr platform::ToolbarButton Toolbar[] = {
    {9, 180, 375, "Nuovo cruciverba ", " Nuovo cruciverba ", "nuovo", true},
    {10, 540, 375, "Apri cruciverba ", " Apri cruciverba ", "apri", true},
    {11, 900, 390, "Salva cruciverba ", " Salva cruciverba ", "salva", false},
    {2, 1440, 375, "Stampa cruciverba ", " Stampa cruciverba ", "stampa", false},
    {14, 1800, 375, " Anteprima di Stampa ", " Anteprima di Stampa ", "anteprima", false},
    {3, 2430, 390, "Aggiunge colonna ", " Aggiunge colonna ", "aggiungi_colonna", false},
    {4, 2790, 375, "Toglie colonna ", " Toglie colonna ", "togli_colonna", false},
    {5, 3240, 375, "Aggiunge riga ", " Aggiunge riga ", "aggiungi_riga", false},
    {6, 3600, 390, "Toglie riga ", " Toglie riga ", "togli_riga", false},
    {7, 4095, 390, "Mette casella nera ", " Mette casella nera ", "casella_nera", false},
    {8, 4455, 375, "Mette casella bianca ", " Mette casella bianca ", "casella_bianca", false},
    {1, 5085, 375, "Estrazione autom. parole ", " Estrazione autom. parole ", "estrazione", false},
    {13, 5625, 375, "Tabella parole/definizioni ", " Tabella parole/definizioni ", "tabella", false},
    {12, 6030, 375, "Edit parole/definizioni ", " Edit parole/definizioni ", "edit_parola", false},
    {15, 2430, 1590, "Chiude anteprima stampa ", " Chiude anteprima stampa ", nullptr, false},
};

}  // namespace

Form1::Form1(crossword::Program& program, StartOptions options)
    : MainFrame(program, std::move(options), WindowTexts), undo_(new UndoCommands(program, this)) {
  BuildCommands();
}

void Form1::BuildCommands() {
  BuildToolbar(Toolbar, {
                            {9, [this] { New(); }},
                            {10, [this] { Open(); }},
                            {11, [this] { Save(); }},
                            {2, [this] { PrintCrossword(); }},
                            {14, [this] { ShowPreview(); }},
                            {3, [this] { RunSizeChange(SizeChange::AddColumn); }},
                            {4, [this] { RunSizeChange(SizeChange::RemoveColumn); }},
                            {5, [this] { RunSizeChange(SizeChange::AddRow); }},
                            {6, [this] { RunSizeChange(SizeChange::RemoveRow); }},
                            {7, [this] { SelectBlackTool(); }},
                            {8, [this] { SelectWhiteTool(); }},
                            {1, [this] { ExtractWords(); }},
                            {13, [this] { ShowWordsTable(); }},
                            {12, [this] { SelectWordMode(); }},
                            {15, [this] { ClosePreview(); }},
                        });
  const auto fromMenu = [this](SizeChange change) {
    return [this, change] {
      SetPointer(platform::PointerDefault);
      RunSizeChange(change);
    };
  };
  AddFileMenu({{"MenuNuovo", "&Nuovo", QKeySequence("Ctrl+U"), [this] { New(); }}});
  QMenu* edit =
      AddMenu("&Edit", "MenuEdit",
              {{"MenuAnnulla", "Annulla", QKeySequence("Ctrl+Z"), [this] { Undo(); }},
               {"MenuRipeti", "Ripeti", QKeySequence("Ctrl+Y"), [this] { Redo(); }},
               {nullptr, nullptr, {}, {}},
               {"MenuAC", "Aggiungi &Colonna", {}, fromMenu(SizeChange::AddColumn)},
               {"MenuAR", "Aggiungi &Riga", {}, fromMenu(SizeChange::AddRow)},
               {"MenuTC", "Togli C&olonna", {}, fromMenu(SizeChange::RemoveColumn)},
               {"MenuTR", "Togli R&iga", {}, fromMenu(SizeChange::RemoveRow)},
               {nullptr, nullptr, {}, {}},
               {"MenuCN", "Metti casella &Nera ", QKeySequence("Ctrl+N"), [this] { SelectBlackTool(); }},
               {"MenuCB", "Metti casella &Bianca", QKeySequence("Ctrl+B"), [this] { SelectWhiteTool(); }},
               {"MenuSimmetria", "Simmetria", {}, [] {}},
               {nullptr, nullptr, {}, {}},
               {"MenuDef", "&Edit parola/definizione", QKeySequence("Ctrl+D"), [this] { SelectWordMode(); }},
               {"MenuParole", "&Tabella Parole/Definizioni ...", QKeySequence("Ctrl+W"),
                [this] { ShowWordsTable(); }}});
  QMenu* utilities =
      AddMenu("&Utilita'", "MenuUtiliti",
              {{"MenuFont",
                "Scegli &Font ...",
                {},
                [this] {
                  program_.ToolMode = 0;
                  ChooseFont();
                }},
               {nullptr, nullptr, {}, {}},
               {"MenuSaveWMF", "Salva schema su immagine BMP ...", {}, [this] { ExportGridBitmap(); }},
               {nullptr, nullptr, {}, {}},
               {"MenuRiempi", texts::CompleteFillItem, QKeySequence("Ctrl+R"),
                [this] { RunCompleteFill(program_, *Canvas(), this, SymmetryOn()); }}});
  platform::AddVocabularyMenu(*utilities, program_);
  AddMenu("&Help", "MenuHelp",
          {{"MenuAiuto", "&Aiuto", QKeySequence(Qt::Key_F1), [this] { Help(); }},
           {nullptr, nullptr, {}, {}},
           {"MenuInfo", "&Info su Quadrivo ...", QKeySequence(Qt::Key_F4), [this] { About(); }}});
  Action("MenuRipeti")->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
  Action("MenuSimmetria")->setCheckable(true);
  undo_->SetActions(Action("MenuAnnulla"), Action("MenuRipeti"));
  SetOpenCrosswordCommands({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14}, {edit, utilities});
  SetPreviewCommands({1, 3, 4, 5, 6, 7, 8, 12, 13}, {edit, utilities});
}

void Form1::New() {
  if (!PrepareForAnotherCrossword()) {
    return;
  }
  ShowBeside(new FormNew(
      program_, DataFile(new_crossword_texts::TemplateFile), [this] { HandBack(); }, nullptr));
}

void Form1::Help() {
  HideHint();
  SetPointer(platform::PointerDefault);
  if (helpViewer_ == nullptr) {
    helpViewer_ = new platform::HelpViewer(this);
  }
  if (!helpViewer_->ShowDocument(DataFile(texts::HelpFile), texts::HelpTitle)) {
    program_.Messages.Tell(texts::HelpMissing, crossword::MessageIcon::Question);
    return;
  }
  if (program_.ToolMode == -1) {
    ClosePreview();
  }
}

void Form1::RunSizeChange(SizeChange change) {
  if (const auto refusal = crossword::SizeChangeRefusal(program_, change)) {
    program_.Messages.Tell(*refusal);
    return;
  }
  SetPointer(platform::PointerHourglass);
  HideHint();
  Canvas()->Clear();
  crossword::ApplySizeChange(program_, change);
  SetPointer(platform::PointerDefault);
}

void Form1::SelectBlackTool() {
  if (program_.ToolMode == -1) {
    RedrawGrid();
  }
  program_.ToolMode = 7;
  SetPointer(platform::PointerIcon);
  SetStatus(texts::BlackToolStatus);
}

void Form1::SelectWhiteTool() {
  if (program_.ToolMode == -1) {
    RedrawGrid();
  }
  program_.ToolMode = 8;
  SetPointer(platform::PointerCross);
  SetStatus(texts::WhiteToolStatus);
}

void Form1::SelectWordMode() {
  SetPointer(platform::PointerDefault);
  RedrawGrid();
  program_.ToolMode = 1;
}

void Form1::Undo() {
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

bool Form1::SymmetryOn() const { return Action("MenuSimmetria")->isChecked(); }

crossword::Symmetry Form1::Symmetry() const {
  return SymmetryOn() ? crossword::Symmetry::HalfTurn : crossword::Symmetry::Off;
}

void Form1::OnCommandLineFileOpened() { undo_->CrosswordMayHaveChanged(); }
void Form1::OnHandBack() { undo_->CrosswordMayHaveChanged(); }
void Form1::OnFileWritten() { undo_->FileWritten(); }

void Form1::GridMouseDown(Qt::MouseButton button, int x, int y) {
  const int pointer = program_.MousePointer;
  if (pointer != platform::PointerCross && pointer != platform::PointerIcon && program_.ToolMode != 1) {
    return;
  }
  const auto cell = crossword::CellAtPoint(program_, x, y);
  if (!cell || button != Qt::LeftButton) {
    SetPointer(platform::PointerDefault);
    return;
  }
  if (pointer == platform::PointerIcon) {
    SetPointer(platform::PointerHourglass);
    crossword::MakeCellBlack(program_, cell->col, cell->row, Symmetry());
    SetPointer(platform::PointerIcon);
  } else if (pointer == platform::PointerCross) {
    SetPointer(platform::PointerHourglass);
    crossword::MakeCellWhite(program_, cell->col, cell->row, Symmetry());
    SetPointer(platform::PointerCross);
  } else {
    HideHint();
    program_.EditCol = cell->col;
    program_.EditRow = cell->row;
    if (pointer == platform::PointerLeftRight) {
      EditWordAt(cell->col, cell->row, crossword::Across);
    } else if (pointer == platform::PointerUpDown) {
      EditWordAt(cell->col, cell->row, crossword::Down);
    }
  }
}

void Form1::GridMouseMove(int x, int y) {
  if (program_.MousePointer == platform::PointerCross) {
    ShowHint(texts::WhiteHoverLabel, x, y + 12);
    SetStatus(texts::WhiteHoverStatus);
    return;
  }
  if (program_.MousePointer == platform::PointerIcon) {
    ShowHint(texts::BlackHoverLabel, x, y + 12);
    SetStatus(texts::BlackHoverStatus);
    return;
  }
  if (program_.ToolMode != 1 || !HasCrossword()) {
    SetStatus(texts::IdleStatus);
    HideHint();
    return;
  }
  platform::ShowWordUnderPointer(program_, Strip(), Canvas()->width(), x, y);
}

void Form1::ExtractWords() {
  WindowExtractionHost host(program_, *Canvas());
  crossword::SeededRandom random(std::random_device{}());
  // Its commits (one per start over) are one change for undo.
  crossword::CommitGroup group(program_);
  crossword::AutoExtractWords(program_, host, random);
}

void Form1::ShowWordsTable() {
  program_.ToolMode = 20;
  HideHint();
  SetPointer(platform::PointerDefault);
  TravoBro table(program_, this);
  table.exec();
  activateWindow();
}

void Form1::ExportGridBitmap() {
  render::ExportGridBitmap(
      program_, Canvas()->Image(), LastBitmapName,
      Options().workingDirectory.isEmpty() ? Options().programDirectory : Options().workingDirectory);
}

void Form1::EditWordAt(int col, int row, int dir) {
  program_.EditDir = dir;
  if (program_.SlotWords(col, row, dir).size() > crossword::MaxWordLength) {
    program_.Messages.Tell(dir == crossword::Across ? frame::main_frame_texts::AcrossTooLong
                                                    : frame::main_frame_texts::DownTooLong);
    return;
  }
  const std::string definition = program_.Definitions(col, row, dir);
  const std::string word = program_.SlotWords(col, row, dir);
  {
    dialogs::TravoDef dialog(program_, dialogs::WordDialogVariant::Editor, Canvas(), this);
    dialog.exec();
  }
  // Keyboard shortcuts need the window active again, window manager or not.
  activateWindow();
  if (program_.SlotWords(col, row, dir) != word || program_.Definitions(col, row, dir) != definition) {
    program_.Modified = true;
    crossword::WriteWordIntoGrid(program_, col, row, dir, program_.SlotWords(col, row, dir));
    crossword::ReloadThroughScratch(program_);
  }
}

}  // namespace editor
