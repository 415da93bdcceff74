/*
 * Turns a UTF-8 list into words in grid letters with optional definitions, and reports refused
 * lines with their reason. Each line is cut at its first tab, trimmed, converted to Windows-1252
 * and reduced to letters, then tested for characters, length and repetition in that order, so it
 * gives at most one error. Comparing the letters with the white cells of a grid is a separate step
 * on the finished words; errors of both steps share one Italian wording.
 */
#include "model/fill/theme_list.h"

#include <algorithm>
#include <optional>

#include "model/base/windows1252.h"

namespace crossword {
namespace {

// The result is a view into `text` and lives no longer than that buffer. Dropping \r makes a CRLF
// line read like an LF one.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Grid letters of one word; nothing when a character has no letter and is
// not one a grid leaves out. 0x92 is the typographic apostrophe.
std::optional<std::string> GridLetters(std::string_view utf8) {
  const auto bytes = Windows1252FromUtf8(utf8);
  if (!bytes) {
    return std::nullopt;
  }
  std::string letters;
  for (const char ch : *bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    // "L'Aquila" gives LAQUILA. A word made only of these characters gives an empty string, not
    // nullopt, and is refused later for its length.
    if (byte == ' ' || byte == '\'' || byte == '-' || byte == 0x92) {
      continue;
    }
    const auto letter = PlainLetter(byte);
    if (!letter) {
      return std::nullopt;
    }
    letters += *letter;
  }
  return letters;
}

}  // namespace

std::vector<ThemeWord> ReadThemeList(std::string_view utf8, std::vector<ThemeListError>& errors) {
  errors.clear();
  if (utf8.starts_with("\xEF\xBB\xBF")) {
    utf8.remove_prefix(3);
  }
  std::vector<ThemeWord> words;
  std::vector<int> lines;
  int line = 0;
  while (!utf8.empty()) {
    ++line;
    const auto end = utf8.find('\n');
    const std::string_view text = utf8.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 on a last line with no newline and the loop
    // would never end.
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    const auto tab = text.find('\t');
    const std::string_view written = Trimmed(text.substr(0, tab));
    const std::string_view definition = tab == std::string_view::npos ? "" : Trimmed(text.substr(tab + 1));
    if (written.empty() && definition.empty()) {
      continue;
    }
    const auto letters = GridLetters(written);
    const auto bytes = Windows1252FromUtf8(definition);
    // The newline is already cut off and outer \r trimmed, so this search can only find a \r
    // inside the definition.
    if (!letters || !bytes || bytes->find_first_of("\r\n") != std::string::npos) {
      errors.push_back({ThemeListError::Kind::BadCharacter, line, std::string(written)});
      continue;
    }
    const int length = static_cast<int>(letters->size());
    if (length < MinThemeLength || length > MaxThemeLength) {
      errors.push_back({ThemeListError::Kind::BadLength, line, std::string(written), 0, length});
      continue;
    }
    // Only accepted words are compared, and by letters alone: a second "Re" is BadLength again,
    // not Duplicate. `lines` runs parallel to `words` to give the earlier line.
    const auto same = std::find_if(words.begin(), words.end(), [&](const ThemeWord& w) { return w.word == *letters; });
    if (same != words.end()) {
      errors.push_back(
          {ThemeListError::Kind::Duplicate, line, std::string(written), lines[same - words.begin()]});
      continue;
    }
    words.push_back({*letters, *bytes});
    lines.push_back(line);
  }
  if (words.empty() && errors.empty()) {
    errors.push_back({ThemeListError::Kind::Empty, 0, {}});
  }
  return words;
}

std::vector<ThemeListError> CheckThemeAgainstGrid(const std::vector<ThemeWord>& words, const FillRows& rows) {
  int letters = 0;
  for (const ThemeWord& word : words) {
    letters += static_cast<int>(word.word.size());
  }
  int cells = 0;
  for (const std::string& row : rows) {
    // Cells that already hold a letter count as white too; only '*' is left out.
    cells += static_cast<int>(std::count_if(row.begin(), row.end(), [](char ch) { return ch != '*'; }));
  }
  if (letters <= cells) {
    return {};
  }
  return {{ThemeListError::Kind::TooManyLetters, 0, {}, 0, letters, cells}};
}

std::string DescribeThemeListError(const ThemeListError& error) {
  const std::string where = "riga " + std::to_string(error.line) + ": «" + error.text + "» ";
  switch (error.kind) {
    case ThemeListError::Kind::Empty:
      return "l'elenco delle parole a tema è vuoto";
    case ThemeListError::Kind::BadCharacter:
      return where + "ha caratteri che lo schema non può contenere";
    case ThemeListError::Kind::BadLength:
      return where + "ha " + std::to_string(error.letters) + " lettere (ne servono da " +
             std::to_string(MinThemeLength) + " a " + std::to_string(MaxThemeLength) + ")";
    case ThemeListError::Kind::Duplicate:
      return where + "è già alla riga " + std::to_string(error.other);
    case ThemeListError::Kind::TooManyLetters:
      return "le parole a tema hanno " + std::to_string(error.letters) + " lettere, lo schema solo " +
             std::to_string(error.cells) + " caselle bianche";
  }
  return {};
}

}  // namespace crossword
