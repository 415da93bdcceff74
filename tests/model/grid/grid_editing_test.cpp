/*
 * Exercises resizing and mirroring a crossword grid, and finding the cell or word under a point,
 * with no window. The fixture joins a Program to a message port that records what is shown and
 * gives prepared answers, a headless view and an observer that counts commits. A test lays out a
 * pattern, calls an editing function, then compares rows, definitions at word starts, Modified and
 * the commit count. Cases in a loop share one Program, so each sets up again the state it is about
 * to check.
 */
#include "model/grid/grid_editing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/history/commit_observer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;
using testing::ReadBytes;
using testing::TempDir;

// Counts commits one by one. The group callbacks stay empty, so grouping cannot hide a second
// commit from a test that expects exactly one.
struct CommitCounter : CommitObserver {
  int commits = 0;
  void Committed() override { ++commits; }
  void BeginGroup() override {}
  void EndGroup() override {}
};

class GridEditingTest : public ::testing::Test {
 protected:
  GridEditingTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.Commits = &counter;
  }
  // counter is declared after program, so it is destroyed first; clearing the pointer here keeps
  // program from holding the address of a dead observer.
  ~GridEditingTest() override { program.Commits = nullptr; }

  std::string Rows() const { return testing::ContentRows(program); }
  // Every definition of a start cell, by (col, row, dir).
  std::map<std::tuple<int, int, int>, std::string> StartDefinitions() const {
    std::map<std::tuple<int, int, int>, std::string> found;
    for (int c = 1; c <= program.GridCols; ++c) {
      for (int r = 1; r <= program.GridRows; ++r) {
        for (int dir : {Across, Down}) {
          // A cell can start an across word, a down word, both or neither. Text stored where no
          // word starts in that direction is left out of the result.
          const bool starts = dir == Across ? StartsAcross(program.CellKinds(c, r)) : StartsDown(program.CellKinds(c, r));
          if (starts && !program.Definitions(c, r, dir).empty()) {
            found[{c, r, dir}] = program.Definitions(c, r, dir);
          }
        }
      }
    }
    return found;
  }

  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  CommitCounter counter;
};

struct RefusalCase {
  int cols;
  int rows;
  SizeChange change;
  const char* refusal;  // null: allowed
};

// Each limit is tried at its edge and one step inside: 25 columns refuse another, 24 allow it; 3
// columns refuse a removal, 4 allow it. Rows work the same way between 3 and 15.
TEST_F(GridEditingTest, SizeChangesStopAtTheLimitsOfTheGrid) {
  const RefusalCase cases[] = {
      {25, 5, SizeChange::AddColumn, "Numero massimo consentito di colonne: 25"},
      {24, 5, SizeChange::AddColumn, nullptr},
      {3, 5, SizeChange::RemoveColumn, "Non ha senso fare un cruciverba con 3 caselle!"},
      {4, 5, SizeChange::RemoveColumn, nullptr},
      {5, 15, SizeChange::AddRow, "Numero massimo consentito di righe: 15"},
      {5, 14, SizeChange::AddRow, nullptr},
      {5, 3, SizeChange::RemoveRow, "Non ha senso un criciverba con meno di 3 righe"},
      {5, 4, SizeChange::RemoveRow, nullptr},
  };
  for (const RefusalCase& c : cases) {
    program.GridCols = c.cols;
    program.GridRows = c.rows;
    const auto refusal = SizeChangeRefusal(program, c.change);
    EXPECT_EQ(refusal.has_value(), c.refusal != nullptr) << c.cols << "x" << c.rows;
    if (refusal && c.refusal != nullptr) {
      EXPECT_EQ(*refusal, c.refusal);
    }
  }
}

struct SizeCase {
  SizeChange change;
  ToolMode mode;
  const char* dimensions;
  std::string after;
};

