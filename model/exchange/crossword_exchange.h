#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/base/windows1252.h"
#include "model/grid/cell_arrays.h"
#include "model/grid/cell_kind.h"
#include "model/grid/program.h"

namespace crossword {

// A crossword as the exchange formats (ipuz, .puz, the web page) see it:
// what a layout file holds, without its layout. Text is Windows-1252, like
// the model.
struct ExchangeCrossword {
  int cols = 0;
  int rows = 0;
  // Row by row, cols * rows characters: "*" black, "." white without a
  // letter, "A"-"Z" the cell's letter.
  std::string cells;
  // The player's letters, the same shape: "*" black, "." none, "A"-"Z".
  std::string answers;
  // Definitions by the number of their word's start cell; a word may have none.
  std::map<int, std::string> across;
  std::map<int, std::string> down;
  // Nothing when the source does not say: an import leaves the author empty
  // and dates the crossword today.
  std::optional<std::string> author;
  std::optional<std::string> date;  // dd-mm-yyyy
  std::string title;

  // A cols x rows grid of white empty cells.
  static ExchangeCrossword Blank(int cols, int rows);

  // 1 <= col <= cols, 1 <= row <= rows.
  char& Cell(int col, int row) { return cells[Index(col, row)]; }
  char Cell(int col, int row) const { return cells[Index(col, row)]; }
  char& Answer(int col, int row) { return answers[Index(col, row)]; }
  char Answer(int col, int row) const { return answers[Index(col, row)]; }

  // Every white cell holds a letter.
  bool IsComplete() const;
  // At least one white cell holds a letter of the player.
  bool HasAnswers() const;
  std::map<int, std::string>& Clues(int dir) { return dir == Across ? across : down; }
  const std::map<int, std::string>& Clues(int dir) const { return dir == Across ? across : down; }

 private:
  std::size_t Index(int col, int row) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols) +
           static_cast<std::size_t>(col - 1);
  }
};

// What an import read: the crossword, or the reason it was refused (UTF-8).
struct ImportResult {
  std::optional<ExchangeCrossword> crossword;
  std::string refusal;
  // Names of the parts of the file that were not kept, each once (UTF-8).
  std::vector<std::string> dropped;
  // What was changed to fit, one sentence each (UTF-8): characters
  // replaced, definitions cut, a date that was not a date.
  std::vector<std::string> notes;

  static ImportResult Refused(std::string why) { return {std::nullopt, std::move(why), {}, {}}; }
};

// Longest definition an import keeps; a longer one is cut and told.
inline constexpr std::size_t MaxImportedDefinitionLength = 255;

// Numbers and kinds of the cells of an exchange grid by the programs' own
// numbering rule. Precondition: the size is within 3..25 x 3..15.
struct GridNumbering {
  CellArray<int> numbers;
  CellArray<CellKind> kinds;
};
GridNumbering NumberGrid(const ExchangeCrossword& crossword);

// A word of the grid by its start cell.
struct WordStart {
  int col = 0;
  int row = 0;
  int dir = Across;
  int number = 0;
};

// Every word of `crossword` in the order the exchange formats list their
// clues: start cells in reading order, across before down at each.
std::vector<WordStart> WordStarts(const ExchangeCrossword& crossword);

// The cells of `word` from its start to the next black cell or the edge, as
// the grid has them ("." where a cell has no letter).
std::string WordLetters(const ExchangeCrossword& crossword, const WordStart& word);

// The definition of `word` in `crossword`, "" when it has none.
const std::string& ClueOf(const ExchangeCrossword& crossword, const WordStart& word);

// UTF-8 text as Windows-1252, each character the code page cannot hold
// (and each malformed byte) replaced by "?"; `replaced` tells whether any was.
std::string Windows1252Replacing(std::string_view utf8, bool& replaced);

// UTF-8 text of a file as Windows-1252 (see Windows1252Replacing), noting
// in `result` that characters were replaced in `where`.
std::string Windows1252Noting(std::string_view utf8, const std::string& where, ImportResult& result);

// Adds `item` to the note of `result` that starts with `before` ("...: a, b."),
// or starts that note.
void AddNoteItem(ImportResult& result, const std::string& before, const std::string& item);

// Makes imported text fit the layout file, noting each change in `result`:
// definitions and the author become one line (controls become blanks),
// definitions longer than MaxImportedDefinitionLength are cut.
void TidyImported(ExchangeCrossword& crossword, ImportResult& result);

// Our "dd-mm-yyyy" from the dates other formats write: "mm/dd/yyyy",
// "yyyy-mm-dd" (ISO), or ours; nothing for anything else.
std::optional<std::string> ImportedDate(const std::string& text);

// The open crossword of `program` (derived arrays need not be current): the
// definitions of the words its grid has, the player's letters in the solver.
ExchangeCrossword ExchangeFromProgram(const Program& program);

// Why `crossword` cannot become one of ours (UTF-8), nothing when it can:
// size, cell characters, answers on black cells, definitions for words the
// grid does not have.
std::optional<std::string> CheckExchange(const ExchangeCrossword& crossword);

// Makes `crossword` the program's crossword, as a new one without a name
// (CurrentFile "NUOVOSCH.TVG", Modified false), written to ScratchFile; the
// caller reloads and redraws. Without an author the header's author is
// empty; without a date it is today's. Precondition: CheckExchange found nothing.
void OpenAsNewCrossword(Program& program, const ExchangeCrossword& crossword);

// "12 orizzontale", "3 verticale": how a message names a definition.
std::string ClueName(int number, int dir);

// "riga 3, colonna 12": how a message names a cell.
std::string CellName(int col, int row);

// "mm/dd/yyyy" (the exchange formats' order) and back from our "dd-mm-yyyy";
// text in any other form is passed through unchanged.
std::string MonthFirstDate(const std::string& dayFirst);
std::string DayFirstDate(const std::string& monthFirst);

}  // namespace crossword
