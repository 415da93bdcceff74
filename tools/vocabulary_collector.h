#pragma once

#include <string_view>

#include "model/vocabulary_writer.h"

namespace crossword {

// Gathers the words of any number of word lists into vocabulary blocks.
class VocabularyCollector {
 public:
  // Keeps the word `line` normalises to; false when the line is dropped.
  bool Add(std::string_view line);

  // The blocks sorted in byte order, each word once.
  VocabularyWords Take();

 private:
  VocabularyWords words_;
};

}  // namespace crossword
