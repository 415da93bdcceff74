#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vocabulary/vocabulary_format.h"

namespace crossword {

// words[n]: the words of length n (3..15) in the order they are stored; each
// must be exactly n letters A-Z. Other indexes are ignored.
using VocabularyWords = std::array<std::vector<std::string>, MaxWordLength + 1>;

// The whole file: `description` cut or padded with blanks to 200 bytes, the
// directory, the blocks. Nothing when a word does not fit its length or the
// file would pass what the 8-digit directory fields can address.
std::optional<std::string> VocabularyBytes(std::string_view description, const VocabularyWords& words);

// Writes VocabularyBytes to `path` all at once; false on any failure.
bool WriteVocabulary(const std::filesystem::path& path, std::string_view description,
                     const VocabularyWords& words);

}  // namespace crossword
