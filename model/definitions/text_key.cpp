/*
 * Turns UTF-8 text into the spelling of the grid, capitals A to Z, through one table of Latin-1
 * letters. Two readings of the same bytes exist: GridKey refuses the whole text at the first
 * character with no grid letter, while LettersOnly drops such characters and goes on. The strict
 * one suits keys that must match a slot; the lenient one lets RevealsWord search whole phrases.
 */
#include "text_key.h"

#include <array>

namespace crossword::definitions {
namespace {

// Two-byte UTF-8 letters of Latin-1 (lead byte C3) and the grid letter of
// each, from U+00C0 to U+00FF; 0 where there is none (×, ÷, ß, Æ ...).
constexpr std::array<char, 64> LatinLetters = {
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   0,   'U', 'U', 'U', 'U', 'Y', 0,   0,
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   0,   'U', 'U', 'U', 'U', 'Y', 0,   'Y'};

// Grid letters of `utf8`, every other character dropped.
std::string LettersOnly(std::string_view utf8) {
  std::string letters;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 'a' && byte <= 'z') {
      letters += static_cast<char>(byte - 'a' + 'A');
    } else if (byte >= 'A' && byte <= 'Z') {
      letters += static_cast<char>(byte);
    } else if (byte == 0xC3 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      // The range test comes first because it keeps the index within the table's 64 entries.
      if (next >= 0x80 && next <= 0xBF && LatinLetters[next - 0x80] != 0) {
        letters += LatinLetters[next - 0x80];
      }
      // The second byte belongs to the letter just handled, so the loop must not read it again.
      ++i;
    }
  }
  return letters;
}

}  // namespace

std::string GridKey(std::string_view utf8) {
  std::string key;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 'a' && byte <= 'z') {
      key += static_cast<char>(byte - 'a' + 'A');
    } else if (byte >= 'A' && byte <= 'Z') {
      key += static_cast<char>(byte);
    } else if (byte == 0xC3 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next < 0x80 || next > 0xBF || LatinLetters[next - 0x80] == 0) {
        return {};
      }
      // For "à", bytes C3 A0, the index is A0 - 80 = 32, which holds 'A'.
      key += LatinLetters[next - 0x80];
      ++i;
    } else {
      return {};
    }
  }
  return key;
}

std::string Capitalised(std::string_view utf8) {
  std::string text(utf8);
  if (text.empty()) {
    return text;
  }
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= 'a' && first <= 'z') {
    text[0] = static_cast<char>(first - 'a' + 'A');
  } else if (first == 0xC3 && text.size() > 1) {
    const auto next = static_cast<unsigned char>(text[1]);
    // Latin-1 small letters sit 0x20 above their capitals, ÷ and ÿ aside.
    if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
      text[1] = static_cast<char>(next - 0x20);
    }
  }
  return text;
}

bool RevealsWord(std::string_view text, std::string_view word) {
  // An empty word would be found in every text, hence the first test. Since blanks are dropped, a
  // match may run across words: "la casa" becomes "LACASA".
  return !word.empty() && LettersOnly(text).find(word) != std::string::npos;
}

}  // namespace crossword::definitions
