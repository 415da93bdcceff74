/*
 * Checks that undo and redo give back the scratch copy, the crossword as written to its working
 * file, exactly as a commit left it. The fixture registers an UndoHistory as the program's commit
 * observer, so editing functions that commit reach it without help from the test. Open comes
 * before any change, since it writes and reloads the scratch copy and restarts the history on that
 * state. Tests then make changes, move with Undo and Redo, and compare scratch bytes, layout
 * lines, definitions and Modified.
 */
#include "model/history/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/fill/word_extraction.h"
#include "model/grid/grid_editing.h"
#include "model/grid/new_crossword.h"
#include "model/grid/word_entry.h"
#include "model/history/commit.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::ContentRows;
using testing::FakeMessagePort;
using testing::PutGrid;
using testing::ReadBytes;
using testing::TempDir;

class NoHost : public ExtractionHost {
 public:
  void SetBusy(bool) override {}
  void ShowPlacedWord(int, int, int, std::string_view) override {}
};

class UndoHistoryTest : public ::testing::Test {
 protected:
  UndoHistoryTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.VocabFile = dir / "LESSICO.DAT";
    program.Commits = &history;
  }

  // A crossword brought in as opening a file does: the scratch copy
  // written, read back, Modified false, the history started on it.
  void Open(std::initializer_list<std::string_view> rows) {
    PutGrid(program, rows);
    ASSERT_TRUE(SaveCrossword(program, program.ScratchFile));
    // Clears the definitions in memory, so that those present after loading come from the scratch
    // copy and not from an earlier crossword.
    ClearDefinitions(program);
    LoadCrossword(program, program.ScratchFile);
    view.RedrawGrid();
    program.Modified = false;
    history.Restart();
  }
  // For changes written straight into the model, such as a definition. Modified is set first, so
  // it is already true when the history hears of the commit.
  void Commit() {
    program.Modified = true;
    ReloadThroughScratch(program);
  }
  std::string Scratch() const { return ReadBytes(program.ScratchFile); }

  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  UndoHistory history{program};
};

// Each kind of change the editor commits, made on the same crossword: undo
// gives back the scratch copy as it was before, byte for byte, and redo the
// one after, in a single step each.
struct ChangeCase {
  const char* name;
  std::function<void(Program&)> change;
};

