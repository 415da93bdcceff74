#pragma once

#include <cstddef>
#include <string_view>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

// Largest JPZ file read, and largest XML inside a zipped one.
inline constexpr std::size_t MaxJpzBytes = 4 * 1024 * 1024;

// True when `bytes` are the XML of a rectangular puzzle (as JPZ files and
// the XML files of the editors that write them hold it), plain or zipped.
bool LooksLikeJpz(std::string_view bytes);

// Reads a JPZ crossword: the XML of a rectangular puzzle (cells with their
// solution, player's letter and type, words by their cells, clues by their
// word), plain or zipped. Clue markup is removed; text Windows-1252 cannot
// hold becomes "?", noted; void cells become black cells, noted. Refused,
// with the reason, when it is not XML (or a damaged zip), not a crossword,
// has cells outside the grid, clue cells, rebus cells, letters that are not
// A-Z once accents are removed, bars between two white cells, words that
// are not the grid's (a run that bends, skips a cell or ends before a
// black cell), or clues for words it does not define. Title, copyright
// (in the metadata or the applet's settings), description and circles are
// named as dropped.
ImportResult ReadJpz(std::string_view bytes);

}  // namespace crossword