// The start is four by four and each change concerns the last column or row: adding a column gives
// 05x04, columns first, while removing one cuts CANE to CAN.
TEST_F(GridEditingTest, ASizeChangeAddsWhiteEmptyCellsOrDropsTheLastOnesInOneCommit) {
  const SizeCase cases[] = {
      {SizeChange::AddColumn, ToolMode::AddColumn, "Dimensioni : 05x04", "CANE./A**R./SOLE./E..../"},
      {SizeChange::RemoveColumn, ToolMode::RemoveColumn, "Dimensioni : 03x04", "CAN/A**/SOL/E../"},
      {SizeChange::AddRow, ToolMode::AddRow, "Dimensioni : 04x05", "CANE/A**R/SOLE/E.../..../"},
      {SizeChange::RemoveRow, ToolMode::RemoveRow, "Dimensioni : 04x03", "CANE/A**R/SOLE/"},
  };
  for (const SizeCase& c : cases) {
    PutGrid(program, {"CANE", "A**R", "SOLE", "E..."});
    program.Modified = false;
    counter.commits = 0;
    ApplySizeChange(program, c.change);
    EXPECT_EQ(program.ToolMode, c.mode) << c.dimensions;
    EXPECT_TRUE(program.Modified) << c.dimensions;
    EXPECT_EQ(program.LayoutLines[HeaderLineCount], c.dimensions);
    EXPECT_EQ(Rows(), c.after) << c.dimensions;
    EXPECT_EQ(counter.commits, 1) << c.dimensions;
  }
}

