#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

// Largest .puz file read; one of 25 x 15 cells with long clues is a few KiB.
inline constexpr std::size_t MaxPuzBytes = 1024 * 1024;

// The .puz bytes (version 1.3, unscrambled) of `crossword`: header with its
// checksums, solution, player's letters, then title, author, copyright, the
// clues by number with across before down, and empty notes. Strings are
// ISO-8859-1: the Windows-1252 characters Latin-1 lacks become their
// nearest Latin-1 text ("€" -> "EUR", "’" -> "'"). Cells of an incomplete
// grid without a letter are "-" in the solution as in the player's letters.
// The replacements made are told in one sentence added to `notes`
// ("€ → EUR, ’ → '").
std::string WritePuz(const ExchangeCrossword& crossword, std::vector<std::string>& notes);
std::string WritePuz(const ExchangeCrossword& crossword);

// Reads a .puz file, from the header on (bytes before it are skipped). Text
// is Latin-1 before version 2.0 and UTF-8 from it; what Windows-1252 cannot
// hold becomes "?", noted. Refused, with the reason, when it is truncated,
// not a .puz file, damaged (a checksum, the masked ones included, does not
// match; notes count only from version 1.3), scrambled, holds rebus cells,
// a size outside 3..25 x 3..15, letters that are not A-Z once accents are
// removed, or a number of clues other than the grid's words. Title, notes,
// copyright, timer and circles are named as dropped.
ImportResult ReadPuz(std::string_view bytes);

// The format's 16-bit running checksum of `bytes`, continuing from `seed`.
std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t seed);

// Windows-1252 text as ISO-8859-1, as the .puz strings are stored; the
// bytes replaced are added to `replaced` when given.
std::string Latin1FromWindows1252(std::string_view text, std::set<unsigned char>* replaced = nullptr);

}  // namespace crossword
