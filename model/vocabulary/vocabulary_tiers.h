#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/vocabulary/vocabulary_level.h"

namespace crossword {

// The tier side file beside LESSICO.DAT (doc/vocabulary-file.md): for every
// length, where each tier ends inside its block. It names the size of the
// vocabulary file it belongs to, so a stale side file is not believed.
std::filesystem::path TierFilePath(const std::filesystem::path& vocabularyFile);

// `ends` must be non-decreasing within each length.
std::string TierFileText(const TierEndTable& ends, long long vocabularySize);

// The table, when `text` is a side file for a vocabulary of `vocabularySize`
// bytes whose blocks hold `counts[n]` words; nothing for anything else.
std::optional<TierEndTable> ParseTierFile(std::string_view text, long long vocabularySize,
                                          const std::array<int, MaxWordLength + 1>& counts);

// Written all at once; false on any failure.
bool WriteTierFile(const std::filesystem::path& path, const TierEndTable& ends, long long vocabularySize);

}  // namespace crossword