// In five columns, column c moves to 6 - c. The across word in columns 1 to 4 lands in 2 to 5, so
// its definition moves from (1, 1) to (2, 1), while the down word of column 1 goes to (5, 1).
TEST_F(GridEditingTest, MirroringAPatternMovesEveryCellAndEachDefinitionToItsWordsNewStart) {
  PutGrid(program, {"....*", ".**..", "....*"});
  program.Definitions(1, 1, Across) = "Fedele amico";
  program.Definitions(1, 1, Down) = "Casa";
  program.Definitions(4, 1, Down) = "Era";
  program.Definitions(4, 2, Across) = "Re";
  program.Definitions(1, 3, Across) = "Astro";
  // The cells above and below (5, 2) are black, so no down word starts there; this text must not
  // travel with the mirrored grid.
  program.Definitions(5, 2, Down) = "non parte da qui";
  program.Modified = false;

  EXPECT_TRUE(MirrorGrid(program));

  EXPECT_EQ(Rows(), "*..../..**./*..../");
  EXPECT_TRUE(port.shown.empty());
  EXPECT_TRUE(program.Modified);
  EXPECT_EQ(counter.commits, 1);
  // An across word starts where it ended; a down word stays in its column.
  const std::map<std::tuple<int, int, int>, std::string> expected{
      {{2, 1, Across}, "Fedele amico"}, {{5, 1, Down}, "Casa"}, {{2, 1, Down}, "Era"},
      {{1, 2, Across}, "Re"},           {{2, 3, Across}, "Astro"},
  };
  EXPECT_EQ(StartDefinitions(), expected);
  // What the commit wrote, read back: the records are at the new starts.
  const std::string file = ReadBytes(program.ScratchFile);
  // A record holds the column and the row, each padded to three characters, then 1 for across or 2
  // for down, a dash and the text.
  EXPECT_NE(file.find("  2  11-Fedele amico\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("  5  12-Casa\r\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("non parte da qui"), std::string::npos) << file;
}

// Mirrored letters would read backwards across: asked first, then only the
// pattern is mirrored.
TEST_F(GridEditingTest, MirroringAGridWithLettersAsksAndMirrorsOnlyTheBlackCells) {
  const struct {
    MessageAnswer answer;
    const char* rows;
    bool mirrored;
  } cases[] = {
      {MessageAnswer::Cancel, "CANE*/A**RE/SOLE*/", false},
      {MessageAnswer::Ok, "*..../..**./*..../", true},
  };
  for (const auto& c : cases) {
    PutGrid(program, {"CANE*", "A**RE", "SOLE*"});
    program.Definitions(1, 1, Across) = "Fedele amico";
    program.Modified = false;
    port.shown.clear();
    counter.commits = 0;
    port.answers = {c.answer};

    EXPECT_EQ(MirrorGrid(program), c.mirrored) << c.rows;

    ASSERT_EQ(port.shown.size(), 1u) << c.rows;
    EXPECT_EQ(port.shown[0].title, "Capovolgi griglia");
    EXPECT_EQ(port.shown[0].defaultButton, MessageAnswer::Cancel);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(program.Modified, c.mirrored) << c.rows;
    EXPECT_EQ(counter.commits, c.mirrored ? 1 : 0) << c.rows;
    // After Cancel the definition is still at (1, 1). After Ok neither its old start nor the
    // mirrored one at (2, 1) may hold it, because the word it described is gone.
    EXPECT_EQ(program.Definitions(1, 1, Across).empty() && program.Definitions(2, 1, Across).empty(), c.mirrored)
        << c.rows;
  }
}

TEST_F(GridEditingTest, MirroringAPatternTwiceGivesTheCrosswordBack) {
  // None of these patterns is its own mirror image, or the check for changed rows would fail. A
  // null marks the missing fourth row of a shorter grid.
  const char* grids[][4] = {
      {"....*", ".**..", "....*", nullptr},
      {"*..", "...", ".*.", nullptr},
      {"....", "*..*", "....", ".*.."},
  };
  for (const auto& rows : grids) {
    std::vector<std::string_view> grid;
    for (const char* row : rows) {
      if (row != nullptr) {
        grid.emplace_back(row);
      }
    }
    PutGrid(program, grid);
    int n = 0;
    for (int c = 1; c <= program.GridCols; ++c) {
      for (int r = 1; r <= program.GridRows; ++r) {
        for (int dir : {Across, Down}) {
          program.Definitions(c, r, dir) = "definizione " + std::to_string(++n);
        }
      }
    }
    ASSERT_TRUE(SaveCrossword(program, program.ScratchFile));
    LoadCrossword(program, program.ScratchFile);
    RebuildDerivedArrays(program);
    const std::string rowsBefore = Rows();
    const auto definitionsBefore = StartDefinitions();
    ASSERT_FALSE(definitionsBefore.empty());

    MirrorGrid(program);
    EXPECT_NE(Rows(), rowsBefore);
    EXPECT_EQ(StartDefinitions().size(), definitionsBefore.size()) << rowsBefore;
    MirrorGrid(program);
    EXPECT_EQ(Rows(), rowsBefore);
    EXPECT_EQ(StartDefinitions(), definitionsBefore) << rowsBefore;
  }
}

// Cells are half open: with the left edge at 100 and a size of 20, x from 100 to 119 is column 1
// and 120 is already column 2. Four columns end before 180 and three rows before 110.
TEST_F(GridEditingTest, APointFindsTheCellUnderItAndNothingOutsideTheGrid) {
  PutGrid(program, {"....", "....", "...."});
  program.GridLeft = 100;
  program.GridTop = 50;
  program.CellSize = 20;
  const struct {
    int x, y;
    std::optional<CellPosition> cell;
  } cases[] = {
      {100, 50, CellPosition{1, 1}}, {119, 69, CellPosition{1, 1}}, {120, 70, CellPosition{2, 2}},
      {179, 109, CellPosition{4, 3}}, {180, 60, std::nullopt},       {110, 110, std::nullopt},
      {99, 60, std::nullopt},         {110, 49, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CellAtPoint(program, c.x, c.y), c.cell) << c.x << "," << c.y;
  }
  program.CellSize = 0;
  EXPECT_EQ(CellAtPoint(program, 110, 60), std::nullopt) << "nothing drawn yet";
}

// The diagonal runs from the top left to the bottom right corner. It decides only when both words
// start in the cell: (5, 45) is below it in cell (1, 2) and still gives Across. A cell that starts
// neither word gives 0.
TEST_F(GridEditingTest, OnACellStartingBothWordsTheHalfBelowTheDiagonalIsDown) {
  PutGrid(program, {"...", "..*", "..."});
  program.GridLeft = 0;
  program.GridTop = 0;
  program.CellSize = 30;
  EXPECT_EQ(WordDirectionAtPoint(program, {1, 1}, 20, 5), Across);
  EXPECT_EQ(WordDirectionAtPoint(program, {1, 1}, 5, 20), Down);
  EXPECT_EQ(WordDirectionAtPoint(program, {1, 2}, 5, 45), Across) << "starts the across word only";
  EXPECT_EQ(WordDirectionAtPoint(program, {2, 1}, 45, 5), Down) << "starts the down word only";
  EXPECT_EQ(WordDirectionAtPoint(program, {2, 2}, 45, 45), 0);
}

}  // namespace
}  // namespace crossword
