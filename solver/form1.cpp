// Dipanero's main window: the shared frame plus what only the solver has.
// Its commands: answers typed into the numbered cells through the answer
// dialog, the check against the solving clock, the reset of the answers and
// the help text; a damaged file ends the program.
#include "form1.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include "dialogs/travo_def.h"
#include "form1_texts.h"
#include "frame/main_frame_texts.h"
#include "grid_typing.h"
#include "grid_typing_texts.h"
#include "model/grid/grid_editing.h"
#include "model/files/layout_file.h"
#include "model/files/solving_record.h"
#include "model/history/commit.h"
#include "model/solving/solving.h"
#include "model/solving/solving_state.h"
#include "platform/hint_strip.h"
#include "platform/persistent_canvas.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/vocabulary_menu.h"
#include "platform/word_hover.h"
#include "solve_clock.h"

namespace solver {
namespace {

namespace texts = form1_texts;

// The entries go by position, so their order has to follow the members of FrameTexts.
constexpr frame::FrameTexts WindowTexts{texts::DesignCaption,   texts::PanelDesignCaption, texts::IdleStatus,
                                        texts::LogoFile,        texts::AboutTitle,         texts::AboutText,
                                        ":/icons/dipanero.xpm", texts::NewCrosswordFile};

}  // namespace

// The order of construction matters. The typing object is made first, the commands next, and the
// solving clock last because it is placed beside a toolbar button. The command actions capture
// only `this` and look up typing_ and solveClock_ when they run, so they may be built while
// solveClock_ is still null.
Form1::Form1(crossword::Program& program, StartOptions options, Clock clock)
    : MainFrame(program, std::move(options), WindowTexts), clock_(std::move(clock)) {
  // exec() returns only once the dialog is closed, so EnterAnswer can read the edited word
  // straight after this call.
  ShowAnswerDialog = [this] {
    dialogs::TravoDef dialog(program_, dialogs::WordDialogVariant::Solver, Canvas(), this);
    dialog.exec();
    // Keyboard shortcuts need the window active again, window manager or not.
    activateWindow();
  };
  // The callbacks are how typing reaches the window: a clue for the status line, a word to open in
  // the answer dialog, and a redraw. typing_ is still null while GridTyping is being constructed,
  // and RedrawGrid uses it, so the redraw callback may be called only afterwards.
  typing_ = new GridTyping(
      program_, *Canvas(),
      {[this](const QString& clue) { SetStatus(clue); },
       [this](int col, int row, int dir) { EnterAnswer(col, row, dir); }, [this] { RedrawGrid(); }},
      this);
  // Has to come before the solving clock, whose position is read from button 15, created here.
  BuildCommands();
  // Right of every toolbar button, "Chiudi" included.
  solveClock_ = new SolveClock(program_, *Strip().Panel(), Button(15)->geometry().right() + 30, clock_, this);
  // Only an opened, imported or reset crossword is a new game, not a pause.
  connect(solveClock_, &SolveClock::startMoved, this,
          [this](std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
            // Moving gameStart_ along keeps it equal to StartTime. Say both are 10:00 and a
            // five-minute pause moves the start to 10:05: left at 10:00, gameStart_ would make
            // OnHandBack begin a new game and drop the marks. If `from` does not match, a
            // different game is waiting to be noticed there, and the difference must stay.
            if (gameStart_ == from) {
              gameStart_ = to;
            }
          });
  // A double click on the grid opens the answer dialog.
  Canvas()->installEventFilter(this);
}

// Takes only left double clicks on the canvas; other events go on to the frame's own filter.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Canvas() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      GridDoubleClick(mouse->position().toPoint().x(), mouse->position().toPoint().y());
      // Qt by default treats a double click as one more press. Returning true stops the event
      // here, so the word is not also handled as a second single click.
      return true;
    }
  }
  return MainFrame::eventFilter(watched, event);
}

