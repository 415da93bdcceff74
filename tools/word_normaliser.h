#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// One line of UTF-8 text as a vocabulary word: blanks and a trailing CR
// stripped, upper-cased, accents removed. Nothing unless the result is 3 to
// 15 letters A-Z.
std::optional<std::string> NormaliseWord(std::string_view line);

}  // namespace crossword
