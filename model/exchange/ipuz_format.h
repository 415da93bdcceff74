#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

// Largest ipuz text read; a crossword of 25 x 15 cells with long
// definitions and styles stays far below it.
inline constexpr std::size_t MaxIpuzBytes = 4 * 1024 * 1024;

// The ipuz text (JSON, UTF-8) of `crossword`. `origin` names the program
// that writes it. The numbers of the puzzle follow the programs' numbering;
// every word has a clue, "" when it has no definition. A grid that is not
// complete has no solution: the letters it has are given in the puzzle
// instead, so nothing is lost. The player's letters go into "saved".
std::string WriteIpuz(const ExchangeCrossword& crossword, const std::string& origin);

// Reads an ipuz crossword. Refused, with the reason, when it is not JSON,
// not a crossword, too large, too deeply nested, has fields of the wrong
// type, a size outside 3..25 x 3..15, ragged rows, bars, a diagramless kind,
// cells of more than one letter, letters that are not A-Z once accents are
// removed, text Windows-1252 cannot hold, or numbers other than ours.
// Direction names are read in any case; HTML tags are removed from clues.
// Omitted cells (null) become black cells, noted.
ImportResult ReadIpuz(std::string_view json);

}  // namespace crossword
