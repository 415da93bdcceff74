// Our ipuz and .puz files as an independent parser from the npm registry
// reads them: same size, black cells, numbers, letters and clues as the
// layout file they were made from.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { basename, join } from "node:path";
import { convertIpuzToUnified, convertPuzToUnified, parseIpuz, parsePuz } from "@xwordly/xword-parser";

import { readLayout } from "./layout_reader.mjs";
import { convert, samples, scratchDir } from "./run_tool.mjs";

function assertSameGrid(puzzle, layout, where) {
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

function assertSameClues(puzzle, layout, where) {
  for (const dir of ["across", "down"]) {
    const clues = puzzle.clues[dir].map(({ number, text }) => ({ number, text }));
    assert.deepEqual(clues, layout.clues[dir], `${where}: ${dir} clues`);
  }
}

// The clue strings of a .puz file in file order: by number, across before
// down at the same number.
function puzClueOrder(layout) {
  const all = [...layout.clues.across.map((c) => ({ ...c, dir: 0 })), ...layout.clues.down.map((c) => ({ ...c, dir: 1 }))];
  return all.sort((a, b) => a.number - b.number || a.dir - b.dir).map((c) => c.text);
}

const work = scratchDir();
const files = samples();

test("there are sample crosswords to convert", () => {
  assert.ok(files.length >= 3);
});

for (const sample of files) {
  const layout = readLayout(sample);

  test(`${basename(sample)} as ipuz`, () => {
    const out = join(work, basename(sample, ".tvg") + ".ipuz");
    const run = convert(sample, out);
    assert.equal(run.status, 0, run.stderr);
    const ipuz = parseIpuz(readFileSync(out, "utf8"));
    assert.equal(ipuz.author, layout.author);
    const puzzle = convertIpuzToUnified(ipuz);
    assertSameGrid(puzzle, layout, out);
    assertSameClues(puzzle, layout, out);
  });

  test(`${basename(sample)} as .puz`, () => {
    const out = join(work, basename(sample, ".tvg") + ".puz");
    const run = convert(sample, out);
    assert.equal(run.status, 0, run.stderr);
    // The parser checks the file's checksums and throws when one is wrong.
    const puz = parsePuz(readFileSync(out));
    assert.equal(puz.isScrambled ?? false, false);
    assert.equal(puz.metadata.author, layout.author);
    assertSameGrid(convertPuzToUnified(puz), layout, out);
    // This parser numbers the grid itself (the numbers above agree with
    // ours) but hands the clue strings out to all across words first and
    // then to the down words, against the format's order; read in the order
    // it took them, they are the file's strings, which must follow the format.
    const inFileOrder = [...puz.across, ...puz.down].map((clue) => clue.text);
    assert.deepEqual(inFileOrder, puzClueOrder(layout), `${out}: clue strings`);
  });
}
