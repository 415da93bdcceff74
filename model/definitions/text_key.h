#pragma once

#include <string>
#include <string_view>

namespace crossword::definitions {

// The grid spelling of a UTF-8 word: upper case, accents dropped
// ("città" -> "CITTA"). Empty when the word holds anything a grid cannot
// (a blank, an apostrophe, a hyphen, a digit), so phrases never match a slot.
std::string GridKey(std::string_view utf8);

// `utf8` with its first letter in upper case ("abitazione" -> "Abitazione",
// "è" -> "È"); the rest unchanged.
std::string Capitalised(std::string_view utf8);

// True when the grid spelling of `text` holds `word` (both in grid
// spelling, letters only): a definition must not give the answer away.
bool RevealsWord(std::string_view text, std::string_view word);

}  // namespace crossword::definitions
