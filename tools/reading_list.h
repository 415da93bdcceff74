#pragma once

#include <string>
#include <string_view>

#include "tools/word_evidence.h"

namespace crossword {

// One line of our reading list (tools/lists/lettura.txt): an upper-case
// A-Z word, blanks, its code (G, A, O, N or V), and optionally blanks and a
// `# reason`. A blank line or one starting with # says nothing.
struct ReadWord {
  std::string word;
  Reading reading = Reading::Unread;
};
enum class ReadLineKind { Entry, Nothing, Malformed };
ReadLineKind ParseReadingLine(std::string_view line, ReadWord& entry);

}  // namespace crossword