// The first number of a button is the one Button() takes: the constructor relies on 15 (close
// preview) and HoldClock on 16 (pause), so renumbering here means changing them too.
void Form1::BuildCommands() {
  constexpr const char* UtilitiesMenu = "MenuUtil";
  constexpr const char* HelpMenu = "MenuHelp";
  frame::CommandTable commands = FileCommands({.open = {10, 180, 375, "apri"},
                                               .save = {11, 765, 390, "salva"},
                                               .print = {2, 1125, 375, "stampa"},
                                               .preview = {14, 1485, 375, "anteprima"},
                                               .closePreview = {15, 2925, 1590}});
  const frame::Command solving[] = {
      {.menu = UtilitiesMenu,
       .name = "MenuCS",
       .caption = "&Controlla Soluzioni",
       .shortcuts = "Ctrl+C",
       .button = {3, 2340, 375, "controlla"},
       .strip = " Controlla soluzione ",
       .hint = " Controlla soluzioni ",
       .needsCrossword = true,
       .run = [this] { CheckSolution(); }},
      // From the toolbar the preview closes after the reset.
      {.menu = UtilitiesMenu,
       .name = "MenuAzzera",
       .caption = "&Azzera Soluzioni",
       .shortcuts = "Ctrl+Z",
       .button = {1, 1980, 375, "azzera"},
       .strip = " Azzera soluzioni ",
       .hint = " Azzera soluzioni ",
       .needsCrossword = true,
       .run = [this] { ResetAnswers(); },
       .click =
           [this] {
             // ResetAnswers reports no result, so the preview closes whether the question was
             // confirmed or declined.
             ResetAnswers();
             if (program_.ToolMode == crossword::ToolMode::Preview) {
               ClosePreview();
             }
           }},
      {.menu = UtilitiesMenu},
      {.menu = UtilitiesMenu,
       .name = "MenuCP",
       .caption = grid_typing_texts::CheckWordItem,
       .shortcuts = "Ctrl+K",
       .run = [this] { CheckWord(); }},
      {.menu = UtilitiesMenu,
       .name = "MenuCL",
       .caption = grid_typing_texts::CheckLetterItem,
       .shortcuts = "Ctrl+L",
       .run = [this] { CheckLetter(); }},
      {.menu = UtilitiesMenu,
       .name = "MenuRL",
       .caption = grid_typing_texts::RevealLetterItem,
       .shortcuts = "Ctrl+R",
       .run = [this] { RevealLetter(); }},
      // Held until chosen again: the grid takes nothing meanwhile, so the
      // time stopped is no time played.
      {.menu = UtilitiesMenu,
       .name = "MenuPausa",
       .caption = grid_typing_texts::PauseItem,
       .shortcuts = "Pause; F6",
       .button = {16, 2700, 375, "pausa"},
       .strip = grid_typing_texts::PauseStrip,
       .hint = grid_typing_texts::PauseHint,
       .needsCrossword = true,
       .preview = frame::InPreview::Hidden,
       .checkable = true,
       .run = [this] { HoldClock(!solveClock_->Held()); }},
      {.menu = UtilitiesMenu, .name = "Meno5"},
      FontCommand(UtilitiesMenu),
      {.menu = HelpMenu, .name = "MenuAiuto", .caption = "&Aiuto", .shortcuts = "F1", .run = [this] { Help(); }},
      {.menu = HelpMenu, .name = "MenuMeno1"},
      {.menu = HelpMenu,
       .name = "MenuInfo",
       .caption = "&Info su Dipanero ...",
       .shortcuts = "F4",
       .run = [this] { About(); }},
  };
  commands.insert(commands.end(), std::begin(solving), std::end(solving));
  InstallCommands({{frame::FileMenu, "&File"}, {UtilitiesMenu, "&Utilita'", true, true}, {HelpMenu, "&Help"}},
                std::move(commands));
  // The menu is looked up by name, so it must already have been installed.
  platform::AddVocabularyMenu(*Menu(UtilitiesMenu), program_);
}

// StartTime is set first because StartNewGame copies it into gameStart_. The saved game comes
// last: it shifts both times back and restores marks that NewGame would otherwise clear.
void Form1::OnCommandLineFileOpened() {
  program_.Modified = false;
  program_.ToolMode = crossword::ToolMode::Words;
  program_.StartTime = clock_();
  StartNewGame();
  TakeUpSavedGame();
}

