/*
 * Builds the whole vocabulary file in memory and hands it to the atomic writer only when every
 * word and position has passed. One loop over the lengths fills the directory and the blocks side
 * by side, so each entry describes the words just appended.
 */
#include "model/vocabulary/vocabulary_writer.h"

#include <cstdio>

#include "model/files/atomic_file.h"

namespace crossword {
namespace {

bool IsWordOfLength(const std::string& word, int n) {
  if (static_cast<int>(word.size()) != n) {
    return false;
  }
  for (char ch : word) {
    if (ch < 'A' || ch > 'Z') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> VocabularyBytes(std::string_view description, const VocabularyWords& words) {
  std::string head(description.substr(0, VocabDescriptionBytes));
  head.resize(VocabDescriptionBytes, ' ');

  std::string directory;
  std::string blocks;
  // Positions are 1-based, so the first block starts one past the description and directory.
  long long position = VocabDescriptionBytes + VocabDirectoryBytes + 1;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const long long start = position;
    for (const std::string& word : words[n]) {
      if (!IsWordOfLength(word, n)) {
        return std::nullopt;
      }
      blocks += word;
    }
    position += static_cast<long long>(words[n].size()) * n;
    // Checked before the entry is formatted, so that a position too large for its field is not
    // written.
    if (position > MaxVocabPosition) {
      return std::nullopt;
    }
    char entry[48];
    // The second number is one past the block's end: three words of 5 letters from 1001 give 1001
    // and 1016. A length without words gets two equal numbers.
    std::snprintf(entry, sizeof entry, "%8lld%8lld", start, position);
    directory += entry;
  }
  return head + directory + blocks;
}

bool WriteVocabulary(const std::filesystem::path& path, std::string_view description,
                     const VocabularyWords& words) {
  const auto bytes = VocabularyBytes(description, words);
  return bytes && WriteFileAtomically(path, *bytes);
}

}  // namespace crossword
