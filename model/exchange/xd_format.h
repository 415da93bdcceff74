#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

// Largest XD text read; a crossword of 25 x 15 cells is a few KiB.
inline constexpr std::size_t MaxXdBytes = 1024 * 1024;

// The XD text (UTF-8, lines ended by "\n") of `crossword`: the headers
// Title, Author and Date (yyyy-mm-dd), two blank lines, the grid ("#" black,
// "." a white cell without letter), two blank lines, the across clues
// "A1. text ~ ANSWER" in number order, one blank line, the down clues. A
// word without definition is "A1. ~ ANSWER". The player's letters are not
// written: the format has no place for them (`notes` is left for the caller).
std::string WriteXd(const ExchangeCrossword& crossword, std::vector<std::string>& notes);

// Reads an XD crossword. Refused, with the reason, when it has no grid,
// ragged rows, omitted cells ("_"), rebus cells (digits, a Rebus header),
// letters that are not A-Z once accents are removed, a clue line that is
// not one, a clue given twice or an answer other than the grid's word.
// Text Windows-1252 cannot hold becomes "?", noted; headers other than
// Author and Date and the notes after the clues are named as dropped.
ImportResult ReadXd(std::string_view text);

}  // namespace crossword
