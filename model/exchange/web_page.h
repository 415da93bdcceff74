#pragma once

#include <string>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

// One self-contained HTML page (UTF-8, style and script inline, nothing
// fetched) to solve `crossword` in a browser: the numbered grid, both lists
// of definitions, typing with the keyboard (arrows, Backspace, a second
// click on a cell turns the direction), the current word and its definition
// highlighted, a check on request, a layout that fits a phone. The solution
// is stored encoded, never as legible text. `origin` names the program.
// Precondition: the grid is complete.
std::string WriteWebPage(const ExchangeCrossword& crossword, const std::string& origin);

// The solution as the page stores it: each letter's code mixed with a key
// that changes from cell to cell, in base64. `seed` starts the key.
std::string EncodeSolution(const std::string& letters, unsigned seed);

}  // namespace crossword
