/*
 * Runs the complete fill with added black cells on a small crossword and checks what the user is
 * told and what is kept. The fixture writes a tiny vocabulary to a temporary folder, then Open
 * puts a grid in place, passes it through the scratch file and starts the history on it. Each
 * window test queues the answers first, because RunCompleteFill shows its messages while it runs,
 * and then compares the messages, the grid, the scratch file and the undo history. The last test
 * drives the choice between given and added black cells by itself, without the fixture.
 */
#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "editor/complete_fill_choice.h"
#include "editor/complete_fill_window.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/free_fill.h"
#include "model/history/commit.h"
#include "model/history/undo_history.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "temp_dir.h"

namespace editor {
namespace {

using namespace crossword;
using crossword::testing::FakeMessagePort;
using crossword::testing::TempDir;

// Every word of A, B and C of 3 to 4 letters: an empty 7x7 grid fills only
// once black cells cut its runs.
VocabularyWords ShortWords() {
  VocabularyWords words;
  for (int n = 3; n <= 4; ++n) {
    // 3 to the power n words of length n: 27 of three letters and 81 of four.
    int count = 1;
    for (int k = 0; k < n; ++k) {
      count *= 3;
    }
    for (int i = 0; i < count; ++i) {
      std::string word;
      // Writes i in base 3 with A, B, C as digits, last letter first. For n = 3 and i = 5 the
      // digits come out 2, 1, 0, so the word grows as C, BC, ABC. Distinct i give distinct words.
      for (int k = 0, rest = i; k < n; ++k, rest /= 3) {
        word = static_cast<char>('A' + rest % 3) + word;
      }
      words[n].push_back(word);
    }
  }
  return words;
}

class FreeFillWindowTest : public ::testing::Test {
 protected:
  FreeFillWindowTest() : canvas(Qt::white, nullptr) {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.VocabFile = dir / "LESSICO.DAT";
    program.Commits = &history;
    canvas.resize(400, 400);
    settings.timeLimit = std::chrono::seconds(60);
    settings.addBlacks = true;
    // On the 49 cells of a 7x7 grid this allows 14.7, so 14 whole black cells, the bound the first
    // test checks.
    settings.blackShare = 0.30;
    // The vocabulary has to be on disk, with VocabFile set, before its index is loaded.
    EXPECT_TRUE(WriteVocabulary(program.VocabFile, "prova", ShortWords()));
    LoadVocabIndex(program);
    program.VocabularyLevel = VocabLevel::Complete;
  }

  // An opened crossword of `rows`, the history started on it.
  void Open(const FillRows& rows) {
    crossword::testing::PutGrid(program, rows);
    ASSERT_TRUE(SaveCrossword(program, program.ScratchFile));
    LoadCrossword(program, program.ScratchFile);
    view.RedrawGrid();
    // A clean starting point: with Modified false and the history restarted here, a later change
    // of either comes from the fill.
    program.Modified = false;
    history.Restart();
    program.CellSize = 30;
    program.GridLeft = 10;
    program.GridTop = 10;
  }

  // The order matters: program is built on port, and view and history on program, so each must be
  // declared after what it uses.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  UndoHistory history{program};
  platform::PersistentCanvas canvas;
  CompleteFillSettings settings;
};

TEST_F(FreeFillWindowTest, AcceptedAddedBlackCellsAreKeptAsOneChangeThatOneUndoTakesBack) {
  const FillRows empty(7, std::string(7, '.'));
  Open(empty);
  // The first answer goes to the message shown before the search, the second to the question
  // whether to keep the result.
  port.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_NE(port.shown[0].text.find("aggiunge caselle nere"), std::string::npos) << port.shown[0].text;
  const FillRows filled = GridFillRows(program);
  int blacks = 0;
  for (const auto& row : filled) {
    blacks += static_cast<int>(std::count(row.begin(), row.end(), '*'));
  }
  // The question names the added cells and their share before anything is kept.
  const std::string& question = port.shown[1].text;
  // The grid started empty, so the added cells and the total are the same number. A find result of
  // 0 means that the text begins with this.
  EXPECT_EQ(question.find("Caselle nere aggiunte: " + std::to_string(blacks) + "; in tutto " +
                          std::to_string(blacks) + " caselle nere su 49"),
            0u)
      << question;
  EXPECT_NE(question.find("Tenere il riempimento?"), std::string::npos) << question;
  // Each added cell as "(column, row)", never "8,1", which reads as a decimal number.
  std::string listed;
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      if (filled[r][c] == '*') {
        // Row by row with both numbers counted from 1: filled[0][3] is listed as (4, 1).
        listed += (listed.empty() ? "(" : ", (") + std::to_string(c + 1) + ", " + std::to_string(r + 1) + ")";
      }
    }
  }
  EXPECT_NE(question.find(". Caselle aggiunte (colonna, riga): " + listed + "; punteggio medio "), std::string::npos)
      << question;
  EXPECT_GT(blacks, 0);
  EXPECT_LE(blacks, 14);
  EXPECT_EQ(FindGridRuleBreaks(filled, false), std::vector<GridRuleBreak>{});
  // The vocabulary has no word longer than four letters, so a longer run could not have been
  // filled.
  for (const FillSlot& slot : FillSlots(filled)) {
    EXPECT_LE(slot.length, 4);
  }
  EXPECT_TRUE(program.Modified);
  // A second Program reads the scratch file afresh, so this compares what was written and not what
  // program has in memory.
  Program reread{ProgramKind::Editor, port};
  ASSERT_TRUE(LoadCrossword(reread, program.ScratchFile));
  EXPECT_EQ(GridFillRows(reread), filled) << "committed through the scratch copy";

