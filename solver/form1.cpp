// Dipanero's main window: the shared frame plus what only the solver has.
// Its commands: answers typed into the numbered cells through the answer
// dialog, the check against the solving clock, the reset of the answers and
// the help text; a damaged file ends the program.
#include "form1.h"

#include <QKeySequence>

#include "dialogs/travo_def.h"
#include "form1_texts.h"
#include "model/commit.h"
#include "model/grid_editing.h"
#include "model/solving.h"
#include "platform/persistent_canvas.h"
#include "platform/screen_pointer.h"
#include "platform/vocabulary_menu.h"
#include "platform/word_hover.h"

namespace solver {
namespace {

namespace texts = form1_texts;

constexpr frame::FrameTexts WindowTexts{texts::DesignCaption,   texts::PanelDesignCaption, texts::IdleStatus,
                                        texts::LogoFile,        texts::AboutTitle,         texts::AboutText,
                                        ":/icons/dipanero.xpm", texts::NewCrosswordFile};

constexpr platform::ToolbarButton Toolbar[] = {
    {10, 180, 375, "Apri cruciverba ", " Apri cruciverba ", "apri", true},
    {11, 765, 390, "Salva cruciverba ", " Salva cruciverba ", "salva", false},
    {2, 1125, 375, "Stampa cruciverba ", " Stampa cruciverba ", "stampa", false},
    {14, 1485, 375, " Anteprima di Stampa ", " Anteprima di Stampa ", "anteprima", false},
    {1, 1980, 375, " Azzera soluzioni ", " Azzera soluzioni ", "azzera", false},
    {3, 2340, 375, " Controlla soluzione ", " Controlla soluzioni ", "controlla", false},
    {15, 2925, 1590, "Chiude anteprima stampa ", " Chiude anteprima stampa ", nullptr, false},
};

}  // namespace

Form1::Form1(crossword::Program& program, StartOptions options, Clock clock)
    : MainFrame(program, std::move(options), WindowTexts), clock_(std::move(clock)) {
  ShowAnswerDialog = [this] {
    dialogs::TravoDef dialog(program_, dialogs::WordDialogVariant::Solver, Canvas(), this);
    dialog.exec();
    // Keyboard shortcuts need the window active again, window manager or not.
    activateWindow();
  };
  BuildCommands();
}

void Form1::BuildCommands() {
  BuildToolbar(Toolbar, {
                            {10,
                             [this] {
                               HideHint();
                               Open();
                             }},
                            {11,
                             [this] {
                               HideHint();
                               Save();
                             }},
                            {1,
                             [this] {
                               ResetAnswers();
                               if (program_.ToolMode == -1) {
                                 ClosePreview();
                               }
                             }},
                            {3, [this] { CheckSolution(); }},
                            {2, [this] { PrintCrossword(); }},
                            {14, [this] { ShowPreview(); }},
                            {15, [this] { ClosePreview(); }},
                        });
  AddFileMenu({});
  QMenu* utilities =
      AddMenu("&Utilita'", "MenuUtil",
              {{"MenuCS", "&Controlla Soluzioni", QKeySequence("Ctrl+C"), [this] { CheckSolution(); }},
               {"MenuAzzera", "&Azzera Soluzioni", QKeySequence("Ctrl+Z"), [this] { ResetAnswers(); }},
               {"Meno5", nullptr, {}, {}},
               FontItem()});
  platform::AddVocabularyMenu(*utilities, program_);
  AddMenu("&Help", "MenuHelp",
          {{"MenuAiuto", "&Aiuto", QKeySequence(Qt::Key_F1), [this] { Help(); }},
           {"MenuMeno1", nullptr, {}, {}},
           {"MenuInfo", "&Info su Dipanero ...", QKeySequence(Qt::Key_F4), [this] { About(); }}});
  SetOpenCrosswordCommands({1, 2, 3, 11, 14}, {utilities});
  SetPreviewCommands({}, {utilities});
}

void Form1::OnCommandLineFileOpened() {
  program_.Modified = false;
  program_.ToolMode = 1;
  program_.StartTime = clock_();
}

void Form1::OnImported() {
  program_.ToolMode = 1;
  program_.StartTime = clock_();
}

void Form1::OnHandBack() {
  if (HasCrossword() && program_.ToolMode == 0) {
    program_.ToolMode = 1;
  }
}

void Form1::OnPreviewClosed() { program_.ToolMode = 1; }
void Form1::OnSaved() { program_.ToolMode = 1; }

void Form1::OnGridNotDrawn() {
  // The scratch copy is left for whoever looks into the damage.
  program_.Messages.Tell(texts::BadFile);
  program_.Messages.EndProgram();
}

void Form1::Help() {
  if (PreviewShown()) {
    ClosePreview();
  }
  HideHint();
  SetPointer(platform::PointerDefault);
  program_.Messages.Tell(texts::Help);
}

void Form1::GridMouseMove(int x, int y) {
  if (program_.ToolMode != 1) {
    SetStatus(texts::IdleStatus);
    HideHint();
    return;
  }
  platform::ShowWordUnderPointer(program_, Strip(), Canvas()->width(), x, y);
}

void Form1::GridMouseDown(Qt::MouseButton button, int x, int y) {
  const auto cell = crossword::CellAtPoint(program_, x, y);
  if (!cell || button != Qt::LeftButton) {
    SetPointer(platform::PointerDefault);
    return;
  }
  if (program_.ToolMode != 1) {
    return;
  }
  HideHint();
  program_.EditCol = cell->col;
  program_.EditRow = cell->row;
  if (program_.MousePointer == platform::PointerLeftRight) {
    program_.EditDir = crossword::Across;
  } else if (program_.MousePointer == platform::PointerUpDown) {
    program_.EditDir = crossword::Down;
  } else {
    return;
  }
  const int dir = program_.EditDir;
  const std::string letters = crossword::PlayerLetters(program_, cell->col, cell->row, dir);
  if (letters.size() > crossword::MaxWordLength) {
    program_.Messages.Tell(dir == crossword::Across ? texts::AcrossTooLong : texts::DownTooLong);
    return;
  }
  program_.AnswerWords(cell->col, cell->row, dir) = letters;
  if (ShowAnswerDialog) {
    ShowAnswerDialog();
  }
  program_.Modified = true;
  crossword::WriteAnswer(program_, cell->col, cell->row, dir,
                         program_.AnswerWords(cell->col, cell->row, dir));
  crossword::ReloadThroughScratch(program_);
}

void Form1::CheckSolution() {
  if (program_.ToolMode == -1) {
    ClosePreview();
  }
  program_.Messages.Tell(crossword::SolutionReport(program_, clock_()));
}

void Form1::ResetAnswers() {
  if (!program_.Messages.Confirm(texts::ResetQuestion, texts::ResetTitle)) {
    return;
  }
  crossword::ClearAnswers(program_);
  crossword::ReloadThroughScratch(program_);
  program_.StartTime = clock_();
}

}  // namespace solver
