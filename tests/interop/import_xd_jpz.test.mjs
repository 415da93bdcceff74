// XD and JPZ files of our own, written by hand after the formats'
// descriptions, imported with the tool and compared with what an
// independent parser reads in them; our XD files read by both independent
// parsers; a zipped JPZ read as the plain one.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { deflateRawSync } from "node:zlib";
import { convertJpzToUnified, convertXdToUnified, parseJpz, parseXd } from "@xwordly/xword-parser";

import { readLayout } from "./layout_reader.mjs";
import { assertSameGrid } from "./same_grid.mjs";
import { convert, samples, scratchDir } from "./run_tool.mjs";
import { readWithXdTools } from "./xd_tools_reading.mjs";

const fixtures = new URL("./fixtures/", import.meta.url).pathname;
const work = scratchDir();

// The layout file's grid, numbers and clues against a puzzle as the parser
// gives it; clues in number order, compared by text (the parser numbers a
// JPZ clue by its word).
function assertSameCrossword(puzzle, layout, where) {
  assertSameGrid(puzzle, layout, where);
  for (const dir of ["across", "down"]) {
    assert.deepEqual(
      puzzle.clues[dir].map((clue) => clue.text),
      layout.clues[dir].map((clue) => clue.text),
      `${where}: ${dir} clues`,
    );
  }
}

// A zip archive holding `content` as `name`, deflated: the way applets ship JPZ.
function zipped(name, content) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  let crc = 0xffffffff;
  for (const byte of content) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  crc = (crc ^ 0xffffffff) >>> 0;
  const packed = deflateRawSync(content);
  const fileName = Buffer.from(name);
  const local = Buffer.alloc(30);
  local.writeUInt32LE(0x04034b50, 0);
  local.writeUInt16LE(20, 4);
  local.writeUInt16LE(8, 8);
  local.writeUInt32LE(crc, 14);
  local.writeUInt32LE(packed.length, 18);
  local.writeUInt32LE(content.length, 22);
  local.writeUInt16LE(fileName.length, 26);
  const central = Buffer.alloc(46);
  central.writeUInt32LE(0x02014b50, 0);
  central.writeUInt16LE(20, 4);
  central.writeUInt16LE(20, 6);
  central.writeUInt16LE(8, 10);
  central.writeUInt32LE(crc, 16);
  central.writeUInt32LE(packed.length, 20);
  central.writeUInt32LE(content.length, 24);
  central.writeUInt16LE(fileName.length, 28);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(1, 8);
  end.writeUInt16LE(1, 10);
  end.writeUInt32LE(central.length + fileName.length, 12);
  end.writeUInt32LE(local.length + fileName.length + packed.length, 16);
  return Buffer.concat([local, fileName, packed, central, fileName, end]);
}

const expectedCells = ["REM*", "AREA", "MATE", "*TER"];
const expectedAcross = ["Si usa per vogare", "Superficie", "Bevanda d'erbe", "Pianta & infuso"];
const expectedDown = ["Metallo rosso", "Et\u00e0", "Meta", "Aria, in breve"];

test("a hand-written XD file becomes the layout file the independent parser sees in it", () => {
  const input = join(fixtures, "scritto_a_mano.xd");
  const out = join(work, "mano_xd.tvg");
  const run = convert(input, out);
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /Alcune parti del file non sono state importate: curatore, note, titolo\./);
  const layout = readLayout(out);
  assert.equal(layout.author, "Redazione");
  assert.equal(layout.date, "15-04-2026", "the ISO date in our order");
  assert.deepEqual(layout.cells.map((row) => row.join("")), expectedCells);
  assert.deepEqual(layout.clues.across.map((c) => c.text), expectedAcross);
  assert.deepEqual(layout.clues.down.map((c) => c.text), expectedDown);
  assertSameCrossword(convertXdToUnified(parseXd(readFileSync(input, "utf8"))), layout, input);
});