TEST_F(UndoHistoryTest, EveryKindOfChangeIsUndoneAndRedoneAsOneStep) {
  // Black cells stand at (4, 1) and (1, 4), so a half turn whitens both. For the black cell at (1,
  // 2) the partner is (5 - 1, 5 - 2), that is (4, 3).
  const ChangeCase cases[] = {
      {"black cell", [](Program& p) { MakeCellBlack(p, 2, 2); }},
      {"black cell and its partner", [](Program& p) { MakeCellBlack(p, 1, 2, Symmetry::HalfTurn); }},
      {"white cell", [](Program& p) { MakeCellWhite(p, 4, 1); }},
      {"white cell and its partner", [](Program& p) { MakeCellWhite(p, 4, 1, Symmetry::HalfTurn); }},
      {"add column", [](Program& p) { ApplySizeChange(p, SizeChange::AddColumn); }},
      {"remove column", [](Program& p) { ApplySizeChange(p, SizeChange::RemoveColumn); }},
      {"add row", [](Program& p) { ApplySizeChange(p, SizeChange::AddRow); }},
      {"remove row", [](Program& p) { ApplySizeChange(p, SizeChange::RemoveRow); }},
      {"word and definition from the word dialog",
       [](Program& p) {
         p.Definitions(1, 2, Across) = "Animale fedele";
         WriteWordIntoGrid(p, 1, 2, Across, "CANE");
         p.Modified = true;
         ReloadThroughScratch(p);
       }},
      {"definition from the words table",
       [](Program& p) {
         p.Definitions(1, 1, Down) = "Un'altra";
         p.Modified = true;
         ReloadThroughScratch(p);
       }},
      {"automatic extraction",
       [this](Program& p) {
         VocabularyWords words;
         words[3] = {"ARE", "ORA", "ERA"};
         words[4] = {"CANE", "RANE", "OCRA", "ORCA"};
         ASSERT_TRUE(WriteVocabulary(p.VocabFile, "prova", words));
         LoadVocabIndex(p);
         port.answers = {MessageAnswer::Ok,  MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes,
                         MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
         NoHost host;
         SeededRandom random(7);
         // The extraction may commit more than once. The group closes when the lambda returns,
         // before the scratch copy is read, and makes it one step.
         CommitGroup group(p);
         AutoExtractWords(p, host, random);
       }},
      {"several commits of one command",
       [](Program& p) {
         CommitGroup group(p);
         MakeCellBlack(p, 2, 2);
         MakeCellBlack(p, 3, 3);
         p.Definitions(1, 1, Across) = "Nuova";
         ReloadThroughScratch(p);
       }},
  };
  for (const ChangeCase& c : cases) {
    Open({"ABC*", "....", "..X.", "*..."});
    program.Definitions(1, 1, Across) = "Prime lettere";
    program.Definitions(1, 1, Down) = "Verticale";
    Commit();
    // The two definitions were a change of their own; restarting here leaves the tested change as
    // the only one that can be undone.
    history.Restart();
    const std::string before = Scratch();

    c.change(program);
    const std::string after = Scratch();
    ASSERT_NE(after, before) << c.name << ": the change changed nothing";
    ASSERT_TRUE(history.CanUndo()) << c.name;

    ASSERT_TRUE(history.Undo()) << c.name;
    EXPECT_EQ(Scratch(), before) << c.name;
    EXPECT_FALSE(history.CanUndo()) << c.name << ": more than one step";
    // The model follows the scratch copy: committing again writes it unchanged.
    ReloadThroughScratch(program);
    EXPECT_EQ(Scratch(), before) << c.name;

    ASSERT_TRUE(history.Redo()) << c.name;
    EXPECT_EQ(Scratch(), after) << c.name;
    EXPECT_FALSE(history.CanRedo()) << c.name;
    EXPECT_TRUE(program.Modified) << c.name;
  }
}

TEST_F(UndoHistoryTest, UndoingBackToTheOpenedCrosswordClearsModified) {
  Open({"....", "....", "...."});
  MakeCellBlack(program, 1, 1);
  MakeCellBlack(program, 2, 2);
  ASSERT_TRUE(program.Modified);

  ASSERT_TRUE(history.Undo());
  EXPECT_TRUE(program.Modified) << "one change is still there";
  ASSERT_TRUE(history.Undo());
  EXPECT_FALSE(program.Modified);
  EXPECT_FALSE(history.Undo());
  ASSERT_TRUE(history.Redo());
  EXPECT_TRUE(program.Modified);
}

TEST_F(UndoHistoryTest, AfterASaveTheOpenedStateIsAChangeAgainstTheFile) {
  Open({"....", "....", "...."});
  MakeCellBlack(program, 1, 1);
  // From here on the opened state no longer matches the file, so returning to it must not clear
  // Modified.
  history.FileWritten();
  ASSERT_TRUE(history.Undo());
  EXPECT_TRUE(program.Modified) << "the file holds the black cell, the grid does not";
  ASSERT_TRUE(history.Redo());
  EXPECT_TRUE(program.Modified) << "saving never clears Modified";
}

TEST_F(UndoHistoryTest, SavingAnUnchangedCrosswordKeepsItUnmodified) {
  Open({"....", "....", "...."});
  history.FileWritten();
  MakeCellBlack(program, 1, 1);
  ASSERT_TRUE(history.Undo());
  EXPECT_FALSE(program.Modified);
}

TEST_F(UndoHistoryTest, KeepsAtLeastAHundredLevels) {
  Open({".........", ".........", "........."});
  std::vector<std::string> states{Scratch()};
  // At i = 27 the walk is back at (1, 1), now black: MakeCellBlack returns false and the cell is
  // made white instead. In this way each of the 150 rounds changes the grid and adds a state.
  for (int i = 0; i < 150; ++i) {
    const int col = i % 9 + 1;
    const int row = i / 9 % 3 + 1;
    if (!MakeCellBlack(program, col, row)) {
      MakeCellWhite(program, col, row);
    }
    states.push_back(Scratch());
  }
  // states[0] is the opened crossword and states[i] the one before round i, so the first undo must
  // give states[149] and the last states[0].
  for (int i = 149; i >= 0; --i) {
    ASSERT_TRUE(history.Undo()) << "level " << 150 - i;
    ASSERT_EQ(Scratch(), states[i]) << "level " << 150 - i;
  }
  EXPECT_FALSE(program.Modified);
}

TEST_F(UndoHistoryTest, TheOldestChangesGoBeyondTheLimit) {
  // A history that keeps three changes takes the place of the fixture's one, which then hears of
  // no commits. Open restarts only the fixture's, so small needs its own Restart.
  UndoHistory small(program, 3);
  program.Commits = &small;
  Open({"....", "....", "...."});
  small.Restart();
  for (int col = 1; col <= 4; ++col) {
    MakeCellBlack(program, col, 1);
  }
  int steps = 0;
  while (small.Undo()) {
    ++steps;
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(program.LayoutLines[5], "**......") << "the first black cell can no longer be undone";
  EXPECT_TRUE(program.Modified);
}

TEST_F(UndoHistoryTest, ANewChangeAfterUndoDropsTheRedo) {
  Open({"....", "....", "...."});
  MakeCellBlack(program, 1, 1);
  ASSERT_TRUE(history.Undo());
  MakeCellBlack(program, 2, 2);
  EXPECT_FALSE(history.CanRedo());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(program.LayoutLines[5], "........");
  EXPECT_EQ(program.LayoutLines[6], "........");
}

TEST_F(UndoHistoryTest, ACommitThatChangesNothingIsNoStep) {
  Open({"....", "....", "...."});
  ReloadThroughScratch(program);
  EXPECT_FALSE(history.CanUndo());
}

// The model may keep a definition whose word is gone, while the file no longer carries it. Undo
// therefore has to restore the text from the earlier state, not rely on what memory still holds.
TEST_F(UndoHistoryTest, ADefinitionHiddenByABlackCellComesBackWithUndo) {
  Open({"....", "....", "...."});
  program.Definitions(1, 2, Across) = "Quattro lettere";
  Commit();
  MakeCellBlack(program, 2, 2);  // the word at (1, 2) is gone: one letter is left
  MakeCellBlack(program, 4, 3);  // the second commit drops its definition from the file
  ASSERT_EQ(ReadBytes(program.ScratchFile).find("Quattro lettere"), std::string::npos);
  program.Definitions(1, 2, Across) = "";  // a later edit forgot it in memory too

  ASSERT_TRUE(history.Undo());
  ASSERT_TRUE(history.Undo());
  EXPECT_NE(Scratch().find("Quattro lettere"), std::string::npos);
  EXPECT_EQ(program.Definitions(1, 2, Across), "Quattro lettere");
}

TEST_F(UndoHistoryTest, UndoingADefinitionThatTheOpenedFileLackedEmptiesIt) {
  Open({"....", "....", "...."});
  program.Definitions(1, 1, Across) = "Nuova";
  Commit();
  // The opened state has no record of this definition. Undo must take the missing record to mean
  // an empty text, or the new one would stay in memory.
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(program.Definitions(1, 1, Across), "");
  EXPECT_EQ(Scratch().find("Nuova"), std::string::npos);
}

TEST_F(UndoHistoryTest, ANewCrosswordFromAModelEndsTheHistoryAndIsWhereUndoStops) {
  Open({"....", "....", "...."});
  MakeCellBlack(program, 1, 1);
  TemplateModel model{{"*A..", "....", "..*."}};
  NewFromTemplate(program, model, "01-02-2026");
  LoadCrossword(program, program.ScratchFile);
  view.RedrawGrid();
  history.Restart();
  const std::string fromModel = Scratch();
  EXPECT_FALSE(history.CanUndo());

  MakeCellWhite(program, 1, 1);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(Scratch(), fromModel);
  EXPECT_FALSE(program.Modified);
  EXPECT_FALSE(history.Undo());
}

// Two signs must restart the history: a scratch copy that differs from the current state, or
// Modified turned false where the current state was a changed one. With neither, RestartIfReplaced
// returns false and the history stays.
TEST_F(UndoHistoryTest, OnlyACrosswordReallyBroughtInRestartsTheHistory) {
  Open({"....", "....", "...."});
  MakeCellBlack(program, 1, 1);
  EXPECT_FALSE(history.RestartIfReplaced()) << "a dialog cancelled: same scratch copy, still modified";
  EXPECT_TRUE(history.CanUndo());

  program.Modified = false;  // the same file opened again
  EXPECT_TRUE(history.RestartIfReplaced());
  EXPECT_FALSE(history.CanUndo());

  MakeCellBlack(program, 2, 2);
  PutGrid(program, {"...", "...", "..."});  // another crossword written by the open dialog
  ASSERT_TRUE(SaveCrossword(program, program.ScratchFile));
  program.Modified = false;
  EXPECT_TRUE(history.RestartIfReplaced());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.RestartIfReplaced()) << "nothing changed since";
}

TEST_F(UndoHistoryTest, AScratchCopyThatCannotBeWrittenIsToldAndUndoesNothing) {
  Open({"....", "....", "...."});
  MakeCellBlack(program, 1, 1);
  // The folder gone is not created, so the write fails. Undo has to leave the grid and the history
  // position as they were, and the change can still be undone later.
  program.ScratchFile = dir / "gone" / "_travo_.tmp";
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore di scrittura del file!\n" +
                                                   program.ScratchFile.string() + "\nLa cartella non esiste."});
  EXPECT_EQ(program.LayoutLines[5], "**......");
  EXPECT_TRUE(history.CanUndo());
}

