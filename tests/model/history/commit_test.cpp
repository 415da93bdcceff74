#include "model/history/commit.h"

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;
using testing::ReadBytes;
using testing::TempDir;

class CommitTest : public ::testing::Test {
 protected:
  CommitTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
  }
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  TempDir dir;

  // A record counts only as a whole line, with a line end on both sides. It is column and row in
  // three places each, then 1 for across or 2 for down: "  3  12-Giu" is the down word at (3, 1).
  bool ScratchHasRecord(const std::string& record) const {
    return ReadBytes(program.ScratchFile).find("\r\n" + record + "\r\n") != std::string::npos;
  }
};

TEST_F(CommitTest, AWordDestroyedByAnEditReachesTheScratchFileOnceMore) {
  PutGrid(program, {"CANE", "....", "...."});
  program.Definitions(1, 1, Across) = "Fedele amico";
  program.Definitions(3, 1, Down) = "Giu";
  ReloadThroughScratch(program);
  ASSERT_TRUE(ScratchHasRecord("  1  11-Fedele amico"));

  program.LayoutLines[5] = "C.**N.E.";  // column 2 turns black: CANE is cut
  // This save still goes by the slots as they were before the edit, so the record is written once
  // more. Reading back then rebuilds the slots, and the next save leaves it out.
  ReloadThroughScratch(program);
  EXPECT_TRUE(ScratchHasRecord("  1  11-Fedele amico"));
  EXPECT_EQ(program.CellKinds(1, 1), KindDown);

  ReloadThroughScratch(program);
  EXPECT_FALSE(ScratchHasRecord("  1  11-Fedele amico"));
  EXPECT_TRUE(ScratchHasRecord("  3  12-Giu"));
  // Still in memory, so it comes back if the word is made whole again.
  EXPECT_EQ(program.Definitions(1, 1, Across), "Fedele amico");
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(CommitTest, ACommitRebuildsTheDerivedArraysFromTheGridLines) {
  PutGrid(program, {"...", "...", "..."});
  program.LayoutLines[6] = "**A.B.";
  ReloadThroughScratch(program);
  EXPECT_EQ(program.CellLetters(1, 2), '*');
  EXPECT_EQ(program.CellKinds(2, 2), KindAcross);
  EXPECT_EQ(program.SlotWords(2, 2, Across), "AB");
  // Black at (1, 2) cuts column 1, but (1, 1) still starts an across word. The first row therefore
  // takes 1 to 3 and (2, 2) gets 4.
  EXPECT_EQ(program.CellNumbers(2, 2), 4);
  EXPECT_EQ(program.CellNumbers(1, 3), 5);
}

TEST(DimensionLineTest, KeepsTheLabelAndWritesTwoDigitsEach) {
  EXPECT_EQ(DimensionLine("Dimensioni : 16x13", 3, 15), "Dimensioni : 03x15");
  EXPECT_EQ(DimensionLine("Dimensioni : 16x13", 25, 9), "Dimensioni : 25x09");
  // A short label is padded to 13 characters, the length of "Dimensioni : ", so the sizes stay in
  // the same place.
  EXPECT_EQ(DimensionLine("Dim", 10, 10), "Dim          10x10");
}

TEST_F(CommitTest, GrowingAddsWhiteEmptyCellsAndShrinkingDropsLetters) {
  PutGrid(program, {"ABC", "DEF", "GHI"});
  program.Definitions(3, 1, Down) = "CFI";
  ChangeGridSize(program, 4, 4);
  EXPECT_EQ(program.LayoutLines[4], "Dimensioni : 04x04");
  EXPECT_EQ(program.LayoutLines[5], "A.B.C...");
  EXPECT_EQ(program.LayoutLines[8], "........");
  EXPECT_EQ(program.GridCols, 4);
  EXPECT_EQ(program.SlotWords(1, 1, Down), "ADG.");

  ChangeGridSize(program, 3, 3);
  EXPECT_EQ(program.LayoutLines[5], "A.B.C.");
  // Row 4 no longer exists, so its line must be emptied and not left with old cells.
  EXPECT_EQ(program.LayoutLines[8], "");
  EXPECT_EQ(program.GridRows, 3);
  EXPECT_TRUE(ScratchHasRecord("  3  12-CFI"));

  ChangeGridSize(program, 25, 15);
  EXPECT_EQ(program.LayoutLines[4], "Dimensioni : 25x15");
  EXPECT_EQ(program.LayoutLines[19].size(), 50u);
  EXPECT_EQ(program.SlotWords(1, 1, Across), "ABC" + std::string(22, '.'));
  EXPECT_TRUE(port.shown.empty());
}

}  // namespace
}  // namespace crossword
