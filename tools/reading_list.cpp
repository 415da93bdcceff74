/*
 * Turns one line of the reading list into a word and its reading. The comment is cut off first,
 * then the rest is consumed field by field from the left. The caller's entry is written only after
 * the whole line has passed, so Nothing and Malformed leave it as it was.
 */
#include "tools/reading_list.h"

#include <algorithm>

namespace crossword {

namespace {

// CR is among the blanks so that a line ending in CRLF does not keep the CR in its last field.
constexpr std::string_view Blanks = " \t\r";

bool IsUpperWord(std::string_view word) {
  if (word.empty()) {
    return false;
  }
  for (char ch : word) {
    if (ch < 'A' || ch > 'Z') {
      return false;
    }
  }
  return true;
}

Reading ReadingOfCode(std::string_view code) {
  if (code.size() != 1) {
    return Reading::Unread;
  }
  switch (code[0]) {
    case 'G':
      return Reading::Good;
    case 'A':
      return Reading::Known;
    case 'O':
      return Reading::Obscure;
    case 'N':
      return Reading::NoWord;
    case 'V':
      return Reading::Vulgar;
    default:
      return Reading::Unread;
  }
}

// The next blank-separated field of `rest`, taken off it.
std::string_view NextField(std::string_view& rest) {
  const std::size_t from = rest.find_first_not_of(Blanks);
  if (from == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(from);
  // When the field runs to the end of the line the search gives npos, which min turns into the
  // size, as remove_prefix needs.
  const std::size_t end = std::min(rest.find_first_of(Blanks), rest.size());
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end);
  return field;
}

}  // namespace

ReadLineKind ParseReadingLine(std::string_view line, ReadWord& entry) {
  if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
    line = line.substr(0, comment);
  }
  std::string_view rest = line;
  const std::string_view word = NextField(rest);
  if (word.empty()) {
    return ReadLineKind::Nothing;
  }
  const Reading reading = ReadingOfCode(NextField(rest));
  // A missing code is an empty field, which reads as Unread, so PANE alone is Malformed, and so is
  // PANE G X for its third field.
  if (!IsUpperWord(word) || reading == Reading::Unread || !NextField(rest).empty()) {
    return ReadLineKind::Malformed;
  }
  entry.word = std::string(word);
  entry.reading = reading;
  return ReadLineKind::Entry;
}

}  // namespace crossword
