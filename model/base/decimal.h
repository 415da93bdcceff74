#pragma once

#include <cstddef>
#include <string_view>

namespace crossword {

// The decimal number whose digits start at 0-based index `pos` of `text`,
// after skipping leading blanks when `skipBlanks`; the first non-digit ends
// it, no digit gives 0. Very long numbers stop growing near INT_MAX
// instead of overflowing.
int ReadDecimal(std::string_view text, std::size_t pos, bool skipBlanks = false);

}  // namespace crossword
