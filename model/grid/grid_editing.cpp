/*
 * Changes the grid's size and black-cell pattern, and maps window points to cells and words. The
 * edits rewrite the text in LayoutLines, two characters per cell, and end in a commit that goes
 * through the scratch file and rebuilds the derived arrays. The mirror and the cell tools return
 * false before touching anything when there is nothing to do or the user declines, so no commit
 * follows. The point lookups only read, relying on the pixel sizes and CellKinds of the last
 * redraw.
 */
#include "model/grid/grid_editing.h"

#include "model/grid/symmetry.h"
#include "model/grid/word_slots.h"
#include "model/history/commit.h"

namespace crossword {
namespace {

// Each cell is a content character followed by its answer slot: column 3 has them at indexes 4 and
// 5 of its line.
char& Content(Program& program, int col, int row) {
  return program.LayoutLines[row + HeaderLineCount][2 * static_cast<std::size_t>(col) - 2];
}

// Content and answer slot both "*", as every black cell reads after a load.
void SetBlack(Program& program, CellPosition cell) {
  Content(program, cell.col, cell.row) = '*';
  program.LayoutLines[cell.row + HeaderLineCount][2 * static_cast<std::size_t>(cell.col) - 1] = '*';
}

// What each size change does to the grid, and its refusal when that would
// take the grid beyond its limits.
struct SizeStep {
  SizeChange change;
  ToolMode mode;
  // Added to the current count, like rows below; each table entry changes just one of the two,
  // which SizeChangeRefusal relies on.
  int cols;
  int rows;
  const char* refusal;
};

constexpr SizeStep SizeSteps[] = {
    {SizeChange::AddColumn, ToolMode::AddColumn, 1, 0, "Numero massimo consentito di colonne: 25"},
    {SizeChange::RemoveColumn, ToolMode::RemoveColumn, -1, 0, "Non ha senso fare un cruciverba con 3 caselle!"},
    {SizeChange::AddRow, ToolMode::AddRow, 0, 1, "Numero massimo consentito di righe: 15"},
    {SizeChange::RemoveRow, ToolMode::RemoveRow, 0, -1, "Non ha senso un criciverba con meno di 3 righe"},
};

const SizeStep& StepOf(SizeChange change) {
  for (const SizeStep& step : SizeSteps) {
    if (step.change == change) {
      return step;
    }
  }
  // Not reached for the four SizeChange values, since each has its entry; a new value without one
  // would act as AddColumn.
  return SizeSteps[0];
}

constexpr const char* MirrorLettersQuestion =
    "Capovolte, le parole orizzontali si leggerebbero al contrario.\n"
    "Capovolgo solo le caselle nere, cancellando lettere e definizioni?";
constexpr const char* MirrorTitle = "Capovolgi griglia";

// Definitions do not count, so a grid that has them but no letters is mirrored without a question.
bool HasLetters(Program& program) {
  for (int row = 1; row <= program.GridRows; ++row) {
    for (int col = 1; col <= program.GridCols; ++col) {
      const char content = Content(program, col, row);
      if (content >= 'A' && content <= 'Z') {
        return true;
      }
    }
  }
  return false;
}

// Every white cell empty, no definition left.
void ClearWords(Program& program) {
  for (int row = 1; row <= program.GridRows; ++row) {
    for (int col = 1; col <= program.GridCols; ++col) {
      if (Content(program, col, row) != '*') {
        Content(program, col, row) = '.';
        program.LayoutLines[row + HeaderLineCount][2 * static_cast<std::size_t>(col) - 1] = '.';
      }
    }
  }
  program.Definitions.Fill({});
}

}  // namespace

std::optional<std::string> SizeChangeRefusal(const Program& program, SizeChange change) {
  const SizeStep& step = StepOf(change);
  const int cols = program.GridCols + step.cols;
  const int rows = program.GridRows + step.rows;
  // Only the dimension that changes is tested, so a grid already 25 columns wide can still gain a
  // row.
  const bool outside = step.cols != 0 ? cols < MinCols || cols > MaxCols : rows < MinRows || rows > MaxRows;
  if (outside) {
    return step.refusal;
  }
  return std::nullopt;
}

void ApplySizeChange(Program& program, SizeChange change) {
  const SizeStep& step = StepOf(change);
  program.ToolMode = step.mode;
  program.Modified = true;
  ChangeGridSize(program, program.GridCols + step.cols, program.GridRows + step.rows);
}

bool MirrorGrid(Program& program) {
  // A setter mirrors to get a new pattern; across words written backwards
  // are of no use to anyone. Enter keeps the grid as it is.
  const bool patternOnly = HasLetters(program);
  if (patternOnly && !program.Messages.Confirm(MirrorLettersQuestion, MirrorTitle, MessageAnswer::Cancel)) {
    return false;
  }
  const int cols = program.GridCols;
  // Read from a copy because old and new places overlap: with 10 columns, column 1 goes to 10
  // while column 10 goes to 1.
  const SlotArray<std::string> definitions = program.Definitions;
  program.Definitions.Fill({});
  for (int row = 1; row <= program.GridRows; ++row) {
    std::string& line = program.LayoutLines[row + HeaderLineCount];
    // Gives every column its two characters; substr below would throw on a line ending before the
    // position asked for.
    line.resize(2 * static_cast<std::size_t>(cols), '.');
    const auto black = [&line](int col) { return line[2 * static_cast<std::size_t>(col) - 2] == '*'; };
    for (int col = 1; col <= cols; ++col) {
      if (black(col)) {
        continue;
      }
      // A down word keeps its start row, so its definition just follows its cell to the mirrored
      // column.
      program.Definitions(cols + 1 - col, row, Down) = definitions(col, row, Down);
      // An across word starts at its other end once mirrored: with 10 columns, a run from 2 to 5
      // lands on 6 to 9, so its definition moves from column 2 to 10 + 1 - 5 = 6.
      if (col == 1 || black(col - 1)) {
        int end = col;
        while (end < cols && !black(end + 1)) {
          ++end;
        }
        program.Definitions(cols + 1 - end, row, Across) = definitions(col, row, Across);
      }
    }
    std::string mirrored;
    for (int col = cols; col >= 1; --col) {
      // Moves the two characters as a pair; reversing the line character by character would swap
      // content and answer slot.
      mirrored += line.substr(2 * static_cast<std::size_t>(col) - 2, 2);
    }
    line = mirrored;
  }
  if (patternOnly) {
    ClearWords(program);
  }
  program.Modified = true;
  // The save of the commit writes definitions at the start cells it knows.
  RebuildDerivedArrays(program);
  ReloadThroughScratch(program);
  return true;
}

bool MakeCellBlack(Program& program, int col, int row, Symmetry symmetry) {
  if (Content(program, col, row) == '*') {
    return false;
  }
  SetBlack(program, {col, row});
  // In a 13 x 11 grid, cell (3, 2) also blackens (11, 10); the centre (7, 6) is its own partner
  // and is just written twice.
  if (symmetry == Symmetry::HalfTurn) {
    SetBlack(program, HalfTurnCell(program.GridCols, program.GridRows, {col, row}));
  }
  ReloadThroughScratch(program);
  program.Modified = true;
  return true;
}

bool MakeCellWhite(Program& program, int col, int row, Symmetry symmetry) {
  if (Content(program, col, row) != '*') {
    return false;
  }
  Content(program, col, row) = '.';
  if (symmetry == Symmetry::HalfTurn) {
    const CellPosition partner = HalfTurnCell(program.GridCols, program.GridRows, {col, row});
    // A partner that is already white is skipped, as writing "." there would erase its letter.
    if (Content(program, partner.col, partner.row) == '*') {
      Content(program, partner.col, partner.row) = '.';
    }
  }
  program.Modified = true;
  ReloadThroughScratch(program);
  return true;
}

std::optional<CellPosition> CellAtPoint(const Program& program, int x, int y) {
  // Points left of or above the grid must be refused before dividing: integer division truncates
  // toward zero, so 5 pixels left of it would give column 1. CellSize is 0 until a redraw sets it.
  if (program.CellSize <= 0 || x < program.GridLeft || y < program.GridTop) {
    return std::nullopt;
  }
  const CellPosition cell{(x - program.GridLeft) / program.CellSize + 1,
                          (y - program.GridTop) / program.CellSize + 1};
  if (cell.col > program.GridCols || cell.row > program.GridRows) {
    return std::nullopt;
  }
  return cell;
}

int WordDirectionAtPoint(const Program& program, CellPosition cell, int x, int y) {
  CellKind kind = program.CellKinds(cell.col, cell.row);
  if (kind == KindBoth) {
    const int x1 = (cell.col - 1) * program.CellSize + program.GridLeft;
    const int y1 = (cell.row - 1) * program.CellSize + program.GridTop;
    // Compares the offsets inside the cell: 5 across and 12 down gives Down, while equal offsets,
    // on the diagonal itself, give Across.
    kind = x - x1 < y - y1 ? KindDown : KindAcross;
  }
  return kind == KindAcross ? Across : kind == KindDown ? Down : 0;
}

}  // namespace crossword
