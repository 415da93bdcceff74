// A crossword as the independent parser gives it against our layout file:
// size, black cells, numbers and letters.
import assert from "node:assert/strict";

export function assertSameGrid(puzzle, layout, where) {
  assert.equal(puzzle.grid.width, layout.cols, `${where}: width`);
  assert.equal(puzzle.grid.height, layout.rows, `${where}: height`);
  for (let r = 0; r < layout.rows; r++) {
    for (let c = 0; c < layout.cols; c++) {
      const cell = puzzle.grid.cells[r][c];
      const at = `${where}: row ${r + 1}, column ${c + 1}`;
      assert.equal(cell.isBlack, layout.cells[r][c] === "*", `${at}: black`);
      assert.equal(cell.number ?? 0, layout.numbers[r][c], `${at}: number`);
      if (!cell.isBlack) assert.equal(cell.solution, layout.cells[r][c], `${at}: letter`);
    }
  }
}
