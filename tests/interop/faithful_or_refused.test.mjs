// Small files of our own, one for each way a file was once imported wrong,
// refused for the wrong reason, or lost something without saying: each is
// now read as the independent parsers read it, or refused with its true
// reason, and every message is UTF-8.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { convertXdToUnified, parseIpuz, parseXd } from "@xwordly/xword-parser";

import { readLayout } from "./layout_reader.mjs";
import { convert, scratchDir } from "./run_tool.mjs";
import { readWithXdTools } from "./xd_tools_reading.mjs";

const fixtures = new URL("./fixtures/", import.meta.url).pathname;
const work = scratchDir();
const fixture = (name) => readFileSync(join(fixtures, name), "utf8");
const written = (name, content) => {
  const path = join(work, name);
  writeFileSync(path, content);
  return path;
};

// The grid every fixture below is made of, and its definitions.
const cells = ["REM*", "AREA", "MATE", "*TER"];
const across = ["Si usa per vogare", "Superficie", "Bevanda d'erbe", "Pianta & infuso"];
const down = ["Metallo rosso", "Et\u00e0", "Meta", "Aria, in breve"];

function assertTheGrid(layout) {
  assert.deepEqual(layout.cells.map((row) => row.join("")), cells);
  assert.deepEqual(layout.clues.across.map((c) => c.text), across);
  assert.deepEqual(layout.clues.down.map((c) => c.text), down);
}

// Our layout against the xd tools' own reading of the same file.
function assertAsTheXdToolsRead(layout, text) {
  const { errors, puzzle } = readWithXdTools(text);
  assert.deepEqual(errors, []);
  assert.deepEqual(
    puzzle.grid.cells.map((row) => row.map((cell) => (cell.isBlack ? "*" : cell.solution)).join("")),
    layout.cells.map((row) => row.join("")),
  );
  for (const dir of ["across", "down"]) {
    assert.deepEqual(puzzle.clues[dir], layout.clues[dir], dir);
  }
}

// A .puz of the hand-written crossword, written by the tool.
function ourPuz() {
  const out = join(work, "nostro.puz");
  const run = convert(join(fixtures, "scritto_a_mano.xd"), out);
  assert.equal(run.status, 0, run.stderr);
  return readFileSync(out);
}

