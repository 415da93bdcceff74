#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/exchange/crossword_exchange.h"

namespace crossword::testing {

// An exchange crossword from its rows ("CANE*"), without answers.
inline ExchangeCrossword GridOf(std::initializer_list<std::string_view> rows) {
  ExchangeCrossword crossword =
      ExchangeCrossword::Blank(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  int r = 1;
  for (std::string_view row : rows) {
    for (int c = 1; c <= crossword.cols; ++c) {
      crossword.Cell(c, r) = row[static_cast<std::size_t>(c - 1)];
      crossword.Answer(c, r) = row[static_cast<std::size_t>(c - 1)] == '*' ? '*' : '.';
    }
    ++r;
  }
  return crossword;
}

// A complete 5 x 4 crossword (text in Windows-1252); by the numbering rule its start cells are
// 1 (1,1) both, 2 (2,1) 3 (3,1) 4 (4,1) down, 5 (1,2) 6 (1,3) 7 (3,4) across.
inline ExchangeCrossword SmallCrossword() {
  ExchangeCrossword crossword = GridOf({"CANE*", "ARIAS", "SOLE*", "A*ORO"});
  crossword.across = {
      {1, "Animale fedele"}, {5, "Melodie d'opera"}, {6, "Astro del giorno"}, {7, "Metallo giallo"}};
  crossword.down = {{1, "Abitazione"}, {2, "Lavora i campi"}, {3, "Fiume d'Egitto"}, {4, "Pi\xF9 che aria"}};
  crossword.author = "Prova";
  crossword.date = "05-03-2026";
  crossword.title = "piccolo";
  return crossword;
}

}  // namespace crossword::testing