test("a hand-written JPZ file, plain and zipped, becomes the layout file the independent parser sees in it", () => {
  const input = join(fixtures, "scritto_a_mano.jpz");
  const plainOut = join(work, "mano_jpz.tvg");
  const run = convert(input, plainOut);
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /Alcune parti del file non sono state importate: copyright, stili, titolo\./);
  const layout = readLayout(plainOut);
  assert.equal(layout.author, "Redazione");
  assert.deepEqual(layout.cells.map((row) => row.join("")), expectedCells);
  assert.equal(layout.answers[1][1], "R", "the player's letter of the file");
  assert.deepEqual(layout.clues.across.map((c) => c.text), expectedAcross);
  assert.deepEqual(layout.clues.down.map((c) => c.text), expectedDown);
  assertSameCrossword(convertJpzToUnified(parseJpz(readFileSync(input, "utf8"))), layout, input);

  const zip = join(work, "compresso.jpz");
  writeFileSync(zip, zipped("compresso.xml", readFileSync(input)));
  const zipOut = join(work, "mano_zip.tvg");
  const zipRun = convert(zip, zipOut);
  assert.equal(zipRun.status, 0, zipRun.stderr);
  assert.deepEqual(readFileSync(zipOut), readFileSync(plainOut));
});

test("damaged XD and JPZ files are refused with a message and leave no output", () => {
  const xd = readFileSync(join(fixtures, "scritto_a_mano.xd"), "utf8");
  const jpz = readFileSync(join(fixtures, "scritto_a_mano.jpz"), "utf8");
  const cases = [
    ["ragged.xd", xd.replace("AREA\n", "ARE\n"), /non è rettangolare/],
    ["rebus.xd", xd.replace("MATE\n", "MA1E\n"), /più di una lettera/],
    ["wrong answer.xd", xd.replace("~ AREA", "~ ARIA"), /La soluzione del file non corrisponde allo schema \(casella di riga 2, colonna 3\)/],
    ["truncated.jpz", jpz.slice(0, 400), /XML danneggiato o incompleto/],
    ["rebus.jpz", jpz.replace('solution="T" number="7"', 'solution="TE" number="7"'), /più di una lettera/],
    ["unknown word.jpz", jpz.replace('<clue word="8"', '<clue word="9"'), /rimanda a una parola sconosciuta/],
    ["damaged zip.jpz", zipped("x.xml", Buffer.from(jpz)).subarray(0, 300), /compresso è danneggiato/],
  ];
  for (const [name, content, message] of cases) {
    const input = join(work, name.replace(" ", "_"));
    const out = join(work, `${basename(input)}.tvg`);
    writeFileSync(input, content);
    const run = convert(input, out);
    assert.equal(run.status, 1, name);
    assert.match(run.stderr, message, name);
    assert.equal(existsSync(out), false, `${name}: no output`);
  }
});

for (const sample of samples()) {
  test(`${basename(sample)} as XD, read by both independent parsers and back byte for byte`, () => {
    const layout = readLayout(sample);
    const out = join(work, basename(sample, ".tvg") + ".xd");
    const run = convert(sample, out);
    assert.equal(run.status, 0, run.stderr);
    const text = readFileSync(out, "utf8");
    const xd = parseXd(text);
    assert.equal(xd.metadata.author, layout.author);
    assert.equal(xd.metadata.date, layout.date.split("-").reverse().join("-"));
    assertSameCrossword(convertXdToUnified(xd), layout, out);
    const tools = readWithXdTools(text);
    assert.deepEqual(tools.errors, [], `${out}: errors of the xd tools' parser`);
    assert.equal(tools.meta.author, layout.author);
    assertSameCrossword(tools.puzzle, layout, `${out} (xd tools)`);
    const back = join(work, basename(sample, ".tvg") + "_ritorno.tvg");
    const backRun = convert(out, back);
    assert.equal(backRun.status, 0, backRun.stderr);
    assert.deepEqual(readFileSync(back), readFileSync(sample));
  });
}
