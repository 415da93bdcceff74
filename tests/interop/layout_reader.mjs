// Reads our layout files (.tvg) on its own, without the programs' code, so
// the tests compare the other formats with an independent view of the
// crossword: size, cells, numbers by the usual rule, definitions.
import { readFileSync } from "node:fs";

const cellShift = 5;
const windows1252 = new TextDecoder("windows-1252");

export function readLayout(path) {
  const lines = windows1252.decode(readFileSync(path)).split("\r\n");
  const cols = parseInt(lines[3].substring(13, 15), 10);
  const rows = parseInt(lines[3].substring(16, 18), 10);
  const cells = [];
  const answers = [];
  for (let r = 0; r < rows; r++) {
    const line = lines[4 + r];
    const cellRow = [];
    const answerRow = [];
    for (let c = 0; c < cols; c++) {
      cellRow.push(String.fromCharCode(line.charCodeAt(2 * c) - cellShift));
      answerRow.push(line.charAt(2 * c + 1));
    }
    cells.push(cellRow);
    answers.push(answerRow);
  }
  const definitions = new Map();
  for (const line of lines.slice(4 + rows)) {
    if (line === "") continue;
    const col = parseInt(line.substring(0, 3), 10);
    const row = parseInt(line.substring(3, 6), 10);
    const dir = line.charAt(6) === "1" ? "across" : "down";
    definitions.set(`${col},${row},${dir}`, line.substring(8));
  }
  const black = (c, r) => cells[r][c] === "*";
  const numbers = [];
  const clues = { across: [], down: [] };
  let n = 0;
  for (let r = 0; r < rows; r++) {
    const numberRow = [];
    for (let c = 0; c < cols; c++) {
      const across = !black(c, r) && (c === 0 || black(c - 1, r)) && c + 1 < cols && !black(c + 1, r);
      const down = !black(c, r) && (r === 0 || black(c, r - 1)) && r + 1 < rows && !black(c, r + 1);
      numberRow.push(across || down ? ++n : 0);
      if (across) clues.across.push({ number: n, text: definitions.get(`${c + 1},${r + 1},across`) ?? "" });
      if (down) clues.down.push({ number: n, text: definitions.get(`${c + 1},${r + 1},down`) ?? "" });
    }
    numbers.push(numberRow);
  }
  return { author: lines[0].substring(13), date: lines[1].substring(13), cols, rows, cells, answers, numbers, clues };
}
