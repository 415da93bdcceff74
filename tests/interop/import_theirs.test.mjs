// An ipuz written by hand from the format's documentation, with parts we do
// not keep, imported by our tool; and the same file read by the independent
// parser, so both readers agree on it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { convertIpuzToUnified, parseIpuz } from "@xwordly/xword-parser";

import { readLayout } from "./layout_reader.mjs";
import { convert, scratchDir } from "./run_tool.mjs";

const fixture = new URL("./fixtures/scritto_a_mano.ipuz", import.meta.url).pathname;
const work = scratchDir();

test("a hand-written ipuz becomes a layout file with its letters, numbers and definitions", () => {
  const out = join(work, "mano.tvg");
  const run = convert(fixture, out);
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /Alcune parti del file non sono state importate: copyright, enumerazioni, note, stili, titolo\./);
  const layout = readLayout(out);
  assert.equal(layout.author, "Redazione");
  assert.equal(layout.date, "15-04-2026");
  assert.deepEqual(layout.cells.map((row) => row.join("")), ["REM*", "AREA", "MATE", "*TER"]);
  assert.deepEqual(layout.numbers, [[1, 2, 3, 0], [4, 0, 0, 5], [6, 0, 0, 0], [0, 7, 0, 0]]);
  assert.deepEqual(layout.clues.across, [
    { number: 1, text: "Si usa per vogare" },
    { number: 4, text: "Superficie" },
    { number: 6, text: "Bevanda d'erbe" },
    { number: 7, text: "Pianta & infuso" },
  ]);
  assert.deepEqual(layout.clues.down.map((c) => c.text), ["Metallo rosso", "Epoca", "Meta", "Aria, in breve"]);

  const independent = convertIpuzToUnified(parseIpuz(readFileSync(fixture, "utf8")));
  for (let r = 0; r < 4; r++) {
    for (let c = 0; c < 4; c++) {
      assert.equal(independent.grid.cells[r][c].number ?? 0, layout.numbers[r][c], `number at ${r + 1},${c + 1}`);
    }
  }
});

test("damaged versions of it are refused with a message and leave no output", () => {
  const text = readFileSync(fixture, "utf8");
  const cases = [
    ["truncated", text.slice(0, 300), /JSON danneggiato o incompleto/],
    ["rebus", text.replace('["A", "R", "E", "A"]', '["A", "RE", "E", "A"]'), /più di una lettera/],
    ["bad numbering", text.replace('[4, 0, 0, 5]', '[4, 0, 8, 5]'), /La numerazione del file non corrisponde/],
    ["wrong type", text.replace('"width": 4', '"width": "4"'), /il campo "dimensions" manca o ha un tipo errato/],
    ["bars", text.replace('"shapebg": "circle"', '"barred": "B"'), /sbarre/],
  ];
  for (const [name, content, message] of cases) {
    const input = join(work, `${name.replace(" ", "_")}.ipuz`);
    const out = join(work, `${name.replace(" ", "_")}.tvg`);
    writeFileSync(input, content);
    const run = convert(input, out);
    assert.equal(run.status, 1, name);
    assert.match(run.stderr, message, name);
    assert.equal(existsSync(out), false, `${name}: no output`);
  }
});
