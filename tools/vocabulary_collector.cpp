#include "vocabulary_collector.h"

#include <algorithm>
#include <utility>

#include "word_normaliser.h"

namespace crossword {

bool VocabularyCollector::Add(std::string_view line) {
  auto word = NormaliseWord(line);
  if (!word) {
    return false;
  }
  // Duplicates are dropped once at the end: a sort beats a set over millions of short words.
  words_[word->size()].push_back(std::move(*word));
  return true;
}

VocabularyWords VocabularyCollector::Take() {
  for (auto& block : words_) {
    std::sort(block.begin(), block.end());
    block.erase(std::unique(block.begin(), block.end()), block.end());
  }
  return std::exchange(words_, {});
}

}  // namespace crossword