  ASSERT_TRUE(history.CanUndo());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(GridFillRows(program), empty);
  EXPECT_FALSE(history.CanUndo()) << "the whole result was one step";
  EXPECT_FALSE(program.Modified);
}

TEST_F(FreeFillWindowTest, RefusedAddedBlackCellsLeaveTheCrosswordAsItWas) {
  FillRows given(7, std::string(7, '.'));
  given[0] = "ABC....";
  Open(given);
  program.Definitions(1, 1, Across) = "Le prime tre";
  // A copy taken before the run, to compare with afterwards.
  const auto lines = program.LayoutLines;
  port.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(program.LayoutLines, lines);
  EXPECT_EQ(program.Definitions(1, 1, Across), "Le prime tre");
  EXPECT_EQ(GridFillRows(program), given);
  EXPECT_FALSE(program.Modified);
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(FreeFillWindowTest, ABudgetTooSmallOrALayoutNoBlackCellMendsSaysSoAndChangesNothing) {
  struct Case {
    FillRows rows;
    double share;
    const char* start;
  };
  // A share of 0.02 on 49 cells comes to 0.98, less than one black cell, and the runs of seven
  // have no words. The second grid has a 2x2 black block with its upper left cell at column 2, row
  // 2, which adding cells cannot break up.
  const std::vector<Case> cases = {
      {FillRows(7, std::string(7, '.')), 0.02, "Tempo scaduto: nessun riempimento trovato in 1 secondi"},
      {{"......", ".**...", ".**...", "......"}, 0.30,
       "Con le caselle nere dello schema non si può ottenere uno schema valido:\rquattro caselle nere in "
       "quadrato dalla casella (2, 2)"},
  };
  for (const Case& c : cases) {
    Open(c.rows);
    // The port is shared by the cases, so the first one's messages must go before the count below.
    port.shown.clear();
    port.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    settings.blackShare = c.share;
    settings.timeLimit = std::chrono::seconds(1);
    RunCompleteFill(program, canvas, nullptr, settings);
    ASSERT_EQ(port.shown.size(), 2u);
    EXPECT_EQ(port.shown[1].text.find(c.start), 0u) << port.shown[1].text;
    EXPECT_EQ(GridFillRows(program), c.rows);
    EXPECT_FALSE(program.Modified);
  }
}

TEST(CompleteFillChoiceTest, OnlyTheGridsBlackCellsAtFirstTheBudgetFollowsTheOtherChoice) {
  CompleteFillChoice choice(nullptr);
  EXPECT_TRUE(choice.OnlyGivenButton()->isChecked());
  EXPECT_FALSE(choice.AddBlacks());
  EXPECT_FALSE(choice.BudgetBox()->isEnabled());
  EXPECT_EQ(choice.BudgetBox()->value(), 18);
  EXPECT_EQ(choice.OnlyGivenButton()->text(), "solo quelle dello schema");
  EXPECT_EQ(choice.AddButton()->text(), "aggiungi dove serve");
  choice.AddButton()->click();
  EXPECT_TRUE(choice.AddBlacks());
  EXPECT_TRUE(choice.BudgetBox()->isEnabled());
  choice.BudgetBox()->setValue(15);
  // The box holds a whole percentage and BlackShare a fraction: 15 gives 0.15.
  EXPECT_DOUBLE_EQ(choice.BlackShare(), 0.15);
  choice.OnlyGivenButton()->click();
  EXPECT_FALSE(choice.AddBlacks());
}

}  // namespace
}  // namespace editor
