/*
 * Keeps one score byte per word, written after a text header as one run without separators. Only
 * the word counts tell where one length ends and the next begins, so the parser needs the counts
 * of the very vocabulary the scores belong to. ReadScoreFile does the file reading and leaves all
 * checking to ParseScoreFile, turning its refusal into an empty table, for which WordScore answers
 * UnknownWordScore.
 */
#include "model/vocabulary/word_scores.h"

#include <fstream>

#include "model/files/atomic_file.h"
#include "model/vocabulary/side_file_text.h"

namespace crossword {
namespace {

constexpr std::string_view Signature = "LESSICO.PUN 1";

}  // namespace

int WordScore(const WordScoreTable& scores, int n, int index) {
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (n < MinWordLength || n > MaxWordLength || index < 0 ||
      static_cast<std::size_t>(index) >= scores[n].size()) {
    return UnknownWordScore;
  }
  return scores[n][static_cast<std::size_t>(index)];
}

std::filesystem::path ScoreFilePath(const std::filesystem::path& vocabularyFile) {
  return SideFilePath(vocabularyFile, ".PUN");
}

std::string ScoreFileText(const WordScoreTable& scores, long long vocabularySize) {
  std::string text = SideFileHeader(Signature, vocabularySize);
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    text.append(scores[n].begin(), scores[n].end());
  }
  return text;
}

std::optional<WordScoreTable> ParseScoreFile(std::string_view text, long long vocabularySize,
                                             const std::array<int, MaxWordLength + 1>& counts) {
  if (!ReadSideFileHeader(text, Signature, vocabularySize)) {
    return std::nullopt;
  }
  WordScoreTable scores;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const auto count = static_cast<std::size_t>(counts[n]);
    if (text.size() < count) {
      return std::nullopt;
    }
    for (const char byte : text.substr(0, count)) {
      // Plain char may be signed; going through unsigned char keeps a byte such as 200 from
      // turning negative.
      const int score = static_cast<unsigned char>(byte);
      if (score < MinWordScore || score > MaxWordScore) {
        return std::nullopt;
      }
    }
    scores[n].assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count));
    // Moves on to the next length's scores, so each pass starts at the front of the text.
    text.remove_prefix(count);
  }
  // Bytes left over mean the file holds more scores than the vocabulary has words.
  if (!text.empty()) {
    return std::nullopt;
  }
  return scores;
}

bool WriteScoreFile(const std::filesystem::path& path, const WordScoreTable& scores,
                    long long vocabularySize) {
  return WriteFileAtomically(path, ScoreFileText(scores, vocabularySize));
}

WordScoreTable ReadScoreFile(const std::filesystem::path& vocabularyFile, long long vocabularySize,
                             const std::array<int, MaxWordLength + 1>& counts) {
  // The extra byte exposes a file that is too long: with a 30-byte header and 1000 scores, 1031
  // bytes are asked for, and a 1031st byte makes the parser refuse the text.
  std::size_t limit = SideFileHeader(Signature, vocabularySize).size() + 1;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    limit += static_cast<std::size_t>(counts[n]);
  }
  std::string text(limit, '\0');
  std::ifstream in(ScoreFilePath(vocabularyFile), std::ios::binary);
  in.read(text.data(), static_cast<std::streamsize>(limit));
  // A short read sets the fail state, and gcount then gives the real length. For a missing file
  // that is 0, and the empty text is refused by the parser.
  text.resize(in ? limit : static_cast<std::size_t>(in.gcount()));
  return ParseScoreFile(text, vocabularySize, counts).value_or(WordScoreTable{});
}

}  // namespace crossword
