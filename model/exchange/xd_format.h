#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

// Largest XD text read; a crossword of 25 x 15 cells is a few KiB.
inline constexpr std::size_t MaxXdBytes = 1024 * 1024;

// The XD text (UTF-8, lines ended by "\n") of `crossword` in the syntax of
// sections: "## Metadata" with Title, Author and Date (yyyy-mm-dd), each
// only when it has a value; "## Grid" ("#" black, "." a white cell without
// letter); "## Clues", the across clues "A1. text ~ ANSWER" in number order,
// one blank line, the down clues. A word without definition has no clue
// line, and a grid without any has no clue section. The player's letters
// are not written: the format has no place for them (`notes` is left for
// the caller).
std::string WriteXd(const ExchangeCrossword& crossword, std::vector<std::string>& notes);

// Reads an XD crossword in either syntax: sections ("## Grid" and the
// others, in any order) or headers, grid, clues and notes one after the
// other with blank lines between them. A "." is an empty cell, or a block
// in a grid without "#" whose clues only fit it so. Omitted cells ("_")
// become black cells, noted. Refused, with the reason, when it has no grid,
// ragged rows, rebus cells (digits, a Rebus header), bars, letters that
// are not A-Z once accents are removed, a clue line that is not one, a
// clue given twice, for a word the grid does not have, or with an answer
// other than the grid's word. Clue markup is removed; text Windows-1252
// cannot hold becomes "?", noted; headers other than Author and Date, other
// sections and the notes after the clues are named as dropped.
ImportResult ReadXd(std::string_view text);

}  // namespace crossword