// gameStart_ is deliberately not touched: its difference from the new StartTime is what makes
// OnHandBack start the game.
void Form1::OnImported() {
  program_.ToolMode = crossword::ToolMode::Words;
  program_.StartTime = clock_();
}

void Form1::OnHandBack() {
  if (HasCrossword() && program_.ToolMode == crossword::ToolMode::None) {
    program_.ToolMode = crossword::ToolMode::Words;
  }
  // The open dialog starts the clock of every crossword it opens.
  if (program_.StartTime != gameStart_) {
    // Both calls leave gameStart_ equal to StartTime, so the next hand-back does not start the
    // game over.
    StartNewGame();
    TakeUpSavedGame();
  }
  Canvas()->setFocus();
}

// The one place that switches clock, typing, menu item and button together, so that they cannot
// disagree about the pause.
void Form1::HoldClock(bool held) {
  solveClock_->Hold(held);
  typing_->Hold(held);
  Action("MenuPausa")->setChecked(held);
  // Qt ignores setChecked on a button that is not checkable, so this has to come first.
  Button(16)->setCheckable(true);
  Button(16)->setChecked(held);
  RedrawGrid();
  Canvas()->setFocus();
}

// A held clock is let go first, and StartTime is read last, so gameStart_ includes any shift that
// letting go made.
void Form1::StartNewGame() {
  if (solveClock_->Held()) {
    HoldClock(false);
  }
  typing_->NewGame();
  gameStart_ = program_.StartTime;
}

// The record sits in the definition slot of a reserved cell, the same one BeforeSave fills.
// Without a readable record the game simply counts from its opening.
void Form1::TakeUpSavedGame() {
  const std::optional<crossword::SolvingState> state = crossword::ParseSolvingState(
      program_.Definitions(crossword::SolvingRecordCol, crossword::SolvingRecordRow, crossword::Across));
  if (!state) {
    return;
  }
  // Moving the start back makes the played time count. A file with 20 minutes played, opened at
  // 15:00, gets a start of 14:40 and shows 25 minutes at 15:05. gameStart_ must follow, or
  // OnHandBack would take the record up again and subtract the 20 minutes twice.
  program_.StartTime -= state->elapsed;
  gameStart_ = program_.StartTime;
  typing_->Marks().TakeUp(program_, state->revealed);
}

void Form1::BeforeSave() {
  program_.Definitions(crossword::SolvingRecordCol, crossword::SolvingRecordRow, crossword::Across) =
      crossword::FormatSolvingState({solveClock_->Elapsed(), typing_->Marks().Revealed(program_)});
}

// The overlay goes on the same image as the grid, so it has to be painted second.
void Form1::RedrawGrid() {
  MainFrame::RedrawGrid();
  typing_->PaintOverlay(Canvas()->Image());
}

// Mouse input on the grid is accepted only in Words mode, so both closing the preview and saving
// must return to it.
void Form1::OnPreviewClosed() { program_.ToolMode = crossword::ToolMode::Words; }
void Form1::OnSaved() { program_.ToolMode = crossword::ToolMode::Words; }

void Form1::OnFileWritten() {
  // The working copy holds what the file now holds, the game's record too,
  // so that a kept copy of it is told apart from the file by its changes only.
  crossword::SaveCrossword(program_, program_.ScratchFile);
}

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
  if (program_.ToolMode != crossword::ToolMode::Words) {
    SetStatus(texts::IdleStatus);
    HideHint();
    return;
  }
  // Must run before MousePointer is read: the pointer tells whether a word starts under the mouse.
  // Where it is the default one, the status line goes back to the clue of the word being typed.
  platform::ShowWordUnderPointer(program_, Strip(), Canvas()->width(), x, y);
  if (program_.MousePointer == platform::PointerDefault) {
    typing_->ShowClue();
  }
}

