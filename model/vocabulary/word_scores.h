#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vocabulary/vocabulary_format.h"

namespace crossword {

// How good a word is for a crossword: 100 a word every solver knows, with a
// fair, easy definition; 1 a word a magazine would not print.
inline constexpr int MinWordScore = 1;
inline constexpr int MaxWordScore = 100;
// What every word scores when the vocabulary carries no scores.
inline constexpr int UnknownWordScore = 50;

// Per length (3..15), one score per word of the block, in the block's order
// in LESSICO.DAT. Every vector empty: no scores known.
using WordScoreTable = std::array<std::vector<std::uint8_t>, MaxWordLength + 1>;

// Word `index` (0-based, file order) of length n; UnknownWordScore for a
// word the table does not cover.
int WordScore(const WordScoreTable& scores, int n, int index);

// The score side file beside LESSICO.DAT (doc/vocabulary-file.md), with the
// extension .PUN. It names the size of the vocabulary file it belongs to.
std::filesystem::path ScoreFilePath(const std::filesystem::path& vocabularyFile);

// Every score must be within MinWordScore..MaxWordScore.
std::string ScoreFileText(const WordScoreTable& scores, long long vocabularySize);

// The table, when `text` is a score file for a vocabulary of
// `vocabularySize` bytes whose blocks hold `counts[n]` words, one score in
// range for each; nothing for anything else.
std::optional<WordScoreTable> ParseScoreFile(std::string_view text, long long vocabularySize,
                                             const std::array<int, MaxWordLength + 1>& counts);

// Written all at once; false on any failure.
bool WriteScoreFile(const std::filesystem::path& path, const WordScoreTable& scores,
                    long long vocabularySize);

// The scores beside `vocabularyFile`, reading no more than a valid file for
// these counts can hold; every vector empty when the file is missing,
// damaged or belongs to another vocabulary.
WordScoreTable ReadScoreFile(const std::filesystem::path& vocabularyFile, long long vocabularySize,
                             const std::array<int, MaxWordLength + 1>& counts);

}  // namespace crossword
