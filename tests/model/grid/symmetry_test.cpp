/*
 * Checks the half-turn symmetry of the grid: first the arithmetic that finds a cell's partner,
 * then the black and white tools that use it. The tool tests lay out a grid from text, run one
 * tool and read the grid back as rows joined by slashes. Besides the grid they compare the tool's
 * return value, Modified and the number of commits, which have to agree with one another. Cells
 * are given as column, then row, both counted from 1.
 */
#include "model/grid/symmetry.h"

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;
using testing::TempDir;

struct HalfTurnCase {
  int cols;
  int rows;
  CellPosition cell;
  CellPosition partner;
};

TEST(HalfTurnCellTest, MirrorsThroughTheCentreOnOddAndEvenSizes) {
  // The partner is (cols + 1 - col, rows + 1 - row), so in 7x4 the cell (4, 2) goes to (4, 3). A
  // cell is its own partner only when both sizes are odd, as (13, 8) in 25x15.
  const HalfTurnCase cases[] = {
      {5, 5, {1, 1}, {5, 5}},     {5, 5, {3, 3}, {3, 3}},     {5, 5, {2, 4}, {4, 2}}, {4, 4, {1, 1}, {4, 4}},
      {4, 4, {2, 2}, {3, 3}},     {4, 4, {2, 3}, {3, 2}},     {6, 3, {3, 2}, {4, 2}}, {7, 4, {4, 2}, {4, 3}},
      {25, 15, {1, 15}, {25, 1}}, {25, 15, {13, 8}, {13, 8}}, {3, 3, {2, 1}, {2, 3}},
  };
  for (const auto& c : cases) {
    const CellPosition partner = HalfTurnCell(c.cols, c.rows, c.cell);
    EXPECT_EQ(partner, c.partner) << c.cols << "x" << c.rows << " cell " << c.cell.col << "," << c.cell.row;
    EXPECT_EQ(HalfTurnCell(c.cols, c.rows, partner), c.cell) << "a half turn twice is no turn";
  }
}

class SymmetricToolTest : public ::testing::Test {
 protected:
  SymmetricToolTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
  }
  std::string Rows() const { return testing::ContentRows(program); }
  TempDir dir;
  // The order of these members matters: program is built from port, and view from program.
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
};

struct ToolCase {
  const char* name;
  std::initializer_list<std::string_view> grid;
  bool black;
  CellPosition cell;
  // Stands for three results at once: the return value, Modified, and one commit or none.
  bool changes;
  std::string after;
};

TEST_F(SymmetricToolTest, TheToolsChangeTheCellAndItsPartnerInOneCommit) {
  // The chosen cell alone decides whether a tool acts. If it already has the wanted colour, its
  // partner is left alone even when it differs; if only the partner has it, the call still counts
  // as a change.
  const ToolCase cases[] = {
      {"odd size, corner",
       {"ABCDE", ".....", ".....", ".....", "....."},
       true,
       {1, 1},
       true,
       "*BCDE/...../...../...../....*/"},
      {"odd size, centre cell is its own partner",
       {".....", ".....", ".....", ".....", "....."},
       true,
       {3, 3},
       true,
       "...../...../..*../...../...../"},
      {"even size", {"....", "....", "....", "...."}, true, {2, 1}, true, ".*../..../..../..*./"},
      {"even size, the partner already black",
       {"....", "....", "....", "..*."},
       true,
       {2, 1},
       true,
       ".*../..../..../..*./"},
      {"odd by even", {".....", ".....", ".....", "....."}, true, {2, 2}, true, "...../.*.../...*./...../"},
      {"a black cell is left as it is",
       {"*....", ".....", "....."},
       true,
       {1, 1},
       false,
       "*..../...../...../"},
      {"white, both black", {"*...", "....", "...*"}, false, {4, 3}, true, "..../..../..../"},
      {"white, the partner already white", {"*...", "....", "...."}, false, {1, 1}, true, "..../..../..../"},
      {"a white cell is left as it is, partner too",
       {"....", "....", "...*"},
       false,
       {1, 1},
       false,
       "..../..../...*/"},
  };
  for (const auto& c : cases) {
    PutGrid(program, c.grid);
    ASSERT_TRUE(SaveCrossword(program, program.ScratchFile));
    // Cleared after the setup, so that a true value later can only come from the tool.
    program.Modified = false;
    int commits = 0;
    struct Counter : CommitObserver {
      int& count;
      explicit Counter(int& n) : count(n) {}
      void Committed() override { ++count; }
      void BeginGroup() override {}
      void EndGroup() override {}
    } counter(commits);
    // Attached only now, so the count covers the tool call and nothing of the setup.
    program.Commits = &counter;
    const bool changed = c.black ? MakeCellBlack(program, c.cell.col, c.cell.row, Symmetry::HalfTurn)
                                 : MakeCellWhite(program, c.cell.col, c.cell.row, Symmetry::HalfTurn);
    // The counter dies at the end of this pass while program lives on, so the pointer must go
    // first.
    program.Commits = nullptr;
    EXPECT_EQ(changed, c.changes) << c.name;
    EXPECT_EQ(program.Modified, c.changes) << c.name;
    EXPECT_EQ(commits, c.changes ? 1 : 0) << c.name;
    EXPECT_EQ(Rows(), c.after) << c.name;
  }
}

TEST_F(SymmetricToolTest, WithoutSymmetryOnlyTheCellChanges) {
  PutGrid(program, {"....", "....", "...."});
  ASSERT_TRUE(MakeCellBlack(program, 1, 1));
  EXPECT_EQ(Rows(), "*.../..../..../");
  ASSERT_TRUE(MakeCellWhite(program, 1, 1));
  EXPECT_EQ(Rows(), "..../..../..../");
}

}  // namespace
}  // namespace crossword
