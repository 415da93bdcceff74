#include "word_normaliser.h"

#include "model/vocabulary/vocabulary_format.h"

namespace crossword {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Base letter of each of U+00C0..U+017F, '.' for those without a single one
// (ligatures, eth, thorn, sharp s, signs).
constexpr char32_t FirstLatin = 0xC0;
constexpr std::string_view LatinBase =
    "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY.."   // U+00C0
    "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY.Y"   // U+00E0
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGG"   // U+0100
    "GGGGHHHHIIIIIIIIII..JJKK.LLLLLLL"   // U+0120
    "LLLNNNNNN...OOOOOO..RRRRRRSSSSSS"   // U+0140
    "SSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZ.";  // U+0160
static_assert(LatinBase.size() == 0x180 - FirstLatin);

char BaseLetter(char32_t codePoint) {
  if (codePoint < FirstLatin || codePoint - FirstLatin >= LatinBase.size()) {
    return '.';
  }
  return LatinBase[codePoint - FirstLatin];
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> NormaliseWord(std::string_view line) {
  // Most of the hunspell expansion is elided forms: skip them before decoding.
  if (line.find('\'') != std::string_view::npos) {
    return std::nullopt;
  }
  const auto first = line.find_first_not_of(Blanks);
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  line = line.substr(first, line.find_last_not_of(Blanks) - first + 1);

  std::string word;
  for (std::size_t i = 0; i < line.size();) {
    if (static_cast<int>(word.size()) == MaxWordLength) {
      return std::nullopt;
    }
    const auto byte = static_cast<unsigned char>(line[i]);
    char letter = '.';
    if (byte < 0x80) {
      letter = (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 'a' + 'A') : static_cast<char>(byte);
      i += 1;
    } else if ((byte & 0xE0) == 0xC0 && i + 1 < line.size() &&
               IsContinuation(static_cast<unsigned char>(line[i + 1]))) {
      // Every accented Latin letter is a two-byte sequence; longer ones are other scripts.
      letter = BaseLetter(((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(line[i + 1]) & 0x3Fu));
      i += 2;
    }
    if (letter < 'A' || letter > 'Z') {
      return std::nullopt;
    }
    word += letter;
  }
  if (static_cast<int>(word.size()) < MinWordLength) {
    return std::nullopt;
  }
  return word;
}

}  // namespace crossword
