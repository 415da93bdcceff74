/*
 * Checks where WindowGridGeometry puts the grid in a window and what RedrawGrid then paints. The
 * drawing tests paint into an image and probe its pixels. RedrawGrid stores the cell size and the
 * grid origin in the Program it is given, and the probes CellMiddle and DarkPixels read them from
 * there, so they make sense only after a redraw of the same program. Editor and solver share one
 * image, so a probe sees whichever was drawn last.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "render/grid_geometry.h"
#include "render/redraw_grid.h"

namespace render {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;

TEST(GridGeometryTest, CellSizeIsTheSmallerCandidateAndHalvesRoundToEven) {
  // The left edges agree with centring the grid and rounding halves to even: (400 - 25 * 15) / 2 =
  // 12.5 gives 12, and (1000 - 3 * 83) / 2 = 375.5 gives 376.
  struct Case {
    const char* name;
    WindowMetrics window;
    int cols, rows;
    ProgramKind kind;
    int cellSize, left, top;
  } cases[] = {
      {"editor 15x10", {1008, 677, 34, 25}, 15, 10, ProgramKind::Editor, 62, 39, 40},
      {"solver 15x10", {1008, 677, 34, 25}, 15, 10, ProgramKind::Solver, 62, 39, 44},
      {"editor 25x15 small window", {400, 300, 34, 25}, 25, 15, ProgramKind::Editor, 15, 12, 49},
      {"editor 3x3 wide window", {1000, 300, 34, 25}, 3, 3, ProgramKind::Editor, 83, 376, 37},
  };
  for (const auto& c : cases) {
    const GridGeometry g = WindowGridGeometry(c.window, c.cols, c.rows, c.kind);
    EXPECT_EQ(g.cellSize, c.cellSize) << c.name;
    EXPECT_EQ(g.gridLeft, c.left) << c.name;
    EXPECT_EQ(g.gridTop, c.top) << c.name;
  }
}

TEST(GridGeometryTest, LetterSizeFollowsTheCellWithALowerBound) {
  const WindowMetrics large{1008, 677, 34, 25};
  // The cell is 62 pixels for both programs; the editor keeps the fraction, 35.43 points, where
  // the solver has 35.
  EXPECT_DOUBLE_EQ(WindowGridGeometry(large, 15, 10, ProgramKind::Editor).letterPoints, 62 / 35.0 * 20);
  EXPECT_DOUBLE_EQ(WindowGridGeometry(large, 15, 10, ProgramKind::Solver).letterPoints, 35);
  // 25 columns in 200 pixels leave 8 at most for a cell, so the lower bound decides.
  const WindowMetrics tiny{200, 150, 34, 25};
  EXPECT_DOUBLE_EQ(WindowGridGeometry(tiny, 25, 15, ProgramKind::Editor).letterPoints, EditorMinLetterPoints);
  EXPECT_DOUBLE_EQ(WindowGridGeometry(tiny, 25, 15, ProgramKind::Solver).letterPoints, SolverMinLetterPoints);
}

class RedrawGridTest : public ::testing::Test {
 protected:
  RedrawGridTest() : image(1008, 677, QImage::Format_RGB32) { UseScreenResolution(image); }

  // The colour at the middle of cell (c, r).
  QColor CellMiddle(const Program& p, int c, int r) const {
    // Cells are counted from 1, hence the c - 1 and r - 1.
    return image.pixelColor(p.GridLeft + (c - 1) * p.CellSize + p.CellSize / 2,
                            p.GridTop + (r - 1) * p.CellSize + p.CellSize / 2);
  }
  // Pixels darker than mid grey inside a part of cell (c, r), given in
  // fractions of the cell.
  int DarkPixels(const Program& p, int c, int r, double x0, double y0, double x1, double y1) const {
    int dark = 0;
    const int left = p.GridLeft + (c - 1) * p.CellSize;
    const int top = p.GridTop + (r - 1) * p.CellSize;
    // The end is left out: in a cell of 198 pixels 0.3 to 0.7 means offsets 59 to 137.
    for (int y = top + static_cast<int>(y0 * p.CellSize); y < top + static_cast<int>(y1 * p.CellSize); ++y) {
      for (int x = left + static_cast<int>(x0 * p.CellSize); x < left + static_cast<int>(x1 * p.CellSize);
           ++x) {
        dark += qGray(image.pixel(x, y)) < 128;
      }
    }
    return dark;
  }

  FakeMessagePort port;
  Program editor{ProgramKind::Editor, port};
  Program solver{ProgramKind::Solver, port};
  QImage image;
  const WindowMetrics window{1008, 677, 34, 25};
};

TEST_F(RedrawGridTest, DrawsFrameBackgroundBlackCellsLettersAndNumbers) {
  PutGrid(editor, {"CANE*", "A...*", "*...."});
  editor.CurrentFile = "/giochi/prova.tvg";
  ASSERT_TRUE(RedrawGrid(editor, image, window));
  EXPECT_EQ(editor.CellSize, 198);
  const int size = editor.CellSize;

  const int left = editor.GridLeft;
  const int top = editor.GridTop;
  EXPECT_EQ(image.pixelColor(2, 2), QColor(192, 192, 192)) << "window background";
  // These probes walk inwards at the height of the first row: frame, white margin, outline of the
  // first cell.
  EXPECT_EQ(image.pixelColor(left - 3, top + 100), QColor(128, 0, 0)) << "frame";
  EXPECT_EQ(image.pixelColor(left - 1, top + 100), QColor(Qt::white)) << "white margin inside the frame";
  EXPECT_EQ(image.pixelColor(left, top + 100), QColor(Qt::black)) << "cell outline";
  EXPECT_EQ(CellMiddle(editor, 5, 1), QColor(Qt::black)) << "black cell";
  EXPECT_EQ(image.pixelColor(left + 4 * size + 1, top + size / 2), QColor(Qt::white))
      << "margin inside a black cell";
  EXPECT_EQ(CellMiddle(editor, 3, 2), QColor(Qt::white)) << "empty white cell";
  EXPECT_GT(DarkPixels(editor, 2, 1, 0.3, 0.3, 0.7, 0.7), 50) << "letter A drawn in the middle";
  EXPECT_GT(DarkPixels(editor, 1, 1, 0.02, 0.02, 0.2, 0.15), 3) << "number 1 in the corner";
  EXPECT_EQ(DarkPixels(editor, 3, 2, 0.02, 0.02, 0.2, 0.15), 0) << "no number in a cell that starts nothing";
  // Numbers run row by row: 1 to 4 start in the top row, 5 at (1, 2), and (2, 3) follows a black
  // cell and starts the word across that gets 6.
  EXPECT_EQ(editor.CellNumbers(2, 3), 6);
  EXPECT_EQ(GridCaption(editor), "Quadrivo - Cruciverba 5x3  /giochi/prova.tvg");
}

TEST_F(RedrawGridTest, TheSolverShowsThePlayersLettersOnly) {
  PutGrid(solver, {"CANE", "....", "...."});
  solver.LayoutLines[5] = "C.A.NXE.";  // the player wrote X where the solution has N
  ASSERT_TRUE(RedrawGrid(solver, image, window));
  EXPECT_EQ(DarkPixels(solver, 1, 1, 0.3, 0.3, 0.7, 0.7), 0) << "solution letter hidden";
  EXPECT_GT(DarkPixels(solver, 3, 1, 0.3, 0.3, 0.7, 0.7), 50) << "player's letter shown";
  EXPECT_EQ(GridCaption(solver).left(22), "Dipanero - Cruciverba ");
}

TEST_F(RedrawGridTest, AStarInTheAnswerOfAWhiteCellStopsTheSolversDrawing) {
  PutGrid(solver, {"CANE", "....", "...."});
  // Two characters a cell, solution then answer: the star is the answer of the second cell in row
  // 2, whose solution is not a black cell.
  solver.LayoutLines[6] = "...*....";
  EXPECT_FALSE(RedrawGrid(solver, image, window));
  PutGrid(editor, {"CANE", "....", "...."});
  editor.LayoutLines[6] = "...*....";
  EXPECT_TRUE(RedrawGrid(editor, image, window));
}

}  // namespace
}  // namespace render