const cases = [
  {
    name: "an XD file in sections, with \".\" for blocks, as today's xd tools write it",
    input: () => join(fixtures, "sezioni_con_punti.xd"),
    status: 0,
    message: /Alcune parti del file non sono state importate: note, stili, titolo\./,
    check: (out, input) => {
      assertTheGrid(readLayout(out));
      assertAsTheXdToolsRead(readLayout(out), readFileSync(input, "utf8"));
    },
  },
  {
    name: "an XD file with headers and blocks, \".\" for blocks",
    input: () => join(fixtures, "classico_con_punti.xd"),
    status: 0,
    message: /importate: titolo\./,
    check: (out, input) => {
      assertTheGrid(readLayout(out));
      assertAsTheXdToolsRead(readLayout(out), readFileSync(input, "utf8"));
    },
  },
  {
    name: "a JPZ word that turns a corner",
    input: () => join(fixtures, "parola_piegata.jpz"),
    status: 1,
    message: /parole che non sono file di caselle consecutive .*riga 1, colonna 1/,
  },
  {
    name: "a JPZ whose bars end the columns",
    input: () => join(fixtures, "sbarre_in_colonna.jpz"),
    status: 1,
    message: /sbarre al posto delle caselle nere \(casella di riga 4, colonna 1\)/,
  },
  {
    name: "a barred JPZ whose words are all defined",
    input: () => join(fixtures, "sbarre_di_editore.jpz"),
    status: 1,
    message: /^(?!.*parola sconosciuta).*sbarre al posto delle caselle nere \(casella di riga 1, colonna 3\)/,
  },
  {
    name: "an editor's XML file named .xml",
    input: () =>
      written(
        "editore.xml",
        fixture("scritto_a_mano.jpz").replaceAll("crossword-compiler-applet", "crossword-compiler"),
      ),
    status: 0,
    message: /importate: copyright, stili, titolo\./,
    check: (out) => assertTheGrid(readLayout(out)),
  },
  {
    name: "a JPZ with its title and copyright in the applet's settings",
    input: () =>
      written(
        "impostazioni.jpz",
        fixture("scritto_a_mano.jpz")
          .replace(/<title>Scritto a mano<\/title>|<copyright>Nessuno<\/copyright>/g, "")
          .replace(/(<crossword-compiler-applet[^>]*>)/, "$1<applet-settings><title>T</title><copyright>C</copyright></applet-settings>"),
      ),
    status: 0,
    message: /importate: copyright, stili, titolo\./,
  },
  {
    name: "a diagramless ipuz",
    input: () =>
      written(
        "senza_schema.ipuz",
        fixture("scritto_a_mano.ipuz").replace(
          '"kind": ["http://ipuz.org/crossword#1"]',
          '"kind": ["http://ipuz.org/crossword/diagramless#1"]',
        ),
      ),
    status: 1,
    message: /cruciverba senza schema \(diagramless\)/,
  },
  {
    name: "an ipuz with omitted cells",
    input: () => {
      const doc = JSON.parse(fixture("scritto_a_mano.ipuz"));
      for (const grid of [doc.puzzle, doc.solution]) {
        grid[0][3] = null;
        grid[3][0] = null;
      }
      return written("omesse.ipuz", JSON.stringify(doc));
    },
    status: 0,
    message: /caselle omesse dal file \(fuori dallo schema\) sono state importate come caselle nere/,
    check: (out) => assert.deepEqual(readLayout(out).cells.map((row) => row.join("")), cells),
  },
  {
    name: "a .puz with bytes before its header and text after its end",
    input: () => written("incorniciato.puz", Buffer.concat([Buffer.from("MITTENTE"), ourPuz(), Buffer.from("fine")])),
    status: 0,
    message: /dati prima dell'intestazione.*dati in fondo al file/,
    check: (out) => assertTheGrid(readLayout(out)),
  },
  {
    name: "an ipuz without author, exported as XD",
    input: () => written("anonimo.ipuz", fixture("scritto_a_mano.ipuz").replace('"author": "Redazione",', "")),
    output: "anonimo.xd",
    status: 0,
    check: (out) => {
      const text = readFileSync(out, "utf8");
      assert.doesNotMatch(text, /Anonimo|Author/);
      assert.equal(parseXd(text).metadata.author, undefined);
    },
  },
  {
    name: "an ipuz without author, exported as ipuz",
    input: () => written("anonimo2.ipuz", fixture("scritto_a_mano.ipuz").replace('"author": "Redazione",', "")),
    output: "anonimo2.ipuz",
    status: 0,
    check: (out) => assert.equal(parseIpuz(readFileSync(out, "utf8")).author ?? "", ""),
  },
  {
    name: "a .puz export of a clue with a bullet",
    input: () => written("punto.xd", fixture("scritto_a_mano.xd").replace("Superficie", "\u2022 Superficie")),
    output: "punto.puz",
    status: 0,
    message: /\u2022 \u2192 \u00b7\./,
  },
  {
    name: "an XD export of a grid without definitions",
    input: () => {
      const tvg = join(work, "senza_definizioni.tvg");
      const run = convert(written("senza_definizioni.xd", "REM#\nAREA\nMATE\n#TER\n"), tvg);
      assert.equal(run.status, 0, run.stderr);
      return tvg;
    },
    output: "senza_definizioni_out.xd",
    status: 0,
    check: (out) => {
      const text = readFileSync(out, "utf8");
      const tools = readWithXdTools(text);
      assert.deepEqual(tools.errors, []);
      assert.deepEqual(tools.puzzle.clues, { across: [], down: [] });
      const other = convertXdToUnified(parseXd(text));
      assert.deepEqual(other.grid.cells.map((row) => row.map((cell) => (cell.isBlack ? "*" : cell.solution)).join("")), cells);
      assert.deepEqual(other.clues, { across: [], down: [] });
    },
  },
];

for (const { name, input, output, status, message, check } of cases) {
  test(name, () => {
    const from = input();
    const out = join(work, output ?? `${name.replace(/[^a-z]+/gi, "_")}.tvg`);
    const run = convert(from, out);
    assert.ok(run.utf8, `${name}: a message that is not UTF-8`);
    assert.equal(run.status, status, run.stderr);
    if (message) assert.match(run.stderr, message);
    if (status !== 0) assert.equal(existsSync(out), false, "no output");
    if (check) check(out, from);
  });
}