void Form1::GridMouseDown(Qt::MouseButton button, int x, int y) {
  const auto cell = crossword::CellAtPoint(program_, x, y);
  if (!cell || button != Qt::LeftButton) {
    SetPointer(platform::PointerDefault);
    return;
  }
  if (program_.ToolMode != crossword::ToolMode::Words) {
    return;
  }
  HideHint();
  typing_->Click(*cell, crossword::WordDirectionAtPoint(program_, *cell, x, y));
}

void Form1::GridDoubleClick(int x, int y) {
  const auto cell = crossword::CellAtPoint(program_, x, y);
  // The pause leaves ToolMode at Words, so the held clock needs its own test.
  if (!cell || program_.ToolMode != crossword::ToolMode::Words || solveClock_->Held()) {
    return;
  }
  HideHint();
  // Over a start cell the pointer names the word, as for a single click
  // once; elsewhere the word being typed into.
  int dir = 0;
  // The direction comes from the pointer shape left by the last mouse move. Zero means no start
  // cell, which requires Across and Down to be nonzero.
  if (program_.MousePointer == platform::PointerLeftRight) {
    dir = crossword::Across;
  } else if (program_.MousePointer == platform::PointerUpDown) {
    dir = crossword::Down;
  }
  if (dir != 0) {
    typing_->SelectWord(cell->col, cell->row, dir);
    EnterAnswer(cell->col, cell->row, dir);
    return;
  }
  typing_->Click(*cell);
  // EnterAnswer wants the cell where the word starts, not the one clicked, hence the front of the
  // cursor's word. An empty word opens nothing.
  const std::vector<crossword::CellPosition> word = typing_->Cursor().Word(program_);
  if (!word.empty()) {
    EnterAnswer(word.front().col, word.front().row, typing_->Cursor().Dir());
  }
}

// AnswerWords carries the word both ways: it is filled with the letters now in the grid, the
// dialog edits it, and the result is written back to the cells. A word of exactly MaxWordLength
// letters still passes; a longer one is refused before AnswerWords or Modified change.
void Form1::EnterAnswer(int col, int row, int dir) {
  program_.EditCol = col;
  program_.EditRow = row;
  program_.EditDir = dir;
  const std::string letters = crossword::PlayerLetters(program_, col, row, dir);
  if (letters.size() > crossword::MaxWordLength) {
    program_.Messages.Tell(dir == crossword::Across ? frame::main_frame_texts::AcrossTooLong
                                                    : frame::main_frame_texts::DownTooLong);
    return;
  }
  program_.AnswerWords(col, row, dir) = letters;
  if (ShowAnswerDialog) {
    ShowAnswerDialog();
  }
  program_.Modified = true;
  // AnswerWords is read afresh, since `letters` still holds the text from before the dialog.
  crossword::WriteAnswer(program_, col, row, dir, program_.AnswerWords(col, row, dir));
  crossword::ReloadThroughScratch(program_);
}

void Form1::CheckWord() { typing_->CheckWord(); }
void Form1::CheckLetter() { typing_->CheckLetter(); }
void Form1::RevealLetter() { typing_->RevealLetter(); }

void Form1::CheckSolution() {
  if (program_.ToolMode == crossword::ToolMode::Preview) {
    ClosePreview();
  }
  // The time must come from clock_, the source StartTime was taken from in this window, for the
  // two to be comparable.
  program_.Messages.Tell(crossword::SolutionReport(program_, clock_(), typing_->RevealedCount()));
}

void Form1::ResetAnswers() {
  // A single Enter must not erase the player's work.
  if (!program_.Messages.Confirm(texts::ResetQuestion, texts::ResetTitle, crossword::MessageAnswer::Cancel)) {
    return;
  }
  crossword::ClearAnswers(program_);
  // The new start must be set before StartNewGame copies it. TakeUpSavedGame is not called, so
  // time and reveals begin at zero, and with both times equal OnHandBack will not bring a saved
  // game back.
  program_.StartTime = clock_();
  StartNewGame();
  crossword::ReloadThroughScratch(program_);
}

}  // namespace solver
