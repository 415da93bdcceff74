// An XD file as the xd tools' own parser reads it, in the shape the other
// parser gives (grid cells with black, number and letter; clues by number),
// so one comparison serves both. Its numbers come from the clues it placed.
import { xdToJSON } from "xd-crossword-tools-parser";

export function readWithXdTools(text) {
  const json = xdToJSON(text);
  const cells = json.tiles.map((row) =>
    row.map((tile) => ({
      isBlack: tile.type === "blank",
      solution: tile.type === "letter" ? tile.letter : undefined,
      number: undefined,
    })),
  );
  const clues = {};
  for (const dir of ["across", "down"]) {
    clues[dir] = json.clues[dir].map((clue) => {
      cells[clue.position.index][clue.position.col].number = clue.number;
      return { number: clue.number, text: clue.display.map((part) => part[1]).join("") };
    });
  }
  return {
    errors: json.report.errors,
    meta: json.meta,
    puzzle: { grid: { width: cells[0]?.length ?? 0, height: cells.length, cells }, clues },
  };
}
