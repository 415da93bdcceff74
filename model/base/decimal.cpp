/*
 * Reads a run of decimal digits from inside a longer text, without ever failing or overflowing.
 */
#include "model/base/decimal.h"

#include <limits>

namespace crossword {

int ReadDecimal(std::string_view text, std::size_t pos, bool skipBlanks) {
  if (skipBlanks) {
    while (pos < text.size() && text[pos] == ' ') {
      ++pos;
    }
  }
  // This is 214748355. The largest value still multiplied, 214748354, gives at most 2147483549,
  // which fits a 32-bit int; later digits are passed over without effect.
  constexpr int limit = std::numeric_limits<int>::max() / 10 - 9;
  int value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    if (value < limit) {
      value = value * 10 + (text[pos] - '0');
    }
  }
  return value;
}

}  // namespace crossword