TEST_F(UndoHistoryTest, NestedGroupsCountOnceAtTheOuterEnd) {
  Open({"....", "....", "...."});
  {
    CommitGroup outer(program);
    MakeCellBlack(program, 1, 1);
    {
      CommitGroup inner(program);
      MakeCellBlack(program, 2, 2);
    }
    EXPECT_FALSE(history.CanUndo()) << "nothing counts before the outer group ends";
    MakeCellBlack(program, 3, 3);
  }
  ASSERT_TRUE(history.Undo());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(program.LayoutLines[5] + program.LayoutLines[6] + program.LayoutLines[7], std::string(24, '.'));
}

// The letters of one typed word, each committed, are one change; an undo,
// a save or another change between them starts another.
TEST_F(UndoHistoryTest, CommitsOfOneStepAreOneChangeUntilSomethingElseHappens) {
  Open({"....", "....", "...."});
  // ContinueStep announces the step number for the commit that follows; equal numbers in a row may
  // join into one change.
  const auto type = [&](int step, int col, const char* letter) {
    history.ContinueStep(step);
    WriteWordIntoGrid(program, col, 1, Across, letter);
    Commit();
  };
  type(1, 1, "C");
  type(1, 2, "A");
  type(1, 3, "N");
  EXPECT_EQ(history.StateCount(), 2u);
  EXPECT_EQ(ContentRows(program).substr(0, 4), "CAN.");
  type(2, 4, "E");
  EXPECT_EQ(history.StateCount(), 3u) << "another step, another change";
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(ContentRows(program).substr(0, 4), "CAN.");
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(ContentRows(program).substr(0, 4), "....");
  ASSERT_TRUE(history.Redo());

  // After an undo, or a save, the same step adds a change again.
  type(1, 4, "O");
  EXPECT_EQ(history.StateCount(), 3u) << "the redo state was dropped, one added";
  history.FileWritten();
  type(1, 4, "A");
  EXPECT_EQ(history.StateCount(), 4u);
  // A letter that changes nothing does not make the step continue the state before it.
  type(3, 4, "A");
  type(3, 1, "Z");
  EXPECT_EQ(history.StateCount(), 5u);
  // Another change in between ends the step.
  type(4, 2, "B");
  Commit();
  WriteWordIntoGrid(program, 1, 2, Across, "X");
  Commit();
  // Step 4 resumes after the X in row 2 was a change of its own, so the R makes an eighth state.
  // Undoing it gives back ZBNA.
  type(4, 3, "R");
  EXPECT_EQ(history.StateCount(), 8u);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(ContentRows(program).substr(0, 4), "ZBNA");
}

TEST_F(UndoHistoryTest, ChangedIsToldOfEveryMove) {
  int told = 0;
  // The callback is set before Open, so the restart is the first call; the commit, the undo and
  // the redo each add one.
  history.Changed = [&told] { ++told; };
  Open({"....", "....", "...."});
  EXPECT_EQ(told, 1);
  MakeCellBlack(program, 1, 1);
  EXPECT_EQ(told, 2);
  history.Undo();
  history.Redo();
  EXPECT_EQ(told, 4);
}

}  // namespace
}  // namespace crossword
