#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/fill/complete_fill.h"

namespace crossword {

inline constexpr int MinThemeLength = 3;
inline constexpr int MaxThemeLength = 25;

// A word the setter wants in the grid, whether the vocabulary knows it or
// not: `word` in grid letters (A-Z), `definition` in Windows-1252 bytes,
// empty when the list gives none.
struct ThemeWord {
  std::string word;
  std::string definition;
  bool operator==(const ThemeWord&) const = default;
};

// Why a list of theme words is refused; `line` from 1, `text` the word as
// the line spells it (UTF-8).
struct ThemeListError {
  enum class Kind {
    Empty,           // no word at all
    BadCharacter,    // a character no cell (or, in a definition, no layout file) can hold
    BadLength,       // fewer than MinThemeLength or more than MaxThemeLength letters
    Duplicate,       // the same letters as the word of line `other`
    TooManyLetters,  // `letters` letters in all, more than the grid's `cells` white cells
  } kind;
  int line = 0;
  std::string text;
  int other = 0;
  int letters = 0;
  int cells = 0;
  bool operator==(const ThemeListError&) const = default;
};

// The theme words of a UTF-8 text, one a line, an optional definition after
// a tab; blank lines are skipped. A word's accents are dropped ("Città" ->
// CITTA), and so are its blanks, apostrophes and hyphens, as a grid spells
// a name. Every error of the list lands in `errors`; the words are only for
// a list without one.
std::vector<ThemeWord> ReadThemeList(std::string_view utf8, std::vector<ThemeListError>& errors);

// TooManyLetters when the words hold more letters than `rows` has white
// cells; nothing otherwise.
std::vector<ThemeListError> CheckThemeAgainstGrid(const std::vector<ThemeWord>& words, const FillRows& rows);

// One error as the user reads it (UTF-8), e.g. "riga 3: «Ré» ha 2 lettere
// (ne servono da 3 a 25)".
std::string DescribeThemeListError(const ThemeListError& error);

}  // namespace crossword
