// Our ipuz and .puz files as an independent parser from the npm registry
// reads them: same size, black cells, numbers, letters and clues as the
// layout file they were made from.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { basename, join } from "node:path";
import { convertIpuzToUnified, convertPuzToUnified, parseIpuz, parsePuz } from "@xwordly/xword-parser";

import { readLayout } from "./layout_reader.mjs";
import { assertSameGrid } from "./same_grid.mjs";
import { convert, samples, scratchDir } from "./run_tool.mjs";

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
